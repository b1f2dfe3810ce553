// MIntegrationVolumeWashersOptions: the option dialog of the volume by disks and washers.
#pragma once

#include "MIntegrationAccumulationOptions.h"

class QLabel;

class MIntegrationVolumeWashersOptions : public MIntegrationAccumulationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationVolumeWashersOptions(QWidget* parent = nullptr);

    // The graph rule; trigonometric regions neither shifted nor solved for; the note on crowded
    // multiple-choice answers.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t solid, int32_t axis);

    QLabel* m_note;
};

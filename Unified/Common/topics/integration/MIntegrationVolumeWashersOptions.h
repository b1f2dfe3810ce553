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

private:
    QLabel* m_note;
};

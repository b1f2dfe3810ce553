// MIntegrationVolumeCylindersOptions: the option dialog of the volume by cylindrical shells.
#pragma once

#include "MIntegrationAccumulationOptions.h"

class QLabel;

class MIntegrationVolumeCylindersOptions : public MIntegrationAccumulationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationVolumeCylindersOptions(QWidget* parent = nullptr);

    // The graph rule and the note on crowded multiple-choice answers.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t axis, int32_t solve);

    QLabel* m_note;
};

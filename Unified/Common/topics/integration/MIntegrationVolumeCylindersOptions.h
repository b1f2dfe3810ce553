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

private:
    QLabel* m_note;
};

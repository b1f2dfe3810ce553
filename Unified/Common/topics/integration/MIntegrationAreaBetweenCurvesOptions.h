// MIntegrationAreaBetweenCurvesOptions: the option dialog of the area between curves.
#pragma once

#include "MIntegrationAccumulationOptions.h"

class QLabel;

class MIntegrationAreaBetweenCurvesOptions : public MIntegrationAccumulationOptions
{
    Q_OBJECT

public:
    explicit MIntegrationAreaBetweenCurvesOptions(QWidget* parent = nullptr);

    // The graph rule; trigonometric curves only between bounding lines; symmetry only with a crossing;
    // the note on crowded multiple-choice answers.
    void UpdateControls() override;

private:
    QLabel* m_note;
};

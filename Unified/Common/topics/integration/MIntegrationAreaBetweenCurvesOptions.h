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

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t bounded, int32_t crossing);

    QLabel* m_note;
};

// MDiffEqIntroductionOptions: the option dialog of the introduction to differential equations.
#pragma once

#include "MDiffEqOptions.h"

class MDiffEqIntroductionOptions : public MDiffEqOptions
{
    Q_OBJECT

public:
    explicit MDiffEqIntroductionOptions(QWidget* parent = nullptr);

    // The graph boxes follow the blank graph and the solution to find; one right side stays checked.
    void UpdateControls() override;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void SetPreset(int32_t solutionKind, int32_t linear, int32_t rational, int32_t substitution, int32_t trig);
};

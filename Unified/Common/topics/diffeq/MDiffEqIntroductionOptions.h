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
};

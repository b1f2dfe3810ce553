// MDiffEqSeparationOptions: the option dialog of separable differential equations.
#pragma once

#include "MDiffEqOptions.h"

class MDiffEqSeparationOptions : public MDiffEqOptions
{
    Q_OBJECT

public:
    explicit MDiffEqSeparationOptions(QWidget* parent = nullptr);

    // The graph boxes follow the blank graph and the solution to find; the domain is asked only for a
    // particular solution.
    void UpdateControls() override;
};

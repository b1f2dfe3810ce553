// MDifferentiationInstROCOptions: the option dialog of the instantaneous rates of change.
#pragma once

#include "MDifferentiationSecantsOptions.h"

class MDifferentiationInstROCOptions : public MDifferentiationSecantsOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationInstROCOptions(QWidget* parent = nullptr);

    // The interval size only where an interval or two points show; then the rates rules.
    void UpdateControls() override;
};

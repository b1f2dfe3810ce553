// MDifferentiationExponentialOtherBaseOptions: the option dialog of other-base logarithm and exponential
// derivatives.
#pragma once

#include "MLogExpDerivativeOptions.h"

class MDifferentiationExponentialOtherBaseOptions : public MLogExpDerivativeOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationExponentialOtherBaseOptions(QWidget* parent = nullptr);
};

// MDifferentiationExponentialOptions: the option dialog of natural logarithm and exponential derivatives.
#pragma once

#include "MLogExpDerivativeOptions.h"

class MDifferentiationExponentialOptions : public MLogExpDerivativeOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationExponentialOptions(QWidget* parent = nullptr);
};

// MDifferentiationExponentialGenerator: derivatives of natural logarithms and base e exponentials of small polynomials.
#pragma once

#include "MLogExpDerivativeGenerator.h"

#include "CRuntimeClass.h"

class MDifferentiationExponentialGenerator : public MLogExpDerivativeGenerator
{
    DECLARE_SERIAL(MDifferentiationExponentialGenerator)

public:
    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationExponentialGenerator();
};

// MDifferentiationExponentialOtherBaseGenerator: derivatives of logarithms and exponentials with integer bases of small polynomials.
#pragma once

#include "MLogExpDerivativeGenerator.h"

#include "CRuntimeClass.h"

class MDifferentiationExponentialOtherBaseGenerator : public MLogExpDerivativeGenerator
{
    DECLARE_SERIAL(MDifferentiationExponentialOtherBaseGenerator)

public:
    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationExponentialOtherBaseGenerator();
};

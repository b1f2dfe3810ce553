// MDiffAppConcavityGenerator: the points of inflection, the discontinuities and the open intervals where the function is concave up and concave down of a function.
#pragma once

#include "MIntervalTopicGenerator.h"

#include "CRuntimeClass.h"

struct MTopicFieldTable;

// Each question shows y = f or f(x) = f (the trigonometric kind on [-pi, pi]) and asks for what the
// find items choose; wrong choices distort the true sets by seed (the trigonometric kind: a wrong
// feature template).
class MDiffAppConcavityGenerator : public MIntervalTopicGenerator
{
    DECLARE_SERIAL(MDiffAppConcavityGenerator)

public:
    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppConcavityGenerator();
};

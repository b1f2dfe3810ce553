// MDiffAppIncDecGenerator: the critical points, the discontinuities and the open intervals where the function increases and decreases of a function.
#pragma once

#include "MIntervalTopicGenerator.h"

#include "CRuntimeClass.h"

struct MTopicFieldTable;

// Each question shows y = f or f(x) = f (the trigonometric kind on [-pi, pi]) and asks for what the
// find items choose; wrong choices distort the true sets by seed (the trigonometric kind: a wrong
// feature template).
class MDiffAppIncDecGenerator : public MIntervalTopicGenerator
{
    DECLARE_SERIAL(MDiffAppIncDecGenerator)

public:
    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppIncDecGenerator();
};

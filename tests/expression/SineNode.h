// A sine node built directly, without parsing.
#pragma once

#include "MExpression.h"

inline MExpression SinOf(const MExpression& x)
{
    MExpression result;
    Sin(result, x);
    return result;
}

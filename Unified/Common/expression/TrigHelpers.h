// TrigHelpers: the constants and leaf builders the trigonometric values and equations share.
#pragma once

#include "MExpression.h"
#include "TrigValues.h"

inline constexpr double Pi = 3.141592653589793;
// An angle within this of a whole number of degrees counts as that angle.
inline constexpr double WholeDegreeTolerance = 1e-11;

inline bool IsFunctionIndex(int function)
{
    return function >= TrigSin && function <= TrigCot;
}

inline MExpression Leaf(int n)
{
    return MExpression(n);
}

inline MExpression Sqrt(int n)
{
    MExpression root;
    SquareRoot(root, Leaf(n));
    return root;
}

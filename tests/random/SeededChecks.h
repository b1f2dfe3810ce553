// SeededChecks: runs a property over a list of seeds, and the variable, π and numeric readings of
// expressions shared by the builder tests.
#pragma once

#include "MExpression.h"
#include "MTerm.h"

#include "PropertyScale.h"

#include <QString>

#include <cmath>
#include <cstdlib>

// Runs body(seed) for PropertyCount(baseCount) seeds until it returns a fault; the fault names its seed.
template <class Body>
QString FirstFaultOverSeeds(int baseCount, unsigned salt, Body body)
{
    const int n = PropertyCount(baseCount);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7919u * unsigned(i) + salt;
        srand(seed);
        const QString fault = body();
        if (!fault.isEmpty())
            return QString("seed %1: %2").arg(seed).arg(fault);
    }
    return QString();
}

inline MExpression X()
{
    return MExpression(MTerm('x', 1));
}

inline MExpression Pi()
{
    return MExpression(MTerm(1, 1, 1));
}

// The value of a constant, infinite values included; NaN where it has none.
inline double ValueOf(const MExpression& e)
{
    double v = NAN;
    return MExpression(e).Evaluate(v, 0, 0) ? v : NAN;
}

inline bool IsWhole(double v)
{
    return std::isfinite(v) && std::fabs(v - std::round(v)) < 1e-9;
}

// f at x in its only variable, infinite values included; NaN where it has none.
inline double At(const MExpression& f, double x)
{
    double y = NAN;
    return f.EvaluateAt(&x, y, 0) ? y : NAN;
}

inline double NumberOf(const MExpression& e)
{
    double v = NAN;
    return e.Evaluate(v, 0, 0) && std::isfinite(v) ? v : NAN;
}

// f at x in its only variable (a constant as it stands); NaN where it has no real value.
inline double AtPoint(const MExpression& f, double x)
{
    double y = NAN;
    return f.EvaluateAt(&x, y, 0) && std::isfinite(y) ? y : NAN;
}

// f with the letter at x, for loops over many points (the letter is not looked up each time).
inline double AtPoint(const MExpression& f, char letter, double x)
{
    double y = NAN;
    return f.Evaluate(y, letter, x) && std::isfinite(y) ? y : NAN;
}

inline QString TextOf(const MExpression& e)
{
    return QString::fromLatin1(e.ToText().GetString());
}

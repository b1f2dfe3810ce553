// ExpressionValues: a simplified copy of an expression, π, and the number an expression stands for.
#include "ExpressionValues.h"

#include "MTerm.h"

#include <cmath>

// Gives simplified or radian copies of expressions and their finite values; the value helpers all
// end in the first NumberOf.
MExpression Simplified(MExpression e, MSimplifyMode mode)
{
    e.Simplify(mode);
    return e;
}

MExpression Pi()
{
    return MExpression(MTerm(1, 1, 1));
}

MExpression PiTimes(int k, int n)
{
    return Simplified((Pi() * MExpression(k)) / MExpression(n));
}

bool NumberOf(const MExpression& e, double& value)
{
    // An infinite or NaN result counts as no value, even when Evaluate succeeds.
    return e.Evaluate(value, 0, 0) && std::isfinite(value);
}

std::optional<double> NumberOf(const MExpression& e)
{
    double value = 0;
    if (NumberOf(e, value))
        return value;
    return std::nullopt;
}

MExpression InRadians(MExpression e)
{
    // Set on the by-value copy, so the caller's expression keeps its own angle unit.
    e.SetDisplayOption(AngleRadians);
    return e;
}

bool NumberOfInRadians(const MExpression& e, double& value)
{
    return NumberOf(InRadians(e), value);
}

bool NumberOfInRadiansIfTrig(const MExpression& e, double& value)
{
    // One trigonometric function switches the whole expression to radians, inverses included.
    return e.ContainsTrig() ? NumberOfInRadians(e, value) : NumberOf(e, value);
}

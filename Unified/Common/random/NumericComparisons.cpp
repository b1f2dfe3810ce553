// NumericComparisons: value comparisons of constant expressions.
#include "NumericComparisons.h"

#include "MExpression.h"

namespace {

// Orders constant expressions by their values as doubles. Each comparison settles equality with
// IsEqual first, so rounding cannot put two equal expressions in order, and then reads the
// numbers, a missing one giving false.
bool Values(const MExpression& a, const MExpression& b, double& va, double& vb)
{
    return MExpression(a).Evaluate(va, 0, 0) && MExpression(b).Evaluate(vb, 0, 0);
}

} // namespace

bool IsNumericallyLess(const MExpression& a, const MExpression& b)
{
    double va = 0, vb = 0;
    return !a.IsEqual(b) && Values(a, b, va, vb) && va < vb;
}

bool IsNumericallyGreater(const MExpression& a, const MExpression& b)
{
    double va = 0, vb = 0;
    return !a.IsEqual(b) && Values(a, b, va, vb) && va > vb;
}

bool IsNumericallyLessOrEqual(const MExpression& a, const MExpression& b)
{
    double va = 0, vb = 0;
    return a.IsEqual(b) || (Values(a, b, va, vb) && va < vb);
}

bool IsNumericallyGreaterOrEqual(const MExpression& a, const MExpression& b)
{
    double va = 0, vb = 0;
    return a.IsEqual(b) || (Values(a, b, va, vb) && va > vb);
}

bool IsStrictlyBetween(const MExpression& a, const MExpression& b, const MExpression& c)
{
    if (c.IsEqual(a) || c.IsEqual(b))
        return false;
    double va = 0, vb = 0, vc = 0;
    // Ends given in the wrong order hold nothing: with a = 3 and b = 1 no value passes both tests.
    return Values(a, b, va, vb) && MExpression(c).Evaluate(vc, 0, 0) && va < vc && vc < vb;
}

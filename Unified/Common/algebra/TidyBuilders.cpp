// TidyBuilders: the two-operand builders that drop unit factors and zero addends.
#include "TidyBuilders.h"

#include "MExpression.h"

#include <utility>

namespace tidy_builders {

// A constant term of the value n: a term with no variable at all.
bool IsConstant(const MExpression& e, int n)
{
    return !e.IsNonConstant(true) && e.EqualsInteger(n);
}

MExpression& Assign(MExpression& out, MExpression value)
{
    out = std::move(value);
    return out;
}

} // namespace tidy_builders

MExpression& TidyProduct(MExpression& out, const MExpression& a, const MExpression& b)
{
    using tidy_builders::IsConstant;
    // 0·b -> 0, a·0 -> 0
    if (IsConstant(a, 0) || IsConstant(b, 0))
        return tidy_builders::Assign(out, MExpression(0));
    // 1·b -> b, a·1 -> a
    if (IsConstant(a, 1))
        return tidy_builders::Assign(out, MExpression(b));
    if (IsConstant(b, 1))
        return tidy_builders::Assign(out, MExpression(a));
    return tidy_builders::Assign(out, a * b);
}

MExpression& TidySum(MExpression& out, const MExpression& a, const MExpression& b)
{
    using tidy_builders::IsConstant;
    // 0 + b -> b, a + 0 -> a
    if (IsConstant(a, 0))
        return tidy_builders::Assign(out, MExpression(b));
    if (IsConstant(b, 0))
        return tidy_builders::Assign(out, MExpression(a));
    return tidy_builders::Assign(out, a + b);
}

MExpression& TidyDifference(MExpression& out, const MExpression& a, const MExpression& b)
{
    using tidy_builders::IsConstant;
    const bool aZero = IsConstant(a, 0);
    const bool bZero = IsConstant(b, 0);
    // 0 - 0 -> 0, 0 - b -> -b, a - 0 -> a
    if (aZero && bZero)
        return tidy_builders::Assign(out, MExpression(0));
    if (aZero)
        return tidy_builders::Assign(out, -b);
    if (bZero)
        return tidy_builders::Assign(out, MExpression(a));
    return tidy_builders::Assign(out, a + (-b));
}

MExpression& TidyQuotient(MExpression& out, const MExpression& a, const MExpression& b)
{
    // a/1 -> a
    if (tidy_builders::IsConstant(b, 1))
        return tidy_builders::Assign(out, MExpression(a));
    return tidy_builders::Assign(out, a / b);
}

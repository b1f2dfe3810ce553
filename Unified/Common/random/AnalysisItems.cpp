// AnalysisItems: infinity, numeric values and list items of the analysis builders.
#include "AnalysisItems.h"

#include "MMathList.h"
#include "MOrderedPair.h"

#include "MMathObject.h"
#include "MNumber.h"
#include "MTerm.h"

#include <cmath>

namespace analysis {

namespace {
// Helpers that move between numbers, expressions and list items: Infinity and MinusInfinity build
// the terms IsInfinite compares with, NumericValue reads a constant as a double, and AppendPair
// stores two expressions as one item.
constexpr int InfinitySymbol = 3;
}

MExpression Infinity()
{
    return MExpression(MTerm(InfinitySymbol, 1, 1));
}

MExpression MinusInfinity()
{
    return -Infinity();
}

bool IsInfinite(const MExpression& e)
{
    if (e.IsEqual(Infinity()) || e.IsEqual(MinusInfinity()))
        return true;
    // Simplifying can change how the negated term is written, so an end that has been through
    // Simplify is matched against a simplified copy too.
    MExpression negative(MinusInfinity());
    negative.Simplify(MSimplifyMode::Standard);
    return e.IsEqual(negative);
}

bool NumericValue(const MExpression& e, double& value)
{
    double v = 0;
    // The result goes through a local, so value keeps its old content when this fails.
    if (!e.Evaluate(v, 0, 0) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

MExpression NumberExpression(double x)
{
    return MExpression(MTerm(MNumber(x, 0)));
}

MExpression ValueAt(const MExpression& f, const MExpression& value)
{
    MExpression result;
    f.SubstituteSoleVariable(result, value);
    result.Simplify(MSimplifyMode::Standard);
    return result;
}

bool IsRealValue(const MExpression& e)
{
    return e.IsLegal() && e.IsValid() && !e.ContainsImaginary();
}

void AppendPair(MMathList* list, const MExpression& first, const MExpression& second)
{
    if (list)
        list->Add(MMathObject(MOrderedPair(first, second)));
}

} // namespace analysis

// AnalysisItems: the helpers the analysis builders share: infinity, numeric values of exact
// constants, test points and the (left, right) or (x, y) items of interval and point lists.
#pragma once

#include "MExpression.h"

class MMathList;
class MSolutionSet;

namespace analysis {

// The offsets of the numeric neighbourhood tests.
constexpr double SignOffset = 0.1;
constexpr double IntervalTestOffset = 0.11;

// The infinity term (symbol code 3) and its negation.
MExpression Infinity();
MExpression MinusInfinity();
// Either end of an open interval at infinity, in the forms the builders write or after simplification.
bool IsInfinite(const MExpression& e);

// The numeric value of a constant; false when it has none (or it is not finite).
bool NumericValue(const MExpression& e, double& value);
// A number made from a double (near-integers become integers), as an expression.
MExpression NumberExpression(double x);
// f with its only variable replaced by the value, simplified in the standard mode.
MExpression ValueAt(const MExpression& f, const MExpression& value);
// The value is well formed, legal and has no imaginary part.
bool IsRealValue(const MExpression& e);

// Appends the pair (first, second) as a list item.
void AppendPair(MMathList* list, const MExpression& first, const MExpression& second);

} // namespace analysis

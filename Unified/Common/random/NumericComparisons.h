// NumericComparisons: comparisons of constant expressions by value, equal expressions answered first.
#pragma once

class MExpression;

// Equal expressions (MExpression::IsEqual) are neither less nor greater but both less-or-equal and
// greater-or-equal; otherwise both must evaluate. The two that allow equality compare strictly
// once the expressions differ.
bool IsNumericallyLess(const MExpression& a, const MExpression& b);
bool IsNumericallyGreater(const MExpression& a, const MExpression& b);
bool IsNumericallyLessOrEqual(const MExpression& a, const MExpression& b);
bool IsNumericallyGreaterOrEqual(const MExpression& a, const MExpression& b);
// value(a) < value(c) < value(b); false when c equals a or b or a value is missing.
bool IsStrictlyBetween(const MExpression& a, const MExpression& b, const MExpression& c);

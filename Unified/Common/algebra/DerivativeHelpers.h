// DerivativeHelpers: variant-code ranges and small builders shared by the differentiation rules.
#pragma once

#include "MExpression.h"

namespace Derivative {

inline bool InRange(int code, int low, int high)
{
    return code >= low && code <= high;
}

// 301-399: chain-rule and power-rule errors.
inline bool IsChainCode(int code)
{
    return InRange(code, 301, 399);
}

// 601-699: the correct rule at this node, the code handed to the inner derivatives.
inline bool IsPassOnCode(int code)
{
    return InRange(code, 601, 699);
}

// (-1)·x, the form every rule uses for a minus sign.
MExpression Negated(const MExpression& x);
// The power node x^2.
MExpression Squared(const MExpression& x);
// A copy of x differentiated by the dispatcher.
MExpression Differentiated(const MExpression& x, char letter, int variant);
// The leaf RandomInt(low, high) without the exclude-zero flag.
MExpression RandomLeaf(int low, int high);
// The node takes the result's place and is left dirty.
void Become(MExpression& node, MExpression& result);
// The expression has no variable and equals the integer n.
bool IsConstantEqual(const MExpression& e, int n);

} // namespace Derivative

// DerivativeHelpers: variant-code ranges and small builders shared by the differentiation rules.
#pragma once

#include "MExpression.h"

#include "InlineHints.h"

// The rules recurse once per level of the tree. The formulas are built in helpers kept out of line, so that
// their many temporaries do not sit in every frame of the recursion (sanitizer builds give each its own slot).
#define WS_DERIVATIVE_BUILDER WS_NOINLINE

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

// The builders take their operands by value: callers move the derivatives in, since copying them at every
// level of a deep tree would cost time cubic in its depth.
// The node type over the two operands, unsimplified (as the operators build it).
MExpression Node2(int32_t type, MExpression a, MExpression b);
// (-1)·x, the form every rule uses for a minus sign.
MExpression Negated(MExpression x);
// The power node x^2.
MExpression Squared(MExpression x);
// a + (-b)
MExpression Minus(MExpression a, MExpression b);
// The reducing builders (SmartProduct and the others) on operands taken over.
MExpression ReducedProduct(MExpression a, MExpression b);
MExpression ReducedSum(MExpression a, MExpression b);
MExpression ReducedDifference(MExpression a, MExpression b);
MExpression ReducedQuotient(MExpression a, MExpression b);
MExpression ReducedPower(MExpression a, MExpression b);
// A copy of x differentiated by the dispatcher.
MExpression Differentiated(const MExpression& x, char letter, int variant);
// The leaf RandomInt(low, high) without the exclude-zero flag.
MExpression RandomLeaf(int low, int high);
// The node takes the result's place and is left dirty.
void Become(MExpression& node, MExpression& result);
// The node becomes the product factor · last (taken over, not copied), left dirty.
void BecomeProduct(MExpression& node, MExpression& factor, MExpression& last);
// The expression has no variable and equals the integer n.
bool IsConstantEqual(const MExpression& e, int n);

} // namespace Derivative

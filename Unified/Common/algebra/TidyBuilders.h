// TidyBuilders: products, sums, differences and quotients of two expressions that leave out the
// factors 1 and the addends 0 they would otherwise show, as a derivative rule's parts are put together.
#pragma once

class MExpression;

// Each writes a new node over copies of a and b into out and returns out (out may be a or b). Only an
// operand without a variable counts as the constant 0 or 1: x - x stays a term of the node.

// 0 when a or b is 0; b when a is 1; a when b is 1; else a·b.
MExpression& TidyProduct(MExpression& out, const MExpression& a, const MExpression& b);
// b when a is 0; a when b is 0 (so 0 when both are); else a + b.
MExpression& TidySum(MExpression& out, const MExpression& a, const MExpression& b);
// 0 when both are 0; -b when a is 0; a when b is 0; else a + (-b).
MExpression& TidyDifference(MExpression& out, const MExpression& a, const MExpression& b);
// a when b is 1; else a/b.
MExpression& TidyQuotient(MExpression& out, const MExpression& a, const MExpression& b);

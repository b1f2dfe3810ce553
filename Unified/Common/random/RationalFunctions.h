// RationalFunctions: rational functions built on chosen points, with the limit a question asks for.
#pragma once

class MExpression;

// Kinds 0 to 10 (see the builders' table): holes (0, 3), poles (1, 2, 5, 6, 7, 10), limits at infinity
// (4, 9) and 8. side: 0 two-sided, -1 from the left, 1 from the right. selector 1 asks kinds 0 and 1
// for the limit at the second point b instead of a. A point given as a half (a quotient) puts a factor 2
// on every linear factor built on it, so the polynomials keep integer coefficients. The limit is a
// number, infinity or its negation, or 1/0 (simplified) when there is none. Both outputs are replaced.
void RandomRationalFunctionAtPoint(int kind, MExpression* x, MExpression* a, MExpression* b, MExpression* out,
                                   int side, int selector, MExpression* limit);
// The same function without a limit.
void RandomRationalFunction(int kind, MExpression* x, MExpression* a, MExpression* b, MExpression* out);

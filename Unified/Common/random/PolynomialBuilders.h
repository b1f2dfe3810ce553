// PolynomialBuilders: random lines, quadratics of a chosen shape, cubics without critical points and
// quotients of such polynomials.
#pragma once

class MExpression;

// a·x, with a chance of 75 % (always with forceConstant) plus b: a and b are coefficients of kind 1
// (non-zero, positive favoured) from their closed ranges. out is replaced.
void RandomLinearFunction(const MExpression& variable, int leadLow, int leadHigh, int constLow, int constHigh,
                          MExpression& out, int forceConstant);
// a·x² with the lower terms of the shape: 1 a·x² + c, 2 a·x² + b·x, 3 a·x² + b·x + c (any other shape
// a·x² alone); a from the leading range, b and c from the lower one, each a coefficient of kind 1.
void RandomQuadraticFunction(const MExpression& variable, int leadLow, int leadHigh, int lowLow, int lowHigh,
                             MExpression& out, int shape);
// A cubic without a critical point: 3·(x³/3 − (E/2)x² + a²x + C) with a, E non-zero and C from
// [low, high], negated with 50 %, terms by degree. There is one shape (4); the argument is kept for the
// callers. False when no draw passed within the redraw bound (a range holding only 0): out is then
// x³ − (3/2)x² + 3x.
bool RandomCubicFunction(const MExpression& variable, int low, int high, MExpression& out, int shape);
// A quotient that does not simplify to anything else: structure 23 (p·x² + c₁)/(q·x² + c₂) with p and q
// the bounds and c₁, c₂ in [1, 5]; structure 30 n/(a·x + b) with n non-zero in ±numeratorBound, a in
// [1, denominatorBound] and b non-zero in [−5, 5]. Simplified with mode 600. False for another structure,
// or when no draw passed within the redraw bound (bounds that make every quotient constant): out is then
// (x² + 1)/(x² + 2) for structure 23 and 1/(x + 1) otherwise.
bool RandomRationalFromPolynomials(int structure, const MExpression& variable, int numeratorBound,
                                   int denominatorBound, MExpression& out);

// PiecewiseBuilders: two-piece functions for the limit and continuity questions: a hole that is filled
// or moved, x sin(1/x) or x cos(1/x) at 0, and the two pieces of a function split at a point.
#pragma once

class MExpression;
class MPiecewiseFunction;

// A line or parabola g with |g(a)| <= 4 and the condition x <> a, then at x = a the value g(a) when
// fill is set, else a value in [-5, 5] that lies 1 to 5 away from it. *out is replaced.
void PiecewiseHoleFunction(MExpression* x, MExpression* a, MPiecewiseFunction* out, int fill);
// +-x sin(1/x) or +-x cos(1/x) (in radians) for x <> 0, and 0 at x = 0. *out is replaced.
void PiecewiseOscillatingAtZero(MExpression* x, MPiecewiseFunction* out);

// Two different lines through (c, s); unless c is the split point p their values at p differ in size
// by at least 0.9.
void RandomLinearPieces(MExpression* x, MExpression* p, MExpression* c, MExpression* first, MExpression* second);
// A parabola and a line through its point at c, in an order chosen by the signs of c and the parabola
// there; both at most 7 in size at p, and unless c is p their sizes there differ by at least 0.9.
void RandomQuadraticAndLinearPieces(MExpression* x, MExpression* p, MExpression* c, MExpression* first,
                                    MExpression* second);

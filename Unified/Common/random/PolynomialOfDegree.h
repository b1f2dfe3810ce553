// PolynomialOfDegree: random polynomials of degree 2 to 5 from shapes with known critical points, moved
// by small shifts, and the test that every critical point fits a window.
#pragma once

class MExpression;

// 1 when every critical point c of f (the zeros and undefined points of f′ at which f has a value) has
// (c, f(c)) inside the window of the mode (PointFitsWindow) and, with noRoots set, is written without a
// root; also 1 when there is none. Otherwise 0.
int CriticalPointsFitWindow(const MExpression& f, int windowMode, int noRoots);

// A polynomial of the degree (2 to 5) in the variable. sign: 0 negated with 50 %, 1 never, 2 always.
// variant 0 to 5 picks the shapes of the degree (another variant is read as 0); degree 3 variants 3
// and 4 and degree 4 variants 3 and 4 draw until their critical points fit the window of windowMode.
// out is simplified (603), ordered by degree and simplified again (670). False when the degree is not
// 2 to 5 (out is then the variable squared) or when a window loop met the redraw bound (out then holds
// the last draw, a polynomial of the degree).
bool RandomPolynomialOfDegree(int degree, const MExpression& variable, MExpression& out, int sign, int variant,
                              int windowMode);

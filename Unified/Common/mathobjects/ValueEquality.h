// ValueEquality: whether two expressions, or two rows of math, say the same by value, however written.
#pragma once

class MExpression;
class MMathList;

// Identical trees agree. Otherwise both are evaluated, in radians, at fixed sample values of their letters (e and pi stay constants):
// they agree when at least three sample points (one for constants) give both a value, and every such
// point gives the same value within a relative 1e-9. Points where only one has a value are passed
// over, so ln(x^2) and 2 ln x agree. With too few values to tell, equal forms agree.
bool HaveEqualValues(const MExpression& a, const MExpression& b);

// Two rows agree when they read alike item for item: texts equal once trimmed, expressions (and the
// sides of equations) equal in value, any other object equal in form. A row of a vertical list that
// opens with "=" continues the equation above it, so "y' = 2x + 2" over "= 2(x + 1)" reads as
// "y' = 2(x + 1)". Empty texts are left out.
bool HaveEqualValues(const MMathList& a, const MMathList& b);

// RandomTerms: random coefficients and exponents of a kind, power terms built from them, and outer
// functions wrapped around an expression.
#pragma once

class MExpression;

// Coefficient kinds: 1 integer (positive more often), 2 non-integer fraction, 3 decimal with two places,
// 4 square root of a square-free n in [2, high], 5 integer times one of the letters a, b, c; any other
// kind a non-zero integer. The result replaces *out.
void RandomCoefficientOfKind(int kind, int low, int high, MExpression* out);

// Exponent kinds: 1 and 3 integer, 2 negated integer, 4 unit or small fraction, 5 power and root index
// (m < n, coprime; only this kind writes *rootIndex), 6 zero, 7 integer times a letter, 8 a fraction
// above 1, 9 a fraction between 1 and 2. Any other kind writes nothing.
void RandomExponentOfKind(int kind, int low, int high, MExpression* exponent, MExpression* rootIndex);

// A coefficient of the coefficient kind times the base (and secondBase, when not null) to exponents of
// the exponent kind, built and tidied by that kind.
void RandomPowerTerm(int exponentKind, int coefficientKind, int exponentLow, int exponentHigh, int coefficientLow,
                     int coefficientHigh, MExpression base, MExpression* out, MExpression* secondBase);

// Outer kinds 1 to 21: powers (1, 2, 4), reciprocal, root, the six trigonometric functions, ln, e^,
// log to the base, base^, and the six inverse trigonometric functions; any other kind inner^0.
// Kind 1 with both bounds 1 changes nothing. base is read by kinds 14 and 15 only.
void WrapInOuterFunction(int kind, int low, int high, MExpression* inner, MExpression* base);

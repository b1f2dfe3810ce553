// RandomTerms: random coefficients and exponents of a kind, power terms built from them, sums of terms of
// distinct degrees, and outer functions wrapped around an expression.
#pragma once

#include <functional>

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

// The number of terms a number-of-terms choice asks for: choices 0, 1 and 2 one, two and three terms, 3 a
// number drawn from 1 to 3 (other values are held within 1 to 3).
int DrawnTermCount(int choice);
// Up to wanted (at most 3) terms of distinct degrees in terms[0 ..]: each attempt has draw(slot, term) write
// a candidate into term, which is terms[slot] with slot the number kept so far, and keeps it unless its
// degree key (letters '0') equals that of a term kept. At most `attempts` attempts, and none once draw
// returns false. Returns how many terms were kept.
int DrawTermsOfDistinctDegrees(MExpression* terms, int wanted, int attempts,
                               const std::function<bool(int slot, MExpression& term)>& draw);

// Outer kinds 1 to 21: powers (1, 2, 4), reciprocal, root, the six trigonometric functions, ln, e^,
// log to the base, base^, and the six inverse trigonometric functions; any other kind inner^0.
// Kind 1 with both bounds 1 changes nothing. base is read by kinds 14 and 15 only.
void WrapInOuterFunction(int kind, int low, int high, MExpression* inner, MExpression* base);

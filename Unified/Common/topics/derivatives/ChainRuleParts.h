// ChainRuleParts: what the chain-rule and transcendental derivative topics build alike: the inner
// polynomials, the outer layers in their display and working copies, the table of functions with the
// first wrong-rule code of each, the chain rule's own order of its first wrong codes, and the two
// answer forms of a derivative.
#pragma once

#include "MExpression.h"

// A function in two copies made from the same draws: the display copy is shown in the question (roots
// as radicals), the working copy is differentiated and hashed (roots as fractional powers).
struct MTwoCopies
{
    MExpression display;
    MExpression working;
};

// An inner polynomial: one term c·v^e, or two, c·v^e + c0.
struct MInnerPolynomialShape
{
    int terms = 2;
    int exponentLow = 1;
    int exponentHigh = 5;
    int coefficientLow = -5;  // of the power term
    int coefficientHigh = 5;
    int constantBound = 5;    // the constant is a non-zero integer from [-bound, bound]
    bool splitWorkingCopy = false;  // the working copy simplified with the negative-exponents split
    bool positiveLeading = false;   // a negative leading term negated
};

// Draws the polynomial until its factored form keeps its hash (no common factor, no factorisation)
// and, with avoid, until it is neither avoid nor -avoid and not of avoid's degree. False when bound
// draws found none (out then holds the last draw).
bool DrawInnerPolynomial(const MInnerPolynomialShape& shape, const MExpression& variable, int bound, MTwoCopies& out,
                         const MTwoCopies* avoid = nullptr);

// A layer wrapped around an expression: a WrapInOuterFunction kind (5: a root) and its number.
struct MOuterLayer
{
    int kind = 1;
    int number = 2;
    int base = 2;  // of a logarithm or an exponential with a base (kinds 14 and 15)
};

// The index of a root layer of that number: the number from 3 to 6, else 2.
int RootIndexOf(int number);
// f becomes layer(f): a root is a radical in the display copy and the power 1/index in the working copy;
// every other kind is the same in both.
void ApplyLayer(const MOuterLayer& layer, MTwoCopies& f);

// A number from [low, high] other than taken; false when bound draws found none (the number is then
// low or high, whichever differs, or taken when the range has one value).
bool DrawOtherNumber(int low, int high, int taken, int bound, int& number);

// The additional rule of a question.
enum class MAdditionalRule { None = 0, Product = 1, Quotient = 2 };

// The function of a question from its layers (o1 on Q, o2 on the other part), its additional rule and the
// chain count, and the first wrong-rule code of its choices (301 chain, 201 product, 101 quotient).
struct MChainFunction
{
    MTwoCopies f;
    int startCode = 301;
    bool quotientInside = false;  // the quotient rule's O1(Q / P), which starts at 301
};
// once: O1(Q); O1(Q)·P or P·O1(Q) at 50 %; P / O1(Q) at 33 %, else O1(Q) / P at 50 %, else O1(Q / P).
// twice: O2(O1(Q) + shift) (no shift when 0); O2(P)·O1(Q); O2(P) / O1(Q).
MChainFunction AssembleChainFunction(bool twice, MAdditionalRule rule, const MOuterLayer& o1, const MOuterLayer& o2,
                                     const MTwoCopies& p, const MTwoCopies& q, int shift = 0);

// The chain rule's wrong-rule code of an attempt counter: 305, 306, 303, 304, 301, 302 for 301 to 306,
// the counter itself otherwise.
int ChainRuleWrongCode(int counter);

// The function has real values on a stretch of [-3, 3] wide enough to read its slope at several points
// (an even root of a polynomial that is negative everywhere has none).
bool HasRealStretch(const MExpression& f, char letter);

// d and s have the same values, in radians, where f and d have real values, and s has a value wherever
// d has one there.
bool FormsAgree(const MExpression& f, const MExpression& d, const MExpression& s, char letter);

// How the simplified form of a derivative ends: fractional powers in place of roots, or products of sums
// multiplied out and fractional powers shown as radicals, or products of sums multiplied out alone.
enum class MSimplifiedEnd { FractionalPowers, ExpandedWithRadicals, Expanded };

// d = f differentiated by letter with the wrong-rule code (0: the true derivative), then the sign
// clean-up; s = the derivative simplified until stable, ended as asked. False when the engine could not
// differentiate f or a form is not valid.
bool DerivativeForms(const MExpression& f, char letter, int code, MSimplifiedEnd end, MExpression& d,
                     MExpression& s);

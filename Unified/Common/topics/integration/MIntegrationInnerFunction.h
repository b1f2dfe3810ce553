// MIntegrationInnerFunction: the inner function u of the substitution topics: one builder whose
// parameters give each topic's draws, and the four "u:" fields the topics share.
#pragma once

#include "MExpression.h"

#include <cstdint>

struct MTopicFieldTable;
class MTopicRecord;

// How one topic draws its u. Kinds: 0 polynomial, 1 trigonometric, 2 logarithmic, 3 exponential.
struct MInnerFunctionDraw
{
    int kind = 0;
    int n = 5;                 // the number bound N
    int trigLow = 1;           // the least |k| of a trigonometric u f(k·x)
    int expLow = 1;            // the least m of an exponential u
    // The outer functions a trigonometric u may have: 1 sin, 2 cos, 3 tan, 4 csc, 5 sec, 6 cot (0 unused).
    bool outer[7] = {false, true, true, true, true, true, true};
    // With the constant d: c·x^n + d (redrawn until it does not factor), d + ln(k·x), e^(m·x) + d.
    // Without: the monomial c·x^n, ln(k·x), e^(m·x).
    bool withConstant = true;
};

// What the builder drew.
struct MInnerFunction
{
    MExpression u;
    int outer = 0;     // the trigonometric u's function, 1 to 6
    int constant = 0;  // d, 0 without one
};

class MIntegrationInnerFunction
{
public:
    // u in the variable x; false when the polynomial's redraws (at most bound) all factored.
    static bool Build(const MInnerFunctionDraw& draw, const MExpression& x, int bound, MInnerFunction& out);
    // u' in the letter, simplified.
    static MExpression Derivative(const MExpression& u, char letter);

    // Adds "polynomialU", "trigonometricU", "logarithmicU" and "exponentialU" (polynomial ticked);
    // returns the first one's number.
    static int AddKindFields(MTopicFieldTable& table);
    // The kind drawn among the four ticked fields from the first; polynomial when none is ticked.
    static int PickKind(const MTopicRecord& options, int firstField);
};

// DerivativeAnswers: the answer equation of a differentiation question and the term groupings of the
// implicit-differentiation questions.
#pragma once

#include "CString.h"

class MExpression;
class MMathList;

// Derivative codes: 0 first derivative, 12 first derivative of the inverse function, 20 to 149 the
// derivative of order code / 10, 8001 the first derivative at the point.
enum MDerivativeAnswerCode : int {
    DerivativeFirst = 0,
    DerivativeOfInverse = 12,
    DerivativeAtPoint = 8001
};

// Replaces the items of *answerList by the one equation "derivative = answer", the left side in prime
// notation (f'(x), f''(x), (f^-1)'(x), f'(a)) when primeNotation is non-zero, else in Leibniz notation
// (dy/dx, its higher orders, dy/dx evaluated at x = a). Any other code leaves the list as it was.
void AppendDerivativeEquation(int code, int primeNotation, CString name, MExpression variable, MExpression answer,
                              MExpression point, MMathList* answerList);

// Splits three or four terms into the two sides of an equation, negating some terms in place so that
// the equation says the same as their sum equals 0 would with moved terms; the sides may be swapped.
void SplitTermsIntoEquationSides(MExpression* terms, MExpression* left, MExpression* right, int count);
// The second term; the others summed (first + third [+ fourth]).
void GroupTermsAroundSecond(const MExpression* terms, MExpression* first, MExpression* second, int count);
// Four terms: first + fourth and second + third; three: the first and second + third.
void GroupTermsOuterInner(const MExpression* terms, MExpression* first, MExpression* second, int count);
// The first, the second, and the rest; with three terms the last two may be swapped.
void GroupTermsFirstSecondRest(const MExpression* terms, MExpression* first, MExpression* second,
                               MExpression* third, int count);

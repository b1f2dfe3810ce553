// DerivativeAnswers: derivative answer equations and the groupings of implicit-differentiation terms.
#include "DerivativeAnswers.h"

#include "MEquation.h"
#include "MMathList.h"

#include "MEvaluation.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <utility>

namespace {

// The derivative order of a code, or 0 for a code that writes nothing.
int OrderOfCode(int code)
{
    if (code == DerivativeFirst || code == DerivativeOfInverse || code == DerivativeAtPoint)
        return 1;
    // Integer division drops the last digit: 20 to 29 give order 2, and 149 gives 14.
    if (code >= 20 && code < 150)
        return code / 10;
    return 0;
}

// terms[i] when it exists, else 0: the groupings read three or four terms.
MExpression TermAt(const MExpression* terms, int count, int i)
{
    return i < count ? terms[i] : MExpression(0);
}

} // namespace

void AppendDerivativeEquation(int code, int primeNotation, CString name, MExpression variable, MExpression answer,
                              MExpression point, MMathList* answerList)
{
    const int order = OrderOfCode(code);
    if (order == 0 || !answerList)
        return;
    MExpression function(name);
    // The power goes on the name before either notation is built, so the derivative is that of the
    // inverse.
    if (code == DerivativeOfInverse)
        function = function ^ MExpression(-1);

    MExpression left;
    if (primeNotation) {
        MExpression derivative;
        LagrangeDerivativeAt(derivative, function, variable, order);
        // Only the at-point code puts the point in the brackets; the others show the variable
        // itself.
        EvaluationNode(left, derivative, code == DerivativeAtPoint ? point : variable, 1);
    } else if (code == DerivativeAtPoint) {
        MExpression derivative;
        LeibnizDerivative(derivative, function, variable, 1);
        const MMathList row(MMathObject(MEquation(variable, point)));
        left = MExpression(MEvaluation(derivative, row, 2));
    } else {
        LeibnizDerivative(left, function, variable, order);
    }
    MMathList equation(MMathObject(MEquation(left, answer)));
    answerList->TakeItems(equation);
}

void SplitTermsIntoEquationSides(MExpression* terms, MExpression* left, MExpression* right, int count)
{
    // Without terms the result is 0 = 0, and terms is not read.
    if (count <= 0) {
        *left = MExpression(0);
        *right = MExpression(0);
        return;
    }
    // split is the number of terms on the left. Counts other than 3 and 4 keep 1 and negate
    // nothing.
    int split = 1;
    if (count == 3) {
        split = RandomInt(1, 2);
        if (PercentChance(50))
            terms[1] = -terms[1];
    } else if (count == 4) {
        split = RandomInt(1, 3);
        // Each split restates a + b + c = d: split 1 gives a = -b - c + d, split 2 gives a + b =
        // -c + d, and split 3 negates nothing. The caller's array keeps the new signs.
        for (int i = split; i < 3; ++i)
            terms[i] = -terms[i];
    }
    MExpression l = terms[0];
    for (int i = 1; i < split; ++i)
        l = l + terms[i];
    // A single term leaves nothing for this side, so it becomes 0.
    MExpression r = split < count ? terms[split] : MExpression(0);
    for (int i = split + 1; i < count; ++i)
        r = r + terms[i];
    if (PercentChance(50))
        std::swap(l, r);
    *left = std::move(l);
    *right = std::move(r);
}

void GroupTermsAroundSecond(const MExpression* terms, MExpression* first, MExpression* second, int count)
{
    *first = TermAt(terms, count, 1);
    // TermAt supplies 0 for a missing term, so short arrays are not read past their end.
    MExpression rest = TermAt(terms, count, 0) + TermAt(terms, count, 2);
    if (count >= 4)
        rest = rest + terms[3];
    *second = std::move(rest);
}

void GroupTermsOuterInner(const MExpression* terms, MExpression* first, MExpression* second, int count)
{
    // Four terms a, b, c, d group as a + d and b + c; with three, a stands alone.
    if (count >= 4) {
        *first = terms[0] + terms[3];
    } else {
        *first = TermAt(terms, count, 0);
    }
    *second = TermAt(terms, count, 1) + TermAt(terms, count, 2);
}

void GroupTermsFirstSecondRest(const MExpression* terms, MExpression* first, MExpression* second,
                               MExpression* third, int count)
{
    *first = TermAt(terms, count, 0);
    *second = TermAt(terms, count, 1);
    *third = count >= 4 ? terms[2] + terms[3] : TermAt(terms, count, 2);
    // The chance is drawn before count is tested, so every call uses one draw; reversing the
    // operands would change that.
    if (PercentChance(50) && count == 3)
        std::swap(*second, *third);
}

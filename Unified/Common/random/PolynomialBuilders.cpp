// PolynomialBuilders: lines, quadratics, monotonic cubics and rational quotients.
#include "PolynomialBuilders.h"

#include "RandomTerms.h"
#include "RedrawLimit.h"
#include "TermLists.h"

#include "MSolutionSet.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <utility>

namespace {

// c·x^n with c of kind 1 from [low, high] (n = 0 gives the coefficient alone).
MExpression PowerTerm(const MExpression& variable, int n, int low, int high)
{
    MExpression term;
    RandomPowerTerm(n == 0 ? 6 : 1, 1, n, n, low, high, variable, &term, nullptr);
    return term;
}

// Adds a drawn lower term to the list when it is not 0.
void AddLowerTerm(MExpression* terms, int& count, MExpression term)
{
    // A zero coefficient leaves count unchanged, so the list holds non-zero terms only. The
    // callers size the array for the worst case: two terms for a line, three for a quadratic.
    if (term.IsNotEqual(MExpression(0)))
        terms[count++] = std::move(term);
}

// count is a by-value copy, so SumTermsByDegree works on the address of this copy and the caller's
// own count stays as it was.
MExpression SumOf(MExpression* terms, int count)
{
    MExpression sum;
    SumTermsByDegree(terms, &sum, &count, 0, 0, 0);
    return sum;
}

// x³/3 − (E/2)x² + a²x + C as built, before scaling.
MExpression CubicOf(const MExpression& x, int a, int e, int c)
{
    // The derivative of the result is x² − E·x + a², with discriminant E² − 4a². It has no real
    // zero exactly when |E| < 2|a|: a = 1, E = 1 gives 1 − 4 = −3 and passes, while a = 1, E = 2
    // gives 0, a double zero at x = 1, and is drawn again.
    const MExpression x3 = x ^ MExpression(3);
    const MExpression x2 = x ^ MExpression(2);
    return ((x3 / MExpression(3) - (MExpression(e) / MExpression(2)) * x2) + MExpression(a * a) * x) + MExpression(c);
}

bool HasRealCriticalPoint(const MExpression& f, char letter)
{
    // Differentiate changes the expression in place, so it runs on a copy and f stays usable by
    // the caller.
    MExpression derivative(f);
    derivative.Differentiate(letter, 0);
    MSolutionSet solutions;
    // A failed solve cannot vouch for the cubic: draw again.
    if (!derivative.SolveEqualsZero(solutions))
        return true;
    // A passing cubic has a derivative whose two zeros are complex, so non-real solutions must go
    // before the count is taken.
    solutions.RemoveNonReal();
    return solutions.GetCount() > 0;
}

} // namespace

void RandomLinearFunction(const MExpression& variable, int leadLow, int leadHigh, int constLow, int constHigh,
                          MExpression& out, int forceConstant)
{
    MExpression terms[2];
    int count = 0;
    terms[count++] = PowerTerm(variable, 1, leadLow, leadHigh);
    // PercentChance stands first and is therefore evaluated even when forceConstant is set, so the
    // flag does not change how many random draws are made here.
    if (PercentChance(75) || forceConstant)
        AddLowerTerm(terms, count, PowerTerm(variable, 0, constLow, constHigh));
    out = SumOf(terms, count);
}

void RandomQuadraticFunction(const MExpression& variable, int leadLow, int leadHigh, int lowLow, int lowHigh,
                             MExpression& out, int shape)
{
    MExpression terms[3];
    int count = 0;
    terms[count++] = PowerTerm(variable, 2, leadLow, leadHigh);
    // The shape acts like two bits: 2 adds the linear term and 1 the constant, so 3 adds both. The
    // linear term is drawn before the constant.
    if (shape == 2 || shape == 3)
        AddLowerTerm(terms, count, PowerTerm(variable, 1, lowLow, lowHigh));
    if (shape == 1 || shape == 3)
        AddLowerTerm(terms, count, PowerTerm(variable, 0, lowLow, lowHigh));
    out = SumOf(terms, count);
}

bool RandomCubicFunction(const MExpression& variable, int low, int high, MExpression& out, int /*shape*/)
{
    const char letter = variable.SoleVariable();
    MExpression f;
    bool found = false;
    for (int tries = 0; tries < RedrawLimit && !found; ++tries) {
        const int a = RandomInt(low, high, true);
        // C may be 0 because a constant vanishes in the derivative and cannot affect the test
        // below.
        const int c = RandomInt(low, high);
        const int e = RandomInt(low, high, true);
        f = CubicOf(variable, a, e, c);
        found = !HasRealCriticalPoint(f, letter);
    }
    if (!found) {
        WarnRedrawLimit("RandomCubicFunction");
        // a = 1, E = 1 has discriminant −3, so the fallback also has no critical point even though
        // false is returned.
        f = CubicOf(variable, 1, 1, 0);
    }
    // Multiplying by 3 clears the x³/3: a = 1, E = 1, C = 2 becomes x³ − (3/2)x² + 3x + 6. Neither
    // this factor nor the negation below moves a zero of the derivative, so the test made on the
    // unscaled cubic still holds.
    f = MExpression(3) * f;
    f.Simplify(MSimplifyMode::Divided);
    if (PercentChance(50))
        f = -f;
    f.SortTermsByDegree();
    out = std::move(f);
    return found;
}

bool RandomRationalFromPolynomials(int structure, const MExpression& variable, int numeratorBound,
                                   int denominatorBound, MExpression& out)
{
    // For another structure the loop body never runs, and control drops straight to the warning
    // and the fallback.
    const bool known = structure == 23 || structure == 30;
    for (int tries = 0; known && tries < RedrawLimit; ++tries) {
        MExpression numerator, denominator;
        if (structure == 23) {
            // The bound is passed as both ends of the leading range, which fixes the x²
            // coefficient; only the constants vary between tries.
            RandomQuadraticFunction(variable, numeratorBound, numeratorBound, 1, 5, numerator, 1);
            RandomQuadraticFunction(variable, denominatorBound, denominatorBound, 1, 5, denominator, 1);
        } else {
            RandomLinearFunction(variable, 1, denominatorBound, -5, 5, denominator, 1);
            numerator = MExpression(RandomInt(-numeratorBound, numeratorBound, true));
        }
        MExpression quotient = numerator / denominator;
        // Simplifying comes before the check because it reveals cancelled quotients: (2x² + 4)/(x²
        // + 2) becomes 2 and is no quotient any more, while (4x² + 2)/(6x² + 3) becomes 2/3, which
        // only the variable test catches.
        quotient.Simplify(MSimplifyMode::Standard);
        // A constant fraction such as 2/3 is a quotient node too: it must keep its variable.
        if (quotient.GetNodeType() == NodeQuotient && quotient.SoleVariable() != 0) {
            out = std::move(quotient);
            return true;
        }
    }
    WarnRedrawLimit("RandomRationalFromPolynomials");
    const MExpression x2 = variable ^ MExpression(2);
    out = structure == 23 ? (x2 + MExpression(1)) / (x2 + MExpression(2)) : MExpression(1) / (variable + MExpression(1));
    out.Simplify(MSimplifyMode::Standard);
    return false;
}

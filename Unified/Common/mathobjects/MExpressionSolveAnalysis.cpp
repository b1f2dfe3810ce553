// MExpression analysis: excluded values, holes and vertical asymptotes, the horizontal asymptote and
// zeros found by Newton's method.
#include "MEquation.h"
#include "MSolutionSet.h"
#include "NewtonZeros.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"

#include <cmath>

namespace {

const int MaxAnalysisDepth = 200;
// Newton's method: the convergence tolerance, and the bound on grid points visited.
const double NewtonTolerance = 1e-8;
const long MaxGridPoints = 1000000;

bool HoldsVariable(const MExpression& e)
{
    return e.CountVariables(true, true) > 0;
}

// False when a denominator or the base of a power could not be solved: the set then misses values.
bool ExcludedAt(const MExpression& node, MSolutionSet& set, const IntervalBounds* domain, int depth)
{
    // Clearing at each level lets the caller pass the same part set for one child after another
    // without carrying over earlier values.
    set.Clear();
    if (node.GetNodeType() == NodeTerm || !node.IsLegal() || depth > MaxAnalysisDepth) {
        // x^-1 as a leaf: the variable with a negative exponent excludes 0.
        if (node.GetNodeType() == NodeTerm && HoldsVariable(node) && node.Degree(true, false) < 0)
            set.AddSolution(MExpression(0), 1);
        return true;
    }
    bool complete = true;
    MSolutionSet part;
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (const MExpression* child = node.GetChild(i)) {
            // The recursive call stands left of && so that it still runs once complete is false;
            // swapped, the children after a failed one would be skipped and their values lost.
            complete = ExcludedAt(*child, part, domain, depth + 1) && complete;
            set.UnionWith(part);
        }
    }
    const MExpression* first = node.GetChild(0);
    const MExpression* second = node.GetChild(1);
    if (node.GetNodeType() == NodeQuotient && second) {
        part.Clear();
        const MEquation zero(*second, MExpression(0));
        // The flag 1 drops values at which the denominator itself is undefined; the loop over the
        // children has already looked for those. Solve also returns false for a constant
        // denominator, so a failure counts as incomplete only if a variable is present: x - 3
        // yields 3, while a plain 2 yields nothing and leaves complete alone.
        if (zero.Solve(part, domain, 1))
            set.UnionWith(part);
        else if (HoldsVariable(*second))
            complete = false;
    } else if (node.GetNodeType() == NodePower && first && second) {
        double exponent = 0;
        const bool constantExponent = !HoldsVariable(*second) && second->Evaluate(exponent, 0, 0.0);
        MSolutionSet baseZeros;
        // If the base cannot be solved, the result becomes incomplete only for a negative constant
        // exponent over a base with a variable. Otherwise the flag from the children stands.
        if (!first->SolveEqualsZero(baseZeros, domain)) {
            // The zeros of a base under a negative exponent are poles.
            return complete && !(constantExponent && exponent < 0 && HoldsVariable(*first));
        }
        // (x - 1)^-2 excludes 1, while (x - 1)^2 excludes nothing of its own.
        if (constantExponent) {
            // A negative constant exponent divides by the base.
            if (exponent < 0)
                set.UnionWith(baseZeros);
            return complete;
        }
        // With a variable exponent, the points where base and exponent are both zero are excluded,
        // since 0^0 has no value: x^x excludes 0.
        MSolutionSet exponentZeros;
        if (second->SolveEqualsZero(exponentZeros, domain))
            set.UnionWith(baseZeros.Intersection(exponentZeros));
    }
    return complete;
}

// The leading coefficient of a polynomial of degree n: its n-th derivative divided by n!, which holds
// for any shape of the polynomial (products of sums included).
bool LeadingCoefficient(const MExpression& p, int n, MExpression& out)
{
    p.CoefficientOfDegree(out, n, true, true);
    out.Simplify(MSimplifyMode::Standard);
    // The coefficient read directly is accepted only if it is free of variables; otherwise the
    // derivatives below take over.
    if (!HoldsVariable(out))
        return true;
    const char x = p.SoleVariableOr(0);
    if (x == 0 || n > 40)
        return false;
    MExpression derivative(p);
    double factorial = 1;
    // For (x + 1)(2x + 3) and n = 2 the derivatives are 4x + 5 and then 4; divided by 2! = 2 this
    // gives the leading coefficient 2.
    for (int k = 1; k <= n; ++k) {
        if (derivative.DifferentiateImpl(x, 0) != 1)
            return false;
        derivative.Simplify(MSimplifyMode::Standard);
        factorial *= k;
    }
    // A variable left after n derivatives means that p is not a polynomial of degree n or lower,
    // so the quotient would not be a coefficient.
    if (HoldsVariable(derivative))
        return false;
    out = derivative / MExpression(MNumber(factorial));
    out.Simplify(MSimplifyMode::Standard);
    return !HoldsVariable(out);
}

double RoundToMultiple(double x, double step)
{
    const double q = x / step;
    // Halves round away from zero on both sides: with step 0.5, 1.25 becomes 1.5 and -1.25 becomes
    // -1.5.
    return (q < 0 ? -std::floor(-q + 0.5) : std::floor(q + 0.5)) * step;
}

} // namespace

MSolutionSet& MExpression::ExcludedValues(MSolutionSet& set, const IntervalBounds* domain) const
{
    // The completeness result is dropped here, so callers cannot tell whether a denominator went
    // unsolved; FindDiscontinuities calls ExcludedAt directly for that reason.
    ExcludedAt(*this, set, domain, 0);
    return set;
}

bool MExpression::FindDiscontinuities(MSolutionSet& holes, MSolutionSet& asymptotes,
                                      const IntervalBounds* domain) const
{
    // The output sets are written only at the end. This return and the one for no poles and no
    // excluded values give true with holes and asymptotes just as the caller passed them.
    if (!HoldsVariable(*this))
        return true;
    MExpression q(*this);
    q.Simplify(MSimplifyMode::Factored);
    MExpression numerator;
    MExpression denominator;
    q.SplitFraction(numerator, denominator);

    // A denominator the solver cannot solve has poles it does not know: no discontinuities rather than
    // too few, which would read as a function continuous across them.
    MSolutionSet poles;
    if (denominator.CountVariables(true, true) == 1 && !denominator.SolveEqualsZero(poles, domain))
        return false;
    if (poles.GetKind() != SolutionFinite)
        return false;
    MSolutionSet excluded;
    // Works on the original expression, not the factored q, so that a factor cancelled by
    // simplifying still shows up as an excluded value.
    if (!ExcludedAt(*this, excluded, domain, 0))
        return false;
    if (excluded.GetKind() != SolutionFinite)
        return false;
    if (poles.GetCount() == 0 && excluded.GetCount() == 0)
        return true;

    MSolutionSet zeros;
    if (HoldsVariable(numerator) && !numerator.SolveEqualsZero(zeros, domain)) {
        // A failed solve may leave partial results, hence the clearing. The numerator is then
        // tested only at the poles and excluded values, which is enough because zeros serves only
        // to be subtracted from poles.
        zeros.Clear();
        const MSolutionSet all = poles.Union(excluded);
        for (int i = 0; i < all.GetCount(); ++i) {
            MExpression value;
            all.GetValue(i, value);
            MExpression at;
            numerator.SubstituteSoleVariable(at, value);
            at.Simplify(MSimplifyMode::Standard);
            double v = 0;
            if (at.Evaluate(v, 0, 0.0) && std::fabs(v) < 1e-11)
                zeros.AddSolution(value, 1);
        }
    }
    if (zeros.GetKind() != SolutionFinite)
        return false;
    zeros.RemoveNonReal();
    poles.RemoveNonReal();
    excluded.RemoveNonReal();
    poles = poles.Intersection(excluded);
    // A pole where the numerator also vanishes is no asymptote, and every other excluded value
    // becomes a hole. 1/(x - 1) gives the asymptote 1 and no hole; (x^2 - 1)/(x - 1) gives the
    // hole 1 and no asymptote.
    asymptotes = poles.Difference(zeros);
    holes = excluded.Difference(asymptotes);
    holes.SetEmptyText("None");
    asymptotes.SetEmptyText("None");
    return true;
}

// Compares the degrees of numerator and denominator. Returns 1 with value set, 0 when the sides
// are not polynomials or a coefficient cannot be found, and -1 when the numerator has the higher
// degree or both are constant; value is set only with 1.
int MExpression::HorizontalAsymptote(MExpression& value) const
{
    MExpression copy(*this);
    copy.Simplify(MSimplifyMode::Standard);
    MExpression denominator(1);
    if (copy.GetNodeType() == NodeQuotient && copy.GetChild(1))
        denominator = *copy.GetChild(1);
    MExpression numerator(copy);
    numerator.KeepNumerator();
    if (!IsPolynomialExpression(numerator) || !IsPolynomialExpression(denominator))
        return 0;
    const int n = numerator.Degree(true, false);
    const int d = denominator.Degree(true, false);
    if (n < 0 || d < 0)
        return 0;
    if ((n != 0 || d != 0) && d >= n) {
        if (d > n) {
            value = MExpression(0);
            return 1;
        }
        MExpression a;
        MExpression b;
        if (!LeadingCoefficient(numerator, n, a) || !LeadingCoefficient(denominator, d, b))
            return 0;
        // Equal degrees: (3x^2 + 1)/(2x^2 - 5) has the leading coefficients 3 and 2, so the
        // asymptote is 3/2.
        value = a / b;
        value.Simplify(MSimplifyMode::Standard);
        return 1;
    }
    return -1;
}

bool MExpression::FindZerosByNewton(MSolutionSet& set, double from, double to, double precision, double gridStep,
                                    double limit) const
{
    return FindZerosByNewtonOnGrid(*this, set, from, to, precision, gridStep, limit, nullptr);
}

// Starts Newton's method from each usable grid point between from and to and collects the limits.
// False means more than one variable or no derivative, with set untouched; an unusable range or
// step gives true with an empty set.
bool FindZerosByNewtonOnGrid(const MExpression& f, MSolutionSet& set, double from, double to, double precision,
                             double gridStep, double limit, std::vector<double>* gridValues)
{
    MExpression derivative(f);
    if (f.CountVariables(true, true) > 1 || derivative.DifferentiateImpl(0, 0) != 1)
        return false;
    // The derivative must be evaluated in the same angle unit as f, or the Newton steps for
    // trigonometric functions would be wrongly scaled.
    derivative.SetDisplayOption(f.GetAngleUnit());
    set.Clear();
    if (!std::isfinite(from) || !std::isfinite(to) || !(gridStep > 0))
        return true;
    const char letter = f.SoleVariableOr(0);
    for (long k = 0; k < MaxGridPoints; ++k) {
        // Computed from k instead of by repeated addition, so rounding errors do not build up
        // along the grid.
        const double x0 = from + double(k) * gridStep;
        if (!(x0 <= to))
            break;
        double fx = 0;
        const bool valued = f.Evaluate(fx, letter, x0);
        // Recorded before any point is skipped, so the entries appended here stay in step with k;
        // NAN marks a point without a value.
        if (gridValues)
            gridValues->push_back(valued ? fx : NAN);
        if (!valued || fx < -limit || fx > limit)
            continue;
        double x = x0;
        if (!f.NewtonIterate(derivative, x, NewtonTolerance, 0) || !std::isfinite(x))
            continue;
        // Rounding can bring together the slightly different limits reached from neighbouring
        // starts; a precision of zero or less keeps them as found.
        if (precision > 0)
            x = RoundToMultiple(x, precision);
        // Checked again because dividing a huge x by a tiny precision can overflow to infinity.
        if (!std::isfinite(x))
            continue;
        set.AddSolution(MExpression(x), 1);
    }
    return true;
}

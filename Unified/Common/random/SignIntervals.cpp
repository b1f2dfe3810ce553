// SignIntervals: sign intervals, intercepts and relative extrema of a function.
#include "SignIntervals.h"

#include "AnalysisItems.h"
#include "CriticalPoints.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include "CString.h"

#include <cmath>

using namespace analysis;

namespace {

// The time horizon of motion questions.
constexpr int SignTimeHorizon = 16;

// One side of a critical value: F and G at the test point.
struct Side {
    // Speaks of F alone. The sign flags come from G, so a side can have a sign where F has no real
    // value.
    bool defined = false;
    bool positive = false;
    bool negative = false;
    bool HasSign() const { return positive || negative; }
};

// Evaluates both functions at the decimal t. When G is zero there, or not a constant of known
// sign, both sign flags stay false and HasSign() fails.
Side TestAt(const MExpression& f, const MExpression& g, double t)
{
    const MExpression point = NumberExpression(t);
    const MExpression ft = ValueAt(f, point);
    const MExpression gt = ValueAt(g, point);
    Side side;
    side.defined = IsRealValue(ft);
    side.positive = gt.IsPositiveConstant();
    side.negative = gt.IsNegativeConstant();
    return side;
}

// Exact membership, or one value written another way.
bool Holds(const MSolutionSet& set, const MExpression& v, double number)
{
    // The exact test comes first; the numeric pass below then catches the same value in another
    // form, within 1e-9. Stored values without a number are passed over.
    if (set.Contains(v))
        return true;
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression w;
        double n = 0;
        if (set.GetValue(i, w) && NumericValue(w, n) && std::fabs(n - number) <= 1e-9)
            return true;
    }
    return false;
}

} // namespace

bool SignIntervals(MExpression function, MExpression signFunction, MMathList* positiveIntervals,
                   MMathList* negativeIntervals, MExpression testPoint, int splitAtUndefinedPoints,
                   int timeDomain)
{
    MSolutionSet values, zeros, undefinedPoints, poles;
    // Has to run before e is replaced below, because these values become the interval ends.
    if (!MergeCriticalValues(signFunction, values, zeros, undefinedPoints, poles))
        return false;

    // Only the sign tests use a decimal e; the interval ends stay exact.
    const MExpression e(CString("e"));
    const MExpression decimalE(2.7183);
    // Both functions are by-value parameters, so the replacement does not reach the caller's
    // expressions.
    function.ReplaceSubexpression(e, decimalE);
    signFunction.ReplaceSubexpression(e, decimalE);

    // Zero is already the first left end, and a test just before it would fall on a negative time.
    if (timeDomain == 1)
        values.RestrictBetween(MExpression(0), 0, MExpression(SignTimeHorizon), 0);

    // Start of the interval not yet reported; it moves only at a split. For G = 3x^2 - 3 the
    // values -1 and 1 give (-inf, -1) positive and (-1, 1) negative, and the code after the loop
    // adds (1, inf) positive. This relies on the values coming in rising order.
    MExpression left = timeDomain == 1 ? MExpression(0) : MinusInfinity();
    Side last;
    bool haveLast = false;
    for (int i = 0; i < values.GetCount(); ++i) {
        MExpression v;
        double number = 0;
        // A value without a number is skipped whole: left and last stay, so the open interval runs
        // on across it.
        if (!values.GetValue(i, v) || !NumericValue(v, number))
            continue;
        // The two probes speak for the neighbouring intervals only while critical values lie
        // farther apart than the offset.
        const Side before = TestAt(function, signFunction, number - IntervalTestOffset);
        const Side after = TestAt(function, signFunction, number + IntervalTestOffset);
        last = after;
        haveLast = true;
        // True when an unchanged sign may run on across v. With splitAtUndefinedPoints at 0, G =
        // x^2 passes its zero and yields one interval, while G = 1/x^2 has a pole at 0 and yields
        // (-inf, 0) and (0, inf).
        const bool continues = !Holds(poles, v, number) && (splitAtUndefinedPoints == 0 || Holds(zeros, v, number));

        // The first rule that matches decides; target null means the interval before v is not reported.
        MMathList* target = nullptr;
        // A split with a null target drops the stretch before v. For F = sqrt(x) nothing is
        // defined left of 0, so left becomes 0 and the tail is (0, inf).
        bool split = true;
        if (!before.defined && after.HasSign())
            target = nullptr;
        else if (before.positive && !after.defined)
            target = positiveIntervals;
        else if (before.negative && !after.defined)
            target = negativeIntervals;
        else if (before.positive && after.positive) {
            // The target is set either way, but without a split nothing is appended and the
            // interval keeps growing.
            split = !continues;
            target = positiveIntervals;
        } else if (before.positive && after.negative)
            target = positiveIntervals;
        else if (before.negative && after.positive)
            target = negativeIntervals;
        else if (before.negative && after.negative) {
            split = !continues;
            target = negativeIntervals;
        } else
            split = false; // no sign on one side: L stays

        if (!split)
            continue;
        if (target)
            AppendPair(target, left, v);
        // Moves even when nothing was appended, so an unreported stretch cannot leak into the next
        // interval.
        left = v;
    }

    // The last interval reaches +infinity; its sign is read right of the last value, or at the test point.
    Side end = last;
    double h = 0;
    // Used only when no critical value could be read. If testPoint has no number either, end keeps
    // its false flags, no interval is appended and the result is still true.
    if (!haveLast && NumericValue(testPoint, h))
        end = TestAt(function, signFunction, h);
    // A sign of G alone is not enough: where F has no real value, as sqrt(1 - x) far to the right,
    // the tail is left out.
    if (end.defined && end.positive)
        AppendPair(positiveIntervals, left, Infinity());
    else if (end.defined && end.negative)
        AppendPair(negativeIntervals, left, Infinity());
    return true;
}

bool FindIntercepts(const MExpression& f, MSolutionSet& xIntercepts, MSolutionSet& yIntercept)
{
    MExpression y(f);
    // Zero means there is no single variable to replace; f is then simplified as it stands and, if
    // real, is its own intercept.
    const char letter = f.SoleVariable();
    if (letter != 0)
        y.SubstituteVariable(letter, MExpression(0), 0);
    y.Simplify(MSimplifyMode::Standard);
    if (IsRealValue(y))
        yIntercept.AddSolution(y, 1);

    // The solver refuses a constant, which has no zero to miss.
    const bool solved = f.SolveEqualsZero(xIntercepts) || letter == 0;
    xIntercepts.RemoveNonReal();
    return solved;
}

void ClassifyRelativeExtremum(const MExpression& f, const MExpression& x, MMathList* minima, MMathList* maxima,
                              int randomList)
{
    MExpression normalized(f);
    normalized.Normalize();
    const MExpression quarter = MExpression(1) / MExpression(4);
    const MExpression fx = ValueAt(normalized, x);
    const bool real = IsRealValue(fx);

    if (randomList) {
        const MExpression y = real ? fx : MExpression(0);
        AppendPair(PercentChance(50) ? maxima : minima, x, y);
        return;
    }
    if (!real)
        return;
    // A real value at x with an imaginary one a quarter away marks the edge of the domain: sqrt(x)
    // at 0 is left unclassified.
    if (ValueAt(normalized, x - quarter).ContainsImaginary() || ValueAt(normalized, x + quarter).ContainsImaginary())
        return;

    double x0 = 0;
    if (!NumericValue(x, x0))
        return;
    const double left = x0 - SignOffset;
    const double right = x0 + SignOffset;
    double at = 0, l = 0, r = 0;
    if (!normalized.EvaluateAt(&x0, at, 0) || !normalized.EvaluateAt(&left, l, 0)
        || !normalized.EvaluateAt(&right, r, 0))
        return;
    // Both comparisons are strict and must agree. For x^2 at 0 both sides are larger, so it is a
    // minimum; x^3 has one smaller and one larger side and goes to neither list.
    if (at > l && at > r)
        AppendPair(maxima, x, fx);
    else if (at < l && at < r)
        AppendPair(minima, x, fx);
}

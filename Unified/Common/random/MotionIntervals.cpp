// MotionIntervals: speeding-up and slowing-down intervals, and point lists.
#include "MotionIntervals.h"

#include "AnalysisItems.h"
#include "CriticalPoints.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

using namespace analysis;

namespace {

// Finds when a moving object speeds up or slows down from the sign of velocity times acceleration,
// and builds point lists. SpeedChangeIntervals gathers the critical values of both functions as
// candidate times, tests the product around each with ProductSign and closes an interval where the
// sign changes. ProductSignAroundPoint gives the same test to callers but folds a failed
// evaluation into code 3, which the interval walk has to keep apart. The point functions append a
// given pair or evaluate one function at the solutions of another.
constexpr int TimeHorizon = 16;
// The sign code of a product that could not be computed.
constexpr int NoSign = -1;

// ProductSignAroundPoint's codes, with NoSign where an evaluation fails.
int ProductSign(const MExpression& f, const MExpression& g, const MExpression& t)
{
    double t0 = 0;
    if (!NumericValue(t, t0))
        return NoSign;
    // The product is sampled SignOffset to either side and not at t itself, where a factor may be
    // zero or undefined.
    const double left = t0 - SignOffset;
    const double right = t0 + SignOffset;
    double fl = 0, gl = 0, fr = 0, gr = 0;
    if (!f.EvaluateAt(&left, fl, 0) || !g.EvaluateAt(&left, gl, 0) || !f.EvaluateAt(&right, fr, 0)
        || !g.EvaluateAt(&right, gr, 0))
        return NoSign;
    const double before = fl * gl;
    const double after = fr * gr;
    // Without this check an infinite product would count as a sign and NaN would fall through to
    // code 3.
    if (!std::isfinite(before) || !std::isfinite(after))
        return NoSign;
    if (before > 0 && after > 0)
        return 0;
    if (before < 0 && after < 0)
        return 1;
    if (before > 0 && after < 0)
        return 2;
    return 3;
}

void AddAll(MSolutionSet& target, const MSolutionSet& source)
{
    for (int i = 0; i < source.GetCount(); ++i) {
        MExpression v;
        if (source.GetValue(i, v))
            target.AddSolution(v, 1);
    }
}

void AppendPoint(MExpression x, MExpression y, MMathList* list)
{
    x.Simplify(MSimplifyMode::Standard);
    y.Simplify(MSimplifyMode::Standard);
    AppendPair(list, x, y);
}

// Appends (x, f(x)) for each value of the sorted set at which f is real.
void AppendGraphPoints(const MExpression& f, const MSolutionSet& xs, MMathList* list)
{
    for (int i = 0; i < xs.GetCount(); ++i) {
        MExpression x;
        if (!xs.GetValue(i, x))
            continue;
        const MExpression y = ValueAt(f, x);
        if (y.IsLegal() && !y.ContainsImaginary())
            AppendPair(list, x, y);
    }
}

} // namespace

int ProductSignAroundPoint(MExpression f, MExpression g, MExpression t)
{
    const int code = ProductSign(f, g, t);
    return code == NoSign ? 3 : code;
}

void SpeedChangeIntervals(MExpression* velocity, MExpression* acceleration, MMathList* speedingUp,
                          MMathList* slowingDown)
{
    // The lists are cleared before any early return, so a failure leaves them empty and not with
    // older intervals.
    if (speedingUp)
        speedingUp->RemoveAll();
    if (slowingDown)
        slowingDown->RemoveAll();
    if (!velocity || !acceleration)
        return;

    MSolutionSet velocityValues, accelerationValues, zeros, undefinedPoints, poles;
    if (!MergeCriticalValues(*velocity, velocityValues, zeros, undefinedPoints, poles)
        || !MergeCriticalValues(*acceleration, accelerationValues, zeros, undefinedPoints, poles))
        return;
    MSolutionSet times;
    AddAll(times, velocityValues);
    AddAll(times, accelerationValues);
    times.RestrictBetween(MExpression(0), 0, MExpression(TimeHorizon), 0);
    // The horizon is added after the restriction, so the last stretch is tested even when no
    // critical value lies in range. The sort follows because the walk needs ascending times.
    times.AddSolution(MExpression(TimeHorizon), 1);
    times.Sort();

    const MExpression horizon(TimeHorizon);
    // left is the start of the open stretch and moves only when an interval is closed. For
    // velocity t - 2 and acceleration 1, the time 2 gives code 3 and the slowing interval from 0
    // to 2; at 16 code 0 gives speeding up from 2 to infinity.
    MExpression left(0);
    for (int i = 0; i < times.GetCount(); ++i) {
        MExpression t;
        if (!times.GetValue(i, t))
            continue;
        switch (ProductSign(*velocity, *acceleration, t)) {
        // The code's first sign belongs to the stretch ending at t, so positive then negative
        // closes a speeding-up interval.
        case 2:
            AppendPair(speedingUp, left, t);
            left = t;
            break;
        case 3:
            AppendPair(slowingDown, left, t);
            left = t;
            break;
        case 0:
            if (t.IsEqual(horizon))
                AppendPair(speedingUp, left, Infinity());
            break;
        case 1:
            if (t.IsEqual(horizon))
                AppendPair(slowingDown, left, Infinity());
            break;
        default:
            break; // no sign: nothing is reported from this test
        }
    }
}

void AppendPointToChosenList(MExpression x, MExpression y, MMathList* listA, MMathList* listB, int useListB)
{
    AppendPoint(std::move(x), std::move(y), useListB ? listB : listA);
}

void AppendPointToList(MExpression x, MExpression y, MMathList* list)
{
    AppendPoint(std::move(x), std::move(y), list);
}

void AppendPointByFlags(MExpression x, MExpression y, MMathList* listA, MMathList* listB, int flag1, int flag2)
{
    // The flags are compared as truth values, so 2 and 5 count as equal and choose listA.
    AppendPoint(std::move(x), std::move(y), (flag1 == 0) == (flag2 == 0) ? listA : listB);
}

void PointsAtSolutions(MExpression* f, MExpression* g, MMathList* list, int offsetCode)
{
    if (!f || !g || !list)
        return;
    MSolutionSet solutions;
    if (!g->SolveEqualsZero(solutions))
        return;
    solutions.RemoveNonReal();

    if (offsetCode == 0) {
        solutions.Sort();
        AppendGraphPoints(*f, solutions, list);
        return;
    }
    // The last two digits less one give the largest offset, capped at 5: 103 gives 2 and 108 gives
    // 5.
    const int c = std::min(offsetCode % 100 - 1, 5);
    // With no real solution one point is still drawn, around 0.
    const int n = std::max(solutions.GetCount(), 1);
    MExpression base(0);
    if (solutions.GetCount() > 0)
        solutions.GetValue(0, base);
    MSolutionSet points;
    for (int i = 0; i < n; ++i) {
        MExpression x = base + MExpression(RandomInt(-c, c, false));
        x.Simplify(MSimplifyMode::Standard);
        points.AddSolution(x, 1);
    }
    points.Sort();
    AppendGraphPoints(*f, points, list);
}

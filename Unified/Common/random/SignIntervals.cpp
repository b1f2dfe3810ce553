// SignIntervals: sign intervals, intercepts and relative extrema of a function.
#include "SignIntervals.h"

#include "AnalysisItems.h"
#include "CriticalPoints.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "ResultMemo.h"

#include "CString.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace analysis;

namespace {

// The time horizon of motion questions.
constexpr int SignTimeHorizon = 16;

// One side of a critical value: F and G at the test point.
struct Side {
    bool defined = false;
    bool positive = false;
    bool negative = false;
    bool HasSign() const { return positive || negative; }
};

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

// The intervals of one call in the order appended, each with its sign (true: positive).
struct KeptIntervals
{
    bool found = false;
    std::vector<std::pair<bool, MMathObject>> intervals;
};

// SignIntervals by its five arguments; an extremum by f and x (the random lists are never kept), with
// the list it went to (0: none, 1: minima, 2: maxima) and its pair. Kept per thread, for the life of
// the thread.
thread_local ResultMemo<KeptIntervals> t_keptIntervals(1024);

struct KeptExtremum
{
    int list = 0;
    MMathObject pair;
};

thread_local ResultMemo<KeptExtremum> t_keptExtrema(1024);

// The list that receives one interval, and a note of it for the memo.
struct IntervalSink
{
    MMathList* positive;
    MMathList* negative;
    std::vector<std::pair<bool, MMathObject>>& kept;

    void Append(bool positiveSign, const MExpression& left, const MExpression& right)
    {
        MMathList one;
        AppendPair(&one, left, right);
        kept.emplace_back(positiveSign, *one.GetAt(0));
        if (MMathList* list = positiveSign ? positive : negative)
            list->Add(*one.GetAt(0));
    }
};

bool ComputeSignIntervals(MExpression function, MExpression signFunction, IntervalSink& sink,
                          MExpression testPoint, int splitAtUndefinedPoints, int timeDomain)
{
    MSolutionSet values, zeros, undefinedPoints, poles;
    if (!MergeCriticalValues(signFunction, values, zeros, undefinedPoints, poles))
        return false;

    // Only the sign tests use a decimal e; the interval ends stay exact.
    const MExpression e(CString("e"));
    const MExpression decimalE(2.7183);
    function.ReplaceSubexpression(e, decimalE);
    signFunction.ReplaceSubexpression(e, decimalE);

    if (timeDomain == 1)
        values.RestrictBetween(MExpression(0), 0, MExpression(SignTimeHorizon), 0);

    MExpression left = timeDomain == 1 ? MExpression(0) : MinusInfinity();
    Side last;
    bool haveLast = false;
    for (int i = 0; i < values.GetCount(); ++i) {
        MExpression v;
        double number = 0;
        if (!values.GetValue(i, v) || !NumericValue(v, number))
            continue;
        const Side before = TestAt(function, signFunction, number - IntervalTestOffset);
        const Side after = TestAt(function, signFunction, number + IntervalTestOffset);
        last = after;
        haveLast = true;
        const bool continues = !Holds(poles, v, number) && (splitAtUndefinedPoints == 0 || Holds(zeros, v, number));

        // The first rule that matches decides; no target means the interval before v is not reported.
        enum { None, Positive, Negative } target = None;
        bool split = true;
        if (!before.defined && after.HasSign())
            target = None;
        else if (before.positive && !after.defined)
            target = Positive;
        else if (before.negative && !after.defined)
            target = Negative;
        else if (before.positive && after.positive) {
            split = !continues;
            target = Positive;
        } else if (before.positive && after.negative)
            target = Positive;
        else if (before.negative && after.positive)
            target = Negative;
        else if (before.negative && after.negative) {
            split = !continues;
            target = Negative;
        } else
            split = false; // no sign on one side: L stays

        if (!split)
            continue;
        if (target != None)
            sink.Append(target == Positive, left, v);
        left = v;
    }

    // The last interval reaches +infinity; its sign is read right of the last value, or at the test point.
    Side end = last;
    double h = 0;
    if (!haveLast && NumericValue(testPoint, h))
        end = TestAt(function, signFunction, h);
    if (end.defined && end.positive)
        sink.Append(true, left, Infinity());
    else if (end.defined && end.negative)
        sink.Append(false, left, Infinity());
    return true;
}

} // namespace

bool SignIntervals(MExpression function, MExpression signFunction, MMathList* positiveIntervals,
                   MMathList* negativeIntervals, MExpression testPoint, int splitAtUndefinedPoints,
                   int timeDomain)
{
    MemoKey key;
    key.Add(function).Add(signFunction).Add(testPoint).Add(int32_t(splitAtUndefinedPoints)).Add(int32_t(timeDomain));
    if (const KeptIntervals* kept = t_keptIntervals.Find(key)) {
        for (const auto& [positiveSign, interval] : kept->intervals) {
            if (MMathList* list = positiveSign ? positiveIntervals : negativeIntervals)
                list->Add(interval);
        }
        return kept->found;
    }
    KeptIntervals computed;
    IntervalSink sink{positiveIntervals, negativeIntervals, computed.intervals};
    computed.found = ComputeSignIntervals(std::move(function), std::move(signFunction), sink, std::move(testPoint),
                                          splitAtUndefinedPoints, timeDomain);
    t_keptIntervals.Keep(key, computed);
    return computed.found;
}

bool FindIntercepts(const MExpression& f, MSolutionSet& xIntercepts, MSolutionSet& yIntercept)
{
    MExpression y(f);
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

namespace {

// The list of a strict relative extremum of f at x (0: none, 1: minima, 2: maxima) and f(x).
int ExtremumAt(const MExpression& f, const MExpression& x, MExpression& fx)
{
    MExpression normalized(f);
    normalized.Normalize();
    const MExpression quarter = MExpression(1) / MExpression(4);
    fx = ValueAt(normalized, x);
    if (!IsRealValue(fx))
        return 0;
    if (ValueAt(normalized, x - quarter).ContainsImaginary() || ValueAt(normalized, x + quarter).ContainsImaginary())
        return 0;

    double x0 = 0;
    if (!NumericValue(x, x0))
        return 0;
    const double left = x0 - SignOffset;
    const double right = x0 + SignOffset;
    double at = 0, l = 0, r = 0;
    if (!normalized.EvaluateAt(&x0, at, 0) || !normalized.EvaluateAt(&left, l, 0)
        || !normalized.EvaluateAt(&right, r, 0))
        return 0;
    if (at > l && at > r)
        return 2;
    if (at < l && at < r)
        return 1;
    return 0;
}

} // namespace

void ClassifyRelativeExtremum(const MExpression& f, const MExpression& x, MMathList* minima, MMathList* maxima,
                              int randomList)
{
    if (randomList) {
        MExpression normalized(f);
        normalized.Normalize();
        const MExpression fx = ValueAt(normalized, x);
        const MExpression y = IsRealValue(fx) ? fx : MExpression(0);
        AppendPair(PercentChance(50) ? maxima : minima, x, y);
        return;
    }
    MemoKey key;
    key.Add(f).Add(x);
    KeptExtremum computed;
    const KeptExtremum* kept = t_keptExtrema.Find(key);
    if (!kept) {
        MExpression fx;
        computed.list = ExtremumAt(f, x, fx);
        if (computed.list != 0) {
            MMathList one;
            AppendPair(&one, x, fx);
            computed.pair = *one.GetAt(0);
        }
        t_keptExtrema.Keep(key, computed);
        kept = &computed;
    }
    if (MMathList* list = kept->list == 2 ? maxima : kept->list == 1 ? minima : nullptr)
        list->Add(kept->pair);
}

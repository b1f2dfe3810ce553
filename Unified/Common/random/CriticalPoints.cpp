// CriticalPoints: merged critical values, critical and inflection points, and the window test.
#include "CriticalPoints.h"

#include "AnalysisItems.h"

#include "MSolutionSet.h"

#include "MExpression.h"
#include "MLogFile.h"
#include "ResultMemo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Heads closer than this are one value written two ways.
constexpr double SameValue = 1e-9;

struct Head {
    MExpression value;
    double number;
};

// The values of a sorted set with their numbers, in ascending numeric order; values without a number
// are left out with a log line.
std::vector<Head> NumericList(const MSolutionSet& set, const char* which, bool& skipped)
{
    std::vector<Head> list;
    for (int i = 0; i < set.GetCount(); ++i) {
        Head head;
        if (!set.GetValue(i, head.value))
            continue;
        if (!analysis::NumericValue(head.value, head.number)) {
            MLogFile::Current()->log(2, "MergeCriticalValues: skipped a value of the %s without a numeric value",
                                     which);
            skipped = true;
            continue;
        }
        list.push_back(std::move(head));
    }
    // The set's order rounds to thousandths; the merge needs the exact order.
    std::stable_sort(list.begin(), list.end(), [](const Head& a, const Head& b) { return a.number < b.number; });
    return list;
}

// A critical value across which the function's derivative (or second derivative) changes sign.
bool ChangesSign(const MExpression& normalized, double v)
{
    const double left = v - analysis::SignOffset;
    const double right = v + analysis::SignOffset;
    double a = 0, b = 0;
    if (!normalized.EvaluateAt(&left, a, 0) || !normalized.EvaluateAt(&right, b, 0))
        return false;
    return a * b < 0;
}

// The points of f and g that AddPointsOf added, in order.
struct KeptPoints
{
    bool found = false;
    std::vector<MExpression> points;
};

// AddPointsOf by f, g and the sign test. Kept per thread until ForgetResultMemos (a set forgets it as its run
// starts and ends).
thread_local ResultMemo<KeptPoints> t_keptPoints(256, "critical points");

KeptPoints ComputePointsOf(const MExpression& f, const MExpression& g, bool signTest)
{
    KeptPoints computed;
    MSolutionSet merged, zeros, undefinedPoints, poles;
    computed.found = MergeCriticalValues(g, merged, zeros, undefinedPoints, poles);
    MExpression normalized(g);
    normalized.Normalize();
    for (int i = 0; i < merged.GetCount(); ++i) {
        MExpression v;
        merged.GetValue(i, v);
        double value = 0, number = 0;
        if (!EvaluateNearPoint(f, v, value, 0) || !analysis::NumericValue(v, number))
            continue;
        if (signTest && !ChangesSign(normalized, number))
            continue;
        computed.points.push_back(v);
    }
    return computed;
}

// Appends the merged critical values of g at which f has a value and, with signTest, g changes sign.
bool AddPointsOf(const MExpression& f, const MExpression& g, MSolutionSet& result, bool signTest)
{
    MemoKey key;
    key.Add(f).Add(g).Add(int32_t(signTest));
    KeptPoints computed;
    const KeptPoints* kept = t_keptPoints.Find(key);
    if (!kept) {
        computed = ComputePointsOf(f, g, signTest);
        t_keptPoints.Keep(key, computed);
        kept = &computed;
    }
    for (const MExpression& v : kept->points)
        result.AddSolution(v, 1);
    return kept->found;
}

} // namespace

bool MergeCriticalValues(const MExpression& f, MSolutionSet& merged, MSolutionSet& zeros,
                         MSolutionSet& undefinedPoints, MSolutionSet& poles)
{
    MExpression copy(f);
    copy.Simplify(MSimplifyMode::PositiveExponents);
    // A constant has no critical value; the solver refuses it, which is no failure.
    const bool constant = copy.IsLegal() && copy.IsValid() && copy.CountVariables(true, true) == 0;
    const bool solved = constant || copy.SolveEqualsZero(zeros);
    // Multiplied out, a power of a denominator can have numbers past the factoring searches
    // ((x^2 + 25)^3 has 15625); f as it came keeps the factors for the discontinuity search.
    // A search that fails leaves both sets as they were.
    const bool found =
        copy.FindDiscontinuities(undefinedPoints, poles) || f.FindDiscontinuities(undefinedPoints, poles);
    undefinedPoints.RemoveNonReal();
    zeros.RemoveNonReal();
    poles.RemoveNonReal();
    undefinedPoints.Sort();
    zeros.Sort();
    poles.Sort();
    if (!solved || !found) {
        MLogFile::Current()->log(2, "MergeCriticalValues: the %s failed; no critical values",
                                 solved ? "discontinuity finder" : "solver");
        return false;
    }

    return MergeSortedCriticalValues(zeros, poles, undefinedPoints, merged);
}

bool MergeSortedCriticalValues(const MSolutionSet& zeros, const MSolutionSet& poles,
                               const MSolutionSet& undefinedPoints, MSolutionSet& merged)
{
    // By position: an ended list lies beyond every value, so any finite value is taken.
    bool skipped = false;
    const std::vector<Head> lists[3] = {NumericList(zeros, "zeros", skipped), NumericList(poles, "poles", skipped),
                                        NumericList(undefinedPoints, "undefined points", skipped)};
    size_t at[3] = {0, 0, 0};
    bool haveLast = false;
    double last = 0;
    for (;;) {
        int lowest = -1;
        for (int k = 0; k < 3; ++k) {
            if (at[k] < lists[k].size()
                && (lowest < 0 || lists[k][at[k]].number < lists[lowest][at[lowest]].number))
                lowest = k;
        }
        if (lowest < 0)
            break;
        const double v = lists[lowest][at[lowest]].number;
        // Equal heads are one value: added once, every list holding it advances.
        if (!haveLast || std::fabs(v - last) > SameValue) {
            merged.AddSolution(lists[lowest][at[lowest]].value, 1);
            haveLast = true;
            last = v;
        }
        for (int k = 0; k < 3; ++k) {
            while (at[k] < lists[k].size() && std::fabs(lists[k][at[k]].number - last) <= SameValue)
                ++at[k];
        }
    }
    return !skipped;
}

bool FindCriticalPoints(const MExpression& f, const MExpression& derivative, MSolutionSet& result,
                        int requireSignChange)
{
    return AddPointsOf(f, derivative, result, requireSignChange != 0);
}

bool FindInflectionPoints(const MExpression& f, const MExpression& secondDerivative, MSolutionSet& result,
                          int acceptWithoutSignChange)
{
    return AddPointsOf(f, secondDerivative, result, acceptWithoutSignChange == 0);
}

bool EvaluateNearPoint(const MExpression& f, const MExpression& x0, double& value, int side)
{
    MExpression copy(f);
    copy.Normalize();
    double x = 0;
    if (!analysis::NumericValue(x0, x))
        return false;
    if (side == 1)
        x -= analysis::SignOffset;
    else if (side != 0)
        x += analysis::SignOffset;
    double y = 0;
    if (!copy.EvaluateAt(&x, y, 0) || !std::isfinite(y))
        return false;
    value = y;
    return true;
}

namespace {

// PointFitsWindow by its arguments. Kept per thread until ForgetResultMemos.
thread_local ResultMemo<bool> t_keptFits(1024, "window tests");

// The window of the mode: its x and its y limits, open intervals.
bool InWindowX(double x, int windowMode)
{
    switch (windowMode) {
    case 2:
        return std::fabs(x) < 3;
    case 0:
    case 3:
    case 4:
        return std::fabs(x) < 7.1;
    default:
        return std::fabs(x) < 14.1;
    }
}

bool InWindowY(double y, int windowMode)
{
    switch (windowMode) {
    case 0:
        return std::fabs(y) < 7.1;
    case 2:
        return std::fabs(y) < 100;
    case 3:
        return y > 0 && y < 13.1;
    case 4:
        return std::fabs(y) < 5.1;
    default:
        return std::fabs(y) < 14.1;
    }
}

// f(x0) in floating point lies clearly outside the window's y limits: its exact value, a real number
// within rounding of it, would too. Trigonometric values are left to the exact test, which reads their
// angles in radians whatever unit the nodes carry.
bool ClearlyBeyondWindow(const MExpression& f, const MExpression& x0, double x, int windowMode)
{
    if (f.ContainsTrig() || x0.ContainsTrig())
        return false;
    // The letter SubstituteSoleVariable replaces: e and pi are constants.
    int count = 0;
    char letters[2] = {0, 0};
    f.ListVariables(count, letters, true, true);
    double y = 0;
    if (count > 1 || !f.Evaluate(y, letters[0], x))
        return false;
    const double margin = 1e-9 * std::max(1.0, std::fabs(y));
    return !InWindowY(y, windowMode) && !InWindowY(y - margin, windowMode) && !InWindowY(y + margin, windowMode);
}

bool ComputePointFits(const MExpression& f, const MExpression& x0, int windowMode)
{
    // Substituting into a function of several variables gives 0, which is no value of f.
    if (f.CountVariables(true, true) > 1)
        return false;
    // A point without a number, or outside the window, fails whatever f(x0) is.
    double x = 0;
    if (!analysis::NumericValue(x0, x) || !InWindowX(x, windowMode) || ClearlyBeyondWindow(f, x0, x, windowMode))
        return false;
    MExpression value;
    f.SubstituteSoleVariable(value, x0);
    if (value.ContainsTrig())
        value.SetDisplayOption(91);
    value.Simplify(MSimplifyMode::Standard);
    if (!value.IsLegal() || !value.IsValid() || value.ContainsImaginary())
        return false;
    double y = 0;
    if (!analysis::NumericValue(value, y))
        return false;
    return InWindowY(y, windowMode);
}

} // namespace

bool PointFitsWindow(const MExpression& f, const MExpression& x0, int windowMode)
{
    MemoKey key;
    key.Add(f).Add(x0).Add(int32_t(windowMode));
    if (const bool* kept = t_keptFits.Find(key))
        return *kept;
    const bool fits = ComputePointFits(f, x0, windowMode);
    t_keptFits.Keep(key, fits);
    return fits;
}

// TrigFeatureChecks: numeric checks of the exact features listed for a·trig(b·x) on -π <= x <= π, by
// central differences in radians. Each check returns an empty text when it holds, else what failed.
#pragma once

#include "AnalysisChecks.h"
#include "NumericChecks.h"

#include "MMathList.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

// The twelve outputs; a null one is not checked (the templates have no absolute extrema).
struct TrigFeatureSet
{
    // The set only points at outputs owned by the caller, which must outlive the check.
    // CheckTrigFeatures dereferences the first ten directly, so each of these must be set before
    // the call.
    const MSolutionSet* discontinuities = nullptr;
    const MSolutionSet* criticalPoints = nullptr;
    const MMathList* increasingIntervals = nullptr;
    const MMathList* decreasingIntervals = nullptr;
    const MMathList* horizontalTangentPoints = nullptr;
    const MMathList* relativeMinima = nullptr;
    const MMathList* relativeMaxima = nullptr;
    const MMathList* concaveUpIntervals = nullptr;
    const MMathList* concaveDownIntervals = nullptr;
    const MSolutionSet* inflectionPoints = nullptr;
    // These two are tested for null, and only as a pair: when either is null, both are left out of
    // the check.
    const MMathList* absoluteMinima = nullptr;
    const MMathList* absoluteMaxima = nullptr;
};

namespace trig_checks {

constexpr double Pi = M_PI;
// One step is π/1200, so 300 steps make π/4 and each multiple of π/4 in the window is itself a
// grid point. The scans below rely on this to meet extrema and discontinuities on the grid.
constexpr int GridSteps = 2400;

// The tree holds no decimal number and nothing illegal.
inline bool IsExactTree(const MExpression& e)
{
    // Looks at the coefficient of this node only; the loop below recurses into the children, so
    // one decimal at any depth rejects the whole tree.
    if (!e.IsLegal() || e.GetTerm().GetCoefficient().IsDecimal())
        return false;
    for (int i = 0; i < e.GetChildCount(); ++i)
        if (e.GetChild(i) && !IsExactTree(*e.GetChild(i)))
            return false;
    return true;
}

// k when the expression is exactly k·π/4, else a text saying why not.
inline bool QuarterCount(const MExpression& e, int& k, QString& why)
{
    double v = NAN;
    // The tree is tested before the value, because a decimal close to π/4 would pass the numeric
    // test below without being exact.
    if (!IsExactTree(e) || !e.Evaluate(v, 0, 0)) {
        why = "not an exact constant";
        return false;
    }
    const double q = v / (Pi / 4);
    // Rounds to the nearest count and then measures the distance: -3π/4 gives q = -3 and k = -3,
    // while π/3 gives q = 1.333 and is refused. k is already written when that happens, so callers
    // must go by the return value.
    k = int(std::lround(q));
    if (std::fabs(q - k) > 1e-9) {
        why = QString("%1 is no multiple of pi/4").arg(v);
        return false;
    }
    return true;
}

// "-3pi/4", "pi", "0": the value written in multiples of π.
inline QString PiText(int k)
{
    if (k == 0)
        return "0";
    // Reduces k/4 by halving while both parts are even: k = 6 becomes 3/2 and reads "3pi/2", k =
    // -4 becomes -1/1 and reads "-pi". The denominator stops at 1, so k = 8 gives "2pi".
    int n = k, d = 4;
    while (d > 1 && n % 2 == 0) {
        n /= 2;
        d /= 2;
    }
    QString s = n == 1 ? "pi" : n == -1 ? "-pi" : QString("%1pi").arg(n);
    return d == 1 ? s : s + "/" + QString::number(d);
}

// The values of a solution set as counts of π/4. When error is not empty, quarters holds just the
// values read before the bad one.
struct Values
{
    std::vector<int> quarters;
    QString error;
};

inline Values ReadQuarters(const MSolutionSet& set)
{
    Values out;
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression v;
        int k = 0;
        QString why;
        // If GetValue itself fails, why stays empty and the message names only the position.
        if (!set.GetValue(i, v) || !QuarterCount(v, k, why)) {
            out.error = QString("value %1: %2").arg(i).arg(why);
            return out;
        }
        out.quarters.push_back(k);
    }
    return out;
}

struct Pairs
{
    std::vector<std::pair<int, int>> items; // intervals: both ends in quarters; points: x in quarters, y
    QString error;
};

// Intervals read both ends as multiples of π/4; points (pointY) read y as an exact integer.
inline Pairs ReadPairsExact(const MMathList& list, bool pointY)
{
    Pairs out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MOrderedPair* p = PairAt(list, i);
        int x = 0, y = 0;
        QString why;
        // The null test comes first, so p is not dereferenced for an item that is no pair; the
        // message makes the same distinction.
        if (!p || !QuarterCount(p->GetX(), x, why)) {
            out.error = QString("item %1: %2").arg(i).arg(p ? why : "not a pair");
            return out;
        }
        // The y of a point is a function value and no angle, so it is read as an integer, which
        // CheckPoints later compares with ±a.
        if (pointY) {
            if (!IsExactTree(p->GetY()) || !p->GetY().GetIntegerConstant(y)) {
                out.error = QString("item %1: y is not an exact integer").arg(i);
                return out;
            }
        } else if (!QuarterCount(p->GetY(), y, why)) {
            out.error = QString("item %1: %2").arg(i).arg(why);
            return out;
        }
        out.items.emplace_back(x, y);
    }
    return out;
}

// Drops the error of ReadQuarters: a set with an unreadable value prints only the values before
// it. The text is meant for messages, not as proof that two sets agree.
inline QString SetText(const MSolutionSet& set)
{
    QStringList parts;
    for (int k : ReadQuarters(set).quarters)
        parts << PiText(k);
    return parts.join(' ');
}

// Intervals as "(l, r)" in multiples of π, points as "(x, y)".
inline QString ListText(const MMathList& list, bool points)
{
    QStringList parts;
    for (const auto& p : ReadPairsExact(list, points).items)
        parts << QString("(%1, %2)").arg(PiText(p.first), points ? QString::number(p.second) : PiText(p.second));
    return parts.join(' ');
}

inline bool Has(const std::vector<int>& v, int k)
{
    return std::find(v.begin(), v.end(), k) != v.end();
}

// Estimates f'' as (f(x-h) - 2f(x) + f(x+h)) / h². Dividing by h² = 1e-8 magnifies rounding
// errors, so a much smaller step would drown the sign that callers look at. If one of the three
// points is undefined, ok is false and the 0 returned means nothing.
inline double SecondDifference(const RealFunction& f, double x, bool& ok)
{
    const double h = 1e-4;
    double a = 0, b = 0, c = 0;
    ok = f(x - h, a) && f(x, b) && f(x + h, c);
    return ok ? (a - 2 * b + c) / (h * h) : 0;
}

// Callers must test ok before they use the slope, since the function returns d either way.
inline double FirstDifference(const RealFunction& f, double x, bool& ok)
{
    double d = 0;
    ok = CentralDerivative(f, x, 1e-6, d);
    return d;
}

// The intervals of one pair: ascending, open, covering the window split only at listed points (and at
// every interior one), none containing a discontinuity, and f' (order 1) or f'' (order 2) of the sign of
// its list at points across each interval.
inline QString CheckIntervalPair(const RealFunction& f, const MMathList& positive, const MMathList& negative,
                                 int order, const std::vector<int>& splitPoints,
                                 const std::vector<int>& discontinuities, const char* name)
{
    const Pairs pos = ReadPairsExact(positive, false);
    const Pairs neg = ReadPairsExact(negative, false);
    if (!pos.error.isEmpty() || !neg.error.isEmpty())
        return QString("%1: %2%3").arg(name, pos.error, neg.error);
    // Ends are counts of π/4; sign is 1 for the positive list and -1 for the negative one.
    struct Item { int l, r, sign; };
    std::vector<Item> all;
    for (int pass = 0; pass < 2; ++pass) {
        const Pairs& list = pass == 0 ? pos : neg;
        for (size_t i = 0; i < list.items.size(); ++i) {
            // The order is tested within each list before the merge, because the sort below would
            // hide a wrong order. Equal left ends fail too.
            if (i > 0 && list.items[i].first <= list.items[i - 1].first)
                return QString("%1: list %2 does not ascend").arg(name).arg(pass);
            all.push_back({list.items[i].first, list.items[i].second, pass == 0 ? 1 : -1});
        }
    }
    // For sin x the increasing list (-2, 2) and the decreasing list (-4, -2), (2, 4) merge into
    // (-4, -2), (-2, 2), (2, 4) with signs -1, 1, -1. The empty test must precede front() and
    // back(); -4 and 4 stand for -π and π.
    std::sort(all.begin(), all.end(), [](const Item& a, const Item& b) { return a.l < b.l; });
    if (all.empty() || all.front().l != -4 || all.back().r != 4)
        return QString("%1: the intervals do not reach both ends of the window").arg(name);
    for (size_t i = 0; i < all.size(); ++i) {
        const Item& in = all[i];
        if (in.l >= in.r)
            return QString("%1: empty interval (%2, %3)").arg(name, PiText(in.l), PiText(in.r));
        if (i + 1 < all.size()) {
            // With the outer ends fixed above, equal neighbouring ends are enough to show that the
            // intervals tile the window without gap or overlap.
            if (all[i + 1].l != in.r)
                return QString("%1: gap or overlap at %2").arg(name, PiText(in.r));
            if (!Has(splitPoints, in.r) && !Has(discontinuities, in.r))
                return QString("%1: split at %2, which is no listed point").arg(name, PiText(in.r));
        }
        // Both comparisons are strict: a discontinuity may be an end of an interval but not lie
        // inside it.
        for (int d : discontinuities)
            if (d > in.l && d < in.r)
                return QString("%1: (%2, %3) holds the discontinuity %4")
                    .arg(name, PiText(in.l), PiText(in.r), PiText(d));
        // The samples stay off the ends, where the derivative may be 0 or undefined. For (-2, 2)
        // the first one is (-2 + 0.1·4)·π/4 = -0.4π.
        for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const double x = (in.l + t * (in.r - in.l)) * Pi / 4;
            bool ok = false;
            const double d = order == 1 ? FirstDifference(f, x, ok) : SecondDifference(f, x, ok);
            // Multiplying by the sign lets one test serve both lists; a derivative of exactly 0
            // fails as well.
            if (!ok || d * in.sign <= 0)
                return QString("%1: derivative %2 is %3 at %4 in (%5, %6)")
                    .arg(name)
                    .arg(order)
                    .arg(ok ? QString::number(d) : "undefined")
                    .arg(x)
                    .arg(PiText(in.l), PiText(in.r));
        }
    }
    // The reverse direction: a listed point inside the window must be a boundary. Points at ±π are
    // exempt, since nothing can split there. Comparing right ends suffices because each inner
    // boundary is the right end of some interval.
    for (int s : splitPoints)
        if (s > -4 && s < 4 && std::none_of(all.begin(), all.end(), [s](const Item& in) { return in.r == s; }))
            return QString("%1: no split at the listed point %2").arg(name, PiText(s));
    return QString();
}

// None makes CheckPoints skip the comparison with neighbouring values, as for tangent points,
// which may be of either kind.
enum class Extremum { None, Minimum, Maximum };

// The points of one list: ascending, y = f(x) = ±a, strict local extrema of their kind within the window
// and, for the absolute lists, the least (greatest) value of f on the window.
inline QString CheckPoints(const RealFunction& f, const MMathList& list, Extremum kind, bool absolute, int a,
                           const char* name)
{
    // An empty list passes here, and a missing point goes unnoticed; CheckTrigFeatures finds those
    // by comparing the positions with the critical points.
    const Pairs points = ReadPairsExact(list, true);
    if (!points.error.isEmpty())
        return QString("%1: %2").arg(name, points.error);
    const bool maxima = kind == Extremum::Maximum;
    // Starts at the infinity that the first defined value replaces. The grid contains the
    // multiples of π/4, so an extremum at one of them is met up to rounding, which the 1e-9
    // tolerance below absorbs.
    double extreme = maxima ? -INFINITY : INFINITY;
    if (absolute) {
        for (int i = 0; i <= GridSteps; ++i) {
            double y = 0;
            if (f(-Pi + 2 * Pi * i / GridSteps, y))
                extreme = maxima ? std::max(extreme, y) : std::min(extreme, y);
        }
    }
    for (size_t i = 0; i < points.items.size(); ++i) {
        const int k = points.items[i].first;
        const int y = points.items[i].second;
        if (i > 0 && k <= points.items[i - 1].first)
            return QString("%1: the points do not ascend").arg(name);
        const double x = k * Pi / 4;
        double fx = 0;
        if (!f(x, fx) || std::fabs(fx - y) > 1e-9 || std::abs(y) != std::abs(a))
            return QString("%1: (%2, %3) is not on the curve with y = +-a").arg(name, PiText(k)).arg(y);
        for (double side : {-1.0, 1.0}) {
            // At -π the left neighbour and at π the right one lie outside the window, so an end
            // point is compared on its inner side only.
            if (kind == Extremum::None || (k == -4 && side < 0) || (k == 4 && side > 0))
                continue;
            double near = 0;
            // The comparison is strict, so a flat neighbour fails. For cos x at 0 the neighbours
            // are about 0.9999995, below 1, and the maximum holds.
            if (!f(x + side * 1e-3, near) || (maxima ? near >= fx : near <= fx))
                return QString("%1: %2 is no local extremum").arg(name, PiText(k));
        }
        if (absolute && std::fabs(fx - extreme) > 1e-9)
            return QString("%1: %2 is not the %3 value on the window").arg(name, PiText(k)).arg(extreme);
    }
    return QString();
}

} // namespace trig_checks

// Checks every listed feature of f (radian evaluation, a the signed factor) against f itself.
inline QString CheckTrigFeatures(const MExpression& function, int a, const TrigFeatureSet& s)
{
    using namespace trig_checks;
    using trig_checks::Pi; // the number, not the term of that name the tests build
    // Works on a copy set to radians, because the points and difference steps below are in radians
    // whatever unit the function carries.
    MExpression radians = function;
    radians.SetDisplayOption(AngleRadians);
    const RealFunction f = FunctionOf(radians);

    const Values disc = ReadQuarters(*s.discontinuities);
    const Values crit = ReadQuarters(*s.criticalPoints);
    const Values infl = ReadQuarters(*s.inflectionPoints);
    for (const Values* v : {&disc, &crit, &infl}) {
        if (!v->error.isEmpty())
            return "sets: " + v->error;
        // Strict ascent also rules out duplicates, which the vector comparisons with crit.quarters
        // further down depend on.
        for (size_t i = 1; i < v->quarters.size(); ++i)
            if (v->quarters[i] <= v->quarters[i - 1])
                return "sets: a set does not ascend";
    }

    // Defined exactly away from the listed discontinuities.
    for (int k = -4; k <= 4; ++k) {
        double y = 0;
        // Equality is the fault here: f is defined at a listed point, or undefined at one that is
        // not listed.
        if (f(k * Pi / 4, y) == Has(disc.quarters, k))
            return QString("discontinuities: f at %1 is %2").arg(PiText(k), Has(disc.quarters, k) ? "defined" : "undefined");
    }
    for (int i = 0; i <= GridSteps; ++i) {
        const double x = -Pi + 2 * Pi * i / GridSteps;
        const double nearest = std::round(x / (Pi / 4));
        // Skips only the grid point that is the discontinuity itself; its neighbours, π/1200 away,
        // must be defined.
        if (Has(disc.quarters, int(nearest)) && std::fabs(x - nearest * Pi / 4) < 1e-9)
            continue;
        double y = 0;
        if (!f(x, y))
            return QString("discontinuities: f is undefined at %1, which is not listed").arg(x);
    }

    // f' is 0 at the critical points and nowhere else inside the window.
    for (int k : crit.quarters) {
        bool ok = false;
        const double d = FirstDifference(f, k * Pi / 4, ok);
        if (!ok || std::fabs(d) > 1e-6)
            return QString("criticalPoints: f' at %1 is %2").arg(PiText(k)).arg(d);
    }
    // The last usable slope, or NaN when there is none to compare with. The loop leaves out both
    // window ends, where a central difference would reach outside.
    double previous = NAN;
    for (int i = 1; i < GridSteps; ++i) {
        const double x = -Pi + 2 * Pi * i / GridSteps;
        bool ok = false;
        const double d = FirstDifference(f, x, ok);
        bool nearListed = false;
        // The radius of 0.02 takes in seven grid points on either side, where the slope is rightly
        // small.
        for (int k : crit.quarters)
            nearListed = nearListed || std::fabs(x - k * Pi / 4) < 0.02;
        bool nearPole = false;
        for (int k : disc.quarters)
            nearPole = nearPole || std::fabs(x - k * Pi / 4) < 0.02;
        if (!ok || nearPole) {
            // Forgetting the slope keeps values from the two sides of a pole from being compared.
            previous = NAN;
            continue;
        }
        // A zero shows as a tiny slope or as a sign change since the previous grid point; the
        // second catches zeros that fall between two points.
        if (!nearListed && (std::fabs(d) < 1e-3 || (!std::isnan(previous) && previous * d < 0)))
            return QString("criticalPoints: f' vanishes near %1, which is not listed").arg(x);
        // Reset near a listed point, as f' may rightly change sign across it.
        previous = nearListed ? NAN : d;
    }

    // Horizontal tangents at exactly the critical points, each critical point an extremum of one kind.
    const Pairs tangents = ReadPairsExact(*s.horizontalTangentPoints, true);
    if (!tangents.error.isEmpty())
        return "horizontalTangentPoints: " + tangents.error;
    std::vector<int> tangentX, extremumX;
    for (const auto& p : tangents.items)
        tangentX.push_back(p.first);
    // The vectors must agree in length and order, so missing, extra and unordered points all fail.
    if (tangentX != crit.quarters)
        return "horizontalTangentPoints: not at the critical points";
    QString error = CheckPoints(f, *s.horizontalTangentPoints, Extremum::None, false, a, "horizontalTangentPoints");
    if (!error.isEmpty())
        return error;
    // The || stops at the first failing list, so error holds that list's message when it is
    // returned.
    if (!(error = CheckPoints(f, *s.relativeMinima, Extremum::Minimum, false, a, "relativeMinima")).isEmpty()
        || !(error = CheckPoints(f, *s.relativeMaxima, Extremum::Maximum, false, a, "relativeMaxima")).isEmpty())
        return error;
    for (const MMathList* list : {s.relativeMinima, s.relativeMaxima})
        for (const auto& p : ReadPairsExact(*list, true).items)
            extremumX.push_back(p.first);
    // For cos x the minima -4, 4 and the maximum 0 join as -4, 4, 0 and must be sorted to match
    // the critical points -4, 0, 4. A point in both lists would appear twice and fail.
    std::sort(extremumX.begin(), extremumX.end());
    if (extremumX != crit.quarters)
        return "relative extrema: not exactly the critical points";

    if (s.absoluteMinima && s.absoluteMaxima) {
        // No listed discontinuity means a sine or cosine curve, where each relative minimum has
        // the same value -|a| and each maximum |a|; the absolute lists must therefore equal the
        // relative ones.
        if (disc.quarters.empty()) {
            if (!(error = CheckPoints(f, *s.absoluteMinima, Extremum::Minimum, true, a, "absoluteMinima")).isEmpty()
                || !(error = CheckPoints(f, *s.absoluteMaxima, Extremum::Maximum, true, a, "absoluteMaxima"))
                        .isEmpty())
                return error;
            // The texts can stand for the lists here, because CheckPoints has already read all
            // four without error.
            if (ListText(*s.absoluteMinima, true) != ListText(*s.relativeMinima, true)
                || ListText(*s.absoluteMaxima, true) != ListText(*s.relativeMaxima, true))
                return "absolute extrema: not every relative extremum of a bounded curve";
        } else if (s.absoluteMinima->GetCount() != 0 || s.absoluteMaxima->GetCount() != 0) {
            return "absolute extrema: listed for an unbounded curve";
        }
    }

    // Inflection points: f defined, f'' changes sign across them.
    for (int k : infl.quarters) {
        if (Has(disc.quarters, k))
            return QString("inflectionPoints: %1 is a discontinuity").arg(PiText(k));
        bool ok1 = false, ok2 = false;
        const double x = k * Pi / 4;
        // Looks 0.05 to each side, since f'' is about 0 at the point itself and its sign there
        // would be noise. An inflection point missing from the set shows up in the concavity check
        // below, as an unlisted split or a wrong sign.
        const double left = SecondDifference(f, x - 0.05, ok1);
        const double right = SecondDifference(f, x + 0.05, ok2);
        if (!ok1 || !ok2 || left * right >= 0)
            return QString("inflectionPoints: f'' keeps its sign across %1").arg(PiText(k));
    }

    if (!(error = CheckIntervalPair(f, *s.increasingIntervals, *s.decreasingIntervals, 1, crit.quarters,
                                    disc.quarters, "monotony"))
             .isEmpty())
        return error;
    return CheckIntervalPair(f, *s.concaveUpIntervals, *s.concaveDownIntervals, 2, infl.quarters, disc.quarters,
                             "concavity");
}

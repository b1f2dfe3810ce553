// IntervalChecks: what the interval and curve-sketching tests read off a question and check
// numerically: the rows of points and intervals of a choice, the signs of f' and f'' by differences
// over each interval, the points and discontinuities between them, and the asymptotes.
#pragma once

#include "ExtremaChecks.h"

#include "AnalysisItems.h"
#include "MSolutionSet.h"

#include <limits>

namespace IntervalChecks {

using ExtremaChecks::Function;
using ExtremaChecks::kPi;
using ExtremaChecks::NumberOf;

struct Span
{
    double a;
    double b;
};

// The rows of an interval topic's choice.
struct IntervalRows
{
    bool ok = false;
    QString fault;
    bool hasPoints = false;
    bool hasDiscontinuities = false;
    bool hasIntervals = false;
    std::vector<double> points;
    std::vector<double> discontinuities;
    std::vector<Span> positive;
    std::vector<Span> negative;
};

inline QString TextAt(const MMathList& row, int i)
{
    const MMathObject* item = i < row.GetCount() ? row.GetAt(i) : nullptr;
    if (!item || item->GetType() != MathObjectText || !item->GetText())
        return QString();
    return QString::fromUtf8(item->GetText()->GetString());
}

inline bool EndOf(const MExpression& e, double& v)
{
    if (analysis::IsInfinite(e)) {
        v = e.IsEqual(analysis::Infinity()) ? std::numeric_limits<double>::infinity()
                                             : -std::numeric_limits<double>::infinity();
        return true;
    }
    return NumberOf(e, v);
}

// "<none>" alone, or "<one>"/"<many>", the variable, " = " and values separated by ", ".
inline bool ReadValues(const MMathList& row, int& i, const QString& none, const QString& one, const QString& many,
                       std::vector<double>& values, QString& fault)
{
    const QString head = TextAt(row, i);
    if (head == none) {
        ++i;
        return true;
    }
    if (head != one && head != many) {
        fault = QString("the row reads \"%1\" where \"%2\" or \"%3\" belongs").arg(head, none, one);
        return false;
    }
    const MMathObject* variable = i + 1 < row.GetCount() ? row.GetAt(i + 1) : nullptr;
    if (!variable || variable->GetType() != MathObjectExpression || TextAt(row, i + 2) != " = ") {
        fault = "no \"x = \" after " + head;
        return false;
    }
    i += 3;
    while (true) {
        const MMathObject* item = i < row.GetCount() ? row.GetAt(i) : nullptr;
        double v = 0;
        if (!item || item->GetType() != MathObjectExpression || !NumberOf(*item->GetExpression(), v)) {
            fault = "a value without a number after " + head;
            return false;
        }
        values.push_back(v);
        ++i;
        if (TextAt(row, i) != ", ")
            break;
        ++i;
    }
    if ((values.size() == 1) != (head == one)) {
        fault = QString("%1 values after \"%2\"").arg(values.size()).arg(head);
        return false;
    }
    return true;
}

// The head, then "No intervals exist." or intervals separated by ", ".
inline bool ReadSpans(const MMathList& row, int& i, const QString& head, std::vector<Span>& spans, QString& fault)
{
    if (TextAt(row, i) != head) {
        fault = QString("\"%1\" expected, \"%2\" found").arg(head, TextAt(row, i));
        return false;
    }
    ++i;
    if (TextAt(row, i) == "No intervals exist.") {
        ++i;
        return true;
    }
    while (true) {
        const MMathObject* item = i < row.GetCount() ? row.GetAt(i) : nullptr;
        if (!item || item->GetType() != MathObjectOrderedPair) {
            fault = "no interval after " + head;
            return false;
        }
        const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
        Span s{0, 0};
        if (!EndOf(pair->GetX(), s.a) || !EndOf(pair->GetY(), s.b) || !(s.a <= s.b)) {
            fault = "an interval without ordered ends: " + QString::fromUtf8(pair->GetText().GetString());
            return false;
        }
        spans.push_back(s);
        ++i;
        if (TextAt(row, i) != ", ")
            break;
        ++i;
    }
    return true;
}

// The choice of an interval topic with its find items; an unreadable choice (a fallback integer) is
// not ok with an empty fault.
inline IntervalRows ReadIntervalChoice(const MMathList& choice, bool concavity, bool points, bool discontinuities,
                                       bool intervals)
{
    IntervalRows r;
    const MVerticalList* list = choice.GetCount() == 1 ? choice.GetSingleVerticalList() : nullptr;
    if (!list)
        return r;
    const int expected = (points || discontinuities ? 1 : 0) + (intervals ? 1 : 0);
    if (list->GetRowCount() != expected) {
        r.fault = QString("%1 rows, %2 expected").arg(list->GetRowCount()).arg(expected);
        return r;
    }
    int rowIndex = 0;
    if (points || discontinuities) {
        const MMathList& row = *list->GetRow(rowIndex++);
        int i = 0;
        if (points) {
            r.hasPoints = true;
            const bool read = concavity ? ReadValues(row, i, "No inflection points exist.", "Inflection point at: ",
                                                     "Inflection points at: ", r.points, r.fault)
                                        : ReadValues(row, i, "No critical points exist.", "Critical point at: ",
                                                     "Critical points at: ", r.points, r.fault);
            if (!read)
                return r;
            if (TextAt(row, i++) != "  ") {
                r.fault = "no two blanks after the points";
                return r;
            }
        }
        if (discontinuities) {
            r.hasDiscontinuities = true;
            if (!ReadValues(row, i, "No discontinuities exist.", "Discontinuity at: ", "Discontinuities at: ",
                            r.discontinuities, r.fault))
                return r;
        }
        if (i != row.GetCount()) {
            r.fault = "items after the first row's parts";
            return r;
        }
    }
    if (intervals) {
        r.hasIntervals = true;
        const MMathList& row = *list->GetRow(rowIndex);
        int i = 0;
        if (!ReadSpans(row, i, concavity ? "Concave up: " : "Increasing: ", r.positive, r.fault)
            || !ReadSpans(row, i, concavity ? "  Concave down: " : "  Decreasing: ", r.negative, r.fault))
            return r;
        if (i != row.GetCount()) {
            r.fault = "items after the intervals";
            return r;
        }
    }
    r.ok = true;
    return r;
}

inline std::vector<double> ValuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression v;
        double d = 0;
        if (set.GetValue(i, v) && NumberOf(v, d))
            values.push_back(d);
    }
    return values;
}

inline std::vector<Span> SpansOf(const MMathList& list)
{
    std::vector<Span> spans;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MMathObject* item = list.GetAt(i);
        if (!item || item->GetType() != MathObjectOrderedPair)
            continue;
        const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
        Span s{0, 0};
        if (EndOf(pair->GetX(), s.a) && EndOf(pair->GetY(), s.b))
            spans.push_back(s);
    }
    return spans;
}

// ---------------------------------------------------------------- numeric tests

// f' (order 1) or f'' (order 2) at x by central differences; false where f has no value at a sample.
inline bool Difference(const Function& f, int order, double x, double& d)
{
    // Fixed steps: the windows are small, and a stencil must not reach across a nearby cusp.
    const double h = order == 1 ? 1e-6 : 1e-3;
    double l = 0, m = 0, r = 0;
    if (!f.At(x - h, l) || !f.At(x + h, r) || (order == 2 && !f.At(x, m)))
        return false;
    d = order == 1 ? (r - l) / (2 * h) : (r - 2 * m + l) / (h * h);
    return std::isfinite(d);
}

inline bool Near(double x, const std::vector<double>& values, double delta)
{
    return std::any_of(values.begin(), values.end(), [&](double v) { return std::fabs(v - x) < delta; });
}

// The sample points of an interval, clipped to the window [lo, hi].
inline std::vector<double> Samples(const Span& s, double lo, double hi)
{
    const double a = std::max(s.a, lo);
    const double b = std::min(s.b, hi);
    std::vector<double> xs;
    if (!(a < b))
        return xs;
    for (double t : {0.013, 0.1, 0.27, 0.5, 0.73, 0.9, 0.987})
        xs.push_back(a + (b - a) * t);
    return xs;
}

// What is wrong with the stated intervals: a sample of an interval where the difference of the order
// has the other sign, or a place in the window where f has a value that no interval covers and no
// stated boundary explains (the points, the discontinuities, or the splits of the order's critical
// values). Empty when nothing is.
inline QString IntervalFault(const Function& f, int order, const std::vector<Span>& positive,
                             const std::vector<Span>& negative, const std::vector<double>& boundaries, double lo,
                             double hi)
{
    for (int sign = 0; sign < 2; ++sign) {
        for (const Span& s : sign == 0 ? positive : negative) {
            if (!(s.a < s.b))
                return QString("the interval (%1, %2) is empty").arg(s.a).arg(s.b);
            for (double x : Samples(s, lo, hi)) {
                double d = 0;
                if (!Difference(f, order, x, d))
                    return QString("f has no value at %1 inside (%2, %3)").arg(x).arg(s.a).arg(s.b);
                double y = 0;
                f.At(x, y);
                const double flat = (order == 1 ? 1e-7 : 1e-4) * std::max(1.0, std::fabs(y));
                if (std::fabs(d) < flat)
                    continue;
                if ((d > 0) != (sign == 0))
                    return QString("the difference of order %1 is %2 at %3 inside (%4, %5), stated %6")
                        .arg(order)
                        .arg(d)
                        .arg(x)
                        .arg(s.a)
                        .arg(s.b)
                        .arg(sign == 0 ? "positive" : "negative");
            }
        }
    }
    // The intervals do not overlap, and together with the boundaries they hold every place of the
    // window where f has values around.
    std::vector<Span> all = positive;
    all.insert(all.end(), negative.begin(), negative.end());
    std::sort(all.begin(), all.end(), [](const Span& p, const Span& q) { return p.a < q.a; });
    for (size_t i = 1; i < all.size(); ++i) {
        if (all[i].a < all[i - 1].b - 1e-9)
            return QString("the intervals (%1, %2) and (%3, %4) overlap").arg(all[i - 1].a).arg(all[i - 1].b).arg(all[i].a).arg(all[i].b);
    }
    std::vector<double> ends = boundaries;
    for (const Span& s : all) {
        ends.push_back(s.a);
        ends.push_back(s.b);
    }
    const int n = 2000;
    for (int i = 0; i <= n; ++i) {
        const double x = lo + (hi - lo) * (i + 0.37) / (n + 1);
        double y = 0;
        if (!f.At(x, y) || Near(x, ends, 2e-3))
            continue;
        const bool covered = std::any_of(all.begin(), all.end(), [&](const Span& s) { return s.a < x && x < s.b; });
        if (covered)
            continue;
        double d = 0;
        // A place where f is defined but its derivative is not (the edge of a domain) need not be covered.
        if (!Difference(f, order, x, d))
            continue;
        return QString("f has a value at %1 that no interval holds").arg(x);
    }
    return QString();
}

// f' is about 0 at c or has no value there (f defined at c).
inline bool CriticalAt(const Function& f, double c)
{
    double y = 0;
    if (!f.At(c, y))
        return false;
    double d = 0;
    if (Difference(f, 1, c, d) && std::fabs(d) < 1e-4 * std::max(1.0, std::fabs(y)))
        return true;
    // Undefined: f stops on a side, or a one-sided slope grows without bound as the step shrinks (a
    // cusp or a vertical tangent; the slopes of a differentiable f settle instead).
    for (double side : {1.0, -1.0}) {
        double near = 0, far = 0;
        if (!f.At(c + side * 1e-6, near) || !f.At(c + side * 1e-4, far))
            return true;
        const double slopeNear = (near - y) / 1e-6;
        const double slopeFar = (far - y) / 1e-4;
        if (std::fabs(slopeNear) > 2 * std::fabs(slopeFar) && std::fabs(slopeNear) > 1)
            return true;
    }
    return false;
}

// f'' changes sign across c (f defined at c).
inline bool InflectionAt(const Function& f, double c)
{
    double y = 0;
    if (!f.At(c, y))
        return false;
    for (double delta : {1e-2, 3e-2, 1e-1}) {
        double l = 0, r = 0;
        if (Difference(f, 2, c - delta, l) && Difference(f, 2, c + delta, r) && l * r < 0)
            return true;
    }
    return false;
}

// f has no value at c, and runs off near it (a pole) or stops (a hole).
inline bool UndefinedAt(const Function& f, double c)
{
    double y = 0;
    return !f.At(c, y);
}

// Where the check finds a change of sign of f' (order 1) or f'' (order 2) in the window: the pairs of
// neighbouring grid points (step 0.01) with differences of both signs; the caller passes over those
// that hold a discontinuity.
inline std::vector<Span> ScanChanges(const Function& f, int order, double lo, double hi)
{
    std::vector<Span> found;
    bool have = false;
    double lastX = 0, lastD = 0;
    const int n = int((hi - lo) / 0.01);
    for (int i = 0; i <= n; ++i) {
        const double x = lo + 0.01 * i + 0.00137;
        double d = 0, y = 0;
        if (!Difference(f, order, x, d)) {
            have = false;
            continue;
        }
        f.At(x, y);
        if (std::fabs(d) < 1e-9 * std::max(1.0, std::fabs(y)))
            continue;
        if (have && (d > 0) != (lastD > 0)) {
            // Confirmed a little further out on both sides: a stencil that straddles a cusp changes
            // sign only while it straddles it.
            double l = 0, r = 0;
            const bool confirmed = Difference(f, order, lastX - 0.005, l) && Difference(f, order, x + 0.005, r)
                                   && (l > 0) == (lastD > 0) && (r > 0) == (d > 0);
            if (confirmed)
                found.push_back({lastX, x});
        }
        have = true;
        lastX = x;
        lastD = d;
    }
    return found;
}

// Poles (and holes) in the window on the grid of halves and of twelfths of pi: places where f has no
// value between places where it has.
inline std::vector<double> ScanUndefined(const Function& f, double lo, double hi, bool trig)
{
    std::vector<double> found;
    const double step = trig ? kPi / 12 : 0.5;
    for (double x = std::ceil(lo / step) * step; x <= hi; x += step) {
        double y = 0, l = 0, r = 0;
        if (!f.At(x, y) && f.At(x - 1e-3, l) && f.At(x + 1e-3, r))
            found.push_back(x);
    }
    return found;
}

// Whether a found change of sign lies at one of the values (within the grid's reach).
inline bool Explained(const Span& change, const std::vector<double>& values)
{
    return std::any_of(values.begin(), values.end(),
                       [&](double v) { return v >= change.a - 0.011 && v <= change.b + 0.011; });
}

// What is wrong with the critical (order 1) or inflection (order 2) points, the discontinuities and the
// intervals of f' (f'') stated for f, on [-10, 10] or [-pi, pi]: a point that is none, a discontinuity
// where f has a value, a place without a value or a change of sign that nothing stated explains, or
// an interval fault. Empty when nothing is.
inline QString PointsFault(const Function& f, int order, const std::vector<double>& points,
                           const std::vector<double>& discontinuities, bool trig)
{
    const bool concavity = order == 2;
    const double lo = trig ? -kPi : -10.0;
    const double hi = trig ? kPi : 10.0;
    for (double c : points) {
        if (trig && std::fabs(c) > kPi + 1e-9)
            return QString("the point %1 lies outside [-pi, pi]").arg(c);
        if (concavity ? !InflectionAt(f, c) : !CriticalAt(f, c))
            return QString("f has no %1 at %2").arg(concavity ? "inflection point" : "critical point").arg(c);
    }
    for (double d : discontinuities) {
        if (!UndefinedAt(f, d))
            return QString("f has a value at the discontinuity %1").arg(d);
    }
    // Every isolated place without a value is a discontinuity.
    for (double u : ScanUndefined(f, lo + 0.01, hi - 0.01, trig)) {
        if (!Near(u, discontinuities, 1e-6))
            return QString("f has no value at %1, which is no stated discontinuity").arg(u);
    }
    // Every change of sign of f' (f'') the scan finds is a stated point or a discontinuity.
    for (const Span& change : ScanChanges(f, order, lo + 0.01, hi - 0.01)) {
        if (Explained(change, discontinuities))
            continue;
        if (!Explained(change, points))
            return QString("the %1 changes sign between %2 and %3 at no stated point")
                .arg(concavity ? "second difference" : "slope")
                .arg(change.a)
                .arg(change.b);
    }
    return QString();
}

inline QString PointsAndIntervalsFault(const Function& f, int order, const std::vector<double>& points,
                                       const std::vector<double>& discontinuities, const std::vector<Span>& positive,
                                       const std::vector<Span>& negative, bool trig)
{
    const QString fault = PointsFault(f, order, points, discontinuities, trig);
    if (!fault.isEmpty())
        return fault;
    std::vector<double> boundaries = points;
    boundaries.insert(boundaries.end(), discontinuities.begin(), discontinuities.end());
    return IntervalFault(f, order, positive, negative, boundaries, trig ? -kPi : -10.0, trig ? kPi : 10.0);
}

} // namespace IntervalChecks

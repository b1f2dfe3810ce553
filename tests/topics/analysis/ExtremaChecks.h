// ExtremaChecks: what the extrema tests read off a question and check numerically: the point rows of a
// choice, the sign changes of f' found by central differences, and the extremes of f sampled densely on
// an interval.
#pragma once

#include "ChoiceChecks.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ExtremaChecks {

constexpr double kPi = 3.14159265358979323846;

struct Point
{
    double x;
    double y;
};

// The two point rows of a choice; ok is false when the choice is no such pair of rows (its reason then
// in fault, empty for a row of another form such as the lone integer of a fallback).
struct PointRows
{
    bool ok = false;
    QString fault;
    std::vector<Point> minima;
    std::vector<Point> maxima;
};

// f in radians at x; false when it has no finite value.
inline bool ValueOf(const MExpression& f, double x, double& y)
{
    MExpression copy(f);
    copy.SetDisplayOption(AngleRadians);
    double v = 0;
    if (!copy.EvaluateAt(&x, v, 0) || !std::isfinite(v))
        return false;
    y = v;
    return true;
}

// A fast evaluator: the radians copy made once.
class Function
{
public:
    explicit Function(const MExpression& f)
        : m_f(f)
    {
        m_f.SetDisplayOption(AngleRadians);
    }
    bool At(double x, double& y) const
    {
        double v = 0;
        if (!m_f.EvaluateAt(&x, v, 0) || !std::isfinite(v))
            return false;
        y = v;
        return true;
    }
    // The central difference at x; false where f has no value on either side.
    bool Slope(double x, double& d, double e = 1e-6) const
    {
        double l = 0, r = 0;
        if (!At(x - e, l) || !At(x + e, r))
            return false;
        d = (r - l) / (2 * e);
        return true;
    }
    // The central difference where both one-sided differences agree with it in sign: a point that
    // straddles a pole or sits on an extremum gives none (consistent false, with defined true).
    bool ConsistentSlope(double x, double& d, bool& defined, double e = 1e-6) const
    {
        double l = 0, m = 0, r = 0;
        defined = At(x - e, l) && At(x, m) && At(x + e, r);
        if (!defined)
            return false;
        d = (r - l) / (2 * e);
        return (m - l > 0) == (d > 0) && (r - m > 0) == (d > 0) && m - l != 0 && r - m != 0;
    }

private:
    MExpression m_f;
};

inline bool NumberOf(const MExpression& e, double& v)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return copy.Evaluate(v, 0, 0) && std::isfinite(v);
}

// One row: "No <kind> minima." alone, or "<Kind> minimum: " and one pair, or "<Kind> minima: " and pairs
// separated by ", ".
inline bool ReadPointRow(const MMathList* row, const QString& kind, const QString& extreme, std::vector<Point>& points,
                         QString& fault)
{
    if (!row || row->GetCount() == 0) {
        fault = "a row is missing";
        return false;
    }
    const QString upper = kind.left(1).toUpper() + kind.mid(1);
    const QString plural = extreme == "minimum" ? "minima" : "maxima";
    const MMathObject* head = row->GetAt(0);
    const QString text = head->GetType() == MathObjectText && head->GetText() ? QString::fromUtf8(head->GetText()->GetString()) : QString();
    if (text == QString("No %1 %2.").arg(kind, plural))
        return row->GetCount() == 1 || (fault = "text after the none row", false);
    int pairs = 0;
    for (int i = 1; i < row->GetCount(); ++i) {
        const MMathObject* item = row->GetAt(i);
        if (i % 2 == 0) {
            if (item->GetType() != MathObjectText || !item->GetText() || *item->GetText() != CString(", ")) {
                fault = "pairs not separated by \", \"";
                return false;
            }
            continue;
        }
        if (item->GetType() != MathObjectOrderedPair) {
            fault = "an item that is no pair";
            return false;
        }
        const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
        Point p{0, 0};
        if (!NumberOf(pair->GetX(), p.x) || !NumberOf(pair->GetY(), p.y)) {
            fault = QString("a pair without numbers: %1").arg(QString::fromUtf8(pair->GetText().GetString()));
            return false;
        }
        points.push_back(p);
        ++pairs;
    }
    const QString expected = QString("%1 %2: ").arg(upper, pairs == 1 ? extreme : plural);
    if (pairs == 0 || text != expected) {
        fault = QString("the row reads \"%1\" before %2 pairs").arg(text).arg(pairs);
        return false;
    }
    return true;
}

inline PointRows ReadChoice(const MMathList& choice, const QString& kind)
{
    PointRows rows;
    const MVerticalList* list = choice.GetCount() == 1 ? choice.GetSingleVerticalList() : nullptr;
    if (!list) {
        rows.fault = "";
        return rows;
    }
    if (list->GetRowCount() != 2) {
        rows.fault = QString("%1 rows").arg(list->GetRowCount());
        return rows;
    }
    rows.ok = ReadPointRow(list->GetRow(0), kind, "minimum", rows.minima, rows.fault)
              && ReadPointRow(list->GetRow(1), kind, "maximum", rows.maxima, rows.fault);
    return rows;
}

inline bool SameNumber(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

inline bool SamePoints(std::vector<Point> a, std::vector<Point> b)
{
    if (a.size() != b.size())
        return false;
    auto byX = [](const Point& p, const Point& q) { return p.x < q.x; };
    std::sort(a.begin(), a.end(), byX);
    std::sort(b.begin(), b.end(), byX);
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameNumber(a[i].x, b[i].x) || !SameNumber(a[i].y, b[i].y))
            return false;
    }
    return true;
}

inline bool SameRows(const PointRows& a, const PointRows& b)
{
    return a.ok && b.ok && SamePoints(a.minima, b.minima) && SamePoints(a.maxima, b.maxima);
}

inline QString Describe(const std::vector<Point>& points)
{
    QStringList texts;
    for (const Point& p : points)
        texts << QString("(%1, %2)").arg(p.x, 0, 'g', 8).arg(p.y, 0, 'g', 8);
    return texts.isEmpty() ? QString("none") : texts.join(", ");
}

// ---------------------------------------------------------------- relative extrema

struct SignChange
{
    double left;
    double right;
    bool maximum;
};

// The sign changes of f' (central differences) between the points of a grid of the step over
// [lo, hi], where f has values on both sides.
inline std::vector<SignChange> ScanSlopeSigns(const Function& f, double lo, double hi, double step)
{
    std::vector<SignChange> changes;
    bool have = false;
    double lastX = 0, lastD = 0;
    const int n = int(std::ceil((hi - lo) / step));
    for (int i = 0; i <= n; ++i) {
        const double x = std::min(hi, lo + i * step);
        double d = 0;
        bool defined = false;
        if (!f.ConsistentSlope(x, d, defined)) {
            // Where f has no value the line is cut; a point on a pole or an extremum is passed over.
            if (!defined)
                have = false;
            continue;
        }
        if (have && (d > 0) != (lastD > 0))
            changes.push_back({lastX, x, lastD > 0});
        have = true;
        lastX = x;
        lastD = d;
    }
    return changes;
}

// f' changes sign at x, as a maximum (+ to -) or a minimum (- to +), within delta on both sides.
inline bool ChangesSignAt(const Function& f, double x, bool maximum, double delta)
{
    double l = 0, r = 0;
    if (!f.Slope(x - delta, l) || !f.Slope(x + delta, r))
        return false;
    return maximum ? (l > 0 && r < 0) : (l < 0 && r > 0);
}

// What is wrong with relative extrema stated for f: a point off the curve or without a sign change of
// f' there, a sign change the scan finds that no stated point explains, or a point outside [-pi, pi]
// for the trigonometric kind. Empty when nothing is.
inline QString RelativeFault(const MExpression& f, bool trig, const PointRows& stated)
{
    if (!stated.ok)
        return "the answer is no pair of point rows: " + stated.fault;
    const Function g(f);
    for (int kind = 0; kind < 2; ++kind) {
        const bool maximum = kind == 1;
        for (const Point& p : maximum ? stated.maxima : stated.minima) {
            double y = 0;
            if (!g.At(p.x, y) || !SameNumber(y, p.y))
                return QString("(%1, %2) is not on the curve (f = %3)").arg(p.x).arg(p.y).arg(y);
            if (trig && std::fabs(p.x) > kPi + 1e-9)
                return QString("(%1, %2) lies outside [-pi, pi]").arg(p.x).arg(p.y);
            bool changes = false;
            for (double delta : {1e-4, 1e-3, 1e-2})
                changes = changes || ChangesSignAt(g, p.x, maximum, delta);
            if (!changes)
                return QString("f' does not change sign as at a %1 at %2").arg(maximum ? "maximum" : "minimum").arg(p.x);
        }
    }
    const double lo = trig ? -kPi - 0.02 : -10.0;
    const double hi = trig ? kPi + 0.02 : 10.0;
    const double step = trig ? 0.005 : 0.01;
    for (const SignChange& c : ScanSlopeSigns(g, lo, hi, step)) {
        const std::vector<Point>& list = c.maximum ? stated.maxima : stated.minima;
        const bool explained = std::any_of(list.begin(), list.end(), [&](const Point& p) {
            return p.x >= c.left - step && p.x <= c.right + step;
        });
        if (!explained)
            return QString("the scan finds a %1 between %2 and %3 that the answer lacks")
                .arg(c.maximum ? "maximum" : "minimum")
                .arg(c.left)
                .arg(c.right);
    }
    return QString();
}

// ---------------------------------------------------------------- absolute extrema

struct Interval
{
    double a;
    double b;
    bool leftOpen;
    bool rightOpen;
    bool leftInfinite;
    bool rightInfinite;
};

inline Interval IntervalOf(const MDiffAppAbsoluteExtremaGenerator& set)
{
    Interval in{0, 0, set.LastLeftOpen(), set.LastRightOpen(), false, false};
    const int display = set.LastDisplayKind();
    in.leftInfinite = display == 2 || display == 4 || display == 5;
    in.rightInfinite = display == 1 || display == 3 || display == 5;
    NumberOf(set.LastStart(), in.a);
    NumberOf(set.LastEnd(), in.b);
    if (in.leftInfinite)
        in.a = -1000;
    if (in.rightInfinite)
        in.b = 1000;
    return in;
}

// The sample points: a fine grid on the interval (to +-1000 at an end at infinity, finer near the
// middle), without the open ends.
inline std::vector<double> SamplePoints(const Interval& in)
{
    std::vector<double> xs;
    auto grid = [&](double from, double to, int n, bool withFrom, bool withTo) {
        for (int i = withFrom ? 0 : 1; i <= (withTo ? n : n - 1); ++i)
            xs.push_back(from + (to - from) * i / n);
    };
    if (!in.leftInfinite && !in.rightInfinite) {
        grid(in.a, in.b, 2500, !in.leftOpen, !in.rightOpen);
        return xs;
    }
    const double lo = in.leftInfinite ? -20.0 : in.a;
    const double hi = in.rightInfinite ? 20.0 : in.b;
    if (in.leftInfinite)
        grid(-1000, lo, 1000, false, false);
    grid(lo, hi, 3000, !in.leftOpen || in.leftInfinite, !in.rightOpen || in.rightInfinite);
    if (in.rightInfinite)
        grid(hi, 1000, 1000, false, false);
    return xs;
}

// Where f is undefined or unbounded inside: a discontinuity strictly inside the interval across which
// f runs off to both infinities.
inline bool UnboundedInside(const Function& f, const MSolutionSet& discontinuities, const Interval& in, QString& fault)
{
    for (int i = 0; i < discontinuities.GetCount(); ++i) {
        MExpression s;
        double v = 0;
        if (!discontinuities.GetValue(i, s) || !NumberOf(s, v))
            continue;
        if ((in.leftInfinite || v > in.a) && (in.rightInfinite || v < in.b)) {
            double l = 0, r = 0;
            if (!f.At(v - 1e-7, l) || !f.At(v + 1e-7, r) || std::fabs(l) < 1e3 || std::fabs(r) < 1e3 || (l > 0) == (r > 0))
                fault = QString("f does not run off to both infinities at %1").arg(v);
            return true;
        }
    }
    return false;
}

// What is wrong with absolute extrema stated for f on the interval: a stated point off the curve or
// outside, a sample beyond a stated extreme, a sample that ties with it far from every stated point,
// or none stated where the sampled extreme is reached inside. Empty when nothing is.
inline QString AbsoluteFault(const MExpression& f, const MSolutionSet& discontinuities, const Interval& in,
                             const PointRows& stated)
{
    if (!stated.ok)
        return "the answer is no pair of point rows: " + stated.fault;
    const Function g(f);
    QString poleFault;
    if (UnboundedInside(g, discontinuities, in, poleFault)) {
        if (!poleFault.isEmpty())
            return poleFault;
        if (!stated.minima.empty() || !stated.maxima.empty())
            return "extrema stated across a pole inside the interval";
        return QString();
    }
    std::vector<double> xs = SamplePoints(in);
    std::vector<double> ys;
    std::vector<double> kept;
    for (double x : xs) {
        double y = 0;
        if (g.At(x, y)) {
            kept.push_back(x);
            ys.push_back(y);
        }
    }
    if (ys.size() < 100)
        return QString("f has too few values on the interval (%1)").arg(ys.size());
    for (int kind = 0; kind < 2; ++kind) {
        const bool maximum = kind == 1;
        const std::vector<Point>& points = maximum ? stated.maxima : stated.minima;
        const double sign = maximum ? 1.0 : -1.0;
        size_t best = 0;
        for (size_t i = 1; i < ys.size(); ++i) {
            if (sign * ys[i] > sign * ys[best])
                best = i;
        }
        const char* what = maximum ? "maximum" : "minimum";
        if (points.empty()) {
            // Not reached: the sampled extreme lies at an open or infinite end, approached from inside.
            const bool atLeft = best == 0 && (in.leftOpen || in.leftInfinite);
            const bool atRight = best + 1 == ys.size() && (in.rightOpen || in.rightInfinite);
            if (!atLeft && !atRight)
                return QString("no absolute %1 stated, but the samples reach %2 at %3")
                    .arg(what)
                    .arg(ys[best])
                    .arg(kept[best]);
            continue;
        }
        const double value = points.front().y;
        for (const Point& p : points) {
            double y = 0;
            if (!g.At(p.x, y) || !SameNumber(y, p.y))
                return QString("(%1, %2) is not on the curve").arg(p.x).arg(p.y);
            if (!SameNumber(p.y, value))
                return QString("the stated %1 points have different values").arg(what);
            const bool inside = (in.leftInfinite || p.x > in.a || (!in.leftOpen && SameNumber(p.x, in.a)))
                                && (in.rightInfinite || p.x < in.b || (!in.rightOpen && SameNumber(p.x, in.b)));
            if (!inside)
                return QString("the %1 point %2 lies outside the interval").arg(what).arg(p.x);
        }
        const double scale = std::max(1.0, std::fabs(value));
        if (sign * (ys[best] - value) > 1e-9 * scale)
            return QString("a sample at %1 gives %2, beyond the stated absolute %3 %4")
                .arg(kept[best])
                .arg(ys[best])
                .arg(what)
                .arg(value);
        for (size_t i = 0; i < ys.size(); ++i) {
            if (std::fabs(ys[i] - value) > 1e-10 * scale)
                continue;
            const bool near = std::any_of(points.begin(), points.end(),
                                          [&](const Point& p) { return std::fabs(p.x - kept[i]) < 0.05; });
            if (!near)
                return QString("the sample at %1 ties with the absolute %2 %3 but is not stated")
                    .arg(kept[i])
                    .arg(what)
                    .arg(value);
        }
    }
    return QString();
}

} // namespace ExtremaChecks

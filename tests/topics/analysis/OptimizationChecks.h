// OptimizationChecks: what the optimization tests read off a question: the numbers of an answer's value
// row, the scenario's optimum found numerically (a dense sampling refined by golden-section search),
// and the test that a row states that optimum with the other numbers the scenario's parameters give.
#pragma once

#include "MDiffAppOptimizationGenerator.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"

#include <QtCore/QString>

#include <cmath>
#include <vector>

namespace OptimizationChecks {

using G = MDiffAppOptimizationGenerator;

// The number of a constant, trigonometric functions in radians when it holds one (as the topic reads it).
inline double Value(const MExpression& e)
{
    // SetDisplayOption changes the expression it is called on, so the work is done on a copy and
    // the caller's constant keeps its own setting.
    MExpression copy(e);
    if (copy.ContainsTrig())
        copy.SetDisplayOption(AngleRadians);
    double v = NAN;
    // Only a failed evaluation turns into NaN here. An infinite result passes through, unlike in
    // At, and Near rejects it later.
    if (!copy.Evaluate(v, 0, 0))
        return NAN;
    return v;
}

// f at x; NaN without a finite value.
inline double At(const MExpression& f, double x)
{
    double y = NAN;
    if (!f.EvaluateAt(&x, y, 0) || !std::isfinite(y))
        return NAN;
    return y;
}

// The numbers of a row's last line in order: each expression one number, each pair two.
inline std::vector<double> RowNumbers(const MMathList& answer)
{
    // An answer that is one vertical list is read from its last row; otherwise the answer itself
    // is the row. A list without rows leaves row on the answer, whose only item the loop skips, so
    // the result is empty.
    const MMathList* row = &answer;
    if (answer.GetCount() == 1 && answer.GetAt(0)->GetType() == MathObjectVerticalList) {
        const auto* rows = static_cast<const MVerticalList*>(answer.GetAt(0)->GetPrintable());
        if (rows->GetRowCount() > 0)
            row = rows->GetRow(rows->GetRowCount() - 1);
    }
    std::vector<double> numbers;
    for (int i = 0; row && i < row->GetCount(); ++i) {
        const MMathObject* item = row->GetAt(i);
        if (item->GetType() == MathObjectExpression) {
            // A missing expression still pushes NaN, so the numbers after it keep the positions
            // RowFault indexes by.
            numbers.push_back(item->GetExpression() ? Value(*item->GetExpression()) : NAN);
        } else if (item->GetType() == MathObjectOrderedPair) {
            const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
            numbers.push_back(Value(pair->GetX()));
            numbers.push_back(Value(pair->GetY()));
        }
    }
    return numbers;
}

// b is the expected value and alone sets the scale, so the order of the arguments matters. Below 1
// the tolerance is absolute: with the default, b = 250 allows 2.5e-4 and b = 0.01 allows 1e-6. NaN
// or infinity on either side is never near.
inline bool Near(double a, double b, double relative = 1e-6)
{
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= relative * std::max(1.0, std::fabs(b));
}

struct Optimum
{
    double x = NAN;
    double value = NAN;
};

// The optimum of f over [low, high] (ends nudged inward where f has no value there): the best of a
// dense sampling, refined by golden-section search between its neighbours.
inline Optimum NumericOptimum(const MExpression& f, double low, double high, bool minimise)
{
    // The search below only minimises; a maximum is found by negating f. Points without a value
    // count as +infinity, so they can't win.
    const double sign = minimise ? 1.0 : -1.0;
    auto g = [&](double x) {
        const double y = At(f, x);
        return std::isfinite(y) ? sign * y : INFINITY;
    };
    const int n = 1000;
    const double step = (high - low) / n;
    int best = 0;
    double bestValue = INFINITY;
    for (int i = 0; i <= n; ++i) {
        double x = low + i * step;
        // An end without a value is sampled a billionth of the domain further in, 2.5e-7 for 0 to
        // 250. The index stays 0 or n, so the bracket below is still built from the real ends.
        if (i == 0 && !std::isfinite(g(x)))
            x = low + 1e-9 * (high - low);
        if (i == n && !std::isfinite(g(x)))
            x = high - 1e-9 * (high - low);
        const double y = g(x);
        // The strict comparison keeps the leftmost of equal samples, so for a function with two
        // equal optima the x found is just one of them.
        if (y < bestValue) {
            bestValue = y;
            best = i;
        }
    }
    // The bracket runs from the sample left of the best to the one right of it, cut off at the
    // domain. For 0 to 250 the step is 0.25, and a best sample at 50 gives 49.75 to 50.25.
    double a = std::max(low, low + (best - 1) * step);
    double b = std::min(high, low + (best + 1) * step);
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a);
    double d = a + r * (b - a);
    // Each pass keeps about 0.618 of the bracket, so a width of 0.5 around 50 needs a little over
    // 50 passes. The cap of 200 ends the loop if rounding stops the width from reaching the limit.
    for (int k = 0; k < 200 && b - a > 1e-13 * std::max(1.0, std::fabs(a)); ++k) {
        if (g(c) < g(d)) {
            b = d;
        } else {
            a = c;
        }
        c = b - r * (b - a);
        d = a + r * (b - a);
    }
    Optimum o;
    o.x = (a + b) / 2;
    o.value = sign * g(o.x);
    // When the best sample is an end, the midpoint of the bracket only comes close to it. The
    // exact end is taken if it has a value that is at least as good; otherwise the inner point
    // stands.
    const double edge = best == 0 ? low : best == n ? high : NAN;
    if (std::isfinite(edge) && std::isfinite(g(edge)) && g(edge) <= g(o.x)) {
        o.x = edge;
        o.value = sign * g(edge);
    }
    return o;
}

// The optimum of the problem's function over its domain.
inline Optimum ProblemOptimum(const MOptimizationProblem& p)
{
    return NumericOptimum(p.function, Value(p.domainLow), Value(p.domainHigh), p.minimise != 0);
}

// Why the row does not state the problem's optimum o (ProblemOptimum); empty when it does.
inline QString RowFault(const MOptimizationProblem& p, const MMathList& answer, const Optimum& o)
{
    const std::vector<double> e = RowNumbers(answer);
    const double low = Value(p.domainLow);
    const double high = Value(p.domainHigh);
    const double F = p.parameters[0], b = p.parameters[1], c = p.parameters[2];
    // This guards the indexing of e below. It is a minimum, so further numbers in the row don't
    // fail it.
    auto need = [&](size_t count) { return e.size() >= count; };
    // Judges X by the function's value there, not by its distance from o.x: f is flat near an
    // optimum, which blurs o.x, and a second point may be equally good. The domain test has no
    // tolerance, and excluded ends are matched exactly.
    auto optimalX = [&](double X) -> QString {
        if (!Near(At(p.function, X), o.value))
            return QString("f(%1) = %2, the optimum is %3 at %4").arg(X).arg(At(p.function, X)).arg(o.value).arg(o.x);
        if (!(low <= X && X <= high))
            return QString("%1 lies outside %2 .. %3").arg(X).arg(low).arg(high);
        if ((p.excludeLow && X == low) || (p.excludeHigh && X == high))
            return QString("%1 is an excluded end").arg(X);
        return QString();
    };
    // The other numbers follow from the row's own x by formula, not by search, hence the tighter
    // 1e-9.
    auto same = [&](double got, double expected, const char* what) -> QString {
        return Near(got, expected, 1e-9) ? QString() : QString("%1 is %2, not %3").arg(what).arg(got).arg(expected);
    };
    QString fault;
    switch (p.kind) {
    case OptimizationPigpen:
        if (!need(2))
            return "too few numbers";
        // With F = 200 and a first number of 50, the second must be 200 - 100 = 100.
        fault = optimalX(e[0]);
        return fault.isEmpty() ? same(e[1], F - 2 * e[0], "the wall side") : fault;
    case OptimizationCorrals:
        if (!need(2))
            return "too few numbers";
        fault = optimalX(e[0]);
        // With F = 200 and a first number of 25, the second must be (200 - 100) / 3, about 33.33.
        return fault.isEmpty() ? same(e[1], (F - 4 * e[0]) / 3, "the adjacent side") : fault;
    case OptimizationBox:
    case OptimizationSmartphones:
        return need(1) && e.size() == 1 ? optimalX(e[0]) : "not one number";
    case OptimizationProduct:
    case OptimizationSemicircle:
    case OptimizationEllipse:
        // These rows state the optimal value itself, not the x that reaches it, so the number is
        // compared with o.value directly.
        if (e.size() != 1)
            return "not one number";
        return Near(e[0], o.value) ? QString() : QString("%1, the optimum is %2").arg(e[0]).arg(o.value);
    case OptimizationPoster:
        if (!need(2))
            return "too few numbers";
        // The row gives outer sizes, while the function takes the width inside the margins. For F
        // = 50, b = 1, c = 2 a row of 7 and 14 fits: 7 - 2 = 5 is tested as x, and 50 / 5 + 4 =
        // 14.
        fault = optimalX(e[0] - 2 * b);
        return fault.isEmpty() ? same(e[1], F / (e[0] - 2 * b) + 2 * c, "the height") : fault;
    case OptimizationAquarium:
        if (!need(3))
            return "too few numbers";
        // The base is square, so the second number repeats the first. For F = 108 and a side of 6
        // the height is 108 / 36 = 3.
        fault = optimalX(e[0]);
        if (fault.isEmpty())
            fault = same(e[1], e[0], "the second side");
        return fault.isEmpty() ? same(e[2], F / (e[0] * e[0]), "the height") : fault;
    case OptimizationParabola: {
        if (!need(4))
            return "too few numbers";
        const size_t n = e.size();
        // The two points are the last four numbers, in either order. Each x must be optimal by
        // itself and the two must differ, or one point stated twice would pass. For b = 5 and x =
        // 2 or -2, y is 1.
        const double x1 = e[n - 4], y1 = e[n - 3], x2 = e[n - 2], y2 = e[n - 1];
        fault = optimalX(x1);
        if (fault.isEmpty())
            fault = optimalX(x2);
        if (fault.isEmpty() && Near(x1, x2, 1e-9))
            fault = "the two points are one";
        if (fault.isEmpty())
            fault = same(y1, b - x1 * x1, "the first y");
        return fault.isEmpty() ? same(y2, b - x2 * x2, "the second y") : fault;
    }
    case OptimizationCurve: {
        if (!need(2))
            return "too few numbers";
        const size_t n = e.size();
        fault = optimalX(e[n - 2]);
        return fault.isEmpty() ? same(e[n - 1], std::sqrt(e[n - 2]), "the y") : fault;
    }
    case OptimizationPoles:
        if (!need(2))
            return "too few numbers";
        fault = optimalX(e[0]);
        return fault.isEmpty() ? same(e[1], c - e[0], "the distance from the long pole") : fault;
    case OptimizationWindow:
        if (!need(2))
            return "too few numbers";
        fault = optimalX(e[0]);
        // This solves F = x + 2h + πx / 2 for h, a rectangle of width x under a half circle. F =
        // 12 and x = 2 give 6 - 1 - 1.571 = 3.429.
        return fault.isEmpty() ? same(e[1], (F / 2 - e[0] / 2) - M_PI * e[0] / 4, "the height") : fault;
    default:
        return QString("unknown kind %1").arg(p.kind);
    }
}

// The parameters lie in the scenario's ranges; empty when they do.
inline QString ParameterFault(const MOptimizationProblem& p)
{
    const int a = p.parameters[0], b = p.parameters[1], c = p.parameters[2];
    auto fail = [&] { return QString("kind %1 parameters %2, %3, %4").arg(p.kind).arg(a).arg(b).arg(c); };
    switch (p.kind) {
    case OptimizationPigpen:
    case OptimizationCorrals:
        return a % 100 == 0 && a >= 100 && a <= 500 && b == 0 && c == 0 ? QString() : fail();
    case OptimizationBox:
        return ((a == 16 && b == 30) || (a == 14 && b == 30) || (a == 10 && b == 16)) && c == 0 ? QString() : fail();
    case OptimizationProduct:
        return a >= 5 && a <= 9 && b == 0 && c == 0 ? QString() : fail();
    case OptimizationSmartphones: {
        // The two sets don't mix: 110, 60, 4000 passes, but 110, 60, 5000 fails, although b = 60
        // belongs to both.
        const bool low = (a == 110 || a == 120 || a == 130) && (b == 40 || b == 50 || b == 60)
                         && (c == 4000 || c == 6000);
        const bool high = (a == 140 || a == 150 || a == 160) && (b == 60 || b == 70 || b == 80)
                          && (c == 5000 || c == 7000);
        return low || high ? QString() : fail();
    }
    case OptimizationPoster: {
        // Recovers k from a = 2k² and then checks it exactly, since rounding alone would accept
        // neighbours: 98 gives k = 7, while 100 also rounds to 7 but fails against 98.
        const int k = int(std::lround(std::sqrt(a / 2.0)));
        return k >= 5 && k <= 9 && a == 2 * k * k && ((b == 1 && c == 2) || (b == 2 && c == 4)) ? QString() : fail();
    }
    case OptimizationAquarium: {
        // The same for a = 4k³: 500 gives k = 5. Rounding also covers a cube root that lands just
        // under the whole number.
        const int k = int(std::lround(std::cbrt(a / 4.0)));
        return k >= 3 && k <= 9 && a == 4 * k * k * k && b == 0 && c == 0 ? QString() : fail();
    }
    case OptimizationParabola:
        return a >= 1 && a <= 4 && b - a >= 1 && b - a <= 4 && c == 0 ? QString() : fail();
    case OptimizationCurve:
        return a >= 1 && a <= 7 && b == 0 && c == 0 ? QString() : fail();
    case OptimizationSemicircle:
        return a >= 3 && a <= 9 && b == 0 && c == 0 ? QString() : fail();
    case OptimizationEllipse:
        // b / 2 is an integer division, so b = 5 needs a = 25 and c = 3, and b = 4 also needs c =
        // 3.
        return b >= 3 && b <= 7 && a == b * b && c == b / 2 + 1 ? QString() : fail();
    case OptimizationPoles:
        return a > 0 && b > a && c > 0 && b * c <= 900 ? QString() : fail();
    case OptimizationWindow:
        return a % 2 == 0 && a >= 8 && a <= 20 && b == 0 && c == 0 ? QString() : fail();
    default:
        return fail();
    }
}

} // namespace OptimizationChecks

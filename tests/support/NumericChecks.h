// Numeric checks of functions for tests, independent of the engine's own calculus: one-sided limits by
// shrinking steps, limits at infinity by growing ones, central-difference derivatives of orders 1 to 4
// with Richardson extrapolation, adaptive quadrature, sign sampling on intervals, bisection roots, and
// extrema by dense sampling refined by golden-section search. Steps whose value is missing or
// overflows are skipped where a limit is read; elsewhere a missing value makes the check fail.
#pragma once

#include "MExpression.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

// A function of one real variable: false when it has no value there.
using RealFunction = std::function<bool(double x, double& y)>;

// The function of the expression's only variable (a constant evaluates as it stands).
inline RealFunction FunctionOf(const MExpression& expression)
{
    return [expression](double x, double& y) { return expression.EvaluateAt(&x, y, 0); };
}

enum class NumericLimit { Finite, PlusInfinity, MinusInfinity, None };

struct NumericLimitResult
{
    NumericLimit kind = NumericLimit::None;
    double value = 0; // for Finite
};

namespace numeric_checks_detail {

// Reads a limit from values taken ever closer, perDecade of them for each tenfold step: values that
// settle give a finite limit; values that keep growing at least threefold a decade past `large` with one
// sign give an infinity.
inline NumericLimitResult ReadLimit(const std::vector<double>& values, double large, double tolerance, int perDecade = 1)
{
    NumericLimitResult result;
    const size_t n = values.size();
    const size_t p = size_t(std::max(perDecade, 1));
    if (n < 3)
        return result;
    const double c = values[n - 1];
    if (n > 2 * p) {
        const double a = values[n - 1 - 2 * p], b = values[n - 1 - p];
        if (std::fabs(c) > large && std::fabs(b) * 3 < std::fabs(c) && std::fabs(a) * 3 < std::fabs(b)
            && (a > 0) == (c > 0) && (b > 0) == (c > 0)) {
            result.kind = c > 0 ? NumericLimit::PlusInfinity : NumericLimit::MinusInfinity;
            return result;
        }
    }
    if (std::fabs(c - values[n - 2]) <= tolerance * std::fmax(1.0, std::fabs(c))) {
        result.kind = NumericLimit::Finite;
        result.value = c;
    }
    return result;
}

inline void Sample(const RealFunction& f, double x, std::vector<double>& values)
{
    double y = 0;
    if (f(x, y) && std::isfinite(y) && std::fabs(y) < 1e300)
        values.push_back(y);
}

} // namespace numeric_checks_detail

// The limit at x0 from the left (side -1) or the right (side 1), from steps 1e-2 down to 1e-7, perDecade
// steps each tenfold (more where the values overflow close by, as e^(1/h) does).
inline NumericLimitResult OneSidedLimit(const RealFunction& f, double x0, int side, int perDecade = 1)
{
    std::vector<double> values;
    const int steps = std::max(perDecade, 1);
    for (int k = 2 * steps; k <= 7 * steps; ++k)
        numeric_checks_detail::Sample(f, x0 + side * std::pow(10.0, -double(k) / steps), values);
    return numeric_checks_detail::ReadLimit(values, 1e4, 1e-4, steps);
}

// Both one-sided limits; None when they differ (a finite value within the tolerance counts as equal).
inline NumericLimitResult TwoSidedLimit(const RealFunction& f, double x0)
{
    const NumericLimitResult left = OneSidedLimit(f, x0, -1);
    const NumericLimitResult right = OneSidedLimit(f, x0, 1);
    if (left.kind != right.kind)
        return NumericLimitResult();
    if (left.kind == NumericLimit::Finite
        && std::fabs(left.value - right.value) > 1e-4 * std::fmax(1.0, std::fabs(left.value)))
        return NumericLimitResult();
    return left;
}

// The limit as x grows (sign 1) or falls (sign -1) without bound, from |x| = 1e2 up to 1e7.
inline NumericLimitResult LimitAtInfinity(const RealFunction& f, int sign)
{
    std::vector<double> values;
    for (int k = 2; k <= 7; ++k)
        numeric_checks_detail::Sample(f, sign * std::pow(10.0, k), values);
    return numeric_checks_detail::ReadLimit(values, 1e4, 1e-4);
}

// (f(x + h) - f(x - h)) / 2h; false when either value is missing or not finite.
inline bool CentralDerivative(const RealFunction& f, double x, double h, double& derivative)
{
    double above = 0, below = 0;
    if (!f(x + h, above) || !f(x - h, below) || !std::isfinite(above) || !std::isfinite(below))
        return false;
    derivative = (above - below) / (2 * h);
    return std::isfinite(derivative);
}

namespace numeric_checks_detail {

// The central difference of the order (1 to 4) with step h, error of order h^2; false when a value is
// missing.
inline bool CentralDifference(const RealFunction& f, double x, int order, double h, double& out)
{
    // Weights of f(x + k h) for k = -2 .. 2, and the power of h they divide by.
    static const double weights[4][5] = {{0, -0.5, 0, 0.5, 0}, {0, 1, -2, 1, 0}, {-0.5, 1, 0, -1, 0.5},
                                         {1, -4, 6, -4, 1}};
    double sum = 0;
    for (int k = -2; k <= 2; ++k) {
        const double w = weights[order - 1][k + 2];
        if (w == 0)
            continue;
        double y = 0;
        if (!f(x + k * h, y) || !std::isfinite(y))
            return false;
        sum += w * y;
    }
    out = sum / std::pow(h, order);
    return std::isfinite(out);
}

inline double Simpson(double a, double b, double fa, double fm, double fb)
{
    return (b - a) / 6 * (fa + 4 * fm + fb);
}

inline bool AdaptiveSimpson(const RealFunction& f, double a, double b, double fa, double fm, double fb,
                            double whole, double tolerance, int depth, double& out)
{
    const double m = (a + b) / 2;
    double flm = 0, frm = 0;
    if (!f((a + m) / 2, flm) || !f((m + b) / 2, frm) || !std::isfinite(flm) || !std::isfinite(frm))
        return false;
    const double left = Simpson(a, m, fa, flm, fm);
    const double right = Simpson(m, b, fm, frm, fb);
    if (depth <= 0 || std::fabs(left + right - whole) <= 15 * tolerance) {
        out = left + right + (left + right - whole) / 15;
        return true;
    }
    double l = 0, r = 0;
    if (!AdaptiveSimpson(f, a, m, fa, flm, fm, left, tolerance / 2, depth - 1, l)
        || !AdaptiveSimpson(f, m, b, fm, frm, fb, right, tolerance / 2, depth - 1, r))
        return false;
    out = l + r;
    return true;
}

} // namespace numeric_checks_detail

// The derivative of the order (1 to 4) at x: central differences at h, h/2 and h/4 combined by two
// steps of Richardson extrapolation (error of order h^6). h defaults to a step fit for the order, scaled
// by |x| beyond 1. False when a value near x is missing, so a point beside a pole or a domain edge is
// no sample.
inline bool RichardsonDerivative(const RealFunction& f, double x, int order, double& derivative, double h = 0)
{
    if (order < 1 || order > 4)
        return false;
    if (h <= 0) {
        static const double steps[4] = {1e-2, 2e-2, 5e-2, 1e-1};
        h = steps[order - 1] * std::max(1.0, std::fabs(x));
    }
    double d[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!numeric_checks_detail::CentralDifference(f, x, order, h / (1 << i), d[i]))
            return false;
    }
    const double r1 = (4 * d[1] - d[0]) / 3;
    const double r2 = (4 * d[2] - d[1]) / 3;
    derivative = (16 * r2 - r1) / 15;
    return std::isfinite(derivative);
}

// The integral of f from a to b by adaptive Simpson steps to the tolerance (at most 2^depth pieces);
// false when a value is missing on the way.
inline bool AdaptiveIntegral(const RealFunction& f, double a, double b, double& integral, double tolerance = 1e-10,
                             int depth = 40)
{
    double fa = 0, fm = 0, fb = 0;
    const double m = (a + b) / 2;
    if (!f(a, fa) || !f(m, fm) || !f(b, fb) || !std::isfinite(fa) || !std::isfinite(fm) || !std::isfinite(fb))
        return false;
    return numeric_checks_detail::AdaptiveSimpson(f, a, b, fa, fm, fb, numeric_checks_detail::Simpson(a, b, fa, fm, fb),
                                                  tolerance, depth, integral);
}

// The sign of f on the open interval (a, b) read at n evenly spaced inner points: 1 when every value is
// above the margin, -1 when every value is below minus it, 0 otherwise (a change of sign, a value near
// 0, or a missing value).
inline int SampledSign(const RealFunction& f, double a, double b, int n = 64, double margin = 1e-12)
{
    bool above = false, below = false;
    for (int i = 1; i <= n; ++i) {
        double y = 0;
        if (!f(a + (b - a) * i / (n + 1), y) || !std::isfinite(y) || std::fabs(y) <= margin)
            return 0;
        (y > 0 ? above : below) = true;
    }
    return above == below ? 0 : (above ? 1 : -1);
}

// A root of f between a and b, whose values differ in sign, by bisection to the tolerance (at most 200
// halvings); false when the ends do not differ in sign or a value is missing.
inline bool BisectRoot(const RealFunction& f, double a, double b, double& root, double tolerance = 1e-12)
{
    double fa = 0, fb = 0;
    if (!f(a, fa) || !f(b, fb) || !std::isfinite(fa) || !std::isfinite(fb))
        return false;
    if (fa == 0 || fb == 0) {
        root = fa == 0 ? a : b;
        return true;
    }
    if ((fa > 0) == (fb > 0))
        return false;
    for (int i = 0; i < 200 && std::fabs(b - a) > tolerance; ++i) {
        const double m = (a + b) / 2;
        double fm = 0;
        if (!f(m, fm) || !std::isfinite(fm))
            return false;
        if (fm == 0) {
            a = b = m;
            break;
        }
        if ((fm > 0) == (fa > 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    root = (a + b) / 2;
    return true;
}

// Where f is smallest (or largest) on [a, b]: the best of n + 1 evenly spaced samples, refined by
// golden-section search between its neighbours. False when no sample has a value.
inline bool SampledExtremum(const RealFunction& f, double a, double b, bool largest, double& x, double& y,
                            int n = 400)
{
    const double sign = largest ? -1 : 1;
    auto value = [&](double t, double& v) {
        double w = 0;
        if (!f(t, w) || !std::isfinite(w))
            return false;
        v = sign * w;
        return true;
    };
    int best = -1;
    double bestValue = 0;
    for (int i = 0; i <= n; ++i) {
        double v = 0;
        if (value(a + (b - a) * i / n, v) && (best < 0 || v < bestValue)) {
            best = i;
            bestValue = v;
        }
    }
    if (best < 0)
        return false;
    double lo = a + (b - a) * std::max(best - 1, 0) / n;
    double hi = a + (b - a) * std::min(best + 1, n) / n;
    x = a + (b - a) * best / n;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 100 && hi - lo > 1e-12 * std::max(1.0, std::fabs(x)); ++i) {
        const double c = hi - ratio * (hi - lo);
        const double d = lo + ratio * (hi - lo);
        double vc = 0, vd = 0;
        if (!value(c, vc) || !value(d, vd))
            break;
        if (vc < vd)
            hi = d;
        else
            lo = c;
    }
    double v = 0;
    const double refined = (lo + hi) / 2;
    if (value(refined, v) && v <= bestValue) {
        x = refined;
        bestValue = v;
    }
    y = sign * bestValue;
    return true;
}

// The sum of the absolute values of the terms of e at x, nested sums included: the size its rounding goes
// with, however the terms cancel (5 e^(5x^3) ln(x^2) - 10 e^(5x^3) ln x loses every smaller term).
inline double AbsoluteScale(const MExpression& e, double x)
{
    if (e.GetNodeType() == NodeSum || (e.GetNodeType() == NodeQuotient && e.GetChild(0))) {
        const MExpression& sum = e.GetNodeType() == NodeSum ? e : *e.GetChild(0);
        if (sum.GetNodeType() == NodeSum) {
            double total = 0;
            for (int i = 0; i < sum.GetChildCount(); ++i)
                total += sum.GetChild(i) ? AbsoluteScale(*sum.GetChild(i), x) : 0.0;
            double d = 1;
            if (&sum != &e && !(e.GetChild(1) && e.GetChild(1)->Evaluate(d, 'x', x)))
                return INFINITY;
            return total / std::fabs(d);
        }
    }
    double y = 0;
    return e.Evaluate(y, 'x', x) ? std::fabs(y) : INFINITY;
}

// Whether rounding can make the two values disagree: a difference within the rounding of either form's
// terms, or one that moves of 1e-6 and 1e-5 of x, which round the terms afresh, do not repeat (the cube
// root of a sum that cancels to a last bit, 3x - 5x - 4x + 6x). A rewrite that changes the value changes
// it the same way nearby.
inline bool RoundingExplains(const MExpression& original, const MExpression& simplified, double x, double before,
                             double after)
{
    const double difference = before - after;
    const double scale = std::max(AbsoluteScale(original, x), AbsoluteScale(simplified, x));
    if (!(std::fabs(difference) > 1e3 * DBL_EPSILON * scale))
        return true;
    for (const double move : {1e-6, -1e-6, 1e-5, -1e-5}) {
        const double moved = x * (1 + move);
        double b = 0, a = 0;
        if (!original.Evaluate(b, 'x', moved) || !simplified.Evaluate(a, 'x', moved) || !std::isfinite(a)
            || !std::isfinite(b))
            return true;
        if (std::fabs((b - a) - difference) > 0.1 * std::fabs(difference))
            return true;
    }
    return false;
}

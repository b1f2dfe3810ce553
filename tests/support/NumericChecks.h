// Numeric checks of limits and derivatives for tests of functions: one-sided limits by shrinking steps,
// limits at infinity by growing ones, and central-difference derivatives. Steps whose value is missing
// or overflows are skipped.
#pragma once

#include "MExpression.h"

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

// Reads a limit from values taken ever closer (each step ten times closer): values that settle give a
// finite limit; values that keep growing tenfold past `large` with one sign give an infinity.
inline NumericLimitResult ReadLimit(const std::vector<double>& values, double large, double tolerance)
{
    NumericLimitResult result;
    const size_t n = values.size();
    if (n < 3)
        return result;
    const double a = values[n - 3], b = values[n - 2], c = values[n - 1];
    if (std::fabs(c) > large && std::fabs(b) * 3 < std::fabs(c) && std::fabs(a) * 3 < std::fabs(b)
        && (a > 0) == (c > 0) && (b > 0) == (c > 0)) {
        result.kind = c > 0 ? NumericLimit::PlusInfinity : NumericLimit::MinusInfinity;
        return result;
    }
    if (std::fabs(c - b) <= tolerance * std::fmax(1.0, std::fabs(c))) {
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

// The limit at x0 from the left (side -1) or the right (side 1), from steps 1e-2 down to 1e-7.
inline NumericLimitResult OneSidedLimit(const RealFunction& f, double x0, int side)
{
    std::vector<double> values;
    for (int k = 2; k <= 7; ++k)
        numeric_checks_detail::Sample(f, x0 + side * std::pow(10.0, -k), values);
    return numeric_checks_detail::ReadLimit(values, 1e4, 1e-4);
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

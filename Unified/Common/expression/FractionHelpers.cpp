// FractionHelpers: decimal to fraction, factorial, permutations, combinations and the multiple test.
#include "FractionHelpers.h"
#include "NumberHelpers.h"

#include <climits>
#include <cmath>
#include <cstdint>

bool DecimalToFraction(double x, int& numerator, int& denominator)
{
    if (std::fabs(x) < 1e-13) {
        numerator = 0;
        denominator = 1;
        return true;
    }
    if (!std::isfinite(x))
        return false;
    const bool negative = x < 0;
    const double ax = std::fabs(x);
    if (IsNearlyInteger(ax, 1e-11)) {
        const int whole = RoundToInt(ax);
        numerator = negative ? -whole : whole;
        denominator = 1;
        return true;
    }
    if (ax < 1.0 / 2147483647.0 || ax > 2147483647.0)
        return false;

    // Continued fraction: q_k = q_{k-1} a_k + q_{k-2}; the numerator is the nearest whole number
    // to q_k |x|. Partial quotients stay doubles: one can be huge when r - a is tiny.
    denominator = 1;
    double r = ax;
    double a = std::trunc(r);
    int64_t qBeforePrevious = 0;
    int64_t qPrevious = 1;
    for (int step = 1;; ++step) {
        const double rest = r - a;
        if (rest <= 0)
            return false;
        r = 1.0 / rest;
        // A partial quotient or denominator beyond int32 ends the search: no int32 fraction.
        if (!(r < 2147483648.0))
            return false;
        a = std::trunc(r);
        const int64_t q = qPrevious * int64_t(a) + qBeforePrevious;
        if (q > INT_MAX)
            return false;
        const double p = std::trunc(double(q) * ax + 0.5);
        if (p > double(INT_MAX))
            return false;
        denominator = static_cast<int>(q);
        numerator = static_cast<int>(p);
        if (step == 20)
            return false;
        const double error = ax - p / double(q);
        if (-1e-13 < error && error < 1e-13) {
            if (negative)
                numerator = -numerator;
            return true;
        }
        qBeforePrevious = qPrevious;
        qPrevious = q;
    }
}

int Factorial(int n)
{
    if (n < 0)
        return 0;
    int64_t product = 1;
    for (int i = 2; i <= n; ++i) {
        product *= i;
        if (product > INT_MAX)
            return 0;
    }
    return static_cast<int>(product);
}

int Permutations(int n, int k)
{
    if (n < 1 || k < 0 || k > n)
        return 0;
    if (k == 0)
        return 1;
    int64_t product = n;
    for (int i = 1; i < k; ++i) {
        product *= int64_t(n) - i;
        if (product < 0 || product > INT_MAX)
            return 0;
    }
    return static_cast<int>(product);
}

int Combinations(int n, int k)
{
    if (n < 1 || k < 0 || k > n)
        return 0;
    if (k == 0 || k == n)
        return 1;
    const int m = k < n - k ? k : n - k;
    int64_t r = n;
    int64_t c = int64_t(n) - 1;
    for (int i = 2; i <= m; ++i) {
        // The check is on the product before the division (so C(30, 15) gives 0).
        const int64_t product = r * c;
        if (product < 0 || product > INT_MAX)
            return 0;
        r = product / i;
        --c;
    }
    return static_cast<int>(r);
}

bool IsIntegerMultiple(double x, int n)
{
    if (n == 0 || !std::isfinite(x))
        return false;
    const double whole = std::trunc(x);
    if (whole != x || whole < double(INT_MIN) || whole > double(INT_MAX))
        return false;
    // 64 bits: INT_MIN % -1 overflows in int32.
    return int64_t(whole) % int64_t(n) == 0;
}

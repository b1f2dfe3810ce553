// NumberHelpers: integer number theory, rounding of doubles, tolerance tests and angle conversions.
#include "NumberHelpers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
const double Pi = 3.141592653589793;
}

// ---- Integers ----

int Gcd(int a, int b)
{
    if (a == 0 || b == 0)
        return 1;
    // Absolute values in 64 bits: |INT_MIN| does not fit in int32.
    int64_t x = std::llabs(int64_t(a));
    int64_t y = std::llabs(int64_t(b));
    while (y != 0) {
        const int64_t r = x % y;
        x = y;
        y = r;
    }
    // Only Gcd(INT_MIN, INT_MIN) reaches 2^31; 1 is the safe divisor then.
    return x > INT_MAX ? 1 : static_cast<int>(x);
}

int LargestSquareFactor(int n)
{
    int64_t m = std::llabs(int64_t(n));
    int64_t result = 1;
    // s runs through 4, 9, 16, ...; smaller squares are divided out first.
    int64_t s = 4;
    int64_t increment = 5;
    while (s <= m) {
        while (m % s == 0) {
            m /= s;
            result *= s;
        }
        s += increment;
        increment += 2;
    }
    return static_cast<int>(result);
}

bool IsPrime(int n)
{
    if (n < 2)
        return false;
    static const int smallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int p : smallPrimes) {
        if (n == p)
            return true;
    }
    if (n % 2 == 0)
        return false;
    for (int p : {3, 5, 7, 11, 13, 17, 19, 23}) {
        if (n % p == 0)
            return false;
    }
    if (n < 841)
        return true;
    for (int64_t d = 23; d * d <= n; d += 2) {
        if (n % d == 0)
            return false;
    }
    return true;
}

int NextPrime(int n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n < 5)
        return 5;
    if (n < 7)
        return 7;
    // 2147483647 is the largest int32 prime.
    if (n >= INT_MAX)
        return 0;
    for (int64_t c = (n % 2 == 0) ? int64_t(n) + 1 : int64_t(n) + 2; c <= INT_MAX; c += 2) {
        if (IsPrime(static_cast<int>(c)))
            return static_cast<int>(c);
    }
    return 0;
}

uint32_t ModPow(uint32_t base, uint32_t exponent, uint32_t modulus)
{
    if (modulus == 0)
        return 0;
    uint64_t b = base % modulus;
    // The term hash relies on 0 and 1 standing whatever the exponent.
    if (b <= 1)
        return static_cast<uint32_t>(b);
    uint64_t result = 1;
    while (exponent != 0) {
        if (exponent & 1u)
            result = result * b % modulus;
        b = b * b % modulus;
        exponent >>= 1;
    }
    return static_cast<uint32_t>(result);
}

int MulDivRounded(int a, int b, int c)
{
    if (c == 0)
        return -1;
    int64_t p = int64_t(a) * int64_t(b);
    const int64_t half = int64_t(c) / 2;
    if ((p >= 0) == (c > 0))
        p += half;
    else
        p -= half;
    const int64_t q = p / c;
    if (q < INT_MIN || q > INT_MAX)
        return -1;
    return static_cast<int>(q);
}

uint32_t RotateRight32(uint32_t value, int count)
{
    const unsigned shift = static_cast<unsigned>(count) & 31u;
    if (shift == 0)
        return value;
    return (value >> shift) | (value << (32u - shift));
}

int CompareIntsDescending(const void* a, const void* b)
{
    const int x = *static_cast<const int*>(a);
    const int y = *static_cast<const int*>(b);
    // Compared, not subtracted: the difference can overflow.
    return (x < y) - (x > y);
}

void SortInts(int* values, int count)
{
    if (!values || count < 2)
        return;
    qsort(values, size_t(count), sizeof(int), CompareIntsDescending);
}

// ---- Doubles ----

bool NearlyEqual(const double* a, const double* b, double tolerance)
{
    return NearlyEqual(*a, *b, tolerance);
}

bool NearlyEqual(double a, double b, double tolerance)
{
    const double d = a - b;
    return -tolerance < d && d < tolerance;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool IsNearlyInteger(double x, double tolerance)
{
    // RoundToInt clamps, so only values near an int32 pass; NaN fails both comparisons.
    const double d = x - double(RoundToInt(x));
    return -tolerance < d && d < tolerance;
}

bool IsFinite(const double* x)
{
    return std::isfinite(*x);
}

bool IsFinite(double x)
{
    return std::isfinite(x);
}

// Converts an already whole double to int32 without undefined behaviour.
static int ClampToInt(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole >= double(INT_MAX))
        return INT_MAX;
    if (whole <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

int RoundToInt(double x)
{
    // std::round rounds halves away from zero like x +- 0.5 truncated, and also gets
    // 0.49999999999999994 right, where x + 0.5 itself rounds up to 1.
    return ClampToInt(std::round(x));
}

int FloorToInt(double x)
{
    return ClampToInt(std::floor(x));
}

int CeilToInt(double x)
{
    return ClampToInt(std::ceil(x));
}

double RoundToFraction(double x, int n)
{
    if (n == 0)
        return x;
    double whole;
    double f = std::modf(x, &whole) * n;
    // The bias rounds a fraction within a millionth below a half away from zero.
    if (x >= 0)
        f = std::floor(f + 0.500001);
    else
        f = std::ceil(f - 0.500001);
    return f / n + whole;
}

double RoundToMultiple(double a, double b)
{
    if (b == 0)
        return a;
    // Rounded as a double, so quotients beyond int32 stay exact multiples.
    return b * std::round(a / b);
}

double PowInt(double x, int n)
{
    // The magnitude of INT_MIN needs 64 bits.
    uint64_t e = n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n);
    double result = 1.0;
    double b = x;
    while (e != 0) {
        if (e & 1u)
            result *= b;
        b *= b;
        e >>= 1;
    }
    if (n >= 0)
        return result;
    if (result == 0)
        return std::copysign(HUGE_VAL, result);
    return 1.0 / result;
}

// ---- Angles ----

double RadiansToDegrees(double x)
{
    return x * 180.0 / Pi;
}

double DegreesToRadians(double x)
{
    return x * Pi / 180.0;
}

double NormalizeDegrees(double x)
{
    if (x >= 0 && x < 360)
        return x;
    // fmod is exact and equals x - 360 q for the truncated quotient q, without converting
    // q to an integer (which overflows for large angles).
    const double r = std::fmod(x, 360.0);
    if (r >= 0)
        return r;
    const double a = r + 360.0;
    // A tiny negative remainder rounds up to 360 itself.
    return a >= 360.0 ? 0.0 : a;
}

double ReferenceAngle(double x)
{
    const double a = NormalizeDegrees(x);
    if (a <= 90)
        return a;
    if (a < 270)
        return std::fabs(a - 180);
    return 360 - a;
}

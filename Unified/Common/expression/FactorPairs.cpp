// FactorPairs: stepping through the factor pairs (a, b) of a fixed integer product.
#include "FactorPairs.h"

#include "ExactIntegers.h"
#include "MNumber.h"

#include <cmath>
#include <cstdint>

bool NextDivisorPair(int& a, int& b)
{
    const int64_t x = Magnitude(a);
    const int64_t y = Magnitude(b);
    // 2^31 cannot be stored back as an int.
    if (x > INT32_MAX || y > INT32_MAX)
        return false;
    a = int(x);
    b = int(y);
    const int64_t product = x * y;
    if (x == 0 || y == 0 || y == 1 || product > INT32_MAX)
        return false;
    // Every scan stays at or below the square root of the product.
    if (x < y) {
        for (int64_t d = x + 1; d * d <= product; ++d) {
            if (product % d == 0) {
                a = int(d);
                b = int(product / d);
                return true;
            }
        }
        // Past the root the next divisor is P / e for the largest divisor e below y.
        int64_t e = int64_t(std::sqrt(double(product)));
        while (e * e > product)
            --e;
        e = e < y - 1 ? e : y - 1;
        while (product % e != 0)
            --e;
        b = int(e);
        a = int(product / e);
        return true;
    }
    int64_t d = y - 1;
    while (product % d != 0)
        --d;
    b = int(d);
    a = int(product / d);
    return true;
}

bool NextFactorPair(MNumber& a, MNumber& b)
{
    if (!a.IsInteger() || !b.IsInteger())
        return false;
    const MNumber product = a * b;
    if (!product.IsInteger() || product.IsZero())
        return false;
    const int value = a.ToInt();
    if (Magnitude(product.ToInt()) > INT32_MAX || Magnitude(value) > INT32_MAX)
        return false;
    const int p = int(Magnitude(product.ToInt()));
    if (a.IsImaginary() && value == -p)
        return false;
    // Unit classes: 1 positive real, 2 negative real, 3 positive imaginary, 4 negative imaginary.
    int unitClass = a.IsReal() ? (value > 0 ? 1 : 2) : (value > 0 ? 3 : 4);
    int magnitude = int(Magnitude(value));
    if (magnitude == p) {
        magnitude = 1;
        ++unitClass;
    } else {
        int other = int(Magnitude(b.ToInt()));
        if (!NextDivisorPair(magnitude, other))
            return false;
    }
    const MNumber next((unitClass == 2 || unitClass == 4) ? -magnitude : magnitude, unitClass >= 3 ? 1 : 0);
    b = product / next;
    a = next;
    return true;
}

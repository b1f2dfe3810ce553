// ExactIntegers: the 64-bit helpers through which exact number arithmetic checks the int32 range.
#pragma once

#include <cstdint>
#include <limits>

inline bool FitsInt32(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// Greatest common divisor of the absolute values; 1 when either is 0, as for Gcd.
inline int64_t Gcd64(int64_t a, int64_t b)
{
    if (a == 0 || b == 0)
        return 1;
    uint64_t x = a < 0 ? uint64_t(0) - uint64_t(a) : uint64_t(a);
    uint64_t y = b < 0 ? uint64_t(0) - uint64_t(b) : uint64_t(b);
    while (y != 0) {
        uint64_t r = x % y;
        x = y;
        y = r;
    }
    return int64_t(x);
}

inline int64_t Magnitude(int64_t v)
{
    return v < 0 ? -v : v;
}

// a + b when the sum fits int32.
inline bool AddInt32(int32_t a, int32_t b, int32_t& sum)
{
    return !__builtin_add_overflow(a, b, &sum);
}

// a - b when the difference fits int32.
inline bool SubtractInt32(int32_t a, int32_t b, int32_t& difference)
{
    return !__builtin_sub_overflow(a, b, &difference);
}

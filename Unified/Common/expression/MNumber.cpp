// MNumber: construction, queries, comparison, normal forms and the hash.
#include "MNumber.h"

#include "ExactIntegers.h"
#include "NumberHelpers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Truncation toward zero of a double that may be NaN or beyond int32.
int TruncateToInt(double x)
{
    // Converting NaN or an out-of-range double to int is undefined in C++, so these cases are
    // settled before the cast; 3.9 gives 3 and -3.9 gives -3.
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return int(x);
}

} // namespace

// ---------------------------------------------------------------- construction

MNumber::MNumber()
    : m_kind(NumberInteger)
    , m_value(1.0)
    , m_numerator(1)
    , m_denominator(1)
    , m_integer(1)
    , m_imaginary(0)
{
}

MNumber::MNumber(int numerator, int denominator, int mixed)
    : m_kind(NumberFraction)
    , m_value(0.0)
    , m_numerator(numerator)
    , m_denominator(denominator)
    , m_integer(0)
    , m_imaginary(0)
{
    // 7/3 with mixed set becomes a mixed number, but 3/3 stays a fraction. The magnitudes are
    // taken in 64 bits because that of the smallest int32 does not fit in 32.
    if (denominator == 0)
        m_kind = NumberError;
    else if (mixed != 0 && std::llabs(int64_t(numerator)) > std::llabs(int64_t(denominator)))
        m_kind = NumberMixed;
}

// The flag is stored as 0 or 1 whatever non-zero value is passed, since operator== compares the
// stored flags directly.
MNumber::MNumber(int n, int imaginary)
    : m_kind(NumberInteger)
    , m_value(1.0)
    , m_numerator(1)
    , m_denominator(1)
    , m_integer(n)
    , m_imaginary(imaginary != 0 ? 1 : 0)
{
}

MNumber::MNumber(double x, int imaginary)
    : m_kind(NumberDecimal)
    , m_value(x)
    , m_numerator(1)
    , m_denominator(1)
    , m_integer(1)
    , m_imaginary(imaginary != 0 ? 1 : 0)
{
    Normalize();
}

void MNumber::SetInteger(int n)
{
    // The fraction and decimal fields keep their old contents; the kind makes them meaningless.
    m_kind = NumberInteger;
    m_integer = n;
    m_imaginary = 0;
}

void MNumber::MakeError()
{
    // Resets every field, the imaginary flag included, so no part of the failed value survives.
    m_kind = NumberError;
    m_value = 1.0;
    m_numerator = 1;
    m_denominator = 1;
    m_integer = 1;
    m_imaginary = 0;
}

void MNumber::MakeDecimal(double x)
{
    // The imaginary flag is kept, so an imaginary fraction that outgrows int32 becomes an
    // imaginary decimal.
    m_kind = NumberDecimal;
    m_value = x;
}

void MNumber::SetExactQuotient(int64_t n, int64_t d, int32_t fractionKind)
{
    // The sign moves to the numerator before the parts are divided: 6 / -4 becomes -6 / 4, then -3
    // / 2.
    if (d < 0) {
        // Callers pass sums of products of reduced int32 parts, well inside int64.
        n = -n;
        d = -d;
    }
    int64_t g = Gcd64(n, d);
    n /= g;
    d /= g;
    if (d == 1 && FitsInt32(n)) {
        m_kind = NumberInteger;
        m_integer = int32_t(n);
    } else if (d != 1 && FitsInt32(n) && FitsInt32(d)) {
        m_kind = fractionKind;
        m_numerator = int32_t(n);
        m_denominator = int32_t(d);
    } else {
        // Reached when a reduced part does not fit: 3000000000 / 1 becomes the decimal 3e9.
        MakeDecimal(double(n) / double(d));
    }
    // Turns a mixed kind with a small numerator, such as 3/4, into a plain fraction and clears the
    // imaginary flag of a zero result.
    Normalize();
}

bool MNumber::GetExact(int64_t& n, int64_t& d) const
{
    // Works on 64-bit copies, so the number itself is not reduced. The imaginary flag is not
    // reported, and n and d stay untouched on failure.
    switch (m_kind) {
    case NumberInteger:
        n = m_integer;
        d = 1;
        return true;
    case NumberFraction:
    case NumberMixed: {
        if (m_denominator == 0)
            return false;
        n = m_numerator;
        d = m_denominator;
        if (d < 0) {
            n = -n;
            d = -d;
        }
        int64_t g = Gcd64(n, d);
        n /= g;
        d /= g;
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------- queries

double MNumber::GetValue() const
{
    // The imaginary flag is ignored: i gives 1.0, as the integer 1 does.
    switch (m_kind) {
    case NumberDecimal:
        return m_value;
    case NumberFraction:
    case NumberMixed:
        return m_denominator != 0 ? double(m_numerator) / double(m_denominator) : 1.0;
    case NumberInteger:
        return double(m_integer);
    default:
        return 1.0;
    }
}

int MNumber::ToInt() const
{
    switch (m_kind) {
    case NumberDecimal:
        return TruncateToInt(m_value);
    case NumberFraction:
    case NumberMixed: {
        if (m_denominator == 0)
            return 1;
        // Divided in 64 bits because the smallest int32 over -1 is 2147483648, the one quotient
        // that does not fit; it is clamped to the largest int32.
        int64_t q = int64_t(m_numerator) / int64_t(m_denominator);
        return FitsInt32(q) ? int(q) : std::numeric_limits<int32_t>::max();
    }
    case NumberInteger:
        return m_integer;
    default:
        return 1;
    }
}

bool MNumber::IsZero() const
{
    switch (m_kind) {
    case NumberDecimal:
        return NearlyEqual(m_value, 0.0, ZeroTolerance);
    case NumberFraction:
    case NumberMixed:
        return m_numerator == 0;
    case NumberInteger:
        return m_integer == 0;
    default:
        return false;
    }
}

bool MNumber::IsNegative() const
{
    // Imaginary numbers count as having no sign, so -2i is not negative here.
    if (m_imaginary != 0 || m_kind == NumberError)
        return false;
    return GetValue() < 0.0;
}

bool MNumber::EqualsInteger(int n) const
{
    // The kind must already be integer: an unreduced 6/3 is not 2 here, though operator== finds
    // them equal.
    return m_kind == NumberInteger && m_integer == n && m_imaginary == 0;
}

bool MNumber::GetInteger(int& out)
{
    // The number may change form even when the answer is false: 6/4 becomes 3/2, and out is left
    // alone.
    Reduce();
    if (m_kind != NumberInteger || m_imaginary != 0)
        return false;
    out = m_integer;
    return true;
}

MNumber MNumber::GetNumerator() const
{
    // The raw part is returned as a real number, neither reduced nor given the imaginary flag, so
    // 6/-4 has the denominator -4.
    return IsFraction() ? MNumber(m_numerator, 0) : MNumber(0, 0);
}

MNumber MNumber::GetDenominator() const
{
    return IsFraction() ? MNumber(m_denominator, 0) : MNumber(0, 0);
}

bool HaveSameImaginaryFlag(const MNumber& a, const MNumber& b)
{
    return a.IsImaginary() == b.IsImaginary();
}

// 472891731^k mod (2^32 - 5), k from the bits of the value and the flag: equal values hash equally
// whatever their kind.
int32_t MNumber::HashCode() const
{
    // 1/2 and 0.5 give the same double and so the same hash. For the real integer 1, hi is
    // 0x3FF00000 and lo is 0, so k is 0x3FF0000A + 165 = 0x3FF000AF.
    double v = GetValue();
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    uint32_t hi = uint32_t(bits >> 32);
    uint32_t lo = uint32_t(bits);
    uint32_t k = hi ^ (lo + 10u);
    k += IsImaginary() ? 2979u : 165u;
    return int32_t(ModPow(472891731u, k, 4294967291u));
}

// ---------------------------------------------------------------- comparison

bool MNumber::operator==(const MNumber& other) const
{
    // The error kind's placeholder value 1.0 must not make it equal to the number 1.
    if (m_kind == NumberError || other.m_kind == NumberError)
        return m_kind == other.m_kind;
    if (m_kind == NumberInteger && other.m_kind == NumberInteger && m_imaginary == other.m_imaginary)
        return m_integer == other.m_integer;
    if (IsImaginary() != other.IsImaginary())
        return false;
    return NearlyEqual(GetValue(), other.GetValue(), ZeroTolerance);
}

bool MNumber::operator>(const MNumber& other) const
{
    return GetValue() > other.GetValue();
}

bool MNumber::operator<(const MNumber& other) const
{
    return GetValue() < other.GetValue();
}

bool MNumber::operator>=(const MNumber& other) const
{
    // Because of the tolerance, a >= b can hold together with a < b when the two nearly agree, so
    // one is not the negation of the other.
    return *this > other || NearlyEqual(GetValue(), other.GetValue(), ZeroTolerance);
}

// ---------------------------------------------------------------- normal forms

void MNumber::Normalize()
{
    switch (m_kind) {
    case NumberDecimal:
        // Truncation, not rounding: 3.0000000000000004 becomes 3, 2.9999999999999996 stays.
        if (m_value > -2147483649.0 && m_value < 2147483648.0) {
            int t = int(m_value);
            if (NearlyEqual(double(t), m_value, ZeroTolerance)) {
                m_kind = NumberInteger;
                m_integer = t;
            }
        }
        break;
    case NumberFraction:
    case NumberMixed:
        if (m_denominator == 0) {
            MakeError();
            return;
        }
        if (m_kind == NumberMixed && std::llabs(int64_t(m_numerator)) < std::llabs(int64_t(m_denominator)))
            m_kind = NumberFraction;
        // The remainder is taken in 64 bits because the smallest int32 % -1 overflows in 32. That
        // quotient, 2147483648, becomes a decimal, while -8/4 becomes the integer -2.
        if (int64_t(m_numerator) % int64_t(m_denominator) == 0) {
            int64_t q = int64_t(m_numerator) / int64_t(m_denominator);
            if (FitsInt32(q)) {
                m_kind = NumberInteger;
                m_integer = int32_t(q);
            } else {
                MakeDecimal(double(q));
            }
        }
        break;
    default:
        break;
    }
    // Zero times i is the real 0, so a zero of integer kind never leaves here flagged imaginary.
    if (m_kind == NumberInteger && m_integer == 0)
        m_imaginary = 0;
}

void MNumber::Reduce()
{
    // Settles whole quotients and zero denominators first, so the fraction left below has a
    // non-zero denominator.
    Normalize();
    if (!IsFraction())
        return;
    int64_t n = m_numerator;
    int64_t d = m_denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    int64_t g = Gcd64(n, d);
    n /= g;
    d /= g;
    if (FitsInt32(n) && FitsInt32(d)) {
        m_numerator = int32_t(n);
        m_denominator = int32_t(d);
        Normalize();
    } else {
        // Making the denominator positive can push a part out of int32: 1 over the smallest int32
        // becomes -1 / 2147483648 and ends as a decimal.
        SetExactQuotient(n, d, m_kind);
    }
}

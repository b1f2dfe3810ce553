// MNumber: negation, sums, products, quotients, roots and ratio reduction.
#include "MNumber.h"

#include "ExactIntegers.h"
#include "NumberHelpers.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NearIntegerTolerance = 1e-11;

// r^n for r >= 2, n >= 1; -1 once it passes limit.
int64_t PowerUpTo(int64_t r, int n, int64_t limit)
{
    int64_t m = 1;
    for (int k = 0; k < n; ++k) {
        if (m > limit / r)
            return -1;
        m *= r;
    }
    return m;
}

// v = outside^n x inside with the perfect n-th powers taken out; a negative v is not split.
void SplitIntegerRoot(int64_t v, int n, int64_t& outside, int64_t& inside)
{
    outside = 1;
    inside = v;
    if (v <= 1)
        return;
    if (n == 1) {
        outside = v;
        inside = 1;
        return;
    }
    for (int64_t r = 2;; ++r) {
        int64_t m = PowerUpTo(r, n, inside);
        if (m < 0 || m > inside)
            return;
        while (inside % m == 0) {
            inside /= m;
            outside *= r;
        }
    }
}

} // namespace

// ---------------------------------------------------------------- negation

MNumber MNumber::operator-() const
{
    MNumber result(*this);
    int64_t n = 0;
    int64_t d = 1;
    switch (m_kind) {
    case NumberDecimal:
        result.m_value = -m_value;
        break;
    case NumberFraction:
    case NumberMixed:
        if (GetExact(n, d))
            result.SetExactQuotient(-n, d, m_kind);
        break;
    case NumberInteger:
        if (m_integer == std::numeric_limits<int32_t>::min())
            result.MakeDecimal(-double(m_integer));
        else
            result.m_integer = -m_integer;
        break;
    default:
        break;
    }
    return result;
}

bool MNumber::Negate()
{
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    int64_t n = 0;
    int64_t d = 1;
    switch (m_kind) {
    case NumberDecimal:
        m_value = -m_value;
        return true;
    case NumberFraction:
    case NumberMixed:
        if (m_numerator != Min)
            m_numerator = -m_numerator;
        else if (m_denominator != Min)
            m_denominator = -m_denominator;
        else if (GetExact(n, d))
            SetExactQuotient(-n, d, m_kind);
        return true;
    case NumberInteger:
        if (m_integer == Min)
            MakeDecimal(-double(m_integer));
        else
            m_integer = -m_integer;
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- sums

bool AddToNumber(MNumber& a, const MNumber& b)
{
    if (a.IsImaginary() != b.IsImaginary()) {
        const MNumber& realOperand = a.IsImaginary() ? b : a;
        if (realOperand != MNumber(0, 0))
            return false;
    }
    int imaginary = (a.IsImaginary() || b.IsImaginary()) ? 1 : 0;
    int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
    if (a.IsError() || b.IsError()) {
        a.MakeError();
    } else if (a.IsDecimal() || b.IsDecimal()) {
        double x = a.GetValue() + b.GetValue();
        a.MakeDecimal(x);
        a.m_imaginary = imaginary;
        a.Reduce();
    } else if (a.GetExact(n1, d1) && b.GetExact(n2, d2)) {
        // I+I = a+b, I+F = (a d + n)/d, F1+F2 = (n1 d2 + n2 d1)/(d1 d2): one rule with d = 1 for integers.
        a.m_imaginary = imaginary;
        a.SetExactQuotient(n1 * d2 + n2 * d1, d1 * d2, NumberFraction);
    } else {
        a.MakeError();
    }
    return true;
}

bool AddNumbers(const MNumber& a, const MNumber& b, MNumber& sum)
{
    MNumber result(a);
    if (!AddToNumber(result, b))
        return false;
    sum = result;
    return true;
}

bool SubtractNumbers(const MNumber& a, const MNumber& b, MNumber& difference)
{
    return AddNumbers(a, -b, difference);
}

// ---------------------------------------------------------------- products and quotients

MNumber MNumber::operator*(const MNumber& other) const
{
    MNumber result;
    if (IsError() || other.IsError()) {
        result.MakeError();
        return result;
    }
    // i x i = -1; exactly one imaginary factor keeps the i.
    bool bothImaginary = IsImaginary() && other.IsImaginary();
    int imaginary = (IsImaginary() != other.IsImaginary()) ? 1 : 0;
    int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
    if (IsDecimal() || other.IsDecimal()) {
        double x = 0.0;
        if (IsDecimal() && other.IsFraction())
            x = double(other.m_numerator) * m_value / double(other.m_denominator);
        else if (IsFraction() && other.IsDecimal())
            x = double(m_numerator) * other.m_value / double(m_denominator);
        else
            x = GetValue() * other.GetValue();
        result.MakeDecimal(bothImaginary ? -x : x);
        result.m_imaginary = imaginary;
        result.Reduce();
    } else if (GetExact(n1, d1) && other.GetExact(n2, d2)) {
        // The sign goes in before reduction, so that -2^31 stays an integer.
        result.m_imaginary = imaginary;
        result.SetExactQuotient(bothImaginary ? -(n1 * n2) : n1 * n2, d1 * d2, NumberFraction);
    } else {
        result.MakeError();
    }
    return result;
}

MNumber& MNumber::operator*=(const MNumber& other)
{
    *this = *this * other;
    return *this;
}

MNumber MNumber::operator/(const MNumber& other) const
{
    MNumber result;
    if (other.IsZero() || IsError() || other.IsError()) {
        result.MakeError();
        return result;
    }
    // a / (b i) = -(a / b) i; (a i) / (b i) = a / b.
    bool negate = other.IsImaginary() && !IsImaginary();
    int imaginary = (IsImaginary() != other.IsImaginary()) ? 1 : 0;
    int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
    if (IsDecimal() || other.IsDecimal()) {
        double x = 0.0;
        if (IsDecimal() && other.IsFraction())
            x = double(other.m_denominator) * m_value / double(other.m_numerator);
        else
            x = GetValue() / other.GetValue();
        result.MakeDecimal(negate ? -x : x);
        result.m_imaginary = imaginary;
        result.Reduce();
    } else if (GetExact(n1, d1) && other.GetExact(n2, d2)) {
        result.m_imaginary = imaginary;
        result.SetExactQuotient(negate ? -(n1 * d2) : n1 * d2, d1 * n2, NumberFraction);
    } else {
        result.MakeError();
    }
    return result;
}

// ---------------------------------------------------------------- roots

void MNumber::SplitRoot(int n, MNumber& outside, MNumber& inside) const
{
    if (IsError()) {
        outside.MakeError();
        inside.MakeError();
        return;
    }
    // An index below 1 has no root to take out.
    if (n < 1) {
        outside = MNumber(1, 0);
        inside = *this;
        return;
    }
    int64_t num = 0, den = 1;
    if (IsDecimal()) {
        if (m_value < 0.0 && n % 2 == 0) {
            // No real even root of a negative decimal: left under the root, like a negative integer.
            outside = MNumber(1, 0);
            inside = *this;
            return;
        }
        double root = m_value < 0.0 ? -std::pow(-m_value, 1.0 / n) : std::pow(m_value, 1.0 / n);
        outside = MNumber(root, 0);
        inside = MNumber(1, 0);
    } else if (IsInteger()) {
        int64_t out = 1, in = 1;
        SplitIntegerRoot(m_integer, n, out, in);
        outside = MNumber(int(out), 0);
        inside = MNumber(int(in), 0);
    } else if (GetExact(num, den)) {
        int64_t outN = 1, inN = 1, outD = 1, inD = 1;
        SplitIntegerRoot(num, n, outN, inN);
        SplitIntegerRoot(den, n, outD, inD);
        outside.m_imaginary = 0;
        inside.m_imaginary = 0;
        outside.SetExactQuotient(outN, outD, NumberFraction);
        inside.SetExactQuotient(inN, inD, NumberFraction);
    } else {
        outside.MakeError();
        inside.MakeError();
    }
}

bool MNumber::CanSimplifyRoot(int n) const
{
    if (m_kind != NumberInteger)
        return true;
    int64_t c = m_integer;
    if (IsReal() && c < 0)
        return n == 2 || n % 2 != 0;
    // Some e^n with e >= 2 divides c; an index of 1 (or 0) divides out every c of at least 2 (or 1).
    if (n < 0)
        return false;
    if (n == 0)
        return c >= 1;
    if (n == 1)
        return c >= 2;
    for (int64_t e = 2;; ++e) {
        int64_t d = PowerUpTo(e, n, c);
        if (d < 0 || d > c)
            return false;
        if (c % d == 0)
            return true;
    }
}

// ---------------------------------------------------------------- ratios

// Both decimals: a whole ratio either way becomes that integer and 1. An integer over a decimal:
// a whole ratio becomes it over 1. Exact operands: both are scaled to coprime integers with a
// positive second one. The ratio a / b never changes; when both are imaginary both become real.
void ReduceRatio(MNumber& a, MNumber& b)
{
    auto wholeRatio = [](double x, double y, int& q) {
        if (y == 0.0)
            return false;
        double r = x / y;
        if (!IsNearlyInteger(r, NearIntegerTolerance))
            return false;
        q = RoundToInt(r);
        return true;
    };
    auto setInteger = [](MNumber& x, int v) {
        int imaginary = x.m_imaginary;
        x.SetInteger(v);
        x.m_imaginary = (v != 0) ? imaginary : 0;
    };
    bool changed = false;
    int q = 0;
    if (a.IsDecimal() && b.IsDecimal()) {
        if (wholeRatio(a.m_value, b.m_value, q)) {
            setInteger(a, q);
            setInteger(b, 1);
            changed = true;
        } else if (wholeRatio(b.m_value, a.m_value, q)) {
            setInteger(a, 1);
            setInteger(b, q);
            changed = true;
        }
    }
    if (a.IsInteger() && b.IsDecimal()) {
        if (wholeRatio(double(a.m_integer), b.m_value, q)) {
            setInteger(a, q);
            setInteger(b, 1);
            changed = true;
        }
    }
    int64_t n1 = 0, d1 = 1, n2 = 0, d2 = 1;
    if (!a.IsDecimal() && !b.IsDecimal() && a.GetExact(n1, d1) && b.GetExact(n2, d2)) {
        // a f and b f with f = d1 d2, then divided by their gcd.
        int64_t x = n1 * d2;
        int64_t y = n2 * d1;
        int64_t g = Gcd64(x, y);
        x /= g;
        y /= g;
        if (y < 0) {
            x = -x;
            y = -y;
        }
        if (FitsInt32(x) && FitsInt32(y)) {
            setInteger(a, int(x));
            setInteger(b, int(y));
            changed = true;
        }
    }
    if (changed && a.IsImaginary() && b.IsImaginary()) {
        a.m_imaginary = 0;
        b.m_imaginary = 0;
    }
}

int IntPower(int base, int exponent)
{
    uint32_t e = uint32_t(exponent);
    int64_t result = 1;
    int64_t b = base;
    while (e != 0) {
        if (e & 1u) {
            result *= b;
            if (!FitsInt32(result))
                return 0;
        }
        e >>= 1;
        if (e != 0) {
            b *= b;
            if (!FitsInt32(b))
                return 0;
        }
    }
    return int(result);
}

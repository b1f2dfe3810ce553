// MIntegerPolynomial: a dense polynomial in one unnamed variable with 32-bit integer coefficients.
#include "MIntegerPolynomial.h"

#include "CPtrList.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Coefficients stay two short of the int32 limits, so that negation and small sums never overflow.
const int64_t RangeLimit = 2147483645;

bool InRange(int64_t v)
{
    return v >= -RangeLimit && v <= RangeLimit;
}

int64_t Gcd64(int64_t a, int64_t b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// 1, the divisors between, then n itself (unless n is 1); 0 gives 1, 0. Trial division to the root.
std::vector<int64_t> PositiveDivisors(int64_t value)
{
    const int64_t n = value < 0 ? -value : value;
    if (n == 0)
        return {1, 0};
    std::vector<int64_t> low;
    std::vector<int64_t> high;
    for (int64_t d = 1; d * d <= n; ++d) {
        if (n % d == 0) {
            low.push_back(d);
            if (d != n / d)
                high.push_back(n / d);
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

} // namespace

MIntegerPolynomial::MIntegerPolynomial(int elementCount)
    : m_coefficients(nullptr)
    , m_capacity(0)
    , m_degree(-1)
{
    if (elementCount <= 0)
        return;
    m_coefficients = new int32_t[size_t(elementCount)]();
    m_capacity = elementCount;
    m_degree = elementCount - 1;
}

MIntegerPolynomial::MIntegerPolynomial(int c1, int c0)
    : MIntegerPolynomial(2)
{
    const int c[] = {c1, c0};
    InitFrom(c, 2);
}

MIntegerPolynomial::MIntegerPolynomial(int c2, int c1, int c0)
    : MIntegerPolynomial(3)
{
    const int c[] = {c2, c1, c0};
    InitFrom(c, 3);
}

MIntegerPolynomial::MIntegerPolynomial(int c3, int c2, int c1, int c0)
    : MIntegerPolynomial(4)
{
    const int c[] = {c3, c2, c1, c0};
    InitFrom(c, 4);
}

MIntegerPolynomial::MIntegerPolynomial(const MIntegerPolynomial& other)
    : MIntegerPolynomial(other.m_capacity)
{
    if (m_capacity > 0)
        std::memcpy(m_coefficients, other.m_coefficients, sizeof(int32_t) * size_t(m_capacity));
    m_degree = other.m_degree;
}

MIntegerPolynomial::~MIntegerPolynomial()
{
    delete[] m_coefficients;
}

void MIntegerPolynomial::InitFrom(const int* highestFirst, int count)
{
    for (int i = 0; i < count; ++i)
        m_coefficients[count - 1 - i] = highestFirst[i];
    m_degree = count - 1;
    TrimDegree();
}

void MIntegerPolynomial::TrimDegree()
{
    while (m_degree > 0 && m_coefficients[m_degree] == 0)
        --m_degree;
}

int MIntegerPolynomial::CountNonZero() const
{
    int n = 0;
    for (int i = 0; i <= m_degree; ++i)
        n += m_coefficients[i] != 0 ? 1 : 0;
    return n;
}

int MIntegerPolynomial::Coefficient(unsigned i) const
{
    return m_degree >= 0 && i <= unsigned(m_degree) ? m_coefficients[i] : 0;
}

void MIntegerPolynomial::SetCoefficient(unsigned i, int value)
{
    if (m_degree >= 0 && i <= unsigned(m_degree))
        m_coefficients[i] = value;
}

void MIntegerPolynomial::Negate()
{
    // Wraps like the two's complement negation it replaces; in-range values never reach INT_MIN.
    for (int i = 0; i <= m_degree; ++i)
        m_coefficients[i] = int32_t(0u - uint32_t(m_coefficients[i]));
}

bool MIntegerPolynomial::IsLeadingNegative() const
{
    return m_degree >= 0 && m_coefficients[m_degree] < 0;
}

bool MIntegerPolynomial::IsConstantNegative() const
{
    return m_degree >= 0 && m_coefficients[0] < 0;
}

bool MIntegerPolynomial::Evaluate(int x, int& value) const
{
    if (!IsValid())
        return false;
    int64_t v = m_coefficients[m_degree];
    if (!InRange(v))
        return false;
    for (int i = m_degree; i >= 1; --i) {
        v = v * x + m_coefficients[i - 1];
        if (!InRange(v))
            return false;
    }
    value = int(v);
    return true;
}

MIntegerPolynomial* MIntegerPolynomial::DivideByRoot(int a)
{
    int value = 0;
    if (m_degree < 1 || a == INT32_MIN || !Evaluate(a, value) || value != 0)
        return nullptr;
    // Horner's partial values are the quotient; Evaluate has checked that each is in range.
    for (int i = m_degree; i >= 1; --i)
        m_coefficients[i - 1] = int32_t(int64_t(m_coefficients[i]) * a + m_coefficients[i - 1]);
    std::memmove(m_coefficients, m_coefficients + 1, sizeof(int32_t) * size_t(m_degree));
    --m_degree;
    return new MIntegerPolynomial(1, -a);
}

bool MIntegerPolynomial::HasLinearFactor(int a, int b) const
{
    if (a == 0 || m_degree < 1)
        return false;
    const int64_t leading = m_coefficients[m_degree];
    if (leading % a != 0)
        return false;
    int64_t c = leading / a;
    for (int i = m_degree; i >= 1; --i) {
        const int64_t g = int64_t(b) * c + m_coefficients[i - 1];
        if (g % a != 0)
            return false;
        c = g / a;
        if (!InRange(c))
            return false;
    }
    return c == 0;
}

MIntegerPolynomial* MIntegerPolynomial::DivideByLinear(int a, int b)
{
    if (a == 1)
        return DivideByRoot(b);
    if (a == 0 || b == INT32_MIN || m_degree < 1 || !HasLinearFactor(a, b))
        return nullptr;
    int64_t c = int64_t(m_coefficients[m_degree]) / a;
    m_coefficients[m_degree] = int32_t(c);
    for (int i = m_degree; i >= 1; --i) {
        c = (int64_t(b) * c + m_coefficients[i - 1]) / a;
        Q_ASSERT(InRange(c));
        m_coefficients[i - 1] = int32_t(c);
    }
    std::memmove(m_coefficients, m_coefficients + 1, sizeof(int32_t) * size_t(m_degree));
    --m_degree;
    return new MIntegerPolynomial(a, -b);
}

bool MIntegerPolynomial::ExtractCommonFactor(CPtrList& factors)
{
    if (m_degree < 1 || m_coefficients[0] == 1 || m_coefficients[0] == -1)
        return false;
    int64_t g = m_coefficients[m_degree];
    g = g < 0 ? -g : g;
    for (int i = m_degree - 1; i >= 0 && g > 1; --i) {
        if (m_coefficients[i] != 0)
            g = Gcd64(g, m_coefficients[i]);
    }
    if (g < 1 || CountNonZero() <= 1)
        return false;
    int j = 0;
    while (j <= m_degree && m_coefficients[j] == 0)
        ++j;
    if (g == 1 && j == 0)
        return false;
    if (g > INT32_MAX)
        return false;
    MIntegerPolynomial* factor = new MIntegerPolynomial(j + 1);
    factor->m_coefficients[j] = int32_t(g);
    factors.AddTail(factor);
    for (int i = j; i <= m_degree; ++i)
        m_coefficients[i - j] = int32_t(m_coefficients[i] / g);
    m_degree -= j;
    return true;
}

bool MIntegerPolynomial::FindLinearFactors(CPtrList& factors)
{
    if (m_degree < 2)
        return true;
    if (m_degree == 2) {
        const __int128 a = m_coefficients[2];
        const __int128 b = m_coefficients[1];
        const __int128 c = m_coefficients[0];
        if (b * b - 4 * a * c < 0)
            return false;
    }
    const std::vector<int64_t> leadingDivisors = PositiveDivisors(m_coefficients[m_degree]);
    const std::vector<int64_t> constantDivisors = PositiveDivisors(m_coefficients[0]);
    const bool allPositiveQuadratic = m_degree == 2 && m_coefficients[0] > 0 && m_coefficients[1] > 0
        && m_coefficients[2] > 0;
    for (int sign = allPositiveQuadratic ? -1 : 1; sign >= -1; sign -= 2) {
        for (const int64_t k : leadingDivisors) {
            for (auto d = constantDivisors.rbegin(); d != constantDivisors.rend(); ++d) {
                const int64_t root = sign * *d;
                if (k > INT32_MAX || root > INT32_MAX || root < INT32_MIN)
                    continue;
                while (MIntegerPolynomial* factor = DivideByLinear(int(k), int(root))) {
                    factors.AddTail(factor);
                    if (m_degree < 2)
                        return true;
                }
            }
        }
    }
    return true;
}

// MIntegerPolynomial: a dense polynomial in one unnamed variable with 32-bit integer coefficients.
#include "MIntegerPolynomial.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"

#include "CPtrList.h"

#include <QtCore/QtGlobal>

#include <cstring>
#include <memory>
#include <vector>

namespace {

bool InRange(int64_t v)
{
    return v >= -MIntegerPolynomial::RangeLimit && v <= MIntegerPolynomial::RangeLimit;
}

// Gcd64 without the convention for 0 (never called with 0 here).
int64_t GcdOf(int64_t a, int64_t b)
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

// r = x - y * z in 64 bits; false on overflow.
bool SubtractProduct(int64_t x, int64_t y, int64_t z, int64_t& r)
{
    int64_t product = 0;
    return !__builtin_mul_overflow(y, z, &product) && !__builtin_sub_overflow(x, product, &r);
}

struct DivisorRecord
{
    int64_t n;
    int count;
};

// Numbers with more divisors than every smaller number: the highly composite numbers.
const DivisorRecord EvenRecords[] = {
    {1, 1}, {2, 2}, {4, 3}, {6, 4}, {12, 6}, {24, 8}, {36, 9}, {48, 10}, {60, 12}, {120, 16}, {180, 18}, {240, 20},
    {360, 24}, {720, 30}, {840, 32}, {1260, 36}, {1680, 40}, {2520, 48}, {5040, 60}, {7560, 64}, {10080, 72},
    {15120, 80}, {20160, 84}, {25200, 90}, {27720, 96}, {45360, 100}, {50400, 108}, {55440, 120}, {83160, 128},
    {110880, 144}, {166320, 160}, {221760, 168}, {277200, 180}, {332640, 192}, {498960, 200}, {554400, 216},
    {665280, 224}, {720720, 240}, {1081080, 256}, {1441440, 288}, {2162160, 320}, {2882880, 336}, {3603600, 360},
    {4324320, 384}, {6486480, 400}, {7207200, 432}, {8648640, 448}, {10810800, 480}, {14414400, 504},
    {17297280, 512}, {21621600, 576}, {32432400, 600}, {36756720, 640}, {43243200, 672}, {61261200, 720},
    {73513440, 768}, {110270160, 800}, {122522400, 864}, {147026880, 896}, {183783600, 960}, {245044800, 1008},
    {294053760, 1024}, {367567200, 1152}, {551350800, 1200}, {698377680, 1280}, {735134400, 1344},
    {1102701600, 1440}, {1396755360, 1536}, {2095133040, 1600}, {2205403200, 1680}, {2327925600, 1728},
    {2793510720, 1792}, {3491888400, 1920}, {4655851200, 2016}, {5587021440, 2048}, {6983776800, 2304}
};

// Odd numbers with more divisors than every smaller odd number.
const DivisorRecord OddRecords[] = {
    {1, 1}, {3, 2}, {9, 3}, {15, 4}, {45, 6}, {105, 8}, {225, 9}, {315, 12}, {945, 16}, {1575, 18}, {2835, 20},
    {3465, 24}, {10395, 32}, {17325, 36}, {31185, 40}, {45045, 48}, {121275, 54}, {135135, 64}, {225225, 72},
    {405405, 80}, {675675, 96}, {1576575, 108}, {2027025, 120}, {2297295, 128}, {3828825, 144}, {6891885, 160},
    {11486475, 192}, {26801775, 216}, {34459425, 240}, {43648605, 256}, {72747675, 288}, {130945815, 320},
    {218243025, 384}, {509233725, 432}, {654729075, 480}, {1003917915, 512}, {1527701175, 576}, {3011753745, 640},
    {4583103525, 720}, {5019589575, 768}
};

// Degrees up to this are tested for quadratic factors modulo small primes before the divisor search.
const int ModularTestDegree = 16;

// The primes of that test, and for each the monic quadratics x^2 + s x + t without a root modulo it.
constexpr int TestPrimes[] = {2, 3, 5, 7, 11, 13};
constexpr int TestPrimeCount = int(sizeof(TestPrimes) / sizeof(TestPrimes[0]));
constexpr int LargestTestPrime = 13;

struct IrreducibleQuadratics
{
    int count[TestPrimeCount] = {};
    unsigned char s[TestPrimeCount][LargestTestPrime * LargestTestPrime] = {};
    unsigned char t[TestPrimeCount][LargestTestPrime * LargestTestPrime] = {};

    constexpr IrreducibleQuadratics()
    {
        for (int k = 0; k < TestPrimeCount; ++k) {
            const int p = TestPrimes[k];
            for (int si = 0; si < p; ++si) {
                for (int ti = 0; ti < p; ++ti) {
                    bool root = false;
                    for (int r = 0; r < p && !root; ++r)
                        root = (r * r + si * r + ti) % p == 0;
                    if (root)
                        continue;
                    s[k][count[k]] = static_cast<unsigned char>(si);
                    t[k][count[k]] = static_cast<unsigned char>(ti);
                    ++count[k];
                }
            }
        }
    }
};

constexpr IrreducibleQuadratics Irreducibles;

// The value of the polynomial modulo p at x.
int ValueModulo(const int* c, int degree, int x, int p)
{
    int v = c[degree];
    for (int i = degree - 1; i >= 0; --i)
        v = (v * x + c[i]) % p;
    return v;
}

// Whether P has a factor of degree 2 modulo every test prime that does not divide its leading coefficient.
// False proves that no a x^2 + b x + c with a != 0 divides P over the integers: modulo such a prime a is
// not 0 (it divides the leading coefficient), so the factor keeps its degree and divides P there as well.
// Modulo p a factor of degree 2 is two roots, a double root, or a quadratic without a root.
bool HasQuadraticFactorModuloTestPrimes(const int32_t* coefficients, int degree)
{
    int reduced[ModularTestDegree + 1];
    int rest[ModularTestDegree + 1];
    for (int k = 0; k < TestPrimeCount; ++k) {
        const int p = TestPrimes[k];
        if (coefficients[degree] % p == 0)
            continue;
        for (int i = 0; i <= degree; ++i)
            reduced[i] = (coefficients[i] % p + p) % p;
        int roots = 0;
        int root = 0;
        for (int x = 0; x < p && roots < 2; ++x) {
            if (ValueModulo(reduced, degree, x, p) == 0) {
                ++roots;
                root = x;
            }
        }
        if (roots >= 2)
            continue;
        // What is left of P without its root: a root again is a double root.
        const int* left = reduced;
        int leftDegree = degree;
        if (roots == 1) {
            int carry = 0;
            for (int i = degree; i >= 1; --i) {
                carry = (carry * root + reduced[i]) % p;
                rest[i - 1] = carry;
            }
            left = rest;
            leftDegree = degree - 1;
            if (leftDegree == 2 || ValueModulo(left, leftDegree, root, p) == 0)
                continue;
        }
        // A cubic without a root has no factor of degree 2.
        bool found = false;
        if (leftDegree > 3) {
            int r[ModularTestDegree + 1];
            for (int j = 0; j < Irreducibles.count[k] && !found; ++j) {
                const int s = Irreducibles.s[k][j];
                const int t = Irreducibles.t[k][j];
                std::memcpy(r, left, sizeof(int) * size_t(leftDegree + 1));
                for (int i = leftDegree; i >= 2; --i) {
                    const int q = r[i];
                    r[i - 1] = (r[i - 1] + (p - s) * q) % p;
                    r[i - 2] = (r[i - 2] + (p - t) * q) % p;
                }
                found = r[1] == 0 && r[0] == 0;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// The quadratic search tries (value at -1, value at 0, value at 1) triples from three divisor lists; the
// budget stops it on huge coefficients with many divisors long before it could hang.
const int64_t QuadraticSearchBudget = 20000000;

} // namespace

// ---------------------------------------------------------------- construction

MIntegerPolynomial::MIntegerPolynomial(int elementCount)
    : m_coefficients(nullptr)
    , m_capacity(0)
    , m_degree(-1)
{
    if (elementCount <= 0 || elementCount > MaxDegree + 1)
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

MIntegerPolynomial::MIntegerPolynomial(const MExpression& expression, int minimumTermCount)
    : m_coefficients(nullptr)
    , m_capacity(0)
    , m_degree(-1)
{
    std::vector<const MExpression*> terms;
    if (expression.GetNodeType() == NodeTerm && minimumTermCount <= 1) {
        terms.push_back(&expression);
    } else if (expression.GetNodeType() == NodeSum && expression.GetChildCount() >= minimumTermCount) {
        for (int32_t i = 0; i < expression.GetChildCount(); ++i)
            terms.push_back(expression.GetChild(i));
    } else {
        return;
    }
    if (expression.CountVariables(false, false) > 1)
        return;
    int degree = 0;
    for (const MExpression* term : terms) {
        if (!term || term->GetNodeType() != NodeTerm)
            return;
        const MNumber c = term->GetTerm().GetCoefficient();
        if (c.GetKind() != NumberInteger || c.IsImaginary())
            return;
        // Negative powers have no element; typed huge exponents would size the array without bound.
        const int d = term->GetTerm().TotalDegree(false);
        if (d < 0 || d > MaxDegree)
            return;
        degree = d > degree ? d : degree;
    }
    std::vector<int64_t> sums(size_t(degree) + 1, 0);
    for (const MExpression* term : terms) {
        int64_t& sum = sums[size_t(term->GetTerm().TotalDegree(false))];
        sum += term->GetTerm().GetCoefficient().ToInt();
        if (!InRange(sum))
            return;
    }
    m_coefficients = new int32_t[size_t(degree) + 1];
    m_capacity = degree + 1;
    m_degree = degree;
    for (int i = 0; i <= degree; ++i)
        m_coefficients[i] = int32_t(sums[size_t(i)]);
    TrimDegree();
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

// ---------------------------------------------------------------- coefficients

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
    // Wraps like two's complement negation; in-range values never reach INT_MIN.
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

bool MIntegerPolynomial::AllCoefficientsWithin(int bound) const
{
    for (int i = 0; i <= m_degree; ++i) {
        if (!(-int64_t(bound) < m_coefficients[i] && m_coefficients[i] < int64_t(bound)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- evaluation and division

bool MIntegerPolynomial::Evaluate(int x, int& value) const
{
    if (!IsValid())
        return false;
    int64_t v = m_coefficients[m_degree];
    if (!InRange(v))
        return false;
    // |v| <= 2^31 and |x| <= 2^31 keep every step inside 64 bits.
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
    if (!InRange(c))
        return false;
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

bool MIntegerPolynomial::HasQuadraticFactor(int a, int b, int c) const
{
    if (m_degree < 2)
        return false;
    if (a == 0)
        return c != INT32_MIN && HasLinearFactor(b, -c);
    int64_t h = m_coefficients[m_degree];
    int64_t l = m_coefficients[m_degree - 1];
    for (int i = m_degree; i >= 2; --i) {
        if (h % a != 0)
            return false;
        const int64_t q = h / a;
        if (!InRange(q))
            return false;
        if (!SubtractProduct(l, b, q, h) || !SubtractProduct(m_coefficients[i - 2], c, q, l))
            return false;
    }
    return h == 0 && l == 0;
}

MIntegerPolynomial* MIntegerPolynomial::DivideByQuadratic(int a, int b, int c)
{
    if (a == 0)
        return c == INT32_MIN ? nullptr : DivideByLinear(b, -c);
    if (m_degree < 2 || !HasQuadraticFactor(a, b, c))
        return nullptr;
    int64_t h = m_coefficients[m_degree];
    int64_t l = m_coefficients[m_degree - 1];
    for (int i = m_degree; i >= 2; --i) {
        const int64_t q = h / a;
        Q_ASSERT(InRange(q));
        // The test has run the same steps without overflow.
        h = l - b * q;
        l = m_coefficients[i - 2] - c * q;
        m_coefficients[i] = int32_t(q);
    }
    std::memmove(m_coefficients, m_coefficients + 2, sizeof(int32_t) * size_t(m_degree - 1));
    m_degree -= 2;
    return new MIntegerPolynomial(a, b, c);
}

// ---------------------------------------------------------------- divisor lists

int MIntegerPolynomial::MaxDivisorCount(int64_t n)
{
    const uint64_t m = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
    const bool odd = (m & 1u) != 0;
    const DivisorRecord* records = odd ? OddRecords : EvenRecords;
    const size_t count = odd ? sizeof(OddRecords) / sizeof(OddRecords[0])
                             : sizeof(EvenRecords) / sizeof(EvenRecords[0]);
    if (m > uint64_t(records[count - 1].n)) {
        // Beyond the records (never for 32-bit coefficients): a divisor d <= sqrt(m) pairs with m / d.
        uint64_t root = 1;
        while (root < (uint64_t(1) << 32) && root * root <= m)
            ++root;
        return root >= (uint64_t(1) << 31) ? INT32_MAX : int(2 * root);
    }
    int best = 1;
    for (size_t i = 0; i < count && uint64_t(records[i].n) <= m; ++i)
        best = records[i].count;
    return best;
}

std::vector<int64_t> MIntegerPolynomial::PositiveDivisors(int64_t value)
{
    if (value == 0)
        return {1, 0};
    const uint64_t n = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::vector<int64_t> low;
    std::vector<int64_t> high;
    low.reserve(size_t(MaxDivisorCount(value)));
    // Trial division to the square root gives the same ascending list as a scan to n / 2.
    for (uint64_t d = 1; d <= n / d; ++d) {
        if (n % d == 0) {
            low.push_back(int64_t(d));
            if (d != n / d)
                high.push_back(int64_t(n / d));
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

std::vector<int64_t> MIntegerPolynomial::SignedDivisors(int64_t n)
{
    std::vector<int64_t> list = PositiveDivisors(n);
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        list.push_back(-list[i]);
    return list;
}

// ---------------------------------------------------------------- factor searches

bool MIntegerPolynomial::ExtractCommonFactor(CPtrList& factors)
{
    if (m_degree < 1 || m_coefficients[0] == 1 || m_coefficients[0] == -1)
        return false;
    int64_t g = m_coefficients[m_degree];
    g = g < 0 ? -g : g;
    for (int i = m_degree - 1; i >= 0 && g > 1; --i) {
        if (m_coefficients[i] != 0)
            g = GcdOf(g, m_coefficients[i]);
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

bool MIntegerPolynomial::FindQuadraticFactors(CPtrList& factors, int allowMiddleTerm, bool modularTest)
{
    if (m_degree < 3)
        return true;
    int atMinusOne = 0;
    int atOne = 0;
    if (!Evaluate(-1, atMinusOne) || !Evaluate(1, atOne))
        return false;
    // Without a quadratic factor the search below would find none and change nothing.
    if (modularTest && m_degree <= ModularTestDegree && !HasQuadraticFactorModuloTestPrimes(m_coefficients, m_degree))
        return true;
    // Q(-1) = w, Q(0) = c, Q(1) = v give Q = a x^2 + b x + c with a = (w + v)/2 - c, b = (v - w)/2.
    const std::vector<int64_t> atMinusOneValues = PositiveDivisors(atMinusOne);
    const std::vector<int64_t> constants = SignedDivisors(m_coefficients[0]);
    const std::vector<int64_t> atOneValues = SignedDivisors(atOne);
    int64_t budget = QuadraticSearchBudget;
    for (const int64_t w : atMinusOneValues) {
        for (const int64_t c : constants) {
            for (const int64_t v : atOneValues) {
                if (--budget < 0)
                    return true;
                if (allowMiddleTerm == 0 && w != v)
                    continue;
                const int64_t twiceMinusA = 2 * c - w - v;
                if (twiceMinusA == 0 || twiceMinusA % 2 != 0 || (w - v) % 2 != 0)
                    continue;
                const int64_t a = -twiceMinusA / 2;
                const int64_t b = (v - w) / 2;
                if (m_coefficients[m_degree] % a != 0 || !InRange(a) || !InRange(b) || !InRange(c))
                    continue;
                while (MIntegerPolynomial* factor = DivideByQuadratic(int(a), int(b), int(c))) {
                    factors.AddTail(factor);
                    if (m_degree < 3)
                        return true;
                }
            }
        }
    }
    return true;
}

MIntegerPolynomial* MIntegerPolynomial::SpreadPowers(int m) const
{
    // m * degree is the degree of the polynomial being split, within MaxDegree.
    MIntegerPolynomial* spread = new MIntegerPolynomial(m * m_degree + 1);
    for (int i = 0; i <= m_degree; ++i)
        spread->m_coefficients[i * m] = m_coefficients[i];
    spread->TrimDegree();
    return spread;
}

void MIntegerPolynomial::FactorCompletely(MIntegerPolynomial* p, CPtrList& factors, int bound, int allowMiddleTerm)
{
    p->Factor(factors, bound, allowMiddleTerm);
    // A constant other than 1 is still a factor of the product (it can come from the content of y).
    if (p->m_degree > 0 || p->m_coefficients[0] != 1)
        factors.AddTail(p);
    else
        delete p;
}

bool MIntegerPolynomial::FactorBiquadratic(CPtrList& factors, int bound, int allowMiddleTerm)
{
    if (m_degree < 4 || m_degree % 2 != 0)
        return false;
    const int m = m_degree / 2;
    for (int i = 1; i < m_degree; ++i) {
        if (i != m && m_coefficients[i] != 0)
            return false;
    }
    MIntegerPolynomial q(m_coefficients[2 * m], m_coefficients[m], m_coefficients[0]);
    CPtrList found;
    q.ExtractCommonFactor(found);
    if (q.m_degree == 2 && (bound <= 0 || q.AllCoefficientsWithin(bound))) {
        if (!q.FactorBiquadratic(found, bound, allowMiddleTerm)) {
            q.FindLinearFactors(found);
            q.FindQuadraticFactors(found, allowMiddleTerm);
        }
    }
    if (found.IsEmpty())
        return false;
    // P(x) = Q(x^m): every factor of Q and the cofactor left in it become polynomials in x^m, and each
    // is factored in turn; the first factor and the cofactor are the two halves of the split.
    std::vector<std::unique_ptr<MIntegerPolynomial>> halves;
    while (!found.IsEmpty())
        halves.emplace_back(static_cast<MIntegerPolynomial*>(found.RemoveHead()));
    std::vector<MIntegerPolynomial*> spread;
    for (const std::unique_ptr<MIntegerPolynomial>& half : halves)
        spread.push_back(half->SpreadPowers(m));
    spread.push_back(q.SpreadPowers(m));
    for (MIntegerPolynomial* half : spread)
        FactorCompletely(half, factors, bound, allowMiddleTerm);
    m_coefficients[0] = 1;
    m_degree = 0;
    return true;
}

bool MIntegerPolynomial::Factor(CPtrList& factors, int bound, int allowMiddleTerm)
{
    ExtractCommonFactor(factors);
    if (m_degree > 1 && (bound <= 0 || AllCoefficientsWithin(bound))
        && !FactorBiquadratic(factors, bound, allowMiddleTerm)) {
        FindLinearFactors(factors);
        FindQuadraticFactors(factors, allowMiddleTerm);
    }
    return true;
}

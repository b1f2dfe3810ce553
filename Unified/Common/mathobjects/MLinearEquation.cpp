// MLinearEquation: the line a x + b y = c with integer coefficients.
#include "MLinearEquation.h"

#include "MEquation.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

#include <climits>
#include <numeric>

IMPLEMENT_SERIAL(MLinearEquation, CObject, 1)

namespace {

const int32_t LinearEquationVersion = 1;
const MSimplifyMode StandardMode = MSimplifyMode::Standard;

// The denominator that clears a constant: a quotient's denominator, or the denominator of a leaf's
// fractional coefficient (the standard pass may keep 1/2 as a leaf); false when there is none.
bool ClearingDenominator(const MExpression& e, MExpression& out)
{
    if (e.GetNodeType() == NodeQuotient)
        return e.GetDenominator(out);
    if (e.GetNodeType() == NodeTerm) {
        const MNumber coefficient = e.GetTerm().GetCoefficient();
        if (coefficient.IsFraction()) {
            out = MExpression(coefficient.GetDenominator());
            return true;
        }
    }
    return false;
}

bool IsConstantWithoutRoots(const MExpression& e)
{
    return e.CountVariables(false, false) == 0 && e.IsFreeOfRadicals(true);
}

} // namespace

// ---------------------------------------------------------------- construction

MLinearEquation::MLinearEquation()
    : m_a(0)
    , m_b(0)
    , m_c(0)
{
}

MLinearEquation::MLinearEquation(int32_t a, int32_t b, int32_t c)
    : m_a(a)
    , m_b(b)
    , m_c(c)
{
}

MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& k)
    : MLinearEquation()
{
    MExpression m(slope);
    m.Simplify(StandardMode);
    if (m.IsLegal())
        SetFromExpressions(-m, MExpression(1), k);
    else
        SetFromExpressions(MExpression(1), MExpression(0), k);
}

MLinearEquation::MLinearEquation(const MLinearEquation& other)
    : CObject()
    , m_a(other.m_a)
    , m_b(other.m_b)
    , m_c(other.m_c)
{
}

MLinearEquation& MLinearEquation::operator=(const MLinearEquation& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    return *this;
}

MLinearEquation::~MLinearEquation() = default;

void MLinearEquation::SetFromExpressions(const MExpression& A, const MExpression& B, const MExpression& C)
{
    if (!IsConstantWithoutRoots(A) || !IsConstantWithoutRoots(B) || !IsConstantWithoutRoots(C))
        return;
    MExpression parts[3] = {A, B, C};
    MExpression D(1);
    for (MExpression& part : parts) {
        part.Simplify(StandardMode);
        MExpression denominator;
        if (ClearingDenominator(part, denominator))
            D *= denominator;
    }
    D.Simplify(StandardMode);
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        MExpression cleared = parts[i] * D;
        cleared.Simplify(StandardMode);
        // A value that is still no integer (a decimal such as 0.5, an overflow) leaves the line as it was.
        if (!cleared.GetIntegerConstant(values[i]) && !cleared.GetReducedInteger(values[i]))
            return;
    }
    m_a = values[0];
    m_b = values[1];
    m_c = values[2];
    Normalize();
}

// ---------------------------------------------------------------- queries

void MLinearEquation::GetCoefficients(int32_t& a, int32_t& b, int32_t& c) const
{
    a = m_a;
    b = m_b;
    c = m_c;
}

void MLinearEquation::GetSlope(MExpression& out) const
{
    // -INT_MIN does not fit an int: the coefficient's negation is left to the expression.
    out = (-MExpression(int(m_a))) / MExpression(int(m_b));
    out.Simplify(StandardMode);
}

void MLinearEquation::GetIntercept(MExpression& out) const
{
    out = MExpression(int(m_c)) / MExpression(int(m_b));
    out.Simplify(StandardMode);
}

void MLinearEquation::ToEquation(MEquation& out, const MExpression* x) const
{
    const MExpression X = x ? *x : MExpression(MTerm('x', 1));
    const MExpression Y(MTerm('y', 1));
    MExpression m;
    MExpression k;
    GetSlope(m);
    GetIntercept(k);
    if (!m.IsLegal()) {
        // Simplified, so that x = 3 does not show as x = 3/1.
        MExpression value = MExpression(int(m_c)) / MExpression(int(m_a));
        value.Simplify(StandardMode);
        out = MEquation(X, value);
        return;
    }
    if (m.EqualsInteger(0))
        out = MEquation(Y, k);
    else if (k.EqualsInteger(0))
        out = MEquation(Y, m * X);
    else
        out = MEquation(Y, m * X + k);
}

void MLinearEquation::Normalize()
{
    int64_t g = 0;
    if (m_a == 0 && m_c == 0) {
        g = m_b;
    } else if (m_b == 0 && m_c == 0) {
        g = m_a;
    } else {
        // The divisor of the non-zero ones, in 64 bits: |INT_MIN| does not fit an int.
        for (const int32_t v : {m_a, m_b, m_c}) {
            if (v != 0)
                g = std::gcd(g, v < 0 ? -int64_t(v) : int64_t(v));
        }
    }
    if (g > 1) {
        m_a = int32_t(m_a / g);
        m_b = int32_t(m_b / g);
        m_c = int32_t(m_c / g);
    }
    // INT_MIN has no negation in int32; such a line keeps its signs.
    if (m_a < 0 && m_a != INT32_MIN && m_b != INT32_MIN && m_c != INT32_MIN) {
        m_a = -m_a;
        m_b = -m_b;
        m_c = -m_c;
    }
}

// ---------------------------------------------------------------- archive

void MLinearEquation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(LinearEquationVersion);
        ar.WriteInt32(m_a);
        ar.WriteInt32(m_b);
        ar.WriteInt32(m_c);
        return;
    }
    if (ReadCheckedInt32(ar) > LinearEquationVersion)
        ThrowFutureVersionException();
    const int32_t a = ReadCheckedInt32(ar);
    const int32_t b = ReadCheckedInt32(ar);
    m_c = ReadCheckedInt32(ar);
    m_a = a;
    m_b = b;
}

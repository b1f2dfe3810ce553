// MTerm: construction, the normal form, comparison and the arithmetic of terms.
#include "MTerm.h"

#include "TextHelpers.h"

#include <optional>
#include <utility>

namespace {

bool IsNormalEntry(const MVariableEntry& entry)
{
    return entry.GetCode() != VariableI && !entry.HasSubscript() && entry.GetExponent() > 0;
}

} // namespace

// ---------------------------------------------------------------- construction

MTerm::MTerm()
    : m_coefficient(0, 0)
    , m_state(TermStateNormal)
{
}

MTerm::MTerm(int n)
    : m_coefficient(n, 0)
    , m_state(TermStateNormal)
{
}

MTerm::MTerm(const MNumber& c)
    : m_coefficient(c)
    , m_state(c.IsInteger() ? TermStateNormal : TermStateDirty)
{
}

MTerm::MTerm(const MVariableEntry& entry)
    : m_coefficient(1, 0)
    , m_state(TermStateDirty)
{
    m_variables.Append(entry);
}

// A zero coefficient must lose its variables, so 0 x is not taken as normal.
MTerm::MTerm(const MNumber& c, const MVariableEntry& entry)
    : m_coefficient(c)
    , m_state(c.IsInteger() && !c.IsZero() && IsNormalEntry(entry) ? TermStateNormal : TermStateDirty)
{
    m_variables.Append(entry);
}

// x^0 is not normal (the entry must go), so it starts in state 45.
MTerm::MTerm(char letter, int exponent)
    : m_coefficient(0, 0)
    , m_state(TermStateNormal)
{
    if (!IsLetter(letter) || letter == char(VariableI))
        return;
    m_coefficient = MNumber(1, 0);
    m_variables.Append(MVariableEntry(uint8_t(letter), exponent));
    if (exponent == 0)
        m_state = TermStateDirty;
}

MTerm::MTerm(int symbolCode, int exponent, int coefficient)
    : m_coefficient(0, 0)
    , m_state(TermStateNormal)
{
    if (!IsSymbolCode(symbolCode))
        return;
    m_coefficient = MNumber(coefficient, 0);
    m_variables.Append(MVariableEntry(uint8_t(symbolCode), exponent));
    if (exponent == 0 || coefficient == 0)
        m_state = TermStateDirty;
}

MTerm::MTerm(MTerm&& other) noexcept
    : MPrintable(other)
    , m_coefficient(other.m_coefficient)
    , m_variables(std::move(other.m_variables))
    , m_state(other.m_state)
    , m_layoutValid(other.m_layoutValid)
    , m_cachedExtent(other.m_cachedExtent)
{
}

MTerm& MTerm::operator=(MTerm&& other) noexcept
{
    if (this == &other)
        return *this;
    m_coefficient = other.m_coefficient;
    m_variables = std::move(other.m_variables);
    m_state = other.m_state;
    m_layoutValid = other.m_layoutValid;
    m_cachedExtent = other.m_cachedExtent;
    return *this;
}

void MTerm::MarkChanged()
{
    m_state = TermStateDirty;
    m_layoutValid = 0;
}

void MTerm::MakeZero()
{
    m_coefficient = MNumber(0, 0);
    m_variables.Clear();
    m_state = TermStateNormal;
    m_layoutValid = 0;
}

void MTerm::SetNormalisedState(bool normalised)
{
    m_state = normalised ? TermStateNormal : TermStateDirty;
}

void MTerm::SetCachedExtent(const MPrintExtent& extent)
{
    m_cachedExtent = extent;
    m_layoutValid = 1;
}

const MTerm& MTerm::NormalForm(std::optional<MTerm>& scratch) const
{
    if (m_state == TermStateNormal)
        return *this;
    scratch.emplace(*this);
    scratch->Normalize(MSimplifyMode::Shortest);
    return *scratch;
}

// ---------------------------------------------------------------- normal form and comparison

// 3i^2 becomes -3, 2i^3 becomes -2i and i^4 x becomes x; an i with a negative exponent stays.
void MTerm::Normalize(MSimplifyMode mode)
{
    if (m_state == TermStateNormal)
        return;
    if (m_coefficient.IsZero()) {
        m_coefficient = MNumber(0, 0);
        m_variables.Clear();
    }
    // The list is normalised with the caller's mode before i is looked up, so that mode reaches
    // the subscripts.
    m_variables.Normalize(mode);
    int k = GetExponent(VariableI);
    if (k > 0) {
        const MNumber i(1, 1);
        switch (k % 4) {
        case 1:
            m_coefficient *= i;
            break;
        case 2:
            m_coefficient.Negate();
            break;
        case 3:
            m_coefficient.Negate();
            m_coefficient *= i;
            break;
        default:
            break;
        }
        m_variables.SetExponent(VariableI, 0);
    }
    m_coefficient.Reduce();
    m_variables.Normalize(mode);
    m_state = TermStateNormal;
    m_layoutValid = 0;
}

// Two terms in state 40, nearly every pair compared, make no scratch terms and no call to set them up.
bool MTerm::IsEqualNormalised(const MTerm& other) const
{
    std::optional<MTerm> left;
    std::optional<MTerm> right;
    const MTerm& a = NormalForm(left);
    const MTerm& b = other.NormalForm(right);
    return a.m_coefficient == b.m_coefficient && a.m_variables.IsEqual(b.m_variables);
}

bool LikeTerms(const MTerm& a, const MTerm& b)
{
    // Normalising a term in state 40 changes nothing, so normalised copies serve every case; a term
    // already in that state is compared as it is (sums of many terms compare every pair).
    if (a.m_state == TermStateNormal && b.m_state == TermStateNormal)
        return a.m_variables.IsEqual(b.m_variables) && HaveSameImaginaryFlag(a.m_coefficient, b.m_coefficient);
    return MTerm::LikeNormalised(a, b);
}

bool MTerm::LikeNormalised(const MTerm& a, const MTerm& b)
{
    std::optional<MTerm> copyA;
    std::optional<MTerm> copyB;
    const MTerm& x = a.NormalForm(copyA);
    const MTerm& y = b.NormalForm(copyB);
    return x.GetVariables().IsEqual(y.GetVariables())
        && HaveSameImaginaryFlag(x.GetCoefficient(), y.GetCoefficient());
}

// ---------------------------------------------------------------- arithmetic

void MTerm::MultiplyBy(const MTerm& other)
{
    if (m_coefficient.IsZero() || other.m_coefficient.IsZero()) {
        MakeZero();
        return;
    }
    m_coefficient *= other.m_coefficient;
    if (other.m_variables.GetCount() > 0)
        m_variables.MultiplyBy(other.m_variables);
    MarkChanged();
    Normalize(MSimplifyMode::Shortest);
}

MTerm MTerm::Multiply(const MTerm& other) const
{
    MTerm product(*this);
    product.m_coefficient *= other.m_coefficient;
    product.m_variables.MultiplyBy(other.m_variables);
    product.MarkChanged();
    product.Normalize(MSimplifyMode::Shortest);
    return product;
}

bool AddLikeTerm(MTerm& a, const MTerm& b)
{
    a.Normalize(MSimplifyMode::Shortest);
    MTerm addend(b);
    addend.Normalize(MSimplifyMode::Shortest);
    if (!AddToNumber(a.m_coefficient, addend.m_coefficient))
        return false;
    a.MarkChanged();
    a.Normalize(MSimplifyMode::Shortest);
    return true;
}

void CancelCommonFactors(MTerm& a, MTerm& b)
{
    ReduceRatio(a.m_coefficient, b.m_coefficient);
    CancelCommonVariables(a.m_variables, b.m_variables);
    a.MarkChanged();
    b.MarkChanged();
    a.Normalize(MSimplifyMode::Shortest);
    b.Normalize(MSimplifyMode::Shortest);
}

bool VariablesDivide(const MTerm& a, const MTerm& b)
{
    MVariableList dividend(a.m_variables);
    MVariableList divisor(b.m_variables);
    CancelCommonVariables(dividend, divisor);
    return divisor.GetCount() == 0;
}

// a / b with b's variables cancelled against a's; the coefficients are divided as they stand.
MTerm MTerm::Quotient(const MTerm& a, const MTerm& b)
{
    MTerm result(a.m_coefficient / b.m_coefficient);
    result.m_variables = a.m_variables;
    MVariableList denominator(b.m_variables);
    CancelCommonVariables(result.m_variables, denominator);
    result.MarkChanged();
    result.Normalize(MSimplifyMode::Shortest);
    return result;
}

bool DivideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!VariablesDivide(a, b))
        return false;
    out = MTerm::Quotient(a, b);
    return true;
}

bool IsUnitRatio(const MTerm& a, const MTerm& b)
{
    MTerm x(a);
    MTerm y(b);
    CancelCommonFactors(x, y);
    if (y.IsEqual(MTerm(1)) || y.IsEqual(MTerm(-1)))
        return true;
    return (x.m_coefficient.IsDecimal() || y.m_coefficient.IsDecimal()) && y.m_variables.GetCount() == 0;
}

bool DivideIfUnitRatio(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!IsUnitRatio(a, b))
        return false;
    out = MTerm::Quotient(a, b);
    return true;
}

// -6x^2 and 4x give 2x; 0.5x and 1.5 give 0.5.
MTerm& GreatestCommonTerm(MTerm& out, const MTerm& a, const MTerm& b)
{
    MTerm rest(a);
    MTerm other(b);
    CancelCommonFactors(rest, other);
    MTerm common(1);
    DivideIfUnitRatio(a, rest, common);
    if (common.m_coefficient < MNumber(0, 0)) {
        common.m_coefficient *= MNumber(-1, 0);
        common.MarkChanged();
        common.Normalize(MSimplifyMode::Shortest);
    }
    out = common;
    return out;
}

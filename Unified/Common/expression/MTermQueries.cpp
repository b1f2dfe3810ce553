// MTerm: the coefficient, the variables, queries, the hash and the archive record.
#include "MTerm.h"

#include "NumberHelpers.h"

#include "CArchive.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- coefficient

void MTerm::SetCoefficient(const MNumber& number)
{
    m_coefficient = number;
    MarkChanged();
}

// The state is kept (a normal term stays normal); only the cached layout is dropped.
void MTerm::MakeCoefficientUnit()
{
    // The sign and size go but the kind stays: -5 becomes 1, and 5i becomes i.
    m_coefficient = MNumber(1, m_coefficient.IsImaginary() ? 1 : 0);
    m_layoutValid = 0;
}

bool MTerm::NegateCoefficient()
{
    if (!m_coefficient.Negate())
        return false;
    m_layoutValid = 0;
    return true;
}

void MTerm::ClearToRealCoefficient()
{
    m_coefficient.MakeReal();
    m_variables.Clear();
    MarkChanged();
}

// ---------------------------------------------------------------- variables

void MTerm::SetVariables(const MVariableList& variables)
{
    m_variables = variables;
    MarkChanged();
}

// The list's GetExponent for the variable without a subscript, with no entry made to look for it: values
// and normal forms ask for e, pi and i of every leaf.
int MTerm::GetExponent(uint8_t code) const
{
    // The loop below stops at the first match, so its answer is the whole exponent only when the
    // list holds one entry for the variable; that is why the list is normalized first, even in
    // this const method.
    m_variables.Normalize(MSimplifyMode::Shortest);
    const int n = m_variables.GetCount();
    for (int i = 0; i < n; ++i) {
        const MVariableEntry& entry = m_variables.EntryAt(i);
        if (entry.GetCode() == code && !entry.HasSubscript())
            return entry.GetExponent();
    }
    // A variable that is absent reads the same as one with exponent 0; x_1 does not count as x.
    return 0;
}

bool MTerm::SetExponent(uint8_t code, int32_t exponent)
{
    m_layoutValid = 0;
    return m_variables.SetExponent(code, exponent);
}

bool MTerm::SetExponent(const MVariableEntry& entry)
{
    m_layoutValid = 0;
    return m_variables.SetExponent(entry);
}

void MTerm::GetVariableCodes(int& count, char* buffer, int bufferSize) const
{
    m_variables.GetVariableCodes(count, buffer, bufferSize, false, false);
}

uint8_t MTerm::HighestPowerCode(bool skipE) const
{
    MVariableEntry entry;
    return m_variables.HighestPower(entry, skipE).GetCode();
}

bool MTerm::HighestPowerEntry(MVariableEntry& entry, bool skipE) const
{
    MVariableEntry highest;
    if (m_variables.HighestPower(highest, skipE).GetCode() == VariableNone)
        return false;
    entry = highest;
    return true;
}

std::vector<MVariableEntry> MTerm::GetVariableEntries(bool keepExponents) const
{
    m_variables.Normalize(MSimplifyMode::Shortest);
    std::vector<MVariableEntry> entries = m_variables.CopyEntries(false, false, false);
    if (!keepExponents) {
        for (MVariableEntry& entry : entries)
            entry.SetExponent(1);
    }
    return entries;
}

MTerm MTerm::GetVariablePart(bool skipE, bool skipPi) const
{
    MTerm part(*this);
    part.m_coefficient = MNumber(1, 0);
    if (skipE)
        part.m_variables.SetExponent(VariableE, 0);
    if (skipPi)
        part.m_variables.SetExponent(SymbolPi, 0);
    part.m_layoutValid = 0;
    return part;
}

// The result starts from the whole coefficient and takes over only positive powers of pi and e: 3
// PI^2 x gives 3 PI^2, while PI^-1 is left out. The flags come in the opposite order to those of
// GetVariablePart, and as both are bool a swapped call still compiles.
MTerm MTerm::GetConstantPart(bool skipPi, bool skipE) const
{
    MTerm part(m_coefficient);
    int piExponent = GetExponent(SymbolPi);
    int eExponent = GetExponent(VariableE);
    if (!skipPi && piExponent > 0)
        part.m_variables.Append(MVariableEntry(SymbolPi, piExponent));
    if (!skipE && eExponent > 0)
        part.m_variables.Append(MVariableEntry(VariableE, eExponent));
    // The entries were appended straight to the list, so the term has to be marked changed before
    // it is normalized.
    part.MarkChanged();
    part.Normalize(MSimplifyMode::Shortest);
    return part;
}

// ---------------------------------------------------------------- queries

bool MTerm::HasVariables(bool countImaginary) const
{
    return m_variables.GetCount() > 0 || (countImaginary && m_coefficient.IsImaginary());
}

bool MTerm::IsImaginary() const
{
    std::optional<MTerm> scratch;
    return NormalForm(scratch).m_coefficient.IsImaginary();
}

bool MTerm::IsPlainReal(bool allowPiAndE) const
{
    // NormalForm may return a reference into scratch, so scratch has to outlive term.
    std::optional<MTerm> scratch;
    const MTerm& term = NormalForm(scratch);
    if (term.m_coefficient.IsImaginary())
        return false;
    if (allowPiAndE)
        return true;
    // Only positive powers count against the term, and other variables are not looked at: x
    // passes, PI fails, PI^-1 passes.
    return term.GetExponent(SymbolPi) <= 0 && term.GetExponent(VariableE) <= 0;
}

bool MTerm::EqualsInteger(int n) const
{
    return m_variables.GetCount() == 0 && m_coefficient.EqualsInteger(n);
}

bool MTerm::IsIntegerConstant() const
{
    return m_variables.GetCount() == 0 && m_coefficient.IsReal() && m_coefficient.IsInteger();
}

bool MTerm::GetIntegerValue(int& out) const
{
    if (!IsIntegerConstant())
        return false;
    MNumber value(m_coefficient);
    return value.GetInteger(out);
}

int MTerm::Size() const
{
    // A coefficient other than 1 counts as one more part: 3xy has size 3, xy has 2, and a bare 1
    // is raised from 0 to 1.
    int size = m_variables.GetCount() + (m_coefficient != MNumber(1, 0) ? 1 : 0);
    return std::max(size, 1);
}

double MTerm::NumericMagnitude() const
{
    MVariableEntry highest;
    m_variables.HighestPower(highest, false);
    // The coefficient counts by absolute value, the exponent with its sign: -7x^3 gives 7, 2x^9
    // gives 9.
    return std::max(std::fabs(m_coefficient.GetValue()), double(highest.GetExponent()));
}

// The coefficient's hash to the power of the list hash rotated right by 5, modulo 2^32 - 5.
int32_t MTerm::HashCode() const
{
    // A list hash of 32 rotates to 1, for example, which leaves the coefficient's hash itself,
    // reduced by the modulus.
    uint32_t exponent = RotateRight32(uint32_t(m_variables.HashCode()), 5);
    return int32_t(ModPow(uint32_t(m_coefficient.HashCode()), exponent, 4294967291u));
}

// ---------------------------------------------------------------- archive record

void MTerm::Store(CArchive& ar) const
{
    // Load reads the coefficient, the list and the state in this same order, so the two have to
    // change together.
    MNumber::Store(ar, m_coefficient);
    m_variables.Store(ar);
    ar.WriteInt32(m_state);
}

// Read into copies first, so that a damaged record leaves the term as it was.
void MTerm::Load(CArchive& ar)
{
    MNumber coefficient(m_coefficient);
    MNumber::Load(ar, coefficient);
    MVariableList variables;
    variables.Load(ar);
    int32_t state = ar.ReadInt32();
    m_coefficient = coefficient;
    m_variables = std::move(variables);
    m_state = state;
    // The layout is not part of the record, and the old extent belongs to the replaced term.
    m_layoutValid = 0;
}

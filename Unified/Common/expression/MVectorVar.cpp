// MVectorVar: a vector named by a letter (with an optional subscript) or by a multi-character name.
#include "MVectorVar.h"

#include "MMathObject.h"
#include "MTerm.h"
#include "StringHelpers.h"
#include "TextHelpers.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MLoadingFutureVersionException.h"

// Keeps a vector's value and moves it between text, archive and hash. A vector has two forms, a
// variable entry or a name, and a non-empty m_name wins in the text, validity and hash methods,
// while IsEqual and GetMaxValue read m_variable alone. SetFromText chooses the form, and Serialize
// carries both.
IMPLEMENT_SERIAL(MVectorVar, CObject, 1)

namespace {

const int32_t VectorVarVersion = 1;

} // namespace

// The default letter is the character "0".
MVectorVar::MVectorVar()
    : m_variable('0', 1, nullptr)
{
}

MVectorVar::MVectorVar(char code, MMathObject* subscript)
    : m_variable(code, 1, subscript)
{
}

MVectorVar::MVectorVar(const MVectorVar& other)
    : CObject()
    , m_variable(other.m_variable)
    , m_name(other.m_name)
{
}

MVectorVar::~MVectorVar() = default;

MVectorVar& MVectorVar::operator=(const MVectorVar& other)
{
    if (&other != this) {
        m_variable = other.m_variable;
        m_name = other.m_name;
    }
    return *this;
}

bool MVectorVar::IsEqual(const MVectorVar& other) const
{
    return m_variable.IsSameVariable(other.m_variable);
}

bool MVectorVar::IsValid() const
{
    // The signed cast turns codes from 128 to 255 negative, so 200 reads as -56 and fails, as 0
    // does.
    return !m_name.IsEmpty() || (static_cast<signed char>(m_variable.GetCode()) > 0 && m_variable.GetExponent() == 1);
}

bool MVectorVar::HasSubscriptOnly() const
{
    return m_name.IsEmpty() && m_variable.HasSubscript();
}

bool MVectorVar::SetFromText(const CString& text)
{
    if (text.GetLength() == 1 && IsLetter(text[0])) {
        m_variable = MVariableEntry(uint8_t(text[0]), 1);
        // A name left in place would hide the new letter from ToText and HashCode.
        m_name = CString();
        return true;
    }
    MTerm term;
    // The count is tested before GetEntry(0), so the entry exists when it is read. Text that fails
    // here can still become a name below.
    if (term.ParseText(text.GetString()) && term.GetCoefficient().EqualsInteger(1)
        && term.GetVariables().CountVariables(false, false) == 1 && term.GetVariables().GetEntry(0).GetExponent() == 1) {
        m_variable = term.GetVariables().GetEntry(0);
        m_name = CString();
        return true;
    }
    if (text.GetLength() >= 2 && IsLetter(text[0])) {
        m_name = text;
        return true;
    }
    // Neither field has changed on this path, so the vector keeps its former value.
    return false;
}

CString MVectorVar::ToText() const
{
    return m_name.IsEmpty() ? m_variable.ToReadableText() : m_name;
}

CString MVectorVar::ToReadableText() const
{
    return "vector(" + (m_name.IsEmpty() ? MTerm(m_variable).ToText() : m_name) + ")";
}

void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(VectorVarVersion);
        m_variable.Store(ar);
        ar.WriteString(m_name);
        return;
    }
    // Loading reads in the order of storing: version, variable, name. A later version throws
    // before either member is touched.
    if (ar.ReadInt32() > VectorVarVersion)
        ThrowFutureVersionException();
    m_variable.Load(ar);
    ar.ReadString(m_name);
}

int32_t MVectorVar::HashCode() const
{
    if (!m_name.IsEmpty())
        return int32_t(uint32_t(HashString(m_name)) * 1001u);
    const int32_t code = int8_t(m_variable.GetCode());
    // Unsigned arithmetic wraps where signed would overflow. Code 97 gives 9701261, and a
    // subscript hash of 5 lowers it to 9701216.
    uint32_t h = uint32_t(code) * 100013u;
    if (const MMathObject* subscript = m_variable.GetSubscript())
        h -= 9u * uint32_t(subscript->HashCode());
    return int32_t(h);
}

bool MVectorVar::GetMaxValue(double& value) const
{
    if (const MMathObject* subscript = m_variable.GetSubscript())
        return subscript->GetMaxValue(value);
    value = 0;
    return true;
}

// MVariableEntry: ownership, comparison, readable text and the entry record.
#include "MVariableEntry.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"

namespace {

// Store writes this number first, and Load refuses a record with a higher one.
constexpr int32_t EntryRecordVersion = 1;

} // namespace

MVariableEntry::MVariableEntry(MVariableEntry&& other) noexcept
    : m_code(other.m_code)
    , m_exponent(other.m_exponent)
    , m_subscript(other.m_subscript)
{
    // The pointer has to be given up here, or both destructors would delete the same subscript.
    other.m_subscript = nullptr;
}

MVariableEntry& MVariableEntry::AssignWithSubscripts(const MVariableEntry& other)
{
    if (this == &other)
        return *this;
    // Copy before deleting, so that a copy that throws leaves this entry intact.
    MMathObject* copy = CopySubscript(other.m_subscript);
    DeleteSubscript(m_subscript);
    m_subscript = copy;
    m_code = other.m_code;
    m_exponent = other.m_exponent;
    return *this;
}

MVariableEntry& MVariableEntry::operator=(MVariableEntry&& other) noexcept
{
    // Without this test a self-move would delete the subscript and end with none.
    if (this == &other)
        return *this;
    DeleteSubscript(m_subscript);
    m_subscript = other.m_subscript;
    other.m_subscript = nullptr;
    m_code = other.m_code;
    m_exponent = other.m_exponent;
    return *this;
}

void MVariableEntry::SetSubscript(MMathObject* subscript)
{
    // Passing the subscript already held must not delete it, or the entry would keep a pointer to
    // a dead object.
    if (subscript == m_subscript)
        return;
    DeleteSubscript(m_subscript);
    m_subscript = subscript;
}

bool MVariableEntry::IsSameVariable(const MVariableEntry& other) const
{
    if (m_code != other.m_code)
        return false;
    // One subscript missing makes the variables differ, so x and x_1 do not match; past this point
    // both pointers can be dereferenced.
    if (!m_subscript || !other.m_subscript)
        return !m_subscript && !other.m_subscript;
    return SubscriptsEqual(*m_subscript, *other.m_subscript);
}

// THETA with subscript 2 and exponent 3 reads THETA_2^3.
CString MVariableEntry::ToReadableText() const
{
    CString text = IsSymbol() ? SymbolName(m_code) : CString(char(m_code));
    if (m_subscript) {
        text += "_";
        text += SubscriptPlainText(*m_subscript);
    }
    if (m_exponent != 1) {
        CString power;
        power.Format("^%i", m_exponent);
        text += power;
    }
    return text;
}

void MVariableEntry::Store(CArchive& ar) const
{
    ar.WriteInt32(EntryRecordVersion);
    ar.WriteInt8(int8_t(m_code));
    ar.WriteInt32(m_exponent);
    // The flag tells Load whether a subscript record follows.
    ar.WriteInt32(m_subscript ? 1 : 0);
    if (m_subscript)
        StoreSubscript(ar, *m_subscript);
}

void MVariableEntry::Load(CArchive& ar)
{
    SetSubscript(nullptr);
    m_code = 0;
    m_exponent = 0;
    int32_t version = ar.ReadInt32();
    if (version > EntryRecordVersion)
        ThrowFutureVersionException();
    uint8_t code = uint8_t(ar.ReadInt8());
    int32_t exponent = ar.ReadInt32();
    int32_t hasSubscript = ar.ReadInt32();
    // The reads finish before a field is set, so a read that throws leaves the cleared entry: code
    // 0, exponent 0, no subscript. The direct assignment of the pointer below leaks nothing,
    // because the old subscript was deleted at the start.
    MMathObject* subscript = hasSubscript != 0 ? LoadSubscript(ar) : nullptr;
    m_code = code;
    m_exponent = exponent;
    m_subscript = subscript;
}

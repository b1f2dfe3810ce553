// MVariableList: queries, equality, the hash and the archive record.
#include "MVariableList.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"

#include <algorithm>
#include <limits>

namespace {

// Stands where old records have their count. A count is not negative, so Load can tell the two
// forms apart by the first number.
constexpr int32_t ListMarker = -100;
constexpr int32_t ListRecordVersion = 2;
// Smallest record of one entry: code and exponent (old form); version, code, exponent, flag (new).
constexpr int64_t OldEntryBytes = 1 + 4;
// Adds up to 13 bytes against 5 in the old form. Load passes the size that fits the record to
// CheckElementCount.
constexpr int64_t EntryBytes = 4 + 1 + 4 + 4;

// An 'e' or pi with a subscript is an ordinary variable and is not skipped.
bool IsSkipped(const MVariableEntry& entry, bool skipE, bool skipPi)
{
    if (entry.HasSubscript())
        return false;
    return (skipE && entry.GetCode() == VariableE) || (skipPi && entry.GetCode() == SymbolPi);
}

} // namespace

// ---------------------------------------------------------------- queries

int MVariableList::CountVariables(bool skipE, bool skipPi) const
{
    int n = 0;
    for (int i = 0; i < m_count; ++i) {
        if (!IsSkipped(m_entries[i], skipE, skipPi))
            ++n;
    }
    return n;
}

// The argument is both question and answer: its variable is looked up and its exponent
// overwritten. For a stored x x^2, asking for x gives 3, because the list is merged first.
int MVariableList::GetExponent(MVariableEntry& entry) const
{
    Normalize(MSimplifyMode::Shortest);
    int index = FindSameVariable(entry);
    entry.SetExponent(index >= 0 ? m_entries[index].GetExponent() : 0);
    return entry.GetExponent();
}

// When nothing matches, index keeps the value the caller gave it.
bool MVariableList::FindEntry(const MVariableEntry& entry, int& index) const
{
    int found = FindSameVariable(entry);
    if (found < 0)
        return false;
    index = found;
    return true;
}

bool MVariableList::ContainsVariable(uint8_t code) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].GetCode() == code && !m_entries[i].HasSubscript())
            return true;
    }
    return false;
}

MVariableEntry MVariableList::GetEntry(int n) const
{
    if (n < 0 || n >= m_count)
        return MVariableEntry();
    return m_entries[n];
}

void MVariableList::GetVariableCodes(int& count, char* buffer, int bufferSize, bool skipE, bool skipPi) const
{
    // Set before the early return, so the caller gets 0 even without a usable buffer.
    count = 0;
    if (!buffer || bufferSize < 1)
        return;
    Normalize(MSimplifyMode::Shortest);
    // One byte is held back for the closing 0: a buffer of 4 takes at most 3 codes, and a buffer
    // of 1 only the 0 byte.
    for (int i = 0; i < m_count && count < bufferSize - 1; ++i) {
        if (!IsSkipped(m_entries[i], skipE, skipPi))
            buffer[count++] = char(m_entries[i].GetCode());
    }
    buffer[count] = '\0';
}

// x^2 y^2 z^3 gives z^3, x^2 y^2 gives x^2 (ties keep the earlier), x^-1 gives the empty entry.
const MVariableEntry& MVariableList::HighestPower(MVariableEntry& out, bool skipE) const
{
    int best = -1;
    // Starting at 0 with a strict comparison rules out zero and negative exponents and lets the
    // earlier of two equal powers win.
    int32_t bestExponent = 0;
    for (int i = 0; i < m_count; ++i) {
        if (IsSkipped(m_entries[i], skipE, false))
            continue;
        if (m_entries[i].GetExponent() > bestExponent) {
            best = i;
            bestExponent = m_entries[i].GetExponent();
        }
    }
    out = best >= 0 ? m_entries[best] : MVariableEntry();
    return out;
}

int MVariableList::TotalDegree(bool skipE) const
{
    // Summing in 64 bits keeps large exponents from overflowing before the clamp: 2147483647 + 1
    // is returned as 2147483647.
    int64_t sum = 0;
    for (int i = 0; i < m_count; ++i) {
        if (!IsSkipped(m_entries[i], skipE, false))
            sum += m_entries[i].GetExponent();
    }
    return int(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool MVariableList::HasExponentAtLeast(int n) const
{
    // Repeated variables have to be merged first: x x reaches exponent 2 only as x^2.
    Normalize(MSimplifyMode::Shortest);
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].GetExponent() >= n)
            return true;
    }
    return false;
}

// Tests the remainder against 0, not 1, since an odd negative exponent such as -3 leaves -1. An
// empty list gives true.
bool MVariableList::AllExponentsEven() const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].GetExponent() % 2 != 0)
            return false;
    }
    return true;
}

bool MVariableList::HasSubscripts() const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].HasSubscript())
            return true;
    }
    return false;
}

// y x equals x y: the entries are matched by variable, not by place. Sums compare every pair of their
// leaves, so two normalised lists without subscripts are compared without a call.
bool MVariableList::IsEqual(const MVariableList& other) const
{
    // A list not in normal form cannot be compared by count: x x has two entries but equals x^2.
    if (!m_normalised || !other.m_normalised)
        return IsEqualNormalised(other);
    // Normalising a normalised list changes nothing, so its count decides first.
    if (m_count != other.m_count)
        return false;
    // The loops below on one plain entry each, most lists compared.
    if (m_count == 1 && !m_entries[0].HasSubscript() && !other.m_entries[0].HasSubscript())
        return m_entries[0].GetCode() == other.m_entries[0].GetCode()
            && m_entries[0].GetExponent() == other.m_entries[0].GetExponent();
    // The search below goes by code alone, which does not tell x with one subscript from x with
    // another, so one subscript in either list sends both to the full comparison.
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].HasSubscript() || other.m_entries[i].HasSubscript())
            return IsEqualNormalised(other);
    }
    // For x^2 y against y x^2, x is found at place 1 and y at place 0, both with equal exponents,
    // so the lists are equal.
    for (int i = 0; i < m_count; ++i) {
        int j = 0;
        while (j < other.m_count && other.m_entries[j].GetCode() != m_entries[i].GetCode())
            ++j;
        if (j == other.m_count || other.m_entries[j].GetExponent() != m_entries[i].GetExponent())
            return false;
    }
    return true;
}

bool MVariableList::IsEqualNormalised(const MVariableList& other) const
{
    // The copies are normalised in place of the originals, so a comparison does not reorder or
    // merge the entries of either list.
    MVariableList left(*this);
    MVariableList right(other);
    left.Normalize(MSimplifyMode::Shortest);
    right.Normalize(MSimplifyMode::Shortest);
    if (left.m_count != right.m_count)
        return false;
    for (int i = 0; i < left.m_count; ++i) {
        // FindSameVariable goes through IsSameVariable, so entries with subscripts can be matched
        // here too.
        int j = right.FindSameVariable(left.m_entries[i]);
        if (j < 0 || right.m_entries[j].GetExponent() != left.m_entries[i].GetExponent())
            return false;
    }
    return true;
}

std::vector<MVariableEntry> MVariableList::CopyEntries(bool skipE, bool skipPi, bool skipZeroExponents) const
{
    std::vector<MVariableEntry> copies;
    for (int i = 0; i < m_count; ++i) {
        const MVariableEntry& entry = m_entries[i];
        if (IsSkipped(entry, skipE, skipPi) || (skipZeroExponents && entry.GetExponent() == 0))
            continue;
        copies.push_back(entry);
    }
    return copies;
}

// Codes and subscripts do not enter: x^2 and y^2 hash alike.
int32_t MVariableList::HashCode() const
{
    // Unsigned arithmetic makes the wrap well defined. For x^2 y the factors are 55 and 53, giving
    // 2915, and as a product it is the same for y x^2.
    uint32_t h = 1;
    for (int i = 0; i < m_count; ++i)
        h *= 2u * uint32_t(m_entries[i].GetExponent()) + 51u;
    return int32_t(h);
}

// ---------------------------------------------------------------- archive record

void MVariableList::Store(CArchive& ar) const
{
    ar.WriteInt32(ListMarker);
    ar.WriteInt32(ListRecordVersion);
    // Entries are written as they stand, without normalising, and the normalised flag is not part
    // of the record.
    ar.WriteInt32(m_count);
    for (int i = 0; i < m_count; ++i)
        m_entries[i].Store(ar);
}

void MVariableList::Load(CArchive& ar)
{
    Clear();
    int32_t first = ar.ReadInt32();
    // Without a marker, the first number is itself the count and the record has version 1.
    int32_t version = 1;
    int32_t count = first;
    if (first == ListMarker) {
        version = ar.ReadInt32();
        // Checked before anything else is read, as the layout of a later version is not known
        // here.
        if (version > ListRecordVersion)
            ThrowFutureVersionException();
        count = ar.ReadInt32();
    }
    bool oldEntries = version < 2;
    // Comes before Reserve, which would allocate slots for the whole count at once.
    ar.CheckElementCount(count, oldEntries ? OldEntryBytes : EntryBytes);
    Reserve(count);
    for (int i = 0; i < count; ++i) {
        if (oldEntries) {
            // The cast brings the byte back to 0 .. 255, so a value read as -1 becomes code 255.
            uint8_t code = uint8_t(ar.ReadInt8());
            int32_t exponent = ar.ReadInt32();
            Append(MVariableEntry(code, exponent));
        } else {
            // A fresh entry for each record keeps anything from the one before out of it. Append
            // then clears the flag, so a loaded list with entries is normalised when first needed.
            MVariableEntry entry;
            entry.Load(ar);
            Append(entry);
        }
    }
}

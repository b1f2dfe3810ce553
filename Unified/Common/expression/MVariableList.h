// MVariableList: the product of variables of a monomial, each with its exponent and subscript.
#pragma once

#include "InlineHints.h"
#include "MBlockCache.h"
#include "MSimplifyMode.h"
#include "MSimplifyOptions.h"
#include "MVariableEntry.h"

#include "MPrintExtent.h"
#include "MPrintFlags.h"
#include "MPrintable.h"

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

class CArchive;
class MExpression;
class QFont;
class QPainter;

// Entries keep the order of first appearance. The normal form (no repeated variable, no zero
// exponent, expression subscripts simplified) is a cache: queries that work on it normalise in
// place without changing the list's value, so they are const.
class MVariableList : public MPrintable
{
public:
    // Empty and normalised.
    MVariableList() = default;
    // Nearly every list copied or freed is a leaf's single variable or a node's empty list: neither
    // makes a call. Always inline, as the term's copy is.
    WS_ALWAYS_INLINE MVariableList(const MVariableList& other)
        : MPrintable(other)
        , m_normalised(other.m_normalised)
    {
        if (other.m_count == 1 && !other.m_entries[0].HasSubscript())
            CopyPlainEntryOf(other);
        else if (other.m_count > 0)
            CopyEntriesFrom(other);
    }
    MVariableList(MVariableList&& other) noexcept
        : MPrintable(other)
        , m_normalised(other.m_normalised)
    {
        TakeEntriesOf(other);
    }
    MVariableList& operator=(const MVariableList& other)
    {
        if (other.m_count > 0)
            return AssignEntries(other);
        m_count = 0;
        m_normalised = other.m_normalised;
        return *this;
    }
    MVariableList& operator=(MVariableList&& other) noexcept;
    ~MVariableList() override
    {
        if (m_entries)
            FreeEntries();
    }

    // Count 0 and normalised; the slots stay allocated.
    void Clear();
    void Reserve(int n);
    // Appends a deep copy (growing by one slot when full) and clears the normalised flag.
    void Append(const MVariableEntry& entry);

    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    bool IsNormalised() const { return m_normalised != 0; }

    // Merges repeated variables and drops zero exponents; does nothing when already normalised.
    void Normalize(MSimplifyMode mode = MSimplifyMode::Shortest) const
    {
        if (!m_normalised)
            NormalizeEntries(mode);
    }
    void MultiplyBy(const MVariableList& other);
    // Normalises first. Present: a non-zero exponent replaces the exponent, 0 removes the entry.
    // Absent: 0 returns false, any other exponent appends the entry.
    bool SetExponent(const MVariableEntry& entry);
    // The variable with this code and no subscript.
    bool SetExponent(uint8_t code, int32_t exponent);
    // out gets every exponent divided by n; false at the first one n does not divide (or n = 0).
    bool DivideExponentsBy(int n, MVariableList& out) const;
    // out gets n - (e mod n) for every exponent e (a multiple of n gives n); n below 1 copies.
    void ComplementExponents(MVariableList& out, int n) const;
    // Every variable of other ends up here with at least its exponent there. No normalisation.
    void MergeMaxExponents(const MVariableList& other);
    void SubstituteInSubscripts(char letter, const MExpression& expression, int flag);

    // Entries, without 'e' and pi (no subscript) when asked. No normalisation.
    int CountVariables(bool skipE, bool skipPi) const;
    // Normalises first; writes the exponent of the same variable (0 when absent) and returns it.
    int GetExponent(MVariableEntry& entry) const;
    // The first entry that is the same variable. No normalisation.
    bool FindEntry(const MVariableEntry& entry, int& index) const;
    // Some entry has the code and no subscript. No normalisation.
    bool ContainsVariable(uint8_t code) const;
    // A copy of entry n; the empty entry outside 0 .. count - 1.
    MVariableEntry GetEntry(int n) const;
    // Entry n itself, for n in 0 .. count - 1. No normalisation.
    const MVariableEntry& EntryAt(int n) const { return m_entries[n]; }
    // Normalises first; writes the codes (skipping as CountVariables) and a 0 byte, at most
    // bufferSize bytes in all; count is the number of codes written.
    void GetVariableCodes(int& count, char* buffer, int bufferSize, bool skipE, bool skipPi) const;
    // The first entry with a positive exponent above every earlier one, or the empty entry.
    const MVariableEntry& HighestPower(MVariableEntry& out, bool skipE) const;
    // Sum of the exponents, in 64 bits and clamped to int32. No normalisation.
    int TotalDegree(bool skipE) const;
    bool HasExponentAtLeast(int n) const;
    bool AllExponentsEven() const;
    bool HasSubscripts() const;
    // Order-independent.
    bool IsEqual(const MVariableList& other) const;
    // Deep copies of the entries that are not skipped.
    std::vector<MVariableEntry> CopyEntries(bool skipE, bool skipPi, bool skipZeroExponents) const;
    // Product of (2 exponent + 51) over the entries, wrapping in 32 bits; 1 when empty.
    int32_t HashCode() const;

    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // Marker -100, list version 2, the count, then the entry records.
    void Store(CArchive& ar) const;
    // Also reads the old forms (no marker, or list version 1): code and exponent per entry.
    void Load(CArchive& ar);

    // ---- Text form and typesetting (MVariableText.cpp)
    // The list as stored: repeated letters for exponents, symbol names between "*", subscripts.
    CString ToText() const;
    // Letters italic, symbols from the Symbol font, exponents raised; measures or draws at the pen.
    MPrintExtent Typeset(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags) const;

private:
    friend void CancelCommonVariables(MVariableList& a, MVariableList& b);

    // The entry slots are one block of the thread's block cache, or for a capacity of one the slot kept in
    // the list itself (counted as a block: see MBlockCache::CountInPlaceAllocated), every slot up to the
    // capacity constructed. AllocateSlots gives slots for a list that has none; CopyEntriesFrom fills a list
    // that has no slots from a list with entries other than one plain entry; AssignEntries is the copy
    // assignment of a list with entries; FreeEntries destroys the slots and gives the block back;
    // TakeEntriesOf moves the slots of other into a list that has none.
    MVariableEntry* AllocateSlots(int n) const;
    void CopyEntriesFrom(const MVariableList& other);
    MVariableList& AssignEntries(const MVariableList& other);
    void FreeEntries() const;
    // FreeEntries past its single-slot test, out of line so that the inline test stays small.
    WS_NOINLINE void FreeEntriesSlow() const;
    void TakeEntriesOf(MVariableList& other) noexcept;
    bool HoldsSingleSlot() const { return m_entries == reinterpret_cast<const MVariableEntry*>(m_single); }
    // Into a list without slots, from a list of one entry without a subscript.
    void CopyPlainEntryOf(const MVariableList& other)
    {
        const MVariableEntry& only = other.m_entries[0];
        m_entries = new (m_single) MVariableEntry(only.GetCode(), only.GetExponent());
        m_capacity = 1;
        m_count = 1;
        MBlockCache::CountInPlaceAllocated();
    }
    // IsEqual on normalised copies: lists not normalised, or with subscripts. Out of line, so that the
    // copies give the inline comparison of normal lists no frame.
    WS_NOINLINE bool IsEqualNormalised(const MVariableList& other) const;
    void Grow(int capacity) const;
    // Normalize on a list not normalised.
    void NormalizeEntries(MSimplifyMode mode) const;
    // Removes entry index; later entries move down in order.
    void RemoveAt(int index);
    int FindSameVariable(const MVariableEntry& entry) const;

    // The pass memo's words hold the count, the normalised flag and each entry (OwnWords in
    // algebra/PassMemo.cpp); the capacity and the slots are storage only. EncodedNodeLayout there checks
    // each field's offset and type.
    friend struct EncodedNodeLayout;
    mutable int32_t m_capacity = 0;
    mutable int32_t m_count = 0;
    mutable MVariableEntry* m_entries = nullptr;
    mutable int32_t m_normalised = 1;
    // The bytes the slot's alignment leaves, named so that no field can be added in them unseen by that
    // check; never read.
    unsigned char m_padding[4];
    // The slot of a list of capacity one: a leaf's single variable takes no block of its own.
    alignas(MVariableEntry) mutable unsigned char m_single[sizeof(MVariableEntry)];
};

// Inline, as a tree frees a list with every leaf.
inline void MVariableList::FreeEntries() const
{
    if (HoldsSingleSlot()) {
        m_entries->~MVariableEntry();
        MBlockCache::CountInPlaceReleased();
        return;
    }
    FreeEntriesSlow();
}

inline void MVariableList::TakeEntriesOf(MVariableList& other) noexcept
{
    if (other.HoldsSingleSlot()) {
        m_entries = new (m_single) MVariableEntry(std::move(*other.m_entries));
        other.m_entries->~MVariableEntry();
    } else {
        m_entries = other.m_entries;
    }
    m_capacity = other.m_capacity;
    m_count = other.m_count;
    other.m_entries = nullptr;
    other.m_capacity = 0;
    other.m_count = 0;
}

// Removes the common part of the quotient a / b, so each common variable stays on one side only.
void CancelCommonVariables(MVariableList& a, MVariableList& b);

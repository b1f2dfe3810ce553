// MVariableList: ownership, the normal form, products, cancellation and exponent edits.
#include "MVariableList.h"

#include "ExactIntegers.h"
#include "MBlockCache.h"

#include <algorithm>
#include <new>
#include <utility>

// ---------------------------------------------------------------- construction and ownership

MVariableEntry* MVariableList::AllocateSlots(int n) const
{
    // Slots are only ever replaced by more slots, so a capacity of one is asked for by a list without slots,
    // whose own slot is free.
    if (n == 1) {
        // The list's own slot is counted like a block, to balance the release that FreeEntries
        // counts for it.
        MBlockCache::CountInPlaceAllocated();
        return reinterpret_cast<MVariableEntry*>(m_single);
    }
    // This is raw memory: the caller must construct all n slots, because freeing destroys every
    // slot up to the capacity.
    return static_cast<MVariableEntry*>(MBlockCache::Allocate(sizeof(MVariableEntry) * size_t(n)));
}

// Allocates exactly as many slots as other has entries, so its spare slots are not copied. The
// normalised flag is left to the caller.
void MVariableList::CopyEntriesFrom(const MVariableList& other)
{
    const int n = other.m_count;
    const MVariableEntry* from = other.m_entries;
    MVariableEntry* entries = AllocateSlots(n);
    for (int i = 0; i < n; ++i)
        new (entries + i) MVariableEntry(from[i]);
    m_entries = entries;
    m_capacity = n;
    m_count = n;
}

// The last slot first, as an array delete would.
void MVariableList::FreeEntriesSlow() const
{
    // Runs to the capacity, not the count, since spare slots hold constructed entries too.
    for (int i = m_capacity - 1; i >= 0; --i)
        m_entries[i].~MVariableEntry();
    // The size must match the one AllocateSlots asked for, so m_capacity may change only after the
    // old slots are freed.
    MBlockCache::Release(m_entries, sizeof(MVariableEntry) * size_t(m_capacity));
}

MVariableList& MVariableList::AssignEntries(const MVariableList& other)
{
    if (this == &other)
        return *this;
    // The steps below for one plain entry, nearly every list assigned: into the own slot of a list without
    // slots, or over a first slot without a subscript.
    if (other.m_count == 1 && !other.m_entries[0].HasSubscript()) {
        if (m_capacity == 0) {
            CopyPlainEntryOf(other);
            m_normalised = other.m_normalised;
            return *this;
        }
        if (!m_entries[0].HasSubscript()) {
            m_entries[0].SetCode(other.m_entries[0].GetCode());
            m_entries[0].SetExponent(other.m_entries[0].GetExponent());
            m_count = 1;
            m_normalised = other.m_normalised;
            return *this;
        }
    }
    // A capacity of one is asked for here only when the list has no slots, so AllocateSlots never
    // hands out an own slot that is still in use.
    if (m_capacity < other.m_count) {
        MVariableEntry* grown = AllocateSlots(other.m_count);
        for (int i = 0; i < other.m_count; ++i)
            new (grown + i) MVariableEntry();
        // FreeEntries reads m_entries and m_capacity, so it must run before either is replaced.
        if (m_entries)
            FreeEntries();
        m_entries = grown;
        m_capacity = other.m_count;
    }
    // Slots are assigned, not constructed, as all of them already hold entries. Those past the new
    // count keep their old values until they are reused or freed.
    for (int i = 0; i < other.m_count; ++i)
        m_entries[i] = other.m_entries[i];
    m_count = other.m_count;
    m_normalised = other.m_normalised;
    return *this;
}

MVariableList& MVariableList::operator=(MVariableList&& other) noexcept
{
    if (this == &other)
        return *this;
    // TakeEntriesOf overwrites m_entries without freeing, so the old slots have to go first.
    if (m_entries)
        FreeEntries();
    TakeEntriesOf(other);
    m_normalised = other.m_normalised;
    return *this;
}

void MVariableList::Clear()
{
    m_count = 0;
    m_normalised = 1;
}

void MVariableList::Reserve(int n)
{
    if (m_capacity < n)
        Grow(n);
}

// The capacity must exceed the present one. Going from 1 to 2, the entry moves out of the list's
// own slot into a block, and FreeEntries then destroys what is left in the own slot.
void MVariableList::Grow(int capacity) const
{
    MVariableEntry* grown = AllocateSlots(capacity);
    for (int i = 0; i < m_count; ++i)
        new (grown + i) MVariableEntry(std::move(m_entries[i]));
    // Spare slots are constructed as well, so that later code can assign to them and FreeEntries
    // can destroy them.
    for (int i = m_count; i < capacity; ++i)
        new (grown + i) MVariableEntry();
    if (m_entries)
        FreeEntries();
    m_entries = grown;
    m_capacity = capacity;
}

void MVariableList::Append(const MVariableEntry& entry)
{
    if (m_count == m_capacity) {
        // entry may live in this list's own array, which Grow replaces.
        MVariableEntry copy(entry);
        // Growth is by a single slot, so a caller that appends many entries should call Reserve
        // first, as MultiplyBy and Load do.
        Grow(m_capacity + 1);
        m_entries[m_count] = std::move(copy);
    } else {
        m_entries[m_count] = entry;
    }
    ++m_count;
    // The new entry may repeat a variable or have exponent 0, so the list has to be normalised
    // again.
    m_normalised = 0;
}

// The index must lie in 0 .. count - 1. Order is kept, so a normalised list stays normalised.
void MVariableList::RemoveAt(int index)
{
    for (int i = index; i + 1 < m_count; ++i)
        m_entries[i] = std::move(m_entries[i + 1]);
    --m_count;
    // Resets the vacated slot, so that it keeps nothing of the removed or moved entry.
    m_entries[m_count] = MVariableEntry();
}

// Gives the first match or -1. In a list not yet normalised, later entries may repeat the same
// variable.
int MVariableList::FindSameVariable(const MVariableEntry& entry) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].IsSameVariable(entry))
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------- normal form

// x y x^2 becomes x^3 y, and x^2 y x^-2 becomes y: first appearances keep their places.
void MVariableList::NormalizeEntries(MSimplifyMode mode) const
{
    // Subscripts come first: two that differ as written may be equal once simplified, and their
    // entries can then merge below.
    for (int i = 0; i < m_count; ++i)
        m_entries[i].SimplifySubscript(mode);
    for (int k = 0; k + 1 < m_count; ++k) {
        if (m_entries[k].GetExponent() == 0)
            continue;
        // Exponent 0 marks an entry as used up. Entry k may reach 0 and revive within this loop:
        // for x^2 x^-2 x^3 its exponent goes 2, 0, 3, and x^3 remains.
        for (int i = k + 1; i < m_count; ++i) {
            if (m_entries[i].GetExponent() == 0 || !m_entries[k].IsSameVariable(m_entries[i]))
                continue;
            // A sum beyond int32 cannot be one exponent: the two entries stay apart.
            int32_t sum = 0;
            if (!AddInt32(m_entries[k].GetExponent(), m_entries[i].GetExponent(), sum))
                continue;
            m_entries[k].SetExponent(sum);
            m_entries[i].SetExponent(0);
        }
    }
    // Closes the gaps left by zero exponents. As kept never passes i, no entry is overwritten
    // before it has been moved or dropped.
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].GetExponent() == 0)
            continue;
        if (kept != i)
            m_entries[kept] = std::move(m_entries[i]);
        ++kept;
    }
    for (int i = kept; i < m_count; ++i)
        m_entries[i] = MVariableEntry();
    m_count = kept;
    m_normalised = 1;
}

void MVariableList::MultiplyBy(const MVariableList& other)
{
    // Without the copy, the append loop would chase its own growing count and never end.
    if (&other == this) {
        MVariableList copy(other);
        MultiplyBy(copy);
        return;
    }
    int32_t sum = 0;
    // One entry times the same variable needs no appending: x^2 by x^3 gives x^5, and x^2 by x^-2
    // empties the list. If the sum does not fit, the general path below keeps both entries.
    if (m_count == 1 && other.m_count == 1 && m_entries[0].IsSameVariable(other.m_entries[0])
        && AddInt32(m_entries[0].GetExponent(), other.m_entries[0].GetExponent(), sum)) {
        m_entries[0].SetExponent(sum);
        if (sum == 0) {
            m_entries[0] = MVariableEntry();
            m_count = 0;
        }
        m_normalised = 1;
        return;
    }
    Reserve(m_count + other.m_count);
    for (int i = 0; i < other.m_count; ++i)
        Append(other.m_entries[i]);
    // Needed when other is empty, as then no Append has cleared the flag.
    m_normalised = 0;
    Normalize(MSimplifyMode::Shortest);
}

// Turns x^3 y / x y^2 into x^2 / y. Both lists are normalised first and again at the end, which
// removes the entries that were set to 0.
void CancelCommonVariables(MVariableList& a, MVariableList& b)
{
    a.Normalize(MSimplifyMode::Shortest);
    b.Normalize(MSimplifyMode::Shortest);
    if (a.m_count == 0 || b.m_count == 0)
        return;
    bool zeroInA = false;
    bool zeroInB = false;
    for (int i = 0; i < a.m_count; ++i) {
        for (int j = 0; j < b.m_count; ++j) {
            MVariableEntry& x = a.m_entries[i];
            MVariableEntry& y = b.m_entries[j];
            if (x.GetExponent() == 0 || y.GetExponent() == 0 || !x.IsSameVariable(y))
                continue;
            int32_t p = x.GetExponent();
            int32_t q = y.GetExponent();
            int32_t rest = 0;
            // x^p / x^q: the difference goes to the side with the larger exponent.
            if (p < q) {
                // For x^-2 / x^3 the rest is 3 - (-2) = 5, giving 1 / x^5. If the difference does
                // not fit in int32, both entries stay as they are.
                if (!SubtractInt32(q, p, rest))
                    continue;
                y.SetExponent(rest);
                x.SetExponent(0);
            } else if (p > q) {
                if (!SubtractInt32(p, q, rest))
                    continue;
                x.SetExponent(rest);
                y.SetExponent(0);
            } else {
                x.SetExponent(0);
                y.SetExponent(0);
            }
            zeroInA = zeroInA || x.GetExponent() == 0;
            zeroInB = zeroInB || y.GetExponent() == 0;
        }
    }
    // a and b may be one list; clearing both flags before either normalises keeps that case right.
    if (zeroInA)
        a.m_normalised = 0;
    if (zeroInB)
        b.m_normalised = 0;
    a.Normalize(MSimplifyMode::Shortest);
    b.Normalize(MSimplifyMode::Shortest);
}

// ---------------------------------------------------------------- exponent edits

bool MVariableList::SetExponent(const MVariableEntry& entry)
{
    // Merging first means that at most the one entry found below has to change, except where a sum
    // was too large to merge.
    Normalize(MSimplifyMode::Shortest);
    int index = FindSameVariable(entry);
    if (index >= 0) {
        if (entry.GetExponent() != 0)
            m_entries[index].SetExponent(entry.GetExponent());
        else
            RemoveAt(index);
        return true;
    }
    if (entry.GetExponent() == 0)
        return false;
    Append(entry);
    return true;
}

bool MVariableList::SetExponent(uint8_t code, int32_t exponent)
{
    return SetExponent(MVariableEntry(code, exponent));
}

bool MVariableList::DivideExponentsBy(int n, MVariableList& out) const
{
    // Working on a copy leaves this list as it is and lets out be this same list.
    MVariableList source(*this);
    source.Normalize(MSimplifyMode::Shortest);
    out.Clear();
    if (n == 0)
        return false;
    for (int i = 0; i < source.m_count; ++i) {
        // In 64 bits, dividing the lowest int32 by -1 does not overflow; FitsInt32 then rejects
        // the quotient. On failure out keeps the entries divided so far.
        int64_t e = source.m_entries[i].GetExponent();
        if (e % n != 0 || !FitsInt32(e / n))
            return false;
        MVariableEntry divided(source.m_entries[i]);
        divided.SetExponent(int32_t(e / n));
        out.Append(divided);
    }
    return true;
}

// With n = 2, x^3 y^2 becomes x y^2: the exponents that complete each power to a multiple of n.
void MVariableList::ComplementExponents(MVariableList& out, int n) const
{
    MVariableList source(*this);
    source.Normalize(MSimplifyMode::Shortest);
    out = std::move(source);
    if (n < 1)
        return;
    for (int i = 0; i < out.m_count; ++i) {
        int64_t e = out.m_entries[i].GetExponent();
        // The remainder has the sign of e, so with n = 2 an exponent of -1 gives 2 - (-1) = 3, and
        // -1 + 3 is again a multiple of 2. The result is at least 1, so no entry drops out.
        int64_t complement = int64_t(n) - e % n;
        if (FitsInt32(complement))
            out.m_entries[i].SetExponent(int32_t(complement));
    }
    out.m_normalised = 0;
    out.Normalize(MSimplifyMode::Shortest);
}

// Merging x^2 y into x^3 gives x^3 y. Append may replace this list's slots, but entry stays valid
// because it belongs to another list.
void MVariableList::MergeMaxExponents(const MVariableList& other)
{
    if (&other == this)
        return;
    for (int i = 0; i < other.m_count; ++i) {
        const MVariableEntry& entry = other.m_entries[i];
        int index = FindSameVariable(entry);
        if (index < 0)
            Append(entry);
        else if (entry.GetExponent() > m_entries[index].GetExponent())
            m_entries[index].SetExponent(entry.GetExponent());
    }
}

void MVariableList::SubstituteInSubscripts(char letter, const MExpression& expression, int flag)
{
    for (int i = 0; i < m_count; ++i)
        m_entries[i].SubstituteInSubscript(letter, expression, flag);
    // Replacing a letter can make two subscripts equal, so entries that were distinct may now have
    // to merge.
    m_normalised = 0;
}

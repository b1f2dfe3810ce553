// MExpressionArray: the child array of an expression node, a small vector with two inline slots.
#pragma once

#include "InlineHints.h"

#include <cstdint>

class MExpression;

// Holds raw pointers; only DeleteAll, DeleteAt and the unit-factor edits delete what they point to.
class MExpressionArray
{
public:
    MExpressionArray();
    MExpressionArray(const MExpressionArray& other);
    MExpressionArray(MExpressionArray&& other) noexcept;
    ~MExpressionArray();
    MExpressionArray& operator=(const MExpressionArray&) = delete;
    MExpressionArray& operator=(MExpressionArray&&) = delete;

    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }
    MExpression* At(int32_t i) const { return i >= 0 && i < m_count ? m_data[i] : nullptr; }
    MExpression* operator[](int32_t i) const { return At(i); }
    MExpression* First() const { return At(0); }
    MExpression* Last() const { return At(m_count - 1); }

    // Inline: rewriting appends children by the hundred thousand, nearly all into room already there.
    int32_t Add(MExpression* p)
    {
        if (m_count == m_capacity)
            GrowForAdd();
        m_data[m_count] = p;
        return m_count++;
    }
    // Add after a Reserve that made room.
    void AddReserved(MExpression* p) { m_data[m_count++] = p; }
    // The slots, for the loops of a node's copy and destruction, which make a call per element: the
    // pointer and the count are read once. SetReservedCount takes the first n slots after a Reserve(n) on an empty array, once
    // they are filled.
    MExpression* const* Slots() const { return m_data; }
    MExpression** Slots() { return m_data; }
    void SetReservedCount(int32_t n) { m_count = n; }
    // The slots are the two inline ones: the array holds no block.
    bool HoldsInlineSlots() const { return IsInline(); }
    void Reserve(int32_t n);
    void Copy(const MExpressionArray& other);
    void AppendAll(const MExpressionArray& other);
    void TakeOver(MExpressionArray& other);
    void RemoveAll() { m_count = 0; }
    void DeleteAll();
    bool Remove(MExpression* p);
    bool RemoveAt(int32_t i);
    void DeleteAt(int32_t i);
    void ClearAt(int32_t i);
    MExpression* SetAt(int32_t i, MExpression* p);
    void InsertAt(int32_t i, MExpression* p);
    void Compact();
    void MoveToFront(int32_t i);
    void SpliceChildrenAt(int32_t i);

    bool RemoveUnitFactors();
    bool UnwrapFirstPowers();
    MExpression* ToProduct() const;
    bool NegateFactors();

private:
    // Grows the slots to exactly n, moving off the inline slots on the first growth.
    void Grow(int32_t n);
    // Add's growth step, out of line so that the inline Add stays a test and a store.
    WS_NOINLINE void GrowForAdd();
    void FreeHeap();
    // Gives a heap block back, leaving the fields as they are.
    void ReleaseHeapSlots();
    bool IsInline() const { return m_data == m_inline; }

    int32_t m_capacity;
    int32_t m_count;
    MExpression** m_data;
    MExpression* m_inline[2];
};

// MExpressionArray: the child array of an expression node, a small vector with two inline slots.
#include "MExpressionArray.h"

#include "MExpression.h"

#include <cstring>

// Keeps child pointers in order, first in the two inline slots and, past two, in a block from
// MBlockCache. m_data points at whichever storage is in use, and m_capacity must match a block's
// real size because it is handed back with the block. Growth goes through Grow, which keeps the
// order and never shrinks. Most edits only shift pointers, so whoever removes or overwrites one
// must see to the node itself.
MExpressionArray::MExpressionArray()
    : m_capacity(2)
    , m_count(0)
    , m_data(m_inline)
    , m_inline{nullptr, nullptr}
{
}

MExpressionArray::MExpressionArray(const MExpressionArray& other)
    : MExpressionArray()
{
    // A heap block of exactly the source's count, not the growth step.
    if (other.m_count > 2)
        Grow(other.m_count);
    std::memcpy(m_data, other.m_data, sizeof(MExpression*) * size_t(other.m_count));
    m_count = other.m_count;
}

MExpressionArray::MExpressionArray(MExpressionArray&& other) noexcept
    : MExpressionArray()
{
    // The delegated constructor has already set up an empty inline array, which TakeOver needs
    // because it starts by giving back any block held here.
    TakeOver(other);
}

// Gives back the slots only; the nodes still listed are not deleted, so temporary arrays can
// borrow pointers.
MExpressionArray::~MExpressionArray()
{
    ReleaseHeapSlots();
}

// Heap slots come from the thread's block cache, as the nodes do; a block's size is the capacity's.
void MExpressionArray::ReleaseHeapSlots()
{
    if (!IsInline())
        MBlockCache::Release(m_data, sizeof(MExpression*) * size_t(m_capacity));
}

// Leaves m_count alone, so the caller must set it afterwards, as TakeOver does.
void MExpressionArray::FreeHeap()
{
    ReleaseHeapSlots();
    m_data = m_inline;
    m_capacity = 2;
}

void MExpressionArray::Grow(int32_t n)
{
    if (n <= m_capacity)
        return;
    MExpression** block = static_cast<MExpression**>(MBlockCache::Allocate(sizeof(MExpression*) * size_t(n)));
    std::memcpy(block, m_data, sizeof(MExpression*) * size_t(m_count));
    // Must come after the copy and before the two assignments, since it reads the old m_data and
    // m_capacity.
    ReleaseHeapSlots();
    m_data = block;
    m_capacity = n;
}

void MExpressionArray::GrowForAdd()
{
    // Capacity runs 2, 6, 10 and so on when children are added one at a time.
    Grow(m_capacity + 4);
}

void MExpressionArray::Reserve(int32_t n)
{
    Grow(n);
}

// Replaces the list with the same pointers, not cloned nodes; the pointers held before are dropped
// without deletion.
void MExpressionArray::Copy(const MExpressionArray& other)
{
    if (&other == this)
        return;
    Reserve(other.m_count);
    std::memcpy(m_data, other.m_data, sizeof(MExpression*) * size_t(other.m_count));
    m_count = other.m_count;
}

void MExpressionArray::AppendAll(const MExpressionArray& other)
{
    // Snapshot the count: appending an array to itself doubles it once.
    const int32_t n = other.m_count;
    Reserve(m_count + n);
    for (int32_t i = 0; i < n; ++i)
        m_data[m_count++] = other.m_data[i];
}

void MExpressionArray::TakeOver(MExpressionArray& other)
{
    if (&other == this)
        return;
    FreeHeap();
    // Inline slots live inside the other object and have to be copied, while a heap block can
    // simply change hands.
    if (other.IsInline()) {
        m_inline[0] = other.m_inline[0];
        m_inline[1] = other.m_inline[1];
    } else {
        m_data = other.m_data;
        m_capacity = other.m_capacity;
        other.m_data = other.m_inline;
        other.m_capacity = 2;
    }
    m_count = other.m_count;
    other.m_count = 0;
}

void MExpressionArray::DeleteAll()
{
    for (int32_t i = m_count - 1; i >= 0; --i) {
        delete m_data[i];
        m_data[i] = nullptr;
    }
    m_count = 0;
}

bool MExpressionArray::Remove(MExpression* p)
{
    for (int32_t i = 0; i < m_count; ++i) {
        if (m_data[i] == p)
            return RemoveAt(i);
    }
    return false;
}

bool MExpressionArray::RemoveAt(int32_t i)
{
    if (i < 0 || i >= m_count)
        return false;
    std::memmove(m_data + i, m_data + i + 1, sizeof(MExpression*) * size_t(m_count - i - 1));
    --m_count;
    return true;
}

// The pointer leaves the array before the node is destroyed, so the array never lists a dead node.
void MExpressionArray::DeleteAt(int32_t i)
{
    if (i < 0 || i >= m_count)
        return;
    MExpression* p = m_data[i];
    RemoveAt(i);
    delete p;
}

void MExpressionArray::ClearAt(int32_t i)
{
    if (i >= 0 && i < m_count)
        m_data[i] = nullptr;
}

// Hands the old pointer to the caller; null means either a bad index or an empty slot.
MExpression* MExpressionArray::SetAt(int32_t i, MExpression* p)
{
    if (i < 0 || i >= m_count)
        return nullptr;
    MExpression* old = m_data[i];
    m_data[i] = p;
    return old;
}

void MExpressionArray::InsertAt(int32_t i, MExpression* p)
{
    if (i < 0 || i > m_count)
        return;
    Add(p);
    // Add has already raised the count, so with 3 children and i = 1 this moves 4 - 1 - 1 = 2
    // pointers. At i equal to the old count it moves none.
    std::memmove(m_data + i + 1, m_data + i, sizeof(MExpression*) * size_t(m_count - 1 - i));
    m_data[i] = p;
}

void MExpressionArray::Compact()
{
    int32_t kept = 0;
    for (int32_t i = 0; i < m_count; ++i) {
        if (m_data[i])
            m_data[kept++] = m_data[i];
    }
    m_count = kept;
}

void MExpressionArray::MoveToFront(int32_t i)
{
    if (i <= 0 || i >= m_count)
        return;
    MExpression* p = m_data[i];
    std::memmove(m_data + 1, m_data, sizeof(MExpression*) * size_t(i));
    m_data[0] = p;
}

// The element is neither deleted nor emptied, so it still lists the grandchildren that now stand
// here too.
void MExpressionArray::SpliceChildrenAt(int32_t i)
{
    MExpression* element = At(i);
    if (!element)
        return;
    const MExpressionArray& inner = element->Children();
    const int32_t n = inner.m_count;
    if (n == 0) {
        RemoveAt(i);
        return;
    }
    Reserve(m_count + n - 1);
    // With [a, S, b] and three children in S, b moves from slot 2 to slot 4, S's children fill
    // slots 1 to 3, and the count becomes 5.
    std::memmove(m_data + i + n, m_data + i + 1, sizeof(MExpression*) * size_t(m_count - i - 1));
    std::memcpy(m_data + i, inner.m_data, sizeof(MExpression*) * size_t(n));
    m_count += n - 1;
}

bool MExpressionArray::RemoveUnitFactors()
{
    bool removed = false;
    for (int32_t i = 0; i < m_count; ++i) {
        MExpression* e = m_data[i];
        if (!e)
            continue;
        // 1 and x^0 are units; 0^0 is kept for the simplifier to refuse.
        bool unit = e->EqualsInteger(1);
        if (!unit && e->GetNodeType() == NodePower && e->GetChildCount() == 2)
            unit = e->GetChild(1)->EqualsInteger(0) && !e->GetChild(0)->EqualsInteger(0);
        if (unit) {
            delete e;
            m_data[i] = nullptr;
            removed = true;
        }
    }
    if (removed)
        Compact();
    return removed;
}

bool MExpressionArray::UnwrapFirstPowers()
{
    bool changed = false;
    for (int32_t i = 0; i < m_count; ++i) {
        MExpression* e = m_data[i];
        if (e && e->GetNodeType() == NodePower && e->GetChildCount() == 2 && e->GetChild(1)->EqualsInteger(1)) {
            e->ReplaceByChild(0);
            changed = true;
        }
    }
    return changed;
}

// The result is a new 1, the sole element itself, or a new product sharing these pointers; in the
// last two cases this array still lists them, so only one side may delete them.
MExpression* MExpressionArray::ToProduct() const
{
    if (m_count == 0)
        return new MExpression(1);
    if (m_count == 1)
        return m_data[0];
    MExpression* product = new MExpression();
    product->SetNodeType(NodeProduct);
    product->Children().Copy(*this);
    return product;
}

bool MExpressionArray::NegateFactors()
{
    // One sign change negates the whole product, so the first leaf is enough; without a leaf, a
    // factor -1 goes in front, and an empty list becomes [-1].
    for (int32_t i = 0; i < m_count; ++i) {
        if (m_data[i] && m_data[i]->GetNodeType() == NodeTerm)
            return m_data[i]->Term().NegateCoefficient();
    }
    InsertAt(0, new MExpression(-1));
    return true;
}

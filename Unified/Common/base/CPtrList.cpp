// CPtrList: a doubly linked list of untyped pointers that never owns its elements.
#include "CPtrList.h"

// Keeps untyped pointers in a chain of heap nodes that this list allocates and frees, while the
// objects pointed to are left alone. A position is the address of a node, so it survives changes
// elsewhere in the list and dies when its own node is removed. Head and tail are both null exactly
// when the count is zero, and every insertion and removal updates all three together.
CPtrList::~CPtrList()
{
    RemoveAll();
}

// pos must not be null. It moves on before the return, so a loop may remove the node just visited.
void*& CPtrList::GetNext(POSITION& pos)
{
    CPtrListNode* node = pos;
    pos = node->next;
    return node->element;
}

void* CPtrList::GetNextValue(POSITION& pos)
{
    return GetNext(pos);
}

void*& CPtrList::GetPrev(POSITION& pos)
{
    CPtrListNode* node = pos;
    pos = node->prev;
    return node->element;
}

POSITION CPtrList::AddTail(void* element)
{
    auto* node = new CPtrListNode{element, nullptr, m_tail};
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return node;
}

void CPtrList::AddTailList(const CPtrList& other)
{
    // Counted, so appending a list to itself ends.
    int n = other.m_count;
    CPtrListNode* node = other.m_head;
    for (int i = 0; i < n; ++i, node = node->next)
        AddTail(node->element);
}

POSITION CPtrList::InsertBefore(POSITION pos, void* element)
{
    auto* node = new CPtrListNode{element, pos, pos->prev};
    if (pos->prev)
        pos->prev->next = node;
    else
        m_head = node;
    pos->prev = node;
    ++m_count;
    return node;
}

POSITION CPtrList::InsertAfter(POSITION pos, void* element)
{
    auto* node = new CPtrListNode{element, pos->next, pos};
    if (pos->next)
        pos->next->prev = node;
    else
        m_tail = node;
    pos->next = node;
    ++m_count;
    return node;
}

void* CPtrList::RemoveHead()
{
    if (!m_head)
        return nullptr;
    // Read first, because RemoveAt deletes the node.
    void* element = m_head->element;
    RemoveAt(m_head);
    return element;
}

void* CPtrList::RemoveTail()
{
    if (!m_tail)
        return nullptr;
    void* element = m_tail->element;
    RemoveAt(m_tail);
    return element;
}

void CPtrList::RemoveAt(POSITION pos)
{
    // A node without a neighbour on one side is an end of the list, so that end moves instead.
    if (pos->prev)
        pos->prev->next = pos->next;
    else
        m_head = pos->next;
    if (pos->next)
        pos->next->prev = pos->prev;
    else
        m_tail = pos->prev;
    delete pos;
    --m_count;
}

void CPtrList::RemoveAll()
{
    CPtrListNode* node = m_head;
    while (node) {
        CPtrListNode* next = node->next;
        delete node;
        node = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

POSITION CPtrList::FindIndex(int n) const
{
    if (n < 0 || n >= m_count)
        return nullptr;
    CPtrListNode* node;
    // Walks from the nearer end: with 10 elements, index 8 takes 10 - 1 - 8 = 1 step back from the
    // tail.
    if (n > m_count / 2) {
        node = m_tail;
        for (int i = 0; i < m_count - 1 - n; ++i)
            node = node->prev;
    } else {
        node = m_head;
        for (int i = 0; i < n; ++i)
            node = node->next;
    }
    return node;
}

POSITION CPtrList::Find(const void* element, POSITION start) const
{
    for (CPtrListNode* node = start ? start->next : m_head; node; node = node->next) {
        if (node->element == element)
            return node;
    }
    return nullptr;
}

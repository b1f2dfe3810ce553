// CPtrList: a doubly linked list of untyped pointers that never owns its elements.
#pragma once

#include "CObject.h"

#include <cstdint>

struct CPtrListNode
{
    void* element;
    CPtrListNode* next;
    CPtrListNode* prev;
};

// A position is a node; null means before the first or after the last element.
using POSITION = CPtrListNode*;

class CPtrList : public CObject
{
public:
    CPtrList() = default;
    ~CPtrList() override;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }

    void*& GetNext(POSITION& pos);
    void* GetNextValue(POSITION& pos);
    void*& GetPrev(POSITION& pos);
    void*& GetAt(POSITION pos) { return pos->element; }
    void* GetAtValue(POSITION pos) const { return pos->element; }
    void SetAt(POSITION pos, void* element) { pos->element = element; }

    POSITION AddTail(void* element);
    void AddTailList(const CPtrList& other);
    POSITION InsertBefore(POSITION pos, void* element);
    POSITION InsertAfter(POSITION pos, void* element);
    void* RemoveHead();
    void* RemoveTail();
    void RemoveAt(POSITION pos);
    void RemoveAll();
    POSITION FindIndex(int n) const;
    POSITION Find(const void* element, POSITION start = nullptr) const;

private:
    CPtrListNode* m_head = nullptr;
    CPtrListNode* m_tail = nullptr;
    int32_t m_count = 0;
};

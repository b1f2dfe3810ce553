// CObList: a list of CObject pointers that archives its elements; it never owns them.
#pragma once

#include "CPtrList.h"
#include "CRuntimeClass.h"

// Elements go in as CObject* and come out as CObject*, so multiple inheritance stays safe.
class CObList : public CPtrList
{
    // This leaves the access at public and declares the class record, GetRuntimeClass and
    // CreateInstance.
    DECLARE_SERIAL(CObList)

public:
    CObList() = default;
    ~CObList() override = default;

    // Loading appends to whatever the list already holds. The objects read belong to whoever takes
    // the list's contents, since the list frees only its nodes.
    void Serialize(CArchive& ar) override;

    CObject* GetNext(POSITION& pos) { return static_cast<CObject*>(CPtrList::GetNext(pos)); }
    CObject* GetNextValue(POSITION& pos) { return GetNext(pos); }
    CObject* GetPrev(POSITION& pos) { return static_cast<CObject*>(CPtrList::GetPrev(pos)); }
    // Hides the base version that returns a reference to the slot. Here the pointer comes back by
    // value, so an element is replaced through SetAt.
    CObject* GetAt(POSITION pos) const { return static_cast<CObject*>(CPtrList::GetAtValue(pos)); }
    CObject* GetAtValue(POSITION pos) const { return GetAt(pos); }
    // Null means an empty list or a null element; IsEmpty tells them apart.
    CObject* GetHead() const { return IsEmpty() ? nullptr : GetAt(GetHeadPosition()); }
    CObject* GetTail() const { return IsEmpty() ? nullptr : GetAt(GetTailPosition()); }
    void SetAt(POSITION pos, CObject* element) { CPtrList::SetAt(pos, element); }
    POSITION AddTail(CObject* element) { return CPtrList::AddTail(element); }
    void AddTailList(const CObList& other) { CPtrList::AddTailList(other); }
    POSITION InsertBefore(POSITION pos, CObject* element) { return CPtrList::InsertBefore(pos, element); }
    POSITION InsertAfter(POSITION pos, CObject* element) { return CPtrList::InsertAfter(pos, element); }
    CObject* RemoveHead() { return static_cast<CObject*>(CPtrList::RemoveHead()); }
    CObject* RemoveTail() { return static_cast<CObject*>(CPtrList::RemoveTail()); }
    // The search begins after start, so passing the last hit finds the next duplicate.
    POSITION Find(const CObject* element, POSITION start = nullptr) const
    {
        return CPtrList::Find(element, start);
    }
};

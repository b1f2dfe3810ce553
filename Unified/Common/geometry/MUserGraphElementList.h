// MUserGraphElementList: the owned, ordered elements of a user-composed graph, stored with its question
// and drawn in order onto a coordinate plane.
#pragma once

#include "CPtrList.h"
#include "CString.h"

#include <cstdint>

class CArchive;
class MGeometryGraph;
class MUserGraphElement;

class MUserGraphElementList
{
public:
    MUserGraphElementList();
    // Deep copies of the other's elements, in order.
    MUserGraphElementList(const MUserGraphElementList& other);
    MUserGraphElementList& operator=(const MUserGraphElementList& other);
    virtual ~MUserGraphElementList();

    // Version 1, count, the element records. Loading reads the whole list before the present elements are
    // replaced, so a damaged or newer record leaves the list as it was; a count the data left cannot hold
    // is refused before anything is made.
    virtual void Serialize(CArchive& ar);

    int32_t GetCount() const { return m_elements.GetCount(); }
    // Null outside 0 .. count - 1.
    MUserGraphElement* GetAt(int32_t index) const;
    // Appends and takes ownership (null is not added).
    void Add(MUserGraphElement* element);
    void SetColourAll(int32_t colour);
    void SetCommandAll(const CString& text);
    void SetThicknessAll(double factor);
    // Default elements appended until there are at least n; never removes.
    void EnsureCount(int32_t n);
    // Empties the list without deleting the elements, for a list that only borrows them.
    void Clear();
    // Every element drawn in order, each link cleared first; the number that added an element.
    int32_t DrawAll(MGeometryGraph& plane);

private:
    void DeleteAll();

    CPtrList m_elements;
};

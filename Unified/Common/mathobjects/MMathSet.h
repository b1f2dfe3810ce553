// MMathSet: an ordered set of math objects without duplicates, equality by MMathObject::IsEqual.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CRuntimeClass.h"

class CArchive;
class MMathObject;

// Owns copies of its elements; it can be created by name but has no archive record.
class MMathSet : public CObject
{
    DECLARE_SERIAL(MMathSet)

public:
    MMathSet();
    MMathSet(const MMathSet& other);
    MMathSet& operator=(const MMathSet& other);
    ~MMathSet() override;

    bool Contains(const MMathObject& object) const;
    // Appends a copy unless an equal element is there; false then.
    bool Add(const MMathObject& object);
    // Unlinks the first equal element and hands it to the caller; null when none.
    MMathObject* Detach(const MMathObject& object);
    // Detach and delete; false when no element was equal.
    bool Remove(const MMathObject& object);
    // Appends copies of the other's elements that this set lacks, in the other's order.
    MMathSet& Unite(const MMathSet& other);
    // Removes, once per element of the other set, the first equal element of this one.
    MMathSet& Subtract(const MMathSet& other);
    // A new set (the caller owns it) in the order of the walked set: the second when it is smaller.
    static MMathSet* Intersection(const MMathSet& first, const MMathSet& second);
    // 0-based; null out of range.
    MMathObject* GetAt(int index) const;
    int GetListCount() const;
    void RemoveAll();

    // Nothing is stored or read.
    void Serialize(CArchive& ar) override;

private:
    CObList m_elements;
};

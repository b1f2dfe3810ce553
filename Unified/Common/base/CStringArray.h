// CStringArray: an indexed array of owned CString copies.
#pragma once

#include "CObject.h"
#include "CString.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

// Wraps a list of owning pointers and defines its own copying, since copying the list alone would
// lead to double deletion. GetAt needs a valid index, and its reference lasts only until that
// element is removed.
class CStringArray : public CObject
{
public:
    CStringArray() = default;
    ~CStringArray() override;
    CStringArray(const CStringArray& other);
    CStringArray& operator=(const CStringArray& other);

    int GetSize() const { return m_elements.size(); }
    const CString& GetAt(int index) const { return *m_elements.at(index); }
    int Add(const CString& s);
    int Append(const CStringArray& other);
    void RemoveAt(int index);
    void RemoveAll();
    void RemoveDuplicates(bool caseSensitive);
    QStringList ToQStringList(const char* codecName = nullptr) const;

private:
    QList<CString*> m_elements;
};

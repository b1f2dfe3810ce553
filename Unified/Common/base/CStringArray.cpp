// CStringArray: an indexed array of owned CString copies.
#include "CStringArray.h"

// Stores each string as a separate heap object that the array creates on adding and deletes on
// removal. Copying and assigning both go through Append, which duplicates the strings, so two
// arrays never own the same pointer.
CStringArray::~CStringArray()
{
    RemoveAll();
}

CStringArray::CStringArray(const CStringArray& other)
    : CObject()
{
    Append(other);
}

CStringArray& CStringArray::operator=(const CStringArray& other)
{
    // Without this test, self-assignment would empty the source before copying it.
    if (this != &other) {
        RemoveAll();
        Append(other);
    }
    return *this;
}

int CStringArray::Add(const CString& s)
{
    m_elements.append(new CString(s));
    return m_elements.size() - 1;
}

int CStringArray::Append(const CStringArray& other)
{
    int before = m_elements.size();
    // Taken before the loop, so appending an array to itself ends: 3 elements become 6.
    int n = other.m_elements.size();
    for (int i = 0; i < n; ++i)
        m_elements.append(new CString(*other.m_elements.at(i)));
    return before;
}

void CStringArray::RemoveAt(int index)
{
    if (index < 0 || index >= m_elements.size())
        return;
    delete m_elements.takeAt(index);
}

void CStringArray::RemoveAll()
{
    // Deletes the strings but leaves their pointers listed, so clear must follow.
    qDeleteAll(m_elements);
    m_elements.clear();
}

void CStringArray::RemoveDuplicates(bool caseSensitive)
{
    for (int i = 0; i < m_elements.size() - 1; ++i) {
        // After a removal the next element slides into j, so j stays: ignoring case, a, b, A, a
        // becomes a, b.
        for (int j = i + 1; j < m_elements.size();) {
            const CString& a = *m_elements.at(i);
            const CString& b = *m_elements.at(j);
            bool same = caseSensitive ? a == b : a.CompareNoCase(b) == 0;
            if (same)
                RemoveAt(j);
            else
                ++j;
        }
    }
}

QStringList CStringArray::ToQStringList(const char* codecName) const
{
    QStringList list;
    for (const CString* s : m_elements)
        list.append(s->ToQStringWithCodec(codecName ? codecName : "UTF-8"));
    return list;
}

// CObList: a list of CObject pointers that archives its elements; it never owns them.
#include "CObList.h"

#include "CArchive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(uint32_t(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar.WriteObject(GetNext(pos));
        return;
    }
    uint32_t n = ar.ReadCount();
    // Every element takes at least its two-byte tag.
    ar.CheckElementCount(n, 2);
    for (uint32_t i = 0; i < n; ++i)
        AddTail(ar.ReadObject(nullptr));
}

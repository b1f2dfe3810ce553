// CObList: a list of CObject pointers that archives its elements; it never owns them.
#include "CObList.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "OwnedObjectReads.h"
#include "StaticInitOrder.h"

// Written out rather than through IMPLEMENT_SERIAL: this record is built with the first ones.
CObject* CObList::CreateInstance() { return new CObList; }
CRuntimeClass CObList::classCObList WS_INIT_ORDER(InitOrderBaseRecords)("CObList", "CObject",
                                                                        &CObList::CreateInstance, 0);
CRuntimeClass* CObList::GetRuntimeClass() const { return &CObList::classCObList; }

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
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t mapped = ar.MapCount();
        CObject* element = ReadOwnedObject(ar, nullptr);
        // An element read before (this list itself among them) already has an owner: holding it
        // here too would free it twice.
        if (element && ar.MapCount() == mapped)
            MArchiveCorruptData().raise();
        AddTail(element);
    }
}

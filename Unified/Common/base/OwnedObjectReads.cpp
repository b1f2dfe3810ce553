// OwnedObjectReads: reading an object that its reader will own, without leaking it when its record is damaged.
#include "OwnedObjectReads.h"

#include "CArchive.h"
#include "CObList.h"

#include <QtCore/QSet>

CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* requested)
{
    const int32_t mapped = ar.MapCount();
    try {
        return ar.ReadObject(requested);
    } catch (...) {
        // Objects are mapped as they are made, so the first one from here on is the one that threw.
        delete ar.TakeObjectCreatedSince(mapped);
        throw;
    }
}

namespace {

void DeleteTree(CObject* object, QSet<const CObject*>& seen)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (auto* list = dynamic_cast<CObList*>(object)) {
        while (!list->IsEmpty())
            DeleteTree(list->RemoveHead(), seen);
    }
    delete object;
}

} // namespace

void DeleteReadObject(CObject* object)
{
    QSet<const CObject*> seen;
    DeleteTree(object, seen);
}

// OwnedObjectReads: reading an object that its reader will own, without leaking it when its record is damaged.
#include "OwnedObjectReads.h"

#include "CArchive.h"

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

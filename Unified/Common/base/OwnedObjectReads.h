// OwnedObjectReads: reading an object that its reader will own, without leaking it when its record is damaged.
#pragma once

class CArchive;
class CObject;
class CRuntimeClass;

// CArchive::ReadObject for an owner: when the new object's Serialize throws, that object is freed
// (its own reading has freed what it held) before the exception goes on. A reference to an object
// read before is returned as ReadObject returns it.
CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* requested);

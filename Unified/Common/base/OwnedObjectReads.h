// OwnedObjectReads: reading an object that its reader will own, without leaking it when its record is damaged.
#pragma once

class CArchive;
class CObject;
class CRuntimeClass;

// CArchive::ReadObject for an owner: when the new object's Serialize throws, that object is freed
// (its own reading has freed what it held) before the exception goes on. A reference to an object
// read before is returned as ReadObject returns it.
CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* requested);

// Deletes an object that a read made and nobody else holds: a list's elements (lists within lists
// too) go first, since a list never deletes them itself. Null does nothing.
void DeleteReadObject(CObject* object);

// GeometryArchive: the record pieces shared by the element classes: untagged point and vector records,
// checked integer reads, and owned objects read with their class tag and refused when of a wrong class.
#pragma once

#include <cstdint>

class CArchive;
class CObject;
class CObList;
class MPoint;
class MVector;

// int32 version 1, x, y; a record cut short raises the archive's corrupt-data error.
void SerializePointRecord(CArchive& ar, MPoint& point);
void SerializeVectorRecord(CArchive& ar, MVector& vector);
// An own schema: written as given; read and refused with the future-version error above newest.
int32_t SerializeSchema(CArchive& ar, int32_t newest);

// One tagged object that the caller will own. A null tag, a reference to an object read before (two
// owners) and an object that accepts() refuses raise the corrupt-data error; so does nesting deeper
// than the archive follows. A record cut short frees the object before the error passes on; recordBytes
// is the least the object's record takes, checked before it is read (points read without checks).
CObject* ReadOwnedObject(CArchive& ar, bool (*accepts)(const CObject*), int64_t recordBytes = 0);
// A counted list of such objects appended to list; on an error the objects read so far are deleted
// and the list is left as it was.
void ReadOwnedList(CArchive& ar, CObList& list, bool (*accepts)(const CObject*), int64_t recordBytes = 0);
// The size of a point record.
constexpr int64_t PointRecordBytes = 4 + 8 + 8;
// The counted list form: count, then each element as a tagged object.
void WriteObjectList(CArchive& ar, const CObList& list);

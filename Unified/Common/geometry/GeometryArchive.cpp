// GeometryArchive: point records, schemas and owned tagged objects of the element records.
#include "GeometryArchive.h"

#include "MPoint.h"
#include "MVector.h"

#include "CArchive.h"
#include "CObList.h"
#include "CRuntimeClass.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <memory>

namespace {

// The smallest tagged object: a two-byte tag.
constexpr int64_t MinObjectBytes = 2;

// Shapes nest shapes; the reader bypasses CArchive::ReadObject, so it keeps its own depth, one per
// thread: a file read on another thread is another nesting.
thread_local int g_readDepth = 0;

// Counts one level of nesting for as long as it lives. The destructor also runs when an exception
// unwinds, so a failed read leaves the thread's count as it found it. Copying is deleted because a
// copy would count down a second time for one count up.
class DepthGuard
{
public:
    DepthGuard()
    {
        // The test comes before the increment: a constructor that throws gets no destructor call,
        // so counting first would leave this thread's depth one too high for good.
        if (g_readDepth >= CArchive::MaxObjectDepth)
            MArchiveCorruptData().raise();
        ++g_readDepth;
    }
    ~DepthGuard() { --g_readDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace

void SerializePointRecord(CArchive& ar, MPoint& point)
{
    if (ar.IsLoading())
        RequireBytes(ar, PointRecordBytes);
    point.Serialize(ar);
}

void SerializeVectorRecord(CArchive& ar, MVector& vector)
{
    if (ar.IsLoading())
        RequireBytes(ar, PointRecordBytes);
    vector.Serialize(ar);
}

int32_t SerializeSchema(CArchive& ar, int32_t newest)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(newest);
        return newest;
    }
    const int32_t schema = ReadCheckedInt32(ar);
    if (schema > newest)
        ThrowFutureVersionException();
    return schema;
}

CObject* ReadOwnedObject(CArchive& ar, bool (*accepts)(const CObject*), int64_t recordBytes)
{
    RequireBytes(ar, MinObjectBytes);
    uint32_t schema = 0;
    uint32_t objectTag = 0;
    const CRuntimeClass* record = ar.ReadClass(nullptr, &schema, &objectTag);
    if (!record)
        MArchiveCorruptData().raise();
    // Held by the smart pointer until the final release, so a raise in any later step frees the
    // object.
    std::unique_ptr<CObject> object(record->CreateObject());
    if (!object)
        MArchiveCreateObjectFailed().raise();
    if (!accepts(object.get()))
        MArchiveCorruptData().raise();
    // Mapped only after accepts() has agreed, and before Serialize, so the object takes its place
    // ahead of the objects nested in its own record.
    ar.MapObject(object.get());
    RequireBytes(ar, recordBytes);
    DepthGuard depth;
    object->Serialize(ar);
    return object.release();
}

void ReadOwnedList(CArchive& ar, CObList& list, bool (*accepts)(const CObject*), int64_t recordBytes)
{
    RequireBytes(ar, 2);
    const uint32_t count = ar.ReadCount();
    // Each element needs at least its tag and its record: with recordBytes 20 that is 22 bytes, so
    // a count of 1000 stands for 22000 bytes.
    ar.CheckElementCount(int64_t(count), MinObjectBytes + recordBytes);
    CObList loaded;
    try {
        for (uint32_t i = 0; i < count; ++i)
            loaded.AddTail(ReadOwnedObject(ar, accepts, recordBytes));
    } catch (...) {
        // The list holds plain pointers and does not delete what they point to, so the objects
        // read so far are freed by hand before the error passes on.
        while (!loaded.IsEmpty())
            delete loaded.RemoveHead();
        throw;
    }
    list.AddTailList(loaded);
    loaded.RemoveAll();
}

void WriteObjectList(CArchive& ar, const CObList& list)
{
    ar.WriteCount(uint32_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos;)
        ar.WriteObject(const_cast<CObList&>(list).GetNext(pos));
}

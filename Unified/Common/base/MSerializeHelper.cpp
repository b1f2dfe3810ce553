// MSerializeHelper: the keyed list of typed values through which growing records store their fields.
#include "MSerializeHelper.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "DeepCopy.h"
#include "LogIndent.h"
#include "MLogFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>

#include <utility>

namespace {

// Builds, searches and archives an ordered list of typed values. The add functions give each value
// storage of its own and append it through Add; the get functions look a datum up by type and name
// together, so one name can serve several types. A lookup walks the list from its head, so the
// order of adding decides between duplicates. In an archive the list is a version, a count and
// then the data, and load gathers these in a temporary list before moving them here.
const int32_t ListVersion = 1;
// The smallest datum the reader consumes: one of another version, of which only the version is read.
const int64_t MinimumDatumBytes = 4;

// Data only ever written by the list; an emptied datum writes nothing and so is not counted.
bool IsWritten(const MSerializableData* datum)
{
    // Relies on the codes being contiguous, 12001 to 12012. A code added past DatumBool needs this
    // bound moved as well, or its data would be neither counted nor written.
    return datum->GetType() >= DatumInt && datum->GetType() <= DatumBool;
}

} // namespace

MSerializeHelper::~MSerializeHelper()
{
    removeAll();
}

void MSerializeHelper::removeAll()
{
    // Each datum leaves the list before it is deleted, so the list never holds a pointer to a
    // freed one.
    while (!IsEmpty())
        delete static_cast<MSerializableData*>(RemoveHead());
}

// ---------------------------------------------------------------- adding

void MSerializeHelper::Add(int32_t type, CString name, void* value, bool owns)
{
    // The storage passed here must be of the kind that belongs to type, because the getters cast
    // the untyped pointer back on the strength of the type code alone.
    AddTail(new MSerializableData(type, std::move(name), value, owns));
}

void MSerializeHelper::addInt(CString name, int32_t value)
{
    Add(DatumInt, std::move(name), new int32_t(value), true);
}

void MSerializeHelper::addString(CString name, const CString& value)
{
    Add(DatumString, std::move(name), new CString(value), true);
}

void MSerializeHelper::addRect(CString name, const CRect& value)
{
    Add(DatumRect, std::move(name), new CRect(value), true);
}

void MSerializeHelper::addSize(CString name, int32_t width, int32_t height)
{
    Add(DatumSize, std::move(name), new CPoint(width, height), true);
}

void MSerializeHelper::addDateTime(CString name, const QDateTime& value)
{
    Add(DatumDateTime, std::move(name), new QDateTime(value), true);
}

void MSerializeHelper::addBool(CString name, bool value)
{
    Add(DatumBool, std::move(name), new bool(value), true);
}

void MSerializeHelper::addBuffer(CString name, QBuffer* buffer, bool copy)
{
    // A null buffer is not copied but still appended, as a datum without a value that getBuffer
    // passes over.
    if (copy && buffer)
        buffer = CopyBuffer(*buffer);
    Add(DatumBuffer, std::move(name), buffer, true);
}

void MSerializeHelper::addObject(CString name, CObject* object, bool clone, bool owns)
{
    // After cloning, the datum refers to the copy and the caller's object stays with the caller.
    // Null is appended as it is, and getObject skips it.
    if (clone && object)
        object = CloneViaArchive(object);
    Add(DatumObject, std::move(name), object, owns);
}

// ---------------------------------------------------------------- getting

MSerializableData* MSerializeHelper::FindDatum(int32_t type, const CString& name) const
{
    // With two ints added under one name, 1 and then 2, getInt reports 1, since the search stops
    // at the first match.
    for (POSITION pos = GetHeadPosition(); pos; pos = pos->next) {
        auto* datum = static_cast<MSerializableData*>(pos->element);
        if (datum->Matches(type, name))
            return datum;
    }
    return nullptr;
}

MSerializableData* MSerializeHelper::FindHolding(int32_t type, const CString& name) const
{
    for (POSITION pos = GetHeadPosition(); pos; pos = pos->next) {
        auto* datum = static_cast<MSerializableData*>(pos->element);
        // Type and name are not enough for buffers and objects, which may have been added as null;
        // such a datum is passed over in favour of a later one that holds something.
        if (datum->Matches(type, name) && datum->Value<void>())
            return datum;
    }
    return nullptr;
}

bool MSerializeHelper::getInt(const CString& name, int32_t& value) const
{
    const MSerializableData* datum = FindDatum(DatumInt, name);
    if (!datum)
        return false;
    // No null test as in FindHolding: addInt always allocates storage, and an emptied datum has
    // type 0, which no longer matches DatumInt.
    value = *datum->Value<int32_t>();
    return true;
}

bool MSerializeHelper::getString(const CString& name, CString& value) const
{
    const MSerializableData* datum = FindDatum(DatumString, name);
    if (!datum)
        return false;
    value = *datum->Value<CString>();
    return true;
}

bool MSerializeHelper::getRect(const CString& name, CRect& value) const
{
    const MSerializableData* datum = FindDatum(DatumRect, name);
    if (!datum)
        return false;
    value = *datum->Value<CRect>();
    return true;
}

bool MSerializeHelper::getSize(const CString& name, CPoint& value) const
{
    const MSerializableData* datum = FindDatum(DatumSize, name);
    if (!datum)
        return false;
    value = *datum->Value<CPoint>();
    return true;
}

bool MSerializeHelper::getDateTime(const CString& name, QDateTime& value) const
{
    const MSerializableData* datum = FindDatum(DatumDateTime, name);
    if (!datum)
        return false;
    value = *datum->Value<QDateTime>();
    return true;
}

bool MSerializeHelper::getBool(const CString& name, bool& value) const
{
    const MSerializableData* datum = FindDatum(DatumBool, name);
    if (!datum)
        return false;
    value = *datum->Value<bool>();
    return true;
}

QBuffer* MSerializeHelper::getBuffer(const CString& name, bool take)
{
    MSerializableData* datum = FindHolding(DatumBuffer, name);
    if (!datum)
        return nullptr;
    // Taking sets the datum's type to 0 but keeps it in the list. With two buffers under one name,
    // a first take returns the first and a second take the second; without take, the first is
    // copied each time.
    if (take)
        return static_cast<QBuffer*>(datum->TakeValue());
    return CopyBuffer(*datum->Value<QBuffer>());
}

CObject* MSerializeHelper::getObject(const CString& name, bool take)
{
    MSerializableData* datum = FindHolding(DatumObject, name);
    if (!datum)
        return nullptr;
    if (take)
        return static_cast<CObject*>(datum->TakeValue());
    return CloneViaArchive(datum->Value<CObject>());
}

// ---------------------------------------------------------------- archive

bool MSerializeHelper::store(CArchive& ar) const
{
    if (ar.IsLoading())
        return false;
    // The count precedes the data in the archive, so it needs a pass of its own. Three data of
    // which one was taken give a count of 2.
    int32_t count = 0;
    for (POSITION pos = GetHeadPosition(); pos; pos = pos->next) {
        if (IsWritten(static_cast<const MSerializableData*>(pos->element)))
            ++count;
    }
    MLogFile* log = MLogFile::Current();
    log->log(0, "Helper - Storing %i elements", count);
    {
        LogIndent indent;
        ar.WriteInt32(ListVersion);
        ar.WriteInt32(count);
        for (POSITION pos = GetHeadPosition(); pos; pos = pos->next) {
            const auto* datum = static_cast<const MSerializableData*>(pos->element);
            // Must be the same test as in the counting pass, because the reader consumes exactly
            // as many data as the count announces.
            if (IsWritten(datum))
                storeSerializableDatum(*datum, ar);
        }
    }
    log->log(0, "Helper - Finished storing");
    return true;
}

bool MSerializeHelper::load(CArchive& ar)
{
    if (ar.IsStoring())
        return false;
    MLogFile* log = MLogFile::Current();
    log->log(0, "Helper - Loading - Begin");
    // Owns the data read so far: if a later datum throws, its destructor deletes them during
    // unwinding. Moving them out at the end leaves it empty, so nothing is deleted twice.
    MSerializeHelper loaded;
    {
        LogIndent indent;
        // The old contents go before the first read, so a foreign version or a throw leaves the
        // list empty instead of stale.
        removeAll();
        // A list cut off before its header is damage, not an older list.
        const int32_t version = ReadCheckedInt32(ar);
        if (version != ListVersion) {
            log->log(2, "%s: Can't load data because version is %i", "MSerializeHelper::load", version);
            return false;
        }
        int32_t count = ReadCheckedInt32(ar);
        // A negative count reads nothing; a count the data cannot hold is damage, not a loop.
        if (count > 0)
            ar.CheckElementCount(count, MinimumDatumBytes);
        while (count > 0) {
            --count;
            // A null result still uses up one of the count, as its bytes were consumed. A count of
            // 3 with one unknown type yields two data and the archive stays in step.
            if (MSerializableData* datum = loadSerializableDatum(ar))
                loaded.AddTail(datum);
        }
    }
    // Only a complete list replaces the contents; a throw above leaves this list empty.
    while (!loaded.IsEmpty())
        AddTail(loaded.RemoveHead());
    log->log(0, "Helper - Loading - Finished");
    return true;
}

// MSerializableData: one named, typed value of a keyed list, and the archive form of one datum.
#include "MSerializableData.h"

#include "CArchive.h"
#include "CObList.h"
#include "CheckedReads.h"
#include "CPoint.h"
#include "CRect.h"
#include "MArchiveException.h"
#include "LogIndent.h"
#include "MLogFile.h"
#include "OwnedObjectReads.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <utility>

namespace {

// Keeps a typed value behind an untyped pointer and converts it to and from its archive form. A
// stored datum is a version, a type number, a name and then the value in a layout fixed by the
// type; storeSerializableDatum and loadSerializableDatum must agree on this order. Buffers and
// objects are written as a byte count and that many bytes, an object being first written to an
// archive of its own in memory. The type number also tells DestroyValue which C++ type to delete,
// so type and pointer have to stay matched. Reading nested objects shares one depth counter, which
// limits recursion.
const int32_t DatumVersion = 1;
const int32_t NestedArchiveMarker = 1;
// A date-time that toTime_t cannot express is stored as this low half with a zero high half.
const int64_t NullDateTime = 0xFFFFFFFFll;
// OBJECT data nest archives inside archives; deeper nesting than this is damaged data.
const int MaxObjectNesting = 64;
// Number of ReadNestedObject calls in progress; only ObjectNesting changes it.
int g_objectNesting = 0;

// The attribute lets the compiler check the arguments against the format string.
void Log(int32_t level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Differs from MLogFile::log in passing false to add(), so trouble with the log file is not
// reported while data are being read or written.
void Log(int32_t level, const char* format, ...)
{
    MLogFile* log = MLogFile::Current();
    if (level < log->GetMinimumLevel())
        return;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    log->add(level, text, false);
}

// Holds one level of nesting for the lifetime of a scope, so the count also drops when an
// exception leaves it.
class ObjectNesting
{
public:
    ObjectNesting()
    {
        // Tested before the increment: a constructor that throws gets no destructor call, so the
        // count must still be unchanged. Level 64 is entered with the count at 63; a 65th is
        // refused.
        if (g_objectNesting >= MaxObjectNesting)
            MArchiveCorruptData().raise();
        ++g_objectNesting;
    }
    ~ObjectNesting() { --g_objectNesting; }
    ObjectNesting(const ObjectNesting&) = delete;
    ObjectNesting& operator=(const ObjectNesting&) = delete;
};

// int64 byte count, then that many bytes; the count must fit the data and a QByteArray.
QByteArray ReadByteCountField(CArchive& ar)
{
    const int64_t count = ReadCheckedInt64(ar);
    // Checked before the allocation below, so a damaged count cannot ask for a huge block.
    ar.CheckElementCount(count, 1);
    if (count > INT_MAX)
        MArchiveCorruptData().raise();
    // The bytes need no clearing, because ReadRaw fills all of them or the function throws.
    QByteArray bytes(int(count), Qt::Uninitialized);
    if (ar.ReadRaw(bytes.data(), int(count)) != int(count))
        MArchiveCorruptData().raise();
    return bytes;
}

// Moves past a counted field without keeping it. There is no INT_MAX limit as in
// ReadByteCountField, since the data pass through a small fixed block: 5000 bytes go as 2048, 2048
// and 904.
void SkipByteCountField(CArchive& ar)
{
    int64_t count = ReadCheckedInt64(ar);
    ar.CheckElementCount(count, 1);
    char chunk[2048];
    while (count > 0) {
        const int step = int(std::min<int64_t>(count, int64_t(sizeof chunk)));
        if (ar.ReadRaw(chunk, step) != step)
            MArchiveCorruptData().raise();
        count -= step;
    }
}

// The caller owns the buffer, which is left open and positioned at its start.
QBuffer* NewBuffer(const QByteArray& bytes)
{
    auto* buffer = new QBuffer;
    // Has to come before open(), because QBuffer ignores setData while it is open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

// The layout that ReadByteCountField expects: empty data are written as a count of 0 with nothing
// after it.
void WriteBytes(CArchive& ar, const QByteArray& bytes)
{
    ar.WriteInt64(bytes.size());
    ar.WriteRaw(bytes.constData(), bytes.size());
}

// Packs an object into a self-contained archive that ReadNestedObject can open again.
QByteArray ObjectBytes(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive nested(&buffer, ArchiveStore);
    nested.WriteInt32(NestedArchiveMarker);
    nested.WriteObject(object);
    // Closed before the bytes are taken, so that the archive has finished writing to the buffer.
    nested.Close();
    return buffer.data();
}

// The nested archive's objects are unreachable once it is gone, so a failed read frees the
// outermost one here (CArchive::ReadObject hands none of them back when a Serialize throws).
CObject* ReadNestedObject(const QByteArray& bytes)
{
    // Declared first, so the level is released last, on the normal return as well as on a throw.
    ObjectNesting nesting;
    // QBuffer wants a pointer to a modifiable array; the copy shares its data with bytes, as
    // nothing writes to it.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive nested(&buffer, ArchiveLoad);
    try {
        // Steps over the marker that ObjectBytes writes in front of the object; the value is not
        // examined.
        nested.ReadInt32();
        CObject* object = nested.ReadObject(nullptr);
        nested.Close();
        return object;
    } catch (...) {
        const QVector<CObject*> created = nested.CreatedObjects();
        if (!created.isEmpty())
            MSerializableData::DestroyValue(DatumObject, created.first());
        // Passes the original exception on once the partly read object has been freed.
        throw;
    }
}

int64_t DateTimeField(const QDateTime& value)
{
    // toTime_t: seconds since 1970 as uint32, all ones when the value has no such form.
    const qint64 seconds = value.isValid() ? value.toSecsSinceEpoch() : -1;
    // The upper bound is exclusive because 0xFFFFFFFF itself means null. One minute after the
    // start of 1970 UTC gives 60; an invalid value or one before 1970 gives NullDateTime.
    // Fractions of a second are not kept.
    if (seconds < 0 || seconds >= NullDateTime)
        return NullDateTime;
    return seconds;
}

QDateTime DateTimeFromField(int64_t field)
{
    // Compares the whole 64-bit field, before the high half is dropped below.
    if (field == NullDateTime)
        return QDateTime();
    // Only the low 32 bits count: a field of 0x10000003C gives 60 seconds, the same as 0x3C.
    return QDateTime::fromSecsSinceEpoch(qint64(uint32_t(uint64_t(field) & 0xFFFFFFFFu)));
}

bool IsKnownType(int32_t type)
{
    // Relies on DatumInt and DatumBool being the lowest and highest type numbers; a type added
    // outside them would be refused for storing.
    return type >= DatumInt && type <= DatumBool;
}

} // namespace

// ---------------------------------------------------------------- construction

MSerializableData::MSerializableData(int32_t type, CString name, void* value, bool ownsValue)
    : m_type(type)
    , m_ownsValue(ownsValue ? 1 : 0)
    , m_name(std::move(name))
    , m_value(value)
{
}

MSerializableData::~MSerializableData()
{
    Clear();
}

// Gives the pointer up and leaves an empty datum. Type, name and ownership are reset too, so a
// caller that needs them has to read them first, as Clear does.
void* MSerializableData::TakeValue()
{
    void* value = m_value;
    m_value = nullptr;
    m_type = DatumEmpty;
    m_name = CString();
    m_ownsValue = 1;
    return value;
}

void MSerializableData::Clear()
{
    // Type and ownership are saved here because TakeValue resets both.
    const int32_t type = m_type;
    const bool owns = OwnsValue();
    void* value = TakeValue();
    if (owns)
        DestroyValue(type, value);
}

// Deleting through a void pointer would run no destructor and is undefined, so the type number
// selects the real type. It must be the type the value was created with; null is accepted for
// every type.
void MSerializableData::DestroyValue(int32_t type, void* value)
{
    if (!value)
        return;
    switch (type) {
    case DatumInt:
    case DatumLong:
        delete static_cast<int32_t*>(value);
        break;
    case DatumString:
        delete static_cast<CString*>(value);
        break;
    case DatumDouble:
        delete static_cast<double*>(value);
        break;
    case DatumRect:
        delete static_cast<CRect*>(value);
        break;
    // A size is held in a CPoint as well, with the width in x and the height in y.
    case DatumSize:
    case DatumPoint:
        delete static_cast<CPoint*>(value);
        break;
    case DatumBuffer:
        delete static_cast<QBuffer*>(value);
        break;
    case DatumObject:
        DeleteReadObject(static_cast<CObject*>(value));
        break;
    case DatumDateTime:
        delete static_cast<QDateTime*>(value);
        break;
    case DatumLongLong:
        delete static_cast<int64_t*>(value);
        break;
    case DatumBool:
        delete static_cast<bool*>(value);
        break;
    // With an unknown type number the real type is unknown too, so the value is left alone.
    default:
        break;
    }
}

// ---------------------------------------------------------------- type names

CString datumTypeName(int32_t type)
{
    switch (type) {
    case DatumInt:
        return "INT";
    case DatumString:
        return "STRING";
    case DatumDouble:
        return "DOUBLE";
    case DatumRect:
        return "RECT";
    case DatumSize:
        return "SIZE";
    case DatumBuffer:
        return "BUFFER";
    case DatumObject:
        return "OBJECT";
    case DatumDateTime:
        return "DATETIME";
    case DatumLongLong:
        return "LONG LONG";
    case DatumLong:
        return "LONG";
    case DatumPoint:
        return "POINT";
    case DatumBool:
        return "BOOL";
    // Puts the number in the text: type 99 gives "Unknown (99)", so a log line still identifies
    // it.
    default: {
        CString name;
        name.Format("Unknown (%i)", type);
        return name;
    }
    }
}

// ---------------------------------------------------------------- archive form

bool storeSerializableDatum(const MSerializableData& datum, CArchive& ar)
{
    // Every refusal comes before the first write, so a false result leaves the archive as it was.
    const int32_t type = datum.GetType();
    if (ar.IsLoading() || type == DatumEmpty)
        return false;
    const char* name = datum.GetName().GetString();
    // A header without its value would make the rest of the list unreadable. Only buffers and
    // objects may be null (an empty buffer, the null object).
    const bool nullAllowed = type == DatumBuffer || type == DatumObject;
    if (!IsKnownType(type) || (!datum.Value<void>() && !nullAllowed)) {
        Log(2, "Helper - Storing datum - ERROR unknown type (%i), name = %s", type, name);
        return false;
    }
    // From here on the datum is written in full; loadSerializableDatum reads version, type and
    // name in this same order.
    ar.WriteInt32(DatumVersion);
    ar.WriteInt32(type);
    ar.WriteString(datum.GetName());
    switch (type) {
    case DatumInt: {
        const int32_t v = *datum.Value<int32_t>();
        Log(0, "Helper - Storing datum {INT %s = %i}", name, v);
        ar.WriteInt32(v);
        break;
    }
    case DatumString: {
        const CString& v = *datum.Value<CString>();
        Log(0, "Helper - Storing datum {STRING %s = '%s'}", name, v.GetString());
        ar.WriteString(v);
        break;
    }
    case DatumDouble: {
        const double v = *datum.Value<double>();
        Log(0, "Helper - Storing datum {DOUBLE %s = %g}", name, v);
        ar.WriteDouble(v);
        break;
    }
    case DatumRect: {
        const CRect& r = *datum.Value<CRect>();
        Log(0, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", name, r.top, r.bottom, r.left,
            r.right);
        // The archive order is top, bottom, left, right, and the loading side must follow it.
        ar.WriteInt32(r.top);
        ar.WriteInt32(r.bottom);
        ar.WriteInt32(r.left);
        ar.WriteInt32(r.right);
        break;
    }
    case DatumSize: {
        const CPoint& s = *datum.Value<CPoint>();
        Log(0, "Helper - Storing datum {SIZE %s = {%i x %i}}", name, s.x, s.y);
        ar.WriteInt32(s.x);
        ar.WriteInt32(s.y);
        break;
    }
    case DatumBuffer: {
        const QBuffer* buffer = datum.Value<QBuffer>();
        // A null buffer is written as zero bytes, so it comes back as an empty buffer and not as
        // null.
        const QByteArray bytes = buffer ? buffer->data() : QByteArray();
        Log(0, "Helper - Storing datum {BUFFER %s of %lli bytes}", name, static_cast<long long>(bytes.size()));
        WriteBytes(ar, bytes);
        break;
    }
    case DatumObject: {
        Log(0, "Helper - Storing datum {OBJECT %s going in buffer}", name);
        LogIndent indent;
        // The object goes in as one counted block, whose length is known before any of it is
        // written.
        WriteBytes(ar, ObjectBytes(datum.Value<CObject>()));
        break;
    }
    case DatumDateTime: {
        const QDateTime& v = *datum.Value<QDateTime>();
        Log(0, "Helper - Storing datum {DATETIME %s = %s}", name,
            QLocale::system().toString(v, QLocale::ShortFormat).toUtf8().constData());
        // Only whole seconds are stored, so a value with milliseconds comes back without them.
        ar.WriteInt64(DateTimeField(v));
        break;
    }
    case DatumLongLong: {
        const int64_t v = *datum.Value<int64_t>();
        Log(0, "Helper - Storing datum {LONG LONG %s = %lli}", name, static_cast<long long>(v));
        ar.WriteInt64(v);
        break;
    }
    case DatumLong: {
        const int32_t v = *datum.Value<int32_t>();
        Log(0, "Helper - Storing datum {LONG %s = %i}", name, v);
        ar.WriteInt32(v);
        break;
    }
    case DatumPoint: {
        const CPoint& p = *datum.Value<CPoint>();
        Log(0, "Helper - Storing datum {POINT %s = (%i, %i)}", name, p.x, p.y);
        ar.WriteInt32(p.x);
        ar.WriteInt32(p.y);
        break;
    }
    case DatumBool: {
        const bool v = *datum.Value<bool>();
        Log(0, "Helper - Storing datum {bool %s = %i}", name, v ? 1 : 0);
        // Takes a single byte, unlike the 32-bit integers.
        ar.WriteInt8(v ? 1 : 0);
        break;
    }
    default:
        break;
    }
    return true;
}

// Returns a new datum that the caller owns, or null for another version or an unknown type. Data
// cut short in a counted field raise an exception instead, so callers have to expect both
// outcomes. After a version mismatch the archive stands just behind the version number; after an
// unknown type it stands behind the skipped value.
MSerializableData* loadSerializableDatum(CArchive& ar)
{
    Log(0, "Loading datum");
    const int32_t version = ReadCheckedInt32(ar);
    if (version != DatumVersion) {
        Log(2, "%s: Can't load datum because version (%i) is not 1", "loadSerializableDatum", version);
        return nullptr;
    }
    const int32_t type = ReadCheckedInt32(ar);
    // Read before the type is judged, so that an unknown type is skipped from the start of its
    // value.
    CString name = ReadCheckedString(ar);
    Log(0, "Loading {%s, %s}", datumTypeName(type).GetString(), name.GetString());

    void* value = nullptr;
    switch (type) {
    case DatumInt:
    // Both have the same 32-bit form; the type number kept in the datum preserves the difference.
    case DatumLong:
        value = new int32_t(ReadCheckedInt32(ar));
        break;
    case DatumString:
        value = new CString(ReadCheckedString(ar));
        break;
    case DatumDouble:
        value = new double(ReadCheckedDouble(ar));
        break;
    case DatumRect: {
        // One check for all four 32-bit numbers, so that the plain reads below need none of their
        // own.
        RequireBytes(ar, 16);
        CRect r;
        r.top = ar.ReadInt32();
        r.bottom = ar.ReadInt32();
        r.left = ar.ReadInt32();
        r.right = ar.ReadInt32();
        value = new CRect(r);
        break;
    }
    case DatumSize:
    case DatumPoint: {
        RequireBytes(ar, 8);
        // Read in separate statements because C++ does not fix the order in which constructor
        // arguments are evaluated, and x comes first in the archive.
        const int32_t x = ar.ReadInt32();
        const int32_t y = ar.ReadInt32();
        value = new CPoint(x, y);
        break;
    }
    case DatumBuffer:
        value = NewBuffer(ReadByteCountField(ar));
        break;
    case DatumObject: {
        LogIndent indent;
        // The whole block is taken from the outer archive first, so that archive already stands
        // behind the object while the nested one is read.
        value = ReadNestedObject(ReadByteCountField(ar));
        break;
    }
    case DatumDateTime:
        value = new QDateTime(DateTimeFromField(ReadCheckedInt64(ar)));
        break;
    case DatumLongLong:
        value = new int64_t(ReadCheckedInt64(ar));
        break;
    case DatumBool:
        // Any non-zero byte is read as true, although storing writes only 0 or 1.
        value = new bool(ReadCheckedInt8(ar) != 0);
        break;
    default:
        // An unknown type is taken to use the counted layout of buffers and objects, which lets
        // its value be passed over without understanding it.
        SkipByteCountField(ar);
        return nullptr;
    }
    // Passes true for ownership, so the datum's destructor frees the value allocated above.
    return new MSerializableData(type, std::move(name), value, true);
}

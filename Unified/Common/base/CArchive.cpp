// CArchive: the little-endian binary archive with MFC-style class and object tags.
#include "CArchive.h"

#include "CRuntimeClass.h"
#include "MArchiveException.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

#include <algorithm>
#include <cstring>

namespace {

// Reads and writes numbers, strings, byte arrays and graphs of objects, either through a
// QDataStream over a device or straight in a QByteArray, with the same bytes in both. Classes and
// objects share one numbering: the first time one is stored it is written out and given the next
// index, and later only a tag with that index is written. Loading rebuilds the numbering by adding
// entries in the same order, so WriteObject, WriteClass, ReadClass and ReadObject must change
// together. Reads that run out of data give zero or fewer bytes, while bad tags, indexes and
// schemas raise exceptions.
constexpr uint16_t BigTag = 0x7FFF;
constexpr uint16_t NewClassTag = 0xFFFF;
constexpr uint16_t ClassTagBit = 0x8000;
constexpr uint32_t BigClassTagBit = 0x80000000u;
// Keeps each index well below BigClassTagBit, so the top bit of a 32-bit tag can tell a class from
// an object.
constexpr int32_t MaxMapCount = 0x3FFFFFFE;

} // namespace

// ---------------------------------------------------------------- construction

CArchive::CArchive(QIODevice* device, int32_t mode)
    : m_mode(mode)
    , m_device(device)
    , m_stream(std::make_unique<QDataStream>(device))
{
    // A fixed version keeps the encoding from following the default of the Qt release in use.
    m_stream->setVersion(QDataStream::Qt_5_0);
    m_stream->setByteOrder(QDataStream::LittleEndian);
}

// A memory archive has no stream. The writers choose their path by m_stream being null, the
// integer readers by m_device being null.
CArchive::CArchive(QByteArray* memory, int32_t mode)
    : m_mode(mode)
    , m_device(nullptr)
    , m_memory(memory)
{
}

CArchive::~CArchive() = default;

void CArchive::Close()
{
    // The stream object stays and only loses its device, so m_stream is still set after closing.
    // The readers therefore test m_device before using it.
    if (m_stream)
        m_stream->setDevice(nullptr);
    m_device = nullptr;
    m_memory = nullptr;
    m_mode = ArchiveClosed;
}

// ---------------------------------------------------------------- primitives

// In memory the values are written as the stream writes them: little-endian, doubles in 64 bits.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "memory archives copy values in host order");

void CArchive::Put(const void* bytes, int n)
{
    // Outside store mode, or once closed, the bytes are dropped without an error.
    if (m_memory && m_mode == ArchiveStore)
        m_memory->append(static_cast<const char*>(bytes), n);
}

bool CArchive::Take(void* bytes, int n)
{
    // A short read still copies and consumes what is left. With 3 bytes left and n = 4, three are
    // copied, the position moves by 3 and the result is false, on which the number readers discard
    // the partial value.
    const int64_t left = m_memory ? std::max<int64_t>(m_memory->size() - m_position, 0) : 0;
    const int64_t got = std::min<int64_t>(left, n);
    if (got > 0)
        std::memcpy(bytes, m_memory->constData() + m_position, size_t(got));
    m_position += got;
    return got == n;
}

void CArchive::WriteInt8(int8_t v)
{
    if (m_stream)
        *m_stream << qint8(v);
    else
        Put(&v, 1);
}

void CArchive::WriteInt16(int16_t v)
{
    if (m_stream)
        *m_stream << qint16(v);
    else
        Put(&v, 2);
}

void CArchive::WriteInt32(int32_t v)
{
    if (m_stream)
        *m_stream << qint32(v);
    else
        Put(&v, 4);
}

void CArchive::WriteInt64(int64_t v)
{
    if (m_stream)
        *m_stream << qint64(v);
    else
        Put(&v, 8);
}

void CArchive::WriteBool(bool v)
{
    WriteInt8(int8_t(v ? 1 : 0));
}

// A read past the end leaves the value 0.
int8_t CArchive::ReadInt8()
{
    qint8 v = 0;
    if (m_device)
        *m_stream >> v;
    else if (m_memory && !Take(&v, 1))
        v = 0;
    return v;
}

int16_t CArchive::ReadInt16()
{
    qint16 v = 0;
    if (m_device)
        *m_stream >> v;
    else if (m_memory && !Take(&v, 2))
        v = 0;
    return v;
}

int32_t CArchive::ReadInt32()
{
    qint32 v = 0;
    if (m_device)
        *m_stream >> v;
    else if (m_memory && !Take(&v, 4))
        v = 0;
    return v;
}

int64_t CArchive::ReadInt64()
{
    qint64 v = 0;
    if (m_device)
        *m_stream >> v;
    else if (m_memory && !Take(&v, 8))
        v = 0;
    return v;
}

void CArchive::WriteDouble(double v)
{
    if (!m_stream) {
        Put(&v, 8);
        return;
    }
    // Set before each double, so that it takes 8 bytes as in a memory archive, whatever precision
    // the stream had.
    m_stream->setFloatingPointPrecision(QDataStream::DoublePrecision);
    *m_stream << v;
}

double CArchive::ReadDouble()
{
    double v = 0.0;
    if (!m_stream) {
        if (m_memory && !Take(&v, 8))
            v = 0.0;
        return v;
    }
    m_stream->setFloatingPointPrecision(QDataStream::DoublePrecision);
    if (m_device)
        *m_stream >> v;
    return v;
}

bool CArchive::ReadBool()
{
    return ReadInt8() != 0;
}

void CArchive::WriteRaw(const char* bytes, int n)
{
    if (n <= 0)
        return;
    if (m_stream)
        m_stream->writeRawData(bytes, n);
    else
        Put(bytes, n);
}

int CArchive::ReadRaw(char* bytes, int n)
{
    if (n <= 0)
        return 0;
    if (m_memory) {
        const int64_t before = m_position;
        // The result of Take is not needed: the distance the position moved also counts a partial
        // read.
        Take(bytes, n);
        return int(m_position - before);
    }
    if (!m_device)
        return 0;
    int got = m_stream->readRawData(bytes, n);
    // readRawData gives -1 on an error, which callers see as 0 bytes read.
    return std::max(got, 0);
}

bool CArchive::HasWriteError() const
{
    // Only a stream can report a failed write; a memory archive gives false here.
    return m_stream && m_stream->status() == QDataStream::WriteFailed;
}

int64_t CArchive::BytesLeft() const
{
    if (m_memory)
        return std::max<int64_t>(m_memory->size() - m_position, 0);
    return m_device ? std::max<int64_t>(m_device->bytesAvailable(), 0) : 0;
}

void CArchive::CheckElementCount(int64_t count, int64_t bytesEach) const
{
    // Dividing the bytes left avoids the overflow that count * bytesEach could cause. With 100
    // bytes left and 8 bytes each, 100 / 8 = 12, so a count of 12 passes and 13 raises.
    if (count < 0 || count > BytesLeft() / std::max<int64_t>(bytesEach, 1))
        MArchiveCorruptData().raise();
}

// ---------------------------------------------------------------- counts, strings, byte arrays

void CArchive::WriteCount(uint32_t count)
{
    // 0xFFFF is the mark for a 32-bit count, so it cannot stand for itself: 65534 takes 2 bytes,
    // 65535 takes 6.
    if (count < 0xFFFF) {
        WriteInt16(int16_t(uint16_t(count)));
    } else {
        WriteInt16(int16_t(0xFFFF));
        WriteInt32(int32_t(count));
    }
}

uint32_t CArchive::ReadCount()
{
    // The cast undoes the sign of the 16-bit read: a stored 0xFFFE arrives as -2 and becomes 65534
    // again.
    uint16_t shortCount = uint16_t(ReadInt16());
    if (shortCount != 0xFFFF)
        return shortCount;
    return uint32_t(ReadInt32());
}

void CArchive::WriteStringLength(int32_t length)
{
    // Each width gives up its top value as the mark for the next one. A length of 254 is one byte;
    // 300 is 0xFF followed by 300 in 16 bits. The 16-bit form stops below 0xFFFE because
    // ReadStringLength gives that value a meaning of its own.
    if (length < 255) {
        WriteInt8(int8_t(uint8_t(length)));
    } else if (length < 0xFFFE) {
        WriteInt8(int8_t(0xFF));
        WriteInt16(int16_t(uint16_t(length)));
    } else {
        WriteInt8(int8_t(0xFF));
        WriteInt16(int16_t(0xFFFF));
        WriteInt32(length);
    }
}

int32_t CArchive::ReadStringLength()
{
    uint8_t first = uint8_t(ReadInt8());
    if (first != 0xFF)
        return first;
    uint16_t second = uint16_t(ReadInt16());
    // WriteStringLength does not produce this mark in the 16-bit place. It reads as an empty
    // string, and no further length bytes are consumed.
    if (second == 0xFFFE)
        return 0;
    if (second != 0xFFFF)
        return second;
    return std::max<int32_t>(ReadInt32(), 0);
}

void CArchive::WriteString(const CString& s)
{
    WriteStringLength(s.GetLength());
    WriteRaw(s.GetString(), s.GetLength());
}

void CArchive::ReadString(CString& s)
{
    int32_t length = ReadStringLength();
    // A damaged length cannot make us allocate more than the device still holds.
    int64_t room = std::min<int64_t>(length, BytesLeft());
    if (room <= 0) {
        s = CString();
        return;
    }
    // The bytes may stay uninitialized because only the first got of them, which ReadRaw has
    // filled, go into the string.
    QByteArray bytes(int(room), Qt::Uninitialized);
    int got = ReadRaw(bytes.data(), int(room));
    s = CString(bytes.constData(), got);
    s.RepairLegacyEncoding();
}

void CArchive::WriteByteArray(const QByteArray& bytes)
{
    WriteInt32(bytes.size());
    WriteRaw(bytes.constData(), bytes.size());
}

void CArchive::ReadByteArray(QByteArray& bytes)
{
    int32_t count = ReadInt32();
    // A negative count becomes 0, and a count beyond the data is cut to what is left before
    // anything is allocated. The second resize below then trims the array to the bytes that really
    // arrived.
    int64_t room = std::min<int64_t>(std::max(count, 0), BytesLeft());
    bytes.resize(int(room));
    int got = ReadRaw(bytes.data(), int(room));
    bytes.resize(got);
}

void ReadBufferContents(CArchive& ar, QBuffer*& buffer)
{
    // The length is a 64-bit prefix. A null buffer is replaced by a new one that the caller
    // receives through the reference; an existing one is written from its current position.
    int64_t n = ar.ReadInt64();
    if (!buffer) {
        buffer = new QBuffer;
        buffer->open(QIODevice::ReadWrite);
        // Reserves no more than the archive still holds, whatever length was read, and stays
        // within the int that reserve takes.
        buffer->buffer().reserve(int(std::clamp<int64_t>(std::min(n, ar.BytesLeft()), 0, 2147483647)));
    } else if (!buffer->isOpen()) {
        buffer->open(QIODevice::ReadWrite);
    }
    char chunk[2048];
    int64_t copied = 0;
    // For n = 5000 the chunks are 2048, 2048 and 904 bytes. Data that ends early stops the loop,
    // leaving the buffer with what was read.
    while (copied < n) {
        int want = int(std::min<int64_t>(n - copied, sizeof chunk));
        int got = ar.ReadRaw(chunk, want);
        if (got <= 0)
            break;
        buffer->write(chunk, got);
        copied += got;
    }
}

// ---------------------------------------------------------------- object graph

void CArchive::MapObject(const void* address)
{
    // The first call sets up the tables, with index 0 taken by null, so real entries start at 1.
    // Calling with a null address does only this setup, which is why the tag methods do so before
    // they look anything up.
    if (IsStoring()) {
        if (!m_storeMap) {
            m_storeMap = std::make_unique<QHash<const void*, uint32_t>>();
            m_storeMap->insert(nullptr, 0);
            m_mapCount = 1;
        }
    } else if (!m_loadArray) {
        m_loadArray = std::make_unique<QVector<void*>>();
        m_loadKinds = std::make_unique<QVector<uint8_t>>();
        m_schemaMap = std::make_unique<QHash<const CRuntimeClass*, uint32_t>>();
        m_loadArray->append(nullptr);
        m_loadKinds->append(KindNull);
        m_mapCount = 1;
    }
    if (!address)
        return;
    CheckCount();
    if (IsStoring()) {
        m_storeMap->insert(address, uint32_t(m_mapCount));
    } else {
        // The position in the array is the index, so the array, the kinds and m_mapCount must grow
        // together.
        m_loadArray->append(const_cast<void*>(address));
        m_loadKinds->append(KindObject);
    }
    ++m_mapCount;
}

void CArchive::CheckCount()
{
    if (m_mapCount >= MaxMapCount)
        MArchiveMapFull().raise();
}

void CArchive::WriteObjectTag(uint32_t index)
{
    if (index < BigTag) {
        WriteInt16(int16_t(uint16_t(index)));
    } else {
        WriteInt16(int16_t(BigTag));
        WriteInt32(int32_t(index));
    }
}

void CArchive::WriteClassTag(uint32_t index)
{
    // Index 5 is written as 0x8005. Index 0x7FFF would come out as 0xFFFF, which is NewClassTag,
    // so from there on the 32-bit form is used, announced by BigTag.
    if (index < BigTag) {
        WriteInt16(int16_t(uint16_t(ClassTagBit | index)));
    } else {
        WriteInt16(int16_t(BigTag));
        WriteInt32(int32_t(BigClassTagBit | index));
    }
}

void CArchive::WriteObject(const CObject* object)
{
    if (!IsStoring())
        MArchiveWrongMode().raise();
    // Makes sure the map holds null, so that a null object is found there, written as tag 0 and
    // never dereferenced below.
    MapObject(nullptr);
    auto known = m_storeMap->constFind(object);
    if (known != m_storeMap->constEnd()) {
        WriteObjectTag(known.value());
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Mapped before Serialize, so an object that refers back to itself, directly or through
    // others, is written as a tag instead of recursing without end. In a fresh archive the first
    // object's class gets index 1 and the object 2; a second object of that class starts with
    // 0x8001.
    MapObject(object);
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::WriteClass(const CRuntimeClass* record)
{
    if (!IsStoring())
        MArchiveWrongMode().raise();
    if (!record)
        MArchiveNullClass().raise();
    if (record->Schema() == 0xFFFF)
        MArchiveInvalidSchema().raise();
    MapObject(nullptr);
    auto known = m_storeMap->constFind(record);
    if (known != m_storeMap->constEnd()) {
        WriteClassTag(known.value());
        return;
    }
    WriteInt16(int16_t(NewClassTag));
    record->Store(*this);
    MapObject(record);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, uint32_t* schema, uint32_t* objectTag)
{
    if (IsStoring())
        MArchiveWrongMode().raise();
    if (requested && requested->Schema() == 0xFFFF)
        MArchiveInvalidSchema().raise();
    MapObject(nullptr);

    // Both tag widths are brought to one 32-bit form: 0x8005 becomes 0x80000005. NewClassTag also
    // ends up with the class bit set, so it passes the object test below and is then recognised by
    // the original 16-bit tag.
    uint16_t tag = uint16_t(ReadInt16());
    uint32_t v;
    if (tag == BigTag)
        v = uint32_t(ReadInt32());
    else if (tag & ClassTagBit)
        v = uint32_t(tag - ClassTagBit) | BigClassTagBit;
    else
        v = tag;

    if (!(v & BigClassTagBit)) {
        // A null objectTag means that the caller accepts only a class here. Otherwise a null
        // return tells ReadObject to look up the index in *objectTag.
        if (!objectTag)
            MArchiveUnexpectedTagType().raise();
        *objectTag = v;
        return nullptr;
    }

    CRuntimeClass* record;
    uint32_t reported;
    if (tag == NewClassTag) {
        uint32_t stored = 0;
        record = CRuntimeClass::Load(*this, &stored);
        if (!record)
            MArchiveUnknownClass().raise();
        // The sign bit of a schema is a flag, not part of its number. If the class's own number is
        // 3 and 2 was stored, a negative Schema() accepts this and remembers 2 for later tags of
        // the class; otherwise it raises.
        uint32_t own = uint32_t(record->Schema()) & 0x7FFFFFFFu;
        if (stored != own) {
            if (record->Schema() < 0)
                m_schemaMap->insert(record, stored);
            else
                MArchiveUnknownSchema().raise();
        }
        CheckCount();
        // Appended here rather than through MapObject, which would mark the entry as an object.
        m_loadArray->append(record);
        m_loadKinds->append(KindClass);
        ++m_mapCount;
        reported = stored;
    } else {
        uint32_t index = v & 0x7FFFFFFFu;
        // Index 0 is the null entry and can never name a class.
        if (index == 0 || index >= uint32_t(m_loadArray->size()))
            MArchiveInvalidIndex().raise();
        if (m_loadKinds->at(int(index)) == KindObject)
            MArchiveBadIndex().raise();
        record = static_cast<CRuntimeClass*>(m_loadArray->at(int(index)));
        reported = m_schemaMap->value(record, uint32_t(record->Schema()) & 0x7FFFFFFFu);
    }
    if (schema)
        *schema = reported;
    if (objectTag)
        *objectTag = v;
    return record;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    if (IsStoring())
        MArchiveWrongMode().raise();
    uint32_t schema = 0;
    uint32_t objectTag = 0;
    CRuntimeClass* record = ReadClass(requested, &schema, &objectTag);
    if (record) {
        // Each nested object adds a level of Serialize calls, so the bound keeps damaged data from
        // exhausting the stack.
        if (m_depth >= MaxObjectDepth)
            MArchiveCorruptData().raise();
        // Checked before the object is made, so that mapping it cannot throw and lose it.
        CheckCount();
        CObject* object = record->CreateObject();
        if (!object)
            MArchiveCreateObjectFailed().raise();
        // Mapped before its contents are read, as WriteObject does, so that references back to it
        // resolve and the indexes agree.
        MapObject(object);
        // Objects read inside Serialize set their own schema, so the outer one is put back
        // afterwards, also when an exception passes. After an exception the object stays in
        // m_loadArray, where CreatedObjects and TakeObjectCreatedSince can still find it.
        int32_t previousSchema = m_currentObjectSchema;
        m_currentObjectSchema = int32_t(schema);
        ++m_depth;
        try {
            object->Serialize(*this);
        } catch (...) {
            --m_depth;
            m_currentObjectSchema = previousSchema;
            throw;
        }
        --m_depth;
        m_currentObjectSchema = previousSchema;
        return object;
    }
    // No new object follows, only the index of an earlier one. Index 0 passes both checks and
    // gives null.
    if (objectTag >= uint32_t(m_loadArray->size()))
        MArchiveInvalidIndex().raise();
    if (m_loadKinds->at(int(objectTag)) == KindClass)
        MArchiveBadIndex().raise();
    return static_cast<CObject*>(m_loadArray->at(int(objectTag)));
}

QVector<CObject*> CArchive::CreatedObjects() const
{
    // Lists the objects in the order they were made, without those already taken; the archive's
    // table keeps its entries.
    QVector<CObject*> objects;
    if (!m_loadArray)
        return objects;
    for (int i = 0; i < m_loadArray->size(); ++i) {
        if (m_loadKinds->at(i) == KindObject)
            objects.append(static_cast<CObject*>(m_loadArray->at(i)));
    }
    return objects;
}

CObject* CArchive::TakeObjectCreatedSince(int32_t first)
{
    if (!m_loadArray)
        return nullptr;
    // Here first is an index in the load table. The slot found is emptied, not removed, so later
    // indexes keep their meaning, and a tag naming the taken object then loads as null. With
    // objects at 2 and 4 and first = 3, the first call returns the one at 4 and the next returns
    // null.
    for (int i = qMax(first, 0); i < m_loadArray->size(); ++i) {
        if (m_loadKinds->at(i) == KindObject) {
            auto* object = static_cast<CObject*>(m_loadArray->at(i));
            (*m_loadArray)[i] = nullptr;
            (*m_loadKinds)[i] = KindNull;
            return object;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- free forms

void WriteCount(CArchive& ar, uint32_t count) { ar.WriteCount(count); }
uint32_t ReadCount(CArchive& ar) { return ar.ReadCount(); }
void WriteObject(CArchive& ar, const CObject* object) { ar.WriteObject(object); }
CObject* ReadObject(CArchive& ar, const CRuntimeClass* requested) { return ar.ReadObject(requested); }
void WriteClass(CArchive& ar, const CRuntimeClass* record) { ar.WriteClass(record); }
CRuntimeClass* ReadClass(CArchive& ar, const CRuntimeClass* requested, uint32_t* schema, uint32_t* objectTag)
{
    return ar.ReadClass(requested, schema, objectTag);
}
void MapObject(CArchive& ar, const void* address) { ar.MapObject(address); }
void CheckCount(CArchive& ar) { ar.CheckCount(); }

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    // Passing no requested class skips the schema check that ReadClass makes on it.
    object = ar.ReadObject(nullptr);
    return ar;
}

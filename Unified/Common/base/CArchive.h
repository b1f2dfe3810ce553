// CArchive: the little-endian binary archive with MFC-style class and object tags.
#pragma once

#include "CObject.h"
#include "CString.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QVector>

#include <cstdint>
#include <memory>

class CRuntimeClass;
class QBuffer;
class QDataStream;
class QIODevice;

enum CArchiveMode : int32_t { ArchiveStore = 0, ArchiveLoad = 1, ArchiveClosed = 2 };

// One pass in one direction over a byte device; objects and classes share one index sequence.
class CArchive : public CObject
{
public:
    CArchive(QIODevice* device, int32_t mode);
    // On bytes in memory: storing appends to them, loading reads them from the start. The bytes are the
    // same as a device's, without a device's cost for each value; Device() is null.
    CArchive(QByteArray* memory, int32_t mode);
    ~CArchive() override;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == ArchiveStore; }
    bool IsLoading() const { return m_mode != ArchiveStore; }
    void Close();
    QIODevice* Device() const { return m_device; }

    void WriteInt8(int8_t v);
    int8_t ReadInt8();
    void WriteInt16(int16_t v);
    int16_t ReadInt16();
    void WriteInt32(int32_t v);
    int32_t ReadInt32();
    void ReadInt32To(int32_t* field) { *field = ReadInt32(); }
    void WriteInt64(int64_t v);
    int64_t ReadInt64();
    void WriteDouble(double v);
    double ReadDouble();
    void WriteBool(bool v);
    bool ReadBool();
    void WriteRaw(const char* bytes, int n);
    int ReadRaw(char* bytes, int n);

    void WriteCount(uint32_t count);
    uint32_t ReadCount();
    void WriteStringLength(int32_t length);
    int32_t ReadStringLength();
    void WriteString(const CString& s);
    void ReadString(CString& s);
    void WriteByteArray(const QByteArray& bytes);
    void ReadByteArray(QByteArray& bytes);

    // True once a write reached the device short (a full disk, a closed device).
    bool HasWriteError() const;
    // Bytes the device can still deliver; counts read from the stream are checked against it.
    int64_t BytesLeft() const;
    // Throws MArchiveCorruptData unless count elements of at least bytesEach bytes can still follow.
    void CheckElementCount(int64_t count, int64_t bytesEach) const;

    void WriteObject(const CObject* object);
    CObject* ReadObject(const CRuntimeClass* requested);
    void WriteClass(const CRuntimeClass* record);
    CRuntimeClass* ReadClass(const CRuntimeClass* requested, uint32_t* schema = nullptr,
                             uint32_t* objectTag = nullptr);
    void MapObject(const void* address);
    void CheckCount();

    // The objects this loading pass created, in order; the archive never deletes them itself.
    QVector<CObject*> CreatedObjects() const;
    // Takes the first object created at map index first or later out of that list (its entry
    // becomes null), for an owner to free once the read that made it threw; null when none was made.
    CObject* TakeObjectCreatedSince(int32_t first);

    int32_t CurrentObjectSchema() const { return m_currentObjectSchema; }
    int32_t MapCount() const { return m_mapCount; }

    // Nested objects deeper than this are taken as damaged data, not followed.
    static constexpr int MaxObjectDepth = 1000;

private:
    enum LoadKind : uint8_t { KindNull = 0, KindClass = 1, KindObject = 2 };

    void WriteObjectTag(uint32_t index);
    void WriteClassTag(uint32_t index);

    int32_t m_mode;
    int32_t m_mapCount = 0;
    int32_t m_currentObjectSchema = -1;
    int m_depth = 0;
    std::unique_ptr<QHash<const void*, uint32_t>> m_storeMap;
    std::unique_ptr<QVector<void*>> m_loadArray;
    std::unique_ptr<QVector<uint8_t>> m_loadKinds;
    std::unique_ptr<QHash<const CRuntimeClass*, uint32_t>> m_schemaMap;
    // The memory bytes move by Put and Take; false from Take when fewer than n were left (those are
    // taken, as a device read takes them).
    void Put(const void* bytes, int n);
    bool Take(void* bytes, int n);

    QIODevice* m_device;
    std::unique_ptr<QDataStream> m_stream;
    QByteArray* m_memory = nullptr;
    int64_t m_position = 0;
};

void WriteCount(CArchive& ar, uint32_t count);
uint32_t ReadCount(CArchive& ar);
void WriteObject(CArchive& ar, const CObject* object);
CObject* ReadObject(CArchive& ar, const CRuntimeClass* requested = nullptr);
void WriteClass(CArchive& ar, const CRuntimeClass* record);
CRuntimeClass* ReadClass(CArchive& ar, const CRuntimeClass* requested, uint32_t* schema = nullptr,
                         uint32_t* objectTag = nullptr);
void MapObject(CArchive& ar, const void* address);
void CheckCount(CArchive& ar);

// int64 byte count, then the bytes; a null buffer is created (without parent) and opened.
void ReadBufferContents(CArchive& ar, QBuffer*& buffer);

CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);

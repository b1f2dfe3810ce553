// Test support: little-endian record bytes, and storing or loading one record through an archive.
#pragma once

#include "CArchive.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstdint>

struct RecordBytes
{
    RecordBytes& i32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    RecordBytes& i8(int v)
    {
        data.append(char(v));
        return *this;
    }
    // One current-form variable entry: version 1, code, exponent, no subscript.
    RecordBytes& entry(int code, int exponent) { return i32(1).i8(code).i32(exponent).i32(0); }
    QByteArray data;
};

template <typename Record>
QByteArray StoreRecord(const Record& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    record.Store(ar);
    ar.Close();
    return buffer.data();
}

template <typename Record>
void LoadRecord(const QByteArray& bytes, Record& record)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    record.Load(ar);
}

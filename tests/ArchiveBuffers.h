// Test support: the bytes an archive writes, and reading given bytes through an archive.
#pragma once

#include "CArchive.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <functional>

inline QByteArray Store(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    write(ar);
    ar.Close();
    return buffer.data();
}

// The record an object stores.
template <typename T>
QByteArray StoredRecord(T& object)
{
    return Store([&](CArchive& ar) { object.Serialize(ar); });
}

inline void Load(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    read(ar);
}

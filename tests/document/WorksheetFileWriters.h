// WorksheetFileWriters: files and payloads written field by field, current and older formats, damaged or not.
#pragma once

#include "CArchive.h"
#include "CObList.h"
#include "CRect.h"
#include "CString.h"
#include "MHeading.h"
#include "MSerializeHelper.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <functional>

// Little-endian whatever the host's byte order: 3 becomes 03 00 00 00. The array needs its four
// bytes beforehand, because the conversion writes through the raw pointer.
inline QByteArray Int32(int32_t v)
{
    QByteArray b(4, 0);
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// The container around a block, with the fields a test wants to damage.
struct Container
{
    QByteArray block;
    int32_t version = 3;
    // Written as given. The default 2 matches the checksum's two bytes, and setting extraHeader
    // does not change it.
    uint32_t headerBytes = 2;
    QByteArray extraHeader;
    int checksumDelta = 0;
    // A separate flag lets a test force any length, 0 and negative ones included; without it the
    // block's real size is written.
    bool lengthGiven = false;
    int32_t length = 0;

    QByteArray Bytes() const
    {
        QByteArray out;
        for (int32_t m : {8012006, 3132007, 8152008, 4082010})
            out += Int32(m);
        out += Int32(version);
        out += Int32(int32_t(headerBytes));
        // The sum covers the block alone, not the header fields. The delta is added before
        // narrowing to 16 bits, so 0xFFFF with a delta of 1 wraps to 0.
        const quint16 sum = quint16(qChecksum(block.constData(), uint(block.size())) + checksumDelta);
        // Low byte first: a sum of 0x1234 is written as 34 12.
        out += char(sum & 0xFF);
        out += char(sum >> 8);
        out += extraHeader;
        out += Int32(lengthGiven ? length : block.size());
        out += block;
        return out;
    }
};

// A payload written field by field: version, a heading, then the keyed list the writer fills.
inline QByteArray Payload(int32_t version, const std::function<void(MSerializeHelper&)>& fill, int32_t listVersion = 1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    ar.WriteInt32(version);
    MHeading heading;
    heading.m_title = "Forged";
    heading.Serialize(ar);
    MSerializeHelper helper;
    // Runs whatever the list version is, but its entries reach the payload only for version 1.
    // Another version writes just that number and a zero.
    fill(helper);
    if (listVersion == 1) {
        helper.store(ar);
    } else {
        ar.WriteInt32(listVersion);
        ar.WriteInt32(0);
    }
    ar.Close();
    return buffer.data();
}

inline QByteArray Block(const QByteArray& payload)
{
    // Level -1 is zlib's default. qCompress puts the uncompressed length in four bytes before the
    // data, and the container's checksum and length include them.
    return qCompress(payload, -1);
}

// The fields of the version 1 record in stream order, with values that differ from every default.
struct Version1
{
    int32_t recordVersion = 1;
    int32_t startNumber = 7;
    int32_t pageWidth = 11000;
    int32_t pageHeight = 14400;
    int32_t physicalWidth = 12240;
    int32_t physicalHeight = 15840;
    int16_t paperCode = 5;
    int16_t orientation = 2;
    CString subtitle = "Old subtitle";
    CString title = "Old title";
    int32_t documentVersion = 3;
    int32_t includeName = 1;
    int32_t includeDate = 0;
    int32_t includePeriod = 1;
    int32_t includeVersion = 1;
    // Four different values, so that sides written or read in the wrong order show up.
    CRect margins = CRect(700, 1400, 720, 1440);
    CRect minMargins = CRect(360, 360, 360, 360);
};

inline void WriteMargins(CArchive& ar, const CRect& r)
{
    ar.WriteInt32(r.left);
    ar.WriteInt32(r.top);
    ar.WriteInt32(r.right);
    ar.WriteInt32(r.bottom);
}

inline QByteArray WriteVersion1(const CObList& sets, const Version1& r)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    // Serialize is not const because it serves loading too; this archive stores. The sets come
    // first, with no magic numbers before them.
    const_cast<CObList&>(sets).Serialize(ar);
    ar.WriteInt32(r.recordVersion);
    ar.WriteInt32(r.startNumber);
    ar.WriteInt32(r.pageWidth);
    ar.WriteInt32(r.pageHeight);
    ar.WriteInt32(r.physicalWidth);
    ar.WriteInt32(r.physicalHeight);
    // The paper code and the orientation take two bytes each; a wider write would shift the fields
    // that follow.
    ar.WriteInt16(r.paperCode);
    ar.WriteInt16(r.orientation);
    ar.WriteString(r.subtitle);
    ar.WriteString(r.title);
    ar.WriteInt32(r.documentVersion);
    ar.WriteInt32(r.includeName);
    ar.WriteInt32(r.includeDate);
    ar.WriteInt32(r.includePeriod);
    ar.WriteInt32(r.includeVersion);
    WriteMargins(ar, r.margins);
    WriteMargins(ar, r.minMargins);
    ar.Close();
    return buffer.data();
}

// The magic numbers, serial version 1 and the keyed list the writer fills.
inline QByteArray WriteVersion2(const std::function<void(MSerializeHelper&)>& fill, int32_t serial = 1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    for (int32_t m : {8012006, 3132007, 8152008, 4082010})
        ar.WriteInt32(m);
    ar.WriteInt32(serial);
    MSerializeHelper helper;
    fill(helper);
    // The list is stored whatever serial says, uncompressed and without checksum or length, unlike
    // a Container.
    helper.store(ar);
    ar.Close();
    return buffer.data();
}


// CheckedReads: archive reads that refuse a record cut short instead of reading zeros past its end.
#include "CheckedReads.h"

#include "CArchive.h"
#include "MArchiveException.h"

#include <QtCore/QByteArray>

void RequireBytes(CArchive& ar, int64_t bytes)
{
    if (ar.BytesLeft() < bytes)
        MArchiveCorruptData().raise();
}

int32_t ReadCheckedInt32(CArchive& ar)
{
    RequireBytes(ar, 4);
    return ar.ReadInt32();
}

int64_t ReadCheckedInt64(CArchive& ar)
{
    RequireBytes(ar, 8);
    return ar.ReadInt64();
}

double ReadCheckedDouble(CArchive& ar)
{
    RequireBytes(ar, 8);
    return ar.ReadDouble();
}

int8_t ReadCheckedInt8(CArchive& ar)
{
    RequireBytes(ar, 1);
    return ar.ReadInt8();
}

CString ReadCheckedString(CArchive& ar)
{
    // The length prefix itself is 1, 3 or 7 bytes; its first byte tells which.
    RequireBytes(ar, 1);
    const int32_t length = ar.ReadStringLength();
    ar.CheckElementCount(length, 1);
    QByteArray bytes(length, Qt::Uninitialized);
    if (ar.ReadRaw(bytes.data(), length) != length)
        MArchiveCorruptData().raise();
    CString s(bytes.constData(), length);
    s.RepairLegacyEncoding();
    return s;
}

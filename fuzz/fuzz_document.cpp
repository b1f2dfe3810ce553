// Fuzz target: arbitrary bytes opened as a worksheet file.
#include "FuzzWorksheet.h"

#include "CArchive.h"

#include <QtCore/QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MDocument& d = FuzzDocument();
    d.Reset();
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    if (d.Serialize(ar)) {
        // What opened is a worksheet like any other: it can be saved and measured.
        d.StorePayload();
        d.GetQuestionCount();
    }
    ar.Close();
    d.Reset();
    return 0;
}

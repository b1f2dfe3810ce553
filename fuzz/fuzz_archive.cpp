// Fuzz target: arbitrary bytes read as an archive of registered objects.
#include "CArchive.h"
#include "CObList.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    try {
        // Mix the readers a document load uses: objects, strings, counts and byte arrays.
        for (int i = 0; i < 16 && !buffer.atEnd(); ++i) {
            ar.ReadObject(nullptr);
            CString s;
            ar.ReadString(s);
            QByteArray array;
            ar.ReadByteArray(array);
            CObList list;
            list.Serialize(ar);
        }
    } catch (const MException&) {
    }
    qDeleteAll(ar.CreatedObjects());
    return 0;
}

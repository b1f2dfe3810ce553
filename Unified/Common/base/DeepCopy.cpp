// Deep copies made by writing to an in-memory archive and reading back.
#include "DeepCopy.h"

#include "CArchive.h"
#include "OwnedObjectReads.h"

#include <QtCore/QBuffer>

CObject* CloneViaArchive(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive store(&buffer, ArchiveStore);
        store.WriteObject(object);
        store.Close();
    }
    buffer.seek(0);
    CArchive load(&buffer, ArchiveLoad);
    CObject* copy = ReadOwnedObject(load, nullptr);
    load.Close();
    return copy;
}

QBuffer* CopyBuffer(const QBuffer& source)
{
    auto* copy = new QBuffer;
    copy->setData(source.data());
    copy->open(QIODevice::ReadWrite);
    copy->seek(0);
    return copy;
}

// Deep copies made by writing to an in-memory archive and reading back.
#include "DeepCopy.h"

#include "CArchive.h"
#include "OwnedObjectReads.h"

#include <QtCore/QBuffer>

CObject* CloneViaArchive(const CObject* object)
{
    QByteArray bytes;
    {
        CArchive store(&bytes, ArchiveStore);
        store.WriteObject(object);
        store.Close();
    }
    CArchive load(&bytes, ArchiveLoad);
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

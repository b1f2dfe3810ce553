// Bound rows of the notation objects: rows of printable items held as objects of the row class.
#include "NotationRows.h"

#include "CArchive.h"
#include "CString.h"
#include "CObject.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MArchiveException.h"

#include <QtCore/QBuffer>

#include <memory>

// Makes, copies, compares, stores and loads rows without knowing their class. Most work goes
// through a shared table of functions, with a null, empty or false result while an entry is unset.
// Copying and equality fall back on the archive record instead, and loading finds the class by
// this name.
const char* const BoundRowClassName = "MMathList";

namespace {

QByteArray RecordOf(const CObject* row)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, ArchiveStore);
    const_cast<CObject*>(row)->Serialize(ar);
    // The archive is closed before the buffer is read, so that the record is complete.
    ar.Close();
    return buffer.data();
}

} // namespace

MBoundRowServices& BoundRowServices()
{
    static MBoundRowServices services;
    return services;
}

CObject* MakeExpressionRow(const MExpression& item)
{
    const MBoundRowServices& services = BoundRowServices();
    return services.makeExpressionRow ? services.makeExpressionRow(item) : nullptr;
}

CObject* MakeMarkupRow(const CString& markup)
{
    const MBoundRowServices& services = BoundRowServices();
    return services.makeMarkupRow ? services.makeMarkupRow(markup) : nullptr;
}

CString RowText(const CObject* row)
{
    const MBoundRowServices& services = BoundRowServices();
    return row && services.toText ? services.toText(row) : CString();
}

const MExpression* RowSingleExpression(const CObject* row)
{
    const MBoundRowServices& services = BoundRowServices();
    return row && services.singleExpression ? services.singleExpression(row) : nullptr;
}

CObject* CopyRow(const CObject* row)
{
    if (!row)
        return nullptr;
    const MBoundRowServices& services = BoundRowServices();
    // Without a registered copier the row is duplicated by way of its archive record.
    return services.copy ? services.copy(row) : CloneViaArchive(row);
}

bool RowsEqual(const CObject* a, const CObject* b)
{
    // Two missing rows are not equal here; OptionalRowsEqual is the test that accepts them.
    if (!a || !b)
        return false;
    const MBoundRowServices& services = BoundRowServices();
    if (services.isEqual)
        return services.isEqual(a, b);
    // The records carry no class tag, so the classes are compared as well. That test comes first
    // and spares writing two records when they differ.
    return a->GetRuntimeClass() == b->GetRuntimeClass() && RecordOf(a) == RecordOf(b);
}

bool OptionalRowsEqual(const CObject* a, const CObject* b)
{
    if (!a || !b)
        return !a && !b;
    return RowsEqual(a, b);
}

bool RowIsInvalid(const CObject* row)
{
    const MBoundRowServices& services = BoundRowServices();
    return row && services.isInvalid && services.isInvalid(row);
}

void InvalidateRowLayout(CObject* row)
{
    const MBoundRowServices& services = BoundRowServices();
    if (row && services.invalidateLayout)
        services.invalidateLayout(row);
}

void StoreRow(CArchive& ar, const CObject* row)
{
    const_cast<CObject*>(row)->Serialize(ar);
}

CObject* LoadRow(CArchive& ar)
{
    // The record does not name its class, so the registry must know BoundRowClassName before any
    // row is read.
    const CRuntimeClass* record = ClassRegistry::FromName(CString(BoundRowClassName));
    if (!record)
        MArchiveUnknownClass().raise();
    // Owned here until loading succeeds, so a throw from Serialize frees the half-read row. After
    // release the caller owns it.
    std::unique_ptr<CObject> row(record->CreateObject());
    if (!row)
        MArchiveCreateObjectFailed().raise();
    row->Serialize(ar);
    return row.release();
}

// The row services of the notation objects' bounds (NotationRows.h), supplied by the row class.
#include "MMathList.h"

#include "DeepCopy.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "NotationRows.h"

namespace {

const MMathList* AsRow(const CObject* object)
{
    return dynamic_cast<const MMathList*>(object);
}

CObject* MakeExpressionRowItem(const MExpression& item)
{
    return new MMathList(MMathObject(item));
}

// Bounds are read at the notation width (6 inches) and flattened for reading.
CObject* MakeMarkupRowItem(const CString& markup)
{
    auto* row = new MMathList;
    row->SetMarkup(markup, 8640, nullptr);
    row->SimplifyItems(MSimplifyMode::Flatten);
    return row;
}

CString RowMarkup(const CObject* row)
{
    const MMathList* list = AsRow(row);
    return list ? list->ToText() : CString();
}

const MExpression* SingleExpression(const CObject* row)
{
    const MMathList* list = AsRow(row);
    return list ? list->GetSingleExpression() : nullptr;
}

// The copy keeps the items alone, as the record does; a row of another class goes through its record.
CObject* CopyRowItems(const CObject* row)
{
    const MMathList* list = AsRow(row);
    return list ? new MMathList(*list) : CloneViaArchive(row);
}

bool RowsAreEqual(const CObject* a, const CObject* b)
{
    const MMathList* x = AsRow(a);
    const MMathList* y = AsRow(b);
    return x && y && x->IsEqual(*y);
}

bool RowHasInvalidItem(const CObject* row)
{
    const MMathList* list = AsRow(row);
    return list && list->IsInvalid();
}

void InvalidateRow(CObject* row)
{
    if (auto* list = dynamic_cast<MMathList*>(row))
        list->InvalidateLayout(true);
}

bool InstallRowServices()
{
    MBoundRowServices& services = BoundRowServices();
    services.makeExpressionRow = &MakeExpressionRowItem;
    services.makeMarkupRow = &MakeMarkupRowItem;
    services.toText = &RowMarkup;
    services.singleExpression = &SingleExpression;
    services.copy = &CopyRowItems;
    services.isEqual = &RowsAreEqual;
    services.isInvalid = &RowHasInvalidItem;
    services.invalidateLayout = &InvalidateRow;
    return true;
}

// The layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_mathListRowServicesInstalled = InstallRowServices();

} // namespace

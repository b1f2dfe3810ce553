// The hash, numeric value and item size of the notation objects' bound rows, supplied by the row class.
#include "MEquation.h"
#include "MMathList.h"

#include "NotationRowMetrics.h"

namespace {

int32_t RowHash(const CObject* row)
{
    const auto* list = dynamic_cast<const MMathList*>(row);
    return list ? list->Hash() : 0;
}

bool RowMaxValue(const CObject* row, double& value)
{
    const auto* list = dynamic_cast<const MMathList*>(row);
    return list && list->GetMaxValue(value);
}

void RowFontSize(CObject* row, int32_t pixelSize)
{
    if (auto* list = dynamic_cast<MMathList*>(row))
        list->SetFontSize(pixelSize);
}

bool RowEquationSides(const CObject* row, MExpression& left, MExpression& right)
{
    const auto* list = dynamic_cast<const MMathList*>(row);
    const MEquation* equation = list ? list->GetSingleEquation() : nullptr;
    if (!equation)
        return false;
    left = equation->Left();
    right = equation->Right();
    return true;
}

bool InstallRowMetrics()
{
    MBoundRowMetrics& metrics = BoundRowMetrics();
    metrics.hash = &RowHash;
    metrics.maxValue = &RowMaxValue;
    metrics.setFontSize = &RowFontSize;
    metrics.singleEquationSides = &RowEquationSides;
    return true;
}

// The layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_notationRowMetricsInstalled = InstallRowMetrics();

} // namespace

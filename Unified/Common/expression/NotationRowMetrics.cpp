// Bound rows of the notation objects: their hash, numeric value, item size and typesetting.
#include "NotationRowMetrics.h"

#include "MPrintable.h"

#include "CObject.h"

// Forwards questions about a row to functions held in one shared table, so this code needs no
// knowledge of the row class. The table is built on first use and starts empty; each wrapper tests
// its entry and the row before calling. Printing skips the table and asks the object itself.
MBoundRowMetrics& BoundRowMetrics()
{
    static MBoundRowMetrics metrics;
    return metrics;
}

int32_t BoundRowHash(const CObject* row)
{
    const MBoundRowMetrics& metrics = BoundRowMetrics();
    return row && metrics.hash ? metrics.hash(row) : 0;
}

bool BoundRowMaxValue(const CObject* row, double& value)
{
    const MBoundRowMetrics& metrics = BoundRowMetrics();
    // When the row or the entry is missing, value is left as the caller set it.
    return row && metrics.maxValue && metrics.maxValue(row, value);
}

void SetBoundRowFontSize(CObject* row, int32_t pixelSize)
{
    const MBoundRowMetrics& metrics = BoundRowMetrics();
    if (row && metrics.setFontSize)
        metrics.setFontSize(row, pixelSize);
}

bool BoundRowEquationSides(const CObject* row, MExpression& left, MExpression& right)
{
    const MBoundRowMetrics& metrics = BoundRowMetrics();
    return row && metrics.singleEquationSides && metrics.singleEquationSides(row, left, right);
}

MPrintExtent PrintBoundRow(CObject* row, QPainter* painter, MPenPosition* pen, int measureOnly)
{
    // The row class is printable as well as serialisable.
    auto* printable = dynamic_cast<MPrintable*>(row);
    // The cast yields null both for a null row and for a class that is not printable.
    if (!printable)
        return MPrintExtent();
    return printable->print(painter, pen, measureOnly);
}

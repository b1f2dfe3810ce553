// Bound rows of the notation objects: their hash, numeric value, item size and typesetting.
#pragma once

#include "MPenPosition.h"
#include "MPrintExtent.h"

#include <cstdint>

class CObject;
class MExpression;
class QPainter;

// The row class of the math-objects layer fills these in at start-up (beside NotationRows.h).
struct MBoundRowMetrics
{
    int32_t (*hash)(const CObject* row) = nullptr;
    bool (*maxValue)(const CObject* row, double& value) = nullptr;
    // Every item of the row to the pixel size.
    void (*setFontSize)(CObject* row, int32_t pixelSize) = nullptr;
    // Copies of the sides when the row's only item is an equation.
    bool (*singleEquationSides)(const CObject* row, MExpression& left, MExpression& right) = nullptr;
};

MBoundRowMetrics& BoundRowMetrics();

// 0 for a missing row or without a row class.
int32_t BoundRowHash(const CObject* row);
// False for a missing row, without a row class, or when the row has no value.
bool BoundRowMaxValue(const CObject* row, double& value);
void SetBoundRowFontSize(CObject* row, int32_t pixelSize);
// False unless the row holds exactly one item and it is an equation.
bool BoundRowEquationSides(const CObject* row, MExpression& left, MExpression& right);
// The row's own print; a zero extent when the row is missing or cannot be typeset.
MPrintExtent PrintBoundRow(CObject* row, QPainter* painter, MPenPosition* pen, int measureOnly);

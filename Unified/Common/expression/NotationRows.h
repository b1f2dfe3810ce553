// Bound rows of the notation objects: rows of printable items held as objects of the row class.
#pragma once

class CArchive;
class CObject;
class CString;
class MExpression;

// The row class belongs to the math-objects layer, which fills these in at start-up. Until then rows
// are made only by reading records, and they compare by their records.
struct MBoundRowServices
{
    // A new row holding one math object with a copy of the expression.
    CObject* (*makeExpressionRow)(const MExpression& item) = nullptr;
    // A new row read from markup at the notation width, its items simplified for reading.
    CObject* (*makeMarkupRow)(const CString& markup) = nullptr;
    CString (*toText)(const CObject* row) = nullptr;
    // The row's only item when it is an expression, else null.
    const MExpression* (*singleExpression)(const CObject* row) = nullptr;
    // A new row with copies of the row's items, as reading its record back would give.
    CObject* (*copy)(const CObject* row) = nullptr;
    bool (*isEqual)(const CObject* a, const CObject* b) = nullptr;
    bool (*isInvalid)(const CObject* row) = nullptr;
    void (*invalidateLayout)(CObject* row) = nullptr;
};

MBoundRowServices& BoundRowServices();

// Registered class name of the rows, created by name when a record is read.
extern const char* const BoundRowClassName;

// Null when no row class has registered a maker.
CObject* MakeExpressionRow(const MExpression& item);
CObject* MakeMarkupRow(const CString& markup);
// The row's markup text; empty without a row class.
CString RowText(const CObject* row);
// The row's only item when it is an expression, else null.
const MExpression* RowSingleExpression(const CObject* row);
CObject* CopyRow(const CObject* row);
bool RowsEqual(const CObject* a, const CObject* b);
bool RowIsInvalid(const CObject* row);
void InvalidateRowLayout(CObject* row);
// Both present and equal, or both absent.
bool OptionalRowsEqual(const CObject* a, const CObject* b);

// The row's own record, without class tags.
void StoreRow(CArchive& ar, const CObject* row);
CObject* LoadRow(CArchive& ar);

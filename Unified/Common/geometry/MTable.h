// MTable: a value table built cell by cell in code and laid out once into a figure that a row of math
// carries.
#pragma once

#include "MTableColumn.h"
#include "MTableRow.h"

#include "CObList.h"

#include <cstdint>

class MElementStyle;
class MMathList;
class MShape;
class MTableEntry;

// Rows go downward from the top-left corner of the first cell (page units, y up). Lines are set on the
// cells' borders; where two cells share a line the wider style is drawn (equal widths: the cell to the
// right or below). Not archived: only the laid-out figure is stored.
class MTable
{
public:
    // Vertical placement of the laid-out table against the baseline.
    enum Placement : int32_t {
        CentredOnBaseline = -20,
        BottomOnBaseline = -30,
        FirstRowOnBaseline = -40,
        CentredOnMathAxis = -50
        // any other value: the top edge on the baseline
    };

    MTable() = default;
    MTable(const MTable&) = delete;
    MTable& operator=(const MTable&) = delete;
    ~MTable();

    // Grows to at least rows rows of at least columns cells each; never shrinks.
    void SetSize(int32_t rows, int32_t columns);
    // The cell (grown into place) holding a measured copy of the content; null for a negative index.
    MTableEntry* SetEntry(int32_t row, int32_t column, const MMathList& content);
    MTableEntry* GetEntry(int32_t row, int32_t column) const;
    // A view of the row; empty when there is none.
    MTableRow GetRow(int32_t row) const;
    // Grows every row to column + 1 cells, then a view of cell column of each row (empty for a
    // negative column).
    MTableColumn GetColumn(int32_t column);
    int32_t RowCount() const { return m_rows.GetCount(); }
    // The largest cell count among the rows.
    int32_t ColumnCount() const;

    int32_t GetPlacement() const { return m_placement; }
    void SetPlacement(int32_t placement) { m_placement = placement; }
    void SetAlignment(int32_t code);
    void SetLeftPadding(int32_t padding);
    void SetRightPadding(int32_t padding);

    // The line above the given row (the bottom line when row is the row count), over count columns
    // from firstColumn, cut at the last column. Nothing unless both indices are at least 0 and count
    // is positive; missing cells are skipped.
    void SetHorizontalLine(int32_t firstColumn, int32_t row, int32_t count, const MElementStyle& style);
    // The line left of the given column (the right edge when column is the column count), over count
    // rows from firstRow.
    void SetVerticalLine(int32_t column, int32_t firstRow, int32_t count, const MElementStyle& style);
    void SetAllBorders(const MElementStyle& style);
    // The style drawn left of, or above, cell (row, column); width 0 when neither side has a line.
    MElementStyle VerticalBorderStyle(int32_t row, int32_t column) const;
    MElementStyle HorizontalBorderStyle(int32_t row, int32_t column) const;

    // A new figure owned by the caller: the cells row by row, then the horizontal and the vertical
    // lines, placed by the placement code and typeset with its y = 0 on the baseline; null without rows.
    MShape* CreateShape();
    // out becomes one figure item, or the text "<Table Empty>" without rows.
    void ToMathList(MMathList& out);

private:
    MTableRow* RowAt(int32_t row) const;

    CObList m_rows; // owned MTableRow*
    int32_t m_placement = FirstRowOnBaseline;
};

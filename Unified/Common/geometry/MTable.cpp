// MTable: a value table, its cells and lines, and its layout into a figure.
#include "MTable.h"

#include "ClampToInt32.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTableEntry.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <algorithm>
#include <vector>

namespace {

// Holds a grid of cells in a list of owned rows and turns it into a figure of cell contents and
// ruled lines. Setting a cell enlarges the grid as needed, and lines are kept as border styles on
// the cells beside them. The layout first measures columns and rows, then places the cells, draws
// the borders and finally shifts everything to suit the chosen placement. Edges between cells are
// numbered from 0 to the row or column count, so the last number means the outer edge.
MElementStyle NoLine()
{
    return MElementStyle(0, 0, 0);
}

// The ascent of an "x" in the default math font: the math axis lies 11/30 of it above the baseline.
int32_t AscentOfX()
{
    MMathList row;
    row.Add(MMathObject(MExpression("x")));
    return row.Measure().Ascent();
}

} // namespace

// The list holds bare pointers, so the rows have to be deleted one by one.
MTable::~MTable()
{
    while (!m_rows.IsEmpty())
        delete static_cast<MTableRow*>(m_rows.RemoveHead());
}

// An index outside the table gives null. The border code relies on this when it asks about the row
// before the first or after the last.
MTableRow* MTable::RowAt(int32_t row) const
{
    const POSITION pos = row >= 0 ? m_rows.FindIndex(row) : nullptr;
    return pos ? static_cast<MTableRow*>(m_rows.GetAt(pos)) : nullptr;
}

// ---------------------------------------------------------------- cells

void MTable::SetSize(int32_t rows, int32_t columns)
{
    // The table only grows here: surplus rows stay, and every row, old or new, is brought up to
    // the column count.
    while (m_rows.GetCount() < rows)
        m_rows.AddTail(new MTableRow);
    for (POSITION pos = m_rows.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableRow*>(m_rows.GetAt(pos))->EnsureSize(columns);
}

MTableEntry* MTable::SetEntry(int32_t row, int32_t column, const MMathList& content)
{
    // INT32_MAX is refused because adding 1 to it below would overflow.
    if (row < 0 || column < 0 || row == INT32_MAX || column == INT32_MAX)
        return nullptr;
    SetSize(row + 1, column + 1);
    MTableEntry* entry = GetEntry(row, column);
    if (entry)
        entry->SetContent(content);
    return entry;
}

MTableEntry* MTable::GetEntry(int32_t row, int32_t column) const
{
    const MTableRow* r = RowAt(row);
    return r && column >= 0 ? r->GetEntry(column) : nullptr;
}

MTableRow MTable::GetRow(int32_t row) const
{
    const MTableRow* r = RowAt(row);
    // The caller gets a separate row object, empty when the index is outside the table.
    return r ? MTableRow(*r) : MTableRow();
}

MTableColumn MTable::GetColumn(int32_t column)
{
    MTableColumn result;
    if (column < 0 || column == INT32_MAX)
        return result;
    for (POSITION pos = m_rows.GetHeadPosition(); pos; pos = pos->next) {
        auto* row = static_cast<MTableRow*>(m_rows.GetAt(pos));
        // Short rows are padded, so reading a column can enlarge the table; this is why the method
        // is not const.
        row->EnsureSize(column + 1);
        result.Append(row->GetEntry(column));
    }
    return result;
}

int32_t MTable::ColumnCount() const
{
    // Rows may differ in length, and the longest one decides.
    int32_t most = 0;
    for (POSITION pos = m_rows.GetHeadPosition(); pos; pos = pos->next)
        most = std::max(most, static_cast<const MTableRow*>(m_rows.GetAt(pos))->GetCount());
    return most;
}

// Reaches only the rows present now; rows added later start with their own defaults. The same
// holds for both paddings.
void MTable::SetAlignment(int32_t code)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableRow*>(m_rows.GetAt(pos))->SetHorizontalAlignment(code);
}

void MTable::SetLeftPadding(int32_t padding)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableRow*>(m_rows.GetAt(pos))->SetLeftPadding(padding);
}

void MTable::SetRightPadding(int32_t padding)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableRow*>(m_rows.GetAt(pos))->SetRightPadding(padding);
}

// ---------------------------------------------------------------- lines

void MTable::SetHorizontalLine(int32_t firstColumn, int32_t row, int32_t count, const MElementStyle& style)
{
    if (firstColumn < 0 || row < 0 || count <= 0)
        return;
    const int32_t columns = ColumnCount();
    // The sum is taken in 64 bits so that a huge count cannot overflow. With 3 columns, a start at
    // 1 and a count of 5, the count becomes 2; a start past the last column gives a count of 0 or
    // less and the loop does nothing.
    if (int64_t(firstColumn) + count > columns)
        count = columns - firstColumn;
    const int32_t rows = RowCount();
    // An edge is stored as the top of the cell under it. The lowest edge has no such cell, so it
    // becomes the bottom of the last row. A row number beyond that finds no cell and changes
    // nothing.
    const bool below = row == rows;
    for (int32_t c = firstColumn; c < firstColumn + count; ++c) {
        if (MTableEntry* entry = GetEntry(below ? rows - 1 : row, c)) {
            if (below)
                entry->border.bottom = style;
            else
                entry->border.top = style;
        }
    }
}

void MTable::SetVerticalLine(int32_t column, int32_t firstRow, int32_t count, const MElementStyle& style)
{
    if (column < 0 || firstRow < 0 || count <= 0)
        return;
    const int32_t rows = RowCount();
    if (int64_t(firstRow) + count > rows)
        count = rows - firstRow;
    const int32_t columns = ColumnCount();
    // The rightmost edge has no cell to its right and is stored as the right border of the last
    // column. A row too short to have that cell is passed over.
    const bool right = column == columns;
    for (int32_t r = firstRow; r < firstRow + count; ++r) {
        if (MTableEntry* entry = GetEntry(r, right ? columns - 1 : column)) {
            if (right)
                entry->border.right = style;
            else
                entry->border.left = style;
        }
    }
}

void MTable::SetAllBorders(const MElementStyle& style)
{
    const int32_t rows = RowCount();
    const int32_t columns = ColumnCount();
    // Both loops include the end value because n rows have n + 1 edges.
    for (int32_t i = 0; i <= rows; ++i)
        SetHorizontalLine(0, i, columns, style);
    for (int32_t j = 0; j <= columns; ++j)
        SetVerticalLine(j, 0, rows, style);
}

// Two cells can each hold a style for the edge they share. The wider one wins, and at equal width
// the right-hand cell decides: a right border of 3 beside a left border of 1 gives 3. Positions
// outside the table give a line of no width, so callers may ask one step beyond it.
MElementStyle MTable::VerticalBorderStyle(int32_t row, int32_t column) const
{
    const MTableEntry* before = column > 0 ? GetEntry(row, column - 1) : nullptr;
    const MTableEntry* cell = GetEntry(row, column);
    if (before) {
        if (!cell || cell->border.left.GetWidth() < before->border.right.GetWidth())
            return before->border.right;
        return cell->border.left;
    }
    return cell ? cell->border.left : NoLine();
}

// The same choice for the edge between two rows; at equal width the lower cell decides.
MElementStyle MTable::HorizontalBorderStyle(int32_t row, int32_t column) const
{
    const MTableEntry* above = row > 0 ? GetEntry(row - 1, column) : nullptr;
    const MTableEntry* cell = GetEntry(row, column);
    if (above) {
        if (!cell || cell->border.top.GetWidth() < above->border.bottom.GetWidth())
            return above->border.bottom;
        return cell->border.top;
    }
    return cell ? cell->border.top : NoLine();
}

// ---------------------------------------------------------------- layout

MShape* MTable::CreateShape()
{
    const int32_t rows = RowCount();
    if (rows == 0)
        return nullptr;
    const int32_t columns = ColumnCount();

    // Column edges from the left, row edges from the top (downward); a table whose rows have no cells
    // has one edge at 0 and no columns, so no width of a missing column is ever read.
    std::vector<int32_t> width(size_t(columns), 0);
    std::vector<int32_t> left(size_t(columns) + 1, 0);
    // Columns are measured before rows because GetColumn pads short rows, so the row extents below
    // are taken from complete rows.
    for (int32_t c = 0; c < columns; ++c) {
        width[size_t(c)] = GetColumn(c).ColumnWidth();
        left[size_t(c) + 1] = ClampToInt32(int64_t(left[size_t(c)]) + width[size_t(c)]);
    }
    std::vector<MPrintExtent> extent(static_cast<size_t>(rows));
    std::vector<int32_t> top(size_t(rows) + 1, 0);
    for (int32_t r = 0; r < rows; ++r) {
        extent[size_t(r)] = RowAt(r)->RowExtent();
        // Rows run downward from 0: heights 10 and 20 give the edges 0, -10 and -30, and so a
        // total height of 30. Clamping keeps a very large table from wrapping round.
        top[size_t(r) + 1] = ClampToInt32(int64_t(top[size_t(r)]) - extent[size_t(r)].Height());
    }
    const int64_t totalHeight = -int64_t(top[size_t(rows)]);

    // The caller takes over this new figure.
    auto* shape = new MShape;
    for (int32_t r = 0; r < rows; ++r) {
        const MTableRow* row = RowAt(r);
        for (int32_t c = 0; c < columns; ++c) {
            const MPrintExtent cell(width[size_t(c)], extent[size_t(r)].Height(), extent[size_t(r)].Depth());
            if (const MTableEntry* entry = row->GetEntry(c))
                shape->Add(entry->CreateShape(CPoint(left[size_t(c)], top[size_t(r)]), cell));
        }
    }

    auto addLine = [shape](const MElementStyle& style, double x1, double y1, double x2, double y2) {
        // Edges without a width add no element to the figure.
        if (style.GetWidth() <= 0)
            return;
        auto* line = new MSimpleLineSegment(MPoint(x1, y1), MPoint(x2, y2));
        line->SetElementStyle(style);
        shape->Add(line);
    };
    for (int32_t r = 0; r <= rows; ++r) {
        for (int32_t c = 0; c < columns; ++c)
            addLine(HorizontalBorderStyle(r, c), left[size_t(c)], top[size_t(r)], left[size_t(c) + 1], top[size_t(r)]);
    }
    for (int32_t r = 0; r < rows; ++r) {
        // Each row draws its own piece of a vertical line, since the style can change from cell to
        // cell.
        for (int32_t c = 0; c <= columns; ++c) {
            const MElementStyle style = VerticalBorderStyle(r, c);
            if (style.GetWidth() <= 0)
                continue;
            // A piece from 0 to -10 that is continued at neither end, between horizontal lines of
            // width 4, is drawn from 2 to -12 and so fills the corners.
            double y1 = top[size_t(r)];
            double y2 = top[size_t(r) + 1];
            // An end that no vertical line continues reaches over half the thicker horizontal line there.
            if (VerticalBorderStyle(r - 1, c).GetWidth() <= 0)
                y1 += std::max(HorizontalBorderStyle(r, c - 1).GetWidth(), HorizontalBorderStyle(r, c).GetWidth()) / 2;
            if (VerticalBorderStyle(r + 1, c).GetWidth() <= 0)
                y2 -= std::max(HorizontalBorderStyle(r + 1, c - 1).GetWidth(), HorizontalBorderStyle(r + 1, c).GetWidth()) / 2;
            addLine(style, left[size_t(c)], y1, left[size_t(c)], y2);
        }
    }

    // The top edge lies at 0 so far and stays there by default. For a total height of 30, the
    // bottom placement lifts the table by 30 and the centred one by 15. With an x ascent of 60 the
    // axis lies at 22, so the last case lifts it by 37.
    int64_t dy = 0;
    switch (m_placement) {
    case BottomOnBaseline:
        dy = totalHeight;
        break;
    case FirstRowOnBaseline:
        dy = extent[0].Ascent();
        break;
    case CentredOnBaseline:
        dy = totalHeight / 2;
        break;
    case CentredOnMathAxis:
        dy = (11 * int64_t(AscentOfX())) / 30 + totalHeight / 2;
        break;
    default:
        break;
    }
    if (dy != 0)
        shape->Move(0, double(dy));
    // The shift above was worked out with the baseline at y = 0, so the figure must be aligned by
    // its origin.
    shape->SetVerticalAlignment(MShape::OriginOnBaseline);
    return shape;
}

// The old content of the list is dropped in either case. A table without rows leaves a text
// placeholder, whereas rows without cells still give a figure, though an empty one.
void MTable::ToMathList(MMathList& out)
{
    out.RemoveAll();
    if (MShape* shape = CreateShape())
        out.AddShape(shape);
    else
        out.AddOwned(new MMathObject("<Table Empty>"));
}

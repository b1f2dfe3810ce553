// Tests of value tables: sizes, cells, paddings and alignments, shared borders, corner filling, the
// placements against the baseline and the empty table.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "LookAt.h"

#include "MElementStyle.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MTable.h"
#include "MTableEntry.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QtTest/QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace TablesTest {

// Parses one string of cell markup into a list that is returned by value, so a test can pass the
// content straight to SetEntry or SetContent.
MMathList Cell(const char* markup)
{
    MMathList row;
    row.ParseText(markup);
    return row;
}

// Takes the width first because the tests mainly vary that; MElementStyle itself takes the colour
// first, so the two arguments are swapped on the way through.
MElementStyle Line(int width, int colour = 0)
{
    return MElementStyle(colour, width, 0);
}

// The line segments of a laid-out table, in order.
std::vector<const MSimpleLineSegment*> Lines(const MShape& shape)
{
    // The search covers direct children of the table shape and does not descend into the cell
    // shapes. The pointers are borrowed: they dangle once the shape is destroyed or replaced, so a
    // test that rebuilds the shape has to collect them again.
    std::vector<const MSimpleLineSegment*> lines;
    for (int i = 0; i < shape.GetCount(); ++i) {
        if (auto* s = dynamic_cast<const MSimpleLineSegment*>(shape.GetAt(i)))
            lines.push_back(s);
    }
    return lines;
}

// The index counts children of the table shape. It equals the cell's number, row by row, because
// the cells stand before the border lines there.
const MLabel* CellLabel(const MShape& table, int index)
{
    auto* cell = dynamic_cast<const MShape*>(table.GetAt(index));
    if (!cell)
        return nullptr;
    // A cell with a background holds its fill polygon first and the label after it, so the last
    // child is the label in both cases. The result is null if that child is something else.
    return dynamic_cast<const MLabel*>(cell->GetAt(cell->GetCount() - 1));
}

// The first column gets shorter content than the others, so column widths differ, while the rows
// have equal content and therefore equal heights until a test changes a cell.
void Fill(MTable& table, int rows, int columns)
{
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            table.SetEntry(r, c, Cell(c == 0 ? "[x]" : "[2x + 1]"));
    }
}

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. The class is declared in a .cpp file, so the moc output has to
// be included at the end of that file.
class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
    void rowsAndColumnsAreViews();
    void paddingsAndExtents();
    void cellAlignments_data();
    void cellAlignments();
    void defaultCellsHoldOnlyLabels();
    void widerSharedBorderWins_data();
    void widerSharedBorderWins();
    void lineSetters();
    void cornersAreFilled();
    void placements_data();
    void placements();
    void emptyTables();
    void lookAtTable();
};

// Setting a cell outside the present size grows the table: entry (2, 3) in an empty table gives 3
// rows of 4 cells. Negative indices are refused with null instead of growing anything.
void TestTables::sizes()
{
    MTable table;
    QCOMPARE(table.ColumnCount(), 0);
    MTableEntry* entry = table.SetEntry(2, 3, Cell("[x]"));
    QVERIFY(entry);
    QCOMPARE(table.RowCount(), 3);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(table.GetRow(r).GetCount(), 4);
    QCOMPARE(table.GetEntry(2, 3), entry);
    QVERIFY(!table.SetEntry(-1, 0, Cell("[x]")));
    QVERIFY(!table.SetEntry(0, -1, Cell("[x]")));
    QVERIFY(!table.GetEntry(-1, 0));
    QVERIFY(!table.GetEntry(0, 4));
    QVERIFY(!table.GetEntry(3, 0));
    // A row index past the end gives an empty row, so a caller can ask for its count without
    // checking the index first.
    QCOMPARE(table.GetRow(7).GetCount(), 0);
    // Never shrinks; a wider cell widens every row.
    table.SetSize(1, 1);
    QCOMPARE(table.RowCount(), 3);
    table.SetEntry(0, 6, Cell("[y]"));
    QCOMPARE(table.GetRow(1).GetCount(), 7);
    QCOMPARE(table.ColumnCount(), 7);
    std::unique_ptr<MShape> shape(table.CreateShape());
    QVERIFY(shape);
    // Cells that were never given content still get a child in the shape: 3 rows of 7 columns make
    // 21, though just two cells were filled.
    QCOMPARE(shape->GetCount(), 21);
    QCOMPARE(table.GetColumn(-1).GetCount(), 0);
}

// A row or column obtained from the table refers to the table's own entries. Setters called on it
// therefore change the table, and it must not delete the entries when it goes away or is assigned
// over.
void TestTables::rowsAndColumnsAreViews()
{
    MTable table;
    Fill(table, 2, 2);
    MTableColumn column = table.GetColumn(1);
    QCOMPARE(column.GetCount(), 2);
    QVERIFY(!column.OwnsEntries());
    column.SetBackgroundColour(0xFFDCDC);
    column.SetHorizontalAlignment(3);
    QCOMPARE(table.GetEntry(0, 1)->backgroundColour, 0xFFDCDC);
    QCOMPARE(table.GetEntry(1, 1)->horizontalAlignment, 3);
    MTableRow row = table.GetRow(0);
    QVERIFY(!row.OwnsEntries());
    row.SetLeftPadding(7);
    QCOMPARE(table.GetEntry(0, 0)->padding.left, 7);
    // Emptying a view deletes nothing.
    row = MTableRow();
    // The assignment dropped the view's references; the table must still have both cells, with the
    // padding that was set through that view.
    QCOMPARE(table.GetRow(0).GetCount(), 2);
    QCOMPARE(table.GetEntry(0, 0)->padding.left, 7);
}

// Checks the default paddings first, then that table-wide setters reach existing entries, and last
// how padded cell extents add up to column widths and row extents.
void TestTables::paddingsAndExtents()
{
    MTable table;
    Fill(table, 2, 2);
    MTableEntry* e = table.GetEntry(1, 1);
    QCOMPARE(e->padding.left, 36);
    QCOMPARE(e->padding.bottom, 36);
    QCOMPARE(e->verticalAlignment, 1);
    QCOMPARE(e->horizontalAlignment, 1);
    QCOMPARE(e->backgroundColour, 0xFFFFFF);
    table.SetLeftPadding(120);
    table.SetRightPadding(100);
    table.SetAlignment(2);
    QCOMPARE(e->padding.left, 120);
    QCOMPARE(table.GetEntry(0, 0)->padding.right, 100);
    QCOMPARE(table.GetEntry(0, 1)->horizontalAlignment, 2);
    const MPrintExtent content = e->GetExtent();
    QVERIFY(content.Width() > 0);
    // GetExtent measures the bare content, so it must equal a fresh measurement of the same markup
    // whatever paddings have been set.
    QCOMPARE(content, MMathList(Cell("[2x + 1]")).Measure());
    const MPrintExtent padded = e->PaddedExtent();
    // The width grows by left and right padding, 120 + 100 = 220. The height grows by the default
    // 36 above and 36 below, 72 together, of which the lower 36 also counts as depth.
    QCOMPARE(padded.Width(), content.Width() + 220);
    QCOMPARE(padded.Height(), content.Height() + 72);
    QCOMPARE(padded.Depth(), content.Depth() + 36);
    // Both cells of this column have the same content and paddings, so the widest one is as wide
    // as this one.
    QCOMPARE(table.GetColumn(1).ColumnWidth(), padded.Width());

    // A cell not on the baseline counts by its height alone; the excess goes half into the depth.
    MTableRow row = table.GetRow(0);
    const MPrintExtent onBaseline = row.RowExtent();
    // A row's extent carries height and depth for placing the cells; its width stays 0, and widths
    // have to be taken from the columns.
    QCOMPARE(onBaseline.Width(), 0);
    MTableEntry* tall = table.SetEntry(0, 1, Cell("[(x + 1)/(x^2 + 2)]"));
    // Alignment 2 centres the cell vertically, which takes it out of the baseline calculation.
    tall->verticalAlignment = 2;
    const MPrintExtent first = table.GetEntry(0, 0)->PaddedExtent();
    const MPrintExtent mixed = table.GetRow(0).RowExtent();
    // With a first cell 300 high and 100 deep and a tall cell of 360, the excess is 60: the row
    // becomes 360 high and 130 deep. The check for a positive excess keeps the test from passing
    // on a cell that is not taller.
    const int excess = tall->PaddedExtent().Height() - first.Height();
    QVERIFY(excess > 0);
    QCOMPARE(mixed.Height(), first.Height() + excess);
    QCOMPARE(mixed.Depth(), first.Depth() + excess / 2);
}

// Crosses three horizontal with four vertical alignments, which gives twelve rows.
void TestTables::cellAlignments_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    for (int h = 1; h <= 3; ++h) {
        for (int v = 1; v <= 4; ++v)
            QTest::addRow("horizontal %d, vertical %d", h, v) << h << v;
    }
}

void TestTables::cellAlignments()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    MTableEntry e;
    e.SetContent(Cell("[x^2]"));
    // CRect takes left, top, right, bottom. The four paddings differ, so using the wrong side
    // shifts the expected anchor and shows up.
    e.padding = CRect(10, 30, 20, 40);
    e.horizontalAlignment = horizontal;
    e.verticalAlignment = vertical;
    e.backgroundColour = 0x00FF00;
    e.name = "Cell";
    const CPoint pen(1000, 2000);
    // The cell is 500 wide and 400 high with a depth of 100, which leaves an ascent of 300. The
    // pen is its top left corner, and y grows upwards.
    const MPrintExtent cell(500, 400, 100);
    std::unique_ptr<MShape> shape(e.CreateShape(pen, cell));
    QCOMPARE(shape->GetName(), CString("Cell"));
    QCOMPARE(shape->GetCount(), 2);
    auto* fill = dynamic_cast<MSimplePolygon*>(shape->GetAt(0));
    QVERIFY(fill);
    QCOMPARE(fill->GetFilled(), 1);
    QCOMPARE(fill->Style().GetColour(), 0x00FF00);
    QCOMPARE(fill->Style().GetWidth(), 0);
    // The third corner lies opposite the pen: 1000 + 500 and 2000 - 400. The fill covers the whole
    // cell, paddings included.
    QCOMPARE(fill->Points()[2], MPoint(1500, 1600));
    auto* label = dynamic_cast<MLabel*>(shape->GetAt(1));
    QVERIFY(label);
    QCOMPARE(label->GetPlacement(), 9);
    const int w = e.GetExtent().Width();
    const int h = e.GetExtent().Height();
    const int ascent = e.GetExtent().Ascent();
    // The anchor is the left edge of the content. For content 100 wide it is 1010 at the left,
    // 1010 + (470 - 100) / 2 = 1195 centred and 1500 - 20 - 100 = 1380 at the right.
    const int x = horizontal == 1 ? 1010 : horizontal == 2 ? 1010 + (500 - 30 - w) / 2 : 1000 + 500 - 20 - w;
    // The anchor is the top of the content. Alignment 1 puts the content's baseline on the cell's
    // at 1700. For content 90 high, centring gives 2000 - (30 + 120) = 1850, top alignment 1970
    // and bottom alignment 1640 + 90 = 1730.
    const int y = vertical == 1 ? 2000 - (300 - ascent)
                : vertical == 2 ? 2000 - (30 + (400 - 40 - 30 - h) / 2)
                : vertical == 3 ? 2000 - 30
                                : 2000 - 400 + 40 + h;
    QCOMPARE(label->GetAnchor(), MPoint(x, y));
}

// With the default white background and borders of width 0, a cell produces neither a fill polygon
// nor line segments, so its label is its single child.
void TestTables::defaultCellsHoldOnlyLabels()
{
    MTable table;
    Fill(table, 2, 3);
    std::unique_ptr<MShape> shape(table.CreateShape());
    QVERIFY(shape);
    QCOMPARE(shape->GetCount(), 6);
    QVERIFY(Lines(*shape).empty());
    for (int i = 0; i < 6; ++i) {
        auto* cell = dynamic_cast<MShape*>(shape->GetAt(i));
        QVERIFY(cell);
        QCOMPARE(cell->GetCount(), 1);
        QVERIFY(dynamic_cast<MLabel*>(cell->GetAt(0)));
    }
    // Cells go right along a row, then down.
    QVERIFY(CellLabel(*shape, 1)->GetAnchor().x > CellLabel(*shape, 0)->GetAnchor().x);
    QVERIFY(CellLabel(*shape, 3)->GetAnchor().y < CellLabel(*shape, 0)->GetAnchor().y);
    QCOMPARE(int(shape->GetVerticalAlignment()), 3);
}

// Colour 1 marks the first cell's border and colour 2 its neighbour's, so the colour tells which
// one was chosen even when the widths are equal.
void TestTables::widerSharedBorderWins_data()
{
    QTest::addColumn<int>("leftSide");   // the right border of cell (0,0), or the bottom of (0,0)
    QTest::addColumn<int>("rightSide");  // the left border of cell (0,1), or the top of (1,0)
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("colour");
    QTest::newRow("first cell wider") << 30 << 12 << 30 << 1;
    QTest::newRow("second cell wider") << 12 << 30 << 30 << 2;
    QTest::newRow("equal: the cell right of or below the line") << 20 << 20 << 20 << 2;
    QTest::newRow("one side only") << 0 << 15 << 15 << 2;
    QTest::newRow("the other side only") << 15 << 0 << 15 << 1;
}

void TestTables::widerSharedBorderWins()
{
    QFETCH(int, leftSide);
    QFETCH(int, rightSide);
    QFETCH(int, drawn);
    QFETCH(int, colour);
    MTable table;
    Fill(table, 2, 2);
    table.GetEntry(0, 0)->border.right = Line(leftSide, 1);
    table.GetEntry(0, 1)->border.left = Line(rightSide, 2);
    table.GetEntry(0, 0)->border.bottom = Line(leftSide, 1);
    table.GetEntry(1, 0)->border.top = Line(rightSide, 2);
    // The second index of a vertical border counts lines, so 1 is the line between columns 0 and
    // 1. For a horizontal border the line number comes first and the column second.
    const MElementStyle vertical = table.VerticalBorderStyle(0, 1);
    const MElementStyle horizontal = table.HorizontalBorderStyle(1, 0);
    QCOMPARE(vertical.GetWidth(), drawn);
    QCOMPARE(vertical.GetColour(), colour);
    QCOMPARE(horizontal.GetWidth(), drawn);
    QCOMPARE(horizontal.GetColour(), colour);
    // Past the last cell, the last cell's own border; outside the table, no line.
    table.GetEntry(0, 1)->border.right = Line(9);
    QCOMPARE(table.VerticalBorderStyle(0, 2).GetWidth(), 9);
    QCOMPARE(table.VerticalBorderStyle(5, 0).GetWidth(), 0);
    QCOMPARE(table.HorizontalBorderStyle(-1, 0).GetWidth(), 0);
    std::unique_ptr<MShape> shape(table.CreateShape());
    int widest = 0;
    for (const MSimpleLineSegment* line : Lines(*shape))
        widest = std::max(widest, int(line->Style().GetWidth()));
    // Looks at the drawn segments as well, so that CreateShape has to make the same choice as the
    // style getters. The extra border of width 9 is narrower than the winners in the data and
    // cannot hide a wrong one.
    QCOMPARE(widest, std::max(drawn, 9));
}

void TestTables::lineSetters()
{
    MTable table;
    Fill(table, 3, 3);
    // The arguments are the first column, the line number and the length. A length running past
    // the table is cut at its edge, and column 0 before the start stays untouched.
    table.SetHorizontalLine(1, 0, 10, Line(12));
    QCOMPARE(table.GetEntry(0, 0)->border.top.GetWidth(), 0);
    QCOMPARE(table.GetEntry(0, 1)->border.top.GetWidth(), 12);
    QCOMPARE(table.GetEntry(0, 2)->border.top.GetWidth(), 12);
    // The row count names the line below the last row.
    table.SetHorizontalLine(0, 3, 1, Line(14));
    QCOMPARE(table.GetEntry(2, 0)->border.bottom.GetWidth(), 14);
    table.SetVerticalLine(3, 1, 5, Line(16));
    QCOMPARE(table.GetEntry(0, 2)->border.right.GetWidth(), 0);
    QCOMPARE(table.GetEntry(1, 2)->border.right.GetWidth(), 16);
    QCOMPARE(table.GetEntry(2, 2)->border.right.GetWidth(), 16);
    table.SetVerticalLine(0, 0, 0, Line(18));
    table.SetHorizontalLine(-1, 0, 2, Line(18));
    // Neither the length of 0 nor the negative start column may leave a border on the first cell.
    QCOMPARE(table.GetEntry(0, 0)->border.left.GetWidth(), 0);
    table.SetAllBorders(Line(12));
    std::unique_ptr<MShape> shape(table.CreateShape());
    // Four horizontal lines of three cells and three rows of four vertical lines.
    QCOMPARE(int(Lines(*shape).size()), 4 * 3 + 3 * 4);
}

void TestTables::cornersAreFilled()
{
    MTable table;
    Fill(table, 3, 2);
    // One vertical line left of cell (1, 1), alone in its column; horizontal lines of widths 20 and 40
    // meet its top end, 10 its bottom end.
    table.GetEntry(1, 1)->border.left = Line(12);
    table.GetEntry(1, 0)->border.top = Line(20);
    table.GetEntry(1, 1)->border.top = Line(40);
    table.GetEntry(2, 0)->border.top = Line(10);
    std::unique_ptr<MShape> shape(table.CreateShape());
    std::vector<const MSimpleLineSegment*> lines = Lines(*shape);
    QCOMPARE(int(lines.size()), 4);
    // Horizontal segments precede the vertical ones in the shape, so the last of the four is the
    // vertical line.
    const MSimpleLineSegment* vertical = lines.back();
    const int h0 = table.GetRow(0).RowExtent().Height();
    const int h1 = table.GetRow(1).RowExtent().Height();
    const double shift = table.GetRow(0).RowExtent().Ascent();
    // The top end is raised by half of the wider line meeting it, 40 / 2 = 20, and the bottom end
    // lowered by 10 / 2 = 5. With rows 300 high and an ascent of 200, the line runs from -80 to
    // -405.
    QCOMPARE(vertical->GetStart().y, -h0 + 20 + shift);
    QCOMPARE(vertical->GetEnd().y, -h0 - h1 - 5 + shift);
    QCOMPARE(vertical->GetStart().x, double(table.GetColumn(0).ColumnWidth()));

    // Where the line continues in the next row, that end is not lengthened.
    table.GetEntry(2, 1)->border.left = Line(12);
    shape.reset(table.CreateShape());
    // The reset destroyed the former segments, so the list must be collected anew before it is
    // read.
    lines = Lines(*shape);
    QCOMPARE(int(lines.size()), 5);
    QCOMPARE(lines[3]->GetEnd().y, -h0 - h1 + shift);
    QCOMPARE(lines[4]->GetStart().y, -h0 - h1 + shift);
    // No horizontal line meets the bottom end here, so it stops exactly at the table's lower edge.
    QCOMPARE(lines[4]->GetEnd().y, -h0 - h1 - table.GetRow(2).RowExtent().Height() + shift);
}

void TestTables::placements_data()
{
    QTest::addColumn<int>("placement");
    QTest::newRow("centred on the baseline") << -20;
    QTest::newRow("bottom on the baseline") << -30;
    QTest::newRow("first row on the baseline") << -40;
    QTest::newRow("centred on the math axis") << -50;
    QTest::newRow("top on the baseline") << 0;
}

// The top border of cell (0, 0) is the sole line drawn, so its y is the table's upper edge and
// shows where the placement put the table.
void TestTables::placements()
{
    QFETCH(int, placement);
    MTable table;
    Fill(table, 3, 2);
    table.GetEntry(0, 0)->border.top = Line(12);
    table.SetPlacement(placement);
    std::unique_ptr<MShape> shape(table.CreateShape());
    const std::vector<const MSimpleLineSegment*> lines = Lines(*shape);
    QCOMPARE(int(lines.size()), 1);
    const double top = lines[0]->GetStart().y;
    int total = 0;
    for (int r = 0; r < 3; ++r)
        total += table.GetRow(r).RowExtent().Height();
    MMathList x;
    x.Add(MMathObject(MExpression("x")));
    const int a = x.Measure().Ascent();
    // For a total height of 900 the top edge is at 450 when centred and at 900 when the bottom is
    // on the baseline. With an ascent of 60 for x, the math axis adds 11 * 60 / 30 = 22, giving
    // 472. The integer divisions are part of the expected result.
    const int expected = placement == -20 ? total / 2
                       : placement == -30 ? total
                       : placement == -40 ? table.GetRow(0).RowExtent().Ascent()
                       : placement == -50 ? (11 * a) / 30 + total / 2
                                          : 0;
    QCOMPARE(top, double(expected));
    QCOMPARE(int(shape->GetVerticalAlignment()), 3);
    if (placement == -40) {
        // The first row's baseline lies on the row's baseline: its cells' content sits on y = 0.
        const MLabel* first = CellLabel(*shape, 0);
        QCOMPARE(first->GetAnchor().y, double(table.GetEntry(0, 0)->GetExtent().Ascent()));
    }
}

// Separates a table without rows, which yields no shape and a text in its place, from one with
// rows but no columns, which yields an empty shape of width 0. In both cases ToMathList replaces
// what the list held before.
void TestTables::emptyTables()
{
    MTable none;
    QVERIFY(!none.CreateShape());
    MMathList out;
    out.SetText("old");
    none.ToMathList(out);
    QCOMPARE(out.GetCount(), 1);
    QCOMPARE(int(out.GetAt(0)->GetType()), int(MathObjectText));
    QCOMPARE(QString(*out.GetAt(0)->GetText()), QString("<Table Empty>"));

    // Rows without cells: no column to close, nothing read beyond the list.
    MTable hollow;
    hollow.SetSize(2, 0);
    hollow.SetAllBorders(Line(12));
    hollow.SetVerticalLine(0, 0, 2, Line(12));
    QCOMPARE(hollow.ColumnCount(), 0);
    std::unique_ptr<MShape> shape(hollow.CreateShape());
    QVERIFY(shape);
    QCOMPARE(shape->GetCount(), 0);
    hollow.ToMathList(out);
    QCOMPARE(out.GetCount(), 1);
    QCOMPARE(int(out.GetAt(0)->GetType()), int(MathObjectShape));
    QCOMPARE(out.Measure().Width(), 0);
}

// Draws a table with coloured heading, paddings and borders into a picture for a person to look
// at; the assertions just make sure that it was saved and is not blank.
void TestTables::lookAtTable()
{
    MTable table;
    const char* heads[] = {"x", "f(x)", "slope"};
    const char* values[][3] = {{"[-1]", "[3/2]", "[0]"}, {"[0]", "[sqrt(2)]", "[-1/4]"}, {"[2]", "[e^2]", "[2 e^2]"}};
    for (int c = 0; c < 3; ++c)
        table.SetEntry(0, c, Cell(heads[c]));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            table.SetEntry(r + 1, c, Cell(values[r][c]));
    }
    table.SetAlignment(2);
    table.SetLeftPadding(120);
    table.SetRightPadding(120);
    table.GetRow(0).SetBackgroundColour(0xFFDCDC);
    table.SetAllBorders(Line(12));
    // Has to follow SetAllBorders, which would otherwise set the thick line under the heading back
    // to 12.
    table.SetHorizontalLine(0, 1, 3, Line(30));
    std::unique_ptr<MShape> shape(table.CreateShape());
    QVERIFY(shape);
    PagePicture page(3000, 2600);
    shape->Draw(page.painter.get(), CPoint(200, 2300), false);
    const QString path = SaveLookAt(page.image, "value-table.png");
    QVERIFY(!path.isEmpty());
    QVERIFY(page.InkCount() > 5000);
}

} // namespace TablesTest

WS_TEST_MAIN(TablesTest::TestTables)

#include "tst_Tables.moc"

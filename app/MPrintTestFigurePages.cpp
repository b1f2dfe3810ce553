// MPrintTestFigurePages: the print-test pages of graphs, number lines, figures, tables and stacked lists.
#include "MPrintTestPages.h"

#include "MArc.h"
#include "MCompoundInequality.h"
#include "MCone.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGeometryGraph.h"
#include "MGraph.h"
#include "MGraphFeature.h"
#include "MGraphFunction.h"
#include "MGraphPoint.h"
#include "MInequality.h"
#include "MInterval.h"
#include "MLabel.h"
#include "MLineGraph.h"
#include "MLineSegment.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSpiral.h"
#include "MSquare.h"
#include "MTable.h"
#include "MTableEntry.h"
#include "MTriangle.h"
#include "MTriangularPrismEx.h"
#include "MVerticalLine.h"
#include "MVerticalList.h"

#include <memory>

// Builds the sample objects of print-test pages 19 to 24 and draws them as rows down the page.
// DrawPrintTestFigurePage picks one page function by index; that function makes its graphs,
// figures, tables or lists as locals and hands them one by one to DrawTestObjectRow, figures by
// way of PrintTestFigureRow. The pen is the state that rows share: each row leaves it below
// itself, so the order of the calls is the order on the page. The same declaration stands in
// app/MPrintTestPages.cpp, so a change of signature has to be made in both places.
void DrawPrintTestFigurePage(QPainter* painter, int index, MPenPosition* pen);

namespace {

// Stand-in for an unbounded end of a number-line interval.
constexpr double PrintTestUnbounded = 9999999.9;

// Table cells are filled from markup text, so numbers pass through here first; 12 becomes "12",
// without padding.
CString PrintTestNumberText(int value)
{
    CString text;
    text.Format("%i", value);
    return text;
}

// Parses the text and flattens the result in place, the same treatment PrintTestExpressions gives
// its samples, so a curve's formula and a printed formula start from the same form. It is returned
// by value and can be passed on directly or changed first, as the radians graph does.
MExpression PrintTestParsed(const char* text)
{
    MExpression expression{CString(text)};
    expression.Simplify(MSimplifyMode::Flatten);
    return expression;
}

// Figures are drawn from the top-left corner of their bounds.
void PrintTestFigureRow(QPainter* painter, MGeometryElement* figure, MPenPosition* pen)
{
    // Has to come before the row is drawn: DrawTestObjectRow prints the figure twice, to measure
    // and to draw, and both passes must see the same alignment. The caller's figure itself is
    // changed.
    figure->AlignCorner(4);
    DrawTestObjectRow(painter, figure, pen);
}

// Three coordinate graphs, each with a curve and one feature of another kind: a vertical line, a
// linear equation, a point. Features are added before the row call, since that call does the
// drawing.
void PrintTestGraphPage(QPainter* painter, MPenPosition* pen)
{
    MGraph parabola(-5, 5, -5, 5, 1.8, 1.8);
    // The curve xx/2 - 3 reaches the top of the range, y = 5, at x = -4 and x = 4, so the sample
    // also covers a curve that runs out of its window before the sides.
    parabola.AddFunction(MGraphFunction(PrintTestParsed("xx/2 - 3"), 0x0000C0, 25, GraphStyleSolid, 90));
    parabola.AddVerticalLine(MVerticalLine(2.0, 0x808080, 15, GraphStyleDashed, 0));
    DrawTestObjectRow(painter, &parabola, pen);

    MGraph wave(-2, 2, -1, 5, 1.8, 2.4);
    wave.AddFunction(MGraphFunction(PrintTestParsed("2sin(65x) + 2"), 0x008000, 20, GraphStyleSolid, 90));
    wave.AddLinearEquation(MLinearEquation(1, 2, 4));
    DrawTestObjectRow(painter, &wave, pen);

    MGraph exponential(-4, 4, -8, 4, 1.8, 1.8);
    exponential.AddFunction(MGraphFunction(PrintTestParsed("e^x - 7"), 0xC00000, 25, GraphStyleSolid, 90));
    // The point lies on the curve: e^0 - 7 = -6. Changing the function means moving the point with
    // it.
    exponential.AddPoint(MGraphPoint(MOrderedPair(MExpression(0), MExpression(-6)), 0, 15, 0));
    DrawTestObjectRow(painter, &exponential, pen);
}

// Number lines first, then compound inequalities. The first and last arguments of the intervals
// vary from row to row: 1 and 1, then 0 and 1, then 0 at whichever end holds the unbounded value.
void PrintTestLineGraphPage(QPainter* painter, MPenPosition* pen)
{
    MLineGraph plain(-5, 5, 3.0);
    DrawTestObjectRow(painter, &plain, pen);
    MLineGraph closed(-10, 10, 4.0);
    closed.AddInterval(MInterval(1, -3.0, 7.0, 1));
    DrawTestObjectRow(painter, &closed, pen);
    MLineGraph half(0, 20, 5.0);
    half.AddInterval(MInterval(0, 4.0, 15.0, 1));
    DrawTestObjectRow(painter, &half, pen);
    MLineGraph left(-3, 3, 2.0);
    // The unbounded end is an ordinary finite number, here -9999999.9, far outside the line's -3
    // to 3, so that 1.0 is the only end within the visible range. The next row does the same on
    // the other side, with 25 as its end.
    left.AddInterval(MInterval(0, -PrintTestUnbounded, 1.0, 0));
    DrawTestObjectRow(painter, &left, pen);
    MLineGraph right(-100, 100, 5.0);
    right.AddInterval(MInterval(1, 25.0, PrintTestUnbounded, 0));
    DrawTestObjectRow(painter, &right, pen);

    MCompoundInequality between(MExpression(CString("10")), 60, MExpression(CString("x")), 40,
                                MExpression(CString("sqrt(400)")));
    DrawTestObjectRow(painter, &between, pen);
    MCompoundInequality both(MInequality(CString("xx > x/4")), JoinAnd, MInequality(CString("2x > x - 1")));
    DrawTestObjectRow(painter, &both, pen);
    MCompoundInequality either(MInequality(CString("-y < 5")), JoinOr, MInequality(CString("y > 10")));
    DrawTestObjectRow(painter, &either, pen);
}

// Single figures of growing complexity: a triangle, a spiral, a plane with a curve and a shaded
// region, and a cone with labels placed from its measured bounds.
void PrintTestShapePage(QPainter* painter, MPenPosition* pen)
{
    MTriangle triangle(1500.0, 1200.0, 1000.0, CString("Triangle"));
    PrintTestFigureRow(painter, &triangle, pen);

    MSpiral spiral(0.0, 1080.0, 60.0, 900.0, CString("Spiral"));
    PrintTestFigureRow(painter, &spiral, pen);

    MGeometryGraph plane(-10, 10, -10, 10, 2880.0, 2880.0, true, true, false, true, CString("Plane"), 1, 1, false);
    plane.GraphFunction(PrintTestParsed("5e^-(xx/6)"), 0xC00000, 0x0000FF, 1, 1, 1, 0, 0.01, nullptr);
    // Chosen to stay clear of the curve: the boundary x/20 - 4 rises from -4.5 at x = -10 to -3.5
    // at x = 10, while 5e^-(xx/6) is positive everywhere and peaks at 5.
    const MInequality below{CString("y < x/20 - 4")};
    plane.DrawInequality(&below, 0x008000, 0x0000FF, 0x80E080, 96, 1, 1, 0, 0.01);
    PrintTestFigureRow(painter, &plane, pen);

    MShape cone(new MCone(1800.0, 700.0, 60.0, CString("Cone")), CString("Labelled Cone"));
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The bounds are read while the shape holds the cone alone. Read after a label was added, they
    // could include that label and shift the next one.
    cone.GetBounds(0, 0, minX, maxX, minY, maxY, false);
    // Three quarters of the way across plus 120, at half height: bounds of -700 to 700 give x =
    // 700 - 350 + 120 = 470.
    cone.Add(new MLabel(CString("Slant Height"), MPoint(maxX - (maxX - minX) / 4 + 120, (minY + maxY) / 2),
                        PlaceBaseline));
    cone.Add(new MLabel(CString("Radius"), MPoint((minX + maxX) / 2, minY - 60), PlaceTop | PlaceCentre));
    PrintTestFigureRow(painter, &cone, pen);
}

// Returns a new shape holding the polygon and a dotted diagonal, so that a caller can move both as
// one element. The callers pass it straight to Add and do not delete it themselves. The name is
// given to the shape and to the polygon alike.
MShape* PrintTestPolygonWithSegments(int sides, double size, const MElementStyle& style, const char* name)
{
    auto* shape = new MShape(CString(name));
    auto* polygon = new MPolygon(sides, size, CString(name));
    polygon->Style() = style;
    shape->Add(polygon);
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    polygon->GetBounds(0, 0, minX, maxX, minY, maxY, false);
    // Joins the lower left and upper right corners of the bounding box, not two vertices, so its
    // ends need not touch the polygon.
    auto* diagonal = new MSimpleLineSegment(minX, minY, maxX, maxY);
    diagonal->Style() = MElementStyle(0x808080, 10, PatternDot);
    shape->Add(diagonal);
    return shape;
}

// Two composite figures and a table turned into a figure. The parts of each composite share one
// coordinate system, so the offsets below set the spacing within a row, while the pen only places
// the finished row.
void PrintTestShape2Page(QPainter* painter, MPenPosition* pen)
{
    MShape row1(CString("Arcs and Polygons"));
    row1.Add(new MArc(MPoint(0, 0), 600.0, 20.0, 160.0, true, CString("Arc")));
    row1.Add(new MPointElement(0.0, 0.0, CString("Centre")));
    row1.Add(new MLabel(CString("Base"), MPoint(0, -80), PlaceTop | PlaceCentre));
    MGeometryElement* pentagon = row1.Add(PrintTestPolygonWithSegments(5, 500.0, MElementStyle(0xC00000, 20, PatternSolid), "Pentagon"));
    // Add hands back the element just added, here the whole inner shape, so the pentagon and its
    // diagonal move together.
    pentagon->Move(1200.0, -400.0);
    MGeometryElement* hexagon = row1.Add(PrintTestPolygonWithSegments(6, 400.0, MElementStyle(0x008000, 30, PatternDash), "Hexagon"));
    hexagon->Move(2600.0, -400.0);
    MGeometryElement* hexagon2 = row1.Add(PrintTestPolygonWithSegments(6, 250.0, MElementStyle(0x0000C0, 10, PatternDashDot), "Small Hexagon"));
    hexagon2->Move(3900.0, -300.0);
    auto* square = new MSquare(700.0, CString("Square"));
    square->Scale(0.9);
    // Turned about (0, 0) before it is moved. After the move, the same turn would swing the square
    // along an arc, away from its place in the row.
    square->Rotate(MPoint(0, 0), -10.0);
    square->Move(4800.0, -600.0);
    row1.Add(square);
    PrintTestFigureRow(painter, &row1, pen);

    MShape row2(CString("Prism and Lines"));
    auto* prism = new MTriangularPrismEx(900.0, 800.0, 700.0, 1200.0, CString("Prism"));
    row2.Add(prism);
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Measured before the labels join the shape. Labels, arrow, zigzag, steps and dashed line are
    // all placed from these bounds, so a prism of another size carries them along.
    prism->GetBounds(0, 0, minX, maxX, minY, maxY, false);
    const int midX = (minX + maxX) / 2;
    const int midY = (minY + maxY) / 2;
    row2.Add(new MLabel(CString("Side 1"), MPoint(minX - 60, midY), PlaceRight | PlaceMiddle));
    row2.Add(new MLabel(CString("Side 2"), MPoint(maxX + 60, midY), PlaceBaseline));
    row2.Add(new MLabel(CString("Side 3"), MPoint(midX, minY - 60), PlaceTop | PlaceCentre));
    row2.Add(new MLabel(CString("Depth"), MPoint(midX, maxY + 60), PlaceBottom | PlaceCentre));
    row2.Add(new MLabel(CString("Height"), MPoint(maxX + 900, maxY), PlaceBaseline));
    // Starts 20 units left of the "Height" label and ends 100 units right of the prism at mid
    // height.
    auto* arrow = new MLineSegment(maxX + 880.0, maxY + 40.0, maxX + 100.0, midY, CString("Arrow"));
    arrow->AddEndArrow(1.0, true);
    row2.Add(arrow);

    auto* zigzag = new MSimplePolyLine(CString("Zigzag"));
    // Even points lie on the prism's lower bound and odd ones 600 above it, 250 apart, so the six
    // points span 1250 units.
    for (int i = 0; i < 6; ++i)
        zigzag->AddPoint(MPoint(maxX + 1900 + 250 * i, minY + (i % 2 == 0 ? 0 : 600)));
    zigzag->Style() = MElementStyle(0xC000C0, 25, PatternSolid);
    row2.Add(zigzag);
    auto* steps = new MSimplePolyLine(CString("Steps"));
    // Each pass adds the two ends of one tread. The next tread starts at the x where the last one
    // ended, 300 lower, and the polyline joins them with a riser: the first ends at maxX + 2200,
    // where the second begins.
    for (int i = 0; i < 5; ++i) {
        steps->AddPoint(MPoint(maxX + 1900 + 300 * i, maxY - 300 * i));
        steps->AddPoint(MPoint(maxX + 2200 + 300 * i, maxY - 300 * i));
    }
    steps->Style() = MElementStyle(0x008080, 15, PatternDashDotDot);
    row2.Add(steps);
    // Runs from maxX + 1900 to maxX + 3400, the exact width of the five steps above it.
    auto* dashed = new MSimpleLineSegment(maxX + 1900.0, minY - 200.0, maxX + 3400.0, minY - 200.0, CString("Dashed"));
    dashed->Style() = MElementStyle(0, 10, PatternBigDash);
    row2.Add(dashed);
    PrintTestFigureRow(painter, &row2, pen);

    MTable table;
    // One heading row and two data rows; column 0 holds the names, columns 1 to 10 the values and
    // column 11 the totals. The loops below rely on these numbers.
    table.SetSize(3, 12);
    MMathList cell;
    for (int column = 1; column <= 10; ++column) {
        cell.SetMarkup(PrintTestNumberText(column), 100000);
        table.SetEntry(0, column, cell)->backgroundColour = 0xFFF5F5;
    }
    cell.SetMarkup(CString("Total"), 100000);
    table.SetEntry(0, 11, cell)->backgroundColour = 0xFFF5F5;
    // No entry was put in the corner cell, so it is fetched and tested before it is coloured like
    // the rest of the heading row.
    if (MTableEntry* corner = table.GetEntry(0, 0))
        corner->backgroundColour = 0xFFF5F5;
    const char* names[] = {"Base", "Height"};
    for (int row = 1; row <= 2; ++row) {
        MMathList name(MMathObject(MFancyText(CString(names[row - 1]), 1, 10, CString("Times New Roman"), 0)));
        table.SetEntry(row, 0, name);
        int total = 0;
        for (int column = 1; column <= 10; ++column) {
            // Row 1 holds 3 to 12, with a total of 75; row 2 holds 4, 6 and so on to 22, with a
            // total of 130.
            const int value = row * column + 2;
            total += value;
            cell.SetMarkup(PrintTestNumberText(value), 100000);
            table.SetEntry(row, column, cell);
        }
        cell.SetMarkup(PrintTestNumberText(total), 100000);
        table.SetEntry(row, 11, cell);
    }
    table.SetAllBorders(MElementStyle(0, 10, PatternSolid));
    // The shape made from the table belongs to this function and is freed after its row is drawn.
    // Without a shape the row is left out and the pen stays where it was.
    std::unique_ptr<MShape> tableFigure(table.CreateShape());
    if (tableFigure)
        PrintTestFigureRow(painter, tableFigure.get(), pen);
}

// A plain list, the same three lines in each surround style, and a list whose rows are objects of
// different kinds.
void PrintTestVerticalListPage(QPainter* painter, MPenPosition* pen)
{
    MVerticalList lines;
    for (const char* text : {"Line 1", "Line 2 is a longer line", "Line 3"})
        lines.AddRow(MMathObject(text));
    DrawTestObjectRow(painter, &lines, pen);

    static const char* const styleNames[] = {"PAREN_BOTH", "PAREN_LEFT", "PAREN_RIGHT",
                                             "BRACE_BOTH", "BRACE_LEFT", "BRACE_RIGHT"};
    // Styles run from 1 to 6 and the names from 0 to 5, hence style - 1. The names must keep the
    // order of the style numbers, or a row would print the wrong label. The list above, with no
    // style set, serves for comparison.
    for (int style = 1; style <= 6; ++style) {
        MVerticalList surrounded;
        surrounded.AddRow(MMathObject("Line 1"));
        CString middle;
        middle.Format("Surround style: %s", styleNames[style - 1]);
        surrounded.AddRow(MMathObject(middle));
        surrounded.AddRow(MMathObject("Line 3"));
        surrounded.SetSurroundStyle(style);
        DrawTestObjectRow(painter, &surrounded, pen);
    }

    MVerticalList mixed;
    mixed.AddRow(MMathObject(MEquation(CString("E = mc^2"))));
    mixed.AddRow(MMathObject(MFancyText("Styled text, 14pt, blue, italic", 2, 14, "Arial", 0xC00000)));
    // A graph, an equation, large text and a triple differ widely in height and width, which tests
    // how the list stacks and aligns unequal rows. The curve is added before the graph is wrapped
    // as a row.
    MGraph small(-3, 3, -3, 3, 1.0, 1.0);
    small.AddFunction(MGraphFunction(PrintTestParsed("x^3/4"), 0, 20, GraphStyleSolid, 90));
    mixed.AddRow(MMathObject(small));
    mixed.AddRow(MMathObject(MOrderedNTuple(MExpression(1), MExpression(CString("-2")), MExpression(CString("pi")))));
    DrawTestObjectRow(painter, &mixed, pen);
}

// Geometry graphs under harder conditions: a rational function with breaks, a fast wave, widened
// lines and two overlapping regions.
void PrintTestGeometryGraphsPage(QPainter* painter, MPenPosition* pen)
{
    MGeometryGraph rational(-10, 10, -10, 10, 2880.0, 2880.0, true, true, false, true, CString("Rational"), 1, 1,
                            false);
    // Factors to x(x+1)(x+2) over 4(x+1)(x+4): a pole at x = -4 and, because x+1 cancels, a single
    // missing point at x = -1, where the curve tends to -1/12. The seventh argument is 1 here and
    // 0 in the other GraphFunction calls.
    rational.GraphFunction(PrintTestParsed("(xxx+3xx+2x)/(4xx+20x+16)"), 0xC00000, 0x0000FF, 1, 1, 1, 1, 0.01,
                           nullptr);
    PrintTestFigureRow(painter, &rational, pen);

    MGeometryGraph wave(-6, 6, -2, 2, 1800.0, 3600.0, true, true, false, true, CString("Radians"), 1, 1, false);
    MExpression sinc = PrintTestParsed("1.5sin(4x)/4x");
    // Set before the expression is graphed. In radians sin(4x) repeats about every 1.57 units, so
    // more than seven waves fit between -6 and 6; in degrees one wave would take 90 units.
    sinc.SetDisplayOption(AngleRadians);
    wave.GraphFunction(sinc, 0x008000, 0x0000FF, 1, 1, 1, 0, 0.01, nullptr);
    PrintTestFigureRow(painter, &wave, pen);

    MGeometryGraph thick(-5, 5, -5, 5, 1800.0, 1800.0, true, true, true, true, CString("Thick"), 1, 1, false);
    thick.GraphFunction(PrintTestParsed("xx/2 - 4"), 0x800080, 0x0000FF, 1, 1, 1, 0, 0.01, nullptr);
    // Called once the curve is in the graph, so that the curve is there when the widths are
    // scaled.
    thick.ScaleLineWidths(2.5);
    PrintTestFigureRow(painter, &thick, pen);

    MGeometryGraph region(0, 10, -10, 10, 2880.0, 2880.0, true, true, false, true, CString("Region"), 1, 1, false);
    // This boundary stays below the line x - 2 throughout, for instance -2 against 2 at x = 4, so
    // the two shadings overlap in the whole band between them. One inequality includes its
    // boundary and the other does not.
    const MInequality above{CString("y >= -(x-2)(x-6)/2 - 4")};
    const MInequality under{CString("y < x - 2")};
    region.DrawInequality(&above, 0xC00000, 0x0000FF, 0x8080FF, 96, 1, 1, 0, 0.01);
    region.DrawInequality(&under, 0x008000, 0x0000FF, 0x80E080, 96, 1, 1, 0, 0.01);
    PrintTestFigureRow(painter, &region, pen);
}

} // namespace

// Index 19 is the first page here because DrawPrintTestPage handles 1 to 18 itself and passes the
// rest on. Any other index draws nothing and leaves the pen alone. The case numbers must agree
// with the order of PrintTestPageNames.
void DrawPrintTestFigurePage(QPainter* painter, int index, MPenPosition* pen)
{
    switch (index) {
    case 19: PrintTestGraphPage(painter, pen); break;
    case 20: PrintTestLineGraphPage(painter, pen); break;
    case 21: PrintTestShapePage(painter, pen); break;
    case 22: PrintTestShape2Page(painter, pen); break;
    case 23: PrintTestVerticalListPage(painter, pen); break;
    case 24: PrintTestGeometryGraphsPage(painter, pen); break;
    default: break;
    }
}

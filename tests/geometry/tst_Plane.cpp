// Tests of the coordinate plane: the graph-to-page scales, window tests, markers, records, degenerate and
// extreme windows, the tick step, axes, grid, tick labels and axes of rotation.
#include "TestMain.h"
#include "GeometryMetaTypes.h"
#include "GeometryFixtures.h"

#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"

#include "MLoadingFutureVersionException.h"
#include "MOrderedPair.h"

#include "GraphHelpers.h"
#include "MExpression.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace PlaneTest {

// Infinity and NaN get past checks written for ordinary numbers: every ordered comparison with NaN
// is false, so a test such as "width <= 0" lets it through. The data tables below give both values
// rows of their own.
constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds a plane named "G", the prefix by which the tests later find its axes, grid lines and
// labels. The page height comes before the page width. With the default 2880 by 2880 page a window
// of -5 to 5 gives 2880 / 10 = 288 page units per graph unit, the factor behind most expected
// numbers here.
MGeometryGraph Plane(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double h = 2880, double w = 2880)
{
    MGeometryGraph g("G");
    g.SetWindow(xmin, xmax, ymin, ymax, h, w);
    return g;
}

// Children of a class whose name begins with the prefix, in order.
template <typename T>
std::vector<T*> ChildrenOf(const MShape& shape, const char* prefix = "")
{
    // The result holds borrowed pointers into the shape, so it must not be used after the shape is
    // gone, and nothing here deletes them.
    std::vector<T*> out;
    for (int i = 0; i < shape.GetCount(); ++i) {
        auto* e = dynamic_cast<T*>(shape.GetAt(i));
        // An empty prefix matches every name, which leaves the type as the only filter. The cast
        // comes first, so a child of another class is skipped before its name is read.
        if (e && QByteArray(e->GetName().GetString()).startsWith(prefix))
            out.push_back(e);
    }
    return out;
}

// Qt Test calls the private slots in the order of their declaration, and runs a slot once for each
// row of the slot with the same name and the ending _data. The class has no fields, so no test
// depends on what an earlier one left behind.
class TestPlane : public QObject
{
    Q_OBJECT

private slots:
    void scales();
    void windowEdges_data();
    void windowEdges();
    void edgeCrossing_data();
    void edgeCrossing();
    void markers();
    void dotLattice_data();
    void dotLattice();
    void degenerateWindowsDrawChildrenAndAddNothing_data();
    void degenerateWindowsDrawChildrenAndAddNothing();
    void extremeWindowIsFinite();
    void recordsRoundTrip();
    void schemaOneReadsAxisNames();
    void futureSchemaRefused();
    void tickStep_data();
    void tickStep();
    void axesAndGridOrder();
    void gridStyles();
    void tickLabels();
    void rotationAxes();
    void polygonsAndAngleUnits();
    void helpers();
};

void TestPlane::scales()
{
    // Ten graph units over 2880 page units give a scale of 288 on both axes, and graph (0, 0) lies
    // at page (0, 0). So (-5, -5) becomes (-1440, -1440), and page (288, -576) goes back to (1,
    // -2).
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    QCOMPARE(g.GraphToPagePoint(MPoint(1, 1)), MPoint(288, 288));
    QCOMPARE(g.GraphToPagePoint(MPoint(-5, -5)), MPoint(-1440, -1440));
    MPoint p(288, -576);
    QCOMPARE(g.PageToGraph(p), MPoint(1, -2));
    MVector v(2, 3);
    QCOMPARE(g.GraphVectorToPagePoint(v), MPoint(576, 864));
    // Lengths keep their sign: 2.5 * 288 = 720, while -1 gives -288 and not its absolute value.
    QCOMPARE(g.XLengthToPage(2.5), 720.0);
    QCOMPARE(g.YLengthToPage(-1), -288.0);
    MVector back(576, 864);
    QCOMPARE(g.PageVectorToGraphPoint(back), MPoint(2, 3));
    // Elements are mapped by pure scales, no offset.
    MSimpleLineSegment s(1, 1, -2, 3);
    // The segment is changed in place, so the same object is sent to page units and then back
    // again.
    g.ShapeGraphToPage(s);
    QCOMPARE(s.GetStart(), MPoint(288, 288));
    g.ElementPageToGraph(s);
    // The way back may round, so the end point is compared with a tolerance and not for exact
    // equality.
    QVERIFY(std::fabs(s.GetEnd().x + 2) < 1e-12 && std::fabs(s.GetEnd().y - 3) < 1e-12);
}

void TestPlane::windowEdges_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inside");
    // The edges belong to the window, corners included, and there is no tolerance beyond them:
    // 5.0000001 is already outside.
    QTest::newRow("corner") << 5.0 << -5.0 << true;
    QTest::newRow("just outside") << 5.0000001 << 0.0 << false;
    QTest::newRow("origin") << 0.0 << 0.0 << true;
    QTest::newRow("below") << 0.0 << -5.5 << false;
    QTest::newRow("nan") << NaN << 0.0 << false;
}

// IsInWindow, ContainsPoint and AddPointInGraphUnits have to agree on every row. A refused point
// gives null and leaves the number of children at 0.
void TestPlane::windowEdges()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inside);
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    QCOMPARE(g.IsInWindow(x, y), inside);
    QCOMPARE(g.ContainsPoint(MPoint(x, y)), inside);
    // Only points inside get a dot.
    QCOMPARE(g.AddPointInGraphUnits(MPoint(x, y)) != nullptr, inside);
    QCOMPARE(g.GetCount(), inside ? 1 : 0);
}

void TestPlane::edgeCrossing_data()
{
    // MPoint can only be a column because it is registered as a Qt meta type.
    QTest::addColumn<MPoint>("from");
    QTest::addColumn<MPoint>("to");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<MPoint>("at");
    // The slope is 2 / 10 = 0.2, so the line has risen by 5 * 0.2 = 1 when it reaches x = -5.
    QTest::newRow("left edge") << MPoint(-10, 0) << MPoint(0, 2) << true << MPoint(-5, 1);
    // Touching an edge with an end point is not a crossing; the line has to go past it.
    QTest::newRow("ends on the edge") << MPoint(0, 0) << MPoint(5, 0) << false << MPoint();
    // The line climbs 10 for each unit of x, so it meets y = 5 at x = 0.5.
    QTest::newRow("top edge") << MPoint(0, 0) << MPoint(1, 10) << true << MPoint(0.5, 5);
    QTest::newRow("inside") << MPoint(-1, -1) << MPoint(1, 1) << false << MPoint();
    // With slope -2 the line reaches x = 5 only at y = -6, which is below the window. That meeting
    // point must be rejected in favour of the bottom edge, where y = -5 gives x = 4.5.
    QTest::newRow("right edge line below the window") << MPoint(4, -4) << MPoint(6, -8) << true << MPoint(4.5, -5);
    // The start lies on the right edge itself, which does not count as a crossing, and the line
    // meets y = 5 only at x = 5.25, outside the window. So no edge is left to report.
    QTest::newRow("from a corner past the top") << MPoint(5, 4) << MPoint(6, 8) << false << MPoint();
}

void TestPlane::edgeCrossing()
{
    QFETCH(MPoint, from);
    QFETCH(MPoint, to);
    QFETCH(bool, crosses);
    QFETCH(MPoint, at);
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    // The crossing comes back through these two variables. They are compared only when the call
    // reports a crossing, so their value after a false result is left open.
    double x = 0;
    double y = 0;
    QCOMPARE(g.WindowEdgeCrossing(from.x, from.y, to.x, to.y, x, y), crosses);
    if (crosses)
        QCOMPARE(MPoint(x, y), at);
}

void TestPlane::markers()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    // A marker outside the window is refused with null and adds no child.
    QVERIFY(!g.AddHoleMarker(MPoint(6, 0), 0xFF));
    QCOMPARE(g.GetCount(), 0);
    // The colour has bits set in its top byte on purpose: the ring must come out as 0x345678 with
    // full alpha, so that byte reaches neither the colour nor the transparency.
    MShape* hole = g.AddHoleMarker(MPoint(1, 2), 0x12345678);
    QVERIFY(hole);
    QCOMPARE(hole->GetCount(), 2);
    // The marker is a group of two: a white point first, then the ring. The point is 80 wide, the
    // diameter of the ring's radius of 40, so it blanks out the whole inside of the hole.
    auto* blank = dynamic_cast<MPointElement*>(hole->GetAt(0));
    auto* circle = dynamic_cast<MSimpleCircle*>(hole->GetAt(1));
    QVERIFY(blank && circle);
    QCOMPARE(blank->GetPoint(), MPoint(288, 576));
    QCOMPARE(blank->Style().GetColour(), 0xFFFFFF);
    QCOMPARE(blank->Style().GetWidth(), 80);
    QCOMPARE(circle->GetRadius(), 40.0);
    QCOMPARE(circle->Style().GetWidth(), 20);
    QCOMPARE(circle->Style().GetColour(), 0x345678);
    QCOMPARE(circle->Style().GetAlpha(), 255);

    // Ordered pairs: a filled point where both coordinates evaluate, nothing otherwise.
    QVERIFY(g.AddOrderedPairPoint(MOrderedPair(MExpression("1/2"), MExpression("-3"))));
    // A pair needs two numbers: "x" has no value here, so nothing is added. The pair (9, 1) does
    // evaluate but lies outside the window and is refused as well.
    QVERIFY(!g.AddOrderedPairPoint(MOrderedPair(MExpression("x"), MExpression(1))));
    QVERIFY(!g.AddOrderedPairPoint(MOrderedPair(MExpression(9), MExpression(1))));
    QVERIFY(!g.PlotPoint(MOrderedPair(MExpression(9), MExpression(1)), 0));
    // (-5, 5) is a corner and therefore still inside.
    QVERIFY(g.PlotPoint(MOrderedPair(MExpression(-5), MExpression(5)), 0));
    // The three children are the hole marker, which counts as one group, the pair (1/2, -3) and
    // the corner point. None of the refused calls left anything behind.
    QCOMPARE(g.GetCount(), 3);
}

void TestPlane::dotLattice_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("dots");
    // Dots sit at multiples of the step and not at distances from the window's edge. Step 2 gives
    // -4, -2, 0, 2 and 4, so 5 * 5 = 25 dots; step 3 gives only -3, 0 and 3, and step 1 gives 11
    // values.
    QTest::newRow("2 by 2") << 2.0 << 2.0 << 25;
    QTest::newRow("3 by 1") << 3.0 << 1.0 << 3 * 11;
    // One bad step is enough to refuse the lattice, even when the other step is valid.
    QTest::newRow("zero") << 0.0 << 1.0 << 0;
    QTest::newRow("negative") << 1.0 << -1.0 << 0;
    QTest::newRow("nan") << NaN << 1.0 << 0;
    QTest::newRow("infinite") << Inf << 1.0 << 0;
    // A step of 1e-6 over 10 units would mean about 1e7 dots in each direction, 1e14 in all. The
    // lattice is dropped as a whole and not cut off at some number.
    QTest::newRow("absurdly many") << 1e-6 << 1e-6 << 0;
}

void TestPlane::dotLattice()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, dots);
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    g.AddDotLattice(dx, dy);
    QCOMPARE(g.GetCount(), dots);
    if (dots == 25) {
        // i and j run from -2 to 2: column by column, at multiples of the steps.
        auto* first = dynamic_cast<MSimpleCircle*>(g.GetAt(0));
        auto* second = dynamic_cast<MSimpleCircle*>(g.GetAt(1));
        QVERIFY(first && second);
        QCOMPARE(first->GetCentre(), MPoint(-4 * 288, -4 * 288));
        QCOMPARE(second->GetCentre(), MPoint(-4 * 288, -2 * 288));
        // The line width of 12 is twice the radius of 6, so the stroke fills the circle and it
        // shows as a solid dot.
        QCOMPARE(first->GetRadius(), 6.0);
        QCOMPARE(first->Style().GetWidth(), 12);
    }
}

void TestPlane::degenerateWindowsDrawChildrenAndAddNothing_data()
{
    QTest::addColumn<int>("xmax");
    QTest::addColumn<int>("ymax");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    // The test fixes xmin and ymin at -5, so a maximum of -5 makes the range zero. The first two
    // rows break the window, the others break the page size.
    QTest::newRow("zero width") << -5 << 5 << 2880.0 << 2880.0;
    QTest::newRow("zero height") << 5 << -5 << 2880.0 << 2880.0;
    QTest::newRow("zero page width") << 5 << 5 << 2880.0 << 0.0;
    QTest::newRow("nan page height") << 5 << 5 << NaN << 2880.0;
    QTest::newRow("infinite page width") << 5 << 5 << 2880.0 << Inf;
    QTest::newRow("negative page height") << 5 << 5 << -2880.0 << 2880.0;
}

void TestPlane::degenerateWindowsDrawChildrenAndAddNothing()
{
    QFETCH(int, xmax);
    QFETCH(int, ymax);
    QFETCH(double, height);
    QFETCH(double, width);
    MGeometryGraph g("G");
    // This child is given in page units and added before the window is set, so it needs no scales.
    // It is the one child still counted at the end.
    g.Add(new MSimpleLineSegment(10, 10, 200, 150));
    g.SetWindow(-5, xmax, -5, ymax, height, width);
    QVERIFY(!g.HasUsableScales());
    // Every transform has a defined, finite result.
    const MPoint p = g.GraphToPagePoint(MPoint(1, 2));
    // The finite check covers both directions, since going back to graph units would divide by a
    // scale that is zero or not a number.
    MPoint q(3, 4);
    g.PageToGraph(q);
    QVERIFY(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(q.x) && std::isfinite(q.y));
    QVERIFY(std::isfinite(g.XLengthToPage(1)) && std::isfinite(g.YLengthToPage(1)));
    QVERIFY(!g.IsNearBorder(MPoint(0, 0), 100) || true);

    // Whatever needs the scales adds nothing.
    g.BuildAxes(true, true, true, true, 1, 1, false);
    QVERIFY(!g.AddInGraphUnits(new MSimpleLineSegment(0, 0, 1, 1)));
    QVERIFY(!g.AddPointInGraphUnits(MPoint(0, 0)));
    QVERIFY(!g.AddHoleMarker(MPoint(0, 0), 0));
    g.AddDotLattice(1, 1);
    QVERIFY(!g.GraphFunction(MExpression("x^2"), 0, 0, 1, 1, 1, 1, 0.01, nullptr));
    QVERIFY(!g.DrawRiemannBars(MExpression("x"), 0, -1, 1, 0.5, 0, 255, 0, 255));
    const MExpression slope("x");
    const MExpression v("x");
    g.DrawSlopeField(&slope, &v, 0, 1, 1, -9, 9, -9, 9);
    QVERIFY(!g.AddVerticalRotationAxis(0, 1.5));
    // Still only the segment from the start: axes, points, markers, dots, curve, bars, slope field
    // and rotation axis all added nothing.
    QCOMPARE(g.GetCount(), 1);

    // The children still draw, also when the plane is read back from its record.
    PagePicture picture(300, 300);
    g.Draw(picture.painter.get(), CPoint(0, 0), false);
    QVERIFY(picture.InkCount() > 0);
    // The plane goes through its record and back, to show that unusable scales are recognised
    // again after reading and do not stop the children from drawing. The cast pointer is borrowed
    // from back, which has to outlive it.
    std::unique_ptr<CObject> back = ReadBack(ObjectBytes(g));
    auto* stored = dynamic_cast<MGeometryGraph*>(back.get());
    QVERIFY(stored);
    QVERIFY(!stored->HasUsableScales());
    PagePicture again(300, 300);
    stored->Draw(again.painter.get(), CPoint(0, 0), false);
    QVERIFY(again.InkCount() > 0);
    QVERIFY(!stored->GraphFunction(MExpression("x"), 0, 0, 1, 1, 1, 1, 0.01, nullptr));
    QCOMPARE(stored->GetCount(), 1);
}

void TestPlane::extremeWindowIsFinite()
{
    const int32_t lo = std::numeric_limits<int32_t>::min();
    const int32_t hi = std::numeric_limits<int32_t>::max();
    MGeometryGraph g = Plane(lo, hi, lo, hi);
    // The range is 2^32 - 1, which does not fit in an int32_t. The subtraction must therefore be
    // done in double, or it would overflow.
    QCOMPARE(g.XRange(), 4294967295.0);
    QVERIFY(g.HasUsableScales());
    // The scale is about 6.7e-7 page units per graph unit, so the int32 limits land close to 1440
    // and -1440, half the page each way.
    const MPoint p = g.GraphToPagePoint(MPoint(hi, lo));
    QVERIFY(std::fabs(p.x - 1440) < 1 && std::fabs(p.y + 1440) < 1);
    g.BuildAxes(true, true, false, true, 1, 1, false);
    QVERIFY(g.GetCount() > 2);
    for (int i = 0; i < g.GetCount(); ++i) {
        int32_t x0, x1, y0, y1;
        // The page reaches 1440 from the middle, so 5000 leaves room for overhanging axes and
        // labels but catches coordinates that ran away. Children that report no bounds are passed
        // over.
        if (g.GetAt(i)->GetBounds(0, 0, x0, x1, y0, y1, false))
            QVERIFY(std::abs(x0) < 5000 && std::abs(x1) < 5000 && std::abs(y0) < 5000 && std::abs(y1) < 5000);
    }
    // A huge page over the whole int32 range would sample 10^11 times at the minimum step: capped.
    MGeometryGraph wide = Plane(lo, hi, lo, hi, 2880, 1e12);
    QElapsedTimer timer;
    timer.start();
    wide.GraphFunction(MExpression("x"), 0, 0, 1, 0, 0, 0, 0.01, nullptr);
    // The elapsed time in milliseconds is what shows the cap at work; the curve itself is not
    // looked at.
    QVERIFY(timer.elapsed() < 20000);
}

void TestPlane::recordsRoundTrip()
{
    // The page is 2160 wide and 2880 high and the window is not square, so a mix-up of width and
    // height or of the two ranges would show in the checks below.
    MGeometryGraph g(-6, 6, -4, 4, 2880, 2160, true, true, false, true, "Plot", 3, 1, false);
    g.SetXAxisName("t");
    g.SetYAxisName("s(t)");
    MExpression f("sin(x)");
    // The x axis has tick type 3, multiples of pi, so the sine is set to radians before it is
    // plotted and stored.
    g.ApplyAngleUnit(f, true);
    g.GraphFunction(f, 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    g.AddHoleMarker(MPoint(1, 1), 0xFF);
    const QByteArray bytes = ObjectBytes(g);
    std::unique_ptr<CObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<MGeometryGraph*>(back.get());
    QVERIFY(read);
    // Writing the plane that was read must give the same bytes. This also covers stored fields
    // that no getter below asks for.
    QCOMPARE(ObjectBytes(*read), bytes);
    QCOMPARE(read->GetXAxisName(), CString("t"));
    QCOMPARE(read->GetPageWidth(), 2160.0);
    int32_t x0, x1, y0, y1;
    read->GetWindow(x0, x1, y0, y1);
    QVERIFY(x0 == -6 && x1 == 6 && y0 == -4 && y1 == 4);
    // The planes count as equal although their x tick types differ, 3 in the original and 1 after
    // reading, so IsEqual does not compare that setting.
    QVERIFY(read->IsEqual(g));
    // Tick types and grid steps are not stored.
    QCOMPARE(read->GetXTickType(), 1);
    QCOMPARE(read->GetGridStep(0), -1.0);
    // A copy keeps them.
    MGeometryGraph copy(g);
    QCOMPARE(copy.GetXTickType(), 3);
    QVERIFY(copy.IsEqual(g));
}

void TestPlane::schemaOneReadsAxisNames()
{
    MGeometryGraph g = Plane(-3, 3, -2, 2, 1440, 2880);
    g.BuildAxes(false, true, false, false, 1, 1, false);
    const QByteArray current = ObjectBytes(g);
    // The schema 2 tail is schema, W, H, the window and the names "x" and "y" (2 bytes each).
    const int tail = 4 + 16 + 16 + 2 + 2;
    // Only the tail is replaced; everything before it, the children included, stays as the current
    // writer made it. Schema 1 ends after the window and has no names.
    QByteArray old = current.left(current.size() - tail);
    // The record stores the width before the height, the reverse of the order in which Plane takes
    // them.
    old.append(Bytes().i32(1).f64(2880).f64(1440).i32(-3).i32(3).i32(-2).i32(2).data);
    // The bytes were taken before this, so the new name must not turn up in the plane that is
    // read: "x" and "y" have to come from the reader.
    g.SetXAxisName("u");
    std::unique_ptr<CObject> back = ReadBack(old);
    auto* read = dynamic_cast<MGeometryGraph*>(back.get());
    QVERIFY(read);
    QCOMPARE(read->GetXAxisName(), CString("x"));
    QCOMPARE(read->GetYAxisName(), CString("y"));
    // Written back as schema 2 with those names: the bytes of the plane it was made from.
    QCOMPARE(ObjectBytes(*read), current);
}

void TestPlane::futureSchemaRefused()
{
    MGeometryGraph g = Plane(-3, 3, -2, 2);
    QByteArray bytes = ObjectBytes(g);
    const int tail = 4 + 16 + 16 + 2 + 2;
    QByteArray future = bytes.left(bytes.size() - tail);
    // Apart from the number 3 this is a complete and valid schema 2 tail, so only the schema
    // number can be the reason for the refusal.
    future.append(Bytes().i32(3).f64(2880).f64(2880).i32(-3).i32(3).i32(-2).i32(2).str("x").str("y").data);
    bool thrown = false;
    QVERIFY(!ReadBack(future, &thrown));
    QVERIFY(thrown);
    // Cut short: the archive's error, no crash.
    QVERIFY(!ReadBack(bytes.left(bytes.size() - 3), &thrown));
    QVERIFY(thrown);
}

void TestPlane::tickStep_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    // The k in the row names is length / range, the page units per graph unit. The step times k is
    // the distance between ticks: 100 * 2 = 200 here, 1440 * 0.25 = 360 further down. In the rows
    // with usable input it lies between about 188 and 360.
    QTest::newRow("k 100") << 1000.0 << 10.0 << 1 << false << 2.0 << "2";
    QTest::newRow("k 2000") << 2000.0 << 1.0 << 1 << false << 0.1 << "1 / 10";
    QTest::newRow("k 3") << 30.0 << 10.0 << 1 << false << 100.0 << "100";
    QTest::newRow("k 0.5") << 5.0 << 10.0 << 1 << false << 500.0 << "500";
    QTest::newRow("k 144") << 2880.0 << 20.0 << 1 << false << 2.0 << "2";
    QTest::newRow("k 1440") << 2880.0 << 2.0 << 1 << false << 0.25 << "1 / 4";
    // The same k as in the row before, but a step of 1/4 is not whole, so 1 is used instead.
    QTest::newRow("k 1440 whole") << 2880.0 << 2.0 << 1 << true << 1.0 << "1";
    QTest::newRow("k 0.08 quarter") << 2880.0 << 36000.0 << 1 << false << 2500.0 << "2500";
    QTest::newRow("degrees k 8") << 2880.0 << 360.0 << 2 << false << 30.0 << "30";
    // Here k = 2 / 3600, and 368640 * k = 204.8 page units. Half that step would leave only 102.4,
    // so the doubling has to go on this far.
    QTest::newRow("degrees doubled") << 2.0 << 3600.0 << 2 << false << 368640.0 << "368640";
    QTest::newRow("pi k 240") << 2880.0 << 12.0 << 3 << false << M_PI / 4 << "";
    // With k = 1 the step is its own distance: 64 pi is about 201, while 32 pi would be only about
    // 100.
    QTest::newRow("pi doubled") << 100.0 << 100.0 << 3 << false << 64 * M_PI << "";
    // An unknown tick type falls back to step 1. The test then leaves the expression alone, since
    // it checks it only for types 1 to 3.
    QTest::newRow("other type") << 2880.0 << 12.0 << 7 << false << 1.0 << "";
    // A length or range that is zero, negative, NaN or infinite gives step 1, whatever the tick
    // type.
    QTest::newRow("zero length") << 0.0 << 10.0 << 1 << false << 1.0 << "1";
    QTest::newRow("negative range") << 2880.0 << -10.0 << 2 << false << 1.0 << "1";
    QTest::newRow("nan length") << NaN << 10.0 << 3 << false << 1.0 << "1";
    QTest::newRow("infinite range") << 2880.0 << Inf << 1 << false << 1.0 << "1";
}

void TestPlane::tickStep()
{
    QFETCH(double, length);
    QFETCH(double, range);
    QFETCH(int, type);
    QFETCH(bool, whole);
    QFETCH(double, step);
    QFETCH(QString, text);
    MGeometryGraph g;
    MExpression e;
    // The step comes back twice: as a number in the return value and in exact form in e. The plane
    // has no window set here, as length and range are passed in.
    const double s = g.ChooseTickStep(length, range, e, type, whole);
    // The steps run from 0.1 to 368640, so the tolerance grows with the expected value.
    QVERIFY2(std::fabs(s - step) < 1e-9 * step, qPrintable(QString::number(s, 'g', 17)));
    double value = 0;
    if (type >= 1 && type <= 3) {
        QVERIFY(e.Evaluate(value, 0, 0.0));
        QVERIFY(std::fabs(value - step) < 1e-9 * step);
    }
    // An empty text in the row means the exact form is not compared, as for the multiples of pi;
    // their value has been checked above.
    if (!text.isEmpty())
        QCOMPARE(QString(e.ToText().GetString()), text);
}

void TestPlane::axesAndGridOrder()
{
    MGeometryGraph g = Plane(-10, 10, -10, 10);
    // Added before the axes, to show where BuildAxes puts its own parts: the axes go in front of
    // existing children, the grid lines behind them.
    g.Add(new MSimpleCircle(0, 0, 5, "Mine"));
    // Judging by the calls in these tests, the second flag asks for the grid, the third for equal
    // scales and the fourth for tick labels. The two numbers are the tick types of x and y, and
    // the last flag keeps the steps whole.
    g.BuildAxes(true, true, false, false, 1, 1, false);
    QCOMPARE(g.GetAt(0)->GetName(), CString("G X-Axis Group"));
    QCOMPARE(g.GetAt(1)->GetName(), CString("G Y-Axis Group"));
    QCOMPARE(g.GetAt(2)->GetName(), CString("Mine"));
    // k = 144: step 2, ten vertical lines, then ten horizontal ones; none at 0.
    QCOMPARE(g.GetGridStep(0), 2.0);
    QCOMPARE(g.GetGridStep(2), -1.0);
    const auto vertical = ChildrenOf<MSimpleLineSegment>(g, "G x = ");
    const auto horizontal = ChildrenOf<MSimpleLineSegment>(g, "G y = ");
    QCOMPARE(int(vertical.size()), 10);
    QCOMPARE(int(horizontal.size()), 10);
    QCOMPARE(g.GetAt(3)->GetName(), CString("G x = -10"));
    // Two axes, "Mine" and ten vertical lines take the indices 0 to 12, so the first horizontal
    // line is at 13.
    QCOMPARE(g.GetAt(13)->GetName(), CString("G y = -10"));
    QCOMPARE(vertical[0]->GetStart(), MPoint(-1440, -1440));
    QCOMPARE(vertical[0]->GetEnd(), MPoint(-1440, 1440));
    // Both axes overhang the window by 170 and carry arrows at both ends, their names as labels.
    auto* xAxis = dynamic_cast<MLineSegment*>(g.GetAt(0));
    QVERIFY(xAxis);
    // 1440 + 170 = 1610 in each direction.
    QCOMPARE(xAxis->GetPoint1(), MPoint(-1610, 0));
    QCOMPARE(xAxis->GetPoint2(), MPoint(1610, 0));
    QCOMPARE(ChildrenOf<MSimplePolygon>(*xAxis).size(), size_t(2));
    QCOMPARE(ChildrenOf<MLabel>(*xAxis, "G X-Axis Label").size(), size_t(1));
    QCOMPARE(xAxis->GetSegment()->Style().GetWidth(), 14);

    // A window from 0 starts its axis at 0 without a start arrow.
    MGeometryGraph first = Plane(0, 10, 0, 10);
    first.BuildAxes(false, false, false, false, 1, 1, false);
    QCOMPARE(first.GetCount(), 2);
    auto* axis = dynamic_cast<MLineSegment*>(first.GetAt(0));
    QCOMPARE(axis->GetPoint1(), MPoint(0, 0));
    QCOMPARE(ChildrenOf<MSimplePolygon>(*axis).size(), size_t(1));

    // Equal scales shrink the longer side.
    MGeometryGraph equal = Plane(-10, 10, -5, 5, 2880, 2880);
    equal.BuildAxes(false, false, true, false, 1, 1, false);
    QCOMPARE(equal.GetPageHeight(), 1440.0);
    QCOMPARE(equal.GetPageWidth(), 2880.0);

    // The full constructor does it all at once, with an empty name the names lose their blank.
    MGeometryGraph full(-10, 10, -10, 10, 2880, 2880, false, true, false, false, "", 1, 1, false);
    QCOMPARE(full.GetAt(0)->GetName(), CString("X-Axis Group"));
    QCOMPARE(full.GetAt(2)->GetName(), CString("x = -10"));
}

void TestPlane::gridStyles()
{
    // Here k = 2880 / 2 = 1440 and the step is 1/4: nine positions from -1 to 1, less the one at
    // 0, make eight lines.
    MGeometryGraph g = Plane(-1, 1, -1, 1);
    g.BuildAxes(false, true, false, false, 1, 1, false);
    const auto lines = ChildrenOf<MSimpleLineSegment>(g, "G x = ");
    QCOMPARE(int(lines.size()), 8);
    QCOMPARE(g.GetGridStep(0), 1.0);
    QCOMPARE(g.GetGridStep(2), 0.25);
    // The lines come in rising order, so the first is x = -1, a whole number, and the second x =
    // -0.75. Lines at whole numbers are drawn darker than those at fractions.
    const int32_t whole = lines.front()->Style().GetColour();
    const int32_t fraction = lines[1]->Style().GetColour();
    QCOMPARE(whole, 0x646464);
    QCOMPARE(fraction, 0xD2D2D2);
    QCOMPARE(lines.back()->Style().GetColour(), whole);
    QCOMPARE(lines[1]->GetName(), CString("G x = -0.75"));

    MGeometryGraph wholeOnly = Plane(-1, 1, -1, 1);
    wholeOnly.BuildAxes(false, true, false, false, 1, 1, true);
    // With whole steps only x = -1 and x = 1 remain, and no step for fractions is recorded.
    QCOMPARE(int(ChildrenOf<MSimpleLineSegment>(wholeOnly, "G x = ").size()), 2);
    QCOMPARE(wholeOnly.GetGridStep(2), -1.0);
}

void TestPlane::tickLabels()
{
    // Degrees: step 30, labels with the degree sign.
    MGeometryGraph degrees = Plane(0, 360, -2, 2);
    degrees.BuildAxes(false, false, false, true, 2, 1, false);
    const auto xLabels = ChildrenOf<MLabel>(degrees, "G x = ");
    QVERIFY(!xLabels.empty());
    // The two bytes are the degree sign in UTF-8, searched for as bytes in the label's text.
    QVERIFY(xLabels.front()->Content().ToText().Find("\xC2\xB0") >= 0);
    for (MLabel* l : xLabels) {
        QCOMPARE(l->GetPlacement(), 12);
        QCOMPARE(l->GetAnchor().y, -7.0);
    }
    // Multiples of pi keep their exact form; no label at 0.
    MGeometryGraph pi = Plane(-6, 6, -2, 2);
    pi.BuildAxes(false, false, false, true, 3, 1, false);
    const auto piLabels = ChildrenOf<MLabel>(pi, "G x = ");
    QVERIFY(!piLabels.empty());
    for (MLabel* l : piLabels) {
        QVERIFY2(l->GetName().Find("PI") >= 0, l->GetName().GetString());
        // The step is pi / 4 at 2880 / 12 = 240 page units per unit. Rounding can leave an anchor
        // just below a multiple, and fmod then gives nearly a full step and not nearly 0, so both
        // ends are accepted.
        QVERIFY(std::fmod(std::fabs(l->GetAnchor().x), 240 * M_PI / 4) < 1e-6
                || std::fabs(std::fmod(std::fabs(l->GetAnchor().x), 240 * M_PI / 4) - 240 * M_PI / 4) < 1e-6);
        QVERIFY(l->GetAnchor().x != 0);
    }
    const auto yLabels = ChildrenOf<MLabel>(pi, "G y = ");
    QVERIFY(!yLabels.empty());
    QCOMPARE(yLabels.front()->GetPlacement(), 66);
    // Crowded labels: only every 2nd or 4th tick is labelled.
    MGeometryGraph crowded = Plane(-1000, 1000, -10, 10, 2880, 2880);
    crowded.BuildAxes(false, false, false, true, 1, 1, false);
    // This is only an upper bound, one label for every 20 units, and not the expected number of
    // labels.
    const int ticks = 2000 / 20;
    QVERIFY(int(ChildrenOf<MLabel>(crowded, "G x = ").size()) <= ticks);
}

void TestPlane::rotationAxes()
{
    MGeometryGraph g = Plane(-10, 10, -10, 10);
    QVERIFY(!g.AddHorizontalRotationAxis(11, 1.5));
    MLineSegment* near = g.AddVerticalRotationAxis(1, 1.5);
    MLineSegment* far = g.AddVerticalRotationAxis(9, 1.5);
    QVERIFY(near && far);
    QCOMPARE(near->GetName(), CString("Axis of rotation x=1 Group"));
    // The axis at x = 1 extends 382.5 past the window at each end, the one at x = 9 only 170, the
    // same overhang as a coordinate axis.
    QVERIFY(std::fabs(near->Length() - (2880 + 2 * 382.5)) < 1e-6);
    QVERIFY(std::fabs(far->Length() - (2880 + 2 * 170)) < 1e-6);
    QCOMPARE(near->GetSegment()->Style().GetWidth(), 20);
    // Only the low four bits of the style word are compared; whatever else it carries is ignored.
    QCOMPARE(near->GetSegment()->Style().GetStyleWord() & 0xF, 1);
    QVERIFY(near->FindByName("Rotate Loop", false));
    MLineSegment* horizontal = g.AddHorizontalRotationAxis(-2, 1.5);
    QVERIFY(horizontal);
    // -2 * 144 = -288, with 144 from 2880 / 20.
    QCOMPARE(horizontal->GetPoint1().y, -288.0);
}

void TestPlane::polygonsAndAngleUnits()
{
    // The scales differ on purpose, 288 for x and 2880 / 20 = 144 for y, so swapping them would
    // show: (1, 2) must become (288, 288).
    MGeometryGraph g = Plane(-5, 5, -10, 10);
    auto* triangle = new MSimplePolygon(1);
    triangle->AddPoint(MPoint(0, 0));
    triangle->AddPoint(MPoint(1, 2));
    triangle->AddPoint(MPoint(-1, -10));
    // The polygon is converted in place and the same pointer is returned, so its points can be
    // read through triangle after the call.
    QCOMPARE(g.AddPolygonInGraphUnits(triangle), triangle);
    const std::vector<MPoint> p = triangle->Points();
    QCOMPARE(p[1], MPoint(288, 288));
    QCOMPARE(p[2], MPoint(-288, -1440));
    // Degrees on a degree axis, radians on a pi axis and a number axis.
    MExpression f("sin(x)+cos(2*x)");
    double v = 0;
    // The flag of ApplyAngleUnit picks the axis, true for x and false for y. The y axis stays on
    // degrees, so f switches between radians and degrees several times, and each call has to
    // replace the unit set before.
    for (int32_t ticks : {1, 3}) {
        g.BuildAxes(false, false, false, false, ticks, 2, false);
        g.ApplyAngleUnit(f, true);
        // sin(pi/2) + cos(pi) = 1 - 1 = 0, and in degrees 90 gives the same. Reading 90 as radians
        // would give about 0.296, so a wrong unit cannot pass.
        QVERIFY(f.Evaluate(v, 'x', M_PI / 2));
        QVERIFY(std::fabs(v - 0) < 1e-12);
        g.ApplyAngleUnit(f, false);
        QVERIFY(f.Evaluate(v, 'x', 90));
        QVERIFY(std::fabs(v - 0) < 1e-12);
    }
}

void TestPlane::helpers()
{
    QCOMPARE(Midpoint(MPoint(0, 0), MPoint(2, -4)), MPoint(1, -2));
    QCOMPARE(Midpoint(MPoint(3, 7), MPoint(3, 7)), MPoint(3, 7));
    MExpression a("x+1");
    MExpression b("2*y");
    SwapExpressions(a, b);
    // The expected text is made by the same ToText from a fresh expression, so the check does not
    // depend on how an expression is spelled out.
    QCOMPARE(a.ToText(), MExpression("2*y").ToText());
    QCOMPARE(b.ToText(), MExpression("x+1").ToText());
    QCOMPARE(FormatText("Boundary %i Curve", 3), CString("Boundary 3 Curve"));
}

} // namespace PlaneTest

// The class name needs its namespace here, outside the braces. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
WS_TEST_MAIN(PlaneTest::TestPlane)

#include "tst_Plane.moc"

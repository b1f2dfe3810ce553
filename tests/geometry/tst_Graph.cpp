// Tests of the coordinate graph item: window, features, answer colouring, records, holding and drawing.
#include "TestMain.h"
#include "GeometryFixtures.h"

#include "LookAt.h"
#include "MGraph.h"
#include "MGraphFunction.h"
#include "MGraphPoint.h"
#include "MVerticalLine.h"

#include "MExpression.h"
#include "MLinearEquation.h"
#include "MException.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "PainterUtilities.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace GraphTest {

// The window is lopsided and its numbers all differ, so a swapped bound or size shows up in a
// comparison. The features cover each of the three lists and mix relations 60, 90 and 70; the grid
// flag stays on while the numbers flag is off, so the two flags can be told apart as well.
MGraph SampleGraph()
{
    MGraph g(-4, 6, -3, 5, 2.5, 3.5);
    g.SetShowNumbers(false);
    g.AddFunction(MGraphFunction(MExpression("t^2 - 1"), 0x00AA00, 20, 10, 60));
    g.AddFunction(MGraphFunction(MExpression("2 x + 1"), 0xAA0000, 18, 20, 90));
    g.AddVerticalLine(MVerticalLine(1.5, 0x0000AA, 22, 10, 70));
    g.AddPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression("1/2")), 0x111111, 12, 10));
    return g;
}

// A graph drawn hanging from (0, top) at 10 twips a pixel, on white.
struct GraphPicture
{
    // Twips per pixel: the default 4820 twips give an image 482 pixels across.
    static constexpr int Scale = 10;

    // Draws the graph once, at construction; later changes to the graph need a new picture. The
    // default size fits a 3 by 3 inch graph exactly: 3 * 1440 + 500 = 4820 twips. The painter is
    // local, so it has finished with the image before a test reads any pixel.
    explicit GraphPicture(MGraph& graph, int widthTwips = 4820, int heightTwips = 4820)
        : top(heightTwips)
        , image(widthTwips / Scale, heightTwips / Scale, QImage::Format_ARGB32)
    {
        // A new QImage holds undefined pixels, and InkCount counts whatever is not white.
        image.fill(Qt::white);
        QPainter painter(&image);
        PreparePainter(&painter, 0, 1.0);
        painter.setViewport(0, 0, image.width(), image.height());
        // The negative height turns the y axis over: y = heightTwips falls on the top pixel row
        // and y = 0 on the bottom edge, so y grows upwards as the pen coordinates expect.
        painter.setWindow(0, heightTwips, widthTwips, -heightTwips);
        MPenPosition pen(0, top);
        extent = graph.print(&painter, &pen, 0);
        penAfter = pen;
    }
    // The pixel at window coordinates (x, y) of the graph.
    QColor At(const MGraph& g, double x, double y) const
    {
        // Sizes are in inches, at 1440 twips an inch. The plotting area starts 250 twips in from
        // the left and from the top. In the default graph a unit is 432 twips, so (2.5, -1.5)
        // gives tx = 250 + 7.5 * 432 = 3490 and ty = 4570 - 6.5 * 432 = 1762.
        const double W = g.GetWidth() * 1440;
        const double H = g.GetHeight() * 1440;
        const double tx = 250 + (x - g.GetXMin()) * W / (g.GetXMax() - g.GetXMin());
        const double ty = top - 250 - (g.GetYMax() - y) * H / (g.GetYMax() - g.GetYMin());
        // Rows count down from the top, so ty is subtracted from top: the point above lands on
        // pixel (349, 305). The casts drop the fraction, which puts the result within a pixel of
        // the true place.
        return image.pixelColor(int(tx / Scale), int((top - ty) / Scale));
    }
    // Counts the pixels that are not pure opaque white, so faint edge pixels of a smoothed stroke
    // count as much as solid ones. Tests should compare counts with a margin and not expect exact
    // numbers.
    int InkCount() const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }

    // Window y of the graph's upper edge, in twips; both the starting pen and the pixel lookup in
    // At depend on it.
    int top;
    QImage image;
    MPrintExtent extent;
    MPenPosition penAfter;
};

// Allows a difference of up to 5 in each channel. Grey is 35 away from white in every channel, and
// 35 and 20 away from AnswerPink, so the three cannot be mistaken for one another.
bool IsShade(const QColor& c, const QColor& shade)
{
    return std::abs(c.red() - shade.red()) < 6 && std::abs(c.green() - shade.green()) < 6
        && std::abs(c.blue() - shade.blue()) < 6;
}

// Exact on purpose: a pixel with even a trace of shade or stroke fails.
bool IsWhite(const QColor& c)
{
    return c == QColor(255, 255, 255);
}

// The default shade 0xDCDCDC, since 0xDC is 220.
const QColor Grey(220, 220, 220);
// The answer shade 0xC8C8FF. Colour numbers keep red in the lowest byte, so 0xFF is the red part
// and the two 0xC8 bytes are 200 each for blue and green.
const QColor AnswerPink(255, 200, 200);

// Qt Test runs the private slots in declaration order and calls a slot once for each row of the
// matching _data slot. A Q_OBJECT class defined in a .cpp file needs the tst_Graph.moc include at
// the end.
class TestGraph : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void recordRoundTrip();
    void recordBytes();
    void damagedRecordsLeaveGraph_data();
    void damagedRecordsLeaveGraph();
    void equalityIgnoresOrderAndWindow();
    void linearEquations();
    void copyAndHighlight();
    void heldByMathObject();
    void extentAndTicks();
    void tickSteps_data();
    void tickSteps();
    void invalidWindows_data();
    void invalidWindows();
    void degenerateSizesEnd_data();
    void degenerateSizesEnd();
    void gridPen();
    void shadesBelowALine_data();
    void shadesBelowALine();
    void shadesIntersection();
    void curvesLinesAndPoints();
    void undefinedSamplesRestartCurve();
    void heldGraphAdvancesRow();
    void lookAtShadedGraph();
    void randomGraphsRoundTripAndDraw();
};

// Pins the values that other tests rely on when they build a plain MGraph, above all the -5 to 5
// window and the 3 inch sides.
void TestGraph::defaults()
{
    const MGraph g;
    QCOMPARE(g.GetXMin(), -5);
    QCOMPARE(g.GetXMax(), 5);
    QCOMPARE(g.GetYMin(), -5);
    QCOMPARE(g.GetYMax(), 5);
    QCOMPARE(g.GetHeight(), 3.0);
    QCOMPARE(g.GetWidth(), 3.0);
    QVERIFY(g.ShowsGrid());
    QVERIFY(g.ShowsNumbers());
    QVERIFY(!g.IsHighlighted());
    QCOMPARE(g.GetShadeColour(), 0xDCDCDC);
    QCOMPARE(g.Functions().GetCount(), 0);
    QCOMPARE(MGraph::classMGraph.Schema(), 1);
}

void TestGraph::recordRoundTrip()
{
    MGraph g = SampleGraph();
    g.SetHighlighted(true);  // neither the flag nor the shade colour is stored
    const QByteArray bytes = ObjectBytes(g);
    std::unique_ptr<CObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<MGraph*>(back.get());
    QVERIFY(read);
    QCOMPARE(read->GetXMin(), -4);
    QCOMPARE(read->GetXMax(), 6);
    QCOMPARE(read->GetYMin(), -3);
    QCOMPARE(read->GetYMax(), 5);
    QCOMPARE(read->GetHeight(), 2.5);
    QCOMPARE(read->GetWidth(), 3.5);
    QVERIFY(read->ShowsGrid());
    QVERIFY(!read->ShowsNumbers());
    QVERIFY(!read->IsHighlighted());
    QCOMPARE(read->GetShadeColour(), 0xDCDCDC);
    QCOMPARE(read->Functions().GetCount(), 2);
    QCOMPARE(read->VerticalLines().GetCount(), 1);
    QCOMPARE(read->Points().GetCount(), 1);
    QVERIFY(read->IsEqual(g));
    // IsEqual does not look at the window or at colours, so comparing the bytes of a second save
    // catches losses that the equality check lets through.
    QCOMPARE(ObjectBytes(*read), bytes);
}

// Pins the record layout field by field: a version number, the four window bounds, height before
// width, the two display flags, then the lists of functions, vertical lines and points. A change
// in this order would make records already saved unreadable.
void TestGraph::recordBytes()
{
    MGraph g(-1, 2, -3, 4, 1.5, 2.0);
    const MVerticalLine line(0.5, 0xFF, 18, 10, 90);
    g.AddVerticalLine(line);
    const QByteArray expected = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        ar.WriteInt32(-1);
        ar.WriteInt32(2);
        ar.WriteInt32(-3);
        ar.WriteInt32(4);
        ar.WriteDouble(1.5);
        ar.WriteDouble(2.0);
        ar.WriteInt32(1);
        ar.WriteInt32(1);
        // The function and point lists are empty but still write their zero counts; leaving one
        // out would shift everything that follows.
        ar.WriteCount(0);
        ar.WriteCount(1);
        ar.WriteObject(&line);
        ar.WriteCount(0);
    });
    QCOMPARE(RecordOf(g), expected);
}

void TestGraph::damagedRecordsLeaveGraph_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("future version") << 0;
    QTest::newRow("cut in the window") << 1;
    QTest::newRow("cut in a feature list") << 2;
    QTest::newRow("a point in the function list") << 3;
    QTest::newRow("a huge count") << 4;
}

void TestGraph::damagedRecordsLeaveGraph()
{
    QFETCH(int, damage);
    const MGraph source = SampleGraph();
    QByteArray bytes = RecordOf(source);
    const MGraphPoint stray;
    switch (damage) {
    case 0:
        // The record begins with version 1, so changing its first byte makes a version the reader
        // does not know.
        bytes[0] = 2;
        break;
    case 1:
        // Twenty bytes hold the version and the four bounds, 5 * 4, so the data runs out where the
        // height should begin.
        bytes.truncate(20);
        break;
    case 2: {
        // Cut inside the vertical line's x, just before the (empty) point list.
        MGraph lineOnly;
        lineOnly.AddVerticalLine(MVerticalLine(2.5, 0xFF, 18, 10, 90));
        bytes = RecordOf(lineOnly);
        bytes.truncate(bytes.size() - 10);
        break;
    }
    case 3:
        // Keeps the first 44 bytes: four bounds (16), the version (4), two doubles (16) and two
        // flags (8). The lists are then written by hand, with a valid object of the wrong class
        // among the functions.
        bytes = RecordOf(MGraph()).left(4 * 4 + 4 + 16 + 8);
        bytes.append(Store([&](CArchive& ar) {
            ar.WriteCount(1);
            ar.WriteObject(&stray);
            ar.WriteCount(0);
            ar.WriteCount(0);
        }));
        break;
    default:
        bytes = RecordOf(MGraph()).left(4 * 4 + 4 + 16 + 8);
        // Announces 2147483632 functions and supplies none. The reader has to end with an
        // exception.
        bytes.append(Store([&](CArchive& ar) { ar.WriteCount(0x7FFFFFF0); }));
        break;
    }
    // Differs from both the default graph and the sample, and already holds a point, so any field
    // or list overwritten before the failure shows in the checks below.
    MGraph target(-2, 2, -2, 2, 1.0, 1.0);
    target.AddPoint(MGraphPoint());
    bool thrown = false;
    try {
        LoadRecord(bytes, target);
    } catch (const MException&) {
        thrown = true;
    }
    // Loading is all or nothing: a record that fails part way must throw an MException and leave
    // the target's window, size and features as they were.
    QVERIFY(thrown);
    QCOMPARE(target.GetXMin(), -2);
    QCOMPARE(target.GetHeight(), 1.0);
    QCOMPARE(target.Functions().GetCount(), 0);
    QCOMPARE(target.Points().GetCount(), 1);
}

// Features match whatever their position in the list, colour, pen width or variable letter: x^2
// pairs with u^2 and x + 1 with t + 1. The vertical lines match on x = 2 although their relations
// are 90 and 50.
void TestGraph::equalityIgnoresOrderAndWindow()
{
    MGraph a(-5, 5, -5, 5, 3.0, 3.0);
    a.AddFunction(MGraphFunction(MExpression("x^2"), 0xFF, 18, 10, 90));
    a.AddFunction(MGraphFunction(MExpression("x + 1"), 0xFF, 18, 10, 40));
    a.AddVerticalLine(MVerticalLine(2, 0xFF, 18, 10, 90));
    MGraph b(-1, 9, -2, 3, 1.0, 2.0);
    b.AddFunction(MGraphFunction(MExpression("t + 1"), 0xFF00, 30, 20, 40));
    b.AddFunction(MGraphFunction(MExpression("u^2"), 0xFF, 18, 10, 90));
    b.AddVerticalLine(MVerticalLine(2, 0xFF00, 18, 10, 50));
    QVERIFY(a.IsEqual(b));
    QVERIFY(b.IsEqual(a));
    // One feature more on either side is enough to make the graphs unequal.
    b.AddPoint(MGraphPoint());
    QVERIFY(!a.IsEqual(b));
    MGraph c(a);
    c.ClearFeatures();
    c.AddFunction(MGraphFunction(MExpression("x^2"), 0xFF, 18, 10, 90));
    c.AddFunction(MGraphFunction(MExpression("x^2"), 0xFF, 18, 10, 90));
    c.AddVerticalLine(MVerticalLine(2, 0xFF, 18, 10, 90));
    // Same counts, but x + 1 has no match; the other way round every x^2 has one.
    QVERIFY(!a.IsEqual(c));
    QVERIFY(c.IsEqual(a));
}

// The equation a x + b y = c becomes a function when b is not zero, a vertical line when only a is
// not zero, and nothing when both are zero.
void TestGraph::linearEquations()
{
    MGraph g;
    g.AddLinearEquation(MLinearEquation(2, 1, 3));  // y = -2 x + 3
    // Dividing by b is impossible here, so the line is stored by its x: 6 / 4 = 1.5.
    g.AddLinearEquation(MLinearEquation(4, 0, 6));  // x = 1.5
    g.AddLinearEquation(MLinearEquation(0, 0, 5));  // no line at all
    QCOMPARE(g.Functions().GetCount(), 1);
    QCOMPARE(g.VerticalLines().GetCount(), 1);
    const auto* f = static_cast<const MGraphFunction*>(g.Functions().GetHead());
    QCOMPARE(f->GetColour(), 0xD20000);
    QCOMPARE(f->GetWidth(), 25);
    QCOMPARE(f->GetStyle(), 10);
    QCOMPARE(f->GetRelation(), 90);
    double v = 0;
    // Checks the converted expression by value and not by its text: -2 * 1 + 3 = 1.
    QVERIFY(f->Evaluate(1.0, v));
    QCOMPARE(v, 1.0);
    const auto* line = static_cast<const MVerticalLine*>(g.VerticalLines().GetHead());
    QCOMPARE(line->GetX(), 1.5);
    QCOMPARE(line->GetColour(), 0xD20000);
    QCOMPARE(line->GetRelation(), 90);
}

void TestGraph::copyAndHighlight()
{
    MGraph g = SampleGraph();
    // Setting the flag recolours the features already in the graph and the shade. Functions, lines
    // and points each get a red of their own, which is why three different numbers are expected.
    g.SetHighlighted(true);
    QVERIFY(g.IsHighlighted());
    QCOMPARE(g.GetShadeColour(), 0xC8C8FF);
    QCOMPARE(static_cast<const MGraphFunction*>(g.Functions().GetHead())->GetColour(), 0x0A0AFF);
    QCOMPARE(static_cast<const MVerticalLine*>(g.VerticalLines().GetHead())->GetColour(), 0x0505F0);
    QCOMPARE(static_cast<const MGraphPoint*>(g.Points().GetHead())->GetColour(), 0x0000FF);
    // Clearing the flag keeps the answer colours.
    g.SetHighlighted(false);
    QVERIFY(!g.IsHighlighted());
    QCOMPARE(g.GetShadeColour(), 0xC8C8FF);

    // The answer of a free-response question: the question's graph with the answer's features.
    MGraph question(-2, 2, -2, 2, 1.0, 1.0);
    question.AddPoint(MGraphPoint());
    // Replaces the feature lists instead of adding to them: the point added above is gone, or the
    // graphs would differ in their number of points. The shade colour comes along, while the
    // window stays the question's own, so xmax is still 2.
    question.CopyFeatures(g);
    QCOMPARE(question.GetXMax(), 2);
    QCOMPARE(question.GetShadeColour(), 0xC8C8FF);
    QVERIFY(question.IsEqual(g));
    question.CopyFeatures(question);  // its own features: nothing is lost
    QVERIFY(question.IsEqual(g));

    const MGraph copy(g);
    QVERIFY(copy.IsEqual(g));
    QCOMPARE(copy.GetWidth(), 3.5);
    MGraph assigned;
    assigned = g;
    QVERIFY(assigned.IsEqual(g));
    QCOMPARE(assigned.GetYMin(), -3);
}

void TestGraph::heldByMathObject()
{
    const MGraph g = SampleGraph();
    // The holder is tested through its general interface, so the graph has to work behind type,
    // text, copying, comparison and storage without the holder's user knowing its class.
    MMathObject held(g);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(held.GetType(), int32_t(MathObjectGraph));
    QCOMPARE(held.ToPlainText(), CString("(GRAPH)"));
    MMathObject other(held);
    QVERIFY(held.IsEqual(other));

    const QByteArray bytes = Store([&](CArchive& ar) { held.Serialize(ar); });
    MMathObject back;
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    QCOMPARE(back.GetType(), int32_t(MathObjectGraph));
    QVERIFY(back.IsEqual(held));

    // Recolouring goes through the holder and must reach the graph inside it.
    back.SetAnswerColors();
    // The downcast relies on the type check above: a failed QCOMPARE leaves the test before this
    // line.
    const auto* graph = static_cast<const MGraph*>(back.GetPrintable());
    QVERIFY(graph->IsHighlighted());
    QCOMPARE(graph->GetShadeColour(), 0xC8C8FF);
}

void TestGraph::extentAndTicks()
{
    MGraph g;
    MPenPosition pen(100, 9000);
    // A null painter only measures. Each side is 3 * 1440 twips of plotting area plus 250 twips of
    // margin at both ends, 4820 in all, and drawing below must report the same extent.
    const MPrintExtent measured = g.print(nullptr, &pen, 1);
    QCOMPARE(measured, MPrintExtent(4820, 4820, 4820));
    int64_t xs = 0;
    int64_t ys = 0;
    g.TickSteps(xs, ys);
    QCOMPARE(xs, int64_t(1));
    QCOMPARE(ys, int64_t(1));
    GraphPicture picture(g);
    QCOMPARE(picture.extent, MPrintExtent(4820, 4820, 4820));
    // Printing leaves the pen where it was.
    QCOMPARE(picture.penAfter.x, 0);
    QCOMPARE(picture.penAfter.y, 4820);
    QVERIFY(picture.InkCount() > 1000);
}

// The expected step is the smallest of the 1, 2, 5, 10 series that leaves the ticks readable. Over
// 100 units in 3 inches a step of 5 puts them 0.15 inch apart, while 2 would give 0.06. In these
// rows the accepted spacings are 0.15 inch or more, and the next smaller step would give less than
// 0.12.
void TestGraph::tickSteps_data()
{
    QTest::addColumn<int>("xmin");
    QTest::addColumn<int>("xmax");
    QTest::addColumn<double>("width");
    QTest::addColumn<qlonglong>("step");
    QTest::newRow("0.3 inch a unit") << -5 << 5 << 3.0 << qlonglong(1);
    QTest::newRow("halves of ten") << -50 << 50 << 3.0 << qlonglong(5);
    QTest::newRow("fifths of a hundred") << -100 << 100 << 20.0 << qlonglong(2);
    QTest::newRow("halves of a thousand") << -1000 << 1000 << 1.0 << qlonglong(500);
    // The span is 4294967295, too large for a 32-bit int, so the width of the window has to be
    // computed in a wider type. Over 100 inches a step of 10000000 is about 0.23 inch.
    QTest::newRow("the whole int range") << INT32_MIN << INT32_MAX << 100.0 << qlonglong(10000000);
}

void TestGraph::tickSteps()
{
    QFETCH(int, xmin);
    QFETCH(int, xmax);
    QFETCH(double, width);
    MGraph g(xmin, xmax, -5, 5, 3.0, width);
    int64_t xs = 0;
    int64_t ys = 0;
    g.TickSteps(xs, ys);
    QTEST(qlonglong(xs), "step");
    QCOMPARE(ys, int64_t(1));
    GraphPicture picture(g, 4000, 4000);  // every tick of even the widest window ends
    QVERIFY(picture.InkCount() > 0);
}

// A window is valid when both ranges contain 0 and are not empty, and both sides are above 0 and
// at most 100 inches. A bound may itself be 0, as the random graphs further down show.
void TestGraph::invalidWindows_data()
{
    QTest::addColumn<int>("xmin");
    QTest::addColumn<int>("xmax");
    QTest::addColumn<int>("ymin");
    QTest::addColumn<int>("ymax");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("x window 1..10 misses the origin") << 1 << 10 << -5 << 5 << 3.0 << 3.0;
    QTest::newRow("y window below the origin") << -5 << 5 << -9 << -1 << 3.0 << 3.0;
    QTest::newRow("empty x window") << 0 << 0 << -5 << 5 << 3.0 << 3.0;
    QTest::newRow("reversed y window") << -5 << 5 << 5 << -5 << 3.0 << 3.0;
    QTest::newRow("zero height") << -5 << 5 << -5 << 5 << 0.0 << 3.0;
    QTest::newRow("negative width") << -5 << 5 << -5 << 5 << 3.0 << -1.0;
    // Every ordered comparison with NaN is false, so a test for width <= 0 or width > 100 alone
    // would let this row pass.
    QTest::newRow("NaN width") << -5 << 5 << -5 << 5 << 3.0 << nan;
    QTest::newRow("infinite height") << -5 << 5 << -5 << 5 << inf << 3.0;
    QTest::newRow("over 100 inches") << -5 << 5 << -5 << 5 << 3.0 << 100.5;
}

void TestGraph::invalidWindows()
{
    QFETCH(int, xmin);
    QFETCH(int, xmax);
    QFETCH(int, ymin);
    QFETCH(int, ymax);
    QFETCH(double, height);
    QFETCH(double, width);
    MGraph g(xmin, xmax, ymin, ymax, height, width);
    // The features are there so that an empty picture proves the window was refused, and not
    // merely that there was nothing to draw.
    g.AddFunction(MGraphFunction(MExpression("x"), 0xFF, 18, 10, 40));
    g.AddPoint(MGraphPoint());
    QVERIFY(!g.IsValidWindow());
    MPenPosition pen(0, 0);
    // An invalid window takes no room in the row: measuring and drawing both give the empty
    // extent.
    QCOMPARE(g.print(nullptr, &pen, 1), MPrintExtent());
    GraphPicture picture(g);
    QCOMPARE(picture.extent, MPrintExtent());
    QCOMPARE(picture.InkCount(), 0);
    int64_t xs = 0;
    int64_t ys = 0;
    // The steps still come out as 1, so a caller that loops over ticks never receives a zero step.
    g.TickSteps(xs, ys);
    QCOMPARE(xs, int64_t(1));
    QCOMPARE(ys, int64_t(1));
    // The record keeps such a window as it stands.
    std::unique_ptr<CObject> back = ReadBack(ObjectBytes(g));
    QVERIFY(back);
    QVERIFY(!static_cast<MGraph*>(back.get())->IsValidWindow());
}

void TestGraph::degenerateSizesEnd_data()
{
    QTest::addColumn<double>("size");
    // At 1440 twips an inch this is 0.00144 twips, so any spacing rounded to whole twips becomes
    // 0, and a loop advancing by it would never finish.
    QTest::newRow("a millionth of an inch") << 1e-6;
    QTest::newRow("the smallest double") << 5e-324;
    // The largest side accepted; 100.5 is refused in the rows above.
    QTest::newRow("exactly 100 inches") << 100.0;
}

void TestGraph::degenerateSizesEnd()
{
    // Zero tick and stride spacings, and a single sample, must all end.
    QFETCH(double, size);
    MGraph g(-5, 5, -5, 5, size, size);
    g.AddFunction(MGraphFunction(MExpression("x^2 - 3"), 0xFF, 18, 10, 60));
    g.AddVerticalLine(MVerticalLine(1, 0xFF, 18, 10, 50));
    g.AddPoint(MGraphPoint(MOrderedPair(MExpression(1), MExpression(1)), 0xFF, 18, 10));
    QVERIFY(g.IsValidWindow());
    GraphPicture picture(g, 2000, 2000);
    // The two 250 twip margins remain even when the plotting area shrinks to nothing.
    QVERIFY(picture.extent.Width() >= 500);
}

void TestGraph::gridPen()
{
    MGraph g;
    QPen pen = g.MakeGridPen();
    QCOMPARE(pen.color(), QColor(130, 130, 130));
    QCOMPARE(pen.width(), 8);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
    MPreferences* preferences = MPreferences::Current();
    // The preferences object is shared with the rest of the program, so the thickness is put back
    // before the last check.
    const double saved = preferences->m_lineThickness;
    preferences->m_lineThickness = 2.0;
    pen = g.MakeGridPen();
    // A thicker line gets a darker grey: 130 / 2 = 65, while the width grows from 8 to 8 * 2 = 16.
    QCOMPARE(pen.color(), QColor(65, 65, 65));
    QCOMPARE(pen.width(), 16);
    g.SetHighlighted(true);
    // For an answer only the red part follows the thickness, 180 / 2 = 90; green and blue stay at
    // 4.
    QCOMPARE(g.MakeGridPen().color(), QColor(90, 4, 4));
    preferences->m_lineThickness = saved;
    QCOMPARE(g.MakeGridPen().color(), QColor(180, 4, 4));
}

// Relation codes: 40 is less than, 60 less or equal, 50 greater than and 70 greater or equal.
// Strict and inclusive forms shade the same side.
void TestGraph::shadesBelowALine_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("below");
    QTest::newRow("y < x") << 40 << true;
    QTest::newRow("y <= x") << 60 << true;
    QTest::newRow("y > x") << 50 << false;
    QTest::newRow("y >= x") << 70 << false;
}

void TestGraph::shadesBelowALine()
{
    QFETCH(int, relation);
    QFETCH(bool, below);
    MGraph g;
    g.AddFunction(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, relation));
    GraphPicture picture(g);
    // Both samples sit in the middle of a grid cell, half a unit or about 21 pixels from the
    // nearest grid lines, so they show the fill and not a stroke.
    const QColor under = picture.At(g, 2.5, -1.5);
    const QColor over = picture.At(g, -1.5, 2.5);
    QVERIFY(IsShade(below ? under : over, Grey));
    QVERIFY(IsWhite(below ? over : under));
    // Far corners of the shaded side too.
    QVERIFY(IsShade(below ? picture.At(g, 4.5, -4.5) : picture.At(g, -4.5, 4.5), Grey));

    g.SetHighlighted(true);
    GraphPicture answer(g);
    QVERIFY(IsShade(below ? answer.At(g, 2.5, -1.5) : answer.At(g, -1.5, 2.5), AnswerPink));
}

void TestGraph::shadesIntersection()
{
    MGraph g;
    g.AddFunction(MGraphFunction(MExpression("x"), 0xFF0000, 18, 10, 40));       // y < x
    g.AddFunction(MGraphFunction(MExpression("-x"), 0xFF0000, 18, 10, 50));      // y > -x
    // The four samples take one wedge each between the two lines. Only (2.5, 0.5) satisfies both
    // relations; (-2.5, -0.5) fails both and the other two fail one each, so shading a union
    // instead of the intersection would be noticed.
    GraphPicture two(g);
    QVERIFY(IsShade(two.At(g, 2.5, 0.5), Grey));
    QVERIFY(IsWhite(two.At(g, -2.5, -0.5)));
    QVERIFY(IsWhite(two.At(g, 0.5, 2.5)));
    QVERIFY(IsWhite(two.At(g, -0.5, -2.5)));

    g.AddVerticalLine(MVerticalLine(1.5, 0xFF, 18, 10, 40));                  // x < 1.5
    // The point (2.5, 0.5), grey a moment ago, must now be white because it lies right of 1.5,
    // while (1.2, 0.3) still meets all three relations.
    GraphPicture three(g);
    QVERIFY(IsShade(three.At(g, 1.2, 0.3), Grey));
    QVERIFY(IsWhite(three.At(g, 2.5, 0.5)));

    MGraph lines;
    lines.AddVerticalLine(MVerticalLine(-1.5, 0xFF, 18, 10, 70));  // x >= -1.5
    lines.AddVerticalLine(MVerticalLine(2.5, 0xFF, 18, 10, 60));   // x <= 2.5
    lines.AddVerticalLine(MVerticalLine(40, 0xFF, 18, 10, 60));    // beyond the window: shades it all
    // With vertical lines alone the shading is the band from -1.5 to 2.5 over the full height,
    // which is why the samples lie near the top and bottom edges.
    GraphPicture band(lines);
    QVERIFY(IsShade(band.At(lines, 0.5, 4.5), Grey));
    QVERIFY(IsShade(band.At(lines, 2.2, -4.5), Grey));
    QVERIFY(IsWhite(band.At(lines, -2.5, 0.5)));
    QVERIFY(IsWhite(band.At(lines, 3.5, 0.5)));
    // Nothing is shaded outside the plotting area.
    QVERIFY(IsWhite(band.image.pixelColor(band.image.width() - 3, band.image.height() / 3)));
}

void TestGraph::curvesLinesAndPoints()
{
    MGraph g;
    g.SetShowGrid(false);
    g.SetShowNumbers(false);
    // Drawn before any feature is added, so the later checks on it see the axes alone.
    GraphPicture axesOnly(g);
    // Red sits in the low byte of a colour number, so 0x0000FF is red, 0x00FF00 green and 0xFF0000
    // blue. Relation 90 stands for equality.
    g.AddFunction(MGraphFunction(MExpression("x"), 0x0000FF, 30, 10, 90));
    g.AddVerticalLine(MVerticalLine(-2.5, 0x00FF00, 30, 10, 90));
    g.AddPoint(MGraphPoint(MOrderedPair(MExpression(2), MExpression(-3)), 0xFF0000, 10, 10));
    // Lies far right of xmax = 5, so drawing has to cope with a point beyond the window.
    g.AddPoint(MGraphPoint(MOrderedPair(MExpression(20), MExpression(0)), 0xFF0000, 10, 10));
    GraphPicture picture(g);
    const QColor curve = picture.At(g, 1.5, 1.5);
    // The limits are loose because smoothing can mix the stroke's colour with the white around it.
    QVERIFY(curve.red() > 200 && curve.green() < 100 && curve.blue() < 100);
    const QColor line = picture.At(g, -2.5, 3.5);
    QVERIFY(line.green() > 200 && line.red() < 100);
    const QColor point = picture.At(g, 2, -3);
    QVERIFY(point.blue() > 200 && point.red() < 100);
    // The axes cross at the origin and overhang the plotting area.
    QVERIFY(!IsWhite(axesOnly.At(g, 0, 0)));
    // This pixel is at 4700 twips, past the plotting area's right edge at 4570, on the row of the
    // x axis.
    QVERIFY(!IsWhite(axesOnly.image.pixelColor(axesOnly.image.width() - 12, axesOnly.image.height() / 2)));

    g.SetHighlighted(true);
    GraphPicture answer(g);
    const QColor red = answer.At(g, 1.5, 1.5);
    QVERIFY(red.red() > 200 && red.blue() < 100);
    const QColor axis = answer.At(g, 0, 3.5);
    QVERIFY(axis.red() > 150 && axis.green() < 100);

    // With numbers and a grid there is more ink than without.
    MGraph plain;
    plain.SetShowGrid(false);
    plain.SetShowNumbers(false);
    MGraph numbered;
    numbered.SetShowGrid(false);
    MGraph gridded;
    // The three graphs differ by one flag at a time, and the margin of 100 pixels keeps small
    // differences in smoothing or fonts from deciding the result.
    QVERIFY(GraphPicture(numbered).InkCount() > GraphPicture(plain).InkCount() + 100);
    QVERIFY(GraphPicture(gridded).InkCount() > GraphPicture(numbered).InkCount() + 100);
}

void TestGraph::undefinedSamplesRestartCurve()
{
    MGraph g;
    g.SetShowGrid(false);
    g.SetShowNumbers(false);
    // 1/x has no value at 0 and changes from large negative to large positive there. The curve
    // must stop and start anew instead of connecting the samples on either side.
    g.AddFunction(MGraphFunction(MExpression("1/x"), 0x0000FF, 30, 10, 90));
    GraphPicture picture(g);
    const QColor right = picture.At(g, 2, 0.5);
    const QColor left = picture.At(g, -2, -0.5);
    QVERIFY(right.red() > 200 && right.green() < 100);
    QVERIFY(left.red() > 200 && left.green() < 100);
    // No stroke joins the two branches across the window.
    QVERIFY(IsWhite(picture.At(g, 0.5, -3.5)));
    QVERIFY(IsWhite(picture.At(g, -0.5, 3.5)));
}

void TestGraph::heldGraphAdvancesRow()
{
    // The braces matter: with round brackets the line would declare a function and not an object.
    MMathObject held{MGraph()};
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    MPenPosition pen(100, 200);
    const MPrintExtent extent = held.print(&painter, &pen, 0);
    QCOMPARE(extent, MPrintExtent(4820, 4820, 4820));
    // The holder moves the pen right by the width, 100 + 4820 = 4920, whereas the graph's own
    // print leaves the pen alone. The image is far smaller than the graph, since only the extent
    // and the pen are examined.
    QCOMPARE(pen.x, 4920);
    QCOMPARE(pen.y, 200);
}

void TestGraph::lookAtShadedGraph()
{
    MGraph g(-6, 6, -4, 8, 3.0, 3.0);
    g.AddFunction(MGraphFunction(MExpression("x/2 + 1"), 0xD20000, 25, 10, 40));   // y < x/2 + 1
    g.AddFunction(MGraphFunction(MExpression("x^2/4 - 3"), 0x008000, 20, 10, 70)); // y >= x^2/4 - 3
    g.AddVerticalLine(MVerticalLine(-2, 0x800080, 20, 10, 70));                    // x >= -2
    g.AddPoint(MGraphPoint(MOrderedPair(MExpression(2), MExpression(1)), 0x0000FF, 10, 10));
    GraphPicture picture(g);
    // Saves the picture for inspection by eye; an empty result means that it was not saved.
    QVERIFY(!SaveLookAt(picture.image, "shaded-graph.png").isEmpty());
    // Meets all three relations: 0.3 is below 1.65 and above about -2.58, and 1.3 is right of -2.
    // The white sample fails the parabola and the vertical line.
    QVERIFY(IsShade(picture.At(g, 1.3, 0.3), Grey));
    QVERIFY(IsWhite(picture.At(g, -3.5, -1.5)));
    g.SetHighlighted(true);
    QVERIFY(!SaveLookAt(GraphPicture(g).image, "shaded-graph-answer.png").isEmpty());
}

void TestGraph::randomGraphsRoundTripAndDraw()
{
    const char* functions[] = {"x", "x^2 - 2", "1/x", "sqrt(x)", "sin(x) * 3", "2 - x/3", "4"};
    const int relations[] = {40, 50, 60, 70, 90};
    // A fixed seed repeats the same graphs on each run with the same C library, so a failure can
    // be reproduced.
    std::srand(1208);
    const int count = PropertyCount(25);
    for (int i = 0; i < count; ++i) {
        const int xmin = -(std::rand() % 30);
        // Both ranges may touch 0, but neither can be empty: when xmin is 0, xmax becomes 1 to 30,
        // and ymin is at most -1.
        const int xmax = std::rand() % 30 + (xmin == 0 ? 1 : 0);
        const int ymin = -(std::rand() % 12) - 1;
        const int ymax = std::rand() % 12;
        const double height = RandomIn(0.5, 4.0);
        const double width = RandomIn(0.5, 4.0);
        MGraph g(xmin, xmax, ymin, ymax, height, width);
        g.SetShowGrid(std::rand() % 2);
        g.SetShowNumbers(std::rand() % 2);
        for (int k = std::rand() % 3; k > 0; --k)
            g.AddFunction(MGraphFunction(MExpression(functions[std::rand() % 7]), std::rand() % 0xFFFFFF, 18,
                                         10, relations[std::rand() % 5]));
        for (int k = std::rand() % 3; k > 0; --k)
            g.AddVerticalLine(MVerticalLine(RandomIn(xmin - 2, xmax + 2), 0xFF, 18, 10, relations[std::rand() % 5]));
        for (int k = std::rand() % 3; k > 0; --k)
            g.AddPoint(MGraphPoint(MOrderedPair(MExpression(std::rand() % 9 - 4), MExpression(std::rand() % 9 - 4)),
                                   0xFF, 18, 10));
        const QByteArray bytes = ObjectBytes(g);
        std::unique_ptr<CObject> back = ReadBack(bytes);
        auto* read = dynamic_cast<MGraph*>(back.get());
        QVERIFY(read);
        QVERIFY(read->IsEqual(g));
        QCOMPARE(ObjectBytes(*read), bytes);
        QVERIFY(MGraph(g).IsEqual(g));

        // The largest graph, 4 inches, needs 4 * 1440 + 500 = 6260 twips, so all of them fit.
        GraphPicture picture(g, 6500, 6500);
        // The extent drops the fraction of a twip; the same expression and cast are used here so
        // that both sides round alike.
        QCOMPARE(picture.extent.Width(), int(width * 1440 + 500));
        QCOMPARE(picture.extent.Height(), int(height * 1440 + 500));
        // The graph hangs wholly below the pen, so its depth is its full height.
        QCOMPARE(picture.extent.Depth(), picture.extent.Height());
        // Holds even with no features, grid or numbers, since the axes are still drawn.
        QVERIFY(picture.InkCount() > 0);
    }
}

} // namespace GraphTest

WS_TEST_MAIN(GraphTest::TestGraph)

#include "tst_Graph.moc"

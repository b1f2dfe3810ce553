// Tests of Riemann bars (all six methods against sums computed here) and slope fields (marks turned by
// the arctangent of the slope, dots where the slope is undefined) on the coordinate plane.
#include "TestMain.h"
#include "GeometryFixtures.h"

#include "MGeometryGraph.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MExpression.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace BarsTest {

// Builds a graph whose scale follows from the window: page units per graph unit are w / (xmax -
// xmin) across and h / (ymax - ymin) up. Plane(-5, 5, -5, 5) therefore has 288 units per graph
// unit both ways. Note that h comes before w.
MGeometryGraph Plane(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double h = 2880, double w = 2880)
{
    MGeometryGraph g("G");
    g.SetWindow(xmin, xmax, ymin, ymax, h, w);
    return g;
}

// The signed area under the bar's top, in graph units: the polygon runs clockwise over positive heights.
double BarArea(const MSimplePolygon& bar, double sx, double sy)
{
    // Shoelace sum over the closed outline, negated because clockwise outlines sum to a negative
    // value. A unit bar (0,0), (0,1), (1,1), (1,0) gives twice = -2 and so area 1. Bars below the
    // axis come out negative, and a trapezoid whose top crosses the axis gives the net area, as
    // the Riemann sum does.
    const std::vector<MPoint> p = bar.Points();
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const MPoint& a = p[i];
        const MPoint& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return -twice / 2 / (sx * sy);
}

// Null when bars is null, when no element has the name, or when the named element is not a shape,
// so callers check the result before using it. The const_cast is there only to call FindByName.
const MShape* Part(const MShape* bars, const char* name)
{
    return bars ? dynamic_cast<const MShape*>(const_cast<MShape*>(bars)->FindByName(name, false)) : nullptr;
}

// Qt Test runs each private slot as a test, and calls a slot ending in _data first to supply the
// rows for its namesake. Every test builds its own graph, so no state passes from one to the next.
class TestBars : public QObject
{
    Q_OBJECT

private slots:
    void barAreasMatchSums();
    void squareBars_data();
    void squareBars();
    void refusedBars_data();
    void refusedBars();
    void slopeMarksTurnByArctangent();
    void quotientSlopeField();
    void refusedSlopeFields_data();
    void refusedSlopeFields();
};

// Compares the total area of the drawn polygons with a sum computed here, for random polynomials
// and all six methods.
void TestBars::barAreasMatchSums()
{
    const int cases = PropertyCount(30);
    for (int seed = 1; seed <= cases; ++seed) {
        // The seed depends only on the case number, so a failing polynomial and interval come back
        // on the next run.
        std::srand(unsigned(seed) * 40503u);
        const int degree = 1 + std::rand() % 3;
        std::vector<int> c(degree + 1);
        QByteArray text;
        for (int k = 0; k <= degree; ++k) {
            c[k] = std::rand() % 7 - 3;
            // Brackets keep a negative coefficient from following a plus sign directly, as in
            // "(-2)*x^0+(3)*x^1".
            text += (k ? "+" : "") + QByteArray("(") + QByteArray::number(c[k]) + ")*x^" + QByteArray::number(k);
        }
        // Evaluates the same polynomial without MExpression, so the expected sum does not depend
        // on the parser. std::pow(0, 0) is 1, which keeps the constant term at x = 0.
        auto f = [&](double x) {
            double y = 0;
            for (int k = 0; k <= degree; ++k)
                y += c[k] * std::pow(x, k);
            return y;
        };
        const int a = std::rand() % 9 - 5;
        // a lies in -5..3, so 5 - a is at least 2 and the modulus is never zero. b lies in a +
        // 1..5: for a = 3 it is 4 or 5.
        const int b = a + 1 + std::rand() % (5 - a);
        // These widths are exact in binary and divide every whole-number interval, so no partial
        // bar arises.
        const double dx = (std::rand() % 3 == 0) ? 1.0 : (std::rand() % 2 ? 0.5 : 0.25);
        const int n = int((b - a) / dx + 0.5);
        for (int method = 0; method <= 5; ++method) {
            double expected = 0;
            for (int k = 0; k < n; ++k) {
                const double l = a + k * dx;
                const double r = l + dx;
                const double fl = f(l);
                const double fr = f(r);
                // The position in this array is the method number: left end, right end, midpoint,
                // mean of the ends, smaller end, larger end. The last two compare only the ends,
                // not the values between them.
                const double heights[6] = {fl, fr, f((l + r) / 2), (fl + fr) / 2, std::min(fl, fr), std::max(fl, fr)};
                expected += heights[method] * dx;
            }
            // The tall window keeps every bar: with coefficients up to 3 and |x| up to 5, |f| is
            // at most 3 * (1 + 5 + 25 + 125) = 468. Width and height differ so that mixed-up axis
            // scales would show in the area.
            MGeometryGraph g = Plane(-5, 5, -1000, 1000, 2880, 2160);
            MShape* bars = g.DrawRiemannBars(MExpression(text.constData()), method, a, b, dx, 0x0000FF, 255,
                                             0x00FFFF, 80);
            QVERIFY(bars);
            const MShape* fill = Part(bars, "Fill");
            const MShape* stroke = Part(bars, "Stroke");
            QVERIFY(fill && stroke);
            QCOMPARE(fill->GetCount(), n);
            QCOMPARE(stroke->GetCount(), n);
            double total = 0;
            for (int i = 0; i < fill->GetCount(); ++i)
                total += BarArea(*dynamic_cast<const MSimplePolygon*>(fill->GetAt(i)), 2160.0 / 10, 2880.0 / 2000);
            // The tolerance is relative for large sums but never below 1e-9, since positive and
            // negative bars can cancel to zero.
            QVERIFY2(std::fabs(total - expected) < 1e-9 * std::max(1.0, std::fabs(expected)),
                     qPrintable(QString("%1 method %2 on [%3, %4] by %5: %6, expected %7")
                                    .arg(text.constData()).arg(method).arg(a).arg(b).arg(dx).arg(total).arg(expected)));
        }
    }
}

// left and right hold the expected heights of each bar's two top corners in graph units, for x^2
// on [0, 2] with width 0.5.
void TestBars::squareBars_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("ymax");
    QTest::addColumn<QVector<double>>("left");
    QTest::addColumn<QVector<double>>("right");
    QTest::newRow("left") << 0 << 5 << QVector<double>{0, 0.25, 1, 2.25} << QVector<double>{0, 0.25, 1, 2.25};
    QTest::newRow("trapezoid") << 3 << 5 << QVector<double>{0, 0.25, 1, 2.25} << QVector<double>{0.25, 1, 2.25, 4};
    // The fourth bar would be 4 high, above ymax = 3, so it is left out and three remain.
    QTest::newRow("right under a low window") << 1 << 3 << QVector<double>{0.25, 1, 2.25} << QVector<double>{0.25, 1, 2.25};
    // x^2 rises on [0, 2], so the smaller end is the left one and the heights equal those of the
    // first row.
    QTest::newRow("minimum") << 4 << 5 << QVector<double>{0, 0.25, 1, 2.25} << QVector<double>{0, 0.25, 1, 2.25};
}

void TestBars::squareBars()
{
    QFETCH(int, method);
    QFETCH(int, ymax);
    QFETCH(QVector<double>, left);
    QFETCH(QVector<double>, right);
    // The page height grows with ymax (2880 for 5, 2304 for 3), which holds the vertical scale at
    // 288 units per graph unit in every row.
    MGeometryGraph g = Plane(-5, 5, -5, ymax, 288.0 * (5 + ymax), 2880);
    MShape* bars = g.DrawRiemannBars(MExpression("x^2"), method, 0, 2, 0.5, 0x0000FF, 200, 0x00FFFF, 60);
    QVERIFY(bars);
    // The returned pointer is the element the graph now holds, appended at its end.
    QCOMPARE(g.GetAt(g.GetCount() - 1), static_cast<MGeometryElement*>(bars));
    QCOMPARE(bars->GetName(), CString("Bars"));
    QCOMPARE(bars->GetAt(0)->GetName(), CString("Fill"));
    QCOMPARE(bars->GetAt(1)->GetName(), CString("Stroke"));
    const MShape* stroke = Part(bars, "Stroke");
    QCOMPARE(stroke->GetCount(), left.size());
    for (int i = 0; i < stroke->GetCount(); ++i) {
        auto* outline = dynamic_cast<const MSimplePolyLine*>(stroke->GetAt(i));
        QVERIFY(outline);
        const std::vector<MPoint> p = outline->Points();
        // The outline is an open line: up the left side, across the top and down the right side,
        // with both feet on y = 0.
        QCOMPARE(int(p.size()), 4);
        QCOMPARE(p[0].y, 0.0);
        QCOMPARE(p[1].y, 288 * left[i]);
        QCOMPARE(p[2].y, 288 * right[i]);
        QCOMPARE(p[3].y, 0.0);
        QCOMPARE(outline->Style().GetAlpha(), 200);
        QCOMPARE(outline->Style().GetWidth(), 10);
    }
    const MShape* fill = Part(bars, "Fill");
    // Outline and fill take separate alphas, 200 and 60 here; different values would expose a
    // swap.
    QCOMPARE(fill->GetAt(0)->Style().GetAlpha(), 60);
    QCOMPARE(dynamic_cast<const MSimplePolygon*>(fill->GetAt(0))->GetFilled(), 1);
}

// bars is the expected number of bars; 0 means the call returns null and adds nothing to the
// graph.
void TestBars::refusedBars_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QString>("f");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("dx");
    QTest::addColumn<int>("bars");
    // Reversed limits are accepted: 3 to -1 covers the same four unit bars as -1 to 3.
    QTest::newRow("reversed") << "x" << 0 << 3.0 << -1.0 << 1.0 << 4;
    QTest::newRow("clamped start") << "1" << 0 << -20.0 << 0.0 << 1.0 << 5;
    // -20 is cut to the window edge at -5, which leaves -5 to 2 and seven bars.
    QTest::newRow("reversed and clamped") << "1" << 0 << 2.0 << -20.0 << 1.0 << 7;
    QTest::newRow("empty") << "x" << 0 << 1.0 << 1.0 << 0.5 << 0;
    QTest::newRow("method 6") << "x" << 6 << 0.0 << 2.0 << 0.5 << 0;
    QTest::newRow("two letters") << "x*y" << 0 << 0.0 << 2.0 << 0.5 << 0;
    QTest::newRow("zero width") << "x" << 0 << 0.0 << 2.0 << 0.0 << 0;
    QTest::newRow("negative width") << "x" << 0 << 0.0 << 2.0 << -0.5 << 0;
    // NaN fails every ordered comparison, so a plain test for dx <= 0 would let it through.
    QTest::newRow("nan width") << "x" << 0 << 0.0 << 2.0 << nan << 0;
    // Ten units at this width would mean 1e10 bars.
    QTest::newRow("absurdly many") << "x" << 0 << -5.0 << 5.0 << 1e-9 << 0;
    // The heights 16 and 20.25 are both above ymax = 5; with no bar left the result is null, not
    // an empty shape.
    QTest::newRow("outside the window") << "x^2" << 0 << 4.0 << 5.0 << 0.5 << 0;
}

void TestBars::refusedBars()
{
    QFETCH(QString, f);
    QFETCH(int, method);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, dx);
    QFETCH(int, bars);
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    MShape* shape = g.DrawRiemannBars(MExpression(f.toUtf8().constData()), method, start, end, dx, 0, 255, 0, 255);
    QCOMPARE(shape != nullptr, bars > 0);
    QCOMPARE(g.GetCount(), bars > 0 ? 1 : 0);
    if (shape) {
        const MShape* fill = Part(shape, "Fill");
        QCOMPARE(fill->GetCount(), bars);
        // Every bar lies inside the window's x range.
        for (int i = 0; i < fill->GetCount(); ++i) {
            // The window edges at x = -5 and 5 lie at -1440 and 1440 page units (5 * 288).
            for (const MPoint& p : dynamic_cast<const MSimplePolygon*>(fill->GetAt(i))->Points())
                QVERIFY(p.x >= -1440 && p.x <= 1440);
        }
    }
}

// Checks the angle, length and style of every mark for random linear slopes p*x + q*y + r.
void TestBars::slopeMarksTurnByArctangent()
{
    const int cases = PropertyCount(12);
    for (int seed = 1; seed <= cases; ++seed) {
        std::srand(unsigned(seed) * 97u);
        const int p = std::rand() % 7 - 3;
        const int q = std::rand() % 7 - 3;
        const int r = std::rand() % 5 - 2;
        const QByteArray text = "(" + QByteArray::number(p) + ")*x+(" + QByteArray::number(q) + ")*y+("
            + QByteArray::number(r) + ")";
        const double dx = seed % 2 ? 1.0 : 0.5;
        MGeometryGraph g = Plane(-3, 3, -3, 3);
        const MExpression slope(text.constData());
        const MExpression x("x");
        // The bounds of 3.5 reach past the window, so the window's own edges at -3 and 3 limit the
        // field.
        g.DrawSlopeField(&slope, &x, 0x0000C0, dx, 1, -3.5, 3.5, -3.5, 3.5);
        // Both edges count: 7 columns for dx = 1 and 13 for dx = 0.5, each with 7 rows. A linear
        // slope is defined everywhere, so no point becomes a dot or is skipped.
        const int columns = int(6 / dx) + 1;
        QCOMPARE(g.GetCount(), columns * 7);
        for (int i = 0; i < g.GetCount(); ++i) {
            auto* mark = dynamic_cast<MSimpleLineSegment*>(g.GetAt(i));
            QVERIFY(mark);
            const MPoint a = mark->GetStart();
            const MPoint b = mark->GetEnd();
            // A mark is centred on its lattice point, so its midpoint divided by 480 units per
            // graph unit (2880 / 6) gives back the x at which the slope was taken.
            const double cx = (a.x + b.x) / 2 / 480;
            const double cy = (a.y + b.y) / 2 / 480;
            const double expected = std::atan(p * cx + q * cy + r) * 180 / M_PI;
            // atan2 matches the arctangent only when b lies to the right of a, so this also checks
            // that marks run from left to right. The axes have equal scales, so page angles equal
            // graph angles.
            const double angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
            QVERIFY2(std::fabs(angle - expected) < 1e-6, qPrintable(QString("%1 at (%2, %3)").arg(text.constData()).arg(cx).arg(cy)));
            // Length grows with the square root of dx: 160 for dx = 1, about 113.1 for dx = 0.5.
            QVERIFY(std::fabs(PointDistance(a, b) - 160 * std::sqrt(dx)) < 1e-6);
            QCOMPARE(mark->Style().GetWidth(), 20);
            QCOMPARE(mark->Style().GetColour(), 0x0000C0);
        }
    }
}

// Uses x/y, which is undefined along the whole x axis, to separate the points that get a dot from
// the origin, which gets nothing.
void TestBars::quotientSlopeField()
{
    MGeometryGraph g = Plane(-3, 3, -3, 3);
    const MExpression slope("x/y");
    const MExpression x("x");
    g.DrawSlopeField(&slope, &x, 0, 1, 1, -3.5, 3.5, -3.5, 3.5);
    int dots = 0;
    int marks = 0;
    bool at11 = false;
    bool at1m1 = false;
    for (int i = 0; i < g.GetCount(); ++i) {
        if (auto* dot = dynamic_cast<MSimpleCircle*>(g.GetAt(i))) {
            // Undefined slopes on the x axis, but nothing at 0/0.
            QCOMPARE(dot->GetCentre().y, 0.0);
            QVERIFY(dot->GetCentre().x != 0);
            QCOMPARE(dot->GetRadius(), 6.0);
            QCOMPARE(dot->Style().GetWidth(), 12);
            ++dots;
            continue;
        }
        auto* mark = dynamic_cast<MSimpleLineSegment*>(g.GetAt(i));
        QVERIFY(mark);
        ++marks;
        const MPoint a = mark->GetStart();
        const MPoint b = mark->GetEnd();
        const MPoint c((a.x + b.x) / 2, (a.y + b.y) / 2);
        const double angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
        // (480, 480) is the graph point (1, 1), where x/y = 1 gives 45 degrees; (480, -480) below
        // is (1, -1) with -45 degrees.
        if (std::fabs(c.x - 480) < 1e-6 && std::fabs(c.y - 480) < 1e-6) {
            at11 = true;
            QVERIFY(std::fabs(angle - 45) < 1e-6);
        }
        if (std::fabs(c.x - 480) < 1e-6 && std::fabs(c.y + 480) < 1e-6) {
            at1m1 = true;
            QVERIFY(std::fabs(angle + 45) < 1e-6);
        }
    }
    // The row y = 0 has seven lattice points: six become dots and 0/0 is skipped. The other 42 of
    // the 49 points carry marks.
    QCOMPARE(dots, 6);
    QCOMPARE(marks, 49 - 7);
    QVERIFY(at11 && at1m1);

    // Long marks with a wide step; strict bounds leave out a lattice point on xLow.
    MGeometryGraph wide = Plane(-8, 8, -8, 8);
    const MExpression zero("0*x");
    wide.DrawSlopeField(&zero, &x, 0, 4, 4, -4, 8.5, -8.5, 8.5);
    // The lattice is -8, -4, 0, 4, 8 on each axis. xLow = -4 is itself excluded, leaving x = 0, 4,
    // 8 with five rows each.
    QCOMPARE(wide.GetCount(), 3 * 5);
    auto* mark = dynamic_cast<MSimpleLineSegment*>(wide.GetAt(0));
    QVERIFY(mark);
    // 160 * sqrt(4) = 320 for dx = 4.
    QVERIFY(std::fabs(PointDistance(mark->GetStart(), mark->GetEnd()) - 320) < 1e-9);
}

void TestBars::refusedSlopeFields_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << 1.0 << -1.0;
    QTest::newRow("nan") << std::nan("") << 1.0;
    QTest::newRow("infinite") << 1.0 << std::numeric_limits<double>::infinity();
    // 600,000 steps along each axis would make about 3.6e11 marks.
    QTest::newRow("absurdly many") << 1e-5 << 1e-5;
}

// Bad steps and a null slope must leave the graph empty, and do so quickly.
void TestBars::refusedSlopeFields()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    MGeometryGraph g = Plane(-3, 3, -3, 3);
    const MExpression slope("x+y");
    const MExpression x("x");
    QElapsedTimer timer;
    timer.start();
    g.DrawSlopeField(&slope, &x, 0, dx, dy, -9, 9, -9, 9);
    // The steps are valid here, so the null slope alone is the reason for drawing nothing.
    g.DrawSlopeField(nullptr, &x, 0, 1, 1, -9, 9, -9, 9);
    QCOMPARE(g.GetCount(), 0);
    // A call that walked a huge lattice and merely drew nothing would pass the count check, so the
    // time is limited too.
    QVERIFY(timer.elapsed() < 5000);
}

} // namespace BarsTest

// The moc include that follows supplies the meta-object code for the Q_OBJECT class; it belongs in
// this source because the class is declared here and not in a header.
WS_TEST_MAIN(BarsTest::TestBars)

#include "tst_Bars.moc"

// Tests of function curves on the coordinate plane (sampling, breaks, arrowheads, jump marks, holes and
// asymptotes), piecewise functions drawn with their end points, and the piecewise markup as a figure.
#include "TestMain.h"
#include "GeometryFixtures.h"

#include "IntervalBounds.h"
#include "MGeometryGraph.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MMathList.h"
#include "MOrderedPair.h"
#include "MPiecewiseFunction.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace CurvesTest {

// With the default page size of 2880 by 2880 and a window of -5 to 5, one graph unit is 2880 / 10
// = 288 page units, the factor in most expected positions below; a window of -10 to 10 gives 144.
// Page positions count from the graph's origin, so the left edge of either window lies at -1440.
// Height comes before width in the parameters.
MGeometryGraph Plane(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double h = 2880, double w = 2880)
{
    MGeometryGraph g("G");
    g.SetWindow(xmin, xmax, ymin, ymax, h, w);
    return g;
}

// The angle unit is set on the expression itself before it is graphed. In radians tan(x) has its
// first pole at pi/2, which is what the break count in domainAndSnapping relies on.
MExpression Radians(const char* text)
{
    MExpression e(text);
    e.SetDisplayOption(AngleRadians);
    return e;
}

// Looks at direct children only, so the size of the result is the number of unbroken runs of the
// curve. A null curve gives an empty list because the loop condition tests it first. The pointers
// refer to the curve's own children and are usable only while the curve lives.
std::vector<MPolyLine*> Pieces(const MShape* curve)
{
    std::vector<MPolyLine*> out;
    for (int i = 0; curve && i < curve->GetCount(); ++i) {
        if (auto* p = dynamic_cast<MPolyLine*>(curve->GetAt(i)))
            out.push_back(p);
    }
    return out;
}

// Walks nested shapes to whatever depth they go, whereas Pieces stops at the first level. A nested
// shape is itself offered to the test before its children are counted; the shape passed in at the
// top is not.
int CountInTree(const MShape& shape, const std::function<bool(const MGeometryElement*)>& test)
{
    int n = 0;
    for (int i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* e = shape.GetAt(i);
        if (test(e))
            ++n;
        if (auto* s = dynamic_cast<const MShape*>(e))
            n += CountInTree(*s, test);
    }
    return n;
}

// An arrowhead is recognised only by being a simple polygon, so another polygon placed inside a
// curve would be counted as well.
bool IsArrowhead(const MGeometryElement* e)
{
    return dynamic_cast<const MSimplePolygon*>(e) != nullptr;
}

// The hole markers the plane holds directly: shapes of a white dot and a circle.
std::vector<MPoint> HoleMarkers(const MShape& plane)
{
    std::vector<MPoint> out;
    for (int i = 0; i < plane.GetCount(); ++i) {
        auto* s = dynamic_cast<const MShape*>(plane.GetAt(i));
        // The empty name matters: the "Discontinuities" group can also hold two children with a
        // circle second, as in removableHole, and must not be taken for a hole marker.
        if (!s || s->GetCount() != 2 || !s->GetName().IsEmpty())
            continue;
        // The order inside a marker is fixed, dot first and circle second. The position reported
        // is the circle's centre.
        auto* circle = dynamic_cast<const MSimpleCircle*>(s->GetAt(1));
        if (dynamic_cast<const MPointElement*>(s->GetAt(0)) && circle)
            out.push_back(circle->GetCentre());
    }
    return out;
}

// The filled marks the plane holds directly.
std::vector<MPoint> FilledMarks(const MShape& plane)
{
    std::vector<MPoint> out;
    for (int i = 0; i < plane.GetCount(); ++i) {
        // The white dot of a hole marker is a point element too, but it sits one level deeper, so
        // looking at direct children alone keeps it out of the filled marks.
        if (auto* m = dynamic_cast<const MPointElement*>(plane.GetAt(i)))
            out.push_back(m->GetPoint());
    }
    return out;
}

// The tolerance applies to each axis separately and is in page units, so 1e-6 allows for rounding
// only, not for a neighbouring sample.
bool HasPointNear(const std::vector<MPoint>& points, const MPoint& p, double tolerance = 1e-6)
{
    for (const MPoint& q : points) {
        if (std::fabs(q.x - p.x) <= tolerance && std::fabs(q.y - p.y) <= tolerance)
            return true;
    }
    return false;
}

// A seeded function as text for the plane and as a formula of its own for checking.
struct SeededFunction
{
    QByteArray text;
    std::function<double(double)> f;
    // Set when the formula uses std::sin or std::tan, which take radians; the test must then
    // switch the parsed expression to radians as well, or the two would disagree.
    bool trig = false;
};

// Both ends are included: Coefficient(-3, 3) is -3 + rand() % 7, so -3 to 3. It needs low <= high.
// Each call uses up one random number, so adding or moving a call changes every later value of the
// same seed.
int Coefficient(int low, int high)
{
    return low + std::rand() % (high - low + 1);
}

// The text and the lambda are built from the same drawn numbers, so the program's parser and
// evaluator are checked against plain C++ arithmetic. Kinds 0 to 3 have cases of their own; 4
// falls to the default.
SeededFunction MakeFunction(int kind)
{
    SeededFunction s;
    switch (kind) {
    case 0: { // polynomial of degree 1 to 4
        const int degree = Coefficient(1, 4);
        std::vector<int> c(degree + 1);
        for (int& v : c)
            v = Coefficient(-3, 3);
        // A zero leading coefficient would lower the degree that was drawn, so it becomes 1.
        if (c[degree] == 0)
            c[degree] = 1;
        // The brackets keep negative coefficients legal after a plus sign: the coefficients 2 and
        // -3 give "(2)*x^0+(-3)*x^1".
        for (int k = 0; k <= degree; ++k)
            s.text += (k ? "+" : "") + QByteArray("(") + QByteArray::number(c[k]) + ")*x^" + QByteArray::number(k);
        // The coefficients are captured by value because the vector ends with this case while the
        // lambda lives on in the result.
        s.f = [c](double x) {
            double y = 0;
            for (size_t k = 0; k < c.size(); ++k)
                y += c[k] * std::pow(x, double(k));
            return y;
        };
        break;
    }
    case 1: { // rational
        const int a = Coefficient(-3, 3);
        const int b = Coefficient(-4, 4);
        const int c = Coefficient(-4, 4);
        s.text = "((" + QByteArray::number(a) + ")*x+(" + QByteArray::number(b) + "))/(x-(" + QByteArray::number(c) + "))";
        // The pole at x = c vanishes when a*c + b is 0: a = 1, b = -2, c = 2 gives 1 everywhere
        // except at x = 2, so this kind also produces removable holes.
        s.f = [a, b, c](double x) { return (a * x + b) / (x - c); };
        break;
    }
    case 2: { // rational with two poles
        const int c = Coefficient(1, 9);
        s.text = "1/(x^2-" + QByteArray::number(c) + ")";
        // The poles lie at plus and minus the root of c: at whole numbers for 1, 4 and 9, and at
        // irrational positions for the other values.
        s.f = [c](double x) { return 1 / (x * x - c); };
        break;
    }
    case 3: { // root
        // The factor is 1 to 3 with a random sign, so it cannot be 0. The domain then starts or
        // ends at -b/a; 2*x - 4, for example, starts at x = 2.
        const int a = Coefficient(1, 3) * (std::rand() % 2 ? 1 : -1);
        const int b = Coefficient(-5, 5);
        s.text = "sqrt((" + QByteArray::number(a) + ")*x+(" + QByteArray::number(b) + "))";
        s.f = [a, b](double x) { return std::sqrt(a * x + b); };
        break;
    }
    default: { // trigonometric, in radians
        const int a = Coefficient(1, 4);
        const int b = Coefficient(1, 3);
        const int c = Coefficient(-2, 2);
        if (std::rand() % 3 == 0) {
            s.text = "tan((" + QByteArray::number(b) + ")*x)";
            s.f = [b](double x) { return std::tan(b * x); };
        } else {
            s.text = QByteArray::number(a) + "*sin((" + QByteArray::number(b) + ")*x)+(" + QByteArray::number(c) + ")";
            s.f = [a, b, c](double x) { return a * std::sin(b * x) + c; };
        }
        s.trig = true;
        break;
    }
    }
    return s;
}

// The markup of the two-piece functions the tests draw.
CString TwoPieces(const char* a, const char* ca, const char* b, const char* cb)
{
    // Starting from a CString makes each + a string operation; two bare char pointers could not be
    // added. TwoPieces("x", "x < 1", "x + 1", "x >= 1") gives "[piecewise function [ x ] if [x <
    // 1], [ x + 1 ] if [x >= 1]]".
    return CString("[piecewise function [ ") + a + " ] if [" + ca + "], [ " + b + " ] if [" + cb + "]]";
}

// The class is declared in a source file rather than a header, so the moc output has to be
// included after it, at the end of the file.
class TestCurves : public QObject
{
    Q_OBJECT

private slots:
    void seededCurvesLieOnTheFunction();
    void constantAndTwoLetters();
    void reciprocal();
    void signJump();
    void greatestInteger();
    void removableHole();
    void rootStartsAtItsDomain();
    void domainAndSnapping();
    void horizontalAsymptoteOutsideWindow();
    void badStepsAndLimits();
    void refinementStopsAtDoubleSpacing();
    void piecewiseEndPoints_data();
    void piecewiseEndPoints();
    void piecewiseMarkupIsOneFigure();
};

void TestCurves::seededCurvesLieOnTheFunction()
{
    const int cases = PropertyCount(40);
    int checked = 0;
    for (int seed = 1; seed <= cases; ++seed) {
        // Reseeding for every case makes each one repeatable without running those before it; the
        // seed in the failure message identifies the case.
        std::srand(unsigned(seed) * 2654435761u);
        const SeededFunction s = MakeFunction(seed % 5);
        // The lower limits are at most -1 and the upper ones at least 1, so the origin is inside
        // every window and no range can be empty.
        const int32_t xmin = -Coefficient(1, 10);
        const int32_t xmax = Coefficient(1, 10);
        const int32_t ymin = -Coefficient(1, 10);
        const int32_t ymax = Coefficient(1, 10);
        MGeometryGraph g = Plane(xmin, xmax, ymin, ymax, Coefficient(1440, 5760), Coefficient(1440, 5760));
        g.BuildAxes(false, true, false, true, 1, 1, false);
        MExpression e(s.text.constData());
        QVERIFY2(e.IsLegal(), s.text.constData());
        if (s.trig)
            e.SetDisplayOption(AngleRadians);
        const MShape* curve = g.GraphFunction(e, 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
        // Width and height are drawn independently, so each axis needs its own factor to turn page
        // units back into graph units.
        const double sx = g.GetPageWidth() / g.XRange();
        const double sy = g.GetPageHeight() / g.YRange();
        const double tolerance = 1e-6 * g.YRange();
        for (MPolyLine* piece : Pieces(curve)) {
            const std::vector<MPoint> points = piece->GetPolyLine()->Points();
            for (size_t i = 0; i < points.size(); ++i) {
                const double x = points[i].x / sx;
                const double y = points[i].y / sy;
                // Page units back to graph units may round past an edge by a few units in the last place.
                const double slack = 1e-9 * g.XRange();
                QVERIFY2(x >= xmin - slack && x <= xmax + slack && y >= ymin - slack && y <= ymax + slack,
                         qPrintable(QString("%1: (%2, %3) of %4 points, window %5..%6 by %7..%8").arg(s.text.constData())
                                        .arg(x, 0, 'g', 17).arg(y, 0, 'g', 17).arg(points.size()).arg(xmin).arg(xmax).arg(ymin).arg(ymax)));
                // The first and last point of a piece have only the window check above; the
                // formula is compared at inner points. A piece of two points therefore adds
                // nothing to the count.
                if (i == 0 || i + 1 == points.size())
                    continue;
                const double expected = s.f(x);
                QVERIFY2(std::fabs(y - expected) <= tolerance,
                         qPrintable(QString("%1 at x = %2: %3, expected %4 (seed %5)")
                                        .arg(s.text.constData()).arg(x, 0, 'g', 17).arg(y, 0, 'g', 17)
                                        .arg(expected, 0, 'g', 17).arg(seed)));
                ++checked;
            }
        }
    }
    // Guards against a run that passes because nothing was drawn: 40 cases need more than 200
    // compared points.
    QVERIFY(checked > cases * 5);
}

void TestCurves::constantAndTwoLetters()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    MShape* line = g.GraphFunction(MExpression(3), 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    QVERIFY(line);
    const auto pieces = Pieces(line);
    QCOMPARE(int(pieces.size()), 1);
    // Thinned to its two ends, drawn at y = 3 across the window.
    const std::vector<MPoint> points = pieces[0]->GetPolyLine()->Points();
    QCOMPARE(int(points.size()), 2);
    // The left edge is -5 * 288 = -1440 and the height 3 * 288 = 864.
    QCOMPARE(points.front(), MPoint(-1440, 864));
    QCOMPARE(points.back().y, 864.0);
    QCOMPARE(line->GetAt(0)->Style().GetColour(), 0xAA0000);
    // With two letters there is no single variable to run along, so the result is null and not an
    // empty curve.
    QVERIFY(!g.GraphFunction(MExpression("x*y"), 0, 0, 1, 1, 1, 1, 0.01, nullptr));
    // The caller's expression is not changed.
    MExpression f("x^2+2*x");
    const CString before = f.ToText();
    g.GraphFunction(f, 0, 0, 1, 1, 1, 1, 0.01, nullptr);
    QCOMPARE(f.ToText(), before);
}

void TestCurves::reciprocal()
{
    MGeometryGraph g = Plane(-10, 10, -10, 10);
    MShape* curve = g.GraphFunction(MExpression("1/x"), 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    QVERIFY(curve);
    QCOMPARE(curve->GetName(), CString("Curve"));
    QCOMPARE(int(Pieces(curve).size()), 2);
    // Each piece runs off the window at its steep end: arrowheads there.
    QVERIFY(CountInTree(*curve, IsArrowhead) >= 2);
    QVERIFY(HoleMarkers(g).empty());
    QVERIFY(FilledMarks(g).empty());
    auto* marks = dynamic_cast<MShape*>(g.FindByName("Discontinuities", false));
    QVERIFY(marks);
    QCOMPARE(marks->GetCount(), 1);
    auto* asymptote = dynamic_cast<MLineSegment*>(marks->GetAt(0));
    QVERIFY(asymptote);
    // One graph unit is 144 page units here, so the asymptote at x = 0 starts at the bottom edge,
    // -10 * 144 = -1440.
    QCOMPARE(asymptote->GetPoint1(), MPoint(0, -1440));
    QCOMPARE(asymptote->GetSegment()->Style().GetWidth(), 16);
    // The lowest four bits of the style word hold the line pattern; 1 is the dash.
    QCOMPARE(asymptote->GetSegment()->Style().GetStyleWord() & 0xF, 1);
    auto* horizontal = dynamic_cast<MLineSegment*>(g.FindByName("Horizontal Asymptote Group", false));
    QVERIFY(horizontal);
    QCOMPARE(horizontal->GetPoint1(), MPoint(-1440, 0));
    // The curve comes before the marks.
    QCOMPARE(g.GetAt(0), static_cast<MGeometryElement*>(curve));
}

void TestCurves::signJump()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    MShape* curve = g.GraphFunction(MExpression("abs(x)/x"), 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    QVERIFY(curve);
    QCOMPARE(int(Pieces(curve).size()), 2);
    const std::vector<MPoint> holes = HoleMarkers(g);
    // The quotient is undefined at 0 and tends to -1 on the left and 1 on the right. Neither side
    // owns the value at 0, so both ends are holes, at -288 and 288, and no mark is filled.
    QCOMPARE(int(holes.size()), 2);
    QVERIFY(holes[0].x < 0 && holes[0].y == -288);
    QVERIFY(holes[1].x > 0 && holes[1].y == 288);
    QVERIFY(FilledMarks(g).empty());
}

void TestCurves::greatestInteger()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    MShape* curve = g.GraphFunction(MExpression("floor(x)"), 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    QVERIFY(curve);
    // The steps have the heights -5 to 4, one piece for each unit of the window.
    QCOMPARE(int(Pieces(curve).size()), 10);
    QCOMPARE(CountInTree(*curve, IsArrowhead), 0);
    const std::vector<MPoint> filled = FilledMarks(g);
    const std::vector<MPoint> holes = HoleMarkers(g);
    // Every step after the first begins with a filled mark at the integer, the window's right edge
    // included, and the step before ends in a hole.
    QCOMPARE(int(filled.size()), 10);
    QCOMPARE(int(holes.size()), 10);
    for (int k = -4; k <= 5; ++k)
        QVERIFY2(HasPointNear(filled, MPoint(288.0 * k, 288.0 * k)), qPrintable(QString::number(k)));
    // A hole must lie just left of the integer. The step of height 2 ends at an x slightly below
    // 3, whose floor is 2; with the hole exactly at 3 the floor would be 3 and the check would
    // fail.
    for (const MPoint& h : holes)
        QVERIFY(std::fabs(h.y / 288 - std::floor(h.x / 288)) < 1e-9);
    QCOMPARE(dynamic_cast<MPointElement*>(g.GetAt(g.GetCount() - 1)) != nullptr
                 || dynamic_cast<MShape*>(g.GetAt(g.GetCount() - 1)) != nullptr,
             true);
}

void TestCurves::removableHole()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    MShape* curve = g.GraphFunction(MExpression("(x^2-1)/(x-1)"), 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    QCOMPARE(int(Pieces(curve).size()), 2);
    // Away from x = 1 the formula equals x + 1, so the gap is at (1, 2), or (288, 576) on the
    // page. It is marked by a circle within the "Discontinuities" group, not by a marker held
    // directly by the plane.
    QVERIFY(HoleMarkers(g).empty());
    auto* marks = dynamic_cast<MShape*>(g.FindByName("Discontinuities", false));
    QVERIFY(marks);
    QCOMPARE(marks->GetCount(), 2);
    auto* circle = dynamic_cast<MSimpleCircle*>(marks->GetAt(1));
    QVERIFY(circle);
    QCOMPARE(circle->GetCentre(), MPoint(288, 576));
    // The second colour passed to GraphFunction goes to this mark, the first to the curve.
    QCOMPARE(circle->Style().GetColour(), 0xFF0000);
}

void TestCurves::rootStartsAtItsDomain()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    MShape* curve = g.GraphFunction(MExpression("sqrt(x)"), 0xAA0000, 0xFF0000, 1, 1, 1, 1, 0.01, nullptr);
    const auto pieces = Pieces(curve);
    QCOMPARE(int(pieces.size()), 1);
    MPoint first;
    QVERIFY(pieces[0]->GetFirstPoint(first));
    // Samples 14 page units apart give 2880 / 14, about 206 steps over 10 units, so a step is
    // about 0.049. The start must be found to a millionth of that, and not left of 0, where the
    // root is undefined.
    const double step = 10.0 / (2880.0 / 14);
    QVERIFY(first.x / 288 >= 0);
    QVERIFY(first.x / 288 <= step * 1e-6);
    // 0 lies in the middle of the window: no arrow at the start, one where it leaves on the right.
    QCOMPARE(CountInTree(*curve, IsArrowhead), 1);
}

void TestCurves::domainAndSnapping()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    const IntervalBounds domain(-1, 1, 3, 1);
    MShape* curve = g.GraphFunction(MExpression("x/2"), 0, 0, 1, 0, 0, 0, 0.01, &domain);
    const auto pieces = Pieces(curve);
    QCOMPARE(int(pieces.size()), 1);
    MPoint first;
    MPoint last;
    pieces[0]->GetFirstPoint(first);
    pieces[0]->GetLastPoint(last);
    QCOMPARE(first.x, -288.0);
    // One sample past the domain's end.
    QVERIFY(last.x > 3 * 288 && last.x < 3 * 288 + 20);

    // A pi axis snaps samples to multiples of pi/12: tan(x) breaks at pi/2 exactly.
    MGeometryGraph pi = Plane(-4, 4, -5, 5);
    pi.BuildAxes(false, false, false, false, 3, 1, false);
    MShape* tan = pi.GraphFunction(Radians("tan(x)"), 0, 0, 1, 1, 1, 0, 0.01, nullptr);
    // The window from -4 to 4 contains the poles at about -1.57 and 1.57, while the next ones at
    // 4.71 are outside, so tan(x) has three branches.
    QCOMPARE(int(Pieces(tan).size()), 3);

    // A tiny window samples at the minimum step.
    MGeometryGraph tiny = Plane(0, 1, 0, 1, 2880, 20);
    MShape* tinyCurve = tiny.GraphFunction(MExpression("x"), 0, 0, 1, 0, 0, 0, 0.25, nullptr);
    QVERIFY(tinyCurve);
}

void TestCurves::horizontalAsymptoteOutsideWindow()
{
    MGeometryGraph g = Plane(-5, 5, -5, 1);
    // The function tends to 2, but this window ends at y = 1, so no line may be added.
    g.GraphFunction(MExpression("2*x/(x+1)"), 0, 0, 1, 0, 0, 1, 0.01, nullptr);
    QVERIFY(!g.FindByName("Horizontal Asymptote Group", false));
    MGeometryGraph h = Plane(-5, 5, -5, 5);
    h.GraphFunction(MExpression("x^2/(x+1)"), 0, 0, 1, 0, 0, 1, 0.01, nullptr);
    // This quotient grows without limit and has no horizontal asymptote. The check has to come
    // before the next call, because the search by name covers everything the plane has collected.
    QVERIFY(!h.FindByName("Horizontal Asymptote Group", false));
    h.GraphFunction(MExpression("2*x/(x+1)"), 0, 0, 1, 0, 0, 1, 0.01, nullptr);
    auto* line = dynamic_cast<MLineSegment*>(h.FindByName("Horizontal Asymptote Group", false));
    QVERIFY(line);
    QCOMPARE(line->GetPoint1().y, 576.0);
}

void TestCurves::badStepsAndLimits()
{
    const double inf = std::numeric_limits<double>::infinity();
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    // An infinite minimum step never reaches the end: no curve; NaN falls back to the default.
    QVERIFY(!g.GraphFunction(MExpression("x"), 0, 0, 1, 0, 0, 0, inf, nullptr));
    QVERIFY(g.GraphFunction(MExpression("x"), 0, 0, 1, 0, 0, 0, std::nan(""), nullptr));
    // An empty or reversed domain draws nothing.
    const IntervalBounds reversed(3, 0, -3, 0);
    QVERIFY(!g.GraphFunction(MExpression("x"), 0, 0, 1, 0, 0, 0, 0.01, &reversed));
    // A step of a millionth over a 10 wide window stops at the sample cap.
    MGeometryGraph fine = Plane(-5, 5, -5, 5, 2880, 1e9);
    QElapsedTimer timer;
    timer.start();
    // The page is so wide that the minimum step decides the spacing; covering all 10 units would
    // take ten million samples.
    MShape* capped = fine.GraphFunction(MExpression("x"), 0, 0, 1, 0, 0, 0, 1e-6, nullptr);
    QVERIFY(capped);
    QVERIFY(timer.elapsed() < 20000);
    MPoint last;
    Pieces(capped)[0]->GetLastPoint(last);
    // The last x may be at most MaxSamples steps from the left edge, with two steps to spare.
    QVERIFY(last.x / fine.XLengthToPage(1) < -5 + 1e-6 * (MGeometryGraph::MaxSamples + 2));
    // A function of y runs along the y axis.
    MShape* sideways = g.GraphFunction(MExpression("y^2"), 0, 0, 0, 0, 0, 0, 0.01, nullptr);
    MPoint p;
    Pieces(sideways)[0]->GetFirstPoint(p);
    // Here y is the free variable and x = y^2. At y = -5 that is 25, far outside the window, so a
    // first point on the right edge, 5 * 288 = 1440, is accepted as well.
    QVERIFY(std::fabs(p.y / 288 * p.y / 288 - p.x / 288) < 1e-6 || p.x == 1440);
}

void TestCurves::refinementStopsAtDoubleSpacing()
{
    MGeometryGraph g = Plane(-2000000, 2000000, -5, 5);
    double t = 0;
    double y = 0;
    // Past 10^6 the doubles are 1.2e-10 apart, far coarser than a millionth of the width.
    QElapsedTimer timer;
    timer.start();
    // The root begins at 1000000.00000001, a little left of the given start. Whether the start is
    // moved is left open; the test fixes only the time taken and how far it may move.
    const bool moved = g.RefineCurveStart(MExpression("sqrt(x-1000000.00000001)"), 1000000.0000001, 0.0003, t, y,
                                          1e-9, 1);
    // Once two neighbouring doubles are reached, halving the interval no longer changes it, so a
    // search that waits only for a small enough width would not end.
    QVERIFY(timer.elapsed() < 1000);
    if (moved)
        QVERIFY(t <= 1000000.0000001 && t >= 1000000.0000001 - 1e-9 - 1e-9);
    // A tolerance that is NaN or negative can't be met, so the call reports false.
    QVERIFY(!g.RefineCurveStart(MExpression("x"), 1, 1, t, y, std::nan(""), 1));
    QVERIFY(!g.RefineCurveStart(MExpression("x"), 1, 1, t, y, -1, 1));
}

// Points are given in graph units; the test multiplies them by 288. The "open" column lists the
// holes, "closed" the filled marks, and "curves" the number of shapes named "Curve".
void TestCurves::piecewiseEndPoints_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QVector<QPointF>>("open");
    QTest::addColumn<QVector<QPointF>>("closed");
    QTest::addColumn<int>("curves");
    // Both formulas give 1 at x = 1, so the pieces meet and neither end is marked.
    QTest::newRow("continuous") << QString(TwoPieces("x^2", "x < 1", "2*x - 1", "x >= 1").GetString())
                                << QVector<QPointF>{} << QVector<QPointF>{} << 2;
    // At x = 1 the first formula gives 1 but excludes the bound, and the second gives 2 and
    // includes it: a hole at (1, 1) and a filled mark at (1, 2).
    QTest::newRow("jump") << QString(TwoPieces("x", "x < 1", "x + 1", "x >= 1").GetString())
                          << QVector<QPointF>{{1, 1}} << QVector<QPointF>{{1, 2}} << 2;
    QTest::newRow("excluded value") << "[piecewise function [ x^2 ] if [x <> 2]]" << QVector<QPointF>{{2, 4}}
                                    << QVector<QPointF>{} << 1;
    // The formula can't be evaluated at the bound itself, so the hole's height has to come from
    // the limit, 1 + 1 = 2.
    QTest::newRow("gap at a bound") << "[piecewise function [ (x^2 - 1)/(x - 1) ] if [x > 1]]"
                                    << QVector<QPointF>{{1, 2}} << QVector<QPointF>{} << 1;
    QTest::newRow("empty and") << "[piecewise function [ x ] if [3 < x < 1]]" << QVector<QPointF>{}
                               << QVector<QPointF>{} << 0;
    // The condition x = 3 holds for a single value and yields a filled mark without a curve, so
    // the count stays 1.
    QTest::newRow("between") << "[piecewise function [ 3 ] if [-1 <= x < 2], [ 1 ] if [x = 3]]"
                             << QVector<QPointF>{{2, 3}} << QVector<QPointF>{{-1, 3}, {3, 1}} << 1;
}

void TestCurves::piecewiseEndPoints()
{
    QFETCH(QString, markup);
    QFETCH(QVector<QPointF>, open);
    QFETCH(QVector<QPointF>, closed);
    QFETCH(int, curves);
    MPiecewiseFunction f;
    QVERIFY(f.Parse(CString(markup.toUtf8().constData())));
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    f.GraphOn(g, 0x00AA00);
    int drawn = 0;
    for (int i = 0; i < g.GetCount(); ++i)
        drawn += g.GetAt(i)->GetName() == CString("Curve");
    QCOMPARE(drawn, curves);
    const std::vector<MPoint> holes = HoleMarkers(g);
    const std::vector<MPoint> filled = FilledMarks(g);
    // The counts are compared before the positions; otherwise surplus marks would go unnoticed,
    // since the loops below only look for the expected ones.
    QCOMPARE(int(holes.size()), open.size());
    QCOMPARE(int(filled.size()), closed.size());
    for (const QPointF& p : open)
        QVERIFY(HasPointNear(holes, MPoint(288 * p.x(), 288 * p.y())));
    for (const QPointF& p : closed)
        QVERIFY(HasPointNear(filled, MPoint(288 * p.x(), 288 * p.y())));
    for (int i = 0; i < g.GetCount(); ++i) {
        if (auto* m = dynamic_cast<MPointElement*>(g.GetAt(i)))
            QCOMPARE(m->Style().GetColour(), 0x00AA00);
    }
}

void TestCurves::piecewiseMarkupIsOneFigure()
{
    MPiecewiseFunction f;
    QVERIFY(f.Parse(TwoPieces("x^2", "x < 1", "2*x - 1", "x >= 1")));
    const CString markup = f.ToText();
    QVERIFY(!markup.IsEmpty());
    MMathList row;
    row.SetMarkup(markup, 8640);
    // The whole markup must become one shape object, not a row of separate letters and brackets.
    QCOMPARE(row.GetCount(), 1);
    QCOMPARE(row.GetAt(0)->GetType(), int32_t(MathObjectShape));
    QCOMPARE(row.ToText(), markup);
    // Read again, it writes back the same text.
    MMathList again;
    again.SetMarkup(row.ToText(), 8640);
    QCOMPARE(again.ToText(), markup);
    QVERIFY(again.IsEqual(row));
    // The figure sits with its y = 0 on the baseline and measures like a brace of two lines.
    const MPrintExtent extent = row.Measure();
    QVERIFY(extent.Width() > 500 && extent.Height() > 300);
}

} // namespace CurvesTest

WS_TEST_MAIN(CurvesTest::TestCurves)

#include "tst_Curves.moc"

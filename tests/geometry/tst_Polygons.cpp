// Tests of the polygon figures: sides kept first and closed, names, measures, the triangle constructors,
// the quadrilateral classes, their records and what copies of figures holding them become.
#include "TestMain.h"
#include "GeometryMetaTypes.h"
#include "GeometryFixtures.h"
#include "LookAt.h"
#include "PropertyScale.h"

#include "ClassRegistry.h"
#include "MGeometryGraph.h"
#include "MKite.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MLoadingFutureVersionException.h"
#include "MParallelogram.h"
#include "MPolygon.h"
#include "MQuadrilateral.h"
#include "MRectangle.h"
#include "MRhombus.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSquare.h"
#include "MTrapezoid.h"
#include "MTriangle.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace PolygonsTest {

// The coordinates are compared one by one, so the tolerance is a square around (x, y) and not a
// circle. A NaN coordinate fails the comparison, so it cannot pass as near.
bool Near(const MPoint& p, double x, double y, double tolerance = 1e-9)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

// The label is made at (0, 0). LabelSide and AddLabelAt work out a place for it from the figure,
// and the tests about child order have no use for its position.
MLabel Word(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), 68);
}

// Gives one side per point, since AddVertex keeps the outline closed after each call. A single
// point therefore gives one side that starts and ends there.
MPolygon FromPoints(std::initializer_list<MPoint> points, const CString& name = "P")
{
    MPolygon p(name);
    for (const MPoint& v : points)
        p.AddVertex(v);
    return p;
}

// Twice the signed area by the shoelace formula.
double Shoelace(const std::vector<MPoint>& v)
{
    // The sum gathers twice the signed area. For the square (0,0), (0,2), (2,2), (2,0) the terms
    // are 0, -4, -4 and 0, so the sum is -8 and the returned area is 4.
    double sum = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const MPoint& a = v[i];
        const MPoint& b = v[(i + 1) % v.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    // The absolute value makes the result independent of whether the points run clockwise or
    // counterclockwise.
    return std::fabs(sum) / 2;
}

// Every side i starts at vertex i and ends at vertex i + 1 (the last at vertex 1).
bool IsClosed(const MPolygon& p)
{
    // An empty polygon counts as closed because the loop does not run, so check the side count
    // separately where it matters.
    const int32_t n = p.GetSideCount();
    for (int32_t i = 1; i <= n; ++i) {
        const MLineSegment* side = p.GetSide(i);
        // The wrap i % n + 1 works on numbers that start at 1: with three sides, 1 leads to 2 and
        // 3 leads back to 1. The comparison is exact, so both sides at a corner must hold the very
        // same numbers, not merely close ones.
        if (!side || side->GetPoint2().x != p.GetVertex(i % n + 1).x || side->GetPoint2().y != p.GetVertex(i % n + 1).y)
            return false;
    }
    return true;
}

using Maker = std::function<MShape*()>;

} // namespace PolygonsTest

// The macro specializes a Qt template and has to stand in the global namespace, which is why
// PolygonsTest is closed above and opened again below. Without it MTriangle could not be a column
// type in triangleConstructors_data.
Q_DECLARE_METATYPE(MTriangle)

namespace PolygonsTest {

// Qt Test runs the private slots as tests, and a slot with the suffix _data fills the table for
// the slot of the same name. Q_OBJECT in a .cpp file also needs the .moc include at the end, or
// the class's meta-object is not defined.
class TestPolygons : public QObject
{
    Q_OBJECT

private slots:
    void verticesAddedOneByOne();
    void emptyAndSingleVertex();
    void regularPolygonAndPoints();
    void areas_data();
    void areas();
    void convexAreaIsShoelaceArea();
    void extremeVerticesAndLongestSide();
    void reflectionKeepsSidesAtTheirVertices();
    void triangleConstructors_data();
    void triangleConstructors();
    void triangleFromValidSidesHasThoseLengths();
    void anglesAndAltitudeFoot();
    void labels();
    void rectangles();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void leadingVersionWords_data();
    void leadingVersionWords();
    void badSidesAreRefused_data();
    void badSidesAreRefused();
    void accessorsTouchOnlyWhatIsThere();
    void copiedChildrenKeepTheirListedClass_data();
    void copiedChildrenKeepTheirListedClass();
    void addCopies();
    void lookAtTriangle();
};

void TestPolygons::verticesAddedOneByOne()
{
    MPolygon p("ABC");
    p.AddVertex(MPoint(0, 0));
    p.AddVertex(MPoint(0, 10));
    p.Add(new MLabel(Word("L")));
    // With two vertices side 2 still runs back to (0, 0). The third vertex has to turn that end to
    // (10, 10) and put side 3 at index 2, ahead of the label that was added earlier.
    p.AddVertex(MPoint(10, 10));
    QCOMPARE(p.GetSideCount(), 3);
    QCOMPARE(p.GetCount(), 4);
    const char* names[] = {"ABC Side 1", "ABC Side 2", "ABC Side 3"};
    const MPoint ends[][2] = {{{0, 0}, {0, 10}}, {{0, 10}, {10, 10}}, {{10, 10}, {0, 0}}};
    for (int i = 0; i < 3; ++i) {
        const MLineSegment* side = p.GetSide(i + 1);
        QVERIFY(side);
        QCOMPARE(side->GetSegment()->GetName(), CString(names[i]));
        QCOMPARE(side->GetPoint1(), ends[i][0]);
        QCOMPARE(side->GetPoint2(), ends[i][1]);
    }
    // The label stays after the sides.
    QVERIFY(dynamic_cast<MLabel*>(p.GetAt(3)));
    QVERIFY(IsClosed(p));
}

void TestPolygons::emptyAndSingleVertex()
{
    MPolygon empty("E");
    QCOMPARE(empty.GetCentroid(), MPoint(0, 0));
    QCOMPARE(empty.GetPerimeter(), 0.0);
    // With no sides the searches still answer 1, a number that names nothing, so GetVertex has to
    // accept it and give (0, 0).
    QCOMPARE(empty.GetLongestSide(), 1);
    QCOMPARE(empty.GetLeftmostVertex(), 1);
    QCOMPARE(empty.GetVertex(1), MPoint(0, 0));
    // Centring has no vertices to average here and must leave the polygon empty.
    empty.CenterOnCentroid();
    QCOMPARE(empty.GetCount(), 0);

    MPolygon one = FromPoints({{3, 4}});
    QCOMPARE(one.GetSideCount(), 1);
    // The one side closes on its own start, so it has length zero, and the centroid is the vertex
    // itself.
    QCOMPARE(one.GetSide(1)->GetPoint2(), MPoint(3, 4));
    QCOMPARE(one.GetPerimeter(), 0.0);
    QCOMPARE(one.ComputeArea(), 0.0);
    QCOMPARE(one.GetCentroid(), MPoint(3, 4));
}

void TestPolygons::regularPolygonAndPoints()
{
    MPolygon hexagon(6, 100, "H");
    QCOMPARE(hexagon.GetSideCount(), 6);
    QCOMPARE(hexagon.GetVertex(1), MPoint(0, 0));
    // The vertices come from rounded arithmetic, so the perimeter gets a tolerance, whereas
    // IsClosed below still demands exactly equal corners.
    QVERIFY(std::fabs(hexagon.GetPerimeter() - 600) < 1e-9);
    QVERIFY(IsClosed(hexagon));
    QCOMPARE(hexagon.GetSide(6)->GetSegment()->GetName(), CString("H Side 6"));

    MSimplePolygon two;
    two.AddPoint(MPoint(1, 1));
    two.AddPoint(MPoint(5, 1));
    // SetFromPoints replaces the six sides instead of adding to them. Two points give two sides,
    // one there and one back, so side 2 ends at (1, 1).
    hexagon.SetFromPoints(two);
    QCOMPARE(hexagon.GetSideCount(), 2);
    QCOMPARE(hexagon.GetCount(), 2);
    QCOMPARE(hexagon.GetSide(2)->GetPoint2(), MPoint(1, 1));
    hexagon.RemoveSides();
    QCOMPARE(hexagon.GetCount(), 0);
}

void TestPolygons::areas_data()
{
    QTest::addColumn<MPolygon>("polygon");
    QTest::addColumn<double>("area");
    QTest::newRow("square") << FromPoints({{0, 0}, {0, 2}, {2, 2}, {2, 0}}) << 4.0;
    // The row's value must have the column's exact type, hence the cast. It copies just the
    // polygon part of the triangle, which is enough for the area 3 * 4 / 2 = 6.
    QTest::newRow("3-4-5 triangle") << static_cast<MPolygon>(MTriangle(5, 3, 4, "T")) << 6.0;
    // Two vertices span no triangle, so the fan has nothing to add.
    QTest::newRow("two vertices") << FromPoints({{0, 0}, {5, 5}}) << 0.0;
    // Not star-shaped from vertex 1: the fan counts the notch twice.
    QTest::newRow("arrow, fan sum") << FromPoints({{0, 0}, {4, 4}, {8, 0}, {4, 2}}) << 24.0;
}

// ComputeArea adds the absolute areas of the triangles fanned out from vertex 1. For the arrow
// these are (0,0), (4,4), (8,0) with 16 and (0,0), (8,0), (4,2) with 8, together 24. The enclosed
// area is 16 - 8 = 8, so the two agree for convex outlines but not for this one.
void TestPolygons::areas()
{
    QFETCH(MPolygon, polygon);
    QFETCH(double, area);
    QVERIFY(std::fabs(polygon.ComputeArea() - area) < 1e-9);
}

void TestPolygons::convexAreaIsShoelaceArea()
{
    // The fixed seed repeats the same cases on each run with the same C library, so the case
    // number printed on failure is enough to find a case again.
    std::srand(131);
    const int cases = PropertyCount(300);
    for (int n = 0; n < cases; ++n) {
        // Points on an ellipse at increasing angles make a convex polygon.
        const int sides = 3 + std::rand() % 9;
        const double rx = RandomIn(10, 5000);
        const double ry = RandomIn(10, 5000);
        const MPoint centre = RandomPoint(3000);
        std::vector<double> angles;
        for (int i = 0; i < sides; ++i)
            angles.push_back(RandomIn(0, 360));
        // The order matters: unsorted angles would give crossing sides, for which the fan sum and
        // the shoelace area differ.
        std::sort(angles.begin(), angles.end());
        std::vector<MPoint> points;
        MPolygon p("C");
        for (double a : angles) {
            const double t = a * 3.14159265358979323846 / 180;
            points.emplace_back(centre.x + rx * std::cos(t), centre.y + ry * std::sin(t));
            p.AddVertex(points.back());
        }
        QVERIFY(IsClosed(p));
        const double expected = Shoelace(points);
        // The tolerance grows with the area, as rounding errors do, but does not shrink below 1e-7
        // for areas under 1.
        QVERIFY2(std::fabs(p.ComputeArea() - expected) <= 1e-7 * std::max(1.0, expected), qPrintable(QString::number(n)));
    }
}

void TestPolygons::extremeVerticesAndLongestSide()
{
    // The height comes first, so the corners are (0,0), (0,5), (4,5) and (4,0). Each extreme is
    // shared by two vertices, and sides 1 and 3 are equally long; the expected numbers show that
    // the lowest one wins a tie.
    MRectangle r(5, 4, "R");
    QCOMPARE(r.GetLeftmostVertex(), 1);
    QCOMPARE(r.GetRightmostVertex(), 3);
    QCOMPARE(r.GetTopVertex(), 2);
    QCOMPARE(r.GetBottomVertex(), 1);
    QCOMPARE(r.GetLongestSide(), 1);
    MTriangle t(5, 3, 4, "T");
    // The sides are numbered b, c, a: side 1 is 3 long, side 2 is 4 and side 3 is 5.
    QCOMPARE(t.GetLongestSide(), 3);
}

void TestPolygons::reflectionKeepsSidesAtTheirVertices()
{
    MPolygon p = FromPoints({{0, 0}, {0, 10}, {10, 10}});
    // The mirror is the y axis, so (x, y) goes to (-x, y). Side 1 from (0,0) to (0,10) becomes
    // (0,10) to (0,0), and side 2 now starts at (-10,10). Since a vertex is read as the start of
    // its side, vertex 1 moves to (0,10), and side 1 no longer ends where side 2 starts.
    p.Reflect(MSimpleLineSegment(0, 0, 0, 1));
    // Side i runs from the image of its former end to that of its former start.
    QVERIFY(Near(p.GetSide(1)->GetPoint1(), 0, 10));
    QVERIFY(Near(p.GetSide(1)->GetPoint2(), 0, 0));
    QVERIFY(Near(p.GetSide(2)->GetPoint1(), -10, 10));
    QVERIFY(Near(p.GetSide(3)->GetPoint1(), 0, 0));
    QVERIFY(Near(p.GetVertex(1), 0, 10));
}

void TestPolygons::triangleConstructors_data()
{
    QTest::addColumn<MTriangle>("triangle");
    QTest::addColumn<MPoint>("v2");
    QTest::addColumn<MPoint>("v3");
    // The first length lies on the x axis from vertex 1 to vertex 3. Vertex 2 is 3 from vertex 1
    // and 4 from vertex 3: x = (9 + 25 - 16) / 10 = 1.8 and y = sqrt(9 - 3.24) = 2.4.
    QTest::newRow("5, 3, 4") << MTriangle(5, 3, 4, "T") << MPoint(1.8, 2.4) << MPoint(5, 0);
    // 1 + 1 is less than 5, so the lengths cannot meet and the constructor falls back to a right
    // triangle with legs of 100.
    QTest::newRow("1, 1, 5: no triangle") << MTriangle(1, 1, 5, "T") << MPoint(0, 100) << MPoint(100, 0);
    // 1 + 1 equals 2, which would be a flat triangle, and that takes the same fallback.
    QTest::newRow("degenerate 2, 1, 1") << MTriangle(2, 1, 1, "T") << MPoint(0, 100) << MPoint(100, 0);
    // Comparisons with NaN are false, so the length check has to be written in such a way that NaN
    // ends in the fallback too.
    QTest::newRow("not a number") << MTriangle(std::nan(""), 1, 1, "T") << MPoint(0, 100) << MPoint(100, 0);
    // IncludedAngle is a type of its own, which keeps this constructor apart from the one with
    // three lengths. The 4 lies on the x axis and the 3 leaves vertex 1 at 90 degrees.
    QTest::newRow("side-angle-side") << MTriangle(4, MTriangle::IncludedAngle{90}, 3, "T") << MPoint(0, 3) << MPoint(4, 0);
}

void TestPolygons::triangleConstructors()
{
    QFETCH(MTriangle, triangle);
    QFETCH(MPoint, v2);
    QFETCH(MPoint, v3);
    QCOMPARE(triangle.GetSideCount(), 3);
    QVERIFY(Near(triangle.GetVertex(1), 0, 0));
    QVERIFY(Near(triangle.GetVertex(2), v2.x, v2.y));
    QVERIFY(Near(triangle.GetVertex(3), v3.x, v3.y));
    QVERIFY(IsClosed(triangle));
}

void TestPolygons::triangleFromValidSidesHasThoseLengths()
{
    std::srand(6131);
    const int cases = PropertyCount(500);
    for (int n = 0; n < cases; ++n) {
        const double a = RandomIn(1, 5000);
        const double b = RandomIn(1, 5000);
        // c strictly between |a - b| and a + b.
        const double c = std::fabs(a - b) + RandomIn(0.01, 0.99) * (a + b - std::fabs(a - b));
        // The one per cent margin at both ends keeps c away from flat triangles, which would get
        // the fallback figure instead. For a = 3 and b = 5, c lies between 2.06 and 7.94.
        MTriangle t(a, b, c, "T");
        const double tolerance = 1e-7 * (a + b + c);
        // Side 1 has length b, side 2 has c and side 3 has a, which is not the order of the
        // constructor's arguments.
        QVERIFY2(std::fabs(t.GetSide1()->Length() - b) < tolerance, qPrintable(QString::number(n)));
        QVERIFY(std::fabs(t.GetSide2()->Length() - c) < tolerance);
        QVERIFY(std::fabs(t.GetSide3()->Length() - a) < tolerance);
        // Two mirrored triangles fit the lengths; the constructor takes the one with vertex 2
        // above the base.
        QVERIFY(t.GetVertex(2).y >= 0);
        // Heron's formula against the exact area.
        const double s = (a + b + c) / 2;
        // For a thin triangle rounding could push the product below zero; the clamp keeps the root
        // from becoming NaN. For 3, 4, 5 it is sqrt(6 * 3 * 2 * 1) = 6.
        const double heron = std::sqrt(std::fmax(0.0, s * (s - a) * (s - b) * (s - c)));
        QVERIFY(std::fabs(t.ComputeArea() - heron) <= 1e-6 * std::max(1.0, heron));
    }
}

void TestPolygons::anglesAndAltitudeFoot()
{
    MTriangle t(5, 3, 4, "T");
    QVERIFY(std::fabs(t.GetAngle1() + t.GetAngle2() + t.GetAngle3() - 180) < 1e-9);
    // Angle 2 lies between the sides of length 3 and 4, opposite the 5.
    QVERIFY(std::fabs(t.GetAngle2() - 90) < 1e-9);
    // There is no fourth angle, and such a number answers 0.
    QCOMPARE(t.GetAngle(4), 0.0);
    // The right angle's foot on the hypotenuse lies at (1.8, 0).
    const double t2 = t.GetAltitudeFootParameter(2);
    // The parameter runs along side 3 from vertex 3 at (5, 0) to vertex 1 at (0, 0), so x = 1.8
    // belongs to t = (5 - 1.8) / 5 = 0.64.
    QVERIFY(t2 > 0 && t2 < 1);
    QVERIFY(std::fabs(t.GetSide3()->PointAt(t2).x - 1.8) < 1e-9);
    // An obtuse triangle: the foot from vertex 2 lies beyond the start of side 3.
    MTriangle obtuse(2, MTriangle::IncludedAngle{30}, 4, "O");
    // Vertex 2 lies at about (3.46, 2) and side 3 runs from (2, 0) to (0, 0), so t = (2 - 3.46) /
    // 2, about -0.73. The parameter is not clamped to the side.
    QVERIFY(obtuse.GetAltitudeFootParameter(2) < 0);
    QCOMPARE(MTriangle().GetAltitudeFootParameter(1), 0.0);
}

void TestPolygons::labels()
{
    MTriangle t(5, 3, 4, "T");
    // A refused side number returns null and adds no label, which the count of 4 below also
    // checks: one kept label and three length labels.
    QVERIFY(!t.LabelSide(4, Word("x"), 20, 40, false));
    MLabel* kept = t.LabelSide(1, Word("a"), 20, 40, true);
    QVERIFY(kept);
    QVERIFY(kept->IsAttached());
    // The attachment is the middle of side 1, halfway between (0, 0) and (1.8, 2.4).
    QVERIFY(Near(kept->GetAttachment(), 0.9, 1.2));
    t.LabelSideLengths(1, 0);
    QCOMPARE(t.GetLabelList()->GetCount(), 4);
    QCOMPARE(t.GetSideCount(), 3);
}

void TestPolygons::rectangles()
{
    // Height 2 and width 3: vertex 1 is the lower left corner, and the outline goes up before it
    // goes across.
    MRectangle r(2, 3, "R");
    QCOMPARE(r.GetVertex(2), MPoint(0, 2));
    QCOMPARE(r.GetVertex(3), MPoint(3, 2));
    QCOMPARE(r.GetPerimeter(), 10.0);
    QCOMPARE(r.ComputeArea(), 6.0);
    QCOMPARE(r.GetCentroid(), MPoint(1.5, 1));
    // These four numbers are left, right, top and bottom. Vertex 1 is here the upper left corner
    // and vertex 3 the lower right, so the numbering starts at another corner than with a height
    // and a width.
    MRectangle corners(0, 2200, 3880, 440, "F");
    QCOMPARE(corners.GetVertex(1), MPoint(0, 3880));
    QCOMPARE(corners.GetVertex(3), MPoint(2200, 440));
    MSquare s(7, "S");
    QCOMPARE(s.GetVertex(3), MPoint(7, 7));
    // A name alone gives a figure without sides; they have to be added afterwards.
    QCOMPARE(MRectangle("E").GetSideCount(), 0);
}

void TestPolygons::recordsRoundTrip_data()
{
    // The table holds functions rather than figures, because the classes differ and a copy into a
    // common base type would lose the derived part. The test owns what the function returns.
    QTest::addColumn<Maker>("make");
    // The figures made from a name alone have no sides, so fill gives them four and a label, which
    // puts a child that is not a side into the record. The makers capture fill by value since they
    // run after this function has returned.
    auto fill = [](MPolygon* p) {
        p->AddVertex(MPoint(0, 0));
        p->AddVertex(MPoint(100, 300));
        p->AddVertex(MPoint(400, 300));
        p->AddVertex(MPoint(500, 0));
        p->LabelSide(2, Word("b"), 30, 40, true);
        return p;
    };
    QTest::newRow("polygon") << Maker([=] { return fill(new MPolygon("P")); });
    QTest::newRow("triangle") << Maker([] {
        auto* t = new MTriangle(5, 3, 4, "T");
        t->LabelSideLengths(1, 0);
        return t;
    });
    QTest::newRow("rectangle") << Maker([] { return new MRectangle(2, 3, "R"); });
    QTest::newRow("square") << Maker([] { return new MSquare(4, "S"); });
    QTest::newRow("parallelogram") << Maker([=] { return fill(new MParallelogram("G")); });
    QTest::newRow("rhombus") << Maker([=] { return fill(new MRhombus("H")); });
    QTest::newRow("trapezoid") << Maker([=] { return fill(new MTrapezoid("Z")); });
    QTest::newRow("quadrilateral") << Maker([=] { return fill(new MQuadrilateral("Q")); });
    QTest::newRow("kite") << Maker([=] { return fill(new MKite("K")); });
}

void TestPolygons::recordsRoundTrip()
{
    QFETCH(Maker, make);
    std::unique_ptr<MShape> figure(make());
    const QByteArray bytes = ObjectBytes(*figure);
    bool thrown = false;
    std::unique_ptr<CObject> back = ReadBack(bytes, &thrown);
    QVERIFY(!thrown);
    auto* polygon = dynamic_cast<MPolygon*>(back.get());
    QVERIFY(polygon);
    // The class is compared first, because a figure read back as its base class could still have
    // the right number of sides.
    QCOMPARE(polygon->GetRuntimeClass(), figure->GetRuntimeClass());
    QCOMPARE(polygon->GetSideCount(), static_cast<MPolygon*>(figure.get())->GetSideCount());
    // Writing the copy again and comparing bytes also covers stored fields that have no accessor
    // in this test.
    QCOMPARE(ObjectBytes(*polygon), bytes);
}

void TestPolygons::leadingVersionWords_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("leadingWords"); // version words before the shape record
    QTest::newRow("polygon") << QByteArray("MPolygon") << 0;
    QTest::newRow("triangle") << QByteArray("MTriangle") << 1;
    QTest::newRow("rectangle") << QByteArray("MRectangle") << 1;
    QTest::newRow("trapezoid") << QByteArray("MTrapezoid") << 1;
    QTest::newRow("kite") << QByteArray("MKite") << 1;
    QTest::newRow("square") << QByteArray("MSquare") << 2;
    QTest::newRow("rhombus") << QByteArray("MRhombus") << 2;
}

void TestPolygons::leadingVersionWords()
{
    QFETCH(QByteArray, className);
    QFETCH(int, leadingWords);
    // The object comes from the class registry by name, so it starts with an empty name and no
    // sides, and the expected record can be put together by hand.
    std::unique_ptr<CObject> made(ClassRegistry::FromName(CString(className.constData()))->CreateObject());
    auto* polygon = dynamic_cast<MPolygon*>(made.get());
    QVERIFY(polygon);
    QCOMPARE(polygon->GetName(), CString());
    // The qualified call bypasses the virtual one and writes the shape's part alone, without the
    // words of the polygon classes.
    const QByteArray shape = Store([&](CArchive& ar) { polygon->MShape::Serialize(ar); });
    QByteArray expected;
    for (int i = 0; i < leadingWords; ++i)
        expected += Bytes().i32(1).data;
    // After the shape come the polygon's version 1 and its side count 0. A square's record is thus
    // 1, 1, shape, 1, 0.
    expected += shape + Bytes().i32(1).i32(0).data;
    QCOMPARE(RecordOf(*polygon), expected);
    // A newer version in any of the version words is refused.
    for (int word = 0; word <= leadingWords; ++word) {
        QByteArray future = expected;
        // The words are four bytes wide. For a kite, with one leading word, word 0 is at byte 0
        // and word 1, the polygon's own version, is at 4 + shape.size().
        const int at = word < leadingWords ? 4 * word : 4 * leadingWords + shape.size();
        future[at] = 2;
        std::unique_ptr<CObject> target(ClassRegistry::FromName(CString(className.constData()))->CreateObject());
        bool refused = false;
        try {
            LoadRecord(future, *target);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
        QVERIFY2(refused, qPrintable(QString::number(word)));
    }
}

void TestPolygons::badSidesAreRefused_data()
{
    QTest::addColumn<int>("sideCount");
    QTest::addColumn<bool>("labelFirst");
    QTest::addColumn<bool>("refused");
    QTest::newRow("as written") << 3 << false << false;
    // A smaller count is valid: the first two children are the sides and the third stays as an
    // ordinary child, so the child count remains 3.
    QTest::newRow("fewer sides than children") << 2 << false << false;
    QTest::newRow("more sides than children") << 5 << false << true;
    // This count must be refused by comparing it with the number of children, before anything is
    // sized or looped by it.
    QTest::newRow("huge count") << 0x7FFFFFFF << false << true;
    QTest::newRow("negative count") << -1 << false << true;
    // The count fits the four children, but the first of them is a label, so the class of the
    // children has to be checked as well.
    QTest::newRow("a label where a side belongs") << 3 << true << true;
}

void TestPolygons::badSidesAreRefused()
{
    QFETCH(int, sideCount);
    QFETCH(bool, labelFirst);
    QFETCH(bool, refused);
    MPolygon p = FromPoints({{0, 0}, {0, 10}, {10, 10}});
    if (labelFirst)
        p.InsertAt(0, new MLabel(Word("L")));
    QByteArray record = RecordOf(p);
    // The side count is the record's last word.
    const QByteArray count = Bytes().i32(sideCount).data;
    record.replace(record.size() - 4, 4, count);
    MPolygon target("T");
    // The target already has a side, so the check after a refused load would notice an old side
    // that is still reachable.
    target.AddVertex(MPoint(1, 1));
    bool thrown = false;
    try {
        LoadRecord(record, target);
    } catch (...) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
    if (thrown) {
        // Nothing half-read is left to use by position.
        QVERIFY(target.GetSideCount() <= target.GetCount());
        QVERIFY(!target.GetSide(1));
    } else {
        QCOMPARE(target.GetSideCount(), sideCount);
        QCOMPARE(target.GetCount(), labelFirst ? 4 : 3);
    }
}

void TestPolygons::accessorsTouchOnlyWhatIsThere()
{
    MPolygon p = FromPoints({{0, 0}, {0, 10}, {10, 10}});
    // Generic shape edits can take sides away behind the polygon's back.
    QVERIFY(p.RemoveAt(1));
    // DetachAt hands the child to the caller, who has to delete it. What remains is the former
    // side 3, now at index 0.
    delete p.DetachAt(0);
    QCOMPARE(p.GetCount(), 1);
    // Sides are found by position, so side 1 is now the former side 3, and the numbers 2 and 3
    // answer null instead of reading past the list.
    QVERIFY(p.GetSide(1));
    QVERIFY(!p.GetSide(2));
    QVERIFY(!p.GetSide(3));
    QVERIFY(std::isfinite(p.GetPerimeter()));
    QVERIFY(std::isfinite(p.ComputeArea()));
    p.SetVertex(1, MPoint(5, 5));
    // Vertex 3 no longer exists, and setting it must do nothing.
    p.SetVertex(3, MPoint(5, 5));
    QCOMPARE(p.GetLongestSide(), 1);
    p.RemoveSides();
    QCOMPARE(p.GetCount(), 0);
    QCOMPARE(p.GetSideCount(), 0);
    // After RemoveSides the numbering starts afresh, so the new vertex becomes side 1 and no old
    // count lingers.
    p.AddVertex(MPoint(1, 2));
    QCOMPARE(p.GetSideCount(), 1);
}

void TestPolygons::copiedChildrenKeepTheirListedClass_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QByteArray>("copiedAs");
    QTest::newRow("polygon") << Maker([] { return new MPolygon(4, 100, "P"); }) << QByteArray("MPolygon");
    QTest::newRow("triangle") << Maker([] { return new MTriangle(5, 3, 4, "T"); }) << QByteArray("MTriangle");
    QTest::newRow("rectangle") << Maker([] { return new MRectangle(2, 3, "R"); }) << QByteArray("MRectangle");
    // Copying a shape remakes its children from a list of classes, and a class that is not listed
    // comes out as a base class. A square therefore turns into a rectangle, and a kite into a
    // polygon.
    QTest::newRow("square as rectangle") << Maker([] { return new MSquare(2, "S"); }) << QByteArray("MRectangle");
    QTest::newRow("parallelogram") << Maker([] { return new MParallelogram("G"); }) << QByteArray("MParallelogram");
    QTest::newRow("rhombus as parallelogram") << Maker([] { return new MRhombus("H"); }) << QByteArray("MParallelogram");
    QTest::newRow("trapezoid") << Maker([] { return new MTrapezoid("Z"); }) << QByteArray("MTrapezoid");
    QTest::newRow("quadrilateral as polygon") << Maker([] { return new MQuadrilateral("Q"); }) << QByteArray("MPolygon");
    QTest::newRow("kite as polygon") << Maker([] { return new MKite("K"); }) << QByteArray("MPolygon");
}

void TestPolygons::copiedChildrenKeepTheirListedClass()
{
    QFETCH(Maker, make);
    QFETCH(QByteArray, copiedAs);
    MShape holder("Holder");
    MShape* figure = make();
    // The holder takes ownership of the figure, so the test does not delete it.
    holder.Add(figure);
    const MShape copy(holder);
    QCOMPARE(copy.GetCount(), 1);
    auto* copied = dynamic_cast<MPolygon*>(copy.GetAt(0));
    QVERIFY(copied);
    QCOMPARE(QByteArray(copied->GetRuntimeClass()->ClassName().GetString()), copiedAs);
    QCOMPARE(copied->GetSideCount(), static_cast<MPolygon*>(figure)->GetSideCount());
    // IsEqual holds even where the class has changed, so it cannot replace the class check above.
    QVERIFY(copied->IsEqual(*figure));
}

void TestPolygons::addCopies()
{
    MShape holder("H");
    const MTriangle t(5, 3, 4, "T");
    const MRectangle r(2, 3, "R");
    const MGeometryGraph g(-5, 5, -5, 5, 1440, 1440, true, true, false, true, "G", 1, 1, false);
    MTriangle* ct = holder.AddTriangleCopy(t);
    MRectangle* cr = holder.AddRectangleCopy(r);
    MGeometryGraph* cg = holder.AddGraphCopy(g);
    QCOMPARE(holder.GetCount(), 3);
    QCOMPARE(ct->GetRuntimeClass(), RUNTIME_CLASS(MTriangle));
    QCOMPARE(cr->GetRuntimeClass(), RUNTIME_CLASS(MRectangle));
    QCOMPARE(cg->GetRuntimeClass(), RUNTIME_CLASS(MGeometryGraph));
    // Equal records show that name, style, children and sides were carried over, while the
    // originals are const and stay untouched. The returned pointers belong to the holder.
    QCOMPARE(RecordOf(*ct), RecordOf(t));
    QCOMPARE(RecordOf(*cr), RecordOf(r));
    QCOMPARE(RecordOf(*cg), RecordOf(g));
}

void TestPolygons::lookAtTriangle()
{
    PagePicture page(2400, 1700);
    MTriangle t(1300, 800, 1000, "ABC");
    // The scaled base is 1820 and the height about 861, which fits the page. The side labels are
    // plain words with the lengths before scaling; measured labels would show 1120 instead of 800.
    t.Scale(1.4);
    t.Move(300, 350);
    t.LabelSide(1, Word("b = 800"), 40, 40, false);
    t.LabelSide(2, Word("c = 1000"), 40, 40, false);
    t.LabelSide(3, Word("a = 1300"), 40, 40, false);
    // The altitude and the corner letters are built from the vertices as they now stand, so Scale
    // and Move have to come first.
    const double foot = t.GetAltitudeFootParameter(2);
    auto* altitude = new MLineSegment(t.GetVertex(2), t.GetSide3()->PointAt(foot), "h");
    altitude->Style().SetPattern(1);
    altitude->Style().SetColour(0x0000FF, 255);
    // The style was set on the segment's group and has to be passed down to the line inside. This
    // happens before the label is added, while the line is the group's one child.
    altitude->PropagateStyle();
    altitude->AddLabel(Word("h"), 1, 0.5, 20, 40, "", false);
    // The triangle takes over the altitude, so there is no delete here.
    t.Add(altitude);
    t.AddRightAngleMark(t.GetVertex(2), t.GetSide3()->PointAt(foot), t.GetVertex(1), 1.0, 0x0000FF, "");
    const char* letters[] = {"A", "B", "C"};
    // The directions from the centroid to the vertices point outward, which puts the letters
    // outside the triangle.
    const MPoint centre = t.GetCentroid();
    for (int i = 1; i <= 3; ++i)
        t.AddLabelAt(Word(letters[i - 1]), t.GetVertex(i), MVector(centre, t.GetVertex(i)), 20, 50, "");
    t.Draw(page.painter.get(), CPoint(0, 0), false);
    QVERIFY(!SaveLookAt(page.image, "triangle-altitude.png").isEmpty());
    QVERIFY(page.InkCount() > 3000);
}

} // namespace PolygonsTest

WS_TEST_MAIN(PolygonsTest::TestPolygons)

#include "tst_Polygons.moc"

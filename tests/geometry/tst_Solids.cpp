// Tests of the solids: prism views, projection and hidden edges, boxes, cones whose sides touch the base,
// stored pyramids, cylinders and spheres, the solids that keep their dimensions and the prism's net.
#include "TestMain.h"
#include "GeometryMetaTypes.h"
#include "GeometryFixtures.h"
#include "LookAt.h"
#include "PropertyScale.h"

#include "ClassRegistry.h"
#include "GeometryUtilities.h"
#include "MCone.h"
#include "MCylinder.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPolygon.h"
#include "MPolygonPrismEx.h"
#include "MPolygonPyramidEx.h"
#include "MPrism.h"
#include "MPyramid.h"
#include "MRectangle.h"
#include "MRectangularPrism.h"
#include "MRectangularPrismEx.h"
#include "MRectangularPyramid.h"
#include "MRectangularPyramidEx.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSphere.h"
#include "MTriangle.h"
#include "MTriangularPrismEx.h"
#include "MTriangularPyramidEx.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace SolidsTest {

// The tolerance is inclusive and applies to x and y separately, so it bounds a square around the
// point rather than a distance. A NaN coordinate makes the result false.
bool Near(const MPoint& p, const MPoint& q, double tolerance = 1e-6)
{
    return std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance;
}

MLabel Word(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), 68);
}

// Only the low four bits of the style word are compared with the dash pattern, so the other bits
// have no effect. A null line, or one without a segment, gives false, so a false result alone
// doesn't show that the line exists.
bool IsDashed(const MLineSegment* s)
{
    return s && s->GetSegment() && (s->GetSegment()->Style().GetStyleWord() & 0xF) == PatternDash;
}

// The order of the points fixes the numbering that the hidden edge tests rely on: the first point
// becomes vertex 1, and side i starts at vertex i.
MPolygon Quad(std::initializer_list<MPoint> points)
{
    MPolygon p("Q");
    for (const MPoint& v : points)
        p.AddVertex(v);
    return p;
}

// Children 0 and 1 of a prism are the projected base and the top, so lateral edge i, counted from
// 1, is child i + 1: edge 1 is child 2. A child of another class gives null.
MLineSegment* Edge(const MPrism& prism, int32_t i)
{
    return dynamic_cast<MLineSegment*>(prism.GetAt(i + 1));
}

// Points along the four quarter arcs of the ellipse.
std::vector<MPoint> EllipseSamples(const MSimpleEllipse& e)
{
    // Quarter q uses control points 3q to 3q + 3, so neighbouring quarters share a point and
    // indices 0 to 12 are read. With 201 samples per quarter the result has 804 points, the joints
    // appearing twice.
    std::vector<MPoint> samples;
    for (int q = 0; q < 4; ++q) {
        for (int i = 0; i <= 200; ++i)
            samples.push_back(BezierPoint(*e.GetPoint(3 * q), *e.GetPoint(3 * q + 1), *e.GetPoint(3 * q + 2),
                                          *e.GetPoint(3 * q + 3), i / 200.0));
    }
    return samples;
}

using Maker = std::function<MShape*()>;

// Qt Test runs the private slots in order of declaration and calls a slot ending in _data first to
// fill the table for the slot of the same name. Because Q_OBJECT stands in a source file, the moc
// output must be included at the end, or the class's meta-object would not link.
class TestSolids : public QObject
{
    Q_OBJECT

private slots:
    void viewProjection();
    void randomPrismViews();
    void givenViews();
    void hiddenEdges_data();
    void hiddenEdges();
    void labelOnVisibleSide();
    void box();
    void coneSidesTouchTheBase();
    void coneLabels();
    void childrenFoundByClass();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void copiesOfSolids_data();
    void copiesOfSolids();
    void triangularPrism();
    void scalingKeepsOrScalesDimensions();
    void reflectedEdgesRunFromTopToBase();
    void factoryNamesAndRecords();
    void netTrianglesMeetTheStrip_data();
    void netTrianglesMeetTheStrip();
    void lookAtSolids();
};

void TestSolids::viewProjection()
{
    QVERIFY(Near(ProjectXYZ(0, 0, 900, 0, 0, 0), MPoint(0, 0)));
    // The fifth argument is the x angle. At 0 degrees the height is seen end-on and collapses into
    // the origin; at 90 degrees all 900 units show along y.
    QVERIFY(Near(ProjectXYZ(0, 0, 900, 0, 90, 0), MPoint(0, 900)));
}

// Passing zero for both angles leaves the choice of view to the constructor. The test reads the
// chosen angles back and rebuilds the expected drawing from them, so it holds for either kind of
// view.
void TestSolids::randomPrismViews()
{
    const MRectangle base(1000, 1500, "R");
    const int cases = PropertyCount(200);
    int upright = 0;
    for (int n = 0; n < cases; ++n) {
        // Seeding inside the loop makes each case independent of the ones before it: case 12 uses
        // seed 13 whatever ran earlier, so the number in a failure message is enough to repeat it.
        std::srand(unsigned(n) + 1);
        MPrism prism(base, 800, 0, 0, "P");
        const double ax = prism.GetViewAngleX();
        const double ay = prism.GetViewAngleY();
        const bool fromAbove = ax != 0;
        // One angle is always zero: a view from above has x between 20 and 65 and y at 0, a
        // sideways view has x at 0 and y between -50 and -20.
        QVERIFY2(fromAbove ? (ax >= 20 && ax <= 65 && ay == 0) : (ay >= -50 && ay <= -20), qPrintable(QString::number(n)));
        // The constructor must pick whole degrees, so rounding may not change either angle.
        QCOMPARE(ax, std::round(ax));
        QCOMPARE(ay, std::round(ay));
        // The bool adds 1 for each view from above. If 200 cases run, the check after the loop
        // accepts 51 to 149 of them, wide enough for chance but not for a choice that nearly
        // always falls one way.
        upright += fromAbove;
        QCOMPARE(prism.GetCount(), 2 + 4);
        QCOMPARE(prism.GetBasePolygon().GetSideCount(), 4);
        // The base projected by the view, turned by 8 degrees only for a sideways view.
        MPolygon expected(base);
        // The projection has to come before the turn, since the 8 degrees are applied to the flat
        // picture and not to the base in space.
        expected.Project3D(0, ax, ay);
        if (!fromAbove)
            expected.Rotate(MPoint(0, 0), 8);
        const MPolygon* projected = prism.GetProjectedBase();
        const MPolygon* top = prism.GetTop();
        QVERIFY(projected && top);
        // The top is the projected base moved by a single offset, the picture of a point 800 above
        // the origin. In a sideways view that offset is turned by the same 8 degrees, otherwise
        // the expected top would drift away from the turned base.
        MPoint offset = ProjectXYZ(0, 0, 800, 0, ax, ay);
        if (!fromAbove)
            offset = MPoint(0, 0).Plus(MVector(offset).Rotated(8));
        for (int32_t i = 1; i <= 4; ++i) {
            QVERIFY(Near(projected->GetVertex(i), expected.GetVertex(i)));
            QVERIFY(Near(top->GetVertex(i), expected.GetVertex(i).Plus(MVector(offset))));
            // Each lateral edge joins a base vertex to the top vertex of the same index.
            QVERIFY(Near(Edge(prism, i)->GetPoint1(), projected->GetVertex(i)));
            QVERIFY(Near(Edge(prism, i)->GetPoint2(), top->GetVertex(i)));
            // The dashes in the drawing and the prism's own answers about hidden lines must agree,
            // for the lateral edges here and for the base sides below.
            QCOMPARE(IsDashed(Edge(prism, i)), prism.IsLateralEdgeHidden(i));
            QCOMPARE(IsDashed(projected->GetSide(i)), prism.IsBaseSideHidden(i));
        }
    }
    // About half of each kind.
    QVERIFY(upright > cases / 4 && upright < 3 * cases / 4);
}

void TestSolids::givenViews()
{
    const MRectangle base(1000, 1500, "R");
    // Only one angle survives. A non-zero y angle wins and the x angle is dropped, so 30 and 15
    // become 0 and 15, while 30 and 0 are kept as given.
    const MPrism sideways(base, 800, 30, 15, "P");
    QCOMPARE(sideways.GetViewAngleX(), 0.0);
    QCOMPARE(sideways.GetViewAngleY(), 15.0);
    const MPrism above(base, 800, 30, 0, "P");
    QCOMPARE(above.GetViewAngleX(), 30.0);
    QCOMPARE(above.GetViewAngleY(), 0.0);
    QCOMPARE(above.GetProjectedBase()->GetName(), CString("P Base"));
    QCOMPARE(above.GetTop()->GetName(), CString("P Top"));
    QCOMPARE(Edge(above, 2)->GetSegment()->GetName(), CString("P Edge 2"));
    // A base without vertices still yields both polygon children, but no lateral edges, so code
    // that counts children can rely on at least two here.
    MPolygon empty("E");
    const MPrism flat(empty, 800, 30, 0, "F");
    QCOMPARE(flat.GetCount(), 2);
    QCOMPARE(flat.GetTop()->GetSideCount(), 0);
}

// The hidden part runs from b to c in index order: the sides on that way are hidden, and of the
// lateral edges only those at vertices strictly between b and c. In the first row the way 1, 2, 3
// hides sides 1 and 2 and edge 2.
void TestSolids::hiddenEdges_data()
{
    QTest::addColumn<MPolygon>("base");
    QTest::addColumn<QVector<int>>("hiddenSides");
    QTest::addColumn<QVector<int>>("hiddenEdges");
    // Seen from above (x angle), the split runs along x: b the leftmost vertex, c the rightmost.
    QTest::newRow("b = 1, c = 3") << Quad({{-100, 0}, {0, 100}, {100, 0}, {0, -100}}) << QVector<int>{1, 2}
                                  << QVector<int>{2};
    // Here the way from b to c wraps past the last index: 3, 4, 1. Sides 3 and 4 are hidden, and
    // vertex 4 is the only one in between.
    QTest::newRow("b = 3, c = 1") << Quad({{100, 0}, {0, -100}, {-100, 0}, {0, 100}}) << QVector<int>{3, 4}
                                  << QVector<int>{4};
    // Neighbouring b and c leave one hidden side and no vertex between them, so no lateral edge is
    // hidden.
    QTest::newRow("b = 1, c = 2") << Quad({{-100, 0}, {100, 10}, {50, 100}, {-50, 100}}) << QVector<int>{1}
                                  << QVector<int>{};
}

void TestSolids::hiddenEdges()
{
    QFETCH(MPolygon, base);
    QFETCH(QVector<int>, hiddenSides);
    QFETCH(QVector<int>, hiddenEdges);
    const MPrism prism(base, 500, 30, 0, "P");
    for (int32_t i = 1; i <= 4; ++i) {
        QCOMPARE(prism.IsBaseSideHidden(i), hiddenSides.contains(i));
        QCOMPARE(IsDashed(prism.GetProjectedBase()->GetSide(i)), hiddenSides.contains(i));
        QCOMPARE(prism.IsLateralEdgeHidden(i), hiddenEdges.contains(i));
        QCOMPARE(IsDashed(Edge(prism, i)), hiddenEdges.contains(i));
        // Hidden edges are also drawn in grey, three equal colour bytes. The colour of the visible
        // ones is not checked.
        if (hiddenEdges.contains(i))
            QCOMPARE(Edge(prism, i)->GetSegment()->Style().GetColour(), 0x646464);
    }
}

void TestSolids::labelOnVisibleSide()
{
    // This is the first base of the hidden edge table, so base sides 1 and 2 are hidden and sides
    // 3 and 4 visible.
    MPrism prism(Quad({{-100, 0}, {0, 100}, {100, 0}, {0, -100}}), 500, 30, 0, "P");
    QVERIFY(prism.LabelPrismSide(1, Word("a"), 20, 2005));
    // Base side 1 is hidden, so its label goes to the matching side of the top. A count of 2 means
    // the side's own segment plus the label.
    QCOMPARE(prism.GetTop()->GetSide(1)->GetCount(), 2);
    QVERIFY(prism.LabelPrismSide(3, Word("b"), 20, 2005));
    QCOMPARE(prism.GetProjectedBase()->GetSide(3)->GetCount(), 2);
    // With 2007 in place of 2005 the label goes to the base side even though it is hidden. The
    // count of 2 also shows that label "a" was not put there earlier.
    QVERIFY(prism.LabelPrismSide(1, Word("c"), 20, 2007));
    QCOMPARE(prism.GetProjectedBase()->GetSide(1)->GetCount(), 2);
    // A side number beyond the base's four sides is refused with a false result.
    QVERIFY(!prism.LabelPrismSide(9, Word("d"), 20, 0));
}

void TestSolids::box()
{
    MRectangularPrism box(2880, 2880, 1440, 10, 70, 0, "Box", false);
    QCOMPARE(box.GetName(), CString("Box"));
    QCOMPARE(box.GetViewAngleX(), 70.0);
    // Unlike a prism made from a polygon, the box leaves the inherited depth at 0 and the stored
    // base empty. Code that needs its shape has to read the projected polygons instead.
    QCOMPARE(box.GetDepth(), 0.0);
    QCOMPARE(box.GetBasePolygon().GetSideCount(), 0);
    QCOMPARE(box.GetCount(), 6);
    // Centred on its centroid before projection: the base's vertex mean stays near the origin.
    const MPoint c = box.GetProjectedBase()->GetCentroid();
    QVERIFY(std::fabs(c.x) < 200 && std::fabs(c.y) < 200);
    // With true as the last argument the constructor draws the x angle itself, between 30 and 80,
    // instead of keeping the 0 passed in. The seed makes the draw repeatable.
    std::srand(7);
    MRectangularPrism random(1000, 1000, 500, 0, 0, 0, "R", true);
    QVERIFY(random.GetViewAngleX() >= 30 && random.GetViewAngleX() <= 80);
    QCOMPARE(random.GetViewAngleY(), 0.0);
}

void TestSolids::coneSidesTouchTheBase()
{
    std::srand(133);
    const int cases = PropertyCount(40);
    for (int n = 0; n < cases; ++n) {
        const double height = RandomIn(500, 3000);
        const double radius = RandomIn(200, 1500);
        // Case 0 passes a view of zero, which makes the cone choose its own angle. The range check
        // that follows therefore covers chosen and given angles alike.
        const double view = n == 0 ? 0.0 : RandomIn(30, 80);
        MCone cone(height, radius, view, "K");
        QVERIFY(cone.GetViewAngle() >= 30 && cone.GetViewAngle() <= 80);
        // An apex seen inside its own base has no tangent to draw.
        const double a = cone.GetViewAngle() * 3.14159265358979323846 / 180;
        // On the page the apex stands height * sin(a) from the base's centre, and the ellipse
        // reaches radius * cos(a) in that direction. The factor 1.2 also leaves out cones close to
        // the limit. Height 500, radius 1500 at 30 degrees gives 250 against about 1559 and is
        // skipped; 2000 and 1000 at 60 degrees gives about 1732 against 600 and is tested.
        if (height * std::sin(a) < 1.2 * radius * std::cos(a))
            continue;
        const MSimpleEllipse* base = cone.GetBase();
        QVERIFY(base);
        const std::vector<MPoint> samples = EllipseSamples(*base);
        for (int childIndex : {1, 2}) {
            auto* side = dynamic_cast<MLineSegment*>(cone.GetAt(childIndex));
            QVERIFY(side);
            // The two sides run in one stroke, from the base up to the apex and down again, so the
            // first touches the base with its start and the second with its end.
            const MPoint touch = childIndex == 1 ? side->GetPoint1() : side->GetPoint2();
            double nearest = 1e300;
            double above = 0;
            double below = 0;
            // The cross product of the side's direction with the way to a sample has one sign on
            // each side of the line. For a tangent, one of the two extremes stays near zero; a
            // line cutting through the base would leave both large.
            const MVector d = side->Direction();
            for (const MPoint& s : samples) {
                nearest = std::min(nearest, PointDistance(s, touch));
                const MVector v(side->GetPoint1(), s);
                const double cross = d.x * v.y - d.y * v.x;
                above = std::max(above, cross);
                below = std::min(below, cross);
            }
            // The touching point lies on the base and the whole base on one side of the line.
            const double tolerance = 0.01 * radius;
            // The allowance of one percent of the radius covers the gaps between samples. At
            // radius 1000 they lie about 8 apart at the widest, so the nearest one is within about
            // 4 of a true touching point, below the limit of 10.
            QVERIFY2(nearest < tolerance, qPrintable(QString::number(n)));
            QVERIFY2(std::min(above, -below) < tolerance, qPrintable(QString::number(n)));
        }
    }
}

void TestSolids::coneLabels()
{
    MCone cone(2000, 1000, 60, "K");
    QCOMPARE(cone.GetBaseCentre(), cone.GetBase()->Centre());
    MLabel* side = cone.LabelLeftSide(Word("s"));
    QVERIFY(side);
    MLabel* inside = cone.AddRadiusLabel(Word("r"));
    QVERIFY(inside);
    // The base and two sides make three children and the radius line is the fourth. The label of
    // the left side doesn't raise the count, and the radius label is held by the radius line,
    // whose own count is 2.
    QCOMPARE(cone.GetCount(), 4);
    MLineSegment* radius = dynamic_cast<MLineSegment*>(cone.GetAt(3));
    QVERIFY(radius && IsDashed(radius));
    QCOMPARE(radius->GetSegment()->GetName(), CString("K Radius"));
    QCOMPARE(radius->GetCount(), 2);
    // Too small a base for the label: it goes to the end of a leader.
    MCone small(300, 60, 60, "S");
    QVERIFY(small.AddRadiusLabel(Word("radius 12 cm")));
    // This cast guards the next line: QVERIFY leaves the test if child 4 is missing or is not a
    // shape, before it is dereferenced.
    QVERIFY(dynamic_cast<MShape*>(small.GetAt(4)));
    QCOMPARE(small.GetAt(4)->GetRuntimeClass()->ClassName(), CString("MBezierFigure"));
}

void TestSolids::childrenFoundByClass()
{
    // A cone made without arguments has no base or sides. Its lookups must then answer with the
    // origin or null instead of reaching for children that are not there.
    MCone empty;
    QCOMPARE(empty.GetBaseCentre(), MPoint(0, 0));
    QVERIFY(!empty.AddRadiusLine(""));
    QVERIFY(!empty.AddRadiusLabel(Word("r")));
    QVERIFY(!empty.LabelLeftSide(Word("s")));
    // A first child of the wrong class counts the same as no base at all.
    empty.Add(new MLabel(Word("not an ellipse")));
    QCOMPARE(empty.GetBaseCentre(), MPoint(0, 0));

    MPyramid pyramid;
    QCOMPARE(pyramid.GetApex(), MPoint(0, 0));
    // The apex is the second point of the edge that follows the base. A label in that place is no
    // edge, so the answer stays at the origin until the label is removed and a real line takes
    // index 1.
    pyramid.Add(new MPolygon("Base"));
    pyramid.Add(new MLabel(Word("not an edge")));
    QCOMPARE(pyramid.GetApex(), MPoint(0, 0));
    pyramid.RemoveAt(1);
    pyramid.Add(new MLineSegment(MPoint(0, 0), MPoint(30, 400), "Edge"));
    QCOMPARE(pyramid.GetApex(), MPoint(30, 400));

    MPrism prism;
    // Without projected polygons nothing is hidden and nothing can be labelled, so both calls
    // return false.
    QVERIFY(!prism.IsBaseSideHidden(1));
    QVERIFY(!prism.LabelPrismSide(1, Word("a"), 10, 2007));
}

// The rows hold functions that make the solids, not the solids themselves, so each one is built
// only when its row runs and the test can own and delete it.
void TestSolids::recordsRoundTrip_data()
{
    QTest::addColumn<Maker>("make");
    QTest::newRow("prism") << Maker([] { return new MPrism(MTriangle(5, 3, 4, "T"), 300, 40, 0, "P"); });
    QTest::newRow("box") << Maker([] { return new MRectangularPrism(900, 1200, 600, 10, 70, 0, "B", false); });
    QTest::newRow("cone") << Maker([] {
        auto* c = new MCone(1500, 600, 55, "K");
        c->AddRadiusLabel(Word("r"));
        return c;
    });
    // The stored base polygon and the polygon child are separate data. Giving them different
    // contents makes the record carry both.
    QTest::newRow("pyramid") << Maker([] {
        auto* p = new MPyramid("Y");
        p->SetHeight(900);
        p->SetViewAngle(20);
        p->BasePolygon().AddVertex(MPoint(1, 2));
        p->Add(new MPolygon(4, 300, "Base"));
        p->Add(new MLineSegment(MPoint(0, 0), MPoint(150, 900), "E"));
        return p;
    });
    QTest::newRow("rectangular pyramid") << Maker([] { return new MRectangularPyramid("Y"); });
    QTest::newRow("cylinder") << Maker([] {
        auto* c = new MCylinder("C");
        c->SetHeight(3);
        c->SetRadius(4);
        c->SetViewAngle(5);
        return c;
    });
    QTest::newRow("sphere") << Maker([] {
        auto* s = new MSphere("S");
        s->SetRadius(4);
        return s;
    });
    QTest::newRow("triangular prism ex") << Maker([] { return new MTriangularPrismEx(300, 400, 500, 700, "T"); });
    QTest::newRow("polygon prism ex") << Maker([] { return new MPolygonPrismEx("P"); });
    QTest::newRow("rectangular prism ex") << Maker([] { return new MRectangularPrismEx("P"); });
    QTest::newRow("triangular pyramid ex") << Maker([] {
        auto* p = new MTriangularPyramidEx("T");
        // Four different values matter here: if loading took the fields in another order than
        // saving, writing the object again would give other bytes.
        p->SetDimensions(1, 2, 3, 4);
        return p;
    });
    QTest::newRow("polygon pyramid ex") << Maker([] { return new MPolygonPyramidEx("P"); });
    QTest::newRow("rectangular pyramid ex") << Maker([] { return new MRectangularPyramidEx("P"); });
}

// Fields are not compared one by one. The loaded object is written again and must give the same
// bytes, which covers whatever the record holds, children included.
void TestSolids::recordsRoundTrip()
{
    QFETCH(Maker, make);
    std::unique_ptr<MShape> solid(make());
    const QByteArray bytes = ObjectBytes(*solid);
    bool thrown = false;
    std::unique_ptr<CObject> back = ReadBack(bytes, &thrown);
    QVERIFY(!thrown);
    QVERIFY(back);
    QCOMPARE(back->GetRuntimeClass(), solid->GetRuntimeClass());
    QCOMPARE(ObjectBytes(*back), bytes);
    // A record cut anywhere gives the archive's error, never a crash.
    for (int cut = 2; cut < bytes.size(); cut += 7) {
        // Prefixes start at 2 bytes and grow by 7, so the full record is never among them. A
        // record of 100 bytes is tried at 2, 9 and so on up to 93, 14 cuts in all.
        std::unique_ptr<CObject> partial = ReadBack(bytes.left(cut), &thrown);
        QVERIFY2(thrown, qPrintable(QString("cut %1 of %2").arg(cut).arg(bytes.size())));
    }
}

// The second column is the class expected of the copy. The Ex solids come out as plain MPrism or
// MPyramid, so a copy can't be cast back to its Ex class.
void TestSolids::copiesOfSolids_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QByteArray>("copiedAs");
    QTest::newRow("prism") << Maker([] { return new MPrism("P"); }) << QByteArray("MPrism");
    QTest::newRow("box") << Maker([] { return new MRectangularPrism("B"); }) << QByteArray("MRectangularPrism");
    QTest::newRow("pyramid") << Maker([] { return new MPyramid("Y"); }) << QByteArray("MPyramid");
    QTest::newRow("rectangular pyramid") << Maker([] { return new MRectangularPyramid("Y"); })
                                         << QByteArray("MRectangularPyramid");
    QTest::newRow("cone") << Maker([] { return new MCone(100, 50, 60, "K"); }) << QByteArray("MCone");
    QTest::newRow("cylinder") << Maker([] { return new MCylinder("C"); }) << QByteArray("MCylinder");
    QTest::newRow("sphere") << Maker([] { return new MSphere("S"); }) << QByteArray("MSphere");
    QTest::newRow("prism ex as prism") << Maker([] { return new MTriangularPrismEx(3, 4, 5, 6, "T"); })
                                       << QByteArray("MPrism");
    QTest::newRow("polygon prism ex") << Maker([] { return new MPolygonPrismEx("P"); }) << QByteArray("MPrism");
    QTest::newRow("box ex as prism") << Maker([] { return new MRectangularPrismEx("B"); }) << QByteArray("MPrism");
    QTest::newRow("pyramid ex as pyramid") << Maker([] { return new MTriangularPyramidEx("T"); })
                                           << QByteArray("MPyramid");
    QTest::newRow("rectangular pyramid ex") << Maker([] { return new MRectangularPyramidEx("R"); })
                                            << QByteArray("MPyramid");
    QTest::newRow("polygon pyramid ex") << Maker([] { return new MPolygonPyramidEx("R"); }) << QByteArray("MPyramid");
}

void TestSolids::copiesOfSolids()
{
    QFETCH(Maker, make);
    QFETCH(QByteArray, copiedAs);
    // The solid is copied as the child of a shape, because copying the holder is what decides the
    // class of the new child.
    MShape holder("H");
    MShape* solid = make();
    holder.Add(solid);
    const MShape copy(holder);
    QCOMPARE(copy.GetAt(0)->GetRuntimeClass()->ClassName(), CString(copiedAs.constData()));
    // The drawn children must survive the copy even where the class changes to its base.
    QCOMPARE(static_cast<MShape*>(copy.GetAt(0))->GetCount(), solid->GetCount());
}

void TestSolids::triangularPrism()
{
    // The seed is set once before the loop, so each prism's view depends on the draws made for the
    // earlier ones.
    std::srand(134);
    for (int n = 0; n < PropertyCount(20); ++n) {
        MTriangularPrismEx prism(3, 4, 5, 1440, "T");
        QCOMPARE(prism.GetName(), CString("T"));
        const MPolygon& base = prism.GetBasePolygon();
        QCOMPARE(base.GetSideCount(), 3);
        QVERIFY(std::fabs(base.GetSide(1)->Length() - 3) < 1e-9);
        QVERIFY(std::fabs(base.GetSide(2)->Length() - 4) < 1e-9);
        QVERIFY(std::fabs(base.GetSide(3)->Length() - 5) < 1e-9);
        QVERIFY(prism.GetViewAngleX() >= 45 && prism.GetViewAngleX() <= 75);
        QCOMPARE(prism.GetViewAngleY(), 0.0);
        // Two polygons and three lateral edges. The edges carry the prism's name, but the
        // projected base is called just "Base", unlike the "P Base" of a prism made from a
        // polygon.
        QCOMPARE(prism.GetCount(), 5);
        QCOMPARE(Edge(prism, 1)->GetSegment()->GetName(), CString("T Edge 1"));
        QCOMPARE(prism.GetProjectedBase()->GetName(), CString("Base"));
    }
}

// The solids differ in what Scale does to the dimensions they keep, and callers depend on the
// difference. The triangular pyramid doubles its sides and its pyramid height, 4 to 8, along with
// the inherited height.
void TestSolids::scalingKeepsOrScalesDimensions()
{
    MTriangularPyramidEx t("T");
    t.SetDimensions(1, 2, 3, 4);
    t.SetHeight(10);
    t.Scale(2);
    QCOMPARE(t.GetSide1(), 2.0);
    QCOMPARE(t.GetSide3(), 6.0);
    QCOMPARE(t.GetPyramidHeight(), 8.0);
    QCOMPARE(t.GetHeight(), 20.0);

    MRectangularPyramidEx r("R");
    r.SetLength(5);
    r.SetPyramidHeight(7);
    r.SetHeight(10);
    r.Add(new MLineSegment(MPoint(0, 0), MPoint(10, 10), "E"));
    // Here the inherited height and the drawn line double, while the kept length 5 and pyramid
    // height 7 stay as they were set.
    r.Scale(2);
    QCOMPARE(r.GetHeight(), 20.0);
    QCOMPARE(r.GetLength(), 5.0);
    QCOMPARE(r.GetPyramidHeight(), 7.0);
    QCOMPARE(static_cast<MLineSegment*>(r.GetAt(0))->GetPoint2(), MPoint(20, 20));

    MTriangularPrismEx p(3, 4, 5, 100, "P");
    // The triangular prism keeps both its side lengths and its depth, whatever the factor.
    p.Scale(3);
    QCOMPARE(p.GetSide1(), 3.0);
    QCOMPARE(p.GetPrismDepth(), 100.0);
    QCOMPARE(p.GetDepth(), 100.0);
}

// Reflecting turns the lateral edges round: a new prism's edges start at the base, but after one
// reflection they start at the top. Code that reads their end points can't assume either
// direction.
void TestSolids::reflectedEdgesRunFromTopToBase()
{
    MTriangularPrismEx prism(300, 400, 500, 600, "T");
    // The mirror line from (0, 0) to (0, 100) is the y axis.
    prism.Reflect(MSimpleLineSegment(0, 0, 0, 100));
    const MPolygon* base = prism.GetProjectedBase();
    const MPolygon* top = prism.GetTop();
    // All vertices are searched, so the check doesn't depend on edge and vertex still sharing an
    // index after the reflection.
    auto isVertexOf = [](const MPolygon* p, const MPoint& v) {
        for (int32_t i = 1; i <= p->GetSideCount(); ++i) {
            if (Near(p->GetVertex(i), v))
                return true;
        }
        return false;
    };
    for (int32_t i = 1; i <= 3; ++i) {
        QVERIFY(isVertexOf(top, Edge(prism, i)->GetPoint1()));
        QVERIFY(isVertexOf(base, Edge(prism, i)->GetPoint2()));
    }
    // Edges taken away or replaced by other children are skipped.
    prism.RemoveAt(4);
    // Removing child 4 leaves four children, and the label then moves the two remaining edges to 3
    // and 4. The reflection meets a label where the first edge used to be and must leave the count
    // at 5.
    prism.InsertAt(2, new MLabel(Word("x")));
    prism.Reflect(MSimpleLineSegment(0, 0, 0, 100));
    QCOMPARE(prism.GetCount(), 5);
}

void TestSolids::factoryNamesAndRecords()
{
    std::unique_ptr<CObject> made(ClassRegistry::FromName("MPolygonPyramidEx")->CreateObject());
    auto* pyramid = dynamic_cast<MPolygonPyramidEx*>(made.get());
    QVERIFY(pyramid);
    // The " Ex" suffix on an empty name loses its blank, as every element name is trimmed.
    QCOMPARE(pyramid->GetName(), CString("Ex"));
    QCOMPARE(pyramid->GetRuntimeClass()->BaseClassName(), CString("MPyramid"));
    // The qualified call bypasses the virtual one and writes only the MPyramid part, so its length
    // marks where the class's own fields begin.
    const QByteArray pyramidForm = Store([&](CArchive& ar) { pyramid->MPyramid::Serialize(ar); });
    // The own part of a fresh object is the version 1 followed by an integer, two doubles and an
    // integer, all zero: 28 bytes after the pyramid part.
    QCOMPARE(RecordOf(*pyramid), pyramidForm + Bytes().i32(1).i32(0).f64(0).f64(0).i32(0).data);
    QVERIFY(!ClassRegistry::FromName("MPrismEx"));
    QVERIFY(!ClassRegistry::FromName("MPyramidEx"));
    // A newer version word of the own part is refused before the fields are read.
    QByteArray future = RecordOf(*pyramid);
    // The own part starts right behind the pyramid part, so this changes the first byte of its
    // version word from 1 to 2.
    future[pyramidForm.size()] = 2;
    bool refused = false;
    try {
        LoadRecord(future, *pyramid);
    } catch (...) {
        refused = true;
    }
    QVERIFY(refused);
}

void TestSolids::netTrianglesMeetTheStrip_data()
{
    QTest::addColumn<bool>("randomSides");
    QTest::newRow("longest side") << false;
    QTest::newRow("random sides") << true;
}

void TestSolids::netTrianglesMeetTheStrip()
{
    QFETCH(bool, randomSides);
    std::srand(1341);
    const MLabel none;
    for (int n = 0; n < PropertyCount(30); ++n) {
        const double s1 = RandomIn(300, 1500);
        const double s2 = RandomIn(300, 1500);
        // The third side stays at least 50 inside the limits of the triangle inequality, so the
        // triangle never becomes flat. Sides of 1000 and 400 allow 650 to 1350.
        const double s3 = RandomIn(std::fabs(s1 - s2) + 50, s1 + s2 - 50);
        MTriangularPrismEx prism(s1, s2, s3, RandomIn(500, 2000), "T");
        MShape* strip = nullptr;
        MShape triangles("Copies");
        std::unique_ptr<MShape> net(
            prism.BuildNet(Word("a"), Word("b"), Word("c"), Word("d"), Word("h"), 1, randomSides, &strip, &triangles));
        // The caller owns the strip handed back through the pointer. It is taken over before the
        // first check, because a failing QVERIFY returns at once and would leak it.
        std::unique_ptr<MShape> stripOwner(strip);
        QVERIFY(net && strip);
        QCOMPARE(strip->GetCount(), 3);
        QCOMPARE(triangles.GetCount(), 2);
        // Three rectangles, two triangles, the altitude and its right-angle mark.
        QCOMPARE(net->GetCount(), 7);
        // All four edges of each of the three rectangles are collected, twelve in total, since
        // with random sides a triangle may sit on any of them.
        std::vector<std::pair<MPoint, MPoint>> stripEdges;
        for (int r = 0; r < 3; ++r) {
            auto* rectangle = dynamic_cast<MRectangle*>(net->GetAt(r));
            QVERIFY(rectangle);
            for (int32_t i = 1; i <= 4; ++i)
                stripEdges.emplace_back(rectangle->GetSide(i)->GetPoint1(), rectangle->GetSide(i)->GetPoint2());
        }
        for (int t = 3; t <= 4; ++t) {
            auto* triangle = dynamic_cast<MTriangle*>(net->GetAt(t));
            QVERIFY(triangle);
            // Some side of the triangle lies on an edge of the strip.
            bool meets = false;
            for (int32_t i = 1; i <= 3 && !meets; ++i) {
                const MPoint a = triangle->GetSide(i)->GetPoint1();
                const MPoint b = triangle->GetSide(i)->GetPoint2();
                for (const auto& e : stripEdges) {
                    // Both ends must match, so the whole side has to lie on the edge and not just
                    // touch it. Either direction counts, as the two shapes may run opposite ways.
                    // The tolerance grows with the size: at s1 = 1500 it is 0.0015.
                    if ((Near(a, e.first, 1e-6 * s1) && Near(b, e.second, 1e-6 * s1)) ||
                        (Near(a, e.second, 1e-6 * s1) && Near(b, e.first, 1e-6 * s1)))
                        meets = true;
                }
            }
            QVERIFY2(meets, qPrintable(QString::number(n)));
        }
    }
    // With 2 in place of the 1 used above, BuildNet makes no net and returns null.
    QVERIFY(!MTriangularPrismEx(3, 4, 5, 6, "T").BuildNet(none, none, none, none, none, 2, false));
}

void TestSolids::lookAtSolids()
{
    // Half a pixel per page unit.
    PagePicture page(4700, 1900);
    // The negative height makes y grow upwards, with 3800 at the top edge and 0 at the bottom, so
    // the solids are drawn in page coordinates without a flip of their own.
    page.painter->setWindow(0, 3800, 9400, -3800);
    std::srand(5);
    MRectangularPrism box(1400, 2000, 1000, 10, 60, 0, "Box", false);
    box.LabelPrismSide(1, Word("14"), 30, 2005);
    box.LabelPrismSide(2, Word("20"), 30, 2005);
    MCone cone(2000, 700, 65, "Cone");
    cone.AddRadiusLabel(Word("r"));
    cone.LabelLeftSide(Word("s"));
    MTriangularPrismEx prism(900, 1200, 1500, 1500, "T");
    std::unique_ptr<MShape> net(prism.BuildNet(Word("9"), Word("12"), Word("15"), Word("15"), Word("h"), 1, false));
    box.DrawAt(page.painter.get(), CPoint(300, 3300), false);
    cone.DrawAt(page.painter.get(), CPoint(3300, 3300), false);
    net->DrawAt(page.painter.get(), CPoint(5200, 3600), false);
    // The picture is saved for a person to look at. The test itself only asks that it was written
    // and, through the ink count, that the page is far from blank.
    QVERIFY(!SaveLookAt(page.image, "solids.png").isEmpty());
    QVERIFY(page.InkCount() > 5000);
}

} // namespace SolidsTest

WS_TEST_MAIN(SolidsTest::TestSolids)

#include "tst_Solids.moc"

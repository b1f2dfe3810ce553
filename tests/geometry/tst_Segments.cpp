// Tests of the segment figure and the decorations of shapes: arrowheads, right-angle brackets, labels
// beside points and segments, length labels, perpendiculars, records and edited child lists.
#include "TestMain.h"
#include "GeometryMetaTypes.h"
#include "GeometryFixtures.h"
#include "LookAt.h"

#include "ClassRegistry.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MLoadingFutureVersionException.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace SegmentsTest {

// The default tolerance is wide because the arrowhead's expected vertices are written with two
// decimals; the other checks pass a tighter one.
bool Near(const MPoint& p, double x, double y, double tolerance = 0.01)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

MLabel Word(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), 68);
}

// This is the radius of the circle around the label's box: a box of 60 by 80 gives 50. The factors
// are converted to double before the multiplication so that large sizes cannot overflow an int.
double HalfDiagonal(const MLabel& label)
{
    const CPoint size = label.GetSize();
    return 0.5 * std::sqrt(double(size.x) * size.x + double(size.y) * size.y);
}

// Returns -1 both for a null label and for one without a number. The expected values in
// lengthLabels are positive, so -1 cannot be mistaken for one of them.
double LabelValue(const MLabel* label)
{
    double v = -1;
    return label && label->GetMaxValue(v) ? v : -1;
}

// The rows of a table test come from the slot with the same name and the suffix _data. Q_OBJECT in
// this .cpp file depends on the .moc include at its end.
class TestSegments : public QObject
{
    Q_OBJECT

private slots:
    void arrowheadVertices();
    void arrowheadDirectionLength_data();
    void arrowheadDirectionLength();
    void rightAngleMark();
    void labelAtPoint_data();
    void labelAtPoint();
    void segmentNamesAndRecord();
    void queries();
    void arrows_data();
    void arrows();
    void segmentLabels_data();
    void segmentLabels();
    void lengthLabels_data();
    void lengthLabels();
    void perpendiculars_data();
    void perpendiculars();
    void withoutSegment_data();
    void withoutSegment();
    void decorationsMoveTogether();
    void lookAtDecoratedSegment();
    void randomArrowsKeepTheirDistances();
};

void TestSegments::arrowheadVertices()
{
    MShape shape("S");
    // The arrow points along +x with its tip at the origin, so the vertices below can be read
    // directly as distances behind the tip. The blanks around the name are trimmed.
    MSimplePolygon* head = shape.AddArrowhead(MPoint(0, 0), MVector(1, 0), 1.0, "  Head ");
    QCOMPARE(shape.GetCount(), 1);
    QCOMPARE(shape.GetAt(0), head);
    QCOMPARE(head->GetName(), CString("Head"));
    QCOMPARE(head->GetFilled(), 1);
    QCOMPARE(head->Style().GetWidth(), 10);
    QCOMPARE(head->Style().GetStyleWord(), 0x2100);
    QCOMPARE(head->Style().GetColour(), 0);
    QCOMPARE(head->Style().GetAlpha(), 255);
    const std::vector<MPoint> p = head->Points();
    QCOMPARE(int(p.size()), 6);
    // Vertex 0 is the tip and vertex 3 the notch on the shaft; 1 and 5 as well as 2 and 4 are
    // mirror images about the shaft. Other tests here use the indices 0 and 3, so the order is
    // part of the contract.
    QVERIFY(Near(p[0], 0, 0));
    QVERIFY(Near(p[1], -52.87, -15.16));
    QVERIFY(Near(p[2], -87.58, -30.62));
    QVERIFY(Near(p[3], -64, 0));
    QVERIFY(Near(p[4], -87.58, 30.62));
    QVERIFY(Near(p[5], -52.87, 15.16));
}

void TestSegments::arrowheadDirectionLength_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("size");
    QTest::newRow("long vector") << 0.0 << 250.0 << 2.0;
    // A very short vector still has a direction and must not be treated like the zero vector.
    QTest::newRow("short vector") << 0.0 << 1e-6 << 2.0;
    QTest::newRow("diagonal") << -3.0 << -3.0 << 0.5;
}

void TestSegments::arrowheadDirectionLength()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, size);
    MShape a;
    MShape b;
    const MPoint tip(100, 200);
    const std::vector<MPoint> p = a.AddArrowhead(tip, MVector(dx, dy), size, "")->Points();
    // The second head uses the normalized vector, so equal vertices mean that the vector's length
    // has no influence on the head's size.
    const std::vector<MPoint> q = b.AddArrowhead(tip, MVector(dx, dy).Normalized(), size, "")->Points();
    for (size_t i = 0; i < p.size(); ++i)
        QVERIFY(Near(p[i], q[i].x, q[i].y, 1e-9));
    // The notch lies on the shaft, 64 size units behind the tip.
    const MVector u = MVector(dx, dy).Normalized();
    // With size 2, tip (100, 200) and direction (0, 1) the notch is at (100, 72).
    QVERIFY(Near(p[3], tip.x - 64 * size * u.x, tip.y - 64 * size * u.y, 1e-9));

    MShape degenerate;
    // A zero vector gives no direction, so the vertices all fall on the tip rather than becoming
    // NaN.
    for (const MPoint& v : degenerate.AddArrowhead(tip, MVector(0, 0), size, "")->Points())
        QVERIFY(Near(v, tip.x, tip.y, 1e-9));
}

void TestSegments::rightAngleMark()
{
    MShape shape("S");
    // The middle point is the corner, and the points before and after it say where the arms go.
    // The bracket's two parts start 140 along each arm and meet at (140, 140).
    MShape* mark = shape.AddRightAngleMark(MPoint(1000, 0), MPoint(0, 0), MPoint(0, 1000), 1.0, 0x0000FF, "R");
    QCOMPARE(shape.GetAt(0), static_cast<MGeometryElement*>(mark));
    QCOMPARE(mark->GetName(), CString("R"));
    QCOMPARE(mark->GetCount(), 2);
    auto* one = dynamic_cast<MSimpleLineSegment*>(mark->GetAt(0));
    auto* two = dynamic_cast<MSimpleLineSegment*>(mark->GetAt(1));
    QVERIFY(one && two);
    QCOMPARE(one->GetName(), CString("R Part 1"));
    QCOMPARE(two->GetName(), CString("R Part 2"));
    QVERIFY(Near(one->GetStart(), 140, 0, 1e-9));
    QVERIFY(Near(one->GetEnd(), 140, 140, 1e-9));
    QVERIFY(Near(two->GetStart(), 0, 140, 1e-9));
    QVERIFY(Near(two->GetEnd(), 140, 140, 1e-9));
    for (MSimpleLineSegment* leaf : {one, two}) {
        QCOMPARE(leaf->Style().GetColour(), 0x0000FF);
        QCOMPARE(leaf->Style().GetAlpha(), 255);
        QCOMPARE(leaf->Style().GetWidth(), 10);
    }
    // Arms of any length give the same bracket; size scales it.
    MShape other;
    MShape* big = other.AddRightAngleMark(MPoint(0, -5), MPoint(0, 0), MPoint(-7, 0), 2.0, 0, "");
    // The arms are 5 and 7 long, shorter than the bracket itself, and still serve only as
    // directions: size 2 gives 2 * 140 = 280 along each.
    QVERIFY(Near(static_cast<MSimpleLineSegment*>(big->GetAt(0))->GetEnd(), -280, -280, 1e-9));
}

void TestSegments::labelAtPoint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("pastDiagonal");
    QTest::addColumn<int>("placement");  // -1: chosen from the direction
    QTest::newRow("mode 7, no distance") << 7 << 0.0 << false << 128;
    QTest::newRow("mode 40, distance 30") << 40 << 30.0 << false << 128;
    // Mode 45 stores no direction in the label, whereas the other rows keep the unit vector.
    QTest::newRow("mode 45") << 45 << 20.0 << true << 0x44;
    QTest::newRow("mode 50") << 50 << 20.0 << true << -1;
}

void TestSegments::labelAtPoint()
{
    QFETCH(int, mode);
    QFETCH(double, distance);
    QFETCH(bool, pastDiagonal);
    QFETCH(int, placement);
    MShape shape;
    const MLabel word = Word("AB");
    const MPoint point(500, 500);
    MLabel* label = shape.AddLabelAt(word, point, MVector(0, -3), distance, mode, " L ");
    QCOMPARE(shape.GetCount(), 1);
    QCOMPARE(label->GetName(), CString("L"));
    // The reach is 10 plus the distance, and in modes 45 and 50 also half the label's diagonal, so
    // that the box clears the point whatever the direction. Mode 40 with distance 30 puts the
    // anchor 40 below the point, at (500, 460). The vector (0, -3) counts as a direction; its
    // length does not multiply the reach.
    const double reach = (pastDiagonal ? HalfDiagonal(word) : 0.0) + 10.0 + distance;
    QVERIFY(Near(label->GetAnchor(), 500, 500 - reach, 1e-9));
    if (placement >= 0)
        QCOMPARE(label->GetPlacement(), placement);
    else
        QCOMPARE(label->GetDirection().y, -1.0);
    if (mode == 45)
        QCOMPARE(label->GetDirection().Length(), 0.0);
    else
        QVERIFY(Near(MPoint(label->GetDirection().x, label->GetDirection().y), 0, -1, 1e-12));
    MShape unnamed;
    // AddLabelAt leaves an empty name empty, unlike the segment's AddLabel, which makes up a name
    // from the group's.
    QCOMPARE(unnamed.AddLabelAt(word, point, MVector(1, 0), 0, 7, "")->GetName(), CString());
}

void TestSegments::segmentNamesAndRecord()
{
    // The given name goes to the line inside, and the figure itself gets the suffix Group. An
    // empty name gives plain "Group" without a leading blank.
    MLineSegment s(0, 0, 1000, 0, "AB");
    QCOMPARE(s.GetName(), CString("AB Group"));
    QCOMPARE(s.GetVerticalAlignment(), 1);
    QCOMPARE(s.GetCount(), 1);
    QVERIFY(s.GetSegment());
    QCOMPARE(s.GetSegment()->GetName(), CString("AB"));
    QCOMPARE(MLineSegment(MPoint(0, 0), MPoint(1, 1), "").GetName(), CString("Group"));

    CRuntimeClass* record = ClassRegistry::FromName(CString("MLineSegment"));
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString("MShape"));
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<CObject> made(record->CreateObject());
    auto* fresh = dynamic_cast<MLineSegment*>(made.get());
    QVERIFY(fresh);
    QCOMPARE(fresh->GetName(), CString("Group"));
    // An object from the class factory has no line until a record is loaded into it, so the
    // accessors have to cope with null.
    QVERIFY(!fresh->GetSegment());

    s.AddArrows(1.0, true);
    s.AddLengthLabel(1, 0, 1, 0);
    const QByteArray bytes = ObjectBytes(s);
    std::unique_ptr<CObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<MLineSegment*>(back.get());
    QVERIFY(read);
    // The line has to be found again among the children that were read, since the points and the
    // length all depend on it.
    QVERIFY(read->GetSegment());
    QCOMPARE(read->GetPoint1(), s.GetPoint1());
    QCOMPARE(read->GetPoint2(), s.GetPoint2());
    // The children are the line, two arrowheads and the length label.
    QCOMPARE(read->GetCount(), 4);
    QCOMPARE(ObjectBytes(*read), bytes);
    // The shape record, then the segment's schema.
    QCOMPARE(RecordOf(s).right(4), Bytes().i32(1).data);

    QByteArray future = RecordOf(s);
    // The segment's version is the last four bytes, and changing the first of them raises it above
    // 1.
    future[future.size() - 4] = 2;
    MLineSegment target;
    QVERIFY_EXCEPTION_THROWN(LoadRecord(future, target), MLoadingFutureVersionException);

    // A copy has its own leaf.
    MLineSegment copy(s);
    // Changing the copy must not reach the original. Its end stands at 964.5 because AddArrows
    // shortened it by 1.75 * 10 + 18 = 35.5.
    copy.SetPoint2(MPoint(5, 5));
    QCOMPARE(s.GetPoint2(), MPoint(964.5, 0));
    QCOMPARE(copy.GetSegment()->GetName(), CString("AB"));
}

void TestSegments::queries()
{
    // The ends differ by (300, 400), so the length is 500 and the direction (0.6, 0.8), which
    // keeps the expected values exact or nearly so.
    MLineSegment s(100, 100, 400, 500, "S");
    QCOMPARE(s.Length(), 500.0);
    QVERIFY(Near(s.PointAt(0.5), 250, 300, 1e-12));
    QVERIFY(Near(s.PointAt(0), 100, 100, 1e-12));
    QVERIFY(Near(MPoint(s.Direction().x, s.Direction().y), 0.6, 0.8, 1e-12));
    // (-0.8, 0.6) is perpendicular to the segment's direction, so 70 steps along it give a
    // distance of 70 from the line.
    QCOMPARE(s.DistanceToLine(MPoint(100, 100).Plus(MVector(-0.8, 0.6).Times(70))), 70.0);
    // Each end moves outward along the direction: 50 takes (100, 100) to (70, 60), and 100 takes
    // (400, 500) to (460, 580).
    s.ExtendStart(50);
    s.ExtendEnd(100);
    QVERIFY(Near(s.GetPoint1(), 70, 60, 1e-9));
    QVERIFY(Near(s.GetPoint2(), 460, 580, 1e-9));
    s.Reverse();
    QVERIFY(Near(s.GetPoint1(), 460, 580, 1e-9));
    s.SetPoint1(MPoint(0, 0));
    s.SetPoint2(MPoint(0, 0));
    QCOMPARE(s.Direction().Length(), 0.0);
    // Coinciding ends have no line: the distance is the one to the point, not a division by zero.
    QCOMPARE(s.DistanceToLine(MPoint(3, 4)), 5.0);
}

void TestSegments::arrows_data()
{
    QTest::addColumn<int>("which");  // 0 end, 1 start, 2 both
    QTest::addColumn<bool>("shorten");
    QTest::addColumn<MPoint>("first");
    QTest::addColumn<MPoint>("second");
    QTest::addColumn<MPoint>("tip");
    // The tip stands 1.75 line widths beyond the end, here 17.5 for a width of 10.
    QTest::newRow("end") << 0 << false << MPoint(0, 0) << MPoint(1000, 0) << MPoint(1017.5, 0);
    // Shortening first pulls the end back by 1.75 * 10 + 18 = 35.5, to 964.5. The tip then lands
    // at 982, which is 18 short of the original end.
    QTest::newRow("end, shortened") << 0 << true << MPoint(0, 0) << MPoint(964.5, 0) << MPoint(982, 0);
    QTest::newRow("start") << 1 << false << MPoint(0, 0) << MPoint(1000, 0) << MPoint(-17.5, 0);
    QTest::newRow("start, shortened") << 1 << true << MPoint(35.5, 0) << MPoint(1000, 0) << MPoint(18, 0);
    QTest::newRow("both, shortened") << 2 << true << MPoint(35.5, 0) << MPoint(964.5, 0) << MPoint(982, 0);
}

void TestSegments::arrows()
{
    QFETCH(int, which);
    QFETCH(bool, shorten);
    QFETCH(MPoint, first);
    QFETCH(MPoint, second);
    QFETCH(MPoint, tip);
    MLineSegment s(0, 0, 1000, 0, "AB");
    // The width is set before the arrows are added, because both the tip's offset and the
    // shortening are worked out from it.
    s.GetSegment()->Style().SetWidth(10);
    // AddArrows returns the head at the end point, which is the last child, so the row for both
    // arrows expects the tip and the name of point 2.
    MSimplePolygon* head = which == 0 ? s.AddEndArrow(1, shorten)
                                      : (which == 1 ? s.AddStartArrow(1, shorten) : s.AddArrows(1, shorten));
    QVERIFY(head);
    QCOMPARE(s.GetCount(), which == 2 ? 3 : 2);
    QCOMPARE(s.GetAt(s.GetCount() - 1), static_cast<MGeometryElement*>(head));
    QVERIFY(Near(s.GetPoint1(), first.x, first.y, 1e-9));
    QVERIFY(Near(s.GetPoint2(), second.x, second.y, 1e-9));
    QVERIFY(Near(head->Points()[0], tip.x, tip.y, 1e-9));
    QCOMPARE(head->GetName(), CString(which == 1 ? "AB Group Point 1 Arrow" : "AB Group Point 2 Arrow"));
    // The head points away from the segment: its notch lies on the segment's side of the tip.
    const MPoint notch = head->Points()[3];
    QVERIFY(which == 1 ? notch.x > tip.x : notch.x < tip.x);
}

void TestSegments::segmentLabels_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("nx");  // the expected unit normal
    QTest::addColumn<double>("ny");
    QTest::newRow("side 1 on an upward segment lies left") << 1 << 40 << -1.0 << 0.0;
    QTest::newRow("side 0 lies right") << 0 << 40 << 1.0 << 0.0;
    QTest::newRow("mode 45") << 1 << 45 << -1.0 << 0.0;
    QTest::newRow("mode 50") << 0 << 50 << 1.0 << 0.0;
}

void TestSegments::segmentLabels()
{
    QFETCH(int, side);
    QFETCH(int, mode);
    QFETCH(double, nx);
    QFETCH(double, ny);
    // The segment runs straight up, so its left is -x. Side 1 means the left as seen from the
    // first end to the second, and side 0 the right.
    MLineSegment s(200, 0, 200, 1000, "");
    const MLabel word = Word("x + 1");
    MLabel* label = s.AddLabel(word, side, 0.25, 30, mode, CString(), true);
    // The last argument asks for a point mark, which is added before the label: line, mark, label.
    QCOMPARE(s.GetCount(), 3);
    auto* mark = dynamic_cast<MPointElement*>(s.GetAt(1));
    QVERIFY(mark);
    QVERIFY(Near(mark->GetPoint(), 200, 250, 1e-9));
    QCOMPARE(s.GetAt(2), static_cast<MGeometryElement*>(label));
    QCOMPARE(label->GetName(), CString("Group Label"));
    // Modes 40 and 50 add a fixed 50 to the distance, mode 45 adds half the diagonal instead. For
    // side 1 in mode 40 the anchor is 80 to the left of (200, 250), at (120, 250).
    const double reach = mode == 45 ? HalfDiagonal(word) + 30 : 30 + 50;
    QVERIFY(Near(label->GetAnchor(), 200 + nx * reach, 250 + ny * reach, 1e-9));
    if (mode == 45) {
        QCOMPARE(label->GetPlacement(), 0x44);
    } else {
        QVERIFY(Near(MPoint(label->GetDirection().x, label->GetDirection().y), nx, ny, 1e-12));
        if (mode != 50)
            QCOMPARE(label->GetPlacement(), 128);
    }
    MLabel* named = s.AddLabel(word, side, 0.5, 0, mode, " Mid ", false);
    // Without the mark the count grows by one, and the given name is used with its blanks trimmed.
    QCOMPARE(s.GetCount(), 4);
    QCOMPARE(named->GetName(), CString("Mid"));
}

void TestSegments::lengthLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("multiple");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("shown");
    // A value of 0 means that the segment is measured: 1234 / 100 = 12.34, and the nearest
    // multiple of 0.5 is 12.5.
    QTest::newRow("length / 100 to the nearest half") << 0.0 << 0.5 << 100.0 << 12.5;
    // Scale 0 stands for no scaling, which also avoids a division by zero.
    QTest::newRow("scale 0 divides nothing") << 0.0 << 1.0 << 0.0 << 1234.0;
    // A given value is not divided by the scale but is still rounded: 7.26 to the nearest 0.1 is
    // 7.3.
    QTest::newRow("a value is shown whatever the scale") << 7.26 << 0.1 << 100.0 << 7.3;
    QTest::newRow("multiple 0 leaves the value") << 0.0 << 0.0 << 1000.0 << 1.234;
}

void TestSegments::lengthLabels()
{
    QFETCH(double, value);
    QFETCH(double, multiple);
    QFETCH(double, scale);
    QFETCH(double, shown);
    // The length 1234 puts the middle at x = 617, where the label's anchor is expected 50 above
    // the line.
    MLineSegment s(0, 0, 1234, 0, "AB");
    MLabel* label = s.AddLengthLabel(1, value, multiple, scale);
    QVERIFY(label);
    QCOMPARE(s.GetCount(), 2);
    QCOMPARE(label->GetName(), CString("AB Group Label"));
    QVERIFY(std::fabs(LabelValue(label) - shown) < 1e-9);
    // Above the middle (side 1 of a segment running right), centred on its offset centre.
    QVERIFY(Near(label->GetAnchor(), 617, 50, 1e-9));
    QCOMPARE(label->GetPlacement(), 128);
}

void TestSegments::perpendiculars_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("bracket");
    QTest::addColumn<bool>("expectBracket");
    QTest::addColumn<MPoint>("corner");
    // The segment runs from (0, 0) to (1000, 0).
    QTest::newRow("equal lengths: the +90 side, toward the first end")
        << 300.0 << 300.0 << 0.5 << true << true << MPoint(360, 140);
    // Arms of 200 are too short for a bracket, so none is added even though it was asked for.
    QTest::newRow("200 and 200: no bracket") << 200.0 << 200.0 << 0.5 << true << false << MPoint();
    QTest::newRow("longer right arm, foot near the start")
        << 100.0 << 400.0 << 0.2 << true << true << MPoint(340, -140);
    QTest::newRow("bracket not asked") << 300.0 << 300.0 << 0.5 << false << false << MPoint();
}

// The bracket goes to the longer arm and toward the farther end. In the third row the foot is
// (200, 0), so the right arm and the second end win: (200 + 140, -140). With everything equal, the
// left arm and the first end are taken: (500 - 140, 140).
void TestSegments::perpendiculars()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, t);
    QFETCH(bool, bracket);
    QFETCH(bool, expectBracket);
    QFETCH(MPoint, corner);
    MLineSegment s(0, 0, 1000, 0, "AB");
    MLineSegment* p = s.AddPerpendicular(left, right, t, bracket, "N");
    QVERIFY(p);
    QCOMPARE(p->GetName(), CString("N Group"));
    // The perpendicular runs from the tip of its right arm to the tip of its left arm, crossing
    // the segment at parameter t.
    QVERIFY(Near(p->GetPoint1(), 1000 * t, -right, 1e-9));
    QVERIFY(Near(p->GetPoint2(), 1000 * t, left, 1e-9));
    // The bracket becomes a child of the original segment, after the perpendicular, and not of the
    // perpendicular.
    QCOMPARE(s.GetCount(), expectBracket ? 3 : 2);
    if (!expectBracket)
        return;
    auto* mark = dynamic_cast<MShape*>(s.GetAt(2));
    QVERIFY(mark);
    QCOMPARE(mark->GetName(), CString("N Right Angle Bracket"));
    QVERIFY(Near(static_cast<MSimpleLineSegment*>(mark->GetAt(0))->GetEnd(), corner.x, corner.y, 1e-9));
    QCOMPARE(static_cast<MSimpleLineSegment*>(mark->GetAt(0))->Style().GetColour(), 0);
}

void TestSegments::withoutSegment_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("made by the factory") << 0;
    QTest::newRow("leaf removed by index") << 1;
    QTest::newRow("leaf deleted by name") << 2;
    QTest::newRow("label inserted before the leaf") << 3;
    QTest::newRow("leaf extracted by identity") << 4;
}

// The line is an ordinary child, so the general list methods can remove it or push it from the
// first place. Each way has to leave GetSegment null rather than pointing at something deleted or
// of another class.
void TestSegments::withoutSegment()
{
    QFETCH(int, how);
    std::unique_ptr<MLineSegment> s;
    std::unique_ptr<MGeometryElement> detached;
    if (how == 0) {
        s.reset(static_cast<MLineSegment*>(MLineSegment::CreateInstance()));
    } else {
        s = std::make_unique<MLineSegment>(0, 0, 1000, 0, "AB");
        s->AddEndArrow(1, false);
        switch (how) {
        case 1:
            QVERIFY(s->RemoveAt(0));
            break;
        case 2:
            QVERIFY(s->DeleteByName("AB", false));
            break;
        case 3:
            // The line is still in the list here, but no longer first, and that is enough for
            // GetSegment not to find it.
            s->InsertAt(0, new MLabel(Word("x")));
            break;
        default:
            // Detach gives up ownership, so the line is kept in a unique_ptr that frees it at the
            // end.
            detached.reset(s->Detach(s->GetSegment()));
            break;
        }
    }
    // The count is taken after the edit, so that the calls below can be shown to add nothing when
    // there is no line.
    const int32_t count = s->GetCount();
    QVERIFY(!s->GetSegment());
    QCOMPARE(s->Length(), 0.0);
    QCOMPARE(s->GetPoint1(), MPoint(0, 0));
    QCOMPARE(s->PointAt(0.5), MPoint(0, 0));
    QCOMPARE(s->DistanceToLine(MPoint(5, 5)), 0.0);
    // Arrows and perpendiculars need a line to start from; without one they return null and add no
    // child.
    QVERIFY(!s->AddArrows(1, true));
    QVERIFY(!s->AddPerpendicular(300, 300, 0.5, true, "N"));
    s->SetPoint1(MPoint(1, 1));
    s->ExtendEnd(10);
    s->Reverse();
    QCOMPARE(s->GetCount(), count);
    // Labels need no segment: they stand at (0, 0).
    QVERIFY(s->AddLengthLabel(1, 0, 1, 1));
    QCOMPARE(s->GetCount(), count + 1);
}

void TestSegments::decorationsMoveTogether()
{
    MLineSegment s(0, 0, 1000, 0, "AB");
    MSimplePolygon* head = s.AddEndArrow(1, false);
    MLabel* label = s.AddLabel(Word("a"), 1, 0.5, 0, 40, "", false);
    const MPoint tip = head->Points()[0];
    const MPoint anchor = label->GetAnchor();
    s.Move(100, -50);
    QVERIFY(Near(head->Points()[0], tip.x + 100, tip.y - 50, 1e-9));
    QVERIFY(Near(label->GetAnchor(), anchor.x + 100, anchor.y - 50, 1e-9));
    QVERIFY(Near(s.GetPoint2(), 1100, -50, 1e-9));
    // A quarter turn counterclockwise about (100, -50) takes the end, 1000 to the right of it, to
    // 1000 above it at (100, 950). The tip is 17.5 farther out, at 967.5, so the head must turn
    // with the line.
    s.Rotate(MPoint(100, -50), 90);
    QVERIFY(Near(s.GetPoint2(), 100, 950, 1e-9));
    QVERIFY(Near(head->Points()[0], 100, 967.5, 1e-9));
}

void TestSegments::lookAtDecoratedSegment()
{
    PagePicture page(3200, 2000);
    MLineSegment s(400, 600, 2600, 1300, "AB");
    // The width comes before the arrows, which use it: each end is pulled back by 1.75 * 20 + 18 =
    // 53.
    s.GetSegment()->Style().SetWidth(20);
    s.AddArrows(1.5, true);
    s.AddLabel(Word("AB"), 1, 0.5, 0, 40, "", false);
    s.AddLabel(Word("P"), 0, 0.2, 0, 50, "", true);
    // The label measures the line as already shortened, about 2308.7 - 106 = 2202.7. Divided by
    // 1000 and rounded to tenths this shows 2.2, where the original length would have shown 2.3.
    s.AddLengthLabel(0, 0, 0.1, 1000);
    s.AddPerpendicular(500, 300, 0.7, true, "N");
    s.Draw(page.painter.get(), CPoint(0, 0), false);
    const int ink = page.InkCount();
    const QString path = SaveLookAt(page.image, "decorated-segment.png");
    QVERIFY(!path.isEmpty());
    QVERIFY(ink > 2000);
}

void TestSegments::randomArrowsKeepTheirDistances()
{
    std::srand(6117);
    const int count = PropertyCount(200);
    for (int i = 0; i < count; ++i) {
        const MPoint a = RandomPoint(5000);
        const MPoint b = RandomPoint(5000);
        // The widest line, 60, loses 1.75 * 60 + 18 = 123 at each end, together 246. A minimum of
        // 300 keeps the ends from passing each other, which would reverse the direction checked
        // below.
        if (PointDistance(a, b) < 300)
            continue;
        const int width = std::rand() % 60 + 1;
        const bool shorten = std::rand() % 2;
        const double size = RandomIn(0.2, 3.0);
        MLineSegment s(a, b, "S");
        s.GetSegment()->Style().SetWidth(width);
        // Length and direction are taken before the arrows, since shortening changes the ends.
        const double length = s.Length();
        const MVector d = s.Direction();
        MSimplePolygon* start = s.AddStartArrow(size, shorten);
        MSimplePolygon* end = s.AddEndArrow(size, shorten);
        // The cut depends on the line width but not on the arrow's size.
        const double cut = shorten ? 1.75 * width + 18 : 0.0;
        QVERIFY(std::fabs(s.Length() - (length - 2 * cut)) < 1e-6);
        // Each tip stands 1.75 w beyond its end, on the segment's line.
        QVERIFY(std::fabs(PointDistance(start->Points()[0], s.GetPoint1()) - 1.75 * width) < 1e-6);
        QVERIFY(std::fabs(PointDistance(end->Points()[0], s.GetPoint2()) - 1.75 * width) < 1e-6);
        QVERIFY(s.DistanceToLine(start->Points()[0]) < 1e-6);
        // Vertex 3 is the notch; tip and notch both lying on the line show that the head is not
        // tilted.
        QVERIFY(s.DistanceToLine(end->Points()[3]) < 1e-6);
        // The direction is kept.
        QVERIFY(std::fabs(s.Direction().x - d.x) < 1e-9 && std::fabs(s.Direction().y - d.y) < 1e-9);
        // The record reads back whole, the leaf found again.
        std::unique_ptr<CObject> back = ReadBack(ObjectBytes(s));
        auto* read = dynamic_cast<MLineSegment*>(back.get());
        QVERIFY(read && read->GetSegment());
        QVERIFY(read->IsEqual(s));
    }
}

} // namespace SegmentsTest

WS_TEST_MAIN(SegmentsTest::TestSegments)

#include "tst_Segments.moc"

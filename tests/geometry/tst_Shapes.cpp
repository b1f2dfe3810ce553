// Tests of labels and composite shapes: placement, transforms, records, children, propagation, label
// queries, equality, typesetting in a row and the figure kind of the math-object holder.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "PropertyScale.h"

#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MExpression.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtTest/QtTest>

#include <cmath>
#include <memory>

namespace ShapesTest {

// The text goes in through the CString constructor, which makes one MFancyText run of it, so a
// test can cast the first content object to that type. The placement code is fixed, and
// SetDirection or SetPlacement may replace it later.
MLabel TextLabel(const char* text, const MPoint& anchor, int32_t placement)
{
    return MLabel(CString(text), anchor, placement);
}

// A shape with every leaf class and one nested shape.
MShape* SampleShape()
{
    // The caller owns the returned tree, so the tests hold it in a unique_ptr. It has six children
    // and nine leaves, five at the top level and four inside "Figure Group". The leaf counts and
    // lookups by name in the tests below depend on these numbers and names.
    auto* shape = new MShape("Figure");
    shape->Add(new MSimpleLineSegment(0, 0, 400, 0, "Figure Side 1"));
    shape->Add(new MSimpleCircle(MPoint(200, 200), 50, "Figure Circle"));
    shape->Add(new MSimpleArc(MPoint(0, 0), 100, 0, 60, "Figure Arc"));
    shape->Add(new MPointElement(400, 0, "Figure Point 1"));
    shape->Add(new MLabel(TextLabel("A", MPoint(0, -50), 68)));
    auto* inner = new MShape("Figure Group");
    inner->Add(new MSimpleEllipse(MPoint(600, 100), 100, 200, "Ellipse"));
    inner->Add(new MSimplePolygon(3, 100, 1, "Triangle"));
    auto* line = new MSimplePolyLine("Mark");
    line->AddPoint(MPoint(10, 10));
    line->AddPoint(MPoint(20, 30));
    inner->Add(line);
    auto* curve = new MSimpleBezierFigure("Curve");
    curve->AddCubic(MPoint(0, 300), MPoint(100, 400), MPoint(200, 400), MPoint(300, 300));
    inner->Add(curve);
    shape->Add(inner);
    // A new shape has alignment code 1, so a copy or record that loses the code 2 set here shows
    // up as a difference.
    shape->SetVerticalAlignment(2);
    return shape;
}

// A seeded figure of random leaves, some nested.
MShape* RandomShape(int depth = 0)
{
    // The class and nesting choices come from std::rand, so the caller's std::srand fixes them.
    // The caller owns the result.
    auto* shape = new MShape;
    // Between one and five children, so a tree always has at least one leaf and its list of
    // numbers is never empty.
    const int n = 1 + std::rand() % 5;
    for (int i = 0; i < n; ++i) {
        switch (std::rand() % 6) {
        case 0:
            shape->Add(new MSimpleLineSegment(RandomPoint(3000), RandomPoint(3000)));
            break;
        case 1:
            shape->Add(new MSimpleEllipse(RandomPoint(3000), RandomIn(10, 900), RandomIn(10, 900)));
            break;
        case 2: {
            auto* label = new MLabel(TextLabel("x", RandomPoint(3000), 68));
            // Direction and attachment are drawn independently, so labels with both, either or
            // neither go through the transforms.
            if (std::rand() % 2)
                label->SetDirection(MVector(RandomIn(-1, 1), RandomIn(-1, 1)));
            if (std::rand() % 2)
                label->SetAttachment(RandomPoint(3000));
            shape->Add(label);
            break;
        }
        case 3:
            shape->Add(new MPointElement(RandomPoint(3000)));
            break;
        case 4:
            shape->Add(new MSimpleArc(RandomPoint(3000), RandomIn(10, 900), RandomIn(-180, 180), RandomIn(-180, 180)));
            break;
        default:
            // Shapes at depth 0 and 1 may nest another one; at depth 2 a circle takes its place.
            // That ends the recursion after at most three levels of shapes.
            if (depth < 2)
                shape->Add(RandomShape(depth + 1));
            else
                shape->Add(new MSimpleCircle(RandomPoint(3000), RandomIn(1, 500)));
            break;
        }
    }
    return shape;
}

// The defining numbers of a tree, leaves in order.
void CollectNumbers(const MGeometryElement& e, std::vector<double>& v)
{
    // A shape adds nothing of its own and hands over to its children. Two trees with the same
    // leaves in the same order therefore give the same list, however the leaves are grouped.
    if (auto* shape = dynamic_cast<const MShape*>(&e)) {
        for (int i = 0; i < shape->GetCount(); ++i)
            CollectNumbers(*shape->GetAt(i), v);
    } else {
        // The values are appended, so v has to be empty at the outermost call; Numbers sees to
        // that.
        AppendLeafNumbers(e, v);
    }
}

// Flattens a tree into one list that Close can compare before and after a transform.
std::vector<double> Numbers(const MGeometryElement& e)
{
    std::vector<double> v;
    CollectNumbers(e, v);
    return v;
}

// The radii of the tree's circles in order: a circle equals another only at exactly its radius.
void CollectRadii(const MGeometryElement& e, std::vector<double>& v)
{
    // The same walk as CollectNumbers, except that a leaf which is not a circle is passed over
    // without a trace.
    if (auto* shape = dynamic_cast<const MShape*>(&e)) {
        for (int i = 0; i < shape->GetCount(); ++i)
            CollectRadii(*shape->GetAt(i), v);
    } else if (auto* circle = dynamic_cast<const MSimpleCircle*>(&e)) {
        v.push_back(circle->GetRadius());
    }
}

// The result is compared with != and not with Close, because a circle's radius has to match to the
// last bit.
std::vector<double> Radii(const MGeometryElement& e)
{
    std::vector<double> v;
    CollectRadii(e, v);
    return v;
}

// The tolerance is absolute, 1e-9 times the scale: a scale of 10000 allows a difference of 1e-5, a
// scale of 1e-4 allows 1e-13. Lists of different length are never close, which also keeps the
// index within b.
bool Close(const std::vector<double>& a, const std::vector<double>& b, double scale)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-9 * scale)
            return false;
    }
    return true;
}

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name without the ending. The slots build their own figures and
// share no members, so they can run singly or in any order.
class tst_Shapes : public QObject
{
    Q_OBJECT

private slots:
    // ---- Labels
    void labelOriginAndBounds();
    // Supplies the rows for labelDirections; the link is the name alone, so both must be renamed
    // together.
    void labelDirections_data();
    void labelDirections();
    void labelOffsetCentre();
    void labelTransforms();
    void labelRotationAndRecord();
    void labelRecordBytesByHand();
    void labelFactoriesAndContent();
    void labelCrossesSegment();

    // ---- Shapes
    void shapeChildrenByIndexAndIdentity();
    void shapeChildrenByName();
    void shapeExtractionAndCopies();
    void shapeEquality();
    void shapeFingerprint();
    void shapeStyleColourAndWidths();
    void shapeLabelQueries();
    void shapeOverlaps();
    void shapeBoundsAndDrawAt();
    // Supplies the rows for shapePrintInline.
    void shapePrintInline_data();
    void shapePrintInline();
    void shapeRecord();
    void shapeRecordBytesByHand();
    void shapeDamagedRecords();
    void shapeTransformsRestore();

    // ---- The figure kind of the holder
    void heldShape();
};

// ---------------------------------------------------------------- labels

void tst_Shapes::labelOriginAndBounds()
{
    // The extent is 300 wide and 200 high with 50 of that below the baseline, so 150 lie above it.
    // Code 65 puts the left edge on the anchor's x and the middle of the height on its y: from the
    // origin y of 50 the box runs from 0 to 200, centred on 100.
    MLabel label(MPoint(100, 100), 65);
    QVERIFY(label.TextOrigin(MPrintExtent(300, 200, 50)).IsEqual(MPoint(100, 50)));
    // The top edge is on the anchor: the origin y of -50 plus the 150 above the baseline is 100.
    label.SetPlacement(8);
    QVERIFY(label.TextOrigin(MPrintExtent(300, 200, 50)).IsEqual(MPoint(100, -50)));
    // The right edge is on the anchor, -200 + 300 = 100, and so is the bottom edge, 150 - 50 =
    // 100.
    label.SetPlacement(0x20 | 2);
    QVERIFY(label.TextOrigin(MPrintExtent(300, 200, 50)).IsEqual(MPoint(-200, 150)));
    // The baseline itself goes through the anchor, so the origin is the anchor unchanged.
    label.SetPlacement(0x11);
    QVERIFY(label.TextOrigin(MPrintExtent(300, 200, 50)).IsEqual(MPoint(100, 100)));
    // Centred both ways: x is 100 - 300 / 2 = -50, and y is 50 as for code 65.
    label.SetPlacement(68);
    QVERIFY(label.TextOrigin(MPrintExtent(300, 200, 50)).IsEqual(MPoint(-50, 50)));

    // The bounds of real text agree with its measured extent and the origin.
    MLabel text = TextLabel("Label", MPoint(1000, 1000), 65);
    // A null painter measures without drawing, so no page is needed here.
    const MPrintExtent e = text.Content().Measure(nullptr);
    QVERIFY(e.Width() > 0);
    const MPoint origin = text.TextOrigin(e);
    int32_t minX, maxX, minY, maxY;
    QVERIFY(text.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    // The origin is cut to a whole number before the extent is added. The expected values have to
    // do it in the same order, or they could be off by one.
    QCOMPARE(minX, int32_t(origin.x));
    QCOMPARE(maxX, e.Width() + int32_t(origin.x));
    QCOMPARE(minY, int32_t(origin.y) - e.Depth());
    QCOMPARE(maxY, e.Ascent() + int32_t(origin.y));
    QCOMPARE(text.Draw(nullptr, CPoint(0, 0), true), CPoint(e.Width(), e.Height()));
    int32_t inkMinX, inkMaxX, inkMinY, inkMaxY;
    QVERIFY(text.GetBounds(0, 0, inkMinX, inkMaxX, inkMinY, inkMaxY, true));
    // The last argument asks for the bounds of the ink, which may be less tall than the line's
    // ascent and depth but never taller.
    QVERIFY(inkMaxY - inkMinY <= maxY - minY);

    // A label off the page has no bounds and draws nothing.
    MLabel lost = TextLabel("Lost", MPoint(std::nan(""), 0), 68);
    QVERIFY(!lost.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    PagePicture page(100, 100);
    QCOMPARE(lost.Draw(page.painter.get(), CPoint(0, 0), false), CPoint(0, 0));
    QCOMPARE(page.InkCount(), 0);
    // 3e9 is a finite number but lies beyond the int32_t range of the bounds, which ends near
    // 2.1e9.
    MLabel far = TextLabel("Far", MPoint(3e9, 0), 68);
    QVERIFY(!far.GetBounds(0, 0, minX, maxX, minY, maxY, true));

    // An empty label is measureless.
    MLabel empty(MPoint(5, 5), 68);
    QVERIFY(!empty.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    QCOMPARE(empty.GetSize(), CPoint(0, 0));
    QCOMPARE(empty.Draw(nullptr, CPoint(0, 0), true), CPoint(0, 0));
    // With text in it, a label given this direction changes to code 65. Without any size to place,
    // the code stays at 68.
    empty.SetDirection(MVector(1, 0));
    QCOMPARE(empty.GetPlacement(), 68);
}

// The y axis points up, and the text goes on the side of the anchor that the direction points to.
// Down gives 12, which is 8 for the top edge on the anchor plus 4 for centred across; up right
// gives 33, which is 32 for the bottom edge plus 1 for the left edge.
void tst_Shapes::labelDirections_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("placement");
    QTest::newRow("right") << 1.0 << 0.0 << 65;
    QTest::newRow("up") << 0.0 << 1.0 << 36;
    QTest::newRow("left") << -1.0 << 0.0 << 66;
    QTest::newRow("down") << 0.0 << -1.0 << 12;
    QTest::newRow("up right") << 1.0 << 1.0 << 33;
    QTest::newRow("up left") << -1.0 << 1.0 << 34;
    QTest::newRow("down left") << -1.0 << -1.0 << 10;
    QTest::newRow("down right") << 1.0 << -1.0 << 9;
}

// Checks that SetDirection and the constructor taking a direction agree on the code, and that a
// code set by hand ends the following of a direction.
void tst_Shapes::labelDirections()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, placement);
    MLabel label = TextLabel("AB", MPoint(0, 0), 68);
    label.SetDirection(MVector(dx, dy));
    QCOMPARE(label.GetPlacement(), placement);
    // The constructor with a direction chooses the same.
    MLabel made(MMathObject(MFancyText("AB", 0, 8, "Arial", 0)), MPoint(0, 0), MVector(dx, dy));
    QCOMPARE(made.GetPlacement(), placement);
    // A fixed placement clears the direction, and transforms then leave it alone.
    label.SetPlacement(17);
    // The cleared direction is what keeps the code at 17 in the rotation below: there is nothing
    // left to turn.
    QVERIFY(label.GetDirection().x == 0 && label.GetDirection().y == 0);
    label.Rotate(MPoint(0, 0), 90);
    QCOMPARE(label.GetPlacement(), 17);
}

void tst_Shapes::labelOffsetCentre()
{
    // With code 128 the label keeps its code and stores an offset of its centre from the anchor,
    // which ChoosePlacement works out from an angle in degrees.
    MLabel label = TextLabel("WWWW", MPoint(0, 0), 128);
    const CPoint size = label.GetSize();
    QVERIFY(size.x > 0);
    label.ChoosePlacement(0);
    QCOMPARE(label.GetPlacement(), 128);
    // For the angle 0 the box's left edge touches the anchor.
    QVERIFY(std::fabs(label.GetOffsetCentre().x - size.x / 2.0) < 1e-6);
    QVERIFY(std::fabs(label.GetOffsetCentre().y) < 1e-9);
    // At 90 degrees the centre is half the height above the anchor, so the bottom edge lies on the
    // anchor's y of 0.
    label.ChoosePlacement(90);
    QVERIFY(std::fabs(label.GetOffsetCentre().y - size.y / 2.0) < 1e-6);
    int32_t minX, maxX, minY, maxY;
    QVERIFY(label.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    // The bounds are whole numbers while the offset is not, hence the allowance of one unit.
    QVERIFY(std::abs(minY) <= 1);
}

void tst_Shapes::labelTransforms()
{
    // Attached, scaling keeps the anchor's offset from the attachment point.
    MLabel attached = TextLabel("7", MPoint(60, 0), 68);
    // The anchor is 10 to the right of the attachment point. Scaling by 2 moves that point from 50
    // to 100 and keeps the 10, giving 110; the label without attachment below goes from 60 to 120.
    attached.SetAttachment(MPoint(50, 0));
    attached.Scale(2);
    QCOMPARE(attached.GetAttachment(), MPoint(100, 0));
    QCOMPARE(attached.GetAnchor(), MPoint(110, 0));
    MLabel loose = TextLabel("7", MPoint(60, 0), 68);
    loose.Scale(2);
    QCOMPARE(loose.GetAnchor(), MPoint(120, 0));

    // A direction turns with the label, and the placement follows it.
    MLabel turning = TextLabel("AB", MPoint(100, 0), 68);
    turning.SetDirection(MVector(1, 0));
    // A quarter turn counterclockwise takes (100, 0) to (0, 100) and the direction from right to
    // up, so the code goes from 65 to 36.
    turning.Rotate(MPoint(0, 0), 90);
    QCOMPARE(turning.GetPlacement(), 36);
    QVERIFY(std::fabs(turning.GetAnchor().x) < 1e-9 && std::fabs(turning.GetAnchor().y - 100) < 1e-9);
    // Mirrored in the x axis, the anchor goes to (0, -100) and the direction to down, code 12.
    turning.Reflect(MSimpleLineSegment(0, 0, 100, 0));
    QCOMPARE(turning.GetPlacement(), 12);
    QVERIFY(std::fabs(turning.GetAnchor().y + 100) < 1e-9);
    // The arguments are the images of the two unit vectors, so this flips x alone. A direction
    // straight down has no x part and the code stays the same.
    turning.MapLinear(MVector(-1, 0), MVector(0, 1));
    QCOMPARE(turning.GetPlacement(), 12);
    turning.Move(5, 5);
    QVERIFY(std::fabs(turning.GetAnchor().x - 5) < 1e-9);
    turning.Project3D(0, 0, 0);
    QCOMPARE(turning.GetPlacement(), 12);
    // The transforms above turn the position and the direction but leave the text itself upright.
    QCOMPARE(turning.GetRotation(), 0);
}

void tst_Shapes::labelRotationAndRecord()
{
    // Code 17 is a fixed placement, and both the name and the attachment are set so that the
    // record carries something in those fields.
    MLabel label = TextLabel("Text", MPoint(300, 200), 17);
    label.SetName("Figure Label");
    label.SetAttachment(MPoint(1, 2));
    const QByteArray upright = ObjectBytes(label);
    // Rotation 0 is written with schema 2.
    const int schemaAt = 2 + 2 + 2 + int(strlen("MLabel")) + 4 + 1 + int(strlen("Figure Label")) + 20;
    // The schema number sits behind the class header, the class name, the element's fields and the
    // label's name: 6 + 6 + 4 + 1 + 12 + 20 = 49 bytes in. A change in any of these fields moves
    // it.
    QCOMPARE(upright.mid(schemaAt, 4), Bytes().i32(2).data);
    label.SetRotation(30);
    const QByteArray rotated = ObjectBytes(label);
    QCOMPARE(rotated.mid(schemaAt, 4), Bytes().i32(3).data);
    // Schema 3 differs by one 32-bit number, the rotation at the end of the record.
    QCOMPARE(rotated.size(), upright.size() + 4);
    for (const QByteArray& bytes : {upright, rotated}) {
        const std::unique_ptr<CObject> back = ReadBack(bytes);
        auto* read = dynamic_cast<MLabel*>(back.get());
        QVERIFY(read);
        // The label is rotated by 30 at this point, yet the upright record has to compare equal
        // too: equality does not look at the rotation. The byte comparison on the next line is
        // what would catch a lost rotation.
        QVERIFY(read->IsEqual(label));
        QCOMPARE(ObjectBytes(*read), bytes);
        QCOMPARE(read->GetAttachment(), MPoint(1, 2));
        QVERIFY(read->IsAttached());
    }

    // Rotated text is bounded by its turned box and drawn turned.
    int32_t minX, maxX, minY, maxY;
    // After a quarter turn, width and height change places. Both boxes are rounded to whole units,
    // so they may differ by up to 2.
    label.SetRotation(90);
    QVERIFY(label.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    label.SetRotation(0);
    int32_t uMinX, uMaxX, uMinY, uMaxY;
    QVERIFY(label.GetBounds(0, 0, uMinX, uMaxX, uMinY, uMaxY, false));
    QVERIFY(std::abs((maxX - minX) - (uMaxY - uMinY)) <= 2);
    QVERIFY(std::abs((maxY - minY) - (uMaxX - uMinX)) <= 2);
    label.SetRotation(90);
    const CPoint measured = label.Draw(nullptr, CPoint(0, 0), true);
    // The size reported when measuring is that of the turned box and not of the upright text.
    QCOMPARE(measured, CPoint(maxX - minX, maxY - minY));
    // With y pointing up, the rectangle's top is the larger value, so maxY goes in the place of
    // top and minY in that of bottom.
    QVERIFY(label.GetBoundsRect(10, 20) == CRect(minX + 10, maxY + 20, maxX + 10, minY + 20));

    // Schema 1 and a newer schema.
    MLabel old;
    // Schema 1 ends after the content and one more point. It has neither the attachment fields nor
    // the rotation, so reading must leave the label unattached and upright. The content here is a
    // list with no entries.
    const QByteArray schema1 = Bytes()
                                   .element("old")
                                   .i32(1)
                                   .i32(65)
                                   .point(0, 0)
                                   .point(7, 8)
                                   .i32(1)
                                   .i16(0)
                                   .point(0, 0)
                                   .data;
    LoadRecord(schema1, old);
    QCOMPARE(old.GetAnchor(), MPoint(7, 8));
    QVERIFY(!old.IsAttached());
    QCOMPARE(old.GetRotation(), 0);
    QCOMPARE(old.GetPlacement(), 65);
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().element("").i32(4).data, old), MLoadingFutureVersionException);
    // Each record cut short, down to two bytes, must end in an exception and no object. A length
    // that still gave a label would mean a field was read without a check for the end of the data.
    for (int n = 2; n < rotated.size(); ++n) {
        bool thrown = false;
        QVERIFY(!ReadBack(rotated.left(n), &thrown));
        QVERIFY(thrown);
    }
}

void tst_Shapes::labelRecordBytesByHand()
{
    // Spells out the layout of schema 3 field by field. A round trip alone would still pass if
    // writer and reader changed together, while stored documents would no longer load.
    MLabel label(MMathObject(CString("x")), MPoint(10, 20), 65, "L");
    label.SetAttachment(MPoint(3, 4));
    label.SetRotation(45);
    // The content's bytes come from its own record, so the expectation pins down the label's
    // fields and not those of the text inside.
    const QByteArray row = RecordOf(label.Content());
    const QByteArray expected = Bytes()
                                    .element("L")
                                    .i32(3)
                                    .i32(65)
                                    .point(0, 0)
                                    .point(10, 20)
                                    .append(row)
                                    .point(0, 0)
                                    .i32(1)
                                    .point(3, 4)
                                    .i32(45)
                                    .data;
    // RecordOf gives the fields without the class header, so the expected bytes start directly at
    // the element.
    QCOMPARE(RecordOf(label), expected);
}

void tst_Shapes::labelFactoriesAndContent()
{
    const MLabel text = MakeTextLabel("AB", "Arial", 8);
    QCOMPARE(text.GetPlacement(), 68);
    QCOMPARE(text.Content().GetCount(), 1);
    // This check has to come before the cast below: QCOMPARE leaves the test on failure, so the
    // static_cast is not reached with another type.
    QCOMPARE(text.Content().GetAt(0)->GetType(), int32_t(MathObjectFancyText));
    auto* run = static_cast<MFancyText*>(text.Content().GetAt(0)->GetPrintable());
    QCOMPARE(run->GetFamily(), CString("Arial"));
    QCOMPARE(run->GetSize(), 8);
    QCOMPARE(run->GetStyle(), 0);

    // The number and the unit are two content objects. The unit "ft" gets a space in front, the
    // degree sign further down does not, and the size 10 is stored as 200.
    const MLabel feet = MakeMeasureLabel(12.0, "ft", 10, 0x0000FF);
    QCOMPARE(feet.Content().GetCount(), 2);
    QCOMPARE(*feet.Content().GetAt(1)->GetText(), CString(" ft"));
    QCOMPARE(feet.Content().GetAt(0)->GetFontSize(), 200);
    QCOMPARE(feet.Content().GetAt(0)->GetColor(), 0x0000FFu);
    QVERIFY(feet.Content().GetAt(0)->GetExpression()->IsEqual(MExpression(12)));
    // The unit is text, which has no value.
    double value = 0;
    QVERIFY(!feet.GetMaxValue(value));
    const MLabel degrees = MakeMeasureLabel(MExpression(30), "\xC2\xB0", 8, 0);
    QCOMPARE(*degrees.Content().GetAt(1)->GetText(), CString("\xC2\xB0"));
    const MLabel bare = MakeMeasureLabel(2.5, "", 8, 0);
    QCOMPARE(bare.Content().GetCount(), 1);
    // With a lone expression as its content the label does have a value, unlike the one with a
    // unit.
    QVERIFY(bare.GetMaxValue(value));
    QCOMPARE(value, 2.5);

    MLabel coloured = TextLabel("AB", MPoint(0, 0), 68);
    coloured.Content().Add(MMathObject(MExpression(5)));
    // One call has to reach both kinds of content, the text run and the expression, which keep
    // their colour in different places.
    coloured.SetContentColour(0x00FF00);
    QCOMPARE(static_cast<MFancyText*>(coloured.Content().GetAt(0)->GetPrintable())->GetColor(), 0x00FF00);
    QCOMPARE(coloured.Content().GetAt(1)->GetColor(), 0x00FF00u);

    // The unclosed brackets cannot be parsed, which makes the expression and with it the label
    // invalid.
    MLabel invalid(MMathObject(MExpression(CString("(("))), MPoint(0, 0), 68);
    QVERIFY(invalid.IsInvalid());
    QVERIFY(!text.IsInvalid());
    MLabel moved(text);
    QVERIFY(moved.IsEqual(text));
    // A shift by one unit is enough to make two otherwise identical labels unequal, since the
    // anchor counts.
    moved.Move(1, 0);
    QVERIFY(!moved.IsEqual(text));
    QCOMPARE(MLabel(text).Fingerprint(), MLabel(text).Fingerprint());
}

void tst_Shapes::labelCrossesSegment()
{
    MLabel label = TextLabel("Wide text", MPoint(1000, 1000), 68);
    int32_t minX, maxX, minY, maxY;
    QVERIFY(label.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    // A segment crosses the label when it meets one of the sides of its box. This one runs through
    // the middle from left to right; the next passes 10 units above the top.
    QVERIFY(label.CrossesSegment(MSimpleLineSegment(0, 1000, 2000, 1000), false));
    QVERIFY(!label.CrossesSegment(MSimpleLineSegment(0, maxY + 10, 2000, maxY + 10), false));
    // Wholly inside the box it crosses no side.
    QVERIFY(!label.CrossesSegment(MSimpleLineSegment(minX + 2, 1000, maxX - 2, 1000), false));
    // A label without content has no box, so nothing can cross it.
    QVERIFY(!MLabel(MPoint(0, 0), 68).CrossesSegment(MSimpleLineSegment(-10, 0, 10, 0), false));
}

// ---------------------------------------------------------------- shapes

void tst_Shapes::shapeChildrenByIndexAndIdentity()
{
    // The constructor trims blanks from the name, and a new shape starts with alignment code 1.
    MShape shape(CString(" S "));
    QCOMPARE(shape.GetName(), CString("S"));
    QCOMPARE(shape.GetVerticalAlignment(), 1);
    auto* a = shape.Add(new MSimpleLineSegment(0, 0, 1, 1, "a"));
    auto* c = shape.Add(new MSimpleLineSegment(0, 0, 3, 3, "c"));
    // Index 1 puts b between a and c. Index 3 equals the count at that moment and index 99 lies
    // past it; both append, which gives the order a, b, c, d, e.
    auto* b = shape.InsertAt(1, new MSimpleLineSegment(0, 0, 2, 2, "b"));
    auto* d = shape.InsertAt(3, new MSimpleLineSegment(0, 0, 4, 4, "d"));
    auto* e = shape.InsertAt(99, new MSimpleLineSegment(0, 0, 5, 5, "e"));
    QCOMPARE(shape.GetCount(), 5);
    QCOMPARE(shape.GetAt(0), a);
    QCOMPARE(shape.GetAt(1), b);
    QCOMPARE(shape.GetAt(2), c);
    QCOMPARE(shape.GetAt(3), d);
    QCOMPARE(shape.GetAt(4), e);
    QVERIFY(!shape.GetAt(5));
    QVERIFY(!shape.GetAt(-1));
    // A null child is refused. The count of 3 further down confirms it: five children less the one
    // detached and the one removed.
    QVERIFY(!shape.Add(nullptr));

    // Detaching passes ownership to the caller, while RemoveAt and DeleteElement free the child.
    // The pointer a must therefore not be used after RemoveAt(0), nor c after DeleteElement(c).
    std::unique_ptr<MGeometryElement> detached(shape.DetachAt(1));
    QCOMPARE(detached.get(), b);
    QVERIFY(!shape.DetachAt(10));
    QVERIFY(shape.RemoveAt(0));
    QVERIFY(!shape.RemoveAt(10));
    QCOMPARE(shape.GetCount(), 3);

    auto* inner = new MShape("inner");
    auto* deep = inner->Add(new MPointElement(1, 1, "deep"));
    shape.Add(inner);
    // A shape is not its own child, so it cannot be detached from itself.
    QVERIFY(!shape.Detach(&shape));
    // The search goes into nested shapes: deep belongs to inner, which loses it and stays in the
    // tree empty.
    std::unique_ptr<MGeometryElement> found(shape.Detach(deep));
    QCOMPARE(found.get(), deep);
    QCOMPARE(inner->GetCount(), 0);
    QVERIFY(!shape.Detach(deep));
    QVERIFY(shape.DeleteElement(c));
    QVERIFY(!shape.DeleteElement(found.get()));

    MShape other;
    other.Add(new MSimpleCircle(MPoint(0, 0), 1));
    other.Add(new MSimpleCircle(MPoint(0, 0), 2));
    // The children move over without being copied, so other ends up empty and the count goes from
    // 3 to 5.
    shape.TakeChildren(other);
    QCOMPARE(other.GetCount(), 0);
    QCOMPARE(shape.GetCount(), 5);
    // Taking from itself must change nothing; moving the children one by one would otherwise lose
    // or repeat them.
    shape.TakeChildren(shape);
    QCOMPARE(shape.GetCount(), 5);
    // The copy is made before it is added, so it has five children and does not contain itself.
    MShape* copy = shape.AddCopy(shape);
    QCOMPARE(copy->GetCount(), 5);
    QCOMPARE(shape.GetCount(), 6);
    MSimplePolyLine line("l");
    line.AddPoint(MPoint(0, 0));
    QVERIFY(shape.AddPolyLineCopy(line) != &line);
    MShape holder(new MPointElement, "holder");
    QCOMPARE(holder.GetCount(), 1);
}

void tst_Shapes::shapeChildrenByName()
{
    std::unique_ptr<MShape> shape(SampleShape());
    // The search starts with the shape itself and then goes down through nested shapes; the second
    // argument ignores upper and lower case.
    QCOMPARE(shape->FindByName("Figure", false), shape.get());
    QCOMPARE(shape->FindByName("Ellipse", false)->GetName(), CString("Ellipse"));
    QVERIFY(!shape->FindByName("ellipse", false));
    QVERIFY(shape->FindByName("ellipse", true));
    QVERIFY(!shape->FindByName("nothing", true));

    // The shape's own name detaches nothing, even when a child has it too.
    shape->Add(new MPointElement(0, 0, "Figure"));
    // The name is found at the shape itself first, and a shape cannot release itself, so the
    // search stops there without trying the child just added.
    QVERIFY(!shape->DetachByName("Figure", false));
    std::unique_ptr<MGeometryElement> triangle(shape->DetachByName("triangle", true));
    QVERIFY(triangle);
    QVERIFY(!shape->FindByName("Triangle", false));
    QVERIFY(shape->DeleteByName("Figure Side 1", false));
    QVERIFY(!shape->DeleteByName("Figure Side 1", false));
}

void tst_Shapes::shapeExtractionAndCopies()
{
    // Two more leaves are added to the nine, a polyline in the inner shape and a point at the top:
    // eleven in all. Taking both polylines out leaves nine, and taking out both points leaves
    // seven.
    std::unique_ptr<MShape> shape(SampleShape());
    auto* inner = static_cast<MShape*>(shape->FindByName("Figure Group", false));
    inner->Add(new MSimplePolyLine("second"));
    shape->Add(new MPointElement(1, 2));
    MShape lines;
    shape->ExtractPolyLines(&lines);
    QCOMPARE(lines.GetCount(), 2);
    QVERIFY(!shape->FindByName("Mark", false));
    QCOMPARE(shape->LeafCount(), 9);
    // Without a receiver the points still leave the tree.
    shape->ExtractPointElements(nullptr);
    QCOMPARE(shape->LeafCount(), 7);
    // Here the receiver is part of the tree being searched and already holds the triangle; below,
    // it is the tree itself. In both cases the triangle must still be found afterwards.
    shape->ExtractPolygons(inner);
    QVERIFY(shape->FindByName("Triangle", false));
    shape->ExtractPolygons(shape.get());
    QVERIFY(shape->FindByName("Triangle", false));

    // Copies keep every child's class, name, style and the alignment code.
    std::unique_ptr<MShape> sample(SampleShape());
    MShape copy(*sample);
    // Bytes are compared because IsEqual ignores names, styles, nesting and the alignment code,
    // which are just what a copy has to keep.
    QCOMPARE(ObjectBytes(copy), ObjectBytes(*sample));
    MShape assigned;
    assigned.Add(new MPointElement);
    assigned = *sample;
    QCOMPARE(ObjectBytes(assigned), ObjectBytes(*sample));
    assigned = assigned;
    QCOMPARE(ObjectBytes(assigned), ObjectBytes(*sample));
    // Assigning a part of the tree to the tree itself.
    const MShape group(*static_cast<MShape*>(sample->FindByName("Figure Group", false)));
    MShape whole(*sample);
    // The source is owned by the target, so freeing the old children before copying would read
    // freed memory. The expected value is copied beforehand for the same reason: the source is
    // gone once the assignment is done.
    whole = *static_cast<MShape*>(whole.FindByName("Figure Group", false));
    QCOMPARE(ObjectBytes(whole), ObjectBytes(group));
    std::unique_ptr<MGeometryElement> element(sample->CopyElement());
    QCOMPARE(element->GetRuntimeClass(), RUNTIME_CLASS(MShape));
    MShape self;
    self.Add(new MPointElement);
    // The list grows while it is being copied, so the number of children has to be fixed first:
    // one child becomes two, not an endless run.
    self.CopyChildrenFrom(self);
    QCOMPARE(self.GetCount(), 2);
}

void tst_Shapes::shapeEquality()
{
    MShape a;
    MShape b;
    QVERIFY(a.IsEqual(b));
    const MSimpleLineSegment s1(0, 0, 100, 0);
    const MSimpleLineSegment s2(0, 0, 0, 100);
    a.Add(new MSimpleLineSegment(s1));
    a.Add(new MSimpleLineSegment(s2));
    // Other order, other nesting, other names and styles.
    auto* nested = new MShape("nested");
    // The end points are swapped as well: a segment equals its reverse.
    nested->Add(new MSimpleLineSegment(100, 0, 0, 0, "renamed"));
    b.Add(new MSimpleLineSegment(s2));
    b.Add(nested);
    b.SetColour(0x0000FF);
    b.SetVerticalAlignment(3);
    QVERIFY(a.IsEqual(b));
    QVERIFY(!a.IsNotEqual(b));
    // One segment twice against once: the leaves are counted.
    MShape twice;
    twice.Add(new MSimpleLineSegment(s1));
    twice.Add(new MSimpleLineSegment(s1));
    MShape once;
    once.Add(new MSimpleLineSegment(s1));
    // Looking for a match for each leaf is not enough here, since both leaves of twice have one in
    // once. The next lines show that weaker, one-way test, which an empty shape passes against
    // anything.
    QVERIFY(!twice.IsEqual(once));
    QVERIFY(once.AllLeavesMatchIn(twice));
    QVERIFY(MShape().AllLeavesMatchIn(once));
    // Leaves of different classes never match, even with the same points.
    MShape polygon;
    auto* p = new MSimplePolygon;
    p->AddPoint(MPoint(0, 0));
    p->AddPoint(MPoint(100, 0));
    polygon.Add(p);
    MShape polyline;
    auto* l = new MSimplePolyLine;
    l->AddPoint(MPoint(0, 0));
    l->AddPoint(MPoint(100, 0));
    polyline.Add(l);
    QVERIFY(!polygon.IsEqual(polyline));
    QVERIFY(!LeavesEqual(*p, *l));
    QVERIFY(LeavesEqual(*l, *l));

    std::unique_ptr<MShape> sample(SampleShape());
    MShape copy(*sample);
    QVERIFY(copy.IsEqual(*sample));
    QVERIFY(copy.ContainsMatch(MSimpleLineSegment(400, 0, 0, 0)));
    QVERIFY(copy.RemoveMatches(MSimpleLineSegment(400, 0, 0, 0)));
    QVERIFY(!copy.ContainsMatch(MSimpleLineSegment(400, 0, 0, 0)));
    QVERIFY(!copy.IsEqual(*sample));
    // A leaf of the tree itself can be the one to remove.
    MGeometryElement* ellipse = copy.FindByName("Ellipse", false);
    // The argument is freed during the call, so the comparison must not go on reading it after its
    // own removal.
    QVERIFY(copy.RemoveMatches(*ellipse));
    QVERIFY(!copy.FindByName("Ellipse", false));

    MShape removing(*sample);
    MShape some;
    some.Add(new MSimpleCircle(MPoint(200, 200), 50));
    some.Add(new MPointElement(400, 0));
    // True means that each leaf of some found a match, here the circle and the point. With a third
    // leaf that matches nothing, the next call returns false.
    QVERIFY(removing.RemoveAllMatchesOf(some));
    QCOMPARE(removing.LeafCount(), sample->LeafCount() - 2);
    some.Add(new MPointElement(-1, -1));
    QVERIFY(!removing.RemoveAllMatchesOf(some));
    // The list of leaves to remove is the tree being emptied, so the call must not lose its place
    // while leaves disappear.
    QVERIFY(removing.RemoveAllMatchesOf(removing));
    QCOMPARE(removing.LeafCount(), 0);
}

void tst_Shapes::shapeFingerprint()
{
    MShape empty;
    QCOMPARE(empty.Fingerprint(), 0);
    std::unique_ptr<MShape> sample(SampleShape());
    MShape copy(*sample);
    QCOMPARE(copy.Fingerprint(), sample->Fingerprint());
    MShape two;
    MSimpleLineSegment s(0, 0, 10, 10);
    MPointElement p(300, 400);
    two.Add(new MSimpleLineSegment(s));
    two.Add(new MShape(new MPointElement(p), ""));
    const uint32_t sum = uint32_t(s.Fingerprint()) + uint32_t(p.Fingerprint());
    // The nested point counts as if it were a direct child: the leaf fingerprints are added up,
    // times 21, plus 2. A sum does not depend on order or nesting, as equality requires. Unsigned
    // arithmetic lets it wrap around without undefined behaviour.
    QCOMPARE(two.Fingerprint(), int32_t(21u * sum + 2u));
}

void tst_Shapes::shapeStyleColourAndWidths()
{
    std::unique_ptr<MShape> shape(SampleShape());
    const MElementStyle style(0x00AA00, 25, 1);
    // The style goes down the whole tree, to nested shapes as well as to leaves.
    shape->SetStyle(style);
    QVERIFY(shape->FindByName("Ellipse", false)->Style().IsEqual(style));
    QVERIFY(shape->FindByName("Figure Group", false)->Style().IsEqual(style));

    // A colour to keep: the red leaf keeps it, its siblings and the label texts change.
    MShape figure;
    auto* red = figure.Add(new MSimpleLineSegment(0, 0, 1, 1));
    red->Style().SetColour(0x0000FF, 100);
    auto* blue = figure.Add(new MSimpleLineSegment(0, 0, 2, 2));
    blue->Style().SetColour(0xFF0000, 100);
    auto* label = static_cast<MLabel*>(figure.Add(new MLabel(TextLabel("A", MPoint(0, 0), 68))));
    label->Style().SetColour(0x0000FF);
    auto* inner = static_cast<MShape*>(figure.Add(new MShape("inner")));
    inner->Style().SetColour(0x0000FF, 10);
    auto* deepRed = inner->Add(new MSimpleCircle(MPoint(0, 0), 5));
    deepRed->Style().SetColour(0x0000FF);
    // The arguments are the new colour, the colour to keep and whether leaves keep their alpha.
    // Red is 0x0000FF, as the lowest byte holds red. Blue turns green and keeps its alpha of 100.
    figure.SetColour(0x00FF00, 0x0000FF, true);
    QCOMPARE(figure.Style().GetColour(), 0x00FF00);
    QCOMPARE(red->Style().GetColour(), 0x0000FF);
    QCOMPARE(red->Style().GetAlpha(), 100);
    QCOMPARE(blue->Style().GetColour(), 0x00FF00);
    QCOMPARE(blue->Style().GetAlpha(), 100);
    // The label's own style has the colour to keep and stays red, but its text is recoloured all
    // the same.
    QCOMPARE(label->Style().GetColour(), 0x0000FF);
    QCOMPARE(static_cast<MFancyText*>(label->Content().GetAt(0)->GetPrintable())->GetColor(), 0x00FF00);
    // The inner shape has the kept colour, yet as a shape it takes the new one and passes the call on.
    QCOMPARE(inner->Style().GetColour(), 0x00FF00);
    // Keeping the alpha applies to the leaves; the nested shape goes from 10 to 255.
    QCOMPARE(inner->Style().GetAlpha(), 255);
    QCOMPARE(deepRed->Style().GetColour(), 0x0000FF);
    figure.SetColour(0x123456);
    QCOMPARE(red->Style().GetColour(), 0x123456);
    // Without the flag, the alpha of a leaf is reset to 255 along with the colour.
    QCOMPARE(red->Style().GetAlpha(), 255);

    figure.Style().SetWidth(33);
    red->Style().SetWidth(5);
    figure.ScaleLineWidths(1.0);
    QCOMPARE(red->Style().GetWidth(), 5);
    figure.ScaleLineWidths(2.5);
    // 5 times 2.5 is 12.5, which rounds up to 13. Only leaves are scaled: the widths of the
    // figure, 33, and of the inner shape, 10, stay as they were.
    QCOMPARE(red->Style().GetWidth(), 13);
    QCOMPARE(deepRed->Style().GetWidth(), 25);
    QCOMPARE(figure.Style().GetWidth(), 33);
    QCOMPARE(inner->Style().GetWidth(), 10);
}

void tst_Shapes::shapeLabelQueries()
{
    MShape shape;
    shape.Add(new MLabel(MMathObject(MExpression(3)), MPoint(0, 0), 68));
    auto* inner = new MShape;
    inner->Add(new MLabel(MMathObject(MExpression(8)), MPoint(0, 0), 68));
    inner->Add(new MSimpleLineSegment(0, 0, 5, 5));
    shape.Add(inner);
    shape.Add(new MLabel(MMathObject(MExpression(5)), MPoint(0, 0), 68));
    shape.Add(new MSimpleLineSegment(0, 0, 9, 9));
    const std::unique_ptr<CObList> labels = shape.GetLabelList();
    QCOMPARE(labels->GetCount(), 3);
    // The list follows the order of the tree, so the label of the nested shape, with the value 8,
    // comes between the two at the top.
    QVERIFY(static_cast<MLabel*>(labels->GetAt(labels->FindIndex(1)))->Content().GetAt(0)->GetExpression()->IsEqual(
        MExpression(8)));
    CObList segments;
    shape.CollectLineSegments(segments);
    QCOMPARE(segments.GetCount(), 2);
    double value = 0;
    QVERIFY(shape.MaxLabelValue(value));
    QCOMPARE(value, 8.0);
    QVERIFY(!shape.HasInvalidLabel());
    shape.InvalidateLabelLayouts();

    // A label without a value, or a child shape without labels, spoils the maximum.
    MShape noValue(shape);
    noValue.Add(new MLabel(TextLabel("x", MPoint(0, 0), 68)));
    QVERIFY(!noValue.MaxLabelValue(value));
    MShape emptyChild(shape);
    emptyChild.Add(new MShape);
    QVERIFY(!emptyChild.MaxLabelValue(value));
    QVERIFY(!MShape().MaxLabelValue(value));
    MShape bad;
    bad.Add(new MShape(new MLabel(MMathObject(MExpression(CString("(("))), MPoint(0, 0), 68), ""));
    QVERIFY(bad.HasInvalidLabel());
}

void tst_Shapes::shapeOverlaps()
{
    MSimplePolygon r1;
    for (const MPoint& p : {MPoint(0, 0), MPoint(100, 0), MPoint(100, 100), MPoint(0, 100)})
        r1.AddPoint(p);
    MSimplePolygon r2(r1);
    r2.Move(100, 0);
    // The boxes share the edge at x = 100, and touching counts as overlapping.
    QCOMPARE(BoundsOverlap(r1, r2, 0, false), 1);
    MSimplePolygon r3(r1);
    r3.Move(110, 0);
    QCOMPARE(BoundsOverlap(r1, r3, 0, false), 0);
    // The gap is 10 wide and a margin of 5 closes it, so the margin is added to both boxes: 100 +
    // 5 meets 110 - 5.
    QCOMPARE(BoundsOverlap(r1, r3, 5, false), 1);
    // An empty polyline has no bounds, so no margin can make it overlap.
    QCOMPARE(BoundsOverlap(r1, MSimplePolyLine(), 1000, false), 0);

    MShape shape;
    shape.Add(new MLabel(TextLabel("Left", MPoint(0, 0), 68)));
    shape.Add(new MLabel(TextLabel("Right", MPoint(5000, 0), 68)));
    QVERIFY(!shape.LabelsOverlap(0, false));
    QVERIFY(!shape.HasOverlaps(0, false));
    // The anchors are 5000 apart, and a margin of 3000 on both sides covers 6000.
    QVERIFY(shape.LabelsOverlap(3000, false));
    shape.Add(new MSimpleLineSegment(5000, -1000, 5000, 1000));
    // The segment runs through the second label's anchor: HasOverlaps also looks at a label
    // against other leaves, not just against labels.
    QVERIFY(shape.HasOverlaps(0, false));
    shape.Add(new MLabel(TextLabel("Over", MPoint(10, 10), 68)));
    QVERIFY(shape.LabelsOverlap(0, true));
}

void tst_Shapes::shapeBoundsAndDrawAt()
{
    MShape empty;
    int32_t minX = 7, maxX = 7, minY = 7, maxY = 7;
    QVERIFY(!empty.GetBounds(0, 0, minX, maxX, minY, maxY, false));
    QCOMPARE(empty.GetSize(), CPoint(0, 0));
    PagePicture blank(50, 50);
    empty.Draw(blank.painter.get(), CPoint(0, 0), false);
    QCOMPARE(blank.InkCount(), 0);

    MShape shape;
    shape.Add(new MSimplePolyLine);
    shape.Add(new MSimpleLineSegment(-50, 20, 50, 80));
    shape.Add(new MPointElement(100, 0));
    // The empty polyline is passed over. The left side is the segment's, -50 + 10 = -40; the right
    // and bottom are the point's, which reaches 35 around its centre: 100 + 35 + 10 = 145 and 0 -
    // 35 = -35.
    QVERIFY(shape.GetBounds(10, 0, minX, maxX, minY, maxY, false));
    QCOMPARE(minX, -40);
    QCOMPARE(maxX, 145);
    QCOMPARE(minY, -35);
    QCOMPARE(maxY, 80);
    // Sizes count both end units: 145 + 40 + 1 = 186 and 80 + 35 + 1 = 116.
    QCOMPARE(shape.GetSize(), CPoint(186, 116));

    // Drawn with its top-left corner at the point.
    PagePicture page(400, 300);
    shape.DrawAt(page.painter.get(), CPoint(100, 200), false);
    page.painter->end();
    // Looks at the centre of the point element. It lies 150 right of the left edge and 80 below
    // the top, so at (250, 120) on the page; image rows count downwards, hence row 300 - 120 =
    // 180.
    QVERIFY(page.image.pixel(100 + 185 - 35, 300 - (200 - 80)) != qRgb(255, 255, 255));
    QCOMPARE(page.image.pixel(90, 300 - 200), qRgb(255, 255, 255));
}

// The baseline is at y = 1000. Code 2 rests the figure's bottom on it, so there is no depth and
// the origin rises by 30. Code 1 hangs the top from it: the whole height of 101 is depth and the
// origin drops by 70. Code 3 leaves the origin alone, and the height always reaches to the
// baseline, as in 70 for a figure from 30 to 70.
void tst_Shapes::shapePrintInline_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("originY");
    QTest::newRow("2 stands") << 2 << -30.0 << 70.0 << 101 << 0 << 1000 + 30;
    QTest::newRow("3 above the baseline") << 3 << 30.0 << 70.0 << 70 << 0 << 1000;
    QTest::newRow("3 below the baseline") << 3 << -70.0 << -30.0 << 70 << 70 << 1000;
    QTest::newRow("3 across the baseline") << 3 << -30.0 << 70.0 << 101 << 30 << 1000;
    QTest::newRow("1 hangs") << 1 << -30.0 << 70.0 << 101 << 101 << 1000 - 70;
    QTest::newRow("other codes hang") << 7 << -30.0 << 70.0 << 101 << 101 << 1000 - 70;
}

void tst_Shapes::shapePrintInline()
{
    QFETCH(int, code);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, height);
    QFETCH(int, depth);
    QFETCH(int, originY);
    MShape shape;
    shape.Add(new MSimpleLineSegment(20, bottom, 60, top));
    shape.SetVerticalAlignment(code);
    MPenPosition pen(500, 1000);
    const MPrintExtent measured = shape.PrintInline(nullptr, &pen, true);
    // The width counts both end units, 60 - 20 + 1 = 41. Measuring leaves the pen where it was.
    QCOMPARE(measured, MPrintExtent(41, height, depth));
    QCOMPARE(pen.x, 500);

    // Drawn at (pen x - left, originY): the segment's start lands at (500, originY + bottom).
    PagePicture page(800, 1400);
    shape.Style().SetWidth(0);
    MShape drawn;
    auto* segment = new MSimpleLineSegment(20, bottom, 60, top);
    segment->Style().SetWidth(6);
    drawn.Add(segment);
    drawn.SetVerticalAlignment(code);
    MPenPosition at(500, 1000);
    QCOMPARE(drawn.PrintInline(page.painter.get(), &at, false), measured);
    // Drawing moves the pen on by the width, 500 + 41, ready for the next item in the row.
    QCOMPARE(at.x, 541);
    page.painter->end();
    // One unit up and to the right of the segment's start, inside its line of width 6. In the
    // first row this is 1030 - 30 + 1 = 1001.
    const int y = originY + int(bottom) + 1;
    QVERIFY2(page.image.pixel(501, 1400 - y) != qRgb(255, 255, 255), qPrintable(QString::number(y)));
    QVERIFY(MShape().PrintInline(nullptr, &at, false) == MPrintExtent());
}

void tst_Shapes::shapeRecord()
{
    std::unique_ptr<MShape> sample(SampleShape());
    const QByteArray bytes = ObjectBytes(*sample);
    const std::unique_ptr<CObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<MShape*>(back.get());
    QVERIFY(read);
    // Writing the read shape again must give the same bytes, which covers names, styles and
    // nesting that IsEqual passes over.
    QCOMPARE(ObjectBytes(*read), bytes);
    QVERIFY(read->IsEqual(*sample));
    QCOMPARE(read->Fingerprint(), sample->Fingerprint());
    QCOMPARE(read->GetBoundsRect(0, 0), sample->GetBoundsRect(0, 0));
    QCOMPARE(read->GetVerticalAlignment(), 2);
    QCOMPARE(read->GetCount(), sample->GetCount());
    for (int i = 0; i < read->GetCount(); ++i)
        QCOMPARE(read->GetAt(i)->GetRuntimeClass(), sample->GetAt(i)->GetRuntimeClass());

    // Schema 1 has no alignment code: it reads as 1. Reading appends.
    MShape old;
    // The shape already holds a child while the record has none. The count of 1 below shows that
    // loading does not clear what is there.
    old.Add(new MPointElement);
    LoadRecord(Bytes().element("old").i32(1).i16(0).data, old);
    QCOMPARE(old.GetVerticalAlignment(), 1);
    QCOMPARE(old.GetCount(), 1);
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().element("").i32(3).i16(0).i32(1).data, old),
                             MLoadingFutureVersionException);
}

void tst_Shapes::shapeRecordBytesByHand()
{
    // Two shapes and two points are the smallest tree that shows a class written out at its first
    // use and referred to by number at the second.
    MShape shape("S");
    shape.Add(new MPointElement(1, 2, "P"));
    auto* inner = new MShape("I");
    inner->Add(new MPointElement(3, 4, "Q"));
    shape.Add(inner);
    shape.SetVerticalAlignment(3);
    // Mapped in order: 1 MShape, 2 the shape, 3 MPointElement, 4 P, 5 the inner shape, 6 Q.
    const QByteArray expected = Bytes()
                                    .newClass("MShape")
                                    .element("S")
                                    .i32(2)
                                    .i16(2)
                                    .newClass("MPointElement")
                                    .element("P", 0, 72)
                                    .i32(1)
                                    .point(1, 2)
                                    .classRef(1)
                                    .element("I")
                                    .i32(2)
                                    .i16(1)
                                    .classRef(3)
                                    .element("Q", 0, 72)
                                    .i32(1)
                                    .point(3, 4)
                                    .i32(1)
                                    .i32(3)
                                    .data;
    // Classes and objects share one numbering. Each shape writes its alignment code after its
    // children, so the inner shape's 1 comes before the outer shape's 3.
    QCOMPARE(ObjectBytes(shape), expected);
}

void tst_Shapes::shapeDamagedRecords()
{
    // A child that is not a geometry element.
    const QByteArray point = Bytes().element("").i32(2).i16(1).newClass("MPoint").point(1, 1).i32(1).data;
    // A null child.
    const QByteArray null = Bytes().element("").i32(2).i16(1).i16(0).i32(1).data;
    // The same child twice (it would have two owners).
    const QByteArray shared = Bytes()
                                  .element("")
                                  .i32(2)
                                  .i16(2)
                                  .newClass("MPointElement")
                                  .element("P", 0, 72)
                                  .i32(1)
                                  .point(1, 2)
                                  .i16(2)
                                  .i32(1)
                                  .data;
    // A count beyond the data.
    const QByteArray count = Bytes().element("").i32(2).i16(5000).data;
    // A failed load must leave the shape with just the child it had. In the shared record the
    // first child is read without trouble and then referred to again as object 2, so children may
    // be added only once the whole list has been accepted.
    for (const QByteArray& bytes : {point, null, shared, count}) {
        MShape shape;
        shape.Add(new MPointElement(9, 9));
        QVERIFY_EXCEPTION_THROWN(LoadRecord(bytes, shape), MArchiveCorruptData);
        QCOMPARE(shape.GetCount(), 1);
    }

    // Shapes nested beyond what the archive follows are refused, not followed.
    Bytes deep;
    const int levels = CArchive::MaxObjectDepth + 10;
    deep.newClass("MShape");
    for (int i = 0; i < levels; ++i) {
        // The class is written out once before the loop; deeper levels refer to it as number 1.
        // Each level announces one child and so leads the reader one level further down.
        if (i > 0)
            deep.classRef(1);
        deep.element("").i32(2).i16(1);
    }
    bool thrown = false;
    QVERIFY(!ReadBack(deep.data, &thrown));
    QVERIFY(thrown);

    std::unique_ptr<MShape> sample(SampleShape());
    const QByteArray bytes = ObjectBytes(*sample);
    // Tries every third length to save time on a long record; the step still lands in many
    // different fields.
    for (int n = 2; n < bytes.size(); n += 3) {
        thrown = false;
        QVERIFY(!ReadBack(bytes.left(n), &thrown));
        QVERIFY(thrown);
    }
}

void tst_Shapes::shapeTransformsRestore()
{
    // A fixed seed makes a failing case repeatable, and the case number in the messages tells
    // which one it was.
    std::srand(99);
    const int n = PropertyCount(60);
    for (int k = 0; k < n; ++k) {
        const std::unique_ptr<MShape> original(RandomShape());
        const std::vector<double> before = Numbers(*original);
        // The allowed error grows with the largest number in the figure. The floor of 10000 keeps
        // the limit at 1e-5 or more, since turning about a distant centre leaves rounding errors
        // even in small coordinates.
        double scale = 10000;
        for (double x : before)
            scale = std::max(scale, std::fabs(x));
        // Each transform starts from a fresh copy, so rounding errors of one do not add to those
        // of the next.
        MShape rotated(*original);
        const MPoint centre = RandomPoint(3000);
        const double angle = RandomIn(-360, 360);
        rotated.Rotate(centre, angle);
        rotated.Rotate(centre, -angle);
        QVERIFY2(Close(Numbers(rotated), before, scale), qPrintable(QString("rotate %1").arg(k)));
        MShape reflected(*original);
        const MSimpleLineSegment mirror(RandomPoint(3000), RandomPoint(3000));
        reflected.Reflect(mirror);
        // A reflection undoes itself, so the same mirror is applied twice.
        reflected.Reflect(mirror);
        QVERIFY2(Close(Numbers(reflected), before, scale), qPrintable(QString("reflect %1").arg(k)));
        MShape scaled(*original);
        const double f = RandomIn(0.05, 20);
        scaled.Scale(f);
        scaled.Scale(1 / f);
        // The check after this one is an implication: when the coordinates came back within 1e-13
        // and the radii exactly, the shapes have to be equal. If rounding moved any of them
        // further, equality is not demanded.
        QVERIFY2(Close(Numbers(scaled), before, scale), qPrintable(QString("scale %1").arg(k)));
        // Equal within the points' tolerance of 1e-13, and at exactly the radius of each circle.
        QVERIFY2(scaled.IsEqual(*original) || !Close(Numbers(scaled), before, 1e-4) || Radii(scaled) != Radii(*original),
                 qPrintable(QString("equal %1").arg(k)));
    }

    // A mirror that is one of the shape's own children reflects every child across the line it was.
    MShape shape;
    auto* mirror = static_cast<MSimpleLineSegment*>(shape.Add(new MSimpleLineSegment(0, 0, 100, 0)));
    auto* mark = static_cast<MPointElement*>(shape.Add(new MPointElement(50, 50)));
    shape.Reflect(*mirror);
    // The line is the x axis, so the mark goes from (50, 50) to (50, -50).
    QVERIFY(std::fabs(mark->GetPoint().y + 50) < 1e-9);
}

// ---------------------------------------------------------------- the holder's figure kind

void tst_Shapes::heldShape()
{
    std::unique_ptr<MShape> sample(SampleShape());
    // This text is what the holder gives out as its markup further down; a shape without it has no
    // markup text.
    sample->SetManualEdit("[segment AB]");
    const MMathObject held(*sample);
    QCOMPARE(held.GetType(), int32_t(MathObjectShape));
    auto* copy = static_cast<MShape*>(held.GetPrintable());
    // Given a reference, the holder makes its own copy, so the sample can change or go away
    // without affecting it.
    QVERIFY(copy != sample.get());
    QCOMPARE(copy->GetRuntimeClass(), RUNTIME_CLASS(MShape));
    QVERIFY(copy->IsEqual(*sample));
    QCOMPARE(held.HashCode(), 1208);
    QCOMPARE(held.ToPlainText(), CString("(Shape)"));
    QCOMPARE(held.ToMarkupText(), CString("[segment AB]"));
    QVERIFY(held.HasMarkupText());
    QVERIFY(!MMathObject(MShape()).HasMarkupText());

    // Copies, equality and the record of the holder go through the kind.
    MMathObject other(held);
    QVERIFY(other.IsEqual(held));
    const QByteArray bytes = ObjectBytes(held);
    const std::unique_ptr<CObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<MMathObject*>(back.get());
    QVERIFY(read);
    QVERIFY(read->IsEqual(held));
    QCOMPARE(ObjectBytes(*read), bytes);

    // Typeset by PrintInline: a figure standing on the baseline in a row.
    MMathList row;
    row.Add(MMathObject(CString("a")));
    // Here the row receives a new shape of its own. The sample has alignment code 2 and stands on
    // the baseline, so it adds width but no depth.
    row.AddShape(new MShape(*sample));
    const MPrintExtent text = MMathList(MMathObject(CString("a"))).Measure(nullptr);
    const MPrintExtent whole = row.Measure(nullptr);
    MPenPosition pen(0, 0);
    const MPrintExtent inline1 = sample->PrintInline(nullptr, &pen, true);
    QCOMPARE(whole.Width(), text.Width() + inline1.Width());
    QCOMPARE(whole.Depth(), std::max(text.Depth(), inline1.Depth()));

    // Label values and validity come from the figure's labels; answer colouring keeps alpha.
    MShape valued;
    valued.Add(new MLabel(MMathObject(MExpression(42)), MPoint(0, 0), 68));
    auto* translucent = valued.Add(new MSimpleLineSegment(0, 0, 1, 1));
    translucent->Style().SetColour(0x000000, 90);
    MMathObject holder(new MShape(valued));
    double value = 0;
    QVERIFY(holder.GetMaxValue(value));
    QCOMPARE(value, 42.0);
    QVERIFY(!holder.IsInvalid());
    // The segment's colour changes while its alpha stays at 90.
    holder.SetAnswerColors();
    auto* coloured = static_cast<MShape*>(holder.GetPrintable());
    QCOMPARE(coloured->GetAt(1)->Style().GetColour(), 0x0000F0);
    QCOMPARE(coloured->GetAt(1)->Style().GetAlpha(), 90);
    holder.InvalidateLayout();

    // A figure subclass given to the holder is copied as a plain shape.
    struct Figure : MShape
    {
    };
    // Figure declares no runtime class of its own, so the class check alone could not tell it from
    // MShape. The dynamic_cast shows that the copy really is a plain one.
    Figure figure;
    figure.Add(new MPointElement(1, 1));
    const MMathObject plain(figure);
    QCOMPARE(static_cast<MShape*>(plain.GetPrintable())->GetRuntimeClass(), RUNTIME_CLASS(MShape));
    QVERIFY(dynamic_cast<Figure*>(static_cast<MShape*>(plain.GetPrintable())) == nullptr);
}

} // namespace ShapesTest

// The test class with its Q_OBJECT macro is defined in this source file and not in a header, so
// moc's output has to be included below, after the class.
WS_TEST_MAIN(ShapesTest::tst_Shapes)
#include "tst_Shapes.moc"

// Tests of the figures that wrap one leaf (circles, arcs, Bezier figures, spirals, polylines), the
// parallel-lines figure, the 3-D graph record, and the rotation symbol and dimension line decorations.
#include "TestMain.h"
#include "GeometryMetaTypes.h"
#include "GeometryFixtures.h"
#include "LookAt.h"

#include "ClassRegistry.h"
#include "GeometryUtilities.h"
#include "M3DGraph.h"
#include "MArc.h"
#include "MBezierFigure.h"
#include "MCircle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MLoadingFutureVersionException.h"
#include "MParallelAndTransversal.h"
#include "MPolyLine.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <chrono>
#include <limits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace FiguresTest {

// Compares each axis separately, so a point passes inside a square around the target, not a
// circle. A NaN coordinate fails, because its comparison is false. The default of 0.01 is loose;
// the tests here pass their own tighter tolerance.
bool Near(const MPoint& p, double x, double y, double tolerance = 0.01)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

// Both vectors are reduced to unit length first, so only direction counts: (0, -1) matches (0,
// -250), but not (0, 1).
bool SameDirection(const MVector& a, const MVector& b, double tolerance = 1e-9)
{
    const MVector u = a.Normalized();
    const MVector v = b.Normalized();
    return std::fabs(u.x - v.x) <= tolerance && std::fabs(u.y - v.y) <= tolerance;
}

// The direction an arrowhead points: from its notch to its tip.
MVector HeadDirection(const MSimplePolygon* head)
{
    // Relies on the head's point order: index 0 is the tip and index 3 the notch, so the polygon
    // must have at least four points.
    const std::vector<MPoint> p = head->Points();
    return MVector(p[3], p[0]);
}

// The label starts at the origin without a name; the decoration calls under test are what place
// and name it.
MLabel Word(const char* text)
{
    return MLabel(CString(text), MPoint(0, 0), 68);
}

// Angles run from the x axis towards the y axis, so Polar(100, 90) is about (0, 100). Expected
// spiral and arc ends are computed with this rather than taken from the figure.
MPoint Polar(double r, double degrees)
{
    const double a = degrees * 3.14159265358979323846 / 180.0;
    return MPoint(r * std::cos(a), r * std::sin(a));
}

// Counts one piece for each full quarter turn and one more for any remainder, whichever way the
// sweep runs. A sweep of 90 gives 1 + 0 = 1; 90.5 gives int(90.5) / 90 = 1 with 0.5 left over, so
// 2.
int ExpectedPieces(double a0, double a1)
{
    const double sweep = std::fabs(a0 - a1);
    const int quarters = int(sweep) / 90;
    return quarters + (sweep - 90.0 * quarters > 0 ? 1 : 0);
}

// Every figure class, decorated, named after its class.
using Maker = std::function<MShape*()>;

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row and reads its columns with
// QFETCH.
class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    void classRecords_data();
    void classRecords();
    void circleAndArc();
    void arcSides();
    void parallelFigureKindIsNotStored();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void futureVersionsAreRefused_data();
    void futureVersionsAreRefused();
    void wrongLeafClass_data();
    void wrongLeafClass();
    void leafRemovedByShapeOperations_data();
    void leafRemovedByShapeOperations();
    void spiralPieces_data();
    void spiralPieces();
    void spiralRefusesUnboundedInput_data();
    void spiralRefusesUnboundedInput();
    void randomArcsStayOnTheirCircle();
    void bezierArrows();
    void shortCurvesGetNoDecorations_data();
    void shortCurvesGetNoDecorations();
    void jointLabels_data();
    void jointLabels();
    void controlPoints();
    void polyLine();
    void spiralArrow();
    void dimensionLine();
    void rotationArrowOnSegment();
    void lookAtDecorations();
};

// An empty leaf name marks a figure that the factory makes without children. The spiral is the one
// row whose base is not MShape, because it extends the Bezier figure and shares its leaf class.
void TestFigures::classRecords_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("leaf"); // the class of the factory-made figure's one child
    QTest::newRow("circle") << QByteArray("MCircle") << QByteArray("MShape") << QByteArray("MSimpleCircle");
    QTest::newRow("arc") << QByteArray("MArc") << QByteArray("MShape") << QByteArray("MSimpleArc");
    QTest::newRow("parallel lines") << QByteArray("MParallelAndTransversal") << QByteArray("MShape") << QByteArray();
    QTest::newRow("bezier") << QByteArray("MBezierFigure") << QByteArray("MShape") << QByteArray("MSimpleBezierFigure");
    QTest::newRow("spiral") << QByteArray("MSpiral") << QByteArray("MBezierFigure") << QByteArray("MSimpleBezierFigure");
    QTest::newRow("polyline") << QByteArray("MPolyLine") << QByteArray("MShape") << QByteArray("MSimplePolyLine");
    QTest::newRow("3-D graph") << QByteArray("M3DGraph") << QByteArray("MShape") << QByteArray();
}

// Goes from class name to registry record to new object, so a class that is unregistered, or
// registered with the wrong base or factory, fails here.
void TestFigures::classRecords()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, leaf);
    CRuntimeClass* record = ClassRegistry::FromName(CString(name.constData()));
    QVERIFY(record);
    QCOMPARE(QByteArray(record->BaseClassName().GetString()), base);
    QCOMPARE(record->Schema(), 1);
    // The object is held by its base pointer for deletion, and the dynamic cast below then proves
    // that the factory made a shape.
    std::unique_ptr<CObject> made(record->CreateObject());
    auto* figure = dynamic_cast<MShape*>(made.get());
    QVERIFY(figure);
    QCOMPARE(QByteArray(figure->GetRuntimeClass()->ClassName().GetString()), name);
    QCOMPARE(figure->GetCount(), leaf.isEmpty() ? 0 : 1);
    if (!leaf.isEmpty()) {
        QCOMPARE(QByteArray(figure->GetAt(0)->GetRuntimeClass()->ClassName().GetString()), leaf);
        // A figure made without a name is called just "Group"; a named one gets its name in front,
        // as in "C Group".
        QCOMPARE(figure->GetName(), CString("Group"));
    }
}

void TestFigures::circleAndArc()
{
    // The given name goes to the leaf unchanged, while the figure around it takes the name with "
    // Group" appended.
    MCircle c(0, 0, 720, "C");
    QCOMPARE(c.GetName(), CString("C Group"));
    QCOMPARE(c.GetCount(), 1);
    QVERIFY(c.GetCircle());
    QCOMPARE(c.GetCircle()->GetName(), CString("C"));
    QCOMPARE(c.GetCircle()->GetRadius(), 720.0);

    // The directions 0 and 270 differ by 270, so the check below fails if the angles are stored as
    // given instead of being turned into the 90-degree arc on the other side.
    MArc minor(MPoint(0, 0), 100, 0, 270, true, "A");
    QVERIFY(minor.GetArc());
    // The minor flag takes the arc of at most 180 degrees between the two directions.
    QVERIFY(minor.GetArc()->GetEndAngle() - minor.GetArc()->GetStartAngle() <= 180.0);

    // CreateInstance returns a base pointer, hence the cast. Even without arguments the figure has
    // its leaf, with radius 0, so callers can fetch the arc without a null result.
    std::unique_ptr<MArc> empty(static_cast<MArc*>(MArc::CreateInstance()));
    QCOMPARE(empty->GetName(), CString("Group"));
    QVERIFY(empty->GetArc());
    QCOMPARE(empty->GetArc()->GetRadius(), 0.0);
}

// Each side is a line segment figure that runs from the centre to one end of the arc. With radius
// 100 and angles 0 and 90, the outer ends are (100, 0) and (0, 100).
void TestFigures::arcSides()
{
    MArc arc(MPoint(0, 0), 100, 0, 90, false, "A");
    MLineSegment* start = arc.AddStartSide();
    MLineSegment* end = arc.AddEndSide();
    QVERIFY(start && end);
    // The leaf plus two sides: the sides become children of the arc figure itself.
    QCOMPARE(arc.GetCount(), 3);
    // The side names build on the figure's name, "A Group", not on the leaf's name, "A".
    QCOMPARE(start->GetSegment()->GetName(), CString("A Group Start Side"));
    QCOMPARE(end->GetSegment()->GetName(), CString("A Group End Side"));
    QVERIFY(Near(start->GetPoint1(), 0, 0, 1e-9));
    QVERIFY(Near(start->GetPoint2(), 100, 0, 1e-9));
    QVERIFY(Near(end->GetPoint2(), 0, 100, 1e-9));
}

// The kind lives in memory only: the copy constructor carries it over, but writing and reading
// loses it and leaves 0. Children survive both ways.
void TestFigures::parallelFigureKindIsNotStored()
{
    MParallelAndTransversal figure("P");
    figure.Add(new MSimpleLineSegment(0, 0, 100, 0));
    // A value other than 0 is needed, or the loss on reading could not be told from a kept value.
    figure.SetFigureKind(7);
    MParallelAndTransversal copy(figure);
    QCOMPARE(copy.GetFigureKind(), 7);
    QCOMPARE(copy.GetCount(), 1);
    std::unique_ptr<CObject> back = ReadBack(ObjectBytes(figure));
    auto* read = dynamic_cast<MParallelAndTransversal*>(back.get());
    QVERIFY(read);
    QCOMPARE(read->GetFigureKind(), 0);
    QCOMPARE(read->GetCount(), 1);
    // The record is the shape's own.
    QCOMPARE(RecordOf(figure), RecordOf(static_cast<const MShape&>(figure)));
}

// Each row stores a function instead of a figure, so the test can build as many independent,
// identical figures as it needs and own each of them.
void TestFigures::recordsRoundTrip_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QByteArray>("leafClass");
    QTest::newRow("circle") << Maker([] {
        auto* c = new MCircle(10, 20, 300, "C");
        c->Add(new MLabel(Word("O")));
        return c;
    }) << QByteArray("MSimpleCircle");
    // The sides come after the leaf, so this row also checks that child order survives and that
    // the first child is still the arc.
    QTest::newRow("arc with sides") << Maker([] {
        auto* a = new MArc(MPoint(5, 5), 200, 30, 120, false, "A");
        a->AddStartSide();
        a->AddEndSide();
        return a;
    }) << QByteArray("MSimpleArc");
    QTest::newRow("bezier with arrows") << Maker([] {
        auto* b = new MBezierFigure("B");
        b->AddCubic(MPoint(0, 0), MPoint(100, 300), MPoint(400, 300), MPoint(500, 0));
        b->AddContinuation(MPoint(600, -300), MPoint(800, -300), MPoint(900, 0));
        b->AddArrows(1.0);
        return b;
    }) << QByteArray("MSimpleBezierFigure");
    // A sweep of 400 degrees is more than a full turn: four quarters and a remainder of 40 make
    // five pieces, with the radius growing on the way.
    QTest::newRow("spiral with arrow") << Maker([] {
        auto* s = new MSpiral(0, 400, 100, 900, "S");
        s->AddEndArrow(0.8);
        return s;
    }) << QByteArray("MSimpleBezierFigure");
    QTest::newRow("polyline with arrows") << Maker([] {
        auto* p = new MPolyLine("P");
        p->AddPoint(MPoint(0, 0));
        p->AddPoint(MPoint(100, 50));
        p->AddPoint(MPoint(300, 0));
        p->AddStartArrow(1);
        p->AddEndArrow(1);
        return p;
    }) << QByteArray("MSimplePolyLine");
    // Scale, kind and axes are not read back one by one; the byte comparison in the test covers
    // them. The leaf class is empty because this figure has no leaf of its own.
    QTest::newRow("3-D graph") << Maker([] {
        auto* g = new M3DGraph("G");
        g->SetScale(2.5);
        g->SetKind(3);
        g->SetAxis(0, MVector(1, 0));
        g->SetAxis(1, MVector(0.5, 0.5));
        g->SetAxis(2, MVector(0, -1));
        g->Add(new MSimpleLineSegment(0, 0, 10, 10));
        return g;
    }) << QByteArray();
    QTest::newRow("parallel lines") << Maker([] {
        auto* p = new MParallelAndTransversal("T");
        p->Add(new MSimpleLineSegment(0, 0, 100, 0));
        p->Add(new MSimpleLineSegment(0, 50, 100, 50));
        return p;
    }) << QByteArray();
}

// Writes a figure, reads it back and writes it again. Equal bytes show that every stored field
// survived, including those the test has no getter call for.
void TestFigures::recordsRoundTrip()
{
    QFETCH(Maker, make);
    QFETCH(QByteArray, leafClass);
    const std::unique_ptr<MShape> figure(make());
    const QByteArray bytes = ObjectBytes(*figure);
    std::unique_ptr<CObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<MShape*>(back.get());
    QVERIFY(read);
    QCOMPARE(QByteArray(read->GetRuntimeClass()->ClassName().GetString()),
             QByteArray(figure->GetRuntimeClass()->ClassName().GetString()));
    // Exactly the stored children, the leaf first: the factory's own leaf is gone.
    QCOMPARE(read->GetCount(), figure->GetCount());
    // Classes are compared child by child, so a swapped order or a child read as its base class is
    // caught even when the count matches.
    for (int i = 0; i < figure->GetCount(); ++i)
        QCOMPARE(QByteArray(read->GetAt(i)->GetRuntimeClass()->ClassName().GetString()),
                 QByteArray(figure->GetAt(i)->GetRuntimeClass()->ClassName().GetString()));
    if (!leafClass.isEmpty())
        QCOMPARE(QByteArray(read->GetAt(0)->GetRuntimeClass()->ClassName().GetString()), leafClass);
    // Compares the second writing with the first, which also shows that reading leaves no extra
    // state that would change the record.
    QCOMPARE(ObjectBytes(*read), bytes);
    QVERIFY(read->IsEqual(*figure));
    // Copies keep the class and the record.
    const std::unique_ptr<MGeometryElement> copy(figure->CopyElement());
    QCOMPARE(ObjectBytes(*copy), bytes);
    // A figure inside a plain shape is copied as its own class.
    MShape holder;
    // A second call to the maker gives a new figure with the same content, so its bytes must equal
    // those of the first one.
    holder.Add(make());
    // Copying the plain shape has to copy its child through the child's real class; a copy made as
    // a plain MShape would lose the figure's own part of the record.
    MShape held(holder);
    QCOMPARE(ObjectBytes(*held.GetAt(0)), bytes);
}

// The parallel-lines figure has no row: its record is the plain shape's, with no version of its
// own to raise.
void TestFigures::futureVersionsAreRefused_data()
{
    QTest::addColumn<Maker>("make");
    QTest::newRow("circle") << Maker([] { return new MCircle("C"); });
    QTest::newRow("arc") << Maker([] { return new MArc("A"); });
    QTest::newRow("bezier") << Maker([] { return new MBezierFigure("B"); });
    QTest::newRow("spiral") << Maker([] { return new MSpiral(0, 90, 10, 10, "S"); });
    QTest::newRow("polyline") << Maker([] { return new MPolyLine("P"); });
    QTest::newRow("3-D graph") << Maker([] { return new M3DGraph("G"); });
}

// Raises the version inside a record and expects the dedicated exception, then cuts the whole
// object short at each length and expects an error every time.
void TestFigures::futureVersionsAreRefused()
{
    QFETCH(Maker, make);
    const std::unique_ptr<MShape> figure(make());
    QByteArray record = RecordOf(*figure);
    // The figure's own version follows the shape record.
    const std::unique_ptr<MShape> plain(new MShape(*figure));
    // The same content copied into a plain MShape gives the length of the shape part alone, which
    // is the offset where the figure's own version begins.
    const int at = RecordOf(*plain).size();
    // Confirms that the offset really points at the version, stored as four bytes with the lowest
    // first and holding 1, before the next line changes it to 2.
    QCOMPARE(record.mid(at, 4), QByteArray("\x01\x00\x00\x00", 4));
    record[at] = 2;
    const std::unique_ptr<MShape> target(make());
    // The flag is checked after the try block, so a load that succeeds fails the test. Any other
    // type of exception is not caught here.
    bool future = false;
    try {
        LoadRecord(record, *target);
    } catch (const MLoadingFutureVersionException&) {
        future = true;
    }
    QVERIFY(future);
    // Cut short anywhere: an error, never a crash.
    const QByteArray whole = ObjectBytes(*figure);
    // Fewer than two bytes read as the null tag, the archive's own business.
    for (int n = 2; n < whole.size(); ++n) {
        bool thrown = false;
        const bool read = ReadBack(whole.left(n), &thrown) != nullptr;
        // Both signs are required: no object came back and an error was reported. The message
        // names the cut, since the loop runs through many lengths in a single row.
        if (read || !thrown)
            QFAIL(qPrintable(QString("cut at %1 of %2 was read").arg(n).arg(whole.size())));
    }
}

void TestFigures::wrongLeafClass_data()
{
    QTest::addColumn<Maker>("make");
    QTest::newRow("circle") << Maker([] { return new MCircle(0, 0, 100, "C"); });
    QTest::newRow("arc") << Maker([] { return new MArc(MPoint(0, 0), 100, 0, 90, false, "A"); });
    QTest::newRow("bezier") << Maker([] {
        auto* b = new MBezierFigure("B");
        b->AddCubic(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
        return b;
    });
    QTest::newRow("spiral") << Maker([] { return new MSpiral(0, 180, 100, 100, "S"); });
    QTest::newRow("polyline") << Maker([] {
        auto* p = new MPolyLine("P");
        p->AddPoint(MPoint(0, 0));
        p->AddPoint(MPoint(100, 100));
        return p;
    });
}

// Puts a line segment in front of the real leaf and stores that. After reading, both children are
// kept, but the figure must treat itself as having no leaf, although one of the right class sits
// second.
void TestFigures::wrongLeafClass()
{
    QFETCH(Maker, make);
    std::unique_ptr<MShape> figure(make());
    // A stored figure whose first child is of another leaf class.
    figure->InsertAt(0, new MSimpleLineSegment(0, 0, 500, 500));
    std::unique_ptr<CObject> back = ReadBack(ObjectBytes(*figure));
    auto* read = dynamic_cast<MShape*>(back.get());
    QVERIFY(read);
    QCOMPARE(read->GetCount(), 2);
    if (auto* c = dynamic_cast<MCircle*>(read))
        QVERIFY(!c->GetCircle());
    // The side calls need the arc's centre and ends, so without a leaf they return null instead of
    // adding anything.
    if (auto* a = dynamic_cast<MArc*>(read)) {
        QVERIFY(!a->GetArc());
        QVERIFY(!a->AddStartSide());
    }
    // A spiral also enters this branch because it derives from the Bezier figure, so it is put
    // through these calls before its own rebuild is tried below.
    if (auto* b = dynamic_cast<MBezierFigure*>(read)) {
        QVERIFY(!b->GetCurve());
        QCOMPARE(b->GetPieceCount(), 0);
        b->AddCubic(MPoint(0, 0), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
        QVERIFY(!b->AddStartArrow(1));
        QVERIFY(!b->AddEndArrow(1));
        QVERIFY(!b->LabelAtEnd(Word("x"), 10, 50, ""));
        b->ShowControlPoints();
        if (auto* s = dynamic_cast<MSpiral*>(read))
            s->BuildSpiral(0, 360, 10, 10);
        // Still the two stored children: none of the calls above may add a decoration or a new
        // leaf.
        QCOMPARE(read->GetCount(), 2);
    }
    // Adding points without a leaf must be harmless: the count stays 0 and the getters report
    // failure through their return value.
    if (auto* p = dynamic_cast<MPolyLine*>(read)) {
        QVERIFY(!p->GetPolyLine());
        p->AddPoint(MPoint(3, 3));
        p->AdoptPoint(new MPoint(4, 4));
        QCOMPARE(p->GetPointCount(), 0);
        MPoint first;
        QVERIFY(!p->GetFirstPoint(first));
        QVERIFY(!p->AddEndArrow(1));
    }
    // Without its leaf the figure draws nothing.
    PagePicture page(600, 600);
    // The figure still holds two children, one of them a visible line segment, so a blank page
    // shows that drawing stops at the missing leaf and skips the children too.
    read->Draw(page.painter.get(), CPoint(0, 0), false);
    QCOMPARE(page.InkCount(), 0);
}

void TestFigures::leafRemovedByShapeOperations_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("removed by index") << 0;
    QTest::newRow("deleted by name") << 1;
    QTest::newRow("extracted by class") << 2;
}

// Removes the leaf through the general shape calls, which know nothing of the wrapping figure. The
// figure must notice this the next time its leaf is needed, or it would use a deleted object.
void TestFigures::leafRemovedByShapeOperations()
{
    QFETCH(int, how);
    MPolyLine p("P");
    p.AddPoint(MPoint(0, 0));
    p.AddPoint(MPoint(100, 0));
    MCircle c(0, 0, 50, "C");
    switch (how) {
    case 0:
        QVERIFY(p.RemoveAt(0));
        QVERIFY(c.RemoveAt(0));
        break;
    case 1:
        // "P" is the leaf's name; the figure itself is called "P Group", so the child is what
        // matches.
        QVERIFY(p.DeleteByName("P", false));
        QVERIFY(c.DeleteByName("C", false));
        break;
    default:
        // This call concerns polylines, so the circle in this row loses its leaf by index instead.
        p.ExtractPolyLines(nullptr);
        QVERIFY(c.RemoveAt(0));
        break;
    }
    // The leaf is looked up again, so nothing reaches the deleted one.
    QVERIFY(!p.GetPolyLine());
    QCOMPARE(p.GetPointCount(), 0);
    QVERIFY(!p.AddStartArrow(1));
    // There is no result to check: the call only has to cope with the missing leaf.
    p.Thin(170);
    QVERIFY(!c.GetCircle());
}

void TestFigures::spiralPieces_data()
{
    QTest::addColumn<double>("a0");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("r1");
    QTest::addColumn<int>("pieces");
    QTest::newRow("full turn, growing") << 0.0 << 360.0 << 0.0 << 720.0 << 4;
    QTest::newRow("a quarter and 10 degrees") << 0.0 << 100.0 << 100.0 << 100.0 << 2;
    // The remainder is less than one degree, so a piece count that rounds the sweep down to whole
    // degrees would give 1 here and miss the end of the curve.
    QTest::newRow("a quarter and half a degree") << 0.0 << 90.5 << 100.0 << 100.0 << 2;
    QTest::newRow("clockwise quarter") << 90.0 << 0.0 << 100.0 << 100.0 << 1;
    QTest::newRow("clockwise full turn") << 360.0 << 0.0 << 720.0 << 0.0 << 4;
    // Crosses zero: |50 - (-50)| = 100 degrees, one quarter and a remainder of 10.
    QTest::newRow("clockwise 100 degrees") << 50.0 << -50.0 << 300.0 << 200.0 << 2;
    QTest::newRow("equal angles") << 30.0 << 30.0 << 100.0 << 100.0 << 0;
    QTest::newRow("negative start radius") << 0.0 << 90.0 << -1.0 << 100.0 << 0;
    QTest::newRow("negative end radius") << 0.0 << 90.0 << 100.0 << -1.0 << 0;
    // With both radii 0 all points coincide, yet 200 degrees must still give 2 quarters + 1
    // remainder = 3 pieces.
    QTest::newRow("both radii 0: the fit fails, pieces stay") << 0.0 << 200.0 << 0.0 << 0.0 << 3;
    // The limit itself is accepted; the refusal table has a row just half a degree beyond it.
    QTest::newRow("the largest sweep") << 0.0 << MSpiral::MaxSweep << 10.0 << 10.0 << 400;
}

// Checks the count, both ends and the starting direction of a spiral built by the constructor.
void TestFigures::spiralPieces()
{
    QFETCH(double, a0);
    QFETCH(double, a1);
    QFETCH(double, r0);
    QFETCH(double, r1);
    QFETCH(int, pieces);
    MSpiral s(a0, a1, r0, r1, "S");
    QCOMPARE(s.GetName(), CString("S Group"));
    QCOMPARE(s.GetCount(), 1);
    QCOMPARE(s.GetPieceCount(), pieces);
    // Neighbouring pieces share their joint, so each one adds three points to the first: 4 pieces
    // make 13 points, the last at index 12.
    QCOMPARE(s.GetCurve()->GetPointCount(), pieces > 0 ? 1 + 3 * pieces : 0);
    if (pieces == 0)
        return;
    QVERIFY(Near(s.GetCurve()->GetPoint(0), Polar(r0, a0).x, Polar(r0, a0).y, 1e-9));
    const MPoint end = s.GetCurve()->GetPoint(3 * pieces);
    QVERIFY(Near(end, Polar(r1, a1).x, Polar(r1, a1).y, 1e-6));
    // The first piece leaves in the direction of travel.
    const std::vector<MPoint> p = s.GetCurve()->ToArray();
    // With a start radius of 0 the curve leaves along the radius, or has no direction at all if
    // both radii are 0, so the test across the radius would mean nothing.
    if (r0 > 0) {
        const double sign = a1 > a0 ? 1.0 : -1.0;
        // Travel on a circle is at right angles to the radius. From 90 down to 0 degrees the sign
        // is -1, giving direction 0: at the top, moving right. A changing radius tilts the real
        // direction, so only a positive dot product is required.
        const MVector travel = MVector(a0 + sign * 90.0);
        const MVector leaving(p[0], p[1]);
        QVERIFY(leaving.x * travel.x + leaving.y * travel.y > 0);
    }
}

void TestFigures::spiralRefusesUnboundedInput_data()
{
    QTest::addColumn<double>("a0");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("r");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("a sweep of 10^12 degrees") << 0.0 << 1e12 << 100.0;
    QTest::newRow("just past the largest sweep") << 0.0 << MSpiral::MaxSweep + 0.5 << 100.0;
    QTest::newRow("infinite end angle") << 0.0 << inf << 100.0;
    // NaN compares false with everything, so a simple "sweep greater than the limit" test would
    // let this row through.
    QTest::newRow("NaN start angle") << nan << 90.0 << 100.0;
    QTest::newRow("infinite radius") << 0.0 << 90.0 << inf;
    QTest::newRow("NaN radius") << 0.0 << 90.0 << nan;
}

void TestFigures::spiralRefusesUnboundedInput()
{
    QFETCH(double, a0);
    QFETCH(double, a1);
    QFETCH(double, r);
    // The clock covers both builds. A sweep of 10^12 degrees would need about 1.1 * 10^10 pieces,
    // so a build that tries it overruns the limit or runs out of memory.
    const auto started = std::chrono::steady_clock::now();
    MSpiral s(a0, a1, r, r, "S");
    QCOMPARE(s.GetPieceCount(), 0);
    // A refused build leaves the curve as it was.
    MSpiral kept(0, 90, 10, 10, "K");
    // The kept curve is one quarter, hence one piece; the refused call must neither clear it nor
    // extend it.
    kept.BuildSpiral(a0, a1, r, r);
    QCOMPARE(kept.GetPieceCount(), 1);
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(2));
}

// With equal radii a spiral is a circular arc around the origin, so any point on it should lie at
// distance r. This needs no second implementation to compare with.
void TestFigures::randomArcsStayOnTheirCircle()
{
    std::srand(6136);
    const int count = PropertyCount(1500);
    for (int i = 0; i < count; ++i) {
        const double a0 = RandomIn(-720, 720);
        const double a1 = RandomIn(-720, 720);
        const double r = RandomIn(1, 5000);
        // Almost equal angles are skipped: ExpectedPieces would count one piece for any sweep
        // above 0, while the spiral treats equal angles as an empty curve.
        if (std::fabs(a0 - a1) <= 1e-13)
            continue;
        MSpiral s(a0, a1, r, r, "S");
        const MSimpleBezierFigure* curve = s.GetCurve();
        QCOMPARE(s.GetPieceCount(), ExpectedPieces(a0, a1));
        QCOMPARE(curve->GetPointCount(), 1 + 3 * s.GetPieceCount());
        const std::vector<MPoint> p = curve->ToArray();
        // Steps by 3 because each piece starts at the last point of the one before; with 7 points
        // k takes 0 and 3.
        for (int k = 0; k + 3 < int(p.size()); k += 3) {
            for (double t : {0.25, 0.5, 0.75}) {
                const MPoint b = BezierPoint(p[size_t(k)], p[size_t(k) + 1], p[size_t(k) + 2], p[size_t(k) + 3], t);
                const double off = std::fabs(PointDistance(b, MPoint(0, 0)) - r);
                // The tolerance grows with the radius, as cubic pieces only approximate a circle:
                // 0.1 percent is 5 units at r = 5000.
                if (off > 0.001 * r)
                    QFAIL(qPrintable(QString("%1 -> %2, r %3: piece %4 at t %5 is %6 off")
                                         .arg(a0).arg(a1).arg(r).arg(k / 3).arg(t).arg(off)));
            }
        }
    }
}

void TestFigures::bezierArrows()
{
    MBezierFigure b("B");
    // The handles are vertical, so the curve leaves straight up and arrives straight down, which
    // makes both end tangents easy to tell from the one at 0.8.
    b.AddCubic(MPoint(0, 0), MPoint(0, 300), MPoint(500, 300), MPoint(500, 0));
    MSimplePolygon* start = b.AddStartArrow(1.0);
    MSimplePolygon* end = b.AddEndArrow(1.0);
    QVERIFY(start && end);
    QCOMPARE(start->GetName(), CString("B Group Start Arrow"));
    QCOMPARE(end->GetName(), CString("B Group End Arrow"));
    QVERIFY(Near(start->Points()[0], 0, 0, 1e-9));
    QVERIFY(Near(end->Points()[0], 500, 0, 1e-9));
    // Away from the second point; along the tangent at 0.8 at the end.
    QVERIFY(SameDirection(HeadDirection(start), MVector(0, -1)));
    // At 0.8 the derivative is proportional to 0.04 * (0, 300) + 0.32 * (500, 0) + 0.64 * (0,
    // -300) = (160, -180), clearly different from the end tangent (0, -1).
    QVERIFY(SameDirection(HeadDirection(end),
                          CubicDerivative(MPoint(0, 0), MPoint(0, 300), MPoint(500, 300), MPoint(500, 0), 0.8)));

    // The first two points coincide: the direction comes from the curve itself.
    MBezierFigure c("C");
    // With the first two points equal the tangent at 0 vanishes. At 0.1 it is proportional to 0.18
    // * (400, 400) + 0.01 * (400, -400) = (76, 68), and the head points the opposite way.
    c.AddCubic(MPoint(0, 0), MPoint(0, 0), MPoint(400, 400), MPoint(800, 0));
    MSimplePolygon* head = c.AddStartArrow(1.0);
    QVERIFY(head);
    const MVector expected =
        CubicDerivative(MPoint(0, 0), MPoint(0, 0), MPoint(400, 400), MPoint(800, 0), 0.1).Negated();
    QVERIFY(SameDirection(HeadDirection(head), expected));
    c.AddArrows(0.5);
    // The leaf, the start arrow from before and two new ones: AddArrows does not replace an
    // existing arrow.
    QCOMPARE(c.GetCount(), 4);
}

// One cubic piece needs four points, so all of these lengths fall short, including three, the last
// one below the limit.
void TestFigures::shortCurvesGetNoDecorations_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("empty") << 0;
    QTest::newRow("one point") << 1;
    QTest::newRow("three points") << 3;
}

void TestFigures::shortCurvesGetNoDecorations()
{
    QFETCH(int, points);
    MBezierFigure b("B");
    // Points go straight to the leaf because AddCubic adds a whole piece and could not leave the
    // curve incomplete.
    for (int i = 0; i < points; ++i)
        b.GetCurve()->AddPoint(MPoint(100 * i, 50 * i));
    QVERIFY(!b.AddStartArrow(1));
    QVERIFY(!b.AddEndArrow(1));
    b.AddArrows(1);
    QVERIFY(!b.LabelAtJoint(0, Word("x"), 10, 50, ""));
    QVERIFY(!b.LabelAtEnd(Word("x"), 10, 50, ""));
    b.ShowControlPoints();
    // Only the leaf is left, which also covers the two calls above that return nothing.
    QCOMPARE(b.GetCount(), 1);
}

void TestFigures::jointLabels_data()
{
    QTest::addColumn<int>("joint");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    // Two pieces: (0,0) up to (300,300) with a corner, then on to (600,0); the third joint ends it.
    QTest::newRow("start: away from the second point") << 0 << -1.0 << 0.0;
    // The legs from (300, 300) point to (200, 200) and (400, 200). Their unit vectors add up to a
    // vector straight down, so the label goes the opposite way, (0, 1).
    QTest::newRow("corner: away from both legs") << 1 << 0.0 << 1.0;
    QTest::newRow("end: past the last control point") << 2 << 1.0 << 0.0;
}

void TestFigures::jointLabels()
{
    QFETCH(int, joint);
    QFETCH(double, dx);
    QFETCH(double, dy);
    MBezierFigure b("B");
    b.AddCubic(MPoint(0, 0), MPoint(100, 0), MPoint(200, 200), MPoint(300, 300));
    b.AddContinuation(MPoint(400, 200), MPoint(500, 0), MPoint(600, 0));
    MLabel* label = b.LabelAtJoint(joint, Word("P"), 20, 50, "L");
    QVERIFY(label);
    QCOMPARE(label->GetName(), CString("L"));
    QVERIFY(SameDirection(label->GetDirection(), MVector(dx, dy)));
    // Two pieces have three joints, 0 to 2, so 3 and -1 are the nearest invalid numbers on each
    // side.
    QVERIFY(!b.LabelAtJoint(3, Word("P"), 20, 50, "L"));
    QVERIFY(!b.LabelAtJoint(-1, Word("P"), 20, 50, "L"));
    MLabel* end = b.LabelAtEnd(Word("Q"), 0, 50, "E");
    QVERIFY(end && SameDirection(end->GetDirection(), MVector(1, 0)));

    // A straight run through a joint: the label stands to the side.
    MBezierFigure straight("S");
    straight.AddCubic(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0));
    straight.AddContinuation(MPoint(400, 0), MPoint(500, 0), MPoint(600, 0));
    // The legs (-1, 0) and (1, 0) cancel out, so there is no direction away from both. The
    // expected side is the direction of travel turned a quarter clockwise.
    MLabel* side = straight.LabelAtJoint(1, Word("M"), 0, 50, "");
    QVERIFY(side && SameDirection(side->GetDirection(), MVector(0, -1)));
    // Coinciding handles: the legs come from the neighbouring pieces' tangents.
    MBezierFigure cusp("K");
    // The two pieces mirror each other about x = 300 and both come up from below, so the label
    // belongs above the joint.
    cusp.AddCubic(MPoint(0, 0), MPoint(100, 0), MPoint(300, 300), MPoint(300, 300));
    cusp.AddContinuation(MPoint(300, 300), MPoint(500, 0), MPoint(600, 0));
    MLabel* top = cusp.LabelAtJoint(1, Word("T"), 0, 50, "");
    QVERIFY(top && top->GetDirection().y > 0.9);
}

void TestFigures::controlPoints()
{
    MBezierFigure b("B");
    b.AddCubic(MPoint(0, 0), MPoint(100, 200), MPoint(300, 200), MPoint(400, 0));
    b.AddContinuation(MPoint(500, -200), MPoint(700, -200), MPoint(800, 0));
    b.ShowControlPoints();
    // Per piece: a joint mark, two green marks, two dashed handles; then the last joint.
    QCOMPARE(b.GetCount(), 1 + 2 * 5 + 1);
    // Index 0 is the leaf. The first piece fills 1 to 5: joint, two control marks, two handles.
    // The second fills 6 to 10, and the final joint is 11.
    auto* joint = dynamic_cast<MPointElement*>(b.GetAt(1));
    auto* control = dynamic_cast<MPointElement*>(b.GetAt(2));
    auto* handle = dynamic_cast<MSimpleLineSegment*>(b.GetAt(4));
    auto* last = dynamic_cast<MPointElement*>(b.GetAt(11));
    QVERIFY(joint && control && handle && last);
    QCOMPARE(joint->Style().GetWidth(), 90);
    QCOMPARE(control->Style().GetWidth(), 60);
    QCOMPARE(control->Style().GetColour(), 0x00FF00);
    QCOMPARE(handle->Style().GetColour(), 0x00FF00);
    // The pattern is held in the low four bits of the style word, so the rest is masked off before
    // comparing.
    QCOMPARE(handle->Style().GetStyleWord() & 0xF, int(PatternDash));
    QVERIFY(Near(handle->GetStart(), 0, 0, 1e-12) && Near(handle->GetEnd(), 100, 200, 1e-12));
    QVERIFY(Near(last->GetPoint(), 800, 0, 1e-12));
}

void TestFigures::polyLine()
{
    MPolyLine p("P");
    QCOMPARE(p.GetName(), CString("P Group"));
    QCOMPARE(p.GetPolyLine()->GetName(), CString("P"));
    MPoint first;
    QVERIFY(!p.GetFirstPoint(first));
    // An arrow takes its direction from two points, so it is refused for an empty polyline and
    // again for a single point.
    QVERIFY(!p.AddEndArrow(1));
    p.AddPoint(MPoint(0, 0));
    QVERIFY(!p.AddStartArrow(1));
    p.AdoptPoint(new MPoint(100, 0));
    // The line width is set before the arrows are added, and the tip positions below are expected
    // for this width.
    p.GetPolyLine()->Style().SetWidth(10);
    QCOMPARE(p.GetPointCount(), 2);
    MSimplePolygon* end = p.AddEndArrow(1);
    MSimplePolygon* start = p.AddStartArrow(1);
    QVERIFY(end && start);
    QCOMPARE(end->GetName(), CString());
    // The tip lies 17.5 past the last point, unlike a Bezier arrow, whose tip sits on the curve's
    // end. The start arrow mirrors it at -17.5.
    QVERIFY(Near(end->Points()[0], 117.5, 0, 1e-9));
    QVERIFY(Near(start->Points()[0], -17.5, 0, 1e-9));
    QVERIFY(SameDirection(HeadDirection(start), MVector(-1, 0)));
    MPoint last;
    QVERIFY(p.GetFirstPoint(first) && p.GetLastPoint(last));
    QCOMPARE(last, MPoint(100, 0));
}

void TestFigures::spiralArrow()
{
    MShape shape("Solid");
    MSpiral* spiral = shape.AddSpiralArrow(MPoint(0, 0), 0, 1.2, "R");
    QVERIFY(spiral);
    QCOMPARE(shape.GetCount(), 1);
    QCOMPARE(spiral->GetName(), CString("R Group"));
    // b = 1728: R = 288, A = 72, so x is squeezed to a quarter; 325 degrees take four pieces.
    QCOMPARE(spiral->GetPieceCount(), 4);
    // The symbol runs from 20 to 345 degrees. Its start is about (270.6, 98.5) on the circle and
    // about (67.7, 98.5) after the squeeze in x.
    const MPoint s = Polar(288, 20);
    const MPoint e = Polar(288, 345);
    QVERIFY(Near(spiral->GetCurve()->GetPoint(0), s.x * 0.25, s.y, 1e-9));
    QVERIFY(Near(spiral->GetCurve()->GetPoint(12), e.x * 0.25, e.y, 1e-6));
    QCOMPARE(spiral->GetCount(), 2);
    QCOMPARE(spiral->GetAt(1)->GetName(), CString("R Group End Arrow"));
    QVERIFY(Near(static_cast<MSimplePolygon*>(spiral->GetAt(1))->Points()[0], e.x * 0.25, e.y, 1e-6));

    // Turned, then moved to the centre.
    MShape turned;
    MSpiral* t = turned.AddSpiralArrow(MPoint(1000, 500), 90, 1.2, "T");
    // A quarter turn takes (x, y) to (-y, x), so the start lands near (1000 - 98.5, 500 + 67.7).
    // Moving before turning would swing the centre away from (1000, 500).
    QVERIFY(Near(t->GetCurve()->GetPoint(0), 1000 - s.y, 500 + s.x * 0.25, 1e-9));
}

void TestFigures::dimensionLine()
{
    MShape shape("Box");
    MLabel* label = shape.AddDimensionLine(Word("10 cm"), MPoint(0, 0), MPoint(1000, 0), 0x0000FF, 1, 0.5, 20, 40);
    QVERIFY(label);
    QCOMPARE(shape.GetCount(), 1);
    auto* line = dynamic_cast<MLineSegment*>(shape.GetAt(0));
    QVERIFY(line);
    QCOMPARE(line->GetName(), CString("Group"));
    // The line ends 40 inside the measured points, while the ticks checked below stand exactly on
    // those points and reach 60 to either side.
    QVERIFY(Near(line->GetPoint1(), 40, 0, 1e-9));
    QVERIFY(Near(line->GetPoint2(), 960, 0, 1e-9));
    // Leaf, two arrowheads, two ticks, the label.
    QCOMPARE(line->GetCount(), 6);
    auto* tick1 = dynamic_cast<MSimpleLineSegment*>(line->GetAt(3));
    auto* tick2 = dynamic_cast<MSimpleLineSegment*>(line->GetAt(4));
    QVERIFY(tick1 && tick2);
    QVERIFY(Near(tick1->GetStart(), 0, 60, 1e-9) && Near(tick1->GetEnd(), 0, -60, 1e-9));
    QVERIFY(Near(tick2->GetStart(), 1000, 60, 1e-9) && Near(tick2->GetEnd(), 1000, -60, 1e-9));
    // The returned label is the child itself, added last, so a caller can go on changing it. The
    // cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(line->GetAt(5), static_cast<MGeometryElement*>(label));
    QCOMPARE(label->GetName(), CString("Group Label"));
    // The colour applies to the leaf, the heads and the ticks; the label at index 5 is left out of
    // this check.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(line->GetAt(i)->Style().GetColour(), 0x0000FF);
    QVERIFY(label->GetAnchor().y > 0);
}

void TestFigures::rotationArrowOnSegment()
{
    MLineSegment axis(0, 0, 0, 1000, "Axis");
    // The fraction 0.5 of a segment from (0, 0) to (0, 1000) puts the centre at (0, 500), and the
    // segment's upward direction supplies the 90-degree turn.
    MSpiral* symbol = axis.AddRotationArrow(0.5, 1.2, "Turn");
    QVERIFY(symbol);
    QCOMPARE(axis.GetAt(1), static_cast<MGeometryElement*>(symbol));
    const MPoint s = Polar(288, 20);
    // Centred at (0, 500), turned by 90 degrees.
    QVERIFY(Near(symbol->GetCurve()->GetPoint(0), -s.y, 500 + s.x * 0.25, 1e-9));
}

// Draws the decorations together and saves the picture for a person to judge; the checks only
// prove that it was saved and is not nearly blank.
void TestFigures::lookAtDecorations()
{
    PagePicture page(3000, 1600);
    MShape sheet("Sheet");
    MLineSegment* axis = new MLineSegment(400, 150, 400, 1450, "Axis");
    sheet.Add(axis);
    // Centred at y = 150 + 0.8 * 1300 = 1190 on the vertical axis.
    axis->AddRotationArrow(0.8, 1.2, "Turn");
    sheet.AddDimensionLine(Word("12 cm"), MPoint(800, 300), MPoint(2700, 300), 0x0000C0, 1, 0.5, 10, 40);
    auto* curve = new MBezierFigure("Curve");
    curve->AddCubic(MPoint(900, 700), MPoint(1100, 1400), MPoint(1500, 1400), MPoint(1800, 1000));
    // The handles around the joint (1800, 1000) lie on one line, (1500, 1400) to (2100, 600), so
    // the curve runs on smoothly and the joint's label stands to its side.
    curve->AddContinuation(MPoint(2100, 600), MPoint(2400, 700), MPoint(2700, 1300));
    curve->GetCurve()->Style().SetWidth(20);
    curve->AddArrows(1.0);
    curve->LabelAtJoint(1, Word("P"), 20, 50, "");
    sheet.Add(curve);
    sheet.Draw(page.painter.get(), CPoint(0, 0), false);
    const QString path = SaveLookAt(page.image, "figure-decorations.png");
    QVERIFY(!path.isEmpty());
    QVERIFY(page.InkCount() > 3000);
}

} // namespace FiguresTest

// The Q_OBJECT class is declared in a source file and not in a header, so the moc output has to be
// included below, after the class is known.
WS_TEST_MAIN(FiguresTest::TestFigures)

#include "tst_Figures.moc"

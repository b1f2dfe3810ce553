// Tests of the drawing elements: styles, the element base, the leaf primitives, point marks and the
// geometry utilities, their records, transforms, bounds and the refusal of bad coordinates.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "PropertyScale.h"

#include "GeometryUtilities.h"
#include "MElementStyle.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace ElementsTest {

using ElementFactory = std::function<MGeometryElement*()>;

// The second piece starts where the first ended, so two pieces take seven points and not eight.
// Both handles at (400, 0) point along (100, -300), which makes the joint smooth. The caller owns
// the result.
MSimpleBezierFigure* TwoPieceBezier()
{
    auto* b = new MSimpleBezierFigure("curve");
    b->AddCubic(MPoint(0, 0), MPoint(100, 300), MPoint(300, 300), MPoint(400, 0));
    b->AddContinuation(MPoint(500, -300), MPoint(700, -300), MPoint(800, 0));
    return b;
}

// One element of every leaf class, with some style and name.
std::vector<std::pair<const char*, ElementFactory>> LeafFactories()
{
    // Each factory call makes a new element that the caller must delete. The round trip,
    // truncation and copy tests all run over this list, so a new leaf class gets that coverage by
    // being added here. The fractional coordinates show that values are stored as doubles and not
    // as whole page units.
    return {
        {"segment", [] { return new MSimpleLineSegment(10.5, -20.25, 300, 400, "side"); }},
        {"circle", [] { return new MSimpleCircle(MPoint(100, 200), 75.5, "c"); }},
        {"ellipse", [] { return new MSimpleEllipse(MPoint(-50, 60), 200, 300, "e"); }},
        {"arc", [] { return new MSimpleArc(MPoint(10, 20), 150, 30, 120, "arc"); }},
        {"bezier", [] { return TwoPieceBezier(); }},
        {"polygon",
         [] {
             // A half transparent colour makes the round trip cover the alpha value too.
             auto* p = new MSimplePolygon(5, 120.0, 1, "pentagon");
             p->Style().SetColour(0x00FF00, 128);
             return p;
         }},
        {"polyline",
         [] {
             auto* p = new MSimplePolyLine("zigzag");
             p->AddPoint(MPoint(0, 0));
             p->AddPoint(MPoint(50, 80));
             p->AddPoint(MPoint(100, -10.5));
             return p;
         }},
        {"point", [] { return new MPointElement(100.7, 50.2, "P"); }},
    };
}

// The defining numbers of a leaf, for comparing transforms.
std::vector<double> DefiningNumbers(const MGeometryElement& e)
{
    std::vector<double> v;
    AppendLeafNumbers(e, v);
    return v;
}

// The failure macros return from this helper only, not from the test that called it, so callers
// have to look at QTest::currentTestFailed() afterwards. The tolerance grows with the scale: for
// 5000 it is 5e-6.
void CompareNumbers(const std::vector<double>& a, const std::vector<double>& b, double scale)
{
    QCOMPARE(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-9 * scale)
            QFAIL(qPrintable(QString("number %1: %2 against %3").arg(i).arg(a[i], 0, 'g', 17).arg(b[i], 0, 'g', 17)));
    }
}

// A random leaf of a random class.
MGeometryElement* RandomLeaf()
{
    // The caller owns the element. Class and numbers come from std::rand, so a test that seeds
    // first gets the same sequence of leaves on every run with the same library.
    switch (std::rand() % 8) {
    case 0:
        return new MSimpleLineSegment(RandomPoint(5000), RandomPoint(5000));
    case 1:
        return new MSimpleCircle(RandomPoint(5000), RandomIn(1, 2000));
    case 2:
        return new MSimpleEllipse(RandomPoint(5000), RandomIn(1, 3000), RandomIn(1, 3000));
    case 3:
        // Angles of up to two turns either way make the arc bring them into its own range. The
        // radius is at least 1.
        return new MSimpleArc(RandomPoint(5000), RandomIn(1, 2000), RandomIn(-720, 720), RandomIn(-720, 720));
    case 4: {
        auto* b = new MSimpleBezierFigure;
        b->AddCubic(RandomPoint(5000), RandomPoint(5000), RandomPoint(5000), RandomPoint(5000));
        b->AddContinuation(RandomPoint(5000), RandomPoint(5000), RandomPoint(5000));
        return b;
    }
    case 5:
        // Gives 3 to 8 corners; the last argument chooses at random between outline and filled.
        return new MSimplePolygon(3 + std::rand() % 6, RandomIn(10, 1000), std::rand() % 2);
    case 6: {
        auto* p = new MSimplePolyLine;
        const int n = 2 + std::rand() % 6;
        for (int i = 0; i < n; ++i)
            p->AddPoint(RandomPoint(5000));
        return p;
    }
    default:
        return new MPointElement(RandomPoint(5000));
    }
}

struct Bounds
{
    // When false, the four numbers below carry no meaning: an element without bounds leaves them
    // at their initial zeros.
    bool has = false;
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
};

// The origin is added to the result: an ellipse whose left edge is at -100 reports -90 for ox =
// 10. With inked set, the width of the pen counts as well.
Bounds BoundsOf(const MGeometryElement& e, int32_t ox = 0, int32_t oy = 0, bool inked = false)
{
    Bounds b;
    b.has = e.GetBounds(ox, oy, b.minX, b.maxX, b.minY, b.maxY, inked);
    return b;
}

// Preferences of a test run: a stand-in record with the given line thickness.
struct LineThickness
{
    explicit LineThickness(double factor)
    {
        prefs.m_lineThickness = factor;
        // The current preferences now point into this object, so they are valid only as long as
        // the guard is in scope.
        MPreferences::SetCurrent(&prefs);
    }
    // Clears the preferences instead of putting back the earlier ones. Where two guards share a
    // scope, the later one is in force, and after the first destructor has run none is.
    ~LineThickness() { MPreferences::SetCurrent(nullptr); }
    MPreferences prefs;
};

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test of its own; it supplies the rows for the slot of the same name without the
// ending.
class tst_Elements : public QObject
{
    Q_OBJECT

private slots:
    // ---- Style
    void styleDefaultsAndTexts();
    void stylePatterns_data();
    void stylePatterns();
    void stylePens_data();
    void stylePens();
    void styleLineThicknessAndScaling();
    void styleColourNames_data();
    void styleColourNames();
    void styleRecord();
    void styleDamagedRecords();

    // ---- Element base
    void baseBoundsSizeAndAlignment();
    void baseNamesAndManualEdit();
    void baseFingerprintWraps();
    void baseDebugLine();

    // ---- Segments, circles, ellipses, arcs
    void segmentDrawSizeAndOperations();
    void segmentIntersect_data();
    void segmentIntersect();
    void reflectPoint();
    void circleDotAndInkedBounds();
    void ellipseConstructionAndQueries();
    void ellipseCubicsFollowTheEllipse();
    void arcAngles();
    void arcBoundsAndStoredAngles();

    // ---- Point lists
    void bezierChain();
    void bezierIncompletePieces();
    void pointListEquality();
    void pointListDrawing();
    void polygonFingerprintSnaps();
    void polyLineThinAndTransfer();
    void regularPolygon();
    void cubicFitsPassThroughTheirPoints();

    // ---- Point marks
    void pointMarks();

    // ---- Utilities
    void projection();
    void snapAndArcAngles();
    void smallUtilities();

    // ---- Every leaf
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void recordBytesByHand();
    void damagedPointLists();
    void truncatedRecords();
    void coordinatesOffThePage_data();
    void coordinatesOffThePage();
    void transformsRestore();
    void copiesKeepTheirClass();
};

// ---------------------------------------------------------------- style

void tst_Elements::styleDefaultsAndTexts()
{
    MElementStyle style;
    QCOMPARE(style.GetQColor(), QColor(0, 0, 0, 255));
    QCOMPARE(style.GetWidth(), 10);
    QCOMPARE(style.GetStyleWord(), 0x2000);
    QCOMPARE(style.Describe(), CString("10 x Black x Solid-Miter-Round"));
    // The word is read digit by digit: 1 at the bottom is the dash, 0x0200 the flat cap and 0x2000
    // the miter join. The default 0x2000 has neither of the lower two and so is solid with a round
    // cap.
    style.SetStyleWord(0x2201);
    QCOMPARE(style.PatternText(), CString("Dash-Miter-Flat"));
    // None of the digits 5, 3 and 3 has a name, and each part reports that separately without
    // spoiling the others.
    style.SetStyleWord(0x3305);
    QCOMPARE(style.PatternText(), CString("Style?-Join?-Endcap?"));
    QCOMPARE(style.MakeBrush().style(), Qt::SolidPattern);

    // Styles that differ only in their cached pens are equal.
    MElementStyle a(0x0000FF, 20, 1);
    MElementStyle b(a);
    LineThickness thick(3.0);
    // Building the pen under a thickness of 3 fills the cache of one style but not of the other;
    // equality must not see the difference.
    a.MakePen();
    QVERIFY(a.IsEqual(b));
    // An alpha of 254 against 255 is enough to make two styles differ.
    b.SetColour(0x0000FF, 254);
    QVERIFY(!a.IsEqual(b));
    a.Reset();
    QVERIFY(a.IsEqual(MElementStyle()));
}

// The patterns 0 to 4 and 7 are short forms that gain the miter join and the flat cap, 0x2200.
// Other numbers are handled differently, as the last three rows show.
void tst_Elements::stylePatterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("word");
    QTest::newRow("solid") << 0 << 0x2200;
    QTest::newRow("dash") << 1 << 0x2201;
    QTest::newRow("dot") << 2 << 0x2202;
    QTest::newRow("dash-dot") << 3 << 0x2203;
    QTest::newRow("dash-dot-dot") << 4 << 0x2204;
    QTest::newRow("big dash") << 7 << 0x2207;
    // Minus one selects the default word, solid with a round cap, so it differs from pattern 0,
    // whose cap is flat.
    QTest::newRow("minus one") << -1 << 0x2000;
    // 5 is not among the short forms, so it is stored as it stands, without 0x2200 added.
    QTest::newRow("five is a whole word") << 5 << 5;
    QTest::newRow("complete word") << 0x1102 << 0x1102;
}

void tst_Elements::stylePatterns()
{
    QFETCH(int, pattern);
    QFETCH(int, word);
    MElementStyle style;
    style.SetPattern(pattern);
    QCOMPARE(style.GetStyleWord(), word);
}

void tst_Elements::stylePens_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::newRow("solid round miter") << 0x2000 << int(Qt::SolidLine) << int(Qt::RoundCap) << int(Qt::MiterJoin);
    QTest::newRow("dash flat miter") << 0x2201 << int(Qt::DashLine) << int(Qt::FlatCap) << int(Qt::MiterJoin);
    // 0x1102 splits into 0x1000 for the bevel join, 0x0100 for the square cap and 2 for the dots.
    // A zero in the cap or join place means round, as the dash-dot row shows.
    QTest::newRow("dot square bevel") << 0x1102 << int(Qt::DotLine) << int(Qt::SquareCap) << int(Qt::BevelJoin);
    QTest::newRow("dash-dot round round") << 0x0003 << int(Qt::DashDotLine) << int(Qt::RoundCap) << int(Qt::RoundJoin);
    QTest::newRow("dash-dot-dot") << 0x2204 << int(Qt::DashDotDotLine) << int(Qt::FlatCap) << int(Qt::MiterJoin);
    QTest::newRow("big dash") << 0x2207 << int(Qt::CustomDashLine) << int(Qt::FlatCap) << int(Qt::MiterJoin);
}

void tst_Elements::stylePens()
{
    QFETCH(int, word);
    QFETCH(int, penStyle);
    QFETCH(int, cap);
    QFETCH(int, join);
    // A thickness factor of 1 keeps the pen at the style's own 15, so the width can be compared
    // directly.
    LineThickness normal(1.0);
    MElementStyle style(0x332211, 15, 0);
    style.SetStyleWord(word);
    const QPen pen = style.MakePen();
    QCOMPARE(int(pen.style()), penStyle);
    QCOMPARE(int(pen.capStyle()), cap);
    QCOMPARE(int(pen.joinStyle()), join);
    QCOMPARE(pen.width(), 15);
    // The lowest byte of the colour is red and the third is blue, so 0x332211 means red 0x11,
    // green 0x22 and blue 0x33.
    QCOMPARE(pen.color(), QColor(0x11, 0x22, 0x33, 255));
    // Qt counts dash lengths in pen widths: with a pen of 15, a dash is 75 units long and a gap
    // 60.
    if (penStyle == Qt::CustomDashLine)
        QCOMPARE(pen.dashPattern(), (QVector<qreal>{5, 4}));

    // Codes outside the tables leave what the pen had.
    style.SetStyleWord(word | 0x0F0F);
    // The new word has F in both the pattern and the cap place, for example 0x2F0F from 0x2201.
    // The values expected here are those of the pen made just before, so this check depends on
    // that earlier call.
    const QPen kept = style.MakePen();
    QCOMPARE(int(kept.style()), penStyle);
    QCOMPARE(int(kept.capStyle()), cap);
}

void tst_Elements::styleLineThicknessAndScaling()
{
    LineThickness thicker(1.25);
    MElementStyle style;
    // The pen width is cut off, 10 * 1.25 = 12.5 giving 12, whereas ScaleWidth below rounds the
    // same product to 13.
    QCOMPARE(style.MakePen().width(), 12);
    style.ScaleWidth(1.25);
    QCOMPARE(style.GetWidth(), 13);
    style.SetWidth(0);
    QCOMPARE(style.MakePen().width(), 0);
    // A factor that no width can carry gives the widest pen the toolkit takes, not an out-of-range int.
    LineThickness absurd(1e300);
    // The newer guard has replaced the factor of 1.25 by this point, so a width of 10 is
    // multiplied by 1e300.
    style.SetWidth(10);
    QCOMPARE(style.MakePen().width(), 32767);
    style.SetWidth(-10);
    // A negative width ends at 0, the lower limit, and not at the upper one, although the product
    // is far outside the range of int.
    QCOMPARE(style.MakePen().width(), 0);
    // NaN can't be rounded to a width; the style falls to 0 and does not keep its -10.
    style.ScaleWidth(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(style.GetWidth(), 0);
}

void tst_Elements::styleColourNames_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("name");
    QTest::newRow("red") << 0x0000FF << 255 << "Red";
    QTest::newRow("dark red") << 0x0505F0 << 255 << "DarkRed";
    QTest::newRow("very dark red") << 0x0F0FC8 << 255 << "VeryDarkRed";
    QTest::newRow("blue") << 0xFF0000 << 255 << "Blue";
    QTest::newRow("dark blue") << 0xAA0000 << 255 << "DarkBlue";
    QTest::newRow("green") << 0x00FF00 << 255 << "Green";
    QTest::newRow("dark green") << 0x00AA00 << 255 << "DarkGreen";
    QTest::newRow("white") << 0xFFFFFF << 255 << "White";
    QTest::newRow("orange") << 0x2AB5FD << 255 << "Orange";
    QTest::newRow("gray") << 0x969696 << 255 << "Gray";
    QTest::newRow("dark gray") << 0x323232 << 255 << "DarkGray";
    QTest::newRow("yellow") << 0x03F2FD << 255 << "Yellow";
    QTest::newRow("black") << 0x000000 << 255 << "Black";
    // A name stands for an opaque colour only. The same red with alpha 128 is written out as
    // numbers, so the transparency isn't lost from the text.
    QTest::newRow("translucent red") << 0x0000FF << 128 << "RGBA(255, 0, 0, 128)";
    // The text lists red first although red is the lowest byte: 0x030201 is 1, 2, 3.
    QTest::newRow("unnamed") << 0x030201 << 255 << "RGBA(1, 2, 3, 255)";
}

void tst_Elements::styleColourNames()
{
    QFETCH(int, colour);
    QFETCH(int, alpha);
    QFETCH(QString, name);
    MElementStyle style;
    style.SetColour(colour, alpha);
    QCOMPARE(style.ColourName().ToQString(), name);
    QCOMPARE(style.GetColour(), colour);
}

void tst_Elements::styleRecord()
{
    MElementStyle style(0x123456, 25, 3);
    // The constructor call above leaves the alpha alone, so it is set separately. The record must
    // then show 77, and the pattern 3 as the full word 0x2203.
    style.SetColour(0x123456, 77);
    const QByteArray expected = Bytes().style(0x123456, 25, 0x2203, 77).data;
    QCOMPARE(RecordOf(style), expected);

    // The tagged form, read back by class name.
    const QByteArray tagged = ObjectBytes(style);
    // The tagged form is the class header followed by exactly the bytes of the plain record.
    QCOMPARE(tagged, Bytes().newClass("MElementStyle").append(expected).data);
    const std::unique_ptr<CObject> back = ReadBack(tagged);
    auto* read = dynamic_cast<MElementStyle*>(back.get());
    QVERIFY(read);
    QVERIFY(read->IsEqual(style));
    QCOMPARE(ObjectBytes(*read), tagged);

    // Schema 1 has no alpha: it reads opaque and is written back as schema 2 with alpha 255.
    MElementStyle old;
    // Four numbers only: schema, colour, width and style word. Reading a fifth here would run past
    // the end of the record.
    LoadRecord(Bytes().i32(1).i32(0x0000FF).i32(7).i32(0x2201).data, old);
    QCOMPARE(old.GetQColor(), QColor(255, 0, 0, 255));
    QCOMPARE(old.GetWidth(), 7);
    QCOMPARE(RecordOf(old), Bytes().style(0x0000FF, 7, 0x2201, 255).data);
}

void tst_Elements::styleDamagedRecords()
{
    MElementStyle style(0x0000FF, 5, 0);
    const QByteArray before = RecordOf(style);
    // A newer schema has an exception of its own, so a caller can tell a file from a later program
    // version from a damaged one.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().i32(3).i32(0).i32(0).i32(0).i32(0).data, style),
                             MLoadingFutureVersionException);
    // Schema 2 needs four more numbers, but only two follow.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().i32(2).i32(0).i32(9).data, style), MArchiveCorruptData);
    // The record has its full length here; it is refused because an alpha of 300 is outside 0 to
    // 255.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().style(0, 9, 0, 300).data, style), MArchiveCorruptData);
    // Nothing of a refused record is kept.
    QCOMPARE(RecordOf(style), before);
}

// ---------------------------------------------------------------- element base

void tst_Elements::baseBoundsSizeAndAlignment()
{
    MSimpleLineSegment s(0, 0, 100, 50);
    const Bounds b = BoundsOf(s);
    QVERIFY(b.has);
    QCOMPARE(b.minX, 0);
    QCOMPARE(b.maxX, 100);
    QCOMPARE(b.minY, 0);
    QCOMPARE(b.maxY, 50);
    // The size counts both edges: from 0 to 100 is 101 units and from 0 to 50 is 51.
    QCOMPARE(s.GetSize(), CPoint(101, 51));
    // The rectangle is given as left, top, right, bottom with y pointing up, so the top, 50, is
    // larger than the bottom.
    QCOMPARE(s.GetBoundsRect(0, 0), CRect(0, 50, 100, 0));
    QCOMPARE(s.GetBoundsRect(10, -5), CRect(10, 45, 110, -5));

    // The polyline keeps the base key of the bounds.
    MSimplePolyLine line;
    line.AddPoint(MPoint(0, 0));
    line.AddPoint(MPoint(100, 50));
    // The key is 10300000 * left + top + 115000 * bottom + 7000 * right. Left and bottom are 0
    // here, which leaves 700000 + 50.
    QCOMPARE(line.Fingerprint(), 7000 * 100 + 50);

    // The corners are numbered 1 bottom left, 2 bottom right, 3 top right and 4 top left; the
    // chosen one is moved to the origin. 0 and 5 name no corner and move nothing.
    s.AlignCorner(0);
    s.AlignCorner(5);
    QCOMPARE(s.GetStart(), MPoint(0, 0));
    // The top left corner is at (0, 50), so everything moves down by 50. The later calls start
    // from the position the one before has left.
    s.AlignCorner(4);
    QVERIFY(s.GetStart().IsEqual(MPoint(0, -50)));
    QVERIFY(s.GetEnd().IsEqual(MPoint(100, 0)));
    MPenPosition pen(0, 0);
    const MPrintExtent e = s.print(nullptr, &pen, 1);
    QCOMPARE(e, MPrintExtent(101, 51, 51));
    QCOMPARE(pen.x, 0);

    s.AlignCorner(2);
    QVERIFY(s.GetEnd().IsEqual(MPoint(0, 50)));
    s.AlignCorner(3);
    QVERIFY(s.GetEnd().IsEqual(MPoint(0, 0)));
    s.AlignCorner(1);
    QVERIFY(s.GetStart().IsEqual(MPoint(0, 0)));

    // No extent: nothing written, size and rectangle zero, alignment moves nothing.
    MSimplePolyLine empty;
    int32_t v = 123;
    // One variable can serve for all four outputs because none of them may be written when there
    // are no bounds.
    QVERIFY(!empty.GetBounds(0, 0, v, v, v, v, false));
    QCOMPARE(v, 123);
    QCOMPARE(empty.GetSize(), CPoint(0, 0));
    QCOMPARE(empty.GetBoundsRect(0, 0), CRect(0, 0, 0, 0));
    QCOMPARE(empty.Fingerprint(), 0);
    empty.AlignCorner(3);
}

void tst_Elements::baseNamesAndManualEdit()
{
    MSimpleLineSegment s(CString("  Side 1\n"));
    QCOMPARE(s.GetName(), CString("Side 1"));
    s.SetName("\t Other \n");
    QCOMPARE(s.GetName(), CString("Other"));
    QVERIFY(s.NameEquals("other", true));
    QVERIFY(!s.NameEquals("other", false));

    // A name read from a record is kept as stored; copies take it as it stands.
    MSimpleLineSegment stored;
    // Names given to the constructor or to SetName are trimmed, but loading bypasses that, since a
    // record has to be written back with the same bytes.
    LoadRecord(Bytes().element(" padded ").i32(1).point(0, 0).point(1, 1).data, stored);
    QCOMPARE(stored.GetName(), CString(" padded "));
    MSimpleLineSegment copy(stored);
    QCOMPARE(copy.GetName(), CString(" padded "));
    MSimpleLineSegment assigned;
    assigned = stored;
    QCOMPARE(assigned.GetName(), CString(" padded "));

    MSimpleLineSegment marked;
    // The text has no field of its own: it is kept in the name, behind the prefix "ManualEdit=".
    // Setting another name therefore removes it.
    marked.SetManualEdit("[segment AB]");
    QCOMPARE(marked.GetName(), CString("ManualEdit=[segment AB]"));
    QCOMPARE(marked.GetManualEdit(), CString("[segment AB]"));
    QVERIFY(marked.IsManualEdit());
    // An empty text is ignored and does not clear the earlier one.
    marked.SetManualEdit("");
    QCOMPARE(marked.GetName(), CString("ManualEdit=[segment AB]"));
    // The prefix is recognised in any mix of upper and lower case.
    marked.SetName("manualedit=Q");
    QCOMPARE(marked.GetManualEdit(), CString("Q"));
    // The prefix alone, with nothing after it, does not count as a manual edit.
    marked.SetName("ManualEdit=");
    QCOMPARE(marked.GetManualEdit(), CString());
    QVERIFY(!marked.IsManualEdit());
}

void tst_Elements::baseFingerprintWraps()
{
    // 10300000 x left leaves int32 from left = 209 on: the key wraps in unsigned arithmetic.
    MSimpleBezierFigure b;
    b.AddCubic(MPoint(300, 0), MPoint(300, 0), MPoint(400, 10), MPoint(400, 10));
    // The box is 300 to 400 by 0 to 10, so the sum is 3090000000 + 10 + 0 + 2800000 = 3092800010,
    // which fits uint32 but not int32.
    const uint32_t base = 10300000u * 300u + 10u + 115000u * 0u + 7000u * 400u;
    // Doubling and adding 4 gives 6185600024, which wraps to 1890632728. The unsigned type
    // matters, because overflow of a signed integer is undefined in C++.
    QCOMPARE(b.Fingerprint(), int32_t(4u + 2u * base));
    MSimplePolyLine far;
    far.AddPoint(MPoint(-2e9, -2e9));
    far.AddPoint(MPoint(2e9, 2e9));
    const CRect r = far.GetBoundsRect(0, 0);
    // Each edge is converted to unsigned before it is multiplied. The left edge of -2000000000
    // wraps in a defined way, and the expected key follows the same steps.
    const uint32_t key = 10300000u * uint32_t(r.left) + uint32_t(r.top) + 115000u * uint32_t(r.bottom)
                         + 7000u * uint32_t(r.right);
    QCOMPARE(far.Fingerprint(), int32_t(key));
}

void tst_Elements::baseDebugLine()
{
    MSimpleLineSegment work(0, 0, 1, 1, "Work");
    work.SetElementStyle(MElementStyle(0xFF3232, 10, 1));
    // Depth 2 puts two bars in front of the name. The colour 0xFF3232 reads as red 50, green 50,
    // blue 255, and the pattern 1 appears as a full word with a flat cap.
    QCOMPARE(work.DebugLine(2, false),
             CString(" | | Work (MSimpleLineSegment)  - Work Element\t [10 x RGBA(50, 50, 255, 255) x "
                     "Dash-Miter-Flat]"));
    MSimpleCircle plain;
    QCOMPARE(plain.DebugLine(0, false), CString(" (MSimpleCircle)\t [10 x Black x Solid-Miter-Round]"));
    // Nothing is compared here; the call only has to come back for an element without a name.
    plain.DumpDebug(3);
}

// ---------------------------------------------------------------- segments, circles, ellipses, arcs

void tst_Elements::segmentDrawSizeAndOperations()
{
    MSimpleLineSegment s(0.7, 0, 10.2, 0);
    // The ends are cut to 0 and 10. Draw reports their distance, 10, and at least 1 for the flat
    // height, while GetSize counts both end units and reports 11.
    QCOMPARE(s.Draw(nullptr, CPoint(0, 0), true), CPoint(10, 1));
    QCOMPARE(s.GetSize(), CPoint(11, 1));

    // Drawn from the truncated points, offset by the pen; the painter's pen is put back.
    PagePicture page(200, 100);
    const QPen former(QColor(1, 2, 3), 7);
    page.painter->setPen(former);
    MSimpleLineSegment wide(0.7, 0, 60.9, 0);
    wide.Style().SetWidth(20);
    // Pattern 0 brings the flat cap. The default round cap of a pen 20 wide would reach about 10
    // units past each end and colour the two outer points checked below.
    wide.Style().SetPattern(0);
    wide.Draw(page.painter.get(), CPoint(40, 50), false);
    // The pen is compared while the painter is still active; the pixels are read only after end(),
    // when all drawing has reached the image.
    QCOMPARE(page.painter->pen(), former);
    page.painter->end();
    // The line runs from 0 + 40 to 60 + 40 at height 50, so 41 and 99 are inside it and 38 and 102
    // outside.
    QVERIFY(page.image.pixel(41, 50) != qRgb(255, 255, 255));
    QVERIFY(page.image.pixel(99, 50) != qRgb(255, 255, 255));
    QCOMPARE(page.image.pixel(102, 50), qRgb(255, 255, 255));
    QCOMPARE(page.image.pixel(38, 50), qRgb(255, 255, 255));

    MSimpleLineSegment t(0, 0, 30, 40);
    QCOMPARE(t.Length(), 50.0);
    QVERIFY(t.PointAt(0.5).IsEqual(MPoint(15, 20)));
    // The vector (40, -30) is at right angles to (30, 40), so the distance to the line through the
    // origin is the vector's whole length, 50.
    QCOMPARE(t.DistanceToLine(MPoint(40, -30)), 50.0);
    QVERIFY(t.UnitDirection().x == 0.6 && t.UnitDirection().y == 0.8);
    // The direction is (0.6, 0.8), so 50 units add (30, 40) to the end. The segment itself is
    // changed, not just the returned point.
    QVERIFY(t.ExtendAtEnd(50).IsEqual(MPoint(60, 80)));
    QVERIFY(t.ExtendAtStart(50).IsEqual(MPoint(-30, -40)));
    MSimpleLineSegment reversed(t);
    reversed.Reverse();
    // Direction does not count: a reversed segment is equal, and its key must be equal too.
    QVERIFY(reversed.IsEqual(t));
    QCOMPARE(reversed.Fingerprint(), t.Fingerprint());
    // After the two extensions the segment runs from (-30, -40) to (60, 80), so it no longer
    // equals the one it was built as.
    QVERIFY(!t.IsEqual(MSimpleLineSegment(0, 0, 30, 40)));

    // A degenerate segment has no direction: extending does nothing.
    MSimpleLineSegment dot(5, 5, 5, 5);
    QVERIFY(dot.ExtendAtStart(10).IsEqual(MPoint(5, 5)));
    QVERIFY(dot.ExtendAtEnd(10).IsEqual(MPoint(5, 5)));
}

// The eight numbers are the two ends of the first segment followed by the two ends of the second,
// each as x and y. Where nothing crosses, the expected x and y are unused.
void tst_Elements::segmentIntersect_data()
{
    QTest::addColumn<QVector<double>>("coords");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("crossing diagonals") << QVector<double>{0, 0, 10, 10, 0, 10, 10, 0} << true << 5.0 << 5.0;
    // A vertical segment has no slope, so the case is tried with the vertical one first and then,
    // in the next row, second.
    QTest::newRow("vertical and slanted") << QVector<double>{5, -10, 5, 10, 0, 0, 10, 10} << true << 5.0 << 5.0;
    QTest::newRow("slanted and vertical") << QVector<double>{0, 0, 10, 10, 5, -10, 5, 10} << true << 5.0 << 5.0;
    // The two segments share the stretch from 5 to 10, but an overlap has no single crossing point
    // and counts as not crossing.
    QTest::newRow("both vertical") << QVector<double>{0, 0, 0, 10, 0, 5, 0, 20} << false << 0.0 << 0.0;
    QTest::newRow("parallel") << QVector<double>{0, 0, 10, 10, 0, 1, 10, 11} << false << 0.0 << 0.0;
    // The lines y = x and y = 5 - x meet at (2.5, 2.5), beyond the ends of both segments.
    QTest::newRow("lines cross beyond the ends") << QVector<double>{0, 0, 1, 1, 5, 0, 6, -1} << false << 0.0 << 0.0;
    // The end points belong to the segment, so a mere touch counts as a crossing.
    QTest::newRow("touching at an end") << QVector<double>{0, 0, 10, 0, 10, -5, 10, 5} << true << 10.0 << 0.0;
    // At x = 5 the slanted line is at height 5, while the vertical segment covers only 20 to 30.
    QTest::newRow("vertical misses in y") << QVector<double>{5, 20, 5, 30, 0, 0, 10, 10} << false << 0.0 << 0.0;
}

void tst_Elements::segmentIntersect()
{
    QFETCH(QVector<double>, coords);
    QFETCH(bool, crosses);
    QFETCH(double, x);
    QFETCH(double, y);
    const MSimpleLineSegment a(coords[0], coords[1], coords[2], coords[3]);
    const MSimpleLineSegment b(coords[4], coords[5], coords[6], coords[7]);
    // A recognisable start value shows below that the output isn't touched when there is no
    // crossing.
    MPoint p(-99, -99);
    QCOMPARE(a.Intersect(b, p), crosses);
    if (crosses)
        QVERIFY(p.IsEqual(MPoint(x, y)) || (std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9));
    else
        QVERIFY(p.IsEqual(MPoint(-99, -99)));
}

void tst_Elements::reflectPoint()
{
    const MSimpleLineSegment xAxis(0, 0, 100, 0);
    const MPoint r = ReflectPoint(xAxis, MPoint(30, 40));
    QVERIFY(std::fabs(r.x - 30) < 1e-12 && std::fabs(r.y + 40) < 1e-12);
    const MPoint on = ReflectPoint(xAxis, MPoint(70, 0));
    QVERIFY(std::fabs(on.x - 70) < 1e-12 && std::fabs(on.y) < 1e-12);
    // The point is the mirror's own start, so the vector from there to the point has length 0 and
    // gives no angle to work with; the point must stay where it is.
    QVERIFY(ReflectPoint(xAxis, MPoint(0, 0)).IsEqual(MPoint(0, 0)));
    const MSimpleLineSegment diagonal(10, 10, 20, 20);
    // Reflection in the line y = x swaps the coordinates, so (10, 30) becomes (30, 10).
    const MPoint d = ReflectPoint(diagonal, MPoint(10, 30));
    QVERIFY(std::fabs(d.x - 30) < 1e-12 && std::fabs(d.y - 10) < 1e-12);
    // A degenerate mirror counts as the direction 0 through its start.
    const MSimpleLineSegment degenerate(5, 5, 5, 5);
    // Direction 0 through (5, 5) is the level line y = 5. The point 10 above it ends 10 below, at
    // y = -5.
    const MPoint g = ReflectPoint(degenerate, MPoint(5, 15));
    QVERIFY(std::fabs(g.x - 5) < 1e-12 && std::fabs(g.y + 5) < 1e-12);
}

void tst_Elements::circleDotAndInkedBounds()
{
    LineThickness normal(1.0);
    MSimpleCircle c(MPoint(100, 100), 3);
    c.Style().SetWidth(10);
    const Bounds plain = BoundsOf(c);
    QCOMPARE(plain.minX, 97);
    QCOMPARE(plain.maxY, 103);
    const Bounds inked = BoundsOf(c, 0, 0, true);
    // The ink reaches half the pen beyond the radius, 3 + 5 = 8, so the box runs from 92 to 108.
    // The plain box uses the radius alone.
    QCOMPARE(inked.minX, 92);
    QCOMPARE(inked.maxX, 108);
    QCOMPARE(inked.minY, 92);
    QCOMPARE(inked.maxY, 108);

    // Narrower than the pen, it is drawn with radius 5: ink reaches about 10 units from the centre.
    PagePicture page(200, 200);
    c.Draw(page.painter.get(), CPoint(0, 0), false);
    page.painter->end();
    int left = 200;
    // Finds the first coloured pixel in the row through the centre. With radius 5 and half a pen
    // of 5 it should be at 100 - 10 = 90; one pixel either way is allowed for smoothing.
    for (int x = 0; x < 200; ++x) {
        if (page.image.pixel(x, 100) != qRgb(255, 255, 255)) {
            left = x;
            break;
        }
    }
    QVERIFY2(left >= 89 && left <= 91, qPrintable(QString::number(left)));
    MSimpleCircle other(MPoint(100, 100), 3);
    QVERIFY(other.IsEqual(c));
    // The radius is compared closely enough that a difference of one ten-millionth already counts.
    other.SetRadius(3.0000001);
    QVERIFY(!other.IsEqual(c));
}

void tst_Elements::ellipseConstructionAndQueries()
{
    // The height comes before the width. The outline is four cubics in 13 points, with the points
    // 0, 3, 6 and 9 at the left, top, right and bottom; point 12 closes the curve on point 0.
    MSimpleEllipse e(MPoint(100, 50), 200, 400);
    QVERIFY(e.GetPoint(0)->IsEqual(MPoint(-100, 50)));
    QVERIFY(e.GetPoint(3)->IsEqual(MPoint(100, 150)));
    QVERIFY(e.GetPoint(6)->IsEqual(MPoint(300, 50)));
    QVERIFY(e.GetPoint(9)->IsEqual(MPoint(100, -50)));
    QVERIFY(e.GetPoint(12)->IsEqual(*e.GetPoint(0)));
    // The handle is 0.27614 of the full height long, which is 0.5523 of the half axis, the usual
    // value for drawing a quarter of a circle as one cubic. Here that is about 55.2 units above
    // the leftmost point.
    QVERIFY(e.GetPoint(1)->IsEqual(MPoint(-100, 50 + 200 * 0.2761423749153967)));
    QVERIFY(!e.GetPoint(13));
    QCOMPARE(e.Height(), 200.0);
    QCOMPARE(e.Width(), 400.0);
    QVERIFY(e.Centre().IsEqual(MPoint(100, 50)));
    // The origin (10, 20) shifts the box: -100 becomes -90 and -50 becomes -30.
    const Bounds b = BoundsOf(e, 10, 20);
    QCOMPARE(b.minX, -90);
    QCOMPARE(b.maxX, 310);
    QCOMPARE(b.minY, -30);
    QCOMPARE(b.maxY, 170);
    const Bounds inked = BoundsOf(e, 0, 0, true);
    // Half of the default pen of 10 is added on the left: -100 - 5.
    QCOMPARE(inked.minX, -105);

    // The tangent from a point below touches the lower-left quarter near its leftmost part.
    MPoint touch(-1, -1);
    double residual = -1;
    // Without a tangent point on the quarter asked for, the result is false and the output point
    // keeps its value.
    QVERIFY(!e.TangentPointFrom(0, MPoint(100, -1000), touch, residual));
    QCOMPARE(touch, MPoint(-1, -1));
    // From (-500, 0) the lower tangent touches a circle of radius 100 at 258.46 degrees.
    MSimpleEllipse circle(MPoint(0, 0), 200, 200);
    // The point of contact is at x = -100 * 100 / 500 = -20 and y = -97.98. The search may hit it
    // exactly and report a residual of 0, or return false with a near point and a small residual,
    // so both results are accepted.
    const bool found = circle.TangentPointFrom(3, MPoint(-500, 0), touch, residual);
    QVERIFY(found ? residual == 0.0 : residual < 0.05);
    QVERIFY2(PointDistance(touch, MPoint(-20.0, -97.98)) < 2.0, qPrintable(QString("%1, %2").arg(touch.x).arg(touch.y)));
    QVERIFY(circle.IsEqual(MSimpleEllipse(MPoint(0, 0), 200, 200)));
    QVERIFY(!circle.IsEqual(MSimpleEllipse(MPoint(0, 0), 200, 201)));
}

void tst_Elements::ellipseCubicsFollowTheEllipse()
{
    std::srand(2024);
    const int n = PropertyCount(200);
    for (int k = 0; k < n; ++k) {
        const MPoint centre = RandomPoint(10000);
        const double h = RandomIn(10, 5000);
        const double w = RandomIn(10, 5000);
        const MSimpleEllipse e(centre, h, w);
        for (int q = 0; q < 4; ++q) {
            for (int i = 0; i <= 20; ++i) {
                const MPoint p = BezierPoint(*e.GetPoint(3 * q), *e.GetPoint(3 * q + 1), *e.GetPoint(3 * q + 2),
                                             *e.GetPoint(3 * q + 3), i / 20.0);
                // Dividing by the half axes turns the ellipse into a unit circle, so one limit of
                // 0.001 on the distance from the centre suits every size and shape.
                const double dx = (p.x - centre.x) / (w / 2);
                const double dy = (p.y - centre.y) / (h / 2);
                // The radius along this direction against the true one.
                QVERIFY2(std::fabs(std::sqrt(dx * dx + dy * dy) - 1.0) < 0.001, qPrintable(QString::number(k)));
            }
        }
    }
}

void tst_Elements::arcAngles()
{
    // The start is brought into the range above -180 up to 180, so 350 becomes -10, and the end
    // stays at 10: an arc of 20 degrees across the zero direction.
    MSimpleArc a(MPoint(0, 0), 100, 350, 10);
    QCOMPARE(a.GetStartAngle(), -10.0);
    QCOMPARE(a.GetEndAngle(), 10.0);
    // Read counter-clockwise from 10, this is the long way round, 340 degrees. The last argument
    // of the next arc asks for the short way, which swaps the ends and gives -10 to 10.
    MSimpleArc major(MPoint(0, 0), 100, 10, 350);
    QCOMPARE(major.GetStartAngle(), 10.0);
    QCOMPARE(major.GetEndAngle(), 350.0);
    MSimpleArc minor(MPoint(0, 0), 100, 10, 350, "", true);
    QCOMPARE(minor.GetStartAngle(), -10.0);
    QCOMPARE(minor.GetEndAngle(), 10.0);

    MSimpleArc quarter(MPoint(5, 0), 100, 0, 90);
    // Mirroring reverses the direction of travel, so the ends are swapped to keep the arc
    // counter-clockwise: 0 to 90 becomes -90 to 0. The centre lies on the mirror and stays.
    quarter.Reflect(MSimpleLineSegment(0, 0, 100, 0));
    QVERIFY(std::fabs(quarter.GetStartAngle() + 90) < 1e-9);
    QVERIFY(std::fabs(quarter.GetEndAngle()) < 1e-9);
    QVERIFY(quarter.GetCentre().IsEqual(MPoint(5, 0)));

    MSimpleArc small(MPoint(1, 1), 10, 20, 30);
    MSimpleArc large(MPoint(1, 1), 500, 20, 30);
    // Equality looks at centre and angles and leaves the radius out, while the key includes it.
    // Arcs that are equal may therefore have different keys.
    QVERIFY(small.IsEqual(large));
    QVERIFY(small.Fingerprint() != large.Fingerprint());
    MPoint s;
    MPoint e;
    MSimpleArc right(MPoint(0, 0), 10, 0, 90);
    right.EndPoints(s, e);
    QVERIFY(s.IsEqual(MPoint(10, 0)));
    QVERIFY(e.IsEqual(MPoint(0, 10)));
    right.Rotate(MPoint(0, 0), 90);
    QVERIFY(std::fabs(right.GetStartAngle() - 90) < 1e-9 && std::fabs(right.GetEndAngle() - 180) < 1e-9);
    // An arc of radius 0 keeps its angles through a rotation.
    MSimpleArc point(MPoint(3, 3), 0, 10, 40);
    // With radius 0 both end points coincide with the centre, so new angles can't be worked out
    // from them. The stored angles must be turned directly: 10 and 40 become 40 and 70.
    point.Rotate(MPoint(0, 0), 30);
    QVERIFY(std::fabs(point.GetStartAngle() - 40) < 1e-9 && std::fabs(point.GetEndAngle() - 70) < 1e-9);
    // MapLinear leaves an arc as it is.
    MSimpleArc kept(right);
    kept.MapLinear(MVector(3, 0), MVector(0, 2));
    QVERIFY(kept.IsEqual(right));
    // Compared separately because IsEqual ignores the radius.
    QCOMPARE(kept.GetRadius(), right.GetRadius());
}

void tst_Elements::arcBoundsAndStoredAngles()
{
    const MSimpleArc quarter(MPoint(0, 0), 100, 0, 90);
    // The quarter covers 0 to 100 on both axes; the origin (5, 5) is added to every edge.
    const Bounds b = BoundsOf(quarter, 5, 5);
    QCOMPARE(b.minX, 5);
    QCOMPARE(b.maxX, 105);
    QCOMPARE(b.minY, 5);
    QCOMPARE(b.maxY, 105);
    // The end is sampled only when the span is whole.
    const MSimpleArc short1(MPoint(0, 0), 1000, 0, 0.5);
    // The end lies at 1000 * sin(0.5 degrees), about 8.7 units up, but a span of half a degree is
    // not whole, so only the start at height 0 counts.
    QCOMPARE(BoundsOf(short1).maxY, 0);

    // A stored arc from -1e18 to 1e18 degrees is normalised as it is read: its bounds walk stays short.
    const QByteArray record = Bytes()
                                  .newClass("MSimpleArc")
                                  .element("arc")
                                  .i32(1)
                                  .f64(100)
                                  .f64(-1e18)
                                  .f64(1e18)
                                  .point(0, 0)
                                  .data;
    const std::unique_ptr<CObject> back = ReadBack(record);
    auto* arc = dynamic_cast<MSimpleArc*>(back.get());
    QVERIFY(arc);
    // The start has to be above -180 and at most 180, and the end less than a full turn after it.
    // That limits the number of one-degree steps, which for the stored angles would be 2e18.
    QVERIFY(arc->GetStartAngle() > -180 && arc->GetStartAngle() <= 180);
    QVERIFY(arc->GetEndAngle() >= arc->GetStartAngle() && arc->GetEndAngle() - arc->GetStartAngle() < 360);
    QVERIFY(BoundsOf(*arc).has);

    PagePicture page(300, 300);
    MSimpleArc drawn(MPoint(150, 150), 100, 0, 90);
    drawn.Style().SetWidth(6);
    drawn.Draw(page.painter.get(), CPoint(0, 0), false);
    page.painter->end();
    // Counter-clockwise from 0: the upper right quarter (page y up, picture rows down).
    QVERIFY(page.image.pixel(150 + 71, 300 - (150 + 71)) != qRgb(255, 255, 255));
    QCOMPARE(page.image.pixel(150 + 71, 300 - (150 - 71)), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------- point lists

void tst_Elements::bezierChain()
{
    MSimpleBezierFigure b;
    // A continuation needs the end of an earlier piece to start from; on an empty figure it adds
    // nothing.
    b.AddContinuation(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    QCOMPARE(b.GetPointCount(), 0);
    QCOMPARE(b.PieceCount(), 0);
    b.AddCubic(MPoint(0, 0), MPoint(1, 1), MPoint(2, 1), MPoint(3, 0));
    QCOMPARE(b.GetPointCount(), 4);
    // The figure already has an end, (3, 0), so the start given here, (99, 99), is dropped and
    // only three points are added: 4 + 3 = 7.
    b.AddCubic(MPoint(99, 99), MPoint(4, -1), MPoint(5, -1), MPoint(6, 0));
    QCOMPARE(b.GetPointCount(), 7);
    QCOMPARE(b.PieceCount(), 2);
    QCOMPARE(b.NodeCount(), 3);
    QVERIFY(b.GetPoint(3).IsEqual(MPoint(3, 0)));
    // An index outside 0 to 6 gives the point (0, 0) and no error, so the result alone doesn't
    // tell a bad index from a real point at the origin.
    QVERIFY(b.GetPoint(7).IsEqual(MPoint(0, 0)));
    QVERIFY(b.GetPoint(-1).IsEqual(MPoint(0, 0)));
    QVERIFY(b.GetStartPoint().IsEqual(MPoint(0, 0)));
    QCOMPARE(int(b.ToArray().size()), 7);

    MSimpleBezierFigure reversed;
    const std::vector<MPoint> points = b.ToArray();
    // The same points in the opposite order describe the same curve, so the figures count as
    // equal.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        reversed.AddPoint(*it);
    QVERIFY(reversed.IsEqual(b));
    QVERIFY(MSimpleBezierFigure().IsEqual(MSimpleBezierFigure()));
    reversed.SetPointAt(3, MPoint(3.5, 0));
    QVERIFY(!reversed.IsEqual(b));
}

void tst_Elements::bezierIncompletePieces()
{
    // Five points: four usable, one piece; the fifth is neither drawn nor bounded.
    MSimpleBezierFigure five;
    five.AddCubic(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    five.AddPoint(MPoint(5000, 5000));
    QCOMPARE(five.UsableCount(), 4);
    QCOMPARE(five.NodeCount(), 2);
    QCOMPARE(five.PieceCount(), 1);
    QCOMPARE(BoundsOf(five).maxX, 100);
    // With both handles at height 100 the curve itself reaches only three quarters of that, 75.
    // The bounds follow the curve and not its control points.
    QCOMPARE(BoundsOf(five).maxY, 75);

    // Counts that are not 1 + 3k draw and bound their complete pieces only (3 points: none; 6: one).
    for (int count : {1, 2, 3, 6, 9}) {
        MSimpleBezierFigure b;
        // The heights alternate between 0 and 50 so that a complete piece leaves visible ink.
        for (int i = 0; i < count; ++i)
            b.AddPoint(MPoint(10 * i, i % 2 ? 50 : 0));
        PagePicture page(200, 100);
        b.Draw(page.painter.get(), CPoint(10, 10), false);
        const Bounds bounds = BoundsOf(b);
        QVERIFY(bounds.has);
        const int complete = b.PieceCount();
        QCOMPARE(complete, (b.UsableCount() - 1) / 3);
        // Six points have one complete piece ending at point 3, x = 30; nine have two, ending at
        // point 6, x = 60. With fewer than four points only the first, at x = 0, is bounded.
        QCOMPARE(bounds.maxX, complete > 0 ? 30 * complete : 0);
        QVERIFY(page.InkCount() > 0 || complete == 0);
    }
    QVERIFY(!BoundsOf(MSimpleBezierFigure()).has);
    QCOMPARE(MSimpleBezierFigure().Draw(nullptr, CPoint(0, 0), true), CPoint(0, 0));
}

void tst_Elements::pointListEquality()
{
    const MPoint a(0, 0);
    const MPoint b(100, 0);
    const MPoint c(50, 80);
    MSimplePolyLine forward;
    MSimplePolyLine backward;
    for (const MPoint& p : {a, b, c})
        forward.AddPoint(p);
    for (const MPoint& p : {c, b, a})
        backward.AddPoint(p);
    // A polyline may be read from either end, but its points have to follow in the same order; the
    // shuffled one has the same three points and still differs.
    QVERIFY(forward.IsEqual(backward));
    MSimplePolyLine shuffled;
    for (const MPoint& p : {b, a, c})
        shuffled.AddPoint(p);
    QVERIFY(!forward.IsEqual(shuffled));

    MSimplePolygon p1;
    MSimplePolygon p2;
    for (const MPoint& p : {a, b, c})
        p1.AddPoint(p);
    for (const MPoint& p : {b, c, a})
        p2.AddPoint(p);
    // A polygon has no first corner, so the same corners starting at another one are equal.
    QVERIFY(p1.IsEqual(p2));
    MSimplePolygon aab;
    MSimplePolygon abb;
    for (const MPoint& p : {a, a, b})
        aab.AddPoint(p);
    for (const MPoint& p : {a, b, b})
        abb.AddPoint(p);
    // Both have three points drawn from the same two places. How often each place occurs is not
    // compared.
    QVERIFY(aab.IsEqual(abb));
    p2.AddPoint(a);
    QVERIFY(!p1.IsEqual(p2));

    MPoint out(7, 7);
    // Valid indexes are 0 to 2 here. Outside them, and on an empty list, the calls return false
    // and leave the output as it was, which the comparison with (7, 7) confirms.
    QVERIFY(!p1.GetPointAt(3, out));
    QVERIFY(!p1.GetPointAt(-1, out));
    QVERIFY(!p1.SetPointAt(3, a));
    QVERIFY(!MSimplePolygon().GetFirstPoint(out));
    QVERIFY(!MSimplePolygon().GetLastPoint(out));
    QCOMPARE(out, MPoint(7, 7));
    QVERIFY(p1.GetLastPoint(out));
    QCOMPARE(out, c);
    // The list takes over the allocated point, so the caller must not delete it.
    p1.AdoptPoint(new MPoint(1, 2));
    QVERIFY(p1.GetLastPoint(out));
    QCOMPARE(out, MPoint(1, 2));
    p1.RemoveAllElements();
    QCOMPARE(p1.GetPointCount(), 0);
}

void tst_Elements::pointListDrawing()
{
    // A polygon of two points and a polyline of one draw nothing but have bounds and a size.
    MSimplePolygon two(1);
    two.AddPoint(MPoint(10, 10));
    two.AddPoint(MPoint(60, 40));
    MSimplePolyLine one;
    one.AddPoint(MPoint(20, 30));
    PagePicture page(100, 100);
    // The returned size is that of the bounds, 60 - 10 + 1 by 40 - 10 + 1, although no ink is laid
    // down.
    QCOMPARE(two.Draw(page.painter.get(), CPoint(0, 0), false), CPoint(51, 31));
    QCOMPARE(one.Draw(page.painter.get(), CPoint(0, 0), false), CPoint(1, 1));
    QCOMPARE(page.InkCount(), 0);

    PagePicture filled(100, 100);
    // A square of side 50 drawn at (20, 20) covers 20 to 70, so (45, 45) is its centre. Page y
    // points up and image rows go down, hence the 100 - 45.
    MSimplePolygon square(4, 50, 1);
    square.Style().SetColour(0x0000FF, 255);
    square.Draw(filled.painter.get(), CPoint(20, 20), false);
    filled.painter->end();
    QCOMPARE(filled.image.pixel(45, 100 - 45), qRgb(255, 0, 0));
    PagePicture outline(100, 100);
    // The same square as an outline leaves its centre white, so the fill flag alone makes the
    // difference.
    square.SetFilled(0);
    square.Draw(outline.painter.get(), CPoint(20, 20), false);
    outline.painter->end();
    QCOMPARE(outline.image.pixel(45, 100 - 45), qRgb(255, 255, 255));

    PagePicture line(100, 100);
    MSimplePolyLine zig;
    zig.AddPoint(MPoint(0, 0));
    zig.AddPoint(MPoint(50, 50));
    zig.AddPoint(MPoint(90, 0));
    zig.Draw(line.painter.get(), CPoint(5, 5), false);
    zig.Draw(line.painter.get(), CPoint(5, 6), false);
    QVERIFY(line.InkCount() > 100);
}

void tst_Elements::polygonFingerprintSnaps()
{
    MSimplePolygon p(0);
    p.AddPoint(MPoint(10.4, 20.5));
    p.AddPoint(MPoint(-2.5, 3));
    // Copied while the coordinates are still fractions; the copy has to snap by itself when its
    // own key is asked for.
    MSimplePolygon filled(p);
    filled.SetFilled(1);
    // Computing the key has a side effect: it rounds the stored points to whole units. Code that
    // needs the exact corners must read them first.
    const int32_t key = p.Fingerprint();
    MPoint first;
    p.GetPointAt(0, first);
    // Halves go upwards, so 20.5 becomes 21 and -2.5 becomes -2.
    QCOMPARE(first, MPoint(10, 21));
    p.GetPointAt(1, first);
    QCOMPARE(first, MPoint(-2, 3));
    // A filled polygon gets the bitwise complement of the outline's key, so the two can't share
    // one.
    QCOMPARE(filled.Fingerprint(), ~key);
    // The key starts from the number of points and combines one value for each point by exclusive
    // or. The order of the corners therefore does not affect it, in keeping with the equality of
    // polygons that start at different corners.
    uint32_t h = 2u * 110117u;
    h ^= uint32_t(10 * 214700 + 21);
    h ^= uint32_t(-2 * 214700 + 3);
    QCOMPARE(key, int32_t(h));
}

void tst_Elements::polyLineThinAndTransfer()
{
    MSimplePolyLine kept;
    kept.AddPoint(MPoint(0, 0));
    kept.AddPoint(MPoint(100, 1));
    kept.AddPoint(MPoint(200, 0));
    // The limit is an angle in degrees. The bend at (100, 1) is about 178.85 degrees, just below
    // 179, so the point stays.
    kept.Thin(179);
    QCOMPARE(kept.GetPointCount(), 3);
    MSimplePolyLine thinned;
    thinned.AddPoint(MPoint(0, 0));
    thinned.AddPoint(MPoint(100, 0.1));
    thinned.AddPoint(MPoint(200, 0));
    thinned.AddPoint(MPoint(300, 0.05));
    thinned.AddPoint(MPoint(400, 200));
    // The points at 100 and 200 lie on an almost straight line, with angles above 179 degrees, and
    // are dropped. At (300, 0.05) the line turns sharply upwards, so that point stays between the
    // two ends.
    thinned.Thin(179);
    QCOMPARE(thinned.GetPointCount(), 3);
    MPoint p;
    thinned.GetPointAt(1, p);
    QCOMPARE(p, MPoint(300, 0.05));

    MSimplePolyLine target;
    target.AddPoint(MPoint(-1, -1));
    // With the flag set the points arrive in reverse, (200, 0), (100, 1), (0, 0), behind the one
    // already there. They are moved and not copied, so the source ends up empty.
    kept.TransferPointsTo(target, true);
    QCOMPARE(kept.GetPointCount(), 0);
    QCOMPARE(target.GetPointCount(), 4);
    target.GetPointAt(1, p);
    QCOMPARE(p, MPoint(200, 0));
    // Transferring a list to itself must leave it alone; moving its points would mean emptying the
    // same list that is being filled.
    target.TransferPointsTo(target, false);
    QCOMPARE(target.GetPointCount(), 4);
}

void tst_Elements::regularPolygon()
{
    // The first corner is the origin and the next one is straight above it, so the corners run
    // clockwise.
    const MSimplePolygon square(4, 100, 0);
    const std::vector<MPoint> points = square.Points();
    QCOMPARE(int(points.size()), 4);
    const MPoint expected[4] = {MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0)};
    for (int i = 0; i < 4; ++i)
        QVERIFY(std::fabs(points[size_t(i)].x - expected[i].x) < 1e-9
                && std::fabs(points[size_t(i)].y - expected[i].y) < 1e-9);
    const MSimplePolygon hexagon(6, 50, 1);
    // The polygon rests on the x axis. The small negative limit allows for rounding in the sines.
    for (const MPoint& q : hexagon.Points())
        QVERIFY(q.y > -1e-9);
    // Zero or a negative number of corners gives an empty polygon and no error.
    QCOMPARE(MSimplePolygon(0, 10, 0).GetPointCount(), 0);
    QCOMPARE(MSimplePolygon(-3, 10, 0).GetPointCount(), 0);
}

void tst_Elements::cubicFitsPassThroughTheirPoints()
{
    std::srand(77);
    const int n = PropertyCount(500);
    int fitted = 0;
    for (int k = 0; k < n; ++k) {
        const MPoint s = RandomPoint(1000);
        const MPoint e = RandomPoint(1000);
        const MPoint m = RandomPoint(1000);
        const double t = RandomIn(0.1, 0.9);
        MPoint p0, p1, p2, p3;
        // The curve leaves the start towards m and arrives at the end coming from m. Every third
        // round passes 0 as the parameter, which leaves the choice of t to the function. Some
        // random cases have no fit, so a false result is skipped here and not treated as a
        // failure.
        if (FitCubicThroughPoint(s, MVector(s, m), m, MVector(m, e), e, k % 3 ? t : 0.0, p0, p1, p2, p3)) {
            ++fitted;
            QVERIFY(p0.IsEqual(s) && p3.IsEqual(e));
            // For a parameter of 0 the share of the way is used: with distances of 30 and 10 the
            // point m is reached at t = 30 / 40 = 0.75.
            const double tt = k % 3 ? t : PointDistance(s, m) / (PointDistance(s, m) + PointDistance(m, e));
            const MPoint at = BezierPoint(p0, p1, p2, p3, tt);
            QVERIFY2(PointDistance(at, m) < 1e-6 * (1 + PointDistance(s, e)), qPrintable(QString::number(k)));
            // Leaves along a, arrives along b.
            double dx = 0;
            double dy = 0;
            BezierDerivative(p0, p1, p2, p3, 0.0, dx, dy);
            // A derivative of almost zero length has no dependable direction, so such a curve
            // passes without the comparison of angles.
            QVERIFY(std::fabs(MVector(dx, dy).Normalized().AngleDegrees() - MVector(s, m).AngleDegrees()) < 1e-6
                    || std::hypot(dx, dy) < 1e-9);
        }
        const MPoint q1 = RandomPoint(1000);
        const MPoint q2 = RandomPoint(1000);
        // The two ranges keep the parameters at least 0.1 apart. With equal parameters the two
        // conditions would not determine the two control points.
        const double t1 = RandomIn(0.05, 0.45);
        const double t2 = RandomIn(0.55, 0.95);
        if (FitCubicThroughTwoPoints(s, q1, q2, e, t1, t2, p0, p1, p2, p3)) {
            QVERIFY(PointDistance(BezierPoint(p0, p1, p2, p3, t1), q1) < 1e-6);
            QVERIFY(PointDistance(BezierPoint(p0, p1, p2, p3, t2), q2) < 1e-6);
        }
    }
    // Since refused fits are skipped, this makes sure that at least one was really checked.
    QVERIFY(fitted > 0);
    // Impossible fits leave the outputs alone.
    MPoint p0(9, 9), p1(9, 9), p2(9, 9), p3(9, 9);
    // Both control points would have to lie behind their ends.
    QVERIFY(!FitCubicThroughPoint(MPoint(0, 0), MVector(-1, 0), MPoint(5, 5), MVector(-1, 0), MPoint(10, 0), 0.5, p0,
                                  p1, p2, p3));
    // With both parameters at 0 the equations lose the control points altogether, so there is
    // nothing to solve.
    QVERIFY(!FitCubicThroughTwoPoints(MPoint(0, 0), MPoint(0, 0), MPoint(0, 0), MPoint(0, 0), 0, 0, p0, p1, p2, p3));
    QCOMPARE(p0, MPoint(9, 9));
}

// ---------------------------------------------------------------- point marks

void tst_Elements::pointMarks()
{
    MPointElement mark(100.7, 50.2);
    // A point mark starts with a width of its own, 72, in place of the 10 that other elements
    // have.
    QCOMPARE(mark.Style().GetWidth(), 72);
    QCOMPARE(mark.Style().GetStyleWord(), 0x2000);
    const Bounds b = BoundsOf(mark);
    // The position is cut to (100, 50) and the mark reaches 35 units either way: 65 to 135 and 15
    // to 85, or 71 units across when both edges are counted.
    QCOMPARE(b.minX, 65);
    QCOMPARE(b.maxX, 135);
    QCOMPARE(b.minY, 15);
    QCOMPARE(b.maxY, 85);
    QCOMPARE(mark.GetSize(), CPoint(71, 71));
    QCOMPARE(mark.Draw(nullptr, CPoint(0, 0), true), CPoint(71, 71));
    // The key rounds the position where the bounds cut it off: 100.7 counts as 101, which gives
    // 150 + 19190000.
    QCOMPARE(mark.Fingerprint(), 50 * 3 + 101 * 190000);

    // Drawn as a dot 72 across centred on (100, 50), not thickened by the preference.
    LineThickness thick(2.0);
    PagePicture page(200, 100);
    // The guard above asks for double thickness. If the mark followed it, the dot would reach 72
    // units from its centre and colour the point 40 to the right, which must stay white.
    mark.Style().SetColour(0x0000FF);
    mark.Draw(page.painter.get(), CPoint(0, 0), false);
    page.painter->end();
    QCOMPARE(page.image.pixel(100, 50), qRgb(255, 0, 0));
    QCOMPARE(page.image.pixel(100 + 40, 50), qRgb(255, 255, 255));
    QVERIFY(page.image.pixel(100 + 33, 50) != qRgb(255, 255, 255));

    MPointElement small(MPoint(0, 0));
    small.Style().SetWidth(12);
    // The extent is one less than the width, 12 giving 11 as 72 gave 71, but it does not fall
    // below 1, as the widths 1 and 0 show.
    QCOMPARE(small.GetSize(), CPoint(11, 11));
    small.Style().SetWidth(1);
    QCOMPARE(small.GetSize(), CPoint(1, 1));
    small.Style().SetWidth(0);
    QCOMPARE(small.GetSize(), CPoint(1, 1));

    MPointElement a(10, 0);
    MPointElement c(30, 0);
    a.Scale(2);
    c.Scale(2);
    // Scaling moves the positions, so the distance of 20 becomes 40, but the marks themselves keep
    // their size.
    QCOMPARE(c.GetPoint().x - a.GetPoint().x, 40.0);
    QCOMPARE(a.GetSize(), CPoint(71, 71));
    QVERIFY(a.IsEqual(MPointElement(20, 0)));
}

// ---------------------------------------------------------------- utilities

void tst_Elements::projection()
{
    const MPoint turned = ProjectXYZ(100, 0, 0, 0, 0, 90);
    // A quarter turn swings the point entirely into the depth, so it appears at the origin.
    QVERIFY(std::fabs(turned.x) < 1e-9 && std::fabs(turned.y) < 1e-9);
    QVERIFY(ProjectXYZ(0, 0, 900, 0, 0, 0).IsEqual(MPoint(0, 0)));
    const MPoint near = ProjectXYZ(100, 100, 900, 0, 0, 0);
    // At depth 900 a point appears 10/9 as far from the centre, so 100 becomes 111.1. At depth
    // 4500, in the last check, the factor is 2. Both agree with 9000 / (9000 - z).
    QVERIFY(std::fabs(near.x - 1000.0 / 9.0) < 1e-9 && std::fabs(near.y - 1000.0 / 9.0) < 1e-9);
    QVERIFY(ProjectPoint3D(MPoint(12.5, -7), 0, 0, 0).IsEqual(MPoint(12.5, -7)));
    // The second argument is the depth and the remaining ones are angles, which this comparison
    // with the full form confirms.
    QVERIFY(ProjectPoint3D(MPoint(1, 2), 900, 0, 0).IsEqual(ProjectXYZ(1, 2, 900, 0, 0, 0)));
    const MPoint tilted = ProjectXYZ(0, 100, 0, 0, 90, 0);
    QVERIFY(std::fabs(tilted.y) < 1e-9);
    // Each coordinate multiplies one image vector: 2 * (1, 1) + 3 * (-1, 2) = (-1, 8).
    QVERIFY(MapPointLinear(2, 3, MVector(1, 1), MVector(-1, 2)).IsEqual(MPoint(-1, 8)));
    QVERIFY(PerspectivePoint(90, 45, 4500).IsEqual(MPoint(180, 90)));
}

void tst_Elements::snapAndArcAngles()
{
    // Halves go upwards on both sides of zero: 2.5 to 3 and -2.5 to -2.
    QCOMPARE(SnapToGrid(MPoint(2.5, -2.5), 1, 1), MPoint(3, -2));
    QCOMPARE(SnapToGrid(MPoint(-1.2, 0), 1, 1), MPoint(-1, 0));
    // Each axis has its own spacing: 14 goes to the nearest multiple of 10 and -26 to the nearest
    // multiple of 20.
    QCOMPARE(SnapToGrid(MPoint(14, -26), 10, 20), MPoint(10, -20));
    double s = 170;
    double e = -170;
    // The end must not lie before the start, so a full turn is added: -170 becomes 190 and the
    // span is 20 degrees.
    NormalizeArcAngles(s, e);
    QCOMPARE(s, 170.0);
    QCOMPARE(e, 190.0);
    s = 0;
    e = 0;
    // Equal angles stay an arc of span 0 and do not become a full circle.
    NormalizeArcAngles(s, e);
    QCOMPARE(e - s, 0.0);
    s = 190;
    e = 10;
    // The start is brought into range first, 190 to -170. The end at 10 is then already behind it
    // and needs no extra turn.
    NormalizeArcAngles(s, e);
    QCOMPARE(s, -170.0);
    QCOMPARE(e, 10.0);
    // The upper limit belongs to the range and the lower does not, so -180 turns into 180. 540.5
    // less a turn is 180.5, just past the limit, and ends at -179.5.
    QCOMPARE(NormalizeArcAngle(180), 180.0);
    QCOMPARE(NormalizeArcAngle(-180), 180.0);
    QCOMPARE(NormalizeArcAngle(540.5), -179.5);
}

void tst_Elements::smallUtilities()
{
    double u = 0;
    double v = 0;
    // The second vector is twice the first, so their combinations cover only one line and there is
    // no unique answer.
    QVERIFY(!Solve2x2(MVector(1, 2), MVector(2, 4), MVector(1, 1), u, v));
    // 1 * (1, 0) + 2 * (1, 1) = (3, 2).
    QVERIFY(Solve2x2(MVector(1, 0), MVector(1, 1), MVector(3, 2), u, v));
    QCOMPARE(u, 1.0);
    QCOMPARE(v, 2.0);
    QCOMPARE(HalfHypot(30, 40), 25.0);

    double a = 3;
    double b = 1;
    double c = 2;
    SortThreeReal(a, b, c);
    QVERIFY(a == 1 && b == 2 && c == 3);
    int32_t i = 5;
    int32_t j = -5;
    SortPair(i, j);
    QVERIFY(i == -5 && j == 5);

    QPoint sign[5];
    RadicalSignPoints(100, 80, sign);
    QCOMPARE(sign[0], QPoint(0, 30));
    QCOMPARE(sign[1], QPoint(16, 40));
    QCOMPARE(sign[2], QPoint(50, 0));
    QCOMPARE(sign[3], QPoint(80, 100));
    QCOMPARE(sign[4], QPoint(60, 40));
    QFont italic("Times New Roman");
    italic.setItalic(true);
    QVERIFY(!NonItalicFont(italic).italic());

    // A sample count that would never end the walk takes the two end points only.
    double minX, maxX, minY, maxY;
    // Both ends are at height 0, so the top of the arch at 75 is missed; with 100 samples, below,
    // it is found to within 0.01.
    BezierExtremes(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0), 0, minX, maxX, minY, maxY);
    QCOMPARE(maxY, 0.0);
    BezierExtremes(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0), 100, minX, maxX, minY, maxY);
    QVERIFY(std::fabs(maxY - 75) < 0.01);

    MPoint point(1, 2);
    SetPointCoordinates(point, 3, 4);
    QCOMPARE(point, MPoint(3, 4));
    MVector vector(1, 2);
    SetPointCoordinates(vector, -3, -4);
    QVERIFY(vector.x == -3 && vector.y == -4);

    int32_t out = 0;
    // These functions report false when the result can't be held in an int32, and test that before
    // converting, because casting such a double is undefined in C++.
    QVERIFY(!TruncateToPage(std::numeric_limits<double>::quiet_NaN(), out));
    QVERIFY(!TruncateToPage(3e9, out));
    // The fraction is cut off first, which brings -2147483648.5 back to the smallest int32.
    QVERIFY(TruncateToPage(-2147483648.5, out));
    QCOMPARE(out, std::numeric_limits<int32_t>::min());
    // Here the rounding does the harm: 2147483647.5 goes up to 2^31, one more than the largest
    // int32.
    QVERIFY(!RoundToPage(2147483647.5, out));
    QVERIFY(RoundToPage(-2.5, out));
    // Halves are rounded away from zero here, unlike SnapToGrid, where -2.5 becomes -2.
    QCOMPARE(out, -3);
}

// ---------------------------------------------------------------- every leaf

void tst_Elements::recordsRoundTrip_data()
{
    // Only the position in the list goes through the table; the test calls the factory again to
    // get an element of its own.
    QTest::addColumn<int>("index");
    int i = 0;
    for (const auto& factory : LeafFactories())
        QTest::newRow(factory.first) << i++;
}

void tst_Elements::recordsRoundTrip()
{
    QFETCH(int, index);
    const std::unique_ptr<MGeometryElement> element(LeafFactories()[size_t(index)].second());
    const QByteArray bytes = ObjectBytes(*element);
    const std::unique_ptr<CObject> back = ReadBack(bytes);
    QVERIFY(back);
    QCOMPARE(back->GetRuntimeClass(), element->GetRuntimeClass());
    auto* read = dynamic_cast<MGeometryElement*>(back.get());
    QVERIFY(read);
    // Writing the loaded element again must give the same bytes, which also covers stored values
    // that the comparisons below don't look at.
    QCOMPARE(ObjectBytes(*read), bytes);
    QCOMPARE(read->GetName(), element->GetName());
    QVERIFY(read->Style().IsEqual(element->Style()));
    QCOMPARE(read->GetBoundsRect(3, 4), element->GetBoundsRect(3, 4));
    // For polygons this call rounds the stored corners. It runs on both elements before their
    // numbers are compared, and after the bytes have been compared, so neither check is disturbed.
    QCOMPARE(read->Fingerprint(), element->Fingerprint());
    QCOMPARE(DefiningNumbers(*read), DefiningNumbers(*element));
    QVERIFY(LeavesEqual(*read, *element));
}

void tst_Elements::recordBytesByHand()
{
    MSimpleLineSegment s(1.5, -2, 300, 4e3, "AB");
    s.SetElementStyle(MElementStyle(0x0000FF, 15, 1));
    // The order is the common element part with name and style, then the segment's own schema
    // number, then its two ends.
    const QByteArray record =
        Bytes().element("AB", 0x0000FF, 15, 0x2201).i32(1).point(1.5, -2).point(300, 4e3).data;
    QCOMPARE(RecordOf(s), record);
    QCOMPARE(ObjectBytes(s), Bytes().newClass("MSimpleLineSegment").append(record).data);

    // A point list: the count, then tagged MPoint objects (the second refers to the first's class).
    MSimplePolygon p(1, "tri");
    p.AddPoint(MPoint(0, 0));
    p.AddPoint(MPoint(10, 0));
    // Classes and objects share one numbering in the archive: the polygon's class is 1, the
    // polygon 2, the class MPoint 3 and the first point 4. The second point therefore refers to
    // class 3. The last number is the fill flag.
    const QByteArray polygon = Bytes()
                                   .newClass("MSimplePolygon")
                                   .element("tri")
                                   .i32(1)
                                   .i16(2)
                                   .newClass("MPoint")
                                   .point(0, 0)
                                   .classRef(3)
                                   .point(10, 0)
                                   .i32(1)
                                   .data;
    QCOMPARE(ObjectBytes(p), polygon);
}

void tst_Elements::damagedPointLists()
{
    // A point list holding something that is not a point is refused.
    const QByteArray foreign = Bytes()
                                   .newClass("MSimplePolyLine")
                                   .element("")
                                   .i32(1)
                                   .i16(1)
                                   .newClass("MElementStyle")
                                   .style(0, 1, 0, 255)
                                   .data;
    bool thrown = false;
    QVERIFY(!ReadBack(foreign, &thrown));
    QVERIFY(thrown);
    MSimplePolyLine line;
    line.AddPoint(MPoint(5, 5));
    // Cuts off the class header, which is a tag, a schema and a name length of two bytes each and
    // then the 15 letters of the class name, because LoadRecord expects the bare record.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(foreign.mid(2 + 2 + 2 + 15), line), MArchiveCorruptData);
    // The refused record has not replaced the point that was there.
    QCOMPARE(line.GetPointCount(), 1);
    // So is a null point, and a reference to a point read before (it would have two owners).
    const QByteArray nullPoint = Bytes().element("").i32(1).i16(1).i16(0).data;
    QVERIFY_EXCEPTION_THROWN(LoadRecord(nullPoint, line), MArchiveCorruptData);
    const QByteArray shared =
        Bytes().element("").i32(1).i16(2).newClass("MPoint").point(1, 1).i16(2).data;
    // Without a class header in front, MPoint is number 1 and the first point number 2, so the
    // final tag 2 names that same point again.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(shared, line), MArchiveCorruptData);
    QCOMPARE(line.GetPointCount(), 1);
    // A newer own schema raises the future-version error.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().element("").i32(2).i16(0).data, line),
                             MLoadingFutureVersionException);
    // This time the newer number is in the common element part at the front, where the check above
    // had it in the polyline's own part. Both schemas are tested independently.
    QVERIFY_EXCEPTION_THROWN(LoadRecord(Bytes().i32(2).str("").style(0, 1, 0, 255).data, line),
                             MLoadingFutureVersionException);
}

void tst_Elements::truncatedRecords()
{
    for (const auto& factory : LeafFactories()) {
        const std::unique_ptr<MGeometryElement> element(factory.second());
        const QByteArray bytes = ObjectBytes(*element);
        // Fewer than two bytes read as the null tag, the archive's own business.
        for (int n = 2; n < bytes.size(); ++n) {
            bool thrown = false;
            const QString what = QString("%1 cut at %2 of %3").arg(factory.first).arg(n).arg(bytes.size());
            QVERIFY2(!ReadBack(bytes.left(n), &thrown), qPrintable(what));
            QVERIFY2(thrown, qPrintable(what));
        }
    }
}

void tst_Elements::coordinatesOffThePage_data()
{
    QTest::addColumn<double>("bad");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    // 2^31 is the first whole number above the range of int32.
    QTest::newRow("beyond 2^31") << 2147483648.0;
    QTest::newRow("far below") << -1e300;
}

void tst_Elements::coordinatesOffThePage()
{
    QFETCH(double, bad);
    // The list holds plain pointers; each element is deleted at the end of its turn in the loop.
    // The bad number stands in for a position in some elements and for a radius in others.
    std::vector<MGeometryElement*> elements = {
        new MSimpleLineSegment(0, 0, bad, 10),
        new MSimpleCircle(MPoint(bad, 0), 10),
        new MSimpleCircle(MPoint(0, 0), bad),
        new MSimpleEllipse(MPoint(0, bad), 100, 100),
        new MSimpleArc(MPoint(bad, bad), 100, 0, 90),
        new MSimpleArc(MPoint(0, 0), bad, 0, 90),
        new MPointElement(bad, 0),
    };
    auto* b = new MSimpleBezierFigure;
    // Only a control point is bad while both ends are fine. One such point is enough to leave the
    // whole figure without bounds.
    b->AddCubic(MPoint(0, 0), MPoint(bad, 1), MPoint(2, 2), MPoint(3, 3));
    auto* p = new MSimplePolygon(1);
    p->AddPoint(MPoint(0, 0));
    p->AddPoint(MPoint(10, bad));
    p->AddPoint(MPoint(10, 0));
    auto* l = new MSimplePolyLine;
    l->AddPoint(MPoint(bad, 0));
    l->AddPoint(MPoint(10, 10));
    elements.push_back(b);
    elements.push_back(p);
    elements.push_back(l);
    for (MGeometryElement* e : elements) {
        QVERIFY2(!BoundsOf(*e).has, e->GetRuntimeClass()->ClassName().GetString());
        QVERIFY(!BoundsOf(*e, 10, 10, true).has);
        QCOMPARE(e->GetSize(), CPoint(0, 0));
        QCOMPARE(e->GetBoundsRect(0, 0), CRect(0, 0, 0, 0));
        PagePicture page(50, 50);
        // The element is refused as a whole: the good points aren't drawn either, and the size
        // returned is zero.
        QCOMPARE(e->Draw(page.painter.get(), CPoint(10, 10), false), CPoint(0, 0));
        QCOMPARE(page.InkCount(), 0);
        // The results of these two calls are not compared; they only have to cope with an element
        // that has no bounds.
        e->AlignCorner(4);
        e->Fingerprint();
        delete e;
    }
    // Coordinates on the page whose offset by the origin leaves it report no bounds either.
    MSimpleLineSegment edge(2147483000.0, 0, 2147483000.0, 10);
    QVERIFY(BoundsOf(edge).has);
    // The sum 2147483000 + 100000 is beyond 2147483647, so the check has to cover the shifted
    // position and not the coordinate alone.
    QVERIFY(!BoundsOf(edge, 100000, 0).has);
}

void tst_Elements::transformsRestore()
{
    std::srand(4242);
    const int n = PropertyCount(300);
    for (int k = 0; k < n; ++k) {
        const std::unique_ptr<MGeometryElement> original(RandomLeaf());
        const std::vector<double> before = DefiningNumbers(*original);
        double scale = 1;
        // The largest of the element's numbers, but at least 1, sets the allowed error, since the
        // rounding of doubles grows with the size of the values.
        for (double x : before)
            scale = std::max(scale, std::fabs(x));
        const QString what = QString("%1 %2").arg(k).arg(original->GetRuntimeClass()->ClassName().GetString());

        // Each transform works on a fresh copy, so errors don't add up from one to the next and
        // the original stays available for comparison.
        const std::unique_ptr<MGeometryElement> rotated(original->CopyElement());
        const MPoint centre = RandomPoint(3000);
        const double angle = RandomIn(-400, 400);
        rotated->Rotate(centre, angle);
        rotated->Rotate(centre, -angle);
        // The rotation subtracts the centre and adds it again, so a distant centre costs accuracy
        // even for a small element; its distance is added to the scale.
        CompareNumbers(DefiningNumbers(*rotated), before, scale + PointDistance(centre, MPoint(0, 0)));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(what + " rotate"));

        const std::unique_ptr<MGeometryElement> reflected(original->CopyElement());
        const MSimpleLineSegment mirror(RandomPoint(3000), RandomPoint(3000));
        reflected->Reflect(mirror);
        reflected->Reflect(mirror);
        // Reflecting twice in the same line restores the figure. The extra 6000 allows for the
        // mirror's own coordinates, which can be larger than those of the element.
        CompareNumbers(DefiningNumbers(*reflected), before, scale + 6000);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(what + " reflect"));

        const std::unique_ptr<MGeometryElement> scaled(original->CopyElement());
        const double f = RandomIn(0.01, 100);
        scaled->Scale(f);
        scaled->Scale(1 / f);
        CompareNumbers(DefiningNumbers(*scaled), before, scale);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(what + " scale"));

        const std::unique_ptr<MGeometryElement> moved(original->CopyElement());
        // The way out and the way back use different methods, so this also shows that MoveBy and
        // Move agree on the direction of both axes.
        moved->MoveBy(MVector(123.25, -77.5));
        moved->Move(-123.25, 77.5);
        CompareNumbers(DefiningNumbers(*moved), before, scale);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(what + " move"));
    }
}

void tst_Elements::copiesKeepTheirClass()
{
    for (const auto& factory : LeafFactories()) {
        const std::unique_ptr<MGeometryElement> element(factory.second());
        const std::unique_ptr<MGeometryElement> copy(element->CopyElement());
        QVERIFY(copy);
        QCOMPARE(copy->GetRuntimeClass(), element->GetRuntimeClass());
        // Equal bytes cover class, name, style and geometry in one comparison.
        QCOMPARE(ObjectBytes(*copy), ObjectBytes(*element));
    }
    // Stretching maps x only; projection with nothing to do leaves a flat figure as it is.
    MSimpleLineSegment s(10, 20, 30, 40);
    s.StretchX(2);
    // The x values double, 10 to 20 and 30 to 60, and the y values stay.
    QVERIFY(s.GetStart().IsEqual(MPoint(20, 20)) && s.GetEnd().IsEqual(MPoint(60, 40)));
    s.Project3D(0, 0, 0);
    QVERIFY(s.GetStart().IsEqual(MPoint(20, 20)));
    MSimpleEllipse e(MPoint(0, 0), 100, 100);
    // The x axis maps to (2, 0) and the y axis to (0, 3), so the width of 100 becomes 200 and the
    // height 300.
    e.MapLinear(MVector(2, 0), MVector(0, 3));
    QCOMPARE(e.Width(), 200.0);
    QCOMPARE(e.Height(), 300.0);
}

} // namespace ElementsTest

WS_TEST_MAIN(ElementsTest::tst_Elements)
#include "tst_Elements.moc"

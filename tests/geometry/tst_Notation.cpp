// Tests of the geometry notations of math text: each markup form in any case and spacing gives its
// figure and writes back as the canonical markup, look-alikes stay math objects, and the figures' parts.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "LookAt.h"

#include "GeometricNotation.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "TextDrawing.h"

#include <QtTest/QtTest>

#include <cmath>

namespace NotationTest {

// Compares each coordinate separately, so the tolerance is a square around the point and not a
// distance. The default only absorbs rounding.
bool Near(const MPoint& p, double x, double y, double tolerance = 1e-9)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

// Gives a text for null as well, so a missing child shows up as a readable mismatch and not as a
// crash.
QByteArray ClassOf(const MGeometryElement* e)
{
    return e ? QByteArray(e->GetRuntimeClass()->ClassName().GetString()) : QByteArray("<none>");
}

// The classes of the figure's children, blank-separated.
QByteArray Children(const MShape& shape)
{
    // The names keep the order of the children, so a comparison with this string also fixes the
    // order that other tests index by.
    QByteArrayList names;
    for (int i = 0; i < shape.GetCount(); ++i)
        names << ClassOf(shape.GetAt(i));
    return names.join(' ');
}

MShape* SingleShape(const MMathList& row)
{
    return row.GetSingleShape();
}

// Two ways lead to a figure: markup parsed by MMathList, and the Build functions called directly.
// The table tests use the first to check which texts are recognised, which child classes result
// and what canonical markup is recorded. The geometry tests then pick children by index, so they
// depend on the order pinned in formsGiveTheirFigure. The last tests put figures in rows with
// other content, archive them and draw them.
class TestNotation : public QObject
{
    Q_OBJECT

private slots:
    void formsGiveTheirFigure_data();
    void formsGiveTheirFigure();
    void lookAlikesStayMathObjects_data();
    void lookAlikesStayMathObjects();
    void barNotations_data();
    void barNotations();
    void arcNotation_data();
    void arcNotation();
    void angleTriangleCircle();
    void congruenceSign();
    void notationsInARowRoundTrip();
    void lookAtNotationRow();
};

// Every row gives the markup as typed, the canonical markup it must be recorded as, and the child
// classes in order. Keywords lose their case and extra blanks; the letters keep their case.
void TestNotation::formsGiveTheirFigure_data()
{
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<QByteArray>("canonical"); // empty: no markup record (the congruence sign)
    QTest::addColumn<QByteArray>("children");
    // The bar, one polygon for each arrowhead, then the letters. A ray has one polygon fewer and a
    // segment has none.
    const QByteArray bar = "MSimpleLineSegment MSimplePolygon MSimplePolygon MLabel";
    QTest::newRow("line") << QByteArray("[line AB]") << QByteArray("[line AB]") << bar;
    QTest::newRow("Line, blanks inside") << QByteArray("[ Line  AB ]") << QByteArray("[line AB]") << bar;
    QTest::newRow("LINE") << QByteArray("[LINE AB]") << QByteArray("[line AB]") << bar;
    QTest::newRow("ray") << QByteArray("[ray PQ]") << QByteArray("[ray PQ]")
                         << QByteArray("MSimpleLineSegment MSimplePolygon MLabel");
    QTest::newRow("Ray, blanks inside") << QByteArray("[  rAy PQ  ]") << QByteArray("[ray PQ]")
                                        << QByteArray("MSimpleLineSegment MSimplePolygon MLabel");
    QTest::newRow("segment") << QByteArray("[segment AB]") << QByteArray("[segment AB]")
                             << QByteArray("MSimpleLineSegment MLabel");
    QTest::newRow("Segment") << QByteArray("[Segment AB]") << QByteArray("[segment AB]")
                             << QByteArray("MSimpleLineSegment MLabel");
    QTest::newRow("SEGMENT, blanks inside") << QByteArray("[ SEGMENT AB ]") << QByteArray("[segment AB]")
                                            << QByteArray("MSimpleLineSegment MLabel");
    QTest::newRow("letters keep their case") << QByteArray("[segment ab]") << QByteArray("[segment ab]")
                                             << QByteArray("MSimpleLineSegment MLabel");
    // A line feed between the letters is dropped, so A and B join up as AB.
    QTest::newRow("line feed in the letters") << QByteArray("[segment A\nB]") << QByteArray("[segment AB]")
                                              << QByteArray("MSimpleLineSegment MLabel");
    // The measure of a segment is shown by its letters alone, with no bar, unlike the measure of
    // an arc or angle, which keeps its sign. The full, short and one-letter forms share one
    // canonical markup.
    QTest::newRow("measure of segment") << QByteArray("[measure of segment AB]")
                                        << QByteArray("[measure of segment AB]") << QByteArray("MLabel");
    QTest::newRow("measure segment") << QByteArray("[Measure Segment AB]") << QByteArray("[measure of segment AB]")
                                     << QByteArray("MLabel");
    QTest::newRow("m segment") << QByteArray("[ m segment AB ]") << QByteArray("[measure of segment AB]")
                               << QByteArray("MLabel");
    const QByteArray arc = "MSimpleBezierFigure MLabel";
    // The second label holds the prefix letter, standing between the curve and the letters of the
    // arc.
    const QByteArray prefixedArc = "MSimpleBezierFigure MLabel MLabel";
    QTest::newRow("arc") << QByteArray("[arc AB]") << QByteArray("[arc AB]") << arc;
    QTest::newRow("ARC") << QByteArray("[ ARC AB ]") << QByteArray("[arc AB]") << arc;
    QTest::newRow("measure of arc") << QByteArray("[measure of arc AB]") << QByteArray("[measure of arc AB]")
                                    << prefixedArc;
    QTest::newRow("measure arc") << QByteArray("[MEASURE ARC AB]") << QByteArray("[measure of arc AB]") << prefixedArc;
    QTest::newRow("m arc") << QByteArray("[m arc AB]") << QByteArray("[measure of arc AB]") << prefixedArc;
    QTest::newRow("length of arc") << QByteArray("[length of arc AB]") << QByteArray("[length of arc AB]")
                                   << prefixedArc;
    QTest::newRow("length arc") << QByteArray("[Length Arc AB]") << QByteArray("[length of arc AB]") << prefixedArc;
    QTest::newRow("l arc") << QByteArray("[ L arc AB ]") << QByteArray("[length of arc AB]") << prefixedArc;
    QTest::newRow("angle") << QByteArray("[angle ABC]") << QByteArray("[angle ABC]")
                           << QByteArray("MSimplePolyLine MLabel");
    QTest::newRow("ANGLE") << QByteArray("[ ANGLE ABC ]") << QByteArray("[angle ABC]")
                           << QByteArray("MSimplePolyLine MLabel");
    QTest::newRow("measure of angle") << QByteArray("[measure of angle ABC]") << QByteArray("[measure of angle ABC]")
                                      << QByteArray("MSimplePolyLine MLabel MLabel");
    QTest::newRow("measure angle") << QByteArray("[Measure Angle ABC]") << QByteArray("[measure of angle ABC]")
                                   << QByteArray("MSimplePolyLine MLabel MLabel");
    QTest::newRow("m angle") << QByteArray("[M angle ABC]") << QByteArray("[measure of angle ABC]")
                             << QByteArray("MSimplePolyLine MLabel MLabel");
    QTest::newRow("circle") << QByteArray("[circle O]") << QByteArray("[circle O]")
                            << QByteArray("MSimpleCircle MPointElement MLabel");
    QTest::newRow("CIRCLE") << QByteArray("[ CIRCLE O ]") << QByteArray("[circle O]")
                            << QByteArray("MSimpleCircle MPointElement MLabel");
    QTest::newRow("triangle") << QByteArray("[triangle ABC]") << QByteArray("[triangle ABC]")
                              << QByteArray("MSimplePolygon MLabel");
    QTest::newRow("Triangle, blanks") << QByteArray("[ Triangle   XYZ ]") << QByteArray("[triangle XYZ]")
                                      << QByteArray("MSimplePolygon MLabel");
    // The congruence sign takes no letters and records no markup. The empty canonical column sends
    // the test down its early return.
    QTest::newRow("is congruent to") << QByteArray("[is congruent to]") << QByteArray() << QByteArray("MLabel");
    QTest::newRow("Congruent To") << QByteArray("[ Congruent To ]") << QByteArray() << QByteArray("MLabel");
    QTest::newRow("CONGRUENT") << QByteArray("[CONGRUENT]") << QByteArray() << QByteArray("MLabel");
}

void TestNotation::formsGiveTheirFigure()
{
    QFETCH(QByteArray, markup);
    QFETCH(QByteArray, canonical);
    QFETCH(QByteArray, children);
    MMathList row;
    row.ParseText(markup.constData());
    // The whole bracket must become a single item, with no stray text before or after it.
    QCOMPARE(row.GetCount(), 1);
    QCOMPARE(int(row.GetAt(0)->GetType()), int(MathObjectShape));
    const MShape* figure = SingleShape(row);
    QVERIFY(figure);
    QCOMPARE(Children(*figure), children);
    QCOMPARE(int(figure->GetVerticalAlignment()), int(MShape::OriginOnBaseline));
    // The canonical markup is kept with the figure as its manual edit text, and ToText below must
    // give the same text back.
    QCOMPARE(QByteArray(figure->GetManualEdit().GetString()), canonical);
    // A figure with no recorded markup has no name either, and the row reports that it is not well
    // formed. The test stops here because the row cannot be written as text and read back.
    if (canonical.isEmpty()) {
        QVERIFY(figure->GetName().IsEmpty());
        QVERIFY(!row.IsWellFormed());
        return;
    }
    // Written back as the canonical markup, which reads back into an equal row.
    QCOMPARE(QByteArray(row.ToText().GetString()), canonical);
    // Reading the written text again must give an equal row and the same record, so saving
    // repeatedly does not change the markup.
    MMathList again;
    again.ParseText(row.ToText());
    QVERIFY(again.IsEqual(row));
    QCOMPARE(QByteArray(again.GetSingleShape()->GetManualEdit().GetString()), canonical);
}

// Near misses of the markup. To count as a notation, the keyword must open the bracket, be
// followed by a blank and then by at least one letter; the congruence words must stand alone.
void TestNotation::lookAlikesStayMathObjects_data()
{
    QTest::addColumn<QByteArray>("markup");
    QTest::newRow("keyword followed by a letter") << QByteArray("[lines AB]");
    QTest::newRow("keyword and blanks only") << QByteArray("[segment   ]");
    QTest::newRow("keyword alone") << QByteArray("[line]");
    QTest::newRow("no blank after the keyword") << QByteArray("[triangleABC]");
    QTest::newRow("measure form without letters") << QByteArray("[m angle ]");
    QTest::newRow("keyword and a line feed") << QByteArray("[ray \n]");
    QTest::newRow("congruent with letters") << QByteArray("[congruent AB]");
    QTest::newRow("arcs") << QByteArray("[arcs AB]");
    QTest::newRow("keyword inside an expression") << QByteArray("[2 line AB]");
    QTest::newRow("plain formula") << QByteArray("[x^2 + 1]");
}

void TestNotation::lookAlikesStayMathObjects()
{
    QFETCH(QByteArray, markup);
    MMathList row;
    row.ParseText(markup.constData());
    QCOMPARE(row.GetCount(), 1);
    // The text is not lost: it still gives one item, only not a shape.
    QVERIFY(row.GetAt(0)->GetType() != MathObjectShape);
    // The parsers are also called directly on an empty list. On refusal they must return false and
    // add nothing, so that another reading of the same text can still be tried.
    MMathList direct;
    QVERIFY(!direct.ParseLineNotation(markup.constData()));
    QVERIFY(!direct.ParseSegmentNotation(markup.constData()));
    QVERIFY(!direct.ParseCongruentNotation(markup.constData()));
    QCOMPARE(direct.GetCount(), 0);
}

// The letters vary in width from a single i to eight capitals, because the ends of the bar are
// worked out from the width of the label.
void TestNotation::barNotations_data()
{
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<bool>("startArrow");
    QTest::addColumn<bool>("endArrow");
    QTest::newRow("line AB") << QByteArray("[line AB]") << true << true;
    QTest::newRow("ray AB") << QByteArray("[ray AB]") << false << true;
    QTest::newRow("segment AB") << QByteArray("[segment AB]") << false << false;
    QTest::newRow("a narrow letter under a line") << QByteArray("[line i]") << true << true;
    QTest::newRow("a narrow letter under a segment") << QByteArray("[segment i]") << false << false;
    QTest::newRow("long letters") << QByteArray("[segment ABCDEFGH]") << false << false;
}

void TestNotation::barNotations()
{
    QFETCH(QByteArray, markup);
    QFETCH(bool, startArrow);
    QFETCH(bool, endArrow);
    MMathList row;
    row.ParseText(markup.constData());
    const MShape* figure = SingleShape(row);
    QVERIFY(figure);
    // The bar is the first child and the letters the last, with any arrowheads between them.
    auto* bar = dynamic_cast<MSimpleLineSegment*>(figure->GetAt(0));
    auto* label = dynamic_cast<MLabel*>(figure->GetAt(figure->GetCount() - 1));
    QVERIFY(bar && label);
    QCOMPARE(label->GetPlacement(), 17);
    QVERIFY(Near(label->GetAnchor(), 0, 0));
    QCOMPARE(label->Content().GetAt(0)->GetItalic(), 1);
    QCOMPARE(bar->Style().GetStyleWord(), 0x100);
    // The bar from 6 (21 with a start arrow) to w + 20, widened evenly at both ends while w < 100.
    const CPoint size = label->GetSize();
    // For letters 60 wide, d = (100 - 60) / 2 = 20, so a segment's bar runs from 6 - 20 = -14 to
    // 60 + 20 + 20 = 100. The division drops a half: a width of 61 gives 19.
    const int d = size.x < 100 ? (100 - size.x) / 2 : 0;
    // With a start arrow the bar begins 15 units further right, at 21 in place of 6, leaving room
    // for the head.
    QVERIFY(Near(bar->GetStart(), (startArrow ? 21 : 6) - d, size.y - 60));
    QVERIFY(Near(bar->GetEnd(), size.x + 20 + d, size.y - 60));
    QCOMPARE(figure->GetCount(), 2 + (startArrow ? 1 : 0) + (endArrow ? 1 : 0));
    if (endArrow) {
        // The right-hand head is child 1 and the left-hand one child 2. Index 2 is valid for the
        // left head because the only notation with a start arrow, the line, has an end arrow too.
        auto* head = dynamic_cast<MSimplePolygon*>(figure->GetAt(1));
        QVERIFY(head);
        // A small head whose tip stands beyond the right end.
        QVERIFY(head->Points()[0].x > bar->GetEnd().x);
        // Point 0 is the tip. Its distance to point 3 stays under 0.4 * 64 = 25.6, the bound for a
        // small head.
        QVERIFY(PointDistance(head->Points()[0], head->Points()[3]) < 0.4 * 64 + 1e-9);
    }
    if (startArrow)
        QVERIFY(static_cast<MSimplePolygon*>(figure->GetAt(2))->Points()[0].x < bar->GetStart().x);
}

// The prefixes m and L are recorded as the measure and length forms, L in either case. An x has no
// such form, so it appears in the figure while the record stays that of a plain arc.
void TestNotation::arcNotation_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("markup");
    QTest::newRow("no prefix") << QByteArray() << QByteArray("[arc AB]");
    QTest::newRow("m") << QByteArray("m") << QByteArray("[measure of arc AB]");
    QTest::newRow("L in upper case") << QByteArray("L") << QByteArray("[length of arc AB]");
    QTest::newRow("another prefix is shown, not recorded") << QByteArray("x") << QByteArray("[arc AB]");
}

void TestNotation::arcNotation()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, markup);
    // Calling the builder directly allows a prefix like x, which none of the markup forms in this
    // file produces.
    const MMathList row = BuildArcNotation("AB", prefix.constData());
    const MShape* figure = SingleShape(row);
    QVERIFY(figure);
    QCOMPARE(QByteArray(figure->GetManualEdit().GetString()), markup);
    auto* curve = dynamic_cast<MSimpleBezierFigure*>(figure->GetAt(0));
    QVERIFY(curve);
    // One cubic piece has four points: the ends 0 and 3 and the controls 1 and 2.
    QCOMPARE(curve->PieceCount(), 1);
    const MPoint p0 = curve->GetPoint(0);
    const MPoint p1 = curve->GetPoint(1);
    const MPoint p2 = curve->GetPoint(2);
    const MPoint p3 = curve->GetPoint(3);
    // From the pen to 20 past the ink, 32 above it, rising to an apex 87 above it.
    QCOMPARE(p0.x, 0.0);
    QCOMPARE(p0.y, p3.y);
    QVERIFY(p0.y > 32);
    // The apex lies midway between the ends and 55 above them; from ends 32 above the ink that
    // makes 87.
    const MPoint apex(p3.x / 2, p0.y + 55);
    // Each control lies 60% of the way from its end to the apex. With ends at (0, 40) and (100,
    // 40) the apex is (50, 95) and the controls are (30, 73) and (70, 73). The curve does not pass
    // through the apex: its own top is 0.75 * 33 = 24.75 above the ends.
    QVERIFY(Near(p1, 0.4 * p0.x + 0.6 * apex.x, 0.4 * p0.y + 0.6 * apex.y, 1e-9));
    QVERIFY(Near(p2, 0.4 * p3.x + 0.6 * apex.x, 0.4 * p3.y + 0.6 * apex.y, 1e-9));
    const MLabel* letters = dynamic_cast<MLabel*>(figure->GetAt(figure->GetCount() - 1));
    QVERIFY(letters);
    QVERIFY(p3.x > letters->GetSize().x / 2);
    QCOMPARE(figure->GetCount(), prefix.isEmpty() ? 2 : 3);
    if (prefix.isEmpty())
        return;
    // The prefix label is child 1, before the letters, and its placement is 18 where the letters
    // of a bar have 17.
    auto* before = dynamic_cast<MLabel*>(figure->GetAt(1));
    QVERIFY(before);
    QCOMPARE(before->GetPlacement(), 18);
    // The prefix letter ends 10 units left of the origin.
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    QVERIFY(before->GetBounds(0, 0, minX, maxX, minY, maxY, false));
    // The bounds are whole numbers, so the right edge may be one unit off -10.
    QVERIFY(std::abs(maxX + 10) <= 1);
    QCOMPARE(QByteArray(before->Content().ToPlainText().GetString()), prefix);
}

// Fixes the coordinates of the three signs that do not stretch with their letters. The numbers are
// relative to the figure's origin, which sits on the baseline.
void TestNotation::angleTriangleCircle()
{
    const MMathList angle = BuildAngleNotation("ABC", 0);
    const MShape* a = SingleShape(angle);
    QVERIFY(a);
    auto* sign = dynamic_cast<MSimplePolyLine*>(a->GetAt(0));
    QVERIFY(sign);
    const std::vector<MPoint> p = sign->Points();
    QCOMPARE(int(p.size()), 3);
    // The middle point is the vertex, at (0, 7). One arm runs level to the right and the other
    // rises to (120, 137).
    QVERIFY(Near(p[0], 140, 7) && Near(p[1], 0, 7) && Near(p[2], 120, 137));
    QCOMPARE(sign->Style().GetStyleWord(), 0x2200);
    QCOMPARE(sign->Style().GetWidth(), 8);
    // The letters start 15 units to the right of the level arm, which ends at 140.
    QVERIFY(Near(static_cast<MLabel*>(a->GetAt(1))->GetAnchor(), 155, 0));

    // The second argument 1 adds the m label as child 2, after the letters, anchored 10 units left
    // of the origin.
    const MMathList measured = BuildAngleNotation("ABC", 1);
    auto* m = dynamic_cast<MLabel*>(SingleShape(measured)->GetAt(2));
    QVERIFY(m);
    QVERIFY(Near(m->GetAnchor(), -10, 0));
    QCOMPARE(QByteArray(m->Content().ToPlainText().GetString()), QByteArray("m"));

    const MMathList triangle = BuildTriangleNotation("ABC");
    auto* outline = dynamic_cast<MSimplePolygon*>(SingleShape(triangle)->GetAt(0));
    QVERIFY(outline);
    QCOMPARE(outline->GetFilled(), 0);
    const std::vector<MPoint> q = outline->Points();
    // The base runs from 0 to 140 at height 7, and the top stands over its middle, x = 70, 150
    // units higher.
    QVERIFY(Near(q[0], 0, 7) && Near(q[1], 70, 157) && Near(q[2], 140, 7));

    const MMathList circle = BuildCircleNotation("O");
    const MShape* c = SingleShape(circle);
    auto* ring = dynamic_cast<MSimpleCircle*>(c->GetAt(0));
    auto* dot = dynamic_cast<MPointElement*>(c->GetAt(1));
    QVERIFY(ring && dot);
    // The ring lies left of the origin: its rightmost point is -79 + 75 = -4, and half the line
    // width of 8 brings the ink up to 0. The dot has to share this centre.
    QVERIFY(Near(ring->GetCentre(), -79, 83));
    QCOMPARE(ring->GetRadius(), 75.0);
    QCOMPARE(ring->Style().GetWidth(), 8);
    QVERIFY(Near(dot->GetPoint(), -79, 83));
    QCOMPARE(dot->Style().GetWidth(), 12);
    QVERIFY(c->IsManualEdit());
}

void TestNotation::congruenceSign()
{
    // In the Symbol font the character @ is drawn as the congruence sign. Shown in another font it
    // would be a plain @, which is why the family is checked below.
    QCOMPARE(SymbolGlyph(81), QString("@"));
    // The builder returns an object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<MMathObject> item(BuildCongruenceSign());
    QVERIFY(item);
    QCOMPARE(int(item->GetType()), int(MathObjectShape));
    MMathList row;
    row.Add(*item);
    const MShape* figure = row.GetSingleShape();
    QVERIFY(figure && figure->GetName().IsEmpty());
    auto* label = dynamic_cast<MLabel*>(figure->GetAt(0));
    QVERIFY(label);
    QCOMPARE(label->GetPlacement(), 17);
    const MMathObject* run = label->Content().GetAt(0);
    // The type is checked first because the static_cast below does no checking of its own.
    QVERIFY(run && run->GetType() == MathObjectFancyText);
    const auto* text = static_cast<const MFancyText*>(run->GetPrintable());
    QCOMPARE(QByteArray(text->GetFamily().GetString()), QByteArray("Symbol"));
    QCOMPARE(QByteArray(text->GetText().GetString()), QByteArray("@"));
    QCOMPARE(text->GetSize(), 12);
    // Not a notation with markup: the row cannot be written as text.
    QVERIFY(!row.IsWellFormed());
}

// Mixes notations with plain words and a formula, then takes the row through text and through an
// archive.
void TestNotation::notationsInARowRoundTrip()
{
    const char* markup = "In [triangle ABC], [segment AB] is longer than [measure of segment BC] and "
                         "[measure of angle ABC] = [x^2 + 1] degrees on [arc AC] of [circle O].";
    MMathList row;
    row.ParseText(markup);
    int shapes = 0;
    for (int i = 0; i < row.GetCount(); ++i)
        shapes += row.GetAt(i)->GetType() == MathObjectShape ? 1 : 0;
    // Six brackets hold notations. The seventh, [x^2 + 1], is a formula and must not be counted as
    // a shape.
    QCOMPARE(shapes, 6);
    MMathList again;
    again.ParseText(row.ToText());
    QVERIFY(again.IsEqual(row));
    QCOMPARE(again.ToText(), row.ToText());
    // Archived rows keep the figures and their records.
    std::unique_ptr<CObject> back = ReadBack(ObjectBytes(row));
    auto* read = dynamic_cast<MMathList*>(back.get());
    QVERIFY(read);
    QCOMPARE(read->ToText(), row.ToText());
    // Storing the row that was read must give identical bytes, which also covers details that the
    // text does not show.
    QCOMPARE(ObjectBytes(*read), ObjectBytes(row));
}

// Draws the notations into a picture for a person to look at. The checks only establish that the
// picture was saved and is not nearly blank; they say nothing about layout.
void TestNotation::lookAtNotationRow()
{
    PagePicture page(9000, 1700);
    const char* lines[] = {
        "Given [line AB], [ray PQ] and [segment CD], with [measure of segment CD] = [sqrt(x + 1)],",
        "[arc AB], [measure of arc AB] and [length of arc AB] lie on [circle O];",
        "[angle ABC], [measure of angle ABC] = [3/4], [triangle ABC] [is congruent to] [triangle DEF].",
    };
    // The rows start at heights 1400, 900 and 400, from the top down, within the page height of
    // 1700. A fourth would start at -100, off the page.
    int y = 1400;
    for (const char* text : lines) {
        MMathList row;
        row.SetMarkup(text, 9000);
        // A new pen for each row starts it at the left margin again, 100 units in.
        MPenPosition pen(100, y);
        row.print(page.painter.get(), &pen, 0);
        y -= 500;
    }
    const QString path = SaveLookAt(page.image, "notation-row.png");
    QVERIFY(!path.isEmpty());
    QVERIFY(page.InkCount() > 5000);
}

} // namespace NotationTest

WS_TEST_MAIN(NotationTest::TestNotation)

#include "tst_Notation.moc"

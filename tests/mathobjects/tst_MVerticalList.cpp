// Tests of vertical lists: stacking, brackets and braces, drawing colours, hash, equality, texts, the record.
#include "TestMain.h"
#include "../ArchiveBuffers.h"
#include "MVerticalList.h"

#include "MFancyText.h"
#include "MMathList.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace MVerticalListTest {

MMathList TextRow(const char* text)
{
    return MMathList(MMathObject(text));
}

MVerticalList TwoRows(int32_t style = 0)
{
    MVerticalList list;
    list.AddRow(TextRow("Ag"));
    list.AddRow(MMathObject(MExpression(CString("x^2+1"))));
    list.SetSurroundStyle(style);
    return list;
}

MPrintExtent Bracket(char c, const MPrintExtent& rows)
{
    MPrintExtent target = rows;
    const bool brace = c == '{' || c == '}';
    if (brace)
        target.SetHeight(rows.Height() * 230 / 200);
    MPenPosition pen;
    return DrawStretchedText(nullptr, *DefaultMathFont(), QString(QChar(c)), &pen, target, brace ? 0 : 1, 1,
                             15, 0.0);
}

// A white page picture at 96 dpi and a painter set up for page units on it.
struct Page
{
    Page()
        : image(400, 200, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, 1.0);
    }
    int CountPixels(const std::function<bool(QRgb)>& test)
    {
        painter->end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    }
    QImage image;
    std::unique_ptr<QPainter> painter;
};

bool Reddish(QRgb p)
{
    return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
}

class TestMVerticalList : public QObject
{
    Q_OBJECT

private slots:
    void emptyListMeasuresItsBrackets();
    void rowsStackUnderTheFirstBaseline();
    void bracketsOfEachStyle_data();
    void bracketsOfEachStyle();
    void drawingAdvancesByRowsAndRightBracket();
    void answerBracketsAreRedWhateverThePen();
    void rowsAndGrowth();
    void equalityHashAndTexts();
    void copiesAndAttributes();
    void heldAsMathObject();
    void recordRoundTrip();
    void olderRecords_data();
    void olderRecords();
    void damagedRecordsAreRefused_data();
    void damagedRecordsAreRefused();
};

void TestMVerticalList::emptyListMeasuresItsBrackets()
{
    MVerticalList list;
    MPenPosition pen;
    QCOMPARE(list.print(nullptr, &pen, 1), MPrintExtent(0, 0, 0));
    list.SetSurroundStyle(PAREN_BOTH);
    const MPrintExtent e = list.print(nullptr, &pen, 1);
    QCOMPARE(e.Width(), Bracket('(', MPrintExtent()).Width() + Bracket(')', MPrintExtent()).Width());
    QCOMPARE(e.Height(), 0);
    // Styles outside 1 to 11 draw nothing and add no width.
    list.SetSurroundStyle(12);
    QCOMPARE(list.print(nullptr, &pen, 1), MPrintExtent(0, 0, 0));
}

void TestMVerticalList::rowsStackUnderTheFirstBaseline()
{
    MVerticalList list = TwoRows();
    const MPrintExtent e1 = MMathList::Measure(list.GetRow(0), nullptr);
    const MPrintExtent e2 = MMathList::Measure(list.GetRow(1), nullptr);
    QVERIFY(e1.Height() > 0 && e2.Height() > 0);
    const int s = 70;
    list.SetRowSpacing(s);
    MPenPosition pen(5, 7);
    const MPrintExtent e = list.print(nullptr, &pen, 1);
    QCOMPARE(e.Height(), e1.Height() + e2.Height() + s);
    QCOMPARE(e.Depth(), e1.Depth() + e2.Height() + s);
    QCOMPARE(e.Ascent(), e1.Ascent());
    QCOMPARE(e.Width(), qMax(e1.Width(), e2.Width()));
    QCOMPARE(pen, MPenPosition(5, 7));
}

void TestMVerticalList::bracketsOfEachStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<char>("left");
    QTest::addColumn<char>("right");
    QTest::newRow("paren both") << int(PAREN_BOTH) << '(' << ')';
    QTest::newRow("paren left") << int(PAREN_LEFT) << '(' << '\0';
    QTest::newRow("paren right") << int(PAREN_RIGHT) << '\0' << ')';
    QTest::newRow("brace both") << int(BRACE_BOTH) << '{' << '}';
    QTest::newRow("brace left") << int(BRACE_LEFT) << '{' << '\0';
    QTest::newRow("brace right") << int(BRACE_RIGHT) << '\0' << '}';
    QTest::newRow("bracket right") << int(BRACKET_RIGHT) << '\0' << ']';
    QTest::newRow("bracket left") << int(BRACKET_LEFT) << '[' << '\0';
    QTest::newRow("bracket both") << int(BRACKET_BOTH) << '[' << ']';
    QTest::newRow("bracket paren") << int(BRACKET_PAREN) << '[' << ')';
    QTest::newRow("paren bracket") << int(PAREN_BRACKET) << '(' << ']';
}

void TestMVerticalList::bracketsOfEachStyle()
{
    QFETCH(int, style);
    QFETCH(char, left);
    QFETCH(char, right);
    MVerticalList list = TwoRows();
    MPenPosition pen;
    const MPrintExtent rows = list.print(nullptr, &pen, 1);
    list.SetSurroundStyle(style);
    const MPrintExtent e = list.print(nullptr, &pen, 1);
    const int expected = rows.Width() + (left ? Bracket(left, rows).Width() : 0)
        + (right ? Bracket(right, rows).Width() : 0);
    QCOMPARE(e.Width(), expected);
    QCOMPARE(e.Height(), rows.Height());
    QCOMPARE(e.Depth(), rows.Depth());
}

void TestMVerticalList::drawingAdvancesByRowsAndRightBracket()
{
    Page page;
    MVerticalList list = TwoRows(BRACKET_PAREN);
    MPenPosition measurePen;
    const MPrintExtent measured = list.print(page.painter.get(), &measurePen, 1);
    MPenPosition pen(1000, -3000);
    const MPrintExtent drawn = list.print(page.painter.get(), &pen, 0);
    QCOMPARE(drawn, measured);
    // The pen ends at the right edge of the whole list: the left bracket moved it, then rows and right.
    QCOMPARE(pen.x, 1000 + measured.Width());
    QCOMPARE(pen.y, -3000);
}

void TestMVerticalList::answerBracketsAreRedWhateverThePen()
{
    MVerticalList list;
    list.AddRow(TextRow(" "));
    list.SetSurroundStyle(BRACKET_BOTH);
    {
        Page page;
        MPenPosition pen(200, -1500);
        list.print(page.painter.get(), &pen, 0);
        QCOMPARE(page.CountPixels(Reddish), 0);
    }
    list.HighlightAsAnswer();
    QCOMPARE(list.GetBracketColour(), 255);
    Page page;
    page.painter->setPen(QColor(0, 0, 255));
    MPenPosition pen(200, -1500);
    list.print(page.painter.get(), &pen, 0);
    QVERIFY(page.CountPixels(Reddish) > 0);
}

void TestMVerticalList::rowsAndGrowth()
{
    MVerticalList list;
    list.AddRow(TextRow("a"));
    MMathList* last = list.GetRow(3, true);
    QCOMPARE(list.GetRowCount(), 4);
    QCOMPARE(last, list.GetRow(3));
    QCOMPARE(last->GetCount(), 0);
    QVERIFY(!list.GetRow(4));
    QVERIFY(!list.GetRow(-1, true));
    QCOMPARE(list.GetRowCount(), 4);
    list.EnsureRows(2);
    QCOMPARE(list.GetRowCount(), 4);
    list.RemoveAll();
    QCOMPARE(list.GetRowCount(), 0);
}

void TestMVerticalList::equalityHashAndTexts()
{
    MVerticalList a = TwoRows();
    MVerticalList b = TwoRows();
    b.SetColour(0x123456);
    b.SetRowSpacing(99);
    QVERIFY(a.IsEqual(b));
    b.SetSurroundStyle(BRACE_LEFT);
    QVERIFY(!a.IsEqual(b));
    MVerticalList c;
    c.AddRow(*a.GetRow(1));
    c.AddRow(*a.GetRow(0));
    QVERIFY(!a.IsEqual(c));

    const int32_t h0 = a.GetRow(0)->Hash();
    const int32_t h1 = a.GetRow(1)->Hash();
    QCOMPARE(a.Hash(), int32_t(uint32_t(h1) - 3u * uint32_t(h0)));
    QCOMPARE(MVerticalList().Hash(), 0);

    QCOMPARE(QString(a.ToText()), QString(a.GetRow(0)->ToText() + "\r\n" + a.GetRow(1)->ToText()));
    QVERIFY(a.IsWellFormed());
    QVERIFY(!b.IsWellFormed());

    MVerticalList numbers;
    numbers.AddRow(MMathObject(MExpression(CString("3"))));
    numbers.AddRow(MMathObject(MExpression(CString("-7"))));
    double value = 0;
    QVERIFY(numbers.GetMaxValue(value));
    QCOMPARE(value, 7.0);
    QVERIFY(!MVerticalList().GetMaxValue(value));
    numbers.AddRow(TextRow("word"));
    QVERIFY(!numbers.GetMaxValue(value));
}

void TestMVerticalList::copiesAndAttributes()
{
    MVerticalList a = TwoRows(PAREN_LEFT);
    a.SetRowSpacing(40);
    a.SetColour(0x00FF00);
    MVerticalList copy(a);
    QVERIFY(copy.IsEqual(a));
    QCOMPARE(copy.GetRowSpacing(), 40);
    QCOMPARE(copy.GetBracketColour(), 0x00FF00);
    QVERIFY(copy.GetRow(0) != a.GetRow(0));

    MVerticalList target;
    target.AddRow(TextRow("old"));
    target.SetRowSpacing(5);
    target = MVerticalList(TwoRows());
    QCOMPARE(target.GetRowCount(), 2);
    QCOMPARE(target.GetRowSpacing(), 0);
    target = target;
    QCOMPARE(target.GetRowCount(), 2);

    a.SetFontSize(480);
    QCOMPARE(a.GetRow(0)->GetAt(0)->GetFontSize(), 480);
    QCOMPARE(a.GetRow(1)->GetAt(0)->GetFontSize(), 480);
    a.SetFontWeight(700);
    a.SetItalic(1);
    QCOMPARE(a.GetRow(1)->GetAt(0)->GetWeight(), 700);
    QCOMPARE(a.GetRow(1)->GetAt(0)->GetItalic(), 1);
    QCOMPARE(a.GetRow(0)->GetAt(0)->GetColor(), 0x00FF00u);
}

void TestMVerticalList::heldAsMathObject()
{
    MVerticalList list = TwoRows(BRACE_LEFT);
    MMathObject item(list);
    QCOMPARE(item.GetType(), int32_t(MathObjectVerticalList));
    QCOMPARE(item.HashCode(), list.Hash());
    QCOMPARE(QString(item.ToMarkupText()), QString(list.ToText()));
    QCOMPARE(QString(item.ToPlainText()), QString("(VERTICAL LIST)"));
    QVERIFY(!item.HasMarkupText());
    QVERIFY(item.IsEqual(MMathObject(new MVerticalList(list))));

    MPenPosition pen;
    QCOMPARE(item.print(nullptr, &pen, 1), list.print(nullptr, &pen, 1));

    item.SetFontSize(300);
    auto* held = static_cast<MVerticalList*>(item.GetPrintable());
    QCOMPARE(held->GetRow(0)->GetAt(0)->GetFontSize(), 300);
    item.SetAnswerColors();
    QCOMPARE(held->GetBracketColour(), 255);

    // The holder's record carries the list.
    const QByteArray bytes = Store([&](CArchive& ar) { item.Serialize(ar); });
    MMathObject back;
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    QVERIFY(back.IsEqual(item));
}

void TestMVerticalList::recordRoundTrip()
{
    MVerticalList list = TwoRows(PAREN_BRACKET);
    list.SetColour(0x102030);
    list.SetRowSpacing(120);
    const QByteArray bytes = Store([&](CArchive& ar) { list.Serialize(ar); });
    MVerticalList back;
    back.AddRow(TextRow("replaced"));
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    QVERIFY(back.IsEqual(list));
    QCOMPARE(back.GetBracketColour(), 0x102030);
    QCOMPARE(back.GetRowSpacing(), 120);

    // Created by name through the registry.
    std::unique_ptr<CObject> made(MVerticalList::classMVerticalList.CreateObject());
    QVERIFY(dynamic_cast<MVerticalList*>(made.get()));
    QCOMPARE(QString(MVerticalList::classMVerticalList.ClassName()), QString("MVerticalList"));
}

void TestMVerticalList::olderRecords_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("spacing");
    QTest::newRow("version 1: no brackets, no spacing") << 1 << 0 << 0;
    QTest::newRow("version 2: brackets, no spacing") << 2 << int(BRACE_LEFT) << 0;
    QTest::newRow("version 3") << 3 << int(BRACE_LEFT) << 60;
}

void TestMVerticalList::olderRecords()
{
    QFETCH(int, version);
    QFETCH(int, style);
    QFETCH(int, spacing);
    MMathList row = TextRow("r");
    const QByteArray bytes = Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteCount(1);
        ar.WriteObject(&row);
        if (version >= 2) {
            ar.WriteInt32(BRACE_LEFT);
            ar.WriteInt32(77);
        }
        if (version >= 3)
            ar.WriteInt32(60);
    });
    MVerticalList back;
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    QCOMPARE(back.GetRowCount(), 1);
    QVERIFY(back.GetRow(0)->IsEqual(row));
    QCOMPARE(back.GetSurroundStyle(), style);
    QCOMPARE(back.GetBracketColour(), version >= 2 ? 77 : 0);
    QCOMPARE(back.GetRowSpacing(), spacing);
}

void TestMVerticalList::damagedRecordsAreRefused_data()
{
    MMathList row = TextRow("r");
    MFancyText run;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("future");
    QTest::newRow("future version") << Store([](CArchive& ar) { ar.WriteInt32(4); }) << true;
    QTest::newRow("huge row count") << Store([](CArchive& ar) {
        ar.WriteInt32(3);
        ar.WriteCount(0x7FFFFFF0u);
    }) << false;
    QTest::newRow("negative row count") << Store([](CArchive& ar) {
        ar.WriteInt32(3);
        ar.WriteCount(0xFFFFFFFFu);
    }) << false;
    QTest::newRow("a row that is no row") << Store([&](CArchive& ar) {
        ar.WriteInt32(3);
        ar.WriteCount(1);
        ar.WriteObject(&run);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
    }) << false;
    QTest::newRow("the same row twice") << Store([&](CArchive& ar) {
        ar.WriteInt32(3);
        ar.WriteCount(2);
        ar.WriteObject(&row);
        ar.WriteObject(&row);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
        ar.WriteInt32(0);
    }) << false;
    QTest::newRow("cut short after the rows") << Store([&](CArchive& ar) {
        ar.WriteInt32(3);
        ar.WriteCount(1);
        ar.WriteObject(&row);
        ar.WriteInt32(1);
    }) << false;
}

void TestMVerticalList::damagedRecordsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, future);
    MVerticalList list = TwoRows(PAREN_LEFT);
    bool thrown = false;
    try {
        Load(bytes, [&](CArchive& ar) { list.Serialize(ar); });
    } catch (const MLoadingFutureVersionException&) {
        thrown = future;
    } catch (const MArchiveException&) {
        thrown = !future;
    }
    QVERIFY(thrown);
    // A refused record leaves the list as it was.
    QVERIFY(list.IsEqual(TwoRows(PAREN_LEFT)));
}

} // namespace MVerticalListTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MVerticalListTest::TestMVerticalList)
#include "tst_MVerticalList.moc"

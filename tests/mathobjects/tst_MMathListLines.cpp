// Tests of line filling: breaks at blanks and line feeds, formulas moved whole, and multi-line rows.
#include "TestMain.h"
#include "MMathList.h"

#include "MVerticalList.h"

#include "MExpression.h"
#include "MMathObject.h"

#include <QtTest/QtTest>

namespace MMathListLinesTest {

int WidthOf(const MMathObject& item)
{
    MMathObject copy(item);
    return MMathList::Measure(&copy, nullptr).Width();
}

int TextWidth(const char* text)
{
    return WidthOf(MMathObject(text));
}

MMathObject Expr(const char* text)
{
    return MMathObject(MExpression(CString(text)));
}

// The plain text of each line; a row that is not multi-line is one line.
QStringList Lines(const MMathList& row)
{
    QStringList lines;
    const MVerticalList* list = row.GetSingleVerticalList();
    if (!list) {
        lines << QString::fromUtf8(row.ToPlainText().GetString());
        return lines;
    }
    for (int i = 0; i < list->GetRowCount(); ++i)
        lines << QString::fromUtf8(list->GetRow(i)->ToPlainText().GetString());
    return lines;
}

MMathList Wrapped(const MMathList& row, int width)
{
    MMathList copy(row);
    copy.WrapToWidth(width);
    return copy;
}

class TestMMathListLines : public QObject
{
    Q_OBJECT

private slots:
    void fittingTextStaysOneLine();
    void lineFeeds_data();
    void lineFeeds();
    void wordWiderThanTheWidth();
    void nothingFitsAtZeroWidth();
    void formulaMovesWhole();
    void breakDropsOneCharacter_data();
    void breakDropsOneCharacter();
    void wrappedRowMeasuresItsLines();
    void getLineMovesItemsToLineZero();
    void lineOperations();
    void narrowerKeepsTheGivenLines();
    void paragraphFillsAgain_data();
    void paragraphFillsAgain();
};

void TestMMathListLines::fittingTextStaysOneLine()
{
    MMathObject text("a short text");
    text.SetFontSize(300);
    MMathList row(text);
    row.Add(Expr("x+1"));
    row.Measure();
    row.WrapToWidth(8640);
    QVERIFY(!row.IsMultiLine());
    QVERIFY(!row.IsLayoutValid());
    QCOMPARE(row.GetCount(), 2);
    QVERIFY(row.GetAt(0)->TextEquals("a short text", true));
    // Plain text is rebuilt from its characters alone.
    QCOMPARE(row.GetAt(0)->GetFontSize(), 0);
    QVERIFY(row.GetAt(1)->IsEqual(Expr("x+1")));

    MMathList empty;
    empty.WrapToWidth(100);
    QCOMPARE(empty.GetCount(), 0);
    MMathList blank(MMathObject(""));
    blank.WrapToWidth(100);
    QCOMPARE(blank.GetCount(), 0);
}

void TestMMathListLines::lineFeeds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line feed") << "one\ntwo" << QStringList{"one", "two"};
    QTest::newRow("two in a row") << "one\n\ntwo" << QStringList{"one", " ", "two"};
    QTest::newRow("at the end") << "one\n" << QStringList{"one"};
    QTest::newRow("at the end of two lines") << "one\ntwo\n" << QStringList{"one", "two"};
    QTest::newRow("only a line feed") << "\n" << QStringList{""};
}

void TestMMathListLines::lineFeeds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const MMathList row{MMathObject(CString(text))};
    const MMathList wrapped = Wrapped(row, 8640);
    QCOMPARE(Lines(wrapped), lines);
    QCOMPARE(wrapped.IsMultiLine(), lines.size() > 1);
}

void TestMMathListLines::wordWiderThanTheWidth()
{
    MMathList row(MMathObject("aaaaaaaaaa b"));
    row.Add(MMathObject("c"));
    QCOMPARE(Lines(Wrapped(row, TextWidth("aaa"))), (QStringList{"aaaaaaaaaa", "bc"}));
}

void TestMMathListLines::nothingFitsAtZeroWidth()
{
    MMathList row(MMathObject("one two"));
    row.Add(Expr("x^2"));
    row.Add(Expr("y"));
    const QString x2 = QString::fromUtf8(MExpression(CString("x^2")).ToText().GetString());
    for (int width : {0, -500})
        QCOMPARE(Lines(Wrapped(row, width)), (QStringList{"one", "two", x2, "y"}));
}

void TestMMathListLines::formulaMovesWhole()
{
    const MMathObject formula = Expr("x^2+2x+1");
    const QString formulaText = QString::fromUtf8(formula.ToPlainText().GetString());
    MMathList row(MMathObject("ab "));
    row.Add(formula);
    // Room for the text and half the formula: the formula starts the next line, the text stays whole.
    const int width = TextWidth("ab ") + WidthOf(formula) / 2;
    QCOMPARE(Lines(Wrapped(row, width)), (QStringList{"ab ", formulaText}));
    // On an empty line a formula wider than the width is placed all the same.
    MMathList alone(formula);
    alone.Add(MMathObject("z"));
    QCOMPARE(Lines(Wrapped(alone, WidthOf(formula) / 2)), (QStringList{formulaText, "z"}));
}

void TestMMathListLines::breakDropsOneCharacter_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("prefix with one blank fits") << TextWidth("aaa ") << QStringList{"aaa ", "bbb"};
    QTest::newRow("prefix with one blank too wide") << TextWidth("aaa ") - 1 << QStringList{"aaa", " bbb"};
}

void TestMMathListLines::breakDropsOneCharacter()
{
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(Lines(Wrapped(MMathList(MMathObject("aaa  bbb")), width)), lines);
}

void TestMMathListLines::wrappedRowMeasuresItsLines()
{
    const MMathList one(MMathObject("first"));
    MMathList single(one);
    MMathList two(MMathObject("first\nsecond"));
    two.WrapToWidth(8640);
    const MPrintExtent a = single.Measure();
    const MPrintExtent b = two.Measure();
    // The baseline is the first line's: the ascent stays, the second line hangs below.
    QCOMPARE(b.Ascent(), a.Ascent());
    QVERIFY(b.Depth() >= a.Depth() + a.Height());
    QCOMPARE(b.Width(), TextWidth("second"));
}

void TestMMathListLines::getLineMovesItemsToLineZero()
{
    MMathList row(MMathObject("a"));
    row.Add(MMathObject("b"));
    row.Measure();
    MMathList* line = row.GetLine(2);
    QVERIFY(!row.IsLayoutValid());
    QVERIFY(row.IsMultiLine());
    const MVerticalList* list = row.GetSingleVerticalList();
    QCOMPARE(list->GetRowCount(), 3);
    QCOMPARE(list->GetRow(0)->GetCount(), 2);
    QCOMPARE(list->GetRow(1)->GetCount(), 0);
    QCOMPARE(line, list->GetRow(2));
    QCOMPARE(list->GetSurroundStyle(), 0);
    QCOMPARE(list->GetRowSpacing(), 0);

    // A multi-line row only grows its lines.
    row.GetLine(4);
    QCOMPARE(row.GetSingleVerticalList()->GetRowCount(), 5);
    QCOMPARE(row.GetSingleVerticalList()->GetRow(0)->GetCount(), 2);

    MMathList empty;
    QVERIFY(empty.GetLine(0));
    QCOMPARE(empty.GetSingleVerticalList()->GetRowCount(), 1);
}

void TestMMathListLines::lineOperations()
{
    MMathList answer;
    answer.AddToLine(1, Expr("x=2"));
    MMathList pair(MMathObject("or "));
    pair.Add(Expr("3"));
    answer.AppendToLine(1, pair);
    answer.AppendToLine(0, answer);
    const MVerticalList* list = answer.GetSingleVerticalList();
    QVERIFY(list);
    QCOMPARE(list->GetRowCount(), 2);
    QCOMPARE(list->GetRow(1)->GetCount(), 3);
    QVERIFY(list->GetRow(1)->GetAt(1)->TextEquals("or ", true));
    // A row appended to its own line 0 is copied first: line 0 holds the row's one item.
    QCOMPARE(list->GetRow(0)->GetCount(), 1);
}

void TestMMathListLines::narrowerKeepsTheGivenLines()
{
    // Two lines as a topic gives them: a short one and one that a narrower view must break.
    MMathList answer;
    answer.AddToLine(0, MMathObject("Changes direction at the start"));
    answer.AddToLine(1, MMathObject("Moving left while the time is short, moving right after that"));
    const int width = TextWidth("Moving left while the time is short,") + 10;
    MMathList fits(answer);
    fits.WrapLinesToWidth(TextWidth("Moving left while the time is short, moving right after that") + 10);
    QCOMPARE(Lines(fits), Lines(answer));
    answer.WrapLinesToWidth(width);
    QCOMPARE(Lines(answer), QStringList({"Changes direction at the start", "Moving left while the time is short,",
                                         "moving right after that"}));
    QVERIFY(answer.Measure().Width() <= width);
    // A bracketed stack is one formula: it stays whole whatever the width.
    MVerticalList braced;
    braced.AddRow(MMathObject("a long first row of a system"));
    braced.AddRow(MMathObject("second"));
    braced.SetSurroundStyle(BRACE_LEFT);
    MMathList system{MMathObject(braced)};
    system.WrapLinesToWidth(TextWidth("second"));
    QCOMPARE(system.GetSingleVerticalList()->GetRowCount(), 2);
}

void TestMMathListLines::paragraphFillsAgain_data()
{
    QTest::addColumn<int>("narrower");
    QTest::newRow("two thirds") << 5760;
    QTest::newRow("a third") << 2880;
}

void TestMMathListLines::paragraphFillsAgain()
{
    QFETCH(int, narrower);
    // A paragraph made for the page, with a formula inside, filled again for a narrower view reads as if
    // it had been filled at that width from the start: no short line after each long one.
    MMathList text(MMathObject("A ladder slides down a wall so that its foot moves at "));
    text.Add(Expr("3"));
    text.Add(MMathObject(" feet per second away from the wall.  How fast does its top fall when the foot is "));
    text.Add(Expr("8"));
    text.Add(MMathObject(" feet from the wall?"));
    const MMathList direct = Wrapped(text, narrower);
    MMathList page = Wrapped(text, 8640);
    QVERIFY(page.IsMultiLine());
    page.ReflowToWidth(narrower);
    QCOMPARE(Lines(page), Lines(direct));
    QVERIFY(page.Measure().Width() <= narrower);
    // Fitting already, it is left as it was.
    MMathList wide = Wrapped(text, 8640);
    wide.ReflowToWidth(20000);
    QCOMPARE(Lines(wide), Lines(Wrapped(text, 8640)));
}

} // namespace MMathListLinesTest

WS_TEST_MAIN(MMathListLinesTest::TestMMathListLines)
#include "tst_MMathListLines.moc"

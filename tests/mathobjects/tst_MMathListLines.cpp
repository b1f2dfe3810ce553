// Tests of line filling: breaks at blanks and line feeds, formulas moved whole, lines the filling broke
// starting at the margin as drawn, and multi-line rows.
#include "TestMain.h"
#include "MMathList.h"

#include "MVerticalList.h"

#include "MExpression.h"
#include "MFancyText.h"
#include "MMathObject.h"

#include "InkRecorder.h"
#include "MathFonts.h"
#include "PainterUtilities.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <map>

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

// A row's items written as a list: "$" starts a formula, "~" a styled run in a font of its own, anything
// else is plain text.
MMathObject Piece(const QString& item)
{
    const QByteArray rest = item.mid(1).toUtf8();
    if (item.startsWith('$'))
        return Expr(rest.constData());
    if (item.startsWith('~'))
        return MMathObject(MFancyText(CString(rest.constData()), 0, 12, "Times New Roman", 0));
    return MMathObject(CString(item));
}

MMathList RowOf(const QStringList& items)
{
    MMathList row;
    for (const QString& item : items)
        row.Add(Piece(item));
    return row;
}

// Where a drawn row starts: well inside the recorder's page.
constexpr int kPenX = 1440;
constexpr int kPenY = -1440;

// The texts the row draws at the pen, with the pixels each paints, by line: the top line first, each
// line's texts from left to right (drawn texts that paint nothing are left out).
std::vector<std::vector<InkText>> DrawnLines(const MMathList& row)
{
    MMathList drawn(row);
    InkRecordingDevice device;
    {
        QPainter painter(&device);
        PreparePainter(&painter, 0, 1.0);
        MPenPosition pen(kPenX, kPenY);
        drawn.print(&painter, &pen, 0);
    }
    std::map<int, std::vector<InkText>, std::greater<int>> byBaseline;
    for (const InkText& text : device.Texts()) {
        if (text.ink.right > text.ink.left)
            byBaseline[int(std::lround(text.baseline.y()))].push_back(text);
    }
    std::vector<std::vector<InkText>> lines;
    for (auto& line : byBaseline) {
        std::sort(line.second.begin(), line.second.end(),
                  [](const InkText& a, const InkText& b) { return a.ink.left < b.ink.left; });
        lines.push_back(line.second);
    }
    return lines;
}

// Half a blank of the default math font: more than the side bearings of its letters.
double HalfBlank()
{
    return QFontMetricsF(*DefaultMathFont()).horizontalAdvance(QChar(' ')) / 2;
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
    void textMovedWholeStartsAtTheMargin_data();
    void textMovedWholeStartsAtTheMargin();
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
    // A line feed is the writer's own break: the blanks after it are an indent and stay.
    QTest::newRow("indent after a line feed") << "one\n  two" << QStringList{"one", "  two"};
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
    // The rest begins with the second blank, which goes too: a broken line starts at the margin.
    QTest::newRow("prefix with one blank too wide") << TextWidth("aaa ") - 1 << QStringList{"aaa", "bbb"};
}

void TestMMathListLines::breakDropsOneCharacter()
{
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(Lines(Wrapped(MMathList(MMathObject("aaa  bbb")), width)), lines);
}

void TestMMathListLines::textMovedWholeStartsAtTheMargin_data()
{
    QTest::addColumn<QStringList>("items");
    // The width: the first items that fit whole, then the text that still fits of the next one.
    QTest::addColumn<int>("fitting");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QStringList>("lines");
    const QStringList rate{"The foot of the ladder slides away at a rate of ", "$3", " ft/sec, where the top slides"};
    QTest::newRow("unit after a number") << rate << 2 << QString()
                                         << QStringList{"The foot of the ladder slides away at a rate of 3",
                                                        "ft/sec, where the top slides"};
    QTest::newRow("blank after a number on its line")
        << rate << 2 << " ft/sec," << QStringList{"The foot of the ladder slides away at a rate of 3 ft/sec,",
                                                  "where the top slides"};
    QTest::newRow("words after a number")
        << QStringList{"given that the positive number is exactly ", "$7", " greater than the negative one"} << 2
        << QString() << QStringList{"given that the positive number is exactly 7", "greater than the negative one"};
    QTest::newRow("styled run after a number")
        << QStringList{"The foot of the ladder slides away at a rate of ", "$3", "~ ft/sec, where the top slides"}
        << 2 << QString()
        << QStringList{"The foot of the ladder slides away at a rate of 3", "ft/sec, where the top slides"};
    QTest::newRow("blank alone between formulas")
        << QStringList{"$300", " ", "$400"} << 1 << QString() << QStringList{"300", "400"};
    QTest::newRow("two blanks after a sentence")
        << QStringList{"The top of the ladder slides down.  How fast is it"} << 0 << "The top of the ladder slides down."
        << QStringList{"The top of the ladder slides down.", "How fast is it"};
    QTest::newRow("text after text") << QStringList{"The foot of the ladder slides", " away from the wall"} << 1
                                     << QString() << QStringList{"The foot of the ladder slides", "away from the wall"};
}

void TestMMathListLines::textMovedWholeStartsAtTheMargin()
{
    QFETCH(QStringList, items);
    QFETCH(int, fitting);
    QFETCH(QString, part);
    QFETCH(QStringList, lines);
    const MMathList row = RowOf(items);
    int width = 1;
    for (int i = 0; i < fitting; ++i)
        width += WidthOf(Piece(items[i]));
    if (!part.isEmpty()) {
        const QString& item = items[fitting];
        const bool marked = item.startsWith('$') || item.startsWith('~');
        width += WidthOf(Piece(marked ? item.left(1) + part : part));
    }
    MMathList wrapped = Wrapped(row, width);
    QCOMPARE(Lines(wrapped), lines);

    // As drawn: every line's ink starts where the first line's does.
    const auto drawn = DrawnLines(wrapped);
    QCOMPARE(int(drawn.size()), lines.size());
    const double margin = drawn[0].front().ink.left;
    QVERIFY2(std::abs(margin - kPenX) < HalfBlank(), qPrintable(QString::number(margin - kPenX)));
    for (size_t k = 1; k < drawn.size(); ++k) {
        const double left = drawn[k].front().ink.left;
        QVERIFY2(std::abs(left - margin) < HalfBlank(),
                 qPrintable(QString("line %1 starts %2 twips in").arg(k + 1).arg(left - margin)));
    }
    // The first line is drawn as the same row on one line draws its beginning: a blank between a
    // formula and a text on one line stays.
    const auto whole = DrawnLines(Wrapped(row, 100000));
    QCOMPARE(int(whole.size()), 1);
    for (size_t i = 0; i < drawn[0].size(); ++i)
        QVERIFY2(std::abs(drawn[0][i].ink.left - whole[0][i].ink.left) < 0.5, qPrintable(drawn[0][i].text));

    // Measured as drawn: the ink lies within the measured box, and the widest line reaches its right end.
    const MPrintExtent e = wrapped.Measure();
    double right = 0, top = -1e9, bottom = 1e9;
    for (const auto& line : drawn) {
        for (const InkText& text : line) {
            right = std::max(right, text.ink.right);
            top = std::max(top, text.ink.top);
            bottom = std::min(bottom, text.ink.bottom);
        }
    }
    QVERIFY2(std::abs(right - (kPenX + e.Width())) < HalfBlank(),
             qPrintable(QString("ink ends %1 twips from the measured width").arg(right - kPenX - e.Width())));
    QVERIFY(top <= kPenY + e.Ascent() + 1);
    QVERIFY(bottom >= kPenY - e.Depth() - 1);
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
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("narrower");
    QTest::addColumn<bool>("brokenAfterNumber");
    QTest::newRow("two thirds") << 8640 << 5760 << false;
    QTest::newRow("a third") << 8640 << 2880 << false;
    // Lines of the page that break after a formula: the blank goes back between the formula and its text.
    QTest::newRow("page broken after a number, again there") << 2660 << 1880 << true;
    QTest::newRow("page broken after a number, joined") << 2660 << 2020 << true;
}

void TestMMathListLines::paragraphFillsAgain()
{
    QFETCH(int, page);
    QFETCH(int, narrower);
    QFETCH(bool, brokenAfterNumber);
    // A paragraph made for the page, with a formula inside, filled again for a narrower view reads as if
    // it had been filled at that width from the start: no short line after each long one.
    MMathList text(MMathObject("A ladder slides down a wall so that its foot moves at "));
    text.Add(Expr("3"));
    text.Add(MMathObject(" feet per second away from the wall.  How fast does its top fall when the foot is "));
    text.Add(Expr("8"));
    text.Add(MMathObject(" feet from the wall?"));
    const MMathList direct = Wrapped(text, narrower);
    MMathList filled = Wrapped(text, page);
    QVERIFY(filled.IsMultiLine());
    if (brokenAfterNumber)
        QVERIFY(Lines(filled).contains("feet per second away from"));
    filled.ReflowToWidth(narrower);
    QCOMPARE(Lines(filled), Lines(direct));
    QVERIFY(filled.Measure().Width() <= narrower);
    // Fitting already, it is left as it was.
    MMathList wide = Wrapped(text, 8640);
    wide.ReflowToWidth(20000);
    QCOMPARE(Lines(wide), Lines(Wrapped(text, 8640)));
}

} // namespace MMathListLinesTest

WS_TEST_MAIN(MMathListLinesTest::TestMMathListLines)
#include "tst_MMathListLines.moc"

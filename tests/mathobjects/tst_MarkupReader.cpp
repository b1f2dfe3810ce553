// Tests of the markup reader: text and bracket groups, escapes, unbalanced brackets, bracket-group helpers.
#include "TestMain.h"
#include "MMathList.h"
#include "MMathListParse.h"
#include "MVerticalList.h"

#include "MExpression.h"
#include "MMathObject.h"

#include <QtTest/QtTest>

#include <chrono>
#include <ctime>

namespace MarkupReaderTest {

// One letter per item: T text, E expression, Q equation, I inequality, other types by code.
QString Kinds(const MMathList& row)
{
    QString kinds;
    for (int i = 0; i < row.GetCount(); ++i) {
        switch (row.GetAt(i)->GetType()) {
        case MathObjectText:
            kinds += 'T';
            break;
        case MathObjectExpression:
            kinds += 'E';
            break;
        case MathObjectEquation:
            kinds += 'Q';
            break;
        case MathObjectInequality:
            kinds += 'I';
            break;
        default:
            kinds += QString("<%1>").arg(row.GetAt(i)->GetType());
            break;
        }
    }
    return kinds;
}

QString TextAt(const MMathList& row, int i)
{
    const CString* text = row.GetAt(i) ? row.GetAt(i)->GetText() : nullptr;
    return text ? QString(*text) : QString("<none>");
}

class TestMarkupReader : public QObject
{
    Q_OBJECT

private slots:
    void itemsInOrder_data();
    void itemsInOrder();
    void escapesAndStrayBrackets();
    void unclosedGroupTakesTheRest();
    void readingAppends();
    void setMarkupFillsLines();
    void writtenMarkupReadsBack();
    void userTextNeverHangs_data();
    void userTextNeverHangs();
    void longTextWrapsWithoutMeasuringItAllPerLine();
    void bracketGroupHelpers_data();
    void bracketGroupHelpers();
};

void TestMarkupReader::itemsInOrder_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("kinds");
    QTest::newRow("word, expression, word, equation, stop")
        << "Simplify [ x^2+2x ] and solve [ x+1 = 3 ]." << "TETQT";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only a group") << "[x]" << "E";
    QTest::newRow("inequality") << "Solve [x < 3]" << "TI";
    // The holder keeps unreadable math as one marker run (1108): still one group.
    QTest::newRow("nested brackets are one group") << "a [ [x+1]*2 ] b" << "T<1108>T";
    QTest::newRow("empty group") << "[]" << QString();
    QTest::newRow("only text") << "no math here" << "T";
    QTest::newRow("crlf alone") << "\r\n" << "T";
    // Without the figure layer no builder is installed: notation groups are ordinary math objects.
    QTest::newRow("notation without figures") << "[segment AB] [congruent]" << "ETE";
}

void TestMarkupReader::itemsInOrder()
{
    QFETCH(QString, markup);
    QFETCH(QString, kinds);
    MMathList row;
    row.ParseText(CString(markup.toUtf8().constData()));
    if (kinds.isNull()) {
        // A group nothing reads is kept as one item all the same.
        QCOMPARE(row.GetCount(), 1);
        return;
    }
    QCOMPARE(Kinds(row), kinds);
    if (markup == "\r\n")
        QCOMPARE(TextAt(row, 0), QString("\n"));
    if (kinds == "TETQT") {
        QCOMPARE(TextAt(row, 0), QString("Simplify "));
        QCOMPARE(TextAt(row, 2), QString(" and solve "));
        QCOMPARE(TextAt(row, 4), QString("."));
        QVERIFY(row.GetAt(1)->GetExpression()->IsEqual(MExpression(CString("x^2+2x"))));
    }
}

void TestMarkupReader::escapesAndStrayBrackets()
{
    MMathList row;
    row.ParseText("cost \\[in dollars\\] here");
    // "\[" is a literal bracket; "\]" is no escape and its "]" only resets the depth.
    QCOMPARE(Kinds(row), QString("T"));
    QCOMPARE(TextAt(row, 0), QString("cost [in dollars\\] here"));

    MMathList stray;
    stray.ParseText("a ] b [x] c");
    QCOMPARE(Kinds(stray), QString("TET"));
    QCOMPARE(TextAt(stray, 0), QString("a ] b "));
    QCOMPARE(TextAt(stray, 2), QString(" c"));
}

void TestMarkupReader::unclosedGroupTakesTheRest()
{
    MMathList row;
    row.ParseText("Find [x+1 and more text");
    QCOMPARE(row.GetCount(), 2);
    QCOMPARE(TextAt(row, 0), QString("Find "));
    // The rest, from the bracket on, is one group read by the holder.
    QVERIFY(row.GetAt(1)->GetType() != MathObjectText || TextAt(row, 1).startsWith("["));
}

void TestMarkupReader::readingAppends()
{
    MMathList row;
    row.ParseText("a");
    row.ParseText("[y]");
    QCOMPARE(Kinds(row), QString("TE"));
    row.ParseBracketItem("[ z = 2 ]");
    QCOMPARE(Kinds(row), QString("TEQ"));
}

void TestMarkupReader::setMarkupFillsLines()
{
    MMathList row;
    row.ParseText("old");
    row.SetMarkup("\r\n", 8640);
    // The trailing line feed adds no line.
    QCOMPARE(row.GetCount(), 0);

    row.SetMarkup("Find [x^2] now.", 8640);
    QCOMPARE(Kinds(row), QString("TET"));
    QVERIFY(!row.IsLayoutValid());

    row.SetMarkup("First line\nsecond [x] line", 8640);
    QCOMPARE(row.GetCount(), 1);
    MVerticalList* lines = row.GetSingleVerticalList();
    QVERIFY(lines);
    QCOMPARE(lines->GetRowCount(), 2);
    QCOMPARE(Kinds(*lines->GetRow(1)), QString("TET"));
}

void TestMarkupReader::writtenMarkupReadsBack()
{
    MMathList row;
    row.Add(MMathObject("a [bracket] in text"));
    row.Add(MMathObject(MExpression(CString("x^2-1"))));
    MMathList back;
    back.ParseText(row.ToText());
    QVERIFY(back.IsEqual(row));
}

void TestMarkupReader::userTextNeverHangs_data()
{
    QTest::addColumn<QByteArray>("markup");
    QTest::newRow("deep nesting") << QByteArray(20000, '[') + "x" + QByteArray(20000, ']');
    QTest::newRow("deep unclosed") << "a " + QByteArray(50000, '[');
    QTest::newRow("many stray closers") << QByteArray(50000, ']') + "[x]";
    QTest::newRow("many escapes") << QByteArray(20000, '\\') + "[" + QByteArray(20000, '\\');
    QTest::newRow("many groups") << QByteArray("[x] ").repeated(2000);
}

void TestMarkupReader::userTextNeverHangs()
{
    QFETCH(QByteArray, markup);
    const auto start = std::chrono::steady_clock::now();
    MMathList row;
    row.SetMarkup(CString(markup.constData(), markup.size()), 8640);
    MPenPosition pen;
    row.print(nullptr, &pen, 1);
    QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(60));
}

// 100 KB of words took seconds when every line measured the whole rest of the text: the time grew with
// the square of the length. Four times the words must take well under sixteen times as long (the rest of
// the text is now cut in place, not copied, for each line); a ratio of processor times holds on a slow or
// busy machine as a fixed bound does not.
void TestMarkupReader::longTextWrapsWithoutMeasuringItAllPerLine()
{
    const auto wrapTime = [](MMathList& row, int count) {
        const QByteArray words = QByteArray("word ").repeated(count);
        const std::clock_t start = std::clock();
        row.SetMarkup(CString(words.constData(), words.size()), 8640);
        return double(std::clock() - start);
    };
    MMathList shorter;
    const double shortTime = wrapTime(shorter, 5000);
    MMathList row;
    const double longTime = wrapTime(row, 20000);
    QVERIFY2(longTime < 10 * shortTime + 0.2 * CLOCKS_PER_SEC,
             qPrintable(QString("%1 s for 20,000 words, %2 s for 5,000")
                            .arg(longTime / CLOCKS_PER_SEC).arg(shortTime / CLOCKS_PER_SEC)));
    QVERIFY(row.IsMultiLine());
    // Every line is full but one: the text is cut into lines of about the same length.
    const MVerticalList* lines = row.GetSingleVerticalList();
    QVERIFY(lines->GetRowCount() > 100);
    MMathList wrapped;
    wrapped.SetMarkup("word word word word word word word word word word word word word word word word word word "
                      "word word word word word word word word word word word word word word word word word word",
                      8640);
    QCOMPARE(row.GetLine(0)->ToText(), wrapped.GetLine(0)->ToText());
}

void TestMarkupReader::bracketGroupHelpers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("blanks inside and out") << "  [ line AB ]  " << "[line AB]" << "line AB";
    QTest::newRow("no brackets") << " ab " << "ab" << "ab";
    QTest::newRow("two bytes") << "[]" << "[]" << "";
    QTest::newRow("one side only") << "[ ab " << "[ ab" << "[ ab";
    QTest::newRow("tabs kept") << "[\tab ]" << "[\tab]" << "\tab";
    QTest::newRow("empty") << "" << "" << "";
}

void TestMarkupReader::bracketGroupHelpers()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, stripped);
    const CString input(text.toUtf8().constData());
    QCOMPARE(QString(TrimBracketGroup(input)), trimmed);
    CString s = input;
    StripOuterBrackets(s);
    QCOMPARE(QString(s), stripped);
}

} // namespace MarkupReaderTest

// Fonts need a GUI application (offscreen in tests).
WS_TEST_MAIN(MarkupReaderTest::TestMarkupReader)
#include "tst_MarkupReader.moc"

// Tests of the editor widgets: the text editor whose height follows its lines, the math-text highlighter
// (runs and block states, its speed on a long line) and the style with larger menu icons.
#include "TestMain.h"

#include "MBiggerIconProxyStyle.h"
#include "MMathTextSyntaxHighlighter.h"
#include "MResizingPlainTextEdit.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <chrono>

namespace EditorWidgetsTest {

// The marked runs of every block as "start+length", blocks separated by " | ", then the block states.
QString Runs(QTextDocument& document)
{
    QStringList blocks;
    QStringList states;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        QStringList runs;
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.fontWeight() == QFont::Bold && range.format.foreground().color() == Qt::blue)
                runs << QString("%1+%2").arg(range.start).arg(range.length);
        }
        blocks << runs.join(' ');
        states << QString::number(block.userState());
    }
    return blocks.join(" | ") + " / " + states.join(' ');
}

class TestEditorWidgets : public QObject
{
    Q_OBJECT

private slots:
    void editorGrowsWithItsLines();
    void limitsChangeTheHeightAtOnce();
    void highlightedRuns_data();
    void highlightedRuns();
    void highlighterIsLinear();
    void biggerIconStyle();
};

void TestEditorWidgets::editorGrowsWithItsLines()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new MResizingPlainTextEdit(&window);
    layout->addWidget(edit);
    layout->addStretch();
    window.resize(400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(edit->minimumSizeHint(), edit->sizeHint());

    QCOMPARE(edit->lines(), 1);
    const int one = edit->sizeHint().height();
    QList<int> heights{one};
    QStringList text{"line 1"};
    for (int n = 2; n <= 6; ++n) {
        text << QString("line %1").arg(n);
        edit->setPlainText(text.join('\n'));
        QCoreApplication::processEvents();
        heights << edit->sizeHint().height();
        QCOMPARE(edit->lines(), qMin(n, 4));
        QCOMPARE(edit->height(), heights.last());
    }
    // One line spacing per line, up to four lines; then the editor scrolls.
    const int step = heights[1] - heights[0];
    QVERIFY(step > 0);
    QCOMPARE(heights, QList<int>({one, one + step, one + 2 * step, one + 3 * step, one + 3 * step, one + 3 * step}));
    QVERIFY(edit->verticalScrollBar()->maximum() > 0);

    // Up to four lines, everything shows without scrolling.
    edit->setPlainText("a\nb\nc\nd");
    QCoreApplication::processEvents();
    QCOMPARE(edit->verticalScrollBar()->maximum(), 0);
    edit->setPlainText("a");
    QCoreApplication::processEvents();
    QCOMPARE(edit->verticalScrollBar()->maximum(), 0);
    QCOMPARE(edit->height(), one);
}

void TestEditorWidgets::limitsChangeTheHeightAtOnce()
{
    MResizingPlainTextEdit edit;
    const int one = edit.sizeHint().height();
    // The question editor's limits: five lines high when empty.
    edit.setMinimumLines(5);
    edit.setMaximumLines(8);
    QCOMPARE(edit.lines(), 5);
    const int five = edit.sizeHint().height();
    edit.setPlainText("1\n2\n3\n4\n5\n6\n7");
    QCOMPARE(edit.lines(), 7);
    // Lowering the maximum below the lines held shrinks it at once.
    edit.setMaximumLines(6);
    QCOMPARE(edit.lines(), 6);
    QCOMPARE(edit.sizeHint().height(), five + (five - one) / 4);
    // Crossed limits: the minimum wins.
    edit.setMaximumLines(2);
    QCOMPARE(edit.lines(), 5);
}

void TestEditorWidgets::highlightedRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("runs");
    QTest::newRow("plain text") << "no math" << " / 0";
    QTest::newRow("two runs, brackets included") << "a [x] b [y+1]" << "2+3 8+5 / 0";
    QTest::newRow("nested is one run") << "[ [x+1]*2 ] after" << "0+11 / 0";
    QTest::newRow("escaped opener marks nothing") << "cost \\[5] here" << " / 0";
    QTest::newRow("closer first, then open to the end") << "] a [b" << "4+2 / 1";
    QTest::newRow("carried over lines") << "x [a\nb] c\nd" << "2+2 | 0+2 |  / 1 0 0";
    QTest::newRow("carried nested over three lines") << "[[a\nb]\nc] d" << "0+3 | 0+2 | 0+2 / 2 1 0";
    QTest::newRow("closer after an escape still closes") << "[a\\] b" << "0+4 / 0";
    QTest::newRow("stray closers only reset") << "]] [x]" << "3+3 / 0";
    QTest::newRow("unclosed at the end") << "see [x + (1" << "4+7 / 1";
}

void TestEditorWidgets::highlightedRuns()
{
    QFETCH(QString, text);
    QFETCH(QString, runs);
    QTextDocument document;
    auto* highlighter = new MMathTextSyntaxHighlighter(&document);
    document.setPlainText(text);
    // A new highlighter first waits for the event loop.
    highlighter->rehighlight();
    QCOMPARE(Runs(document), runs);
}

void TestEditorWidgets::highlighterIsLinear()
{
    // One line of a megabyte: brackets, escapes and text mixed.
    const QString line = QString("text [x^2 + [y]] \\[ ] ").repeated((1 << 20) / 22);
    QTextDocument document;
    auto* highlighter = new MMathTextSyntaxHighlighter(&document);
    document.setPlainText(line.left(line.size() / 4));
    const auto quarterStart = std::chrono::steady_clock::now();
    highlighter->rehighlight();
    const auto quarter = std::chrono::steady_clock::now() - quarterStart;

    document.setPlainText(line);
    const auto wholeStart = std::chrono::steady_clock::now();
    highlighter->rehighlight();
    const auto whole = std::chrono::steady_clock::now() - wholeStart;
    const double ms = std::chrono::duration<double, std::milli>(whole).count();
    qInfo("highlighting a 1 MB line: %.0f ms (a quarter of it: %.0f ms)", ms,
          std::chrono::duration<double, std::milli>(quarter).count());
    QVERIFY(whole < std::chrono::seconds(10));
    // Four times the text, about four times the time; a quadratic pass would take sixteen.
    QVERIFY(whole < 8 * quarter + std::chrono::milliseconds(200));
    QCOMPARE(document.firstBlock().userState(), 0);
}

void TestEditorWidgets::biggerIconStyle()
{
    MBiggerIconProxyStyle* style = MBiggerIconProxyStyle::Shared();
    QCOMPARE(MBiggerIconProxyStyle::Shared(), style);
    QCOMPARE(style->pixelMetric(QStyle::PM_SmallIconSize), 32);
    QCOMPARE(style->pixelMetric(QStyle::PM_ButtonMargin), QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin));
    QCOMPARE(style->pixelMetric(QStyle::PM_ToolBarIconSize),
             QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize));
    QCOMPARE(MBiggerIconProxyStyle(20).pixelMetric(QStyle::PM_SmallIconSize), 20);
}

} // namespace EditorWidgetsTest

WS_TEST_MAIN(EditorWidgetsTest::TestEditorWidgets)
#include "tst_EditorWidgets.moc"

// Tests of the print-test pages: each chooser index printed to PDF, the rows' placement, and the pictures.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "LookAt.h"
#include "PdfTools.h"
#include "ScriptedPrintDialogs.h"

#include "MNumber.h"
#include "MPrintTestPages.h"
#include "MPrintableWidget.h"
#include "MPrintableWidgetGroup.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolButton>
#include <QtTest/QtTest>

namespace {

// Blanks as pdftotext lays them out say nothing about the page.
QString PrintTestSquashed(const QString& text)
{
    // QString::simplified trims both ends and turns each run of whitespace into one blank, so "W:
    // 72  H: 20" becomes "W: 72 H: 20". Text compared with a page has to be squashed the same way.
    return text.simplified();
}

// Records where it is drawn; its extent is fixed.
class PrintTestStandIn : public MPrintable
{
public:
    MPrintExtent print(QPainter*, MPenPosition* pen, int measureOnly) override
    {
        // A measuring call leaves the pen and drawnAt alone, so drawnAt stays at (-1, -1) until
        // the object is really drawn. The real call moves the pen right by the width, which lets
        // the row test see whether the row puts x back.
        if (!measureOnly) {
            drawnAt = *pen;
            pen->x += extent.width;
        }
        ++calls;
        return extent;
    }
    // Width 1000, height 600 and depth 150, which gives an ascent of 600 - 150 = 450 above the
    // baseline.
    MPrintExtent extent{1000, 600, 150};
    MPenPosition drawnAt{-1, -1};
    int calls = 0;
};

} // namespace

// The tests share one widget group, one temporary folder and the math font, so a test that changes
// the group's object or the font has to put it back. Most go through PrintIndex, which prints by
// way of the button, and then read the PDF; the others call the drawing functions directly.
class TestPrintTestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachPageHasItsTitleAndSamples_data();
    void eachPageHasItsTitleAndSamples();
    void seriesPrintEveryPage();
    void styleStrategySeries();
    void indexesWithoutPagesDrawNothing_data();
    void indexesWithoutPagesDrawNothing();
    void indexZeroPrintsTheShownObject();
    void cancelledDialogPrintsNothing();
    void blankTextRowStillHasItsMetrics();
    void rowsMoveThePenAndPlaceTheObject();

private:
    // Prints the chooser's index through the button; the PDF's path.
    QString PrintIndex(int index, const QString& name);

    QTemporaryDir m_dir;
    // Owned here without a parent. It stays null when initTestCase stops early, and
    // cleanupTestCase then deletes a null pointer, which is harmless.
    MPrintableWidgetGroup* m_group = nullptr;
};

void TestPrintTestPages::initTestCase()
{
    StartShellGlobals();
    QVERIFY(m_dir.isValid());
    // A skip in initTestCase skips every test of the class. It comes before the group is made,
    // since without the tools no PDF could be read back.
    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    m_group = new MPrintableWidgetGroup;
    m_group->show();
}

void TestPrintTestPages::cleanupTestCase()
{
    delete m_group;
    // The series leaves its last strategy on the shared font; later tests start from the usual one.
    DefaultMathFont()->setStyleStrategy(QFont::PreferQuality);
}

QString TestPrintTestPages::PrintIndex(int index, const QString& name)
{
    // A file left from an earlier print under this name is removed first, so that it can't pass
    // for the result of this one.
    const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    ScriptedPrintDialogs dialogs(pdf);
    // The answer is queued before the click, because the click opens the dialog and the print is
    // over when click() returns.
    dialogs.AnswerPrint();
    m_group->pageChooser()->setCurrentIndex(index);
    m_group->findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
    // An empty path tells the caller that the print did not run as scripted: either the answer was
    // left unused or the number of printers made was not exactly one. Callers check for it before
    // they open the PDF.
    if (dialogs.Unanswered() != 0 || dialogs.PrintersMade() != 1)
        return QString();
    return pdf;
}

void TestPrintTestPages::eachPageHasItsTitleAndSamples_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("texts");
    // The row's name is the index and the part of the title after its first " - ". The index keeps
    // the names distinct even if two titles end alike.
    const auto row = [](int index, QStringList texts) {
        QTest::addRow("%d %s", index, qPrintable(PrintTestPageTitle(index).section(" - ", 1)))
            << index << texts;
    };
    row(1, {"abcdefg", "ABCQWXYZ", "0123456789"});
    // An empty list asks for no sample text; the row still checks the page count, the title and
    // the metrics pattern.
    row(2, {});
    row(3, {"xyz", "fix"});
    row(4, {"21", "170"});
    row(5, {"1234567890"});
    row(6, {"500"});
    row(7, {"100 - z", "log", "55ixy"});
    row(8, {"sin", "csc", "cot"});
    row(9, {"lim"});
    row(10, {});
    row(11, {"80", "500"});
    row(12, {"100"});
    row(13, {});
    row(14, {"50"});
    row(15, {"20"});
    row(16, {});
    row(17, {"Arial, 16pt, green, italic-underline", "Times New Roman, 24pt, black, overline", "Aj"});
    row(18, {"This is a CString", "6.2"});
    row(19, {});
    row(20, {"10", "400"});
    row(21, {"Slant Height"});
    row(22, {"Base", "Side 1", "Total"});
    row(23, {"Line 1", "Surround style: PAREN_BOTH", "Surround style: BRACE_RIGHT"});
    row(24, {});
}

void TestPrintTestPages::eachPageHasItsTitleAndSamples()
{
    QFETCH(int, index);
    QFETCH(QStringList, texts);
    const QString pdf = PrintIndex(index, QStringLiteral("page-%1").arg(index));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfPages(pdf), 1);
    // Squashing comes before the searches because the title and the pattern below expect single
    // blanks. The pattern makes the blank after each colon optional, since a number that fills its
    // field leaves none, as in "W:1234".
    const QString text = PrintTestSquashed(PdfPageText(pdf, 1));
    QVERIFY2(text.contains(PrintTestPageTitle(index)), qPrintable(text.left(200)));
    QVERIFY(PrintTestPageTitle(index).startsWith(QStringLiteral("Qt %1 (").arg(QT_VERSION_STR)));
    QVERIFY(PrintTestPageTitle(index).endsWith(QStringLiteral(" Print Test")));
    // Every row has its metrics line.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("W: *\\d+ H: *\\d+ D: *\\d+"))), qPrintable(text));
    for (const QString& sample : texts)
        QVERIFY2(text.contains(sample), qPrintable(sample + QStringLiteral(" in ") + text));
}

void TestPrintTestPages::seriesPrintEveryPage()
{
    const QString pdf = PrintIndex(PrintTestIndex::AllPages, QStringLiteral("all-pages"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfPages(pdf), 24);
    // In the series page n has to carry the title of index n, so these pages check the order as
    // well as the presence of the titles.
    for (int page : {1, 2, 12, 23, 24})
        QVERIFY2(PrintTestSquashed(PdfPageText(pdf, page)).contains(PrintTestPageTitle(page)), qPrintable(QString::number(page)));
    // The pictures to look at.
    const QStringList pictures = PdfPagePictures(pdf, LookAtPath(QStringLiteral("print-test")), 60);
    QCOMPARE(pictures.size(), 24);
    // A null QImage means that the picture's file is missing or can't be read.
    for (const QString& picture : pictures)
        QVERIFY(!QImage(picture).isNull());
}

void TestPrintTestPages::styleStrategySeries()
{
    const QString pdf = PrintIndex(PrintTestIndex::StyleStrategies, QStringLiteral("strategies"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfPages(pdf), 12);
    // The names stand in the order of the pages: page 1 is compared with names[0] and page 12 with
    // names[11]. Every page is otherwise the page of index 6, with the strategy named on it.
    const QStringList names = {"PreferDefault", "PreferBitmap", "PreferDevice", "PreferOutline",
                               "ForceOutline", "NoAntialias", "PreferAntialias", "OpenGLCompatible",
                               "NoFontMerging", "PreferMatch", "PreferQuality", "ForceIntegerMetrics"};
    for (int page = 1; page <= 12; ++page) {
        const QString text = PrintTestSquashed(PdfPageText(pdf, page));
        QVERIFY2(text.contains(PrintTestPageTitle(6)), qPrintable(text.left(200)));
        QVERIFY2(text.contains(QStringLiteral("Font Style Strategy: ") + names[page - 1]), qPrintable(text.left(300)));
    }
    QCOMPARE(int(DefaultMathFont()->styleStrategy()), 0x400); // ForceIntegerMetrics
    // Put back at once for the tests that follow in this class. If a check above fails, the
    // function returns before this line and cleanupTestCase does it at the end.
    DefaultMathFont()->setStyleStrategy(QFont::PreferQuality);
}

void TestPrintTestPages::indexesWithoutPagesDrawNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("25") << 25;
    QTest::newRow("28") << 28;
    QTest::newRow("-1") << -1;
}

void TestPrintTestPages::indexesWithoutPagesDrawNothing()
{
    QFETCH(int, index);
    QCOMPARE(PrintTestPageTitle(index), QString());
    // Index 25 goes through the button as a user's choice would; 28 and -1 are handed straight to
    // the drawing functions.
    if (index == 25) {
        // The chooser's own item: the job runs and its one page stays empty.
        const QString pdf = PrintIndex(index, QStringLiteral("index-25"));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(PdfPages(pdf), 1);
        QCOMPARE(PdfPageText(pdf, 1).trimmed(), QString());
        return;
    }
    // The image starts opaque white and every pixel is compared afterwards, so a single mark drawn
    // by either call would fail the test.
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(!DrawPrintTestPage(&painter, index));
    DrawPrintTestSelection(nullptr, &painter, index);
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
}

void TestPrintTestPages::indexZeroPrintsTheShownObject()
{
    m_group->printableWidget()->setNumber(MNumber(97531));
    m_group->pageChooser()->setCurrentIndex(0);
    m_group->resize(420, 260);
    QVERIFY(!SaveLookAt(m_group, QStringLiteral("printable-widget-group.png")).isEmpty());
    const QString pdf = PrintIndex(0, QStringLiteral("shown-object"));
    // The object is taken off the shared group before the first check, because a failing QVERIFY
    // returns at once and would leave it there for later tests.
    m_group->printableWidget()->setObject(nullptr);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfPages(pdf), 1);
    const QString text = PrintTestSquashed(PdfPageText(pdf, 1));
    QVERIFY2(text.contains(QStringLiteral("97531")), qPrintable(text));
    // Index 0 prints only the object on show, without the title that the test pages carry.
    QVERIFY(!text.contains(QStringLiteral("Print Test")));
}

void TestPrintTestPages::cancelledDialogPrintsNothing()
{
    const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    ScriptedPrintDialogs dialogs(pdf);
    dialogs.AnswerCancel();
    m_group->pageChooser()->setCurrentIndex(1);
    m_group->findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
    // The dialog must have been offered once. Index 1 does have a page, so the missing file below
    // comes from the cancel and not from an empty index.
    QCOMPARE(dialogs.Offers().size(), 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintTestPages::blankTextRowStillHasItsMetrics()
{
    MPenPosition measure(0, 0);
    // With no painter and the last argument 1 the call only measures. The numbers have to equal
    // the ones that the page prints for its blank row.
    const MPrintExtent blank = DrawText(nullptr, *DefaultMathFont(), QStringLiteral(" "), &measure, 1);
    QVERIFY(blank.Width() > 0);
    QVERIFY(blank.Height() > 0 && blank.Depth() > 0);
    const QString pdf = PrintIndex(1, QStringLiteral("blank-row"));
    QVERIFY(!pdf.isEmpty());
    // Both sides are squashed before the comparison, so the field widths don't matter: 72, 20 and
    // 5 give "W:  72  H: 20  D:  5", which is compared as "W: 72 H: 20 D: 5".
    const QString line = QString::asprintf("W:%4i  H:%3i  D:%3i", blank.Width(), blank.Height(), blank.Depth());
    QVERIFY2(PrintTestSquashed(PdfPageText(pdf, 1)).contains(PrintTestSquashed(line)), qPrintable(line));
}

void TestPrintTestPages::rowsMoveThePenAndPlaceTheObject()
{
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    PrintTestStandIn object;
    // y decreases down the page, so this row starts 1620 below zero.
    MPenPosition pen(0, -1620);
    DrawTestObjectRow(&painter, &object, &pen);
    // The top at the row's y: the baseline one ascent below it.
    QCOMPARE(object.drawnAt.x, 3500);
    // -1620 - 450 = -2070, the baseline that puts the object's top exactly at the row's y.
    QCOMPARE(object.drawnAt.y, -1620 - (600 - 150));
    // The object moved the pen right by 1000, so a zero here shows that the row returned to the
    // left edge. Down, it moves by the object's height and a gap of 360, to -2580.
    QCOMPARE(pen.x, 0);
    QCOMPARE(pen.y, -1620 - 600 - 360);

    // The object row moved the pen, so the text row is given a fresh start; from -1620 it has to
    // end at -2320.
    pen = MPenPosition(0, -1620);
    DrawTestTextRow(&painter, *DefaultMathFont(), QStringLiteral("abc"), &pen);
    QCOMPARE(pen.x, 0);
    QCOMPARE(pen.y, -1620 - 700);
}

WS_TEST_MAIN(TestPrintTestPages)
#include "tst_PrintTestPages.moc"

// Tests of printing the worksheet: page numbers, print page counts, PDF through PrintPages, the footer and the notice.
#include "TestMain.h"
#include "WorksheetFixtures.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "PainterUtilities.h"
#include "PdfTools.h"
#include "ProgramInfo.h"
#include "ScriptedPrinterDescriber.h"
#include "StandInTopic.h"
#include "TextDrawing.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace WorksheetPrintingTest {

// Prints worksheets to PDF files, recording devices and an image, and checks which page numbers,
// footer and notice come out on each. The program information is installed once for the run, while
// a new document is made before each test and each data row and deleted after it, so a test may
// change its document freely. Each test adds a question set, then page counts are measured or
// pages painted, and the outcome is read back as recorded text, extracted PDF text or pixels.
// Where page numbers are checked, measuring comes first, because the numbers depend on the page
// count.
class TestWorksheetPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageNumbers();
    void printPageCount();
    void pdfThroughPrintPages_data();
    void pdfThroughPrintPages();
    void nothingOnOtherDevices();
    void footerAndNoticeOnlyOnPdfLikeOutput();

private:
    WorksheetFixture m_fixture;
    // A reference to the fixture's pointer and not a copy, so the tests see the document that each
    // init() puts there. It is bound during construction, so m_fixture has to stay declared above
    // it.
    MDocument*& m_doc = m_fixture.doc;
};

void TestWorksheetPrinting::initTestCase()
{
    m_fixture.InstallProgramInfo();
}

void TestWorksheetPrinting::cleanupTestCase()
{
    WorksheetFixture::RemoveProgramInfo();
}

void TestWorksheetPrinting::init()
{
    m_fixture.NewDocument();
}

void TestWorksheetPrinting::cleanup()
{
    m_fixture.DeleteDocument();
}

void TestWorksheetPrinting::pageNumbers()
{
    m_doc->AddSet(Set(3));
    // Three questions fit on one page, and a worksheet of one page carries no number.
    m_doc->MeasurePageCount(false, false);
    QCOMPARE(m_doc->GetPageCount(), 1);
    QVERIFY(!Joined(Texts(*m_doc, 1, true)).contains("-1-"));

    m_doc->Reset();
    m_doc->AddSet(Set(40, "Answer each question.", 1400));
    m_doc->RenumberQuestions();
    m_doc->MeasurePageCount(false, false);
    QVERIFY(m_doc->GetPageCount() >= 2);
    // The answers begin on the page after the last question page, for example page 4 after three
    // question pages, and continue the same numbering.
    const int answerPage = m_doc->GetPageCount() + 1;
    for (int page : {1, 2, answerPage}) {
        const QList<DrawnText> drawn = Texts(*m_doc, page, true);
        const DrawnText* number = FindText(drawn, QString("-%1-").arg(page));
        // QVERIFY2 leaves the function when it fails, so the position checks below never read a
        // null pointer.
        QVERIFY2(number, qPrintable(QString::number(page)));
        // On the top edge of the bottom margin.
        QVERIFY(number->at.y() > m_doc->GetPrintableRect().bottom);
        QVERIFY(number->at.y() < m_doc->GetPrintableRect().bottom + 100);
    }
    // Page 1 of this same document had its number in the loop above, so only the preference can
    // account for its absence now.
    MPreferences::Current()->m_pageNum = 0;
    QVERIFY(!Joined(Texts(*m_doc, 1, true)).contains("-1-"));
}

void TestWorksheetPrinting::printPageCount()
{
    m_doc->AddSet(Set(40, "Answer each question.", 1400));
    m_doc->RenumberQuestions();
    const double questions = m_doc->MeasurePageCount(false, false);
    // The measured length can be a fraction of a page and any started page counts whole: 2.3
    // becomes 3.
    const int q = int(std::ceil(questions));
    const int withKey = int(std::ceil(m_doc->MeasurePageCount(true, false)));
    const int withOdd = int(std::ceil(m_doc->MeasurePageCount(true, true)));
    // Keeps the comparisons below meaningful: if the key added no page, withKey - q would be 0,
    // the same as the result for an unknown mode.
    QVERIFY(q >= 2 && withKey > q);
    QCOMPARE(m_doc->PrintPageCount(0, true), withKey);
    QCOMPARE(m_doc->PrintPageCount(1, true), withOdd);
    // With q = 3, mode 2 prints 6 pages and mode 3 prints 3. Modes outside 0 to 3 print nothing.
    QCOMPARE(m_doc->PrintPageCount(2, true), 2 * q);
    QCOMPARE(m_doc->PrintPageCount(3, true), q);
    QCOMPARE(m_doc->PrintPageCount(4, true), 0);
    QCOMPARE(m_doc->PrintPageCount(-1, false), 0);
    // False as second argument leaves out the question pages: with q = 3 and withKey = 5, mode 0
    // has 2 pages left, and mode 3 has none.
    QCOMPARE(m_doc->PrintPageCount(0, false), withKey - q);
    QCOMPARE(m_doc->PrintPageCount(2, false), q);
    QCOMPARE(m_doc->PrintPageCount(3, false), 0);
}

void TestWorksheetPrinting::pdfThroughPrintPages_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("questions");
    QTest::newRow("PDF writer, one page of questions") << false << 4;
    QTest::newRow("PDF writer, several pages") << false << 40;
    QTest::newRow("PDF printer, several pages") << true << 40;
}

void TestWorksheetPrinting::pdfThroughPrintPages()
{
    QFETCH(bool, printer);
    QFETCH(int, questions);
    if (!PdfToolsPresent())
        QSKIP("poppler-utils are not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("worksheet.pdf");
    m_doc->AddSet(Set(questions, "Answer each question.", 1400));
    m_doc->RenumberQuestions();
    // The assignment is printed without its answers.
    m_doc->SetAnswersRevealed(false);
    // As the print command does: the assignment's own length first, which the page numbers read.
    m_doc->MeasurePageCount(false, false);
    // Kept apart from the total below, because the checks use it to tell question pages from
    // answer pages.
    const int assignmentPages = m_doc->GetPageCount();
    const int pages = m_doc->PrintPageCount(0, true);

    std::unique_ptr<QPagedPaintDevice> device;
    if (printer) {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        // The origin lies at the paper's edge and not at the printer's margin, matching the zero
        // margins given to the PDF writer.
        p->setFullPage(true);
        p->setPageSize(QPageSize(QPageSize::Letter));
        device.reset(p);
    } else {
        auto* w = new QPdfWriter(path);
        w->setPageSize(QPageSize(QPageSize::Letter));
        w->setPageMargins(QMarginsF(0, 0, 0, 0));
        w->setResolution(600);
        device.reset(w);
    }
    {
        // The painter has its own block so that it ends before the device is destroyed; a QPainter
        // must not outlive the device it paints on.
        QPainter painter(device.get());
        PreparePainter(&painter, 0, 1.0);
        m_doc->PrintPages(&painter, 1, pages, false, true);
    }
    // The device is released before the file is read, so nothing still holds it open.
    device.reset();

    QCOMPARE(PdfPages(path), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfPageText(path, page);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(page)));
        // Numbering follows the length of the questions, not the total: with one question page,
        // the answer page goes without a number although it is page 2.
        QCOMPARE(text.contains(QString("-%1-").arg(page)), assignmentPages >= 2);
        if (page <= assignmentPages) {
            QVERIFY(text.contains("Question"));
            QVERIFY(!text.contains("Answers to"));
            QVERIFY(!text.contains("*"));
        } else {
            QVERIFY(!text.contains("Question"));
        }
        if (page == assignmentPages + 1)
            QVERIFY(text.contains("Answers to Limits"));
    }
    // The heading's notice on page 1: its characters with one letter from "A" to "z" between each two.
    QString pattern;
    const QString notice = PublisherNotice();
    for (int i = 0; i < notice.size(); ++i) {
        // A notice "AB C" gives A[A-z]B[A-z][A-z]C: the space adds no character of its own, but
        // the letters on both sides of it are still expected.
        if (i > 0)
            pattern += "[A-z]";
        if (notice[i] != ' ')
            pattern += QRegularExpression::escape(QString(notice[i]));
    }
    // Whitespace is removed because text extraction may add or drop it between characters that
    // were drawn one by one.
    const QString first = PdfPageText(path, 1).remove(QRegularExpression("\\s"));
    QVERIFY2(QRegularExpression(pattern).match(first).hasMatch(), qPrintable(first));
}

void TestWorksheetPrinting::nothingOnOtherDevices()
{
    m_doc->AddSet(Set(3));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // QImage shares its pixels until one copy is written to, so this copy keeps the white image
    // when the painter draws on the other.
    QImage before = image;
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    m_doc->PrintPages(&painter, 1, 2, false, true);
    painter.end();
    QCOMPARE(image, before);
    // There is nothing to compare here; the call passes if it returns without a crash.
    m_doc->PrintPages(nullptr, 1, 2, false, true);
}

void TestWorksheetPrinting::footerAndNoticeOnlyOnPdfLikeOutput()
{
    m_doc->AddSet(Set(2));
    const QString notice = PublisherNotice();
    // The notice is drawn in very short pieces, so the length limit keeps the worksheet's longer
    // black texts out of the joined string.
    auto black = [](const QList<DrawnText>& drawn) {
        QString s;
        for (const DrawnText& t : drawn) {
            if (t.colour == QColor(0, 0, 0) && t.text.size() <= 2)
                s += t.text;
        }
        return s;
    };
    // One step below pure white, which keeps the footer apart from the white letters counted
    // further down.
    auto nearWhite = [](const QList<DrawnText>& drawn) {
        QString s;
        for (const DrawnText& t : drawn) {
            if (t.colour == QColor(254, 254, 254))
                s += t.text;
        }
        return s;
    };
    ScriptedPrinterDescriber printers;
    TextRecordingDevice paper;
    printers.SetDescription(&paper, ScriptedPrinterDescriber::OrdinaryPrinter("Office Laser"));
    TextRecordingDevice pdf;
    // The two descriptions differ only in the printer's name, so the name alone makes this device
    // PDF-like.
    printers.SetDescription(&pdf, ScriptedPrinterDescriber::OrdinaryPrinter("Save as PDF"));

    // Paper: the footer line is near-white, drawn from its right end, and there is no notice.
    {
        QPainter painter(&paper);
        m_doc->PaintPage(&painter, 1, false, false, nullptr, false);
    }
    QString footer = nearWhite(paper.Drawn());
    // The recording starts with the last letter, "steehS lanoitciF", so it is reversed before the
    // comparison.
    std::reverse(footer.begin(), footer.end());
    QCOMPARE(footer, QString("Fictional Sheets"));
    QVERIFY(!black(paper.Drawn()).contains(notice));

    // PDF-like: the footer turns black and the notice appears; letters interleave in white.
    {
        QPainter painter(&pdf);
        m_doc->PaintPage(&painter, 1, false, false, nullptr, false);
    }
    QVERIFY(nearWhite(pdf.Drawn()).isEmpty());
    QVERIFY(black(pdf.Drawn()).contains(notice));
    int whiteLetters = 0;
    for (const DrawnText& t : pdf.Drawn())
        whiteLetters += t.colour == QColor(255, 255, 255) ? 1 : 0;
    // A text of n characters has n - 1 gaps with a letter in each: the 16 characters of the footer
    // give 15, and the notice adds its own length less one.
    QCOMPARE(whiteLetters, notice.size() - 1 + QString("Fictional Sheets").size() - 1);

    // The screen never shows the footer, even on a device that reads as PDF; a screen is no printer,
    // so it shows no notice either.
    TextRecordingDevice pdfScreen;
    printers.SetDescription(&pdfScreen, ScriptedPrinterDescriber::OrdinaryPrinter("PDF"));
    {
        QPainter painter(&pdfScreen);
        m_doc->PaintScreenPage(&painter, 1);
    }
    whiteLetters = 0;
    for (const DrawnText& t : pdfScreen.Drawn())
        whiteLetters += t.colour == QColor(255, 255, 255) ? 1 : 0;
    // Only the notice's gaps are counted; a footer would have added 15 more.
    QCOMPARE(whiteLetters, notice.size() - 1);
    // This device gets no description, unlike the one above, and shows neither footer nor notice.
    TextRecordingDevice screen;
    {
        QPainter painter(&screen);
        m_doc->PaintScreenPage(&painter, 1);
    }
    QVERIFY(nearWhite(screen.Drawn()).isEmpty());
    QVERIFY(!black(screen.Drawn()).contains(notice));
}

} // namespace WorksheetPrintingTest

// Stands outside the namespace, hence the qualified name. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
WS_TEST_MAIN(WorksheetPrintingTest::TestWorksheetPrinting)
#include "tst_WorksheetPrinting.moc"

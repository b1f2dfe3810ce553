// Tests of fitting the worksheet to a number of pages by the space after its questions: the shortest
// layout and the question it raises, growing and trimming to a target, and spreading each page's room.
#include "TestMain.h"
#include "WorksheetFixtures.h"
#include "LookAt.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MQueryLengthDlg.h"
#include "MQuestion.h"
#include "PainterUtilities.h"
#include "ScriptedPrompts.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace WorksheetFittingTest {

class TestWorksheetFitting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void spacesInWorksheetOrder();
    void tooShortAsks_data();
    void tooShortAsks();
    void tooShortWithoutAsking();
    void reachesTarget_data();
    void reachesTarget();
    void respacePageWithoutQuestions();
    void nothingToFit_data();
    void nothingToFit();
    void respaceAllPages();

private:
    // Two sets of questions with the given space after each; questions split as evenly as they go.
    static void Fill(MDocument& d, int questions, int32_t space);
    // The fewest questions whose shortest layout reaches pages, with that layout's length.
    static int QuestionsFor(double pages, double* shortest);
    // The room between the lowest question on the page and the bottom margin, in twips.
    int32_t RoomOnPage(int32_t page) const;
    // The first three pages side by side, to look at.
    void SavePages(const QString& fileName);

    WorksheetFixture m_fixture;
    // A reference to the fixture's pointer and not a copy of it, so it follows the new document
    // that init() makes for each test.
    MDocument*& m_doc = m_fixture.doc;
};

// The spaces of the shortest layout, in the form GetQuestionSpaces() returns them.
QList<int32_t> Zeros(int n)
{
    QList<int32_t> zeros;
    for (int i = 0; i < n; ++i)
        zeros << 0;
    return zeros;
}

void TestWorksheetFitting::initTestCase()
{
    m_fixture.InstallProgramInfo();
}

void TestWorksheetFitting::cleanupTestCase()
{
    WorksheetFixture::RemoveProgramInfo();
}

void TestWorksheetFitting::init()
{
    m_fixture.NewDocument();
}

void TestWorksheetFitting::cleanup()
{
    m_fixture.DeleteDocument();
}

void TestWorksheetFitting::Fill(MDocument& d, int questions, int32_t space)
{
    // A short page of multiple-choice questions: a few questions fill it, so each pass is quick.
    d.SetMargins(CRect(720, 5040, 720, 5040));
    // An odd count gives the second set the extra question: 7 become 3 and 4. A count of 1, which
    // QuestionsFor() tries, leaves this set empty.
    d.AddSet(Set(questions / 2, "Answer each question.", space));
    d.AddSet(Set(questions - questions / 2, "Simplify.", space));
    SetNo(d, 0)->SetQuestionFormat(8);
    SetNo(d, 1)->SetQuestionFormat(8);
    d.RenumberQuestions();
}

int TestWorksheetFitting::QuestionsFor(double pages, double* shortest)
{
    // Kept between tests and rows, because several ask for the same length and a search lays out a
    // number of whole documents.
    static QMap<double, QPair<int, double>> found;
    if (!found.contains(pages)) {
        auto length = [](int n) {
            // Measured on a document of its own, so the test's is not touched. Its heading,
            // margins and sets must match what the tests build, or the count found here would give
            // another length there.
            MDocument twin;
            twin.Reset();
            twin.Heading().m_title = "Limits"; // as the fixture's
            Fill(twin, n, 0);
            return twin.MeasurePageCount(false, false);
        };
        // The length grows with the number of questions: double, then halve the step.
        int high = 1;
        // Stops at the first power of two that is long enough, or at 256, so that a length that
        // cannot be reached does not loop without end.
        while (length(high) < pages && high < 256)
            high *= 2;
        // Half of high was already too short, so the search starts just above it. If 11 questions
        // are needed, high is 16 and low 9; the tries 12, 10 and 11 then close in on 11.
        int low = high / 2 + 1;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (length(mid) >= pages)
                high = mid;
            else
                low = mid + 1;
        }
        found.insert(pages, qMakePair(low, length(low)));
    }
    *shortest = found.value(pages).second;
    return found.value(pages).first;
}

// Heights run downwards into negative numbers. With the lowest question ending at -9000, a bottom
// of -9500 and a foot band of 100, the room is -9000 - (-9500 + 100) = 400; a negative result
// means a question runs into the reserve. The positions come from the layout, so the tests measure
// the page count first.
int32_t TestWorksheetFitting::RoomOnPage(int32_t page) const
{
    QList<MQuestion*> questions;
    m_doc->GetQuestionsOnPage(page, questions);
    int32_t lowest = 0;
    for (const MQuestion* q : questions)
        lowest = std::min(lowest, q->GetHitRecord().y - q->GetHitRecord().height);
    // The flow ends above the foot band.
    return lowest - (m_doc->GetPrintableRect().bottom + m_doc->GetFootBand());
}

void TestWorksheetFitting::SavePages(const QString& fileName)
{
    const CPoint size = m_doc->GetPageSize();
    const int dpi = 48;
    // Twips to pixels at 1440 twips to the inch: a page 12240 wide becomes 408 pixels.
    const int w = size.x * dpi / 1440, h = size.y * dpi / 1440;
    // Three pages with two gaps of 10 pixels, which the dark fill shows between them.
    QImage sheet(3 * w + 20, h, QImage::Format_ARGB32);
    sheet.fill(Qt::darkGray);
    for (int page = 1; page <= 3; ++page) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        PreparePainter(&painter, 0, 1.0);
        m_doc->PaintPage(&painter, page, false, false, nullptr, true);
        // The painter has to let go of the image before the image is drawn onto the sheet.
        painter.end();
        QPainter onto(&sheet);
        onto.drawImage((page - 1) * (w + 10), 0, image);
    }
    QVERIFY(!SaveLookAt(sheet, fileName).isEmpty());
}

void TestWorksheetFitting::spacesInWorksheetOrder()
{
    m_doc->AddSet(Set(2, "A.", 100));
    m_doc->AddSet(Set(3, "B.", 200));
    // One question differs from its set's spacing, so the list must be read from the questions and
    // not from the sets.
    SetNo(*m_doc, 1)->GetQuestionAt(2)->SetSpaceAfter(333);
    QCOMPARE(m_doc->GetQuestionSpaces(), (QList<int32_t>{100, 100, 200, 200, 333}));
    m_doc->SetQuestionSpaces({1, 2, 3, 4, 5});
    QCOMPARE(m_doc->GetQuestionSpaces(), (QList<int32_t>{1, 2, 3, 4, 5}));
    // A short list leaves the questions it does not reach alone.
    m_doc->SetQuestionSpaces({9});
    QCOMPARE(m_doc->GetQuestionSpaces(), (QList<int32_t>{9, 2, 3, 4, 5}));
}

void TestWorksheetFitting::tooShortAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes rounds up") << MQueryLengthDlg::RoundUpResult;
    QTest::newRow("No keeps the shortest layout") << MQueryLengthDlg::ShortestResult;
    // This row and the next give neither of the dialog's two results, and the test then expects
    // the old spaces back.
    QTest::newRow("Cancel") << 0;
    QTest::newRow("closed") << int(QDialog::Rejected);
}

void TestWorksheetFitting::tooShortAsks()
{
    QFETCH(int, answer);
    double shortest = 0;
    const int n = QuestionsFor(2.2, &shortest);
    // Checks the setup: the shortest layout must be longer than the target of 2 pages, so that the
    // question is raised, and below 3, so that rounding up has a whole number to reach.
    QVERIFY2(shortest > 2.2 && shortest < 2.8, qPrintable(QString::number(shortest)));
    Fill(*m_doc, n, 480);
    // An odd one out, so that putting back one common space for all questions would not pass for a
    // restore.
    SetNo(*m_doc, 0)->GetQuestionAt(0)->SetSpaceAfter(700);
    const QList<int32_t> before = m_doc->GetQuestionSpaces();

    ScriptedPrompts prompts;
    // Starts as true, so the check below also fails if the dialog does not come up at all.
    bool cursorWhileAsked = true;
    QString label, yes;
    // Runs while the dialog is up, when its texts and the override cursor can be read; what it
    // returns becomes the dialog's result.
    prompts.AnswerDialog([&](QDialog* d) {
        cursorWhileAsked = QGuiApplication::overrideCursor() != nullptr;
        label = d->findChild<QLabel*>("label")->text();
        yes = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Yes)->text();
        return answer;
    });
    // True is expected for each answer, Cancel included, so the return value does not tell whether
    // the spaces changed.
    QVERIFY(m_doc->FitToPages(2.0, true));

    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().text, QString("MQueryLengthDlg"));
    QVERIFY(!cursorWhileAsked);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY2(label.startsWith(QString("The shortest the assignment can be is %1 pages.").arg(shortest, 0, 'f', 2)),
             qPrintable(label));
    QVERIFY(yes.startsWith("3 page"));

    const double length = m_doc->MeasurePageCount(false, false);
    if (answer == MQueryLengthDlg::RoundUpResult) {
        QVERIFY2(length <= 3.0 && length > 2.97, qPrintable(QString::number(length)));
    } else if (answer == MQueryLengthDlg::ShortestResult) {
        QCOMPARE(m_doc->GetQuestionSpaces(), Zeros(before.size()));
        QCOMPARE(length, shortest);
    } else {
        QCOMPARE(m_doc->GetQuestionSpaces(), before);
        // New questions of a set take its own spacing, which must be back too.
        QCOMPARE(SetNo(*m_doc, 0)->GetSpacePerQuestion(), 480);
        QCOMPARE(SetNo(*m_doc, 1)->GetSpacePerQuestion(), 480);
    }
}

void TestWorksheetFitting::tooShortWithoutAsking()
{
    double shortest = 0;
    Fill(*m_doc, QuestionsFor(2.2, &shortest), 480);
    ScriptedPrompts prompts;
    QVERIFY(m_doc->FitToPages(2.0, false));
    QCOMPARE(prompts.Seen().size(), 0);
    // Without a question, a target that is too short ends in the same layout as the answer No.
    QCOMPARE(m_doc->GetQuestionSpaces(), Zeros(m_doc->GetQuestionCount()));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestWorksheetFitting::reachesTarget_data()
{
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("target");
    QTest::newRow("three full pages from 1.2") << 1.2 << 3.0;
    QTest::newRow("two and a half pages") << 1.2 << 2.5;
    QTest::newRow("part of one page") << 0.3 << 0.6;
}

// Full pages end within a few twips of the reserve above the bottom margin; a partial page ends at its
// fraction of the usable height.
void TestWorksheetFitting::reachesTarget()
{
    QFETCH(double, shortest);
    QFETCH(double, target);
    double reached = 0;
    Fill(*m_doc, QuestionsFor(shortest, &reached), 2000);
    ScriptedPrompts prompts;
    QVERIFY(m_doc->FitToPages(target, true));
    QCOMPARE(prompts.Seen().size(), 0);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    const double length = m_doc->MeasurePageCount(false, false);
    // A full last page keeps its reserve.
    QVERIFY2(length <= target + 1e-9 && length > target - 150.0 / m_doc->GetUsableSize().y,
             qPrintable(QString::number(length)));
    // The reserve at the foot is left out here because RoomOnPage() leaves it out too.
    const int32_t usable = m_doc->GetUsableSize().y - m_doc->GetFootBand();
    // The small addition keeps a target a hair below a whole number from losing a page. The rows
    // give 3, 2 and 0 full pages.
    const int full = int(target + 0.0005);
    for (int page = 1; page <= full; ++page) {
        const int32_t room = RoomOnPage(page);
        QVERIFY2(room >= 0 && room <= 74 + 60, qPrintable(QString("page %1: %2").arg(page).arg(room)));
    }
    if (target > full) {
        const int32_t room = RoomOnPage(full + 1);
        // The unused part of the last page: a target of 2.5 leaves half of the usable height on
        // page 3, and 0.6 leaves four tenths on page 1.
        const int32_t want = int32_t(std::lround(usable * (1.0 - (target - full))));
        QVERIFY2(std::abs(room - want) <= 60, qPrintable(QString("%1 against %2").arg(room).arg(want)));
    }
    if (target == 2.5)
        SavePages("fitted_pages.png");
}

void TestWorksheetFitting::respacePageWithoutQuestions()
{
    Fill(*m_doc, 6, 300);
    // Lays the pages out first, so that the two calls below fail to find questions because of
    // their page numbers and not for want of a layout.
    m_doc->MeasurePageCount(false, false);
    const QList<int32_t> before = m_doc->GetQuestionSpaces();
    m_doc->RespacePage(4, 1.0);
    m_doc->RespacePage(0, 1.0);
    QCOMPARE(m_doc->GetQuestionSpaces(), before);
}

void TestWorksheetFitting::nothingToFit_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("questions");
    // NaN makes each ordered comparison false, so a test for too small or too large does not catch
    // it.
    QTest::newRow("a target of NaN") << std::nan("") << 4;
    QTest::newRow("an infinite target") << HUGE_VAL << 4;
    // Shorter than the heading alone, which would otherwise ask.
    QTest::newRow("no questions") << 0.05 << 0;
}

void TestWorksheetFitting::nothingToFit()
{
    QFETCH(double, target);
    QFETCH(int, questions);
    Fill(*m_doc, questions, 300);
    const QList<int32_t> before = m_doc->GetQuestionSpaces();
    ScriptedPrompts prompts;
    // Nothing to do counts as success, not as failure.
    QVERIFY(m_doc->FitToPages(target, true));
    QCOMPARE(m_doc->GetQuestionSpaces(), before);
    QCOMPARE(prompts.Seen().size(), 0);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestWorksheetFitting::respaceAllPages()
{
    double reached = 0;
    Fill(*m_doc, QuestionsFor(1.6, &reached), 0);
    // Leaves part of the second page empty, so there is room to spread.
    QVERIFY(m_doc->MeasurePageCount(false, false) < 1.9);
    m_doc->RespaceAllPages(0);
    // Still two pages: spreading must not push a question onto a third. The measuring also brings
    // the positions up to date for RoomOnPage().
    QCOMPARE(int(std::ceil(m_doc->MeasurePageCount(false, false))), 2);
    for (int page = 1; page <= 2; ++page) {
        const int32_t room = RoomOnPage(page);
        QVERIFY2(room >= 0 && room <= 74 + 60, qPrintable(QString("page %1: %2").arg(page).arg(room)));
    }
}

} // namespace WorksheetFittingTest

WS_TEST_MAIN(WorksheetFittingTest::TestWorksheetFitting)
#include "tst_WorksheetFitting.moc"

// Tests of the worksheet on pages: the heading's place, directions with their first question, shared
// directions, tight layout, columns, the answer key and any heading text.
#include "TestMain.h"
#include "WorksheetFixtures.h"
#include "LookAt.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "MathFonts.h"
#include "PageFlowCursor.h"
#include "PainterUtilities.h"
#include "PdfTools.h"
#include "ProgramInfo.h"
#include "PropertyScale.h"
#include "StandInTopic.h"
#include "TextDrawing.h"

#include <QtGui/QImage>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>

namespace {

// A screen page of the worksheet as a 96 dpi picture, written to look at.
bool SaveScreenPage(MDocument& doc, int page, const QString& name)
{
    // Page sizes are in twips, 1440 to the inch, so a page 12240 twips wide gives 816 pixels here.
    const CPoint size = doc.GetPageSize();
    QImage image(size.x * 96 / 1440, size.y * 96 / 1440, QImage::Format_ARGB32);
    // QImage keeps its resolution in dots per metre: 96 / 0.0254 rounds to 3780. It is set before
    // the painter opens on the image, because the painter takes its resolution from the device.
    image.setDotsPerMeterX(qRound(96 / 0.0254));
    image.setDotsPerMeterY(qRound(96 / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    doc.PaintScreenPage(&painter, page);
    // The painter has to let go of the image before the image is written out.
    painter.end();
    return !SaveLookAt(image, name).isEmpty();
}

} // namespace

// Each test works on a document of its own, made in init() and deleted in cleanup(), so it may
// change headings, margins and sets freely. Positions are in twips and y falls towards the foot of
// the page: the bottom of a block is y - height, and the lower of two things has the smaller y.
class TestWorksheetLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void headingOnlyWorksheet();
    void headingIsPlacedOnEveryPass();
    void directionsNeverApartFromFirstQuestion();
    void equalDirectionsPrintedOnce();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that test once
    // for each row, with init() and cleanup() around every run.
    void tightLayout_data();
    void tightLayout();
    void columns_data();
    void columns();
    void answerKeyOnFreshPage();
    void oddOnlyKeys();
    void copyrightMarkedHeadingText();
    void anyHeadingTextLaysOut();
    void longHeadingTitlePushesTheQuestionsDown();
    void longFieldLabelLeavesNoPageEmpty();
    void headingTallerThanAPageGoesOnToPageTwo();
    void headingEndingAtThePageBottomLeavesNoPageEmpty_data();
    void headingEndingAtThePageBottomLeavesNoPageEmpty();
    void lookAtIt();

private:
    WorksheetFixture m_fixture;
    // A reference to the fixture's pointer, not a copy of it, so it still points to the current
    // document after NewDocument() or DeleteDocument() changes the pointer. It has to stay
    // declared after m_fixture, because members are initialised in the order of declaration.
    MDocument*& m_doc = m_fixture.doc;
};

void TestWorksheetLayout::initTestCase()
{
    m_fixture.InstallProgramInfo();
}

void TestWorksheetLayout::cleanupTestCase()
{
    WorksheetFixture::RemoveProgramInfo();
}

void TestWorksheetLayout::init()
{
    m_fixture.NewDocument();
}

void TestWorksheetLayout::cleanup()
{
    m_fixture.DeleteDocument();
}

void TestWorksheetLayout::headingOnlyWorksheet()
{
    // The count is a fraction: a heading alone fills between 0.02 and 0.3 of a page, while
    // GetPageCount() gives whole pages. The first argument adds the answer key, the second limits
    // the key to odd numbers.
    const double pages = m_doc->MeasurePageCount(false, false);
    QVERIFY(pages > 0.02 && pages < 0.3);
    QCOMPARE(m_doc->GetPageCount(), 1);
    // With answers the key starts on page 2.
    const double withKey = m_doc->MeasurePageCount(true, false);
    QVERIFY(withKey > 1.0 && withKey < 1.2);
    // Measuring with the key leaves the page count at 1, as that counts the question pages without
    // the key.
    QCOMPARE(m_doc->GetPageCount(), 1);
}

void TestWorksheetLayout::headingIsPlacedOnEveryPass()
{
    m_doc->AddSet(Set(40, "Answer each question.", 1400));
    m_doc->RenumberQuestions();
    QVERIFY(m_doc->MeasurePageCount(false, false) > 2.0);
    const MQuestion* first = SetNo(*m_doc, 0)->GetQuestionAt(0);
    // Taken as a copy, because drawing the pages below writes the question's record again and a
    // reference would be compared with itself.
    const MHitRecord measured = first->GetHitRecord();
    // Page 2 does not draw the heading, yet the questions still start below it on page 1.
    const QList<DrawnText> page2 = Texts(*m_doc, 2, true);
    QVERIFY(!FindText(page2, "Limits"));
    QVERIFY(FindText(Texts(*m_doc, 1, true), "Limits"));
    QCOMPARE(first->GetHitRecord().y, measured.y);
    QCOMPARE(first->GetHitRecord().page, 1);
    // At least 500 twips below the top edge, which shows that the heading really took its room on
    // page 1.
    QVERIFY(measured.y < m_doc->GetPrintableRect().top - 500);
}

void TestWorksheetLayout::directionsNeverApartFromFirstQuestion()
{
    // A growing block above the first set sweeps the room left under it through every amount.
    m_doc->AddSet(Set(12, "Answer each question.", 1200));
    m_doc->AddSet(Set(2, "Differentiate each function.", 1200));
    m_doc->RenumberQuestions();
    MGenerator* first = SetNo(*m_doc, 0);
    MGenerator* second = SetNo(*m_doc, 1);
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    // Turns true once the second set moves to the next page although its directions alone had
    // room. That room is the bottom of the last question, last.y - last.height, less the height of
    // the directions, compared with the bottom of the printable area.
    bool sawBreak = false;
    for (int above = 200; above <= 4000; above += 100) {
        // A new cursor for each amount, so nothing placed in the previous round shifts this one.
        PageFlowCursor cursor = m_doc->GetPageCursor();
        // The block is as wide as the usable page, so it takes up the whole width and pushes the
        // first set down by its height.
        CPoint block(m_doc->GetUsableSize().x, above);
        CPoint at;
        cursor.Place(block, at, 1);
        // Filter 0 draws every page, so every directions record is set.
        first->LayOutQuestionSet(&painter, cursor, false, 0, second);
        const MHitRecord last = first->GetQuestionAt(11)->GetHitRecord();
        const CPoint size = second->LayOutQuestionSet(&painter, cursor, false, 0, nullptr);
        const MHitRecord& directions = second->GetDirectionsHit();
        const MHitRecord& firstQuestion = second->GetQuestionAt(0)->GetHitRecord();
        QCOMPARE(directions.page, firstQuestion.page);
        // The bottom edge of the directions is the top edge of the question, with no gap between
        // them.
        QCOMPARE(firstQuestion.y, directions.y - directions.height);
        QVERIFY(size.x > 0 && size.y > directions.height);
        // The directions alone would have fitted under the first set, yet went over with their question.
        if (directions.page > last.page
            && int64_t(last.y) - last.height - directions.height >= m_doc->GetPrintableRect().bottom)
            sawBreak = true;
    }
    // Without at least one such break the page comparisons above would also pass for a layout that
    // never had to keep the two together.
    QVERIFY(sawBreak);
}

// The empty second set prints nothing and does not interrupt the run of equal directions: sets 0,
// 2 and 3 share one printed line, and set 4 starts a new one.
void TestWorksheetLayout::equalDirectionsPrintedOnce()
{
    m_doc->AddSet(Set(2, "Find the limit."));
    m_doc->AddSet(Set(0, "Something else entirely."));
    m_doc->AddSet(Set(2, "Find the limit."));
    m_doc->AddSet(Set(1, "Find the limit."));
    m_doc->AddSet(Set(1, "Evaluate."));
    const QList<DrawnText> drawn = Texts(*m_doc, 1, true);
    int once = 0;
    for (const DrawnText& t : drawn)
        once += t.text.contains("limit") ? 1 : 0;
    QCOMPARE(once, 1);
    QVERIFY(Joined(drawn).contains("Evaluate"));
    QVERIFY(!Joined(drawn).contains("entirely"));
    QCOMPARE(SetNo(*m_doc, 0)->GetDirectionsHit().page, 1);
    // Page 0 in the record means that the set's directions were not printed.
    QCOMPARE(SetNo(*m_doc, 2)->GetDirectionsHit().page, 0);
    QCOMPARE(SetNo(*m_doc, 3)->GetDirectionsHit().page, 0);
    QCOMPARE(SetNo(*m_doc, 4)->GetDirectionsHit().page, 1);
    // Directions are bold and sit above their first question.
    const DrawnText* directions = nullptr;
    // The loop keeps the last match, which is the only one, since the count above is 1.
    for (const DrawnText& t : drawn) {
        if (t.text.contains("limit"))
            directions = &t;
    }
    QVERIFY(directions);
    // The greater y is the higher one: the baseline of the directions lies above the top of the
    // first question.
    QVERIFY(directions->at.y() > SetNo(*m_doc, 0)->GetQuestionAt(0)->GetHitRecord().y);
}

void TestWorksheetLayout::tightLayout_data()
{
    QTest::addColumn<int>("tight");
    QTest::addColumn<QStringList>("directions");
    QTest::addColumn<bool>("combined");  // the second set's block joins the first set's directions row
    // Only this row joins the blocks: the layout is tight and the second set prints directions of
    // its own. Each row after it takes away one of these conditions.
    QTest::newRow("tight, each its own directions") << 1 << QStringList{"One.", "Two.", "Three."} << true;
    QTest::newRow("not tight") << 0 << QStringList{"One.", "Two.", "Three."} << false;
    QTest::newRow("tight, followed by the same directions")
        << 1 << QStringList{"One.", "One.", "Three."} << false;
    QTest::newRow("tight, followed by none") << 1 << QStringList{"One.", "", "Three."} << false;
}

void TestWorksheetLayout::tightLayout()
{
    QFETCH(int, tight);
    QFETCH(QStringList, directions);
    QFETCH(bool, combined);
    // Set before the sets are added and before anything is drawn, so the one drawing below already
    // follows it.
    m_doc->SetTightLayout(tight);
    for (const QString& d : directions)
        m_doc->AddSet(Set(1, CString(d)));
    m_doc->RenumberQuestions();
    // Directions records are written only on the page drawn.
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    m_doc->PaintScreenPage(&painter, 1);
    const MGenerator* a = SetNo(*m_doc, 0);
    const MGenerator* b = SetNo(*m_doc, 1);
    const MHitRecord& da = a->GetDirectionsHit();
    QCOMPARE(da.page, 1);
    // Either way the question stands right under its directions.
    QCOMPARE(a->GetQuestionAt(0)->GetHitRecord().y, da.y - da.height);
    // A set prints directions only if it has some and they differ from those of the set before.
    // Otherwise its directions record says nothing about its place, and its block starts at its
    // first question.
    const bool ownBlock = b->HasDirections() && b->GetDirections() != a->GetDirections();
    const int32_t topOfB = ownBlock ? b->GetDirectionsHit().y : b->GetQuestionAt(0)->GetHitRecord().y;
    // Joined blocks share their top edge, so equal y means combined. For "One." and "One." the
    // second set starts at its question, which stands below da.y, and the result is false.
    QCOMPARE(topOfB == da.y, combined);
    if (combined)
        QVERIFY(b->GetDirectionsHit().x > da.x);
}

void TestWorksheetLayout::columns_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("one column") << 1;
    QTest::newRow("two columns") << 2;
}

void TestWorksheetLayout::columns()
{
    QFETCH(int, columns);
    m_doc->SetNumColumns(columns);
    m_doc->AddSet(Set(6));
    m_doc->RenumberQuestions();
    m_doc->MeasurePageCount(false, false);
    const MGenerator* set = SetNo(*m_doc, 0);
    const int left = m_doc->GetMargins().left;
    // The second column starts at the middle of the usable width, measured from the left margin.
    const int half = left + m_doc->GetUsableSize().x / 2;
    for (int i = 0; i < 6; ++i) {
        const MHitRecord& hit = set->GetQuestionAt(i)->GetHitRecord();
        // Questions fill the rows from left to right: with two columns 0, 2 and 4 stand at the
        // left margin and 1, 3 and 5 at the middle.
        const int expectedX = columns == 1 || i % 2 == 0 ? left : half;
        QCOMPARE(hit.x, expectedX);
        // The right question of a row has the same top edge as its left neighbour.
        if (columns == 2 && i % 2 == 1)
            QCOMPARE(hit.y, set->GetQuestionAt(i - 1)->GetHitRecord().y);
    }
}

void TestWorksheetLayout::answerKeyOnFreshPage()
{
    m_doc->AddSet(Set(3));
    m_doc->RenumberQuestions();
    // The spaces and tabs around the title must not reach the key, whose title is looked for below
    // as "Answers to Limits".
    m_doc->Heading().m_title = " \tLimits\t ";
    m_doc->Heading().m_includeVersion = false;
    QVERIFY(m_doc->MeasurePageCount(false, false) < 0.6);
    const QList<DrawnText> page1 = Texts(*m_doc, 1, true);
    QVERIFY(!FindText(page1, "Answers to Limits"));
    // Matches a whole key entry such as "1)  A": number, bracket, two spaces and one capital
    // letter. None may appear on the question page.
    const QRegularExpression entryPattern("^\\d+\\)  [A-Z]$");
    for (const DrawnText& t : page1)
        QVERIFY2(!entryPattern.match(t.text).hasMatch(), qPrintable(t.text));
    const QList<DrawnText> page2 = Texts(*m_doc, 2, true);
    const DrawnText* title = FindText(page2, "Answers to Limits");
    QVERIFY(title);
    // Centred between the margins, one ascent below the top margin.
    const QFont titleFont = HeadingTitleFont();
    // Without a painter DrawText only measures, and gives the extent that the place of the title
    // is worked out from.
    const MPrintExtent te = DrawText(nullptr, titleFont, title->text, nullptr, 1);
    const CRect printable = m_doc->GetPrintableRect();
    // One twip of difference is allowed because halving the leftover width in whole numbers can
    // round.
    QVERIFY(std::abs(title->at.x() - (printable.left + (printable.right - printable.left - te.width) / 2)) <= 1);
    QCOMPARE(int(title->at.y()), printable.top - te.Ascent());
    // The entries stand below the title with the gap of half its height: none reaches into it.
    const MPrintExtent entry = DrawText(nullptr, *DefaultMathFont(), "1)  A", nullptr, 1);
    int entries = 0;
    for (const DrawnText& t : page2) {
        if (!t.text.contains(")  "))
            continue;
        ++entries;
        // Baseline plus ascent is the top of an entry. With a title 400 twips high no entry may
        // reach higher than 600 twips below the top of the printable area.
        QVERIFY(t.at.y() + entry.Ascent() <= printable.top - te.height - te.height / 2);
    }
    QCOMPARE(entries, 3);

    m_doc->Heading().m_includeVersion = true;
    m_doc->SetVersionId(3);
    // With the version included, its number follows the title in brackets.
    QVERIFY(FindText(Texts(*m_doc, 2, true), "Answers to Limits (ID: 3)"));
}

// Numbers run on across the sets, 1 to 4 and then 5 to 7, and the odd key goes by these numbers,
// not by the place in the set: 5 and 7 are the first and third questions of the second set.
void TestWorksheetLayout::oddOnlyKeys()
{
    m_doc->AddSet(Set(4));
    m_doc->AddSet(Set(3, "Other."));
    m_doc->RenumberQuestions();
    const double all = m_doc->MeasurePageCount(true, false);
    const double odd = m_doc->MeasurePageCount(true, true);
    QVERIFY(odd <= all);
    QStringList numbers;
    for (const DrawnText& t : Texts(*m_doc, 2, true, true)) {
        // Takes what stands before the first bracket, so "5)  B" gives "5".
        if (t.text.contains(")  "))
            numbers << t.text.section(')', 0, 0);
    }
    QCOMPARE(numbers, (QStringList{"1", "3", "5", "7"}));
    numbers.clear();
    for (const DrawnText& t : Texts(*m_doc, 2, true, false)) {
        if (t.text.contains(")  "))
            numbers << t.text.section(')', 0, 0);
    }
    QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
}

void TestWorksheetLayout::copyrightMarkedHeadingText()
{
    m_doc->AddSet(Set(2));
    MHeading& h = m_doc->Heading();
    // Everything else in the heading is emptied or switched off, so a difference between the
    // measured counts can come only from the title.
    h.m_subtitle = "";
    h.m_title = "Limits";
    h.m_includeName = h.m_includeDate = h.m_includePeriod = h.m_includeAdditional = h.m_includeVersion = false;
    const double plain = m_doc->MeasurePageCount(false, false);
    m_doc->Heading().m_title = "Limits (c) Someone";
    const double marked = m_doc->MeasurePageCount(false, false);
    // The marked title is neither drawn nor measured: the questions move up.
    QVERIFY(marked < plain);
    QVERIFY(!Joined(Texts(*m_doc, 1, true)).contains("Someone"));
    m_doc->Heading().m_title = "";
    // A marked title measures exactly like an empty one, so the two counts are compared for
    // equality.
    QCOMPARE(m_doc->MeasurePageCount(false, false), marked);
}

void TestWorksheetLayout::anyHeadingTextLaysOut()
{
    m_doc->AddSet(Set(3));
    const int runs = PropertyCount(12);
    for (int run = 0; run < runs; ++run) {
        // The seed depends only on the run, so a failing run produces the same texts when it is
        // repeated.
        std::srand(1000 + run);
        // Gives 0 to maxLength bytes of any value, zero bytes and invalid UTF-8 among them. The
        // size is passed with the data, so the text does not depend on a terminating zero.
        auto randomText = [](int maxLength) {
            QByteArray bytes;
            const int n = std::rand() % (maxLength + 1);
            for (int i = 0; i < n; ++i)
                bytes.append(char(std::rand() % 256));
            return CString(bytes.constData(), bytes.size());
        };
        MHeading& h = m_doc->Heading();
        // Every fourth run, starting with the first, allows a title of up to 4000 bytes, to cover
        // long wrapped headings as well as short ones.
        h.m_title = randomText(run % 4 == 0 ? 4000 : 80);
        h.m_subtitle = randomText(80);
        h.m_nameLabel = randomText(40);
        h.m_dateLabel = randomText(40);
        h.m_periodLabel = randomText(40);
        h.m_additionalLabel = randomText(40);
        h.m_includeAdditional = run % 2 == 0;
        // Shifts the range of rand() down by half, so negative numbers and large positive ones
        // both occur.
        h.m_version = std::rand() - RAND_MAX / 2;
        const double pages = m_doc->MeasurePageCount(true, false);
        QVERIFY(std::isfinite(pages) && pages > 1.0);
        QImage image(80, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        PreparePainter(&painter, 0, 0.1);
        m_doc->PaintScreenPage(&painter, 1);
        // The page after the last question page is the first page of the key.
        m_doc->PaintScreenPage(&painter, m_doc->GetPageCount() + 1);
    }
}

void TestWorksheetLayout::longHeadingTitlePushesTheQuestionsDown()
{
    const CString longTitle = "Unit 5 Test: Applications of Differentiation and Integration";
    // Builds the document anew on each call, so the result depends only on the space and the
    // title. The references obtained from an earlier document are no longer valid after a call.
    auto sheet = [&](int space, const CString& title) {
        m_fixture.DeleteDocument();
        m_fixture.NewDocument();
        m_doc->Heading().m_subtitle = "Calculus";
        m_doc->Heading().m_title = title;
        m_doc->AddSet(Set(12, "Answer each question.", space));
        m_doc->RenumberQuestions();
        m_doc->MeasurePageCount(false, false);
        return m_doc->GetPageCount();
    };
    // Questions as tall as page 1 holds under a short title.
    int fits = 100;
    int over = 4000;
    QCOMPARE(sheet(fits, "Unit 5"), 1);
    QCOMPARE(sheet(over, "Unit 5"), 2);
    // Bisection: fits always gives one page and over always gives two. The first middle is (100 +
    // 4000) / 2 = 2050, and it ends when the two are one twip apart, so one more title line must
    // push a question over.
    while (over - fits > 1) {
        const int space = (fits + over) / 2;
        (sheet(space, "Unit 5") == 1 ? fits : over) = space;
    }
    // Built again because the last step of the search may have left the document with the larger
    // space.
    QCOMPARE(sheet(fits, "Unit 5"), 1);
    // Called only for the drawing, which records where the directions stand on page 1.
    Texts(*m_doc, 1, true);
    const int32_t shortTop = SetNo(*m_doc, 0)->GetDirectionsHit().y;

    // The wrapped title takes one more title line: the last question goes over to page 2.
    QCOMPARE(sheet(fits, longTitle), 2);
    const QList<DrawnText> page1 = Texts(*m_doc, 1, true);
    const MHitRecord& directions = SetNo(*m_doc, 0)->GetDirectionsHit();
    QCOMPARE(directions.page, 1);
    // The second title line is 365 twips high, and the directions move down by exactly that.
    QCOMPARE(directions.y, shortTop - 365);
    // The questions start where the drawn heading ends: 180 twips under its lowest line.
    qreal lowest = 0;
    QStringList titleLines;
    for (const DrawnText& t : page1) {
        // Picks out the pieces of the wrapped title. The test for empty text is needed because
        // every string contains the empty one.
        if (!t.text.isEmpty() && longTitle.ToQString().contains(t.text)) {
            titleLines << t.text;
            lowest = std::min(lowest, t.at.y());
        }
    }
    // Wrapping drops the space at the break, so joining the lines with one space has to give the
    // title back.
    QCOMPARE(titleLines.join(' '), longTitle.ToQString());
    QCOMPARE(titleLines.size(), 2);
    // Baseline less font depth is the bottom of the line, and the heading ends 180 twips under it.
    QCOMPARE(qreal(directions.y), lowest - FontDepth(HeadingTitleFont()) - 180);

    // Looked at on the screen page and in the PDF.
    QVERIFY(SaveScreenPage(*m_doc, 1, "long_heading_page1.png"));
    QPdfWriter writer(LookAtPath("long_heading.pdf"));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    QPainter pdf(&writer);
    PreparePainter(&pdf, 0, 1.0);
    m_doc->PrintPages(&pdf, 1, 2, false, true);
}

void TestWorksheetLayout::longFieldLabelLeavesNoPageEmpty()
{
    MHeading& h = m_doc->Heading();
    h.m_subtitle = "Mr. Alvarez-Whitfield, Calculus BC, Period 4, Room 211, Spring Semester 2027";
    h.m_title = "Semester Final Examination in Differential and Integral Calculus, Part One";
    h.m_includeAdditional = true;
    h.m_additionalLabel = "Parent or guardian signature acknowledging receipt of this test";
    m_doc->AddSet(Set(12, "Answer each question.", 900));
    m_doc->RenumberQuestions();
    // The heading and the questions share page 1; the key follows on page 2.
    QVERIFY(m_doc->MeasurePageCount(false, false) < 0.8);
    QCOMPARE(m_doc->GetPageCount(), 1);
    const int pages = m_doc->PrintPageCount(0, true);
    QCOMPARE(pages, 2);

    // Both titles and every field whole on page 1, the questions straight under them.
    const QList<DrawnText> page1 = Texts(*m_doc, 1, false);
    // Each text has to be found as one piece, so none of them may be wrapped, cut or left out.
    for (const QString& text : {h.m_subtitle.ToQString(), h.m_title.ToQString(), h.RightLineA(), h.RightLineB()})
        QVERIFY2(FindText(page1, text), qPrintable(text));
    const DrawnText* title = FindText(page1, h.m_title.ToQString());
    const MHitRecord& directions = SetNo(*m_doc, 0)->GetDirectionsHit();
    QCOMPARE(directions.page, 1);
    QCOMPARE(qreal(directions.y), title->at.y() - FontDepth(HeadingTitleFont()) - 180);
    QVERIFY(FindText(page1, "Question 12"));
    QVERIFY(SaveScreenPage(*m_doc, 1, "long_label_page1.png"));

    // The printed copy: as many pages as counted, none of them empty.
    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    const QString path = LookAtPath("long_label.pdf");
    {
        // The writer and painter live only in this block. The painter, declared last, is destroyed
        // first, and the PDF is complete before the poppler tools read it.
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        QPainter pdf(&writer);
        PreparePainter(&pdf, 0, 1.0);
        m_doc->PrintPages(&pdf, 1, pages, false, true);
    }
    QCOMPARE(PdfPages(path), pages);
    // Runs of white space become single spaces, so line breaks in the extracted text do not spoil
    // the search.
    const QString first = PdfPageText(path, 1).simplified();
    for (const CString& text : {h.m_subtitle, h.m_title, h.m_additionalLabel})
        QVERIFY2(first.contains(text.ToQString()), qPrintable(first));
    // The space after "Question 1" keeps "Question 10", "Question 11" and "Question 12" from
    // matching in its place.
    QVERIFY(first.contains("Question 1 ") && first.contains("Question 12"));
    QVERIFY(PdfPageText(path, 2).contains("Answers to Semester Final Examination"));
}

void TestWorksheetLayout::headingTallerThanAPageGoesOnToPageTwo()
{
    MHeading& h = m_doc->Heading();
    // Repeated 25 times to outgrow one page. The last space is trimmed so that the text equals the
    // drawn lines joined by spaces.
    const QString title = QString("Semester Final Examination in Differential and Integral Calculus, Part One. ")
                              .repeated(25)
                              .trimmed();
    h.m_title = CString(title.toUtf8().constData());
    m_doc->AddSet(Set(4, "Answer each question.", 900));
    m_doc->RenumberQuestions();
    m_doc->MeasurePageCount(false, false);
    QCOMPARE(m_doc->GetPageCount(), 2);

    // The title goes on at the top of page 2, each of its words drawn once; the questions follow it.
    // Each title line ends above the band of the page number.
    const qreal bottom = m_doc->GetPrintableRect().bottom + m_doc->GetFootBand();
    QStringList titleLines;
    qreal lowest = 0;
    for (int page = 1; page <= 2; ++page) {
        const QList<DrawnText> drawn = Texts(*m_doc, page, true);
        for (const DrawnText& t : drawn) {
            // Title lines are recognised by their size of 320 twips, which is 16 points. Other
            // text on the page is passed over.
            if (t.pixelSize != 320)
                continue;
            QVERIFY2(t.at.y() - FontDepth(HeadingTitleFont()) >= bottom, qPrintable(t.text));
            titleLines << t.text;
            if (page == 2)
                lowest = std::min(lowest, t.at.y());
        }
    }
    // Lines gathered from page 1 and then page 2 must give the title again, so a line lost or
    // drawn twice at the break fails here.
    QCOMPARE(titleLines.join(' '), title);
    QVERIFY(Joined(Texts(*m_doc, 3, true)).contains("|Answers to Semester"));
    const MHitRecord& directions = SetNo(*m_doc, 0)->GetDirectionsHit();
    // Drawing page 3 has not touched this record, as directions are written only on the page that
    // shows them.
    QCOMPARE(directions.page, 2);
    QCOMPARE(qreal(directions.y), lowest - FontDepth(HeadingTitleFont()) - 180);
    QCOMPARE(SetNo(*m_doc, 0)->GetQuestionAt(3)->GetHitRecord().page, 2);

    // Its part on page 2 is the heading too.
    const CRect printable = m_doc->GetPrintableRect();
    CRect block;
    // The point lies 10 twips inside the top left corner of the printable area; the call fills
    // block with the heading's part on that page.
    QVERIFY(m_doc->HitTestHeading(2, CPoint(printable.left + 10, printable.top - 10), block));
    QCOMPARE(block.bottom, directions.y);
    QVERIFY(!m_doc->HitTestHeading(3, CPoint(printable.left + 10, printable.top - 10), block));
    QVERIFY(SaveScreenPage(*m_doc, 2, "tall_heading_page2.png"));
}

void TestWorksheetLayout::headingEndingAtThePageBottomLeavesNoPageEmpty_data()
{
    // The room left under the heading's lowest line: less than the 180 twips the heading ends with, or
    // all; or none and the line reaching into the page number's band.
    QTest::addColumn<int>("room");
    QTest::newRow("line in the page number's band") << -100;
    QTest::newRow("none") << 0;
    QTest::newRow("half") << 90;
    QTest::newRow("all but a twip") << 179;
    QTest::newRow("all") << 180;
}

void TestWorksheetLayout::headingEndingAtThePageBottomLeavesNoPageEmpty()
{
    QFETCH(int, room);
    m_doc->Heading().m_title = CString(QString("Semester Final Examination in Differential and Integral Calculus. ")
                                           .repeated(12)
                                           .toUtf8()
                                           .constData());
    m_doc->AddSet(Set(4, "Answer each question.", 900));
    m_doc->RenumberQuestions();
    qreal lowest = 0;
    for (const DrawnText& t : Texts(*m_doc, 1, true)) {
        if (t.pixelSize == 320)
            lowest = std::min(lowest, t.at.y() - FontDepth(HeadingTitleFont()));
    }
    // The bottom margin raised to the heading's lowest line, and the room under it.
    CRect margins = m_doc->GetMargins();
    // Chosen so that the lowest place a line may end, the printable bottom plus the foot band,
    // falls at lowest - room. With lowest at -14000 and a room of 90 that is -14090; with -100 it
    // is -13900, and the last line no longer fits.
    margins.bottom = int32_t(lowest) - room + m_doc->GetPageSize().y - m_doc->GetFootBand();
    QVERIFY(m_doc->SetMargins(margins));

    m_doc->MeasurePageCount(false, false);
    QCOMPARE(m_doc->GetPageCount(), 2);
    // Every heading line ends above the band; the questions start on page 2, at its top or under the
    // heading's last line (the directions are recorded on the page drawn).
    const qreal bottom = m_doc->GetPrintableRect().bottom + m_doc->GetFootBand();
    // Stays at the top of the page when no title line goes over to page 2; otherwise the loop
    // lowers it to 180 twips under the last of those lines.
    qreal start = m_doc->GetPrintableRect().top;
    for (int page = 1; page <= 2; ++page) {
        for (const DrawnText& t : Texts(*m_doc, page, true)) {
            if (t.pixelSize != 320)
                continue;
            const qreal lineBottom = t.at.y() - FontDepth(HeadingTitleFont());
            QVERIFY2(lineBottom >= bottom, qPrintable(t.text));
            if (page == 2)
                start = std::min(start, lineBottom - 180);
        }
    }
    // Page 2 is drawn last, so the record read next belongs to it.
    QVERIFY(FindText(Texts(*m_doc, 2, true), "Question 1"));
    const MHitRecord& directions = SetNo(*m_doc, 0)->GetDirectionsHit();
    QCOMPARE(directions.page, 2);
    QCOMPARE(qreal(directions.y), start);
}

void TestWorksheetLayout::lookAtIt()
{
    m_doc->Heading().m_subtitle = "Calculus";
    m_doc->Heading().m_title = "Limits and Continuity";
    m_doc->Heading().m_includeAdditional = true;
    m_doc->Heading().m_additionalLabel = "Score";
    m_doc->AddSet(Set(5, "Find each limit. Show your work where it helps.", 900));
    m_doc->AddSet(Set(4, "Choose the best answer."));
    m_doc->AddSet(Set(3, "Choose the best answer."));
    m_doc->RenumberQuestions();
    SetNo(*m_doc, 0)->SetQuestionFormat(9);
    SetNo(*m_doc, 1)->SetQuestionFormat(8);
    SetNo(*m_doc, 2)->SetQuestionFormat(8);
    // Answers on the questions as well as in the key, as the screen shows them.
    m_doc->SetAnswersRevealed(true);
    // The key starts on the page after the last question page: 1.4 pages of questions round up to
    // 2, and the key is on page 3. It is measured after the formats are set and the answers
    // revealed, since both can change the heights.
    const int answerPage = int(std::ceil(m_doc->MeasurePageCount(false, false))) + 1;
    for (int page : {1, answerPage})
        QVERIFY(SaveScreenPage(*m_doc, page, QString("worksheet_page%1.png").arg(page)));
}

// The include below is needed because a class with Q_OBJECT is declared in this source file and
// not in a header.
WS_TEST_MAIN(TestWorksheetLayout)
#include "tst_WorksheetLayout.moc"

// Tests of the page-flow cursor and the worksheet's page setup.
#include "TestMain.h"
#include "MDocument.h"
#include "MPreferences.h"
#include "PageFlowCursor.h"

#include <QtGui/QPageSize>
#include <QtTest/QtTest>

#include <climits>

namespace PageLayoutTest {

// Tests a cursor that lays blocks in rows of equal columns, and the document's page setup that
// supplies its page size and margins. Lengths count 1440 to the inch. Heights run downwards as
// negative numbers, so the first row starts at minus the top margin and a block ends at its top
// minus its height. A cursor with no page set has 11520 by 15120 with margins of 720, which leaves
// 10080 by 13680 to use and a lower limit of -14400. The overloads here turn points and rectangles
// into Qt types for comparison.
QPoint Q(const CPoint& p)
{
    return QPoint(p.x, p.y);
}

// Built from two corners so that right() and bottom() return the numbers put in. Margins pass
// through here too, and their four values need not form a rectangle.
QRect Q(const CRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

class TestPageLayout : public QObject
{
    Q_OBJECT

private slots:
    // cursor
    void defaultCursor();
    void blocksFormEqualColumns_data();
    void blocksFormEqualColumns();
    void tallBlockStartsNewPage();
    void fullRowStartsNewRow();
    void blockTallerThanPageStillPlaced();
    void setPageRefusesNegativeSize();
    void fractionalPages();
    void noUsableHeightNeverDividesByZero();
    void wouldFitLeavesCursor();
    void fitsInCurrentRow();
    void hugeBlocksStayDefined();
    // page setup
    void paperSizes_data();
    void paperSizes();
    void unknownPaperFallsBackToLetter_data();
    void unknownPaperFallsBackToLetter();
    void samePaperKeepsMillimetres();
    void otherToolkitPaper();
    void orientation();
    void marginsRefused_data();
    void marginsRefused();
    void questionWidths();
    void printableRectAndCursor();
    void unsetPaperGivesDefaultCursor();
    void resetFromPreferences();
    void numColumns();
    void modifiedSignals();
};

void TestPageLayout::defaultCursor()
{
    PageFlowCursor c;
    QCOMPARE(Q(c.GetPageSize()), QPoint(11520, 15120));
    QCOMPARE(Q(c.GetMargins()), QRect(QPoint(720, 720), QPoint(720, 720)));
    QCOMPARE(c.GetPage(), 1);
    QCOMPARE(c.GetRowTop(), -720);
    QCOMPARE(c.GetRowBottom(), -720);
    QCOMPARE(c.GetX(), 720);
    QCOMPARE(c.GetFractionalPages(), 0.0);
}

// In mode 0 the requested width decides how many columns fit, and the block is widened to fill its
// share: 10080 / 3000 gives 3 columns of 3360. A width counted as 4320 gives 2 columns of 5040.
void TestPageLayout::blocksFormEqualColumns_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("width");
    QTest::newRow("three columns of 3000") << 0 << 3000 << 3360;
    QTest::newRow("zero width counts as 4320") << 0 << 0 << 5040;
    QTest::newRow("negative width counts as 4320") << 0 << -50 << 5040;
    // The division gives 0 here, and one column is the least there can be.
    QTest::newRow("wider than the page") << 0 << 20000 << 10080;
    QTest::newRow("exactly the usable width") << 0 << 10080 << 10080;
    // Modes 1 to 3 set the number of columns directly and ignore the requested width, hence the
    // absurd values of 10 and 99999.
    QTest::newRow("mode 1") << 1 << 10 << 10080;
    QTest::newRow("mode 2") << 2 << 10 << 5040;
    QTest::newRow("mode 3") << 3 << 99999 << 3360;
    QTest::newRow("other mode as 0") << 7 << 3000 << 3360;
}

void TestPageLayout::blocksFormEqualColumns()
{
    QFETCH(int, mode);
    QFETCH(int, requested);
    QFETCH(int, width);
    PageFlowCursor c;
    // The loop runs once more than this, so its last block has to wrap. With a width of 3360,
    // three blocks share the first row and the fourth starts the second.
    const int perRow = 10080 / width;
    for (int i = 0; i <= perRow; ++i) {
        // Made anew on each pass, because Place writes the widened width back into the size.
        CPoint size(requested, 500);
        CPoint pos;
        QCOMPARE(c.Place(size, pos, mode), 0);
        QCOMPARE(size.x, width);
        if (i < perRow)
            QCOMPARE(Q(pos), QPoint(720 + i * width, -720));
        else
            QCOMPARE(Q(pos), QPoint(720, -1220));  // the next row starts below the first
    }
    // The first row ended at -720 - 500 = -1220, which is where the second begins; its own 500
    // then takes it to -1720.
    QCOMPARE(c.GetRowTop(), -1220);
    QCOMPARE(c.GetRowBottom(), -1720);
}

// Place returns 1 when it has moved on to a new page and 0 when it has not.
void TestPageLayout::tallBlockStartsNewPage()
{
    PageFlowCursor c;
    CPoint size(0, 500);
    CPoint pos;
    QCOMPARE(c.Place(size, pos, 1), 0);
    size = CPoint(0, 14000);
    QCOMPARE(c.Place(size, pos, 1), 1);  // -1220 - 14000 < -14400
    QCOMPARE(Q(pos), QPoint(720, -720));
    QCOMPARE(c.GetPage(), 2);
    QCOMPARE(c.GetRowTop(), -720);
    // The block is higher than the usable 13680, so it runs past the limit of -14400 on the new
    // page as well. Place moves on once and then accepts the position.
    QCOMPARE(c.GetRowBottom(), -14720);
    QCOMPARE(c.GetX(), 720 + 10080);
}

void TestPageLayout::fullRowStartsNewRow()
{
    // A block that still fits beside the others but not in height goes to the next page, and so
    // does one that needs a new row with no room below.
    PageFlowCursor c;
    // Two columns of 5040 fit side by side. This block takes the first row down to -720 - 13000 =
    // -13720.
    CPoint size(5040, 13000);
    CPoint pos;
    QCOMPARE(c.Place(size, pos, 0), 0);
    size = CPoint(5040, 1000);
    QCOMPARE(c.Place(size, pos, 0), 0);
    QCOMPARE(Q(pos), QPoint(5760, -720));
    size = CPoint(5040, 1000);  // a new row at -13720 would reach -14720
    QCOMPARE(c.Place(size, pos, 0), 1);
    QCOMPARE(c.GetPage(), 2);
    size = CPoint(5040, 13680);  // exactly down to the bottom margin still fits beside
    QCOMPARE(c.Place(size, pos, 0), 0);
    QCOMPARE(Q(pos), QPoint(5760, -720));
    // The row's bottom follows its tallest block, here 720 + 13680, and not the neighbour that
    // ends at -1720.
    QCOMPARE(c.GetRowBottom(), -14400);
}

// Such a block is neither refused nor cut. It leaves page 1 blank, starts at the top of page 2 and
// ends at -720 - 20000.
void TestPageLayout::blockTallerThanPageStillPlaced()
{
    PageFlowCursor c;
    CPoint size(0, 20000);
    CPoint pos;
    QCOMPARE(c.Place(size, pos, 1), 1);  // an empty first page cannot hold it either
    QCOMPARE(c.GetPage(), 2);
    QCOMPARE(c.GetRowBottom(), -20720);
}

void TestPageLayout::setPageRefusesNegativeSize()
{
    PageFlowCursor c;
    QVERIFY(c.SetPage(CPoint(12240, 15840), CRect(972, 576, 720, 432)));
    CPoint size(0, 100);
    CPoint pos;
    c.Place(size, pos, 1);
    // Moves to page 2, so that a refused SetPage which restarted the cursor all the same would be
    // noticed.
    c.NewPage();
    QVERIFY(!c.SetPage(CPoint(-1, 15840), CRect(1, 1, 1, 1)));
    QVERIFY(!c.SetPage(CPoint(100, -1), CRect(1, 1, 1, 1)));
    QCOMPARE(Q(c.GetPageSize()), QPoint(12240, 15840));
    QCOMPARE(c.GetPage(), 2);
    // Setting the very same page again is accepted and starts over from page 1.
    QVERIFY(c.SetPage(CPoint(12240, 15840), CRect(972, 576, 720, 432)));
    QCOMPARE(c.GetPage(), 1);
    QCOMPARE(c.GetRowTop(), -576);
    QCOMPARE(c.GetX(), 972);
}

// The result is the number of pages before the current one plus the used share of the current one.
// An empty page 3 gives 2.0; on page 4, 6840 of 13680 gives 3 + 0.5.
void TestPageLayout::fractionalPages()
{
    PageFlowCursor c;
    c.NewPage();
    c.NewPage();
    QCOMPARE(c.GetPage(), 3);
    QCOMPARE(c.GetFractionalPages(), 2.0);
    c.NewPage();
    QCOMPARE(c.GetFractionalPages(), 3.0);
    CPoint size(0, 6840);  // half of the usable 13680
    CPoint pos;
    c.Place(size, pos, 1);
    QCOMPARE(c.GetFractionalPages(), 3.5);
}

void TestPageLayout::noUsableHeightNeverDividesByZero()
{
    // Margins that take the whole height: an empty page counts nothing, a used one counts whole.
    PageFlowCursor c;
    // The usable height is 1440 - 720 - 720 = 0, the divisor of the used share.
    QVERIFY(c.SetPage(CPoint(12240, 1440), CRect(720, 720, 720, 720)));
    QCOMPARE(c.GetFractionalPages(), 0.0);
    CPoint size(0, 10);
    CPoint pos;
    // Nothing fits into a height of 0, so the block goes to page 2. That page counts whole: 1 + 1
    // = 2.0.
    QCOMPARE(c.Place(size, pos, 0), 1);
    QVERIFY(std::isfinite(c.GetFractionalPages()));
    QCOMPARE(c.GetFractionalPages(), 2.0);
    QVERIFY(c.SetPage(CPoint(12240, 1000), CRect(720, 720, 720, 720)));  // negative usable height
    c.Place(size, pos, 0);
    QCOMPARE(c.GetFractionalPages(), 2.0);
}

// A trial must adjust the width exactly as Place does but move nothing. The cursor's four values
// are kept for comparison, and a real placement afterwards has to agree with the trial.
void TestPageLayout::wouldFitLeavesCursor()
{
    PageFlowCursor c;
    CPoint size(3000, 500);
    CPoint pos;
    c.Place(size, pos, 0);
    const int page = c.GetPage(), top = c.GetRowTop(), bottom = c.GetRowBottom(), x = c.GetX();
    CPoint probe(3000, 500);
    QVERIFY(c.WouldFit(probe, 0));
    QCOMPARE(probe.x, 3360);
    CPoint tall(3000, 14000);
    // The block would start at -720 and reach -14720, below the limit of -14400.
    QVERIFY(!c.WouldFit(tall, 0));
    QCOMPARE(c.GetPage(), page);
    QCOMPARE(c.GetRowTop(), top);
    QCOMPARE(c.GetRowBottom(), bottom);
    QCOMPARE(c.GetX(), x);
    CPoint placed(3000, 500);
    QCOMPARE(c.Place(placed, pos, 0), 0);
    QCOMPARE(placed.x, probe.x);
}

void TestPageLayout::fitsInCurrentRow()
{
    PageFlowCursor c;
    QVERIFY(c.FitsInCurrentRow());
    QVERIFY(!c.RowIsFull());
    CPoint size(0, 500);
    CPoint pos;
    c.Place(size, pos, 1);
    QVERIFY(!c.FitsInCurrentRow());  // a 0-wide block counts as 4320: no room beside the full row
    QVERIFY(c.RowIsFull());
    QVERIFY(c.FitsInCurrentRow(CPoint(0, 100)) == false);
    PageFlowCursor half;
    CPoint left(5040, 500);
    half.Place(left, pos, 0);
    // Just fits: the first block ends at 5760, and 5040 more reaches 10800, the right margin.
    QVERIFY(half.FitsInCurrentRow(CPoint(5040, 900)));
    // Too tall beside it: it goes to a new page, whose row starts at the same height.
    QVERIFY(half.FitsInCurrentRow(CPoint(5040, 14000)));
    CPoint low(0, 500);
    // This full-width block opens a row of its own at -1220. A tall block would now start at -720
    // on the next page, no longer at the height of the current row.
    half.Place(low, pos, 1);
    QVERIFY(!half.FitsInCurrentRow(CPoint(5040, 14000)));
}

void TestPageLayout::hugeBlocksStayDefined()
{
    PageFlowCursor c;
    // The top margin starts the first row at -INT_MAX, and a block of height INT_MAX would end at
    // twice that. Plain int arithmetic would overflow, which the language leaves undefined.
    QVERIFY(c.SetPage(CPoint(INT_MAX, INT_MAX), CRect(0, INT_MAX, 0, 0)));
    CPoint size(1, INT_MAX);
    CPoint pos;
    c.Place(size, pos, 0);
    c.Place(size, pos, 0);
    QVERIFY(std::isfinite(c.GetFractionalPages()));
}

void TestPageLayout::paperSizes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("page");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("half");
    // Margins 972, 576, 720, 432: usable width = width - 1692.
    QTest::newRow("Letter portrait") << 2 << 0 << QPoint(12240, 15840) << 10548 - 1152 << 5274 - 1152;
    // Landscape exchanges the sides before anything is subtracted: 15840 - 1692 = 14148, half of
    // it is 7074, and each width then loses 1152.
    QTest::newRow("Letter landscape") << 2 << 1 << QPoint(15840, 12240) << 14148 - 1152 << 7074 - 1152;
    QTest::newRow("A4 portrait") << 0 << 0 << QPoint(11906, 16838) << 10214 - 1152 << 5107 - 1152;
    QTest::newRow("A4 landscape") << 0 << 1 << QPoint(16838, 11906) << 15146 - 1152 << 7573 - 1152;
    QTest::newRow("Legal portrait") << 3 << 0 << QPoint(12240, 20160) << 10548 - 1152 << 5274 - 1152;
    QTest::newRow("Legal landscape") << 3 << 1 << QPoint(20160, 12240) << 18468 - 1152 << 9234 - 1152;
}

void TestPageLayout::paperSizes()
{
    QFETCH(int, code);
    QFETCH(int, orientation);
    QFETCH(QPoint, page);
    QFETCH(int, full);
    QFETCH(int, half);
    MDocument d;
    d.SetPaperSize(code);
    QVERIFY(d.SetOrientation(orientation));
    // Comes last because margins are judged against the page, so the paper and its orientation
    // have to be known first.
    QVERIFY(d.SetMargins(CRect(972, 576, 720, 432)));
    QCOMPARE(d.GetPaperSize(), code);
    QCOMPARE(Q(d.GetPageSize()), page);
    // The height loses the top and bottom margins, 576 + 432 = 1008.
    QCOMPARE(Q(d.GetUsableSize()), QPoint(page.x() - 1692, page.y() - 1008));
    QCOMPARE(d.GetFullPageQuestionWidth(), full);
    QCOMPARE(d.GetHalfPageQuestionWidth(), half);
}

void TestPageLayout::unknownPaperFallsBackToLetter_data()
{
    QTest::addColumn<int>("code");
    // A new document reports this same code before any paper is chosen.
    QTest::newRow("custom") << 30;
    QTest::newRow("negative") << -1;
    QTest::newRow("past the toolkit's last") << 5000;
    QTest::newRow("smallest int") << INT_MIN;
}

void TestPageLayout::unknownPaperFallsBackToLetter()
{
    QFETCH(int, code);
    MDocument d;
    // Starts from A4, so that the expected 2 must come from the fallback and not from what was
    // there before.
    d.SetPaperSize(0);
    d.SetPaperSize(code);
    QCOMPARE(d.GetPaperSize(), 2);
    QCOMPARE(d.GetPaperWidthMm(), 215.9);
    QCOMPARE(d.GetPaperHeightMm(), 279.4);
    QCOMPARE(Q(d.GetPageSize()), QPoint(12240, 15840));
}

// A new document has no size yet, shown by -1 for both sides. Giving the same code a second time
// must not disturb the millimetres found the first time.
void TestPageLayout::samePaperKeepsMillimetres()
{
    MDocument d;
    QCOMPARE(d.GetPaperSize(), 30);
    QCOMPARE(d.GetPaperWidthMm(), -1.0);
    QCOMPARE(d.GetPaperHeightMm(), -1.0);
    d.SetPaperSize(3);
    d.SetPaperSize(3);
    QCOMPARE(d.GetPaperWidthMm(), 215.9);
    QCOMPARE(d.GetPaperHeightMm(), 355.6);
}

void TestPageLayout::otherToolkitPaper()
{
    MDocument d;
    d.SetPaperSize(int(QPageSize::A5));
    QCOMPARE(d.GetPaperSize(), int(QPageSize::A5));
    // Rounded, since the toolkit may give the size as a fraction close to the whole millimetre.
    QCOMPARE(qRound(d.GetPaperWidthMm()), 148);
    QCOMPARE(qRound(d.GetPaperHeightMm()), 210);
}

void TestPageLayout::orientation()
{
    MDocument d;
    d.SetPaperSize(2);
    QVERIFY(d.SetOrientation(1));
    // Only 0 and 1 are accepted; a refused value leaves the earlier one in place.
    QVERIFY(!d.SetOrientation(2));
    QVERIFY(!d.SetOrientation(-1));
    QCOMPARE(d.GetOrientation(), 1);
    QCOMPARE(Q(d.GetPageSize()), QPoint(15840, 12240));
}

void TestPageLayout::marginsRefused_data()
{
    QTest::addColumn<QRect>("margins");  // left, top, right, bottom as the four corners' values
    QTest::addColumn<bool>("accepted");
    // Letter portrait: 12240 x 15840.
    QTest::newRow("ordinary") << QRect(QPoint(972, 576), QPoint(720, 432)) << true;
    // 12240 - 5400 - 5400 leaves exactly 1440, the least that is accepted. One unit more in the
    // next row leaves 1439 and is refused.
    QTest::newRow("exactly an inch wide") << QRect(QPoint(5400, 0), QPoint(5400, 0)) << true;
    QTest::newRow("under an inch wide") << QRect(QPoint(5400, 0), QPoint(5401, 0)) << false;
    QTest::newRow("exactly an inch high") << QRect(QPoint(0, 7200), QPoint(0, 7200)) << true;
    QTest::newRow("no usable height") << QRect(QPoint(0, 7920), QPoint(0, 7920)) << false;
    QTest::newRow("past the page") << QRect(QPoint(0, 20000), QPoint(0, 0)) << false;
    QTest::newRow("negative") << QRect(QPoint(-720, 0), QPoint(0, 0)) << false;
    // Two such margins add up to more than an int holds. The sum must not wrap round to a small
    // number and be accepted; the last row tries the same at the negative end.
    QTest::newRow("huge") << QRect(QPoint(INT_MAX, INT_MAX), QPoint(INT_MAX, INT_MAX)) << false;
    QTest::newRow("most negative") << QRect(QPoint(INT_MIN, 0), QPoint(INT_MIN, 0)) << false;
}

void TestPageLayout::marginsRefused()
{
    QFETCH(QRect, margins);
    QFETCH(bool, accepted);
    MDocument d;
    d.SetPaperSize(2);
    // Four unusual values, so that the check after a refusal can tell that they were kept.
    QVERIFY(d.SetMargins(CRect(1, 2, 3, 4)));
    const CRect m(margins.left(), margins.top(), margins.right(), margins.bottom());
    QCOMPARE(d.SetMargins(m), accepted);
    QCOMPARE(d.GetMargins(), accepted ? m : CRect(1, 2, 3, 4));
    // Holds in both outcomes: refusing narrower margins is what keeps at least an inch each way.
    QVERIFY(d.GetUsableSize().x >= 1440 && d.GetUsableSize().y >= 1440);
    QVERIFY(std::isfinite(d.GetPageCursor().GetFractionalPages()));
}

void TestPageLayout::questionWidths()
{
    MDocument d;
    d.SetPaperSize(2);
    QVERIFY(d.SetMargins(CRect(972, 0, 720, 0)));
    // (12240 - 1692) / 2 - 1152 = 4122.
    QCOMPARE(d.GetHalfPageQuestionWidth(), 4122);
    QVERIFY(d.SetMargins(CRect(2120, 0, 2120, 0)));  // usable width 8000
    // 8000 / 2 - 1152 would be 2848, so the lower bound of 3168 applies.
    QCOMPARE(d.GetHalfPageQuestionWidth(), 3168);
    QCOMPARE(d.GetFullPageQuestionWidth(), 8000 - 1152);
    QVERIFY(d.SetMargins(CRect(5000, 0, 5000, 0)));  // usable width 2240
    // The full width has the same lower bound: 2240 - 1152 would be 1088.
    QCOMPARE(d.GetFullPageQuestionWidth(), 3168);
}

void TestPageLayout::printableRectAndCursor()
{
    MDocument d;
    d.SetPaperSize(2);
    QVERIFY(d.SetMargins(CRect(972, 576, 720, 432)));
    // The right edge is 12240 - 720 and the bottom -(15840 - 432). The foot band is not taken off
    // here, only from the cursor's page below.
    QCOMPARE(d.GetPrintableRect(), CRect(972, -576, 11520, -15408));
    const PageFlowCursor c = d.GetPageCursor();
    QCOMPARE(Q(c.GetPageSize()), QPoint(12240, 15840));
    // Blocks end above the band the page number and the footer stand in, the page number's the taller.
    QVERIFY(d.GetFootBand() > 150 && d.GetFootBand() < 300);
    QCOMPARE(c.GetMargins(), CRect(972, 576, 720, 432 + d.GetFootBand()));
    QCOMPARE(c.GetRowTop(), -576);
    QCOMPARE(c.GetX(), 972);
}

void TestPageLayout::unsetPaperGivesDefaultCursor()
{
    MDocument d;
    // The unset side of -1 mm becomes -1 / 25.4 * 1440, rounded to -57. SetPage refuses negative
    // sizes, so the cursor taken from this document keeps its own default page.
    QCOMPARE(Q(d.GetPageSize()), QPoint(-57, -57));
    const PageFlowCursor c = d.GetPageCursor();
    QCOMPARE(Q(c.GetPageSize()), QPoint(11520, 15120));
    QVERIFY(!d.SetMargins(CRect(0, 0, 0, 0)));  // no page yet to hold an inch
}

void TestPageLayout::resetFromPreferences()
{
    MPreferences* prefs = MPreferences::Current();
    // A full copy of the shared preferences, put back at the end for the tests that follow.
    const MPreferences saved = *prefs;
    prefs->m_defaultPageSize = 0;
    prefs->m_defaultPageOrientation = 1;
    prefs->m_margins = CRect(100, 200, 300, 400);
    MDocument d;
    // Moved off its usual value, so that the 2 expected later shows that Reset restored it.
    d.SetNumColumns(1);
    d.Reset();
    QCOMPARE(d.GetPaperSize(), 0);
    QCOMPARE(d.GetOrientation(), 1);
    QCOMPARE(d.GetMargins(), CRect(100, 200, 300, 400));
    QCOMPARE(d.GetNumColumns(), 2);
    QVERIFY(!d.IsModified());
    // Stored margins that leave no room give way to the program's own.
    prefs->m_margins = CRect(0, 9000, 0, 9000);
    // An unknown paper code gives Letter, and margins of 9000 + 9000 exceed its height of 15840,
    // so both stored values are replaced in one Reset.
    prefs->m_defaultPageSize = 777;
    d.Reset();
    QCOMPARE(d.GetPaperSize(), 2);
    QCOMPARE(d.GetMargins(), CRect(972, 576, 720, 432));
    *prefs = saved;
}

void TestPageLayout::numColumns()
{
    MDocument d;
    d.Reset();
    QVERIFY(!d.SetNumColumns(3));
    QVERIFY(!d.SetNumColumns(0));
    // False here means that nothing changed, since 2 is already set; for 3 and 0 it means that the
    // value was refused.
    QVERIFY(!d.SetNumColumns(2));
    QCOMPARE(d.GetNumColumns(), 2);
    QVERIFY(d.SetNumColumns(1));
    QCOMPARE(d.GetNumColumns(), 1);
}

void TestPageLayout::modifiedSignals()
{
    MDocument d;
    d.Reset();
    d.SetModified(false);
    QSignalSpy changed(&d, &MDocument::changed);
    QSignalSpy paper(&d, &MDocument::paperChanged);
    QStringList order;
    connect(&d, &MDocument::paperChanged, [&] { order << "paper"; });
    connect(&d, &MDocument::changed, [&] { order << "changed"; });
    // Flips between 0 and 1, so the value really changes whatever the preferences gave.
    d.SetOrientation(1 - d.GetOrientation());
    d.SetModified(false);
    // The paper signal comes first, so its listeners have run before those of the general one.
    // Clearing the modified mark adds no signal.
    QCOMPARE(order, QStringList({"paper", "changed"}));
    d.SetModified(true);
    QCOMPARE(paper.count(), 1);
    // One from the change of orientation and one from SetModified(true).
    QCOMPARE(changed.count(), 2);
    QVERIFY(d.IsModified());
}

} // namespace PageLayoutTest

WS_TEST_GUILESS_MAIN(PageLayoutTest::TestPageLayout)
#include "tst_PageLayout.moc"

// Tests of the page widget: its size, cached rendering, overlays and punch holes; writes the pictures to look at.
#include "TestMain.h"
#include "LookAt.h"
#include "ShellFixtures.h"
#include "NumberHelpers.h"

#include "MPreferences.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QtTest/QtTest>

// Exercises the page widget against the shared document and a view made anew for the test,
// checking its size hint, its count of renders and the pixels of its cached picture. Qt Test calls
// init() before and cleanup() after a test function or data row, so one row's paper, preferences
// or zoom cannot leak into the next. The tests put paper and orientation on the document before
// building the page, change the zoom through the view, and read the outcome back from the page.
// The last test saves pictures to look at instead of comparing pixels.
class TestMScreenPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sizeHint_data();
    void sizeHint();
    void withoutDocument();
    void overlaysRenderOnlyOnChange();
    void zoomDropsTheOutline();
    void punchHoles_data();
    void punchHoles();
    void pictures();

private:
    QColor PixelAt(MScreenPage* page, int x, int y) const;
    // Made in init() and deleted in cleanup(). The pages built on it are locals of the tests, so
    // they are gone before the view is.
    MScreenAssignment* m_view = nullptr;
};

void TestMScreenPage::initTestCase()
{
    StartShellGlobals();
}

void TestMScreenPage::init()
{
    MPreferences::Current()->SetDefaults();
    MDocument::Current()->Reset();
    m_view = new MScreenAssignment;
}

void TestMScreenPage::cleanup()
{
    delete m_view;
    m_view = nullptr;
    MPreferences::Current()->m_showPunchHoles = 0;
    MDocument::Current()->Reset();
}

QColor TestMScreenPage::PixelAt(MScreenPage* page, int x, int y) const
{
    // The page's own mapping turns page units into a pixel of the cached picture, so renderPage()
    // must have run since the last change or an old colour is read.
    const CPoint p = page->pageToPixelPoint(x, y);
    return page->pageImage().toImage().pixelColor(p.x, p.y);
}

void TestMScreenPage::sizeHint_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("hint");
    // 215.9 x 279.4 mm at 96 dots per inch is 816 x 1056 pixels, and the band adds 24.
    QTest::newRow("Letter portrait, 100%") << 2 << 0 << 100 << QSize(840, 1080);
    QTest::newRow("Letter landscape, 100%") << 2 << 1 << 100 << QSize(1080, 840);
    // The zoom scales the paper but not the band: 816 / 2 + 24 = 432 and 1056 / 2 + 24 = 552.
    QTest::newRow("Letter portrait, 50%") << 2 << 0 << 50 << QSize(432, 552);
}

void TestMScreenPage::sizeHint()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(int, zoom);
    QFETCH(QSize, hint);
    // The expected sizes are worked out for 96 dots per inch; on another screen setting the test
    // stops here instead of at a puzzling size.
    QCOMPARE(QWidget().logicalDpiX(), 96);
    MDocument* doc = MDocument::Current();
    doc->SetPaperSize(paper);
    doc->SetOrientation(orientation);
    MScreenPage page(1, doc, m_view);
    // Set after the page exists, so the hint has to follow the view's present zoom and not the one
    // found at construction.
    m_view->setZoom(zoom);
    QCOMPARE(page.sizeHint(), hint);
    page.renderPage();
    // The picture is a whole multiple of the hint, with the ratio rounded to the nearest integer:
    // 1.25 gives 1, 1.5 gives 2, and the result is held at 1 or more.
    QCOMPARE(page.pageImage().size(), hint * std::max(1, int(page.devicePixelRatioF() + 0.5)));
}

void TestMScreenPage::withoutDocument()
{
    // A null document is a permitted state: the hint is empty, and the two calls after it have to
    // return without touching a document.
    MScreenPage page(1, nullptr, m_view);
    QCOMPARE(page.sizeHint(), QSize(0, 0));
    page.renderPage();
    page.pixelSizeChanged();
}

void TestMScreenPage::overlaysRenderOnlyOnChange()
{
    MScreenPage page(1, MDocument::Current(), m_view);
    // Page units run negative downwards, so the bottom lies at -2000 below a top of -1000. QRect
    // calls that invalid, with a height of -999, but not null, which leaves null free to mean no
    // outline.
    const QRect outline(QPoint(1000, -1000), QPoint(3000, -2000));
    // Counts are compared with this starting value, since renders made while setting up do not
    // matter.
    int renders = page.renderCount();
    page.setOutlineRect(outline);
    page.setOutlineRect(outline);
    QCOMPARE(page.renderCount(), renders + 1);
    page.clearOutlineRect();
    page.clearOutlineRect();
    QCOMPARE(page.renderCount(), renders + 2);
    renders = page.renderCount();
    page.setDragDropIndicator(outline, 2, 5);
    // The rectangle is the same and one number differs, 7 for 2; the two calls together may add
    // just one render.
    page.setDragDropIndicator(outline, 7, 5);
    QCOMPARE(page.renderCount(), renders + 1);
    // With false the rectangle is dropped but the count stays, so a caller who wants the picture
    // renewed has to see to that.
    page.clearDragDropIndicatorRect(false);
    QVERIFY(page.dragDropIndicatorRect().isNull());
    QCOMPARE(page.renderCount(), renders + 1);
}

void TestMScreenPage::zoomDropsTheOutline()
{
    MScreenPage page(1, MDocument::Current(), m_view);
    page.setOutlineRect(QRect(QPoint(1000, -1000), QPoint(3000, -2000)));
    m_view->setZoom(80);
    QVERIFY(page.outlineRect().isNull());
    // No renderPage() call comes before this: the zoom change itself must have remade the picture.
    // The sizes match without a factor when the device pixel ratio rounds to 1.
    QCOMPARE(page.pageImage().size(), page.sizeHint());
}

void TestMScreenPage::punchHoles_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<QPoint>>("holes");  // centres, page units along the left edge (y down from the top)
    // There are 1440 units to the inch and 25.4 mm to the inch, so 12 mm becomes 680, 40 mm 2268,
    // 120 mm 6803 and 297 mm 16838.
    const int mm12 = RoundToInt(12 * 1440 / 25.4);
    const int mm40 = RoundToInt(40 * 1440 / 25.4);
    const int mm120 = RoundToInt(120 * 1440 / 25.4);
    const int a4 = RoundToInt(297 * 1440 / 25.4);
    const int a4Wide = RoundToInt(210 * 1440 / 25.4);
    // The holes mirror each other about mid-height, -8419: two lie 2268 away, at -6151 and -10687,
    // and two lie 6803 away, at -1616 and -15222.
    QTest::newRow("A4: four") << 0 << 0
                              << QList<QPoint>({{mm12, -a4 / 2 + mm40}, {mm12, -a4 / 2 - mm40},
                                                {mm12, -a4 / 2 + mm120}, {mm12, -a4 / 2 - mm120}});
    // Half an inch in from the left edge, the middle hole at half of 11 inches and the others 4.25
    // inches from it, at -1800 and -14040.
    QTest::newRow("Letter: three") << 2 << 0 << QList<QPoint>({{720, -7920}, {720, -7920 + 6120}, {720, -7920 - 6120}});
    QTest::newRow("A4 landscape: along the top")
        << 0 << 1 << QList<QPoint>({{a4 / 2 - mm40, -mm12}, {a4 / 2 + mm40, -mm12}});
    QTest::newRow("Legal: none") << 3 << 0 << QList<QPoint>();
    Q_UNUSED(a4Wide);
}

void TestMScreenPage::punchHoles()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QList<QPoint>, holes);
    MDocument* doc = MDocument::Current();
    doc->SetPaperSize(paper);
    doc->SetOrientation(orientation);
    MScreenPage page(1, doc, m_view);
    // Writing this field renders nothing by itself, hence the explicit renderPage() after each
    // change of it.
    MPreferences::Current()->m_showPunchHoles = 1;
    page.renderPage();
    const QColor grey(180, 180, 180);
    // The faint innermost shading ring may touch the centre.
    for (const QPoint& hole : holes) {
        const QColor c = PixelAt(&page, hole.x(), hole.y());
        // Red may lie between 177 and 183, but the three channels must agree: 178, 178, 178 passes
        // and 180, 181, 180 does not.
        QVERIFY2(std::abs(c.red() - 180) <= 3 && c.red() == c.green() && c.green() == c.blue(),
                 qPrintable(c.name()));
    }
    // Without holes the paper stays white there; Legal paper shows none at all.
    MPreferences::Current()->m_showPunchHoles = 0;
    page.renderPage();
    for (const QPoint& hole : holes)
        QCOMPARE(PixelAt(&page, hole.x(), hole.y()), QColor(Qt::white));
    if (holes.isEmpty()) {
        MPreferences::Current()->m_showPunchHoles = 1;
        page.renderPage();
        const QImage image = page.pageImage().toImage();
        // Looks through the left tenth of the picture in steps of three rows; a disc three or more
        // pixels tall would cross one of them.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width() / 10; ++x)
                QVERIFY(image.pixelColor(x, y) != grey);
        }
    }
}

void TestMScreenPage::pictures()
{
    // The window with a selection, a hover outline and a drop bracket.
    MainWindow window;
    theApp.m_mainWindow = &window;
    window.resize(1300, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MDocument* doc = FreshWorksheet({5, 4});
    doc->SetModified(false);
    QCoreApplication::processEvents();
    MScreenAssignment* view = window.screenAssignment();
    view->selectQuestionExclusive(doc->FindQuestionByNumber(2));
    view->selectQuestionAdditional(doc->FindQuestionByNumber(3));
    const MHitRecord& five = doc->FindQuestionByNumber(5)->GetHitRecord();
    // Height is subtracted because y falls going down the page. CRect's right and bottom lie one
    // past the area while QRect's corners belong to it, hence the - 1 below.
    const CRect r5(five.x, five.y, five.x + five.width, five.y - five.height);
    view->page(1)->setOutlineRect(QRect(QPoint(r5.left, r5.top), QPoint(r5.right - 1, r5.bottom - 1)));
    const MHitRecord& seven = doc->FindQuestionByNumber(7)->GetHitRecord();
    const QRect r7(QPoint(seven.x, seven.y), QPoint(seven.x + seven.width - 1, seven.y - seven.height - 1));
    view->page(1)->setDragDropIndicator(r7, 7, 6);
    QCoreApplication::processEvents();
    QVERIFY(!SaveLookAt(&window, "shell-window.png").isEmpty());
    QVERIFY(!SaveLookAt(view->page(1)->pageImage().toImage(), "shell-page-selection.png").isEmpty());
    window.setWindowModified(false);
    // The window is a local, so the global pointer is cleared before the window goes out of scope.
    theApp.m_mainWindow = nullptr;

    // Pages with punch holes on three papers.
    MPreferences::Current()->m_showPunchHoles = 1;
    struct Paper { int code; int orientation; const char* name; };
    for (const Paper& p : {Paper{0, 0, "shell-page-a4.png"}, Paper{2, 0, "shell-page-letter.png"},
                           Paper{2, 1, "shell-page-letter-landscape.png"}}) {
        MDocument* sheet = FreshWorksheet({3});
        sheet->SetPaperSize(p.code);
        sheet->SetOrientation(p.orientation);
        MScreenPage page(1, sheet, m_view);
        m_view->setZoom(50);
        // From the second paper on the view already stands at 50, so the picture cannot count on a
        // zoom change to draw it.
        page.renderPage();
        QVERIFY(!SaveLookAt(page.pageImage().toImage(), p.name).isEmpty());
    }
}

WS_TEST_MAIN(TestMScreenPage)
#include "tst_MScreenPage.moc"

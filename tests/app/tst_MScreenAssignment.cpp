// Tests of the on-screen worksheet in the real main window: clicks, ranges, drag and drop, double clicks, zoom.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "NumberHelpers.h"
#include "ScriptedPrompts.h"

#include "MChangeDirectionsDlg.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPlainTextEdit>

// Drives the worksheet view with synthetic mouse events and checks the selection, the document and
// the drag feedback. Each test gets a new MainWindow from init(), while the document is one global
// object that is reset around it. Show() fills the document and lets the layout settle; only then
// can Click() and the drag tests turn a question into a point in the view. Tests that lead to
// dialogs or menus set up their scripted answers before the mouse event, because the event may not
// return until the dialog is closed.
class TestMScreenAssignment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clicksSelect();
    void clickShowsTheSetInTheList();
    void shiftOnEmptyPaperSelectsThePage();
    void rightClick();
    void dragMovesWithinTheSet_data();
    void dragMovesWithinTheSet();
    void dragFeedbackIsCleared();
    void doubleClickOnDirectionsChangesSharedSets();
    void doubleClickOnHeadingEditsIt();
    void destroyedQuestionsAreNeverRead();
    void newForgetsTheSelection();
    void zoomBounds();
    void pageCountFollowsTheDocument();

private:
    // Looks up the current numbering, so the same number can give another question once the order
    // has changed.
    MQuestion* Number(int n) const { return MDocument::Current()->FindQuestionByNumber(n); }
    void Show(std::initializer_list<int> sizes, int32_t space = 480);
    void Click(int number, Qt::KeyboardModifiers keys = Qt::NoModifier);

    MainWindow* m_window = nullptr;
    // Obtained from m_window, so it is valid only between init() and cleanup().
    MScreenAssignment* m_view = nullptr;
};

void TestMScreenAssignment::initTestCase()
{
    StartShellGlobals();
}

void TestMScreenAssignment::init()
{
    QSettings().clear();
    // The document outlives every window, so it is emptied before the new window is built on it.
    MDocument::Current()->Reset();
    m_window = new MainWindow;
    theApp.m_mainWindow = m_window;
    m_window->resize(1400, 1100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view = m_window->screenAssignment();
}

void TestMScreenAssignment::cleanup()
{
    MDocument::Current()->SetModified(false);
    m_window->setWindowModified(false);
    delete m_window;
    m_window = nullptr;
    MDocument::Current()->Reset();
}

// Each size is the number of questions in one set, numbered straight through: {4, 6} gives 1 to 4
// and 5 to 10. The modified flag is cleared so that a later IsModified() reflects the test's own
// action, and pending events are handled so that positions on the page are up to date.
void TestMScreenAssignment::Show(std::initializer_list<int> sizes, int32_t space)
{
    FreshWorksheet(sizes, space);
    MDocument::Current()->SetModified(false);
    QCoreApplication::processEvents();
}

// A failed check here leaves only this helper; the calling test carries on and fails at its own
// comparison.
void TestMScreenAssignment::Click(int number, Qt::KeyboardModifiers keys)
{
    MQuestion* q = Number(number);
    QVERIFY(q);
    QTest::mouseClick(m_view, Qt::LeftButton, keys, QuestionCentre(m_view, q));
}

void TestMScreenAssignment::clicksSelect()
{
    Show({4, 6});
    Click(5);
    QCOMPARE(SelectedNumbers(m_view), QList<int>({5}));
    Click(2, Qt::ShiftModifier);
    // The clicked question comes last in the list, and the results below fit a range that starts
    // from that last entry: after 2, Shift on 4 gives 2 to 4 and drops 5.
    QCOMPARE(SelectedNumbers(m_view), QList<int>({3, 4, 5, 2}));
    Click(4, Qt::ShiftModifier);
    QCOMPARE(SelectedNumbers(m_view), QList<int>({2, 3, 4}));
    Click(3, Qt::ControlModifier);
    // Ctrl toggles a single question, here taking 3 out.
    QCOMPARE(SelectedNumbers(m_view), QList<int>({2, 4}));
    Click(7, Qt::ShiftModifier | Qt::ControlModifier);
    // With both keys the range from 4 to 7 is added and the earlier 2 is kept; with Shift alone it
    // would have been dropped.
    QCOMPARE(SelectedNumbers(m_view), QList<int>({2, 4, 5, 6, 7}));
    // The highlight is drawn from the selection: the page rendered again.
    MScreenPage* page = m_view->page(1);
    // Read just before the click and compared right after it with no event processing between, so
    // the page has to render during the click itself.
    const int before = page->renderCount();
    Click(9);
    QCOMPARE(SelectedNumbers(m_view), QList<int>({9}));
    QVERIFY(page->renderCount() > before);
}

void TestMScreenAssignment::clickShowsTheSetInTheList()
{
    Show({3, 3});
    Click(5);
    QListWidget* sets = m_window->form()->currentGenerators;
    QCOMPARE(sets->count(), 2);
    // Questions 1 to 3 belong to row 0 and 4 to 6 to row 1, so question 5 selects row 1.
    QCOMPARE(sets->currentRow(), 1);
    Click(1);
    QCOMPARE(sets->currentRow(), 0);
}

void TestMScreenAssignment::shiftOnEmptyPaperSelectsThePage()
{
    // Tall questions run onto a second page.
    Show({12}, 2400);
    QVERIFY(m_view->pageCount() >= 2);
    MScreenPage* second = m_view->page(2);
    QList<MQuestion*> onPage;
    MDocument::Current()->GetQuestionsOnPage(2, onPage);
    QVERIFY(!onPage.isEmpty());
    // The shadow band belongs to its page.
    const QPoint band = second->pos() + QPoint(4, 4);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ShiftModifier, band);
    // Compares the order as well: the view must list the questions as the document reports them
    // for page 2.
    QCOMPARE(m_view->selectedQuestions(), onPage);
    // Without Shift, empty paper clears.
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, band);
    QVERIFY(m_view->selectedQuestions().isEmpty());
    // Off every page, Shift selects nothing.
    Click(1);
    // Question 1 is selected first so that the check can tell clearing from merely adding nothing.
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 2));
    QVERIFY(m_view->selectedQuestions().isEmpty());
}

void TestMScreenAssignment::rightClick()
{
    Show({6});
    Click(2);
    Click(4, Qt::ShiftModifier);
    PopupCloser menus;
    QTest::mouseClick(m_view, Qt::RightButton, Qt::NoModifier, QuestionCentre(m_view, Number(3)));
    // A right click inside the selection keeps all of it, so the menu can act on the group; one
    // outside replaces it, as the next click shows.
    QCOMPARE(SelectedNumbers(m_view), QList<int>({2, 3, 4}));
    QTest::mouseClick(m_view, Qt::RightButton, Qt::NoModifier, QuestionCentre(m_view, Number(6)));
    QCOMPARE(SelectedNumbers(m_view), QList<int>({6}));
    QTest::mouseClick(m_view, Qt::RightButton, Qt::NoModifier, m_view->page(1)->pos() + QPoint(4, 4));
    QVERIFY(m_view->selectedQuestions().isEmpty());
    // A menu on each question, none on empty paper.
    QCOMPARE(menus.Closed(), 2);
}

void TestMScreenAssignment::dragMovesWithinTheSet_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("order");  // the first set's original numbers after the drop
    QTest::addColumn<int>("changes");
    // Taking 3 out leaves 1, 2, 4, 5, 6, 7, 8, and it goes back in behind 6. Upwards it lands in
    // front of the target instead, so both ends of the set can be reached.
    QTest::newRow("down: after the target") << 3 << 6 << QList<int>({1, 2, 4, 5, 6, 3, 7, 8}) << 1;
    QTest::newRow("up: before the target") << 3 << 1 << QList<int>({3, 1, 2, 4, 5, 6, 7, 8}) << 1;
    QTest::newRow("onto itself") << 3 << 3 << QList<int>({1, 2, 3, 4, 5, 6, 7, 8}) << 0;
    // The first set holds 1 to 8 and the second 9 to 11, so 10 is in the other set and the drop
    // must change nothing.
    QTest::newRow("onto another set") << 3 << 10 << QList<int>({1, 2, 3, 4, 5, 6, 7, 8}) << 0;
}

void TestMScreenAssignment::dragMovesWithinTheSet()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QList<int>, order);
    QFETCH(int, changes);
    Show({8, 3});
    MGenerator* set = SetAtIndex(MDocument::Current(), 0);
    // Remembers the questions by pointer, since numbers follow the position and could not show
    // what moved.
    QList<MQuestion*> original;
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        original << set->GetQuestionAt(i);
    // Created after Show(), so the signals from filling the document are not counted.
    QSignalSpy changed(MDocument::Current(), &MDocument::changed);

    const QPoint from = QuestionCentre(m_view, Number(source));
    const QPoint to = QuestionCentre(m_view, Number(target));
    QTest::mousePress(m_view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, Qt::NoModifier, to);

    QList<int> now;
    // Turns each pointer back into its original number: index 2 in the remembered list is question
    // 3.
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        now << original.indexOf(set->GetQuestionAt(i)) + 1;
    QCOMPARE(now, order);
    // One change is one undo step.
    QCOMPARE(changed.count(), changes);
    QVERIFY(MDocument::Current()->IsModified() == (changes > 0));
    // Applies to refused drops too; an override cursor left behind would stay in force for the
    // whole application.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestMScreenAssignment::dragFeedbackIsCleared()
{
    Show({6});
    const QPoint from = QuestionCentre(m_view, Number(2));
    const QPoint to = QuestionCentre(m_view, Number(5));
    QTest::mousePress(m_view, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the event states that the left button is held, as in a real drag.
    // sendEvent() delivers it at once, so the feedback can be checked on the next line.
    QMouseEvent move(QEvent::MouseMove, to, m_view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_view, &move);
    QVERIFY(!m_view->page(1)->dragDropIndicatorRect().isNull());
    QVERIFY(!m_view->page(1)->outlineRect().isNull());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    // Over its own place the drop is refused.
    QMouseEvent back(QEvent::MouseMove, from, m_view->mapToGlobal(from), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_view, &back);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QVERIFY(m_view->page(1)->dragDropIndicatorRect().isNull());
    // Released on the page's edge, away from any question: a drag that ends without a drop must
    // still clean up its feedback.
    QTest::mouseRelease(m_view, Qt::LeftButton, Qt::NoModifier, m_view->page(1)->pos() + QPoint(3, 3));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(m_view->page(1)->dragDropIndicatorRect().isNull());
}

void TestMScreenAssignment::doubleClickOnDirectionsChangesSharedSets()
{
    Show({2, 2, 2});
    MDocument* doc = MDocument::Current();
    // Sets 0 and 1 keep the same default text; giving set 2 another one makes it the control that
    // must not change.
    SetAtIndex(doc, 2)->SetDefaultDirections("Other directions.");
    doc->SetModified(false);
    // Lets the page be laid out with the new text before the hit record is read.
    QCoreApplication::processEvents();
    MGenerator* first = SetAtIndex(doc, 0);
    const MHitRecord& hit = first->GetDirectionsHit();
    QCOMPARE(hit.page, 1);
    // Document y decreases down the page, so subtracting half the height from the top edge gives
    // the middle of the directions.
    const QPoint at = m_view->pageToViewPoint(1, hit.x + 100, hit.y - hit.height / 2);

    ScriptedPrompts prompts;
    // Answers are used in the order they are queued: first the dialog, where 1 is
    // QDialog::Accepted, then the Yes button of the shared directions question.
    prompts.AnswerDialog([](QDialog* dialog) {
        dialog->findChild<QPlainTextEdit*>("plainTextEdit")->setPlainText("New directions.");
        return 1;
    });
    prompts.AnswerButton(QMessageBox::Yes);
    QTest::mouseDClick(m_view, Qt::LeftButton, Qt::NoModifier, at);
    // Nothing left in the queue proves that both questions really appeared.
    QCOMPARE(prompts.Pending(), 0);
    QCOMPARE(prompts.Seen().first().title, QString("Change Directions"));
    QCOMPARE(prompts.Seen().at(1).title, QString("Shared Directions"));
    // The set and the one sharing its old text take the new text; the third keeps its own.
    QCOMPARE(SetAtIndex(doc, 0)->GetDirections(), CString("New directions."));
    QCOMPARE(SetAtIndex(doc, 1)->GetDirections(), CString("New directions."));
    QCOMPARE(SetAtIndex(doc, 2)->GetDirections(), CString("Other directions."));
    QVERIFY(doc->IsModified());
}

void TestMScreenAssignment::doubleClickOnHeadingEditsIt()
{
    Show({2});
    MDocument* doc = MDocument::Current();
    CRect block;
    // The top of the paper's printable part holds the heading.
    const CRect printable = doc->GetPrintableRect();
    const CPoint inside(printable.left + 200, printable.top - 100);
    // Confirms that the point lies in the heading, so a later failure is down to the double click
    // and not to the chosen position.
    QVERIFY(doc->HitTestHeading(1, inside, block));
    const QPoint at = m_view->pageToViewPoint(1, inside.x, inside.y);
    ScriptedPrompts prompts;
    // 0 is QDialog::Rejected: the editor opens once and, being cancelled, must leave the document
    // unmodified.
    prompts.AnswerDialog(0);
    QTest::mouseDClick(m_view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("dialog"));
    QVERIFY(!doc->IsModified());
}

// The selection holds plain pointers to questions 4 to 6, all in the second set, when that set is
// deleted. The steps have to keep their order: the set leaves the document's list before it is
// deleted, and the paper change comes before SetModified(), so that a repaint happens while the
// selection is still out of date.
void TestMScreenAssignment::destroyedQuestionsAreNeverRead()
{
    Show({3, 3});
    Click(4);
    Click(6, Qt::ShiftModifier);
    QCOMPARE(m_view->selectedQuestions().size(), 3);
    // The set goes and the paper changes: paperChanged() repaints before changed() prunes.
    MDocument* doc = MDocument::Current();
    MGenerator* second = SetAtIndex(doc, 1);
    doc->GetSets().RemoveAt(doc->GetSets().Find(second));
    delete second;
    // Picks 2 when the size is 0 and otherwise 0, so the new value always differs from the current
    // one.
    doc->SetPaperSize(doc->GetPaperSize() == 0 ? 2 : 0);
    doc->RenumberQuestions();
    doc->SetModified(true);
    QVERIFY(m_view->selectedQuestions().isEmpty());
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ShiftModifier, QuestionCentre(m_view, Number(1)));
    // Shift with nothing selected has no range to extend and picks just the clicked question, so
    // no trace of the deleted ones remains as a starting point.
    QCOMPARE(SelectedNumbers(m_view), QList<int>({1}));
}

void TestMScreenAssignment::newForgetsTheSelection()
{
    Show({4});
    Click(1);
    Click(3, Qt::ShiftModifier);
    // Calls the slot by name through the meta-object, as the menu action would reach it, without
    // needing the slot to be public.
    QMetaObject::invokeMethod(m_window, "on_actionNew_triggered");
    QVERIFY(m_view->selectedQuestions().isEmpty());
    QCOMPARE(MDocument::Current()->GetQuestionCount(), 0);
    // The page count is the measured length rounded up, so a length of 1.2 pages would need 2.
    QCOMPARE(m_view->pageCount(), CeilToInt(MDocument::Current()->MeasurePageCount(true, false)));
}

void TestMScreenAssignment::zoomBounds()
{
    QSignalSpy changed(m_view, &MScreenAssignment::changed);
    const int zoom = m_view->zoom();
    // 0 and 1001 lie just outside the accepted range of 1 to 1000, and the current zoom is no
    // change; none of the three may emit changed().
    for (int refused : {0, 1001, zoom})
        m_view->setZoom(refused);
    QCOMPARE(changed.count(), 0);
    m_view->setZoom(1);
    m_view->setZoom(1000);
    // One signal for each accepted limit, 1 and 1000.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_view->zoom(), 1000);
    QVERIFY(m_view->isVisible());
    m_view->setZoom(100);
}

void TestMScreenAssignment::pageCountFollowsTheDocument()
{
    Show({12}, 2400);
    MDocument* doc = MDocument::Current();
    const int pages = CeilToInt(doc->MeasurePageCount(true, false));
    QVERIFY(pages >= 2);
    QCOMPARE(m_view->pageCount(), pages);
    MScreenPage* first = m_view->page(1);
    // Shrinking keeps the first page's widget.
    SetAtIndex(doc, 0)->AdjustSpaceAfterAll(-2400);
    // Takes back the 2400 of space that Show() gave each question, then announces the change so
    // that the view recounts its pages.
    doc->SetModified(true);
    QCOMPARE(m_view->pageCount(), CeilToInt(doc->MeasurePageCount(true, false)));
    // Compares the widget's address: page 1 must be kept and not rebuilt when later pages go.
    QCOMPARE(m_view->page(1), first);
}

WS_TEST_MAIN(TestMScreenAssignment)
#include "tst_MScreenAssignment.moc"

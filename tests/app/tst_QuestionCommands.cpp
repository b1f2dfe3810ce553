// Tests of the commands on the selected questions of the on-screen worksheet: effects and undo steps, the
// context menu, the keys, the edit hook and the export to the clipboard.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "ScriptedPrompts.h"

#include "MReadOnlyGenerator.h"
#include "MSuppliedDialogs.h"
#include "PainterUtilities.h"
#include "ui_MainWindow.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtTest/QtTest>

using Numbers = QList<int>;
// Lets QTest::addColumn and QFETCH carry the enum inside a QVariant. The macro must stand at
// global scope, so it sits outside the unnamed namespace below, and before the first use of the
// type.
Q_DECLARE_METATYPE(MScreenAssignment::QuestionCommand)

namespace {

// Builds an expectation for a uniform worksheet: RepeatedQ(9, 9) is nine questions of format 9,
// RepeatedQ(6, 100) six questions with space 100. A count of 0 gives an empty list, which
// commands() takes as "do not compare".
QList<int> RepeatedQ(int count, int value)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

QList<int32_t> SpacesOf(MDocument* doc)
{
    return doc->GetQuestionSpaces();
}

// Walks the document's own list, so the sizes come in worksheet order. The static_cast is
// unchecked and relies on the list holding nothing but MGenerator objects.
QList<int> SetSizesOf(MDocument* doc)
{
    QList<int> sizes;
    for (POSITION pos = doc->GetSets().GetHeadPosition(); pos; pos = pos->next)
        sizes << static_cast<MGenerator*>(doc->GetSets().GetAt(pos))->GetQuestionCount();
    return sizes;
}

// Looks the questions up by number, from 1 to the count. The numbers must therefore run without
// gaps, which means that a document changed by hand needs RenumberQuestions first.
QList<int> FormatsOf(MDocument* doc)
{
    QList<int> formats;
    for (int n = 1; n <= doc->GetQuestionCount(); ++n)
        formats << doc->FindQuestionByNumber(n)->GetFormat();
    return formats;
}

// Number of AcceptEveryEdit calls. The hook is a free function with no object to keep a count in,
// so the count lives here and has to be set to 0 before a test relies on it.
int g_edits = 0;

// Agrees for whatever question it is asked about, so with this hook installed a disabled Edit
// entry must come from the selection itself, as in the rows of contextMenu with two sets.
bool CanEditEveryQuestion(const MQuestion*)
{
    return true;
}

// Plays an editor whose user changes something and accepts. The space is altered so that the edit
// leaves a mark on the question, and true reports the edit as accepted.
bool AcceptEveryEdit(MQuestion* question, QWidget*)
{
    ++g_edits;
    question->AdjustSpaceAfter(1);
    return true;
}

} // namespace

// Drives the commands through one real window that the tests share. A typical test builds a known
// worksheet with Worksheet(), selects questions by number, then triggers an action, a key or a
// click, and compares the document, the selection and the undo stack. Since window and document
// outlive a test, Worksheet() and init() put back what an earlier row may have left. A slot ending
// in _data supplies the rows for the slot of the same name.
class TestQuestionCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void actions();
    void commands_data();
    void commands();
    void formatChangeReachesWholeSetsOnly_data();
    void formatChangeReachesWholeSetsOnly();
    void contextMenu_data();
    void contextMenu();
    void keys_data();
    void keys();
    void editRunsTheSuppliedEditor();
    void exportToClipboard();

private:
    // Sets of 3, 4 and 2 questions (numbers 1, 4 and 8), formats free response, multiple choice, free
    // response; shown, unmodified, with no undo history.
    MDocument* Worksheet();
    void Select(const Numbers& numbers);
    MScreenAssignment* View() const { return m_window->screenAssignment(); }
    QMenu* RightClickMenu(int number, QStringList* entries, QList<bool>* enabled);

    // Null until initTestCase hands it to OpenFreshWindow; the tests then use the same window
    // until cleanupTestCase closes it.
    MainWindow* m_window = nullptr;
};

// The globals have to be started before the window is opened. If a check fails here, QtTest runs
// none of the test functions, so they need no null check on m_window.
void TestQuestionCommands::initTestCase()
{
    StartShellGlobals();
    QVERIFY(OpenFreshWindow(m_window, QSize(1300, 1000)));
}

void TestQuestionCommands::cleanupTestCase()
{
    CloseFreshWindow(m_window);
}

// QtTest calls this before each test function and each data row. It puts back default hooks,
// because contextMenu mixes rows with and without an editor: a hook left from one row would enable
// Edit in the next.
void TestQuestionCommands::init()
{
    MSuppliedDialogs::Current() = MSuppliedDialogs();
}

// The old selection is dropped before the document is refilled, so the view does not go on holding
// questions of the previous row. In the formats, 9 is free response and 8 is multiple choice,
// giving 9 9 9, 8 8 8 8, 9 9 by question.
MDocument* TestQuestionCommands::Worksheet()
{
    View()->forgetSelection();
    MDocument* doc = FreshWorksheet({3, 4, 2});
    SetAtIndex(doc, 0)->SetQuestionFormat(9);
    SetAtIndex(doc, 1)->SetQuestionFormat(8);
    SetAtIndex(doc, 2)->SetQuestionFormat(9);
    // The clean state comes after the format changes, which belong to the setup. A test can then
    // take a set modified flag or an undo step as the work of its own command.
    doc->SetModified(false);
    m_window->resetUndoHistory();
    // Gives the view a chance to handle the events the new worksheet caused before a test clicks
    // on a question or reads its position.
    QCoreApplication::processEvents();
    return doc;
}

// Replaces the selection and hands the questions over in the order of the numbers, which may be
// unsorted. An empty list leaves nothing selected. The numbers must exist in the current document,
// since the lookups are passed on unchecked.
void TestQuestionCommands::Select(const Numbers& numbers)
{
    QList<MQuestion*> questions;
    for (int n : numbers)
        questions << MDocument::Current()->FindQuestionByNumber(n);
    View()->selectQuestionsExclusive(questions);
}

// Checks texts and keys against a table whose row index is the enum value, so the table must keep
// the order of QuestionCommand. The size is compared first, which makes a command added without a
// row fail here.
void TestQuestionCommands::actions()
{
    const QList<QPair<QString, QList<QKeySequence>>> expected = {
        {"Change options for set", {}},
        {"Edit", {}},
        {"Regenerate", {QKeySequence(Qt::Key_Space)}},
        {"Delete", {QKeySequence(Qt::Key_Delete)}},
        {"Change to free response", {}},
        {"Change to multiple-choice", {}},
        {"Scramble choices", {}},
        {"Increase space", {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}},
        {"Decrease space", {QKeySequence(Qt::Key_Minus)}},
        {"Show in presentation mode", {}},
        {"Export to clipboard as bitmap", {}},
    };
    QCOMPARE(int(MScreenAssignment::QuestionCommandCount), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QAction* action = View()->questionAction(MScreenAssignment::QuestionCommand(i));
        QCOMPARE(action->text(), expected.at(i).first);
        QCOMPARE(action->shortcuts(), expected.at(i).second);
        // A QAction's shortcut works only while the action belongs to a widget, so the keys depend
        // on the view having the actions added to it.
        QVERIFY(View()->actions().contains(action));
    }
}

// Each row gives a command, the selection before it, and the set sizes and selection expected
// afterwards; the last two columns are per question, in order of number.
void TestQuestionCommands::commands_data()
{
    QTest::addColumn<MScreenAssignment::QuestionCommand>("command");
    QTest::addColumn<Numbers>("selected");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<Numbers>("selectedAfter");
    QTest::addColumn<QList<int32_t>>("spaces");
    QTest::addColumn<QList<int>>("formats");

    // Empty lists stand for "not compared": commands() skips the check of spaces or formats when
    // the row has none.
    const QList<int32_t> none;
    const QList<int> same;
    QTest::newRow("regenerate three") << MScreenAssignment::QuestionRegen << Numbers{2, 5, 9} << QList<int>{3, 4, 2}
                                      << Numbers{2, 5, 9} << none << same;
    QTest::newRow("delete one") << MScreenAssignment::QuestionDelete << Numbers{2} << QList<int>{2, 4, 2} << Numbers{}
                                << none << same;
    // Questions 8 and 9 are the whole third set, so the set goes with them, while the first set
    // only shrinks from 3 to 2. The unsorted numbers also show that the order of selecting does
    // not matter.
    QTest::newRow("delete a whole set") << MScreenAssignment::QuestionDelete << Numbers{9, 8, 1}
                                        << QList<int>{2, 4} << Numbers{} << none << same;
    // One step is 144: questions 1 and 5 go from 480 to 624 and the others stay.
    QTest::newRow("increase space") << MScreenAssignment::QuestionIncreaseSpace << Numbers{1, 5} << QList<int>{3, 4, 2}
                                    << Numbers{1, 5}
                                    << QList<int32_t>{624, 480, 480, 480, 624, 480, 480, 480, 480} << same;
    // One step down is 480 - 144 = 336, here for question 9 alone.
    QTest::newRow("decrease space") << MScreenAssignment::QuestionDecreaseSpace << Numbers{9} << QList<int>{3, 4, 2}
                                    << Numbers{9}
                                    << QList<int32_t>{480, 480, 480, 480, 480, 480, 480, 480, 336} << same;
    // Only questions 2 and 8 change from 9 to 8. Questions 4 to 7 were multiple choice from the
    // start, which gives 9 8 9, 8 8 8 8, 8 9.
    QTest::newRow("to multiple choice") << MScreenAssignment::QuestionToMultipleChoice << Numbers{2, 8}
                                        << QList<int>{3, 4, 2} << Numbers{2, 8} << none
                                        << QList<int>{9, 8, 9, 8, 8, 8, 8, 8, 9};
    QTest::newRow("to free response") << MScreenAssignment::QuestionToFreeResponse << Numbers{4, 5, 6, 7}
                                      << QList<int>{3, 4, 2} << Numbers{4, 5, 6, 7} << none
                                      << RepeatedQ(9, 9);
    QTest::newRow("scramble choices") << MScreenAssignment::QuestionScrambleChoices << Numbers{4, 5}
                                      << QList<int>{3, 4, 2} << Numbers{4, 5} << none << same;
}

// Runs one command and checks its effect three ways: in the document, in the window's modified
// mark and set list, and through undo. The undo part comes last because it takes the effect back.
void TestQuestionCommands::commands()
{
    QFETCH(MScreenAssignment::QuestionCommand, command);
    QFETCH(Numbers, selected);
    QFETCH(QList<int>, sizes);
    QFETCH(Numbers, selectedAfter);
    QFETCH(QList<int32_t>, spaces);
    QFETCH(QList<int>, formats);
    MDocument* doc = Worksheet();
    // The reference for the undo check, so it must be taken after the setup and before the
    // command.
    const QByteArray before = SavedPayload();
    Select(selected);

    // Goes through the action and not the slot behind it. QAction::trigger() does nothing while
    // the action is disabled, so the row also depends on the command being enabled for this
    // selection.
    View()->questionAction(command)->trigger();
    QCOMPARE(SetSizesOf(doc), sizes);
    QCOMPARE(SelectedNumbers(View()), selectedAfter);
    if (!spaces.isEmpty())
        QCOMPARE(SpacesOf(doc), spaces);
    if (!formats.isEmpty())
        QCOMPARE(FormatsOf(doc), formats);
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->form()->currentGenerators->count(), sizes.size());

    // One undo step, which brings back the worksheet and forgets the selection.
    Select({1});
    // Question 1 was selected just now so that the last check has something to lose; after a
    // delete the selection was empty already. The slot is called by name, and invokeMethod returns
    // false if there is no such slot.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
    // An empty stack after a single undo proves that the command pushed one step and not several.
    QVERIFY(m_window->IsUndoStackEmpty());
    QVERIFY(SavedPayload() == before);
    QVERIFY(View()->selectedQuestions().isEmpty());
}

// The expected values are the formats of the three sets, not of their questions. A set takes
// format 8 when its questions are all selected; with 1 and 3 out of 1 to 3 it reads 11 instead.
void TestQuestionCommands::formatChangeReachesWholeSetsOnly_data()
{
    QTest::addColumn<Numbers>("selected");
    QTest::addColumn<QList<int>>("setFormats");
    QTest::newRow("all of the first set") << Numbers{1, 2, 3} << QList<int>{8, 8, 9};
    QTest::newRow("part of the first set") << Numbers{1, 3} << QList<int>{11, 8, 9};
    QTest::newRow("all of two sets") << Numbers{9, 1, 2, 8, 3} << QList<int>{8, 8, 8};
}

void TestQuestionCommands::formatChangeReachesWholeSetsOnly()
{
    QFETCH(Numbers, selected);
    QFETCH(QList<int>, setFormats);
    MDocument* doc = Worksheet();
    Select(selected);
    View()->onActionQuestionToMultipleChoice();
    QList<int> formats;
    for (int i = 0; i < 3; ++i)
        formats << SetAtIndex(doc, i)->GetQuestionFormat();
    QCOMPARE(formats, setFormats);
    for (int n : selected)
        QCOMPARE(doc->FindQuestionByNumber(n)->GetFormat(), 8);
    // Question 2 is the witness for partial selection: in the row with 1 and 3 it is left out and
    // must keep 9, in the other rows it is selected and becomes 8.
    QCOMPARE(doc->FindQuestionByNumber(2)->GetFormat(), selected.contains(2) ? 8 : 9);
}

// Right-clicks a question and records the menu while it is open. The closer has to exist before
// the click, because the click is what brings up the popup. Separators add "-" to entries but
// nothing to enabled, so the lists differ in length: 14 entries and 11 flags for one question. The
// result is null if no menu came.
QMenu* TestQuestionCommands::RightClickMenu(int number, QStringList* entries, QList<bool>* enabled)
{
    QMenu* shown = nullptr;
    PopupCloser closer([&](QWidget* popup) {
        shown = qobject_cast<QMenu*>(popup);
        if (!shown)
            return;
        for (QAction* a : shown->actions()) {
            *entries << (a->isSeparator() ? QString("-") : a->text());
            if (!a->isSeparator())
                *enabled << a->isEnabled();
        }
    });
    QTest::mouseClick(View(), Qt::RightButton, Qt::NoModifier,
                      QuestionCentre(View(), MDocument::Current()->FindQuestionByNumber(number)));
    return shown;
}

// A row with one question selected after the click has 11 flags, a row with two has 9, since the
// last two commands are then not in the menu. With nothing selected the click itself selects the
// question.
void TestQuestionCommands::contextMenu_data()
{
    QTest::addColumn<Numbers>("selected");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("firstSetReadOnly");
    QTest::addColumn<int32_t>("space");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QList<bool>>("enabled");

    // Options, edit, regenerate, delete | free response, multiple choice, scramble | more, less
    // [| presentation, export]
    QTest::newRow("free response of a read-only set, no space")
        << Numbers{} << 2 << true << 0 << false
        << QList<bool>{false, false, false, true, false, true, false, true, false, true, true};
    // Differs from the row above only in the space: with 100 there is something to take away, so
    // the ninth flag, Decrease space, turns true.
    QTest::newRow("free response of a read-only set, with space")
        << Numbers{} << 2 << true << 100 << false
        << QList<bool>{false, false, false, true, false, true, false, true, true, true, true};
    QTest::newRow("multiple choice of a set")
        << Numbers{} << 5 << false << 480 << false
        << QList<bool>{true, false, true, true, true, false, true, true, true, true, true};
    // Same click as the row above; supplying the editor changes the second flag, Edit, and nothing
    // else.
    QTest::newRow("with the editor supplied")
        << Numbers{} << 5 << false << 480 << true
        << QList<bool>{true, true, true, true, true, false, true, true, true, true, true};
    // Options are off because the questions belong to different sets, and Edit is off despite the
    // editor because two are selected. One question is free response and the other multiple
    // choice, so both format changes are offered.
    QTest::newRow("two sets, clicked inside the selection")
        << Numbers{2, 5} << 5 << false << 480 << true
        << QList<bool>{false, false, true, true, true, true, true, true, true};
    // Question 5 is still in a set that can be regenerated, which keeps Regenerate enabled
    // although question 2 alone would not.
    QTest::newRow("two sets, one read-only")
        << Numbers{2, 5} << 2 << true << 480 << true
        << QList<bool>{false, false, true, true, true, true, true, true, true};
    QTest::newRow("two of one set") << Numbers{4, 6} << 4 << false << 480 << false
                                    << QList<bool>{true, false, true, true, true, false, true, true, true};
    // The click on question 9 replaces the selection of 4 and 6, so the flags are those of a
    // single free-response question.
    QTest::newRow("a click outside the selection selects one") << Numbers{4, 6} << 9 << false << 480 << false
        << QList<bool>{true, false, true, true, false, true, false, true, true, true, true};
}

// Prepares the document, opens the menu with a right click and compares its entries and their
// enabled states.
void TestQuestionCommands::contextMenu()
{
    QFETCH(Numbers, selected);
    QFETCH(int, clicked);
    QFETCH(bool, firstSetReadOnly);
    QFETCH(int32_t, space);
    QFETCH(bool, editor);
    QFETCH(QList<bool>, enabled);
    MDocument* doc = Worksheet();
    if (firstSetReadOnly) {
        CObList& sets = doc->GetSets();
        auto* source = SetAtIndex(doc, 0);
        MReadOnlyGenerator* readOnly = source->MakeReadOnlyCopy();
        // Puts the copy into the same list node, so the set stays first. SetAt does not free the
        // old pointer; the source is deleted here, and only once the list no longer refers to it.
        sets.SetAt(sets.GetHeadPosition(), readOnly);
        delete source;
        // The copy has to be numbered before Select and the click look for its questions by
        // number.
        doc->RenumberQuestions();
    }
    // Comes after the swap so that the questions of the read-only copy get the space as well. The
    // modified flag is cleared next, or the last check would see the setup.
    doc->SetSpaceAfterAll(space);
    doc->SetModified(false);
    QCoreApplication::processEvents();
    if (editor) {
        MSuppliedDialogs::Current().canEditAsCustomQuestion = &CanEditEveryQuestion;
        MSuppliedDialogs::Current().editAsCustomQuestion = &AcceptEveryEdit;
    }
    Select(selected);

    QStringList entries;
    QList<bool> seen;
    QVERIFY(RightClickMenu(clicked, &entries, &seen) == View()->contextMenu());
    QStringList expected{"Change options for set", "Edit", "Regenerate", "Delete", "-", "Change to free response",
                         "Change to multiple-choice", "Scramble choices", "-", "Increase space", "Decrease space"};
    // The size is read after the click, because the click may have changed the selection: from two
    // to one in the last row, from none to one in the first four.
    if (View()->selectedQuestions().size() == 1)
        expected << "-" << "Show in presentation mode" << "Export to clipboard as bitmap";
    QCOMPARE(entries, expected);
    QCOMPARE(seen, enabled);
    // Only looking changes nothing.
    QVERIFY(!doc->IsModified());
}

// The questions start with space 100 here, so one step up gives 244, and one step down would give
// -44 and stops at 0.
void TestQuestionCommands::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Numbers>("selected");
    QTest::addColumn<QList<int32_t>>("spaces");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("modified");

    const QList<int32_t> unchanged = RepeatedQ(9, 100);
    QTest::newRow("space regenerates") << int(Qt::Key_Space) << Numbers{1, 4, 9} << unchanged << 9 << true;
    QTest::newRow("delete") << int(Qt::Key_Delete) << Numbers{1, 4, 9} << RepeatedQ(6, 100) << 6 << true;
    QTest::newRow("plus") << int(Qt::Key_Plus) << Numbers{2, 3}
                          << QList<int32_t>{100, 244, 244, 100, 100, 100, 100, 100, 100} << 9 << true;
    QTest::newRow("equals") << int(Qt::Key_Equal) << Numbers{9}
                            << QList<int32_t>{100, 100, 100, 100, 100, 100, 100, 100, 244} << 9 << true;
    QTest::newRow("minus to nothing") << int(Qt::Key_Minus) << Numbers{5} << QList<int32_t>{100, 100, 100, 100, 0, 100,
                                                                                        100, 100, 100}
                                      << 9 << true;
    // With nothing selected plus reaches the current set of the list (the second).
    QTest::newRow("plus, nothing selected") << int(Qt::Key_Plus) << Numbers{}
                                            << QList<int32_t>{100, 100, 100, 244, 244, 244, 244, 100, 100} << 9
                                            << true;
    // Plus and equals share one action while questions are selected, but with nothing selected
    // only plus goes on to the current set; equals then changes nothing.
    QTest::newRow("equals, nothing selected") << int(Qt::Key_Equal) << Numbers{} << unchanged << 9 << false;
    QTest::newRow("space, nothing selected") << int(Qt::Key_Space) << Numbers{} << unchanged << 9 << false;
}

void TestQuestionCommands::keys()
{
    QFETCH(int, key);
    QFETCH(Numbers, selected);
    QFETCH(QList<int32_t>, spaces);
    QFETCH(int, count);
    QFETCH(bool, modified);
    MDocument* doc = Worksheet();
    // Changes the document after Worksheet() has cleaned it, so the flag and the history have to
    // be cleared a second time.
    doc->SetSpaceAfterAll(100);
    doc->SetModified(false);
    m_window->resetUndoHistory();
    QCoreApplication::processEvents();
    m_window->form()->currentGenerators->setCurrentRow(1);
    Select(selected);
    // Shortcuts are matched against the active window, so the key press must wait until the window
    // is active.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Takes the focus away from input widgets: a line edit, for instance, would treat Space and
    // Delete as typing, and the shortcut would not run.
    m_window->form()->scrollArea->setFocus();

    QTest::keyClick(m_window, Qt::Key(key));
    QCOMPARE(doc->GetQuestionCount(), count);
    QCOMPARE(SpacesOf(doc), spaces);
    QCOMPARE(doc->IsModified(), modified);
    // Regenerating keeps the same question numbers selected; after Delete the numbers would mean
    // other questions, so only this key is compared.
    if (key == Qt::Key_Space && modified)
        QCOMPARE(SelectedNumbers(View()), selected);
    if (modified) {
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
        QVERIFY(m_window->IsUndoStackEmpty());
    }
}

// The same double click is made twice on question 2, first without and then with the hooks, so the
// difference between the halves comes from the hooks alone.
void TestQuestionCommands::editRunsTheSuppliedEditor()
{
    MDocument* doc = Worksheet();
    MQuestion* q = doc->FindQuestionByNumber(2);
    // Clicks reach the window where the question shows.
    View()->ensureVisible(q);
    QCoreApplication::processEvents();
    const QDateTime before = q->GetLastModified();
    g_edits = 0;
    // Without the editor a double click on a question does nothing.
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, QuestionCentre(View(), q));
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, QuestionCentre(View(), q));
    QCOMPARE(SelectedNumbers(View()), QList<int>({2}));
    QCOMPARE(g_edits, 0);
    QVERIFY(!doc->IsModified());

    MSuppliedDialogs::Current().canEditAsCustomQuestion = &CanEditEveryQuestion;
    MSuppliedDialogs::Current().editAsCustomQuestion = &AcceptEveryEdit;
    QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, QuestionCentre(View(), q));
    QCOMPARE(g_edits, 1);
    QCOMPARE(SelectedNumbers(View()), QList<int>({2}));
    // The edit happens in place: the same object still stands under number 2, so the pointer held
    // since the start is good for the checks that follow.
    QCOMPARE(doc->FindQuestionByNumber(2), q);
    // Being different from the old stamp is not enough, since an invalid date would differ from a
    // valid one too.
    QVERIFY(q->GetLastModified().isValid());
    QVERIFY(q->GetLastModified() != before);
    QVERIFY(doc->IsModified());
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
    QVERIFY(m_window->IsUndoStackEmpty());
}

void TestQuestionCommands::exportToClipboard()
{
    MDocument* doc = Worksheet();
    MQuestion* q = doc->FindQuestionByNumber(5);
    // A copy of the position on the page. The export draws the question at another scale, and this
    // shows that its place on the screen survives that.
    const MHitRecord placed = q->GetHitRecord();
    // Empties the clipboard so that an image left from earlier cannot satisfy the checks below.
    QGuiApplication::clipboard()->clear();
    Select({5});
    View()->questionAction(MScreenAssignment::QuestionExport)->trigger();

    const MHitRecord after = q->GetHitRecord();
    QCOMPARE(QList<int>({after.page, after.x, after.y, after.width, after.height}),
             QList<int>({placed.page, placed.x, placed.y, placed.width, placed.height}));
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    QVERIFY(data->hasFormat("image/png"));
    // 384 dots per inch is 400 % of 96. PNG counts per metre, and an inch is 0.0254 m: 384 /
    // 0.0254 = 15118.1, rounded to 15118.
    const int dotsPerMeter = qRound(384 / 0.0254);
    QImage png;
    QVERIFY(png.loadFromData(data->data("image/png"), "PNG"));
    QCOMPARE(png.dotsPerMeterX(), dotsPerMeter);
    QCOMPARE(png.dotsPerMeterY(), dotsPerMeter);
    // Ten transparent pixels around the drawing.
    int top = 0, bottom = 0, left = 0, right = 0;
    // The background to measure against is white with alpha 0. ARGB32 keeps colour apart from
    // alpha, so such pixels read 255, 255, 255, 0; a premultiplied format would turn their colour
    // to 0.
    QVERIFY(!MeasureImageMargins(png.convertToFormat(QImage::Format_ARGB32), top, bottom, left, right,
                                 qRgba(255, 255, 255, 0)));
    QCOMPARE(QList<int>({top, bottom, left, right}), QList<int>({10, 10, 10, 10}));

    // The other form is the same picture over opaque white.
    const QImage opaque = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(opaque.size(), png.size());
    QCOMPARE(opaque.dotsPerMeterX(), dotsPerMeter);
    QVERIFY(!opaque.hasAlphaChannel());
    // Opposite corners lie within the ten-pixel margin, so they show the background and not the
    // drawing.
    QCOMPARE(opaque.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(opaque.pixel(opaque.width() - 1, opaque.height() - 1), qRgb(255, 255, 255));
    // At 400 % a question is far larger than on screen.
    QVERIFY(png.width() > 400);

    // Without exactly one question selected it puts nothing there.
    QGuiApplication::clipboard()->clear();
    Select({4, 5});
    View()->onActionQuestionExport();
    // After clear() there may be no data object or one without an image; both count as nothing
    // exported.
    QVERIFY(!QGuiApplication::clipboard()->mimeData() || !QGuiApplication::clipboard()->mimeData()->hasImage());
}

WS_TEST_MAIN(TestQuestionCommands)
#include "tst_QuestionCommands.moc"

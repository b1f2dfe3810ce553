// Tests of the question-set list in the real window: its thirteen commands, context menu, clicks and drag reordering.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "ScriptedPrompts.h"
#include "StandInOptions.h"

#include "MPreferences.h"
#include "MQueryOptions.h"
#include "MReadOnlyGenerator.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtTest/QtTest>

#include <memory>

using Sizes = QList<int>;

// Works on the list in a window opened anew for each row. Worksheet() fills the document, Run()
// makes a line current and triggers a command, and the helpers SetSizes() and FirstNumbers() read
// the result back from the document, not from the list. Tests that expect a change finish with
// VerifyOneUndoStep(); the others check that payload, modified flag and undo stack stayed as they
// were.
class TestSetList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void actionsAndMenu();
    void commands_data();
    void commands();
    void formatAndSpaceReachEveryQuestion_data();
    void formatAndSpaceReachEveryQuestion();
    void deleteMovesTheCurrentLine_data();
    void deleteMovesTheCurrentLine();
    void regenerateAndDeleteLetGoOfTheSelection_data();
    void regenerateAndDeleteLetGoOfTheSelection();
    void scrambleAlwaysChangesTheOrder();
    void noCurrentLineDoesNothing();
    void changeDirections();
    void modifyRunsTheOptionDialog_data();
    void modifyRunsTheOptionDialog();
    void contextMenuStates_data();
    void contextMenuStates();
    void contextMenuNotOnEmptySpace();
    void contextMenuNotForASetTheDocumentLetGo();
    void clicks_data();
    void clicks();
    void dragReorders_data();
    void dragReorders();
    void impossibleDragReportsChangeNothing_data();
    void impossibleDragReportsChangeNothing();
    void shortcutsReachTheCommands_data();
    void shortcutsReachTheCommands();

private:
    // Sets of 3, 4 and 2 questions (numbers 1, 4 and 8), shown, unmodified, with no undo history.
    MDocument* Worksheet(std::initializer_list<int> sizes = {3, 4, 2});
    void Run(MainWindow::SetCommand command, int row);
    static Sizes SetSizes();
    static Sizes FirstNumbers();
    // Exactly one undo step since the history was reset, and it brings back the payload given.
    void VerifyOneUndoStep(const QByteArray& before);
    QListWidget* List() const { return m_window->form()->currentGenerators; }

    // Opened by init() and closed by cleanup(), so it is replaced between rows and must not be
    // kept in anything that outlives one.
    MainWindow* m_window = nullptr;
};

// Makes the enum usable as a test column. The QList<MainWindow::SetCommand> columns need no
// declaration of their own, because Qt derives list types from a declared element type.
Q_DECLARE_METATYPE(MainWindow::SetCommand)

void TestSetList::initTestCase()
{
    StartShellGlobals();
}

// A new window per test function and data row keeps the current line, selection and action states
// of one row out of the next. If opening fails, QtTest does not run the test itself.
void TestSetList::init()
{
    QVERIFY(OpenFreshWindow(m_window, QSize(1200, 900)));
}

void TestSetList::cleanup()
{
    CloseFreshWindow(m_window);
}

// The flag and the history are cleared after the sets are in, so what a test finds there later is
// its own doing.
MDocument* TestSetList::Worksheet(std::initializer_list<int> sizes)
{
    MDocument* doc = FreshWorksheet(sizes);
    doc->SetModified(false);
    m_window->resetUndoHistory();
    return doc;
}

// The commands act on the list's current line, so the row has to be set before the trigger.
void TestSetList::Run(MainWindow::SetCommand command, int row)
{
    List()->setCurrentRow(row);
    m_window->questionSetAction(command)->trigger();
}

// Reads the sizes in document order, which makes them a fingerprint of the order too: the sets of
// 3, 4 and 2 can be told apart by size.
Sizes TestSetList::SetSizes()
{
    Sizes sizes;
    const CObList& sets = MDocument::Current()->GetSets();
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next)
        sizes << static_cast<MGenerator*>(sets.GetAt(pos))->GetQuestionCount();
    return sizes;
}

// The number of the first question of each set, or 0 for a set without questions. Sizes 3, 4, 2
// give 1, 4, 8; after the first two are swapped, 4, 3, 2 give 1, 5, 8.
Sizes TestSetList::FirstNumbers()
{
    Sizes numbers;
    const CObList& sets = MDocument::Current()->GetSets();
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next) {
        auto* set = static_cast<MGenerator*>(sets.GetAt(pos));
        numbers << (set->GetQuestionCount() ? set->GetQuestionAt(0)->GetNumber() : 0);
    }
    return numbers;
}

// The stack must hold something before the undo and nothing after it, which leaves room for
// exactly one step. A failing check returns only from this helper: the caller goes on, but QtTest
// still records the failure.
void TestSetList::VerifyOneUndoStep(const QByteArray& before)
{
    QVERIFY(!m_window->IsUndoStackEmpty());
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
    QVERIFY(m_window->IsUndoStackEmpty());
    QVERIFY(SavedPayload() == before);
}

// The rows stand in menu order, and the expected menu, separators included, is built from them in
// the same loop that checks the actions.
void TestSetList::actionsAndMenu()
{
    struct Row
    {
        MainWindow::SetCommand command;
        QString text;
        QList<QKeySequence> keys;
    };
    const QList<Row> rows = {
        {MainWindow::SetModify, "Change options for this set", {}},
        {MainWindow::SetRegenerate, "Regenerate this set", {QKeySequence("Alt+8")}},
        {MainWindow::SetDelete, "Delete this set", {QKeySequence("Alt+Del")}},
        {MainWindow::SetChangeDirections, "Change the directions", {}},
        {MainWindow::SetToFreeResponse, "Change to free response", {QKeySequence("Alt+F")}},
        {MainWindow::SetToMultipleChoice, "Change to multiple choice", {QKeySequence("Alt+M")}},
        {MainWindow::SetScrambleQuestions, "Scramble questions", {QKeySequence("Alt+Q")}},
        {MainWindow::SetScrambleChoices, "Scramble choices", {QKeySequence("Alt+C")}},
        {MainWindow::SetIncreaseSpace, "Increase space", {QKeySequence("Alt++"), QKeySequence("Alt+=")}},
        {MainWindow::SetDecreaseSpace, "Decrease space", {QKeySequence("Alt+-")}},
        {MainWindow::SetMoveUp, "Move up", {QKeySequence("Alt+Up")}},
        {MainWindow::SetMoveDown, "Move down", {QKeySequence("Alt+Down")}},
        {MainWindow::SetHighlight, "Highlight these questions\tShift-Click", {}},
    };
    QStringList menu;
    for (QAction* action : m_window->questionSetMenu()->actions())
        menu << (action->isSeparator() ? QString("--") : action->text());
    QStringList expectedMenu;
    for (const Row& row : rows) {
        QAction* action = m_window->questionSetAction(row.command);
        QVERIFY(action);
        QCOMPARE(action->text(), row.text);
        QCOMPARE(action->shortcuts(), row.keys);
        // Shortcuts work only for actions that belong to a widget; on the window they can be
        // reached wherever the focus is inside it.
        QVERIFY2(m_window->actions().contains(action), qPrintable(row.text));
        expectedMenu << row.text;
        // These four commands close a group. The menu therefore has 17 entries, 13 commands and 4
        // separators, with none after the last command.
        if (row.command == MainWindow::SetChangeDirections || row.command == MainWindow::SetScrambleChoices
            || row.command == MainWindow::SetDecreaseSpace || row.command == MainWindow::SetMoveDown)
            expectedMenu << "--";
    }
    QCOMPARE(menu, expectedMenu);
    QCOMPARE(List()->contextMenuPolicy(), Qt::CustomContextMenu);
    // With an internal move, a drop moves the line within the list's model; dragReorders starts
    // from that model move.
    QCOMPARE(List()->dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(List()->defaultDropAction(), Qt::MoveAction);
}

// Sizes and numbers are those expected after the command, currentRow is where the current line
// ends up, and changes tells whether the document may be altered at all.
void TestSetList::commands_data()
{
    QTest::addColumn<MainWindow::SetCommand>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<Sizes>("numbers");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("changes");

    const Sizes same{3, 4, 2};
    const Sizes sameNumbers{1, 4, 8};
    QTest::newRow("regenerate") << MainWindow::SetRegenerate << 1 << same << sameNumbers << 1 << true;
    // With the set of 3 gone, the set of 4 starts at 1 and the set of 2 at 5. The current line
    // stays at row 0, now on the next set.
    QTest::newRow("delete") << MainWindow::SetDelete << 0 << Sizes{4, 2} << Sizes{1, 5} << 0 << true;
    QTest::newRow("free response keeps numbers") << MainWindow::SetToFreeResponse << 1 << same << sameNumbers << 1
                                                 << true;
    QTest::newRow("multiple choice") << MainWindow::SetToMultipleChoice << 2 << same << sameNumbers << 2 << true;
    QTest::newRow("scramble questions") << MainWindow::SetScrambleQuestions << 1 << same << sameNumbers << 1
                                        << true;
    QTest::newRow("scramble choices") << MainWindow::SetScrambleChoices << 0 << same << sameNumbers << 0 << true;
    QTest::newRow("increase space") << MainWindow::SetIncreaseSpace << 1 << same << sameNumbers << 1 << true;
    QTest::newRow("decrease space") << MainWindow::SetDecreaseSpace << 2 << same << sameNumbers << 2 << true;
    // The current line follows the moved set from row 1 to row 0, and the numbers are given out
    // again: 1, 1 + 4 = 5, 5 + 3 = 8.
    QTest::newRow("move up renumbers") << MainWindow::SetMoveUp << 1 << Sizes{4, 3, 2} << Sizes{1, 5, 8} << 0
                                       << true;
    QTest::newRow("move down") << MainWindow::SetMoveDown << 1 << Sizes{3, 2, 4} << Sizes{1, 4, 6} << 2 << true;
    // At either end there is nowhere to go: the document stays unmodified and no undo step is
    // made.
    QTest::newRow("first set up") << MainWindow::SetMoveUp << 0 << same << sameNumbers << 0 << false;
    QTest::newRow("last set down") << MainWindow::SetMoveDown << 2 << same << sameNumbers << 2 << false;
    QTest::newRow("highlight") << MainWindow::SetHighlight << 1 << same << sameNumbers << 1 << false;
}

// Runs one command and compares document, list and window with the row, then adds checks for the
// commands whose effect sizes and numbers cannot show.
void TestSetList::commands()
{
    QFETCH(MainWindow::SetCommand, command);
    QFETCH(int, row);
    QFETCH(Sizes, sizes);
    QFETCH(Sizes, numbers);
    QFETCH(int, currentRow);
    QFETCH(bool, changes);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    MGenerator* set = SetAtIndex(doc, row);
    // Remembers the questions by address for comparison only. After the command the pointers are
    // not followed, as regenerating or deleting may have ended the objects.
    QList<MQuestion*> questions;
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        questions << set->GetQuestionAt(i);

    Run(command, row);

    QCOMPARE(SetSizes(), sizes);
    QCOMPARE(FirstNumbers(), numbers);
    QCOMPARE(List()->count(), sizes.size());
    QCOMPARE(List()->currentRow(), currentRow);
    // Each line carries a pointer to its set in UserRole. Lines and document must agree one for
    // one, or a command on a line would reach another set.
    for (int i = 0; i < List()->count(); ++i)
        QCOMPARE(List()->item(i)->data(Qt::UserRole).value<MGenerator*>(), SetAtIndex(doc, i));
    QCOMPARE(doc->IsModified(), changes);
    QCOMPARE(m_window->isWindowModified(), changes);
    // Regenerating must put new question objects into the same set, so no address from before may
    // turn up again.
    if (command == MainWindow::SetRegenerate) {
        for (int i = 0; i < set->GetQuestionCount(); ++i)
            QVERIFY(!questions.contains(set->GetQuestionAt(i)));
    }
    if (command == MainWindow::SetScrambleQuestions) {
        QList<MQuestion*> now;
        for (int i = 0; i < set->GetQuestionCount(); ++i)
            now << set->GetQuestionAt(i);
        // Compares the lists of pointers, so this is a check of the order, not of the content.
        QVERIFY(now != questions);
    }
    if (command == MainWindow::SetHighlight) {
        QCOMPARE(m_window->screenAssignment()->selectedQuestions(), questions);
    }
    if (changes) {
        // The payload must differ first; otherwise an undo that does nothing would pass as well.
        QVERIFY(SavedPayload() != before);
        VerifyOneUndoStep(before);
    } else {
        QVERIFY(SavedPayload() == before);
        QVERIFY(m_window->IsUndoStackEmpty());
    }
}

// Format 0 means that the row does not check the format; a space of 480 is the starting value.
void TestSetList::formatAndSpaceReachEveryQuestion_data()
{
    QTest::addColumn<QList<MainWindow::SetCommand>>("commands");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("space");
    using Commands = QList<MainWindow::SetCommand>;
    QTest::newRow("free response") << Commands{MainWindow::SetToFreeResponse} << 9 << 480;
    // Goes to free response first, so that the change to multiple choice has something to change.
    QTest::newRow("multiple choice") << Commands{MainWindow::SetToFreeResponse, MainWindow::SetToMultipleChoice}
                                     << 8 << 480;
    QTest::newRow("480 + 144") << Commands{MainWindow::SetIncreaseSpace} << 0 << 624;
    QTest::newRow("480 - 144 - 144") << Commands{MainWindow::SetDecreaseSpace, MainWindow::SetDecreaseSpace} << 0
                                     << 192;
    // The steps are 480, 336, 192, 48, and the fourth would be -96, which is held at 0.
    QTest::newRow("four decreases stop at 0")
        << Commands{MainWindow::SetDecreaseSpace, MainWindow::SetDecreaseSpace, MainWindow::SetDecreaseSpace,
                    MainWindow::SetDecreaseSpace}
        << 0 << 0;
}

// Applies the row's commands one after the other to the second set, then looks at the set's own
// value and at its questions.
void TestSetList::formatAndSpaceReachEveryQuestion()
{
    QFETCH(QList<MainWindow::SetCommand>, commands);
    QFETCH(int, format);
    QFETCH(int, space);
    MDocument* doc = Worksheet();
    for (MainWindow::SetCommand command : commands)
        Run(command, 1);
    MGenerator* set = SetAtIndex(doc, 1);
    // The set's own space is compared only in rows that changed it; the questions are compared in
    // either case.
    if (space != 480)
        QCOMPARE(set->GetSpacePerQuestion(), space);
    for (int i = 0; i < set->GetQuestionCount(); ++i) {
        if (format)
            QCOMPARE(set->GetQuestionAt(i)->GetFormat(), format);
        QCOMPARE(set->GetQuestionAt(i)->GetSpaceAfter(), space);
    }
    // The other sets keep theirs.
    QCOMPARE(SetAtIndex(doc, 0)->GetQuestionAt(0)->GetSpaceAfter(), 480);
}

// The size of the set on the current line tells which line it is, since the row number alone
// cannot: after deleting row 1, row 1 is the former row 2, with 2 questions.
void TestSetList::deleteMovesTheCurrentLine_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("currentSize");
    QTest::newRow("middle: the next line") << QList<int>{3, 4, 2} << 1 << 1 << 2;
    QTest::newRow("last: the line above") << QList<int>{3, 4, 2} << 2 << 1 << 4;
    QTest::newRow("only: no line") << QList<int>{3} << 0 << -1 << 0;
}

// Adds the sets by hand because Worksheet() takes an initializer list, which cannot be made from
// the sizes in a data row.
void TestSetList::deleteMovesTheCurrentLine()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, row);
    QFETCH(int, currentRow);
    QFETCH(int, currentSize);
    MDocument* doc = FreshWorksheet({});
    for (int n : sizes)
        doc->AddSet(StandInSet(n));
    doc->RenumberQuestions();
    doc->SetModified(false);
    Run(MainWindow::SetDelete, row);
    QCOMPARE(List()->currentRow(), currentRow);
    if (currentRow >= 0)
        QCOMPARE(List()->currentItem()->data(Qt::UserRole).value<MGenerator*>()->GetQuestionCount(), currentSize);
    QCOMPARE(doc->GetSets().GetCount(), sizes.size() - 1);
}

void TestSetList::regenerateAndDeleteLetGoOfTheSelection_data()
{
    QTest::addColumn<MainWindow::SetCommand>("command");
    QTest::newRow("regenerate") << MainWindow::SetRegenerate;
    QTest::newRow("delete") << MainWindow::SetDelete;
}

// Selects the whole second set and one question of the first, so the test covers questions that
// the command removes and one that it leaves.
void TestSetList::regenerateAndDeleteLetGoOfTheSelection()
{
    QFETCH(MainWindow::SetCommand, command);
    MDocument* doc = Worksheet();
    MScreenAssignment* view = m_window->screenAssignment();
    view->selectSetExclusive(SetAtIndex(doc, 1));
    view->selectQuestionAdditional(SetAtIndex(doc, 0)->GetQuestionAt(0));
    // Four questions of the second set and one of the first.
    QCOMPARE(view->selectedQuestions().size(), 5);
    Run(command, 1);
    // The whole selection goes, including the question of the first set that the command did not
    // touch.
    QVERIFY(view->selectedQuestions().isEmpty());
    // The view draws again without reaching for what went.
    view->redrawAllPages();
    // Lets the requested redraw take place inside the test, while the questions that went are
    // really gone.
    QCoreApplication::processEvents();
}

// Two questions have just one other order, so each round must swap them. A plain shuffle would
// keep the order about every second time and pass 20 rounds with a chance of roughly one in a
// million.
void TestSetList::scrambleAlwaysChangesTheOrder()
{
    MDocument* doc = Worksheet({2, 1});
    for (int round = 0; round < 20; ++round) {
        MQuestion* first = SetAtIndex(doc, 0)->GetQuestionAt(0);
        Run(MainWindow::SetScrambleQuestions, 0);
        QVERIFY(SetAtIndex(doc, 0)->GetQuestionAt(0) != first);
        // Numbers belong to positions, not to questions: whichever question comes first is number
        // 1.
        QCOMPARE(SetAtIndex(doc, 0)->GetQuestionAt(0)->GetNumber(), 1);
    }
    // The rounds above left changes and undo steps behind; these are cleared before the set with
    // one question is tried.
    doc->SetModified(false);
    m_window->resetUndoHistory();
    const QByteArray before = SavedPayload();
    // One question cannot be reordered, so the command must end without a change and without an
    // undo step.
    Run(MainWindow::SetScrambleQuestions, 1);
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());
    QVERIFY(SavedPayload() == before);
    QCOMPARE(List()->currentRow(), 1);
}

// Goes through the whole enum with no current line. The prompts object is there to record dialogs,
// so a command that asks something before it looks for a set is noticed too.
void TestSetList::noCurrentLineDoesNothing()
{
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    ScriptedPrompts prompts;
    List()->setCurrentRow(-1);
    for (int c = 0; c < MainWindow::SetCommandCount; ++c)
        m_window->questionSetAction(MainWindow::SetCommand(c))->trigger();
    QVERIFY(SavedPayload() == before);
    QVERIFY(!doc->IsModified());
    QVERIFY(prompts.Seen().isEmpty());
    QVERIFY(m_window->screenAssignment()->selectedQuestions().isEmpty());
}

// Plays three visits to the directions dialog: accepted unchanged, accepted with a new text, and
// cancelled. Answers are queued before each Run(), because the dialogs come up during it.
void TestSetList::changeDirections()
{
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    ScriptedPrompts prompts;
    QString shown;
    // Makes an answer for the directions dialog. It notes the text the dialog opened with and
    // replaces it unless the given text is a null QString; an empty but non-null text would clear
    // the field. The text is captured by value, as the returned function is called after edit()
    // has ended.
    auto edit = [&shown](const QString& text) {
        return [&shown, text](QDialog* d) {
            auto* editor = d->findChild<QPlainTextEdit*>("plainTextEdit");
            shown = editor->toPlainText();
            if (!text.isNull())
                editor->setPlainText(text);
            return int(QDialog::Accepted);
        };
    };

    // Unchanged text changes nothing and asks nothing.
    prompts.AnswerDialog(edit(QString()));
    Run(MainWindow::SetChangeDirections, 1);
    QCOMPARE(shown, QString("Answer each question."));
    QVERIFY(!doc->IsModified());
    QCOMPARE(prompts.Seen().size(), 1);

    // The next set shared the old text: asked once, Yes gives it the new text too.
    prompts.AnswerDialog(edit("Simplify."));
    prompts.AnswerButton(QMessageBox::Yes);
    Run(MainWindow::SetChangeDirections, 1);
    QCOMPARE(prompts.Unanswered(), 0);
    // Seen() keeps counting: one dialog from the first visit, then the dialog and the question of
    // the second, which is why the question is at index 2.
    QCOMPARE(prompts.Seen().size(), 3);
    QCOMPARE(prompts.Seen().at(2).title, QString("Shared Directions"));
    // The first set had the same old text but lies before the edited one, so it keeps it and is
    // not part of the question.
    QCOMPARE(SetAtIndex(doc, 0)->GetDirections(), CString("Answer each question."));
    QCOMPARE(SetAtIndex(doc, 1)->GetDirections(), CString("Simplify."));
    QCOMPARE(SetAtIndex(doc, 2)->GetDirections(), CString("Simplify."));
    QCOMPARE(FirstNumbers(), (Sizes{1, 4, 8}));
    VerifyOneUndoStep(before);

    // A cancelled dialog changes nothing.
    prompts.AnswerDialog(int(QDialog::Rejected));
    Run(MainWindow::SetChangeDirections, 0);
    QVERIFY(SavedPayload() == before);
}

// Results 1 and 0 are QDialog::Accepted and QDialog::Rejected. The size is that of the second set
// afterwards: 5 when the new quantity is taken, 4 when it is not.
void TestSetList::modifyRunsTheOptionDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("byActivation");
    QTest::addColumn<int>("size");
    QTest::newRow("OK from the menu") << 1 << false << 5;
    QTest::newRow("OK by activating the line") << 1 << true << 5;
    QTest::newRow("cancel") << 0 << false << 4;
}

// Builds sets of 3, 4 and 2, of which the middle one has an option dialog, and opens that dialog
// either by the command or by activating the line.
void TestSetList::modifyRunsTheOptionDialog()
{
    QFETCH(int, result);
    QFETCH(bool, byActivation);
    QFETCH(int, size);
    MDocument* doc = FreshWorksheet({3});
    StandInTopic* edited = StandInSet(4);
    edited->AttachOptionDialog();
    edited->SetTable({1, 2, 3, 4, 5, 6, 7, 8});
    doc->AddSet(edited);
    doc->AddSet(StandInSet(2));
    doc->SetAnswersRevealed(doc->AreAnswersRevealed());
    doc->RenumberQuestions();
    doc->SetModified(false);
    m_window->resetUndoHistory();
    const QByteArray before = SavedPayload();

    ScriptedPrompts prompts;
    CString button;
    // Starts at a value the dialog is not expected to show, so the comparison with 4 fails if the
    // answer never ran.
    int preset = -2;
    prompts.AnswerDialog([&](QDialog* d) {
        auto* options = static_cast<MQueryOptions*>(d);
        // The label and quantity are read before anything is changed: they show what the dialog
        // was opened with, namely the current size of the set.
        button = options->m_addContinueLabel;
        preset = options->m_quantity;
        // Sets the member and the input field alike, so the 5 holds whether or not the dialog
        // reads the field again on closing.
        options->m_quantity = 5;
        if (auto* quantity = d->findChild<QLineEdit*>("quantity"))
            quantity->setText("5");
        return result;
    });
    List()->setCurrentRow(1);
    if (byActivation)
        emit List()->itemActivated(List()->currentItem());
    else
        m_window->questionSetAction(MainWindow::SetModify)->trigger();

    QCOMPARE(prompts.Unanswered(), 0);
    // In a Qt button text, && stands for one visible ampersand.
    QCOMPARE(button, CString("Edit && Continue"));
    QCOMPARE(preset, 4);
    QCOMPARE(SetSizes(), (Sizes{3, size, 2}));
    if (result == 1) {
        // The set grew from 4 to 5 questions, so the third set now starts at 4 + 5 = 9.
        QCOMPARE(FirstNumbers(), (Sizes{1, 4, 9}));
        QVERIFY(doc->IsModified());
        VerifyOneUndoStep(before);
    } else {
        QVERIFY(!doc->IsModified());
        QVERIFY(SavedPayload() == before);
        QVERIFY(m_window->IsUndoStackEmpty());
    }
}

// Up is off on the first line and down on the last; scrambling needs more than one question; a
// read-only set can be moved but not modified, regenerated or scrambled.
void TestSetList::contextMenuStates_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QList<bool>>("enabled"); // modify, regenerate, scramble questions, up, down
    QTest::newRow("first line") << QList<int>{3, 4, 2} << 0 << false << QList<bool>{true, true, true, false, true};
    QTest::newRow("middle line") << QList<int>{3, 4, 2} << 1 << false << QList<bool>{true, true, true, true, true};
    QTest::newRow("last line") << QList<int>{3, 4, 2} << 2 << false << QList<bool>{true, true, true, true, false};
    QTest::newRow("one question") << QList<int>{3, 1} << 1 << false << QList<bool>{true, true, false, true, false};
    QTest::newRow("only line") << QList<int>{3} << 0 << false << QList<bool>{true, true, true, false, false};
    QTest::newRow("read-only set") << QList<int>{3, 4} << 1 << true << QList<bool>{false, false, false, true, false};
}

void TestSetList::contextMenuStates()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, row);
    QFETCH(bool, readOnly);
    QFETCH(QList<bool>, enabled);
    MDocument* doc = FreshWorksheet({});
    for (int i = 0; i < sizes.size(); ++i) {
        if (readOnly && i == row) {
            auto* set = new MReadOnlyGenerator;
            // Its empty questions are refused: the set stays empty.
            for (int k = 0; k < sizes.at(i); ++k) {
                // A question that AddQuestion refuses still belongs to the caller, so it is
                // deleted here.
                MQuestion* q = set->CreateQuestion();
                if (!set->AddQuestion(q))
                    delete q;
            }
            doc->AddSet(set);
        } else {
            doc->AddSet(StandInSet(sizes.at(i)));
        }
    }
    doc->RenumberQuestions();
    doc->SetModified(false);

    const QList<MainWindow::SetCommand> watched{MainWindow::SetModify, MainWindow::SetRegenerate,
                                                MainWindow::SetScrambleQuestions, MainWindow::SetMoveUp,
                                                MainWindow::SetMoveDown};
    QList<bool> seen;
    bool menuShown = false;
    // Opening the menu blocks until it closes, so the timer runs inside the menu's own event loop.
    // The states must be read there, because some are put back once the menu is gone, and the
    // popup must be closed there, or the call below would not return.
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        menuShown = popup == m_window->questionSetMenu();
        for (MainWindow::SetCommand command : watched)
            seen << m_window->questionSetAction(command)->isEnabled();
        if (popup)
            popup->close();
    });
    const QPoint at = List()->visualItemRect(List()->item(row)).center();
    QVERIFY(QMetaObject::invokeMethod(m_window, "questionSetContextMenu", Q_ARG(QPoint, at)));
    QVERIFY(menuShown);
    QCOMPARE(seen, enabled);
    // The menu makes the line under the pointer current, which is how its commands know their set.
    QCOMPARE(List()->currentRow(), row);
    // Up, down and scramble come back for the shortcuts; the edit pair keeps the menu's state.
    QVERIFY(m_window->questionSetAction(MainWindow::SetMoveUp)->isEnabled());
    QVERIFY(m_window->questionSetAction(MainWindow::SetMoveDown)->isEnabled());
    QVERIFY(m_window->questionSetAction(MainWindow::SetScrambleQuestions)->isEnabled());
    QCOMPARE(m_window->questionSetAction(MainWindow::SetModify)->isEnabled(), !readOnly);
}

void TestSetList::contextMenuNotOnEmptySpace()
{
    Worksheet();
    bool menuShown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    // A point near the lower edge of the list; the next check makes sure that the three lines do
    // not reach down to it.
    const QPoint below(5, List()->viewport()->height() - 3);
    QVERIFY(!List()->itemAt(below));
    QVERIFY(QMetaObject::invokeMethod(m_window, "questionSetContextMenu", Q_ARG(QPoint, below)));
    // No menu opened a loop of its own, so the timer has not fired yet. It runs now, which gives
    // menuShown its meaning and keeps the callback from using local variables after the function
    // has returned.
    QCoreApplication::processEvents();
    QVERIFY(!menuShown);
}

// The list still shows three lines while the document has only two sets, so the second line points
// at a set the document does not know.
void TestSetList::contextMenuNotForASetTheDocumentLetGo()
{
    MDocument* doc = Worksheet();
    // The document lets go of the second set behind the list's back: its line is stale.
    CObList& sets = doc->GetSets();
    POSITION second = sets.FindIndex(1);
    // Holds the set while it is outside the document and frees it if a check ends the test early.
    // RemoveAt only takes the node out of the list and does not delete the set.
    std::unique_ptr<MGenerator> gone(static_cast<MGenerator*>(sets.GetAt(second)));
    sets.RemoveAt(second);
    bool menuShown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    const QPoint at = List()->visualItemRect(List()->item(1)).center();
    QVERIFY(QMetaObject::invokeMethod(m_window, "questionSetContextMenu", Q_ARG(QPoint, at)));
    // Runs the pending timer even though no menu came, before the next one is started.
    QCoreApplication::processEvents();
    QVERIFY(!menuShown);
    // Given back, the line is trusted again and its menu comes.
    sets.InsertAfter(sets.GetHeadPosition(), gone.release());
    // menuShown is still false from the first attempt. No processEvents is needed this time, since
    // the open menu runs the timer itself.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    QVERIFY(QMetaObject::invokeMethod(m_window, "questionSetContextMenu", Q_ARG(QPoint, at)));
    QVERIFY(menuShown);
}

// Shift replaces the selection by the set's questions, and Ctrl together with Shift adds them to
// it. Without Shift the click only moves the current line and question 1 stays selected.
void TestSetList::clicks_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("selected"); // question numbers, after question 1 was selected
    QTest::newRow("shift") << int(Qt::ShiftModifier) << QList<int>{4, 5, 6, 7};
    QTest::newRow("shift and ctrl add") << int(Qt::ShiftModifier | Qt::ControlModifier) << QList<int>{1, 4, 5, 6, 7};
    QTest::newRow("plain click") << int(Qt::NoModifier) << QList<int>{1};
    QTest::newRow("ctrl alone") << int(Qt::ControlModifier) << QList<int>{1};
}

void TestSetList::clicks()
{
    QFETCH(int, modifiers);
    QFETCH(QList<int>, selected);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    MScreenAssignment* view = m_window->screenAssignment();
    view->selectQuestionExclusive(SetAtIndex(doc, 0)->GetQuestionAt(0));
    List()->setCurrentRow(0);
    const QPoint at = List()->visualItemRect(List()->item(1)).center();
    // The click goes to the viewport, the widget inside an item view that receives the mouse
    // events; the item rectangle is in its coordinates.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
    QCOMPARE(List()->currentRow(), 1);
    QList<int> numbers = SelectedNumbers(view);
    // The order of selecting is of no interest here, so the numbers are sorted before comparing.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, selected);
    QVERIFY(!doc->IsModified());
    QVERIFY(SavedPayload() == before);
    QVERIFY(m_window->IsUndoStackEmpty());
}

// The target row is counted while the line is still in its old place. Moving row 0 to 3 in 3, 4, 2
// means behind the last line and gives 4, 2, 3; with three lines, 3 is the highest target.
void TestSetList::dragReorders_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // the row the line is dropped before, as the list reports it
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<Sizes>("numbers");
    QTest::newRow("third line above the first") << 2 << 0 << Sizes{2, 3, 4} << Sizes{1, 3, 6};
    QTest::newRow("first line below the third") << 0 << 3 << Sizes{4, 2, 3} << Sizes{1, 5, 7};
    QTest::newRow("first line below the second") << 0 << 2 << Sizes{4, 3, 2} << Sizes{1, 5, 8};
    QTest::newRow("second line to the end") << 1 << 3 << Sizes{3, 2, 4} << Sizes{1, 4, 6};
}

// Moves a line in the list's model and expects the document to follow, with numbers given out
// again.
void TestSetList::dragReorders()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Sizes, sizes);
    QFETCH(Sizes, numbers);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    MGenerator* dragged = SetAtIndex(doc, from);
    List()->setCurrentRow(from);
    // The move a drop makes in the list: the list's model moves the line and reports it.
    QVERIFY(List()->model()->moveRow(QModelIndex(), from, QModelIndex(), to));
    QCOMPARE(SetSizes(), sizes);
    QCOMPARE(FirstNumbers(), numbers);
    // The line has already moved when the report arrives, so only the document may be reordered;
    // moving the line again would break this match.
    for (int i = 0; i < List()->count(); ++i)
        QCOMPARE(List()->item(i)->data(Qt::UserRole).value<MGenerator*>(), SetAtIndex(doc, i));
    QCOMPARE(List()->currentItem()->data(Qt::UserRole).value<MGenerator*>(), dragged);
    QVERIFY(doc->IsModified());
    VerifyOneUndoStep(before);
}

void TestSetList::impossibleDragReportsChangeNothing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("destination");
    QTest::newRow("source past the end") << 3 << 0;
    QTest::newRow("negative source") << -1 << 2;
    QTest::newRow("destination past the end") << 0 << 4;
    QTest::newRow("negative destination") << 1 << -1;
    QTest::newRow("onto itself") << 1 << 1;
    QTest::newRow("just after itself") << 1 << 2;
}

void TestSetList::impossibleDragReportsChangeNothing()
{
    QFETCH(int, start);
    QFETCH(int, destination);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    List()->setCurrentRow(0);
    // Calls the slot directly with the arguments of the model's rowsMoved signal, because the
    // model would not report such moves itself. Start is passed twice, as first and last row, for
    // a single line.
    QVERIFY(QMetaObject::invokeMethod(m_window, "onSetDragAndDrop", Q_ARG(QModelIndex, QModelIndex()),
                                      Q_ARG(int, start), Q_ARG(int, start), Q_ARG(QModelIndex, QModelIndex()),
                                      Q_ARG(int, destination)));
    QVERIFY(SavedPayload() == before);
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());
    QCOMPARE(List()->count(), 3);
    for (int i = 0; i < List()->count(); ++i)
        QCOMPARE(List()->item(i)->data(Qt::UserRole).value<MGenerator*>(), SetAtIndex(doc, i));
}

// Format 0 again means not checked. The keys are pressed with Alt while the second line is
// current, so Up gives 4, 3, 2 and Delete leaves 3, 2.
void TestSetList::shortcutsReachTheCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("space");
    QTest::newRow("Alt+F, the File menu's letter too") << int(Qt::Key_F) << Sizes{3, 4, 2} << 9 << 480;
    QTest::newRow("Alt+M") << int(Qt::Key_M) << Sizes{3, 4, 2} << 8 << 480;
    QTest::newRow("Alt++") << int(Qt::Key_Plus) << Sizes{3, 4, 2} << 0 << 624;
    QTest::newRow("Alt+=") << int(Qt::Key_Equal) << Sizes{3, 4, 2} << 0 << 624;
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << Sizes{4, 3, 2} << 0 << 480;
    QTest::newRow("Alt+Delete") << int(Qt::Key_Delete) << Sizes{3, 2} << 0 << 480;
}

void TestSetList::shortcutsReachTheCommands()
{
    QFETCH(int, key);
    QFETCH(Sizes, sizes);
    QFETCH(int, format);
    QFETCH(int, space);
    MDocument* doc = Worksheet();
    MGenerator* set = SetAtIndex(doc, 1);
    // Starts the set as free response, so that format 8 afterwards can only come from the
    // shortcut.
    if (format == 8)
        set->SetQuestionFormat(9);
    // Shortcuts need the active window, so the key is sent only after the window has become
    // active.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    List()->setFocus();
    List()->setCurrentRow(1);
    QTest::keyClick(m_window, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(SetSizes(), sizes);
    // With two sets left the second one was deleted, and the pointer to it must not be followed
    // any more.
    if (sizes.size() == 3) {
        if (format)
            QCOMPARE(set->GetQuestionAt(0)->GetFormat(), format);
        QCOMPARE(set->GetQuestionAt(0)->GetSpaceAfter(), space);
    }
    QVERIFY(doc->IsModified());
}

WS_TEST_MAIN(TestSetList)
#include "tst_SetList.moc"

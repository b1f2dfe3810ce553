// Tests of the commands on the whole worksheet in the real window: undo steps, length, page setup, numbering,
// undo and redo with a selection, help and the dialogs other layers supply.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "ScriptedBrowser.h"
#include "ScriptedPrintDialogs.h"
#include "ScriptedPrompts.h"

#include "MDifferentialsGenerator.h"
#include "MDifferentiationPowerRuleGenerator.h"
#include "MSuppliedDialogs.h"
#include "MTopicFieldTable.h"
#include "OpenHelpPage.h"
#include "ui_MainWindow.h"

#include <QtGui/QPageLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

// Drives worksheet commands in one real main window and checks what they do to the current
// document, its modified mark and the undo history. The window opens once; init() resets
// preferences, supplied dialogs, selection and zoom before each test, and Worksheet() or
// PowerRuleAndDifferentials() then refills the document and clears the history. Commands run by
// slot name, action or button, while scripted prompts, print dialogs and browsers give answers
// queued beforehand. Results are mostly judged by comparing the saved form of the worksheet before
// the command, after it and after undo. QMarginsF is declared a metatype so that test rows can
// carry margins.
Q_DECLARE_METATYPE(QMarginsF)

namespace {

// Expected value for Formats(): RepeatedW(9, 8) is nine eights, one for each question of the 3 + 4
// + 2 worksheet.
QList<int> RepeatedW(int count, int value)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

// What a row of the command table does, and how its effect shows.
struct WorksheetCommandCase
{
    const char* name;
    // Also decides what is expected of the history: true asks for exactly one undo step, false for
    // an empty undo stack.
    bool marksModified;
    // Queues whatever answers the command will ask for and then starts it; the prompts are served
    // while the command is still running.
    std::function<void(MainWindow*, ScriptedPrompts&)> run;
    // Evaluated after run has returned. Rows whose result has no simple measure return true and
    // rely on the modified mark and undo checks alone.
    std::function<bool(MDocument*)> effect;
};

// One entry per question in worksheet order, across the sets. Comparing with a list of fixed
// length therefore also catches a lost or added question.
QList<int32_t> Formats(MDocument* doc)
{
    QList<int32_t> formats;
    for (POSITION pos = doc->GetSets().GetHeadPosition(); pos; pos = pos->next) {
        // The list hands out a base class pointer, and the cast is unchecked: it relies on the
        // document's sets all being generators.
        auto* set = static_cast<MGenerator*>(doc->GetSets().GetAt(pos));
        for (int i = 0; i < set->GetQuestionCount(); ++i)
            formats << set->GetQuestionAt(i)->GetFormat();
    }
    return formats;
}

// Carries the state from a row's run to its effect, which are separate functions without captures.
bool g_answersBefore = false;

bool Invoke(MainWindow* window, const char* slot)
{
    // Calls the slot by name, so it need not be public. Window and test share a thread, so the
    // call is direct and returns only when the command, with any prompt it shows, is done.
    return QMetaObject::invokeMethod(window, slot);
}

const QList<WorksheetCommandCase>& CommandCases()
{
    // Built on the first call and kept, so the references handed out stay valid. Test rows pass an
    // index into this list instead of the functions themselves.
    static const QList<WorksheetCommandCase> cases = {
        {"show answers", false,
         [](MainWindow* w, ScriptedPrompts&) {
             // Noted before the command runs, because the effect is a toggle and can only be
             // judged against the earlier state.
             g_answersBefore = MDocument::Current()->AreAnswersRevealed();
             Invoke(w, "on_actionToggleAnswers_triggered");
         },
         [](MDocument* doc) { return doc->AreAnswersRevealed() != g_answersBefore; }},
        {"punch holes", false, [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionPunchHoles_triggered"); },
         [](MDocument*) { return MPreferences::Current()->m_showPunchHoles == 0; }},
        {"highlight a set", false,
         [](MainWindow* w, ScriptedPrompts&) {
             // The action works on the current set, so the second one is made current first.
             // Highlighting changes the view and not the worksheet, hence no undo step.
             w->form()->currentGenerators->setCurrentRow(1);
             w->questionSetAction(MainWindow::SetHighlight)->trigger();
         },
         [](MDocument*) { return true; }},
        {"click a question", false,
         [](MainWindow* w, ScriptedPrompts&) {
             QTest::mouseClick(w->screenAssignment(), Qt::LeftButton, Qt::NoModifier,
                               QuestionCentre(w->screenAssignment(), MDocument::Current()->FindQuestionByNumber(2)));
         },
         [](MDocument*) { return true; }},
        {"zoom", false, [](MainWindow* w, ScriptedPrompts&) { w->zoomCombo()->setCurrentIndex(0); },
         [](MDocument*) { return true; }},
        {"all free response", true,
         [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionAllFreeResponse_triggered"); },
         [](MDocument* doc) { return Formats(doc) == RepeatedW(9, 9); }},
        {"all multiple choice", true,
         [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionAllMultipleChoice_triggered"); },
         [](MDocument* doc) { return Formats(doc) == RepeatedW(9, 8); }},
        {"scramble choices", true,
         [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionScrambleChoices_triggered"); },
         [](MDocument*) { return true; }},
        {"scramble questions", true,
         [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionScrambleQuestions_triggered"); },
         [](MDocument* doc) { return doc->GetQuestionCount() == 9; }},
        {"heading accepted unchanged", true,
         [](MainWindow* w, ScriptedPrompts& prompts) {
             // Queued before the command starts, since the dialog blocks inside it. The value 1 is
             // QDialog's accepted result; accepting counts as a change even though no text was
             // edited.
             prompts.AnswerDialog(1);
             Invoke(w, "on_actionModifyHeading_triggered");
         },
         [](MDocument*) { return true; }},
        {"heading cancelled", false,
         [](MainWindow* w, ScriptedPrompts& prompts) {
             // The value 0 is QDialog's rejected result; a cancelled heading must leave neither a
             // modified mark nor an undo step.
             prompts.AnswerDialog(0);
             Invoke(w, "on_actionModifyHeading_triggered");
         },
         [](MDocument*) { return true; }},
        {"regenerate all", true,
         [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionRegenerateAll_triggered"); },
         [](MDocument* doc) { return doc->GetQuestionCount() == 9 && doc->FindQuestionByNumber(9); }},
        {"starting number", true,
         [](MainWindow* w, ScriptedPrompts& prompts) {
             // Nine questions starting at 20 end at 28, and the effect looks up both ends.
             prompts.AnswerInt(20);
             Invoke(w, "on_actionStartingNumber_triggered");
         },
         [](MDocument* doc) { return doc->FindQuestionByNumber(20) && doc->FindQuestionByNumber(28); }},
        {"starting number cancelled", false,
         [](MainWindow* w, ScriptedPrompts& prompts) {
             // The false makes the prompt report a cancel, so the 20 must be ignored and the first
             // number stays 1.
             prompts.AnswerInt(20, false);
             Invoke(w, "on_actionStartingNumber_triggered");
         },
         [](MDocument* doc) { return doc->GetStartNumber() == 1; }},
        {"desired length", true,
         [](MainWindow* w, ScriptedPrompts&) {
             // The button is picked by its caption and by having a menu, and the menu entry by its
             // data value 2. The measured length must then lie within 0.2 of two pages.
             for (QPushButton* button : w->findChildren<QPushButton*>()) {
                 if (button->text() != "Desired Length" || !button->menu())
                     continue;
                 for (QAction* a : button->menu()->actions()) {
                     if (a->data().toInt() == 2)
                         a->trigger();
                 }
             }
         },
         [](MDocument* doc) { return std::fabs(doc->MeasurePageCount(false, false) - 2.0) < 0.2; }},
        {"respace", true, [](MainWindow* w, ScriptedPrompts&) { Invoke(w, "on_actionRespace_triggered"); },
         [](MDocument*) { return true; }},
        {"one page longer", true, [](MainWindow* w, ScriptedPrompts&) { w->form()->onePageLonger->click(); },
         [](MDocument*) { return true; }},
        {"one page shorter", true, [](MainWindow* w, ScriptedPrompts&) { w->form()->onePageShorter->click(); },
         [](MDocument*) { return true; }},
        {"two columns", true, [](MainWindow* w, ScriptedPrompts&) { w->columnsCombo()->setCurrentIndex(1); },
         [](MDocument* doc) { return doc->GetNumColumns() == 2; }},
    };
    return cases;
}

} // namespace

class TestWorksheetCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void commandsAndUndoSteps_data();
    void commandsAndUndoSteps();
    void pageLengthTargets_data();
    void pageLengthTargets();
    void onePageShorterAtOnePageRemovesTheSpace();
    void startingNumberKeepsToItsRange_data();
    void startingNumberKeepsToItsRange();
    void pageSetupStoresTwips_data();
    void pageSetupStoresTwips();
    void pageSetupRefusesWhatTheWorksheetCannotUse_data();
    void pageSetupRefusesWhatTheWorksheetCannotUse();
    void undoOfAPaperChangeResizesThePages();
    void undoAndRedoWithQuestionsSelected_data();
    void undoAndRedoWithQuestionsSelected();
    void undoWithNothingToUndoStillRefreshes();
    void respaceAfterADeletion_data();
    void respaceAfterADeletion();
    void helpPages_data();
    void helpPages();
    void suppliedCommands();

private:
    // Sets of 3, 4 and 2 questions, shown, unmodified, with no undo history.
    MDocument* Worksheet(std::initializer_list<int> sizes = {3, 4, 2}, int32_t space = 480);
    MScreenAssignment* View() const { return m_window->screenAssignment(); }
    int UndoSteps();
    // Eight power rule questions in multiple choice and four differentials in free response, in two
    // columns, shown, unmodified, with no undo history.
    MDocument* PowerRuleAndDifferentials();
    // The worksheet numbered and shown, unmodified, with no undo history.
    MDocument* Settled(MDocument* doc);

    // One window serves all the tests. State left in it or in the document is removed by init()
    // and by the functions that build a worksheet.
    MainWindow* m_window = nullptr;
};

// The globals are started before the window is made. If either fails, QtTest runs none of the
// tests, so they can use m_window without a check.
void TestWorksheetCommands::initTestCase()
{
    StartShellGlobals();
    QVERIFY(OpenFreshWindow(m_window, QSize(1200, 900)));
}

void TestWorksheetCommands::cleanupTestCase()
{
    CloseFreshWindow(m_window);
}

// QtTest calls this before each test function and each of its data rows, so a preference or zoom
// changed by one row does not reach the next.
void TestWorksheetCommands::init()
{
    MPreferences::Current()->SetDefaults();
    // A known starting value: the punch holes row expects its toggle to turn this 1 into 0.
    MPreferences::Current()->m_showPunchHoles = 1;
    // A default-constructed value drops the dialogs that a test has supplied, so the commands that
    // need them start out disabled.
    MSuppliedDialogs::Current() = MSuppliedDialogs();
    View()->forgetSelection();
    // The row is found by its data, 100, and not by position; the zoom row of the command table
    // leaves the box on row 0.
    m_window->zoomCombo()->setCurrentIndex(m_window->zoomCombo()->findData(100));
}

MDocument* TestWorksheetCommands::Worksheet(std::initializer_list<int> sizes, int32_t space)
{
    // The selection names questions, and the new worksheet replaces them, so it is dropped first.
    View()->forgetSelection();
    MDocument* doc = FreshWorksheet(sizes, space);
    // Earlier commands may have changed the numbering or the columns, so both are set back
    // explicitly.
    doc->SetStartNumber(1);
    doc->SetNumColumns(1);
    return Settled(doc);
}

MDocument* TestWorksheetCommands::Settled(MDocument* doc)
{
    doc->RenumberQuestions();
    // The mark and the history are cleared after all the setup, so whatever is recorded later
    // comes from the command under test. The actions are updated last because they reflect both.
    doc->SetModified(false);
    m_window->resetUndoHistory();
    m_window->updateActions();
    // Lets pending layout and paint events run now and not in the middle of the test.
    QCoreApplication::processEvents();
    return doc;
}

// Undoes everything there is, counting the steps.
int TestWorksheetCommands::UndoSteps()
{
    // Leaves the document as it was before the oldest recorded step. The limit of ten ends the
    // loop if the stack never empties; callers that expect 1 then fail instead of hanging.
    int steps = 0;
    while (!m_window->IsUndoStackEmpty() && steps < 10) {
        QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered");
        ++steps;
    }
    return steps;
}

MDocument* TestWorksheetCommands::PowerRuleAndDifferentials()
{
    View()->forgetSelection();
    MDocument* doc = MDocument::Current();
    // A fixed seed makes questions drawn with std::rand() the same on each run;
    // respaceAfterADeletion() depends on exact lengths.
    std::srand(7);
    doc->Reset();
    // The question type is set before the questions are generated, so that they are made in that
    // form. The set is then passed to the document, and the test does not delete it.
    auto add = [doc](MTopicGenerator* set, int count, bool multipleChoice) {
        set->m_settings.SetInt(MTopicFieldTable::QuestionTypeField, multipleChoice ? 1 : 0);
        set->GenerateQuestions(count, false, true);
        doc->AddSet(set);
    };
    add(new MDifferentiationPowerRuleGenerator, 8, true);
    add(new MDifferentialsGenerator, 4, false);
    doc->SetNumColumns(2);
    // The questions show answers as the worksheet does, as a topic's new questions would.
    doc->SetAnswersRevealed(doc->AreAnswersRevealed());
    return Settled(doc);
}

void TestWorksheetCommands::commandsAndUndoSteps_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < CommandCases().size(); ++i)
        QTest::newRow(CommandCases().at(i).name) << i;
}

// Runs one row of the command table and checks effect, modified mark and history. For a command
// that changes the worksheet, undoing must bring back exactly the saved bytes from before it.
void TestWorksheetCommands::commandsAndUndoSteps()
{
    QFETCH(int, row);
    const WorksheetCommandCase& c = CommandCases().at(row);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    const bool answersBefore = doc->AreAnswersRevealed();
    {
        // The block ends the scripted prompts before the undo starts, so undoing cannot use up an
        // answer.
        ScriptedPrompts prompts;
        c.run(m_window, prompts);
        // No answer may be left over: a command that never showed its prompt fails here.
        QCOMPARE(prompts.Pending(), 0);
    }
    QVERIFY(c.effect(doc));
    QCOMPARE(doc->IsModified(), c.marksModified);
    QCOMPARE(m_window->isWindowModified(), c.marksModified);
    if (!c.marksModified) {
        QVERIFY(m_window->IsUndoStackEmpty());
        // The answers stay as the command left them unless they are put back, and undo cannot do
        // it because view commands record no step.
        doc->SetAnswersRevealed(answersBefore);
        return;
    }
    QVERIFY(m_window->form()->actionUndo->isEnabled());
    // However many questions a command touches, the user takes it back with a single undo.
    QCOMPARE(UndoSteps(), 1);
    QVERIFY(SavedPayload() == before);
    QVERIFY(m_window->form()->actionRedo->isEnabled());
}

// Page count, then the whole number of pages that one page shorter and one page longer aim for.
// The rows sit close to the points where a target changes.
void TestWorksheetCommands::pageLengthTargets_data()
{
    QTest::addColumn<double>("pages");
    QTest::addColumn<int>("shorter");
    QTest::addColumn<int>("longer");
    QTest::newRow("3.2") << 3.2 << 3 << 4;
    // A last page this full counts as used up: 3.98 aims for 5, since going to 4 would hardly
    // change anything. The switch lies between the rows 3.96, which aims for 4, and 3.97.
    QTest::newRow("3.98 nearly fills its page") << 3.98 << 3 << 5;
    QTest::newRow("3.97") << 3.97 << 3 << 5;
    QTest::newRow("3.96 is not nearly full") << 3.96 << 3 << 4;
    QTest::newRow("exactly 3") << 3.0 << 3 << 3;
    QTest::newRow("2.5 rounds up") << 2.5 << 2 << 3;
    QTest::newRow("1.01") << 1.01 << 1 << 2;
    // From one page downwards the shorter target is 0, which stands for removing the space and not
    // for a length that could be reached.
    QTest::newRow("exactly 1") << 1.0 << 0 << 1;
    QTest::newRow("0.98") << 0.98 << 0 << 2;
    QTest::newRow("0.4") << 0.4 << 0 << 1;
}

void TestWorksheetCommands::pageLengthTargets()
{
    QFETCH(double, pages);
    QFETCH(int, shorter);
    QFETCH(int, longer);
    QCOMPARE(MainWindow::OnePageShorterTarget(pages), shorter);
    QCOMPARE(MainWindow::OnePageLongerTarget(pages), longer);
}

// A worksheet of at most one page has no shorter page count to aim for, so the command takes away
// all the space after the questions. The button must then be disabled, as a further click could
// change nothing.
void TestWorksheetCommands::onePageShorterAtOnePageRemovesTheSpace()
{
    MDocument* doc = Worksheet({2, 1}, 720);
    QVERIFY(doc->MeasurePageCount(false, false) <= 1.0);
    // The buttons' enabled state is computed here and not on each query, so it is brought up to
    // date before it is read.
    m_window->updateActions();
    QVERIFY(m_window->form()->onePageShorter->isEnabled());
    m_window->form()->onePageShorter->click();
    QCOMPARE(doc->GetCommonSpaceAfter(), 0);
    QVERIFY(doc->IsModified());
    // Nothing left to take away.
    QVERIFY(!m_window->form()->onePageShorter->isEnabled());
}

// Typed numbers are limited to 1 to 999: 0 and -5 become 1, and 1000 becomes 999.
void TestWorksheetCommands::startingNumberKeepsToItsRange_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("first");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("999") << 999 << 999;
    QTest::newRow("1000") << 1000 << 999;
    QTest::newRow("-5") << -5 << 1;
}

void TestWorksheetCommands::startingNumberKeepsToItsRange()
{
    QFETCH(int, typed);
    QFETCH(int, first);
    MDocument* doc = Worksheet();
    ScriptedPrompts prompts;
    prompts.AnswerInt(typed);
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionStartingNumber_triggered"));
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().title, QString("Starting Number"));
    QCOMPARE(prompts.Seen().first().text, QString("Enter number for first question"));
    QCOMPARE(doc->GetStartNumber(), first);
    // Every question follows the new first number.
    QCOMPARE(SetAtIndex(doc, 0)->GetQuestionAt(0)->GetNumber(), first);
    // The second question of the third set is the ninth: 3 + 4 + 2. Only the first number is
    // limited, so with 999 this one is 1007.
    QCOMPARE(SetAtIndex(doc, 2)->GetQuestionAt(1)->GetNumber(), first + 8);
}

// Margins go in as inches and are stored as twips, 1440 to the inch: 0.75 gives 1080. The four
// different values of the A4 row show that left, top, right and bottom are not mixed up.
void TestWorksheetCommands::pageSetupStoresTwips_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QMarginsF>("inches");
    QTest::addColumn<QList<int>>("twips");
    QTest::newRow("letter, three quarters of an inch") << int(QPageSize::Letter) << 0 << QMarginsF(0.75, 0.75, 0.75, 0.75)
                                                       << QList<int>({1080, 1080, 1080, 1080});
    QTest::newRow("A4 landscape") << int(QPageSize::A4) << 1 << QMarginsF(0.5, 1.0, 0.25, 2.0)
                                  << QList<int>({720, 1440, 360, 2880});
    QTest::newRow("legal, halves away from zero") << int(QPageSize::Legal) << 0
                                                  << QMarginsF(0.3, 0.6, 0.9, 1.2) << QList<int>({432, 864, 1296, 1728});
}

void TestWorksheetCommands::pageSetupStoresTwips()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QMarginsF, inches);
    QFETCH(QList<int>, twips);
    MDocument* doc = Worksheet();
    // A copy and not a reference, because the command overwrites the document's margins and the
    // old ones are needed after the undo.
    const CRect oldMargins = doc->GetMargins();
    ScriptedPrintDialogs dialogs(QDir::temp().filePath("unused-page-setup.pdf"));
    // The page layout the scripted dialog will return, as if the user had chosen it and pressed
    // OK.
    dialogs.AnswerPageSetup(QPageLayout(QPageSize(QPageSize::PageSizeId(paper)),
                                        orientation ? QPageLayout::Landscape : QPageLayout::Portrait, inches,
                                        QPageLayout::Inch));
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPageSetup_triggered"));
    // The dialog opened on the worksheet's page.
    QCOMPARE(dialogs.PageSetupsOffered().size(), 1);
    const QPageLayout offered = dialogs.PageSetupsOffered().first();
    QCOMPARE(int(offered.pageSize().id()), int(QPageSize::Letter));
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
    // The tolerance of a thousandth of an inch, about 1.4 twips, allows for rounding between twips
    // and the page layout's units.
    QVERIFY(std::fabs(offered.margins(QPageLayout::Inch).left() - oldMargins.left / 1440.0) < 1e-3);
    QVERIFY(std::fabs(offered.margins(QPageLayout::Inch).bottom() - oldMargins.bottom / 1440.0) < 1e-3);

    QCOMPARE(doc->GetPaperSize(), paper);
    QCOMPARE(doc->GetOrientation(), orientation);
    const CRect& stored = doc->GetMargins();
    QCOMPARE(QList<int>({stored.left, stored.top, stored.right, stored.bottom}),
             twips);
    QVERIFY(doc->IsModified());
    // Paper, orientation and margins are changed together and must come back together in one step.
    QCOMPARE(UndoSteps(), 1);
    QCOMPARE(doc->GetPaperSize(), int32_t(QPageSize::Letter));
    QCOMPARE(doc->GetMargins().left, oldMargins.left);
}

// Two layouts that must be refused with one warning and a cancelled dialog that must stay silent.
// A4 landscape is about 11.7 inches wide, so margins of 5.5 on both sides leave roughly 0.7 inch
// for the questions.
void TestWorksheetCommands::pageSetupRefusesWhatTheWorksheetCannotUse_data()
{
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("warnings");
    QTest::newRow("custom paper") << QPageLayout(QPageSize(QSizeF(120, 170), QPageSize::Millimeter),
                                                 QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                                 QPageLayout::Inch)
                                  << false << 1;
    QTest::newRow("margins leave no room") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                          QMarginsF(5.5, 0.5, 5.5, 0.5), QPageLayout::Inch)
                                           << false << 1;
    QTest::newRow("cancelled") << QPageLayout() << true << 0;
}

void TestWorksheetCommands::pageSetupRefusesWhatTheWorksheetCannotUse()
{
    QFETCH(QPageLayout, layout);
    QFETCH(bool, cancel);
    QFETCH(int, warnings);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    ScriptedPrintDialogs dialogs(QDir::temp().filePath("unused-page-setup.pdf"));
    if (cancel)
        dialogs.AnswerPageSetupCancel();
    else
        dialogs.AnswerPageSetup(layout);
    ScriptedPrompts prompts;
    // Queued for the cancelled row as well, where no prompt may appear; the expected count of 0
    // checks that.
    prompts.AnswerButton(QMessageBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPageSetup_triggered"));
    QCOMPARE(prompts.Seen().size(), warnings);
    if (warnings)
        QCOMPARE(prompts.Seen().first().kind, QString("warning"));
    // A refused layout must not be applied in part: the saved form is unchanged to the byte, and
    // no undo step exists.
    QVERIFY(SavedPayload() == before);
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());
}

void TestWorksheetCommands::undoOfAPaperChangeResizesThePages()
{
    MDocument* doc = Worksheet();
    QCoreApplication::processEvents();
    MScreenPage* page = View()->page(1);
    QVERIFY(page);
    // The size is copied now, because the page is resized later and the last check needs the
    // original.
    const QSize letter = page->size();
    QCOMPARE(letter, page->sizeHint());

    ScriptedPrintDialogs dialogs(QDir::temp().filePath("unused-page-setup.pdf"));
    dialogs.AnswerPageSetup(QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Landscape,
                                        QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionPageSetup_triggered"));
    QCoreApplication::processEvents();
    // The page is fetched again and polled, since it may be replaced or resized only when events
    // are processed. Legal landscape is 14 inches wide against 8.5 for Letter portrait.
    QTRY_VERIFY(View()->page(1)->size().width() > letter.width());

    // Ends on an undo, so the worksheet is back on Letter for the checks below. After each step
    // the pages must have the size their hint asks for, or the screen would show the old paper.
    for (const char* step : {"on_actionUndo_triggered", "on_actionRedo_triggered", "on_actionUndo_triggered"}) {
        QVERIFY(QMetaObject::invokeMethod(m_window, step));
        for (int n = 1; n <= View()->pageCount(); ++n)
            QTRY_COMPARE(View()->page(n)->size(), View()->page(n)->sizeHint());
    }
    QCOMPARE(doc->GetPaperSize(), int32_t(QPageSize::Letter));
    QCOMPARE(View()->page(1)->size(), letter);
}

void TestWorksheetCommands::undoAndRedoWithQuestionsSelected_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("regenerate all") << "on_actionRegenerateAll_triggered";
    QTest::newRow("all free response") << "on_actionAllFreeResponse_triggered";
    QTest::newRow("one page longer") << "on_onePageLonger_clicked";
}

void TestWorksheetCommands::undoAndRedoWithQuestionsSelected()
{
    QFETCH(QString, command);
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    // Numbers 2 and 7 lie in different sets, so the command runs with a selection that spans two
    // of them.
    View()->selectQuestionsExclusive({doc->FindQuestionByNumber(2), doc->FindQuestionByNumber(7)});
    QVERIFY(QMetaObject::invokeMethod(m_window, command.toUtf8().constData()));
    const QByteArray after = SavedPayload();
    // Without a visible change the comparisons after undo and redo would prove nothing.
    QVERIFY(after != before);

    // Undo and redo replace every question the selection may name.
    View()->selectQuestionsExclusive({doc->FindQuestionByNumber(1), doc->FindQuestionByNumber(9)});
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
    QVERIFY(View()->selectedQuestions().isEmpty());
    QVERIFY(SavedPayload() == before);
    QVERIFY(View()->page(1)->renderCount() > 0);
    // The 3 + 4 + 2 questions are counted again for the status line after the undo.
    QVERIFY(m_window->form()->statusNumQuestionsLabel->text().startsWith("9 "));

    // Looked up anew, because the undo put other question objects in place of the ones selected
    // earlier.
    View()->selectQuestionsExclusive({doc->FindQuestionByNumber(3)});
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionRedo_triggered"));
    QVERIFY(View()->selectedQuestions().isEmpty());
    QVERIFY(SavedPayload() == after);
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->isWindowModified());
    // The screen shows the restored worksheet: its pages can be clicked.
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, QuestionCentre(View(), doc->FindQuestionByNumber(5)));
    QCOMPARE(SelectedNumbers(View()), QList<int>({5}));
}

void TestWorksheetCommands::undoWithNothingToUndoStillRefreshes()
{
    MDocument* doc = Worksheet();
    const QByteArray before = SavedPayload();
    // Text that only a refresh can replace; it shows that the command updates the window even with
    // an empty history.
    m_window->form()->statusNumQuestionsLabel->setText("stale");
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionUndo_triggered"));
    QVERIFY(SavedPayload() == before);
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->form()->statusNumQuestionsLabel->text().startsWith("9 "));
}

void TestWorksheetCommands::respaceAfterADeletion_data()
{
    QTest::addColumn<bool>("fitted");
    // Fitted to the length, every page ends at its reserve; the deletion leaves its room beside the
    // second row's question, where no spacing of the page's own questions reaches.
    QTest::newRow("fitted to 2.99 pages: room beside a question") << true;
    QTest::newRow("as made: room at the bottom") << false;
}

// The spread after question 3 is deleted: the spacing of page 1's questions before and after, the undo
// steps and the modified mark.
void TestWorksheetCommands::respaceAfterADeletion()
{
    QFETCH(bool, fitted);
    MDocument* doc = PowerRuleAndDifferentials();
    // Lengthens the worksheet by at most four clicks until it measures 2.9 pages or more; the
    // unfitted row makes none. The exact label checked next confirms the starting point that the
    // later numbers depend on.
    for (int click = 0; fitted && click < 4 && doc->MeasurePageCount(false, false) < 2.9; ++click)
        m_window->form()->onePageLonger->click();
    if (fitted)
        QCOMPARE(m_window->form()->statusNumPagesLabel->text(), QString("2.99 pages"));
    // The result is not needed: the call is made so that the layout is measured again before
    // questions are picked and deleted.
    doc->MeasurePageCount(false, false);
    View()->selectQuestionsExclusive({doc->FindQuestionByNumber(3)});
    View()->onActionQuestionDelete();
    QCOMPARE(doc->GetQuestionCount(), 11);
    // From here as if just saved.
    doc->SetModified(false);
    // Removes the deletion from the history, so that the steps counted at the end belong to the
    // respacing alone.
    m_window->resetUndoHistory();
    QCoreApplication::processEvents();

    doc->MeasurePageCount(false, false);
    QList<MQuestion*> page1;
    doc->GetQuestionsOnPage(1, page1);
    QList<MQuestion*> page2;
    doc->GetQuestionsOnPage(2, page2);
    QVERIFY(!page1.isEmpty());
    // Reads page1 through a reference, so the same questions are measured before and after the
    // click. It must not be used after the undo, which replaces question objects.
    auto spacing = [&page1] {
        QList<int32_t> spaces;
        for (const MQuestion* q : page1)
            spaces << q->GetSpaceAfter();
        return spaces;
    };
    // The room between the lowest question of page 1 and the end of its flow.
    auto room = [&] {
        // Heights count downwards from zero, so positions on the page are negative, and y minus
        // height is a question's lower edge. The smallest such value belongs to the lowest
        // question.
        int32_t lowest = 0;
        for (const MQuestion* q : page1) {
            if (q->GetHitRecord().page == 1)
                lowest = std::min(lowest, q->GetHitRecord().y - q->GetHitRecord().height);
        }
        // Measured from the printable bottom raised by the foot band. A positive result is free
        // space; a negative one would mean that a question runs into the foot.
        return lowest - (doc->GetPrintableRect().bottom + doc->GetFootBand());
    };
    const QList<int32_t> before = spacing();
    const int32_t roomBefore = room();
    const QByteArray payload = SavedPayload();

    m_window->form()->respaceWithinEachPage->click();
    QCoreApplication::processEvents();
    // The click has changed the spacing, so positions are measured again before room() reads them.
    doc->MeasurePageCount(false, false);
    const QList<int32_t> after = spacing();

    if (fitted) {
        // The hole: a question fewer on page 1 than on page 2, and below the lowest one only the reserve.
        QCOMPARE(page1.size(), page2.size() - 1);
        // Only the reserve is left under the lowest question, so there is nothing to share out.
        // Respacing must then change nothing and record no undo step.
        QCOMPARE(roomBefore, 74);
        QCOMPARE(after, before);
        QVERIFY(SavedPayload() == payload);
        QVERIFY(m_window->IsUndoStackEmpty());
        QVERIFY(!doc->IsModified());
        QVERIFY(!m_window->isWindowModified());
        return;
    }
    // Shows that the unfitted page has plenty to share out, without which the growth checked below
    // could not be expected.
    QVERIFY2(roomBefore > 1000, qPrintable(QString::number(roomBefore)));
    // Every question of the page takes its share; the page then ends near its reserve.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after.at(i) > before.at(i), qPrintable(QString("question %1: %2 to %3").arg(i).arg(before.at(i)).arg(after.at(i))));
    // The free room shrinks from over 1000 to between 74 and 134: the reserve is kept, and up to
    // 60 may remain undistributed.
    QVERIFY2(room() >= 74 && room() <= 74 + 60, qPrintable(QString::number(room())));
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(UndoSteps(), 1);
    // Undo returns to the state after the deletion, which is where this payload was taken.
    QVERIFY(SavedPayload() == payload);
}

// Topics 0 to 4 each have a page. An empty fragment marks a number just outside that range, for
// which nothing may open.
void TestWorksheetCommands::helpPages_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("home") << 0 << "/home";
    QTest::newRow("custom question") << 1 << "/features/custom-question";
    QTest::newRow("question graph") << 2 << "/features/configure-question-graph";
    QTest::newRow("choice graph") << 3 << "/features/configure-choice-graph";
    QTest::newRow("graph utility") << 4 << "/features/graph";
    QTest::newRow("below") << -1 << "";
    QTest::newRow("above") << 5 << "";
}

void TestWorksheetCommands::helpPages()
{
    QFETCH(int, topic);
    QFETCH(QString, fragment);
    // Receives the addresses that would go to the desktop's browser, so the test can read them and
    // decide whether opening succeeds.
    ScriptedBrowser browser;
    ScriptedPrompts prompts;
    OpenHelpPage(topic, m_window);
    QCOMPARE(prompts.Seen().size(), 0);
    // A topic outside the range is ignored silently: no page and no warning.
    if (fragment.isEmpty()) {
        QVERIFY(browser.Opened().isEmpty());
        return;
    }
    QCOMPARE(browser.Opened().size(), 1);
    const QUrl url = browser.Opened().first();
    QCOMPARE(url.scheme(), QString("https"));
    QCOMPARE(url.host(), HelpHost());
    QCOMPARE(url.path(), QString("/help/v1/index.html"));
    QCOMPARE(url.fragment(), fragment);
    // The host setting and the Help command concern the home page, so they are checked in that row
    // only.
    if (topic == 0) {
        QCOMPARE(url.toString(), QString("https://help.veskor-software.example/help/v1/index.html#/home"));
        // The Help command opens the same page.
        m_window->form()->actionHelp->trigger();
        QCOMPARE(browser.Opened().size(), 2);
        QCOMPARE(browser.Opened().at(1), url);
        // A host setting that tries to carry a path or another scheme is not used.
        QSettings().setValue("HelpHost", "evil.example/x?y#z");
        // The stored value contains more than a host name, so the built-in host is used instead.
        QCOMPARE(HelpHost(), QString("help.veskor-software.example"));
        QSettings().setValue("HelpHost", "docs.example");
        QCOMPARE(HelpPageUrl(0).host(), QString("docs.example"));
        // Removed again, because the addresses checked further down and in later rows use the
        // default host.
        QSettings().remove("HelpHost");
    }
    // Where no browser starts, a warning names the page's address.
    browser.RefuseAll();
    prompts.AnswerButton(QMessageBox::Ok);
    OpenHelpPage(topic, m_window);
    // No prompt had appeared until here, so this one comes from the refused opening.
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("warning"));
    QVERIFY(prompts.Seen().first().text.contains(url.toString()));
    // An opener that started and then ends in failure gets the same warning when it ends.
    ScriptedBrowser failing;
    failing.FailAfterStarting();
    prompts.AnswerButton(QMessageBox::Ok);
    if (topic == 0)
        m_window->form()->actionHelp->trigger();
    else
        OpenHelpPage(topic, m_window);
    QCOMPARE(failing.Opened(), QList<QUrl>{url});
    // Still only the earlier warning: an opener that has started counts as success until it ends.
    QCOMPARE(prompts.Seen().size(), 1);
    // Ends the one running opener with a failure. The second warning must arrive through that
    // event, after the command itself has long returned.
    QCOMPARE(failing.EndFailedOpeners(), 1);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen().at(1).kind, QString("warning"));
    QCOMPARE(prompts.Seen().at(1).title, QString("Browser Not Started"));
    QVERIFY(prompts.Seen().at(1).text.contains(url.toString()));
}

namespace {

int g_feedbackRuns = 0;
QWidget* g_feedbackParent = nullptr;
// A QPointer turns null by itself when its widget is deleted, which is how the test sees that
// closing the window destroyed it.
QPointer<QWidget> g_graphWindow;

void RunStandInFeedback(QWidget* parent)
{
    ++g_feedbackRuns;
    g_feedbackParent = parent;
}

// Returns the window hidden and without the delete-on-close attribute; showing it and setting the
// attribute is left to the command, and the test checks both.
QWidget* MakeStandInGraphDialog(QWidget* parent)
{
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName("MGraphDialog");
    g_graphWindow = window;
    return window;
}

} // namespace

// Feedback and graph paper work through functions that another layer may supply. Without them the
// commands are disabled and harmless; once they are set, the actions become enabled and call them.
void TestWorksheetCommands::suppliedCommands()
{
    Worksheet();
    Ui::MainWindow* form = m_window->form();
    QVERIFY(!form->actionFeedback->isEnabled());
    QVERIFY(!form->actionGraphAndGraphPaper->isEnabled());
    // Disabled commands reached anyway do nothing.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionFeedback_triggered"));
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionGraphAndGraphPaper_triggered"));

    MSuppliedDialogs::Current().runFeedbackDlg = &RunStandInFeedback;
    MSuppliedDialogs::Current().makeGraphDialog = &MakeStandInGraphDialog;
    // Setting the functions does not notify the window, so the actions have to be updated before
    // they read as enabled.
    m_window->updateActions();
    QVERIFY(form->actionFeedback->isEnabled());
    QVERIFY(form->actionGraphAndGraphPaper->isEnabled());

    g_feedbackRuns = 0;
    form->actionFeedback->trigger();
    QCOMPARE(g_feedbackRuns, 1);
    // The main window is passed as the parent, so that the dialog belongs to it.
    QCOMPARE(g_feedbackParent, static_cast<QWidget*>(m_window));

    form->actionGraphAndGraphPaper->trigger();
    QVERIFY(g_graphWindow);
    QVERIFY(g_graphWindow->isVisible());
    QVERIFY(g_graphWindow->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!MDocument::Current()->IsModified());
    g_graphWindow->close();
    // Delete-on-close destroys the widget later, from the event loop, so the pointer is polled and
    // not checked once.
    QTRY_VERIFY(!g_graphWindow);
}

WS_TEST_MAIN(TestWorksheetCommands)
#include "tst_WorksheetCommands.moc"

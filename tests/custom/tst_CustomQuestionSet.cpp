// Tests of the custom question set with its editor in the program: made from the topic list, saved,
// reopened and printed; editing another set's question through the worksheet's Edit command; and the
// temporary set's editor going with its set.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "LookAt.h"
#include "ModalDialogDriver.h"
#include "app/PrintToPdf.h"
#include "app/ShellFixtures.h"

#include "MCustomQuestionOptions.h"
#include "MResizingPlainTextEdit.h"
#include "SupplyCustomDialogs.h"

#include "MCustomQuestionGenerator.h"
#include "MExpQuestion.h"
#include "MScreenAssignment.h"
#include "MSuppliedDialogs.h"

#include "MPreferences.h"
#include "MShape.h"

#include "MMathList.h"

#include "ProgramInfo.h"

#include "ui_MCustomQuestionOptions.h"
#include "ui_MainWindow.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>

#include <memory>

namespace CustomQuestionSetTest {

// Turns markup into a list. Text in square brackets is read as maths and comes back with spaces
// inside the brackets: "[2 + 2]" reads back as "[ 2 + 2 ]". Expected texts in the tests are
// therefore written in the spaced form.
MMathList Row(const char* markup)
{
    MMathList row;
    row.SetMarkup(markup, 8640);
    return row;
}

// A multiple-choice question of five (or fewer) choices whose correct one is the third (index 2).
MExpQuestion* ThirdIsCorrect(int available = 5)
{
    // The caller owns the question; the tests put it in a unique_ptr at once.
    auto* q = new MExpQuestion;
    // 8 is the format a generated question has after its set was switched to
    // QuestionMultipleChoice, as unchangedEditKeepsTheQuestion checks.
    q->SetFormat(8);
    q->SetQuestion(Row("What is [2 + 2]?"));
    q->SetAvailableChoices(available);
    // The qualified name calls the version of MQuestion itself, whatever MExpQuestion may declare
    // under that name.
    q->MQuestion::SetShownChoices(4);
    const char* choices[] = {"3", "5", "4", "6", "7"};
    // All five texts are set even when fewer are available. With available = 4 the "7" lies beyond
    // the count and Lettered does not list it.
    for (int i = 0; i < 5; ++i)
        q->SetChoice(i, Row(choices[i]), i == 2);
    return q;
}

QString ChoiceText(const MExpQuestion* q, int i)
{
    MMathList choice;
    q->GetChoice(i, choice);
    return choice.ToText().ToQString();
}

// The choices as the question prints them: letter and text in their order, the correct one starred,
// "|" after the last shown one.
QString Lettered(const MExpQuestion* q)
{
    // PreviewOf may give null. A readable text then fails the comparison instead of a crash ending
    // the run.
    if (!q)
        return "<no question>";
    // Five separate characters without a terminating zero, so they must be used one by one or with
    // a length.
    char letters[5];
    q->GetChoiceLetters(letters);
    QStringList parts;
    for (int i = 0; i < q->GetAvailableChoices(); ++i) {
        // With the letters K to O the question of ThirdIsCorrect reads "format 8: K) 3 L) 5 *M) 4
        // N) 6 | O) 7". One string comparison thus covers order, letters, correct choice, shown
        // count and format.
        parts << QString("%1%2) %3").arg(i == q->GetCorrectChoice() ? "*" : "").arg(letters[i]).arg(ChoiceText(q, i));
        if (i + 1 == q->GetShownChoices())
            parts << "|";
    }
    return QString("format %1: ").arg(q->GetFormat()) + parts.join(' ');
}

// The dialog must be an MCustomQuestionOptions, which the static_cast does not check; the callers
// are scripts for a dialog of that name. The result is null when there is no sample or it is
// another kind of question.
MExpQuestion* PreviewOf(QWidget* dialog)
{
    return dynamic_cast<MExpQuestion*>(static_cast<MCustomQuestionOptions*>(dialog)->GetSample(0));
}

// Counts the editors at any depth below the window. One that is merely scheduled for deletion
// still counts until the deferred delete is delivered.
int EditorsOf(QWidget* window)
{
    return window ? window->findChildren<MCustomQuestionOptions*>().size() : 0;
}

// Follows a custom question through the running program. Each test gets a new main window from
// init and gives it back in cleanup. The editor is modal, so a test first queues a
// ModalDialogDriver script, then triggers the command that opens the editor, and checks the
// outcome once that call has returned. MPreferences::Current is shared by the whole program, so
// the tests that change it put the old value back.
class TestCustomQuestionSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hooksAreSupplied();
    void editAnotherSetsQuestion();
    void cancelledEditChangesNothing();
    void unchangedEditKeepsTheQuestion_data();
    void unchangedEditKeepsTheQuestion();
    void oneChangeKeepsTheRest_data();
    void oneChangeKeepsTheRest();
    void temporaryEditorGoesWithItsSet();
    void worksheetEditCommand();
    void enterYourOwnQuestion();
    void addAndContinueStartsWithoutAGraph();

private:
    MainWindow* m_window = nullptr;
    // Holds the saved worksheet and the PDF; the folder is deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestCustomQuestionSet::initTestCase()
{
    StartShellGlobals();
    SupplyCustomDialogs();
}

void TestCustomQuestionSet::init()
{
    // When this fails QtTest skips the test function, so the tests can use m_window without
    // checking it.
    QVERIFY(OpenFreshWindow(m_window, QSize(1100, 850)));
}

void TestCustomQuestionSet::cleanup()
{
    CloseFreshWindow(m_window);
    // No event loop runs between two tests, so objects given to deleteLater would live on into the
    // next one. A null receiver delivers the deferred deletes of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCustomQuestionSet::hooksAreSupplied()
{
    // The hooks are plain entries that may be empty, so each is checked before the functions that
    // lean on them are called.
    const MSuppliedDialogs& hooks = MSuppliedDialogs::Current();
    QVERIFY(hooks.canEditAsCustomQuestion && hooks.editAsCustomQuestion && hooks.makeGraphDialog);
    std::unique_ptr<MExpQuestion> q(ThirdIsCorrect());
    QVERIFY(CanEditAsCustomQuestion(q.get()));
    // With a figure the question cannot be written back as text.
    q->SetShape(new MShape);
    QVERIFY(!CanEditAsCustomQuestion(q.get()));
    // No script is queued here: the call must refuse before it opens a dialog, because nothing
    // would close it.
    QVERIFY(!MCustomQuestionGenerator::EditQuestionInCustomEditor(q.get()));
    QVERIFY(!CanEditAsCustomQuestion(nullptr));
    // Every set made now gets its editor, a child of the main window.
    MCustomQuestionGenerator set;
    QVERIFY(dynamic_cast<MCustomQuestionOptions*>(set.Editor()));
    QCOMPARE(set.Editor()->parentWidget(), static_cast<QWidget*>(m_window));
}

void TestCustomQuestionSet::editAnotherSetsQuestion()
{
    std::unique_ptr<MExpQuestion> q(ThirdIsCorrect());
    // A question with a valid modification date counts as edited before, which gives the editor
    // the title ending in "(Modified)". cancelledEditChangesNothing has the case without a date.
    q->SetLastModified(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    q->SetNumber(12);
    q->SetSignature(9, 8, 7, 6, 5, 4, 3);
    // The script must be queued before EditQuestionInCustomEditor is called, since that call
    // returns only after the editor has been closed.
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([](QWidget* dialog) {
            // A failing QCOMPARE in here leaves the lambda, not the test function, so the edits
            // further down would then not be made.
            auto* editor = static_cast<MCustomQuestionOptions*>(dialog);
            const MCustomQuestionRecord& r = editor->record;
            // The correct choice is the answer; the others keep their order.
            QCOMPARE(r.questionText.ToQString(), QString("What is [ 2 + 2 ]?"));
            // The editor keeps the correct choice apart from the others. Of 3, 5, 4, 6, 7 the
            // third goes to the answer field and the rest fill A to D.
            QCOMPARE(r.answerText, CString("4"));
            QCOMPARE(QStringList({r.choiceAText.ToQString(), r.choiceBText.ToQString(), r.choiceCText.ToQString(),
                                  r.choiceDText.ToQString()}),
                     QStringList({"3", "5", "6", "7"}));
            QCOMPARE(r.multipleChoice, 1);
            QCOMPARE(r.wrapping, 1);
            QCOMPARE(editor->editingExistingQuestion, 1);
            // The example and graph controls make sense for a new question; while an existing one
            // is edited they are hidden.
            QVERIFY(editor->form()->example->isHidden() && editor->form()->addGraph->isHidden());
            QCOMPARE(editor->windowTitle(), ProgramInfo::Current()->m_productNameTr + " (Modified)");
            // The preview shows the question as the sheet has it, its answer third.
            QCOMPARE(PreviewOf(dialog)->GetCorrectChoice(), 2);
            editor->form()->questionText->setPlainText("What is [2 + 2] now?");
            // Choice B held "5". The sorted list checked at the end has an 8 in its place.
            editor->form()->choiceBText->setPlainText("8");
        })
        .Click("ok");
    QVERIFY(MCustomQuestionGenerator::EditQuestionInCustomEditor(q.get()));
    QCOMPARE(driver.Pending(), 0);
    QCOMPARE(q->GetQuestionText().ToQString(), QString("What is [ 2 + 2 ] now?"));
    QCOMPARE(q->GetFormat(), 8);
    QCOMPARE(q->GetAvailableChoices(), 5);
    QCOMPARE(q->GetShownChoices(), 4);
    QCOMPARE(ChoiceText(q.get(), q->GetCorrectChoice()), QString("4"));
    // The answer must be among the four choices that are printed; a correct choice at index 4
    // would not appear on the sheet.
    QVERIFY(q->GetCorrectChoice() < q->GetShownChoices());
    QStringList choices;
    for (int i = 0; i < 5; ++i)
        choices << ChoiceText(q.get(), i);
    // Sorted, because this test is about which choices remain. Their order is covered by
    // oneChangeKeepsTheRest.
    choices.sort();
    QCOMPARE(choices, QStringList({"3", "4", "6", "7", "8"}));
    // Number and signature are the question's own.
    QCOMPARE(q->GetNumber(), 12);
    // The question was given nine as its first signature number. A question rebuilt by the editor
    // must not replace it.
    QCOMPARE(q->GetSignature(0), 9);
}

void TestCustomQuestionSet::cancelledEditChangesNothing()
{
    std::unique_ptr<MExpQuestion> q(ThirdIsCorrect());
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([](QWidget* dialog) {
            auto* editor = static_cast<MCustomQuestionOptions*>(dialog);
            // Never edited before: the title is the editor's own.
            QCOMPARE(editor->windowTitle(), QString("Custom Question"));
            editor->form()->questionText->setPlainText("changed");
        })
        .Click("cancel");
    // The false result tells the caller that nothing was changed. The question text and the
    // position of the answer have to agree with that.
    QVERIFY(!MCustomQuestionGenerator::EditQuestionInCustomEditor(q.get()));
    QCOMPARE(q->GetQuestionText().ToQString(), QString("What is [ 2 + 2 ]?"));
    QCOMPARE(q->GetCorrectChoice(), 2);
}

void TestCustomQuestionSet::unchangedEditKeepsTheQuestion_data()
{
    QTest::addColumn<int>("numChoices");
    QTest::newRow("preference as when made") << 4;
    // The question was made to show four choices. A later change of the preference must not reach
    // it through the editor.
    QTest::newRow("preference now asks for five") << 5;
}

void TestCustomQuestionSet::unchangedEditKeepsTheQuestion()
{
    // A generated multiple-choice question of the worksheet, its answer at C, edited and accepted as
    // it stands.
    QFETCH(int, numChoices);
    MPreferences& preferences = *MPreferences::Current();
    // Kept so that the value can be put back after the edit; later tests read the same object.
    const int32_t numChoicesBefore = preferences.m_numChoices;
    MDocument* doc = FreshWorksheet({6});
    SetAtIndex(doc, 0)->SetQuestionFormat(QuestionMultipleChoice);
    // Making the worksheet and changing the format count as changes. The flag is cleared here so
    // that it speaks for the edit alone at the end.
    doc->SetModified(false);
    m_window->updateActions();
    MScreenAssignment* view = m_window->screenAssignment();
    MExpQuestion* q = nullptr;
    // The answer's position differs between generated questions, so the first one with its answer
    // at index 2 is taken. If none of the six has it there, the check after the loop fails.
    // Question numbers start at 1.
    for (int number = 1; number <= 6 && !q; ++number) {
        auto* candidate = static_cast<MExpQuestion*>(doc->FindQuestionByNumber(number));
        if (candidate->GetCorrectChoice() == 2)
            q = candidate;
    }
    QVERIFY(q);
    QCOMPARE(q->GetFormat(), 8);
    QCOMPARE(q->GetShownChoices(), 4);
    // The Edit command works on the selected question, so exactly this one has to be selected.
    view->selectQuestionExclusive(q);
    const QByteArray before = StoredRecord(*q);
    const QString sheet = Lettered(q);
    // Index 4 is the fifth choice, the one beyond the four shown.
    const QString unshown = ChoiceText(q, 4);
    // Changed only after the question was made, so the question itself still shows four.
    preferences.m_numChoices = numChoices;
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([&](QWidget* dialog) {
            // The preview shows the choices in the sheet's order and letters; the note names the one
            // the question does not show by its text, counting the question's own choices.
            QCOMPARE(Lettered(PreviewOf(dialog)), sheet);
            QCOMPARE(static_cast<MCustomQuestionOptions*>(dialog)->markupNote(),
                     QString("The choice \"%1\" will not be printed: the question shows 4 choices.").arg(unshown));
            QVERIFY(!SaveLookAt(dialog, "custom-editor-edit-keeps-the-letters.png").isEmpty());
        })
        .Click("ok");
    // Calls the slot by its name and fails if there is no such slot. The call is direct, so the
    // edit is finished when it returns and the preference can be put back.
    QVERIFY(QMetaObject::invokeMethod(view, "onActionQuestionEdit"));
    preferences.m_numChoices = numChoicesBefore;
    QCOMPARE(driver.Pending(), 0);
    // OK without a change must leave the question identical byte for byte, and must not mark the
    // worksheet as modified.
    QCOMPARE(StoredRecord(*q), before);
    QVERIFY(!doc->IsModified());
}

void TestCustomQuestionSet::oneChangeKeepsTheRest_data()
{
    // ThirdIsCorrect's choices are 3, 5, 4 (correct), 6, 7: the answer is 4 and A to D are 3, 5, 6, 7.
    QTest::addColumn<int>("available");
    // Must be one of the keys of the map in oneChangeKeepsTheRest: a const QMap gives a null
    // pointer for a key it lacks.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("choices"); // the available choices afterwards, in their order
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("shown");
    // Choice B is the 5 at index 1. The new text takes that place and the others do not move.
    QTest::newRow("a shown choice") << 5 << "choiceB" << "8" << QStringList({"3", "8", "4", "6", "7"}) << 2 << 4;
    QTest::newRow("the answer") << 5 << "answer" << "44" << QStringList({"3", "5", "44", "6", "7"}) << 2 << 4;
    // Choice D is the 7 at index 4, after the four that are shown. It is replaced there and stays
    // unshown.
    QTest::newRow("the choice not shown") << 5 << "choiceD" << "9" << QStringList({"3", "5", "4", "6", "9"}) << 2
                                          << 4;
    QTest::newRow("the question") << 5 << "question" << "What is [2 + 2] now?"
                                  << QStringList({"3", "5", "4", "6", "7"}) << 2 << 4;
    // An emptied choice is dropped. The 3 stood before the answer, so the answer moves from index
    // 2 to 1, and the four that are left are all shown.
    QTest::newRow("a choice emptied") << 5 << "choiceA" << "" << QStringList({"5", "4", "6", "7"}) << 1 << 4;
    // Choice C, the 6, becomes a second 4. The duplicate goes, not the answer, which keeps index
    // 2.
    QTest::newRow("a choice made equal to the answer") << 5 << "choiceC" << "4" << QStringList({"3", "5", "4", "7"})
                                                       << 2 << 4;
    // Of two equal wrong choices the earlier one goes: B at index 1 is dropped, the 6 of choice C
    // stays, and the answer moves up to index 1.
    QTest::newRow("a choice made equal to a later one") << 5 << "choiceB" << "6" << QStringList({"3", "4", "6", "7"})
                                                        << 1 << 4;
    // The answer wins over the choice it now equals. The 3 of choice A is dropped from the front,
    // and the answer, now 3 itself, follows the 5 at index 1.
    QTest::newRow("the answer made equal to a choice") << 5 << "answer" << "3" << QStringList({"5", "3", "6", "7"})
                                                       << 1 << 4;
    // With four available choices, 3, 5, 4, 6, the field for D starts without one of them. The 9
    // is appended as the fifth and the question goes on showing four.
    QTest::newRow("a choice added after the shown ones") << 4 << "choiceD" << "9"
                                                          << QStringList({"3", "5", "4", "6", "9"}) << 2 << 4;
}

void TestCustomQuestionSet::oneChangeKeepsTheRest()
{
    QFETCH(int, available);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, choices);
    QFETCH(int, correct);
    QFETCH(int, shown);
    // The preference asks for another count than the question shows: the question's stays.
    MPreferences& preferences = *MPreferences::Current();
    const int32_t numChoicesBefore = preferences.m_numChoices;
    preferences.m_numChoices = 5;
    std::unique_ptr<MExpQuestion> q(ThirdIsCorrect(available));
    // Unusual letters, so that letters made afresh by the editor could not pass for the question's
    // own.
    const char letters[5] = {'K', 'L', 'M', 'N', 'O'};
    q->SetChoiceLetters(letters);
    MMathList rowBefore = q->GetQuestionList();
    // The stored bytes of the question row are finer than its text: they would also differ if the
    // same text had been parsed anew into another structure.
    const QByteArray questionRow = StoredRecord(rowBefore);
    QString previewed;
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([&](QWidget* dialog) {
            Ui::MCustomQuestionOptions* ui = static_cast<MCustomQuestionOptions*>(dialog)->form();
            const QMap<QString, MResizingPlainTextEdit*> edits{
                {"question", ui->questionText}, {"answer", ui->answerText}, {"choiceA", ui->choiceAText},
                {"choiceB", ui->choiceBText},   {"choiceC", ui->choiceCText}, {"choiceD", ui->choiceDText}};
            // The preview is read right after the text is set, with no waiting in between, so it
            // has to be up to date at once.
            edits[field]->setPlainText(text);
            previewed = Lettered(PreviewOf(dialog));
        })
        .Click("ok");
    QVERIFY(MCustomQuestionGenerator::EditQuestionInCustomEditor(q.get()));
    preferences.m_numChoices = numChoicesBefore;
    QCOMPARE(driver.Pending(), 0);
    // The preview showed what OK wrote.
    QCOMPARE(previewed, Lettered(q.get()));
    QStringList got;
    for (int i = 0; i < q->GetAvailableChoices(); ++i)
        got << ChoiceText(q.get(), i);
    QCOMPARE(got, choices);
    QCOMPARE(q->GetCorrectChoice(), correct);
    QCOMPARE(q->GetShownChoices(), shown);
    QCOMPARE(q->GetFormat(), 8);
    char after[5];
    q->GetChoiceLetters(after);
    // The length is given because the array has no terminating zero.
    QCOMPARE(QByteArray(after, 5), QByteArray("KLMNO"));
    MMathList rowAfter = q->GetQuestionList();
    // Both sides are true or both are false: the row must be unchanged for every field but the
    // question, and changed for that one.
    QCOMPARE(StoredRecord(rowAfter) == questionRow, field != "question");
}

void TestCustomQuestionSet::temporaryEditorGoesWithItsSet()
{
    // The counts below mean something only if the new window starts without an editor.
    QCOMPARE(EditorsOf(m_window), 0);
    // The second "ok" runs after a cancelled edit, to show that this leaves nothing behind. The
    // result of the edit is not checked, since it differs between the buttons.
    for (const char* button : {"ok", "cancel", "ok"}) {
        std::unique_ptr<MExpQuestion> q(ThirdIsCorrect());
        ModalDialogDriver driver;
        driver.Expect("MCustomQuestionOptions").Click(button);
        MCustomQuestionGenerator::EditQuestionInCustomEditor(q.get());
        QCOMPARE(driver.Pending(), 0);
        // Gone at once, not when the main window closes.
        QCOMPARE(EditorsOf(m_window), 0);
    }
    // A set of the worksheet lets its editor go with it as well.
    auto* set = new MCustomQuestionGenerator;
    // A QPointer turns null when its widget is destroyed, so it can still be asked after the set
    // has gone.
    QPointer<QWidget> editor(set->Editor());
    QCOMPARE(EditorsOf(m_window), 1);
    delete set;
    // Delivers deferred deletes, which otherwise wait for an event loop that does not run here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);
}

void TestCustomQuestionSet::worksheetEditCommand()
{
    MDocument* doc = FreshWorksheet({3});
    doc->SetModified(false);
    m_window->updateActions();
    MScreenAssignment* view = m_window->screenAssignment();
    MQuestion* q = doc->FindQuestionByNumber(2);
    view->selectQuestionExclusive(q);
    // Taken before the edit, to check that the editor opens with question 2 and not with another
    // one of the set.
    const CString before = static_cast<MExpQuestion*>(q)->GetQuestionText();
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([&](QWidget* dialog) {
            auto* editor = static_cast<MCustomQuestionOptions*>(dialog);
            QCOMPARE(editor->record.questionText, before);
            editor->form()->questionText->setPlainText("Question two, edited");
        })
        .Click("ok");
    QVERIFY(QMetaObject::invokeMethod(view, "onActionQuestionEdit"));
    QCOMPARE(driver.Pending(), 0);
    // The question is edited in place: the same object must still be number 2, so pointers held by
    // the view stay valid.
    QCOMPARE(doc->FindQuestionByNumber(2), q);
    QCOMPARE(static_cast<MExpQuestion*>(q)->GetQuestionText(), CString("Question two, edited"));
    QVERIFY(q->GetLastModified().isValid());
    // A real change marks the worksheet, in contrast to the accepted but unchanged edit above.
    QVERIFY(doc->IsModified());
    QCOMPARE(EditorsOf(m_window), 0);
}

void TestCustomQuestionSet::enterYourOwnQuestion()
{
    QListWidget* list = m_window->form()->listWidget;
    QListWidgetItem* line = nullptr;
    // The line is found by its text, so a reworded or removed entry fails the check after the
    // loop.
    for (int row = 0; row < list->count() && !line; ++row) {
        if (list->item(row)->text() == "Enter your own question")
            line = list->item(row);
    }
    QVERIFY(line);
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([](QWidget* dialog) {
            auto* editor = static_cast<MCustomQuestionOptions*>(dialog);
            editor->form()->multipleChoice->click();
            // Loads an example whose answer is 14, the value looked for further down in the
            // record, the question and the reopened file.
            editor->loadExample(2);
            QVERIFY(!editor->form()->addContinue->isHidden());
            QVERIFY(!SaveLookAt(editor, "custom-editor-from-topic-list.png").isEmpty());
        })
        .Click("ok");
    list->setCurrentItem(line);
    // Selecting the line is not enough to open the editor. The signal is emitted by hand, and it
    // returns when the dialog has been closed.
    emit list->itemActivated(line);
    QCOMPARE(driver.Pending(), 0);

    MDocument* doc = MDocument::Current();
    QCOMPARE(doc->GetSets().GetCount(), 1);
    auto* set = dynamic_cast<MCustomQuestionGenerator*>(SetAtIndex(doc, 0));
    QVERIFY(set);
    QCOMPARE(set->GetQuestionCount(), 1);
    QCOMPARE(set->Record().answerText, CString("14"));
    QCOMPARE(set->Record().multipleChoice, 1);
    auto* q = static_cast<MExpQuestion*>(set->GetQuestionAt(0));
    QCOMPARE(q->GetFormat(), 8);
    QCOMPARE(ChoiceText(q, q->GetCorrectChoice()), QString("14"));
    QVERIFY(doc->IsModified());
    // Kept as bytes, so that the comparison after reopening covers the whole record and not just
    // the fields named here.
    const QByteArray record = Store([&](CArchive& ar) { set->Record().Store(ar); });
    const CString questionText = q->GetQuestionText();

    // Taken before saving; the loaded worksheet has to produce the same payload again.
    const QByteArray before = SavedPayload();
    const QString path = m_dir.filePath("custom.qz-tb");
    QVERIFY(m_window->saveFile(path));
    // Empties the worksheet, so whatever is found after loading can only come from the file. The
    // document object stays the same, which is why doc is still used.
    m_window->form()->actionNew->trigger();
    QCOMPARE(doc->GetQuestionCount(), 0);
    QVERIFY(m_window->loadFile(path));
    QCOMPARE(SavedPayload(), before);
    auto* reopened = dynamic_cast<MCustomQuestionGenerator*>(SetAtIndex(doc, 0));
    QVERIFY(reopened);
    QCOMPARE(Store([&](CArchive& ar) { reopened->Record().Store(ar); }), record);
    // The hooks have to work for a set made by loading too, and its editor must hold the loaded
    // record, not a new one.
    QVERIFY(dynamic_cast<MCustomQuestionOptions*>(reopened->Editor()));
    QCOMPARE(reopened->Editor()->record.answerText, CString("14"));
    const auto* back = static_cast<MExpQuestion*>(reopened->GetQuestionAt(0));
    QCOMPARE(back->GetQuestionText(), questionText);
    QCOMPARE(ChoiceText(back, back->GetCorrectChoice()), QString("14"));

    // Comes last on purpose: without the tools the test is reported as skipped, but everything
    // above has been checked by then.
    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    CheckPrintToPdfAsOffered(m_window, driver, m_dir.filePath("custom.pdf"));
}

void TestCustomQuestionSet::addAndContinueStartsWithoutAGraph()
{
    QListWidget* list = m_window->form()->listWidget;
    QListWidgetItem* line = nullptr;
    for (int row = 0; row < list->count() && !line; ++row) {
        if (list->item(row)->text() == "Enter your own question")
            line = list->item(row);
    }
    QVERIFY(line);
    ModalDialogDriver driver;
    driver.Expect("MCustomQuestionOptions")
        .Inspect([](QWidget* dialog) {
            // The example with a question graph and an answer drawn on it.
            static_cast<MCustomQuestionOptions*>(dialog)->loadExample(10);
        })
        .Click("addContinue");
    // A single activation leads to both dialogs: "addContinue" accepts the first question and
    // brings the editor back for the next, so both scripts are queued beforehand.
    driver.Expect("MCustomQuestionOptions")
        .Inspect([](QWidget* dialog) {
            auto* editor = static_cast<MCustomQuestionOptions*>(dialog);
            // A new record serves as the pattern. Comparing stored bytes shows that the graph is
            // back to its defaults in full, not just switched off.
            MCustomQuestionRecord constructed;
            QVERIFY(!editor->form()->addGraph->isChecked());
            QVERIFY(!editor->form()->configGraph->isEnabled());
            QCOMPARE(editor->record.questionHasGraph, 0);
            QCOMPARE(Store([&](CArchive& ar) { editor->record.questionGraph.Serialize(ar); }),
                     Store([&](CArchive& ar) { constructed.questionGraph.Serialize(ar); }));
            // The five entries are the answer and choices A to D; none of them may keep a graph
            // from the example.
            for (int entry = 0; entry < 5; ++entry)
                QCOMPARE(editor->record.EntryHasGraph(entry), 0);
            // The texts stay, to be edited into the next question.
            QVERIFY(editor->form()->questionText->toPlainText().startsWith("Draw the image"));
            editor->form()->questionText->setPlainText("What is the radius of [x^2 + y^2 = 9]?");
        })
        .Click("ok");
    list->setCurrentItem(line);
    emit list->itemActivated(line);
    QCOMPARE(driver.Pending(), 0);

    MDocument* doc = MDocument::Current();
    // Each accepted question becomes a set of its own, in the order of entry.
    QCOMPARE(doc->GetSets().GetCount(), 2);
    auto* first = dynamic_cast<MCustomQuestionGenerator*>(SetAtIndex(doc, 0));
    auto* second = dynamic_cast<MCustomQuestionGenerator*>(SetAtIndex(doc, 1));
    QVERIFY(first && second);
    // Clearing the graph for the second question must not reach back into the first set, which
    // keeps its flag and its figure.
    QCOMPARE(first->Record().questionHasGraph, 1);
    QVERIFY(static_cast<MExpQuestion*>(first->GetQuestionAt(0))->GetShape());
    QCOMPARE(second->Record().questionHasGraph, 0);
    QVERIFY(!static_cast<MExpQuestion*>(second->GetQuestionAt(0))->GetShape());
    // The example also draws its answer on the graph, so that second figure has to be gone as
    // well.
    QVERIFY(!static_cast<MExpQuestion*>(second->GetQuestionAt(0))->GetAnswerShape());
}

} // namespace CustomQuestionSetTest

WS_TEST_MAIN(CustomQuestionSetTest::TestCustomQuestionSet)
#include "tst_CustomQuestionSet.moc"

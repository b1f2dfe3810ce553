// Tests of the custom question editor: its form, the data exchange and the graph buttons, when the
// preview is remade, the examples, editing another set's question, and the note on unreadable markup.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "LookAt.h"
#include "ModalDialogDriver.h"
#include "PropertyScale.h"
#include "ScriptedBrowser.h"
#include "ScriptedPrompts.h"
#include "app/ShellFixtures.h"

#include "MCustomQuestionOptions.h"
#include "MResizingPlainTextEdit.h"
#include "OpenHelpPage.h"
#include "SupplyCustomDialogs.h"

#include "MCustomQuestionGenerator.h"
#include "MExpQuestion.h"
#include "MPreviewWidget.h"

#include "MUserGraphElement.h"

#include "MMathList.h"
#include "MarkupDiagnosis.h"

#include "ProgramInfo.h"

#include "ui_MCustomQuestionOptions.h"

#include <QtTest/QtTest>
#include <QtWidgets/QToolButton>

#include <cstdlib>
#include <memory>

namespace MCustomQuestionOptionsTest {

// A custom set made as the topic list makes it: the editor comes with it.
struct EditedSet
{
    // Members initialise in the order they are declared: the editor comes from the set and the
    // form from the editor, so these three lines must stay in this order.
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = dynamic_cast<MCustomQuestionOptions*>(set.Editor());
    // A failed cast leaves both pointers null. formAndStartState verifies the editor before it
    // uses the form.
    Ui::MCustomQuestionOptions* ui = editor ? editor->form() : nullptr;

    // Shown without its own event loop, as RunOptionsDialog would fill and show it.
    void Show()
    {
        // This overwrites the editor's record with the set's, and the form after it. A test that
        // needs a starting value therefore writes it to set.Record() before Show(); a value put in
        // editor->record would be lost.
        set.SettingsToDialog();
        editor->show();
        // The checks on focus and on isVisible() need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }
    // Null until the first show. The editor frees the sample when it remakes the preview, so ask
    // again after an edit rather than keep the pointer.
    MExpQuestion* Sample() const { return dynamic_cast<MExpQuestion*>(editor->GetSample(0)); }
};

// A missing sample becomes a text, so a comparison fails with a readable message instead of
// following a null pointer.
QString QuestionOf(const MExpQuestion* q)
{
    return q ? q->GetQuestionText().ToQString() : QString("<no sample>");
}

// The order is question, answer, then choices A to D. Two tests rely on it: one pairs these by
// index with ConfigureButtons(), the other reaches choice n at index n + 1.
QList<QToolButton*> GraphCheckButtons(Ui::MCustomQuestionOptions* ui)
{
    return {ui->addGraph, ui->answerHasGraph, ui->choiceAHasGraph, ui->choiceBHasGraph, ui->choiceCHasGraph,
            ui->choiceDHasGraph};
}

// Must keep the same order as GraphCheckButtons(): the button at index i configures the graph that
// check button i switches on.
QList<QToolButton*> ConfigureButtons(Ui::MCustomQuestionOptions* ui)
{
    return {ui->configGraph, ui->answerConfigGraph, ui->choiceAConfigGraph, ui->choiceBConfigGraph,
            ui->choiceCConfigGraph, ui->choiceDConfigGraph};
}

// QtTest runs the slots in the order declared here, and fills the rows of a test from the slot of
// the same name ending in _data.
class TestMCustomQuestionOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAndStartState();
    void graphButtonsEnableTheirConfigure();
    void exchangeWithTheRecord();
    void previewFollowsTheTextsAfterTheFirstShow();
    void previewKeepsTheAnswerFirst();
    void examplesDoNotRepeat();
    void examplesFillTheRecord_data();
    void examplesFillTheRecord();
    void editingAnotherQuestionHidesControls();
    void unreadableMarkupIsNamed_data();
    void unreadableMarkupIsNamed();
    void everyUnreadablePartIsNamedOnEveryEdit();
    void acceptedDespiteUnreadableMarkup();
    void choicesLeftOutAreNamed_data();
    void choicesLeftOutAreNamed();
    void helpPage();
    void lookAtEachExample();
};

// Runs once, ahead of the first init(), which already reads the current preferences.
void TestMCustomQuestionOptions::initTestCase()
{
    StartShellGlobals();
    SupplyCustomDialogs();
}

// Runs before each test and also before each data row. The preferences are reset because
// choicesLeftOutAreNamed changes the number of choices. The examples already shown are remembered
// outside any single editor, so a new EditedSet alone would not start them afresh.
void TestMCustomQuestionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    MCustomQuestionOptions::ForgetExamples();
}

// Looks at the editor before any Show(), so this is the state the constructors leave, with nothing
// loaded from the set.
void TestMCustomQuestionOptions::formAndStartState()
{
    EditedSet s;
    QVERIFY(s.editor);
    Ui::MCustomQuestionOptions* ui = s.ui;
    // QCOMPARE wants both sides to have the same type, hence the cast to the base class.
    QCOMPARE(s.editor->m_generator, static_cast<MGenerator*>(&s.set));
    QCOMPARE(s.editor->size(), QSize(800, 700));
    QCOMPARE(s.editor->GetSampleCount(), 1);
    QCOMPARE(s.editor->editingExistingQuestion, 0);
    QVERIFY(!s.editor->insertTarget());
    QVERIFY(!s.editor->mathMenu());
    QCOMPARE(ui->typeGroup->title(), QString("Question Type"));
    QCOMPARE(ui->freeResponse->text(), QString("&Free response"));
    QCOMPARE(ui->multipleChoice->text(), QString("Multiple &choice"));
    QVERIFY(ui->freeResponse->isChecked());
    QCOMPARE(ui->wrapping->itemText(0), QString("Wrap to half-page"));
    QCOMPARE(ui->wrapping->itemText(1), QString("Wrap to whole page"));
    QCOMPARE(ui->questionText->placeholderText(), QString("Question"));
    QCOMPARE(ui->answerText->placeholderText(), QString("Answer"));
    QCOMPARE(ui->choiceAText->placeholderText(), QString("Choices"));
    QVERIFY(ui->choiceBText->placeholderText().isEmpty());
    QCOMPARE(ui->directions->placeholderText(), QString("Directions"));
    QCOMPARE(ui->addGraph->toolTip(), QString("Add/remove a graph to the question"));
    QCOMPARE(ui->configGraph->toolTip(), QString("Configure the graph that's in the question"));
    QCOMPARE(ui->answerHasGraph->toolTip(), QString("Add/remove a graph to the answer"));
    QCOMPARE(ui->choiceCHasGraph->toolTip(), QString("Add/remove a graph to this choice"));
    QCOMPARE(ui->answerConfigGraph->toolTip(), QString("Configure the graph that's in this choice"));
    QVERIFY(ui->ok->isDefault());
    QVERIFY(ui->preview->minimumWidth() >= 450);
    // The question starts five lines high and grows to eight; a choice starts at one and grows to
    // four.
    QCOMPARE(QList<int>({ui->questionText->minimumLines(), ui->questionText->maximumLines()}), QList<int>({5, 8}));
    QCOMPARE(QList<int>({ui->choiceDText->minimumLines(), ui->choiceDText->maximumLines()}), QList<int>({1, 4}));
    for (QToolButton* b : GraphCheckButtons(ui)) {
        QVERIFY(b->isCheckable());
        QVERIFY(!b->icon().isNull());
        QCOMPARE(b->iconSize(), QSize(16, 16));
    }
    // No graph is switched on yet, so there is nothing to configure.
    for (QToolButton* b : ConfigureButtons(ui)) {
        QVERIFY(!b->isEnabled());
        QVERIFY(!b->icon().isNull());
    }
    // The window has not been shown, so isVisible() would be false for any widget in it.
    // isHidden() tells whether the note itself is hidden.
    QVERIFY(ui->markupNote->isHidden());
}

// Switches one graph on at a time and looks at all six configure buttons, so a button wired to the
// wrong neighbour fails as surely as one not wired at all.
void TestMCustomQuestionOptions::graphButtonsEnableTheirConfigure()
{
    EditedSet s;
    const QList<QToolButton*> checks = GraphCheckButtons(s.ui);
    const QList<QToolButton*> configures = ConfigureButtons(s.ui);
    for (int i = 0; i < checks.size(); ++i) {
        checks[i]->click();
        for (int j = 0; j < configures.size(); ++j)
            QCOMPARE(configures[j]->isEnabled(), j == i);
        // Switched off again, so the next round starts with no graph on.
        checks[i]->click();
        QVERIFY(!configures[i]->isEnabled());
    }
    // Loading a record with a flag set enables its button too.
    s.editor->record.choiceBHasGraph = 1;
    // UpdateData(false) carries the record to the form, UpdateData(true) carries the form to the
    // record.
    s.editor->UpdateData(false);
    QVERIFY(s.ui->choiceBConfigGraph->isEnabled());
    QVERIFY(!s.ui->choiceAConfigGraph->isEnabled());
}

// Two steps are tested: between the form and the editor's record with UpdateData(), then between
// the editor's record and the set's own with SettingsToDialog() and DialogToSettings().
void TestMCustomQuestionOptions::exchangeWithTheRecord()
{
    EditedSet s;
    // A reference, so the later checks on r see what UpdateData(true) and SettingsToDialog() write
    // into the editor's record.
    MCustomQuestionRecord& r = s.editor->record;
    r.multipleChoice = 1;
    r.wrapping = 1;
    r.questionText = "Is [x^2 >= 0]?";
    r.answerText = "Yes";
    // The record holds UTF-8 bytes while the form holds a QString. The two accented letters take
    // two bytes each, so reading them as Latin-1 would give five characters instead of three.
    r.choiceDText = "\xC3\xA9t\xC3\xA9";
    r.answerHasGraph = 1;
    s.editor->UpdateData(false);
    QVERIFY(s.ui->multipleChoice->isChecked());
    QCOMPARE(s.ui->wrapping->currentIndex(), 1);
    QCOMPARE(s.ui->questionText->toPlainText(), QString("Is [x^2 >= 0]?"));
    QCOMPARE(s.ui->choiceDText->toPlainText(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    QVERIFY(s.ui->answerHasGraph->isChecked());

    s.ui->freeResponse->setChecked(true);
    s.ui->choiceAText->setPlainText("another");
    s.ui->addGraph->setChecked(true);
    s.editor->UpdateData(true);
    QCOMPARE(r.multipleChoice, 0);
    QCOMPARE(r.choiceAText, CString("another"));
    QCOMPARE(r.questionHasGraph, 1);
    // Nothing edited this field after it was loaded, so it shows that the trip to the form and
    // back keeps the bytes.
    QCOMPARE(r.choiceDText, CString("\xC3\xA9t\xC3\xA9"));

    // The set copies the whole record both ways, graphs included.
    r.choiceCGraph.settings.xMax = 3;
    s.set.DialogToSettings();
    QCOMPARE(s.set.Record().choiceCGraph.settings.xMax, 3);
    QCOMPARE(s.set.Record().choiceAText, CString("another"));
    // Now the other way: the set's text replaces the one the editor's record holds.
    s.set.Record().questionText = "back";
    s.set.SettingsToDialog();
    QCOMPARE(r.questionText, CString("back"));
}

void TestMCustomQuestionOptions::previewFollowsTheTextsAfterTheFirstShow()
{
    EditedSet s;
    // Show() loads this into the form over "Typed early", which is why the first sample reads
    // "First".
    s.set.Record().questionText = "First";
    // Before any show the texts are not connected.
    s.ui->questionText->setPlainText("Typed early");
    QVERIFY(!s.Sample());

    s.Show();
    QCOMPARE(QuestionOf(s.Sample()), QString("First"));
    QCOMPARE(s.editor->m_quantity, 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.ui->questionText));

    // With the old text selected, the first key replaces it; without this the typed letters would
    // be added to "First".
    s.ui->questionText->selectAll();
    QTest::keyClicks(s.ui->questionText, "Now");
    QCOMPARE(QuestionOf(s.Sample()), QString("Now"));
    QCOMPARE(s.editor->record.questionText, CString("Now"));
    s.ui->answerText->setPlainText("42");
    MMathList answer;
    // The answer is looked up through the sample's own index of the correct choice, so this check
    // does not depend on where the answer stands.
    s.Sample()->GetChoice(s.Sample()->GetCorrectChoice(), answer);
    QCOMPARE(answer.ToText(), CString("42"));

    // The directions change the set's directions, not the question.
    const MQuestion* before = s.Sample();
    QTest::keyClicks(s.ui->directions, "Answer.");
    QCOMPARE(s.Sample(), before);
    QCOMPARE(s.editor->m_customDirections, CString("Answer."));

    // A graph button remakes the preview at once: its record changes (a new sample may take the freed
    // one's address, so the address tells nothing).
    const QByteArray record = StoredRecord(*s.Sample());
    s.ui->answerHasGraph->click();
    // The sample is tested for null first, since it is dereferenced in the same expression.
    QVERIFY(s.Sample() && StoredRecord(*s.Sample()) != record);
    QCOMPARE(s.editor->record.answerHasGraph, 1);
    s.editor->hide();
}

// The position of the answer must not depend on the random numbers. With three entries in a
// uniformly random order, the answer would come first under all ten seeds only once in 3^10 =
// 59049 times.
void TestMCustomQuestionOptions::previewKeepsTheAnswerFirst()
{
    EditedSet s;
    MCustomQuestionRecord& r = s.set.Record();
    r.multipleChoice = 1;
    r.answerText = "right";
    r.choiceAText = "wrong";
    r.choiceBText = "worse";
    s.Show();
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        s.editor->updateExamples();
        // In these tests 8 is the format of a question that offers its choices, and 9 that of one
        // that does not.
        QCOMPARE(s.Sample()->GetFormat(), 8);
        QCOMPARE(s.Sample()->GetCorrectChoice(), 0);
    }
    s.editor->hide();
}

// Clicks the example button eight times in a run and compares each question with the two before
// it. Click 7 must differ from clicks 6 and 5, but may repeat click 4.
void TestMCustomQuestionOptions::examplesDoNotRepeat()
{
    EditedSet s;
    s.Show();
    QSet<int> firsts;
    const int runs = PropertyCount(30);
    for (int run = 0; run < runs; ++run) {
        // A seed of its own for each run gives varied sequences, and lets a failing run be
        // repeated.
        std::srand(unsigned(run + 1));
        // Without this the first example of a run would depend on the last ones of the run before.
        MCustomQuestionOptions::ForgetExamples();
        QList<CString> shown;
        for (int click = 0; click < 8; ++click) {
            s.ui->example->click();
            shown << s.editor->record.questionText;
            if (click >= 1)
                QVERIFY(shown[click] != shown[click - 1]);
            if (click >= 2)
                QVERIFY(shown[click] != shown[click - 2]);
        }
        // Only the number of different first questions matters. Two texts with the same hash would
        // lower that number, so a collision cannot make the check below pass wrongly.
        firsts << qHash(shown.first().ToQString());
    }
    // Any example may come first.
    QVERIFY(firsts.size() >= 5);
    s.editor->hide();
}

// A shownChoices of -1 means the row does not check the number of choices.
void TestMCustomQuestionOptions::examplesFillTheRecord_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<int>("multipleChoice");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("shownChoices");
    // Example 3 has the answer "False" and the single choice "True", hence two choices shown.
    QTest::newRow("3 in multiple choice: two choices") << 3 << 1 << 8 << 2;
    QTest::newRow("3 in free response stays free response") << 3 << 0 << 9 << -1;
    QTest::newRow("1 in multiple choice") << 1 << 1 << 8 << 4;
    // The answer here is a graph with no text, and the sample is expected in format 9 although
    // multiple choice is on.
    QTest::newRow("10: a graph for the answer") << 10 << 1 << 9 << -1;
}

// Loading an example must clear what the old question left behind, here the text and graph flag of
// choice D and the typed directions, but must keep the question type the user had chosen.
void TestMCustomQuestionOptions::examplesFillTheRecord()
{
    QFETCH(int, example);
    QFETCH(int, multipleChoice);
    QFETCH(int, format);
    QFETCH(int, shownChoices);
    EditedSet s;
    s.set.Record().multipleChoice = multipleChoice;
    s.set.Record().choiceDHasGraph = 1;
    s.set.Record().choiceDText = "left over";
    s.Show();
    s.ui->directions->setText("Custom words");
    // Called directly instead of through the button, which picks an example at random.
    s.editor->loadExample(example);
    // The editor's record is read, not the set's: nothing here has called DialogToSettings().
    const MCustomQuestionRecord& r = s.editor->record;
    QCOMPARE(r.multipleChoice, multipleChoice);
    QCOMPARE(r.choiceDHasGraph, 0);
    QVERIFY(s.ui->directions->text().isEmpty());
    QVERIFY(!s.editor->m_useCustomDirections);
    QCOMPARE(s.ui->questionText->toPlainText(), r.questionText.ToQString());
    QCOMPARE(s.Sample()->GetFormat(), format);
    if (shownChoices > 0)
        QCOMPARE(s.Sample()->GetShownChoices(), shownChoices);
    if (example == 3) {
        QCOMPARE(r.questionText, CString("[-2] is an example of a whole number."));
        QCOMPARE(r.answerText, CString("False"));
        QCOMPARE(r.choiceAText, CString("True"));
        QVERIFY(r.choiceBText.IsEmpty() && r.choiceDText.IsEmpty());
    }
    // Besides the flag for the question's graph, this checks the order of its elements and that
    // the answer's element is kept in a list of its own.
    if (example == 10) {
        QCOMPARE(r.questionHasGraph, 1);
        QVERIFY(s.ui->addGraph->isChecked());
        QVERIFY(s.ui->configGraph->isEnabled());
        QCOMPARE(r.questionGraph.partOfQuestion, 0);
        QCOMPARE(r.questionGraph.alwaysShown, 1);
        QCOMPARE(r.questionGraph.settings.squareAspectRatio, 0);
        QCOMPARE(r.questionGraph.questionElements.GetAt(0)->GetCommand(), CString("circle(-1, 4, 3)"));
        QCOMPARE(r.questionGraph.questionElements.GetAt(1)->GetCommand(), CString("x/4"));
        QCOMPARE(r.questionGraph.answerElements.GetAt(0)->GetCommand(), CString("circle(1, -4, 3)"));
        QVERIFY(r.answerText.IsEmpty());
        // The graph is the question's figure, with the answer drawn on a figure of its own.
        QVERIFY(s.Sample()->GetShape());
        QVERIFY(s.Sample()->GetAnswerShape());
    }
    s.editor->hide();
}

// Runs once for a question never changed and once for one with a modification time, which only
// affects the window title.
void TestMCustomQuestionOptions::editingAnotherQuestionHidesControls()
{
    for (const bool editedBefore : {false, true}) {
        EditedSet s;
        // Must be set before Show(), since the controls are already expected to be hidden when the
        // window appears.
        s.editor->editingExistingQuestion = 1;
        if (editedBefore)
            s.set.Record().lastModifiedDateTime = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
        // Starts from the opposite value, so the 1 found after the show proves that the editor set
        // it.
        s.set.Record().wrapping = 0;
        s.Show();
        // The casts give the list a single element type, which a braced list in a range-based for
        // needs.
        for (QWidget* hidden : {static_cast<QWidget*>(s.ui->example), static_cast<QWidget*>(s.ui->directions),
                                static_cast<QWidget*>(s.ui->wrapping)})
            QVERIFY(hidden->isHidden());
        for (QToolButton* b : GraphCheckButtons(s.ui) + ConfigureButtons(s.ui))
            QVERIFY(b->isHidden());
        QVERIFY(s.ui->freeResponse->isVisible() && s.ui->multipleChoice->isVisible());
        QCOMPARE(s.editor->record.wrapping, 1);
        const QString modified = ProgramInfo::Current()->m_productNameTr + " (Modified)";
        QCOMPARE(s.editor->windowTitle(), editedBefore ? modified : QString("Custom Question"));
        s.editor->hide();
    }
}

// The expected note is matched as a part of the full one. The long-line rows go a tenth past the
// limit: "word " has five characters, so MarkupLongLine * 11 / 50 copies make 1.1 times
// MarkupLongLine, and "%1 " has three, hence the 30. The percent signs matter because a later
// QString::arg() would replace a "%1" inside the quoted text.
void TestMCustomQuestionOptions::unreadableMarkupIsNamed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note"); // a part of the note; empty: no note
    QTest::newRow("readable") << "question" << "Solve [x^2 = 4] and [y > 1]." << "";
    // The closer after an escaped opener is not reported, unlike the lone one in "a ] b".
    QTest::newRow("escaped bracket") << "answer" << "\\[not math]" << "";
    // The quoted part runs from the open bracket to the end of the text.
    QTest::newRow("unclosed bracket") << "question" << "Find [x + (1" << "Question, line 1: the bracket of \"[x + (1\"";
    QTest::newRow("stray closer") << "choiceA" << "a ] b" << "Choice A, line 1: a \"]\" closes no bracket";
    QTest::newRow("unreadable math") << "answer" << "It is [sin(] now." << "Answer, line 1: the math \"[sin(]\" cannot be read";
    QTest::newRow("missing term") << "answer" << "It is [2x + * 3]." << "Answer, line 1: the math \"[2x + * 3]\" is missing a term";
    // The lone "[" at the end is unreadable too; the row only asks for the first part by name.
    QTest::newRow("first of two") << "question" << "[)(] then [" << "the math \"[)(]\"";
    QTest::newRow("second line") << "choiceC" << "fine\n[x +]" << "Choice C, line 2: the math \"[x +]\"";
    QTest::newRow("empty group") << "choiceA" << "[ ]" << "Choice A, line 1: the math \"[ ]\"";
    QTest::newRow("control byte") << "choiceD" << QString("bell") + QChar(7) << "Choice D, line 1: the control character U+0007";
    // A tenth past the longest line the editor reads.
    QTest::newRow("line past the limit") << "question" << QString("word ").repeated(MarkupLongLine * 11 / 50)
                                 << "Question, line 1: the line beginning \"word word";
    QTest::newRow("question before answer") << "both" << "[x +]" << "Question, line 1";
    // What the teacher typed is shown as typed, whatever it holds.
    QTest::newRow("line past the limit, of percent signs")
        << "question" << QString("%1 ").repeated(MarkupLongLine * 11 / 30)
        << QString("Question, line 1: the line beginning \"%1 %1 %1");
}

// The texts are set after Show(), because edits reach the preview and the note only from the first
// show on.
void TestMCustomQuestionOptions::unreadableMarkupIsNamed()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, note);
    EditedSet s;
    s.Show();
    // A row may only name a field listed here, or "both": operator[] gives a null pointer for an
    // unknown key.
    QMap<QString, MResizingPlainTextEdit*> edits{{"question", s.ui->questionText}, {"answer", s.ui->answerText},
                                                 {"choiceA", s.ui->choiceAText}, {"choiceC", s.ui->choiceCText},
                                                 {"choiceD", s.ui->choiceDText}};
    // The answer is made unreadable first, so the question is the later edit and its note still
    // has to appear.
    if (field == "both") {
        s.ui->answerText->setPlainText("[)]");
        s.ui->questionText->setPlainText(text);
    } else {
        edits[field]->setPlainText(text);
    }
    if (note.isEmpty()) {
        QVERIFY2(s.editor->markupNote().isEmpty(), qPrintable(s.editor->markupNote()));
        QVERIFY(s.ui->markupNote->isHidden());
    } else {
        // QVERIFY2 prints the whole note on failure, which shows what was found instead.
        QVERIFY2(s.editor->markupNote().contains(note), qPrintable(s.editor->markupNote()));
        QVERIFY(s.ui->markupNote->isVisible());
    }
    // The preview still shows the question.
    QVERIFY(s.Sample());
    s.editor->hide();
}

// Compares whole lines of the note after successive edits, so a line left over from an earlier
// text would fail.
void TestMCustomQuestionOptions::everyUnreadablePartIsNamedOnEveryEdit()
{
    EditedSet s;
    s.Show();
    // Reads the note anew at each call. Splitting an empty note gives one empty line, not none, so
    // the mended text is checked with isEmpty() instead.
    auto lines = [&] { return s.editor->markupNote().split('\n'); };
    s.ui->questionText->setPlainText("Expand [x^^2 +] and [x +* 3].");
    // The first math has two faults, the doubled "^" and the trailing "+", yet gets a single line:
    // the note has one line for a bracketed part, not one for a fault.
    QCOMPARE(lines(), QStringList({"Question, line 1: the math \"[x^^2 +]\" is missing a term; 0 is read in its place.",
                                   "Question, line 1: the math \"[x +* 3]\" is missing a term; 0 is read in its place."}));
    // Mending one part leaves the other named.
    s.ui->questionText->setPlainText("Expand [x^2 + 1] and [x +* 3].");
    QCOMPARE(lines().size(), 1);
    QVERIFY(lines().first().contains("[x +* 3]"));
    s.ui->questionText->setPlainText("Expand [x^2 + 1] and [x * 3].");
    QVERIFY(s.editor->markupNote().isEmpty());
    QVERIFY(s.ui->markupNote->isHidden());
    // Past five, the note counts the rest.
    s.ui->questionText->setPlainText("[a +] [b +] [c +]\n[d +]");
    // Four unreadable parts in the question and three here, the last being the stray closer, make
    // seven. Five are listed and a sixth line counts the other two.
    s.ui->choiceBText->setPlainText("[)(] and [e +] and ]");
    QCOMPARE(lines().size(), 6);
    // The fourth part, "[d +]", stands after the line break.
    QVERIFY(lines().at(3).startsWith("Question, line 2:"));
    QVERIFY(lines().at(4).startsWith("Choice B, line 1: the math \"[)(]\""));
    QCOMPARE(lines().at(5), QString::fromUtf8("\u2026and 2 more."));
    QVERIFY(s.ui->markupNote->isVisible());
    // Lets the layout make room for the note before the picture is taken.
    QCoreApplication::processEvents();
    QVERIFY(!SaveLookAt(s.editor, "custom-editor-every-unreadable-part.png").isEmpty());
    s.editor->hide();
}

// Unreadable markup is only a warning: OK must still close the editor, add the question and keep
// the text exactly as typed.
void TestMCustomQuestionOptions::acceptedDespiteUnreadableMarkup()
{
    MCustomQuestionGenerator set;
    ModalDialogDriver driver;
    // The script has to be ready before RunOptionsDialog(), which does not return until the dialog
    // is closed.
    driver.Expect("MCustomQuestionOptions")
        .Inspect([](QWidget* dialog) {
            auto* editor = static_cast<MCustomQuestionOptions*>(dialog);
            editor->form()->questionText->setPlainText("Compute [3 +* 4] and [");
            QVERIFY(!editor->markupNote().isEmpty());
        })
        .Click("ok");
    QCOMPARE(set.RunOptionsDialog(true, false, -1, "Add && Continue"), 1);
    // Nothing left pending means that the expected dialog did appear and was handled.
    QCOMPARE(driver.Pending(), 0);
    QCOMPARE(set.GetQuestionCount(), 1);
    QCOMPARE(set.Record().questionText, CString("Compute [3 +* 4] and ["));
}

// The number of choices includes the answer. With four shown, the answer and choices A to C fill
// the places and D is left out; with five, D fits as well.
void TestMCustomQuestionOptions::choicesLeftOutAreNamed_data()
{
    QTest::addColumn<bool>("multipleChoice");
    QTest::addColumn<int>("numChoices");
    QTest::addColumn<QStringList>("entries"); // the answer, then choices A to D
    QTest::addColumn<int>("graphAlone");      // the choice given a graph; 0 none
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QList<int>>("unprinted"); // the choices the sheet's question does not print
    const QString beyond = "%1 will not be printed: the preferences show %2 choices (Number of Choices).";
    QTest::newRow("four wrong choices, four shown")
        << true << 4 << QStringList({"[0]", "1", "2", "3", "4"}) << 0
        << QStringList({beyond.arg("The choice \"4\"").arg(4)}) << QList<int>({4});
    QTest::newRow("four wrong choices, five shown")
        << true << 5 << QStringList({"[0]", "1", "2", "3", "4"}) << 0 << QStringList() << QList<int>();
    // Compared by value, not by text: sin(0) is 0. The unprinted list stays empty because the
    // equal answer is printed in its place.
    QTest::newRow("equal to the answer")
        << true << 4 << QStringList({"[0]", "[sin(0)]", "1", "", ""}) << 0
        << QStringList({"The choice \"[sin(0)]\" will not be printed: it equals the answer."}) << QList<int>();
    // The preview letters the answer A and the choices after it B to D: its B is [1], the sheet's any.
    QTest::newRow("equal to the answer, in the second field")
        << true << 4 << QStringList({"[0]", "[1]", "[sin(0)]", "[2]", "[1/2]"}) << 0
        << QStringList({"The choice \"[sin(0)]\" will not be printed: it equals the answer."}) << QList<int>();
    // An equal choice uses up no place: 1, 2 and the first 3 fill the three, the second 3 is named
    // as equal, and only the 4 is past the count.
    QTest::newRow("equal to an earlier choice, and past the count")
        << true << 3 << QStringList({"1", "2", "3", "3", "4"}) << 0
        << QStringList({"The choice \"3\" will not be printed: it equals the choice \"3\".",
                        beyond.arg("The choice \"4\"").arg(3)})
        << QList<int>({4});
    // 6/2 is 3, so the later of the two is named and the earlier one is quoted as typed.
    QTest::newRow("equal to an earlier choice typed otherwise")
        << true << 4 << QStringList({"[0]", "[2]", "[3]", "[6/2]", ""}) << 0
        << QStringList({"The choice \"[6/2]\" will not be printed: it equals the choice \"[3]\"."}) << QList<int>();
    QTest::newRow("no answer and one choice")
        << true << 4 << QStringList({"", "1", "", "", ""}) << 0
        << QStringList({"The choice \"1\" will not be printed: with fewer than two entries the question is free "
                        "response."})
        << QList<int>({1});
    // On one line, cut after forty characters.
    QTest::newRow("a long choice of two lines past the count")
        << true << 2 << QStringList({"[0]", "1", "The sum of [1/n^2]\nfor n from 1 to infinity, in closed form"}) << 0
        << QStringList({beyond.arg(QString::fromUtf8("The choice \"The sum of [1/n^2] for n from 1 to infin\u2026\""))
                            .arg(2)})
        << QList<int>({2});
    // Choice D has no text to quote, so the note names it by its row. The graph alone makes it an
    // entry, the fifth where four are shown.
    QTest::newRow("a graph alone past the count")
        << true << 4 << QStringList({"[0]", "1", "2", "3", ""}) << 4
        << QStringList({beyond.arg("The graph in row 4 of Choices").arg(4)}) << QList<int>({4});
    // The same kinds of entries that are named above, one equal to the answer and others past the
    // count, give no note here.
    QTest::newRow("free response prints no choice")
        << false << 2 << QStringList({"[0]", "[sin(0)]", "2", "3", "4"}) << 0 << QStringList() << QList<int>();
}

// Checks the note against the expected lines, then makes the question as the worksheet would and
// checks that the note told the truth about it.
void TestMCustomQuestionOptions::choicesLeftOutAreNamed()
{
    QFETCH(bool, multipleChoice);
    QFETCH(int, numChoices);
    QFETCH(QStringList, entries);
    QFETCH(int, graphAlone);
    QFETCH(QStringList, note);
    QFETCH(QList<int>, unprinted);
    // Set before the texts are typed, because the note depends on it. init() restores the default
    // for the next row.
    MPreferences::Current()->m_numChoices = numChoices;
    EditedSet s;
    s.set.Record().multipleChoice = multipleChoice ? 1 : 0;
    s.Show();
    s.ui->questionText->setPlainText("Which one?");
    const QList<MResizingPlainTextEdit*> edits{s.ui->answerText, s.ui->choiceAText, s.ui->choiceBText,
                                               s.ui->choiceCText, s.ui->choiceDText};
    // Rows may list fewer than five entries; the remaining fields are emptied.
    for (int e = 0; e < 5; ++e)
        edits[e]->setPlainText(e < entries.size() ? entries[e] : QString());
    if (graphAlone > 0)
        GraphCheckButtons(s.ui)[graphAlone + 1]->click();
    const QString shown = s.editor->markupNote();
    // An empty note would split into one empty line, so it is turned into an empty list by hand.
    QCOMPARE(shown.isEmpty() ? QStringList() : shown.split('\n'), note);
    QCOMPARE(s.ui->markupNote->isVisible(), !note.isEmpty());
    QCoreApplication::processEvents();
    // A single row has more than one line in its note, so the picture is written once and not
    // overwritten by other rows.
    if (note.size() > 1)
        QVERIFY(!SaveLookAt(s.editor, "custom-editor-choices-left-out.png").isEmpty());

    // The note tells what the worksheet's question prints: made as for the sheet, it shows every entry
    // but those the note names past the count or as too few; an equal one prints in the other's place.
    const MCustomQuestionRecord record = s.editor->record;
    s.editor->hide();
    // The test owns the question it gets from the set, so the pointer deletes it on each way out,
    // the early return included.
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(s.set.CreateQuestion()));
    if (!multipleChoice)
        return;
    // Starts at 1, since entry 0 is the answer, which the note does not name.
    for (int e = 1; e < 5; ++e) {
        if (!record.IsEntryPresent(e))
            continue;
        const MMathList row = MCustomQuestionGenerator::EntryRow(record, e);
        bool printed = false;
        // When the question has turned into free response, the loop does not run and the choice
        // counts as not printed, as the row with a single entry expects.
        for (int i = 0; q->GetFormat() == 8 && i < q->GetShownChoices(); ++i) {
            MMathList choice;
            printed = printed || (q->GetChoice(i, choice) && choice.IsEqual(row));
        }
        // Tested both ways: a choice listed as unprinted must be missing, and any other one
        // present must be found, be it through an equal entry.
        QCOMPARE(printed, !unprinted.contains(e));
    }
}

// The button is tried with a browser that opens, one that refuses and one that starts and then
// fails. In the last two cases a warning must give the address.
void TestMCustomQuestionOptions::helpPage()
{
    ScriptedBrowser browser;
    EditedSet s;
    s.ui->help->click();
    QCOMPARE(browser.Opened().size(), 1);
    QVERIFY(browser.Opened().first().toString().contains(HelpPageUrl(1).path()));
    // Without a browser the teacher is told which address to open.
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    browser.RefuseAll();
    // The reply is queued before this click, because the warning waits for a button.
    s.ui->help->click();
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("warning"));
    QVERIFY(prompts.Seen().first().text.contains(HelpPageUrl(1).toString()));
    // Nor is the teacher left without a word when the opener starts and then fails.
    ScriptedBrowser failing;
    failing.FailAfterStarting();
    prompts.AnswerButton(QMessageBox::Ok);
    s.ui->help->click();
    // The failure is only reported at this point, after the click has returned, so the second
    // warning is looked for after it.
    QCOMPARE(failing.EndFailedOpeners(), 1);
    // Seen() keeps the earlier warning as well, so the new one is the second, at index 1.
    QCOMPARE(prompts.Seen().size(), 2);
    QVERIFY(prompts.Seen().at(1).text.contains(HelpPageUrl(1).toString()));
}

// Saves a picture of each of the ten examples for a person to look at. The code itself checks only
// that the pictures were saved.
void TestMCustomQuestionOptions::lookAtEachExample()
{
    EditedSet s;
    s.set.Record().multipleChoice = 1;
    s.Show();
    for (int r = 1; r <= 10; ++r) {
        // A fixed seed for each example keeps random choices from changing the pictures between
        // runs.
        std::srand(unsigned(r));
        s.editor->loadExample(r);
        QVERIFY(!SaveLookAt(s.editor, QString("custom-editor-example-%1.png").arg(r, 2, 10, QChar('0'))).isEmpty());
    }
    // With a text the reader cannot read: the note under the directions, the preview as typed.
    s.ui->answerText->setPlainText("[2x + * 3]");
    s.ui->questionText->setPlainText("Compute [sin(] please.");
    // Both the question and the answer are unreadable at this point, so the picture shows a note
    // of more than one line.
    QVERIFY(!SaveLookAt(s.editor, "custom-editor-markup-note.png").isEmpty());
    s.editor->hide();
}

} // namespace MCustomQuestionOptionsTest

// The test class is declared in a source file, not a header, so its moc file has to be included
// after it.
WS_TEST_MAIN(MCustomQuestionOptionsTest::TestMCustomQuestionOptions)
#include "tst_MCustomQuestionOptions.moc"

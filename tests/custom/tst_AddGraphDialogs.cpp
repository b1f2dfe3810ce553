// Tests of the two add-graph dialogs: their start state, how the mode radios enable the controls and
// set the record, what the previews show, loading and collecting a record, the length unit and help,
// and opening them from the custom question editor.
#include "TestMain.h"
#include "ArchiveBuffers.h"
#include "LookAt.h"
#include "ModalDialogDriver.h"
#include "ScriptedBrowser.h"
#include "app/ShellFixtures.h"

#include "MAddGraphToChoiceDlg.h"
#include "MAddGraphToQuestionDlg.h"
#include "MCustomQuestionOptions.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "SupplyCustomDialogs.h"

#include "OpenHelpPage.h"

#include "MCustomQuestionGenerator.h"
#include "MPrintableWidget.h"

#include "MShape.h"
#include "MUserGraphElement.h"

#include "MMathList.h"
#include "MVerticalList.h"

#include "MMathObject.h"

#include "ui_MAddGraphToChoiceDlg.h"
#include "ui_MAddGraphToQuestionDlg.h"
#include "ui_MCustomQuestionOptions.h"
#include "ui_MUserGraphElementWidget.h"

#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

#include <memory>

namespace AddGraphDialogsTest {

// The rows of a preview as letters: T the placeholder text, B the blank, G a graph; "F" for a preview
// that is one figure, " " for the blank preview.
QString Layout(const MPrintableWidget* preview)
{
    // A preview showing nothing, or something other than a list, also ends up as "none", since the
    // cast then gives null.
    const auto* list = dynamic_cast<const MMathList*>(preview->shownObject());
    if (!list)
        return "none";
    if (list->GetSingleShape())
        return "F";
    const MVerticalList* stack = nullptr;
    // The type check has to come first: the static_cast after it does no checking of its own.
    if (list->GetCount() == 1 && list->GetAt(0)->GetType() == MathObjectVerticalList)
        stack = static_cast<const MVerticalList*>(list->GetAt(0)->GetPrintable());
    // A list that is neither a figure nor a stack is returned as its own text. That is how the
    // blank preview comes out as " ".
    if (!stack)
        return list->ToText().ToQString();
    QString rows;
    for (int i = 0; i < stack->GetRowCount(); ++i) {
        const MMathList* row = stack->GetRow(i);
        // The tests run from the surest sign to the weakest: a single figure, then exactly one
        // space, then text starting with '<'. Any other row becomes '?', which no expected layout
        // contains, so unexpected content fails the comparison. Placeholder, blank and figure from
        // top to bottom read "TBG".
        if (row->GetSingleShape())
            rows += 'G';
        else if (row->ToText() == " ")
            rows += 'B';
        else if (row->ToText().ToQString().startsWith('<'))
            rows += 'T';
        else
            rows += '?';
    }
    return rows;
}

// How many commands of the previewed figure or stack were drawn.
int DrawnElements(const MPrintableWidget* preview)
{
    // Takes the list's own figure or, failing that, the first figure among the rows of a stack.
    // The result is -1 without a figure, which keeps that case apart from a figure with nothing
    // drawn. The tests compare counts with each other, not with fixed numbers, so axes and grid
    // may change freely.
    const auto* list = dynamic_cast<const MMathList*>(preview->shownObject());
    const MShape* shape = list ? list->GetSingleShape() : nullptr;
    if (!shape && list && list->GetCount() == 1 && list->GetAt(0)->GetType() == MathObjectVerticalList) {
        const auto* stack = static_cast<const MVerticalList*>(list->GetAt(0)->GetPrintable());
        for (int i = 0; i < stack->GetRowCount() && !shape; ++i)
            shape = stack->GetRow(i)->GetSingleShape();
    }
    return shape ? shape->LeafCount() : -1;
}

// Sends real key events to the row's edit, so the dialog reacts as it does to a user. Selecting
// everything first makes the first key replace the old command. An empty command sends no keys and
// would leave the old text in place. Rows count from 0 and the row must already exist.
void Type(MUserGraphElementListWidget* list, int row, const char* command)
{
    QLineEdit* text = list->elementWidgets().at(row)->form()->text;
    text->selectAll();
    QTest::keyClicks(text, command);
}

// Makes the element on the heap. The tests pass it straight to the Add of a record's list and do
// not delete it themselves.
MUserGraphElement* Command(const char* text, int32_t colour = 0x000000)
{
    auto* e = new MUserGraphElement;
    e->SetCommand(text);
    e->SetColour(colour);
    return e;
}

// Each test builds its own dialogs on the stack and reaches their controls through form(). What a
// user sees is read with Layout and DrawnElements, what the dialog would hand back is read with
// graph(), and most tests compare the two. The stored length unit is the state the tests share,
// and init clears it before each of them.
class TestAddGraphDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void questionDialogStartState();
    void modeRadiosEnableAndSet();
    void questionPreviews();
    void questionRecordInAndOut();
    void choiceDialogStartState();
    void choicePreviewFollowsTheRecord();
    void choiceRecordInAndOut();
    void lengthUnitKeptEvenOnCancel();
    void helpPages();
    void editorOpensTheDialogs();
    void lookAtTheDialogs();
};

void TestAddGraphDialogs::initTestCase()
{
    StartShellGlobals();
    // Without this editorOpensTheDialogs would not get an MCustomQuestionOptions from its set, and
    // the cast there would give null.
    SupplyCustomDialogs();
}

void TestAddGraphDialogs::init()
{
    // lengthUnitKeptEvenOnCancel leaves 1 stored. Without the removal later dialogs would open in
    // that unit and the widths expected in the start-state tests would not hold.
    QSettings().remove("Defaults/MarginUnits");
}

void TestAddGraphDialogs::questionDialogStartState()
{
    MAddGraphToQuestionDlg d;
    Ui::MAddGraphToQuestionDlg* f = d.form();
    QCOMPARE(d.windowTitle(), QString("Insert Graph"));
    QCOMPARE(d.size(), QSize(815, 638));
    // The hint stands for the question mark button in the title bar; help is reached through the
    // button box instead.
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(f->groupBox_2->title(), QString("Graph options"));
    QVERIFY(f->partOfQuestion->isChecked() && f->below->isChecked() && f->always->isChecked());
    QVERIFY(!f->workShape->isChecked() && !f->above->isChecked() && !f->freeResponseOnly->isChecked());
    QVERIFY(!f->answerElements->isEnabled() && !f->answerElementsLabel->isEnabled());
    // These two radios are disabled while the graph is part of the question, yet one of them stays
    // checked, so a choice is ready as soon as the other mode is taken.
    QVERIFY(!f->always->isEnabled() && !f->freeResponseOnly->isEnabled());
    QVERIFY(f->above->isEnabled() && f->below->isEnabled());
    QCOMPARE(f->physicalWidth->value(), 2.0);
    QCOMPARE(f->sizeLabel->size(), QSize(16, 16));
    QCOMPARE(f->questionElements->defaultColor, 0x00AA0000);
    QCOMPARE(f->answerElements->defaultColor, 0x000000FF);
    for (MUserGraphElementWidget* row : f->questionElements->elementWidgets())
        QCOMPARE(row->element.GetColour(), 0x00AA0000);
    for (MUserGraphElementWidget* row : f->answerElements->elementWidgets())
        QCOMPARE(row->element.GetColour(), 0x000000FF);
    // A new row takes the list's colour.
    f->answerElements->addElementWidget();
    QCOMPARE(f->answerElements->elementWidgets().last()->element.GetColour(), 0x000000FF);
    // Placeholder, blank, graph from top to bottom: the order that belongs to the checked "below".
    QCOMPARE(Layout(f->questionPartPreview), QString("TBG"));
    // With the graph in the question there is nothing to show for the answer, so its preview is
    // blank.
    QCOMPARE(Layout(f->answerPartPreview), QString(" "));
    QCOMPARE(f->buttonBox->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
}

void TestAddGraphDialogs::modeRadiosEnableAndSet()
{
    MAddGraphToQuestionDlg d;
    Ui::MAddGraphToQuestionDlg* f = d.form();
    // The tests use click() because it emits clicked, as a user's click does; setChecked would
    // not.
    f->workShape->click();
    QVERIFY(f->always->isEnabled() && f->freeResponseOnly->isEnabled());
    QVERIFY(f->answerElements->isEnabled() && f->answerElementsLabel->isEnabled());
    QVERIFY(!f->above->isEnabled() && !f->below->isEnabled());
    f->freeResponseOnly->click();
    MUserQuestionGraph g = d.graph();
    // belowText is still 1 although the placement radios are disabled now: switching the mode does
    // not clear the placement.
    QCOMPARE(QList<int>({g.partOfQuestion, g.alwaysShown, g.belowText}), QList<int>({0, 0, 1}));
    f->always->click();
    QCOMPARE(d.graph().alwaysShown, 1);

    f->partOfQuestion->click();
    QVERIFY(!f->always->isEnabled() && !f->answerElements->isEnabled());
    QVERIFY(f->above->isEnabled());
    f->above->click();
    g = d.graph();
    // alwaysShown is 1 from the earlier click on "always" and survives the change of mode. Only
    // the mode and the placement changed.
    QCOMPARE(QList<int>({g.partOfQuestion, g.alwaysShown, g.belowText}), QList<int>({1, 1, 0}));
    // The placement radios and the mode radios are separate choices.
    QVERIFY(f->partOfQuestion->isChecked() && f->above->isChecked() && f->always->isChecked());
}

void TestAddGraphDialogs::questionPreviews()
{
    MAddGraphToQuestionDlg d;
    Ui::MAddGraphToQuestionDlg* f = d.form();
    f->above->click();
    QCOMPARE(Layout(f->questionPartPreview), QString("GBT"));
    // The answer on the graph: text first whatever the placement says; the answer preview draws both lists.
    f->workShape->click();
    QCOMPARE(Layout(f->questionPartPreview), QString("TBG"));
    // The count before anything is typed is the baseline; the checks below depend on the order in
    // which the commands are typed.
    const int plain = DrawnElements(f->answerPartPreview);
    Type(f->questionElements, 0, "circle(0, 0, 2)");
    const int withQuestion = DrawnElements(f->answerPartPreview);
    QVERIFY(withQuestion > plain);
    // The answer list still holds no drawable command, so both previews draw the same number of
    // elements.
    QCOMPARE(DrawnElements(f->questionPartPreview), withQuestion);

    // An answer command redraws the answer preview only.
    const MPrintable* questionShown = f->questionPartPreview->shownObject();
    const int questionDrawn = DrawnElements(f->questionPartPreview);
    Type(f->answerElements, 0, "circle(1, 1, 1)");
    QVERIFY(DrawnElements(f->answerPartPreview) > withQuestion);
    // Same object and same count together show that the question preview was neither replaced nor
    // redrawn with more in it.
    QCOMPARE(f->questionPartPreview->shownObject(), questionShown);
    QCOMPARE(DrawnElements(f->questionPartPreview), questionDrawn);

    // A command that cannot be drawn shows its dot and is left out.
    Type(f->questionElements, 1, "circle(1, 2");
    QVERIFY(!f->questionElements->elementWidgets()[1]->element.GetErrorText().IsEmpty());
    // questionDrawn was taken with the circle of row 0 in place. The broken command in row 1 adds
    // nothing to it and does not take that circle away either.
    QCOMPARE(DrawnElements(f->questionPartPreview), questionDrawn);
}

void TestAddGraphDialogs::questionRecordInAndOut()
{
    // The mode, the visibility and the x range differ from what the dialog starts with, so a value
    // that setGraph failed to carry over would show.
    MUserQuestionGraph record;
    record.partOfQuestion = 0;
    record.alwaysShown = 0;
    record.settings.SetRanges(-3, 3, -2, 2);
    for (const char* c : {"x", "x^2", "x^3"})
        record.questionElements.Add(Command(c, 0x00AA0000));
    record.answerElements.Add(Command("circle(0, 0, 1)", 0x0000FF));

    MAddGraphToQuestionDlg d;
    Ui::MAddGraphToQuestionDlg* f = d.form();
    // Loading a record must also bring the controls into line: no radio is clicked here, yet the
    // answer list has to be enabled afterwards.
    d.setGraph(record);
    QVERIFY(f->workShape->isChecked() && f->freeResponseOnly->isChecked());
    QVERIFY(f->answerElements->isEnabled());
    QCOMPARE(f->xMax->value(), 3);
    // The list may offer more rows than the record has commands, so only a lower bound is checked.
    QVERIFY(f->questionElements->elementWidgets().size() >= 3);
    QCOMPARE(f->questionElements->elementWidgets()[2]->form()->text->text(), QString("x^3"));
    QCOMPARE(Layout(f->answerPartPreview), QString("F"));

    // Collected as shown, rows left empty included.
    const MUserQuestionGraph back = d.graph();
    // The collected lists are as long as the rows on screen. The record went in with a single
    // answer command, but index 1 exists on the way back and is empty.
    QCOMPARE(back.questionElements.GetCount(), f->questionElements->elementWidgets().size());
    QCOMPARE(back.questionElements.GetAt(1)->GetCommand(), CString("x^2"));
    QCOMPARE(back.answerElements.GetCount(), f->answerElements->elementWidgets().size());
    QVERIFY(back.answerElements.GetAt(1)->GetCommand().IsEmpty());
    QCOMPARE(back.settings.xMin, -3);
    QCOMPARE(back.partOfQuestion, 0);
}

void TestAddGraphDialogs::choiceDialogStartState()
{
    MAddGraphToChoiceDlg d;
    Ui::MAddGraphToChoiceDlg* f = d.form();
    QCOMPARE(d.windowTitle(), QString("Insert Graph"));
    QCOMPARE(d.size(), QSize(860, 385));
    QVERIFY(f->below->isChecked() && !f->above->isChecked());
    QCOMPARE(f->physicalWidth->value(), 1.3);
    QCOMPARE(QList<int>({f->xMin->value(), f->xMax->value(), f->yMin->value(), f->yMax->value()}),
             QList<int>({-8, 8, -8, 8}));
    QCOMPARE(f->graphElements->defaultColor, 0x00AA0000);
    QCOMPARE(Layout(f->preview), QString("TBG"));
    f->physicalUnits->setCurrentIndex(1);
    // Changing the unit converts the number shown: 1.3 becomes 3.30, a factor of about 2.54
    // rounded to two decimals.
    QCOMPARE(f->physicalWidth->value(), 3.30);
    f->physicalUnits->setCurrentIndex(0);
    f->bigger->click();
    f->resetPhysicalSize->click();
    // Reset has to bring back the exact starting width, 1.3 * 1440 = 1872. A width worked out from
    // the rounded 3.30 would be about 1870.9 and fail.
    QCOMPARE(d.graph().settings.physicalWidth, 1.3 * 1440);
}

void TestAddGraphDialogs::choicePreviewFollowsTheRecord()
{
    MAddGraphToChoiceDlg d;
    Ui::MAddGraphToChoiceDlg* f = d.form();
    f->above->click();
    // The click changes the record and the preview together: the graph has moved above the text
    // and belowText is 0.
    QCOMPARE(Layout(f->preview), QString("GBT"));
    QCOMPARE(d.graph().belowText, 0);
    // Checked from code, the radio writes nothing back and the preview keeps the record's order.
    f->below->setChecked(true);
    QCOMPARE(Layout(f->preview), QString("GBT"));
    QCOMPARE(d.graph().belowText, 0);
    f->below->click();
    QCOMPARE(Layout(f->preview), QString("TBG"));
    // Taken after the placement changes, so the growth below comes from the typed line alone.
    const int before = DrawnElements(f->preview);
    Type(f->graphElements, 0, "y = 2");
    QVERIFY(DrawnElements(f->preview) > before);
}

void TestAddGraphDialogs::choiceRecordInAndOut()
{
    MUserChoiceGraph record;
    record.belowText = 0;
    record.elements.Add(Command("x + 1"));
    MAddGraphToChoiceDlg d;
    d.setGraph(record);
    // setGraph sets the radio as well as the preview. The record asks for "above", the opposite of
    // the dialog's start state, so a radio left alone would be noticed.
    QVERIFY(d.form()->above->isChecked());
    QCOMPARE(Layout(d.form()->preview), QString("GBT"));
    const MUserChoiceGraph back = d.graph();
    QCOMPARE(back.elements.GetAt(0)->GetCommand(), CString("x + 1"));
    QCOMPARE(back.elements.GetCount(), d.form()->graphElements->elementWidgets().size());
    QCOMPARE(back.belowText, 0);
}

void TestAddGraphDialogs::lengthUnitKeptEvenOnCancel()
{
    // Stored before the dialog is made, because the dialog takes its starting unit from here.
    QSettings().setValue("Defaults/MarginUnits", 1);
    {
        MAddGraphToQuestionDlg d;
        // The width expected below is 2.0 * 1440 = 2880, the same as in the other unit.
        QCOMPARE(d.form()->physicalUnits->currentIndex(), 1);
        // The unit box was set before the panel was bound: the size is not converted.
        QCOMPARE(d.graph().settings.physicalWidth, 2880.0);
        d.form()->physicalUnits->setCurrentIndex(0);
        // Rejecting drops the graph but not the unit, which is a preference of the user and not
        // part of the record.
        d.reject();
    }
    QCOMPARE(QSettings().value("Defaults/MarginUnits").toInt(), 0);
    {
        MAddGraphToChoiceDlg d;
        QCOMPARE(d.form()->physicalUnits->currentIndex(), 0);
        // This dialog is neither accepted nor rejected; it just goes at the end of the block. The
        // setting is read after that, so the test leaves open whether it is written at the change
        // or at the closing.
        d.form()->physicalUnits->setCurrentIndex(1);
    }
    QCOMPARE(QSettings().value("Defaults/MarginUnits").toInt(), 1);
}

void TestAddGraphDialogs::helpPages()
{
    // Has to exist before the Help buttons are clicked, since it collects the pages they open. The
    // comparison covers the order too.
    ScriptedBrowser browser;
    MAddGraphToQuestionDlg question;
    question.form()->buttonBox->button(QDialogButtonBox::Help)->click();
    MAddGraphToChoiceDlg choice;
    choice.form()->buttonBox->button(QDialogButtonBox::Help)->click();
    QCOMPARE(browser.Opened(), QList<QUrl>({HelpPageUrl(2), HelpPageUrl(3)}));
}

void TestAddGraphDialogs::editorOpensTheDialogs()
{
    MCustomQuestionGenerator set;
    auto* editor = dynamic_cast<MCustomQuestionOptions*>(set.Editor());
    // The flags go into the set's record first and SettingsToDialog carries them to the editor.
    // Without that step the two buttons that open the graph dialogs would stay disabled.
    set.Record().questionHasGraph = 1;
    set.Record().choiceBHasGraph = 1;
    set.SettingsToDialog();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    Ui::MCustomQuestionOptions* ui = editor->form();
    QVERIFY(ui->configGraph->isEnabled() && ui->choiceBConfigGraph->isEnabled());

    // OK takes the dialog's graph; Cancel keeps the record's.
    ModalDialogDriver driver;
    // The dialogs are modal, so a click that opens one does not return until it is closed. Their
    // scripts must therefore be queued before the clicks, in the order in which the dialogs will
    // open: question graph, choice graph cancelled, choice graph accepted.
    driver.Expect("MAddGraphToQuestionDlg")
        .Click("workShape")
        .Inspect([](QWidget* d) { Type(static_cast<MAddGraphToQuestionDlg*>(d)->form()->questionElements, 0, "x"); })
        .Click(QDialogButtonBox::Ok);
    // "above" would set belowText to 0. After Cancel the record must still have 1.
    driver.Expect("MAddGraphToChoiceDlg")
        .Click("above")
        .Click(QDialogButtonBox::Cancel);
    driver.Expect("MAddGraphToChoiceDlg")
        .Inspect([](QWidget* d) { Type(static_cast<MAddGraphToChoiceDlg*>(d)->form()->graphElements, 0, "y = 1"); })
        .Click(QDialogButtonBox::Ok);
    // The preview is remade with the new graph: its record changes (a new sample may take the freed
    // one's address, so the address tells nothing).
    QVERIFY(editor->GetSample(0));
    // Compares the sample by its stored bytes, taken before the dialog opens.
    const QByteArray before = StoredRecord(*editor->GetSample(0));
    ui->configGraph->click();
    QCOMPARE(editor->record.questionGraph.partOfQuestion, 0);
    QCOMPARE(editor->record.questionGraph.questionElements.GetAt(0)->GetCommand(), CString("x"));
    QVERIFY(editor->GetSample(0) && StoredRecord(*editor->GetSample(0)) != before);
    ui->choiceBConfigGraph->click();
    QCOMPARE(editor->record.choiceBGraph.belowText, 1);
    ui->choiceBConfigGraph->click();
    QCOMPARE(editor->record.choiceBGraph.elements.GetAt(0)->GetCommand(), CString("y = 1"));
    // A dialog that never opened would leave its script waiting, and the checks inside that script
    // would not have run.
    QCOMPARE(driver.Pending(), 0);
    // The editor's copy, not yet the set's: that comes with the editor's OK.
    QCOMPARE(set.Record().questionGraph.partOfQuestion, 1);
    editor->hide();
}

void TestAddGraphDialogs::lookAtTheDialogs()
{
    MAddGraphToQuestionDlg question;
    // The answer list is disabled until this mode is chosen, so the click comes before anything is
    // typed into it.
    question.form()->workShape->click();
    Type(question.form()->questionElements, 0, "circle(-1, 4, 3)");
    Type(question.form()->questionElements, 1, "x/4");
    Type(question.form()->answerElements, 0, "circle(1, -4, 3)");
    question.show();
    // The picture is taken once the window is on screen, not while it is still waiting to be laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QVERIFY(!SaveLookAt(&question, "custom-add-graph-to-question.png").isEmpty());

    MAddGraphToChoiceDlg choice;
    choice.form()->above->click();
    Type(choice.form()->graphElements, 0, "x^2 - 3");
    choice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&choice));
    QVERIFY(!SaveLookAt(&choice, "custom-add-graph-to-choice.png").isEmpty());
}

} // namespace AddGraphDialogsTest

WS_TEST_MAIN(AddGraphDialogsTest::TestAddGraphDialogs)
#include "tst_AddGraphDialogs.moc"

// Tests of the preferences dialog, its six pages and the about box.
#include "TestMain.h"
#include "LookAt.h"
#include "MAboutBox.h"
#include "MConfigureProxyHook.h"
#include "MHeading.h"
#include "MPreferencePageChoices.h"
#include "MPreferencePageFunctions.h"
#include "MPreferencePageGeneral.h"
#include "MPreferencePageHeading.h"
#include "MPreferencePageLayout.h"
#include "MPreferencePageMargins.h"
#include "MPreferencesDlg.h"
#include "MPrintableWidget.h"
#include "MScalingPixmapWidget.h"
#include "MainWindow.h"
#include "ProgramInfo.h"
#include "ScriptedPrompts.h"
#include "ShellFixtures.h"

#include "ui_MAboutBox.h"
#include "ui_MPreferencePageChoices.h"
#include "ui_MPreferencePageFunctions.h"
#include "ui_MPreferencePageGeneral.h"
#include "ui_MPreferencePageHeading.h"
#include "ui_MPreferencePageLayout.h"
#include "ui_MPreferencePageMargins.h"
#include "ui_MPreferencesDlg.h"
#include "ui_MainWindow.h"

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Every key of the settings store with its stored text.
QMap<QString, QString> StoredKeys()
{
    // Written as text, true becomes "true" and 1 becomes "1", so two snapshots can be compared
    // whatever types the values were stored with. The map is ordered by key, and == compares both
    // keys and texts, so an added, lost or altered key shows up as a difference.
    QSettings settings;
    // Flushes pending writes and takes in changes made through other QSettings objects before the
    // keys are listed.
    settings.sync();
    QMap<QString, QString> keys;
    for (const QString& key : settings.allKeys())
        keys.insert(key, settings.value(key).toString());
    return keys;
}

// Asks for five letters whatever number of choices the question shows. A question with three shown
// choices therefore still yields five characters, such as "ABCDE".
QString Letters(const MQuestion* q)
{
    QString letters;
    for (int i = 0; i < 5; ++i)
        letters += QChar(q->GetChoiceLetter(i));
    return letters;
}

// Replaces a line edit's text as the user would, so textEdited fires.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // The Backspace deletes the selected old text as an edit of its own, so an empty text argument
    // still clears the field and is seen as typing. With a non-empty text the field passes through
    // empty first, then grows one key at a time, and handlers run at each step.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The hook is handed over as a plain function with nothing bound to it, so what it saw is left in
// these two globals. The count is reset by the test that uses it, not by init().
int g_proxyCalls = 0;
QWidget* g_proxyParent = nullptr;

void ScriptedProxyDialog(QWidget* parent)
{
    ++g_proxyCalls;
    g_proxyParent = parent;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test, and once for each row where a _data
// slot supplies rows. The tests share the application's preferences record, the settings store,
// the current worksheet and the proxy hook. The dialog edits a working copy and reaches that
// record only on OK; tests of a single page hand it a local MPreferences instead.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // ---- The frame
    void opening();
    void cancelChangesNoPreference();
    void carryOverAfterOk_data();
    void carryOverAfterOk();
    void refusingPageKeepsDialogOpen();
    void preferencesCommandRunsDialog();

    // ---- General
    void generalShowsStoredValues_data();
    void generalShowsStoredValues();
    void generalWritesAndRestores();
    void previewScale_data();
    void previewScale();
    void proxyLinkNeedsHook();

    // ---- Default Heading
    void headingLabelsDriveBoxesUntilClicked();

    // ---- Multiple Choice
    void customLettersStored_data();
    void customLettersStored();
    void okWithCustomLetters_data();
    void okWithCustomLetters();
    void choiceCountOutOfRange_data();
    void choiceCountOutOfRange();
    void twoChoicesDisableNoneOfThese();
    void letterButtonRememberedOnCancel();

    // ---- Default Page Settings
    void marginsInBothUnits();
    void typedMarginsInTwips_data();
    void typedMarginsInTwips();
    void turningAndBack();
    void storedPageCodesOutOfRange();
    void marginsWithoutRoomAreRefused_data();
    void marginsWithoutRoomAreRefused();

    // ---- Question Layout and Notation
    void pictureChoices();

    // ---- About box
    void aboutBox();
    void aboutVersion_data();
    void aboutVersion();
    void aboutQtLink();
    void normalResolutionImages();

    void lookAt();
};

// Brings the shared state to a known start, so a test may rely on the default values, such as page
// numbers on, four choices and the title "Assignment".
void TestPreferences::init()
{
    StartShellGlobals();
    *MPreferences::Current() = MPreferences();
    // The line before overwrites the record in place with a newly constructed one, so a field that
    // SetDefaults() might leave alone cannot carry a value over from the test before.
    MPreferences::Current()->SetDefaults();
    // Starts with a worksheet made from an empty list. Tests that look at questions make their own
    // with one count for each question set.
    FreshWorksheet({});
    SetConfigureProxyHook(nullptr);
}

// Runs after a failed test too. A failing QVERIFY or QCOMPARE leaves the test function at once, so
// a reset at the end of the test itself could be skipped and the hook would stay installed for the
// next one.
void TestPreferences::cleanup()
{
    SetConfigureProxyHook(nullptr);
}

void TestPreferences::opening()
{
    MPreferencesDlg dialog;
    Ui::MPreferencesDlg* ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QString("Preferences"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The order matters beyond the look of the list: row i belongs to page(i) and to index i of
    // the stacked widget, and the other tests address pages by these numbers.
    const QStringList rows = { "General", "Default Heading", "Multiple Choice", "Default Page Settings",
                               "Question Layout", "Notation" };
    QCOMPARE(ui->listWidget->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(ui->listWidget->item(i)->text(), rows[i]);
    // The checked casts here pin down the type behind each page number. The other tests use
    // static_cast on the same numbers, which is valid only while this order holds.
    QVERIFY(qobject_cast<MPreferencePageGeneral*>(dialog.page(0)));
    QVERIFY(qobject_cast<MPreferencePageHeading*>(dialog.page(1)));
    QVERIFY(qobject_cast<MPreferencePageChoices*>(dialog.page(2)));
    QVERIFY(qobject_cast<MPreferencePageMargins*>(dialog.page(3)));
    QVERIFY(qobject_cast<MPreferencePageLayout*>(dialog.page(4)));
    QVERIFY(qobject_cast<MPreferencePageFunctions*>(dialog.page(5)));
    // The two widgets disagree on opening: page 0 is visible while the list has no current row.
    // Restore Defaults goes by the list, which is why it has nothing to reset yet.
    QCOMPARE(ui->listWidget->currentRow(), -1);
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);

    // The General page is shown but no row is chosen: Restore Defaults does nothing yet.
    dialog.workingCopy().m_pageNum = 0;
    // The default of m_pageNum is 1, so the 0 written just before reveals whether a reset took
    // place: it stays 0 with no row chosen and becomes 1 once row 0 is current.
    QPushButton* restore = ui->buttonBox->button(QDialogButtonBox::RestoreDefaults);
    restore->click();
    QCOMPARE(dialog.workingCopy().m_pageNum, 0);
    ui->listWidget->setCurrentRow(0);
    restore->click();
    QCOMPARE(dialog.workingCopy().m_pageNum, 1);

    // Only the page of the current row is reset.
    dialog.workingCopy().m_pageNum = 0;
    // Both a General value and a Heading value are now off their defaults. With row 1 current the
    // title goes back to "Assignment" while m_pageNum stays 0, which shows that the reset is
    // limited to one page.
    dialog.workingCopy().m_title = "Quiz";
    ui->listWidget->setCurrentRow(1);
    QCOMPARE(ui->stackedWidget->currentIndex(), 1);
    restore->click();
    QCOMPARE(dialog.workingCopy().m_pageNum, 0);
    QCOMPARE(dialog.workingCopy().m_title, CString("Assignment"));
}

// Changes something on all six pages, cancels, and then looks for traces in the open document, the
// settings store and the application's record.
void TestPreferences::cancelChangesNoPreference()
{
    // Fills the store with the whole record first. Otherwise the second Save() below could add
    // keys that the first snapshot lacks, and the comparison would fail for no fault of the
    // dialog.
    MPreferences::Current()->Save();
    const QMap<QString, QString> before = StoredKeys();
    MDocument* doc = FreshWorksheet({ 2 });
    const MHeading heading = doc->GetHeading();
    {
        // The inner block destroys the dialog before the store is read. The margins page writes
        // its units when it is destroyed, so a snapshot taken earlier would miss them.
        MPreferencesDlg dialog;
        auto* general = static_cast<MPreferencePageGeneral*>(dialog.page(0));
        general->form()->printPageNumbers->click();
        general->form()->lineBoldness->setCurrentIndex(2);
        TypeInto(static_cast<MPreferencePageHeading*>(dialog.page(1))->form()->titleLineEdit, "Quiz");
        auto* choices = static_cast<MPreferencePageChoices*>(dialog.page(2));
        choices->form()->numChoices->setCurrentIndex(0);
        TypeInto(choices->form()->customLetters, "VWXYZ");
        auto* margins = static_cast<MPreferencePageMargins*>(dialog.page(3));
        margins->form()->unitsCombo->setCurrentIndex(1);
        margins->form()->pageOrientation->setCurrentIndex(1);
        static_cast<MPreferencePageLayout*>(dialog.page(4))->form()->tight->click();
        static_cast<MPreferencePageFunctions*>(dialog.page(5))->form()->vectArrow->click();
        // Shows that the clicks did reach the working copy. Without this a dialog that ignored its
        // controls would pass the rest of the test.
        QCOMPARE(dialog.workingCopy().m_tightLayout, 1);
        dialog.reject();
    }
    QVERIFY(!doc->IsModified());
    QVERIFY(doc->GetHeading().IsEqual(heading));
    // Index 0 of the choices list stands for two choices, yet the question still shows the four it
    // was made with.
    QCOMPARE(SetAtIndex(doc, 0)->GetQuestionAt(0)->GetShownChoices(), 4);
    // The two view settings are stored on every close; everything else is as it was, in the store and,
    // saved once more, in the application's record.
    QMap<QString, QString> after = StoredKeys();
    // take() removes the key as well as returning its text. The comparison that follows therefore
    // also requires that neither key was in the store before the dialog opened.
    QCOMPARE(after.take("Defaults/CustomLetters"), QString("true"));
    QCOMPARE(after.take("Defaults/MarginUnits"), QString("1"));
    QCOMPARE(after, before);
    // Saving again exposes changes the store alone would hide: a page that wrote to the
    // application's record instead of the working copy would put its value into the store here.
    MPreferences::Current()->Save();
    after = StoredKeys();
    after.remove("Defaults/CustomLetters");
    after.remove("Defaults/MarginUnits");
    QCOMPARE(after, before);
}

// The columns "modified" and "changed" are separate because they do differ: a new layout makes the
// document emit changed() without marking it as modified, and a heading that follows the default
// does neither.
void TestPreferences::carryOverAfterOk_data()
{
    QTest::addColumn<bool>("editedHeading");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("numChoices");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("tight");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("oddLetters");
    QTest::addColumn<QString>("evenLetters");
    QTest::newRow("nothing") << false << "Assignment" << 4 << "ABCDE" << 0 << "Assignment" << false << false
                             << "ABCDE" << "ABCDE";
    // The worksheet's heading was not edited, so it takes the new default title "Quiz" and the
    // document still counts as unmodified.
    QTest::newRow("heading follows the default")
        << false << "Quiz" << 4 << "ABCDE" << 0 << "Quiz" << false << false << "ABCDE" << "ABCDE";
    // A heading whose title is no longer the default keeps its own text, although the new default
    // is stored all the same.
    QTest::newRow("edited heading stays")
        << true << "Quiz" << 4 << "ABCDE" << 0 << "My own" << false << false << "ABCDE" << "ABCDE";
    QTest::newRow("choices") << false << "Assignment" << 3 << "ABCDE" << 0 << "Assignment" << true << true
                             << "ABCDE" << "ABCDE";
    // Ten letters are two groups of five. The question at index 0, number 1 on the page, gets
    // "ABCDE" and the one at index 1 gets "FGHJK", hence the odd and even columns.
    QTest::newRow("letters") << false << "Assignment" << 4 << "ABCDE - FGHJK" << 0 << "Assignment" << true
                             << true << "ABCDE" << "FGHJK";
    QTest::newRow("choices and letters") << false << "Assignment" << 5 << "JKLMN - ABCDE" << 0 << "Assignment"
                                         << true << true << "JKLMN" << "ABCDE";
    QTest::newRow("layout alone") << false << "Assignment" << 4 << "ABCDE" << 1 << "Assignment" << false << true
                                  << "ABCDE" << "ABCDE";
}

// Sets values straight in the working copy and accepts, so it tests what OK does with the copy
// apart from how the pages fill it.
void TestPreferences::carryOverAfterOk()
{
    QFETCH(bool, editedHeading);
    QFETCH(QString, title);
    QFETCH(int, numChoices);
    QFETCH(QString, letters);
    QFETCH(int, tight);
    QFETCH(QString, expectedTitle);
    QFETCH(bool, modified);
    QFETCH(bool, changed);
    QFETCH(QString, oddLetters);
    QFETCH(QString, evenLetters);

    MDocument* doc = FreshWorksheet({ 3 });
    // Writes the title directly into the document's heading, which leaves the modified flag off,
    // as the row "edited heading stays" expects. It must happen before the dialog opens and before
    // the spy is made, so that only the dialog's own effects are measured.
    if (editedHeading)
        doc->Heading().m_title = "My own";
    QSignalSpy changes(doc, &MDocument::changed);
    {
        MPreferencesDlg dialog;
        dialog.workingCopy().m_title = CString(title);
        dialog.workingCopy().m_numChoices = numChoices;
        dialog.workingCopy().m_letters = CString(letters);
        dialog.workingCopy().m_tightLayout = tight;
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(doc->GetHeading().m_title.ToQString(), expectedTitle);
    QCOMPARE(doc->IsModified(), modified);
    QCOMPARE(!changes.isEmpty(), changed);
    QCOMPARE(doc->GetTightLayout(), tight);
    MGenerator* set = SetAtIndex(doc, 0);
    // A question can have fewer answers than the preference asks for, so the expected count is the
    // smaller of the two.
    QCOMPARE(set->GetQuestionAt(0)->GetShownChoices(), qMin(numChoices, set->GetQuestionAt(0)->GetAvailableChoices()));
    QCOMPARE(Letters(set->GetQuestionAt(0)), oddLetters);
    QCOMPARE(Letters(set->GetQuestionAt(1)), evenLetters);
    // The record took the working copy and the store has it.
    QCOMPARE(MPreferences::Current()->m_numChoices, numChoices);
    // A newly made QSettings reads the same store, so this checks that accepting also saved the
    // record, with no separate Save() by the caller.
    QCOMPARE(QSettings().value("Defaults/Letters").toString(), letters);
    QCOMPARE(QSettings().value("Defaults/Title").toString(), title);
}

// A page may veto OK. The dialog then stays open, shows the page that objected and takes nothing
// into the application's record, not even valid changes from other pages.
void TestPreferences::refusingPageKeepsDialogOpen()
{
    // The stored flag makes the Choices page open with the custom button on, and its text is
    // filled from the letters. "ABCD" has four letters, neither five nor ten, so the page refuses.
    // Both values must be in place before the dialog is constructed.
    QSettings().setValue("Defaults/CustomLetters", true);
    MPreferences::Current()->m_letters = "ABCD";
    ScriptedPrompts prompts;
    // One answer is scripted, which matches the single warning expected from the first OK. The
    // second OK must raise none.
    prompts.AnswerButton(QMessageBox::Ok);
    MPreferencesDlg dialog;
    dialog.show();
    Ui::MPreferencesDlg* ui = dialog.form();
    // Chooses a row other than the refusing page's, so the test can tell the page being shown from
    // the row being marked.
    ui->listWidget->setCurrentRow(1);
    dialog.workingCopy().m_title = "Changed";
    ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    // Rejected is also a QDialog's result before it is closed, so this means only that the dialog
    // was not accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen()[0].kind, QString("warning"));
    QCOMPARE(prompts.Seen()[0].title, QString("Multiple Choice Custom Letters"));
    QCOMPARE(prompts.Seen()[0].text, QString("The multiple-choice letters you entered will not be used.  You must "
                                             "enter\nfive characters (like \"ABCDE\") or ten characters (like "
                                             "\"ABCDE - PQSRT\")"));
    // The stack moves to the refusing page 2 but the list stays on row 1. Code that acts on the
    // chosen page has to know which of the two it goes by.
    QCOMPARE(ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(ui->listWidget->currentRow(), 1);
    QCOMPARE(MPreferences::Current()->m_title, CString("Assignment"));
    // The marked row's page is the one Restore Defaults resets.
    ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(dialog.workingCopy().m_title, CString("Assignment"));
    // The Choices page is visible but was not reset, since its default would have switched the
    // preset button on.
    QVERIFY(static_cast<MPreferencePageChoices*>(dialog.page(2))->form()->customLettersRadio->isChecked());
    // Mended letters let OK through.
    TypeInto(static_cast<MPreferencePageChoices*>(dialog.page(2))->form()->customLetters, "PQRST");
    ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(MPreferences::Current()->m_letters, CString("PQRST"));
}

// Runs both menu commands through the main window, with a scripted callback standing in for the
// user of each modal dialog.
void TestPreferences::preferencesCommandRunsDialog()
{
    MainWindow window;
    ScriptedPrompts prompts;
    QString seen;
    prompts.AnswerDialog([&](QDialog* dialog) {
        // The class name is taken before the cast and checked after the command returns, since the
        // callback runs inside trigger() where the dialog still exists.
        seen = dialog->metaObject()->className();
        static_cast<MPreferencesDlg*>(dialog)->workingCopy().m_pageNum = 0;
        return int(QDialog::Accepted);
    });
    window.form()->actionPreferences->trigger();
    QCOMPARE(seen, QString("MPreferencesDlg"));
    // The record is 1 by default, so the 0 shows that the accepted dialog's working copy was taken
    // over.
    QCOMPARE(MPreferences::Current()->m_pageNum, 0);
    prompts.AnswerDialog([&](QDialog* dialog) {
        seen = dialog->metaObject()->className();
        return int(QDialog::Accepted);
    });
    window.form()->actionAbout->trigger();
    QCOMPARE(seen, QString("MAboutBox"));
    // Both scripted answers must have been used; a command that opened no dialog would leave one
    // behind.
    QCOMPARE(prompts.Unanswered(), 0);
}

// Thicknesses 1.0, 1.4 and 2.0 belong to items 0, 1 and 2, and merge methods 0 to 2 to the items
// of the same number. A value with no item of its own, such as 1.7 or method 9, shows item 0.
void TestPreferences::generalShowsStoredValues_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("merge");
    QTest::addColumn<int>("boldIndex");
    QTest::addColumn<int>("mergeIndex");
    QTest::newRow("defaults") << 1.0 << 2 << 0 << 2;
    QTest::newRow("bolder, group") << 1.4 << 0 << 1 << 0;
    QTest::newRow("boldest, end to end") << 2.0 << 1 << 2 << 1;
    QTest::newRow("no such thickness") << 1.7 << 1 << 0 << 1;
    QTest::newRow("thickness 0") << 0.0 << 2 << 0 << 2;
    QTest::newRow("negative thickness") << -1.0 << 2 << 0 << 2;
    QTest::newRow("no such method") << 1.0 << 9 << 0 << 0;
}

void TestPreferences::generalShowsStoredValues()
{
    QFETCH(double, thickness);
    QFETCH(int, merge);
    QFETCH(int, boldIndex);
    QFETCH(int, mergeIndex);
    // The page gets the address of this local copy and writes through it, so the copy is declared
    // first and outlives the page.
    MPreferences prefs = *MPreferences::Current();
    prefs.m_lineThickness = thickness;
    prefs.m_mergeMethod = merge;
    MPreferencePageGeneral page(&prefs);
    QCOMPARE(page.form()->lineBoldness->currentIndex(), boldIndex);
    QCOMPARE(page.form()->mergeMethodCombo->currentIndex(), mergeIndex);
    // Values without an item are kept until the user picks one.
    QCOMPARE(prefs.m_lineThickness, thickness);
    QCOMPARE(prefs.m_mergeMethod, merge);
    QVERIFY(page.form()->diagramPreview->shownObject());
    // The preview has a margin of 10 on each side, 20 in all, so a wider hint means that the
    // diagram itself takes up room.
    QVERIFY(page.form()->diagramPreview->sizeHint().width() > 20);
}

void TestPreferences::generalWritesAndRestores()
{
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageGeneral page(&prefs);
    // isVisible() is false for any child of a window that is not shown, so the check on the
    // notifications control means something only after this call.
    page.show();
    Ui::MPreferencePageGeneral* ui = page.form();
    QVERIFY(!ui->showNotifications->isVisible());
    QCOMPARE(ui->diagramPreview->margin(), 10);
    ui->printPageNumbers->click();
    ui->checkForUpdates->click();
    ui->mergeMethodCombo->setCurrentIndex(0);
    ui->lineBoldness->setCurrentIndex(1);
    // The control for this field is hidden, so the value is set in the record by hand. Restore
    // Defaults must bring it back to 1 even though the user has no control for it.
    prefs.m_showNotifications = 0;
    QCOMPARE(prefs.m_pageNum, 0);
    QCOMPARE(prefs.m_autoCheckForUpdates, 0);
    QCOMPARE(prefs.m_mergeMethod, 0);
    QCOMPARE(prefs.m_lineThickness, 1.4);
    // The page changed its own copy to 1.4 and left the application's thickness alone.
    QCOMPARE(MPreferences::Current()->m_lineThickness, 1.0);
    page.restoreDefaults();
    QCOMPARE(prefs.m_pageNum, 1);
    QCOMPARE(prefs.m_autoCheckForUpdates, 1);
    QCOMPARE(prefs.m_showNotifications, 1);
    QCOMPARE(prefs.m_mergeMethod, 2);
    QCOMPARE(prefs.m_lineThickness, 1.0);
    // Restoring has to bring the controls along with the fields. If a box kept its old state, the
    // next click would toggle from the wrong side.
    QVERIFY(ui->printPageNumbers->isChecked());
    QCOMPARE(ui->lineBoldness->currentIndex(), 0);
}

// The scale is the chosen thickness divided by the one the program uses now. With 2.0 in use and
// item 0 chosen it is 1.0 / 2.0 = 0.5; with 1.0 in use and item 1 chosen it is 1.4. A thickness of
// 0 or less is replaced by 1 before dividing, so item 2 gives 2.0.
void TestPreferences::previewScale_data()
{
    QTest::addColumn<double>("applied");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("scale");
    QTest::newRow("same") << 1.0 << 0 << 1.0;
    QTest::newRow("half the program's width") << 2.0 << 0 << 0.5;
    QTest::newRow("bolder") << 1.0 << 1 << 1.4;
    QTest::newRow("program at 0 counts as 1") << 0.0 << 2 << 2.0;
    QTest::newRow("program below 0 counts as 1") << -3.0 << 1 << 1.4;
}

void TestPreferences::previewScale()
{
    QFETCH(double, applied);
    QFETCH(int, index);
    QFETCH(double, scale);
    // The scale depends on the application's record as well as on the page's copy, so the applied
    // thickness is set there before the copy is made.
    MPreferences::Current()->m_lineThickness = applied;
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageGeneral page(&prefs);
    // A combo box reports no change when it is set to the item it already shows. With 1.0 applied
    // the page opens on item 0, so choosing 0 directly would test nothing; the detour through item
    // 1 makes sure that a change is reported in each row.
    page.form()->lineBoldness->setCurrentIndex(1);
    page.form()->lineBoldness->setCurrentIndex(index);
    // The scale comes from a floating-point division, so it is compared within a small tolerance.
    QVERIFY(qAbs(page.previewScale() - scale) < 1e-12);
    // The preview is drawn without fault at every thickness.
    QImage image(page.form()->diagramPreview->sizeHint(), QImage::Format_ARGB32);
    // render() runs the painting code although the page was not shown. The pixels are not
    // compared; the test only requires that painting completes.
    page.form()->diagramPreview->render(&image);
}

// The first page is built with no hook, as init() left it, and hides the link and its label. The
// second is built after the hook is set and shows the link.
void TestPreferences::proxyLinkNeedsHook()
{
    MPreferences prefs = *MPreferences::Current();
    {
        MPreferencePageGeneral page(&prefs);
        page.show();
        QVERIFY(!page.form()->proxySettings->isVisible());
        QVERIFY(!page.form()->networkSettingsLabel->isVisible());
    }
    SetConfigureProxyHook(&ScriptedProxyDialog);
    g_proxyCalls = 0;
    MPreferencePageGeneral page(&prefs);
    page.show();
    QVERIFY(page.form()->proxySettings->isVisible());
    QCOMPARE(page.form()->proxySettings->text(), QString("<a href=\"1\">Configure proxy</a>"));
    // Emits the label's signal in place of a mouse click on the link. The argument is the link's
    // href, "1".
    emit page.form()->proxySettings->linkActivated("1");
    QCOMPARE(g_proxyCalls, 1);
    // The hook must get the page itself as parent, so that a dialog it opens belongs to the right
    // window. The cast gives both sides of the comparison the same pointer type.
    QCOMPARE(g_proxyParent, static_cast<QWidget*>(&page));
}

// Follows the rule between a label and its box: an empty label turns the line off and a filled one
// turns it on, until the user clicks that box.
void TestPreferences::headingLabelsDriveBoxesUntilClicked()
{
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageHeading page(&prefs);
    page.show();
    Ui::MPreferencePageHeading* ui = page.form();
    QCOMPARE(ui->subtitleLineEdit->text(), QString("Zudazeve"));
    QCOMPARE(ui->nameLineEdit->text(), QString("Name"));
    QVERIFY(!ui->showAdditionalLine->isChecked());

    // The name line is on by default, so clearing its label must switch it off with no click on
    // the box. Typing "Student" then switches it on again.
    TypeInto(ui->nameLineEdit, "");
    QCOMPARE(prefs.m_nameLine, 0);
    QVERIFY(!ui->showNameLine->isChecked());
    TypeInto(ui->nameLineEdit, "Student");
    QCOMPARE(prefs.m_nameLine, 1);
    QCOMPARE(prefs.m_nameLineLabel, CString("Student"));
    QVERIFY(ui->showNameLine->isChecked());

    // This line starts switched off, so the rule is also seen working from the other side.
    TypeInto(ui->additionalLineEdit, "Teacher");
    QCOMPARE(prefs.m_additionalLine, 1);
    QVERIFY(ui->showAdditionalLine->isChecked());

    // Once clicked, the box decides, Restore Defaults included.
    ui->showDateLine->click();
    QCOMPARE(prefs.m_dateLine, 0);
    page.restoreDefaults();
    QCOMPARE(prefs.m_dateLine, 1);
    QCOMPARE(prefs.m_nameLineLabel, CString("Name"));
    // The date box was clicked earlier, so clearing its label leaves the line on. Restore Defaults
    // set the value back to 1 but did not make the box follow its label again.
    TypeInto(ui->dateLineEdit, "");
    QCOMPARE(prefs.m_dateLine, 1);
    QVERIFY(ui->showDateLine->isChecked());
    // The period box was not clicked, so it still follows its label and goes off. The rule is kept
    // for each box separately.
    TypeInto(ui->periodLineEdit, "");
    QCOMPARE(prefs.m_periodLine, 0);

    ui->showVersionNumber->click();
    QCOMPARE(prefs.m_versionLine, 0);
    TypeInto(ui->titleLineEdit, "Quiz");
    TypeInto(ui->subtitleLineEdit, "Calculus");
    QCOMPARE(prefs.m_title, CString("Quiz"));
    QCOMPARE(prefs.m_subtitle, CString("Calculus"));
}

// Each row gives the typed keys, the text the field keeps and the letters stored. Unfinished input
// such as "ABCDE -" has to be accepted as text, or ten letters with a separator could not be
// typed, but it is stored as "ABCDE". A refused key is dropped and the following keys still count:
// "AB1CD" leaves "ABCD".
void TestPreferences::customLettersStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("five") << "VWXYZ" << "VWXYZ" << "VWXYZ";
    QTest::newRow("on the way to ten") << "ABCDE -" << "ABCDE -" << "ABCDE";
    QTest::newRow("ten with separators") << "ABCDE - FGHIJ" << "ABCDE - FGHIJ" << "ABCDE - FGHIJ";
    QTest::newRow("ten bare") << "ABCDEFGHIJ" << "ABCDEFGHIJ" << "ABCDEFGHIJ";
    QTest::newRow("digit refused") << "AB1CD" << "ABCD" << "ABCD";
    QTest::newRow("eleventh letter refused") << "ABCDEFGHIJK" << "ABCDEFGHIJ" << "ABCDEFGHIJ";
}

void TestPreferences::customLettersStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageChoices page(&prefs);
    page.show();
    TypeInto(page.form()->customLetters, typed);
    // Typing alone switches to the custom button; the user does not have to click it first.
    QVERIFY(page.form()->customLettersRadio->isChecked());
    QCOMPARE(page.form()->customLetters->text(), shown);
    QCOMPARE(prefs.m_letters.ToQString(), stored);
    // Back to the preset: the letters follow the list again.
    page.form()->presetLettersRadio->click();
    // The list was still on "ABCDE", so leaving the custom text stores that item's letters again,
    // whatever was typed.
    QCOMPARE(prefs.m_letters, CString("ABCDE"));
    page.form()->letterChoices->setCurrentIndex(3);
    QCOMPARE(prefs.m_letters, CString("ABCDE - JKLMN"));
}

// What counts is the number of letters, five or ten, without the separators. "ABCDE-PQSRT" has 5 +
// 5 = 10 and passes, while "ABCDE - FGH" has 5 + 3 = 8 and does not.
void TestPreferences::okWithCustomLetters_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("four letters") << true << "ABCD" << false;
    QTest::newRow("five") << true << "ABCDE" << true;
    QTest::newRow("ten with hyphen") << true << "ABCDE-PQSRT" << true;
    QTest::newRow("eight") << true << "ABCDE - FGH" << false;
    QTest::newRow("empty") << true << "" << false;
    // With the preset button on the custom text is not used, so its three letters are no reason to
    // refuse.
    QTest::newRow("preset ignores the text") << false << "ABC" << true;
}

void TestPreferences::okWithCustomLetters()
{
    QFETCH(bool, custom);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageChoices page(&prefs);
    ScriptedPrompts prompts;
    // Scripted in every row, although only the refused ones show a warning. The test therefore
    // counts the prompts seen and does not ask about unused answers.
    prompts.AnswerButton(QMessageBox::Ok);
    // setText() does not emit textEdited, so it does not switch the buttons as typing would. The
    // button is therefore set explicitly on the next line.
    page.form()->customLetters->setText(text);
    (custom ? page.form()->customLettersRadio : page.form()->presetLettersRadio)->setChecked(true);
    QCOMPARE(page.okToAccept(), ok);
    QCOMPARE(prompts.Seen().size(), ok ? 0 : 1);
}

// The count is held between 2 and 5: 9 becomes 5, and both 0 and -4 become 2.
void TestPreferences::choiceCountOutOfRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("kept");
    QTest::newRow("nine") << 9 << 5;
    QTest::newRow("zero") << 0 << 2;
    QTest::newRow("negative") << -4 << 2;
    QTest::newRow("three") << 3 << 3;
}

void TestPreferences::choiceCountOutOfRange()
{
    QFETCH(int, stored);
    QFETCH(int, kept);
    QSettings().setValue("Defaults/NumChoices", stored);
    MPreferences::Current()->Load();
    // Loading keeps the number as stored, even when it is out of range. The correction is made
    // when the dialog opens.
    QCOMPARE(MPreferences::Current()->m_numChoices, stored);
    MDocument* doc = FreshWorksheet({ 2 });
    MPreferencesDlg dialog;
    auto* page = static_cast<MPreferencePageChoices*>(dialog.page(2));
    // Item 0 stands for two choices, so the index is the count less 2; a stored 9 is kept as 5 and
    // shown as item 3.
    QCOMPARE(page->form()->numChoices->currentIndex(), kept - 2);
    QCOMPARE(dialog.workingCopy().m_numChoices, kept);
    dialog.accept();
    QCOMPARE(MPreferences::Current()->m_numChoices, kept);
    // Accepting without touching a control still modifies the document when the count had to be
    // corrected, because the new count differs from the one the worksheet was made with. A stored
    // 3 stays 3 and modifies nothing.
    QCOMPARE(doc->IsModified(), stored != kept);
}

// "None of these" makes no sense to the page with only two choices, so it is disabled and set to
// 0.
void TestPreferences::twoChoicesDisableNoneOfThese()
{
    MPreferences prefs = *MPreferences::Current();
    prefs.m_noneOfThese = 2;
    MPreferencePageChoices page(&prefs);
    Ui::MPreferencePageChoices* ui = page.form();
    QCOMPARE(ui->noneOfThese->currentIndex(), 2);
    ui->numChoices->setCurrentIndex(0);
    QCOMPARE(prefs.m_numChoices, 2);
    QVERIFY(!ui->noneOfThese->isEnabled());
    QCOMPARE(ui->noneOfThese->currentIndex(), 0);
    QCOMPARE(prefs.m_noneOfThese, 0);
    ui->numChoices->setCurrentIndex(1);
    QVERIFY(ui->noneOfThese->isEnabled());
    // Going back to three choices enables the list again but does not bring back the earlier
    // setting of 2, which was overwritten, not hidden.
    QCOMPARE(ui->noneOfThese->currentIndex(), 0);
    ui->noneOfThese->setCurrentIndex(1);
    QCOMPARE(prefs.m_noneOfThese, 1);
    ui->alwaysChangeAnswers->click();
    QCOMPARE(prefs.m_scramble, 0);
    // The count is still three at this point and scrambling is off, so the checks below see real
    // changes back to the defaults.
    page.restoreDefaults();
    QCOMPARE(ui->numChoices->currentText(), QString("Four"));
    QCOMPARE(ui->letterChoices->currentText(), QString("ABCDE"));
    QVERIFY(ui->presetLettersRadio->isChecked());
    QCOMPARE(prefs.m_scramble, 1);

    // Opening with two choices makes "None of these" never at once.
    MPreferences two = *MPreferences::Current();
    // A stored record can hold this combination without any control having been touched, so the
    // constructor has to apply the rule as well.
    two.m_numChoices = 2;
    two.m_noneOfThese = 1;
    MPreferencePageChoices twoPage(&two);
    QCOMPARE(two.m_noneOfThese, 0);
}

// Which letter button is on counts as a view setting and is stored even when the dialog is
// cancelled, while the letters themselves are not.
void TestPreferences::letterButtonRememberedOnCancel()
{
    MPreferences::Current()->m_letters = "ABCDE - FGHJK";
    {
        MPreferencesDlg dialog;
        auto* page = static_cast<MPreferencePageChoices*>(dialog.page(2));
        QCOMPARE(page->form()->letterChoices->currentText(), QString("ABCDE - FGHJK"));
        QVERIFY(page->form()->customLetters->text().isEmpty());
        page->form()->customLettersRadio->click();
        // The custom text is still empty when its button is clicked. The letters must stay as they
        // are and not be replaced by the empty text.
        QCOMPARE(dialog.workingCopy().m_letters, CString("ABCDE - FGHJK"));
        dialog.reject();
    }
    QCOMPARE(QSettings().value("Defaults/CustomLetters").toBool(), true);
    // The next opening fills the custom text from the letters.
    MPreferencesDlg dialog;
    auto* page = static_cast<MPreferencePageChoices*>(dialog.page(2));
    QVERIFY(page->form()->customLettersRadio->isChecked());
    QCOMPARE(page->form()->customLetters->text(), QString("ABCDE - FGHJK"));
    // Because the text was filled in, OK is not refused for someone who only switched the button
    // the last time.
    QVERIFY(page->okToAccept());
}

void TestPreferences::marginsInBothUnits()
{
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageMargins page(&prefs);
    Ui::MPreferencePageMargins* ui = page.form();
    // Margins are kept in twips, 1440 to the inch: 972 / 1440 = 0.675.
    QCOMPARE(ui->leftMargin->value(), 0.675);
    QCOMPARE(ui->topMargin->value(), 0.4);
    QCOMPARE(ui->rightMargin->value(), 0.5);
    QCOMPARE(ui->bottomMargin->value(), 0.3);
    QCOMPARE(ui->paperSize->currentIndex(), 0);
    ui->unitsCombo->setCurrentIndex(1);
    // 0.675 inch is 1.7145 cm, which the box's three decimals show as 1.714.
    QCOMPARE(ui->leftMargin->value(), 1.714);
    QCOMPARE(ui->topMargin->value(), 1.016);
    QCOMPARE(ui->rightMargin->value(), 1.27);
    QCOMPARE(ui->bottomMargin->value(), 0.762);
    QCOMPARE(ui->leftMargin->maximum(), 20.0);
    QCOMPARE(ui->topMargin->maximum(), 25.0);
    // Changing the units must not write the rounded display back: 1.714 cm alone would be 971.7
    // twips, but the record stays at 972.
    QCOMPARE(prefs.m_margins.left, 972);
    // A wide margin in centimetres does not shrink when the inches' maximum would clip it.
    ui->leftMargin->setValue(19.0);
    const int32_t wide = prefs.m_margins.left;
    // 19 / 2.54 * 1440 is 10771.65, and the fraction is cut off.
    QCOMPARE(wide, 10771);
    ui->unitsCombo->setCurrentIndex(0);
    // The inch limit is 8. Had it been applied while the box still held 19, the box would have
    // dropped to 8 and that change would have overwritten the margin.
    QCOMPARE(prefs.m_margins.left, wide);
    QCOMPARE(ui->leftMargin->value(), 7.48);
    QCOMPARE(ui->leftMargin->maximum(), 8.0);
    // The units are stored when the page goes.
    ui->unitsCombo->setCurrentIndex(1);
    // Restoring resets the margins but leaves the units on centimetres, so the default of 972
    // twips is shown as 1.714.
    page.restoreDefaults();
    QCOMPARE(prefs.m_margins.left, 972);
    QCOMPARE(ui->leftMargin->value(), 1.714);
}

// Fractions of a twip are cut, not rounded: 1440 / 2.54 = 566.9 gives 566. Plain cutting would be
// wrong for 0.7 inch, though, since the product in floating point falls just short of 1008 and
// would end as 1007; 2.3 inch has the same trouble at 3312.
void TestPreferences::typedMarginsInTwips_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("twips");
    QTest::newRow("1 cm") << 1 << "1" << 566;
    QTest::newRow("1 inch") << 0 << "1" << 1440;
    QTest::newRow("0.7 inch is a whole number of twips") << 0 << "0.7" << 1008;
    QTest::newRow("2.3 inch") << 0 << "2.3" << 3312;
    QTest::newRow("2.54 cm") << 1 << "2.54" << 1440;
}

void TestPreferences::typedMarginsInTwips()
{
    QFETCH(int, units);
    QFETCH(QString, typed);
    QFETCH(int, twips);
    // Must be stored before the page is built, because the page takes its units from the store
    // when it is constructed.
    QSettings().setValue("Defaults/MarginUnits", units);
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageMargins page(&prefs);
    page.show();
    // The spin box keeps its text in an inner line edit. Typing there goes through the same
    // parsing as a user's keys, which setValue() would bypass.
    QLineEdit* edit = page.form()->leftMargin->findChild<QLineEdit*>();
    page.form()->leftMargin->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(prefs.m_margins.left, twips);
}

// At least one inch must remain between opposite margins, across and down. On Letter, 8.5 - 3.75 -
// 3.75 leaves exactly 1 and is accepted, while 8.5 - 3.8 - 3.75 leaves 0.95 and is refused.
void TestPreferences::marginsWithoutRoomAreRefused_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QRectF>("inches");  // left, top, right, bottom as x, y, width, height
    QTest::addColumn<bool>("refused");
    // These are positions in the paper list, not the codes stored in the preferences, which run in
    // a different order.
    const int letter = 0;
    const int a4 = 1;
    const int legal = 2;
    QTest::newRow("5 in each side of Letter") << letter << false << QRectF(5, 0.4, 5, 0.3) << true;
    QTest::newRow("an inch left across Letter") << letter << false << QRectF(3.75, 0.4, 3.75, 0.3) << false;
    QTest::newRow("a little less") << letter << false << QRectF(3.8, 0.4, 3.75, 0.3) << true;
    QTest::newRow("A4 is narrower") << a4 << false << QRectF(3.7, 0.4, 3.7, 0.3) << true;
    // The check goes down the page as well: 11 - 5 - 5.5 leaves 0.5. Legal is 14 inches long, so
    // 6.5 at both ends still leaves 1.
    QTest::newRow("half an inch left down Letter") << letter << false << QRectF(0.5, 5, 0.5, 5.5) << true;
    QTest::newRow("an inch left down Legal") << legal << false << QRectF(0.5, 6.5, 0.5, 6.5) << false;
    // Turned, Letter is 11 inches wide and 11 - 4.5 - 4.5 leaves 2. The same side margins would
    // not fit on the upright sheet.
    QTest::newRow("Letter lying down is wider") << letter << true << QRectF(4.5, 0.4, 4.5, 0.3) << false;
}

// Unlike wrong letters, margins without room do not keep the dialog open. OK goes through with a
// warning, the page setup falls back to the old one, and the changes of the other pages are kept.
void TestPreferences::marginsWithoutRoomAreRefused()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QRectF, inches);
    QFETCH(bool, refused);
    MPreferences::Current()->Save();
    const MPreferences old = *MPreferences::Current();
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    int32_t paperCode = 0;
    CRect typed;
    {
        MPreferencesDlg dialog;
        dialog.show();
        Ui::MPreferencePageMargins* ui = static_cast<MPreferencePageMargins*>(dialog.page(3))->form();
        // Paper and orientation come before the margins because turning the page moves the four
        // margins round; set in the other order, the values would end up on other sides.
        ui->paperSize->setCurrentIndex(paper);
        ui->pageOrientation->setCurrentIndex(landscape ? 1 : 0);
        ui->leftMargin->setValue(inches.x());
        ui->topMargin->setValue(inches.y());
        ui->rightMargin->setValue(inches.width());
        ui->bottomMargin->setValue(inches.height());
        // What the page wrote is noted before OK, since a refusal afterwards may not leave it in
        // place.
        paperCode = dialog.workingCopy().m_defaultPageSize;
        typed = dialog.workingCopy().m_margins;
        // Another page's change on the same OK.
        dialog.workingCopy().m_title = "Quiz";
        dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    const MPreferences* now = MPreferences::Current();
    QCOMPARE(now->m_title, CString("Quiz"));
    if (refused) {
        QCOMPARE(prompts.Seen().size(), 1);
        QCOMPARE(prompts.Seen()[0].kind, QString("warning"));
        QCOMPARE(prompts.Seen()[0].title, ProgramInfo::Current()->m_productNameTr);
        QCOMPARE(prompts.Seen()[0].text, QString("The margins chosen leave less than an inch of the page to print "
                                                 "on; the page setup was not changed."));
        // Margins, paper size and orientation are kept or dropped together. New paper with old
        // margins could again be a combination without room.
        QCOMPARE(now->m_margins, old.m_margins);
        QCOMPARE(now->m_defaultPageSize, old.m_defaultPageSize);
        QCOMPARE(now->m_defaultPageOrientation, old.m_defaultPageOrientation);
    } else {
        QVERIFY(prompts.Seen().isEmpty());
        QCOMPARE(now->m_margins, typed);
        QCOMPARE(now->m_defaultPageSize, paperCode);
        QCOMPARE(now->m_defaultPageOrientation, landscape ? 1 : 0);
    }
    // What is kept is what a restart reads and what File > New uses.
    QCOMPARE(QSettings().value("Defaults/Left").toInt(), now->m_margins.left);
    QCOMPARE(QSettings().value("Defaults/Right").toInt(), now->m_margins.right);
    QCOMPARE(QSettings().value("Defaults/Top").toInt(), now->m_margins.top);
    // Loads a separate record from the store, which stands for the next start of the program.
    MPreferences restarted;
    restarted.Load();
    QCOMPARE(restarted.m_margins, now->m_margins);
    MDocument* doc = MDocument::Current();
    // Resetting the document gives it its page setup from the application's record, so refused
    // margins must not turn up here either.
    doc->Reset();
    QCOMPARE(doc->GetMargins(), now->m_margins);
    QCOMPARE(doc->GetPaperSize(), now->m_defaultPageSize);
}

void TestPreferences::turningAndBack()
{
    MPreferences prefs = *MPreferences::Current();
    // All four values differ, so a swap of any two sides would be noticed. They are widths of
    // margins in the order left, top, right, bottom, not the corners of a rectangle.
    prefs.m_margins = CRect(1440, 720, 2160, 288);
    MPreferencePageMargins page(&prefs);
    Ui::MPreferencePageMargins* ui = page.form();
    ui->pageOrientation->setCurrentIndex(1);
    QCOMPARE(prefs.m_defaultPageOrientation, 1);
    // Left takes the old bottom, bottom the old right, right the old top, top the old left.
    QCOMPARE(prefs.m_margins, CRect(288, 1440, 720, 2160));
    ui->pageOrientation->setCurrentIndex(0);
    QCOMPARE(prefs.m_defaultPageOrientation, 0);
    // Turning back uses the opposite rotation: left takes the old top, top the old right, right
    // the old bottom and bottom the old left. Repeating the first rotation would leave the margins
    // upside down.
    QCOMPARE(prefs.m_margins, CRect(1440, 720, 2160, 288));

    // In centimetres the defaults come back with the 3 decimals' rounding.
    prefs.m_margins = MPreferences::Current()->m_margins;
    ui->unitsCombo->setCurrentIndex(1);
    ui->pageOrientation->setCurrentIndex(1);
    ui->pageOrientation->setCurrentIndex(0);
    // 576 twips are 1.016 cm, 720 are 1.27 and 432 are 0.762. All of them fit in three decimals,
    // so they return exactly.
    QCOMPARE(prefs.m_margins.top, 576);
    QCOMPARE(prefs.m_margins.right, 720);
    QCOMPARE(prefs.m_margins.bottom, 432);
    // 972 twips are 1.7145 cm. Shown as 1.714, that is 971.7 twips and is cut to 971, so a
    // difference of one is allowed here.
    QVERIFY(qAbs(prefs.m_margins.left - 972) <= 1);
}

// Covers stored codes that match no item: the page shows a fallback for each and must not take the
// fallback as a choice by the user.
void TestPreferences::storedPageCodesOutOfRange()
{
    QSettings().setValue("Defaults/MarginUnits", 4);
    MPreferences prefs = *MPreferences::Current();
    prefs.m_defaultPageSize = 99;
    prefs.m_defaultPageOrientation = 5;
    {
        MPreferencePageMargins page(&prefs);
        Ui::MPreferencePageMargins* ui = page.form();
        QCOMPARE(ui->unitsCombo->currentIndex(), 0);
        QCOMPARE(ui->leftMargin->value(), 0.675);
        QCOMPARE(ui->paperSize->currentIndex(), 0);
        // The first paper is shown, but the record keeps 99 until the user picks a paper.
        QCOMPARE(prefs.m_defaultPageSize, 99);
        // An orientation of 5 is shown as item 1, landscape. The margins stay as they are, since
        // only a change of orientation turns them.
        QCOMPARE(ui->pageOrientation->currentIndex(), 1);
        QCOMPARE(prefs.m_margins.left, 972);
        ui->paperSize->setCurrentIndex(1);
        // The stored codes do not follow the list: items 0, 1 and 2 are stored as 2, 0 and 3.
        QCOMPARE(prefs.m_defaultPageSize, 0);
        ui->paperSize->setCurrentIndex(2);
        QCOMPARE(prefs.m_defaultPageSize, 3);
        page.restoreDefaults();
        QCOMPARE(prefs.m_defaultPageSize, 2);
        QCOMPARE(prefs.m_defaultPageOrientation, 0);
        QCOMPARE(ui->pageOrientation->currentIndex(), 0);
    }
    // The page stores its units when it is destroyed at the end of the block, so the unusable 4 is
    // replaced by the 0 that was shown.
    QCOMPARE(QSettings().value("Defaults/MarginUnits").toInt(), 0);
}

// Each picture button stands for a number in the record: bracket, hollow and floor are 1, 2 and 3,
// and subscript and bold are 0 where function and arrow are 1.
void TestPreferences::pictureChoices()
{
    MPreferences prefs = *MPreferences::Current();
    prefs.m_greatIntStyle = 7;
    prefs.m_combinatoricsStyle = 1;
    prefs.m_vectorStyle = 1;
    prefs.m_tightLayout = 1;
    MPreferencePageFunctions notation(&prefs);
    Ui::MPreferencePageFunctions* n = notation.form();
    QVERIFY(n->hollow->isChecked());
    // 7 has no button. The hollow one is shown checked, but the number is kept until a button is
    // clicked.
    QCOMPARE(prefs.m_greatIntStyle, 7);
    QVERIFY(n->combFunction->isChecked());
    QVERIFY(n->vectArrow->isChecked());
    n->bracket->click();
    QCOMPARE(prefs.m_greatIntStyle, 1);
    n->hollow->click();
    QCOMPARE(prefs.m_greatIntStyle, 2);
    n->combSubscript->click();
    QCOMPARE(prefs.m_combinatoricsStyle, 0);
    n->vectBold->click();
    QCOMPARE(prefs.m_vectorStyle, 0);
    // Puts the vector style back on 1, so that restoring has something to undo.
    n->vectArrow->click();
    notation.restoreDefaults();
    QVERIFY(n->floor->isChecked() && n->combSubscript->isChecked() && n->vectBold->isChecked());
    QCOMPARE(prefs.m_greatIntStyle, 3);
    QCOMPARE(prefs.m_vectorStyle, 0);

    MPreferencePageLayout layout(&prefs);
    // Both pages work on the same record. The tight layout is still on, so restoring the notation
    // did not touch a field of the other page.
    QVERIFY(layout.form()->tight->isChecked());
    QVERIFY(layout.form()->tight->text().isEmpty());
    layout.form()->spacious->click();
    QCOMPARE(prefs.m_tightLayout, 0);
    layout.form()->tight->click();
    QCOMPARE(prefs.m_tightLayout, 1);
    layout.restoreDefaults();
    QVERIFY(layout.form()->spacious->isChecked());
    QCOMPARE(prefs.m_tightLayout, 0);
}

void TestPreferences::aboutBox()
{
    MAboutBox box;
    box.show();
    Ui::MAboutBox* ui = box.form();
    QCOMPARE(box.windowTitle(), QString("About Zelmora Zudazeve"));
    QCOMPARE(ui->name->text(), QString("Zelmora Zudazeve"));
    QCOMPARE(ui->label->text(), QString(" - "));
    QCOMPARE(ui->version->text(), QString("Version 2.16.20"));
    QCOMPARE(ui->qtLabel->text(),
             QString("This software uses the <a href=\"Qt\" style=\"color:gray;\">Qt Toolkit</a> under the GNU LGPL "
                     "version 2.1."));
    for (QLabel* grey : { ui->qzCopyright, ui->qtLabel, ui->digiaCopyright })
        QCOMPARE(grey->styleSheet(), QString("QLabel {color: gray;}"));
    QVERIFY(!ui->labelMacOnly->isVisible());
    QCOMPARE(ui->banner->aspectRatioMode(), Qt::KeepAspectRatioByExpanding);
    QVERIFY(!ui->banner->pixmap().isNull());
    // The box opens at exactly the size its contents ask for.
    QCOMPARE(box.size(), box.sizeHint());
    ui->pushButton->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestPreferences::aboutVersion_data()
{
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("text");
    QTest::newRow("three parts") << QList<int>{ 2, 16, 20, 0 } << "Version 2.16.20";
    QTest::newRow("at least two") << QList<int>{ 3, 0, 0, 0 } << "Version 3.00";
    QTest::newRow("four") << QList<int>{ 2, 1, 0, 5 } << "Version 2.01.00.05";
}

void TestPreferences::aboutVersion()
{
    QFETCH(QList<int>, parts);
    QFETCH(QString, text);
    const MVersion running = ProgramInfo::Current()->m_version;
    ProgramInfo::Current()->m_version.Set(parts[0], parts[1], parts[2], parts[3]);
    MAboutBox box;
    // The box took its text when it was built, so the real version can be put back right away.
    // Doing it before the comparison matters, because a failing QCOMPARE returns and would leave
    // the false version to the tests that follow.
    ProgramInfo::Current()->m_version = running;
    QCOMPARE(box.form()->version->text(), text);
}

void TestPreferences::aboutQtLink()
{
    MAboutBox box;
    box.show();
    QString title;
    // The About Qt box is modal and holds up the emit below until it is closed. The timer must
    // therefore be set first; it fires inside the box's own event loop, notes the title and closes
    // the box.
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = shown->windowTitle();
            shown->close();
        }
    });
    // The text of the link plays no part: any activation opens the box.
    emit box.form()->qtLabel->linkActivated("anything");
    QCOMPARE(title, QString("About Qt"));
    QVERIFY(box.isVisible());
}

void TestPreferences::normalResolutionImages()
{
    // The sizes below are those of the images for a pixel ratio of 1, so the test has no meaning
    // on a screen with another ratio.
    if (qApp->devicePixelRatio() != 1)
        QSKIP("runs at device pixel ratio 1");
    MAboutBox box;
    QCOMPARE(box.form()->banner->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(box.form()->banner->sizeHint(), QSize(649, 110));
    MPreferences prefs = *MPreferences::Current();
    MPreferencePageLayout layout(&prefs);
    QCOMPARE(layout.form()->spacious->icon().availableSizes(), QList<QSize>{ QSize(100, 130) });
    MPreferencePageFunctions notation(&prefs);
    QCOMPARE(notation.form()->floor->icon().availableSizes(), QList<QSize>{ QSize(20, 28) });
}

// Saves pictures of the pages, the preview and the about box for a person to look at. The test
// itself only checks that each save returned something.
void TestPreferences::lookAt()
{
    MDocument* doc = FreshWorksheet({ 2 });
    Q_UNUSED(doc);
    MPreferencesDlg dialog;
    dialog.show();
    // The names are matched to the rows by position, so a page that is added or moved has to be
    // changed here and in the loop's limit too.
    const char* names[] = { "General", "Heading", "Choices", "Margins", "Layout", "Notation" };
    for (int row = 0; row < 6; ++row) {
        dialog.form()->listWidget->setCurrentRow(row);
        QVERIFY(!SaveLookAt(&dialog, QString("preferences-%1-%2.png").arg(row).arg(names[row])).isEmpty());
    }
    // The preview sits on the General page, which has to be the visible one again before the
    // preview is saved.
    dialog.form()->listWidget->setCurrentRow(0);
    auto* general = static_cast<MPreferencePageGeneral*>(dialog.page(0));
    const char* thicknesses[] = { "normal", "bolder", "boldest" };
    // Counts down because the page opens on item 0: each step is then a real change of the combo
    // box, and the preview ends on the normal thickness.
    for (int i = 2; i >= 0; --i) {
        general->form()->lineBoldness->setCurrentIndex(i);
        QVERIFY(!SaveLookAt(general->form()->diagramPreview, QString("preview-%1.png").arg(thicknesses[i])).isEmpty());
    }
    MAboutBox box;
    box.show();
    QVERIFY(!SaveLookAt(&box, "about-box.png").isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end, after the class definition.
WS_TEST_MAIN(TestPreferences)
#include "tst_Preferences.moc"

// Worksheets end to end with real topics, a row per topic and preset: the topic found in the list, its
// options confirmed, its questions on the pages, saved, reopened and printed to PDF. A new topic adds
// its rows to mainPath_data.
#include "TestMain.h"
#include "ModalDialogDriver.h"
#include "PrintToPdf.h"
#include "ShellFixtures.h"

#include "MPreferences.h"
#include "MTopicCatalogue.h"
#include "MainWindow.h"
#include "TopicClasses.h"
#include "ui_MainWindow.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

// Follows the path of a user through one shared window: type into the search field, walk down to
// the topic, answer its option dialog, then look at the sets and pages, save, clear, load and
// print. Each step builds on the one before, so a row stops at its first failure. The files it
// writes go to a temporary directory that lasts as long as the test object.
class TestRealTopicMainPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainPath_data();
    void mainPath();

private:
    MainWindow* m_window = nullptr;
    QTemporaryDir m_dir;
};

// Topic classes are registered before the window is opened, because the tests look for those
// topics in the window's list.
void TestRealTopicMainPath::initTestCase()
{
    StartShellGlobals();
    QVERIFY(m_dir.isValid());
    RegisterTopicClasses();
    QVERIFY(OpenFreshWindow(m_window, QSize(1200, 900)));
}

void TestRealTopicMainPath::cleanupTestCase()
{
    CloseFreshWindow(m_window);
    // Objects given to deleteLater wait for an event loop, and none runs after this point; sending
    // the events now deletes them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The row name becomes the name of the saved file and of the PDF, so names must be unique and
// usable as file names.
void TestRealTopicMainPath::mainPath_data()
{
    // The words typed into the search field, the line's text, its dialog and class, and the preset
    // button clicked before OK (none: the defaults).
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("preset");
    QTest::newRow("limits at jumps") << "kinks" << "At jump discontinuities and kinks" << "MLimitsAtKinksJumpsOptions"
                                     << "MLimitsAtKinksJumpsGenerator" << "";
    for (const char* preset : {"easy", "medium", "hard"})
        QTest::addRow("power rule %s", preset) << "power rule" << "Power Rule" << "MDifferentiationPowerRuleOptions"
                                               << "MDifferentiationPowerRuleGenerator" << preset;
    for (const char* preset : {"easy", "medium", "hard"})
        QTest::addRow("diffeq introduction %s", preset) << "introduction" << "Introduction"
                                                        << "MDiffEqIntroductionOptions"
                                                        << "MDiffEqIntroductionGenerator" << preset;
    for (const char* preset : {"easy", "medium", "hard"})
        QTest::addRow("diffeq separable %s", preset) << "separable" << "Separable" << "MDiffEqSeparationOptions"
                                                     << "MDiffEqSeparationGenerator" << preset;
}

void TestRealTopicMainPath::mainPath()
{
    QFETCH(QString, words);
    QFETCH(QString, line);
    QFETCH(QString, dialog);
    QFETCH(QString, className);
    QFETCH(QString, preset);
    // The window is kept between rows, so the worksheet and the search text of the previous row
    // are cleared first.
    m_window->form()->actionNew->trigger();
    QLineEdit* filter = m_window->form()->searchFilter;
    filter->clear();
    QTest::keyClicks(filter, words);
    // Down from the field walks the visible lines; the topic's comes after its chapter's heading.
    QListWidget* list = m_window->form()->listWidget;
    // Compares the class as well as the text, because a title such as "Introduction" does not say
    // which topic it is. The text is trimmed, so indentation in the list does not matter.
    auto onTheLine = [&] {
        const QListWidgetItem* item = list->currentItem();
        const CRuntimeClass* record = MTopicCatalogue::LineClass(item);
        return item && item->text().trimmed() == line && record && record->ClassName() == CString(className);
    };
    // Eight key presses at most; a topic that is not found ends the loop and fails the check after
    // it instead of hanging.
    for (int i = 0; i < 8 && !onTheLine(); ++i)
        QTest::keyClick(filter, Qt::Key_Down);
    QVERIFY(onTheLine());

    // The answers are queued before Return is pressed, because the modal dialog runs inside that
    // key press. The quantity comes after the preset, so a preset cannot overwrite the 10.
    ModalDialogDriver driver;
    driver.Expect(dialog);
    if (!preset.isEmpty())
        driver.Click(preset);
    driver.Type("quantity", "10").Click("ok");
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(driver.Pending(), 0);

    MDocument* doc = MDocument::Current();
    QCOMPARE(doc->GetSets().GetCount(), 1);
    MGenerator* set = SetAtIndex(doc, 0);
    QCOMPARE(set->GetRuntimeClass()->ClassName(), CString(className));
    QCOMPARE(set->GetQuestionCount(), 10);
    MScreenAssignment* view = m_window->screenAssignment();
    // Drawing may finish later, so this retries until the first page has been rendered; the page
    // numbers of the questions are read after that.
    QTRY_VERIFY(view->pageCount() >= 1 && view->page(1)->renderCount() > 0);
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        QVERIFY(set->GetQuestionAt(i)->GetHitRecord().page >= 1);

    const QByteArray before = SavedPayload();
    const QString path = m_dir.filePath(QString("%1.qz-tb").arg(QTest::currentDataTag()));
    QVERIFY(m_window->saveFile(path));
    m_window->form()->actionNew->trigger();
    // Shows that the worksheet is empty before loading, so the questions compared afterwards must
    // come from the file.
    QCOMPARE(doc->GetQuestionCount(), 0);
    QVERIFY(m_window->loadFile(path));
    QCOMPARE(SavedPayload(), before);
    QCOMPARE(SetAtIndex(doc, 0)->GetRuntimeClass()->ClassName(), CString(className));

    // Stands near the end on purpose of order: the checks before it have already run when the row
    // is reported as skipped.
    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    CheckPrintToPdfAsOffered(m_window, driver, m_dir.filePath(QString("%1.pdf").arg(QTest::currentDataTag())));
}

WS_TEST_MAIN(TestRealTopicMainPath)
#include "tst_RealTopicMainPath.moc"

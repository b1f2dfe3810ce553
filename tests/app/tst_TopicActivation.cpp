// Tests of the topic list in the real window: filter and order, activating lines, the option dialog's loop.
#include "TestMain.h"
#include "CatalogueTables.h"
#include "ModalDialogDriver.h"
#include "PrintToPdf.h"
#include "ShellFixtures.h"
#include "StandInCatalogueTopic.h"
#include "StandInClassRecords.h"

#include "LookAt.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "TopicListFilter.h"
#include "ui_MainWindow.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>

class TestTopicActivation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void mainPath();
    void topicLinesMakeTheirClass_data();
    void topicLinesMakeTheirClass();
    void windowFollowsFilterAndOrder();
    void dialogLoop_data();
    void dialogLoop();
    void headingLines_data();
    void headingLines();
    void linesThatMakeNoSet_data();
    void linesThatMakeNoSet();

private:
    // The topic list for the words in the search field, typed key by key or put in at once.
    void Filter(const QString& words, bool typed = false);
    QListWidgetItem* Line(const QString& text) const;
    void DoubleClick(QListWidgetItem* item);
    int UndoSteps();
    QString LogText() const;

    // Set in initTestCase() before the window is opened, and released in cleanupTestCase() after
    // the window and the late dialogs are gone.
    std::unique_ptr<StandInClassRecords> m_topics;
    // Shared by all tests of the class, so whatever a test changes in it has to be put back by
    // init().
    MainWindow* m_window = nullptr;
    QTemporaryDir m_dir;
};

namespace {

// Gives the number of questions in each set, in worksheet order: {3, 10, 5} means three sets. An
// empty worksheet gives an empty list. The cast relies on the list holding nothing but generators.
QList<int> SetSizes()
{
    QList<int> sizes;
    const CObList& sets = MDocument::Current()->GetSets();
    for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next)
        sizes << static_cast<MGenerator*>(sets.GetAt(pos))->GetQuestionCount();
    return sizes;
}

QList<CString> AllCatalogueClasses()
{
    QList<CString> names = CatalogueTopicClasses();
    names << CustomQuestionClass();
    return names;
}

// The names by which the driver tells the two kinds of dialog apart.
const char* const kOptions = "StandInOptions";
const char* const kNotATopic = "MJustAHeadingDlg";

} // namespace

void TestTopicActivation::initTestCase()
{
    StartShellGlobals();
    QVERIFY(m_dir.isValid());
    // Every catalogue name makes the stand-in topic, in this test alone; the window's lines find them.
    m_topics = StandInClassRecords::Making(AllCatalogueClasses(), &StandInCatalogueTopic::Make);
    // One window for all: making one is slow under the sanitizers.
    QVERIFY(OpenFreshWindow(m_window, QSize(1200, 900)));
}

// The order is fixed: the window goes first, then the dialogs waiting for deletion, and the class
// records last.
void TestTopicActivation::cleanupTestCase()
{
    CloseFreshWindow(m_window);
    // The option dialogs of deleted sets go later; let them go while their classes are still known.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_topics.reset();
}

void TestTopicActivation::init()
{
    QSettings().clear();
    MPreferences::Current()->SetDefaults();
    // The filter and the order may still be those of the previous row. Index 0 is the alphabetical
    // index, 1 the list by chapter.
    m_window->form()->searchFilter->clear();
    m_window->form()->listOrder->setCurrentIndex(0);
    MDocument* doc = MDocument::Current();
    doc->Reset();
    doc->SetModified(false);
    // Comes after the document's reset, so that the empty worksheet becomes the start of the
    // history and undo can't bring back an earlier row's sets.
    m_window->resetUndoHistory();
    m_window->updateActions();
    // Objects given to deleteLater() wait for an event loop that the tests don't return to between
    // rows, so the dialogs of the sets just removed are flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// setText() changes the field once, while typing sends a key for each character and so refilters
// the list at each step, as a user would.
void TestTopicActivation::Filter(const QString& words, bool typed)
{
    QLineEdit* field = m_window->form()->searchFilter;
    field->setFocus();
    if (!typed) {
        field->setText(words);
        return;
    }
    // Typing adds to what is there, so the old words have to go first.
    field->clear();
    QTest::keyClicks(field, words);
}

// Compares the whole text, including the three leading spaces of an indented line. The first match
// wins, and null means there is no such line, so callers check the result before using it.
QListWidgetItem* TestTopicActivation::Line(const QString& text) const
{
    QListWidget* list = m_window->form()->listWidget;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return list->item(row);
    }
    return nullptr;
}

// Goes the whole way of a mouse event instead of calling the slot. It returns only after the
// dialogs opened by the double click have closed.
void TestTopicActivation::DoubleClick(QListWidgetItem* item)
{
    QListWidget* list = m_window->form()->listWidget;
    // The list lays its rows out later; the row must be where the mouse goes.
    QCoreApplication::processEvents();
    list->scrollToItem(item);
    QCoreApplication::processEvents();
    // The rectangle is in viewport coordinates, which is why the events go to the viewport and not
    // to the list.
    const QPoint at = list->visualItemRect(item).center();
    // As the window system sends it: press and release, then the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Undoes every step there is; the number of steps.
int TestTopicActivation::UndoSteps()
{
    int steps = 0;
    // The limit of 100 ends the loop should undo ever fail to empty the stack.
    while (!m_window->IsUndoStackEmpty() && steps < 100) {
        m_window->form()->actionUndo->trigger();
        ++steps;
    }
    return steps;
}

// Returns the whole log, or an empty string if it can't be opened. The log grows from test to
// test, so callers compare counts from before and after a step.
QString TestTopicActivation::LogText() const
{
    QFile file(MLogFile::Current()->GetFileName().ToQString());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Type a word, Down, Return; a quantity and OK; the questions on the page; save and open again.
void TestTopicActivation::mainPath()
{
    QListWidget* list = m_window->form()->listWidget;
    // Typed key by key, so the list has been refilled several times before the first line is
    // checked.
    Filter("secants", true);
    QCOMPARE(list->item(0)->text(), QString("Secants"));
    // Filtering alone selects nothing; it takes the Down key to move from the field to the first
    // line.
    QCOMPARE(list->currentRow(), -1);
    QTest::keyClick(m_window->form()->searchFilter, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);

    ModalDialogDriver driver;
    // Prepared before Return is pressed, because the key event below doesn't come back until the
    // dialog is closed.
    driver.Expect(kOptions)
        .Inspect([](QWidget* dialog) {
            QCOMPARE(dialog->findChild<QLineEdit*>("quantity")->text(), QString());
            QVERIFY(dialog->findChild<QPushButton*>("addContinue")->isVisible());
            // In a button text "&&" stands for one visible ampersand, so the user reads "Add &
            // Continue".
            QCOMPARE(dialog->findChild<QPushButton*>("addContinue")->text(), QString("Add && Continue"));
        })
        .Type("quantity", "6")
        .Click("ok");
    QTest::keyClick(m_window->form()->searchFilter, Qt::Key_Return);
    QCOMPARE(driver.Pending(), 0);
    // OK ends the loop, so no second dialog may follow the first.
    QCOMPARE(driver.Seen(), QStringList{kOptions});

    MDocument* doc = MDocument::Current();
    QCOMPARE(SetSizes(), QList<int>{6});
    MGenerator* set = SetAtIndex(doc, 0);
    QCOMPARE(set->GetRuntimeClass()->ClassName(), CString("MDifferentiationSecantsGenerator"));
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->form()->currentGenerators->count(), 1);
    QCOMPARE(m_window->form()->statusNumQuestionsLabel->text(), QString("6 question(s)"));

    // On the page: drawn, every question placed on page 1 with ink where it stands.
    MScreenAssignment* view = m_window->screenAssignment();
    // Pages are drawn later from the event loop, so this waits for the drawing. The page count is
    // tested first, since page(1) can only be asked for once it exists.
    QTRY_VERIFY(view->pageCount() >= 1 && view->page(1)->renderCount() > 0);
    const QImage shown = view->grab().toImage();
    for (int i = 0; i < set->GetQuestionCount(); ++i) {
        MQuestion* q = set->GetQuestionAt(i);
        QCOMPARE(q->GetNumber(), i + 1);
        QCOMPARE(q->GetHitRecord().page, 1);
        QVERIFY(q->GetHitRecord().width > 0 && q->GetHitRecord().height > 0);
        // x and y are the question's top left corner. Page heights grow upwards, so the bottom
        // edge is y minus the height, while the view counts downwards.
        const QPoint topLeft = view->pageToViewPoint(1, q->GetHitRecord().x, q->GetHitRecord().y);
        const QPoint bottomRight = view->pageToViewPoint(1, q->GetHitRecord().x + q->GetHitRecord().width,
                                                         q->GetHitRecord().y - q->GetHitRecord().height);
        // Puts the corners in order and cuts off whatever lies outside the grabbed picture, so
        // that the loops below read only existing pixels.
        const QRect area = QRect(topLeft, bottomRight).normalized().intersected(shown.rect());
        QVERIFY(!area.isEmpty());
        // One pixel darker than middle grey is enough, with black at 0 and white at 255. Both
        // loops stop as soon as one is found.
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y) {
            for (int x = area.left(); x <= area.right() && !ink; ++x)
                ink = qGray(shown.pixel(x, y)) < 128;
        }
        QVERIFY2(ink, qPrintable(QString("question %1 shows nothing").arg(i + 1)));
    }
    SaveLookAt(m_window, "topic-activation-main-path.png");

    const QByteArray before = SavedPayload();
    const QString path = m_dir.filePath("secants.qz-tb");
    QVERIFY(m_window->saveFile(path));
    // Empties the worksheet, so that the comparison after loading can't pass merely because the
    // old set was still there.
    m_window->form()->actionNew->trigger();
    QCOMPARE(doc->GetQuestionCount(), 0);
    QVERIFY(m_window->loadFile(path));
    QCOMPARE(SavedPayload(), before);
    QCOMPARE(SetAtIndex(doc, 0)->GetRuntimeClass()->ClassName(), CString("MDifferentiationSecantsGenerator"));
    QVERIFY(dynamic_cast<StandInCatalogueTopic*>(SetAtIndex(doc, 0)));

    // Print to PDF with the dialog's own choices: the file has the pages the worksheet counts.
    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    // Comes last, because a skip for missing tools ends the test here, when everything above has
    // already been checked.
    CheckPrintToPdfAsOffered(m_window, driver, m_dir.filePath("secants.pdf"));
}

// order is the index in the order selector, and line must match the list's text exactly, leading
// spaces included.
void TestTopicActivation::topicLinesMakeTheirClass_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("className");

    QTest::newRow("topic") << 1 << "" << "   Chain Rule" << "MDifferentiationChainRuleGenerator";
    // Line() takes the first match, so the word "integration" is needed to reach this title and
    // not the one of the same text under another chapter.
    QTest::newRow("the other of two titles")
        << 1 << "integration" << "   Power Rule" << "MIntegrationIndefiniteGenerator";
    QTest::newRow("index entry")
        << 0 << "" << "Slope of a function at a point" << "MDifferentiationPowerRuleTangentGenerator";
    QTest::newRow("index sub-entry") << 0 << "volume" << "   Solids with known cross sections"
                                     << "MIntegrationVolumeKnownCrossSectionsGenerator";
    QTest::newRow("index custom question") << 0 << "custom" << "Custom question" << "MCustomQuestionGenerator";
    QTest::newRow("custom line after the list") << 1 << "" << "Enter your own question" << "MCustomQuestionGenerator";
    // Even a search without any match keeps this line, so the user can still enter a question.
    QTest::newRow("custom line after no match") << 0 << "xyz" << "Enter your own question" << "MCustomQuestionGenerator";
}

// Each kind of line makes a set of its own class through the same steps, custom question included.
void TestTopicActivation::topicLinesMakeTheirClass()
{
    QFETCH(int, order);
    QFETCH(QString, words);
    QFETCH(QString, line);
    QFETCH(QString, className);

    // The order is set before the words, so the filter runs on the list that the row is about.
    m_window->form()->listOrder->setCurrentIndex(order);
    Filter(words);
    QListWidgetItem* item = Line(line);
    QVERIFY(item);
    QVERIFY(!item->font().italic());
    ModalDialogDriver driver;
    driver.Expect(kOptions).Type("quantity", "2").Click("ok");
    DoubleClick(item);
    QCOMPARE(driver.Pending(), 0);
    // One set of exactly the typed size: neither the single click before the double click nor the
    // double click itself may add another.
    QCOMPARE(SetSizes(), QList<int>{2});
    QCOMPARE(SetAtIndex(MDocument::Current(), 0)->GetRuntimeClass()->ClassName(), CString(className));
}

// The real window's filter and order selector drive the list; Sort By is saved only on a change.
void TestTopicActivation::windowFollowsFilterAndOrder()
{
    QListWidget* list = m_window->form()->listWidget;
    QComboBox* order = m_window->form()->listOrder;
    QCOMPARE(order->currentIndex(), 0);
    // The index has 132 lines. The 4 lines added to it come back in the other counts below, in
    // both orders, as long as something matches.
    QCOMPARE(list->count(), 132 + 4);

    Filter("mean value", true);
    // Asks the filter directly for the same words. The loop below compares item pointers, so the
    // window must show these very items and not copies with equal text.
    const TopicListContent index = FilterTopicList(m_window->topicCatalogue(), 0, "mean value");
    QCOMPARE(list->count(), index.items.size());
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row), index.items[row]);
    QCOMPARE(list->styleSheet(), QString("QListWidget{background:#f5f5ff;}"));

    QSettings settings;
    // 7 is a marker that neither order would write. If it has changed later, the window has saved;
    // if it is still there, it has not.
    settings.setValue("Defaults/Sort By", 7);
    settings.sync();
    order->setCurrentIndex(1);
    // The words stay in force when the order changes: 4 matching lines plus the same 4 extra ones.
    QCOMPARE(list->count(), 4 + 4);
    QCOMPARE(list->item(1)->text(), QString("   Mean Value Theorem"));
    QCOMPARE(MPreferences::Current()->m_sortBy, 1);
    // Syncing also takes in what the window wrote through a settings object of its own.
    settings.sync();
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 1);

    // Typing again refills the list but keeps the order: nothing is saved.
    settings.setValue("Defaults/Sort By", 7);
    settings.sync();
    Filter("xyz");
    // With no match only two lines are left: the notice and the one for entering a question.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QString("No topics match your search terms"));
    QCOMPARE(m_window->form()->searchFilter->styleSheet(), QString("QLineEdit{background:#fff5f5;}"));
    // Index 1 is already chosen, so the selector reports no change and the marker must survive.
    order->setCurrentIndex(1);
    settings.sync();
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 7);

    Filter("");
    // The list by chapter without words has 79 lines and the same 4 extra ones.
    QCOMPARE(list->count(), 79 + 4);
    QCOMPARE(list->styleSheet(), QString());
    order->setCurrentIndex(0);
    QCOMPARE(MPreferences::Current()->m_sortBy, 0);
    settings.sync();
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 0);
}

// Each row: the quantity typed and the button clicked in each dialog that comes, in turn.
void TestTopicActivation::dialogLoop_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("answersShown");
    QTest::addColumn<QList<int>>("added");

    // A quantity was typed, but cancelling throws it away.
    QTest::newRow("cancel") << QStringList{"7"} << QStringList{"cancel"} << false << QList<int>{};
    QTest::newRow("no quantity, cancel") << QStringList{""} << QStringList{"cancel"} << false << QList<int>{};
    QTest::newRow("OK") << QStringList{"10"} << QStringList{"ok"} << false << QList<int>{10};
    // The 9 typed in the third dialog is dropped, while the sets of 10 and 5 added before it stay.
    QTest::newRow("add twice, then cancel")
        << QStringList{"10", "5", "9"} << QStringList{"addContinue", "addContinue", "cancel"} << false
        << QList<int>{10, 5};
    QTest::newRow("add, then OK, answers shown")
        << QStringList{"3", "2"} << QStringList{"addContinue", "ok"} << true << QList<int>{3, 2};
    // The second dialog is confirmed untouched, so its preset of 4 makes a second set of 4.
    QTest::newRow("add, keep the preset, OK")
        << QStringList{"4", QString()} << QStringList{"addContinue", "ok"} << false << QList<int>{4, 4};
}

// Scripts all passes of the dialog in advance, activates one line, then checks the sizes, the
// numbering and the answers, and finally undoes set by set.
void TestTopicActivation::dialogLoop()
{
    QFETCH(QStringList, quantities);
    QFETCH(QStringList, buttons);
    QFETCH(bool, answersShown);
    QFETCH(QList<int>, added);

    // A worksheet of three questions, as the undo history's start.
    MDocument* doc = FreshWorksheet({3});
    // New sets have to take over this state of the worksheet, which is checked for each set and
    // each of its questions below.
    doc->SetAnswersRevealed(answersShown);
    // Cleared after the setup, so that a modified worksheet at the end can only come from the sets
    // added.
    doc->SetModified(false);
    m_window->resetUndoHistory();
    m_window->updateActions();
    QCOMPARE(m_window->form()->currentGenerators->count(), 1);
    const QByteArray before = SavedPayload();

    ModalDialogDriver driver;
    // What the next dialog should start with. The lambdas capture it by value, because each must
    // keep the text of its own pass and they run only after this loop has finished.
    QString preset;
    for (int i = 0; i < buttons.size(); ++i) {
        driver.Expect(kOptions).Inspect([preset](QWidget* dialog) {
            // A later pass starts from the count just added, selected so that typing replaces it.
            auto* quantity = dialog->findChild<QLineEdit*>("quantity");
            // In the first pass preset is still null, which compares equal to empty text, so the
            // first dialog must open with a blank field. After adding 10, the second must show
            // "10" selected.
            QCOMPARE(quantity->text(), preset);
            QCOMPARE(quantity->selectedText(), preset);
        });
        // A null quantity leaves the preset as it is; an empty one clears the field.
        if (!quantities[i].isNull())
            preset = quantities[i];
        if (!quantities[i].isNull())
            driver.Type("quantity", quantities[i]);
        // Without a quantity above 0 there is nothing to add.
        driver.Inspect([preset](QWidget* dialog) {
            // Text that isn't a number gives 0, so an empty field disables both buttons just as a
            // typed 0 would.
            const bool some = preset.toInt() > 0;
            QCOMPARE(dialog->findChild<QPushButton*>("ok")->isEnabled(), some);
            QCOMPARE(dialog->findChild<QPushButton*>("addContinue")->isEnabled(), some);
        });
        driver.Click(buttons[i]);
    }
    Filter("separable differential");
    QCOMPARE(m_window->form()->listWidget->item(0)->text(), QString("Separable differential equations"));
    DoubleClick(m_window->form()->listWidget->item(0));
    QCOMPARE(driver.Pending(), 0);

    // The row that adds twice and then cancels gives {3, 10, 5}.
    QCOMPARE(SetSizes(), QList<int>{3} + added);
    QCOMPARE(doc->IsModified(), !added.isEmpty());
    // The first set holds questions 1 to 3, and the numbers run on across sets: with 10 and 5
    // added, they are 4 to 13 and 14 to 18.
    int number = 4;
    // Starts at 1, because set 0 is the worksheet's own first set.
    for (int s = 1; s <= added.size(); ++s) {
        MGenerator* set = SetAtIndex(doc, s);
        QCOMPARE(set->GetRuntimeClass()->ClassName(), CString("MDiffEqSeparationGenerator"));
        QCOMPARE(set->AreAnswersShown(), answersShown);
        for (int i = 0; i < set->GetQuestionCount(); ++i) {
            QCOMPARE(set->GetQuestionAt(i)->GetNumber(), number++);
            QCOMPARE(set->GetQuestionAt(i)->AreAnswersShown(), answersShown);
        }
    }
    // One undo step per set added, each taking off the last set.
    for (int s = added.size(); s > 0; --s) {
        QVERIFY(m_window->form()->actionUndo->isEnabled());
        m_window->form()->actionUndo->trigger();
        // With 10 and 5 added, the first undo leaves {3, 10} and the second {3}.
        QCOMPARE(SetSizes(), QList<int>{3} + added.mid(0, s - 1));
    }
    // Nothing may be left to undo, since the history was started with the first set already in
    // place.
    QCOMPARE(UndoSteps(), 0);
    if (added.isEmpty())
        QCOMPARE(SavedPayload(), before);
}

// Five kinds of lines without a class, each once with the notice turned on and once with it off.
// The tag keeps the row names apart.
void TestTopicActivation::headingLines_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("warn");

    for (bool warn : {true, false}) {
        const char* tag = warn ? ", notice" : ", quiet";
        QTest::newRow(qPrintable(QString("chapter heading") + tag)) << 1 << "" << "Limits" << warn;
        QTest::newRow(qPrintable(QString("index group") + tag)) << 0 << "" << "Extrema" << warn;
        QTest::newRow(qPrintable(QString("blank line") + tag)) << 1 << "" << "   " << warn;
        QTest::newRow(qPrintable(QString("dashed line") + tag))
            << 0 << "" << "- - - - - - - - - - - - - - - - - - - - - - -" << warn;
        QTest::newRow(qPrintable(QString("no-match notice") + tag))
            << 0 << "xyz" << "No topics match your search terms" << warn;
    }
}

// A line without a class shows the notice, or nothing once it is turned off; the worksheet stays.
void TestTopicActivation::headingLines()
{
    QFETCH(int, order);
    QFETCH(QString, words);
    QFETCH(QString, line);
    QFETCH(bool, warn);

    MDocument* doc = FreshWorksheet({2});
    doc->SetModified(false);
    m_window->resetUndoHistory();
    m_window->updateActions();
    // Compared again at the end, so that activating such a line can't change the worksheet
    // unnoticed.
    const QByteArray before = SavedPayload();
    MPreferences::Current()->m_warnOnHeadingClick = warn ? 1 : 0;

    m_window->form()->listOrder->setCurrentIndex(order);
    Filter(words);
    // Looked up after the order and the words are set, because those two settle which lines are
    // shown.
    QListWidgetItem* item = Line(line);
    QVERIFY(item);
    ModalDialogDriver driver;
    if (warn) {
        // Kept on the first time; "Don't show this again" on the second.
        driver.Expect(kNotATopic)
            .Inspect([](QWidget* dialog) { QCOMPARE(dialog->windowTitle(), QString("Not a Topic")); })
            .Tick("dontShowAgain", false)
            .Click(QDialogButtonBox::Ok);
        // Meant for the second activation, with Return. The tick turns the notice off, so the
        // third activation must bring no dialog.
        driver.Expect(kNotATopic).Tick("dontShowAgain", true).Click(QDialogButtonBox::Ok);
    }
    DoubleClick(item);
    // The double click uses up exactly one of the two expected dialogs, although a single click
    // comes before it.
    QCOMPARE(driver.Pending(), warn ? 1 : 0);
    QCOMPARE(MPreferences::Current()->m_warnOnHeadingClick, warn ? 1 : 0);
    // Return in the search field does what a double click does.
    m_window->form()->listWidget->setCurrentItem(item);
    QTest::keyClick(m_window->form()->searchFilter, Qt::Key_Return);
    QCOMPARE(driver.Pending(), 0);
    // Turned off now: nothing more comes.
    DoubleClick(item);
    // Still two in total: the last double click opened nothing.
    QCOMPARE(driver.Seen().size(), warn ? 2 : 0);
    // Turning the notice off must reach the saved settings as well, not only the loaded
    // preferences.
    QCOMPARE(QSettings().value("Defaults/WarnOnHeadingClick").toInt(), 0);

    QCOMPARE(SavedPayload(), before);
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());
    QCOMPARE(MPreferences::Current()->m_warnOnHeadingClick, 0);
}

// data names the kind of value put on the line, and logged is the text that must appear once more
// in the log. The rows for text and number expect no particular message.
void TestTopicActivation::linesThatMakeNoSet_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("logged");

    QTest::newRow("text") << "text" << QString();
    QTest::newRow("number") << "number" << QString();
    // The pointer leads to a plain int, so the window has to recognise that it is none of the
    // catalogue's records.
    QTest::newRow("stray pointer") << "stray" << "carries no class record of the catalogue";
    QTest::newRow("record of no topic") << "foreign" << "carries no class record of the catalogue";
    // The class name is one from the catalogue, but the record can't create an object.
    QTest::newRow("record without factory") << "no factory" << "makes no object; treated as a heading";
    QTest::newRow("record making no set") << "no set" << "makes no question set; treated as a heading";
}

// Line data that is no usable class record behaves as a heading: the notice, and the worksheet kept.
void TestTopicActivation::linesThatMakeNoSet()
{
    QFETCH(QString, data);
    QFETCH(QString, logged);

    MDocument* doc = FreshWorksheet({2});
    doc->SetModified(false);
    m_window->resetUndoHistory();
    m_window->updateActions();
    const QByteArray before = SavedPayload();

    // Records added to it are used only while this object lives, so it is declared before the item
    // that points to them.
    StandInClassRecords records;
    int notARecord = 0;
    // This item belongs to no list. The pointer rows store a void pointer under Qt::UserRole.
    QListWidgetItem item("   Separable");
    if (data == "text")
        item.setData(Qt::UserRole, QString("MDiffEqSeparationGenerator"));
    else if (data == "number")
        item.setData(Qt::UserRole, 42);
    else if (data == "stray")
        item.setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&notARecord)));
    else if (data == "foreign")
        item.setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(RUNTIME_CLASS(StandInTopic))));
    else if (data == "no factory")
        item.setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(records.Add("MDiffEqSeparationGenerator", false))));
    else
        item.setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(records.Add("MDiffEqSeparationGenerator"))));

    // Earlier rows may have logged the same text, so only the increase by one counts.
    const int seenBefore = logged.isEmpty() ? 0 : LogText().count(logged);
    ModalDialogDriver driver;
    driver.Expect(kNotATopic).Click(QDialogButtonBox::Ok);
    // The item is in no list and can't be clicked, so the slot is called by name. Window and test
    // share a thread, so the call returns after the notice has been closed.
    QMetaObject::invokeMethod(m_window, "on_listWidget_itemActivated", Q_ARG(QListWidgetItem*, &item));
    QCOMPARE(driver.Pending(), 0);
    if (!logged.isEmpty())
        QCOMPARE(LogText().count(logged), seenBefore + 1);
    QCOMPARE(SavedPayload(), before);
    QVERIFY(!doc->IsModified());
    QVERIFY(m_window->IsUndoStackEmpty());
}

// The test class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included at its end.
WS_TEST_MAIN(TestTopicActivation)
#include "tst_TopicActivation.moc"

// Tests of the main window: settings kept between runs, recent files, title, refresh, keys and closing.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "ScriptedPrompts.h"

#include "LoadTranslation.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QFileOpenEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>

// Checks the main window through its widgets, its stored settings and the log. For a test or data
// row, init() clears the settings, preferences and document and builds a window, which cleanup()
// deletes. Restarts are played out by deleting the window, leaving values in QSettings and calling
// NewWindow(), which turns the event loop so that the stored values load. Other tests change the
// shared document and read what the window then shows. Where a message box is expected, a
// ScriptedPrompts object is made before the action that opens it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstRun();
    void windowKeysSurviveARestart();
    void unusableStoredValues_data();
    void unusableStoredValues();
    void recentFilesDropVanishedPaths();
    void currentFileNamesTitleAndRecentFiles();
    void startDirectory();
    void relativeCommandLineFile();
    void enabledStates_data();
    void enabledStates();
    void counts();
    void setListKeepsUnchangedItems();
    void searchFieldKeys();
    void homeAndEndScroll();
    void dockCannotBeClosed();
    void fileOpenRequestAsksFirst();
    void closing();
    void setPointerStreamsWhole();
    void standardShortcuts();
    void resetLayout();

private:
    MainWindow* NewWindow();
    QString LogText() const;

    // Owned by the test object. A test that deletes it to play a restart assigns a new window
    // afterwards, so that cleanup() has a live one to work on.
    MainWindow* m_window = nullptr;
    // Lives as long as the test object, so files made in one test are still there in later ones.
    // The name gone.qz-tb must stay unused, since a test relies on that file being absent.
    QTemporaryDir m_dir;
};

void TestMainWindow::initTestCase()
{
    StartShellGlobals();
    // Loaded before the first window is built, because the tests compare the texts it shows.
    QVERIFY(LoadTranslation("common_en"));
    QVERIFY(m_dir.isValid());
}

void TestMainWindow::init()
{
    // Has to come before NewWindow(): the window loads its stored settings there and would pick up
    // what the previous test left.
    QSettings().clear();
    MPreferences::Current()->SetDefaults();
    MDocument::Current()->Reset();
    MDocument::Current()->SetModified(false);
    m_window = NewWindow();
}

void TestMainWindow::cleanup()
{
    m_window->setWindowModified(false);
    delete m_window;
    m_window = nullptr;
    MDocument::Current()->Reset();
}

MainWindow* TestMainWindow::NewWindow()
{
    auto* window = new MainWindow;
    // Set before the event loop turns, so code run by the queued loading already finds the new
    // window here.
    theApp.m_mainWindow = window;
    // The queued loadSettings() runs here.
    QCoreApplication::processEvents();
    return window;
}

QString TestMainWindow::LogText() const
{
    QFile file(MLogFile::Current()->GetFileName().ToQString());
    // The log is read afresh on each call, which lets a test compare the text before and after a
    // step. A log that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestMainWindow::firstRun()
{
    QVERIFY(m_window->maximiseOnStart());
    QCOMPARE(m_window->zoomCombo()->currentData().toInt(), 100);
    QCOMPARE(m_window->screenAssignment()->zoom(), 100);
    QCOMPARE(m_window->form()->listOrder->currentIndex(), 0);
    for (QAction* action : m_window->recentFileActions())
        QVERIFY(!action->isVisible());
    QVERIFY(!m_window->recentFilesSeparator()->isVisible());
    // windowTitle() returns the raw text, with Qt's [*] placeholder for the modified mark still in
    // it.
    QCOMPARE(m_window->windowTitle(), QString("Assignment[*] - Zelmora Zudazeve"));
    // The window has not been shown yet, so isVisible() would be false; this asks whether the dock
    // would appear along with it.
    QVERIFY(m_window->form()->dockWidget->isVisibleTo(m_window));
    // The test's own arguments name no worksheet that loads; its message is answered here.
    ScriptedPrompts prompts;
    m_window->applicationStartup();
    // The flag checked at the top takes effect here, once applicationStartup() has run.
    QVERIFY(m_window->isMaximized());
}

void TestMainWindow::windowKeysSurviveARestart()
{
    // The file has to exist, since paths that lead nowhere are dropped from the recent files on
    // loading.
    QFile recent(m_dir.filePath("kept.qz-tb"));
    QVERIFY(recent.open(QIODevice::WriteOnly));
    recent.close();
    m_window->setCurrentFile(recent.fileName());
    m_window->zoomCombo()->setCurrentIndex(m_window->zoomCombo()->findData(150));
    m_window->form()->listOrder->setCurrentIndex(1);
    m_window->show();
    m_window->setGeometry(40, 50, 900, 600);
    // Called directly because deleting a widget sends it no close event, so the delete below
    // cannot be relied on to store anything.
    m_window->WriteWindowSettings();
    // Read back instead of repeating 40, 50, 900, 600, as a window system may place a shown window
    // differently.
    const QRect geometry = m_window->geometry();
    delete m_window;

    m_window = NewWindow();
    QVERIFY(!m_window->maximiseOnStart());
    QCOMPARE(m_window->geometry(), geometry);
    QCOMPARE(m_window->zoomCombo()->currentData().toInt(), 150);
    QCOMPARE(m_window->screenAssignment()->zoom(), 150);
    QCOMPARE(m_window->form()->listOrder->currentIndex(), 1);
    QCOMPARE(m_window->recentFiles(), QStringList({recent.fileName()}));
    // The folder came from setCurrentFile() and has to survive the restart along with the list.
    QCOMPARE(m_window->lastDirectory(), m_dir.path());
    QVERIFY(m_window->recentFileActions().first()->isVisible());
    QCOMPARE(m_window->recentFileActions().first()->text(), QString("&1 kept.qz-tb"));
}

void TestMainWindow::unusableStoredValues_data()
{
    QTest::addColumn<QVariant>("zoom");
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<int>("expectedZoom");
    QTest::newRow("zoom 25, the first item") << QVariant(25) << QByteArray() << 25;
    QTest::newRow("zoom 90 matches no item") << QVariant(90) << QByteArray() << 100;
    // Like 90, a text has no item in the zoom list, so the window ends up at 100.
    QTest::newRow("zoom abc") << QVariant("abc") << QByteArray() << 100;
    // The zoom of 50 must still load: one unusable value may not spoil the others.
    QTest::newRow("garbage geometry") << QVariant(50) << QByteArray("\x01\xd9\xd0\xcb garbage", 12) << 50;
}

void TestMainWindow::unusableStoredValues()
{
    QFETCH(QVariant, zoom);
    QFETCH(QByteArray, geometry);
    QFETCH(int, expectedZoom);
    // The values are written while no window exists, so the next one built is the first to meet
    // them.
    delete m_window;
    {
        QSettings settings;
        settings.setValue("zoom", zoom);
        settings.setValue("mwGeometry", geometry);
        settings.setValue("mwState", QByteArray("not a state"));
        settings.setValue("dwSplitterState", QByteArray("\xff\xff", 2));
        settings.setValue("recentFiles", QStringList({m_dir.filePath("gone.qz-tb")}));
    }
    // The first item's index is already current, so only the direct call applies zoom 25.
    m_window = NewWindow();
    QCOMPARE(m_window->zoomCombo()->currentData().toInt(), expectedZoom);
    QCOMPARE(m_window->screenAssignment()->zoom(), expectedZoom);
    QVERIFY(m_window->recentFiles().isEmpty());
    // No row stores a usable geometry, yet the window is not to start maximised; that is kept for
    // a first run without settings.
    QVERIFY(!m_window->maximiseOnStart());
}

void TestMainWindow::recentFilesDropVanishedPaths()
{
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        paths << m_dir.filePath(QString("sheet%1.qz-tb").arg(i));
        // The second path is listed in the settings but its file is not created.
        if (i != 2) {
            QFile f(paths.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    delete m_window;
    QSettings().setValue("recentFiles", paths);
    m_window = NewWindow();
    const QList<QAction*> entries = m_window->recentFileActions();
    // The numbers follow the surviving files and not the stored positions: with sheet2 gone,
    // sheet3 moves up to &2, and the entry's data must move with it.
    const QStringList shown = {"&1 sheet1.qz-tb", "&2 sheet3.qz-tb", "&3 sheet4.qz-tb", "&4 sheet5.qz-tb"};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(entries.at(k)->text(), shown.at(k));
        QVERIFY(entries.at(k)->isVisible());
    }
    QCOMPARE(entries.at(1)->data().toString(), paths.at(2));
    QVERIFY(m_window->recentFilesSeparator()->isVisible());
    m_window->WriteWindowSettings();
    // Six paths less the vanished one leaves five to be written back, one more than the entries
    // read above.
    QCOMPARE(QSettings().value("recentFiles").toStringList().size(), 5);
}

void TestMainWindow::currentFileNamesTitleAndRecentFiles()
{
    const QString quiz = m_dir.filePath("quiz.ext");
    const QString other = m_dir.filePath("other.qz-tb");
    for (const QString& path : {quiz, other}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Set on purpose, to show that naming the current file clears the mark.
    m_window->setWindowModified(true);
    m_window->setCurrentFile(quiz);
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), QString("quiz.ext[*] - Zelmora Zudazeve"));
    QCOMPARE(m_window->lastDirectory(), m_dir.path());
    m_window->setCurrentFile(other);
    m_window->setCurrentFile(quiz);
    // Naming quiz a second time moves it to the front and adds no second entry.
    QCOMPARE(m_window->recentFiles(), QStringList({quiz, other}));
    m_window->setCurrentFile(QString());
    QCOMPARE(m_window->windowTitle(), QString("Assignment[*] - Zelmora Zudazeve"));
    // An empty name brings back the untitled caption but does not enter the list, which keeps its
    // two files.
    QCOMPARE(m_window->recentFiles().size(), 2);
}

void TestMainWindow::startDirectory()
{
    // The documents folder is looked up under the home folder; both point at scratch folders here.
    QTemporaryDir home;
    // HOME belongs to the whole process, so its value is kept here and put back at the end; the
    // tests that follow would otherwise look under a deleted folder.
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QTemporaryDir dir;
    const QString last = dir.filePath("w");
    QVERIFY(QDir().mkpath(last));
    QFile f(last + "/quiz.qz-tb");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    m_window->setCurrentFile(f.fileName());
    QCOMPARE(m_window->startDirectory(), last);
    // With the last folder gone, the folder above it still exists and is offered instead.
    QVERIFY(QDir(last).removeRecursively());
    QCOMPARE(m_window->startDirectory(), dir.path());
    // The search climbs one level and no more: with the parent gone too it passes over the
    // temporary folder above and turns to the user's own folders.
    QVERIFY(QDir(dir.path()).removeRecursively());
    // Without a documents folder the home folder, never the folder the program runs in.
    QCOMPARE(m_window->startDirectory(), home.path());
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(documents, home.filePath("Documents"));
    // Once a documents folder exists it takes precedence over the home folder.
    QCOMPARE(m_window->startDirectory(), documents);
    // A relative last folder (a damaged setting) would be read from the current folder: passed over.
    m_window->setCurrentFile(QString());
    QSettings().setValue("lastDir", "app");
    delete m_window;
    m_window = NewWindow();
    QCOMPARE(m_window->lastDirectory(), QString("app"));
    QCOMPARE(m_window->startDirectory(), documents);
    qputenv("HOME", realHome);
}

void TestMainWindow::relativeCommandLineFile()
{
    QTemporaryDir dir;
    // A separate document, so making a loadable file leaves the current one alone.
    MDocument saved;
    saved.Reset();
    QVERIFY(saved.StoreToFile(dir.filePath("quiz.qz-tb")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The list is shaped like a command line, with the program first and the file second. The name
    // is relative, and it can be found just while the current folder is the scratch one.
    m_window->OpenCommandLineFile({QStringLiteral("worksheets"), QStringLiteral("quiz.qz-tb")});
    QDir::setCurrent(before);
    // Checked after the current folder is switched back: the window must have kept the full path,
    // as the bare name would now point elsewhere.
    QCOMPARE(m_window->currentFileName(), dir.filePath("quiz.qz-tb"));
    QCOMPARE(m_window->startDirectory(), dir.path());
}

void TestMainWindow::enabledStates_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("empty worksheet")
        << 0 << 8 << 480 << 2 << QStringList({"actionPunchHoles", "actionNew", "actionModifyHeading"})
        << QStringList({"actionToggleAnswers", "actionScrambleChoices", "actionScrambleQuestions", "actionRespace",
                        "actionPresentation_View", "onePageLonger", "onePageShorter", "respaceWithinEachPage",
                        "actionAllFreeResponse", "actionAllMultipleChoice", "actionRegenerateAll", "actionScale",
                        "actionUndo", "actionRedo"});
    // An action that would change nothing is off: questions that are free response already cannot
    // be turned into it again.
    QTest::newRow("all free response")
        << 3 << 9 << 480 << 0
        << QStringList({"actionAllMultipleChoice", "actionToggleAnswers", "actionRegenerateAll", "onePageShorter",
                        "actionPunchHoles"})
        << QStringList({"actionAllFreeResponse"});
    // With no space after the questions there is none to take away, so onePageShorter is off while
    // onePageLonger stays on; Legal paper shows no punch holes.
    QTest::newRow("all multiple choice, no space, Legal")
        << 3 << 8 << 0 << 3 << QStringList({"actionAllFreeResponse", "onePageLonger"})
        << QStringList({"actionAllMultipleChoice", "onePageShorter", "actionPunchHoles"});
}

void TestMainWindow::enabledStates()
{
    QFETCH(int, questions);
    QFETCH(int, format);
    QFETCH(int, space);
    QFETCH(int, paper);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    MDocument* doc = MDocument::Current();
    doc->Reset();
    // With no questions no set is added either, which gives the truly empty worksheet of the first
    // row.
    if (questions > 0) {
        doc->AddSet(StandInSet(questions, "Answer each question.", space));
        SetAtIndex(doc, 0)->SetQuestionFormat(format);
        doc->SetSpaceAfterAll(space);
    }
    doc->SetPaperSize(paper);
    doc->RenumberQuestions();
    doc->SetModified(false);
    // Building the worksheet may leave steps to undo, and the first row expects Undo to be off, so
    // the history is emptied before the states are worked out.
    m_window->resetUndoHistory();
    m_window->updateActions();
    auto enabledState = [this](const QString& name) {
        // The names in the rows may belong to actions or to plain widgets such as buttons; each
        // has to exist as one or the other.
        if (auto* action = m_window->findChild<QAction*>(name))
            return action->isEnabled();
        return m_window->findChild<QWidget*>(name)->isEnabled();
    };
    for (const QString& name : enabled)
        QVERIFY2(enabledState(name), qPrintable(name));
    for (const QString& name : disabled)
        QVERIFY2(!enabledState(name), qPrintable(name));
}

void TestMainWindow::counts()
{
    MDocument* doc = FreshWorksheet({1});
    doc->AddSet(StandInSet(0));
    // The labels are read right after this with no turn of the event loop, so the window must be
    // up to date by the time the call returns.
    doc->SetModified(true);
    Ui::MainWindow* form = m_window->form();
    QCOMPARE(form->statusNumQuestionsLabel->text(), QString("1 question"));
    // The set without questions is left out of this number but still has its line in the list, so
    // the label says 1 and the list holds 2.
    QCOMPARE(form->statusNumSetsLabel->text(), QString("Current question sets (1):"));
    QVERIFY(form->statusNumPagesLabel->text().contains(QRegularExpression("^[0-9]\\.[0-9]{2} pages$")));
    QCOMPARE(form->currentGenerators->count(), 2);
    QCOMPARE(form->currentGenerators->item(1)->text(), QString("0 \u00D7 stand-in questions"));
    QVERIFY(m_window->isWindowModified());
    FreshWorksheet({2});
    MDocument::Current()->SetModified(false);
    QCOMPARE(form->statusNumQuestionsLabel->text(), QString("2 questions"));
    QVERIFY(!m_window->isWindowModified());
}

void TestMainWindow::setListKeepsUnchangedItems()
{
    MDocument* doc = FreshWorksheet({2, 3});
    doc->SetModified(false);
    QListWidget* list = m_window->form()->currentGenerators;
    QListWidgetItem* first = list->item(0);
    QListWidgetItem* second = list->item(1);
    list->setCurrentItem(first);
    // The item carries the pointer of its set, which ties a line in the list to the document.
    QCOMPARE(first->data(Qt::UserRole).value<MGenerator*>(), SetAtIndex(doc, 0));
    MGenerator* changed = SetAtIndex(doc, 1);
    QVERIFY(changed->DeleteQuestion(changed->GetQuestionAt(0)));
    doc->SetModified(true);
    // Item addresses are compared, not texts: the untouched set must keep its very item, and so
    // the user's selection, while the changed set gets a new one.
    QCOMPARE(list->item(0), first);
    // The old item may be deleted by now, so its address is compared and nothing is read through
    // it.
    QVERIFY(list->item(1) != second);
    QCOMPARE(list->item(1)->text(), QString("2 \u00D7 stand-in questions"));
    QCOMPARE(list->currentItem(), first);
}

void TestMainWindow::searchFieldKeys()
{
    // The topic list's own lines: the no-match notice and the custom line.
    QLineEdit* field = m_window->form()->searchFilter;
    field->setText("xyz");
    QListWidget* topics = m_window->form()->listWidget;
    QCOMPARE(topics->count(), 2);
    // With no current row, Up goes to row 0, and a second Up stays there.
    topics->setCurrentRow(-1);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(topics->currentRow(), 0);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(topics->currentRow(), 0);
    // Four presses on two lines end at row 1: the keys stop at the last line and do not wrap
    // round.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(topics->currentRow(), 1);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(topics->currentRow(), 0);
    // The notice is no topic: activating it shows "Not a Topic".
    ScriptedPrompts prompts;
    QSignalSpy activated(topics, &QListWidget::itemActivated);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().title, QString("Not a Topic"));
    // Return without a current topic reaches the field.
    topics->setCurrentRow(-1);
    QSignalSpy returned(field, &QLineEdit::returnPressed);
    QTest::keyClick(field, Qt::Key_Return);
    // The list's count keeps its 1 from before while the field gets this key, so Return goes to
    // one place and not to both.
    QCOMPARE(activated.count(), 1);
    QCOMPARE(returned.count(), 1);
}

void TestMainWindow::homeAndEndScroll()
{
    // Twelve questions with 2400 units of space are far taller than a window of 500 pixels.
    FreshWorksheet({12}, 2400);
    MDocument::Current()->SetModified(false);
    m_window->resize(900, 500);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QScrollBar* bar = m_window->form()->scrollArea->verticalScrollBar();
    // Without a range to scroll, minimum and maximum would be equal and the two comparisons below
    // would hold whatever the keys did.
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(m_window->form()->scrollArea, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(m_window->form()->scrollArea, Qt::Key_Home);
    QCOMPARE(bar->value(), bar->minimum());
}

void TestMainWindow::dockCannotBeClosed()
{
    m_window->show();
    QDockWidget* dock = m_window->form()->dockWidget;
    QVERIFY(!(dock->features() & QDockWidget::DockWidgetClosable));
    // Floating makes the dock a window of its own. Lacking the closable feature does not by itself
    // prove that close() is refused, so the call is tried as well.
    dock->setFloating(true);
    QVERIFY(!dock->close());
    QVERIFY(dock->isVisible());
}

void TestMainWindow::fileOpenRequestAsksFirst()
{
    MDocument* doc = FreshWorksheet({2});
    doc->SetModified(true);
    // Kept to show that a cancelled request writes nothing to the log.
    const QString before = LogText();
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Cancel);
    QFileOpenEvent request(m_dir.filePath("asked.qz-tb"));
    // sendEvent() delivers at once, so the question has been asked and answered when it returns.
    QVERIFY(QCoreApplication::sendEvent(qApp, &request));
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().text,
             QString("This assignment has been modified.  Do you want to save your changes?"));
    QCOMPARE(LogText(), before);
    QCOMPARE(doc->GetQuestionCount(), 2);
    QVERIFY(m_window->isWindowModified());

    // A request naming no file only logs.
    QFileOpenEvent empty(QUrl("qz://nothing/here"));
    QVERIFY(QCoreApplication::sendEvent(qApp, &empty));
    QVERIFY(LogText().contains("File open event, file name is empty"));
    QVERIFY(LogText().contains("File open event, url = qz://nothing/here"));
    // Still the one prompt from before: the worksheet is modified, yet a request without a file
    // asks nothing.
    QCOMPARE(prompts.Seen().size(), 1);
}

void TestMainWindow::closing()
{
    m_window->show();
    MDocument* doc = FreshWorksheet({2});
    doc->SetModified(true);
    {
        ScriptedPrompts prompts;
        prompts.AnswerButton(QMessageBox::Cancel);
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        // init() cleared the settings, so a missing key shows that the cancelled close stored
        // nothing.
        QVERIFY(!QSettings().contains("mwGeometry"));
    }
    doc->SetModified(false);
    // Given no answers: it is there to show that closing an unmodified worksheet asks nothing.
    ScriptedPrompts none;
    // Changed so that the stored value can be told from the default, which shows that closing also
    // saves the preferences.
    MPreferences::Current()->m_letters = "VWXYZ";
    QVERIFY(m_window->close());
    QCOMPARE(none.Seen().size(), 0);
    QVERIFY(QSettings().contains("mwGeometry"));
    QCOMPARE(QSettings().value("Defaults/Letters").toString(), QString("VWXYZ"));
    // The line must be the last in the log; trimmed() takes off the line end after it.
    QVERIFY(LogText().trimmed().endsWith("(I) Program ending normally."));
}

void TestMainWindow::setPointerStreamsWhole()
{
    MGenerator* set = StandInSet(1);
    const QVariant value = QVariant::fromValue(set);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Goes through the meta type system, as Qt does when it streams a variant such as the one
        // a list item holds.
        QVERIFY(QMetaType::save(out, qMetaTypeId<MGenerator*>(), value.constData()));
    }
    // The full 64 bits must be written: four bytes would lose half of the address. The streamed
    // pointer has meaning just within this process and while the set lives.
    QCOMPARE(bytes.size(), 8);
    MGenerator* back = nullptr;
    QDataStream in(bytes);
    QVERIFY(QMetaType::load(in, qMetaTypeId<MGenerator*>(), &back));
    QCOMPARE(back, set);
    // This set was not given to a document, so the test deletes it.
    delete set;
}

void TestMainWindow::standardShortcuts()
{
    Ui::MainWindow* form = m_window->form();
    // New and Save are compared with the platform's standard keys, Print and Merge with fixed
    // texts.
    QCOMPARE(form->actionNew->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(form->actionSave->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(form->actionPrint->shortcut().toString(), QString("Ctrl+P"));
    QCOMPARE(form->actionMerge->shortcut().toString(), QString("Ctrl+M"));
    QCOMPARE(form->actionAbout->text(), QString("About Zelmora Zudazeve..."));
    // Qt's main window would otherwise offer a right-click menu through which the toolbar or the
    // dock could be hidden.
    QCOMPARE(form->mainToolBar->contextMenuPolicy(), Qt::PreventContextMenu);
    QCOMPARE(form->dockWidget->contextMenuPolicy(), Qt::PreventContextMenu);
}

void TestMainWindow::resetLayout()
{
    // Shown first, because isVisible() on the toolbar is false as long as its window is hidden.
    m_window->show();
    m_window->addDockWidget(Qt::RightDockWidgetArea, m_window->form()->dockWidget);
    m_window->form()->mainToolBar->hide();
    // Index 0 is the 25% item. Dock, toolbar and zoom are all moved off their defaults, so the one
    // reset has something to restore in each.
    m_window->zoomCombo()->setCurrentIndex(0);
    QCOMPARE(m_window->screenAssignment()->zoom(), 25);
    m_window->form()->actionResetLayout->trigger();
    QCOMPARE(m_window->dockWidgetArea(m_window->form()->dockWidget), Qt::LeftDockWidgetArea);
    QVERIFY(m_window->form()->mainToolBar->isVisible());
    QCOMPARE(m_window->toolBarArea(m_window->form()->mainToolBar), Qt::TopToolBarArea);
    QCOMPARE(m_window->screenAssignment()->zoom(), 100);
}

WS_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

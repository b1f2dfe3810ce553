// Tests of the file commands in the real window: save, save as, new, open, recent files, merge, the save question.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "NumberHelpers.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedPrompts.h"

#include "MLogFile.h"
#include "MPreferences.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFileOpenEvent>
#include <QtTest/QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Drives saving, opening, merging and undo through a real main window, with scripted dialogs and
// prompts answering in the user's place. Each test row starts on a fresh window and an empty
// worksheet, while the temporary folder is shared by the whole run, so files of earlier rows may
// still be there. Tests fill the application's document for the window to show, and write the
// files to be opened from separate documents. Answers are queued before the command that asks for
// them, because the command runs its dialogs before it returns. Worksheets are then compared as
// saved bytes with the time of saving masked.
class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, and runs init and cleanup around each data
    // row, not just around each test function.
    void initTestCase();
    void init();
    void cleanup();
    void saveAsNewAndRecentBringBackTheWorksheet();
    void commandLineFixtureShowsItsPages();
    void commandLineArguments();
    // A slot ending in _data supplies the rows for the slot of the same name without the ending;
    // Qt Test pairs them by name, so both must be renamed together.
    void extensionRule_data();
    void extensionRule();
    void changedNameAsksBeforeReplacing_data();
    void changedNameAsksBeforeReplacing();
    void failedSaveKeepsMarkNameAndFile();
    void savingIsNoUndoStep();
    void dragIsOneUndoStep();
    void undoForgetsTheSelectionFirst();
    void savePromptGuardsEveryRoad_data();
    void savePromptGuardsEveryRoad();
    void yesWithCancelledSaveAsStops();
    void refusedWorksheet_data();
    void refusedWorksheet();
    void merge_data();
    void merge();
    void cancelledMergeChangesNothing();
    void suggestedFileName_data();
    void suggestedFileName();

private:
    // Two sets of stand-in questions with different directions, announced and shown.
    void Worksheet();
    // Writes sets of the given sizes, sharing one text of directions, to a file in m_dir. Returns
    // its path, or an empty string if it could not be stored.
    QString SaveFixture(const QString& name, std::initializer_list<int> sizes, const CString& directions);
    // A sound worksheet file at path, then made into the case: missing, a folder, a socket (which no one can
    // read), empty, cut short, or left valid.
    bool MakeCase(const QString& path, const QString& kind);

    // Created by init and deleted by cleanup, so a pointer into the window must not be kept from
    // one row to the next.
    MainWindow* m_window = nullptr;
    // Lives as long as the test object and removes its folder at the end.
    QTemporaryDir m_dir;
};

// Where two payloads part, for the failure message.
static QByteArray Parting(const QByteArray& a, const QByteArray& b)
{
    // Length of the common start. If one payload is the beginning of the other, this stops at the
    // shorter one's size.
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // Shows up to 48 bytes of each side in hex, from 24 before the difference: for a split at 100
    // that is bytes 76 to 123, and for one at 10 it starts at 0.
    return "at " + QByteArray::number(i) + ": " + a.mid(std::max(0, i - 24), 48).toHex() + " / "
           + b.mid(std::max(0, i - 24), 48).toHex();
}
// A macro, so that a failing QVERIFY2 leaves the test itself and not a helper. The arguments may
// be evaluated more than once and must give the same bytes each time.
#define COMPARE_PAYLOADS(a, b) QVERIFY2((a) == (b), Parting((a), (b)).constData())

void TestFileCommands::initTestCase()
{
    StartShellGlobals();
    // If this fails, Qt Test runs none of the tests, which all need the folder.
    QVERIFY(m_dir.isValid());
}

void TestFileCommands::init()
{
    // Settings, preferences and document are reset before the window is built, so it does not
    // start from what the previous row left there.
    QVERIFY(OpenFreshWindow(m_window, QSize(1200, 900)));
}

void TestFileCommands::cleanup()
{
    // Runs after a failed row too, so one failure does not leave its window behind for the next.
    CloseFreshWindow(m_window);
}

void TestFileCommands::Worksheet()
{
    // Questions 1 to 3 are in the first set and 4 to 7 in the second. Several tests count on these
    // seven.
    MDocument* doc = FreshWorksheet({3, 4});
    // Makes the two sets differ by directions, which is how merge tells them apart and decides
    // what belongs together.
    SetAtIndex(doc, 1)->SetDefaultDirections("Second directions.");
    doc->Heading().m_title = "Unit 3";
    // FreshWorksheet leaves the change unannounced; this tells the window, which then shows the
    // worksheet as modified.
    doc->SetModified(true);
}

QString TestFileCommands::SaveFixture(const QString& name, std::initializer_list<int> sizes,
                                      const CString& directions)
{
    // A document apart from the application's, so that writing a fixture does not go through the
    // worksheet in the window.
    MDocument other;
    other.Reset();
    for (int n : sizes)
        other.AddSet(StandInSet(n, directions));
    other.RenumberQuestions();
    // Differs from the title in Worksheet, so a merge that took over the file's heading would be
    // noticed.
    other.Heading().m_title = "Other heading";
    const QString path = m_dir.filePath(name);
    return other.StoreToFile(path) ? path : QString();
}

bool TestFileCommands::MakeCase(const QString& path, const QString& kind)
{
    // Rows for different roads reuse the same names, so the last row's leftover is cleared first.
    // The first call removes a file or socket, the second a folder; on a path that does not exist
    // neither does anything.
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (kind == "missing")
        return true;
    if (kind == "folder")
        return QDir().mkdir(path);
    // Opening a socket file for reading fails with "No such device or address", whoever runs the
    // test. Taking away read permission would not stop the superuser.
    if (kind == "socket") {
        sockaddr_un address{};
        // Zeroed, so the path copied in below is followed by a terminating zero.
        address.sun_family = AF_UNIX;
        const QByteArray local = QFile::encodeName(path);
        // Equal length is refused as well, because the terminating zero needs a byte of its own. A
        // very long temporary folder therefore makes the row fail here instead of cutting the path
        // short.
        if (size_t(local.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
        const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding is what creates the file at the path.
        const bool bound = socketFd >= 0 && ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Closing the descriptor leaves the socket file in place, which is what the case needs.
        if (socketFd >= 0)
            ::close(socketFd);
        return bound;
    }
    MDocument other;
    other.Reset();
    // Three questions: refusedWorksheet expects 3 after opening a valid file, and 6 after merging
    // it into another three.
    other.AddSet(StandInSet(3, "Case."));
    other.RenumberQuestions();
    if (!other.StoreToFile(path))
        return false;
    QFile file(path);
    if (kind == "empty")
        return file.resize(0);
    // Half a worksheet still opens as a file, so it is refused by the readers and not by the file
    // system.
    if (kind == "truncated")
        return file.resize(file.size() / 2);
    // An unknown kind gives false, so a misspelt row fails at once and does not pass as a valid
    // file.
    return kind == "valid";
}

void TestFileCommands::saveAsNewAndRecentBringBackTheWorksheet()
{
    Worksheet();
    QVERIFY(m_window->isWindowModified());
    // Taken before saving and compared after each reopening; SavedPayload masks the save time,
    // which would differ.
    const QByteArray saved = SavedPayload();
    ScriptedFileDialogs files;
    ScriptedPrompts prompts;
    // Answers the notice that the name was changed, since "Quiz" is typed without an extension.
    prompts.AnswerButton(QMessageBox::Ok);
    files.AnswerPath(m_dir.filePath("Quiz"));
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionSaveAs_triggered"));
    const QString written = m_dir.filePath("Quiz.qz-tb");
    QVERIFY(QFile::exists(written));
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().title, QString("New File Name"));
    QCOMPARE(m_window->windowTitle(), QString("Quiz.qz-tb[*] - Zelmora Zudazeve"));
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->currentFileName(), written);
    QCOMPARE(m_window->recentFiles().first(), written);
    QVERIFY(m_window->recentFileActions().first()->isVisible());

    // No answer is queued for a save question: the worksheet was just saved, so New must go ahead
    // without asking.
    m_window->form()->actionNew->trigger();
    QCOMPARE(MDocument::Current()->GetQuestionCount(), 0);
    QCOMPARE(m_window->windowTitle(), QString("Assignment[*] - Zelmora Zudazeve"));
    // New also starts the undo history afresh, so the old worksheet cannot be brought back into
    // the new one.
    QVERIFY(!m_window->form()->actionUndo->isEnabled());

    m_window->recentFileActions().first()->trigger();
    COMPARE_PAYLOADS(SavedPayload(), saved);
    QCOMPARE(m_window->currentFileName(), written);
    // The sets of 3 and 4 from Worksheet.
    QCOMPARE(m_window->form()->statusNumQuestionsLabel->text(), QString("7 question(s)"));
    QCOMPARE(m_window->form()->currentGenerators->count(), 2);
    QVERIFY(!m_window->isWindowModified());

    m_window->form()->actionNew->trigger();
    files.AnswerPath(written);
    m_window->form()->actionOpen->trigger();
    COMPARE_PAYLOADS(SavedPayload(), saved);
    QCOMPARE(files.Seen().last(), QString("open: Open Assignment"));
    // The dialog starts in the folder of the file last used.
    QCOMPARE(files.Directories().last(), m_dir.path());
    QCOMPARE(prompts.Unanswered(), 0);
}

void TestFileCommands::commandLineFixtureShowsItsPages()
{
    const QString fixture = SaveFixture("fixture.qz-tb", {12}, "Answer each question.");
    QVERIFY(!fixture.isEmpty());
    // The first argument stands for the program's name, as in the list Qt passes on; the file is
    // the second.
    m_window->OpenCommandLineFile({"worksheets", fixture});
    MDocument* doc = MDocument::Current();
    QCOMPARE(doc->GetQuestionCount(), 12);
    QCOMPARE(m_window->windowTitle(), QString("fixture.qz-tb[*] - Zelmora Zudazeve"));
    MScreenAssignment* view = m_window->screenAssignment();
    // The measure may end within a page, so it is rounded up before it is compared with the pages
    // shown.
    QCOMPARE(view->pageCount(), CeilToInt(doc->MeasurePageCount(true, false)));
    // The pages were drawn: every question knows where it stands.
    for (int n = 1; n <= 12; ++n)
        QCOMPARE(doc->FindQuestionByNumber(n)->GetHitRecord().page, 1);
    QVERIFY(MLogFile::Current()->GetFileName().ToQString().endsWith("debug.log"));
}

void TestFileCommands::commandLineArguments()
{
    const QString first = SaveFixture("first.qz-tb", {2}, "First.");
    const QString second = SaveFixture("second.qz-tb", {5}, "Second.");
    QFile log(MLogFile::Current()->GetFileName().ToQString());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Moves the read position to the end of what is logged so far. Each later readAll then returns
    // just the lines added since.
    log.readAll();
    // An empty argument and a missing one must both be passed over, without a log line and without
    // touching the worksheet.
    m_window->OpenCommandLineFile({"worksheets", ""});
    m_window->OpenCommandLineFile({"worksheets"});
    QVERIFY(!log.readAll().contains("Opening assignment passed as command line parameter"));
    QCOMPARE(MDocument::Current()->GetQuestionCount(), 0);
    // Two files are given and the first is opened: the count must be 2, not the 5 of the second,
    // which must not enter the recent files either.
    m_window->OpenCommandLineFile({"worksheets", first, second});
    QVERIFY(log.readAll().contains("Opening assignment passed as command line parameter"));
    QCOMPARE(MDocument::Current()->GetQuestionCount(), 2);
    QCOMPARE(m_window->recentFiles(), QStringList({first}));
}

void TestFileCommands::extensionRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("announced");
    QTest::newRow("no extension") << "Quiz" << "Quiz.qz-tb" << true;
    QTest::newRow("another extension") << "Quiz.txt" << "Quiz.qz-tb" << true;
    // What follows the last dot counts as the extension, so "a.b.c" keeps "a.b".
    QTest::newRow("two dots") << "a.b.c" << "a.b.qz-tb" << true;
    // The extension is matched without regard to case, and the name is then left exactly as typed.
    QTest::newRow("own extension, upper case") << "Quiz.QZ-TB" << "Quiz.QZ-TB" << false;
    QTest::newRow("another of the program's") << "Quiz.qz-old" << "Quiz.qz-old" << false;
}

void TestFileCommands::extensionRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, announced);
    Worksheet();
    // Must exist before saveFile runs, since it catches the notice about the new extension.
    ScriptedPrompts prompts;
    // A folder of its own: a file the changed name already names is asked about.
    const QDir folder(m_dir.filePath(QString("rule-%1").arg(QTest::currentDataTag())));
    QVERIFY(folder.mkpath("."));
    QVERIFY(m_window->saveFile(folder.filePath(typed)));
    QVERIFY(QFile::exists(folder.filePath(written)));
    QCOMPARE(m_window->currentFileName(), folder.filePath(written));
    QCOMPARE(prompts.Seen().size(), announced ? 1 : 0);
    if (announced)
        QCOMPARE(prompts.Seen().first().text,
                 QString("This file is being saved in a new format with the extension 'qz-tb'."));
}

void TestFileCommands::changedNameAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("kept") << false;
}

// Save As asked about "Quiz 3.v2"; the worksheet that "Quiz 3.qz-tb" already is gets a question of its own.
void TestFileCommands::changedNameAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    const QDir folder(m_dir.filePath(QString("replace-%1").arg(QTest::currentDataTag())));
    QVERIFY(folder.mkpath("."));
    const QString existing = folder.filePath("Quiz 3.qz-tb");
    QVERIFY(MakeCase(existing, "valid"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes on disk before the command, to tell afterwards whether the file was replaced.
    const QByteArray before = file.readAll();
    file.close();
    Worksheet();
    ScriptedFileDialogs files;
    ScriptedPrompts prompts;
    files.AnswerPath(folder.filePath("Quiz 3.v2"));
    // The question about replacing comes first. The notice about the extension follows if the
    // answer was Yes, so its Ok is queued just for that row; otherwise it would be left unanswered
    // at the end.
    prompts.AnswerButton(replace ? QMessageBox::Yes : QMessageBox::No);
    if (replace)
        prompts.AnswerButton(QMessageBox::Ok);
    bool saved = false;
    // Fetches the slot's own result, which must say whether the worksheet was really saved.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_actionSaveAs_triggered", Q_RETURN_ARG(bool, saved)));
    QCOMPARE(saved, replace);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().first().kind, QString("question"));
    QVERIFY(prompts.Seen().first().text.contains(QDir::toNativeSeparators(existing)));
    QCOMPARE(prompts.Seen().size(), replace ? 2 : 1);
    // The typed name "Quiz 3.v2" must not appear as a file in either case.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{"Quiz 3.qz-tb"});
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Replaced means the bytes differ, kept means they are identical; the two flags are compared
    // so that one line covers both rows.
    QCOMPARE(file.readAll() == before, !replace);
    QCOMPARE(m_window->isWindowModified(), !replace);
    // After No the worksheet still has no file name, as before the command.
    QCOMPARE(m_window->currentFileName(), replace ? existing : QString());
}

void TestFileCommands::failedSaveKeepsMarkNameAndFile()
{
    Worksheet();
    ScriptedPrompts prompts;
    const QString kept = m_dir.filePath("kept.qz-tb");
    QVERIFY(m_window->saveFile(kept));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // A change after the good save, so there is a modified mark for the failed save to keep.
    MDocument::Current()->AddSet(StandInSet(2));
    MDocument::Current()->RenumberQuestions();
    MDocument::Current()->SetModified(true);

    // A folder that is a file cannot be written into.
    QFile blocker(m_dir.filePath("blocker"));
    // Creates an empty plain file. A path that goes through it as if it were a folder cannot be
    // created.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The name already has the program's own extension, so no notice about a changed name mixes
    // with the error.
    QVERIFY(!m_window->saveFile(m_dir.filePath("blocker/new.qz-tb")));
    QCOMPARE(prompts.Seen().last().kind, QString("critical"));
    QVERIFY(m_window->isWindowModified());
    QVERIFY(MDocument::Current()->IsModified());
    // The failed path must not become the current file, or the next Save would go there.
    QCOMPARE(m_window->currentFileName(), kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestFileCommands::savingIsNoUndoStep()
{
    Worksheet();
    MDocument* doc = MDocument::Current();
    // The state that one undo must bring back.
    const QByteArray beforeChange = SavedPayload();
    SetAtIndex(doc, 0)->SetQuestionFormat(9);
    doc->SetModified(true);
    ScriptedPrompts prompts;
    QVERIFY(m_window->saveFile(m_dir.filePath("undo.qz-tb")));
    QVERIFY(m_window->form()->actionUndo->isEnabled());
    // If saving had added a step, this first undo would return the changed worksheet and the
    // comparison would fail.
    m_window->form()->actionUndo->trigger();
    COMPARE_PAYLOADS(SavedPayload(), beforeChange);
    // The file holds the changed worksheet, so after the undo the window no longer matches it and
    // must be marked as modified.
    QVERIFY(m_window->isWindowModified());
}

void TestFileCommands::dragIsOneUndoStep()
{
    MDocument* doc = FreshWorksheet({6});
    doc->SetModified(false);
    // Makes the six questions the starting point, so that undo is enabled later by the drag and by
    // nothing before it.
    m_window->resetUndoHistory();
    m_window->updateActions();
    // Lets the page be drawn; QuestionCentre reads positions that exist only after drawing.
    QCoreApplication::processEvents();
    const QByteArray before = SavedPayload();
    MScreenAssignment* view = m_window->screenAssignment();
    const QPoint from = QuestionCentre(view, doc->FindQuestionByNumber(2));
    const QPoint to = QuestionCentre(view, doc->FindQuestionByNumber(5));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // Press, move and release are separate events, yet together they must leave a single step.
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(SavedPayload() != before);
    QVERIFY(m_window->isWindowModified());
    m_window->form()->actionUndo->trigger();
    COMPARE_PAYLOADS(SavedPayload(), before);
    // Undo has nothing left, which shows that the drag was one step and not several.
    QVERIFY(!m_window->form()->actionUndo->isEnabled());
    QVERIFY(m_window->form()->actionRedo->isEnabled());
}

void TestFileCommands::undoForgetsTheSelectionFirst()
{
    FreshWorksheet({4, 4});
    MDocument* doc = MDocument::Current();
    doc->SetModified(false);
    m_window->resetUndoHistory();
    // A recorded change in the second set gives undo something to take back while questions are
    // selected.
    SetAtIndex(doc, 1)->SetQuestionFormat(9);
    doc->SetModified(true);
    MScreenAssignment* view = m_window->screenAssignment();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QuestionCentre(view, doc->FindQuestionByNumber(3)));
    // Shift extends the selection from question 3 to 6, which gives four questions: 3 and 4 in the
    // first set, 5 and 6 in the second.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QuestionCentre(view, doc->FindQuestionByNumber(6)));
    QCOMPARE(view->selectedQuestions().size(), 4);
    // The snapshot replaces every set: the selection must be gone before they are.
    m_window->form()->actionUndo->trigger();
    QVERIFY(view->selectedQuestions().isEmpty());
    m_window->form()->actionRedo->trigger();
    // The set is looked up again, because undo and redo replace the sets and an earlier pointer
    // would be stale.
    QVERIFY(SetAtIndex(doc, 1)->AllQuestionsHaveFormat(9));
}

void TestFileCommands::savePromptGuardsEveryRoad_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("New") << "new";
    QTest::newRow("Open") << "open";
    QTest::newRow("recent file") << "recent";
    QTest::newRow("platform file-open request") << "event";
    QTest::newRow("close") << "close";
}

void TestFileCommands::savePromptGuardsEveryRoad()
{
    QFETCH(QString, road);
    const QString other = SaveFixture("road.qz-tb", {1}, "Road.");
    // Puts the file at the head of the recent files. Setting an empty name next leaves that entry
    // in place but gives the window no current file.
    m_window->setCurrentFile(other);
    m_window->setCurrentFile(QString());
    Worksheet();
    const QByteArray before = SavedPayload();
    ScriptedPrompts prompts;
    ScriptedFileDialogs files;
    // Queued but not to be used: Cancel must stop the command before a file dialog opens, as the
    // last check confirms.
    files.AnswerPath(other);
    prompts.AnswerButton(QMessageBox::Cancel);
    if (road == "new") {
        m_window->form()->actionNew->trigger();
    } else if (road == "open") {
        m_window->form()->actionOpen->trigger();
    } else if (road == "recent") {
        m_window->recentFileActions().first()->trigger();
    } else if (road == "event") {
        // The request goes to the application object, where the platform delivers it when a file
        // is opened from outside.
        QFileOpenEvent request(other);
        QCoreApplication::sendEvent(qApp, &request);
    } else {
        // close() returns false when the window refuses the close event, and the window must then
        // stay visible.
        QVERIFY(!m_window->close());
    }
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("warning"));
    COMPARE_PAYLOADS(SavedPayload(), before);
    QVERIFY(m_window->isWindowModified());
    QVERIFY(m_window->isVisible());
    QCOMPARE(files.Seen().size(), 0);
}

void TestFileCommands::yesWithCancelledSaveAsStops()
{
    Worksheet();
    ScriptedPrompts prompts;
    ScriptedFileDialogs files;
    prompts.AnswerButton(QMessageBox::Yes);
    // An empty path stands for a dialog the user cancelled. The worksheet has no file name, so Yes
    // leads to Save As.
    files.AnswerPath(QString());
    // False tells the caller to stop; going on would discard a worksheet the user wanted to save.
    QVERIFY(!m_window->maybeSave());
    QCOMPARE(files.Seen(), QStringList({"save: Save As"}));
    // The offered name is the heading's title in the start folder.
    QVERIFY(files.Directories().first().endsWith("/Unit 3"));
    // Without the mark there is nothing to ask: maybeSave agrees at once and the number of prompts
    // stays at one.
    m_window->setWindowModified(false);
    QVERIFY(m_window->maybeSave());
    QCOMPARE(prompts.Seen().size(), 1);
}

void TestFileCommands::refusedWorksheet_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    const QString corrupt("Corrupted File");
    const QString unable("Unable to Open Assignment");
    // Makes the full path 10,000 characters long: for a folder path of 30 characters the name has
    // 9969, with one more for the slash.
    const QString longName(10000 - m_dir.path().size() - 1, QLatin1Char('w'));
    // Each road gets the same six kinds of file. An empty title marks a row whose file must be
    // accepted, and an empty reason in the corrupt rows is not compared.
    for (const char* road : {"command line", "open", "recent", "merge"}) {
        const QString r = QString::fromLatin1(road);
        QTest::addRow("%s, missing", road) << r << "missing" << "gone.qz-tb" << unable << "No such file or directory";
        QTest::addRow("%s, folder", road) << r << "folder" << "folder.qz-tb" << unable << "file to open is a directory";
        QTest::addRow("%s, unreadable", road) << r << "socket" << "socket.qz-tb" << unable << "No such device or address";
        QTest::addRow("%s, empty", road) << r << "empty" << "empty.qz-tb" << corrupt << "";
        QTest::addRow("%s, truncated", road) << r << "truncated" << "cut.qz-tb" << corrupt << "";
        QTest::addRow("%s, valid", road) << r << "valid" << "whole.qz-tb" << "" << "";
    }
    QTest::newRow("command line, a 10,000-character path") << "command line" << "missing" << longName << unable
                                                           << "File name too long";
    // A line break in a name must not break the message, so the test expects it to be shown as a
    // backslash and an n.
    QTest::newRow("open, a name with newlines") << "open" << "missing" << "two\nlines\n.qz-tb" << unable
                                                << "No such file or directory";
    QTest::newRow("merge, non-ASCII letters") << "merge" << "missing" << QString::fromUtf8("Übung Ableitungen ß.qz-tb")
                                              << unable << "No such file or directory";
    QTest::newRow("recent, non-ASCII letters, valid") << "recent" << "valid" << QString::fromUtf8("Übung ß.qz-tb")
                                                      << "" << "";
}

void TestFileCommands::refusedWorksheet()
{
    QFETCH(QString, road);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(name);
    QVERIFY(MakeCase(path, kind));
    // A worksheet is open before: a refused open must reset it, a refused merge must leave it.
    const QString good = SaveFixture("good.qz-tb", {3}, "Good.");
    QVERIFY(m_window->loadFile(good));
    // Method 0 merges without asking; method 2 would raise a dialog that this test does not
    // answer.
    MPreferences::Current()->m_mergeMethod = 0;
    const QByteArray before = SavedPayload();

    ScriptedPrompts prompts;
    ScriptedFileDialogs files;
    QFile log(MLogFile::Current()->GetFileName().ToQString());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Skips the lines of earlier rows, so that what is read after the command belongs to it.
    log.readAll();
    if (road == "command line") {
        m_window->OpenCommandLineFile({"worksheets", path});
    } else if (road == "open") {
        files.AnswerPath(path);
        m_window->form()->actionOpen->trigger();
    } else if (road == "recent") {
        // A stale entry: the file changed after the menu was built.
        QAction* recent = m_window->recentFileActions().first();
        // The menu entry keeps its path as data. Overwriting it sends the entry to the prepared
        // file without rebuilding the menu.
        recent->setData(path);
        recent->trigger();
    } else {
        files.AnswerPaths({path});
        m_window->form()->actionMerge->trigger();
    }
    QStringList logged = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The lookahead drops the line that the command line road alone writes, so one expected count
    // of log lines holds for the four roads.
    logged = logged.filter(QRegularExpression("^(?!.*Opening assignment passed as command line parameter)"));

    MDocument* doc = MDocument::Current();
    if (title.isEmpty()) {
        QCOMPARE(prompts.Seen().size(), 0);
        // A merge adds the file's three questions to the three already open; the other roads
        // replace them.
        QCOMPARE(doc->GetQuestionCount(), road == "merge" ? 6 : 3);
        return;
    }
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("warning"));
    QCOMPARE(prompts.Seen().first().title, title);
    const bool refusedAtOpen = title == "Unable to Open Assignment";
    if (refusedAtOpen) {
        // Shown on one line, and a name too long to read shortened in the middle.
        QString shown = path;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        // 241 is the length of the shortened form: 120 characters, the ellipsis and 120 more. A
        // path up to that length would gain nothing and is shown whole; one of 10,000 comes out at
        // 241.
        if (path.size() > 241)
            shown = path.left(120) + QChar(0x2026) + path.right(120);
        QCOMPARE(prompts.Seen().first().text,
                 QString("The assignment '%1' could not be opened: %2.").arg(shown, reason));
        // A refusal at opening is logged once, with the same shortened name and reason as the
        // prompt.
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains("Cannot open '" + shown + "' for reading: " + reason),
                 qPrintable(logged.first()));
    } else {
        // The file opened, so the readers ran and found its bytes wrong.
        QVERIFY(logged.filter("Using v3 logic").size() == 1);
    }
    for (const QString& line : qAsConst(logged)) {
        // The readers must not have started on a file that never opened.
        if (refusedAtOpen)
            QVERIFY2(!line.contains("Loading") && !line.contains("Older format"), qPrintable(line));
        // Qt's own warnings about using a device that is not open carry this word, so it must not
        // appear for corrupt files either.
        QVERIFY2(!line.contains("IODevice"), qPrintable(line));
    }

    if (road == "merge") {
        // A refused merge leaves content, mark, undo history and file name as they were.
        COMPARE_PAYLOADS(SavedPayload(), before);
        QVERIFY(!doc->IsModified());
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(!m_window->form()->actionUndo->isEnabled());
        QCOMPARE(m_window->currentFileName(), good);
        return;
    }
    // A refused open ends on an empty, unnamed and unmodified worksheet, and the one open before
    // is not kept.
    QCOMPARE(doc->GetQuestionCount(), 0);
    QCOMPARE(m_window->currentFileName(), QString());
    QCOMPARE(m_window->windowTitle(), QString("Assignment[*] - Zelmora Zudazeve"));
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->form()->actionUndo->isEnabled());
}

void TestFileCommands::merge_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("directions");
    // Grouping moves the set from the second file up beside the open worksheet's set with the same
    // directions. End to end keeps the order in which the files were given.
    QTest::newRow("group similar topics")
        << 0 << QStringList({"Answer each question.", "Answer each question.", "Second directions.", "Other."});
    QTest::newRow("end to end")
        << 1 << QStringList({"Answer each question.", "Second directions.", "Other.", "Answer each question."});
}

void TestFileCommands::merge()
{
    QFETCH(int, method);
    QFETCH(QStringList, directions);
    const QString first = SaveFixture("merge1.qz-tb", {2}, "Other.");
    const QString second = SaveFixture("merge2.qz-tb", {1}, "Answer each question.");
    Worksheet();
    MDocument* doc = MDocument::Current();
    // The merge must also leave this setting alone; it is checked after the files have been read.
    doc->SetAnswersRevealed(false);
    doc->SetModified(false);
    MPreferences::Current()->m_mergeMethod = method;
    ScriptedFileDialogs files;
    files.AnswerPaths({first, second});
    m_window->form()->actionMerge->trigger();
    QCOMPARE(files.Seen(), QStringList({"open several: Merge Assignments"}));
    QStringList now;
    for (int i = 0; i < doc->GetSets().GetCount(); ++i)
        now << SetAtIndex(doc, i)->GetDirections().ToQString();
    QCOMPARE(now, directions);
    QCOMPARE(doc->GetHeading().m_title, CString("Unit 3"));
    QVERIFY(!doc->AreAnswersRevealed());
    // 3 + 4 + 2 + 1 questions make ten, so number 10 exists only if the merged worksheet was
    // numbered through.
    QCOMPARE(doc->FindQuestionByNumber(10) != nullptr, true);
    QVERIFY(doc->IsModified());
    QVERIFY(m_window->form()->actionUndo->isEnabled());
}

void TestFileCommands::cancelledMergeChangesNothing()
{
    const QString first = SaveFixture("cancel.qz-tb", {2}, "Other.");
    Worksheet();
    MDocument::Current()->SetModified(false);
    const QByteArray before = SavedPayload();
    // Method 2 asks how to merge, which gives this test a second place to cancel.
    MPreferences::Current()->m_mergeMethod = 2;
    ScriptedFileDialogs files;
    ScriptedPrompts prompts;
    files.AnswerPaths({first});
    // 0 is the result of a rejected dialog: the files are chosen, but the question about the
    // method is cancelled.
    prompts.AnswerDialog(0);
    m_window->form()->actionMerge->trigger();
    COMPARE_PAYLOADS(SavedPayload(), before);
    QVERIFY(!MDocument::Current()->IsModified());
    // An empty list stands for cancelling the file dialog itself, before any question about the
    // method.
    files.AnswerPaths({});
    m_window->form()->actionMerge->trigger();
    COMPARE_PAYLOADS(SavedPayload(), before);
}

void TestFileCommands::suggestedFileName_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("title with forbidden characters") << "" << "Unit 3: Limits?" << "Unit 3 Limits";
    QTest::newRow("all nine") << "" << "a<b>c:d\"e/f\\g|h?i*j" << "abcdefghij";
    // A current file wins over the title, and its folder and extension are dropped. The file need
    // not exist, since the name alone is used.
    QTest::newRow("current file") << "/w/Quiz 2.qz-tb" << "Ignored" << "Quiz 2";
}

void TestFileCommands::suggestedFileName()
{
    QFETCH(QString, current);
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    MDocument::Current()->Heading().m_title = CString(title.toUtf8().constData());
    // Set after the title, and empty in the first two rows, so the suggestion there has to come
    // from the heading.
    m_window->setCurrentFile(current);
    QCOMPARE(m_window->suggestedFileName(), suggested);
}

#undef COMPARE_PAYLOADS

WS_TEST_MAIN(TestFileCommands)
#include "tst_FileCommands.moc"

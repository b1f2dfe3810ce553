// Tests of the start-up update and notification decisions, the roads to the update wizard and the installer hand-off.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "LogLines.h"
#include "ScriptedClock.h"
#include "ScriptedInstallerLauncher.h"
#include "ScriptedPrompts.h"

#include "MLogFile.h"
#include "MOnlineServices.h"
#include "MPreferences.h"
#include "MUpdateCheckTaskBase.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// The day counts in the tables start from this fixed date, and the tests that depend on the
// current time set their ScriptedClock to noon of it. A last check 6 days ago therefore means 4
// March 2026, whatever day the tests run on.
const QDate kToday(2026, 3, 10);

} // namespace

// An update check that starts nothing and announces an update when told.
class ScriptedUpdateCheck : public MUpdateCheckTaskBase
{
    Q_OBJECT

public:
    using MUpdateCheckTaskBase::MUpdateCheckTaskBase;

    // Only counts the call, so nothing is reported until the test calls Announce().
    void start() override { ++starts; }
    // updateRoad() expects the dialog to be offered this version as "3.01".
    MVersion newestVersion() const override { return MVersion(3, 1, 0, 0); }
    // updateRoad() checks the outcome right after this call, so the dialog, the wizard and the
    // hand-off have to run within the emit.
    void Announce() { emit updateAvailable(); }

    int starts = 0;
};

// decisions() only needs to know whether such a task was made, started and given the window as its
// parent, so this one reports nothing back.
class ScriptedNotifications : public MOnlineTask
{
    Q_OBJECT

public:
    using MOnlineTask::MOnlineTask;

    void start() override { ++starts; }

    int starts = 0;
};

// The online services as the shell sees them, answering the dialog and the wizard as prepared.
class ScriptedOnlineServices : public MOnlineServices
{
public:
    // The tests create the services before the window, because the window's update command is
    // expected to be enabled when it finds services and disabled when it finds none.
    ScriptedOnlineServices() { MOnlineServices::SetCurrent(this); }
    // The services are a local of the test function and so go before cleanup() deletes the window.
    // Clearing the pointer keeps that window, and the next test, from reaching a dead object.
    ~ScriptedOnlineServices() override { MOnlineServices::SetCurrent(nullptr); }

    // The window becomes the parent and so owns the task. The entry in updateChecks is for the
    // test's checks only and is valid no longer than the window.
    MUpdateCheckTaskBase* NewUpdateCheckTask(QWidget* window) override
    {
        updateChecks << new ScriptedUpdateCheck(window);
        return updateChecks.last();
    }
    MOnlineTask* NewNotificationsTask(QWidget* window) override
    {
        notifications << new ScriptedNotifications(window);
        return notifications.last();
    }
    // Shows nothing: it notes the version offered and returns the prepared answer. True leads on
    // to the wizard, false ends the road here.
    bool RunUpdateAvailableDialog(QWidget*, const QString& availableVersion) override
    {
        dialogVersions << availableVersion;
        return acceptDialog;
    }
    // finishedCheck is the announced task when the road began with a check, and null when the menu
    // command began it. Noting it lets the tests tell the two apart.
    WizardResult RunUpdateWizard(QWidget*, MUpdateCheckTaskBase* finishedCheck) override
    {
        wizardChecks << finishedCheck;
        return wizard;
    }

    QList<ScriptedUpdateCheck*> updateChecks;
    QList<ScriptedNotifications*> notifications;
    bool acceptDialog = true;
    QStringList dialogVersions;
    // Left as constructed, this result leads to no hand-off. A test sets the accepted flag and the
    // installer's path to get further.
    WizardResult wizard;
    QList<MUpdateCheckTaskBase*> wizardChecks;
};

class TestStartupChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void decisions_data();
    void decisions();
    void withoutOnlineServices_data();
    void withoutOnlineServices();
    void updateRoad_data();
    void updateRoad();
    void checkForUpdatesCommand();
    void handOff_data();
    void handOff();
    void platformLauncherStartsNothing();

private:
    void SetPreferences(bool autoCheck, const QVariant& lastCheckDaysAgo, bool notifications,
                        const QVariant& nextCheckInDays);
    QString Package(const QString& name, const QByteArray& bytes = "package bytes");
    // A failed hand-off leaves the window open, and closing it with a modified worksheet still asks.
    void VerifyStillRunningAndAsking();

    // Made by the test functions, deleted and set back to null in cleanup().
    MainWindow* m_window = nullptr;
    // Mark() is called just before the steps under test, so that Lines() holds what those steps
    // logged and not what making the window logged.
    LogLines m_log;
    // Shared by all rows and removed with the test object. A package written under a name already
    // used replaces the earlier one.
    QTemporaryDir m_dir;
};

void TestStartupChecks::initTestCase()
{
    StartShellGlobals();
    QVERIFY(m_dir.isValid());
    // A successful hand-off closes the only window, and by default Qt then asks the whole
    // application to quit. The rows that follow still need it.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestStartupChecks::init()
{
    // Stored settings are wiped before the defaults are set, so a row doesn't start from what an
    // earlier one saved.
    QSettings().clear();
    MPreferences::Current()->SetDefaults();
    MDocument::Current()->Reset();
    // The document is shared by the whole process. It must start unmodified, or closing the window
    // would bring up a save prompt that the row has no answer for.
    MDocument::Current()->SetModified(false);
}

void TestStartupChecks::cleanup()
{
    // The pointer is null if a test failed before making its window, since cleanup() runs after
    // failures too.
    if (m_window)
        m_window->setWindowModified(false);
    // The scripted tasks are children of the window and are deleted with it.
    delete m_window;
    m_window = nullptr;
    MDocument::Current()->Reset();
}

// The two day counts run in opposite directions: lastCheckDaysAgo goes back from kToday and
// nextCheckInDays goes forward. An invalid QVariant gives a null date, which means never. The
// values go straight into the loaded preferences, not through the settings.
void TestStartupChecks::SetPreferences(bool autoCheck, const QVariant& lastCheckDaysAgo, bool notifications,
                                       const QVariant& nextCheckInDays)
{
    MPreferences* prefs = MPreferences::Current();
    prefs->m_autoCheckForUpdates = autoCheck ? 1 : 0;
    // 7 gives 3 March 2026, while -1 gives 11 March, a check dated in the future.
    prefs->m_lastUpdateCheck = lastCheckDaysAgo.isValid() ? kToday.addDays(-lastCheckDaysAgo.toInt()) : QDate();
    prefs->m_showNotifications = notifications ? 1 : 0;
    prefs->m_nextNotificationCheck = nextCheckInDays.isValid() ? kToday.addDays(nextCheckInDays.toInt()) : QDate();
}

// Returns the path of a file with these bytes, or a null string if it could not be written in
// full. The QFile closes on return, so the bytes are on disk before the path is used.
QString TestStartupChecks::Package(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // WriteOnly truncates, which matters for "ok.msi": the row that changes it during the check
    // appends bytes, and the next row must find the plain package again.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The lines column holds the exact log of both calls without its "(I) " tag. The started column
// names the one task expected, and is empty when neither check may start.
void TestStartupChecks::decisions_data()
{
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<QVariant>("lastCheckDaysAgo");
    QTest::addColumn<bool>("notifications");
    QTest::addColumn<QVariant>("nextCheckInDays");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("started");

    const QVariant never;
    const QString busy = "Not checking for notifications because we're checking for updates.";
    const QString fetch = "Checking for notifications";
    QTest::newRow("updates off, notifications never fetched")
        << false << never << true << never << QStringList{"Not checking for updates.  Option is off.", fetch}
        << "notifications";
    // Both checks are due here, but only one may start, and the update check is asked first.
    QTest::newRow("never checked: the update check wins")
        << true << never << true << never << QStringList{"Never checked for updates.  Checking now...", busy}
        << "update";
    // Together with the next row this fixes the limit: 6 days is still too soon, 7 days is due. A
    // next notification date of today already counts as due.
    QTest::newRow("six days ago") << true << QVariant(6) << true << QVariant(0)
                                  << QStringList{"Last checked for updates 6 days ago.  Not checking.", fetch}
                                  << "notifications";
    QTest::newRow("seven days ago") << true << QVariant(7) << true << never
                                    << QStringList{"Last checked for updates 7 days ago.  Checking...", busy}
                                    << "update";
    // Notifications are off, yet the log gives the running update check as the reason, so that
    // test has to come before the one for the option.
    QTest::newRow("a year ago") << true << QVariant(365) << false << never
                                << QStringList{"Last checked for updates 365 days ago.  Checking...", busy} << "update";
    // The last check is dated 11 March, which makes -1 days and stays below the limit. The next
    // notification date, 7 March, has passed, so the fetch goes ahead.
    QTest::newRow("tomorrow: clock moved back")
        << true << QVariant(-1) << true << QVariant(-3)
        << QStringList{"Last checked for updates -1 days ago.  Not checking.", fetch} << "notifications";
    QTest::newRow("checked today, notifications off")
        << true << QVariant(0) << false << never
        << QStringList{"Last checked for updates 0 days ago.  Not checking.",
                       "Not checking for notifications.  The option is off."}
        << "";
    QTest::newRow("next notification tomorrow")
        << true << QVariant(2) << true << QVariant(1)
        << QStringList{"Last checked for updates 2 days ago.  Not checking.",
                       "Not checking for notifications.  It hasn't been long enough."}
        << "";
    // Both dates are 30 days overdue, and the switched-off options still win.
    QTest::newRow("both off") << false << QVariant(30) << false << QVariant(-30)
                              << QStringList{"Not checking for updates.  Option is off.",
                                             "Not checking for notifications.  The option is off."}
                              << "";
}

// Sets up clock, services and preferences, runs the two decisions in start-up order, then compares
// the log, the tasks made and the window's own task pointers.
void TestStartupChecks::decisions()
{
    QFETCH(bool, autoCheck);
    QFETCH(QVariant, lastCheckDaysAgo);
    QFETCH(bool, notifications);
    QFETCH(QVariant, nextCheckInDays);
    QFETCH(QStringList, lines);
    QFETCH(QString, started);

    ScriptedClock clock(QDateTime(kToday, QTime(12, 0)));
    ScriptedOnlineServices services;
    SetPreferences(autoCheck, lastCheckDaysAgo, notifications, nextCheckInDays);
    m_window = new MainWindow;
    m_log.Mark();
    // The order matters: the notification decision depends on whether an update check was just
    // decided on.
    m_window->StartUpdateCheck();
    m_window->StartNotificationCheck();

    QStringList tagged;
    for (const QString& line : lines)
        tagged << "(I) " + line;
    QCOMPARE(m_log.Lines(), tagged);
    // Counts both kinds together, so a second task of either kind fails the row.
    QCOMPARE(services.updateChecks.size() + services.notifications.size(), started.isEmpty() ? 0 : 1);
    if (started == "update") {
        QCOMPARE(services.updateChecks.first()->starts, 1);
        QCOMPARE(m_window->updateCheckTask(), services.updateChecks.first());
        // The parent has to be the window, or nothing would delete the task.
        QCOMPARE(m_window->updateCheckTask()->parent(), m_window);
    } else if (started == "notifications") {
        QCOMPARE(services.notifications.first()->starts, 1);
        QCOMPARE(m_window->notificationsTask(), services.notifications.first());
        QCOMPARE(m_window->notificationsTask()->parent(), m_window);
    }
    // The preferences are only read.
    QCOMPARE(MPreferences::Current()->m_lastUpdateCheck.isNull(), !lastCheckDaysAgo.isValid());
}

void TestStartupChecks::withoutOnlineServices_data()
{
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<QStringList>("lines");
    // The third line shows that the decision to check is enough to hold notifications back, even
    // though no task could be started.
    QTest::newRow("update check due")
        << true
        << QStringList{"Never checked for updates.  Checking now...", "Online services are not available.  Nothing started.",
                       "Not checking for notifications because we're checking for updates."};
    QTest::newRow("notification check due")
        << false
        << QStringList{"Not checking for updates.  Option is off.", "Checking for notifications",
                       "Online services are not available.  Nothing started."};
}

// No ScriptedOnlineServices is made here, so the window finds no current services. Both decisions
// must still be logged, followed by the note that nothing was started.
void TestStartupChecks::withoutOnlineServices()
{
    QFETCH(bool, autoCheck);
    QFETCH(QStringList, lines);
    ScriptedClock clock(QDateTime(kToday, QTime(12, 0)));
    // Neither check has ever run, so autoCheck alone settles which of the two is due.
    SetPreferences(autoCheck, QVariant(), true, QVariant());
    m_window = new MainWindow;
    QVERIFY(!m_window->form()->actionCheckForUpdates->isEnabled());
    m_log.Mark();
    m_window->StartUpdateCheck();
    m_window->StartNotificationCheck();
    QStringList tagged;
    for (const QString& line : lines)
        tagged << "(I) " + line;
    QCOMPARE(m_log.Lines(), tagged);
    QVERIFY(!m_window->updateCheckTask());
    QVERIFY(!m_window->notificationsTask());
    // The command stays inert even when triggered some other way.
    m_window->form()->actionCheckForUpdates->setEnabled(true);
    m_log.Mark();
    m_window->form()->actionCheckForUpdates->trigger();
    QCOMPARE(m_log.Lines(), QStringList());
}

// Each row gets one step further along the road from the dialog to the wizard, the package and the
// closed window.
void TestStartupChecks::updateRoad_data()
{
    QTest::addColumn<bool>("acceptDialog");
    QTest::addColumn<bool>("wizardAccepted");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<int>("wizardRuns");
    QTest::addColumn<bool>("closed");

    // The wizard is prepared to succeed, so only the declined dialog can be what stops the road.
    QTest::newRow("dialog declined") << false << true << true << 0 << false;
    // A downloaded package must not be installed when the wizard was cancelled.
    QTest::newRow("wizard cancelled") << true << false << true << 1 << false;
    QTest::newRow("wizard accepted, nothing downloaded") << true << true << false << 1 << false;
    QTest::newRow("wizard accepted with a package") << true << true << true << 1 << true;
}

void TestStartupChecks::updateRoad()
{
    QFETCH(bool, acceptDialog);
    QFETCH(bool, wizardAccepted);
    QFETCH(bool, downloaded);
    QFETCH(int, wizardRuns);
    QFETCH(bool, closed);

    ScriptedClock clock(QDateTime(kToday, QTime(12, 0)));
    ScriptedOnlineServices services;
    ScriptedInstallerLauncher launcher;
    ScriptedPrompts prompts;
    services.acceptDialog = acceptDialog;
    services.wizard.accepted = wizardAccepted;
    // The package has to be a real file, because the hand-off refuses a missing one before it
    // checks or starts anything.
    services.wizard.installerFileName = downloaded ? Package("update.msi") : QString();
    SetPreferences(true, QVariant(), true, QVariant());
    m_window = new MainWindow;
    m_window->show();
    m_window->StartUpdateCheck();
    QCOMPARE(services.updateChecks.size(), 1);
    // Runs the rest of the road within this call, so all the answers above must be prepared by
    // now.
    services.updateChecks.first()->Announce();

    QCOMPARE(services.dialogVersions, QStringList{"3.01"});
    QCOMPARE(services.wizardChecks.size(), wizardRuns);
    // The wizard must be given the very check that made the announcement. The condition keeps
    // first() from being called on an empty list.
    if (wizardRuns)
        QCOMPARE(services.wizardChecks.first(), m_window->updateCheckTask());
    QCOMPARE(launcher.Starts(), closed ? 1 : 0);
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(m_window->asksBeforeClosing(), !closed);
    // The worksheet is unmodified and no hand-off fails, so no row may bring up a message box.
    QCOMPARE(prompts.Seen().size(), 0);
}

// Covers the menu road, which goes straight to the wizard without the dialog and without a
// finished check.
void TestStartupChecks::checkForUpdatesCommand()
{
    ScriptedOnlineServices services;
    ScriptedInstallerLauncher launcher;
    SetPreferences(false, QVariant(1), false, QVariant());
    m_window = new MainWindow;
    m_window->show();
    QAction* command = m_window->form()->actionCheckForUpdates;
    QVERIFY(command->isEnabled());
    // The automatic check is off, and the wizard runs anyway, checking by itself.
    command->trigger();
    // The null entry says that no finished check was passed. The wizard's result is still the
    // default one, so the window stays open.
    QCOMPARE(services.wizardChecks, (QList<MUpdateCheckTaskBase*>{nullptr}));
    QVERIFY(services.dialogVersions.isEmpty());
    QVERIFY(m_window->isVisible());

    // Fills in the accepted flag and the installer's path, so the second run ends in the hand-off.
    services.wizard = {true, Package("menu.msi")};
    command->trigger();
    QCOMPARE(services.wizardChecks.size(), 2);
    QCOMPARE(launcher.Starts(), 1);
    QVERIFY(!m_window->isVisible());
}

// verifies and starts count the launcher calls expected, which shows how far each row gets. logged
// is only the beginning of the first log line.
void TestStartupChecks::handOff_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("saveAnswer");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("verifyError");
    QTest::addColumn<bool>("changeDuringCheck");
    QTest::addColumn<QString>("startError");
    QTest::addColumn<int>("verifies");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("logged");

    // Marks the rows in which no save prompt is expected and no answer is queued.
    const int none = QMessageBox::NoButton;
    const QString started = "Starting installer for new version and quitting";
    QTest::newRow("checked and started") << false << none << "ok.msi" << "" << false << "" << 1 << 1 << started;
    QTest::newRow("modified, changes discarded")
        << true << int(QMessageBox::No) << "ok.msi" << "" << false << "" << 1 << 1 << started;
    // The package is good but is not even checked, so the save prompt has to come before any look
    // at it.
    QTest::newRow("save prompt cancelled") << true << int(QMessageBox::Cancel) << "ok.msi" << "" << false << "" << 0
                                           << 0 << "Installer not started: the save prompt was cancelled.";
    QTest::newRow("empty path") << false << none << "" << "" << false << "" << 0 << 0
                                << "Installer not started: the installer package \"\" is missing";
    // The text stops before the path, which lies in a temporary directory and differs from run to
    // run.
    QTest::newRow("missing package") << false << none << "gone.msi" << "" << false << "" << 0 << 0
                                     << "Installer not started: the installer package";
    QTest::newRow("signature check fails")
        << false << none << "ok.msi" << "not signed by the maker" << false << "" << 1 << 0
        << "Installer not started: its signature could not be verified (not signed by the maker)";
    // The check itself passes, and the start is still refused because the file was altered while
    // it ran.
    QTest::newRow("changed after its check") << false << none << "ok.msi" << "" << true << "" << 1 << 0
                                             << "Installer not started: the installer package changed after it was checked";
    // The failed attempt counts as a start, so starts is 1 although nothing was installed.
    QTest::newRow("start fails") << false << none << "ok.msi" << "" << false << "no such program" << 1 << 1
                                 << "Installer not started: the installer could not be started (no such program)";
}

void TestStartupChecks::handOff()
{
    QFETCH(bool, modified);
    QFETCH(int, saveAnswer);
    QFETCH(QString, package);
    QFETCH(QString, verifyError);
    QFETCH(bool, changeDuringCheck);
    QFETCH(QString, startError);
    QFETCH(int, verifies);
    QFETCH(int, starts);
    QFETCH(QString, logged);

    ScriptedInstallerLauncher launcher;
    launcher.FailVerify(verifyError);
    launcher.FailStart(startError);
    if (changeDuringCheck)
        launcher.DuringVerify([](const QString& path) {
            // Appending leaves the file in place under the same name and alters only its content:
            // the 13 bytes of "package bytes" become 21.
            QFile file(path);
            if (file.open(QIODevice::Append))
                file.write("tampered");
        });
    QString path;
    if (package == "ok.msi")
        path = Package(package);
    else if (!package.isEmpty())
        path = m_dir.filePath(package);

    m_window = new MainWindow;
    m_window->show();
    if (modified)
        FreshWorksheet({1})->SetModified(true);
    m_log.Mark();
    // The outcome is read from the expected log text. Success and a cancelled prompt bring no
    // failure box; every other row brings one.
    const bool success = logged == "Starting installer for new version and quitting";
    const bool cancelled = saveAnswer == QMessageBox::Cancel;
    {
        // This block ends the prompts' life before VerifyStillRunningAndAsking() sets up its own.
        ScriptedPrompts prompts;
        if (saveAnswer != QMessageBox::NoButton)
            prompts.AnswerButton(QMessageBox::StandardButton(saveAnswer));
        // The slot is called by name, and the direct connection makes it run to its end before the
        // next line. The result only says that the slot was found, not that the hand-off worked.
        QVERIFY(QMetaObject::invokeMethod(m_window, "closeAndRunInstaller", Qt::DirectConnection, Q_ARG(QString, path)));
        // A failure after the save prompt is told in a box of its own (left unanswered here).
        QCOMPARE(prompts.Unanswered(), success || cancelled ? 0 : 1);
        if (prompts.Unanswered())
            QCOMPARE(prompts.Seen().last().title, QString("Update Not Installed"));
    }

    int verifyCalls = 0;
    // A call that isn't "verify" is taken as a start. Both must use the same absolute path, so
    // that the file started is the file checked.
    for (const ScriptedInstallerLauncher::Call& call : launcher.Calls()) {
        if (call.step == "verify") {
            ++verifyCalls;
            QCOMPARE(call.program, QFileInfo(path).absoluteFilePath());
        } else {
            QCOMPARE(call.program, QString("msiexec"));
            QCOMPARE(call.arguments, (QStringList{"/i", QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())}));
        }
    }
    QCOMPARE(verifyCalls, verifies);
    QCOMPARE(launcher.Starts(), starts);
    const QStringList lines = m_log.Lines();
    QVERIFY(!lines.isEmpty());
    // The decisive message has to come first. For the rows that succeed, the line about the
    // program ending is checked separately below.
    QVERIFY2(lines.first().startsWith("(I) " + logged), qPrintable(lines.first()));

    if (success) {
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->asksBeforeClosing());
        QCOMPARE(lines.last(), QString("(I) Program ending normally."));
        return;
    }
    VerifyStillRunningAndAsking();
}

// Serves for the cancelled prompt as well as for real failures. close() returns false when the
// window refuses, and exactly one prompt proves that it refused because it asked.
void TestStartupChecks::VerifyStillRunningAndAsking()
{
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->asksBeforeClosing());
    FreshWorksheet({1})->SetModified(true);
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Cancel);
    QVERIFY(!m_window->close());
    QCOMPARE(prompts.Seen().size(), 1);
    QVERIFY(m_window->isVisible());
}

void TestStartupChecks::platformLauncherStartsNothing()
{
    // No launcher installed: this platform's check fails closed.
    m_window = new MainWindow;
    m_window->show();
    ScriptedPrompts prompts;
    m_log.Mark();
    // The file exists, so the hand-off gets past the test for a missing package and reaches the
    // platform's own check.
    QVERIFY(QMetaObject::invokeMethod(m_window, "closeAndRunInstaller", Qt::DirectConnection,
                                      Q_ARG(QString, Package("real.msi"))));
    QCOMPARE(m_log.Lines(), QStringList{"(I) Installer not started: its signature could not be verified (no "
                                              "signature verification is available on this platform)"});
    // The one unanswered box is the failure notice.
    QCOMPARE(prompts.Unanswered(), 1);
    VerifyStillRunningAndAsking();
}

WS_TEST_MAIN(TestStartupChecks)
#include "tst_StartupChecks.moc"

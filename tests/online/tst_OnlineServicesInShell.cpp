// Tests of the online services as the entry point installs them in the shell: the start-up check that finds an
// update, the dialog, the wizard and the hand-off of the checked package; the menu command; the notifications.
#include "TestMain.h"
#include "NotificationFixtures.h"
#include "OnlineFixtures.h"
#include "ScriptedClock.h"
#include "ScriptedInstallerLauncher.h"
#include "ScriptedPrompts.h"
#include "WizardFixtures.h"

#include "InstallOnlineServices.h"
#include "InstallerPackage.h"
#include "MNotificationsDlg.h"
#include "MNotificationsTask.h"
#include "MOnlineServices.h"
#include "MWinUpdateAvailableDlg.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "MainWindow.h"
#include "ui_MWinUpdateAvailableDlg.h"
#include "ui_MainWindow.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

namespace tst_OnlineServicesInShell {

using Reply = LocalTestServer::Reply;

// Runs a real MainWindow with the online services installed once for the whole run, while the
// server, clock, version and launcher are scripted anew for each test. A start-up check or the
// menu command leads to dialogs, which queued answers in ScriptedPrompts carry through. The tests
// then look at what is left: the calls to the launcher, the preferences and whether the window is
// still open. The scripted clock starts on this day, and the expected dates are reckoned from it.
const QDate kStartDay(2026, 3, 10);

} // namespace tst_OnlineServicesInShell

using namespace tst_OnlineServicesInShell;

class TestOnlineServicesInShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void installedServices();
    void startUpUpdateToInstaller_data();
    void startUpUpdateToInstaller();
    void checkForUpdatesCommand();
    void startUpNotification();

private:
    std::unique_ptr<LocalTestServer> m_server;
    std::unique_ptr<ScriptedClock> m_clock;
    std::unique_ptr<RunningVersion> m_version;
    std::unique_ptr<ScriptedInstallerLauncher> m_launcher;
    // Created in init() and deleted in cleanup(). theApp holds the same pointer without owning it,
    // so both have to be cleared together.
    MainWindow* m_window = nullptr;
};

void TestOnlineServicesInShell::initTestCase()
{
    StartShellGlobals();
    // The hand-off closes the main window, and with the default setting this would make the
    // application quit in the middle of the tests.
    qApp->setQuitOnLastWindowClosed(false);
    InstallOnlineServices();
}

void TestOnlineServicesInShell::init()
{
    FreshOnlineState(2);
    MDocument::Current()->Reset();
    MDocument::Current()->SetModified(false);
    m_server.reset(new LocalTestServer);
    m_clock.reset(new ScriptedClock(QDateTime(kStartDay, QTime(8, 0))));
    m_version.reset(new RunningVersion("2.49"));
    m_launcher.reset(new ScriptedInstallerLauncher);
    for (const char* host : {"WebHost", "DownloadHost", "NotificationsHost"})
        QSettings().setValue(host, m_server->HttpHostAndPort());
    m_server->Route("/updates/TBQ-X.txt", Reply::Text("2.50\n/download/Zelmora-250.msi\n"));
    m_server->Route("/download/Zelmora-250.msi", Reply::Text("package", "application/octet-stream"));
    // Made after the hosts, routes and version are set, so the window starts with all of them in
    // place.
    m_window = new MainWindow;
    theApp.m_mainWindow = m_window;
    m_window->show();
}

void TestOnlineServicesInShell::cleanup()
{
    m_window->setWindowModified(false);
    delete m_window;
    m_window = nullptr;
    theApp.m_mainWindow = nullptr;
    // The hand-off keeps the folder for the installer; the tests leave nothing behind.
    KeepPrivateDownloadFolder(false);
    // Goes after the window, so that the window never runs without the scripted launcher.
    m_launcher.reset();
    m_server.reset();
    m_clock.reset();
    m_version.reset();
}

void TestOnlineServicesInShell::installedServices()
{
    MOnlineServices* services = MOnlineServices::Current();
    QVERIFY(services);
    QVERIFY(m_window->form()->actionCheckForUpdates->isEnabled());
    // The task is also a child of the window. Deleting it here first takes it off its parent, so
    // it is not deleted twice.
    std::unique_ptr<MUpdateCheckTaskBase> check(services->NewUpdateCheckTask(m_window));
    QVERIFY(qobject_cast<MWinUpdateCheckTask*>(check.get()));
    QCOMPARE(check->parent(), m_window);
    std::unique_ptr<MOnlineTask> notifications(services->NewNotificationsTask(m_window));
    QVERIFY(qobject_cast<MNotificationsTask*>(notifications.get()));
}

void TestOnlineServicesInShell::startUpUpdateToInstaller_data()
{
    QTest::addColumn<bool>("stopChecks");
    QTest::newRow("Update Now") << false;
    QTest::newRow("Update Now, checks stopped") << true;
}

void TestOnlineServicesInShell::startUpUpdateToInstaller()
{
    QFETCH(bool, stopChecks);
    ScriptedPrompts prompts;
    // Answers are used in the order they are given: this one for the offer, the next one for the
    // wizard. The box is set before accepting, since the preference is taken from it.
    prompts.AnswerDialog([stopChecks](QDialog* dialog) {
        auto* offer = qobject_cast<MWinUpdateAvailableDlg*>(dialog);
        if (!offer)
            return int(QDialog::Rejected);
        offer->form()->stopAutoChecks->setChecked(stopChecks);
        return int(QDialog::Accepted);
    });
    QList<int> wizardPages;
    prompts.AnswerDialog([&wizardPages](QDialog* dialog) {
        // Connected before the wizard is run, so that the very first page is noted as well.
        if (auto* wizard = qobject_cast<QWizard*>(dialog))
            QObject::connect(wizard, &QWizard::currentIdChanged, [&wizardPages](int id) { wizardPages << id; });
        return RunWizardTo(dialog, MWinUpdateWizard::SuccessPage, QWizard::FinishButton);
    });
    m_window->StartUpdateCheck();
    // The window closes once the installer has been started, so this marks the end of the whole
    // chain.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 10000);

    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen()[0].text, QString("MWinUpdateAvailableDlg"));
    QCOMPARE(prompts.Seen()[1].text, QString("MWinUpdateWizard"));
    // The wizard took the start-up check and went straight to the download.
    QCOMPARE(wizardPages.first(), int(MWinUpdateWizard::DownloadPage));
    const QString package = QDir(PrivateDownloadFolder()).filePath("Zelmora-250.msi");
    QCOMPARE(m_launcher->Starts(), 1);
    const ScriptedInstallerLauncher::Call start = m_launcher->Calls().last();
    QCOMPARE(start.program, QString("msiexec"));
    // The installer gets the path with the separators of the platform, on Windows C:\a\b.msi
    // rather than C:/a/b.msi.
    QCOMPARE(start.arguments, (QStringList{"/i", QDir::toNativeSeparators(package)}));
    QCOMPARE(MPreferences::Current()->m_lastUpdateCheck, kStartDay);
    QCOMPARE(MPreferences::Current()->m_autoCheckForUpdates, stopChecks ? 0 : 1);
    // The next start checks only when the box was left unticked and a week has gone by.
    m_clock->Advance(qint64(8) * 24 * 3600 * 1000);
    // Opened once the clock stands at 18 March, 8 days after the check stored above, so its first
    // line is the decision made by the second window.
    LogLines log;
    MainWindow next;
    next.StartUpdateCheck();
    QCOMPARE(log.Lines().first(), stopChecks ? QString("(I) Not checking for updates.  Option is off.")
                                             : QString("(I) Last checked for updates 8 days ago.  Checking..."));
    next.setWindowModified(false);
}

void TestOnlineServicesInShell::checkForUpdatesCommand()
{
    // The package fails the platform's signature check: nothing is handed over.
    m_launcher->FailVerify("not signed by the maker");
    ScriptedPrompts prompts;
    prompts.AnswerDialog([](QDialog* dialog) {
        return RunWizardTo(dialog, MWinUpdateWizard::CannotConnectPage, QWizard::FinishButton);
    });
    // The command goes straight to the wizard, without the dialog that offers an update at
    // start-up, so one answer is enough.
    m_window->form()->actionCheckForUpdates->trigger();
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(m_launcher->Starts(), 0);
    // With no package to hand over, the program has no reason to close.
    QVERIFY(m_window->isVisible());
}

void TestOnlineServicesInShell::startUpNotification()
{
    // Keeps the update check from opening a dialog of its own, so the notification is the only
    // prompt counted below.
    MPreferences::Current()->m_autoCheckForUpdates = 0;
    const QString picture = m_server->HttpUrl("/n/spring.png").toString();
    m_server->Route("/n/spring.png", Reply::Text(NotificationPicture(QSize(200, 100)), "image/png"));
    m_server->Route("/notifications/notifications.xml",
                    Reply::Text(NotificationsFile({NotificationElement({{"ID", "8"}, {"ImageURL", picture}})})));
    ScriptedPrompts prompts;
    QWidget* parent = nullptr;
    prompts.AnswerDialog([&parent](QDialog* dialog) {
        if (qobject_cast<MNotificationsDlg*>(dialog))
            parent = dialog->parentWidget();
        return int(QDialog::Rejected);
    });
    m_window->StartUpdateCheck();
    m_window->StartNotificationCheck();
    QVERIFY(qobject_cast<MNotificationsTask*>(m_window->notificationsTask()));
    // The notification arrives through the event loop after its file and picture have been
    // fetched, so the test waits for the prompt instead of looking once.
    QTRY_COMPARE_WITH_TIMEOUT(prompts.Seen().size(), 1, 10000);
    QCOMPARE(prompts.Seen().first().text, QString("MNotificationsDlg"));
    QCOMPARE(parent, m_window);
    // The ID of the notification is kept as the last one received.
    QCOMPARE(QSettings().value("Notifications/LastNotificationReceived").toInt(), 8);
    // The next look is due a week after the start day, on 17 March.
    QCOMPARE(MPreferences::Current()->m_nextNotificationCheck, kStartDay.addDays(7));
}

WS_TEST_MAIN(TestOnlineServicesInShell)
#include "tst_OnlineServicesInShell.moc"

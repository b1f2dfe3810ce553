// Tests of the update wizard on the local server: its page sequences, the download and its failures, the package
// name check, the private folder, the signature check, Cancel and Back, and the pictures of its pages.
#include "TestMain.h"
#include "OnlineFixtures.h"
#include "LookAt.h"
#include "ScriptedBrowser.h"
#include "ScriptedInstallerLauncher.h"
#include "ScriptedPrompts.h"
#include "WizardFixtures.h"

#include "InstallerPackage.h"
#include "MOnlineServicesSupply.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "MWinUpdateWizardPageCannotConnect.h"
#include "MWinUpdateWizardPageDownload.h"
#include "MWinUpdateWizardPageUpdateAvailable.h"
#include "ui_MWinUpdateWizardPageCannotConnect.h"
#include "ui_MWinUpdateWizardPageDownload.h"
#include "ui_MWinUpdateWizardPageUpdateAvailable.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tst_MWinUpdateWizard {

using Reply = LocalTestServer::Reply;

// Drives the update wizard against a LocalTestServer that init() names as both web host and
// download host. The wizard either makes its own check of the update file or is handed one that
// FinishedCheck() has already ended. A WizardWatcher then waits for a page id, and the test
// compares the pages visited, the buttons, the stored file and the calls noted by the scripted
// launcher. A route has to be set before the request it answers, so tests that change one do so
// before the wizard gets that far.
const char* const kUpdateFilePath = "/updates/TBQ-X.txt";
const char* const kPackagePath = "/download/Zelmora-250.msi";
const char* const kPackageName = "Zelmora-250.msi";
// 18 bytes of text and 40000 of filler, 40018 in all. The length leaves room to cut the transfer
// at 1000 bytes and to catch the progress bar part of the way.
const QByteArray kPackage = QByteArray("MSI package bytes ") + QByteArray(40000, 'p');

// These values must equal the wizard's own page ids: they are passed to wizard.page() and compared
// with currentId(). With a differing id the static_casts below would treat one page as another.
enum Page { Check = 0, Offer = 1, UpToDate = 2, Download = 3, CannotConnect = 4, Success = 5 };

// Handed to MNetworkRequestHelper by the "no ssl" row of downloadFailures(), to act as a platform
// without SSL.
bool NoSsl()
{
    return false;
}

QString ButtonText(QWizard& wizard, QWizard::WizardButton which)
{
    return wizard.button(which)->text();
}

} // namespace tst_MWinUpdateWizard

using namespace tst_MWinUpdateWizard;

// Qt Test runs init() and cleanup() around each data row, not just around each function, so a row
// may change routes, launcher or version without putting them back.
class TestMWinUpdateWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageSequences_data();
    void pageSequences();
    void downloadFailures_data();
    void downloadFailures();
    void successStoresTheCheckedPackage();
    void localNameFromTheWebPath();
    void packageNames_data();
    void packageNames();
    void privateFolder();
    void cancelAbortsTheDownload();
    void cancelStopsTheCheck();
    void downloadProgress();
    void linksOpenTheUpdatePage();
    void suppliedWizardHandsOverThePackage_data();
    void suppliedWizardHandsOverThePackage();
    void lookAtEveryPage();

private:
    // A check of the update file that has ended.
    MWinUpdateCheckTask* FinishedCheck(const QByteArray& updateFile);
    // Where a package served at kPackagePath should end up. The local name is the last part of
    // that path, and the folder is asked for anew on each call, which relies on
    // PrivateDownloadFolder() giving the same answer again, as privateFolder() checks.
    QString StoredPackagePath() const { return QDir(PrivateDownloadFolder()).filePath(kPackageName); }

    std::unique_ptr<LocalTestServer> m_server;
    std::unique_ptr<RunningVersion> m_version;
    // Null during the "platform" row of downloadFailures(), which takes the launcher away. Code
    // that can run in that row must test it before use.
    std::unique_ptr<ScriptedInstallerLauncher> m_launcher;
    std::unique_ptr<ScriptedBrowser> m_browser;
};

void TestMWinUpdateWizard::initTestCase()
{
    StartShellGlobals();
}

void TestMWinUpdateWizard::init()
{
    FreshOnlineState(2);
    m_server.reset(new LocalTestServer);
    // The running version decides what the update file means: a file naming 2.50 offers an update,
    // one naming 2.49 is up to date.
    m_version.reset(new RunningVersion("2.49"));
    m_launcher.reset(new ScriptedInstallerLauncher);
    m_browser.reset(new ScriptedBrowser);
    // With both hosts on one server, the requests for the update file and for the package land in
    // the same list. Tests that wait for a number of requests count both kinds.
    QSettings().setValue("WebHost", m_server->HttpHostAndPort());
    QSettings().setValue("DownloadHost", m_server->HttpHostAndPort());
    m_server->Route(kUpdateFilePath, Reply::Text(QByteArray("2.50\n") + kPackagePath + "\n"));
    m_server->Route(kPackagePath, Reply::Text(kPackage, "application/octet-stream"));
    // A package left by an earlier test would spoil the checks that a cancelled or refused
    // download leaves no file.
    QFile::remove(StoredPackagePath());
}

void TestMWinUpdateWizard::cleanup()
{
    // The check is set through a static function, so it would outlast the row that set it and
    // reach the tests that follow.
    MNetworkRequestHelper::SetSslSupportCheck(nullptr);
    // The hand-off keeps the folder for the installer; the tests leave nothing behind.
    KeepPrivateDownloadFolder(false);
    // The checks made by FinishedCheck() have the server as their parent, so they must not be used
    // after this.
    m_server.reset();
    m_version.reset();
    m_launcher.reset();
    m_browser.reset();
}

// Replaces the route of the update file, starts a check and waits for its end, at most 10 seconds.
// It does not judge the result: callers compare outcome() themselves where it matters.
MWinUpdateCheckTask* TestMWinUpdateWizard::FinishedCheck(const QByteArray& updateFile)
{
    m_server->Route(kUpdateFilePath, Reply::Text(updateFile));
    auto* task = new MWinUpdateCheckTask(m_server.get());
    QSignalSpy finished(task, &MWinUpdateCheckTask::finished);
    task->start();
    // The signal may come from within start(). Waiting then would be for a second one and would
    // last the full 10 seconds.
    if (finished.isEmpty())
        finished.wait(10000);
    return task;
}

// The pages column lists the page ids in the order they are visited, and its last entry is the
// page the test waits for. The installer column tells whether a stored package is expected at the
// end.
void TestMWinUpdateWizard::pageSequences_data()
{
    QTest::addColumn<Reply>("updateFile");
    QTest::addColumn<bool>("givenTheCheck");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("installer");

    const Reply found = Reply::Text(QByteArray("2.50\n") + kPackagePath + "\n");
    QTest::newRow("up to date") << Reply::Text(QByteArray("2.49\n") + kPackagePath + "\n") << false
                                << QList<int>{Check, UpToDate} << false;
    QTest::newRow("update file missing") << Reply::Status(404) << false << QList<int>{Check, CannotConnect} << false;
    // A version line without the package path after it does not make a valid update file, even
    // though 2.50 is newer than 2.49.
    QTest::newRow("update file not valid") << Reply::Text("2.50\n") << false << QList<int>{Check, CannotConnect}
                                           << false;
    QTest::newRow("update found, Download") << found << false << QList<int>{Check, Offer, Download, Success} << true;
    // Given an ended check, the wizard skips both Check and Offer and begins with the download.
    QTest::newRow("found at start-up: the download page first")
        << found << true << QList<int>{Download, Success} << true;
}

void TestMWinUpdateWizard::pageSequences()
{
    QFETCH(Reply, updateFile);
    QFETCH(bool, givenTheCheck);
    QFETCH(QList<int>, pages);
    QFETCH(bool, installer);

    // Left null, the wizard starts a check of its own on the Check page.
    MWinUpdateCheckTask* check = nullptr;
    if (givenTheCheck) {
        // Just the body is handed on, and FinishedCheck() wraps it in a text reply. A row with
        // another status would lose it here.
        check = FinishedCheck(updateFile.body);
        QCOMPARE(check->outcome(), MWinUpdateCheckTask::UpdateAvailable);
    } else {
        m_server->Route(kUpdateFilePath, updateFile);
    }
    MWinUpdateWizard wizard(nullptr, check);
    QCOMPARE(wizard.windowTitle(), QString("Software Update"));
    QVERIFY(!(wizard.windowFlags() & Qt::WindowContextHelpButtonHint));
    WizardWatcher watcher(&wizard);
    wizard.show();
    // Offer is the one page of these sequences that waits for the user. The others move on by
    // themselves or are the end.
    if (pages.contains(Offer)) {
        QVERIFY(watcher.WaitFor(Offer));
        QCOMPARE(wizard.currentPage()->title(), QString("Update Available"));
        QCOMPARE(ButtonText(wizard, QWizard::NextButton), QString("Download"));
        auto* offer = static_cast<MWinUpdateWizardPageUpdateAvailable*>(wizard.currentPage());
        QCOMPARE(offer->form()->newVersion->text(), QString("Version 2.50 is now available."));
        QCOMPARE(offer->form()->currentVersion->text(), QString("You are using version 2.49."));
        // Stands for a click on the link. The wizard must open the browser and stay on the offer,
        // so that Download can still be pressed afterwards.
        emit offer->form()->details->linkActivated("1");
        QCOMPARE(m_browser->Opened(), QList<QUrl>{QUrl(ProgramInfo::Current()->m_updatePage)});
        QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());
        wizard.button(QWizard::NextButton)->click();
    }
    QVERIFY(watcher.WaitFor(pages.last()));
    // Compares the whole path, not just its end, so an extra page or a page shown twice also
    // fails.
    QCOMPARE(watcher.pages, pages);
    // An empty list means that Back was not usable on a page the watcher saw.
    QCOMPARE(watcher.backUsableOn, QList<int>());
    QCOMPARE(wizard.installerPath(), installer ? StoredPackagePath() : QString());
    if (pages.last() == UpToDate)
        QCOMPARE(wizard.currentPage()->title(), QString("Latest and Greatest"));
    if (pages.last() == CannotConnect) {
        auto* page = static_cast<MWinUpdateWizardPageCannotConnect*>(wizard.currentPage());
        // After a failed check it is not known whether there is an update, so the page says so and
        // names the running version. downloadFailures() expects the opposite choice of texts on
        // the same page.
        QVERIFY(page->form()->knowNothing->isVisibleTo(page));
        QVERIFY(page->form()->version->isVisibleTo(page));
        QVERIFY(!page->form()->updateAvailable->isVisibleTo(page));
        QCOMPARE(page->form()->version->text(), QString("This is version 2.49."));
    }
    // Every end is a final page whose Finish accepts the wizard; the wizard itself starts nothing.
    QVERIFY(wizard.button(QWizard::FinishButton)->isVisible());
    wizard.button(QWizard::FinishButton)->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(m_launcher->Starts(), 0);
    // The single call is the signature check. Calls() counts it too, while Starts() stays at 0.
    QCOMPARE(m_launcher->Calls().size(), installer ? 1 : 0);
}

// The failure column names a fault that downloadFailures() sets up, and is empty where the reply
// itself is the fault. The logged column is a part of the expected log text, and when empty the
// log is not looked at.
void TestMWinUpdateWizard::downloadFailures_data()
{
    QTest::addColumn<Reply>("package");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("packageRequests");

    const Reply good = Reply::Text(kPackage, "application/octet-stream");
    QTest::newRow("404") << Reply::Status(404, "not here") << "" << "failed: Content not found" << 1;
    // The request succeeds but brings no bytes, and this counts as a failure to store the package
    // rather than as a finished download.
    QTest::newRow("empty body") << Reply::Text("") << "" << "The update could not be stored in" << 1;
    // The connection ends after 1000 of the 40018 bytes. The part that did arrive must not pass
    // for a package.
    QTest::newRow("cut short") << Reply::Text(kPackage).ClosedAfter(1000) << "" << "" << 1;
    QTest::newRow("failed write") << good << "write" << "The update could not be stored in" << 1;
    QTest::newRow("failed signature") << good << "signature"
                                      << "The downloaded update failed its signature check: not signed" << 1;
    QTest::newRow("the platform's own check, which fails closed here")
        << good << "platform"
        << "The downloaded update failed its signature check: no signature verification is available" << 1;
    QTest::newRow("no request possible") << good << "no ssl" << "Refused to send the request" << 0;
    // %5C is an encoded backslash. The part after the last slash is '..%5C..%5Cevil.msi', and the
    // log text shows that it is refused in this encoded form.
    QTest::newRow("package name with a way up") << good << "name"
                                                << "The update is not downloaded: '..%5C..%5Cevil.msi' is not"
                                                << 0;
}

void TestMWinUpdateWizard::downloadFailures()
{
    QFETCH(Reply, package);
    QFETCH(QString, failure);
    QFETCH(QString, logged);
    QFETCH(int, packageRequests);

    const QString webPath = failure == "name" ? QString("/download/..%5C..%5Cevil.msi") : QString(kPackagePath);
    // The check ends well before a fault is set up, so what fails afterwards is the download and
    // not the check.
    MWinUpdateCheckTask* check = FinishedCheck(("2.50\n" + webPath + "\n").toUtf8());
    QCOMPARE(check->outcome(), MWinUpdateCheckTask::UpdateAvailable);
    m_server->Route(kPackagePath, package);
    // A folder at the place of the file keeps it from being opened for writing.
    if (failure == "write")
        QVERIFY(QDir().mkpath(StoredPackagePath()));
    if (failure == "signature")
        m_launcher->FailVerify("not signed");
    // Without the scripted launcher the platform's own signature check is used, and the row
    // expects it to refuse the package.
    if (failure == "platform")
        m_launcher.reset();
    if (failure == "no ssl") {
        MPreferences::Current()->m_useHttps = 0;
        MNetworkRequestHelper::SetSslSupportCheck(&tst_MWinUpdateWizard::NoSsl);
    }
    // Must exist before the wizard does, so that lines logged while the download starts are
    // caught.
    LogLines log;
    MWinUpdateWizard wizard(nullptr, check);
    WizardWatcher watcher(&wizard);
    wizard.show();
    QVERIFY(watcher.WaitFor(CannotConnect));
    QCOMPARE(watcher.pages, (QList<int>{Download, CannotConnect}));
    QCOMPARE(watcher.backUsableOn, QList<int>());
    if (!logged.isEmpty())
        QVERIFY2(log.Contains(logged), qPrintable(log.Lines().join('\n')));
    QCOMPARE(m_server->RequestCount(kPackagePath), packageRequests);

    // Only the way to the browser is left, and one button, "Close".
    auto* page = static_cast<MWinUpdateWizardPageCannotConnect*>(wizard.currentPage());
    QCOMPARE(page->title(), QString("Cannot Connect"));
    // Here the check did find an update, so the page points to it and leaves out the texts for a
    // failed check.
    QVERIFY(!page->form()->knowNothing->isVisibleTo(page));
    QVERIFY(!page->form()->version->isVisibleTo(page));
    QVERIFY(page->form()->updateAvailable->isVisibleTo(page));
    QCOMPARE(ButtonText(wizard, QWizard::FinishButton), QString("Close"));
    for (QWizard::WizardButton other : {QWizard::BackButton, QWizard::NextButton, QWizard::CancelButton})
        QVERIFY(!wizard.button(other)->isVisible());
    wizard.button(QWizard::FinishButton)->click();
    // Accepted says no more than that the wizard was closed with its Finish button. The empty
    // installerPath() is what tells a caller that there is nothing to install.
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(wizard.installerPath(), QString());
    if (m_launcher)
        QCOMPARE(m_launcher->Starts(), 0);
    // A package that failed its check is not left behind.
    if (failure == "signature" || failure == "platform")
        QVERIFY(!QFile::exists(StoredPackagePath()));
    // The folder has to go, as the QFile::remove() in init() does not delete folders and the next
    // download could not be stored.
    if (failure == "write")
        QVERIFY(QDir(StoredPackagePath()).removeRecursively());
}

void TestMWinUpdateWizard::successStoresTheCheckedPackage()
{
    MWinUpdateCheckTask* check = FinishedCheck(QByteArray("2.50\n") + kPackagePath + "\n");
    MWinUpdateWizard wizard(nullptr, check);
    WizardWatcher watcher(&wizard);
    wizard.show();
    QVERIFY(watcher.WaitFor(Success));
    QCOMPARE(wizard.currentPage()->title(), QString("Ready to Install"));
    // In button texts Qt takes a single ampersand as the mark of a shortcut key, so a visible one
    // is written twice.
    QCOMPARE(ButtonText(wizard, QWizard::FinishButton), QString("Quit && Install Update"));
    const QString path = wizard.installerPath();
    QCOMPARE(path, StoredPackagePath());
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), kPackage);
    // Checked through the platform, never started here.
    QCOMPARE(m_launcher->Calls().size(), 1);
    QCOMPARE(m_launcher->Calls().first().step, QString("verify"));
    QCOMPARE(m_launcher->Calls().first().program, path);
    // The check ended before the wizard was made, so the last request is the one for the package.
    const LocalTestServer::Request& request = m_server->Requests().last();
    QCOMPARE(request.path, QString(kPackagePath));
    QCOMPARE(request.HeaderValue("User-Agent"), QByteArray("Updater downloading for Zelmora Zudazeve ( v2.49 )"));
    // Cancel on the success page keeps the package but hands nothing over.
    wizard.reject();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_launcher->Starts(), 0);
}

void TestMWinUpdateWizard::localNameFromTheWebPath()
{
    // The download host serves the package under another name.
    m_server->Route("/cdn/build-7731-final.msi", Reply::Text("from the download host"));
    // The second line names the package and so gives the local file name. The third line, when
    // present, is the path that is really requested.
    MWinUpdateCheckTask* check = FinishedCheck(QByteArray("2.50\n") + kPackagePath + "\n/cdn/build-7731-final.msi\n");
    MWinUpdateWizard wizard(nullptr, check);
    WizardWatcher watcher(&wizard);
    wizard.show();
    QVERIFY(watcher.WaitFor(Success));
    QCOMPARE(m_server->RequestCount("/cdn/build-7731-final.msi"), 1);
    QCOMPARE(m_server->RequestCount(kPackagePath), 0);
    QCOMPARE(QFileInfo(wizard.installerPath()).fileName(), QString(kPackageName));
    QFile stored(wizard.installerPath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("from the download host"));
}

// An empty name means that the path is refused. The rows cover the length, the extension and the
// characters that could lead out of the folder or change the meaning of the path.
void TestMWinUpdateWizard::packageNames_data()
{
    QTest::addColumn<QString>("webPath");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "/download/Zelmora-250.msi" << "Zelmora-250.msi";
    // The extension is compared without regard to case, and the name is kept as it was written.
    QTest::newRow("extension in capitals") << "/ZELMORA_2.50.MSI" << "ZELMORA_2.50.MSI";
    // The limit is 100 characters with the extension: 96 letters and the 4 of ".msi" just fit, and
    // the next row with 97 letters makes 101 and is refused.
    QTest::newRow("100 characters") << "/d/" + QString(96, 'z') + ".msi" << QString(96, 'z') + ".msi";
    QTest::newRow("101 characters") << "/d/" + QString(97, 'z') + ".msi" << "";
    QTest::newRow("no file name") << "/download/" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("other extension") << "/download/Zelmora-250.exe" << "";
    QTest::newRow("no extension") << "/download/msi" << "";
    // The path has no slash after "/download/", so its last part is '..\..\Zelmora.msi'. On
    // Windows the backslashes separate folders too, and this name would lead out of the private
    // folder.
    QTest::newRow("backslash") << "/download/..\\..\\Zelmora.msi" << "";
    // Two dots in a row are refused anywhere in the name, even where they are not a folder of
    // their own.
    QTest::newRow("way up") << "/download/a..b.msi" << "";
    QTest::newRow("leading dot") << "/download/.Zelmora.msi" << "";
    QTest::newRow("leading dash") << "/download/-Zelmora.msi" << "";
    // On Windows a name with a drive letter and a colon refers to that drive and not to the folder
    // it is joined to.
    QTest::newRow("drive") << "/download/C:Zelmora.msi" << "";
    QTest::newRow("blank") << "/download/Zelmora 250.msi" << "";
    QTest::newRow("quote") << "/download/Zelmora\".msi" << "";
    QTest::newRow("query") << "/download/Zelmora.msi?x=1" << "";
    QTest::newRow("percent") << "/download/Zelmora%2e.msi" << "";
    QTest::newRow("not ASCII") << QString::fromUtf8("/download/Zelm\xc3\xb6ra.msi") << "";
}

void TestMWinUpdateWizard::packageNames()
{
    QFETCH(QString, webPath);
    QFETCH(QString, name);
    QString why;
    QCOMPARE(InstallerPackageName(webPath, &why), name);
    // A reason is given exactly when the name is refused, so callers can log it without a further
    // test.
    QCOMPARE(why.isEmpty(), !name.isEmpty());
}

void TestMWinUpdateWizard::privateFolder()
{
    const QString folder = PrivateDownloadFolder();
    QVERIFY(!folder.isEmpty());
    // A second call must not make a new folder, or the stored package would be looked for in the
    // wrong place.
    QCOMPARE(PrivateDownloadFolder(), folder);
    const QFileInfo info(folder);
    QVERIFY(info.isDir());
    QVERIFY(QDir(folder) != QDir(QDir::tempPath()));
    // Only the user may enter it.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask leaves just the bits of group and others. Mode 0700 gives zero and passes, while
    // 0750 leaves read and execute for the group and fails.
    QCOMPARE(info.permissions() & others, QFileDevice::Permissions());
}

void TestMWinUpdateWizard::cancelAbortsTheDownload()
{
    MWinUpdateCheckTask* check = FinishedCheck(QByteArray("2.50\n") + kPackagePath + "\n");
    // The reply is held back for 20 seconds, far longer than the test needs, so the download is
    // still running when Cancel is pressed.
    m_server->Route(kPackagePath, Reply::Text(kPackage).Delayed(20000));
    MWinUpdateWizard wizard(nullptr, check);
    WizardWatcher watcher(&wizard);
    wizard.show();
    // The first request was made by FinishedCheck() for the update file, and the second is the
    // package. Once it has arrived, the page has a reply to abort.
    QVERIFY(m_server->WaitForRequests(2));
    auto* page = static_cast<MWinUpdateWizardPageDownload*>(wizard.page(Download));
    // A QPointer turns null when its object is deleted, which is how the end of the reply is seen
    // below.
    QPointer<QNetworkReply> reply = page->reply();
    QVERIFY(reply);
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    connect(reply, &QNetworkReply::finished, this, [&] { error = reply->error(); });
    // Next and Finish stay disabled while it runs.
    QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
    QVERIFY(!wizard.button(QWizard::BackButton)->isEnabled());
    wizard.button(QWizard::CancelButton)->click();
    // No events are processed between the click and this line, so the reply must have been
    // aborted, and have sent its finished signal, within the click itself.
    QCOMPARE(error, QNetworkReply::OperationCanceledError);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // Gives the event loop a turn, so that a reply marked for later deletion is really gone.
    QTest::qWait(20);
    QVERIFY(!reply);
    QCOMPARE(watcher.pages, QList<int>{Download});
    QCOMPARE(wizard.installerPath(), QString());
    QVERIFY(m_launcher->Calls().isEmpty());
    QVERIFY(!QFile::exists(StoredPackagePath()));
}

void TestMWinUpdateWizard::cancelStopsTheCheck()
{
    m_server->Route(kUpdateFilePath, Reply::Text("2.50\n/download/Zelmora-250.msi\n").Delayed(20000));
    MWinUpdateWizard wizard(nullptr, nullptr);
    wizard.show();
    // Once the request has arrived and its answer is held back, the wizard is sure to be in the
    // middle of the check.
    QVERIFY(m_server->WaitForRequests(1));
    QCOMPARE(wizard.currentId(), int(Check));
    QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
    wizard.reject();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    // The wizard keeps the task it made after being rejected, so the outcome can still be read.
    QVERIFY(wizard.task());
    QCOMPARE(wizard.task()->outcome(), MWinUpdateCheckTask::Canceled);
}

void TestMWinUpdateWizard::downloadProgress()
{
    MWinUpdateCheckTask* check = FinishedCheck(QByteArray("2.50\n") + kPackagePath + "\n");
    // The package comes in pieces, to give the timer below time to see the bar between empty and
    // full.
    m_server->Route(kPackagePath, Reply::Text(kPackage).Trickled(8000, 30));
    MWinUpdateWizard wizard(nullptr, check);
    auto* page = static_cast<MWinUpdateWizardPageDownload*>(wizard.page(Download));
    QStringList states;
    int partWay = 0;
    QTimer look;
    // Looks at the page every 5 ms, notes each change of the state text once and counts the looks
    // that find the bar part of the way.
    connect(&look, &QTimer::timeout, this, [&] {
        const QString state = page->form()->state->text();
        if (states.isEmpty() || states.last() != state)
            states << state;
        const QProgressBar* bar = page->form()->progressBar;
        // The maximum must already be the size of the package, which leaves out looks taken before
        // the bar was set up. A value of 8000 out of 40018 counts, while 0 and 40018 do not.
        if (bar->maximum() == kPackage.size() && bar->value() > 0 && bar->value() < bar->maximum())
            ++partWay;
    });
    look.start(5);
    WizardWatcher watcher(&wizard);
    wizard.show();
    QVERIFY(watcher.WaitFor(Success));
    QVERIFY2(partWay > 0, "the bar never showed a part of the package");
    QVERIFY2(states.contains("Downloading"), qPrintable(states.join(", ")));
    QCOMPARE(page->form()->progressBar->maximum(), kPackage.size());
    QCOMPARE(page->form()->progressBar->value(), kPackage.size());
}

void TestMWinUpdateWizard::linksOpenTheUpdatePage()
{
    m_server->Route(kUpdateFilePath, Reply::Status(404));
    MWinUpdateWizard wizard(nullptr, nullptr);
    WizardWatcher watcher(&wizard);
    wizard.show();
    QVERIFY(watcher.WaitFor(CannotConnect));
    auto* page = static_cast<MWinUpdateWizardPageCannotConnect*>(wizard.currentPage());
    emit page->form()->knowNothing->linkActivated("1");
    // The target in the link is not used: whatever it says, the update page of the program is
    // opened.
    emit page->form()->updateAvailable->linkActivated("javascript:ignored");
    const QUrl updatePage(ProgramInfo::Current()->m_updatePage);
    QCOMPARE(m_browser->Opened(), (QList<QUrl>{updatePage, updatePage}));
    QVERIFY(wizard.isVisible());
}

void TestMWinUpdateWizard::suppliedWizardHandsOverThePackage_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("Quit && Install Update") << true;
    QTest::newRow("Cancel on the success page") << false;
}

void TestMWinUpdateWizard::suppliedWizardHandsOverThePackage()
{
    QFETCH(bool, finish);
    ScriptedPrompts prompts;
    // The answer has to be in place before RunUpdateWizard(), which does not return until its
    // dialog has ended.
    prompts.AnswerDialog([finish](QDialog* dialog) {
        return RunWizardTo(dialog, Success, finish ? QWizard::FinishButton : QWizard::CancelButton);
    });
    MOnlineServicesSupply services;
    const MOnlineServices::WizardResult result = services.RunUpdateWizard(nullptr, nullptr);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().text, QString("MWinUpdateWizard"));
    QCOMPARE(result.accepted, finish);
    // On Cancel the name stays empty although the package was downloaded and checked, so the
    // caller has nothing to start.
    QCOMPARE(result.installerFileName, finish ? StoredPackagePath() : QString());
    QCOMPARE(m_launcher->Starts(), 0);
}

void TestMWinUpdateWizard::lookAtEveryPage()
{
    // Checking: the update file is slow to come.
    m_server->Route(kUpdateFilePath, Reply::Text(QByteArray("2.50\n") + kPackagePath + "\n").Delayed(1500));
    // Small pieces with pauses keep the download page up long enough for its picture.
    m_server->Route(kPackagePath, Reply::Text(kPackage).Trickled(4000, 60));
    {
        MWinUpdateWizard wizard(nullptr, nullptr);
        WizardWatcher watcher(&wizard);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QVERIFY(m_server->WaitForRequests(1));
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-0-checking.png").isEmpty());
        QVERIFY(watcher.WaitFor(Offer));
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-1-update-available.png").isEmpty());
        wizard.button(QWizard::NextButton)->click();
        auto* page = static_cast<MWinUpdateWizardPageDownload*>(wizard.page(Download));
        // A third of 40018 is 13339, so the picture shows a bar that is clearly neither empty nor
        // full.
        QTRY_VERIFY_WITH_TIMEOUT(page->form()->progressBar->value() > kPackage.size() / 3, 10000);
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-3-downloading.png").isEmpty());
        QVERIFY(watcher.WaitFor(Success));
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-5-ready-to-install.png").isEmpty());
    }
    {
        m_server->Route(kUpdateFilePath, Reply::Text(QByteArray("2.49\n") + kPackagePath + "\n"));
        MWinUpdateWizard wizard(nullptr, nullptr);
        WizardWatcher watcher(&wizard);
        wizard.show();
        QVERIFY(watcher.WaitFor(UpToDate));
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-2-up-to-date.png").isEmpty());
    }
    {
        m_server->Route(kUpdateFilePath, Reply::Status(404));
        MWinUpdateWizard wizard(nullptr, nullptr);
        WizardWatcher watcher(&wizard);
        wizard.show();
        QVERIFY(watcher.WaitFor(CannotConnect));
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-4-cannot-connect-check.png").isEmpty());
    }
    {
        MWinUpdateCheckTask* check = FinishedCheck(QByteArray("2.50\n") + kPackagePath + "\n");
        // Set after the check has ended, so the wizard begins with the download and fails there,
        // which gives the other form of the same page.
        m_server->Route(kPackagePath, Reply::Status(404));
        MWinUpdateWizard wizard(nullptr, check);
        WizardWatcher watcher(&wizard);
        wizard.show();
        QVERIFY(watcher.WaitFor(CannotConnect));
        QVERIFY(!SaveLookAt(&wizard, "update-wizard-4-cannot-connect-download.png").isEmpty());
    }
}

WS_TEST_MAIN(TestMWinUpdateWizard)
#include "tst_MWinUpdateWizard.moc"

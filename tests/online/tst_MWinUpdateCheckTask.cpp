// Tests of the update check on the local server: the update file's outcomes, the signals, the log, the last-check date.
#include "TestMain.h"
#include "OnlineFixtures.h"
#include "ScriptedClock.h"

#include "MWinUpdateCheckTask.h"
#include "OnlineHosts.h"

#include <QtTest/QtTest>

namespace tst_MWinUpdateCheckTask {

using Reply = LocalTestServer::Reply;

const QDate kToday(2026, 3, 10);
// Differs from kToday so that a date left alone can be told from one that was set: only a valid
// answer moves the last check to today.
const QDate kLastCheck(2026, 1, 2);
const char* const kUpdateFile = "/updates/TBQ-X.txt";
// Differs from the web host, which is the local server, so the finished download address reveals
// which of the two hosts was chosen.
const char* const kDownloadHost = "cdn.veskor-software.example";

// What the task emitted, in order, with the outcome it held at each signal.
class SignalLog : public QObject
{
public:
    // Notes each signal as text in one list, so order and number are compared together. For
    // updateAvailable the outcome is read from the task during the signal, which shows that it is
    // set before the signal goes out. The numbers are those of the enum: 1 is UpdateAvailable, 3
    // Canceled and 4 Error.
    explicit SignalLog(MWinUpdateCheckTask* task)
    {
        connect(task, &MWinUpdateCheckTask::updateAvailable, this,
                [this, task] { events << QString("updateAvailable %1").arg(int(task->outcome())); });
        connect(task, &MWinUpdateCheckTask::finished, this,
                [this](MWinUpdateCheckTask::Outcome outcome) { events << QString("finished %1").arg(int(outcome)); });
    }
    QStringList events;
};

bool NoSsl()
{
    return false;
}

} // namespace tst_MWinUpdateCheckTask

using namespace tst_MWinUpdateCheckTask;

// Each test routes an update file on its own local server, runs a task and compares what it leaves
// behind: the outcome, the signals in order, the log, the date of the last check and the requests
// received. A valid answer, whether newer or not, sets the date to today; an error or a cancel
// keeps the old one.
class TestMWinUpdateCheckTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void outcomes_data();
    void outcomes();
    void requestOverHttps();
    void noRequestPossible();
    void cancelWhilePending();
    void cancelAfterTheEnd();
    void oversizedFileStopped();

private:
    // Starts a task and waits for its end.
    void RunCheck(MWinUpdateCheckTask* task);

    std::unique_ptr<LocalTestServer> m_server;
    std::unique_ptr<ScriptedClock> m_clock;
    LogLines m_log;
};

void TestMWinUpdateCheckTask::initTestCase()
{
    StartShellGlobals();
}

void TestMWinUpdateCheckTask::init()
{
    FreshOnlineState(2);
    m_server.reset(new LocalTestServer);
    m_clock.reset(new ScriptedClock(QDateTime(kToday, QTime(9, 30))));
    QSettings().setValue("WebHost", m_server->HttpHostAndPort());
    QSettings().setValue("DownloadHost", kDownloadHost);
    // Set after FreshOnlineState(), as in noRequestPossible(), where a second call makes it
    // necessary to set the date again.
    MPreferences::Current()->m_lastUpdateCheck = kLastCheck;
    // Marked last, so that the first line outcomes() reads is the one the task writes at its
    // start.
    m_log.Mark();
}

void TestMWinUpdateCheckTask::cleanup()
{
    // The hook is set by a static call and would otherwise still report missing SSL to the tests
    // that follow noRequestPossible().
    MNetworkRequestHelper::SetSslSupportCheck(nullptr);
    m_server.reset();
    m_clock.reset();
}

void TestMWinUpdateCheckTask::cleanupTestCase()
{
    LetNetworkCleanUp();
}

void TestMWinUpdateCheckTask::RunCheck(MWinUpdateCheckTask* task)
{
    // The spy must exist before the start, since a task that cannot send anything finishes inside
    // start().
    QSignalSpy finished(task, &MWinUpdateCheckTask::finished);
    task->start();
    // The count is looked at first: wait() notices only later signals and would sit out its 10
    // seconds if the task had already finished.
    QVERIFY(finished.count() == 1 || finished.wait(10000));
}

void TestMWinUpdateCheckTask::outcomes_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("logged");
    // The download address, when the answer was valid.
    QTest::addColumn<QString>("download");

    const int available = MWinUpdateCheckTask::UpdateAvailable;
    const int upToDate = MWinUpdateCheckTask::UpToDate;
    const int error = MWinUpdateCheckTask::Error;
    const QByteArray release = "2.50\n/download/Zelmora-250.msi\n\n";
    // The address of the server is not known while the rows are built, so "web:" or "download:"
    // names the host and outcomes() puts in the real one.
    const QString web = "web:/download/Zelmora-250.msi";
    // The file has up to three lines: the version, the path on the web host and the path on the
    // download host. Here the third is empty, so the web host serves the download.
    QTest::newRow("2.50 against 2.49") << Reply::Text(release) << "2.49" << available
                                       << "New version available: 2.50" << web;
    QTest::newRow("2.50 against 2.50") << Reply::Text(release) << "2.50" << upToDate << "Software up to date" << web;
    QTest::newRow("2.50 against 2.51") << Reply::Text(release) << "2.51" << upToDate << "Software up to date" << web;
    // With only two parts compared the result would be the same here; the row checks that the
    // additional parts of the running version do not disturb the comparison.
    QTest::newRow("2.50 against 2.49.0.1: four parts compared")
        << Reply::Text(release) << "2.49.0.1" << available << "New version available: 2.50" << web;
    QTest::newRow("empty first line") << Reply::Text("\n/download/Zelmora-250.msi\n/cdn/Zelmora-250.msi\n") << "2.49"
                                      << error << "The update file names no version or no usable path" << "";
    QTest::newRow("first line without a number")
        << Reply::Text("latest\n/download/Zelmora-250.msi\n") << "2.49" << error
        << "The update file names no version or no usable path" << "";
    // Paths of 4 characters, slash included, are too short to be used. With neither path usable
    // the version alone is not enough.
    QTest::newRow("both paths of 4 characters") << Reply::Text("2.50\n/abc\n/xyz\n") << "2.49" << error
                                                << "The update file names no version or no usable path" << "";
    QTest::newRow("empty web path, download path usable")
        << Reply::Text("2.50\n\n/cdn/Zelmora-250.msi\n") << "2.49" << available << "New version available: 2.50"
        << "download:/cdn/Zelmora-250.msi";
    // The short third line is passed over and the web path is used, so the answer stays valid.
    QTest::newRow("download path of 4 characters")
        << Reply::Text("2.50\n/download/Zelmora-250.msi\n/cdn\n") << "2.49" << available
        << "New version available: 2.50" << web;
    QTest::newRow("a version alone") << Reply::Text("2.50\n") << "2.49" << error
                                     << "The update file names no version or no usable path" << "";
    // Both paths are usable here and the download host wins. The carriage returns must not end up
    // in the version or the path, and 3.0 is logged as 3.00.
    QTest::newRow("lines after the third ignored, CR LF line ends")
        << Reply::Text("3.0\r\n/download/Zelmora-300.msi\r\n/cdn/Zelmora-300.msi\r\n/x\r\nmore\r\n") << "2.49"
        << available << "New version available: 3.00" << "download:/cdn/Zelmora-300.msi";
    // "http://" + host + path: a path without its slash would make part of the host.
    QTest::newRow("web path without its slash")
        << Reply::Text("2.50\n.evil.example/Zelmora-250.msi\n") << "2.49" << error
        << "The update file's path '.evil.example/Zelmora-250.msi' does not begin with '/': it is not used" << "";
    QTest::newRow("download path without its slash falls back to the web host")
        << Reply::Text("2.50\n/download/Zelmora-250.msi\n@evil.example/Zelmora-250.msi\n") << "2.49" << available
        << "The update file's path '@evil.example/Zelmora-250.msi' does not begin with '/': it is not used" << web;
    // The length is given because the text holds a NUL, at which a plain conversion would stop: 5
    // bytes for the version line, 3 control bytes and 15 for the path make 23.
    QTest::newRow("binary data") << Reply::Text(QByteArray("2.50\n\0\x01\x02/download/x.msi", 23)) << "2.49" << error
                                 << "is not usable text: it holds a NUL byte" << "";
    // The body is a valid update file, so the row fails if a body is read despite the error
    // status.
    QTest::newRow("404") << Reply::Status(404, "2.50\n/download/Zelmora-250.msi\n") << "2.49" << error
                         << "failed: Content not found" << "";
    // The empty log text means that this row makes no claim about the log.
    QTest::newRow("500") << Reply::Status(500, "2.50\n/download/Zelmora-250.msi\n") << "2.49" << error << "" << "";
}

void TestMWinUpdateCheckTask::outcomes()
{
    QFETCH(Reply, reply);
    QFETCH(QString, running);
    QFETCH(int, outcome);
    QFETCH(QString, logged);
    QFETCH(QString, download);

    RunningVersion version(running);
    m_server->Route(kUpdateFile, reply);
    MWinUpdateCheckTask task;
    SignalLog signalLog(&task);
    RunCheck(&task);

    QCOMPARE(int(task.outcome()), outcome);
    // A new version gives two signals, updateAvailable before finished; the other outcomes give
    // finished alone.
    if (outcome == MWinUpdateCheckTask::UpdateAvailable)
        QCOMPARE(signalLog.events, (QStringList{QString("updateAvailable %1").arg(outcome),
                                                QString("finished %1").arg(outcome)}));
    else
        QCOMPARE(signalLog.events, QStringList{QString("finished %1").arg(outcome)});
    const QStringList lines = m_log.Lines();
    QCOMPARE(lines.first(), QString("(I) Checking for software updates"));
    if (!logged.isEmpty())
        QVERIFY2(m_log.Contains(logged), qPrintable(lines.join('\n')));
    const bool valid = outcome != MWinUpdateCheckTask::Error;
    QCOMPARE(MPreferences::Current()->m_lastUpdateCheck, valid ? kToday : kLastCheck);
    if (!download.isEmpty()) {
        const QString host = download.startsWith("web:") ? m_server->HttpHostAndPort() : QString(kDownloadHost);
        // The part after the first colon is the path: for "web:/download/Zelmora-250.msi" the
        // colon is at 3 and the path starts at 4.
        QCOMPARE(task.downloadUrl(), "http://" + host + download.mid(download.indexOf(':') + 1));
    }
    QCOMPARE(m_server->RequestCount(kUpdateFile), 1);
    const LocalTestServer::Request& request = m_server->Requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.HeaderValue("User-Agent"),
             QString("Updater for Zelmora Zudazeve ( v%1 )").arg(ProgramInfo::Current()->m_version.print(2).ToQString()).toUtf8());
}

void TestMWinUpdateCheckTask::requestOverHttps()
{
    // Without a usable certificate the server has no https side, so the test is skipped with the
    // reason and does not fail.
    if (!m_server->HasHttps())
        QSKIP(qPrintable(LocalTestServer::CertificateProblem()));
    FreshOnlineState(0);
    m_server->TrustCertificate(true);
    // The fresh state and the trusted certificate come first, then the host is changed to the
    // https port, replacing the one from init().
    QSettings().setValue("WebHost", m_server->HttpsHostAndPort());
    m_server->Route(kUpdateFile, Reply::Text("2.50\n/download/Zelmora-250.msi\n"));
    RunningVersion version("2.49");
    MWinUpdateCheckTask task;
    RunCheck(&task);
    QCOMPARE(task.outcome(), MWinUpdateCheckTask::UpdateAvailable);
    QCOMPARE(m_server->Requests().size(), 1);
    // The server itself confirms that the request came encrypted; the outcome alone would not
    // tell.
    QVERIFY(m_server->Requests().first().tls);
    QCOMPARE(task.newestVersion().print(2).ToQString(), QString("2.50"));
    QCOMPARE(task.webPath(), QString("/download/Zelmora-250.msi"));
}

void TestMWinUpdateCheckTask::noRequestPossible()
{
    // Plain http is not asked for and there is no SSL: nothing may be sent.
    FreshOnlineState(0);
    MPreferences::Current()->m_lastUpdateCheck = kLastCheck;
    MNetworkRequestHelper::SetSslSupportCheck(&tst_MWinUpdateCheckTask::NoSsl);
    MWinUpdateCheckTask task;
    SignalLog signalLog(&task);
    task.start();
    // Checked without waiting: the signal has to come before start() returns, and there is exactly
    // one.
    QCOMPARE(signalLog.events, QStringList{"finished 4"});
    QCOMPARE(task.outcome(), MWinUpdateCheckTask::Error);
    QTest::qWait(50);
    QCOMPARE(m_server->Requests().size(), 0);
    QCOMPARE(MPreferences::Current()->m_lastUpdateCheck, kLastCheck);
}

void TestMWinUpdateCheckTask::cancelWhilePending()
{
    // The delay is far longer than the test takes, so the answer cannot arrive before the cancel.
    m_server->Route(kUpdateFile, Reply::Text("2.50\n/download/Zelmora-250.msi\n").Delayed(20000));
    MWinUpdateCheckTask task;
    SignalLog signalLog(&task);
    task.start();
    // Cancelling only after the request has reached the server makes sure that a pending reply is
    // aborted, not a task still getting ready.
    QVERIFY(m_server->WaitForRequests(1));
    QCOMPARE(task.outcome(), MWinUpdateCheckTask::NoOutcome);
    task.cancel();
    // Aborting ends the reply at once.
    QCOMPARE(signalLog.events, QStringList{"finished 3"});
    QCOMPARE(task.outcome(), MWinUpdateCheckTask::Canceled);
    // A second cancel must add no second finished signal, and the pause gives a late one time to
    // appear.
    task.cancel();
    QTest::qWait(50);
    QCOMPARE(signalLog.events.size(), 1);
    QCOMPARE(MPreferences::Current()->m_lastUpdateCheck, kLastCheck);
}

void TestMWinUpdateCheckTask::cancelAfterTheEnd()
{
    RunningVersion version("2.49");
    m_server->Route(kUpdateFile, Reply::Text("2.50\n/download/Zelmora-250.msi\n"));
    MWinUpdateCheckTask task;
    SignalLog signalLog(&task);
    // Before the start there is nothing to cancel either.
    task.cancel();
    // The task still runs to a normal end, so the cancel before the start leaves nothing behind
    // that would stop it.
    RunCheck(&task);
    task.cancel();
    QTest::qWait(50);
    QCOMPARE(signalLog.events, (QStringList{"updateAvailable 1", "finished 1"}));
    QCOMPARE(task.outcome(), MWinUpdateCheckTask::UpdateAvailable);
}

void TestMWinUpdateCheckTask::oversizedFileStopped()
{
    // 10 MB of version lines: the reply stops at the update file's byte limit.
    QByteArray huge;
    // Any leading part of this data reads as a valid update file. The Error outcome therefore
    // shows that the part received before the limit is not used.
    while (huge.size() < 10 * 1024 * 1024)
        huge += "2.50\n/download/Zelmora-250.msi\n";
    m_server->Route(kUpdateFile, Reply::Text(huge));
    MWinUpdateCheckTask task;
    RunCheck(&task);
    QCOMPARE(task.outcome(), MWinUpdateCheckTask::Error);
    QVERIFY2(m_log.Contains("The answer is larger than 64.0 KB"), qPrintable(m_log.Lines().join('\n')));
    QCOMPARE(MPreferences::Current()->m_lastUpdateCheck, kLastCheck);
}

WS_TEST_MAIN(TestMWinUpdateCheckTask)
#include "tst_MWinUpdateCheckTask.moc"

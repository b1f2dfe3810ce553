// Tests of reply tracking: phases on the local server, the rate on a scripted clock, the texts, lines and files.
#include "TestMain.h"
#include "OnlineFixtures.h"
#include "ScriptedClock.h"

#include "MNetworkReplyInfo.h"

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/resource.h>

using States = QList<MNetworkReplyInfo::State>;
// Lets a QVariant hold the list, which addColumn<States> and QFETCH need to carry the expected
// phases from the data function to the test.
Q_DECLARE_METATYPE(States)

class TestMNetworkReplyInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void phasesOnTheServer_data();
    void phasesOnTheServer();
    void transitionsFromReports();
    void currentRate_data();
    void currentRate();
    void sizeText_data();
    void sizeText();
    void errorText_data();
    void errorText();
    void replySucceeded_data();
    void replySucceeded();
    void readLines_data();
    void readLines();
    void readLinesOfARunningReply();
    void writeToFile();
    void writeToFileLeavesNoPartialFile();

private:
    // A new server for each data row, so routes set for one row are gone in the next.
    std::unique_ptr<LocalTestServer> m_server;
};

void TestMNetworkReplyInfo::initTestCase()
{
    StartShellGlobals();
}

void TestMNetworkReplyInfo::init()
{
    FreshOnlineState(2);
    m_server.reset(new LocalTestServer);
}

void TestMNetworkReplyInfo::cleanup()
{
    m_server.reset();
}

void TestMNetworkReplyInfo::phasesOnTheServer_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<States>("states");
    using S = MNetworkReplyInfo;
    // Connecting is in neither list: it is the state from construction on, set before the test
    // connects to stateChanged.
    QTest::newRow("GET: no upload phase") << false << States{S::Downloading, S::Finished};
    QTest::newRow("POST: sent, then waiting for the delayed answer")
        << true << States{S::Uploading, S::Waiting, S::Downloading, S::Finished};
}

void TestMNetworkReplyInfo::phasesOnTheServer()
{
    QFETCH(bool, post);
    QFETCH(States, states);
    // The 150 ms delay opens a gap between the end of the upload and the first byte of the answer,
    // which is what makes Waiting a state of its own in the POST row.
    m_server->Route("/phases", LocalTestServer::Reply::Text(QByteArray(3000, 'p')).Delayed(150).Trickled(1000, 30));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Feedback);
    request.url = m_server->HttpUrl("/phases");
    // Both rows add this item. In the POST it gives a body of 20 000 characters, so that there is
    // an upload to report.
    request.addQueryItem("b", QString(20000, 'u'));
    std::unique_ptr<QNetworkReply> reply(post ? request.post() : request.get());
    // Attached before the event loop runs again, so no signal of the reply is missed. Declared
    // after the reply, it is also destroyed first and never outlives what it tracks.
    MNetworkReplyInfo info(reply.get());
    QCOMPARE(info.state(), MNetworkReplyInfo::Connecting);
    QCOMPARE(info.stateText(), QString("Connecting"));
    States seen;
    connect(&info, &MNetworkReplyInfo::stateChanged, this, [&](MNetworkReplyInfo::State s) { seen << s; });
    QVERIFY(WaitForFinished(reply.get()));
    QCOMPARE(seen, states);
    QCOMPARE(info.stateText(), QString("Finished"));
    // The samples of the download stay; the rate is no longer shown.
    QVERIFY(!info.samples().isEmpty());
    // The last sample carries the running total, here the whole body of 3000 bytes, and not the
    // size of the last piece.
    QCOMPARE(info.samples().last().bytes, qint64(3000));
    QCOMPARE(info.transferRateText(), QString());
}

void TestMNetworkReplyInfo::transitionsFromReports()
{
    ScriptedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    // Without a reply no signals arrive, so the test calls the slots itself and decides their
    // order, including repeats and late reports a real server would rarely produce.
    MNetworkReplyInfo info(nullptr);
    States seen;
    connect(&info, &MNetworkReplyInfo::stateChanged, this, [&](MNetworkReplyInfo::State s) { seen << s; });
    // The first report already completes the upload: both states from one report.
    info.replyUploadProgress(100, 100);
    QCOMPARE(seen, (States{MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting}));
    // A repeat of the finished upload adds neither a state nor a sample, hence the count of 1
    // below.
    info.replyUploadProgress(100, 100);
    QCOMPARE(info.samples().size(), 1);
    // The headers start the download and empty the samples. Upload totals left in the list would
    // otherwise be mixed with download totals in the rate.
    info.replyMetaDataChanged();
    QCOMPARE(info.samples().size(), 0);
    info.replyMetaDataChanged();
    info.replyDownloadProgress(10, 0);
    // A late upload report must not lead back to Uploading. It leaves no sample either: the single
    // one counted at the end is from the download report.
    info.replyUploadProgress(5, 100);
    info.replyFinished();
    // The second finish is swallowed, so listeners hear of Finished once.
    info.replyFinished();
    QCOMPARE(seen, (States{MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting, MNetworkReplyInfo::Downloading,
                           MNetworkReplyInfo::Finished}));
    QCOMPARE(info.samples().size(), 1);
}

// Each row reports bytes[i] at times[i] milliseconds and asks for the rate at now. The reference
// is the newest sample at least 1.5 s old, or the oldest one while none is that old. A rate of -1
// means there is none yet and goes with an empty text.
void TestMNetworkReplyInfo::currentRate_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QList<qint64>>("bytes");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<QString>("text");

    // A single sample gives nothing to compare with, even 500 ms later.
    QTest::newRow("one sample") << false << QList<qint64>{1000} << QList<qint64>{0} << qint64(500) << qint64(-1)
                                << "";
    // No time has passed since the reference, and a rate would mean dividing by zero.
    QTest::newRow("reference stamped now") << false << QList<qint64>{0, 500} << QList<qint64>{700, 700}
                                           << qint64(700) << qint64(-1) << "";
    // At 1600 ms just the sample at 0 is 1.5 s old, so the rate is 1 000 000 bytes over 1600 ms =
    // 625 000 B/s. Divided by 1024 that is 610.35, shown as 610.4 KB/s.
    QTest::newRow("the Part's example: 625 000 B/s")
        << false << QList<qint64>{0, 500000, 1000000} << QList<qint64>{0, 1000, 1600} << qint64(1600)
        << qint64(625000) << "610.4 KB/s";
    // The sample at 2000 ms is exactly 1.5 s old: 1000 bytes over 1500 ms, not 4000 over 3500 from the first.
    QTest::newRow("the newest sample old enough is the reference")
        << false << QList<qint64>{0, 1000, 3000, 4000} << QList<qint64>{0, 500, 2000, 3400} << qint64(3500)
        << qint64(666) << "666 B/s";
    // A stalled transfer has a rate, and it is 0. It must stay distinct from -1, which shows no
    // text.
    QTest::newRow("no progress: 0 B/s") << false << QList<qint64>{100, 100} << QList<qint64>{0, 200}
                                        << qint64(400) << qint64(0) << "0 B/s";
    // No sample is 1.5 s old yet, so the oldest serves: 2048 bytes over 1000 ms.
    QTest::newRow("while uploading") << true << QList<qint64>{0, 2048} << QList<qint64>{0, 1000} << qint64(1000)
                                     << qint64(2048) << "2.0 KB/s";
}

void TestMNetworkReplyInfo::currentRate()
{
    QFETCH(bool, upload);
    QFETCH(QList<qint64>, bytes);
    QFETCH(QList<qint64>, times);
    QFETCH(qint64, now);
    QFETCH(qint64, rate);
    QFETCH(QString, text);
    ScriptedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    MNetworkReplyInfo info(nullptr);
    // Moves the object from Connecting to Downloading before the first download report. The upload
    // row needs no such step, as its first report starts the phase.
    if (!upload)
        info.replyMetaDataChanged();
    qint64 at = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        // The row holds absolute times but the clock moves by steps, so at remembers the last
        // position. Times of 0, 1000 and 1600 become steps of 0, 1000 and 600.
        clock.Advance(times[i] - at);
        at = times[i];
        // The total of 1 000 000 is above the bytes reported in the upload row, so the state stays
        // Uploading; reaching it would switch to Waiting and end the rate.
        if (upload)
            info.replyUploadProgress(bytes[i], 1000000);
        else
            info.replyDownloadProgress(bytes[i], 0);
    }
    // Brings the clock to the moment of asking without adding a sample.
    clock.Advance(now - at);
    QCOMPARE(info.currentRate(), rate);
    QCOMPARE(info.transferRateText(), text);
    // Waiting or finished: never a rate.
    info.replyFinished();
    QCOMPARE(info.transferRateText(), QString());
}

void TestMNetworkReplyInfo::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 B";
    QTest::newRow("1023") << qint64(1023) << "1023 B";
    QTest::newRow("1024") << qint64(1024) << "1.0 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    // The unit is picked before rounding: one byte short of 1 MB is still counted in KB, and
    // 1023.999 rounds to 1024.0.
    QTest::newRow("1048575") << qint64(1048575) << "1024.0 KB";
    QTest::newRow("1048576") << qint64(1048576) << "1.0 MB";
    // Negative sizes stay in plain bytes.
    QTest::newRow("-5") << qint64(-5) << "-5 B";
    QTest::newRow("19.9 MB") << qint64(20866662) << "19.9 MB";
    QTest::newRow("GB") << (qint64(3) << 30) << "3.0 GB";
    QTest::newRow("TB") << (qint64(1) << 40) << "1.0 TB";
    // 5 * 2^49 is 2.5 * 2^50, and 2^50 bytes make one PB.
    QTest::newRow("PB") << (qint64(5) << 49) << "2.5 PB";
    // The largest qint64 is 2^63 - 1, which over 2^60 rounds to 8.0, so the units must reach up to
    // EB.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8.0 EB";
}

void TestMNetworkReplyInfo::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(MNetworkReplyInfo::sizeText(bytes), text);
}

void TestMNetworkReplyInfo::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The numbers are values of QNetworkReply::NetworkError. Those in the last line have no
    // wording of their own, so the text carries the number. That differs from 99, 199 and 299,
    // which are Qt's own codes for unknown errors.
    const QList<QPair<int, const char*>> table = {
        {0, "No error"}, {1, "Connection refused"}, {2, "Remove host closed"}, {3, "Host not found"},
        {4, "Timeout"}, {5, "Operation canceled"}, {6, "SSL handshake failed"}, {7, "Temporary network failure"},
        {8, "Network session failed"}, {9, "Background request not allowed"}, {99, "Unknown network error"},
        {101, "Proxy connection refused"}, {102, "Proxy connection closed"}, {103, "Proxy not found"},
        {104, "Proxy timeout"}, {105, "Proxy authentication required"}, {199, "Unknown proxy error"},
        {201, "Content access denied"}, {202, "Content operation not permitted"}, {203, "Content not found"},
        {204, "Authentication required"}, {205, "Content resend error"}, {299, "Unknown content error"},
        {301, "Protocol unknown"}, {302, "Protocol invalid operation"}, {399, "Protocol failure"},
        {206, "Unknown error code (206)"}, {401, "Unknown error code (401)"}, {10, "Unknown error code (10)"}};
    // newRow copies the name, so the temporary string behind qPrintable may go at once.
    for (const auto& row : table)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << QString(row.second);
}

void TestMNetworkReplyInfo::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(MNetworkReplyInfo::errorText(QNetworkReply::NetworkError(code)), text);
}

void TestMNetworkReplyInfo::replySucceeded_data()
{
    using Reply = LocalTestServer::Reply;
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("succeeded");
    QTest::newRow("200") << Reply::Text("x") << true << true;
    // Success takes status 200 and no network error: a 204 is refused although nothing went wrong.
    QTest::newRow("204 without error") << Reply::Status(204) << true << false;
    QTest::newRow("404") << Reply::Status(404) << true << false;
    // The connection closes after 3 of 6 bytes. By then the status 200 has arrived, so looking at
    // the status alone would take half a body for a whole one.
    QTest::newRow("200, then an error (closed mid-body)") << Reply::Text("abcdef").ClosedAfter(3) << true << false;
    QTest::newRow("no HTTP status (refused connection)") << Reply::Text("x") << false << false;
}

void TestMNetworkReplyInfo::replySucceeded()
{
    QFETCH(LocalTestServer::Reply, reply);
    QFETCH(bool, reachable);
    QFETCH(bool, succeeded);
    m_server->Route("/s", reply);
    QUrl url = m_server->HttpUrl("/s");
    if (!reachable) {
        // A port that was free a moment ago and is closed now.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        // The probe listens on port 0 to be given a free port. It closes at the end of this block,
        // so nothing listens there when the request goes out and the connection is refused.
        url.setPort(probe.serverPort());
    }
    std::unique_ptr<QNetworkReply> r = StartGet(url);
    QVERIFY(WaitForFinished(r.get()));
    QCOMPARE(MNetworkReplyInfo::replySucceeded(r.get()), succeeded);
    // Makes sure the row tests what its name says, a reply that never got a status.
    if (!reachable)
        QVERIFY(!r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
    QVERIFY(!MNetworkReplyInfo::replySucceeded(nullptr));
}

void TestMNetworkReplyInfo::readLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");

    QTest::newRow("the Part's example") << QByteArray("1.2\r\n/a\n\n/b") << QStringList{"1.2", "/a", "", "/b"}
                                        << true;
    // All CRs before the LF go, not just one: "a\r\r\n" gives "a". The final "\r\n" is an empty
    // line, while the end after it adds no further one.
    QTest::newRow("every trailing CR and LF") << QByteArray("a\r\r\nb\n\r\n") << QStringList{"a", "b", ""} << true;
    QTest::newRow("short answer without a line end") << QByteArray("2.16.20") << QStringList{"2.16.20"} << true;
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n") << QStringList{QString::fromUtf8("caf\xC3\xA9")} << true;
    // Together with the 2048-byte row this marks the limit: 2047 bytes before the line end pass,
    // one more and the whole answer is refused.
    QTest::newRow("a line of 2047 bytes") << QByteArray(2047, 'a') + "\nb" << QStringList{QString(2047, 'a'), "b"}
                                          << true;
    // An empty body is a valid answer with no lines, so callers need ok to tell it from a refused
    // one.
    QTest::newRow("empty") << QByteArray() << QStringList{} << true;
    // The length 7 is given because the constructor would otherwise stop at the NUL. The good line
    // "1.2" before it is thrown away too: an answer is used whole or not at all.
    QTest::newRow("binary: a NUL byte") << QByteArray("1.2\n\0\x01\x02", 7) << QStringList{} << false;
    QTest::newRow("binary: not UTF-8") << QByteArray("1.2\n\xFF\xFE\x80\n") << QStringList{} << false;
    QTest::newRow("no line end in 60 KB") << QByteArray(60000, 'q') << QStringList{} << false;
    QTest::newRow("a line of 2048 bytes") << QByteArray(2048, 'a') + "\n" << QStringList{} << false;
}

void TestMNetworkReplyInfo::readLines()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    m_server->Route("/lines", LocalTestServer::Reply::Text(body));
    LogLines log;
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/lines"));
    QVERIFY(WaitForFinished(reply.get()));
    QVERIFY(MNetworkReplyInfo::replySucceeded(reply.get()));
    // Starts as the opposite of the expected value, so the test fails if readLines does not set
    // it.
    bool read = !ok;
    QCOMPARE(MNetworkReplyInfo::readLines(reply.get(), &read), lines);
    QCOMPARE(read, ok);
    // The log line must appear for a refused answer and be absent for a good one.
    QCOMPARE(log.Contains("The answer from " + m_server->HttpUrl("/lines").toString() + " is not usable text"), !ok);
}

void TestMNetworkReplyInfo::readLinesOfARunningReply()
{
    m_server->Route("/slow", LocalTestServer::Reply::Text("1.2\n").Delayed(300));
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/slow"));
    bool ok = true;
    // While the reply is running the call returns no lines with ok false and takes nothing out of
    // the body, so the same call works once the reply has finished. The flag may be left out, as
    // that later call does.
    QCOMPARE(MNetworkReplyInfo::readLines(reply.get(), &ok), QStringList());
    QVERIFY(!ok);
    QVERIFY(WaitForFinished(reply.get()));
    QCOMPARE(MNetworkReplyInfo::readLines(reply.get()), QStringList{"1.2"});
}

void TestMNetworkReplyInfo::writeToFile()
{
    QTemporaryDir dir;
    const QByteArray payload = QByteArray(100000, 'i') + "end";
    m_server->Route("/pkg", LocalTestServer::Reply::Text(payload, "application/octet-stream"));
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/pkg"), MNetworkRequestHelper::Kind::Installer);
    MNetworkReplyInfo info(reply.get());
    QVERIFY(WaitForFinished(reply.get()));
    const QString path = dir.filePath("package.msi");
    QVERIFY(info.writeToFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), payload);
    // Everything was consumed: nothing left to write, and no file is made.
    QVERIFY(!info.writeToFile(dir.filePath("second.msi")));
    QVERIFY(!QFile::exists(dir.filePath("second.msi")));
    QVERIFY(!MNetworkReplyInfo(nullptr).writeToFile(dir.filePath("third.msi")));
    QVERIFY(!QFile::exists(dir.filePath("third.msi")));
}

void TestMNetworkReplyInfo::writeToFileLeavesNoPartialFile()
{
    QTemporaryDir dir;
    m_server->Route("/pkg", LocalTestServer::Reply::Text(QByteArray(50000, 'n')));
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/pkg"), MNetworkRequestHelper::Kind::Installer);
    MNetworkReplyInfo info(reply.get());
    QVERIFY(WaitForFinished(reply.get()));
    const QString path = dir.filePath("package.msi");
    {
        // The block closes this file, which puts the old contents on disk before the limit below
        // comes into force.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    // A full disk, as a file size limit of this process stands in for it (also for a process run as root).
    bool written = true;
    {
        rlimit previous;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write fails with an error instead, so this must come before setrlimit.
        const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // 20 000 bytes is less than the body of 50 000, so the write fails partway. Only the soft
        // limit is lowered: with the hard one untouched, the old value can be set again without
        // special rights.
        small.rlim_cur = 20000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        written = info.writeToFile(path);
        // Restored before any check, because a failing QVERIFY returns from the function and would
        // leave the limit on for the tests that follow. That is why the result waits in written.
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, handler);
    }
    QVERIFY(!written);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old file survives a failed write, so the new data must not go straight into it.
    QCOMPARE(old.readAll(), QByteArray("old contents"));
    // Hidden files are listed too, so a leftover temporary file would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"package.msi"});
    // A folder in the way cannot be replaced.
    QVERIFY(QDir().mkpath(dir.filePath("folder")));
    QVERIFY(!MNetworkReplyInfo(nullptr).writeToFile(dir.filePath("folder")));
}

WS_TEST_GUILESS_MAIN(TestMNetworkReplyInfo)
#include "tst_MNetworkReplyInfo.moc"

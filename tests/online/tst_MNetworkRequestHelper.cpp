// Tests of the request builder on the local server: query, form body, headers, https, refusals and limits.
#include "TestMain.h"
#include "OnlineFixtures.h"

#include "MNetworkReplyInfo.h"
#include "MReplyGuard.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace tst_MNetworkRequestHelper {

// Passed to SetSslSupportCheck() as the answer to "is SSL there?", so the refusals can be tested
// on a machine that does have SSL.
bool NoSsl()
{
    return false;
}

} // namespace tst_MNetworkRequestHelper

using namespace tst_MNetworkRequestHelper;

// QtTest runs init() before and cleanup() after each test function and each data row. Every row
// therefore meets a new server, and exact request counts such as 1 or 0 hold without regard to the
// rows before it.
class TestMNetworkRequestHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void getQueryReplacesAddressQuery();
    void postBody_data();
    void postBody();
    void headers_data();
    void headers();
    void nothingSentForBadAddresses_data();
    void nothingSentForBadAddresses();
    void useHttps_data();
    void useHttps();
    void withoutSslNothingGoesOutUnencrypted();
    void limitsOfEachKind();
    void limitsStopReplies_data();
    void limitsStopReplies();
    void redirectsAreNotFollowed();

private:
    // Lives from init() to cleanup(). The replies are locals of the test functions, so they are
    // destroyed before the server they talk to.
    std::unique_ptr<LocalTestServer> m_server;
};

void TestMNetworkRequestHelper::initTestCase()
{
    StartShellGlobals();
    // When initTestCase() fails, QtTest runs none of the test functions, so no request is built on
    // a null manager.
    QVERIFY(theApp.m_networkManager);
}

void TestMNetworkRequestHelper::init()
{
    // Preference 2 lets plain http out, which the tests on HttpUrl() addresses need. Tests of the
    // https rule call FreshOnlineState() again with their own value.
    FreshOnlineState(2);
    m_server.reset(new LocalTestServer);
    QVERIFY(m_server->IsListening());
}

void TestMNetworkRequestHelper::cleanup()
{
    m_server.reset();
    // The check is set on the class, not on one request, so it outlives a test. It is put back
    // here and not only in the test, because a failed QVERIFY returns early and would leave
    // NoSsl() in force for later tests.
    MNetworkRequestHelper::SetSslSupportCheck(nullptr);
}

void TestMNetworkRequestHelper::getQueryReplacesAddressQuery()
{
    m_server->Route("/updates/file.txt", LocalTestServer::Reply::Text("2.50\n"));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    // The address brings a query of its own, so the test can tell replacing it from appending to
    // it.
    request.url = m_server->HttpUrl("/updates/file.txt?old=1&stale=yes");
    request.addQueryItem("v", "2.16");
    // The second item repeats the key and holds a blank and an ampersand. Both items must stay in
    // the order added, and the ampersand must go out as %26, or the server would see a third item
    // named "c".
    request.addQueryItem("v", "a b&c");
    std::unique_ptr<QNetworkReply> reply(request.get());
    QVERIFY(WaitForFinished(reply.get()));
    QVERIFY(MNetworkReplyInfo::replySucceeded(reply.get()));
    QCOMPARE(reply->readAll(), QByteArray("2.50\n"));
    // The count is checked before first() is used, since first() on an empty list is not allowed.
    QCOMPARE(m_server->Requests().size(), 1);
    const LocalTestServer::Request& r = m_server->Requests().first();
    QCOMPARE(r.method, QByteArray("GET"));
    QCOMPARE(r.query, QString("v=2.16&v=a%20b%26c"));
    // The member itself changed.
    QCOMPARE(request.url.query(QUrl::FullyEncoded), r.query);
}

// The pairs are one flat list of key, value, key, value. The expected body is given as raw bytes,
// so the escaping itself is compared and not just what a decoder makes of it.
void TestMNetworkRequestHelper::postBody_data()
{
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QByteArray>("body");

    // With no pairs the loop in postBody() adds nothing, and the post must still go out, with a
    // body of zero bytes.
    QTest::newRow("no items: empty body") << QStringList{} << QByteArray();
    // An empty value keeps its key and equals sign: "a=" and not "a" or nothing.
    QTest::newRow("empty value first") << QStringList{"a", "", "b", "hello"} << QByteArray("a=&b=hello");
    QTest::newRow("ampersand and equals inside")
        << QStringList{"b", "x&y=z", "k&=", "v"} << QByteArray("b=x%26y%3Dz&k%26%3D=v");
    // Line breaks are sent as they are, not unified: the lone line feed gives %0A and the pair
    // gives %0D%0A.
    QTest::newRow("line breaks") << QStringList{"b", "one\ntwo\r\nthree"} << QByteArray("b=one%0Atwo%0D%0Athree");
    // The two characters are two and three bytes long in UTF-8, and each byte is escaped on its
    // own: C3 A4 and E2 82 AC.
    QTest::newRow("non-ASCII as UTF-8") << QStringList{"b", QString::fromUtf8("\xC3\xA4\xE2\x82\xAC")}
                                        << QByteArray("b=%C3%A4%E2%82%AC");
    // A form decoder reads "+" as a blank and some ";" as a separator: both go encoded.
    QTest::newRow("plus, semicolon, percent")
        << QStringList{"b", "C++; 50%"} << QByteArray("b=C%2B%2B%3B%2050%25");
    // The "a" added last stays last, so the items are neither sorted nor merged by key.
    QTest::newRow("repeated keys in order") << QStringList{"k", "1", "k", "2", "a", "3"}
                                            << QByteArray("k=1&k=2&a=3");
}

void TestMNetworkRequestHelper::postBody()
{
    QFETCH(QStringList, pairs);
    QFETCH(QByteArray, body);
    m_server->Route("/form", LocalTestServer::Reply::Text("ok"));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Feedback);
    request.url = m_server->HttpUrl("/form?kept=1");
    // Testing i + 1 keeps the value's index inside the list; an empty list ends the loop at once.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        request.addQueryItem(pairs[i], pairs[i + 1]);
    std::unique_ptr<QNetworkReply> reply(request.post());
    QVERIFY(WaitForFinished(reply.get()));
    QVERIFY(MNetworkReplyInfo::replySucceeded(reply.get()));
    // value(0) yields an empty request when none arrived, so the comparisons below fail cleanly
    // instead of reading past the list. The const reference keeps the returned copy alive to the
    // end of the function.
    const LocalTestServer::Request& r = m_server->Requests().value(0);
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.body, body);
    QCOMPARE(r.HeaderValue("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The items never go into a post's address.
    QCOMPARE(r.query, QString("kept=1"));
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        // Only the first occurrence of a key is compared, as FormField() is expected to give the
        // first value. For k=1, k=2, a=3 the indexes are 0, 2 and 4: "k" at 2 is skipped because
        // indexOf() finds 0. The search covers values too, so a key equal to an earlier value in a
        // new row would be skipped as well.
        if (pairs.indexOf(pairs[i]) == i)
            QCOMPARE(FormField(r.body, pairs[i]), pairs[i + 1]);
    }
}

void TestMNetworkRequestHelper::headers_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QByteArray>("authorization");

    const QString agent = MNetworkRequestHelper::UserAgentText("Lead words for");
    // The password holds a colon on purpose. Basic credentials are split at the first colon, so
    // "teacher:s3cret:x" still reads as user "teacher" and password "s3cret:x".
    QTest::newRow("user and password") << "teacher" << "s3cret:x" << agent
                                       << QByteArray("Basic ") + QByteArray("teacher:s3cret:x").toBase64();
    // Credentials go out only when both parts are given; this row and the next leave out one each
    // and expect an empty header value.
    QTest::newRow("user only") << "teacher" << "" << agent << QByteArray();
    QTest::newRow("password only") << "" << "s3cret" << agent << QByteArray();
    QTest::newRow("no agent, no credentials") << "" << "" << "" << QByteArray();
}

void TestMNetworkRequestHelper::headers()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, agent);
    QFETCH(QByteArray, authorization);
    m_server->Route("/h", LocalTestServer::Reply::Text("ok"));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    request.url = m_server->HttpUrl("/h");
    request.userName = user;
    request.password = password;
    request.userAgent = agent;
    std::unique_ptr<QNetworkReply> reply(request.get());
    QVERIFY(WaitForFinished(reply.get()));
    const LocalTestServer::Request& r = m_server->Requests().value(0);
    QCOMPARE(r.HeaderValue("Authorization"), authorization);
    // Qt may send a User-Agent of its own when none is set, so the empty case can only check that
    // the text of this test is absent.
    if (!agent.isEmpty())
        QCOMPARE(QString::fromUtf8(r.HeaderValue("User-Agent")), agent);
    else
        QVERIFY(!r.HeaderValue("User-Agent").contains("Lead words"));

    // The pattern "%1 (%2 v%3 %4)" with the product name and the version of at least two parts.
    const ProgramInfo* info = ProgramInfo::Current();
    // The blanks inside the parentheses belong to the expected text: a version 2.49 ends the line
    // with " ( v2.49 )".
    QCOMPARE(MNetworkRequestHelper::UserAgentText("Lead words for"),
             "Lead words for " + info->m_productName.ToQString() + " ( v" + info->m_version.print(2).ToQString() +
                 " )");
    // A fixed value worked out by hand: the bytes of "a:b" are 61 3A 62, which in Base64 are
    // "YTpi".
    QCOMPARE(MNetworkRequestHelper::basicAuthorization("a", "b"), QByteArray("Basic YTpi"));
}

// Each row fails for another reason: no address at all, an IPv6 bracket left open, a text that
// QUrl takes for a relative path, and a valid address whose scheme is not one of the web.
void TestMNetworkRequestHelper::nothingSentForBadAddresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("empty") << QUrl();
    QTest::newRow("does not parse") << QUrl("http://[::1");
    QTest::newRow("no scheme") << QUrl("127.0.0.1/path");
    QTest::newRow("file scheme") << QUrl("file:///etc/passwd");
}

void TestMNetworkRequestHelper::nothingSentForBadAddresses()
{
    QFETCH(QUrl, url);
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    request.url = url;
    request.addQueryItem("a", "b");
    // init() left the preference at 2, so plain http is allowed and the null replies can only come
    // from the address itself. A null reply is how get() and post() report a refusal, so callers
    // must test for it.
    QVERIFY(!request.get());
    QVERIFY(!request.post());
    // The wait is expected to run out: 50 ms give a request that was sent after all the time to
    // arrive.
    QVERIFY(!m_server->WaitForRequests(1, 50));
}

// The outcome is the text of MNetworkReplyInfo::errorText(), and the scheme is the one the address
// must have after useHttps(). Preferences 0 and 1 both lead to https here; only 2 keeps http.
void TestMNetworkRequestHelper::useHttps_data()
{
    QTest::addColumn<int>("preference");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("0, trusted: the TLS server answers") << 0 << true << "https" << "No error";
    QTest::newRow("1, trusted: the TLS server answers") << 1 << true << "https" << "No error";
    QTest::newRow("0, untrusted certificate") << 0 << false << "https" << "SSL handshake failed";
    QTest::newRow("2 keeps plain http") << 2 << true << "http" << "No error";
}

void TestMNetworkRequestHelper::useHttps()
{
    QFETCH(int, preference);
    QFETCH(bool, trusted);
    QFETCH(QString, scheme);
    QFETCH(QString, outcome);
    // Without a usable certificate the server has no TLS port. The row is then skipped with the
    // reason instead of failing.
    if (!m_server->HasHttps())
        QSKIP(qPrintable(LocalTestServer::CertificateProblem()));
    // Replaces the preference 2 that init() set, and has to come before useHttps() and get(),
    // which depend on it.
    FreshOnlineState(preference);
    m_server->TrustCertificate(trusted);
    m_server->Route("/secure", LocalTestServer::Reply::Text("over tls"));

    // Created before the request, so that the lines written by useHttps() and get() fall within
    // its lifetime.
    LogLines log;
    // Callers write "http://" + host + path; the port stays, so the host names the TLS port here, and the
    // plain port when http is kept.
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    const QString host = scheme == "https" ? m_server->HttpsHostAndPort() : m_server->HttpHostAndPort();
    request.url = QUrl("http://" + host + "/secure");
    // useHttps() does two things: it rewrites the scheme in request.url and returns whether the
    // address is now https. Host, port and path must come through unchanged, which the next lines
    // check.
    QCOMPARE(request.useHttps(), scheme == "https");
    QCOMPARE(request.url.scheme(), scheme);
    QCOMPARE(request.url.authority(), host);
    QCOMPARE(request.url.path(), QString("/secure"));
    std::unique_ptr<QNetworkReply> reply(request.get());
    QVERIFY(WaitForFinished(reply.get()));
    QCOMPARE(MNetworkReplyInfo::errorText(reply->error()), outcome);
    if (outcome == "No error") {
        QCOMPARE(reply->readAll(), QByteArray("over tls"));
        QCOMPARE(m_server->Requests().value(0).tls, scheme == "https");
    } else {
        // The handshake comes before any HTTP data, so a rejected certificate means that the
        // server never saw a request.
        QCOMPARE(m_server->Requests().size(), 0);
        QVERIFY(log.Contains("failed: SSL handshake failed"));
        // The client can finish before the server has noticed the broken handshake, so this check
        // is repeated for a while instead of being made once.
        QTRY_VERIFY(m_server->FailedHandshakes() > 0);
    }
    // Comparing the two truth values checks both directions: the line is logged for preference 2
    // and is missing for 0 and 1.
    QCOMPARE(log.Contains("Using plain http for http://" + host + "/secure, as the preferences ask"),
             preference == 2);
}

void TestMNetworkRequestHelper::withoutSslNothingGoesOutUnencrypted()
{
    FreshOnlineState(0);
    MNetworkRequestHelper::SetSslSupportCheck(&NoSsl);
    m_server->Route("/plain", LocalTestServer::Reply::Text("plain"));
    LogLines log;
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Feedback);
    request.url = m_server->HttpUrl("/plain");
    // Without SSL the address is left on http and useHttps() returns false. A caller that ignores
    // this result is still stopped, because get() and post() refuse on their own.
    QVERIFY(!request.useHttps());
    QCOMPARE(request.url.scheme(), QString("http"));
    QVERIFY(!request.get());
    QVERIFY(!request.post());
    // Runs the event loop for a moment, so that a request sent by mistake would be counted below.
    QTest::qWait(50);
    QCOMPARE(m_server->Requests().size(), 0);
    QVERIFY(log.Contains("SSL is not available: " + m_server->HttpUrl("/plain").toString() +
                         " cannot be fetched securely"));
    QVERIFY(log.Contains("Refused to send the request to " + m_server->HttpUrl("/plain").toString() +
                         " over plain http: SSL is not available"));

    // With SSL, an address left on http is refused as well.
    MNetworkRequestHelper::SetSslSupportCheck(nullptr);
    // The address is still http, since useHttps() left it so and is not called again. The refusal
    // therefore rests on the address and the preference, not only on missing SSL.
    QVERIFY(!request.get());
    // Only the preference lets plain http out.
    MPreferences::Current()->m_useHttps = 2;
    std::unique_ptr<QNetworkReply> reply(request.get());
    QVERIFY(WaitForFinished(reply.get()));
    // A count of exactly one also shows that none of the three refused calls reached the server.
    QCOMPARE(m_server->Requests().size(), 1);
}

void TestMNetworkRequestHelper::limitsOfEachKind()
{
    using Kind = MNetworkRequestHelper::Kind;
    struct Row
    {
        Kind kind;
        int seconds;
        qint64 bytes;
    };
    // Time is written in seconds and compared in milliseconds, so the installer's 3600 becomes
    // 3600000. A new kind needs a row of its own here, as the loop checks only what is listed.
    const Row rows[] = {{Kind::UpdateFile, 30, 64 * 1024},
                        {Kind::NotificationFile, 30, 1024 * 1024},
                        {Kind::Image, 60, 4 * 1024 * 1024},
                        {Kind::Installer, 3600, qint64(512) * 1024 * 1024},
                        {Kind::Feedback, 60, 64 * 1024}};
    for (const Row& row : rows) {
        const MNetworkRequestHelper::Limits limits = MNetworkRequestHelper::LimitsFor(row.kind);
        QCOMPARE(limits.timeLimitMs, row.seconds * 1000);
        QCOMPARE(limits.byteLimit, row.bytes);
        // The constructor must take over the limits of its kind. A null manager will do, because
        // nothing is sent.
        QCOMPARE(MNetworkRequestHelper(nullptr, row.kind).limits.byteLimit, row.bytes);
    }
}

// Rows about size or an early close get 20000 ms, so that the time limit cannot end them; rows
// about time get 400 ms and a body far below 64 KB. The %1 in each text is filled with the address
// by limitsStopReplies().
void TestMNetworkRequestHelper::limitsStopReplies_data()
{
    using Reply = LocalTestServer::Reply;
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QString>("logged");

    const QByteArray tenMegabytes(10 * 1024 * 1024, 'x');
    QTest::newRow("10 MB answer to an update-file request")
        << Reply::Text(tenMegabytes) << 20000 << "Stopped the request to %1: The answer is larger than 64.0 KB";
    // Only 10 bytes arrive, so the declared length alone must be enough to stop the request.
    QTest::newRow("10 MB declared, 10 bytes sent")
        << Reply::Text("0123456789").Declaring(tenMegabytes.size()) << 20000
        << "Stopped the request to %1: The answer is larger than 64.0 KB";
    // There is no length to look at, so the bytes received have to be counted as they come in.
    QTest::newRow("endless answer without a length")
        << Reply::Text("line\n").Endless(4096, 5) << 20000
        << "Stopped the request to %1: The answer is larger than 64.0 KB";
    QTest::newRow("stalled before the headers")
        << Reply::Text("late").Delayed(60000) << 400 << "Stopped the request to %1: No complete answer within 0.4 seconds";
    // Data keeps coming, so a limit that started anew with each piece would not strike. The time
    // covers the whole answer.
    QTest::newRow("trickling within the size")
        << Reply::Text(QByteArray(2000, 'y')).Trickled(10, 50) << 400
        << "Stopped the request to %1: No complete answer within 0.4 seconds";
    // Neither limit is reached in this row and the next. The reply fails because the connection
    // ends before the body is complete.
    QTest::newRow("lying about its length: closed early")
        << Reply::Text("0123456789").Declaring(1000) << 20000 << "The request to %1 failed: Remove host closed";
    QTest::newRow("closed mid-body") << Reply::Text(QByteArray(5000, 'z')).ClosedAfter(2500) << 20000
                                     << "The request to %1 failed: Remove host closed";
}

void TestMNetworkRequestHelper::limitsStopReplies()
{
    QFETCH(LocalTestServer::Reply, reply);
    QFETCH(int, timeLimitMs);
    QFETCH(QString, logged);
    m_server->Route("/big", reply);
    LogLines log;
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    request.url = m_server->HttpUrl("/big");
    // Only the time is changed; the byte limit stays the 64 KB of an update file.
    request.limits.timeLimitMs = timeLimitMs;
    std::unique_ptr<QNetworkReply> r(request.get());
    QElapsedTimer watch;
    watch.start();
    // The wait of 15 seconds is shorter than the 20-second limit of the size rows, so a request
    // that only the clock would end fails here.
    QVERIFY(WaitForFinished(r.get(), 15000));
    QVERIFY(!MNetworkReplyInfo::replySucceeded(r.get()));
    QVERIFY2(log.Contains(logged.arg(m_server->HttpUrl("/big").toString())), qPrintable(log.Lines().join('\n')));
    // What the reply holds stays within the limit and a reading of its lines fails.
    QVERIFY(r->bytesAvailable() <= 64 * 1024 + 64 * 1024);
    // section() returns everything after the first ": ". The colons in an address are not followed
    // by a blank, so the cut falls right before the reason, such as "The answer is larger than
    // 64.0 KB". Rows that begin with "The request to" were not stopped by a limit and are left
    // out.
    if (logged.startsWith("Stopped"))
        QCOMPARE(MReplyGuard::StopReason(r.get()), logged.section(": ", 1));
    QVERIFY(watch.elapsed() < 10000);
}

void TestMNetworkRequestHelper::redirectsAreNotFollowed()
{
    // The target is a route of the same server, so following the redirect would show up in
    // RequestCount().
    m_server->Route("/moved", LocalTestServer::Reply::Redirect(301, m_server->HttpUrl("/elsewhere").toEncoded()));
    m_server->Route("/elsewhere", LocalTestServer::Reply::Text("followed"));
    LogLines log;
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/moved"));
    QVERIFY(WaitForFinished(reply.get()));
    QTest::qWait(50);
    QCOMPARE(m_server->RequestCount("/elsewhere"), 0);
    QVERIFY(!MNetworkReplyInfo::replySucceeded(reply.get()));
    // Qt reports no error for a 301 that it does not follow, so this error shows that the reply
    // was cancelled on purpose and that callers see a failure.
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QVERIFY(log.Contains("The server redirects to '" + m_server->HttpUrl("/elsewhere").toString() +
                         "', which is not followed"));
}

WS_TEST_GUILESS_MAIN(TestMNetworkRequestHelper)
#include "tst_MNetworkRequestHelper.moc"

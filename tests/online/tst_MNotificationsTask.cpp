// Tests of the notifications task on the local server: the choice of the lowest ID, the next check, failures of
// the file and of the image, and files that are too big, binary, deeply nested or full of notifications.
#include "TestMain.h"
#include "NotificationFixtures.h"
#include "OnlineFixtures.h"
#include "LookAt.h"
#include "ScriptedBrowser.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"

#include "MClickableLabel.h"
#include "MNotificationsDlg.h"
#include "MNotificationsTask.h"
#include "ui_MNotificationsDlg.h"

#include <QtTest/QtTest>

namespace tst_MNotificationsTask {

using Reply = LocalTestServer::Reply;

// The scripted clock starts at 8:00 on this day, so each expected next check is written as a
// distance from it: addDays(7) means 17 March 2026.
const QDate kNotificationsDay(2026, 3, 10);
const char* const kFile = "/notifications/notifications.xml";

// What the task showed: one entry per notification dialog.
struct Shown
{
    // The title is read from whichever dialog came. The other fields are filled only for an
    // MNotificationsDlg and otherwise keep their defaults, so a wrong dialog shows up as an entry
    // with an empty picture size.
    QString title;
    QSize pictureSize;
    qreal pixelRatio = 0;
    QSize labelSize;
    bool pointingHand = false;
};

// The PNG chunk checksum.
quint32 Crc32(const QByteArray& bytes)
{
    // The register starts with all bits set and is inverted at the end, as the PNG standard asks.
    // Leaving out either step gives a checksum that a PNG reader refuses.
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        // The cast to quint8 matters where char is signed: a byte such as 0x89 would otherwise
        // widen to 0xffffff89 and disturb the upper 24 bits of the register.
        crc ^= quint8(c);
        // Each round handles one bit, lowest first. When the low bit is 1, 0 - 1 wraps to
        // 0xffffffff and lets the whole polynomial through; when it is 0, the mask is 0 and only
        // the shift remains.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Stands in for the SSL support check in noRequestPossible(). It is a plain function because its
// address is what SetSslSupportCheck() is given.
bool NoSslHere()
{
    return false;
}

// Keeps the limits of the given kind and shortens only the time limit, so the time-out row ends
// after about 300 ms while its reply is held back for 5000 ms. The byte limits stay those of the
// real request.
MNetworkRequestHelper::Limits QuickLimits(MNetworkRequestHelper::Kind kind)
{
    MNetworkRequestHelper::Limits limits = MNetworkRequestHelper::LimitsFor(kind);
    limits.timeLimitMs = 300;
    return limits;
}

} // namespace tst_MNotificationsTask

using namespace tst_MNotificationsTask;

// Each test gets its own server, clock, version and prompts from init(), routes a notification
// file and perhaps a picture, and lets RunTask() drive the task. The result is then read from five
// places: the task's list, the dialogs noted in m_shown, the stored last ID, the date of the next
// check, and the server's record of requests. The log gives the reason for a failure.
class TestMNotificationsTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lowestIdFirstThenTheNext();
    void fileFailures_data();
    void fileFailures();
    void noRequestPossible();
    void xmlErrorKeepsWhatCameBefore();
    void nothingEligible();
    void imageFailures_data();
    void imageFailures();
    void normalImageAtRatioOne();
    void badFiles_data();
    void badFiles();
    void clickOpensTheAddress();

private:
    // Needs the running server, so it cannot be used in the _data() methods; badFiles_data() puts
    // placeholders in its files for that reason.
    QString Url(const QString& path) const { return m_server->HttpUrl(path).toString(); }
    // A notification of the ID whose picture lies at the path, eligible today at version 2.49.
    QByteArray Notice(int id, const QString& picture, const NotificationFields& more = {}) const;
    // Runs a task to its end: the next check set and, when a picture was asked for, its reply handled.
    void RunTask(MNotificationsTask* task);

    std::unique_ptr<LocalTestServer> m_server;
    std::unique_ptr<ScriptedClock> m_clock;
    std::unique_ptr<RunningVersion> m_version;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    // Filled by the dialog answers that RunTask() queues. A test that runs two tasks must clear it
    // in between, or the entries of the first run count for the second.
    QList<Shown> m_shown;
    LogLines m_log;
};

void TestMNotificationsTask::initTestCase()
{
    StartShellGlobals();
}

void TestMNotificationsTask::init()
{
    FreshOnlineState(2);
    m_server.reset(new LocalTestServer);
    // A full day added to 8:00 lands on 8:00 of the next day, so the date moves by exactly one
    // when lowestIdFirstThenTheNext() advances the clock.
    m_clock.reset(new ScriptedClock(QDateTime(kNotificationsDay, QTime(8, 0))));
    m_version.reset(new RunningVersion("2.49"));
    m_prompts.reset(new ScriptedPrompts);
    m_shown.clear();
    QSettings().setValue("NotificationsHost", m_server->HttpHostAndPort());
    // IDs up to 3 count as already received, so 4 is the lowest that can be eligible. Tests in
    // which nothing is shown expect this 3 to be still there.
    QSettings().setValue("Notifications/LastNotificationReceived", 3);
    // The date must be null before a task starts, because RunTask() takes a valid date as the sign
    // that the notification file has been dealt with.
    MPreferences::Current()->m_nextNotificationCheck = QDate();
    // A good picture that most tests can use as it is. imageFailures() routes its own reply at the
    // same path.
    m_server->Route("/n/picture.png", Reply::Text(NotificationPicture(QSize(240, 120)), "image/png"));
    m_log.Mark();
}

void TestMNotificationsTask::cleanup()
{
    // Both hooks are set by static calls and do not belong to one test. Qt Test runs cleanup()
    // after a failed test too, so the missing SSL or the 300 ms limit cannot leak into the next
    // one.
    MNetworkRequestHelper::SetSslSupportCheck(nullptr);
    MNetworkRequestHelper::SetLimitsSource(nullptr);
    // RunTask() queues three answers per run and the tests expect one dialog at most, so answers
    // are usually left over. They go with this object and cannot answer a dialog of the next test.
    m_prompts.reset();
    m_server.reset();
    m_clock.reset();
    m_version.reset();
}

QByteArray TestMNotificationsTask::Notice(int id, const QString& picture, const NotificationFields& more) const
{
    // The extra fields are joined on after the ID and the picture address. With {"Platform",
    // "mac"}, for example, nothingEligible() gets a notification that is not for this platform.
    return NotificationElement(NotificationFields{{"ID", QString::number(id)}, {"ImageURL", Url(picture)}} + more);
}

void TestMNotificationsTask::RunTask(MNotificationsTask* task)
{
    // Every dialog that comes is looked at and closed.
    for (int i = 0; i < 3; ++i)
        m_prompts->AnswerDialog([this](QDialog* dialog) {
            // The cast gives null for any other kind of dialog. Such a dialog is still noted and
            // closed, so the run does not hang and the count of m_shown exposes it.
            auto* notice = qobject_cast<MNotificationsDlg*>(dialog);
            Shown shown;
            shown.title = dialog->windowTitle();
            if (notice) {
                MClickableLabel* label = notice->form()->imageLabel;
                // Qt::ReturnByValue selects the overload that returns the pixmap itself and not a
                // pointer. The size is in the pixmap's own pixels, not divided by its pixel ratio.
                shown.pictureSize = label->pixmap(Qt::ReturnByValue).size();
                shown.pixelRatio = label->pixmap(Qt::ReturnByValue).devicePixelRatio();
                shown.labelSize = label->sizeHint();
                shown.pointingHand = label->cursor().shape() == Qt::PointingHandCursor;
            }
            m_shown << shown;
            return int(QDialog::Rejected);
        });
    // Counted before the start because the same server may have served an earlier task: the second
    // run in lowestIdFirstThenTheNext() begins with two requests already recorded.
    const int before = m_server->Requests().size();
    // Marked again for each run. Otherwise the "Showing notification" line of an earlier task
    // could end the second wait below too soon.
    m_log.Mark();
    task->start();
    // First wait: the file has been handled once a next check is set or a file error is logged.
    // When a QTRY check fails it returns from this method only, so the checks of the calling test
    // still run.
    QTRY_VERIFY_WITH_TIMEOUT(MPreferences::Current()->m_nextNotificationCheck.isValid() ||
                                 m_log.Contains("Error getting notification file"),
                             10000);
    // Second wait, only when a picture was requested or a notification chosen; with nothing
    // eligible it would run into its time-out. The text "notification image" covers both the
    // failed request and the picture that is refused after it arrived.
    if (m_server->Requests().size() > before + 1 || task->chosenIndex() >= 0)
        QTRY_VERIFY_WITH_TIMEOUT(m_log.Contains("Showing notification") || m_log.Contains("notification image"),
                                 10000);
}

void TestMNotificationsTask::lowestIdFirstThenTheNext()
{
    // The two pictures differ in width, 200 against 182, so the size seen in the dialog tells
    // which notification was shown.
    m_server->Route("/n/seven.png", Reply::Text(NotificationPicture(QSize(200, 100)), "image/png"));
    m_server->Route("/n/five.png", Reply::Text(NotificationPicture(QSize(182, 90)), "image/png"));
    // ID 7 stands before ID 5 in the file, so taking simply the first one would fail the test.
    m_server->Route(kFile, Reply::Text(NotificationsFile({Notice(7, "/n/seven.png"), Notice(5, "/n/five.png")}),
                                       "application/xml"));
    {
        MNotificationsTask task;
        RunTask(&task);
        QCOMPARE(task.notifications().size(), 2);
        // The index follows the order of the file: ID 7 is at 0 and ID 5 at 1.
        QCOMPARE(task.chosenIndex(), 1);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().title, QString("Veskor Software Notification"));
        QCOMPARE(m_shown.first().pictureSize, QSize(182, 90));
        QCOMPARE(QSettings().value("Notifications/LastNotificationReceived").toInt(), 5);
        // Another eligible notification is still waiting, so the next check comes after one day
        // and not after seven.
        QCOMPARE(MPreferences::Current()->m_nextNotificationCheck, kNotificationsDay.addDays(1));
        // One request for the file and one for the picture of ID 5. The picture of ID 7 is not
        // fetched in advance.
        QCOMPARE(m_server->Requests().size(), 2);
        QCOMPARE(m_server->Requests()[0].path, QString(kFile));
        QCOMPARE(m_server->Requests()[0].HeaderValue("User-Agent"),
                 QByteArray("Notification check - Zelmora Zudazeve ( v2.49 )"));
        QCOMPARE(m_server->Requests()[1].path, QString("/n/five.png"));
        QCOMPARE(m_server->Requests()[1].HeaderValue("User-Agent"),
                 QByteArray("Notification getting image - Zelmora Zudazeve ( v2.49 )"));
        QVERIFY(m_log.Lines().contains("(I) Beginning notifications task"));
    }
    // The next check, a day later: only 7 is left.
    m_clock->Advance(24 * 3600 * 1000);
    m_shown.clear();
    // Made null again, or RunTask() would see the date of the first run and stop waiting at once.
    MPreferences::Current()->m_nextNotificationCheck = QDate();
    {
        MNotificationsTask task;
        RunTask(&task);
        // The first run stored 5 as the last ID received, so the same file now yields only ID 7.
        QCOMPARE(task.notifications().size(), 1);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().pictureSize, QSize(200, 100));
        QCOMPARE(QSettings().value("Notifications/LastNotificationReceived").toInt(), 7);
        // Nothing is left after ID 7, so the interval is seven days, counted from the advanced
        // clock: 11 March plus 7 is 18 March, which is kNotificationsDay plus 8.
        QCOMPARE(MPreferences::Current()->m_nextNotificationCheck, kNotificationsDay.addDays(8));
    }
}

void TestMNotificationsTask::fileFailures_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("logged");
    // Days until the next check: a file that does not exist waits seven days, as after a normal
    // run with nothing left, while the other failures are tried again after three.
    QTest::addColumn<int>("days");

    QTest::newRow("404") << Reply::Status(404) << "Error getting notification file - Content not found" << 7;
    QTest::newRow("time-out") << Reply::Text("<Notifications/>").Delayed(5000)
                              << "Error getting notification file - Timeout" << 3;
    // The number in the log is Qt's QNetworkReply error code, not the HTTP status: 401 is
    // InternalServerError.
    QTest::newRow("500") << Reply::Status(500) << "Error getting notification file - error 401" << 3;
    // Qt reports no error for a 201, hence code 0, yet the task accepts the answer no more than
    // the others.
    QTest::newRow("201, no network error") << Reply::Status(201, "<Notifications/>")
                                           << "Error getting notification file - error 0" << 3;
    // Code 5 is Qt's OperationCanceledError: the request ends at the redirect and does not go on
    // to the other host.
    QTest::newRow("redirect, not followed") << Reply::Redirect(302, "http://elsewhere.example/n.xml")
                                            << "Error getting notification file - error 5" << 3;
}

void TestMNotificationsTask::fileFailures()
{
    QFETCH(Reply, reply);
    QFETCH(QString, logged);
    QFETCH(int, days);
    MNetworkRequestHelper::SetLimitsSource(&tst_MNotificationsTask::QuickLimits);
    m_server->Route(kFile, reply);
    MNotificationsTask task;
    RunTask(&task);
    // Lines() is searched for a whole line, so the level mark "(I) " and the full text must match,
    // not just a part of it.
    QVERIFY2(m_log.Lines().contains("(I) " + logged), qPrintable(m_log.Lines().join('\n')));
    QCOMPARE(MPreferences::Current()->m_nextNotificationCheck, kNotificationsDay.addDays(days));
    QVERIFY(m_shown.isEmpty());
    // A single request shows that the task neither repeats the failed one nor goes on to a
    // picture.
    QCOMPARE(m_server->Requests().size(), 1);
}

void TestMNotificationsTask::noRequestPossible()
{
    FreshOnlineState(0);
    // Written again after the second FreshOnlineState(), in the same order as in init().
    QSettings().setValue("NotificationsHost", m_server->HttpHostAndPort());
    MNetworkRequestHelper::SetSslSupportCheck(&tst_MNotificationsTask::NoSslHere);
    MNotificationsTask task;
    // Started directly and not by RunTask(), which waits for a valid date or a file error, while
    // here the date is expected to stay null.
    task.start();
    // Lets the event loop run for a moment, so a request that was sent after all would reach the
    // server before the check.
    QTest::qWait(50);
    QVERIFY(m_server->Requests().isEmpty());
    // The date stays, so the next start tries again.
    QVERIFY(MPreferences::Current()->m_nextNotificationCheck.isNull());
    QVERIFY(m_shown.isEmpty());
}

void TestMNotificationsTask::xmlErrorKeepsWhatCameBefore()
{
    // The closing tag is cut off and a second notification is begun but broken off inside a tag.
    // Its ID 4 is above the stored 3 and lower than 5, so it would win if the unfinished element
    // were counted. Seeing 5 stored proves that it was dropped.
    QByteArray file = NotificationsFile({Notice(5, "/n/picture.png")});
    file.chop(QByteArray("</Notifications>\n").size());
    file += "  <Notification><ID>4</ID><Image";
    m_server->Route(kFile, Reply::Text(file));
    MNotificationsTask task;
    RunTask(&task);
    QCOMPARE(task.notifications().size(), 1);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(QSettings().value("Notifications/LastNotificationReceived").toInt(), 5);
    QCOMPARE(MPreferences::Current()->m_nextNotificationCheck, kNotificationsDay.addDays(7));
    QVERIFY(m_log.Contains("The notification file has an XML error"));
}

void TestMNotificationsTask::nothingEligible()
{
    // Two different reasons to be passed over: ID 3 is not above the last one received, and ID 9
    // is new but meant for another platform.
    m_server->Route(kFile, Reply::Text(NotificationsFile({Notice(3, "/n/picture.png"),
                                                          Notice(9, "/n/picture.png", {{"Platform", "mac"}})})));
    MNotificationsTask task;
    RunTask(&task);
    QVERIFY(task.notifications().isEmpty());
    QCOMPARE(m_server->Requests().size(), 1);
    QVERIFY(m_shown.isEmpty());
    QCOMPARE(MPreferences::Current()->m_nextNotificationCheck, kNotificationsDay.addDays(7));
}

void TestMNotificationsTask::imageFailures_data()
{
    QTest::addColumn<Reply>("picture");
    QTest::addColumn<QString>("logged");

    // A BMP header that declares 8000 x 8000 pixels, with nothing after it.
    QByteArray bmp(54, '\0');
    // BMP numbers are stored lowest byte first: 8000 is 0x1f40 and becomes 40 1f 00 00.
    auto put32 = [&bmp](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((v >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    // The 54 bytes are the 14-byte file header and the 40-byte info header. File size and start of
    // the pixels are therefore both 54, and width and height follow at 18 and 22.
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 8000);
    put32(22, 8000);
    // One colour plane and 24 bits per pixel. Both are 16-bit fields whose high byte stays 0 from
    // the fill.
    bmp[26] = 1;
    bmp[28] = 24;
    // A PNG whose header declares 20000 x 30000 pixels, its checksum right.
    QByteArray huge = NotificationPicture(QSize(20, 10));
    // PNG numbers are stored highest byte first: 20000 is 0x4e20 and becomes 00 00 4e 20.
    auto putBig32 = [&huge](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = char((v >> (8 * (3 - i))) & 0xff);
    };
    // After the 8-byte signature come the length and type of the header chunk, 4 bytes each, so
    // the width lies at 16 and the height at 20.
    putBig32(16, 20000);
    putBig32(20, 30000);
    // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right behind them at 29. It must be computed after both sizes are written, or the
    // picture could be refused for its checksum and not for its size.
    putBig32(29, Crc32(huge.mid(12, 17)));
    const QByteArray png = NotificationPicture(QSize(240, 120));
    // The body is a perfectly good picture, so only the status can be the reason for refusing it.
    QTest::newRow("error page with a picture") << Reply::Status(404, png) << "Error getting notification image";
    QTest::newRow("not a picture") << Reply::Text("<html>Sorry</html>", "text/html")
                                   << "The notification image is not shown: it is not a picture of a known size";
    QTest::newRow("empty") << Reply::Text("", "image/png") << "The notification image is not shown";
    // The connection closes after half of the bytes, which makes it a failed request and not a bad
    // picture.
    QTest::newRow("cut short") << Reply::Text(png, "image/png").ClosedAfter(png.size() / 2)
                               << "Error getting notification image";
    QTest::newRow("BMP declaring a huge size")
        << Reply::Text(bmp, "image/bmp")
        << "The notification image is not shown: it declares 8000 x 8000 pixels, more than 4096 a side";
    QTest::newRow("PNG declaring a huge size")
        << Reply::Text(huge, "image/png")
        << "The notification image is not shown: it declares 20000 x 30000 pixels, more than 4096 a side";
}

void TestMNotificationsTask::imageFailures()
{
    QFETCH(Reply, picture);
    QFETCH(QString, logged);
    m_server->Route("/n/picture.png", picture);
    m_server->Route(kFile, Reply::Text(NotificationsFile({Notice(5, "/n/picture.png")})));
    MNotificationsTask task;
    RunTask(&task);
    QVERIFY2(m_log.Contains(logged), qPrintable(m_log.Lines().join('\n')));
    QVERIFY(m_shown.isEmpty());
    // The same notification comes again at the next check.
    QCOMPARE(QSettings().value("Notifications/LastNotificationReceived").toInt(), 3);
}

void TestMNotificationsTask::normalImageAtRatioOne()
{
    // The choice between the two addresses depends on the screen, so the test says nothing at
    // another ratio.
    if (qApp->devicePixelRatio() != 1.0)
        QSKIP("runs at device pixel ratio 1");
    m_server->Route("/n/picture@2x.png", Reply::Text(NotificationPicture(QSize(480, 240)), "image/png"));
    m_server->Route(kFile, Reply::Text(NotificationsFile(
                               {Notice(5, "/n/picture.png", {{"Image2xResURL", Url("/n/picture@2x.png")}})})));
    MNotificationsTask task;
    RunTask(&task);
    QCOMPARE(m_server->RequestCount("/n/picture@2x.png"), 0);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().pictureSize, QSize(240, 120));
    QCOMPARE(m_shown.first().pixelRatio, 1.0);
}

void TestMNotificationsTask::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("eligible");
    // An ID of 0 means that no dialog is expected and the stored last ID stays at 3.
    QTest::addColumn<int>("shownId");
    QTest::addColumn<QString>("logged");

    // Well-formed as far as it goes and about ten times the limit, so it is the size that stops
    // it.
    QByteArray huge = "<Notifications>";
    while (huge.size() < 10 * 1024 * 1024)
        huge += "<Padding>the same line again and again</Padding>\n";
    QTest::newRow("10 MB") << huge << 0 << 0 << "The answer is larger than 1.0 MB";

    QByteArray binary;
    // Since 131 is odd, each run of 256 steps gives every byte value once, NUL included. The data
    // begins with 7, 138, 13 and is the same on each run.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 131 + 7) & 0xff);
    QTest::newRow("binary") << binary << 0 << 0 << "The notification file has an XML error";

    // The picture's address and code are known once the server runs.
    const QByteArray placeholderNotice =
        "<Notification><ID>5</ID><ImageURL>PICTURE_URL</ImageURL><hURL>PICTURE_CODE</hURL></Notification>";

    // 20000 levels of elements around the notification: its place makes no difference.
    const int levels = 20000;
    QByteArray deep = "<Notifications>";
    for (int i = 0; i < levels; ++i)
        deep += "<g>";
    deep += placeholderNotice;
    for (int i = 0; i < levels; ++i)
        deep += "</g>";
    deep += "</Notifications>";
    QTest::newRow("deeply nested") << deep << 1 << 5 << "Showing notification 5";

    // Each level opens two elements and closes none. No notification is ever complete, so none may
    // be counted.
    QByteArray unclosed = "<Notifications>";
    for (int i = 0; i < levels; ++i)
        unclosed += "<Notification><g>";
    QTest::newRow("deeply nested, never closed") << unclosed << 0 << 0 << "The notification file has an XML error";

    // Thousands of eligible notifications in any order: the lowest ID is shown.
    QList<QByteArray> many;
    // IDs run downwards from 4000 to 10, which makes 4000 - 10 + 1 = 3991 notifications with the
    // lowest one last. The whole list has to be searched to find it.
    for (int id = 4000; id >= 10; --id)
        many << "<Notification><ID>" + QByteArray::number(id) +
                    "</ID><ImageURL>PICTURE_URL</ImageURL><hURL>PICTURE_CODE</hURL></Notification>";
    QTest::newRow("thousands") << NotificationsFile(many) << 3991 << 10 << "Showing notification 10";

    QTest::newRow("names in lower case, text in CDATA")
        << QByteArray("<notifications><notification><id>6</id><imageurl><![CDATA[PICTURE_URL]]></imageurl>"
                      "<hurl>PICTURE_CODE</hurl><Title>ignored</Title></notification></notifications>")
        << 1 << 6 << "Showing notification 6";
}

void TestMNotificationsTask::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, eligible);
    QFETCH(int, shownId);
    QFETCH(QString, logged);
    const QString picture = Url("/n/picture.png");
    // The code is computed from the very address that is filled in, so the two fit each other
    // whatever port the server got. Rows without placeholders pass through unchanged.
    file.replace("PICTURE_URL", picture.toUtf8()).replace("PICTURE_CODE", UrlCheckCode(QUrl(picture)).toUtf8());
    m_server->Route(kFile, Reply::Text(file, "application/xml"));
    MNotificationsTask task;
    RunTask(&task);
    // Only the first 12 log lines go into the failure message, which keeps it readable for the
    // large files.
    QVERIFY2(m_log.Contains(logged), qPrintable(m_log.Lines().mid(0, 12).join('\n')));
    QCOMPARE(task.notifications().size(), eligible);
    QCOMPARE(m_shown.size(), shownId ? 1 : 0);
    QCOMPARE(QSettings().value("Notifications/LastNotificationReceived").toInt(), shownId ? shownId : 3);
}

void TestMNotificationsTask::clickOpensTheAddress()
{
    ScriptedBrowser browser;
    const QString click = "https://www.veskor-software.example/graph-paper";
    m_server->Route(kFile, Reply::Text(NotificationsFile({Notice(5, "/n/picture.png", {{"ClickURL", click}})})));
    // This test queues its own answer and does not use RunTask(), whose answers close the dialog
    // without a click on the picture.
    m_prompts->AnswerDialog([](QDialog* dialog) {
        auto* notice = qobject_cast<MNotificationsDlg*>(dialog);
        if (notice) {
            notice->show();
            QTest::mouseClick(notice->form()->imageLabel, Qt::LeftButton);
            SaveLookAt(notice, "notification.png");
        }
        return int(QDialog::Rejected);
    });
    MNotificationsTask task;
    task.start();
    QTRY_VERIFY_WITH_TIMEOUT(m_log.Contains("Showing notification 5"), 10000);
    // Comparing the whole list also catches a second opening of the address by the same click.
    QCOMPARE(browser.Opened(), QList<QUrl>{QUrl(click)});
}

WS_TEST_MAIN(TestMNotificationsTask)
#include "tst_MNotificationsTask.moc"

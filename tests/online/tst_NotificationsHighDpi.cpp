// Tests of the notifications at device pixel ratio 2: the double-resolution picture is fetched and shown at the
// size of the normal one; without one the normal picture is used.
#include "TestMain.h"
#include "LookAt.h"
#include "NotificationFixtures.h"
#include "OnlineFixtures.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"

#include "MNotificationsDlg.h"
#include "MNotificationsTask.h"
#include "ui_MNotificationsDlg.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

// Offers one notification whose picture exists on the server in two sizes, and varies whether the
// notifications file names the larger one. The scripted prompt stands in for the user: when the
// dialog comes up, it reads the pixel size, the ratio and the size hint of the picture, then
// rejects it. The request counts show which of the two pictures was fetched. The application must
// run at ratio 2, which initTestCase() checks first.
class TestNotificationsHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picture_data();
    void picture();
};

void TestNotificationsHighDpi::initTestCase()
{
    StartShellGlobals();
    // Run with QT_SCALE_FACTOR=2.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestNotificationsHighDpi::picture_data()
{
    QTest::addColumn<bool>("doubleGiven");
    QTest::newRow("double resolution given") << true;
    QTest::newRow("normal only") << false;
}

void TestNotificationsHighDpi::picture()
{
    QFETCH(bool, doubleGiven);
    FreshOnlineState(2);
    LocalTestServer server;
    ScriptedClock clock(QDateTime(QDate(2026, 3, 10), QTime(8, 0)));
    RunningVersion version("2.49");
    QSettings().setValue("NotificationsHost", server.HttpHostAndPort());
    server.Route("/n/a.png", LocalTestServer::Reply::Text(NotificationPicture(QSize(240, 120)), "image/png"));
    // Served in both rows, so in the second one it is left alone because the file does not name
    // it, not because it is missing.
    server.Route("/n/a@2x.png", LocalTestServer::Reply::Text(NotificationPicture(QSize(480, 240)), "image/png"));
    NotificationFields fields{{"ID", "5"}, {"ImageURL", server.HttpUrl("/n/a.png").toString()}};
    if (doubleGiven)
        fields << qMakePair(QString("Image2xResURL"), server.HttpUrl("/n/a@2x.png").toString());
    server.Route("/notifications/notifications.xml",
                 LocalTestServer::Reply::Text(NotificationsFile({NotificationElement(fields)})));
    ScriptedPrompts prompts;
    QSize pixels;
    qreal ratio = 0;
    QSize shownAt;
    // The answer is set before the task starts, and the variables it fills are declared before it
    // because it holds references to them.
    prompts.AnswerDialog([&](QDialog* dialog) {
        auto* notice = qobject_cast<MNotificationsDlg*>(dialog);
        if (notice) {
            const QPixmap picture = notice->form()->imageLabel->pixmap(Qt::ReturnByValue);
            pixels = picture.size();
            ratio = picture.devicePixelRatio();
            shownAt = notice->form()->imageLabel->sizeHint();
            if (ratio == 2.0) {
                notice->show();
                SaveLookAt(notice, "notification-ratio-2.png");
            }
        }
        return int(QDialog::Rejected);
    });
    LogLines log;
    MNotificationsTask task;
    task.start();
    QTRY_VERIFY_WITH_TIMEOUT(log.Contains("Showing notification 5"), 10000);
    QCOMPARE(server.RequestCount("/n/a@2x.png"), doubleGiven ? 1 : 0);
    QCOMPARE(server.RequestCount("/n/a.png"), doubleGiven ? 0 : 1);
    QCOMPARE(pixels, doubleGiven ? QSize(480, 240) : QSize(240, 120));
    QCOMPARE(ratio, doubleGiven ? 2.0 : 1.0);
    // The same in both rows: 480 x 240 pixels at ratio 2 take up 240 x 120, just like the normal
    // picture at ratio 1.
    QCOMPARE(shownAt, QSize(240, 120));
}

WS_TEST_MAIN(TestNotificationsHighDpi)
#include "tst_NotificationsHighDpi.moc"

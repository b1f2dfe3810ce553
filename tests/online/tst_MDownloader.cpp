// Tests of the download dialog on the local server: delays, automatic closing, Cancel, SSL and authentication.
#include "TestMain.h"
#include "OnlineFixtures.h"
#include "LookAt.h"
#include "ScriptedClock.h"

#include "MDownloader.h"
#include "ui_MDownloader.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace tst_MDownloader {

// While it lives, looks every few milliseconds whether the downloader is up as the modal dialog, and acts
// on it as a user would: Cancel once it shows, or OK once the transfer has ended.
class DownloaderUser : public QObject
{
public:
    enum class Act { Nothing, Cancel, OkWhenFinished };

    // Keeps a plain pointer that the timer uses, so the dialog must outlive this object. The tests
    // declare it after the dialog, and it is therefore destroyed first.
    DownloaderUser(MDownloader* dialog, Act act)
        : m_dialog(dialog)
        , m_act(act)
    {
        // exec() blocks the test but runs an event loop of its own, and there this timer still
        // fires. That is how the dialog can be clicked while the test waits for it.
        connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(5);
    }

    bool Shown() const { return m_shown; }
    // What the finished dialog showed when OK was clicked: OK visible, Cancel hidden.
    bool ButtonsSwapped() const { return m_buttonsSwapped; }

private:
    void Look()
    {
        // True of a dialog that was not brought up yet or never is, so m_shown stays false when
        // exec() ends without showing it.
        if (QApplication::activeModalWidget() != m_dialog)
            return;
        m_shown = true;
        Ui::MDownloader* ui = m_dialog->form();
        if (m_act == Act::Cancel && ui->cancelButton->isVisible()) {
            QTest::mouseClick(ui->cancelButton, Qt::LeftButton);
            // Each act is done once; later ticks then only look.
            m_act = Act::Nothing;
        } else if (m_act == Act::OkWhenFinished && m_dialog->isFinished()) {
            // Read before the click, since OK closes the dialog and would leave both buttons
            // hidden.
            m_buttonsSwapped = ui->okButton->isVisible() && !ui->cancelButton->isVisible();
            QTest::mouseClick(ui->okButton, Qt::LeftButton);
            m_act = Act::Nothing;
        }
    }

    MDownloader* m_dialog;
    Act m_act;
    QTimer m_timer;
    bool m_shown = false;
    bool m_buttonsSwapped = false;
};

} // namespace tst_MDownloader

using namespace tst_MDownloader;

class TestMDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void delayCloseAndOutcome_data();
    void delayCloseAndOutcome();
    void cancel();
    void sslError();
    void authenticationChallenge();
    void limitStopShowsWhy();
    void progressTexts();
    void finishedBeforeExec();
    void lookAtStates();

private:
    std::unique_ptr<LocalTestServer> m_server;
};

void TestMDownloader::initTestCase()
{
    StartShellGlobals();
}

void TestMDownloader::init()
{
    FreshOnlineState(2);
    // A new server for each test, so that its routes and the count of its requests start empty.
    m_server.reset(new LocalTestServer);
}

void TestMDownloader::cleanup()
{
    m_server.reset();
}

void TestMDownloader::delayCloseAndOutcome_data()
{
    QTest::addColumn<int>("showDelay");
    QTest::addColumn<int>("serverDelay");
    QTest::addColumn<bool>("closeWhenDone");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("shown");

    for (bool success : {true, false}) {
        const char* outcome = success ? "succeeds" : "fails";
        for (bool close : {true, false}) {
            const char* closing = close ? "closes itself" : "waits for OK";
            // Four timings, each with both closings and both outcomes, make 16 rows. Here the
            // answer comes 1700 ms before the dialog would show, so it stays hidden. That also
            // holds for "waits for OK": a dialog nobody saw must not wait for a click.
            QTest::newRow(qPrintable(QString("2000, answer in 300 ms, %1, %2").arg(closing, outcome)))
                << 2000 << 300 << close << success << false;
            QTest::newRow(qPrintable(QString("0: shown at once, %1, %2").arg(closing, outcome)))
                << 0 << 300 << close << success << true;
            // The dialog comes up at 200 ms, some 600 ms before the answer.
            QTest::newRow(qPrintable(QString("200, answer in 800 ms: shown late, %1, %2").arg(closing, outcome)))
                << 200 << 800 << close << success << true;
            QTest::newRow(qPrintable(QString("negative: never shown, %1, %2").arg(closing, outcome)))
                << -1 << 300 << close << success << false;
        }
    }
}

void TestMDownloader::delayCloseAndOutcome()
{
    QFETCH(int, showDelay);
    QFETCH(int, serverDelay);
    QFETCH(bool, closeWhenDone);
    QFETCH(bool, success);
    QFETCH(bool, shown);
    m_server->Route("/file", success ? LocalTestServer::Reply::Text("contents").Delayed(serverDelay)
                                     : LocalTestServer::Reply::Status(404, "gone").Delayed(serverDelay));
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/file"));
    MDownloader dialog(reply.get());
    dialog.closeWhenDone = closeWhenDone;
    dialog.showDelay = showDelay;
    // Used in every row, but needed where the dialog is shown and does not close itself: without
    // the click on OK, exec() would not return there.
    DownloaderUser user(&dialog, DownloaderUser::Act::OkWhenFinished);
    const int result = dialog.exec();
    // The result tells how the transfer went, not how the dialog was closed: a click on OK after a
    // failure still gives 0.
    QCOMPARE(result, success ? 1 : 0);
    QCOMPARE(user.Shown(), shown);
    QVERIFY(dialog.isFinished());
    QCOMPARE(dialog.form()->status->text(), success ? QString("Done") : QString("Error"));
    QCOMPARE(dialog.form()->details->text(), success ? QString() : QString("Content not found"));
    // Limited to the rows that need the click. A dialog that closes itself may be gone before the
    // timer looks again.
    if (shown && !closeWhenDone)
        QVERIFY(user.ButtonsSwapped());
    // The dialog never deletes the reply.
    QVERIFY(reply->isFinished());
}

void TestMDownloader::cancel()
{
    m_server->Route("/slow", LocalTestServer::Reply::Text("late").Delayed(20000));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Feedback);
    request.url = m_server->HttpUrl("/slow");
    request.addQueryItem("b", QString(5000, 'm'));
    std::unique_ptr<QNetworkReply> reply(request.post());
    // showDelay keeps its default here. The dialog has to come up by itself before Cancel can be
    // clicked.
    MDownloader dialog(reply.get());
    DownloaderUser user(&dialog, DownloaderUser::Act::Cancel);
    QElapsedTimer watch;
    watch.start();
    QCOMPARE(dialog.exec(), 0);
    // The server would answer after 20 seconds, so an end within 10 can only come from Cancel.
    QVERIFY(watch.elapsed() < 10000);
    QCOMPARE(dialog.form()->status->text(), QString("Error"));
    QCOMPARE(dialog.form()->details->text(), QString("Operation canceled"));
    // The error QNetworkReply reports after abort(): Cancel stopped the transfer itself and did
    // not merely close the dialog.
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
}

void TestMDownloader::sslError()
{
    if (!m_server->HasHttps())
        QSKIP(qPrintable(LocalTestServer::CertificateProblem()));
    // Replaces the choice 2 set by init(). With 0 the helper must use https for an address written
    // with http, which useHttps() confirms below. Otherwise plain HTTP would be sent to the TLS
    // port.
    FreshOnlineState(0);
    m_server->Route("/secure", LocalTestServer::Reply::Text("never"));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    request.url = QUrl("http://" + m_server->HttpsHostAndPort() + "/secure");
    QVERIFY(request.useHttps());
    std::unique_ptr<QNetworkReply> reply(request.get());
    MDownloader dialog(reply.get());
    dialog.closeWhenDone = false;
    dialog.showDelay = -1;
    QString sslStatus;
    QString sslDetails;
    // Connected after the dialog: sees what its own slot showed.
    connect(reply.get(), &QNetworkReply::sslErrors, this, [&] {
        // The texts are copied while the signal is handled, because the end of the reply soon
        // replaces them with "Error" and "SSL handshake failed".
        sslStatus = dialog.form()->status->text();
        sslDetails = dialog.form()->details->text();
    });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(sslStatus, QString("SSL Error"));
    // OpenSSL spells this message with a blank or with a hyphen, depending on its version.
    QVERIFY2(sslDetails.contains("self signed", Qt::CaseInsensitive) || sslDetails.contains("self-signed"),
             qPrintable(sslDetails));
    QCOMPARE(dialog.form()->status->text(), QString("Error"));
    QCOMPARE(dialog.form()->details->text(), QString("SSL handshake failed"));
    // The handshake fails before any HTTP is sent, so the server has no request to record.
    QCOMPARE(m_server->Requests().size(), 0);
    QVERIFY(dialog.form()->okButton->isVisibleTo(&dialog));
    QVERIFY(!dialog.form()->cancelButton->isVisibleTo(&dialog));
    dialog.show();
    QVERIFY(!SaveLookAt(&dialog, "downloader-ssl-error.png").isEmpty());
}

void TestMDownloader::authenticationChallenge()
{
    m_server->Route("/private", LocalTestServer::Reply::Challenge());
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/private"));
    MDownloader dialog(reply.get());
    dialog.showDelay = -1;
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.form()->status->text(), QString("Error"));
    QCOMPARE(dialog.form()->details->text(), QString("Authentication required"));
    // No credentials were made up: one request, without any.
    QCOMPARE(m_server->Requests().size(), 1);
    QVERIFY(!m_server->Requests().first().HasHeader("Authorization"));
}

void TestMDownloader::limitStopShowsWhy()
{
    m_server->Route("/stalled", LocalTestServer::Reply::Text("late").Delayed(20000));
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Feedback);
    request.url = m_server->HttpUrl("/stalled");
    // Far below the server's 20 seconds, so the limit ends the transfer. The dialog must show it
    // in seconds, 300 ms as 0.3, and not the "Operation canceled" that a click on Cancel gives.
    request.limits.timeLimitMs = 300;
    std::unique_ptr<QNetworkReply> reply(request.get());
    MDownloader dialog(reply.get());
    dialog.showDelay = -1;
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.form()->details->text(), QString("No complete answer within 0.3 seconds"));
}

void TestMDownloader::progressTexts()
{
    // There is no reply in this test: the slots are called by hand and time moves only through the
    // clock, which makes the rate exact.
    ScriptedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    MDownloader dialog(nullptr);
    Ui::MDownloader* ui = dialog.form();
    QCOMPARE(ui->status->text(), QString("Connecting..."));
    QCOMPARE(ui->details->text(), QString());
    // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a share.
    QCOMPARE(ui->progressBar->maximum(), 0);
    QVERIFY(!ui->okButton->isVisibleTo(&dialog));

    // The watcher's samples come first; one sample gives no rate yet.
    MNetworkReplyInfo& info = const_cast<MNetworkReplyInfo&>(dialog.info());
    info.replyMetaDataChanged();
    info.replyDownloadProgress(0, 2 * 1024 * 1024);
    dialog.replyDownloadProgress(0, 2 * 1024 * 1024);
    // 512 KB arrive in this one second, hence 512.0 KB/s; of 2 MB they are 25%.
    clock.Advance(1000);
    info.replyDownloadProgress(512 * 1024, 2 * 1024 * 1024);
    dialog.replyDownloadProgress(512 * 1024, 2 * 1024 * 1024);
    QCOMPARE(ui->status->text(), QString("Downloading..."));
    QCOMPARE(ui->details->text(), QString("512.0 KB / 2.0 MB (25%) at 512.0 KB/s"));
    QCOMPARE(ui->progressBar->maximum(), 2 * 1024 * 1024);
    QCOMPARE(ui->progressBar->value(), 512 * 1024);
    dialog.show();
    QVERIFY(!SaveLookAt(&dialog, "downloader-downloading.png").isEmpty());
    dialog.hide();

    // Qt reports -1 when the total size is unknown. The percentage and the total disappear and the
    // bar turns busy again.
    dialog.replyDownloadProgress(512 * 1024, -1);
    QCOMPARE(ui->details->text(), QString("512.0 KB at 512.0 KB/s"));
    QCOMPARE(ui->progressBar->maximum(), 0);

    dialog.replyUploadProgress(3000, 6000);
    QCOMPARE(ui->status->text(), QString("Sending request..."));
    // 3000 / 1024 is 2.93 and 6000 / 1024 is 5.86, rounded to one decimal. The rate is still that
    // of the download, because info was given no new sample.
    QCOMPARE(ui->details->text(), QString("2.9 KB / 5.9 KB (50%) at 512.0 KB/s"));

    // Sizes beyond the bar's int range still show in proportion.
    dialog.setProgress(qint64(6) << 30, qint64(8) << 30);
    QVERIFY(ui->progressBar->maximum() > 0);
    QCOMPARE(double(ui->progressBar->value()) / ui->progressBar->maximum(), 0.75);
}

void TestMDownloader::finishedBeforeExec()
{
    m_server->Route("/quick", LocalTestServer::Reply::Text("quick"));
    std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl("/quick"));
    QVERIFY(WaitForFinished(reply.get()));
    // Made after the end: it sees no more signals, yet exec must not wait for them.
    MDownloader dialog(reply.get());
    dialog.showDelay = -1;
    QCOMPARE(dialog.exec(), 1);
    // Without a reply there is nothing to wait for: exec() must return 0 with the status "Error",
    // although a delay of 0 asks to show the dialog at once.
    MDownloader none(nullptr);
    none.showDelay = 0;
    QCOMPARE(none.exec(), 0);
    QCOMPARE(none.form()->status->text(), QString("Error"));
}

void TestMDownloader::lookAtStates()
{
    MDownloader connecting(nullptr);
    connecting.show();
    QVERIFY(!SaveLookAt(&connecting, "downloader-connecting.png").isEmpty());

    m_server->Route("/ok", LocalTestServer::Reply::Text("fine"));
    m_server->Route("/missing", LocalTestServer::Reply::Status(404));
    for (const QString& path : {QString("/ok"), QString("/missing")}) {
        std::unique_ptr<QNetworkReply> reply = StartGet(m_server->HttpUrl(path));
        MDownloader dialog(reply.get());
        dialog.closeWhenDone = false;
        // Keeps exec() from showing the dialog, so it returns at the end of the transfer although
        // closeWhenDone is false. The dialog is shown afterwards only for the picture.
        dialog.showDelay = -1;
        dialog.exec();
        dialog.show();
        QVERIFY(!SaveLookAt(&dialog, path == "/ok" ? "downloader-done.png" : "downloader-error.png").isEmpty());
    }
}

WS_TEST_MAIN(TestMDownloader)
#include "tst_MDownloader.moc"

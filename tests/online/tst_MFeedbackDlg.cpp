// Tests of the feedback dialog on the local server: Send, the address question, the exact post, failures.
#include "TestMain.h"
#include "OnlineFixtures.h"
#include "LookAt.h"
#include "ScriptedPrompts.h"
#include "ScriptedSystemFacts.h"

#include "InstallOnlineServices.h"
#include "MFeedbackDlg.h"
#include "MSuppliedDialogs.h"
#include "OnlineHosts.h"
#include "ProgramInfo.h"
#include "SystemDescriptionText.h"
#include "ui_MFeedbackDlg.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace tst_MFeedbackDlg {

const char* const kScript = "/auto-scripts/auth/feedback.cgi";

// The expected texts take the version from the running program, so a new version number needs no
// edit in these tests.
QString VersionText()
{
    return ProgramInfo::Current()->m_version.print(2).ToQString();
}

QString ProductName()
{
    return ProgramInfo::Current()->m_productName.ToQString();
}

} // namespace tst_MFeedbackDlg

using namespace tst_MFeedbackDlg;

// Tests drive the real dialog through the widgets of form() and then compare two sides: what the
// dialog shows (result, visibility, kept text) and what the local server recorded. The "WebHost"
// setting ties the two together, as the dialog builds its URL from it. System facts and message
// boxes are scripted, so no outcome depends on the machine or waits for a person.
class TestMFeedbackDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void sendFromSixCharacters();
    void systemInformation_data();
    void systemInformation();
    void addressQuestion_data();
    void addressQuestion();
    void exactPost_data();
    void exactPost();
    void slowPostShowsTheDownloadDialog();
    void failureKeepsTheDialog_data();
    void failureKeepsTheDialog();
    void webHostSetting_data();
    void webHostSetting();
    void hookRunsTheDialog();
    void lookAtIt();

private:
    // Types the message, clicks Send with the prompts given, and returns once the handler is done.
    void Send(MFeedbackDlg& dialog, const QString& message);

    // Replaced by init() before each data row. A test may also reset it early to play a server
    // that is gone.
    std::unique_ptr<LocalTestServer> m_server;
};

void TestMFeedbackDlg::initTestCase()
{
    StartShellGlobals();
}

// Qt Test runs this before each data row, so no request recorded for one row counts in the next.
// The server must exist before its host and port can go into the setting, and the setting is
// written after FreshOnlineState, the order exactPost repeats.
void TestMFeedbackDlg::init()
{
    FreshOnlineState(2);
    m_server.reset(new LocalTestServer);
    QSettings().setValue("WebHost", m_server->HttpHostAndPort());
    m_server->Route(kScript, LocalTestServer::Reply::Text("Thank you"));
}

// Runs after a failed row too. The SSL check is static and outlives the test that set it, so
// without this reset the "no ssl" row would make later tests believe there is no SSL.
void TestMFeedbackDlg::cleanup()
{
    m_server.reset();
    MNetworkRequestHelper::SetSslSupportCheck(nullptr);
}

void TestMFeedbackDlg::Send(MFeedbackDlg& dialog, const QString& message)
{
    dialog.form()->message->setPlainText(message);
    // A click on a disabled button does nothing, so a message under six units would otherwise show
    // up later as a puzzling missing request.
    QVERIFY(dialog.form()->sendButton->isEnabled());
    QTest::mouseClick(dialog.form()->sendButton, Qt::LeftButton);
}

void TestMFeedbackDlg::form()
{
    // Comes before the dialog, so that the text the dialog fills in and the systemInformation()
    // call below read the same scripted facts.
    ScriptedSystemFacts facts;
    MFeedbackDlg dialog;
    Ui::MFeedbackDlg* ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QString("Send Feedback"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(ui->includeSysInfo->isChecked());
    QVERIFY(ui->extraInfo->isReadOnly());
    QCOMPARE(ui->extraInfo->toPlainText(), MFeedbackDlg::systemInformation());
    // With rich text off, pasted formatting is dropped and the box holds just what toPlainText()
    // will return.
    QVERIFY(!ui->message->acceptRichText());
    QCOMPARE(ui->message->placeholderText(), QString("Love your software guys!  Keep up the great work."));
    QVERIFY(!ui->sendButton->isEnabled());
    // Cancel closes with 0 and sends nothing.
    dialog.show();
    // Long enough to enable Send, so the empty request list below is due to Cancel and not to a
    // message too short to send.
    ui->message->setPlainText("A message long enough");
    QTest::mouseClick(ui->cancelButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_server->Requests().size(), 0);
}

void TestMFeedbackDlg::sendFromSixCharacters()
{
    ScriptedSystemFacts facts;
    MFeedbackDlg dialog;
    dialog.show();
    QTextEdit* message = dialog.form()->message;
    // Five units leave Send off, the sixth turns it on, and the Backspace shows that the check
    // also runs when the text shrinks.
    QTest::keyClicks(message, "Great");
    QVERIFY(!dialog.form()->sendButton->isEnabled());
    QTest::keyClicks(message, "!");
    QVERIFY(dialog.form()->sendButton->isEnabled());
    QTest::keyClick(message, Qt::Key_Backspace);
    QVERIFY(!dialog.form()->sendButton->isEnabled());
    // UTF-16 units are counted.
    message->setPlainText(QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"));
    // Three emoji of two UTF-16 units each make 6, which is enough although a reader sees three
    // characters.
    QVERIFY(dialog.form()->sendButton->isEnabled());
}

void TestMFeedbackDlg::systemInformation_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QStringList>("lines");
    const QString first = ProductName() + " -  (Version " + VersionText() + ")";
    QTest::newRow("one screen, a printer")
        << 1 << "Fennick PageMaster 450"
        << QStringList{first, SystemDescriptionText(), "Screen resolution: 1920 x 1080",
                       "Default printer: Fennick PageMaster 450"};
    // The "Num screens" line appears with two screens and is left out with one. The printer line
    // stays even without a printer, ending after the colon and blank.
    QTest::newRow("two screens, no printer")
        << 2 << ""
        << QStringList{first, SystemDescriptionText(), "Screen resolution: 1920 x 1080", "Num screens: 2",
                       "Default printer: "};
}

void TestMFeedbackDlg::systemInformation()
{
    QFETCH(int, screens);
    QFETCH(QString, printer);
    QFETCH(QStringList, lines);
    ScriptedSystemFacts facts(QSize(1920, 1080), screens, printer);
    QCOMPARE(MFeedbackDlg::systemInformation(), lines.join('\n'));
    QCOMPARE(MFeedbackDlg::operatingSystemText(), SystemDescriptionText());
}

void TestMFeedbackDlg::addressQuestion_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("sent");

    // NoButton is a filler here: with asked false, the test queues no answer at all.
    QTest::newRow("an address: no question") << "Reply to sam@school.example please" << int(QMessageBox::NoButton)
                                             << false << true;
    // An @ with blanks around it does not count as an address, so the question still comes.
    QTest::newRow("no address, Yes sends") << "meet me @ noon" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no address, No keeps it") << "No address in here" << int(QMessageBox::No) << true << false;
    QTest::newRow("no address, Cancel keeps it") << "No address in here" << int(QMessageBox::Cancel) << true
                                                 << false;
}

void TestMFeedbackDlg::addressQuestion()
{
    QFETCH(QString, message);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, sent);
    ScriptedSystemFacts facts;
    ScriptedPrompts prompts;
    // The answer must be queued before Send, because the click runs the handler, question
    // included, before it returns.
    if (asked)
        prompts.AnswerButton(QMessageBox::StandardButton(answer));
    MFeedbackDlg dialog;
    dialog.show();
    Send(dialog, message);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(prompts.Seen().first().kind, QString("question"));
        QCOMPARE(prompts.Seen().first().title, QString("No Email Address"));
        QCOMPARE(prompts.Seen().first().text,
                 QString("You did not include an email address.  We will have no way to reply to your feedback."
                         "\n\nSend the message anyway?"));
    }
    QCOMPARE(m_server->RequestCount(kScript), sent ? 1 : 0);
    // Sending closes the dialog with result 1; No and Cancel leave it open with result 0. The
    // message text survives in both cases.
    QCOMPARE(dialog.isVisible(), !sent);
    QCOMPARE(dialog.result(), sent ? 1 : 0);
    QCOMPARE(dialog.form()->message->toPlainText(), message);
}

void TestMFeedbackDlg::exactPost_data()
{
    QTest::addColumn<bool>("includeFacts");
    QTest::addColumn<bool>("https");
    QTest::newRow("with the system facts") << true << false;
    QTest::newRow("the message alone") << false << false;
    QTest::newRow("over https") << true << true;
}

void TestMFeedbackDlg::exactPost()
{
    QFETCH(bool, includeFacts);
    QFETCH(bool, https);
    // This row repeats the setup of init() for https: fresh state first, then the certificate,
    // then "WebHost" with the https port. Without a usable certificate QSKIP leaves out this row
    // alone, and the two http rows still count.
    if (https) {
        if (!m_server->HasHttps())
            QSKIP(qPrintable(LocalTestServer::CertificateProblem()));
        FreshOnlineState(0);
        m_server->TrustCertificate(true);
        QSettings().setValue("WebHost", m_server->HttpsHostAndPort());
    }
    ScriptedSystemFacts facts(QSize(2560, 1440), 1, "Fennick PageMaster 450");
    // Chosen to break a careless form encoding: a raw & would end the field, a raw + would decode
    // to a blank, % would start an escape, and the dash takes three UTF-8 bytes. The address keeps
    // the question about a missing one away, as no prompt is scripted here.
    const QString message = QString::fromUtf8("Hi & thanks!\nThe C++ line: a=b; 50% \xE2\x80\x94 sam@school.example");
    MFeedbackDlg dialog;
    dialog.show();
    dialog.form()->includeSysInfo->setChecked(includeFacts);
    Send(dialog, message);
    QCOMPARE(dialog.result(), 1);
    // Counts requests to any path, so an extra fetch beside the post would fail the test.
    QCOMPARE(m_server->Requests().size(), 1);
    const LocalTestServer::Request& r = m_server->Requests().first();
    QCOMPARE(r.tls, https);
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QString(kScript));
    QCOMPARE(QString::fromUtf8(r.HeaderValue("User-Agent")),
             "Veskor Software LLC Customer Feedback Agent for " + ProductName() + " ( v" + VersionText() + " )");
    QCOMPARE(r.HeaderValue("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Pins the order of the fields and shows that a is sent empty rather than left out.
    QVERIFY(r.body.startsWith("a=&b="));
    QCOMPARE(FormField(r.body, "a"), QString(""));
    // Built by hand instead of through systemInformation(), so an error there cannot hide by
    // appearing on both sides. With one screen there is no "Num screens" line.
    const QString facts2 = QStringList{ProductName() + " -  (Version " + VersionText() + ")", SystemDescriptionText(),
                                       "Screen resolution: 2560 x 1440",
                                       "Default printer: Fennick PageMaster 450"}
                               .join('\n');
    // The dashes and the blank line belong to the facts: without them the field holds the bare
    // message.
    const QString expected =
        includeFacts ? facts2 + "\n---------------------------------------------------\n\n" + message : message;
    QCOMPARE(FormField(r.body, "b"), expected);
}

void TestMFeedbackDlg::slowPostShowsTheDownloadDialog()
{
    ScriptedSystemFacts facts;
    // The answer is held back for 2.6 s, which keeps the post running long enough for the progress
    // dialog to come up.
    m_server->Route(kScript, LocalTestServer::Reply::Text("Thank you").Delayed(2600));
    MFeedbackDlg dialog;
    dialog.show();
    QString seen;
    QTimer look;
    // Send() blocks until the post is over, so the look happens from a timer that fires in the
    // event loop running meanwhile. The name is stored only while some modal widget is active, so
    // the last one seen is still there after it has closed.
    connect(&look, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget())
            seen = modal->objectName();
    });
    look.start(20);
    Send(dialog, "Reply to sam@school.example please");
    QCOMPARE(seen, QString("MDownloader"));
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestMFeedbackDlg::failureKeepsTheDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("why");
    // 401 is Qt's own error number for an HTTP 500 answer, not an HTTP status.
    // MNetworkReplyInfo::errorText has no wording for it and gives the number.
    QTest::newRow("server error") << "500" << "Unknown error code (401)";
    QTest::newRow("no server") << "closed" << "Connection refused";
    QTest::newRow("redirected") << "redirect" << "The server redirects to 'http://elsewhere.example/', which is not followed";
    QTest::newRow("no SSL") << "no ssl" << "no secure connection could be made";
}

void TestMFeedbackDlg::failureKeepsTheDialog()
{
    QFETCH(QString, how);
    QFETCH(QString, why);
    ScriptedSystemFacts facts;
    if (how == "500")
        m_server->Route(kScript, LocalTestServer::Reply::Status(500, "broken"));
    else if (how == "redirect")
        m_server->Route(kScript, LocalTestServer::Reply::Redirect(302, "http://elsewhere.example/"));
    else if (how == "closed")
        m_server.reset();
    else if (how == "no ssl") {
        // Uses the same 0 that exactPost passes to FreshOnlineState for its https row. The plain
        // http server is still up, so the row also shows that the dialog reports the failure
        // instead of falling back to it.
        MPreferences::Current()->m_useHttps = 0;
        MNetworkRequestHelper::SetSslSupportCheck([] { return false; });
    }
    LogLines log;
    ScriptedPrompts prompts;
    prompts.AnswerButton(QMessageBox::Ok);
    MFeedbackDlg dialog;
    dialog.show();
    // Holds an address, so the one prompt expected is the warning and the single queued Ok goes to
    // it.
    const QString message = "Reply to sam@school.example: the graph is upside down.";
    Send(dialog, message);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("warning"));
    QCOMPARE(prompts.Seen().first().title, QString("Feedback Not Sent"));
    QCOMPARE(prompts.Seen().first().text, "Your message could not be sent: " + why +
                                              ".\n\nIt is still here, so you can try again later.");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.form()->message->toPlainText(), message);
    QVERIFY(log.Contains("Feedback not sent: " + why));
}

void TestMFeedbackDlg::webHostSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("host");
    const QString fallback = "www.veskor-software.example";
    QTest::newRow("absent") << "" << fallback;
    QTest::newRow("a host") << "feedback.example" << "feedback.example";
    QTest::newRow("a host and port, upper case") << "127.0.0.1:8080" << "127.0.0.1:8080";
    // Host names are compared in lower case, so the setting is normalized rather than refused.
    QTest::newRow("upper case") << "WWW.Example.ORG" << "www.example.org";
    // From here on the whole setting is dropped for the fallback; no usable part is cut out of it.
    // Each of these values would change the meaning of the URL put together from it, as a path,
    // user info, query, fragment or scheme does. The port 99999 is above the largest, 65535.
    QTest::newRow("a path") << "evil.example/x" << fallback;
    QTest::newRow("user info") << "me@evil.example" << fallback;
    QTest::newRow("a query") << "evil.example?x" << fallback;
    QTest::newRow("a fragment") << "evil.example#x" << fallback;
    QTest::newRow("a scheme") << "https://evil.example" << fallback;
    QTest::newRow("a blank inside") << "evil example" << fallback;
    QTest::newRow("port out of range") << "evil.example:99999" << fallback;
}

void TestMFeedbackDlg::webHostSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, host);
    QSettings settings;
    // init() has already written "WebHost", so the absent case needs the key removed.
    if (setting.isEmpty())
        settings.remove("WebHost");
    else
        settings.setValue("WebHost", setting);
    QCOMPARE(WebHost(), host);
    QCOMPARE(MFeedbackDlg::FeedbackUrl(), "http://" + host + kScript);
}

void TestMFeedbackDlg::hookRunsTheDialog()
{
    ScriptedSystemFacts facts;
    // Cleared first, so the comparison below proves that InstallOnlineServices() sets the hook and
    // not that an earlier call did.
    MSuppliedDialogs::Current().runFeedbackDlg = nullptr;
    InstallOnlineServices();
    QVERIFY(MSuppliedDialogs::Current().runFeedbackDlg == &RunFeedbackDialog);
    ScriptedPrompts prompts;
    // Queued before the hook runs, since a modal dialog would otherwise wait for a user.
    prompts.AnswerDialog(0);
    QWidget parent;
    MSuppliedDialogs::Current().runFeedbackDlg(&parent);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().text, QString("MFeedbackDlg"));
    QCOMPARE(prompts.Seen().first().title, QString("Send Feedback"));
}

void TestMFeedbackDlg::lookAtIt()
{
    ScriptedSystemFacts facts(QSize(3840, 1080), 2, "Fennick PageMaster 450");
    MFeedbackDlg dialog;
    dialog.show();
    // The window must be on screen before its picture is taken. No pixels are compared: the test
    // asks just that both pictures, empty and filled in, get saved.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!SaveLookAt(&dialog, "feedback-empty.png").isEmpty());
    dialog.form()->message->setPlainText("The limits worksheet prints well.  Could the answer key show the "
                                         "steps too?\n\nsam@school.example");
    QVERIFY(!SaveLookAt(&dialog, "feedback-written.png").isEmpty());
}

WS_TEST_MAIN(TestMFeedbackDlg)
#include "tst_MFeedbackDlg.moc"

// Tests of the proxy dialog: its two forms, what OK stores and applies, the password's place, the local proxy.
#include "TestMain.h"
#include "OnlineFixtures.h"
#include "LookAt.h"
#include "ScriptedPrompts.h"
#include "ScriptedSecretStore.h"
#include "ScriptedSystemProxy.h"

#include "InstallOnlineServices.h"
#include "MConfigureProxy.h"
#include "MConfigureProxyHook.h"
#include "MNetworkReplyInfo.h"
#include "ui_MConfigureProxy.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

namespace tst_MConfigureProxy {

// Serves both as the proxy the scripted system reports and as the one expected on the access
// manager once "useSystem" is applied.
const QNetworkProxy kSystemHttp(QNetworkProxy::HttpProxy, "sys.example", 8080);

// The settings file as it lies on disk.
QByteArray SettingsFileBytes()
{
    QSettings settings;
    // Changes made through other QSettings objects may still be held in memory. sync() writes them
    // out first, so that the bytes read below are current.
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the keys directly, past the dialog, so that a test can also plant values out of range,
// such as port 70000 or type 7. The choice 2 stands for the manual proxy; 0 is none and 1 the
// system's.
void StoreManualProxy(const QString& host, int port, int type, const QString& user)
{
    QSettings settings;
    settings.setValue("Proxy/ProxyChoice", 2);
    settings.setValue("Proxy/HostName", host);
    settings.setValue("Proxy/Port", port);
    settings.setValue("Proxy/Type", type);
    settings.setValue("Proxy/UserName", user);
}

struct Manual
{
    QString host;
    // Kept as text because it is typed into a line edit, which lets a test enter "abc" or "70000".
    QString port;
    int type; // 0 SOCKS5, 1 HTTP
    QString user;
    QString password;
};

// Answers the next proxy dialog as a user would: the choice made, the manual fields filled in, then the
// button clicked.
void AnswerProxyDialog(ScriptedPrompts& prompts, const QString& choice, const Manual& manual,
                       QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok)
{
    // The answer runs later, when the dialog is opened, so everything is captured by copy.
    // References to the arguments would dangle by then.
    prompts.AnswerDialog([=](QDialog* d) {
        // The cast is unchecked: the next dialog that opens must be an MConfigureProxy.
        Ui::MConfigureProxy* ui = static_cast<MConfigureProxy*>(d)->form();
        ui->usrHost->setText(manual.host);
        ui->usrPort->setText(manual.port);
        ui->usrType->setCurrentIndex(manual.type);
        ui->usrUserName->setText(manual.user);
        ui->usrPassword->setText(manual.password);
        // The choice is the object name of a radio button and must match one exactly, as findChild
        // gives null otherwise. It is set after the fields, so that it has the last word whatever
        // filling them in did to the selection.
        d->findChild<QRadioButton*>(choice)->setChecked(true);
        ui->buttonBox->button(button)->click();
        // The click is handled before click() returns, so the result read here is already that of
        // the button.
        return d->result();
    });
}

} // namespace tst_MConfigureProxy

using namespace tst_MConfigureProxy;

class TestMConfigureProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstOpening_data();
    void firstOpening();
    void showsStoredManualProxy();
    void editingSelectsManual();
    void okStores_data();
    void okStores();
    void cancelChangesNothing();
    void manualHttpProxyCarriesRequests();
    void passwordOnlyInTheSecretStore();
    void refusedPasswordIsNotStored();
    void hookRunsTheDialog();
    void lookAtBothForms();
};

void TestMConfigureProxy::initTestCase()
{
    StartShellGlobals();
}

void TestMConfigureProxy::init()
{
    // Takes an earlier test's proxy off the access manager, so that a proxy found there later was
    // applied by the test itself.
    FreshOnlineState(2);
}

void TestMConfigureProxy::firstOpening_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("system");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<bool>("systemRows");
    QTest::newRow("no system proxy") << QList<QNetworkProxy>{} << "Use system proxy (None detected)" << false;
    QTest::newRow("an HTTP system proxy") << QList<QNetworkProxy>{kSystemHttp} << "Use system proxy" << true;
}

void TestMConfigureProxy::firstOpening()
{
    QFETCH(QList<QNetworkProxy>, system);
    QFETCH(QString, systemText);
    QFETCH(bool, systemRows);
    // The scripted system proxy and secret store are built before the dialog and, destroyed in
    // reverse order, outlive it. The other tests keep the same order.
    ScriptedSystemProxy systemProxy(system);
    ScriptedSecretStore secrets;
    MConfigureProxy dialog;
    Ui::MConfigureProxy* ui = dialog.form();
    QCOMPARE(dialog.windowTitle(), QString("Proxy Configuration"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(ui->useSystem->isChecked());
    QCOMPARE(ui->useSystem->text(), systemText);
    // The dialog is not shown here, so isVisible() would be false for every widget. isVisibleTo()
    // tells whether the row would appear if the dialog were.
    QCOMPARE(ui->sysHost->isVisibleTo(&dialog), systemRows);
    QCOMPARE(ui->sysTypeLabel->isVisibleTo(&dialog), systemRows);
    if (systemRows) {
        QCOMPARE(ui->sysHost->text(), QString("sys.example"));
        QCOMPARE(ui->sysPort->text(), QString("8080"));
        QCOMPARE(ui->sysType->text(), QString("HTTP"));
        QVERIFY(ui->sysHost->isReadOnly());
    }
    QCOMPARE(ui->usrHost->text(), QString());
    QCOMPARE(ui->usrPort->text(), QString("0"));
    QCOMPARE(ui->usrType->currentText(), QString("Socks5"));
    QCOMPARE(ui->usrUserName->text(), QString());
    QCOMPARE(ui->usrPassword->text(), QString());
    QCOMPARE(ui->usrPassword->echoMode(), QLineEdit::Password);
    // It can grow only in width.
    QCOMPARE(dialog.maximumHeight(), dialog.sizeHint().height());
}

void TestMConfigureProxy::showsStoredManualProxy()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    StoreManualProxy("proxy.school.example", 70000, 7, "teacher");
    QVERIFY(secrets.Write("ProxyPassword", "pa55"));
    MConfigureProxy dialog;
    Ui::MConfigureProxy* ui = dialog.form();
    QVERIFY(ui->useCustom->isChecked());
    QCOMPARE(ui->usrHost->text(), QString("proxy.school.example"));
    // Above 65535 is no port: 0, not the 16-bit remainder 4464.
    QCOMPARE(ui->usrPort->text(), QString("0"));
    // The stored type 7 is neither 0 nor 1, and the form shows it as HTTP.
    QCOMPARE(ui->usrType->currentText(), QString("HTTP"));
    QCOMPARE(ui->usrUserName->text(), QString("teacher"));
    QCOMPARE(ui->usrPassword->text(), QString("pa55"));
    // No proxy stored as 0.
    QSettings().setValue("Proxy/ProxyChoice", 0);
    // A second dialog is built after the setting changed, to see the new choice read while the
    // rest of the stored proxy stays.
    MConfigureProxy second;
    QVERIFY(second.form()->noProxy->isChecked());
}

void TestMConfigureProxy::editingSelectsManual()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    QSettings().setValue("Proxy/ProxyChoice", 0);
    MConfigureProxy dialog;
    dialog.show();
    Ui::MConfigureProxy* ui = dialog.form();
    // Filling the form by the program selects nothing.
    QVERIFY(ui->noProxy->isChecked());
    for (QLineEdit* edit : {ui->usrPort, ui->usrHost, ui->usrUserName, ui->usrPassword}) {
        // Set back for each field, or the selection made by the field before would let the next
        // check pass by itself. The digit typed below suits the port as well as the text fields.
        ui->noProxy->setChecked(true);
        QTest::keyClicks(edit, "1");
        QVERIFY2(ui->useCustom->isChecked(), qPrintable(edit->objectName()));
    }
    ui->noProxy->setChecked(true);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by the
    // user. The first step must therefore leave the selection alone, and the signal emitted by
    // hand below must change it.
    ui->usrType->setCurrentIndex(1);
    QVERIFY(ui->noProxy->isChecked());
    emit ui->usrType->activated(1);
    QVERIFY(ui->useCustom->isChecked());
}

void TestMConfigureProxy::okStores_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantList>("stored"); // ProxyChoice, HostName, Port, Type, UserName
    QTest::addColumn<QNetworkProxy>("applied");

    const QVariantList earlier{QVariant(), "old.example", 3128, 0, "old"};
    // The form is filled with port 1080 and type 1, yet 3128 and 0 must remain: apart from the
    // choice, the stored list is what StoreManualProxy wrote.
    QTest::newRow("no proxy: only the choice") << "noProxy" << "1080" << 1 << QVariantList{0, "old.example", 3128, 0, "old"}
                                               << QNetworkProxy(QNetworkProxy::NoProxy);
    QTest::newRow("system proxy") << "useSystem" << "1080" << 1 << QVariantList{1, "old.example", 3128, 0, "old"}
                                  << kSystemHttp;
    QTest::newRow("manual SOCKS5") << "useCustom" << "1080" << 0
                                   << QVariantList{2, "proxy.example", 1080, 0, "teacher"}
                                   << QNetworkProxy(QNetworkProxy::Socks5Proxy, "proxy.example", 1080, "teacher", "pw");
    // Text that is no number is stored as port 0, and the applied proxy gets the same 0. HTTP is
    // kept as type 1.
    QTest::newRow("manual HTTP, port not a number")
        << "useCustom" << "abc" << 1 << QVariantList{2, "proxy.example", 0, 1, "teacher"}
        << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 0, "teacher", "pw");
    QTest::newRow("manual, port above 65535 is 0")
        << "useCustom" << "70000" << 1 << QVariantList{2, "proxy.example", 0, 1, "teacher"}
        << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 0, "teacher", "pw");
    // The upper edge: 65535 is kept as it is, while 70000 in the row above becomes 0.
    QTest::newRow("manual, largest port") << "useCustom" << "65535" << 1 << QVariantList{2, "proxy.example", 65535, 1, "teacher"}
                                          << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 65535, "teacher", "pw");
}

void TestMConfigureProxy::okStores()
{
    QFETCH(QString, choice);
    QFETCH(QString, port);
    QFETCH(int, type);
    QFETCH(QVariantList, stored);
    QFETCH(QNetworkProxy, applied);
    ScriptedSystemProxy systemProxy({kSystemHttp});
    ScriptedSecretStore secrets;
    StoreManualProxy("old.example", 3128, 0, "old");
    // StoreManualProxy has just written the choice 2. With the key removed, a choice found
    // afterwards can only come from OK; in the manual rows, which expect 2, the old value would
    // otherwise hide that nothing was stored.
    QSettings().remove("Proxy/ProxyChoice");
    {
        ScriptedPrompts prompts;
        // Other choices store none of the manual fields, even when they were edited.
        AnswerProxyDialog(prompts, choice, {"proxy.example", port, type, "teacher", "pw"});
        RunConfigureProxyDialog(nullptr);
        // No answer may be left over, which proves that the dialog was opened and took its answer.
        QCOMPARE(prompts.Unanswered(), 0);
    }
    QSettings settings;
    settings.beginGroup("Proxy");
    // The keys stand in the order of the stored column. Values are compared as text because a
    // settings file may return a number as a string, while the expected list holds ints.
    const char* keys[] = {"ProxyChoice", "HostName", "Port", "Type", "UserName"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(settings.value(keys[i]).toString(), stored[i].toString());
    // QNetworkProxy's comparison covers type, host, port, user and password, so for the manual
    // rows this also checks that "pw" reached the access manager.
    QCOMPARE(theApp.m_networkManager->proxy(), applied);
}

void TestMConfigureProxy::cancelChangesNothing()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    StoreManualProxy("old.example", 3128, 1, "old");
    QVERIFY(secrets.Write("ProxyPassword", "kept"));
    // Taken after the setup, which writes to the settings itself. Comparing the whole file also
    // catches a change to a key this test does not know of.
    const QByteArray before = SettingsFileBytes();
    const QNetworkProxy proxyBefore = theApp.m_networkManager->proxy();
    ScriptedPrompts prompts;
    // Every value differs from what was stored, the type (0 against 1) and the choice (none
    // against manual) included, so whatever Cancel let through would show.
    AnswerProxyDialog(prompts, "noProxy", {"changed.example", "1", 0, "someone", "changed"},
                      QDialogButtonBox::Cancel);
    RunConfigureProxyDialog(nullptr);
    QCOMPARE(SettingsFileBytes(), before);
    QCOMPARE(secrets.Secrets().value("ProxyPassword"), QString("kept"));
    QCOMPARE(theApp.m_networkManager->proxy(), proxyBefore);
}

void TestMConfigureProxy::manualHttpProxyCarriesRequests()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    LocalTestServer server;
    // The proxy asks for credentials first; the second try must bring those of the dialog.
    server.RouteSequence("/updates/file.txt",
                         {LocalTestServer::Reply::Challenge(true), LocalTestServer::Reply::Text("2.50\n")});
    ScriptedPrompts prompts;
    // The local server plays the proxy: the dialog gets its address and its plain HTTP port.
    AnswerProxyDialog(prompts, "useCustom", {"127.0.0.1", QString::number(server.HttpPort()), 1, "teacher", "s3cret"});
    RunConfigureProxyDialog(nullptr);
    QCOMPARE(theApp.m_networkManager->proxy().type(), QNetworkProxy::HttpProxy);

    // The host lies under the reserved name "example", so a direct connection could not succeed.
    // With an HTTP proxy the client leaves looking the name up to the proxy.
    std::unique_ptr<QNetworkReply> reply = StartGet(QUrl("http://updates.elsewhere.example/updates/file.txt"));
    QVERIFY(WaitForFinished(reply.get()));
    QCOMPARE(MNetworkReplyInfo::errorText(reply->error()), QString("No error"));
    QCOMPARE(reply->readAll(), QByteArray("2.50\n"));
    // One request that was challenged and one repeated with credentials.
    QCOMPARE(server.Requests().size(), 2);
    for (const LocalTestServer::Request& r : server.Requests()) {
        QCOMPARE(r.host, QString("updates.elsewhere.example"));
        // A proxy is sent the whole address in the request line. A server asked directly would see
        // only "/updates/file.txt".
        QCOMPARE(r.target, QByteArray("http://updates.elsewhere.example/updates/file.txt"));
    }
    // The first request must go out without credentials, even though the proxy already has them.
    // The second carries them in the Basic scheme, the Base64 form of "teacher:s3cret".
    QVERIFY(!server.Requests().first().HasHeader("Proxy-Authorization"));
    QCOMPARE(server.Requests().last().HeaderValue("Proxy-Authorization"),
             QByteArray("Basic ") + QByteArray("teacher:s3cret").toBase64());
}

void TestMConfigureProxy::passwordOnlyInTheSecretStore()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    // A password an older version kept in the settings goes as well.
    QSettings().setValue("Proxy/Design", QByteArray("b2xkLXNlY3JldA=="));
    ScriptedPrompts prompts;
    AnswerProxyDialog(prompts, "useCustom", {"proxy.example", "3128", 1, "", "Unique-Pa55word"});
    RunConfigureProxyDialog(nullptr);
    QCOMPARE(secrets.Secrets().value("ProxyPassword"), QString("Unique-Pa55word"));
    QVERIFY(!QSettings().contains("Proxy/Design"));
    const QByteArray file = SettingsFileBytes();
    // Checked before the absences below: SettingsFileBytes gives empty bytes when the file cannot
    // be opened, and in those no password would be found either.
    QVERIFY(file.contains("HostName=proxy.example"));
    QVERIFY(!file.contains("Unique-Pa55word"));
    // The encoded form is looked for too, as Base64 would hide the password from the plain search
    // without protecting it.
    QVERIFY(!file.contains(QByteArray("Unique-Pa55word").toBase64()));
    QVERIFY(!file.contains("Design"));
    QCOMPARE(theApp.m_networkManager->proxy().password(), QString("Unique-Pa55word"));
}

void TestMConfigureProxy::refusedPasswordIsNotStored()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    // From here on the store refuses what is written, so OK has to deal with a password it cannot
    // keep.
    secrets.SetFailing(true);
    LogLines log;
    ScriptedPrompts prompts;
    AnswerProxyDialog(prompts, "useCustom", {"proxy.example", "3128", 1, "", "Refused-Pa55"});
    // Queued second because the warning comes after the dialog has been answered. Seen() lists
    // them in the same order: the dialog at 0, the warning at 1.
    prompts.AnswerButton(QMessageBox::Ok);
    RunConfigureProxyDialog(nullptr);
    QCOMPARE(prompts.Unanswered(), 0);
    QCOMPARE(prompts.Seen().size(), 2);
    QCOMPARE(prompts.Seen()[1].kind, QString("warning"));
    QCOMPARE(prompts.Seen()[1].title, QString("Proxy Password Not Stored"));
    QVERIFY(secrets.Secrets().isEmpty());
    QVERIFY(!SettingsFileBytes().contains("Refused-Pa55"));
    QVERIFY(!QSettings().contains("Proxy/Design"));
    // The rest was stored and applied; the log never holds the password.
    QCOMPARE(QSettings().value("Proxy/Port").toInt(), 3128);
    QCOMPARE(theApp.m_networkManager->proxy().hostName(), QString("proxy.example"));
    QVERIFY(log.Contains("The proxy password could not be stored in the secret store"));
    QVERIFY(!log.Lines().join('\n').contains("Refused-Pa55"));
}

void TestMConfigureProxy::hookRunsTheDialog()
{
    ScriptedSystemProxy systemProxy;
    ScriptedSecretStore secrets;
    // Cleared first, so that the pointer compared below can only have been set by
    // InstallOnlineServices.
    SetConfigureProxyHook(nullptr);
    InstallOnlineServices();
    QVERIFY(ConfigureProxyDialog() == &RunConfigureProxyDialog);
    ScriptedPrompts prompts;
    // The dialog is answered with 0, QDialog::Rejected, without its form being touched: only that
    // it was run, and under which title, matters here.
    prompts.AnswerDialog(0);
    QWidget parent;
    ConfigureProxyDialog()(&parent);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().first().kind, QString("dialog"));
    QCOMPARE(prompts.Seen().first().text, QString("MConfigureProxy"));
    QCOMPARE(prompts.Seen().first().title, QString("Proxy Configuration"));
}

void TestMConfigureProxy::lookAtBothForms()
{
    ScriptedSecretStore secrets;
    int heights[2] = {0, 0};
    for (int withSystem = 0; withSystem < 2; ++withSystem) {
        // Made anew in each round and before the dialog, so that each dialog is built with its own
        // system proxy. Its index, 0 without and 1 with a proxy, is also that of the height.
        ScriptedSystemProxy systemProxy(withSystem ? QList<QNetworkProxy>{kSystemHttp} : QList<QNetworkProxy>{});
        StoreManualProxy("proxy.school.example", 3128, 1, "teacher");
        MConfigureProxy dialog;
        dialog.show();
        // The height is read only once the window is on screen, when its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        heights[withSystem] = dialog.height();
        QVERIFY(!SaveLookAt(&dialog, withSystem ? "proxy-with-system-proxy.png" : "proxy-none-detected.png")
                     .isEmpty());
    }
    // Without a system proxy the three rows are gone and the dialog is shorter.
    QVERIFY2(heights[0] < heights[1], qPrintable(QString("%1 %2").arg(heights[0]).arg(heights[1])));
}

WS_TEST_MAIN(TestMConfigureProxy)
#include "tst_MConfigureProxy.moc"

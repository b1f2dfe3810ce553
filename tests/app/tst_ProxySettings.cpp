// Tests of the proxy set-up: the four choices, the system proxy's pick, ports, and where the password goes.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "LogLines.h"
#include "ScriptedSecretStore.h"
#include "ScriptedSystemProxy.h"

#include "MLogFile.h"
#include "ProxySettings.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtTest/QtTest>

namespace {

// Turns a proxy into one line of text so that a failed QCOMPARE prints both sides in full. Only
// these five fields take part in the comparison. All values go into a single arg() call, so a
// percent sign inside a host or user name is not taken for a marker.
QString Describe(const QNetworkProxy& p)
{
    return QStringLiteral("%1 %2:%3 user '%4' password '%5'")
        .arg(ProxyTypeLogName(p.type()), p.hostName(), QString::number(p.port()), p.user(), p.password());
}

QNetworkProxy Proxy(QNetworkProxy::ProxyType type, const QString& host = QString(), quint16 port = 0,
                    const QString& user = QString(), const QString& password = QString())
{
    return QNetworkProxy(type, host, port, user, password);
}

// A proxy the manager holds before a test, to see whether it is kept.
const QNetworkProxy kEarlier(QNetworkProxy::HttpCachingProxy, "earlier.example", 8000);

} // namespace

// Qt Test runs init() before every test function and every data row, so each starts with empty
// settings, kEarlier in the network manager and a fresh log mark.
class TestProxySettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void choices_data();
    void choices();
    void systemProxyPick_data();
    void systemProxyPick();
    void systemProxyQuery();
    void ports_data();
    void ports();
    void storedPortNeverWraps();
    void typeNames_data();
    void typeNames();
    void outsideTextIsNotAFormat();
    void passwordOnlyInTheSecretStore();
    void startUpRemovesAnOldStoredPassword();
    void failingSecretStore();

private:
    // The log's lines written since the mark, without time stamps and level tags.
    LogLines m_log;
};

// init() dereferences the network manager without a check. When the QVERIFY here fails, Qt Test
// skips the test functions, so that pointer is not used while null.
void TestProxySettings::initTestCase()
{
    StartShellGlobals();
    QVERIFY(theApp.m_networkManager);
}

void TestProxySettings::init()
{
    // Keys from the previous row would otherwise leak: the "nothing stored" rows depend on
    // Proxy/ProxyChoice being absent.
    QSettings().clear();
    theApp.m_networkManager->setProxy(kEarlier);
    // Marked last, so that lines logged by earlier rows or by the set-up do not count.
    m_log.Mark();
}

// An invalid QVariant as choice means the key is not written at all. The type column is the stored
// number, where the rows expect 0 to give SOCKS5 and 1 to give HTTP. The lines column holds the
// exact log output without its level tag, and an empty list demands silence.
void TestProxySettings::choices_data()
{
    QTest::addColumn<QVariant>("choice");
    QTest::addColumn<QList<QNetworkProxy>>("system");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QNetworkProxy>("expected");

    const QNetworkProxy none = Proxy(QNetworkProxy::NoProxy);
    const QNetworkProxy http = Proxy(QNetworkProxy::HttpProxy, "sys.example", 8080);
    const QNetworkProxy socks = Proxy(QNetworkProxy::Socks5Proxy, "socks.example", 1080, "sam", "pw");
    QTest::newRow("nothing stored: the system proxy")
        << QVariant() << QList<QNetworkProxy>{http} << 0 << QString()
        << QStringList{"Using the system proxy",
                       "Host: 'sys.example'  /  Port: 8080  /  Type: HTTP  /  User Name: ''  /  Password: ''"}
        << http;
    // A list holding just a NoProxy entry must end like the empty list in the next row, with the
    // same log line.
    QTest::newRow("nothing stored, no system proxy")
        << QVariant() << QList<QNetworkProxy>{none} << 0 << QString()
        << QStringList{"No system proxy detected.  Not using a proxy"} << none;
    QTest::newRow("system list empty") << QVariant(1) << QList<QNetworkProxy>{} << 0 << QString()
                                       << QStringList{"No system proxy detected.  Not using a proxy"} << none;
    QTest::newRow("choice 0") << QVariant(0) << QList<QNetworkProxy>{http} << 0 << QString()
                              << QStringList{"Proxy selection: None"} << none;
    QTest::newRow("choice 1: SOCKS5 after HTTP wins")
        << QVariant(1) << QList<QNetworkProxy>{http, socks} << 0 << QString()
        << QStringList{"Using the system proxy",
                       "Host: 'socks.example'  /  Port: 1080  /  Type: SOCKS5  /  User Name: 'sam'  /  Password: '***'"}
        << socks;
    QTest::newRow("choice 2: SOCKS5 with user and password")
        << QVariant(2) << QList<QNetworkProxy>{http} << 0 << QString("pa55word")
        << QStringList{"Using a custom proxy", "Host: 'proxy.school.example'  /  Port: 3128  /  Type: SOCKS5  /  "
                                               "User Name: 'teacher'  /  Password: '***'"}
        << Proxy(QNetworkProxy::Socks5Proxy, "proxy.school.example", 3128, "teacher", "pa55word");
    // The choice is stored as text here and must work like the number 2. The empty system list
    // shows that a custom proxy does not depend on it.
    QTest::newRow("choice 2: HTTP without password")
        << QVariant("2") << QList<QNetworkProxy>{} << 1 << QString()
        << QStringList{"Using a custom proxy", "Host: 'proxy.school.example'  /  Port: 3128  /  Type: HTTP  /  "
                                               "User Name: 'teacher'  /  Password: ''"}
        << Proxy(QNetworkProxy::HttpProxy, "proxy.school.example", 3128, "teacher");
    // For this and the next two rows the proxy must still be kEarlier afterwards. Its type, HTTP
    // caching, is expected by no other row, so an accidental overwrite shows up.
    QTest::newRow("choice 3 changes nothing")
        << QVariant(3) << QList<QNetworkProxy>{http} << 0 << QString("pa55word") << QStringList{} << kEarlier;
    QTest::newRow("choice -1 changes nothing")
        << QVariant(-1) << QList<QNetworkProxy>{http} << 0 << QString() << QStringList{} << kEarlier;
    QTest::newRow("choice not a number changes nothing")
        << QVariant("system") << QList<QNetworkProxy>{http} << 0 << QString() << QStringList{} << kEarlier;
}

void TestProxySettings::choices()
{
    QFETCH(QVariant, choice);
    QFETCH(QList<QNetworkProxy>, system);
    QFETCH(int, type);
    QFETCH(QString, password);
    QFETCH(QStringList, lines);
    QFETCH(QNetworkProxy, expected);

    // Both scripted objects must exist before the password is stored and the settings are applied,
    // as those calls take no store or proxy list as an argument.
    ScriptedSystemProxy systemProxy(system);
    ScriptedSecretStore secrets;
    {
        QSettings settings;
        if (choice.isValid())
            settings.setValue("Proxy/ProxyChoice", choice);
        settings.setValue("Proxy/HostName", "proxy.school.example");
        settings.setValue("Proxy/Port", 3128);
        settings.setValue("Proxy/Type", type);
        settings.setValue("Proxy/UserName", "teacher");
    }
    // Runs for rows without a password too, so storing an empty one must also report success.
    QVERIFY(StoreProxyPassword(password));
    theApp.ApplyProxySettings();

    QStringList tagged;
    for (const QString& line : lines)
        tagged << "(I) " + line;
    QCOMPARE(m_log.Lines(), tagged);
    QCOMPARE(Describe(theApp.m_networkManager->proxy()), Describe(expected));
    // Every string contains the empty string, so without this condition the check would fail for
    // rows that have no password.
    if (!password.isEmpty())
        QVERIFY(!m_log.Lines().join('\n').contains(password));
}

// The first SOCKS5 entry wins wherever it stands, then the first HTTP entry, and otherwise the
// result is NoProxy. Each entry has its own host and port, so the comparison tells which one was
// taken: {http1, socks1, http2, socks2} must give s1.example:1081.
void TestProxySettings::systemProxyPick_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("system");
    QTest::addColumn<QNetworkProxy>("expected");

    const QNetworkProxy http1 = Proxy(QNetworkProxy::HttpProxy, "h1.example", 81);
    const QNetworkProxy http2 = Proxy(QNetworkProxy::HttpProxy, "h2.example", 82);
    const QNetworkProxy socks1 = Proxy(QNetworkProxy::Socks5Proxy, "s1.example", 1081);
    const QNetworkProxy socks2 = Proxy(QNetworkProxy::Socks5Proxy, "s2.example", 1082);
    const QNetworkProxy caching = Proxy(QNetworkProxy::HttpCachingProxy, "c.example", 3128);
    const QNetworkProxy ftp = Proxy(QNetworkProxy::FtpCachingProxy, "f.example", 2121);
    const QNetworkProxy deflt = Proxy(QNetworkProxy::DefaultProxy, "d.example", 1);
    const QNetworkProxy none = Proxy(QNetworkProxy::NoProxy);
    QTest::newRow("first SOCKS5 of several") << QList<QNetworkProxy>{http1, socks1, http2, socks2} << socks1;
    // http2 stands before http1, so h2.example:82 proves that list order decides, and the caching
    // proxy in front is passed over.
    QTest::newRow("first HTTP without SOCKS5") << QList<QNetworkProxy>{caching, http2, http1} << http2;
    QTest::newRow("only other kinds") << QList<QNetworkProxy>{caching, ftp, deflt, none} << none;
    QTest::newRow("nothing") << QList<QNetworkProxy>{} << none;
}

void TestProxySettings::systemProxyPick()
{
    QFETCH(QList<QNetworkProxy>, system);
    QFETCH(QNetworkProxy, expected);
    ScriptedSystemProxy systemProxy(system);
    QCOMPARE(Describe(SystemProxy()), Describe(expected));
}

void TestProxySettings::systemProxyQuery()
{
    ScriptedSystemProxy systemProxy;
    // The returned proxy does not matter here; the call is made for the query it leaves in the
    // scripted object.
    SystemProxy();
    // Also guards first() below, which must not be called on an empty list.
    QCOMPARE(systemProxy.Queries().size(), 1);
    const QNetworkProxyQuery& query = systemProxy.Queries().first();
    QCOMPARE(query.protocolTag(), QString("http"));
    QCOMPARE(query.peerHostName(), QString("veskor-software.example"));
}

// A port is accepted from 0 to 65535 and everything else becomes 0, so a stored 0 and a refused
// value look the same to the caller.
void TestProxySettings::ports_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("port");

    QTest::newRow("8080") << QVariant("8080") << 8080;
    QTest::newRow("0") << QVariant("0") << 0;
    QTest::newRow("65535, the largest") << QVariant("65535") << 65535;
    QTest::newRow("65536") << QVariant("65536") << 0;
    // Cut to 16 bits, 65616 - 65536 leaves 80, a plausible but wrong port.
    QTest::newRow("65616 would wrap to 80") << QVariant("65616") << 0;
    // Catches a range check made too late: cut to 32 bits, 4294967376 - 4294967296 is already 80
    // and would pass as valid.
    QTest::newRow("2^32 + 80 would wrap to 80") << QVariant("4294967376") << 0;
    QTest::newRow("65616 as a number") << QVariant(65616) << 0;
    QTest::newRow("-1") << QVariant("-1") << 0;
    QTest::newRow("-1 as a number") << QVariant(-1) << 0;
    QTest::newRow("not a number") << QVariant("http") << 0;
    QTest::newRow("a fraction") << QVariant("80.5") << 0;
    QTest::newRow("empty") << QVariant("") << 0;
    // An invalid QVariant is what QSettings::value() returns for a missing key when no default is
    // given.
    QTest::newRow("absent") << QVariant() << 0;
}

void TestProxySettings::ports()
{
    QFETCH(QVariant, stored);
    QFETCH(int, port);
    QCOMPARE(int(ProxyPortFromSetting(stored)), port);
}

void TestProxySettings::storedPortNeverWraps()
{
    // Through the settings file, where every value comes back as text.
    {
        QSettings settings;
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "p.example");
        settings.setValue("Proxy/Port", 65616);
    }
    QSettings().sync();
    QCOMPARE(int(CustomProxyFromSettings().port()), 0);
    // A good port read by the same route shows that the 0 above came from refusing the value, not
    // from a key that is never read.
    QSettings().setValue("Proxy/Port", "3128");
    QCOMPARE(int(CustomProxyFromSettings().port()), 3128);
}

void TestProxySettings::typeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("SOCKS5") << int(QNetworkProxy::Socks5Proxy) << "SOCKS5";
    QTest::newRow("HTTP") << int(QNetworkProxy::HttpProxy) << "HTTP";
    QTest::newRow("HTTP caching") << int(QNetworkProxy::HttpCachingProxy) << "Http-caching";
    QTest::newRow("FTP caching") << int(QNetworkProxy::FtpCachingProxy) << "Ftp-caching";
    QTest::newRow("default") << int(QNetworkProxy::DefaultProxy) << "Default";
    QTest::newRow("none") << int(QNetworkProxy::NoProxy) << "None";
    // 7 is no enumerator of ProxyType, whose values end at 5. It is also the largest number that
    // can be cast to this enum with defined behaviour, so do not raise it.
    QTest::newRow("other") << 7 << "Unknown";
}

void TestProxySettings::typeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(ProxyTypeLogName(QNetworkProxy::ProxyType(type)), name);
}

// Host and user name must reach the log unchanged. With chained arg() calls, the %2 in the host
// would be replaced by a later value; in a printf format, %s and %n would access arguments that
// were not passed.
void TestProxySettings::outsideTextIsNotAFormat()
{
    LogProxyDescription(Proxy(QNetworkProxy::HttpProxy, "%2%s.example", 80, "%3%n", "pw"));
    QCOMPARE(m_log.Lines(),
             QStringList{"(I) Host: '%2%s.example'  /  Port: 80  /  Type: HTTP  /  User Name: '%3%n'  /  Password: '***'"});
}

void TestProxySettings::passwordOnlyInTheSecretStore()
{
    ScriptedSecretStore secrets;
    ScriptedSystemProxy systemProxy;
    const QString password = "Zq7-secret-Pw";
    {
        QSettings settings;
        settings.setValue("Proxy/ProxyChoice", 2);
        settings.setValue("Proxy/HostName", "proxy.school.example");
        settings.setValue("Proxy/Port", 3128);
        settings.setValue("Proxy/UserName", "teacher");
        // Planted so that the check below can show that storing a password also removes this key.
        settings.setValue("Proxy/Design", QByteArray("obfuscated old form"));
    }
    QVERIFY(StoreProxyPassword(password));
    QCOMPARE(secrets.Secrets(), (QMap<QString, QString>{{"ProxyPassword", password}}));
    QVERIFY(!QSettings().contains("Proxy/Design"));
    QCOMPARE(StoredProxyPassword(), password);

    theApp.ApplyProxySettings();
    // The manager must get the real password, while the log further down may show only the mask.
    QCOMPARE(theApp.m_networkManager->proxy().password(), password);
    QSettings settings;
    // Writes pending changes to disk, since the file is read directly next. This needs a settings
    // format kept in a file, not the Windows registry.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // Shows that the right file was read and is filled; on an empty file the two checks after it
    // would pass without proving anything.
    QVERIFY(stored.contains("proxy.school.example"));
    QVERIFY(!stored.contains(password.toUtf8()));
    QVERIFY(!stored.contains("Design"));
    const QString log = m_log.Lines().join('\n');
    QVERIFY(log.contains("Password: '***'"));
    QVERIFY(!log.contains(password));

    // An empty password removes the secret.
    QVERIFY(StoreProxyPassword(QString()));
    QVERIFY(secrets.Secrets().isEmpty());
    QCOMPARE(CustomProxyFromSettings().password(), QString());
}

void TestProxySettings::startUpRemovesAnOldStoredPassword()
{
    ScriptedSecretStore secrets;
    // Choice 3 leaves the proxy alone and logs nothing itself, so the removal message must be the
    // only line. It also shows that the removal does not depend on a valid choice.
    QSettings().setValue("Proxy/ProxyChoice", 3);
    QSettings().setValue("Proxy/Design", QByteArray("\x01\x02old"));
    theApp.ApplyProxySettings();
    QVERIFY(!QSettings().contains("Proxy/Design"));
    QCOMPARE(m_log.Lines(), QStringList{"(I) Removed a proxy password kept in the settings; it must be entered again."});
    // Nothing left to remove the next time.
    m_log.Mark();
    theApp.ApplyProxySettings();
    QCOMPARE(m_log.Lines(), QStringList());
}

// A failed store must be reported to the caller, keep the earlier password readable and not fall
// back to writing the password under the old settings key.
void TestProxySettings::failingSecretStore()
{
    ScriptedSecretStore secrets;
    QVERIFY(StoreProxyPassword("first"));
    // Switched on only after the first password is stored, so that there is an earlier value to
    // lose.
    secrets.SetFailing(true);
    QVERIFY(!StoreProxyPassword("second"));
    QCOMPARE(StoredProxyPassword(), QString("first"));
    QVERIFY(!QSettings().allKeys().join(' ').contains("Design"));
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file,
// not in a header.
WS_TEST_GUILESS_MAIN(TestProxySettings)
#include "tst_ProxySettings.moc"

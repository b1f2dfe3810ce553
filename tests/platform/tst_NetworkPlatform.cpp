// Tests of the system proxy, secret store and installer launcher interfaces: defaults, stand-ins, the file store.
#include "TestMain.h"

#include "MInstallerLauncher.h"
#include "MSecretStore.h"
#include "MSystemProxy.h"
#include "ScriptedInstallerLauncher.h"
#include "ScriptedSecretStore.h"
#include "ScriptedSystemProxy.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// Masks the group and other bits and leaves the owner bits out, so a file's permissions combined
// with it are empty exactly when nobody but the owner has a permission bit set.
const QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

class TestNetworkPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsAndStandIns();
    void roundTrip();
    void ownerOnly();
    void emptySecretRemoves();
    void keys_data();
    void keys();
    void unreadableFiles();
    void defaultFolder();
    void platformCheckFailsClosed();

private:
    QTemporaryDir m_dir;
};

void TestNetworkPlatform::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Sends writableLocation to test folders before a store can ask for it; without this,
    // defaultFolder would write into the user's own settings folder.
    QStandardPaths::setTestModeEnabled(true);
}

void TestNetworkPlatform::defaultsAndStandIns()
{
    QVERIFY(dynamic_cast<MQtSystemProxy*>(MSystemProxy::Current()));
    QVERIFY(dynamic_cast<MFileSecretStore*>(MSecretStore::Current()));
    QVERIFY(dynamic_cast<MPlatformInstallerLauncher*>(MInstallerLauncher::Current()));
    {
        ScriptedSystemProxy proxy({QNetworkProxy(QNetworkProxy::HttpProxy, "h.example", 8080)});
        ScriptedSecretStore secrets;
        ScriptedInstallerLauncher launcher;
        QCOMPARE(MSystemProxy::Current(), &proxy);
        QCOMPARE(MSecretStore::Current(), &secrets);
        QCOMPARE(MInstallerLauncher::Current(), &launcher);
        QCOMPARE(MSystemProxy::Current()->ProxiesFor(QNetworkProxyQuery(QUrl("http://x.example/"))).size(), 1);
        QCOMPARE(proxy.Queries().first().peerHostName(), QString("x.example"));
        // FailStart affects the start alone: the signature check still succeeds. The refused start
        // is recorded like a successful one, so there are two calls, one of them a start.
        launcher.FailStart("refused");
        QString error;
        QVERIFY(launcher.VerifySignature("a.msi", &error));
        QVERIFY(!launcher.StartDetached("msiexec", {"/i", "a.msi"}, &error));
        QCOMPARE(error, QString("refused"));
        QCOMPARE(launcher.Calls().size(), 2);
        QCOMPARE(launcher.Starts(), 1);
    }
    QVERIFY(dynamic_cast<MQtSystemProxy*>(MSystemProxy::Current()));
    QVERIFY(dynamic_cast<MFileSecretStore*>(MSecretStore::Current()));
    QVERIFY(dynamic_cast<MPlatformInstallerLauncher*>(MInstallerLauncher::Current()));
}

void TestNetworkPlatform::roundTrip()
{
    MFileSecretStore store(m_dir.filePath("round"));
    QCOMPARE(store.Read("ProxyPassword"), QString());
    // The secret holds a two-byte and a three-byte UTF-8 character, spaces and a final newline, so
    // a store that trimmed the text or saved it in a narrower encoding would fail the comparison.
    const QString secret = QString::fromUtf8("p\xC3\xA4ss w\xE2\x82\xAC rd\n");
    QVERIFY(store.Write("ProxyPassword", secret));
    QCOMPARE(store.Read("ProxyPassword"), secret);
    QVERIFY(store.Write("ProxyPassword", "second"));
    // A second store object on the same folder has to find the new value, which shows that it
    // comes from the disk and not from the memory of the first object.
    QCOMPARE(MFileSecretStore(m_dir.filePath("round")).Read("ProxyPassword"), QString("second"));
    QCOMPARE(QFileInfo(store.FilePath("ProxyPassword")).fileName(), QString("ProxyPassword.secret"));
    // Nothing but the secret file is left behind.
    QCOMPARE(QDir(m_dir.filePath("round")).entryList(QDir::Files | QDir::Hidden), QStringList{"ProxyPassword.secret"});
}

void TestNetworkPlatform::ownerOnly()
{
    MFileSecretStore store(m_dir.filePath("owner"));
    QVERIFY(store.Write("fresh", "one"));
    // QFileInfo caches what it has read, so each look at the permissions builds a new one.
    const QFileDevice::Permissions fresh = QFileInfo(store.FilePath("fresh")).permissions();
    QVERIFY(fresh & QFileDevice::ReadOwner);
    QCOMPARE(fresh & kOthers, QFileDevice::Permissions());

    // A file that others could read is narrowed when it is written again.
    QVERIFY(QFile::setPermissions(store.FilePath("fresh"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(store.Write("fresh", "two"));
    QCOMPARE(QFileInfo(store.FilePath("fresh")).permissions() & kOthers, QFileDevice::Permissions());
    QCOMPARE(store.Read("fresh"), QString("two"));
}

// Writing an empty secret counts as success and deletes the file. Removing a key that is already
// gone succeeds too, so callers need not check first.
void TestNetworkPlatform::emptySecretRemoves()
{
    MFileSecretStore store(m_dir.filePath("remove"));
    QVERIFY(store.Write("key", "value"));
    QVERIFY(store.Write("key", QString()));
    QVERIFY(!QFile::exists(store.FilePath("key")));
    QVERIFY(store.Remove("key"));
    QCOMPARE(store.Read("key"), QString());
}

void TestNetworkPlatform::keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letters") << "ProxyPassword" << true;
    QTest::newRow("digits, dash, underscore") << "a-1_B" << true;
    // This row and the next sit on both sides of the length limit: 64 characters pass, 65 do not.
    QTest::newRow("64 characters") << QString(64, 'k') << true;
    QTest::newRow("65 characters") << QString(65, 'k') << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../escape" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("dot") << "a.b" << false;
    QTest::newRow("space") << "a b" << false;
    // A Unicode letter outside ASCII is refused, so a key check built on QChar::isLetter alone
    // would fail this row.
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("\xC3\xA4") << false;
}

// Runs once for each row of keys_data. IsValidKey, Write, Read and FilePath must agree on a key: a
// refused one gives false, an empty secret and an empty path.
void TestNetworkPlatform::keys()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    MFileSecretStore store(m_dir.filePath("keys"));
    QCOMPARE(MSecretStore::IsValidKey(key), valid);
    QCOMPARE(store.Write(key, "s"), valid);
    QCOMPARE(store.Read(key), valid ? QString("s") : QString());
    QCOMPARE(store.FilePath(key).isEmpty(), !valid);
    // With the store in "keys", the key "../escape" joined unchecked would give
    // keys/../escape.secret, which is this path in the parent folder.
    QVERIFY(!QFile::exists(m_dir.filePath("escape.secret")));
}

void TestNetworkPlatform::unreadableFiles()
{
    MFileSecretStore store(m_dir.filePath("bad"));
    // The folder is made here because the test places its own files in it before the store has
    // written anything, and QFile::open does not create folders.
    QVERIFY(QDir().mkpath(m_dir.filePath("bad")));
    // Far too long for a secret.
    QFile big(store.FilePath("big"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(70 * 1024, 'x'));
    big.close();
    QCOMPARE(store.Read("big"), QString());
    // A folder where the file should be: nothing is read, nothing written.
    QVERIFY(QDir().mkpath(store.FilePath("folder")));
    const QFileDevice::Permissions folder = QFileInfo(store.FilePath("folder")).permissions();
    QCOMPARE(store.Read("folder"), QString());
    QVERIFY(!store.Write("folder", "s"));
    // The refused write must not have narrowed the folder to owner-only file permissions on its
    // way to failing.
    QCOMPARE(QFileInfo(store.FilePath("folder")).permissions(), folder);
    // A link in the file's place is not followed: its target keeps its bytes and permissions.
    QFile target(m_dir.filePath("target.txt"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("public");
    target.close();
    const QFileDevice::Permissions targetPermissions = target.permissions();
    // QFile::link takes the existing file first and the name of the new link second.
    QVERIFY(QFile::link(target.fileName(), store.FilePath("link")));
    QVERIFY(!store.Write("link", "s"));
    QCOMPARE(target.permissions(), targetPermissions);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("public"));
}

void TestNetworkPlatform::defaultFolder()
{
    // Both names are part of AppConfigLocation, so they are set before the folder is looked up.
    // They stay set for the tests that follow.
    QCoreApplication::setOrganizationName("Secret Test Org");
    QCoreApplication::setApplicationName("Secret Test App");
    MFileSecretStore store;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(!folder.isEmpty());
    QCOMPARE(QFileInfo(store.FilePath("k")).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QVERIFY(store.Write("k", "v"));
    // The installed instance reads what the local store wrote, so both must arrive at the same
    // folder under the names just set.
    QCOMPARE(MSecretStore::Current()->Read("k"), QString("v"));
    QVERIFY(store.Remove("k"));
}

// The package exists and can be read but holds only plain bytes, so the refusal is not about a
// missing file. A reason must come with it, and a caller that wants none may pass null.
void TestNetworkPlatform::platformCheckFailsClosed()
{
    QFile package(m_dir.filePath("package.msi"));
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.write("bytes");
    package.close();
    MPlatformInstallerLauncher launcher;
    QString error;
    QVERIFY(!launcher.VerifySignature(package.fileName(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!MInstallerLauncher::Current()->VerifySignature(package.fileName(), nullptr));
}

WS_TEST_GUILESS_MAIN(TestNetworkPlatform)
#include "tst_NetworkPlatform.moc"

// Tests of MApplicationGlobals: registration before the entry point, start-up initialisation and the destructor.
#include "TestMain.h"
#include "ClassRegistry.h"
#include "DefaultMathFontSlot.h"
#include "MApplicationGlobals.h"
#include "ScriptedSystemProxy.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslSocket>
#include <QtTest/QtTest>

// Checks the global theApp in three stages: what its constructor has set up before the entry point
// runs, what Initialise() then loads and logs, and what deleting another instance does to the
// shared class registry. Qt Test runs the slots in declaration order and the stages depend on it:
// initialise() overwrites the constructed values, and the last slot empties the registry. Settings
// and the log go through real storage, which is redirected at the start and cleaned up at the end.
class TestMApplicationGlobals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void registeredBeforeEntryPoint();
    void initialise();
    void destructorFreesRegistry();

private:
    // Stays empty until initialise() has built the path, which tells cleanupTestCase() whether
    // there is a log to remove.
    QString m_logPath;
};

void TestMApplicationGlobals::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMApplicationGlobals::cleanupTestCase()
{
    if (!m_logPath.isEmpty())
        QFile::remove(m_logPath);
    QSettings().clear();
}

// Compares addresses, not contents: each lookup must return the member inside theApp itself. The
// values further down are the constructed ones, so they hold only until Initialise() runs; the
// paper size, for example, goes from 30 to 3.
void TestMApplicationGlobals::registeredBeforeEntryPoint()
{
    QCOMPARE(MLogFile::Current(), &theApp.m_log);
    QCOMPARE(MPreferences::Current(), &theApp.m_preferences);
    QCOMPARE(ProgramInfo::Current(), &theApp.m_programInfo);
    QCOMPARE(&DefaultMathFontSlot(), &theApp.m_defaultMathFont);
    QCOMPARE(MDocument::Current(), &theApp.m_document);
    QCOMPARE(theApp.m_document.GetPaperSize(), 30);
    QVERIFY(!theApp.m_defaultMathFont);
    QCOMPARE(theApp.m_log.GetFileName(), CString("Set_Below.txt"));
    QCOMPARE(theApp.m_log.GetMinimumLevel(), 1);
    QCOMPARE(theApp.m_programInfo.m_version.print(1), CString("0.00.00.01"));
}

void TestMApplicationGlobals::initialise()
{
    // Stored values under the names start-up gives the toolkit, in the test locations.
    QCoreApplication::setOrganizationName("Veskor Software");
    // Both names must be set before the steps below, because the data location and a
    // default-constructed QSettings are derived from them.
    QCoreApplication::setApplicationName("Zelmora Zudazeve");
    m_logPath = QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/debug.log";
    // The checks count log lines from index 0, so no earlier log may remain.
    QFile::remove(m_logPath);
    {
        // The inner scope destroys this object before start-up, which writes pending values out to
        // storage.
        QSettings settings;
        settings.clear();
        settings.setValue("Defaults/MergeMethod", 7);
        settings.setValue("Defaults/Letters", "PQRST");
        settings.setValue("Defaults/DefaultPageSize", 3);
        settings.setValue("Defaults/DefaultPageOrientation", 1);
    }

    // No proxy stored and none in the system: one proxy line between the header and the SSL lines.
    ScriptedSystemProxy noSystemProxy;
    // Removes Qt Test's own message handler for the duration of start-up. It is put back before
    // the first check, because a failing QCOMPARE returns at once and would skip the restore.
    QtMessageHandler previous = qInstallMessageHandler(nullptr);
    theApp.Initialise();
    qWarning("after start-up");
    qInstallMessageHandler(previous);

    QCOMPARE(theApp.m_programInfo.m_productNumber, 6);
    QCOMPARE(QCoreApplication::organizationName(), QString("Veskor Software"));
    // The stored 7 is not taken over as it stands, while the stored letters are.
    QCOMPARE(theApp.m_preferences.m_mergeMethod, 1);
    QCOMPARE(theApp.m_preferences.m_letters, CString("PQRST"));
    QCOMPARE(theApp.m_preferences.m_greatIntStyle, 3);
    QCOMPARE(theApp.m_preferences.m_subtitle, CString("Zudazeve"));
    QCOMPARE(theApp.m_log.GetFileName(), CString(m_logPath));
    // Start-up resets the document from the loaded preferences.
    QCOMPARE(theApp.m_document.GetPaperSize(), 3);
    QCOMPARE(theApp.m_document.GetPageSize(), CPoint(20160, 12240));
    QCOMPARE(theApp.m_document.GetMargins(), CRect(972, 576, 720, 432));

    QFile file(m_logPath);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QVERIFY(lines.size() >= 8);
    // Every line: "MM/dd/yy hh:mm:ss  " and the tag.
    for (int i = 0; i < 7; ++i)
        QVERIFY2(lines.at(i).mid(19, 4) == "(I) ", qPrintable(lines.at(i)));
    // The timestamp has 17 characters and two spaces follow, so mid(19) starts at the tag; the tag
    // takes 4 more, so mid(23) starts at the message. Here the message is a single space.
    QCOMPARE(lines.at(0).mid(19), QString("(I)  "));
    QCOMPARE(lines.at(1).mid(19), QString("(I)  "));
    QCOMPARE(lines.at(2).mid(23), QString(75, '-'));
    QCOMPARE(lines.at(3).mid(23), QString("Zelmora Zudazeve - v2.16.20"));
    QVERIFY(lines.at(4).mid(23).contains(" ("));
    // QT_VERSION_STR is fixed at compile time and qVersion() is read at run time, so the two lines
    // may name different versions.
    QCOMPARE(lines.at(5).mid(23), QString("Built with Qt %1 (%2)").arg(QT_VERSION_STR, QSysInfo::buildAbi()));
    QCOMPARE(lines.at(6).mid(23), QString("Running on Qt %1").arg(qVersion()));
    QCOMPARE(lines.at(7).mid(19), QString("(I) No system proxy detected.  Not using a proxy"));
    QCOMPARE(theApp.m_networkManager->proxy().type(), QNetworkProxy::NoProxy);
    // The SSL report: three notes, or one warning when the toolkit has no SSL.
    int next = 8;
    if (QSslSocket::supportsSsl()) {
        QVERIFY(lines.at(8).mid(23).startsWith("Note: Messages \"QSslSocket: cannot resolve SSLv2\""));
        QVERIFY(lines.at(9).mid(23).startsWith("Using SSL library = "));
        QVERIFY(lines.at(10).mid(23).startsWith("Qt SSL built with = "));
        next = 11;
    } else {
        QCOMPARE(lines.at(8).mid(19), QString("(W) SSL is not supported"));
        next = 9;
    }
    QVERIFY2(lines.at(next).mid(19).startsWith("(W) after start-up"), qPrintable(lines.at(next)));
    QVERIFY(theApp.m_networkManager);
    QCOMPARE(theApp.m_networkManager->parent(), QCoreApplication::instance());
    QVERIFY(!theApp.m_document.IsModified());
}

void TestMApplicationGlobals::destructorFreesRegistry()
{
    QVERIFY(ClassRegistry::FromName("MHeading"));
    auto* second = new MApplicationGlobals;
    // The first instance stays the one the lower layers reach.
    QCOMPARE(MLogFile::Current(), &theApp.m_log);
    // The destructor clears the registry for the whole process, although theApp is still alive, so
    // a test that looks up classes by name cannot follow this one.
    delete second;
    QVERIFY(!ClassRegistry::FromName("MHeading"));
    QVERIFY(!ClassRegistry::FromName("CObList"));
    QCOMPARE(MLogFile::Current(), &theApp.m_log);
    QCOMPARE(MPreferences::Current(), &theApp.m_preferences);
}

WS_TEST_GUILESS_MAIN(TestMApplicationGlobals)
#include "tst_MApplicationGlobals.moc"

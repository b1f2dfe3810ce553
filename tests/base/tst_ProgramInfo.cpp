// Tests of ProgramInfo: the empty record, the filled record, the file-dialog filters and the settings names.
#include "TestMain.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

// Checks a ProgramInfo before and after Initialise. The tests work on local records, so the fields
// of one test cannot leak into the next; beforeInitialise also reads the shared record behind
// ProgramInfo::Current. Initialise does more than fill fields: settingsNames looks for its effect
// in the application-wide names of QCoreApplication and in the data path Qt derives from them.
// Expected values are written out as literals, so a change to a product name, version or extension
// has to be made here as well.
class TestProgramInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void beforeInitialise();
    void afterInitialise();
    void fileDialogFilters();
    void settingsNames();
};

void TestProgramInfo::initTestCase()
{
    // Test mode moves the writable locations of QStandardPaths away from the user's real folders.
    // It must be on before settingsNames asks for the data location.
    QStandardPaths::setTestModeEnabled(true);
}

void TestProgramInfo::beforeInitialise()
{
    ProgramInfo info;
    QCOMPARE(info.m_productNumber, 0);
    // The starting version is not zero: its fourth part is 1, which is why all four parts are
    // printed although one is asked for.
    QCOMPARE(info.m_version.print(1), CString("0.00.00.01"));
    QVERIFY(info.m_documentExtension.isEmpty());
    QVERIFY(info.m_productName.IsEmpty());
    QVERIFY(info.m_openFilter.isEmpty());
    // With nothing registered the stand-in is an empty record, never null.
    QVERIFY(ProgramInfo::Current());
    QCOMPARE(ProgramInfo::Current()->m_productNumber, 0);
}

void TestProgramInfo::afterInitialise()
{
    ProgramInfo info;
    info.Initialise();
    QCOMPARE(info.m_productNumber, 6);
    QCOMPARE(info.m_productName, CString("Zelmora Zudazeve"));
    QCOMPARE(info.m_productNameTr, QString("Zelmora Zudazeve"));
    QCOMPARE(info.m_subject, CString("Zudazeve"));
    QCOMPARE(info.m_subjectTr, QString("Zudazeve"));
    QCOMPARE(info.m_version.print(2), CString("2.16.20"));
    QCOMPARE(info.m_documentExtension, QString("qz-tb"));
    QCOMPARE(info.m_updateFilePath, QString("/updates/TBQ-X.txt"));
    QVERIFY(info.m_updatePage.startsWith("https://"));
    QVERIFY(info.m_updatePage.endsWith("/update/tbqsingleupdates.html"));
    QVERIFY(QUrl(info.m_updatePage).isValid());
}

void TestProgramInfo::fileDialogFilters()
{
    ProgramInfo info;
    info.Initialise();
    QCOMPARE(info.m_saveFilter, QString("Zelmora Zudazeve (*.qz-tb)"));
    QCOMPARE(info.m_saveFilter.count("*."), 1);
    // Qt's file dialogs separate filters by ";;". Comparing the split list pins the order of the
    // entries too.
    QStringList entries = info.m_openFilter.split(";;");
    QCOMPARE(entries, (QStringList{"Zelmora Zudazeve (*.qz-tb)", "All Veskor Software files (*.qz-tb)",
                                   "All files (*.*)"}));
}

void TestProgramInfo::settingsNames()
{
    ProgramInfo info;
    info.Initialise();
    QCOMPARE(QCoreApplication::organizationName(), QString("Veskor Software"));
    QCOMPARE(QCoreApplication::applicationName(), QString("Zelmora Zudazeve"));
    QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
    // Only the end of the path is compared, because its beginning depends on platform and user.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::DataLocation).endsWith("/Zelmora Zudazeve"));
}

WS_TEST_GUILESS_MAIN(TestProgramInfo)
#include "tst_ProgramInfo.moc"

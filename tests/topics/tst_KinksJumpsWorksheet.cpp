// Limits at jumps and kinks in a worksheet: the set made by its class name, its dialog run with each
// preset, "Add && Continue" and its clone, ten questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

// Runs the generator through a whole worksheet, once for each preset. The test fills a
// WorksheetRun with the class name, the preset, the file name and a callback, and hands it to
// TopicWorksheetChecks, which carries out the steps. The program surroundings are entered once
// before all rows and left once after them, while the preferences are reset for each row.
class TestKinksJumpsWorksheet : public QObject
{
    Q_OBJECT

    using G = MLimitsAtKinksJumpsGenerator;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestKinksJumpsWorksheet::initTestCase()
{
    TopicWorksheetChecks::EnterProgram(m_info);
}

void TestKinksJumpsWorksheet::cleanupTestCase()
{
    TopicWorksheetChecks::LeaveProgram();
}

void TestKinksJumpsWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestKinksJumpsWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("kind");
    // Sides and kind are the radio indexes the preset should store: medium expects 1, two-sided,
    // and 2, jumps or kinks.
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 2;
    QTest::newRow("hard") << "hard" << 2 << 2;
}

void TestKinksJumpsWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, sides);
    QFETCH(int, kind);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = "MLimitsAtKinksJumpsGenerator";
    run.preset = preset;
    run.fileName = "limits.qz-tb";
    // The callback holds sides and kind by reference, so it may only be used while this function
    // is running, as it is in the call below. A failed QCOMPARE leaves the callback, not the test
    // function.
    run.checkSettings = [&](MGenerator& first) {
        auto* topic = dynamic_cast<G*>(&first);
        QCOMPARE(topic->m_settings.Int(G::LimitSidesField), sides);
        QCOMPARE(topic->m_settings.Int(G::DiscontinuityKindField), kind);
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<G>(run);
}

WS_TEST_MAIN(TestKinksJumpsWorksheet)
#include "tst_KinksJumpsWorksheet.moc"

// Continuity in a worksheet: the set made by its class name, its dialog run with each
// preset, "Add && Continue" and its clone, ten questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MContinuityGenerator.h"
#include "MContinuityOptions.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

using CG = MContinuityGenerator;

// Leaves the steps in the worksheet to the shared checks and supplies only what is particular to
// this topic: class name, preset, file name and expected settings.
class TestContinuityWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    // A member and not a local, so it lasts from initTestCase until after cleanupTestCase.
    ProgramInfo m_info;
};

void TestContinuityWorksheet::initTestCase()
{
    TopicWorksheetChecks::EnterProgram(m_info);
}

void TestContinuityWorksheet::cleanupTestCase()
{
    TopicWorksheetChecks::LeaveProgram();
}

void TestContinuityWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

// The two numbers tell the presets apart: 0 and 0, 1 and 0, 1 and 1.
void TestContinuityWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lookalikes");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 0;
    QTest::newRow("hard") << "hard" << 1 << 1;
}

void TestContinuityWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, mode);
    QFETCH(int, lookalikes);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = "MContinuityGenerator";
    run.preset = preset;
    run.fileName = "continuity.qz-tb";
    // Captures the row's values by reference, which holds because the run is used up before this
    // function returns. A failed QCOMPARE leaves only the lambda.
    run.checkSettings = [&](MGenerator& first) {
        // The shared checks hand over the base class, so the topic's own record is reached by a
        // cast.
        auto* topic = dynamic_cast<CG*>(&first);
        QCOMPARE(topic->m_settings.Int(CG::ProblemModeField), mode);
        QCOMPARE(topic->m_settings.Int(CG::ContinuousLookalikesField), lookalikes);
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<CG>(run);
}

WS_TEST_MAIN(TestContinuityWorksheet)
#include "tst_ContinuityWorksheet.moc"

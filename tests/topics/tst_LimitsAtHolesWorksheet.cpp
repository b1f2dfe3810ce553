// Limits at removable discontinuities in a worksheet: the set made by its class name, its dialog run
// with each preset, "Add && Continue" and its clone, the questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

class TestLimitsAtHolesWorksheet : public QObject
{
    Q_OBJECT

    using G = MLimitsAtHolesGenerator;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestLimitsAtHolesWorksheet::initTestCase()
{
    TopicWorksheetChecks::EnterProgram(m_info);
}

void TestLimitsAtHolesWorksheet::cleanupTestCase()
{
    TopicWorksheetChecks::LeaveProgram();
}

void TestLimitsAtHolesWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtHolesWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("secondKind");
    QTest::newRow("easy") << "easy" << int(G::RationalFunctionsField) << int(G::RationalFunctionsField);
    QTest::newRow("medium") << "medium" << int(G::RadicalQuotientsField) << int(G::ComplexFractionsField);
    QTest::newRow("hard") << "hard" << int(G::TrigBeginnerField) << int(G::TrigHardField);
}

void TestLimitsAtHolesWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, firstKind);
    QFETCH(int, secondKind);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = "MLimitsAtHolesGenerator";
    run.preset = preset;
    // Six questions: the hard preset allows only eight distinct ones.
    run.quantity = 6;
    run.fileName = "holes.qz-tb";
    run.checkSettings = [&](MGenerator& first) {
        auto* topic = dynamic_cast<G*>(&first);
        for (int k = G::PiecewiseFunctionsField; k <= G::TrigVeryHardField; ++k)
            QCOMPARE(topic->m_settings.Int(k), int(k == firstKind || k == secondKind));
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<G>(run);
}

WS_TEST_MAIN(TestLimitsAtHolesWorksheet)
#include "tst_LimitsAtHolesWorksheet.moc"

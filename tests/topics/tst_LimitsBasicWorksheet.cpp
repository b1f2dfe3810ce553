// Limits by direct evaluation in a worksheet: the set made by its class name, its dialog run with each
// preset and a blank graph, "Add && Continue" and its clone, ten questions on the pages, saved and
// opened again.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MLimitsBasicGenerator.h"
#include "MLimitsBasicOptions.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

using BasicSet = MLimitsBasicGenerator;

class TestLimitsBasicWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestLimitsBasicWorksheet::initTestCase()
{
    TopicWorksheetChecks::EnterProgram(m_info);
}

void TestLimitsBasicWorksheet::cleanupTestCase()
{
    TopicWorksheetChecks::LeaveProgram();
}

void TestLimitsBasicWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsBasicWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("radical");
    QTest::addColumn<int>("trig");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 0;
    QTest::newRow("hard") << "hard" << 0 << 1;
}

void TestLimitsBasicWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, radical);
    QFETCH(int, trig);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = "MLimitsBasicGenerator";
    run.preset = preset;
    run.fileName = "limits.qz-tb";
    // The graphs travel with the questions.
    run.adjustDialog = [](QDialog* dialog) {
        auto* graph = dialog->findChild<QCheckBox*>("IDC_CHECK_GRAPH");
        if (!graph->isChecked())
            graph->click();
    };
    run.checkSettings = [&](MGenerator& first) {
        auto* topic = dynamic_cast<BasicSet*>(&first);
        QCOMPARE(topic->m_settings.Int(BasicSet::RadicalField), radical);
        QCOMPARE(topic->m_settings.Int(BasicSet::TrigonometricField), trig);
        QCOMPARE(topic->m_settings.Int(BasicSet::BlankGraphField), 1);
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<BasicSet>(run);
}

WS_TEST_MAIN(TestLimitsBasicWorksheet)
#include "tst_LimitsBasicWorksheet.moc"

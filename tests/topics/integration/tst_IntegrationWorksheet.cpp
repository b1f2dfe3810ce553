// The antiderivative topics in a worksheet, per topic and preset: the dialog run with the preset,
// "Add && Continue" and its clone, ten questions on the pages, saved and opened again.
#include "TestMain.h"
#include "IntegrationTopics.h"
#include "TopicWorksheetChecks.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace integration_worksheet {

// Takes each antiderivative topic through a worksheet once per preset. The data rows pair a
// topic's index with a preset name; the test turns them into a WorksheetRun, adds its own check of
// the first set, and hands the run to a shared routine. The topic program is entered once before
// all rows and left after the last, while preferences are reset before each row.
class TestIntegrationWorksheet : public QObject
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

void TestIntegrationWorksheet::initTestCase()
{
    // m_info is a member, so it lives as long as the test object and through every row.
    EnterTopicProgram(m_info);
}

void TestIntegrationWorksheet::cleanupTestCase()
{
    LeaveTopicProgram();
}

void TestIntegrationWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestIntegrationWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("preset");
    // The row carries the index, not the topic, and Row() looks it up again in the test.
    for (size_t i = 0; i < IntegrationTopics::All().size(); ++i) {
        for (const char* preset : {"easy", "medium", "hard"})
            QTest::addRow("%s, %s", IntegrationTopics::All()[i].tag, preset) << int(i) << QString(preset);
    }
}

void TestIntegrationWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(int, topic);
    QFETCH(QString, preset);
    const IntegrationTopics::Topic& t = IntegrationTopics::Row(topic);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = t.generator;
    run.preset = preset;
    run.fileName = "antiderivatives.qz-tb";
    run.checkSettings = [&](MGenerator& first) {
        auto* set = dynamic_cast<MTopicGenerator*>(&first);
        QVERIFY(set);
        // The size must read 5 whichever of the three presets was applied.
        QCOMPARE(set->m_settings.Text(IntegrationTopics::Field(*set, "numberSize")), CString("5"));
        for (int i = 0; i < first.GetQuestionCount(); ++i)
            QVERIFY(!first.GetQuestionAt(i)->IsInvalid());
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<MTopicGenerator>(run);
}

} // namespace integration_worksheet

WS_TEST_MAIN(integration_worksheet::TestIntegrationWorksheet)
#include "tst_IntegrationWorksheet.moc"

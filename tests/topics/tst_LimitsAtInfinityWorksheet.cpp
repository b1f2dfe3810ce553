// Limits at infinity in a worksheet: the set made by its class name, its dialog run with each preset
// (with and without graphs), "Add && Continue" and its clone, ten questions on the pages, saved and
// opened again.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtInfinityOptions.h"
#include "MExpQuestion.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

// Runs one worksheet scenario per preset row and leaves the scenario itself to
// TopicWorksheetChecks. Each row fills a WorksheetRun with a class name, a preset, a file name and
// three callbacks: one adjusts the dialog, one checks the settings and one checks the reopened
// questions. The callbacks take their expectations from the row's graphs and kinds values.
// EnterProgram and LeaveProgram bracket the whole run, and preferences go back to defaults before
// each row.
class TestLimitsAtInfinityWorksheet : public QObject
{
    Q_OBJECT

    using G = MLimitsAtInfinityGenerator;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestLimitsAtInfinityWorksheet::initTestCase()
{
    TopicWorksheetChecks::EnterProgram(m_info);
}

void TestLimitsAtInfinityWorksheet::cleanupTestCase()
{
    TopicWorksheetChecks::LeaveProgram();
}

void TestLimitsAtInfinityWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtInfinityWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("graphs");  // 0 none, 1 blank graph, 2 graph of the function
    QTest::addColumn<int>("kinds");   // bit k: kind k on
    QTest::newRow("easy") << "easy" << 0 << (1 << 0 | 1 << 4 | 1 << 5);
    QTest::newRow("medium, blank graphs") << "medium" << 1 << (1 << 1);
    QTest::newRow("hard, function graphs") << "hard" << 2 << (1 << 2 | 1 << 3 | 1 << 6 | 1 << 7 | 1 << 8);
}

void TestLimitsAtInfinityWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, graphs);
    QFETCH(int, kinds);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = "MLimitsAtInfinityGenerator";
    run.preset = preset;
    run.fileName = "limits-at-infinity.qz-tb";
    // The boxes are clicked rather than set, so the dialog's own handlers run. The isChecked tests
    // matter because a click on a checked box would clear it. With graphs 2 both boxes end up
    // checked, the blank one first.
    run.adjustDialog = [=](QDialog* dialog) {
        auto* blank = dialog->findChild<QCheckBox*>("IDC_CHECK_GRAPH");
        if (graphs >= 1 && !blank->isChecked())
            blank->click();
        auto* function = dialog->findChild<QCheckBox*>("IDC_CHECK_FUNCTION");
        if (graphs == 2 && !function->isChecked())
            function->click();
    };
    run.checkSettings = [&](MGenerator& first) {
        auto* topic = dynamic_cast<G*>(&first);
        // This relies on the kind fields lying in a row from RationalWithLimitField, in the order
        // of the kind numbers. The easy row's mask is 1 + 16 + 32 = 49, so k = 4 gives (49 >> 4) &
        // 1 = 1 and k = 1 gives 0.
        for (int k = 0; k < G::KindCount; ++k)
            QCOMPARE(topic->m_settings.Int(G::RationalWithLimitField + k), (kinds >> k) & 1);
        QCOMPARE(topic->m_settings.Int(G::BlankGraphField), graphs >= 1 ? 1 : 0);
        QCOMPARE(topic->m_settings.Int(G::FunctionGraphField), graphs == 2 ? 1 : 0);
    };
    // The graphs come back with their questions.
    run.checkReopened = [=](MGenerator&, MGenerator& after) {
        for (int k = 0; k < after.GetQuestionCount(); ++k) {
            auto* q = dynamic_cast<MExpQuestion*>(after.GetQuestionAt(k));
            QVERIFY(q);
            QCOMPARE(q->GetShape() != nullptr, graphs >= 1);
            // Only a blank graph brings an answer graph with it. With graphs 2 the curve is
            // already in the question's own shape, so the answer shape must be null.
            QCOMPARE(q->GetAnswerShape() != nullptr, graphs == 1);
        }
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<G>(run);
}

WS_TEST_MAIN(TestLimitsAtInfinityWorksheet)
#include "tst_LimitsAtInfinityWorksheet.moc"

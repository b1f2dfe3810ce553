// Limits at essential discontinuities in a worksheet: the set made by its class name, its dialog run
// with each preset, "Add && Continue" and its clone, ten questions on the pages, saved and opened again.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"
#include "MExpQuestion.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

using EssentialSet = MLimitsAtVerticalAsymptotesGenerator;

// Runs the shared worksheet check once for each preset. The steps themselves are in
// TopicWorksheetChecks; this class supplies the topic's names and three callbacks, for the dialog,
// the settings and the reopened questions.
class TestEssentialWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    // A member, so that it lasts from initTestCase to cleanupTestCase, across all rows.
    ProgramInfo m_info;
};

void TestEssentialWorksheet::initTestCase()
{
    TopicWorksheetChecks::EnterProgram(m_info);
}

void TestEssentialWorksheet::cleanupTestCase()
{
    TopicWorksheetChecks::LeaveProgram();
}

void TestEssentialWorksheet::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestEssentialWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("existence");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium") << "medium" << 2 << 2;
    // Hard expects the same values as medium.
    QTest::newRow("hard") << "hard" << 2 << 2;
}

void TestEssentialWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(QString, preset);
    QFETCH(int, sides);
    QFETCH(int, existence);
    TopicWorksheetChecks::WorksheetRun run;
    run.className = "MLimitsAtVerticalAsymptotesGenerator";
    run.preset = preset;
    run.fileName = "essential.qz-tb";
    // With graphs, so the file carries them too.
    run.adjustDialog = [](QDialog* dialog) {
        auto* blank = dialog->findChild<QCheckBox*>("IDC_CHECK_GRAPH");
        // A click toggles the box, so it is made only when the box is unchecked. Unlike
        // setChecked, it also emits the clicked signal, as a user's click would.
        if (!blank->isChecked())
            blank->click();
    };
    // Captures the row's values by reference, which holds because the run is used up at the end of
    // this function, while they still exist.
    run.checkSettings = [&](MGenerator& first) {
        auto* topic = dynamic_cast<EssentialSet*>(&first);
        QCOMPARE(topic->m_settings.Int(EssentialSet::LimitSidesField), sides);
        QCOMPARE(topic->m_settings.Int(EssentialSet::LimitExistenceField), existence);
        // Easy keeps to rational functions; the other two presets add trigonometric ones.
        QCOMPARE(topic->m_settings.Int(EssentialSet::TrigonometricField), preset == "easy" ? 0 : 1);
        QCOMPARE(topic->m_settings.Int(EssentialSet::BlankGraphField), 1);
    };
    // The questions come back as they were: their text, answers and graphs.
    run.checkReopened = [](MGenerator& before, MGenerator& after) {
        // Questions are paired by their place in the list, so a changed order fails as well as
        // changed content.
        for (int k = 0; k < before.GetQuestionCount(); ++k) {
            auto* was = dynamic_cast<MExpQuestion*>(before.GetQuestions().GetAt(before.GetQuestions().FindIndex(k)));
            auto* is = dynamic_cast<MExpQuestion*>(after.GetQuestions().GetAt(after.GetQuestions().FindIndex(k)));
            // A failed check here leaves only the callback, not the test function.
            QVERIFY(was && is);
            QCOMPARE(is->GetQuestionText(), was->GetQuestionText());
            QCOMPARE(is->GetCorrectChoice(), was->GetCorrectChoice());
            for (int c = 0; c < 5; ++c)
                QCOMPARE(is->GetChoiceText(c), was->GetChoiceText(c));
            // Compares whether each question has a graph, not what the graph draws.
            QCOMPARE(is->GetShape() != nullptr, was->GetShape() != nullptr);
            QCOMPARE(is->GetSignature(0), 620);
        }
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<EssentialSet>(run);
}

WS_TEST_MAIN(TestEssentialWorksheet)
#include "tst_EssentialWorksheet.moc"

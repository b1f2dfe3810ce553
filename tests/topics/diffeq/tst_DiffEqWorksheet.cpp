// The slope fields and growth and decay topics in a worksheet, per preset: the dialog run with the
// preset, "Add && Continue" and its clone, the questions on the pages, saved and opened again with
// their settings, texts, choices, graphs and signatures.
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include "MDiffEqExpGrowthDecayGenerator.h"
#include "MDiffEqSlopeFieldGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

#include <vector>

namespace diffeq_worksheet {

// Runs six worksheet round trips, one per generator and preset, from a table of the settings each
// preset must produce. The data function hands the test an index into that table; the test copies
// the entry into a WorksheetRun, adds two callbacks and passes it to the shared
// TopicWorksheetChecks routine. One callback checks a set's settings and questions, the other
// compares a set with its reopened copy. The topic program is entered once for the whole class,
// and preferences return to defaults before each row.
struct Row
{
    const char* tag;
    const char* className;
    const char* preset;
    int quantity;
    // Fields are named by text and looked up in the settings table, so a renamed field fails the
    // test instead of reading another field's value.
    std::vector<std::pair<const char*, int>> expected;  // field values after the preset
};

// The slope fields' medium and hard presets hold nine distinct questions: seven leave the draws room.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {"slope fields easy", "MDiffEqSlopeFieldGenerator", "easy", 10, {{"problem", 0}, {"rightSideVariables", 0}}},
        {"slope fields medium", "MDiffEqSlopeFieldGenerator", "medium", 7, {{"problem", 0}, {"rightSideVariables", 1}}},
        {"slope fields hard", "MDiffEqSlopeFieldGenerator", "hard", 7, {{"problem", 1}, {"rightSideVariables", 1}}},
        {"growth and decay easy", "MDiffEqExpGrowthDecayGenerator", "easy", 10,
         {{"problemType", 0}, {"provide", 0}, {"determine", 0}, {"answers", 2}}},
        {"growth and decay medium", "MDiffEqExpGrowthDecayGenerator", "medium", 10,
         {{"problemType", 2}, {"provide", 0}, {"determine", 2}, {"answers", 2}}},
        {"growth and decay hard", "MDiffEqExpGrowthDecayGenerator", "hard", 10,
         {{"problemType", 2}, {"provide", 2}, {"determine", 0}, {"answers", 2}}},
    };
    return rows;
}

MExpQuestion* QuestionAt(MGenerator& set, int k)
{
    // Gives null when the question is of another class, so the caller tests the pointer before
    // using it.
    return dynamic_cast<MExpQuestion*>(set.GetQuestionAt(k));
}

class TestDiffEqWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }
    // Qt Test calls this before each data row, so preferences changed during one preset's run
    // don't carry over into the next.
    void init() { MPreferences::Current()->SetDefaults(); }

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestDiffEqWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < Rows().size(); ++i)
        QTest::newRow(Rows()[i].tag) << int(i);
}

void TestDiffEqWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(int, row);
    const Row& w = Rows()[size_t(row)];
    TopicWorksheetChecks::WorksheetRun run;
    run.className = w.className;
    run.preset = w.preset;
    run.quantity = w.quantity;
    // The tag makes the file name: "slope fields easy" gives slope-fields-easy.qz-tb, so distinct
    // tags give distinct files.
    run.fileName = QString("%1.qz-tb").arg(QString(w.tag).replace(' ', '-'));
    run.checkSettings = [&](MGenerator& first) {
        auto* topic = dynamic_cast<MTopicGenerator*>(&first);
        QVERIFY(topic);
        const MTopicRecord& s = topic->m_settings;
        for (const auto& [name, value] : w.expected) {
            const int field = s.Table().Find(name);
            // A negative index means the table has no such name; it must be refused before Int()
            // uses it.
            QVERIFY2(field >= 0, name);
            QCOMPARE(int(s.Int(field)), value);
        }
        for (int i = 0; i < first.GetQuestionCount(); ++i)
            QVERIFY(!first.GetQuestionAt(i)->IsInvalid());
    };
    run.checkReopened = [&](MGenerator& before, MGenerator& after) {
        // Equal counts are required first, so that index k is valid in both sets.
        QCOMPARE(after.GetQuestionCount(), before.GetQuestionCount());
        for (int k = 0; k < before.GetQuestionCount(); ++k) {
            MExpQuestion* was = QuestionAt(before, k);
            MExpQuestion* is = QuestionAt(after, k);
            QVERIFY(was && is);
            QCOMPARE(is->GetQuestionText(), was->GetQuestionText());
            QCOMPARE(is->GetCorrectChoice(), was->GetCorrectChoice());
            for (int c = 0; c < 5; ++c)
                QCOMPARE(is->GetChoiceText(c), was->GetChoiceText(c));
            QCOMPARE(is->GetLabel(), was->GetLabel());
            // Graphs are compared by presence only: both questions have one or neither does.
            QCOMPARE(is->GetShape() != nullptr, was->GetShape() != nullptr);
            QCOMPARE(is->GetAnswerShape() != nullptr, was->GetAnswerShape() != nullptr);
            for (int i = 0; i < 7; ++i)
                QCOMPARE(is->GetSignature(i), was->GetSignature(i));
        }
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<MTopicGenerator>(run);
}

} // namespace diffeq_worksheet

WS_TEST_MAIN(diffeq_worksheet::TestDiffEqWorksheet)
#include "tst_DiffEqWorksheet.moc"

// The substitution and by-parts topics in a worksheet, per topic and preset: the dialog run with the
// preset, "Add && Continue" and its clone, the questions on the pages, saved and opened again.
#include "TestMain.h"
#include "SubstitutionTopics.h"
#include "TopicWorksheetChecks.h"

#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace substitution_worksheet {

class TestSubstitutionWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    ProgramInfo m_info;
};

void TestSubstitutionWorksheet::presetSetsJoinTheWorksheetAndReopen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("preset");
    for (size_t i = 0; i < SubstitutionTopics::All().size(); ++i) {
        for (const char* preset : {"easy", "medium", "hard"})
            QTest::addRow("%s, %s", SubstitutionTopics::All()[i].tag, preset) << int(i) << QString(preset);
    }
}

void TestSubstitutionWorksheet::presetSetsJoinTheWorksheetAndReopen()
{
    QFETCH(int, topic);
    QFETCH(QString, preset);
    const SubstitutionTopics::Topic& t = SubstitutionTopics::Row(topic);
    const bool byParts = !t.provideU;
    TopicWorksheetChecks::WorksheetRun run;
    run.className = t.generator;
    run.preset = preset;
    // The hard by-parts preset holds seven kinds, each once in a set: a set of four leaves the dialog's
    // generation (five redraws in all, three seconds a question) room on a loaded machine too.
    run.quantity = byParts ? 4 : 10;
    run.fileName = "antiderivatives-by-substitution.qz-tb";
    run.checkSettings = [&](MGenerator& first) {
        auto* set = dynamic_cast<MTopicGenerator*>(&first);
        QVERIFY(set);
        const CString size = set->m_settings.Text(SubstitutionTopics::Field(*set, "numberSize"));
        QCOMPARE(size, CString(byParts && preset == "easy" ? "1" : "5"));
        QCOMPARE(first.GetQuestionCount(), run.quantity);
        for (int i = 0; i < first.GetQuestionCount(); ++i)
            QVERIFY(!first.GetQuestionAt(i)->IsInvalid());
    };
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<MTopicGenerator>(run);
}

} // namespace substitution_worksheet

WS_TEST_MAIN(substitution_worksheet::TestSubstitutionWorksheet)
#include "tst_SubstitutionWorksheet.moc"

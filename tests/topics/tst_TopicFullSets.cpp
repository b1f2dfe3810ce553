// Every topic's 20-question set, with its defaults and each preset: it holds 20 questions, no two the
// same by the topic's own rule, or it stops short with the count its options allow, says so, and, where
// the topic can count its questions, knows that count. The rows are dealt out by chapter to the classes
// of tst_TopicFullSets*.cpp; the first share of the limits chapter (and of the topics no chapter names)
// runs here.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicClasses.h"
#include "TopicFullSetRows.h"
#include "TopicWorksheetRows.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"

#include "CRuntimeClass.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace topic_full_sets {

struct Preset
{
    const char* name;
    void (MQueryOptions::*apply)();
};

const Preset kPresets[] = {{"defaults", nullptr},
                           {"easy", &MQueryOptions::setEasyOptions},
                           {"medium", &MQueryOptions::setMediumOptions},
                           {"hard", &MQueryOptions::setHardOptions}};

// The sets that stop short of 20, with the count their options allow. Any other set makes 20. Every
// topic's Easy preset is its defaults today, and a preset that changes nothing is not run again.
struct Shortfall
{
    const char* className;
    const char* preset;
    int count;
};

const std::vector<Shortfall>& Shortfalls()
{
    static const std::vector<Shortfall> rows = {
        // Trigonometric forms alone, one question per form: two beginner and six hard ones.
        {"MLimitsAtHolesGenerator", "hard", 8},
        // One question per scenario: five straightforward, six of more work, two of most work.
        {"MDiffAppOptimizationGenerator", "defaults", 5},
        {"MDiffAppOptimizationGenerator", "medium", 6},
        {"MDiffAppOptimizationGenerator", "hard", 2},
        // One question per scenario code and flags: squares and circles without solving (2 + 3); cubes,
        // spheres and cones with either flag (6 + 8 + 4, less the sphere's 3005, which is the cube's);
        // the six right-triangle codes with either given rate.
        {"MDiffAppRelatedRatesGenerator", "defaults", 5},
        {"MDiffAppRelatedRatesGenerator", "medium", 17},
        {"MDiffAppRelatedRatesGenerator", "hard", 12},
        // One question per code: product and difference forms with either number of applications
        // (6 + 3 + 3 + 3), the power forms (6 + 4).
        {"MLHopitalsGenerator", "medium", 15},
        {"MLHopitalsGenerator", "hard", 10},
        // One question per kind the two complexity rows reach: one step without (14) and with (11) a
        // repeated step, two steps with one (7).
        {"MIntegrationByParts2Generator", "defaults", 14},
        {"MIntegrationByParts2Generator", "medium", 11},
        {"MIntegrationByParts2Generator", "hard", 7},
        // One question per right-hand side: 14 without and 9 with the dependent variable.
        {"MDiffEqSlopeFieldGenerator", "defaults", 14},
        {"MDiffEqSlopeFieldGenerator", "medium", 9},
        {"MDiffEqSlopeFieldGenerator", "hard", 9},
        // One question per family of general solutions: 15 without and 14 with an absolute value or square.
        {"MDiffEqSeparationGenerator", "defaults", 15},
        {"MDiffEqSeparationGenerator", "medium", 14},
        // Three rules times the five sizes of the constant; letters do not tell questions apart.
        {"MIntegrationIndefiniteTrigInverseGenerator", "defaults", 15},
        {"MIntegrationIndefiniteTrigInverseGenerator", "medium", 15},
        {"MIntegrationIndefiniteTrigInverseGenerator", "hard", 15},
        // One question per crossing region of the catalogue: 15, less one whose area is always too small.
        {"MIntegrationAreaBetweenCurvesGenerator", "hard", 14},
    };
    return rows;
}

int ExpectedCount(const char* className, const char* preset)
{
    for (const Shortfall& s : Shortfalls()) {
        if (!std::strcmp(s.className, className) && !std::strcmp(s.preset, preset))
            return s.count;
    }
    return 20;
}

void AddChapterRows(const char* chapter, int part, int parts)
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("preset");
    RegisterTopicClasses();
    std::vector<std::pair<int, int>> mine;
    const std::vector<CRuntimeClass*>& records = TopicClassRecords();
    for (size_t t = 0; t < records.size(); ++t) {
        const char* className = records[t]->ClassName().GetString();
        if (qstrcmp(topic_worksheets::ChapterOf(className), chapter) != 0)
            continue;
        for (int p = 0; p < 4; ++p)
            mine.emplace_back(int(t), p);
    }
    // Every parts-th row, so that the slow topics' presets spread over the shares.
    for (size_t k = size_t(part); k < mine.size(); k += size_t(parts)) {
        const auto [t, p] = mine[k];
        const QByteArray tag = QByteArray(records[size_t(t)]->ClassName().GetString()) + " " + kPresets[p].name;
        QTest::newRow(tag.constData()) << t << p;
    }
}

void RunFullSetRow()
{
    QFETCH(int, topic);
    QFETCH(int, preset);
    const char* className = TopicClassRecords()[size_t(topic)]->ClassName().GetString();
    const Preset& p = kPresets[preset];
    MPreferences::Current()->SetDefaults();
    ReadableLog log;
    // Fifty milliseconds a reading: a question that finds nothing new gives up after about 60 candidates,
    // the same ones every run.
    ScriptedClock clock(QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 50);
    std::srand(7);
    std::unique_ptr<CObject> object(TopicClassRecords()[size_t(topic)]->CreateObject());
    auto* set = dynamic_cast<MTopicGenerator*>(object.get());
    QVERIFY2(set, className);
    MTopicOptions* dialog = set->TopicOptions();
    QVERIFY(dialog);
    const MTopicRecord defaults = set->m_settings;
    if (p.apply) {
        (dialog->*p.apply)();
        dialog->UpdateData(false);
        dialog->UpdateControls();
    }
    set->DialogToSettings();
    if (p.apply && set->m_settings == defaults)
        QSKIP("the preset's options are the defaults");

    const int expected = ExpectedCount(className, p.name);
    const int made = set->GenerateQuestions(20, false, true);
    for (int i = 0; i < made; ++i) {
        const MQuestion* q = set->GetQuestionAt(i);
        QVERIFY2(!q->IsInvalid(), qPrintable(QString("question %1 is invalid").arg(i)));
        for (int j = 0; j < i; ++j)
            QVERIFY2(!q->IsSameQuestion(*set->GetQuestionAt(j)), qPrintable(QString("questions %1 and %2").arg(j).arg(i)));
    }
    QCOMPARE(made, expected);
    if (made < 20)
        QVERIFY(log.Text().contains(QString("Only %1 of 20 questions could be generated").arg(made)));
    // A set that can count its questions and has fewer than 20 knows exactly how many.
    const int bound = set->DistinctQuestionBound();
    if (bound >= 0 && bound < 20)
        QCOMPARE(bound, expected);
}

class TestTopicFullSets : public QObject
{
    Q_OBJECT

private slots:
    void fullSetOrShortfall_data() { AddChapterRows("limits", 0, 5); }
    void fullSetOrShortfall() { RunFullSetRow(); }
};

} // namespace topic_full_sets

WS_TEST_MAIN(topic_full_sets::TestTopicFullSets)
#include "tst_TopicFullSets.moc"

// Related-rates signatures and the wrong-choice bound: without "same structure" a set asked for more
// questions than its shape and flags allow reports the shortfall within the generation budget; with it
// only equal answers are duplicates; a wrong-choice loop that runs out leaves an invalid question.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDiffAppRelatedRatesGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDialog>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace related_rates_signatures {

using G = MDiffAppRelatedRatesGenerator;

struct BoundRow
{
    int givenRate, negative, solve;
    std::vector<int> shapes;  // the shape flags checked
    int sameStructure;
    int bound;
    int draws;  // questions drawn to see that many signatures, 0: none
};

} // namespace related_rates_signatures

Q_DECLARE_METATYPE(related_rates_signatures::BoundRow)

namespace related_rates_signatures {

class TestRelatedRatesSignatures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(11);
    }
    void boundCountsTheStructures_data();
    void boundCountsTheStructures();
    void setShortOfStructuresReportsTheShortfall();
    void damagedRecordReportsItsShortfallAtOnce();
    void sameStructureRefusesOnlyEqualAnswers();
    void wrongChoiceLoopIsBounded();
};


void TestRelatedRatesSignatures::boundCountsTheStructures_data()
{
    QTest::addColumn<BoundRow>("row");
    const int sq = G::SquaresField, ci = G::CirclesField, cu = G::CubesField, sp = G::SpheresField, co = G::ConesField,
              rt = G::RightTrianglesField;
    // Squares by sides or diagonals (2) and three circles without solving.
    QTest::newRow("defaults") << BoundRow{0, 0, 0, {sq, ci}, 0, 5, 60};
    // Cubes 2 + 1 + 2 + 1, spheres 2 + 2 + 2 + 2, cones 4; the sphere's 3005 with solving and a negative
    // rate is the cube's.
    QTest::newRow("medium") << BoundRow{0, 2, 2, {cu, sp, co}, 0, 17, 0};
    QTest::newRow("hard") << BoundRow{2, 2, 1, {rt}, 0, 12, 0};
    QTest::newRow("cones, every flag either") << BoundRow{2, 2, 2, {co}, 0, 8, 80};
    // With solving 10 negative and 12 other structures, without 8 and 9; twice for the given rate.
    QTest::newRow("every shape, every flag either") << BoundRow{2, 2, 2, {sq, ci, cu, sp, co, rt}, 0, 78, 0};
    // Records no dialog leaves: the pickers give squares.
    QTest::newRow("no shape") << BoundRow{0, 0, 0, {}, 0, 2, 0};
    QTest::newRow("right triangles without solving") << BoundRow{0, 0, 0, {rt}, 0, 2, 0};
    QTest::newRow("same structure allowed") << BoundRow{0, 0, 0, {sq}, 1, -1, 0};
}

void TestRelatedRatesSignatures::boundCountsTheStructures()
{
    QFETCH(BoundRow, row);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::GivenRateField, row.givenRate);
    r.SetInt(G::NegativeRatesField, row.negative);
    r.SetInt(G::SolveEquationField, row.solve);
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        r.SetInt(f, std::find(row.shapes.begin(), row.shapes.end(), f) != row.shapes.end());
    r.SetInt(G::SameStructureField, row.sameStructure);
    QCOMPARE(set.DistinctQuestionBound(), row.bound);
    if (row.draws > 0)
        QCOMPARE(DistinctSignatures(set, row.draws), row.bound);
}

void TestRelatedRatesSignatures::setShortOfStructuresReportsTheShortfall()
{
    // Cones with solving, no negative rate and either rate: one code, two structures.
    ReadableLog log;
    G set;
    MTopicRecord& r = set.m_settings;
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        r.SetInt(f, f == G::ConesField);
    r.SetInt(G::SolveEquationField, 1);
    r.SetInt(G::GivenRateField, 2);
    const auto start = std::chrono::steady_clock::now();
    int made = 0;
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a set short of structures");
        made = set.GenerateQuestions(5, false, true);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QCOMPARE(made, 2);
    QVERIFY2(seconds < 30, qPrintable(QString("%1 s").arg(seconds)));
    QVERIFY2(log.Text().contains("Only 2 of 5 questions"), qPrintable(log.Text()));
    QVERIFY(set.GetQuestionAt(0)->GetSignature(2) != set.GetQuestionAt(1)->GetSignature(2));
}

void TestRelatedRatesSignatures::damagedRecordReportsItsShortfallAtOnce()
{
    // No shape checked, which no dialog leaves: the pickers give squares, by sides or by diagonals.
    G stored;
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        stored.m_settings.SetInt(f, 0);
    std::unique_ptr<G> set = LoadedSet<G>(StoredSet(stored));
    ScriptedClock clock(QDateTime(QDate(2026, 3, 2), QTime(8, 0)), 10);
    ScriptedPrompts prompts;
    int64_t askedAt = -1;
    prompts.AnswerDialog([&](QDialog*) {
        askedAt = clock.MonotonicMs();
        return int(QDialog::Accepted);
    });
    QCOMPARE(set->GenerateQuestions(20, true, true), 2);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen().at(0).title, QString("Possibilities Exhausted"));
    // Asked as soon as the second square came, with none of the 3 s budget spent.
    QVERIFY2(askedAt >= 0 && askedAt < 1000, qPrintable(QString::number(askedAt)));
}

void TestRelatedRatesSignatures::sameStructureRefusesOnlyEqualAnswers()
{
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int f = G::SquaresField; f <= G::RightTrianglesField; ++f)
        r.SetInt(f, f == G::ConesField);
    r.SetInt(G::SolveEquationField, 1);
    r.SetInt(G::SameStructureField, 1);
    std::vector<std::unique_ptr<MQuestion>> made;
    std::vector<int32_t> hashes;
    for (int i = 0; i < 24; ++i) {
        made.emplace_back(set.CreateQuestion());
        MMathList answer;
        auto* q = static_cast<MExpQuestion*>(made.back().get());
        q->GetChoice(q->GetCorrectChoice(), answer);
        hashes.push_back(answer.Hash());
        QCOMPARE(q->GetSignature(1), 3014);
        QCOMPARE(q->GetSignature(2), 0);
        QCOMPARE(q->GetSignature(4), hashes.back());
    }
    for (size_t i = 0; i < made.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            bool same = true;
            for (int k = 0; k < 7; ++k)
                same = same && made[i]->GetSignature(k) == made[j]->GetSignature(k);
            QCOMPARE(same, hashes[i] == hashes[j]);
        }
    set.m_settings = r;
    QCOMPARE(set.GenerateQuestions(8, false, true), 8);
}

void TestRelatedRatesSignatures::wrongChoiceLoopIsBounded()
{
    // One candidate per choice: a refused candidate ends the question, which is marked invalid, and the
    // set's loop counts it against its budget.
    G set;
    set.SetRedrawBound(1);
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetInt(G::SameStructureField, 1);
    int invalid = 0;
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions with a bound of one");
        for (int i = 0; i < 24; ++i) {
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            invalid += q->IsInvalid() ? 1 : 0;
        }
        set.m_settings = r;
        const int made = set.GenerateQuestions(3, false, true);
        QVERIFY(made >= 0 && made <= 3);
        for (int i = 0; i < made; ++i)
            QVERIFY(!set.GetQuestionAt(i)->IsInvalid());
    }
    QVERIFY2(invalid > 0, "every question found its choices with one candidate each");
    // With the frame's bound every question finds its choices.
    set.SetRedrawBound(200);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
    }
}

} // namespace related_rates_signatures

WS_TEST_MAIN(related_rates_signatures::TestRelatedRatesSignatures)
#include "tst_RelatedRatesSignatures.moc"

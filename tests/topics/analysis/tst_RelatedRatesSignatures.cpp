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

#include <QtTest/QtTest>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace related_rates_signatures {

using G = MDiffAppRelatedRatesGenerator;

class TestRelatedRatesSignatures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(11);
    }
    void setShortOfStructuresReportsTheShortfall();
    void sameStructureRefusesOnlyEqualAnswers();
    void wrongChoiceLoopIsBounded();
};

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

// Questions of limits at infinity beyond the seeded properties: which wrong choices each kind offers,
// the graph windows, the same function at both ends, and whole sets made with each preset within the
// generation budget.
#include "TestMain.h"
#include "LimitsAtInfinityProperties.h"

#include "MGeometryGraph.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

enum Special { SpecialOscillates = 1, SpecialPlus = 2, SpecialMinus = 4 };

// What the choice is: one of the specials, or 0 and its value.
int SpecialOf(const MExpQuestion& q, int i, MExpression& value)
{
    if (LimitsAtInfinity::ChoiceText(q, i) == LimitsAtInfinity::G::Oscillates())
        return SpecialOscillates;
    if (!LimitsAtInfinity::ChoiceExpression(q, i, value))
        return -1;
    if (LimitsAtInfinity::IsPlusInfinity(value))
        return SpecialPlus;
    if (LimitsAtInfinity::IsMinusInfinity(value))
        return SpecialMinus;
    return 0;
}

bool IsSmallInteger(const MExpression& e)
{
    const double v = LimitsAtInfinity::NumberOf(e);
    return e.IsInteger() && v == std::round(v) && std::fabs(v) <= 4;
}

} // namespace

class TestLimitsAtInfinityQuestions : public QObject
{
    Q_OBJECT

    using G = LimitsAtInfinity::G;

private slots:
    void init();

    void wrongChoicesOfEachKind_data();
    void wrongChoicesOfEachKind();
    void graphWindows();
    void sameFunctionAtBothEndsIsTwoQuestions();
    void setsFillWithinTheBudget_data();
    void setsFillWithinTheBudget();
};

void TestLimitsAtInfinityQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtInfinityQuestions::wrongChoicesOfEachKind_data()
{
    LimitsAtInfinity::AddKindRows(0, G::KindCount - 1);
}

void TestLimitsAtInfinityQuestions::wrongChoicesOfEachKind()
{
    QFETCH(int, kind);
    G set;
    LimitsAtInfinity::OnlyKind(set.TopicOptions()->m_settings, kind);
    std::srand(unsigned(71 + kind));
    for (int i = 0; i < PropertyCount(20); ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const int correct = question->GetCorrectChoice();
        MExpression answer;
        const int answerSpecial = SpecialOf(*question, correct, answer);
        // The specials the attempts offer: the text first for kinds 3 and 8, then each infinity
        // that is not the answer.
        int expected = 0;
        if (kind == G::KindTrigWithLimit || kind == G::KindTrigGrows)
            expected |= SpecialOscillates;
        expected |= (SpecialPlus | SpecialMinus) & ~answerSpecial;
        const bool perturbed = answerSpecial == 0 && !answer.IsInteger();
        int seen = 0;
        for (int k = 0; k < 5; ++k) {
            if (k == correct)
                continue;
            MExpression value;
            const int special = SpecialOf(*question, k, value);
            QVERIFY2(special >= 0, qPrintable(LimitsAtInfinity::ChoiceText(*question, k)));
            seen |= special;
            // The rest are whole numbers from -4 to 4, or changed copies of an answer that is not whole.
            if (special == 0 && !perturbed)
                QVERIFY2(IsSmallInteger(value), qPrintable(LimitsAtInfinity::ChoiceText(*question, k)));
        }
        QVERIFY2(seen == expected, qPrintable(QString("answer %1: specials %2, expected %3")
                                                  .arg(LimitsAtInfinity::ChoiceText(*question, correct))
                                                  .arg(seen)
                                                  .arg(expected)));
        if (kind == G::KindTrigOscillates)
            QCOMPARE(answerSpecial, int(SpecialOscillates));
        else
            QVERIFY(answerSpecial != SpecialOscillates);
        const bool infinite = answerSpecial == SpecialPlus || answerSpecial == SpecialMinus;
        const bool growingKind = kind >= G::KindPolynomialToInfinity && kind != G::KindTrigOscillates;
        QCOMPARE(infinite, growingKind);
    }
}

void TestLimitsAtInfinityQuestions::graphWindows()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::BlankGraphField, 1);
    // The rational kind most of the time, and two trigonometric kinds (drawing graphs takes time).
    LimitsAtInfinity::OnlyKind(o, G::KindRationalWithLimit);
    o.SetInt(G::TrigWithLimitField, 1);
    o.SetInt(G::TrigToInfinityField, 1);
    o.SetInt(G::LogExpToInfinityField, 1);
    std::srand(12);
    std::set<int> centresSeen;
    for (int i = 0; i < PropertyCount(60); ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QVERIFY(question->GetShape() && question->GetAnswerShape());
        QVERIFY(set.LastGraph() == question->GetAnswerShape());
        const MLimitsWork& w = set.LastWork();
        const int* win = w.window;
        QCOMPARE(win[1] - win[0], 16);
        QCOMPARE(win[3] - win[2], 16);
        const int kind = set.LastKind();
        const bool trig = kind == G::KindTrigWithLimit || kind == G::KindTrigOscillates || kind == G::KindTrigGrows;
        QCOMPARE(w.xTickType, trig ? 3 : 1);
        if (trig) {
            QCOMPARE(win[0], -8);
            QCOMPARE(win[2], -8);
        }
        if (kind != G::KindRationalWithLimit)
            continue;
        // b·x/(x - a) is centred on (a, b); the other rational forms on (0, b) or (0, 0), b the limit.
        MExpression answer;
        QVERIFY(LimitsAtInfinity::ChoiceExpression(*question, question->GetCorrectChoice(), answer));
        QCOMPARE(win[2] + 8, int(LimitsAtInfinity::NumberOf(answer)));
        int poles = 0, pole = 0;
        for (int a = -3; a <= 3; ++a) {
            double y = 0;
            if (!w.function.Evaluate(y, w.x.SoleVariable(), a)) {
                ++poles;
                pole = a;
            }
        }
        QCOMPARE(win[0] + 8, poles == 1 ? pole : 0);
        centresSeen.insert(win[0] + 8);
    }
    QVERIFY(centresSeen.size() >= 3);
}

void TestLimitsAtInfinityQuestions::sameFunctionAtBothEndsIsTwoQuestions()
{
    // The trigonometric kind with a limit has 26 functions; asked at both ends they make 52 questions,
    // so a set of 40 fills only because the two ends count as different questions.
    G set;
    LimitsAtInfinity::OnlyKind(set.m_settings, G::KindTrigWithLimit);
    std::srand(8);
    QCOMPARE(set.GenerateQuestions(40, false, true), 40);
}

void TestLimitsAtInfinityQuestions::setsFillWithinTheBudget_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("defaults") << "";
    QTest::newRow("easy") << "easy";
    QTest::newRow("medium") << "medium";
    QTest::newRow("hard") << "hard";
}

void TestLimitsAtInfinityQuestions::setsFillWithinTheBudget()
{
    QFETCH(QString, preset);
    G set;
    auto* d = set.TopicOptions();
    if (preset == "easy")
        d->setEasyOptions();
    else if (preset == "medium")
        d->setMediumOptions();
    else if (preset == "hard")
        d->setHardOptions();
    set.DialogToSettings();
    std::srand(29);
    const std::clock_t start = std::clock();
    QCOMPARE(set.GenerateQuestions(20, false, true), 20);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    QVERIFY2(seconds < 5.0, qPrintable(QString("%1 s for 20 questions").arg(seconds)));
    for (int i = 0; i < set.GetQuestionCount(); ++i)
        QVERIFY(!set.GetQuestionAt(i)->IsInvalid());
}

WS_TEST_MAIN(TestLimitsAtInfinityQuestions)
#include "tst_LimitsAtInfinityQuestions.moc"

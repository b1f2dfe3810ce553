// Questions of limits at essential discontinuities beyond the seeded properties: the wrong choices in
// the order the topic draws them, look-alikes next to a pole, the trigonometric point, the graph's
// window, the signature, and a set whose draws run out or whose options allow few questions.
#include "TestMain.h"
#include "TopicChecks.h"
#include "EssentialProperties.h"

#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MQuestion.h"

#include "ScriptedClock.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <set>

namespace EssentialQuestionsTest {

using Essential::G;

// The wrong choices of a question, each as +-inf ("+inf", "-inf"), "none", "1/k" or "int".
QStringList WrongKinds(const MExpQuestion& q)
{
    QStringList kinds;
    for (int i = 0; i < 5; ++i) {
        if (i == q.GetCorrectChoice())
            continue;
        MMathList holder;
        const MExpression* e = Essential::ChoiceExpression(q, i, holder);
        if (!e) {
            kinds << (Essential::ChoiceText(q, i) == G::DoesNotExist() ? "none" : "text");
            continue;
        }
        const int infinity = Essential::InfinitySign(*e);
        const double v = Essential::NumberOf(*e);
        if (infinity)
            kinds << (infinity > 0 ? "+inf" : "-inf");
        else if (v == std::round(v) && std::fabs(v) <= 10)
            kinds << "int";
        else
            kinds << "1/k";
    }
    kinds.sort();
    return kinds;
}

// The set with the options; the others stay at their defaults.
void SetOptions(G& set, int sides, int existence, int rational, int trig)
{
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::LimitSidesField, sides);
    o.SetInt(G::LimitExistenceField, existence);
    o.SetInt(G::RationalField, rational);
    o.SetInt(G::TrigonometricField, trig);
}

class TestEssentialQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void wrongChoicesOfOneSidedPoles();
    void twoSidedWrongChoices();
    void lookAlikesSitNextToAPole();
    void trigonometricPointIgnoresTheRange();
    void graphWindow_data();
    void graphWindow();
    void signatureNamesTheLimitAndTheAnswer();
    void exhaustedQuestionIsInvalidAndTheSetFallsShort();
    void fewDistinctQuestionsReportTheShortfall();
};

void TestEssentialQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestEssentialQuestions::wrongChoicesOfOneSidedPoles()
{
    for (int trig = 0; trig < 2; ++trig) {
        G set;
        SetOptions(set, 0, 0, !trig, trig);
        std::srand(71 + trig);
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            auto* question = static_cast<MExpQuestion*>(q.get());
            const int answer = Essential::InfinitySign(set.LastWork().answer);
            QVERIFY(answer != 0);
            // Attempts 1 and 2 give integers, 3 and 4 the infinities (one is the answer), 5 a +-1/k.
            QStringList expected{"int", "int", answer > 0 ? "-inf" : "+inf", "1/k"};
            expected.sort();
            QCOMPARE(WrongKinds(*question), expected);
        }
    }
}

void TestEssentialQuestions::twoSidedWrongChoices()
{
    G set;
    SetOptions(set, 1, 0, 1, 1);
    std::srand(5);
    int none = 0, infinite = 0;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        const bool saysNone = Essential::ChoiceText(*question, question->GetCorrectChoice()) == G::DoesNotExist();
        QStringList expected;
        if (saysNone) {
            // The attempt-2 "Does not exist." is refused as a repeat; both infinities follow.
            expected = QStringList{"int", "+inf", "-inf", "1/k"};
            ++none;
        } else {
            // A double pole: both sides go one way.
            QCOMPARE(set.LastStructure(), 2);
            const int answer = Essential::InfinitySign(set.LastWork().answer);
            expected = QStringList{"int", "none", answer > 0 ? "-inf" : "+inf", "1/k"};
            ++infinite;
        }
        expected.sort();
        QCOMPARE(WrongKinds(*question), expected);
    }
    QVERIFY(none > 0 && infinite > 0);
}

void TestEssentialQuestions::lookAlikesSitNextToAPole()
{
    G set;
    SetOptions(set, 2, 1, 1, 0);
    set.TopicOptions()->m_settings.SetInt(G::IncludeFractionsField, 1);
    std::srand(17);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const MLimitsWork& w = set.LastWork();
        QCOMPARE(set.LastStructure(), 0);
        QVERIFY(w.answer.IsValid() && Essential::InfinitySign(w.answer) == 0);
        const double a = Essential::NumberOf(w.point);
        const double m = Essential::NumberOf(set.LastSecondPoint());
        QVERIFY(m == std::round(m) && m != 0 && std::fabs(a - m) <= 4 && a != m);
        // Undefined at the point (a hole), a pole at m.
        const char letter = w.x.SoleVariable();
        QVERIFY(!std::isfinite(Essential::ValueAt(w.function, letter, a)));
        QCOMPARE(std::abs(Essential::BehaviourBeside(w.function, letter, m, 1).infinite), 1);
        QCOMPARE(std::abs(Essential::BehaviourBeside(w.function, letter, m, -1).infinite), 1);
    }
}

void TestEssentialQuestions::trigonometricPointIgnoresTheRange()
{
    G set;
    SetOptions(set, 2, 2, 0, 1);
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetText(G::XValueRangeField, "7");
    o.SetInt(G::IncludeFractionsField, 1);
    std::srand(29);
    std::set<int> twelfths;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(set.LastFamily() == G::FamilyTrigonometric);
        const double a = Essential::NumberOf(set.LastWork().point);
        QVERIFY(std::fabs(a) <= M_PI + 1e-12);
        const double quarters = a * 4 / M_PI, sixths = a * 6 / M_PI;
        QVERIFY2(std::fabs(quarters - std::round(quarters)) < 1e-9 || std::fabs(sixths - std::round(sixths)) < 1e-9,
                 qPrintable(QString::number(a)));
        twelfths.insert(int(std::lround(a * 12 / M_PI)));
    }
    // Not the range's integers or halves: several special angles come.
    QVERIFY(twelfths.size() >= 4);
}

void TestEssentialQuestions::graphWindow_data()
{
    QTest::addColumn<int>("trig");
    QTest::addColumn<int>("function");
    QTest::newRow("rational, blank graph") << 0 << 0;
    QTest::newRow("rational, function graph") << 0 << 1;
    QTest::newRow("trigonometric, blank graph") << 1 << 0;
    QTest::newRow("trigonometric, function graph") << 1 << 1;
}

void TestEssentialQuestions::graphWindow()
{
    QFETCH(int, trig);
    QFETCH(int, function);
    G set;
    SetOptions(set, 2, 2, !trig, trig);
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FunctionGraphField, function);
    o.SetText(G::XValueRangeField, "5");
    std::srand(37 + function);
    std::set<int> structures;
    for (int i = 0; i < 80; ++i) {
        // Graphs on a few only: plotting is the slow part.
        o.SetInt(G::BlankGraphField, i < 10);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QCOMPARE(question->GetShape() != nullptr, i < 10);
        if (i < 10) {
            QCOMPARE(question->GetAnswerShape() != nullptr, function == 0);
            QVERIFY(question->IsShapeAlwaysShown() && question->IsAnswerTextWithShape());
        }
        const MLimitsWork& w = set.LastWork();
        const int p = int(std::trunc(Essential::NumberOf(w.point)));
        QCOMPARE(w.window[0], p - (trig ? 4 : 8));
        QCOMPARE(w.window[1], p + (trig ? 4 : 8));
        // Structure 7 centres the y-range on its horizontal asymptote y = k, the others on 0.
        int q0 = 0;
        if (!trig && set.LastStructure() == 7)
            q0 = int(std::trunc(Essential::NumberOf(set.LastSecondPoint())));
        QCOMPARE(w.window[2], q0 - (trig ? 4 : 8));
        QCOMPARE(w.window[3], q0 + (trig ? 4 : 8));
        QCOMPARE(w.xTickType, trig ? 3 : 1);
        if (trig && i < 10) {
            // The curve is drawn in radians.
            const char letter = w.x.SoleVariable();
            MExpression radians = w.function;
            radians.SetDisplayOption(AngleRadians);
            double y = NAN, yr = NAN;
            if (radians.Evaluate(yr, letter, 0.3)) {
                QVERIFY(w.function.Evaluate(y, letter, 0.3));
                QCOMPARE(y, yr);
            }
        }
        structures.insert(set.LastStructure());
    }
    if (!trig)
        QVERIFY(structures.count(7) && structures.count(10) && structures.count(0));
}

void TestEssentialQuestions::signatureNamesTheLimitAndTheAnswer()
{
    G set;
    SetOptions(set, 2, 2, 1, 1);
    std::srand(41);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const MLimitsWork& w = set.LastWork();
        MExpression limit;
        Limit(limit, w.x, w.point, w.function, w.direction);
        QCOMPARE(q->GetSignature(0), 620);
        QCOMPARE(q->GetSignature(1), limit.HashCode());
        QCOMPARE(q->GetSignature(2), w.answer.HashCode());
        for (int k = 3; k < 7; ++k)
            QCOMPARE(q->GetSignature(k), 0);
    }
}

void TestEssentialQuestions::exhaustedQuestionIsInvalidAndTheSetFallsShort()
{
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    G set;
    set.SettingsToDialog();
    set.SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("the second point found nothing fitting"), qPrintable(log.Text()));
    QCOMPARE(set.GenerateQuestions(10, false, true), 0);
    QVERIFY2(log.Text().contains("Only 0 of 10 questions could be generated"), qPrintable(log.Text()));
    set.SetRedrawBound(200);
    QCOMPARE(set.GenerateQuestions(10, false, true), 10);
}

void TestEssentialQuestions::fewDistinctQuestionsReportTheShortfall()
{
    // Two-sided trigonometric poles: every answer is "Does not exist.", and the functions and special
    // angles give fewer distinct limits than asked for.
    ReadableLog log;
    // Each reading moves the clock a quarter second, so a stuck question gives up after a few draws.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 250);
    G set;
    set.m_settings.SetInt(G::LimitSidesField, 1);
    set.m_settings.SetInt(G::RationalField, 0);
    set.m_settings.SetInt(G::TrigonometricField, 1);
    set.SettingsToDialog();
    std::srand(3);
    // Processor time: a busy machine stretches the wall clock, not the work.
    const std::clock_t start = std::clock();
    const int made = set.GenerateQuestions(150, false, true);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    qInfo("%i distinct questions", made);
    QVERIFY2(made > 20 && made < 150, qPrintable(QString::number(made)));
    QVERIFY2(log.Text().contains(QString("Only %1 of 150 questions could be generated").arg(made)),
             qPrintable(log.Text()));
    QVERIFY2(seconds < 15, qPrintable(QString::number(seconds)));
}

} // namespace EssentialQuestionsTest

using EssentialQuestionsTest::TestEssentialQuestions;

WS_TEST_MAIN(TestEssentialQuestions)
#include "tst_EssentialQuestions.moc"

// The natural logarithm and exponential derivatives' seeded rows (LogExpChecks.h), then the single cases
// of both logarithm and exponential topics: records that contradict their strategy, sizes too small,
// redraws that run out, the space after a question and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "LogExpChecks.h"
#include "ScriptedClock.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace log_exp_derivative_questions {

using N = MDifferentiationExponentialGenerator;
using O = MDifferentiationExponentialOtherBaseGenerator;
using namespace log_exp_checks;

// Each test builds its own generator and reaches both topics through the common type L wherever it
// can, so one body covers base e and the other bases. A slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row.
class TestLogExpDerivativeQuestions : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so neither changed preferences nor random numbers already drawn carry
    // over, and a row run alone behaves as it does in the full run.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(52);
    }
    void naturalBase_data();
    void naturalBase();

    void recordsThatContradictTheStrategy_data();
    void recordsThatContradictTheStrategy();
    void sizesTooSmallStillEnd();
    void redrawsRunOutAsInvalid();
    void spaceAfterAQuestion_data();
    void spaceAfterAQuestion();
    void directions();
};

// ---------------------------------------------------------------- the property rows

void TestLogExpDerivativeQuestions::naturalBase_data()
{
    // The rows must bring int columns named strategy, box and rule, because QFETCH finds them by
    // name and type.
    AddLogExpRows();
}

void TestLogExpDerivativeQuestions::naturalBase()
{
    QFETCH(int, strategy);
    QFETCH(int, box);
    QFETCH(int, rule);
    // The false selects the natural base; the remaining arguments come straight from the row.
    CheckLogExpRow(false, strategy, box, rule);
}

// ---------------------------------------------------------------- single cases

void TestLogExpDerivativeQuestions::recordsThatContradictTheStrategy_data()
{
    // Two topics times four strategies make eight rows.
    QTest::addColumn<bool>("otherBase");
    QTest::addColumn<int>("strategy");
    for (bool other : {false, true})
        for (int s = 0; s < 4; ++s)
            QTest::newRow(qPrintable(QString("%1, %2").arg(other ? "other base" : "base e", kStrategies[s])))
                << other << s;
}

void TestLogExpDerivativeQuestions::recordsThatContradictTheStrategy()
{
    // A stored record may set every box against its strategy, or none: the strategy still rules.
    QFETCH(bool, otherBase);
    QFETCH(int, strategy);
    // Value 0 clears every box in the range below and value 1 sets them all, so each strategy
    // meets both extremes.
    for (int value : {0, 1}) {
        std::unique_ptr<L> set = MakeSet(otherBase);
        MTopicRecord& o = set->TopicOptions()->m_settings;
        o.SetInt(L::StrategyField, strategy);
        // This walks the field numbers, so it relies on the box fields being consecutive; a field
        // added between these two is overwritten as well.
        for (int f = L::NoAdditionalRulesField; f <= L::TrigFunctionsField; ++f)
            o.SetInt(f, value);
        for (unsigned seed = 0; seed < 6; ++seed) {
            // A fresh owner for each seed: the question is freed at the end of the pass, and the
            // plain pointer must not outlive it.
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            ChoiceChecks::MakeQuestionWithin(*set, seed, q, question);
            QVERIFY(question && !question->IsInvalid());
            CheckAnswers(*set, *question, QString("value %1, seed %2").arg(value).arg(seed));
            // With no rule box set the generator has to fall back to no additional rule, and
            // strategy 0 to a logarithm as its first layer. With all boxes set several outcomes
            // are allowed, so neither is checked.
            if (value == 0) {
                QVERIFY(set->LastRule() == MAdditionalRule::None);
                if (strategy == 0)
                    QCOMPARE(set->LastLayer(0), int(L::LogarithmLayer));
            }
            // This holds for both values: with 1 the trigonometric box is set too, yet strategy 2
            // must not use that layer.
            if (strategy == 2)
                QVERIFY(set->LastLayer(0) == L::PowerLayer || set->LastLayer(0) == L::RootLayer);
            if (strategy >= 2)
                QCOMPARE(set->LastStartCode(), 301);
        }
    }
}

void TestLogExpDerivativeQuestions::sizesTooSmallStillEnd()
{
    // A record made in memory (a stored one is repaired on load) still makes sound questions.
    for (bool other : {false, true}) {
        // Two tiny sizes and an empty text, which holds no number at all.
        for (const char* size : {"1", "2", ""}) {
            std::unique_ptr<L> set = MakeSet(other);
            MTopicRecord& o = set->TopicOptions()->m_settings;
            o.SetInt(L::StrategyField, 1);
            o.SetInt(L::PositiveIntegerExponentsField, 1);
            o.SetText(L::ExponentSizeField, size);
            // Only the other base topic is given a base size, so the base is checked only there.
            if (other)
                o.SetText(L::BaseSizeField, size);
            for (unsigned seed = 0; seed < 4; ++seed) {
                std::unique_ptr<MQuestion> q;
                MExpQuestion* question = nullptr;
                ChoiceChecks::MakeQuestionWithin(*set, seed, q, question);
                QVERIFY(question && !question->IsInvalid());
                // The two numbers must differ even when the size leaves hardly any choice; a
                // search that insisted on the size could not end.
                QVERIFY(set->LastNumber(0) != set->LastNumber(1));
                // All three sizes come down to base 2.
                if (other)
                    QCOMPARE(set->LastBase(0), 2);
            }
        }
    }
}

void TestLogExpDerivativeQuestions::redrawsRunOutAsInvalid()
{
    // A clock that moves a second at every reading: the set's 3 s budget is spent at once, and its search
    // ends at the attempt limit, after the same attempts in every run.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 1000);
    for (bool other : {false, true}) {
        std::unique_ptr<L> set = MakeSet(other);
        // With a bound of 0 the single question comes back invalid rather than null, and the set
        // returns fewer than the two questions asked for.
        set->SetRedrawBound(0);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(*set, 3, q, question);
        QVERIFY(question);
        QVERIFY(question->IsInvalid());
        QVERIFY(set->GenerateQuestions(2, false, true) < 2);
        // The same set then delivers both questions under the same clock, so the earlier failure
        // leaves nothing behind that blocks it.
        set->SetRedrawBound(200);
        QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    }
}

void TestLogExpDerivativeQuestions::spaceAfterAQuestion_data()
{
    QTest::addColumn<bool>("otherBase");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("space");
    for (bool other : {false, true}) {
        const char* topic = other ? "other base" : "base e";
        // One answer form takes 2000, whichever it is, and both forms together take 3000.
        QTest::newRow(qPrintable(QString("%1, unsimplified").arg(topic))) << other << 0 << 0 << 2000;
        QTest::newRow(qPrintable(QString("%1, simplified").arg(topic))) << other << 1 << 0 << 2000;
        QTest::newRow(qPrintable(QString("%1, both").arg(topic))) << other << 2 << 0 << 3000;
        // The answers column still asks for both forms here, so 400 instead of 3000 shows that
        // multiple choice overrides the answer form.
        QTest::newRow(qPrintable(QString("%1, multiple choice").arg(topic))) << other << 2 << 1 << 400;
    }
}

void TestLogExpDerivativeQuestions::spaceAfterAQuestion()
{
    QFETCH(bool, otherBase);
    QFETCH(int, answers);
    QFETCH(int, type);
    QFETCH(int, space);
    std::unique_ptr<L> set = MakeSet(otherBase);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(L::AnswersField, answers);
    o.SetInt(L::QuestionTypeField, type);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    // The space is read only after a question has been made, as it is in use.
    ChoiceChecks::MakeQuestionWithin(*set, 5, q, question);
    QVERIFY(question);
    QCOMPARE(set->GetSpacePerQuestion(), space);
}

void TestLogExpDerivativeQuestions::directions()
{
    N natural;
    CheckDirections(natural, "Differentiate each function with respect to [x].",
                    "Differentiation - Natural Logarithms and Exponentials");
    O other;
    // Once the letters vary the directions can no longer name [x], so the expected text speaks of
    // the given variable.
    other.TopicOptions()->m_settings.SetInt(L::VaryLettersField, 1);
    CheckDirections(other, "Differentiate each function with respect to the given variable.",
                    "Differentiation - Other Base Logarithms and Exponentials");
}

} // namespace log_exp_derivative_questions

// The moc include has to follow the class, because a Q_OBJECT class declared in a .cpp file gets
// its meta-object code from there.
WS_TEST_MAIN(log_exp_derivative_questions::TestLogExpDerivativeQuestions)
#include "tst_LogExpDerivativeQuestions.moc"

// The trigonometric derivatives' questions, seeded, a row per function, chain count and additional rule,
// the layers and the answer form turning with the row: each answer row is the numeric derivative of the
// shown function in radians where it is real, exactly one choice is right and none is blank or alike,
// the powers and roots are 2 and 3 and differ, the polynomials have their shapes and degrees, the rows
// carry their run of blanks, and "Both" always writes two rows.
#include "TestMain.h"
#include "ChainAnswerChecks.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"

#include "MDifferentiationChainRuleTrigGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace trig_derivative_questions {

using T = MDifferentiationChainRuleTrigGenerator;
using namespace chain_answer_checks;

class TestTrigDerivativeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(51);
    }
    void trigonometric_data();
    void trigonometric();
};

// ---------------------------------------------------------------- trigonometric

void TestTrigDerivativeQuestions::trigonometric_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("rule");
    for (int f = 0; f < 6; ++f)
        for (int chain = 0; chain < 3; ++chain)
            for (int rule = 0; rule < 3; ++rule)
                QTest::newRow(qPrintable(QString("%1, %2, %3").arg(kTrig[f], kChains[chain], kRules[rule])))
                    << f << chain << rule;
}

void TestTrigDerivativeQuestions::trigonometric()
{
    QFETCH(int, function);
    QFETCH(int, chain);
    QFETCH(int, rule);
    T set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int f = 0; f < 6; ++f)
        o.SetInt(T::SineField + f, f == function);
    const int rules[] = {T::NoAdditionalRulesField, T::ProductRuleField, T::QuotientRuleField};
    for (int r = 0; r < 3; ++r)
        o.SetInt(rules[r], r == rule);
    o.SetInt(T::ChainRuleField, chain);
    const int row = function * 9 + chain * 3 + rule;
    for (int i = 0; i < PropertyCount(1); ++i) {
        const int answers = (row + i) % 3;
        o.SetInt(T::AnswersField, answers);
        // With the chain rule twice the layers vary: neither, both, roots.
        const int layers = (row / 3 + i) % 3;
        o.SetInt(T::PositiveIntegerExponentsField, chain != 0 && (layers & 1));
        o.SetInt(T::RootsField, chain != 0 && (layers >= 1));
        ForSeededQuestions(set, Fields(), 11001u + unsigned(row) * 37u + unsigned(i), 1,
                           [&](MExpQuestion& q, const QString& where) {
            CheckAnswers(set, q, where);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(set.LastNumber(0) != set.LastNumber(1), qPrintable(where));
            for (int i = 0; i < 2; ++i)
                QVERIFY2(set.LastNumber(i) == 2 || set.LastNumber(i) == 3, qPrintable(where));
            const bool twice = set.LastKind(1) != 0;
            const int k1 = set.LastKind(0), k2 = set.LastKind(1);
            if (!twice)
                QCOMPARE(k1, 6 + function);
            else
                QVERIFY2(k1 == 6 + function || k2 == 6 + function, qPrintable(where));
            // A power is never nested in a power or a root.
            QVERIFY2(k1 >= 6 || k2 >= 6 || !twice, qPrintable(where));
            const char x = set.LastVariable().SoleVariable();
            const int c = int(o.LeadingNumber(T::CoefficientSizeField));
            const int e = int(o.LeadingNumber(T::ExponentSizeField));
            const int qTerms = k1 >= 6 ? 1 : 2;
            const int pTerms = !twice || k2 < 6 ? 2 : 1;
            QString fault = InnerFault(set.LastQ().working, x, qTerms, 2, e, qTerms == 1 ? 1 : -c, c, c);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": Q " + fault));
            fault = InnerFault(set.LastP().working, x, pTerms, 2, e, pTerms == 1 ? 1 : -c, c, c);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": P " + fault));
            QVERIFY2(DegreeOf(set.LastP().working, x) != DegreeOf(set.LastQ().working, x), qPrintable(where));
            const bool reciprocal = k1 == 9 || k1 == 10 || k2 == 9 || k2 == 10;
            QCOMPARE(TrailingBlanks(q.GetQuestionList()), rule != 0 || (twice && reciprocal) ? 83 : 0);
            if (answers == 2) {
                MMathList answer;
                q.GetChoice(q.GetCorrectChoice(), answer);
                QCOMPARE(int(StatedRows(answer).size()), 2);
            }
        });
        if (QTest::currentTestFailed())
            return;
    }
}


} // namespace trig_derivative_questions

WS_TEST_MAIN(trig_derivative_questions::TestTrigDerivativeQuestions)
#include "tst_TrigDerivativeQuestions.moc"

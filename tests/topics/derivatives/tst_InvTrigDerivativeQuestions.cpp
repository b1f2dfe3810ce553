// The inverse trigonometric derivatives' questions, seeded, a row per inverse function and chain count,
// the layers and the answer form turning with the row: each answer row is the numeric derivative of the
// shown function in radians where it is real (an inverse sine beyond ±1 has no points), exactly one
// choice is right and none is blank or alike, the layers' numbers differ, the polynomial has its shape,
// and the chain rule twice carries its run of blanks.
#include "TestMain.h"
#include "ChainAnswerChecks.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"

#include "MDifferentiationChainRuleInvTrigGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace inv_trig_derivative_questions {

using I = MDifferentiationChainRuleInvTrigGenerator;
using namespace chain_answer_checks;

class TestInvTrigDerivativeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(51);
    }
    void inverseTrigonometric_data();
    void inverseTrigonometric();
};

// ---------------------------------------------------------------- inverse trigonometric

void TestInvTrigDerivativeQuestions::inverseTrigonometric_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("chain");
    for (int f = 0; f < 6; ++f)
        for (int chain = 0; chain < 3; ++chain)
            QTest::newRow(qPrintable(QString("arc%1, %2").arg(kTrig[f], kChains[chain]))) << f << chain;
}

void TestInvTrigDerivativeQuestions::inverseTrigonometric()
{
    QFETCH(int, function);
    QFETCH(int, chain);
    I set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int f = 0; f < 6; ++f)
        o.SetInt(I::InverseSineField + f, f == function);
    o.SetInt(I::ChainRuleField, chain);
    const int row = function * 3 + chain;
    for (int i = 0; i < PropertyCount(3); ++i) {
        const int answers = (row + i) % 3;
        const int layers = (row + 2 * i) % 3;
        o.SetInt(I::AnswersField, answers);
        o.SetInt(I::PositiveIntegerExponentsField, chain != 0 && layers != 1);
        o.SetInt(I::RootsField, chain != 0 && layers >= 1);
        ForSeededQuestions(set, Fields(), 13001u + unsigned(row) * 41u + unsigned(i), 1,
                           [&](MExpQuestion& q, const QString& where) {
            CheckAnswers(set, q, where);
            if (QTest::currentTestFailed())
                return;
            const int e = int(o.LeadingNumber(I::ExponentSizeField));
            const int c = int(o.LeadingNumber(I::CoefficientSizeField));
            QVERIFY2(set.LastNumber(0) != set.LastNumber(1), qPrintable(where));
            for (int i = 0; i < 2; ++i)
                QVERIFY2(set.LastNumber(i) >= 2 && set.LastNumber(i) <= e, qPrintable(where));
            const int k1 = set.LastKind(0), k2 = set.LastKind(1);
            const bool twice = k2 != 0;
            QVERIFY2(k1 == 16 + function || k2 == 16 + function, qPrintable(where));
            const char x = set.LastVariable().SoleVariable();
            const int terms = k1 >= 16 ? 1 : 2;
            const QString fault = InnerFault(set.LastQ().working, x, terms, 2, e, -c, c, c);
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            QCOMPARE(TrailingBlanks(q.GetQuestionList()), twice ? 83 : 0);
        });
        if (QTest::currentTestFailed())
            return;
    }
}


} // namespace inv_trig_derivative_questions

WS_TEST_MAIN(inv_trig_derivative_questions::TestInvTrigDerivativeQuestions)
#include "tst_InvTrigDerivativeQuestions.moc"

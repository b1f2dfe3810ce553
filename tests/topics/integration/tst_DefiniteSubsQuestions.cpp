// Substitution with change of variables, over seeded questions of each instruction, with and without
// odd functions and "Provide u": the value by quadrature of the question's integral, the integral in u
// of the answer with that value, the size of the value, the substitution where it belongs, and no
// other choice of the answer's value (integrals by quadrature); the frame's numeric integral.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "DefiniteChecks.h"
#include "PropertyScale.h"

#include "MIntegrationDefiniteSubsGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace definite_subs_questions {

using G = MIntegrationDefiniteSubsGenerator;

// The row ends with ";  ", u, " = " and the inner function.
bool EndsWithSubstitution(const MMathList& row, const MExpression& u)
{
    const int n = row.GetCount();
    if (n < 5)
        return false;
    const MMathObject* semicolon = row.GetAt(n - 4);
    const MMathObject* letter = row.GetAt(n - 3);
    const MMathObject* equals = row.GetAt(n - 2);
    const MMathObject* inner = row.GetAt(n - 1);
    return semicolon->GetType() == MathObjectText && *semicolon->GetText() == ";  "
           && letter->GetType() == MathObjectExpression && letter->GetExpression()->SoleVariable() == 'u'
           && equals->GetType() == MathObjectText && *equals->GetText() == " = "
           && inner->GetType() == MathObjectExpression && inner->GetExpression()->IsEqual(u);
}

class TestDefiniteSubsQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void numericIntegral_data();
    void numericIntegral();
    void reducedFractions();
};

void TestDefiniteSubsQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestDefiniteSubsQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("instructions");
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("provideU");
    for (int instructions = 0; instructions < 3; ++instructions)
        for (int odd = 0; odd < 2; ++odd)
            for (int provideU = 0; provideU < 2; ++provideU)
                QTest::addRow("instructions %d%s%s", instructions, odd ? ", odd" : "", provideU ? ", u provided" : "")
                    << instructions << odd << provideU;
}

void TestDefiniteSubsQuestions::seededQuestions()
{
    QFETCH(int, instructions);
    QFETCH(int, odd);
    QFETCH(int, provideU);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::InstructionsField, instructions);
    o.SetInt(G::AllowOddField, odd);
    o.SetInt(G::ProvideUField, provideU);
    int nearZero = 0, invalid = 0;
    const int count = PropertyCount(16);
    for (int k = 0; k < count; ++k) {
        const unsigned seed = unsigned(instructions * 100 + odd * 10 + provideU) * 65537u + unsigned(k);
        std::srand(seed);
        o.SetInt(G::QuestionTypeField, k % 2);
        o.SetInt(G::VaryLettersField, (k / 2) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        const MDefiniteSubsWork& w = set.LastWork();

        // The question's integral by quadrature (to 1e-11) is V, to 1e-8 relative.
        const MMathList asked = question->GetQuestionList();
        const MIntegral* integral = DefiniteChecks::IntegralIn(asked);
        QVERIFY2(integral, qPrintable(at));
        double value = 0, a = 0, b = 0;
        QVERIFY2(DefiniteChecks::IntegralValue(*integral, value, a, b), qPrintable(at));
        double V = 0;
        QVERIFY2(DefiniteChecks::NumberOf(w.V, V), qPrintable(at));
        QVERIFY2(std::fabs(value - V) <= 1e-8 * std::max(1.0, std::fabs(V)),
                 qPrintable(at + QString(": quadrature %1, V %2").arg(value).arg(V)));
        QVERIFY2(b > a && b - a <= 3 && a >= -6 && b <= 3, qPrintable(at));
        QVERIFY2(std::fabs(V) <= 50, qPrintable(at));
        if (std::fabs(V) < 0.2) {
            QVERIFY2(odd && a == -b, qPrintable(at + QString(": %1 on %2 .. %3").arg(V).arg(a).arg(b)));
            ++nearZero;
        }
        if (V != std::floor(V)) {
            long numerator = 0, denominator = 0;
            QVERIFY2(G::ReducedFraction(V, numerator, denominator) && denominator <= 10 && std::labs(numerator) <= 10,
                     qPrintable(at));
        }
        QCOMPARE(EndsWithSubstitution(asked, w.u), bool(provideU));

        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        if (instructions == 0) {
            // The integral of g from u(a) to u(b), in u, of the same value.
            const MIntegral* inU = DefiniteChecks::IntegralIn(answer);
            QVERIFY2(inU && inU->GetVariable()->SoleVariable() == 'u', qPrintable(at));
            double ua = 0, ub = 0, inUValue = 0;
            QVERIFY2(DefiniteChecks::IntegralValue(*inU, inUValue, ua, ub), qPrintable(at));
            double uAtA = 0, uAtB = 0;
            QVERIFY(w.u.Evaluate(uAtA, w.x.SoleVariable(), a) && w.u.Evaluate(uAtB, w.x.SoleVariable(), b));
            QCOMPARE(ua, uAtA);
            QCOMPARE(ub, uAtB);
            QVERIFY2(std::fabs(inUValue - V) <= 1e-8 * std::max(1.0, std::fabs(V)), qPrintable(at));
            QCOMPARE(EndsWithSubstitution(answer, w.u), !provideU);
        }

        int ofTheValue = 0;
        for (int i = 0; i < question->GetAvailableChoices(); ++i) {
            MMathList row;
            question->GetChoice(i, row);
            double stated = 0;
            QVERIFY2(DefiniteChecks::StatedNumber(row, stated), qPrintable(at + QString(": choice %1").arg(i)));
            QVERIFY2(DefiniteChecks::DecimalAgrees(row), qPrintable(at));
            if (DefiniteChecks::SameNumber(stated, V)) {
                ++ofTheValue;
                QVERIFY2(i == question->GetCorrectChoice(),
                         qPrintable(at + ": a wrong choice has the answer's value: " + ChoiceChecks::ChoiceText(*question, i)));
            }
        }
        QCOMPARE(ofTheValue, 1);
        const QString fault = ChoiceChecks::ChoiceFault(*question);
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        QCOMPARE(question->GetSignature(0), int32_t(639));
        QCOMPARE(question->GetSignature(1), w.F.HashCode());
    }
    if (!odd)
        QCOMPARE(nearZero, 0);
    // About one draw in twenty of the integrand and limits keeps the value small and its fraction
    // within tenths, so a question now and then finds none in its draws (seed 68764) and the set draws
    // again.
    QVERIFY2(invalid <= count / 100, qPrintable(QString("%1 of %2 invalid").arg(invalid).arg(count)));
}

void TestDefiniteSubsQuestions::numericIntegral_data()
{
    QTest::addColumn<QString>("integrand");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    // The two integrals of one value that the wrong choices must tell apart from the answer.
    QTest::newRow("u^3 from -2 to 5") << "u^3" << -2.0 << 5.0 << 609.0 / 4;
    QTest::newRow("u^3 from 2 to 5") << "u^3" << 2.0 << 5.0 << 609.0 / 4;
    QTest::newRow("3/u^2 from 1 to 4") << "3/u^2" << 1.0 << 4.0 << 9.0 / 4;
    QTest::newRow("reversed") << "2u" << 3.0 << 1.0 << -8.0;
    QTest::newRow("empty") << "u^5" << 2.0 << 2.0 << 0.0;
}

void TestDefiniteSubsQuestions::numericIntegral()
{
    QFETCH(QString, integrand);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    double value = 0;
    QVERIFY(G::QuadratureValue(MExpression(CString(integrand)), 'u', a, b, value));
    QVERIFY2(G::SameNumber(value, expected), qPrintable(QString::number(value, 'g', 17)));
    // Through a pole there is no value.
    QVERIFY(!G::QuadratureValue(MExpression("1/u^2"), 'u', -1, 1, value));
}

void TestDefiniteSubsQuestions::reducedFractions()
{
    long n = 0, d = 0;
    QVERIFY(G::ReducedFraction(-0.75, n, d));
    QCOMPARE(n, -3L);
    QCOMPARE(d, 4L);
    QVERIFY(G::ReducedFraction(7, n, d));
    QCOMPARE(d, 1L);
    QVERIFY(G::ReducedFraction(10.0 / 3, n, d));
    QCOMPARE(n, 10L);
    QCOMPARE(d, 3L);
    QVERIFY(!G::ReducedFraction(std::sqrt(2.0), n, d));
}

} // namespace definite_subs_questions

WS_TEST_MAIN(definite_subs_questions::TestDefiniteSubsQuestions)
#include "tst_DefiniteSubsQuestions.moc"

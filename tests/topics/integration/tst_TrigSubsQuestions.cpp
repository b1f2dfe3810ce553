// The trigonometric substitutions, seeded, for each of the ten integrands alone, each kind of u alone,
// plainly and with an identity, with and without the provided u: every choice checked numerically.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "SubstitutionQuestionChecks.h"

#include "MIntegrationIndefiniteTrigSubsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace integration_trig_subs_questions {

using G = MIntegrationIndefiniteTrigSubsGenerator;
using namespace SubstitutionQuestionChecks;

// Labels in the order of the fields from CosField to CscField. The index is also the function
// number that LastFunction is compared with.
const char* const kFunctionNames[] = {"cos", "sin", "sec^2", "csc cot", "sec tan", "csc^2", "tan", "cot", "sec", "csc"};
const char* const kKindNames[] = {"polynomial", "trigonometric", "logarithmic", "exponential"};

// Runs one generator through 40 rows, ten integrands by four kinds of u. Each row ticks a single
// box per group, draws questions in both formats and compares the generator's account of each
// question with the row. The identity setting is derived from the other two numbers instead of
// multiplying the rows.
class TestTrigSubsQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
};

void TestTrigSubsQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("kindOfU");
    QTest::addColumn<int>("identity");
    // For the first three kinds the identity alternates: function 3 gets 1 with kind 0 and 0 with
    // kind 1. Each such pair therefore runs either plainly or with an identity, not both.
    for (int function = 0; function < 10; ++function) {
        for (int kind = 0; kind < 4; ++kind) {
            // The provided u goes with the identity rows, "some problems" with the exponential u.
            const int identity = kind == 3 ? 2 : (function + kind) % 2;
            QTest::addRow("%s, %s u, identity %d", kFunctionNames[function], kKindNames[kind], identity)
                << function << kind << identity;
        }
    }
}

void TestTrigSubsQuestions::everyChoiceIsChecked()
{
    QFETCH(int, function);
    QFETCH(int, kindOfU);
    QFETCH(int, identity);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Every box of the group is written, so the defaults cannot add a second integrand. The loop
    // needs the field numbers to be consecutive.
    for (int f = G::CosField; f <= G::CscField; ++f)
        o.SetInt(f, f == G::CosField + function);
    for (int f = G::PolynomialUField; f <= G::ExponentialUField; ++f)
        o.SetInt(f, f == G::PolynomialUField + kindOfU);
    o.SetInt(G::IdentityField, identity);
    // True only for 1. The rows with identity 2, those of the exponential u, run without the
    // provided u.
    const int provide = identity == 1;
    o.SetInt(G::ProvideUField, provide);
    for (int type : {0, 1}) {
        o.SetInt(G::QuestionTypeField, type);
        o.SetInt(G::VaryLettersField, type);
        // Function 9, kind 3, multiple choice gives 900 + 30 + 1 = 931; no two runs start from the
        // same seed.
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(100 * function + 10 * kindOfU + type), PropertyCount(1),
            type ? "multiple choice" : "free response", [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastFunction(), function);
                QCOMPARE(set.LastKind(), kindOfU);
                // With setting 2 a question may come with or without an identity, so neither
                // outcome can be demanded.
                if (identity != 2)
                    QCOMPARE(set.LastIdentity(), identity == 1);
                QCOMPARE(q.GetSignature(0), 634);
                QCOMPARE(q.GetSignature(1), set.LastWork().answer.HashCode());
                QCOMPARE(q.GetSignature(2), set.LastWork().integrand.HashCode());
                // Only a polynomial u is required not to factor; the other kinds skip this check.
                if (kindOfU == 0)
                    QVERIFY2(Irreducible(set.LastU()), qPrintable(where + ": u factors"));
                CheckProvidedU(q, provide, set.LastU(), where);
            });
        // Failures in the lambda do not leave this function, so the multiple choice run is skipped
        // here once free response has failed.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace integration_trig_subs_questions

WS_TEST_MAIN(integration_trig_subs_questions::TestTrigSubsQuestions)
#include "tst_TrigSubsQuestions.moc"

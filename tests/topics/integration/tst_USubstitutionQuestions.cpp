// The power rule with substitution, seeded, for each exponent kind alone, each kind of u alone, each
// substitution mode, with and without the provided u: every choice checked numerically. Then the
// catalogue's own cases and the k·x fallback of the wrong answers.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "SubstitutionQuestionChecks.h"

#include "MIntegrationUSubstitutionGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace integration_u_substitution_questions {

using G = MIntegrationUSubstitutionGenerator;
using namespace SubstitutionQuestionChecks;

const char* const kExponentNames[] = {"positive", "negative", "denominator", "rational", "radical"};
const char* const kKindNames[] = {"polynomial", "trigonometric", "logarithmic", "exponential"};
// The exponent kinds' fields by kind number - 1.
const int kExponentFields[] = {G::PositiveField, G::NegativeField, G::DenominatorField, G::RationalField,
                               G::RadicalField};

void SetOnly(MTopicRecord& o, int exponentKind, int kindOfU)
{
    for (int f : kExponentFields)
        o.SetInt(f, 0);
    o.SetInt(kExponentFields[exponentKind - 1], 1);
    for (int f = G::PolynomialUField; f <= G::ExponentialUField; ++f)
        o.SetInt(f, f == G::PolynomialUField + kindOfU);
}

class TestUSubstitutionQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
    void wrongAnswersEndInMultiplesOfX();
    void exponentKindOutsideTheCatalogueBuildsNothing();
};

void TestUSubstitutionQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestUSubstitutionQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("exponentKind");
    QTest::addColumn<int>("kindOfU");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("provide");
    for (int e = 1; e <= 5; ++e) {
        for (int mode = 0; mode <= 2; ++mode) {
            // Solving for x allows only the polynomial.
            for (int kind = 0; kind < (mode == 2 ? 1 : 4); ++kind) {
                for (int provide : {0, 1})
                    QTest::addRow("%s, %s u, mode %d%s", kExponentNames[e - 1], kKindNames[kind], mode,
                                  provide ? ", u provided" : "")
                        << e << kind << mode << provide;
            }
        }
    }
}

void TestUSubstitutionQuestions::everyChoiceIsChecked()
{
    QFETCH(int, exponentKind);
    QFETCH(int, kindOfU);
    QFETCH(int, mode);
    QFETCH(int, provide);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetOnly(o, exponentKind, kindOfU);
    o.SetInt(G::SubstitutionField, mode);
    o.SetInt(G::ProvideUField, provide);
    const unsigned seed = unsigned(1000 * exponentKind + 100 * kindOfU + 10 * mode + provide);
    // The question type and the letters alternate from row to row.
    for (int type : {int(seed % 2)}) {
        o.SetInt(G::QuestionTypeField, type);
        o.SetInt(G::VaryLettersField, type);
        AntiderivativeChecks::CheckSeededQuestions(
            set, seed + 7u * unsigned(type), PropertyCount(1), type ? "multiple choice" : "free response",
            [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastExponentKind(), exponentKind);
                QCOMPARE(set.LastKind(), kindOfU);
                QCOMPARE(set.LastMode(), mode);
                QCOMPARE(q.GetSignature(0), 633);
                QCOMPARE(q.GetSignature(1), set.LastU().HashCode());
                // With u provided in mode 2 the question shows a·x + b, with a and b coprime.
                if (mode == 2 && provide) {
                    const MExpression linear = MExpression(set.LastA()) * set.LastWork().x + MExpression(set.LastB());
                    QVERIFY2(set.LastU().IsIdentical(linear), qPrintable(where));
                    QVERIFY2(std::abs(set.LastB()) > 0 && set.LastA() >= 1, qPrintable(where));
                }
                if (kindOfU == 0 && mode != 2)
                    QVERIFY2(Irreducible(set.LastU()), qPrintable(where + ": u factors"));
                CheckProvidedU(q, provide, set.LastU(), where);
            });
        if (QTest::currentTestFailed())
            return;
    }
}

void TestUSubstitutionQuestions::wrongAnswersEndInMultiplesOfX()
{
    // From the 27th attempt the candidates are k·x with k from 2 to 5.
    class Probe : public G
    {
    public:
        using G::WrongAntiderivative;
    };
    Probe set;
    Probe* probe = &set;
    std::srand(5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(!q->IsInvalid());
    const MExpression x = set.LastWork().x;
    for (int attempt : {27, 40, 199}) {
        MExpression wrong;
        QVERIFY(probe->WrongAntiderivative(attempt, wrong));
        bool multiple = false;
        for (int k = 2; k <= 5; ++k)
            multiple = multiple || wrong.IsIdentical(MExpression(k) * x);
        QVERIFY2(multiple, qPrintable(Text(wrong)));
    }
    MExpression early;
    QVERIFY(probe->WrongAntiderivative(26, early));
    QVERIFY(early.ContainsSubexpression(set.LastU()) || early.SoleVariable() != 0);
}

void TestUSubstitutionQuestions::exponentKindOutsideTheCatalogueBuildsNothing()
{
    G set;
    const MExpression x("x");
    MExpression integrand, answer = x;
    for (int kind : {0, 6})
        QVERIFY(!set.BuildProblem(kind, 0, 0, 1, 1, integrand, answer, x, x, MExpression(1), 0));
    // Mode 2, kind 1 for a = 2, b = 1: F is an antiderivative of f·x·(2x + 1)^n whatever the draws.
    for (int seed = 1; seed <= 6; ++seed) {
        std::srand(unsigned(seed));
        MExpression f, F = x;
        QVERIFY(set.BuildProblem(1, 2, 0, 2, 1, f, F, x, x, MExpression(1), 0));
        QString why;
        QVERIFY2(AntiderivativeChecks::IsAntiderivative(F, f, 'x', &why), qPrintable(Text(F) + ": " + why));
    }
}

} // namespace integration_u_substitution_questions

WS_TEST_MAIN(integration_u_substitution_questions::TestUSubstitutionQuestions)
#include "tst_USubstitutionQuestions.moc"

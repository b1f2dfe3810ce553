// The logarithmic and exponential substitutions, seeded, for each form alone, each kind of u alone,
// with and without the provided u: every choice checked numerically, with the rules of the draws.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "SubstitutionQuestionChecks.h"

#include "MIntegrationIndExpSubsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace integration_exp_subs_questions {

using G = MIntegrationIndExpSubsGenerator;
using namespace SubstitutionQuestionChecks;

// Used in row names only and indexed by form - 1, so the order must follow the form numbers 1 to
// 3.
const char* const kFormNames[] = {"du/u", "base e", "other base"};
const char* const kKindNames[] = {"polynomial", "trigonometric", "logarithmic", "exponential"};

class TestExpSubsQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
};

void TestExpSubsQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("kindOfU");
    QTest::addColumn<int>("provide");
    QTest::addColumn<QString>("size");
    // Forms count from 1 and kinds from 0, as LastForm() and LastKind() report them. The loops
    // give 3 x 4 x 2 = 24 rows.
    for (int form = 1; form <= 3; ++form) {
        for (int kind = 0; kind < 4; ++kind) {
            // The number size follows the provide flag, 10 with u provided and 5 without, so both
            // sizes run without adding rows.
            for (int provide : {0, 1})
                QTest::addRow("%s, %s u%s", kFormNames[form - 1], kKindNames[kind], provide ? ", u provided" : "")
                    << form << kind << provide << QString(provide ? "10" : "5");
        }
    }
}

void TestExpSubsQuestions::everyChoiceIsChecked()
{
    QFETCH(int, form);
    QFETCH(int, kindOfU);
    QFETCH(int, provide);
    QFETCH(QString, size);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Exactly one form is ticked. This needs the form fields to be consecutive and in form order:
    // form 2 sets DuOverUField + 1 and clears the other two.
    for (int f = G::DuOverUField; f <= G::OtherBaseField; ++f)
        o.SetInt(f, f == G::DuOverUField + form - 1);
    for (int f = G::PolynomialUField; f <= G::ExponentialUField; ++f)
        o.SetInt(f, f == G::PolynomialUField + kindOfU);
    o.SetInt(G::ProvideUField, provide);
    o.SetText(G::NumberSizeField, CString(size.toUtf8().constData()));
    // One loop variable switches both the question type and the varied letters, so each row makes
    // two passes.
    for (int type : {0, 1}) {
        o.SetInt(G::QuestionTypeField, type);
        o.SetInt(G::VaryLettersField, type);
        // The digits keep the seed arguments distinct: form 2, kind 3, u provided and type 1 give
        // 200 + 30 + 2 + 1 = 233.
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(100 * form + 10 * kindOfU + 2 * provide + type), PropertyCount(1),
            type ? "multiple choice" : "free response", [&](const MExpQuestion& q, const QString& where) {
                // The Last... values belong to the set, not to the question, so they are compared
                // here while they still describe q.
                QCOMPARE(set.LastForm(), form);
                QCOMPARE(set.LastKind(), kindOfU);
                QCOMPARE(q.GetSignature(0), 637);
                QCOMPARE(q.GetSignature(1), set.LastWork().answer.HashCode());
                QCOMPARE(q.GetSignature(2), set.LastWork().integrand.HashCode());
                const MExpression& u = set.LastU();
                if (kindOfU == 0)
                    QVERIFY2(Irreducible(u), qPrintable(where + ": u factors"));
                // Under du/u a trigonometric u is never csc or sec.
                if (form == 1 && kindOfU == 1)
                    QVERIFY2(!u.ContainsNodeType(NodeCsc) && !u.ContainsNodeType(NodeSec), qPrintable(where));
                // For the other-base form, the base must be at least 2 and differ from LastA(),
                // and the answer must contain a logarithm node.
                if (form == 3) {
                    QVERIFY2(set.LastBase() != set.LastA() && set.LastBase() >= 2, qPrintable(where));
                    QVERIFY2(set.LastWork().answer.ContainsNodeType(NodeLog), qPrintable(where));
                }
                CheckProvidedU(q, provide, u, where);
            });
        // A failed check inside the lambda returns only from the lambda, so the failure is tested
        // here to stop before the second type.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace integration_exp_subs_questions

WS_TEST_MAIN(integration_exp_subs_questions::TestExpSubsQuestions)
#include "tst_ExpSubsQuestions.moc"

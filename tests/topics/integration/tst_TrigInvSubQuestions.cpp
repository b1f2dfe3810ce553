// The inverse trigonometric substitutions, seeded, for each rule alone, each kind of u alone, with and
// without the provided u: every choice checked numerically, and no integrand without a domain.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "SubstitutionQuestionChecks.h"

#include "MIntegrationIndTrigInvSubGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace integration_trig_inverse_subs_questions {

using G = MIntegrationIndTrigInvSubGenerator;
using namespace SubstitutionQuestionChecks;

// Both name tables serve row labels only. They are indexed by the same numbers that SetOnly adds
// to the first field of each group, so a changed order would mislabel rows without failing a
// check.
const char* const kRuleNames[] = {"inverse sine", "inverse tangent", "inverse secant"};
const char* const kKindNames[] = {"polynomial", "trigonometric", "logarithmic", "exponential"};

// Ticks one rule and one kind of u and clears the rest of both groups, so no default tick
// survives. It relies on each group's field numbers being consecutive and in the order of the
// tables above: rule 2 ticks the field two after InverseSineField. A number outside the range
// would leave its group empty.
void SetOnly(MTopicRecord& o, int rule, int kindOfU)
{
    for (int f = G::InverseSineField; f <= G::InverseSecantField; ++f)
        o.SetInt(f, f == G::InverseSineField + rule);
    for (int f = G::PolynomialUField; f <= G::ExponentialUField; ++f)
        o.SetInt(f, f == G::PolynomialUField + kindOfU);
}

// Two complementary tests of one generator. The first forces each combination of options and
// compares what the set says it drew with what was asked. The second fixes a trigonometric u and
// tallies the outer functions over many draws, to see which are missing. Both rely on the Last
// accessors describing the question made most recently.
class TestTrigInvSubQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
    void trigonometricUHasADomainUnderEveryRule_data();
    void trigonometricUHasADomainUnderEveryRule();
};

void TestTrigInvSubQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("kindOfU");
    QTest::addColumn<int>("provide");
    // Three rules, four kinds and two settings of the provided u give 24 rows.
    for (int rule = 0; rule < 3; ++rule) {
        for (int kind = 0; kind < 4; ++kind) {
            for (int provide : {0, 1})
                QTest::addRow("%s, %s u%s", kRuleNames[rule], kKindNames[kind], provide ? ", u provided" : "")
                    << rule << kind << provide;
        }
    }
}

void TestTrigInvSubQuestions::everyChoiceIsChecked()
{
    QFETCH(int, rule);
    QFETCH(int, kindOfU);
    QFETCH(int, provide);
    G set;
    // A reference to the dialog's record, so the changes made inside the loop apply to the next
    // questions without further calls.
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetOnly(o, rule, kindOfU);
    o.SetInt(G::ProvideUField, provide);
    // The number size follows the provide column, which covers two sizes without doubling the
    // rows.
    o.SetText(G::NumberSizeField, provide ? "10" : "5");
    for (int type : {0, 1}) {
        o.SetInt(G::QuestionTypeField, type);
        o.SetInt(G::VaryLettersField, type);
        // The seed differs for every row and type: rule 2, kind 3, u provided, multiple choice
        // gives 200 + 30 + 2 + 1 = 233.
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(100 * rule + 10 * kindOfU + 2 * provide + type), PropertyCount(1),
            type ? "multiple choice" : "free response", [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastRule(), rule);
                QCOMPARE(set.LastKind(), kindOfU);
                QCOMPARE(q.GetSignature(0), 636);
                QCOMPARE(q.GetSignature(1), set.LastWork().answer.HashCode());
                QCOMPARE(q.GetSignature(2), set.LastWork().integrand.HashCode());
                CheckProvidedU(q, provide, set.LastU(), where);
            });
        // A failed check inside the helper or the lambda returns only from that function. Without
        // this test the loop would go on to the next type.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestTrigInvSubQuestions::trigonometricUHasADomainUnderEveryRule_data()
{
    // The rule and the outer functions it leaves out of a trigonometric u (with a = 1 for the sine).
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("a");  // 0: any
    QTest::addColumn<QList<int>>("excluded");
    QTest::newRow("inverse secant: no sin or cos") << 2 << 0 << QList<int>{1, 2};
    QTest::newRow("inverse sine with a = 1: no sec or csc") << 0 << 1 << QList<int>{4, 5};
    QTest::newRow("inverse sine with a = 2: every function") << 0 << 2 << QList<int>{};
    QTest::newRow("inverse tangent: every function") << 1 << 0 << QList<int>{};
}

void TestTrigInvSubQuestions::trigonometricUHasADomainUnderEveryRule()
{
    // |sin|, |cos| <= 1 <= a leave u² − a² nowhere positive; |sec|, |csc| >= 1 leave 1 − u² nowhere
    // positive. Those draws are redrawn; all others stay.
    QFETCH(int, rule);
    QFETCH(int, a);
    QFETCH(QList<int>, excluded);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetOnly(o, rule, 1);
    // N = 2: a is 1 or 2.
    o.SetText(G::NumberSizeField, "2");
    std::set<int> outers;
    for (int k = 0; k < PropertyCount(120); ++k) {
        // Seeding before each draw ties question k to seed 31 + k, whatever the earlier draws
        // consumed.
        std::srand(unsigned(31 + k));
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        // Draws with another constant must still be valid but are not counted. In the row for a =
        // 1, a sec drawn with a = 2 is legitimate, as 4 − sec² is positive where |sec| < 2, and
        // counting it would break the exclusion.
        if (a == 0 || set.LastConstant() == a)
            outers.insert(set.LastOuter());
    }
    // Checks both directions: an excluded function never came, and each other one came at least
    // once. With 4 and 5 excluded the tally must be exactly 1, 2, 3 and 6, so too few draws would
    // fail as well.
    for (int outer = 1; outer <= 6; ++outer)
        QCOMPARE(outers.count(outer) == 1, !excluded.contains(outer));
}

} // namespace integration_trig_inverse_subs_questions

WS_TEST_MAIN(integration_trig_inverse_subs_questions::TestTrigInvSubQuestions)
#include "tst_TrigInvSubQuestions.moc"

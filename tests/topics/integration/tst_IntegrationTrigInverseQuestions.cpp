// The inverse trigonometric antiderivatives, seeded, for every rule alone, both sizes and both letter
// settings: every choice checked numerically in radians. Then the rules of single cases: the integrands
// and answers as built, wrong choices of every rule, the letters, and sizes too small to leave four
// wrong answers.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "FullSetChecks.h"
#include "TopicChecks.h"

#include "MIntegrationIndefiniteTrigInverseGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace integration_trig_inverse_questions {

using G = MIntegrationIndefiniteTrigInverseGenerator;

// Seeds the C random generator, has the generator make questions, and holds each one against what
// the generator reports about it: its rule, its constant, and the integrand and answer it built.
// Options are written into the record behind TopicOptions() before a question is made, and the
// Last… values are read before the next question replaces them. One numbering runs through all of
// it: 0, 1 and 2 stand for sine, tangent and secant in the names here, in the option fields
// counted from InverseSineField, and in what RuleOf returns.
const char* const kKindNames[] = {"inverse sine", "inverse tangent", "inverse secant"};

void SetKinds(MTopicRecord& o, std::initializer_list<int> fields)
{
    // All three are cleared first, so the ticks a test gets are just the ones it lists, whatever
    // the defaults or an earlier call left.
    for (int f : {G::InverseSineField, G::InverseTangentField, G::InverseSecantField})
        o.SetInt(f, 0);
    for (int f : fields)
        o.SetInt(f, 1);
}

QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

// The rule of an answer: which inverse function it holds.
int RuleOf(const MExpression& F)
{
    if (F.ContainsNodeType(NodeArcSin))
        return 0;
    if (F.ContainsNodeType(NodeArcTan))
        return 1;
    // An answer with none of the three functions gives -1. wrongChoicesOfEveryRule collects these
    // numbers and compares them with {0, 1, 2}, so one such choice makes it fail.
    return F.ContainsNodeType(NodeArcSec) ? 2 : -1;
}

class TestIntegrationTrigInverseQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
    void rulesAsBuilt_data();
    void rulesAsBuilt();
    void wrongChoicesOfEveryRule();
    void variedLettersAreOneLetter();
    void setOfTwenty_data();
    void setOfTwenty();
};

// Qt Test runs this before each data row too, so preferences changed by one row do not reach the
// next.
void TestIntegrationTrigInverseQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestIntegrationTrigInverseQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("letters");
    // Three rules, two sizes and two letter settings make 12 rows, named like "inverse tangent,
    // size 10, varied letters".
    for (int k = 0; k < 3; ++k) {
        for (const char* size : {"5", "10"}) {
            for (int letters : {0, 1})
                QTest::addRow("%s, size %s%s", kKindNames[k], size, letters ? ", varied letters" : "")
                    << k << QString(size) << letters;
        }
    }
}

void TestIntegrationTrigInverseQuestions::everyChoiceIsChecked()
{
    QFETCH(int, kind);
    QFETCH(QString, size);
    QFETCH(int, letters);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Adding the kind to the first field works only while the three fields stay consecutive and in
    // the order sine, tangent, secant: kind 1 must land on InverseTangentField.
    SetKinds(o, {G::InverseSineField + kind});
    o.SetText(G::NumberSizeField, CString(size.toUtf8().constData()));
    o.SetInt(G::VaryLettersField, letters);
    for (int type : {0, 1}) {
        o.SetInt(G::QuestionTypeField, type);
        // The number passed differs for each combination: secant, size 10, varied letters,
        // multiple choice gives 200 + 100 + 5 + 1 = 306.
        AntiderivativeChecks::CheckSeededQuestions(
            set, unsigned(100 * kind + 10 * size.toInt() + 5 * letters + type), PropertyCount(8),
            type ? "multiple choice" : "free response", [&](const MExpQuestion& q, const QString& where) {
                QCOMPARE(set.LastKind(), kind);
                // The constant is a positive whole number up to the size, so size 5 allows 1 to 5.
                QVERIFY2(set.LastConstant() >= 1 && set.LastConstant() <= size.toInt(), qPrintable(where));
                QCOMPARE(q.GetSignature(0), 635);
                // The signature carries the hash codes of the answer and the integrand, in that
                // order after the fixed first entry.
                QCOMPARE(q.GetSignature(1), set.LastWork().answer.HashCode());
                QCOMPARE(q.GetSignature(2), set.LastWork().integrand.HashCode());
            });
        // A failed QCOMPARE or QVERIFY2 in the lambda returns from the lambda only, so the loop
        // has to ask whether to stop.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestIntegrationTrigInverseQuestions::rulesAsBuilt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("integrand");
    QTest::addColumn<QString>("answer");
    // The constant enters the integrand squared and the answer as a divisor of x: a = 4 gives 16
    // and x / 4. The secant also has the factor 1 / a. With a = 1 the divisor and the factor must
    // vanish from the text instead of showing as 1.
    QTest::newRow("inverse sine, a = 1") << 0 << 1 << "1 / root(2, (1 + (-1 ((x) ^ 2))))" << "asin(x)";
    QTest::newRow("inverse tangent, a = 1") << 1 << 1 << "1 / (1 + ((x) ^ 2))" << "atan(x)";
    QTest::newRow("inverse secant, a = 1") << 2 << 1 << "1 / (x * root(2, (((x) ^ 2) + (-1 * 1))))" << "asec(|x|)";
    QTest::newRow("inverse sine, a = 4") << 0 << 4 << "1 / root(2, (16 + (-1 ((x) ^ 2))))" << "asin((x / 4))";
    QTest::newRow("inverse secant, a = 3") << 2 << 3 << "1 / (x * root(2, (((x) ^ 2) + (-1 * 9))))"
                                           << "(1 / 3) * asec((|x| / 3))";
}

void TestIntegrationTrigInverseQuestions::rulesAsBuilt()
{
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(QString, integrand);
    QFETCH(QString, answer);
    G set;
    SetKinds(set.TopicOptions()->m_settings, {G::InverseSineField + kind});
    // The constant is drawn, not set, so seeds are tried until one gives the wanted a. The first
    // match is compared and ends the test.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        if (set.LastConstant() != a)
            continue;
        QCOMPARE(Text(set.LastWork().integrand), integrand);
        QCOMPARE(Text(set.LastWork().answer), answer);
        return;
    }
    // Without this, a constant that is never drawn would pass with nothing compared.
    QFAIL("no question with that constant");
}

void TestIntegrationTrigInverseQuestions::wrongChoicesOfEveryRule()
{
    // Only the inverse sine is asked for; the wrong choices come from all three rules.
    G set;
    SetKinds(set.TopicOptions()->m_settings, {G::InverseSineField});
    // Rule 0 is already supplied by the marked answers, as only the sine is ticked. Rules 1 and 2
    // can come only from wrong choices, gathered over 20 questions of five choices.
    std::set<int> rules;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            MExpression F;
            QVERIFY(AntiderivativeChecks::ChoiceAntiderivative(row, F));
            rules.insert(RuleOf(F));
        }
    }
    QCOMPARE(rules, (std::set<int>{0, 1, 2}));
}

void TestIntegrationTrigInverseQuestions::variedLettersAreOneLetter()
{
    G set;
    set.TopicOptions()->m_settings.SetInt(G::VaryLettersField, 1);
    std::set<char> letters;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        MExpression f;
        char x = 0;
        QVERIFY(AntiderivativeChecks::QuestionIntegral(*question, f, x));
        QVERIFY(QByteArray("rstx").contains(x));
        letters.insert(x);
        // The integrand may hold no letter but the one it is integrated in, and the loop below
        // asks the same of all five choices.
        QCOMPARE(f.SoleVariable(), x);
        for (int i = 0; i < 5; ++i) {
            MMathList row;
            question->GetChoice(i, row);
            MExpression F;
            QVERIFY(AntiderivativeChecks::ChoiceAntiderivative(row, F));
            QCOMPARE(F.SoleVariable(), x);
        }
    }
    // Thirty questions must show at least two letters, or the option would have no effect.
    QVERIFY(letters.size() > 1);
}

void TestIntegrationTrigInverseQuestions::setOfTwenty_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("distinct");
    // Every preset gives the defaults: three rules, sizes to 5. A question is its rule and its constant;
    // its letter does not tell it apart.
    QTest::newRow("every preset") << 0 << "5" << 15;
    QTest::newRow("varied letters") << 1 << "5" << 15;
    // Three rules times ten constants give 30, more than the twenty asked for; the rows above run
    // out at 15.
    QTest::newRow("size 10") << 0 << "10" << 30;
}

// A set of twenty holds as many questions as the options allow, all different, and knows the count.
void TestIntegrationTrigInverseQuestions::setOfTwenty()
{
    QFETCH(int, letters);
    QFETCH(QString, size);
    QFETCH(int, distinct);
    G set;
    // The preset goes first, since it would otherwise overwrite the letters and size of the row.
    FullSetChecks::ApplyPreset(set, "hard");
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::VaryLettersField, letters);
    o.SetText(G::NumberSizeField, CString(size.toUtf8().constData()));
    set.DialogToSettings();
    QCOMPARE(set.DistinctQuestionBound(), distinct);
    const int made = FullSetChecks::MakeSet(set, 20, 5);
    // With 15 possible questions the set stops at 15; with 30 it stops at 20. The next comparison
    // then shows that no question was repeated.
    QCOMPARE(made, std::min(distinct, 20));
    QCOMPARE(FullSetChecks::DistinctQuestions(set), made);
}

} // namespace integration_trig_inverse_questions

WS_TEST_MAIN(integration_trig_inverse_questions::TestIntegrationTrigInverseQuestions)
#include "tst_IntegrationTrigInverseQuestions.moc"

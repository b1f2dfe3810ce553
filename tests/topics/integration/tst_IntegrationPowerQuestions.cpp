// The power rule's antiderivatives, seeded, for every exponent kind alone, both sizes and both letter
// settings: every choice checked numerically, one antiderivative among them. Then the rules of single
// cases: the factored integrands, the bound on factoring attempts, the kinds that rule each other out,
// one term never rewritten, the signature and the bounded wrong-rule codes.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "TopicChecks.h"

#include "MIntegrationIndefiniteGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace integration_power_questions {

using G = MIntegrationIndefiniteGenerator;

const int kKindFields[] = {G::PositiveField, G::NegativeField, G::DenominatorField, G::RationalField,
                           G::RadicalField};
const char* const kKindNames[] = {"positive", "negative", "denominator", "rational", "radical"};

void SetKinds(MTopicRecord& o, std::initializer_list<int> fields)
{
    for (int f : kKindFields)
        o.SetInt(f, 0);
    for (int f : fields)
        o.SetInt(f, 1);
}

// The exponent of a power term c·x^n, read as x t'(x) / t(x) at a point where t has a value.
double ExponentOf(const MExpression& term, char x)
{
    const RealFunction t = AntiderivativeChecks::RadianFunction(term, x);
    double value = 0, slope = 0;
    if (!t(1.37, value) || !RichardsonDerivative(t, 1.37, 1, slope) || value == 0)
        return NAN;
    return 1.37 * slope / value;
}

std::vector<MExpression> TermsOf(const MExpression& f)
{
    std::vector<MExpression> terms;
    std::function<void(const MExpression&)> walk = [&](const MExpression& e) {
        if (e.GetNodeType() != NodeSum) {
            terms.push_back(e);
            return;
        }
        for (int i = 0; i < e.GetChildCount(); ++i)
            walk(*e.GetChild(i));
    };
    walk(f);
    return terms;
}

// Reaches the topic's wrong-choice candidates.
struct PowerProbe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

class TestIntegrationPowerQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void everyChoiceIsChecked_data();
    void everyChoiceIsChecked();
    void rewrittenIntegrandsAreFactored_data();
    void rewrittenIntegrandsAreFactored();
    void attemptsAreBoundedThenTheSumIsShown();
    void oneTermIsNeverRewritten();
    void kindsThatRuleEachOtherOut();
    void noKindTickedGivesPositiveTerms();
    void signatureFollowsTheShownIntegrand();
    void codesAbove399EndTheCandidates();
    void aWrongChoiceThatIsAnAntiderivativeIsFlagged_data();
    void aWrongChoiceThatIsAnAntiderivativeIsFlagged();
};

void TestIntegrationPowerQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestIntegrationPowerQuestions::everyChoiceIsChecked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("letters");
    for (int k = 0; k < 5; ++k) {
        for (const char* size : {"5", "10"}) {
            for (int letters : {0, 1})
                QTest::addRow("%s, size %s%s", kKindNames[k], size, letters ? ", varied letters" : "")
                    << k << QString(size) << letters;
        }
    }
}

void TestIntegrationPowerQuestions::everyChoiceIsChecked()
{
    QFETCH(int, kind);
    QFETCH(QString, size);
    QFETCH(int, letters);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetKinds(o, {kKindFields[kind]});
    o.SetText(G::NumberSizeField, CString(size.toUtf8().constData()));
    o.SetInt(G::VaryLettersField, letters);
    std::set<char> seen;
    // Every number of terms and every rewriting, each in both question types.
    for (int terms = 0; terms < 4; ++terms) {
        for (int rewriting = 0; rewriting < 3; ++rewriting) {
            o.SetInt(G::NumTermsField, terms);
            o.SetInt(G::RewritingField, rewriting);
            o.SetInt(G::QuestionTypeField, (terms + rewriting) % 2);
            const unsigned seed = unsigned(1000 * kind + 100 * size.toInt() + 50 * letters + 10 * terms + rewriting);
            AntiderivativeChecks::CheckSeededQuestions(
                set, seed, PropertyCount(1), QString("terms %1, rewriting %2").arg(terms).arg(rewriting),
                [&](const MExpQuestion& q, const QString& where) {
                    MExpression f;
                    char x = 0;
                    QVERIFY(AntiderivativeChecks::QuestionIntegral(q, f, x));
                    seen.insert(x);
                    QVERIFY2(letters || x == 'x', qPrintable(where));
                    // The answer's terms number as asked, of distinct degrees.
                    const std::vector<MExpression> parts = TermsOf(set.LastWork().answer);
                    if (terms < 3)
                        QVERIFY2(int(parts.size()) == terms + 1, qPrintable(where));
                    std::set<double> exponents;
                    for (const MExpression& t : parts)
                        exponents.insert(std::round(ExponentOf(t, x) * 1e6));
                    QVERIFY2(exponents.size() == parts.size(), qPrintable(where));
                });
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Twelve questions at least: one letter in all of them would come once in four million draws.
    if (letters) {
        QVERIFY2(seen.size() > 1, "the letters never vary");
        for (char c : seen)
            QVERIFY2(QByteArray("rstx").contains(c), qPrintable(QString("the letter %1").arg(c)));
    }
}

void TestIntegrationPowerQuestions::rewrittenIntegrandsAreFactored_data()
{
    QTest::addColumn<int>("terms");
    QTest::addColumn<bool>("denominators");
    QTest::newRow("two terms") << 1 << false;
    QTest::newRow("three terms") << 2 << false;
    QTest::newRow("two terms, exponents in the denominator too") << 1 << true;
    QTest::newRow("three terms, exponents in the denominator too") << 2 << true;
}

void TestIntegrationPowerQuestions::rewrittenIntegrandsAreFactored()
{
    QFETCH(int, terms);
    QFETCH(bool, denominators);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NumTermsField, terms);
    o.SetInt(G::RewritingField, 2);
    o.SetInt(G::DenominatorField, denominators);
    AntiderivativeChecks::CheckSeededQuestions(
        set, 1, PropertyCount(12), "all problems", [&](const MExpQuestion& q, const QString& where) {
            MExpression shown;
            char x = 0;
            QVERIFY(AntiderivativeChecks::QuestionIntegral(q, shown, x));
            QVERIFY2(set.LastRewritten(), qPrintable(where));
            const MExpression& expanded = set.LastExpandedIntegrand();
            QCOMPARE(int(TermsOf(expanded).size()), terms + 1);
            // Factored: no longer the sum of the terms, yet equal to it.
            QVERIFY2(shown.GetNodeType() != NodeSum || shown.Size() != expanded.Size(), qPrintable(where));
            QVERIFY2(shown.ContainsNodeType(NodeProduct) || shown.ContainsNodeType(NodeQuotient), qPrintable(where));
            double difference = 1;
            QVERIFY2(AntiderivativeChecks::DifferByConstant(shown, expanded, x, difference)
                         && std::fabs(difference) < 1e-9,
                     qPrintable(where));
        });
}

void TestIntegrationPowerQuestions::attemptsAreBoundedThenTheSumIsShown()
{
    // With few attempts allowed some problems find no factored form the size window accepts: they are
    // made all the same, sound, with the sum shown and a log line.
    ReadableLog log;
    G set;
    set.SetRedrawBound(3);
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetKinds(o, {G::PositiveField});
    o.SetInt(G::NumTermsField, 2);
    o.SetInt(G::RewritingField, 2);
    o.SetText(G::NumberSizeField, "10");
    int unrewritten = 0;
    AntiderivativeChecks::CheckSeededQuestions(set, 1, 40, "three attempts", [&](const MExpQuestion& q, const QString&) {
        MExpression shown;
        char x = 0;
        QVERIFY(AntiderivativeChecks::QuestionIntegral(q, shown, x));
        if (!set.LastRewritten()) {
            ++unrewritten;
            QVERIFY(shown.IsIdentical(set.LastExpandedIntegrand()));
        }
    });
    QVERIFY(unrewritten > 0);
    QVERIFY2(log.Text().contains("no factored integrand fitted after 3 attempts; the sum is shown"), qPrintable(log.Text()));
}

void TestIntegrationPowerQuestions::oneTermIsNeverRewritten()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::RewritingField, 2);
    SetKinds(o, {G::PositiveField, G::RationalField, G::DenominatorField});
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!set.LastRewritten());
        QVERIFY(set.LastWork().integrand.IsIdentical(set.LastExpandedIntegrand()));
    }
}

void TestIntegrationPowerQuestions::kindsThatRuleEachOtherOut()
{
    // A negative-integer term never shares a problem with one in a denominator, nor a rational one
    // with one in radical form: in either pair the first drawn blocks the other.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NumTermsField, 2);
    for (auto pair : {std::make_pair(int(G::NegativeField), int(G::DenominatorField)),
                      std::make_pair(int(G::RationalField), int(G::RadicalField))}) {
        SetKinds(o, {G::PositiveField, pair.first, pair.second});
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::srand(seed);
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            const MExpression& integrand = set.LastWork().integrand;
            if (pair.first == G::NegativeField) {
                // The negative kind keeps x^-n, the denominator kind writes 1/x^n.
                const bool power = integrand.ContainsNodeType(NodePower);
                const bool quotient = integrand.ContainsNodeType(NodeQuotient);
                QVERIFY2(!(power && quotient) || !integrand.ContainsNodeType(NodeSum)
                             || TermsOf(integrand).size() < 2,
                         qPrintable(QString::fromUtf8(set.LastWork().integrand.ToText().GetString())));
            } else {
                const bool root = integrand.ContainsNodeType(NodeRoot);
                QVERIFY2(!root || !integrand.ContainsNodeType(NodePower),
                         qPrintable(QString::fromUtf8(set.LastWork().integrand.ToText().GetString())));
            }
        }
    }
}

void TestIntegrationPowerQuestions::noKindTickedGivesPositiveTerms()
{
    G model;
    model.m_settings.SetInt(G::PositiveField, 0);
    model.m_settings.SetInt(G::NumTermsField, 2);
    auto set = LoadedSet<G>(StoredSet(model));
    QCOMPARE(set->m_settings.Int(G::PositiveField), 0);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        QVERIFY(AntiderivativeChecks::AntiderivativeFault(*static_cast<MExpQuestion*>(q.get())).isEmpty());
        for (const MExpression& t : TermsOf(set->LastWork().answer)) {
            const double n = ExponentOf(t, 'x');
            QVERIFY2(n >= 1 - 1e-9 && std::fabs(n - std::round(n)) < 1e-6, qPrintable(QString::number(n)));
        }
    }
}

void TestIntegrationPowerQuestions::signatureFollowsTheShownIntegrand()
{
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NumTermsField, 1);
    o.SetInt(G::RewritingField, 2);
    std::srand(5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(q->GetSignature(0), 630);
    QCOMPARE(q->GetSignature(1), set.LastWork().answer.HashCode());
    QCOMPARE(q->GetSignature(2), set.LastWork().integrand.HashCode());
    for (int i = 3; i < 7; ++i)
        QCOMPARE(q->GetSignature(i), 0);
    // Shown factored or expanded, the same antiderivative gives different signatures.
    QVERIFY(set.LastRewritten());
    QVERIFY(set.LastExpandedIntegrand().HashCode() != q->GetSignature(2));
}

void TestIntegrationPowerQuestions::codesAbove399EndTheCandidates()
{
    PowerProbe set;
    std::srand(6);
    MExpQuestion question;
    MTopicDraft draft;
    QVERIFY(set.MakeQuestion(question, draft));
    QCOMPARE(draft.firstCounter, 301);
    MMathList candidate;
    QVERIFY(set.NextWrongChoice(399, candidate));
    QVERIFY(!set.NextWrongChoice(400, candidate));
}

// A made question with one wrong choice replaced by its marked antiderivative times a factor: times
// 0.9999999 the slope is the integrand's to 1e-7 of itself, an antiderivative by the numbers though the
// engine's exact derivative tells it apart (the check must not wait for the engine to agree); times
// 1.01 it is a plain wrong choice.
void TestIntegrationPowerQuestions::aWrongChoiceThatIsAnAntiderivativeIsFlagged_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("the answer to seven places") << 0.9999999 << true;
    QTest::newRow("the answer off by 1 %") << 1.01 << false;
}

void TestIntegrationPowerQuestions::aWrongChoiceThatIsAnAntiderivativeIsFlagged()
{
    QFETCH(double, factor);
    QFETCH(bool, flagged);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::QuestionTypeField, 1);
    o.SetInt(G::NumTermsField, 1);
    std::srand(3);
    std::unique_ptr<MQuestion> made(set.CreateQuestion());
    auto* q = static_cast<MExpQuestion*>(made.get());
    QVERIFY(AntiderivativeChecks::AntiderivativeFault(*q).isEmpty());
    const int correct = q->GetCorrectChoice();
    const int wrong = correct == 0 ? 1 : 0;
    MMathList marked;
    q->GetChoice(correct, marked);
    MExpression F;
    QVERIFY(AntiderivativeChecks::ChoiceAntiderivative(marked, F));
    QVERIFY(marked.GetCount() == 3);
    MMathList planted;
    planted.Add(MMathObject(MExpression(factor) * F));
    planted.Add(*marked.GetAt(1));
    planted.Add(*marked.GetAt(2));
    q->SetChoiceUnchecked(wrong, planted, false);
    const QString fault = AntiderivativeChecks::AntiderivativeFault(*q);
    QVERIFY2(fault.contains("is an antiderivative too") == flagged,
             qPrintable(QString::fromUtf8(q->GetChoiceText(wrong).GetString()) + ": " + fault));
}

} // namespace integration_power_questions

WS_TEST_MAIN(integration_power_questions::TestIntegrationPowerQuestions)
#include "tst_IntegrationPowerQuestions.moc"

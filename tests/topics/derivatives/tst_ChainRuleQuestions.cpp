// The chain rule's questions, seeded, a row per outer kind, chain count and additional rule, the answer
// form turning with the row, in every notation: each answer row is the numeric derivative of the shown
// function where it is real, exactly one choice is right and none is blank or alike, the two numbers
// differ within [2, 5], the inner polynomials have no common factor and different degrees, and the rows
// carry their run of blanks. Then the single cases of the three chain-rule topics: the wrong-rule codes' order, records without a kind box,
// bounded redraws, roots shown and fractional powers answered, the space after a question, choices fitted
// to a small page and the directions.
#include "TestMain.h"
#include "ChainAnswerChecks.h"
#include "ChoiceChecks.h"
#include "PropertyScale.h"
#include "RuleAnswerChecks.h"
#include "ScriptedClock.h"

#include "MDifferentiationChainRuleGenerator.h"
#include "MDifferentiationChainRuleInvTrigGenerator.h"
#include "MDifferentiationChainRuleTrigGenerator.h"
#include "MTopicOptions.h"

#include "MDocument.h"
#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>
#include <set>

namespace chain_rule_questions {

using C = MDifferentiationChainRuleGenerator;
using T = MDifferentiationChainRuleTrigGenerator;
using I = MDifferentiationChainRuleInvTrigGenerator;
using namespace chain_answer_checks;

const char* const kOuterKinds[] = {"positive powers", "negative powers", "unit-fraction powers", "roots"};

class TestChainRuleQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void chainRule_data();
    void chainRule();

    void chainRuleOrderOfWrongCodes();
    void recordsWithoutKindBoxes();
    void sizesTooSmallStillEnd_data();
    void sizesTooSmallStillEnd();
    void redrawsRunOutAsInvalid_data();
    void redrawsRunOutAsInvalid();
    void rootsShownPowersAnswered();
    void spaceAfterAQuestion_data();
    void spaceAfterAQuestion();
    void multipleChoiceFitsTheChoicesToThePage();
    void directions();
};

void TestChainRuleQuestions::init()
{
    MPreferences::Current()->SetDefaults();
    MDocument::Current()->Reset();
    std::srand(51);
}

// ---------------------------------------------------------------- chain rule

void TestChainRuleQuestions::chainRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("rule");
    for (int kind = 0; kind < 4; ++kind)
        for (int chain = 0; chain < 3; ++chain)
            for (int rule = 0; rule < 3; ++rule)
                QTest::newRow(qPrintable(QString("%1, %2, %3").arg(kOuterKinds[kind], kChains[chain], kRules[rule])))
                    << kind << chain << rule;
}

void TestChainRuleQuestions::chainRule()
{
    QFETCH(int, kind);
    QFETCH(int, chain);
    QFETCH(int, rule);
    C set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    const int kinds[] = {C::PositiveIntegerExponentsField, C::NegativeIntegerExponentsField, C::RationalExponentsField,
                         C::RootsField};
    const int rules[] = {C::NoAdditionalRulesField, C::ProductRuleField, C::QuotientRuleField};
    for (int k = 0; k < 4; ++k)
        o.SetInt(kinds[k], k == kind);
    for (int r = 0; r < 3; ++r)
        o.SetInt(rules[r], r == rule);
    o.SetInt(C::ChainRuleField, chain);
    // The answer form turns with the row and the count.
    const int row = kind * 9 + chain * 3 + rule;
    for (int i = 0; i < PropertyCount(1); ++i) {
        const int answers = (row + i) % 3;
        o.SetInt(C::AnswersField, answers);
        ForSeededQuestions(set, Fields(), 9001u + unsigned(row) * 31u + unsigned(i), 1,
                           [&](MExpQuestion& q, const QString& where) {
            CheckAnswers(set, q, where);
            if (QTest::currentTestFailed())
                return;
            const char x = set.LastVariable().SoleVariable();
            const int c = int(o.LeadingNumber(C::CoefficientSizeField));
            const int e = int(o.LeadingNumber(C::ExponentSizeField));
            for (const MTwoCopies* p : {&set.LastP(), &set.LastQ()}) {
                const QString fault = InnerFault(p->working, x, 2, 1, e, -c, c, c);
                QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            }
            QVERIFY2(DegreeOf(set.LastP().working, x) != DegreeOf(set.LastQ().working, x), qPrintable(where));
            QVERIFY2(set.LastNumber(0) != set.LastNumber(1), qPrintable(where));
            for (int i = 0; i < 2; ++i)
                QVERIFY2(set.LastNumber(i) >= 2 && set.LastNumber(i) <= 5, qPrintable(where));
            const int blanks = TrailingBlanks(q.GetQuestionList());
            QCOMPARE(blanks, rule == 1 ? 83 : rule == 2 ? 93 : 0);
            QCOMPARE(set.LastStartCode(), rule == 0 ? 301 : rule == 1 ? 201 : set.LastStartCode() == 301 ? 301 : 101);
            // Only roots show radicals, and no working copy holds one.
            QCOMPARE(set.LastFunction().display.ContainsRoot(), kind == 3);
            QVERIFY(!set.LastFunction().working.ContainsRoot());
        });
        if (QTest::currentTestFailed())
            return;
    }
}

// ---------------------------------------------------------------- single cases

void TestChainRuleQuestions::chainRuleOrderOfWrongCodes()
{
    const int expected[] = {305, 306, 303, 304, 301, 302, 307, 308};
    for (int k = 0; k < 8; ++k)
        QCOMPARE(ChainRuleWrongCode(301 + k), expected[k]);
    QCOMPARE(ChainRuleWrongCode(201), 201);
    QCOMPARE(ChainRuleWrongCode(104), 104);
}

void TestChainRuleQuestions::recordsWithoutKindBoxes()
{
    // Only a stored record leaves every box of a group clear: powers, sine, arcsin, plain compositions.
    C chain;
    MTopicRecord& co = chain.TopicOptions()->m_settings;
    for (int f = C::PositiveIntegerExponentsField; f <= C::RootsField; ++f)
        co.SetInt(f, 0);
    for (int f : {C::NoAdditionalRulesField, C::ProductRuleField, C::QuotientRuleField})
        co.SetInt(f, 0);
    T trig;
    MTopicRecord& to = trig.TopicOptions()->m_settings;
    for (int f = T::NoAdditionalRulesField; f <= T::CotangentField; ++f)
        to.SetInt(f, 0);
    I arc;
    MTopicRecord& ao = arc.TopicOptions()->m_settings;
    for (int f = I::InverseSineField; f <= I::InverseCotangentField; ++f)
        ao.SetInt(f, 0);
    for (int k = 0; k < 6; ++k) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(chain, unsigned(k), q, question);
        QVERIFY(question && !question->IsInvalid());
        QCOMPARE(chain.LastStartCode(), 301);
        QVERIFY(!chain.LastFunction().display.ContainsRoot());
        QCOMPARE(TrailingBlanks(question->GetQuestionList()), 0);
        ChoiceChecks::MakeQuestionWithin(trig, unsigned(k), q, question);
        QVERIFY(question && !question->IsInvalid());
        QCOMPARE(trig.LastKind(0), 6);
        QCOMPARE(trig.LastStartCode(), 301);
        ChoiceChecks::MakeQuestionWithin(arc, unsigned(k), q, question);
        QVERIFY(question && !question->IsInvalid());
        QCOMPARE(arc.LastKind(0), 16);
    }
}

void TestChainRuleQuestions::sizesTooSmallStillEnd_data()
{
    QTest::addColumn<QString>("exponentSize");
    QTest::newRow("1") << "1";
    QTest::newRow("2") << "2";
    QTest::newRow("none") << "";
}

void TestChainRuleQuestions::sizesTooSmallStillEnd()
{
    // A record made in memory (a stored one is repaired on load) still makes sound questions.
    QFETCH(QString, exponentSize);
    C chain;
    T trig;
    I arc;
    arc.TopicOptions()->m_settings.SetInt(I::ChainRuleField, 1);
    arc.TopicOptions()->m_settings.SetInt(I::PositiveIntegerExponentsField, 1);
    for (MChainDerivativeGenerator* set : std::initializer_list<MChainDerivativeGenerator*>{&chain, &trig, &arc}) {
        set->TopicOptions()->m_settings.SetText(MChainDerivativeGenerator::ExponentSizeField, CString(exponentSize));
        for (unsigned seed = 0; seed < 4; ++seed) {
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            ChoiceChecks::MakeQuestionWithin(*set, seed, q, question);
            QVERIFY(question);
            QVERIFY(!question->IsInvalid());
        }
    }
}

void TestChainRuleQuestions::redrawsRunOutAsInvalid_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("chain rule") << 0;
    QTest::newRow("trigonometric") << 1;
    QTest::newRow("inverse trigonometric") << 2;
}

void TestChainRuleQuestions::redrawsRunOutAsInvalid()
{
    QFETCH(int, topic);
    // A clock that moves a second at every reading: the set's 3 s budget is spent at once, and its search
    // ends at the attempt limit, after the same attempts in every run.
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 1000);
    std::unique_ptr<MChainDerivativeGenerator> set;
    if (topic == 0)
        set = std::make_unique<C>();
    else if (topic == 1)
        set = std::make_unique<T>();
    else
        set = std::make_unique<I>();
    // No draw at all: every loop runs out at once and the question says so.
    set->SetRedrawBound(0);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(*set, 3, q, question);
    QVERIFY(question);
    QVERIFY(question->IsInvalid());
    // The set's own generation drops such questions within its budget.
    QVERIFY(set->GenerateQuestions(2, false, true) < 2);
    set->SetRedrawBound(200);
    QCOMPARE(set->GenerateQuestions(2, false, true), 2);
}

void TestChainRuleQuestions::rootsShownPowersAnswered()
{
    C set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(C::PositiveIntegerExponentsField, 0);
    o.SetInt(C::RootsField, 1);
    o.SetInt(C::AnswersField, 1);
    for (unsigned seed = 0; seed < 6; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        QVERIFY(set.LastFunction().display.ContainsRoot());
        QVERIFY(!set.LastFunction().working.ContainsRoot());
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const std::vector<MExpression> rows = StatedRows(answer);
        QCOMPARE(int(rows.size()), 1);
        QVERIFY2(!rows[0].ContainsRoot(), qPrintable(rows[0].ToText().ToQString()));
    }
    // The inverse functions' simplified form shows fractional powers as radicals.
    I arc;
    MTopicRecord& a = arc.TopicOptions()->m_settings;
    a.SetInt(I::ChainRuleField, 1);
    a.SetInt(I::PositiveIntegerExponentsField, 0);
    a.SetInt(I::RootsField, 1);
    a.SetInt(I::AnswersField, 1);
    int radicals = 0;
    for (unsigned seed = 0; seed < 8; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(arc, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        QVERIFY(arc.LastFunction().display.ContainsRoot());
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        radicals += StatedRows(answer).at(0).ContainsRoot();
    }
    QVERIFY(radicals > 0);
}

void TestChainRuleQuestions::spaceAfterAQuestion_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("space");
    const char* topics[] = {"chain rule", "trigonometric", "inverse trigonometric"};
    for (int t = 0; t < 3; ++t) {
        QTest::newRow(qPrintable(QString("%1, unsimplified").arg(topics[t]))) << t << 0 << 0 << 2000;
        QTest::newRow(qPrintable(QString("%1, simplified").arg(topics[t]))) << t << 1 << 0 << 2000;
        QTest::newRow(qPrintable(QString("%1, both").arg(topics[t]))) << t << 2 << 0 << 3000;
        QTest::newRow(qPrintable(QString("%1, multiple choice").arg(topics[t]))) << t << 2 << 1 << 400;
    }
}

void TestChainRuleQuestions::spaceAfterAQuestion()
{
    QFETCH(int, topic);
    QFETCH(int, answers);
    QFETCH(int, type);
    QFETCH(int, space);
    std::unique_ptr<MChainDerivativeGenerator> set;
    if (topic == 0)
        set = std::make_unique<C>();
    else if (topic == 1)
        set = std::make_unique<T>();
    else
        set = std::make_unique<I>();
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(MChainDerivativeGenerator::AnswersField, answers);
    o.SetInt(MChainDerivativeGenerator::QuestionTypeField, type);
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(*set, 5, q, question);
    QVERIFY(question);
    QCOMPARE(set->GetSpacePerQuestion(), space);
    QVERIFY(question->GetSpaceAfter() <= space);
}

void TestChainRuleQuestions::multipleChoiceFitsTheChoicesToThePage()
{
    // On a page with little room the choices are cut to what fits, the right one kept, and the space
    // after shrinks to what the page leaves.
    C set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(C::QuestionTypeField, 1);
    o.SetInt(C::ChainRuleField, 1);
    o.SetInt(C::QuotientRuleField, 1);
    o.SetInt(C::NoAdditionalRulesField, 0);
    MPreferences::Current()->m_numChoices = 5;
    const CPoint page = MDocument::Current()->GetPageSize();
    QVERIFY(MDocument::Current()->SetMargins(CRect(720, 720, 720, page.y - 720 - 3000)));
    int cut = 0;
    for (unsigned seed = 0; seed < 6; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        QVERIFY(question->GetCorrectChoice() < question->GetShownChoices());
        QVERIFY(question->GetSpaceAfter() <= 400);
        cut += question->GetAvailableChoices() < 5;
    }
    QVERIFY(cut > 0);
    MDocument::Current()->Reset();
}

void TestChainRuleQuestions::directions()
{
    C chain;
    CheckDirections(chain, "Differentiate each function with respect to [x].", "Differentiation - Chain Rule");
    T trig;
    trig.TopicOptions()->m_settings.SetInt(T::VaryLettersField, 1);
    CheckDirections(trig, "Differentiate each function with respect to the given variable.",
                    "Differentiation - Trigonometric");
    I arc;
    CheckDirections(arc, "Differentiate each function with respect to [x].", "Differentiation - Inverse Trigonometric");
}

} // namespace chain_rule_questions

WS_TEST_MAIN(chain_rule_questions::TestChainRuleQuestions)
#include "tst_ChainRuleQuestions.moc"

// Higher-order derivatives' questions, seeded, for every order, number of terms and exponent choice:
// each answer is the shown function's derivative of the order by Richardson-extrapolated central
// differences, the terms have distinct degrees, the question and every choice name the order, and the
// choices hold exactly one right answer. Then the single cases: orders drawn by "Any", a function
// below the order, the signature, the space after a question, directions and the bounded loops.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RuleAnswerChecks.h"

#include "MDifferentiationHigherOrderGenerator.h"
#include "MTopicOptions.h"

#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

namespace higher_order_questions {

using G = MDifferentiationHigherOrderGenerator;
using namespace rule_answer_checks;

// The order a derivative notation names: the first child of a Leibniz or prime node, inside an
// evaluation or not; 0 when there is none.
int OrderNamed(const MExpression& e)
{
    if ((e.GetNodeType() == NodeLeibniz || e.GetNodeType() == NodeLagrange) && e.GetChildCount() > 0) {
        int n = 0;
        return e.GetChild(0)->GetIntegerConstant(n) ? n : 0;
    }
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (const int n = e.GetChild(i) ? OrderNamed(*e.GetChild(i)) : 0)
            return n;
    }
    if (const MEvaluation* evaluation = e.GetEvaluation())
        return evaluation->GetExpression() ? OrderNamed(*evaluation->GetExpression()) : 0;
    return 0;
}

// The order the left side of a choice's equation names.
int ChoiceOrder(const MMathList& choice)
{
    const MEquation* equation = choice.GetSingleEquation();
    return equation ? OrderNamed(equation->Left()) : 0;
}

class TestHigherOrderQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheDerivative_data();
    void answersAreTheDerivative();
    void anyOrderKeepsTheQuestionsOrder();
    void functionBelowTheOrder();
    void signatureCarriesTheOrder();
    void spaceFollowsTheAnswer();
    void directions_data();
    void directions();
    void boundedLoops();
};

void TestHigherOrderQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestHigherOrderQuestions::answersAreTheDerivative_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("other");
    const char* orders[] = {"second", "third", "fourth", "any order"};
    const char* counts[] = {"one term", "two terms", "three terms", "any terms"};
    for (int k = 0; k < 4; ++k) {
        for (int n = 0; n < 4; ++n) {
            for (int other = 0; other < 2; ++other)
                QTest::addRow("%s, %s%s", orders[k], counts[n], other ? ", other exponents" : "") << k << n << other;
        }
    }
}

void TestHigherOrderQuestions::answersAreTheDerivative()
{
    QFETCH(int, order);
    QFETCH(int, terms);
    QFETCH(int, other);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::DerivativeOrderField, order);
    o.SetInt(G::NumTermsField, terms);
    o.SetInt(G::OtherExponentsField, other);
    const CaseFields fields{G::NotationField, G::QuestionTypeField, G::VaryLettersField,
                            G::CoefficientSizeField, G::ExponentSizeField, {"5", "10"}, {"4", "5", "6"}};
    const unsigned first = unsigned(5000 + 400 * order + 100 * terms + 50 * other);
    ForSeededQuestions(set, fields, first, PropertyCount(4), [&](MExpQuestion& question, const QString& where) {
        MExpression f;
        QVERIFY2(ShownFunction(question, f), qPrintable(where));
        const char x = f.SoleVariable();
        const int n = set.LastOrder();
        QVERIFY2(n >= 2 && n <= 4 && (order == 3 || n == order + 2), qPrintable(where));

        const std::vector<MExpression> parts = TermsOf(f);
        QVERIFY2(terms == 3 ? parts.size() >= 1 && parts.size() <= 3 : int(parts.size()) == terms + 1,
                 qPrintable(where));
        for (size_t i = 0; i < parts.size(); ++i) {
            const double p = ExponentOf(parts[i], x);
            // Without other exponents: c x^m, m a whole number from 1 to E.
            if (!other)
                QVERIFY2(IsPlainPower(parts[i], x, 1, o.LeadingNumber(G::ExponentSizeField)), qPrintable(where));
            for (size_t j = 0; j < i; ++j)
                QVERIFY2(std::fabs(p - ExponentOf(parts[j], x)) > 1e-6, qPrintable(where + ": two terms of one degree"));
        }
        // The question names the order after "Find", and so does every choice.
        const MMathList rows = question.GetQuestionList();
        QCOMPARE(rows.GetCount(), 3);
        QCOMPARE(QString::fromUtf8(rows.GetAt(1)->GetText()->GetString()), QString("     Find "));
        QVERIFY2(rows.GetAt(2)->GetExpression() && OrderNamed(*rows.GetAt(2)->GetExpression()) == n,
                 qPrintable(where));
        for (int c = 0; c < question.GetAvailableChoices(); ++c) {
            MMathList choice;
            question.GetChoice(c, choice);
            QVERIFY2(ChoiceOrder(choice) == n, qPrintable(where + ": choice " + QString::number(c)));
        }
        const QString fault = AnswerFault(question, f, x, n, false);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    });
}

void TestHigherOrderQuestions::anyOrderKeepsTheQuestionsOrder()
{
    G set;
    set.TopicOptions()->m_settings.SetInt(G::DerivativeOrderField, 3);
    set.TopicOptions()->m_settings.SetInt(G::NumTermsField, 2);
    std::set<int> orders;
    std::srand(12);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        orders.insert(set.LastOrder());
    }
    QCOMPARE(orders, (std::set<int>{2, 3, 4}));
}

void TestHigherOrderQuestions::functionBelowTheOrder()
{
    // One term c x^m with m below the order: the answer is 0.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::DerivativeOrderField, 2);
    o.SetText(G::ExponentSizeField, "4");
    int zeros = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        double degree = ExponentOf(set.LastFunction(), set.LastFunction().SoleVariable());
        if (std::round(degree) >= 4)
            continue;
        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        const MExpression* stated = ChoiceChecks::StatedValue(answer);
        QVERIFY(stated && stated->EqualsInteger(0));
        QVERIFY(ChoiceChecks::ChoiceFault(*question).isEmpty());
        ++zeros;
    }
    QVERIFY(zeros > 0);
}

// Reaches the topic's hooks.
struct Probe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

void TestHigherOrderQuestions::signatureCarriesTheOrder()
{
    // The same function asked for with two orders: two questions, told apart by the order.
    std::unique_ptr<MQuestion> first, second;
    for (int order : {0, 1}) {
        G set;
        set.TopicOptions()->m_settings.SetInt(G::DerivativeOrderField, order);
        std::srand(31);
        (order == 0 ? first : second).reset(set.CreateQuestion());
    }
    QCOMPARE(first->GetSignature(0), 609);
    QCOMPARE(first->GetSignature(1), second->GetSignature(1));
    QCOMPARE(first->GetSignature(3), 2);
    QCOMPARE(second->GetSignature(3), 3);
    QVERIFY(!first->IsSameQuestion(*second));
}

void TestHigherOrderQuestions::spaceFollowsTheAnswer()
{
    G set;
    set.m_settings.SetInt(G::NumTermsField, 3);
    set.m_settings.SetInt(G::OtherExponentsField, 1);
    std::srand(4);
    QCOMPARE(set.GenerateQuestions(4, false, true), 4);
    for (int i = 0; i < 4; ++i) {
        const auto* q = dynamic_cast<const MExpQuestion*>(set.GetQuestionAt(i));
        MMathList answer;
        q->GetChoice(q->GetCorrectChoice(), answer);
        QCOMPARE(q->GetSpaceAfter(), answer.Measure().Height() + 1000);
    }
    set.SetQuestionFormat(8);
    QCOMPARE(set.GenerateQuestions(2, false, true), 2);
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

void TestHigherOrderQuestions::directions_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("directions");
    QTest::newRow("x") << 0 << "For each problem, find the indicated derivative with respect to [x].";
    QTest::newRow("varied letters") << 1 << "For each problem, find the indicated derivative with respect to the given variable.";
}

void TestHigherOrderQuestions::directions()
{
    QFETCH(int, letters);
    QFETCH(QString, directions);
    G set;
    set.TopicOptions()->m_settings.SetInt(G::VaryLettersField, letters);
    std::srand(2);
    CheckDirections(set, directions, "Differentiation - Higher Order Derivatives");
}

void TestHigherOrderQuestions::boundedLoops()
{
    Probe set;
    std::srand(6);
    MExpQuestion question;
    MTopicDraft draft;
    QVERIFY(set.MakeQuestion(question, draft));
    QCOMPARE(draft.firstCounter, 301);
    MMathList candidate;
    QVERIFY(set.NextWrongChoice(399, candidate));
    QVERIFY(!set.NextWrongChoice(400, candidate));
    // Three terms of distinct degrees cannot be found within one draw: the question says so.
    set.TopicOptions()->m_settings.SetInt(G::NumTermsField, 2);
    set.SetRedrawBound(1);
    std::srand(6);
    MExpQuestion starved;
    MTopicDraft starvedDraft;
    QVERIFY(!set.MakeQuestion(starved, starvedDraft));
}

} // namespace higher_order_questions

WS_TEST_MAIN(higher_order_questions::TestHigherOrderQuestions)
#include "tst_HigherOrderQuestions.moc"

// The product and quotient rules' questions, seeded, for every structure, with and without a
// different term type, in every answer form and notation: each answer row is the numeric derivative of
// the shown function, the factors (or the numerator and the denominator, with a denominator constant
// other than ±1 and coprime to a numerator coefficient, both led by positive coefficients) have the
// shapes the structure asks for, the widest structures carry their run of blanks, and the choices hold
// exactly one right answer. Then the single cases: the structures "Any" draws, constant numerators,
// the second row of "Both", the wrong choices by attempt, bounded redraws, the space after a question
// and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RuleAnswerChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationProductRuleGenerator.h"
#include "MDifferentiationQuotientRuleGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <utility>

namespace product_quotient_questions {

using P = MDifferentiationProductRuleGenerator;
using Q = MDifferentiationQuotientRuleGenerator;
using namespace rule_answer_checks;

const char* const kProductStructures[] = {"one x two", "two x two", "two x three", "any product"};
const char* const kQuotientStructures[] = {"one over two", "two over two", "three over two", "any quotient"};
const char* const kForms[] = {"unsimplified", "simplified", "both"};

// The two factors of the shown product.
bool Factors(const MExpression& h, MExpression& a, MExpression& b)
{
    if (h.GetNodeType() != NodeProduct || h.GetChildCount() != 2)
        return false;
    a = *h.GetChild(0);
    b = *h.GetChild(1);
    return true;
}

// What is wrong with a factor of count terms: one term is a power term; more are power terms of
// distinct degrees and one constant; the power terms are c·x^n, 2 <= n <= E, but where the special
// kind may stand (allowSpecial: one term at most). Empty when nothing is.
QString FactorFault(const MExpression& factor, size_t count, char x, int e, bool allowSpecial)
{
    const std::vector<MExpression> terms = TermsOf(factor);
    if (terms.size() != count)
        return QString("%1 terms, not %2").arg(terms.size()).arg(count);
    int constants = 0, special = 0;
    std::vector<double> degrees;
    for (const MExpression& t : terms) {
        if (IsConstantTerm(t, x)) {
            ++constants;
            continue;
        }
        degrees.push_back(ExponentOf(t, x));
        if (!IsPlainPower(t, x, 2, e))
            ++special;
    }
    if (constants != (count == 1 ? 0 : 1))
        return QString("%1 constant terms").arg(constants);
    if (special > (allowSpecial ? 1 : 0))
        return QString("%1 terms are not c x^n with 2 <= n <= %2").arg(special).arg(e);
    if (degrees.size() == 2 && std::fabs(degrees[0] - degrees[1]) < 1e-6)
        return "two power terms of one degree";
    return QString();
}

bool Parts(const MExpression& h, MExpression& n, MExpression& q)
{
    return h.GetNodeType() == NodeQuotient && h.GetNumerator(n) && h.GetDenominator(q);
}

int IntegerCoefficient(const MExpression& term, char x)
{
    return int(std::lround(CoefficientOf(term, x)));
}

// What is wrong with the shown quotient of the structure s. Empty when nothing is.
QString QuotientFault(const MExpression& n, const MExpression& q, int s, char x, int e, bool different)
{
    const std::vector<MExpression> top = TermsOf(n), bottom = TermsOf(q);
    if (int(top.size()) != s - 2)
        return QString("the numerator has %1 terms").arg(top.size());
    if (bottom.size() != 2)
        return QString("the denominator has %1 terms").arg(bottom.size());
    if (CoefficientOf(top[0], x) <= 0 || CoefficientOf(bottom[0], x) <= 0)
        return "a part leads with a negative coefficient";
    // The numerator: power terms c x^m, 2 <= m <= E, of distinct degrees, and a constant at most.
    int constants = 0;
    std::vector<double> degrees;
    for (const MExpression& t : top) {
        if (IsConstantTerm(t, x)) {
            ++constants;
            continue;
        }
        if (!IsPlainPower(t, x, 2, e))
            return "a numerator term is not c x^n with 2 <= n <= E";
        for (double d : degrees) {
            if (std::fabs(d - ExponentOf(t, x)) < 1e-6)
                return "two numerator terms of one degree";
        }
        degrees.push_back(ExponentOf(t, x));
    }
    if (constants > 1)
        return "two numerator constants";
    // The denominator: a constant d and one other term.
    const int constantAt = IsConstantTerm(bottom[0], x) ? 0 : 1;
    if (!IsConstantTerm(bottom[size_t(constantAt)], x) || IsConstantTerm(bottom[size_t(1 - constantAt)], x))
        return "the denominator is not a constant and a term";
    const int d = IntegerCoefficient(bottom[size_t(constantAt)], x);
    if (d == 1 || d == -1)
        return QString("the denominator's constant is %1").arg(d);
    if (top.size() == 1 && constants == 1 && IntegerCoefficient(top[0], x) == d)
        return "the numerator is the denominator's constant";
    bool coprime = false;
    for (const MExpression& t : top)
        coprime = coprime || std::gcd(IntegerCoefficient(t, x), d) == 1;
    if (!coprime)
        return QString("every numerator coefficient shares a factor with %1").arg(d);
    const MExpression& other = bottom[size_t(1 - constantAt)];
    if (!different && !IsPlainPower(other, x, 2, e))
        return "the denominator's term is not c x^n with 2 <= n <= E";
    if (different && IsPlainPower(other, x, 2, e))
        return "the denominator's term is a plain power though a different type is asked for";
    return QString();
}

// What is wrong with the shown function h of the structure s. Empty when nothing is.
QString StructureFault(bool quotient, const MExpression& h, int s, char x, int e, bool different)
{
    MExpression first, second;
    if (quotient)
        return Parts(h, first, second) ? QuotientFault(first, second, s, x, e, different) : "no quotient";
    if (!Factors(h, first, second))
        return "no product";
    const size_t na = TermsOf(first).size(), nb = TermsOf(second).size();
    // (1, 2) or (2, 1), (2, 2), (2, 3) or (3, 2) terms.
    const std::set<std::pair<size_t, size_t>> allowed = s == 3   ? std::set<std::pair<size_t, size_t>>{{1, 2}, {2, 1}}
                                                        : s == 4 ? std::set<std::pair<size_t, size_t>>{{2, 2}}
                                                                 : std::set<std::pair<size_t, size_t>>{{2, 3}, {3, 2}};
    if (!allowed.count({na, nb}))
        return QString("factors of %1 and %2 terms").arg(na).arg(nb);
    QString fault = FactorFault(first, na, x, e, different);
    if (!fault.isEmpty())
        return "the first factor has " + fault;
    fault = FactorFault(second, nb, x, e, false);
    return fault.isEmpty() ? fault : "the second factor has " + fault;
}

std::unique_ptr<P> NewRuleSet(bool quotient)
{
    if (quotient)
        return std::make_unique<Q>();
    return std::make_unique<P>();
}

void AddRuleRows()
{
    QTest::addColumn<bool>("quotient");
    QTest::newRow("product") << false;
    QTest::newRow("quotient") << true;
}

// Reaches the topics' hooks.
template <class G>
struct Probe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

class TestProductQuotientQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheDerivative_data();
    void answersAreTheDerivative();
    void constantQuotientIsDrawnAgain();
    void anyStructure();
    void constantNumerators();
    void secondRowOfBoth_data();
    void secondRowOfBoth();
    void wrongChoicesByAttempt_data() { AddRuleRows(); }
    void wrongChoicesByAttempt();
    void redrawsAreBounded_data() { AddRuleRows(); }
    void redrawsAreBounded();
    void spaceAfter_data() { AddRuleRows(); }
    void spaceAfter();
    void directions_data() { AddRuleRows(); }
    void directions();
};

void TestProductQuotientQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestProductQuotientQuestions::answersAreTheDerivative_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("different");
    QTest::addColumn<int>("form");
    for (bool quotient : {false, true}) {
        for (int s = 0; s < 4; ++s) {
            for (int different = 0; different < 2; ++different) {
                for (int form = 0; form < 3; ++form)
                    QTest::addRow("%s, %s, %s", (quotient ? kQuotientStructures : kProductStructures)[s],
                                  different ? "different types" : "powers", kForms[form])
                        << quotient << s << different << form;
            }
        }
    }
}

void TestProductQuotientQuestions::answersAreTheDerivative()
{
    QFETCH(bool, quotient);
    QFETCH(int, structure);
    QFETCH(int, different);
    QFETCH(int, form);
    std::unique_ptr<P> set = NewRuleSet(quotient);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(P::TermsField, structure);
    o.SetInt(P::DifferentTermTypesField, different);
    o.SetInt(P::AnswersField, form);
    const CaseFields fields{P::NotationField, P::QuestionTypeField, P::VaryLettersField,
                            P::CoefficientSizeField, P::ExponentSizeField, {"5", "10"}, {"5", "10"}};
    const unsigned first = unsigned(20000 * (1 + quotient) + 1000 * structure + 300 * different + 100 * form);
    ForSeededQuestions(*set, fields, first, PropertyCount(2), [&](MExpQuestion& question, const QString& where) {
        MExpression h;
        QVERIFY2(ShownFunction(question, h), qPrintable(where));
        const char x = h.SoleVariable();
        const int s = set->LastStructure();
        QVERIFY2(structure == 3 ? s >= 3 && s <= 5 : s == structure + 3, qPrintable(where));
        QString fault = StructureFault(quotient, h, s, x, o.LeadingNumber(P::ExponentSizeField), different != 0);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        QCOMPARE(TrailingBlanks(question.GetQuestionList()), s != 5 ? 0 : quotient ? 73 : 43);
        fault = AnswerFault(question, h, x, 1, form == 2);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    });
}

void TestProductQuotientQuestions::constantQuotientIsDrawnAgain()
{
    // Seed 13829979 drew (7x^8 + 7)/(6x^8 + 6), a constant, whose choice "the rule's numerator" read 0
    // and so as right: the denominator is now drawn again. The seed is the middle one of the three here.
    std::unique_ptr<P> set = NewRuleSet(true);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(P::TermsField, 3);
    o.SetInt(P::DifferentTermTypesField, 0);
    o.SetInt(P::AnswersField, 0);
    const CaseFields fields{P::NotationField, P::QuestionTypeField, P::VaryLettersField,
                            P::CoefficientSizeField, P::ExponentSizeField, {"5", "10"}, {"5", "10"}};
    ForSeededQuestions(*set, fields, 13829979u - 7919u, 1, [&](MExpQuestion& question, const QString& where) {
        MExpression h;
        QVERIFY2(ShownFunction(question, h), qPrintable(where));
        const char x = h.SoleVariable();
        QVERIFY2(x != 0, qPrintable(where));
        const QString fault = AnswerFault(question, h, x, 1, false);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    });
}

void TestProductQuotientQuestions::anyStructure()
{
    // (1, 2), (2, 1), (2, 3) and (3, 2) a sixth of the time each, (2, 2) a third.
    P set;
    set.TopicOptions()->m_settings.SetInt(P::TermsField, 3);
    std::map<std::pair<size_t, size_t>, int> seen;
    std::srand(17);
    // Enough draws that four standard deviations of the count keep a quarter from passing for a third.
    const int n = 900;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        MExpression a, b;
        QVERIFY(Factors(set.LastFunction(), a, b));
        ++seen[{TermsOf(a).size(), TermsOf(b).size()}];
    }
    QCOMPARE(int(seen.size()), 5);
    for (const auto& [counts, times] : seen) {
        const double share = counts == std::pair<size_t, size_t>{2, 2} ? 1 / 3.0 : 1 / 6.0;
        QVERIFY2(std::fabs(times - share * n) < 4 * std::sqrt(n * share * (1 - share)),
                 qPrintable(QString("(%1, %2) %3 times").arg(counts.first).arg(counts.second).arg(times)));
    }
}

void TestProductQuotientQuestions::constantNumerators()
{
    // One term over two: about half the numerators are constants, the others one power term; three
    // over two: a constant and two powers, or three powers.
    Q set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int structure : {0, 2}) {
        o.SetInt(Q::TermsDividedField, structure);
        int constantNumerators = 0;
        std::srand(23);
        const int count = 120;
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            MExpression n, d;
            QVERIFY(Parts(set.LastFunction(), n, d));
            const char x = set.LastFunction().SoleVariable();
            for (const MExpression& t : TermsOf(n))
                constantNumerators += IsConstantTerm(t, x);
        }
        QVERIFY2(constantNumerators > count / 3 && constantNumerators < 2 * count / 3,
                 qPrintable(QString("%1 numerators of %2 have a constant").arg(constantNumerators).arg(count)));
    }
}

void TestProductQuotientQuestions::secondRowOfBoth_data()
{
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("lead");
    for (bool quotient : {false, true}) {
        const char* rule = quotient ? "quotient" : "product";
        QTest::addRow("%s, Leibniz: six blanks", rule) << quotient << 0 << "      = ";
        QTest::addRow("%s, Lagrange: ten blanks", rule) << quotient << 1 << "          = ";
    }
}

void TestProductQuotientQuestions::secondRowOfBoth()
{
    QFETCH(bool, quotient);
    QFETCH(int, notation);
    QFETCH(QString, lead);
    std::unique_ptr<P> set = NewRuleSet(quotient);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(P::NotationField, notation);
    o.SetInt(P::TermsField, 1);
    int twoRows = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->GetChoice(i, choice);
            const MVerticalList* rows = choice.GetSingleVerticalList();
            QVERIFY(rows);
            if (rows->GetRowCount() < 2)
                continue;
            ++twoRows;
            const MMathObject* first = rows->GetRow(1)->GetAt(0);
            QVERIFY(first && first->GetType() == MathObjectText);
            QCOMPARE(QString::fromUtf8(first->GetText()->GetString()), lead);
        }
    }
    QVERIFY(twoRows > 10);
}

void TestProductQuotientQuestions::wrongChoicesByAttempt()
{
    QFETCH(bool, quotient);
    Probe<P> product;
    Probe<Q> quotientSet;
    P& set = quotient ? static_cast<P&>(quotientSet) : product;
    set.TopicOptions()->m_settings.SetInt(P::AnswersField, 0);
    std::srand(8);
    MExpQuestion question;
    MTopicDraft draft;
    QVERIFY(quotient ? quotientSet.MakeQuestion(question, draft) : product.MakeQuestion(question, draft));
    QCOMPARE(draft.firstCounter, 1);
    MExpression u, v;
    QVERIFY(quotient ? Parts(set.LastFunction(), u, v) : Factors(set.LastFunction(), u, v));
    const char x = set.LastFunction().SoleVariable();
    const RealFunction fu = FunctionIn(u, x), fv = FunctionIn(v, x), du = SlopeOf(u, x), dv = SlopeOf(v, x);
    auto stated = [&](int attempt) {
        MMathList candidate;
        if (quotient)
            quotientSet.NextWrongChoice(attempt, candidate);
        else
            product.NextWrongChoice(attempt, candidate);
        const MExpression* value = ChoiceChecks::StatedValue(candidate);
        return value ? *value : MExpression(NodeIllegal, nullptr, nullptr);
    };
    // 1: A·B + A'·B', or (Q·N' - N·Q') / N².
    QVERIFY(StatesFunction(stated(1), [&](double t, double& y) {
        double a, b, da, db;
        if (!fu(t, a) || !fv(t, b) || !du(t, da) || !dv(t, db) || (quotient && a == 0))
            return false;
        y = quotient ? (b * da - a * db) / (a * a) : a * b + da * db;
        return true;
    }, x));
    // 25 and 26: the parts' derivatives alone; from 27 on integers from -10 to 10.
    QVERIFY(StatesFunction(stated(25), du, x));
    QVERIFY(StatesFunction(stated(26), dv, x));
    for (int attempt = 27; attempt < 60; ++attempt) {
        int n = 99;
        QVERIFY(stated(attempt).GetIntegerConstant(n) && n >= -10 && n <= 10);
    }
}

void TestProductQuotientQuestions::redrawsAreBounded()
{
    // Two terms of distinct degrees cannot come from one draw: the question says it is invalid.
    QFETCH(bool, quotient);
    ReadableLog log;
    Probe<P> product;
    Probe<Q> quotientSet;
    P& set = quotient ? static_cast<P&>(quotientSet) : product;
    set.TopicOptions()->m_settings.SetInt(P::TermsField, 1);
    set.SetRedrawBound(1);
    std::srand(3);
    MExpQuestion question;
    MTopicDraft draft;
    QVERIFY(!(quotient ? quotientSet.MakeQuestion(question, draft) : product.MakeQuestion(question, draft)));
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("found nothing fitting"), qPrintable(log.Text()));
}

void TestProductQuotientQuestions::spaceAfter()
{
    QFETCH(bool, quotient);
    std::unique_ptr<P> set = NewRuleSet(quotient);
    for (int answers : {0, 1, 2}) {
        set->m_settings.SetInt(P::AnswersField, answers);
        QCOMPARE(set->GenerateQuestions(3, false, true), 3);
        const int32_t space = quotient ? (answers == 2 ? 3500 : 2000) : (answers == 2 ? 2500 : 1500);
        QCOMPARE(set->GetSpacePerQuestion(), space);
        QCOMPARE(set->GetQuestionAt(2)->GetSpaceAfter(), space);
    }
    set->SetQuestionFormat(8);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    QCOMPARE(set->GetSpacePerQuestion(), 400);
}

void TestProductQuotientQuestions::directions()
{
    QFETCH(bool, quotient);
    std::unique_ptr<P> set = NewRuleSet(quotient);
    const char* description = quotient ? "Differentiation - Quotient Rule" : "Differentiation - Product Rule";
    std::srand(2);
    CheckDirections(*set, "Differentiate each function with respect to [x].", description);
    set->TopicOptions()->m_settings.SetInt(P::VaryLettersField, 1);
    CheckDirections(*set, "Differentiate each function with respect to the given variable.", description);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(q->GetSignature(0), quotient ? 605 : 604);
}

} // namespace product_quotient_questions

WS_TEST_MAIN(product_quotient_questions::TestProductQuotientQuestions)
#include "tst_ProductQuotientQuestions.moc"

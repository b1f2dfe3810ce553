// The quotient rule's questions, seeded, for every structure, with and without a different term type,
// in every answer form and notation: each answer row is the numeric derivative of the shown quotient,
// the numerator and denominator have the shapes the structure asks for (a denominator constant other
// than ±1 and coprime to a numerator coefficient, positive leading coefficients), and the choices hold
// exactly one right answer. Then the single cases: constant numerators, the blanks of three over two,
// the first and the late wrong choices, the space after a question and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RuleAnswerChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationQuotientRuleGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>

namespace quotient_rule_questions {

using G = MDifferentiationQuotientRuleGenerator;
using namespace rule_answer_checks;

// Both arrays are indexed by the option values themselves: the data rows store s and form, print
// the name at that index and later pass the same numbers to SetInt. A new or moved entry must
// therefore keep to the option's own numbering.
const char* const kStructures[] = {"one over two", "two over two", "three over two", "any"};
const char* const kForms[] = {"unsimplified", "simplified", "both"};

// The && chain stops at the first failure, so n and q can be relied on only when the result is
// true.
bool Parts(const MExpression& h, MExpression& n, MExpression& q)
{
    return h.GetNodeType() == NodeQuotient && h.GetNumerator(n) && h.GetDenominator(q);
}

int IntegerCoefficient(const MExpression& term, char x)
{
    // Rounding rather than truncating keeps a coefficient stored as 2.9999999 at 3, and the
    // integer is what std::gcd needs further down.
    return int(std::lround(CoefficientOf(term, x)));
}

// What is wrong with the shown quotient of the structure s. Empty when nothing is.
QString QuotientFault(const MExpression& n, const MExpression& q, int s, char x, int e, bool different)
{
    const std::vector<MExpression> top = TermsOf(n), bottom = TermsOf(q);
    // The structure numbers run from 3 to 5, so s - 2 is the count of numerator terms: 5, three
    // over two, asks for 3. The caller checks that range first, which also makes top[0] below
    // exist.
    if (int(top.size()) != s - 2)
        return QString("the numerator has %1 terms").arg(top.size());
    // Exactly two terms are required before going on, because the constant and its partner are
    // found at the indices constantAt and 1 - constantAt.
    if (bottom.size() != 2)
        return QString("the denominator has %1 terms").arg(bottom.size());
    // Only the leading term of each part must be positive. Later terms may be negative, as in 2x^3
    // - 5.
    if (CoefficientOf(top[0], x) <= 0 || CoefficientOf(bottom[0], x) <= 0)
        return "a part leads with a negative coefficient";
    // The numerator: power terms c x^m, 2 <= m <= E, of distinct degrees, and a constant at most.
    int constants = 0;
    std::vector<double> degrees;
    for (const MExpression& t : top) {
        // Constants are counted and skipped before the power test, so they never enter the list of
        // degrees.
        if (IsConstantTerm(t, x)) {
            ++constants;
            continue;
        }
        if (!IsPlainPower(t, x, 2, e))
            return "a numerator term is not c x^n with 2 <= n <= E";
        // Exponents come back as doubles, so equal degrees are found with a tolerance instead of
        // ==.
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
    // constantAt is only a guess until this line. With two constants it is 0 and the second test
    // fails; with none it is 1 and the first test fails. Past this point one term is the constant
    // and the other is not.
    if (!IsConstantTerm(bottom[size_t(constantAt)], x) || IsConstantTerm(bottom[size_t(1 - constantAt)], x))
        return "the denominator is not a constant and a term";
    const int d = IntegerCoefficient(bottom[size_t(constantAt)], x);
    if (d == 1 || d == -1)
        return QString("the denominator's constant is %1").arg(d);
    // A numerator of 3 over x^2 + 3 would fail the gcd test below too. It is caught here first so
    // that the message names the exact case.
    if (top.size() == 1 && constants == 1 && IntegerCoefficient(top[0], x) == d)
        return "the numerator is the denominator's constant";
    // One coprime coefficient is enough. With d = 6, the coefficients 4 and 5 pass because gcd(5,
    // 6) is 1, while 4 and 3 fail, sharing 2 and 3 with it. Signs don't matter, as std::gcd works
    // on absolute values.
    bool coprime = false;
    for (const MExpression& t : top)
        coprime = coprime || std::gcd(IntegerCoefficient(t, x), d) == 1;
    if (!coprime)
        return QString("every numerator coefficient shares a factor with %1").arg(d);
    const MExpression& other = bottom[size_t(1 - constantAt)];
    if (!different && !IsPlainPower(other, x, 2, e))
        return "the denominator's term is not c x^n with 2 <= n <= E";
    // The different type concerns the denominator's term alone: the numerator's terms had to be
    // plain powers above whatever the value of different.
    if (different && IsPlainPower(other, x, 2, e))
        return "the denominator's term is a plain power though a different type is asked for";
    return QString();
}

class TestQuotientRuleQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheDerivative_data();
    void answersAreTheDerivative();
    void constantNumerators();
    void wrongChoicesByAttempt();
    void redrawsAreBounded();
    void spaceAfter();
    void directions();
};

// Qt Test runs this before each test function and each data row, so no row sees preferences
// another one changed.
void TestQuotientRuleQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestQuotientRuleQuestions::answersAreTheDerivative_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("different");
    QTest::addColumn<int>("form");
    // Four structures, two term type settings and three forms give 24 rows.
    for (int s = 0; s < 4; ++s) {
        for (int different = 0; different < 2; ++different) {
            for (int form = 0; form < 3; ++form)
                QTest::addRow("%s, %s, %s", kStructures[s], different ? "different types" : "powers", kForms[form])
                    << s << different << form;
        }
    }
}

void TestQuotientRuleQuestions::answersAreTheDerivative()
{
    QFETCH(int, structure);
    QFETCH(int, different);
    QFETCH(int, form);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::TermsDividedField, structure);
    o.SetInt(G::DifferentTermTypesField, different);
    o.SetInt(G::AnswersField, form);
    const CaseFields fields{G::NotationField, G::QuestionTypeField, G::VaryLettersField,
                            G::CoefficientSizeField, G::ExponentSizeField, {"5", "10"}, {"5", "10"}};
    // Each row gets its own starting seed, at least 100 away from the next row's. Structure 2,
    // different 1 and form 2 start at 40000 + 2000 + 300 + 200 = 42500.
    const unsigned first = unsigned(40000 + 1000 * structure + 300 * different + 100 * form);
    ForSeededQuestions(set, fields, first, PropertyCount(3), [&](MExpQuestion& question, const QString& where) {
        // The exponent bound is read anew for each question, because the exponent size is one of
        // the fields handed over above, with the values 5 and 10.
        const int e = o.LeadingNumber(G::ExponentSizeField);
        MExpression h, n, d;
        // A failed QVERIFY2 returns from the lambda, not from the test function. The remaining
        // checks of this question are skipped, which matters because n and d would not be filled.
        QVERIFY2(ShownFunction(question, h) && Parts(h, n, d), qPrintable(where));
        const char x = h.SoleVariable();
        const int s = set.LastStructure();
        // Option values 0 to 2 fix the structure at value + 3, so 0 must give 3. Option 3, any,
        // accepts each of 3, 4 and 5.
        QVERIFY2(structure == 3 ? s >= 3 && s <= 5 : s == structure + 3, qPrintable(where));
        QString fault = QuotientFault(n, d, s, x, e, different != 0);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
        QCOMPARE(TrailingBlanks(question.GetQuestionList()), s == 5 ? 73 : 0);
        fault = AnswerFault(question, h, x, 1, form == 2);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    });
}

void TestQuotientRuleQuestions::constantNumerators()
{
    // One term over two: about half the numerators are constants, the others one power term; three
    // over two: a constant and two powers, or three powers.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int structure : {0, 2}) {
        o.SetInt(G::TermsDividedField, structure);
        int constantNumerators = 0;
        // Seeding inside the loop starts both structures from the same random sequence, so the
        // count for one does not depend on how many numbers the other used.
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
        // With 120 questions the count must lie strictly between 40 and 80, a wide band around the
        // expected half.
        QVERIFY2(constantNumerators > count / 3 && constantNumerators < 2 * count / 3,
                 qPrintable(QString("%1 numerators of %2 have a constant").arg(constantNumerators).arg(count)));
    }
}

// Reaches the topic's hooks.
struct Probe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

void TestQuotientRuleQuestions::wrongChoicesByAttempt()
{
    Probe set;
    set.TopicOptions()->m_settings.SetInt(G::AnswersField, 0);
    std::srand(8);
    MExpQuestion question;
    MTopicDraft draft;
    // The question has to be made first: the checks below compare the wrong choices with the
    // function this call leaves in LastFunction.
    QVERIFY(set.MakeQuestion(question, draft));
    QCOMPARE(draft.firstCounter, 1);
    MExpression n, d;
    QVERIFY(Parts(set.LastFunction(), n, d));
    const char x = set.LastFunction().SoleVariable();
    // Values and slopes are compared as functions of x, so a wrong choice may be written in
    // whatever form as long as it is the same function.
    const RealFunction fn = FunctionIn(n, x), fd = FunctionIn(d, x), dn = SlopeOf(n, x), dd = SlopeOf(d, x);
    // A candidate without a stated value becomes an illegal expression, so the callers get
    // something to test instead of a null pointer.
    auto stated = [&](int attempt) {
        MMathList candidate;
        set.NextWrongChoice(attempt, candidate);
        const MExpression* value = ChoiceChecks::StatedValue(candidate);
        return value ? *value : MExpression(NodeIllegal, nullptr, nullptr);
    };
    // 1: (Q·N' - N·Q') / N².
    QVERIFY(StatesFunction(stated(1), [&](double t, double& y) {
        double vn, vd, sn, sd;
        // Returning false marks a point where the expression has no value; vn == 0 is included
        // because N² is the divisor here.
        if (!fn(t, vn) || !fd(t, vd) || !dn(t, sn) || !dd(t, sd) || vn == 0)
            return false;
        // The mistake is the wrong square underneath. With N = 2, Q = 3, N' = 1 and Q' = 4 this
        // gives -5/4, where the true derivative is -5/9.
        y = (vd * sn - vn * sd) / (vn * vn);
        return true;
    }, x));
    // Attempts 25 and 26 offer the derivative of one part alone, first the numerator's, then the
    // denominator's.
    QVERIFY(StatesFunction(stated(25), dn, x));
    QVERIFY(StatesFunction(stated(26), dd, x));
    for (int attempt = 27; attempt < 60; ++attempt) {
        // The start value 99 lies outside the accepted range, so a v that was never written cannot
        // pass.
        int v = 99;
        QVERIFY(stated(attempt).GetIntegerConstant(v) && v >= -10 && v <= 10);
    }
}

void TestQuotientRuleQuestions::redrawsAreBounded()
{
    // Two terms of distinct degrees cannot come from one draw: the question says it is invalid.
    ReadableLog log;
    Probe set;
    set.TopicOptions()->m_settings.SetInt(G::TermsDividedField, 1);
    set.SetRedrawBound(1);
    std::srand(3);
    MExpQuestion question;
    MTopicDraft draft;
    // The hook reports the failed draw by returning false, whereas CreateQuestion below still
    // returns an object and marks it invalid.
    QVERIFY(!set.MakeQuestion(question, draft));
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("the numerator and denominator terms found nothing fitting"), qPrintable(log.Text()));
}

void TestQuotientRuleQuestions::spaceAfter()
{
    G set;
    for (int answers : {0, 1, 2}) {
        // The value goes into the set's own settings here, not into the dialog's record as in the
        // tests that call CreateQuestion directly.
        set.m_settings.SetInt(G::AnswersField, answers);
        QCOMPARE(set.GenerateQuestions(3, false, true), 3);
        QCOMPARE(set.GetSpacePerQuestion(), answers == 2 ? 3500 : 2000);
        QCOMPARE(set.GetQuestionAt(2)->GetSpaceAfter(), answers == 2 ? 3500 : 2000);
    }
    // The answers option is still 2 from the last pass of the loop, so the format's 400 has to
    // take the place of 3500.
    set.SetQuestionFormat(8);
    QCOMPARE(set.GenerateQuestions(3, false, true), 3);
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

void TestQuotientRuleQuestions::directions()
{
    G set;
    std::srand(2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(set.GetDefaultDirections(), CString("Differentiate each function with respect to [x]."));
    QCOMPARE(set.GetDescription(), CString("Differentiation - Quotient Rule"));
    QCOMPARE(q->GetSignature(0), 605);
    QCOMPARE(q->GetLabel(), CString("Differentiate each function with respect to [x]: "));
    set.TopicOptions()->m_settings.SetInt(G::VaryLettersField, 1);
    // A new question is made after the option changes and before the directions are read again.
    // With varying letters they can no longer name x.
    q.reset(set.CreateQuestion());
    QCOMPARE(set.GetDefaultDirections(), CString("Differentiate each function with respect to the given variable."));
}

} // namespace quotient_rule_questions

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after the
// class; without it the meta-object functions would be undefined at link time.
WS_TEST_MAIN(quotient_rule_questions::TestQuotientRuleQuestions)
#include "tst_QuotientRuleQuestions.moc"

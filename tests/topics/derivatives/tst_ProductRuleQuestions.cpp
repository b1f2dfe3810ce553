// The product rule's questions, seeded, for every structure, with and without a different term type,
// in every answer form and notation: each answer row is the numeric derivative of the shown product,
// the factors have the shapes the structure asks for, and the choices hold exactly one right answer.
// Then the single cases: the structures "Any" draws, the blanks of two x three, the second row of
// "Both", the first and the late wrong choices, the space after a question and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"
#include "RuleAnswerChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationProductRuleGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace product_rule_questions {

using G = MDifferentiationProductRuleGenerator;
using namespace rule_answer_checks;

// Indexed by the value the test puts in TermsField, so the order has to follow that option:
// entries 0, 1 and 2 go with a LastStructure() of 3, 4 and 5, and the last entry accepts any of
// the three.
const char* const kStructures[] = {"one x two", "two x two", "two x three", "any"};
// Indexed by the value put in AnswersField; only index 2 makes the main test pass true as the last
// argument of AnswerFault.
const char* const kForms[] = {"unsimplified", "simplified", "both"};

// The two factors of the shown product.
bool Factors(const MExpression& h, MExpression& a, MExpression& b)
{
    // The count is tested before the children are read, and a product of three or more children is
    // refused. On false, a and b keep what they held.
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
        // Constants leave the loop here, so degrees holds an entry for each term with the variable
        // and nothing else.
        if (IsConstantTerm(t, x)) {
            ++constants;
            continue;
        }
        degrees.push_back(ExponentOf(t, x));
        // A special term is counted, but its degree is already recorded, so it still takes part in
        // the comparison of degrees below.
        if (!IsPlainPower(t, x, 2, e))
            ++special;
    }
    // With the term count fixed, this also fixes the number of variable terms: one for a count of
    // 1 or 2, two for a count of 3. So x^3 + x^2 is refused as a factor of two terms, having no
    // constant.
    if (constants != (count == 1 ? 0 : 1))
        return QString("%1 constant terms").arg(constants);
    // An upper bound only: with allowSpecial, a factor without a special term passes as well as
    // one with a single special term.
    if (special > (allowSpecial ? 1 : 0))
        return QString("%1 terms are not c x^n with 2 <= n <= %2").arg(special).arg(e);
    // Factors here have three terms at most, one of them constant, so one pair is all there is to
    // compare. The exponents are doubles, hence the tolerance.
    if (degrees.size() == 2 && std::fabs(degrees[0] - degrees[1]) < 1e-6)
        return "two power terms of one degree";
    return QString();
}

// Each test builds its own generator. What they share is the process-wide preferences, reset in
// init(), and the std::rand sequence, which the tests that depend on particular draws seed
// themselves.
class TestProductRuleQuestions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again before every data row, so no row
    // inherits preferences changed by another.
    void init();

    void answersAreTheDerivative_data();
    void answersAreTheDerivative();
    void anyStructure();
    void secondRowOfBoth_data();
    void secondRowOfBoth();
    void wrongChoicesByAttempt();
    void redrawsAreBounded();
    void spaceAfter();
    void directions_data();
    void directions();
};

void TestProductRuleQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

// Crosses 4 structures, 2 term type settings and 3 answer forms into 24 named rows.
void TestProductRuleQuestions::answersAreTheDerivative_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("different");
    QTest::addColumn<int>("form");
    for (int s = 0; s < 4; ++s) {
        for (int different = 0; different < 2; ++different) {
            for (int form = 0; form < 3; ++form)
                QTest::addRow("%s, %s, %s", kStructures[s], different ? "different types" : "powers", kForms[form])
                    << s << different << form;
        }
    }
}

void TestProductRuleQuestions::answersAreTheDerivative()
{
    QFETCH(int, structure);
    QFETCH(int, different);
    QFETCH(int, form);
    G set;
    // A reference, not a copy: the callback below reads the exponent size through it while the
    // questions are being made.
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::TermsField, structure);
    o.SetInt(G::DifferentTermTypesField, different);
    o.SetInt(G::AnswersField, form);
    const CaseFields fields{G::NotationField, G::QuestionTypeField, G::VaryLettersField,
                            G::CoefficientSizeField, G::ExponentSizeField, {"5", "10"}, {"5", "10"}};
    // Gives each row its own first seed: structure 2, different 1 and form 1 start at 22400. The
    // two smaller parts add 500 at most, so they never reach the next structure's thousand.
    const unsigned first = unsigned(20000 + 1000 * structure + 300 * different + 100 * form);
    // A failing QVERIFY2 or QCOMPARE in this callback returns from the callback only, not from the
    // test function.
    ForSeededQuestions(set, fields, first, PropertyCount(3), [&](MExpQuestion& question, const QString& where) {
        // Read anew for each question, since the exponent size is among the fields handed to
        // ForSeededQuestions.
        const int e = o.LeadingNumber(G::ExponentSizeField);
        MExpression h, a, b;
        QVERIFY2(ShownFunction(question, h) && Factors(h, a, b), qPrintable(where));
        const char x = h.SoleVariable();
        // The structure: (1, 2) or (2, 1), (2, 2), (2, 3) or (3, 2) terms.
        const int s = set.LastStructure();
        // LastStructure() is compared as the total number of terms: option 0 means 1 + 2 = 3,
        // option 1 means 4 and option 2 means 5. Option 3 leaves the choice to the generator, so 3
        // to 5 all pass.
        QVERIFY2(structure == 3 ? s >= 3 && s <= 5 : s == structure + 3, qPrintable(where));
        const size_t na = TermsOf(a).size(), nb = TermsOf(b).size();
        const std::set<std::pair<size_t, size_t>> allowed =
            s == 3 ? std::set<std::pair<size_t, size_t>>{{1, 2}, {2, 1}}
            : s == 4 ? std::set<std::pair<size_t, size_t>>{{2, 2}}
                     : std::set<std::pair<size_t, size_t>>{{2, 3}, {3, 2}};
        QVERIFY2(allowed.count({na, nb}), qPrintable(where));
        // Only the first factor may hold a term of a different type; the second is checked with
        // allowSpecial false whatever the row asks for.
        QString fault = FactorFault(a, na, x, e, different != 0);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": the first factor has " + fault));
        fault = FactorFault(b, nb, x, e, false);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": the second factor has " + fault));
        QCOMPARE(TrailingBlanks(question.GetQuestionList()), s == 5 ? 43 : 0);
        fault = AnswerFault(question, h, x, 1, form == 2);
        QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
    });
}

void TestProductRuleQuestions::anyStructure()
{
    // (1, 2), (2, 1), (2, 3) and (3, 2) a sixth of the time each, (2, 2) a third.
    G set;
    set.TopicOptions()->m_settings.SetInt(G::TermsField, 3);
    // The key is an ordered pair, so (1, 2) and (2, 1) are counted apart.
    std::map<std::pair<size_t, size_t>, int> seen;
    std::srand(17);
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        MExpression a, b;
        QVERIFY(Factors(set.LastFunction(), a, b));
        ++seen[{TermsOf(a).size(), TermsOf(b).size()}];
    }
    // Needed besides the loop, which visits only pairs that were drawn: a pair that never came up
    // would otherwise go unnoticed.
    QCOMPARE(int(seen.size()), 5);
    for (const auto& [counts, times] : seen) {
        const double expected = counts == std::pair<size_t, size_t>{2, 2} ? n / 3.0 : n / 6.0;
        // With 300 draws, (2, 2) is expected 100 times and must stay between 60 and 140; each
        // other pair is expected 50 times and must stay between 30 and 70, limits excluded.
        QVERIFY2(std::fabs(times - expected) < 0.4 * expected,
                 qPrintable(QString("(%1, %2) %3 times").arg(counts.first).arg(counts.second).arg(times)));
    }
}

void TestProductRuleQuestions::secondRowOfBoth_data()
{
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("lead");
    QTest::newRow("Leibniz: six blanks") << 0 << "      = ";
    QTest::newRow("Lagrange: ten blanks") << 1 << "          = ";
}

void TestProductRuleQuestions::secondRowOfBoth()
{
    QFETCH(int, notation);
    QFETCH(QString, lead);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::TermsField, 1);
    int twoRows = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->GetChoice(i, choice);
            const MVerticalList* rows = choice.GetSingleVerticalList();
            QVERIFY(rows);
            // Choices of a single row have no lead to compare, and GetRow(1) below needs a second
            // row.
            if (rows->GetRowCount() < 2)
                continue;
            ++twoRows;
            const MMathObject* first = rows->GetRow(1)->GetAt(0);
            QVERIFY(first && first->GetType() == MathObjectText);
            QCOMPARE(QString::fromUtf8(first->GetText()->GetString()), lead);
        }
    }
    // Keeps the test from passing with nothing compared: of the 50 choices looked at, more than 10
    // must have had a second row.
    QVERIFY(twoRows > 10);
}

// Reaches the topic's hooks.
struct Probe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

void TestProductRuleQuestions::wrongChoicesByAttempt()
{
    Probe set;
    set.TopicOptions()->m_settings.SetInt(G::AnswersField, 0);
    std::srand(8);
    MExpQuestion question;
    MTopicDraft draft;
    // Has to come before LastFunction() and NextWrongChoice(), which work from the question made
    // here.
    QVERIFY(set.MakeQuestion(question, draft));
    QCOMPARE(draft.firstCounter, 1);
    MExpression a, b;
    QVERIFY(Factors(set.LastFunction(), a, b));
    const char x = set.LastFunction().SoleVariable();
    const RealFunction fa = FunctionIn(a, x), fb = FunctionIn(b, x), da = SlopeOf(a, x), db = SlopeOf(b, x);
    // Returns the expression by value, as candidate ends with the call. A candidate that states no
    // value becomes a NodeIllegal expression, so the checks below have something to reject.
    auto stated = [&](int attempt) {
        MMathList candidate;
        set.NextWrongChoice(attempt, candidate);
        const MExpression* value = ChoiceChecks::StatedValue(candidate);
        return value ? *value : MExpression(NodeIllegal, nullptr, nullptr);
    };
    // 1: A·B + A'·B'.
    QVERIFY(StatesFunction(stated(1), [&](double t, double& y) {
        double va, vb, sa, sb;
        // Returning false marks a point where a factor or its slope has no value, so no y is given
        // there.
        if (!fa(t, va) || !fb(t, vb) || !da(t, sa) || !db(t, sb))
            return false;
        // For A = x^2 and B = x^3 + 1 at 1 this is 1·2 + 2·3 = 8, while the true derivative is 2·2
        // + 1·3 = 7.
        y = va * vb + sa * sb;
        return true;
    }, x));
    // 25 and 26: the factors' derivatives alone; from 27 on integers from -10 to 10.
    QVERIFY(StatesFunction(stated(25), da, x));
    QVERIFY(StatesFunction(stated(26), db, x));
    for (int attempt = 27; attempt < 60; ++attempt) {
        // Starts outside the accepted range, so a value left unwritten cannot pass.
        int n = 99;
        QVERIFY(stated(attempt).GetIntegerConstant(n) && n >= -10 && n <= 10);
    }
}

void TestProductRuleQuestions::redrawsAreBounded()
{
    // Two terms of distinct degrees cannot come from one draw: the question says it is invalid.
    ReadableLog log;
    Probe set;
    set.TopicOptions()->m_settings.SetInt(G::TermsField, 1);
    // Must be set before the first question is made, since both calls below rely on running out of
    // draws.
    set.SetRedrawBound(1);
    std::srand(3);
    MExpQuestion question;
    MTopicDraft draft;
    QVERIFY(!set.MakeQuestion(question, draft));
    // The failure shows differently here: MakeQuestion returns false, while CreateQuestion still
    // returns an object, marked invalid.
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QVERIFY(q->IsInvalid());
    QVERIFY2(log.Text().contains("the terms of distinct degrees found nothing fitting"), qPrintable(log.Text()));
}

void TestProductRuleQuestions::spaceAfter()
{
    G set;
    for (int answers : {0, 1, 2}) {
        set.m_settings.SetInt(G::AnswersField, answers);
        QCOMPARE(set.GenerateQuestions(3, false, true), 3);
        QCOMPARE(set.GetSpacePerQuestion(), answers == 2 ? 2500 : 1500);
        QCOMPARE(set.GetQuestionAt(2)->GetSpaceAfter(), answers == 2 ? 2500 : 1500);
    }
    // The answer form is still 2 from the loop's last pass, so the 400 below shows that this
    // format overrides the 2500 of that form.
    set.SetQuestionFormat(8);
    QCOMPARE(set.GenerateQuestions(3, false, true), 3);
    QCOMPARE(set.GetSpacePerQuestion(), 400);
}

void TestProductRuleQuestions::directions_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("directions");
    QTest::newRow("x") << 0 << "Differentiate each function with respect to [x].";
    QTest::newRow("varied letters") << 1 << "Differentiate each function with respect to the given variable.";
}

void TestProductRuleQuestions::directions()
{
    QFETCH(int, letters);
    QFETCH(QString, directions);
    G set;
    set.TopicOptions()->m_settings.SetInt(G::VaryLettersField, letters);
    std::srand(2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Differentiation - Product Rule"));
    QCOMPARE(q->GetSignature(0), 604);
    // The label is the directions with the full stop replaced by a colon and a blank: "... to
    // [x]." becomes "... to [x]: ".
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
}

} // namespace product_rule_questions

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
WS_TEST_MAIN(product_rule_questions::TestProductRuleQuestions)
#include "tst_ProductRuleQuestions.moc"

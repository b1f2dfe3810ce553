// The power rule's questions, seeded, for every exponent kind and every coefficient kind alone, every
// number of terms, answer form and notation: each answer row is the numeric derivative of the shown
// function, no two terms share a degree, and the choices hold exactly one right answer. Then the rules
// of single cases: the counts of terms, constant functions, the exponents beside irrational
// coefficients, the answer rows, the directions, the space after a question and the bounded codes.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "NumericChecks.h"
#include "PropertyScale.h"

#include "MDifferentiationPowerRuleGenerator.h"
#include "MTopicOptions.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MVerticalList.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace power_rule_questions {

using G = MDifferentiationPowerRuleGenerator;

// Generates seeded power rule questions and judges them by number, not by the form of their text.
// The shown function and each stated answer become real functions with fixed values for a, b and
// c; the answer is then compared with a numeric derivative at the sample points. The same
// evaluation tells whether two terms share a degree and which exponent a term has. Later tests
// read the function straight from the generator's LastFunction, which the main test first shows to
// equal the function on display.
const int kExponentFields[] = {G::ExpPositiveField, G::ExpNegativeField, G::ExpDenominatorField, G::ExpRationalField,
                               G::ExpRadicalField, G::ExpZeroField, G::ExpConstantField};
// Parallel to kExponentFields, as kCoefficientNames is to kCoefficientFields; the data rows carry
// indexes into these arrays, not field numbers.
const char* const kExponentNames[] = {"positive", "negative", "denominator", "rational", "radical", "zero",
                                      "constant letter"};
const int kCoefficientFields[] = {G::CoefIntegerField, G::CoefRationalField, G::CoefIrrationalField,
                                  G::CoefConstantField};
const char* const kCoefficientNames[] = {"integer", "rational", "irrational", "constant letter"};

// Sample points of the variable, and values of the constant letters a, b, c.
const double kPoints[] = {0.37, 0.81, 1.23, 1.77, 2.41, -0.53, -1.19, -2.07};
// Values other than 1 matter: with a = 1, an answer that lost the factor a would still agree with
// the right one.
const double kLetterValues[] = {1.3719, 0.5873, 2.2291};

// Only the kinds given are checked.
void SetKinds(MTopicRecord& o, int exponentField, int coefficientField)
{
    // Both loops write every field of their group, so a kind checked by default or by an earlier
    // call is switched off.
    for (int f : kExponentFields)
        o.SetInt(f, f == exponentField);
    for (int f : kCoefficientFields)
        o.SetInt(f, f == coefficientField);
}

// The shown function: the right side of the question's one equation.
bool ShownFunction(const MExpQuestion& q, MExpression& f)
{
    // The equation pointer refers to this list, so the right side is copied out before the list
    // goes. On false, f is left untouched.
    const MMathList rows = q.GetQuestionList();
    const MEquation* equation = rows.GetSingleEquation();
    if (!equation)
        return false;
    f = equation->Right();
    return true;
}

// The expression with a, b and c given their values: a function of the variable alone.
MExpression WithLetterValues(const MExpression& e)
{
    // The substitution changes the expression in place; working on a copy leaves the caller's
    // letters intact.
    MExpression copy(e);
    const char letters[] = {'a', 'b', 'c'};
    for (int i = 0; i < 3; ++i)
        copy.SubstituteVariable(letters[i], MExpression(kLetterValues[i]), 0);
    return copy;
}

// The returned function holds its own copy of the expression, so it may outlive e. It returns
// false where the expression has no value, which the callers use to pass over a point.
RealFunction FunctionIn(const MExpression& e, char variable)
{
    const MExpression fixed = WithLetterValues(e);
    return [fixed, variable](double x, double& y) { return fixed.Evaluate(y, variable, x); };
}

// The value stated agrees with the numeric derivative of f at every point where both exist, and at
// three points at least. (A power with a fractional exponent has no value below 0, where a root of odd
// index has one: such points are passed over.)
bool IsDerivative(const MExpression& stated, const MExpression& f, char variable, QString* why = nullptr)
{
    const RealFunction fx = FunctionIn(f, variable);
    const RealFunction gx = FunctionIn(stated, variable);
    int compared = 0;
    for (double x : kPoints) {
        double numeric = 0, value = 0;
        if (!RichardsonDerivative(fx, x, 1, numeric) || !gx(x, value))
            continue;
        // The tolerance is relative for slopes above 1 in size and absolute below: a slope of 200
        // may be off by 0.0002, a slope of 0.01 by 0.000001.
        if (std::fabs(value - numeric) > 1e-6 * std::max(1.0, std::fabs(numeric))) {
            if (why)
                *why = QString("at %1 the row gives %2, the function's slope is %3").arg(x).arg(value).arg(numeric);
            return false;
        }
        ++compared;
    }
    if (compared < 3 && why)
        *why = QString("only %1 points to compare").arg(compared);
    // Without a minimum, an expression that evaluates nowhere would pass unchecked. A fractional
    // power still has the five positive sample points.
    return compared >= 3;
}

// The terms of the sum (nested sums included), or the one term.
void AppendTerms(const MExpression& f, std::vector<MExpression>& terms)
{
    // Only sums are opened: (x^2 + 3) + x gives three terms, while a product or power with a sum
    // inside stays one term.
    if (f.GetNodeType() != NodeSum) {
        terms.push_back(f);
        return;
    }
    for (int i = 0; i < f.GetChildCount(); ++i)
        AppendTerms(*f.GetChild(i), terms);
}

std::vector<MExpression> TermsOf(const MExpression& f)
{
    std::vector<MExpression> terms;
    AppendTerms(f, terms);
    return terms;
}

// Two terms of one degree have a constant ratio.
bool SameDegree(const MExpression& a, const MExpression& b, char variable)
{
    // For example 3x^2 over 6x^2 is 0.5 at every point, so the degrees match. But 3x^2 over x^3 is
    // 3/x, about 8.1 at 0.37 and 3.7 at 0.81, so they differ.
    const RealFunction fa = FunctionIn(a, variable), fb = FunctionIn(b, variable);
    std::vector<double> ratios;
    for (double x : kPoints) {
        double va = 0, vb = 0;
        // Points where the divisor is practically 0 are left out, as their ratio would be
        // meaningless.
        if (fa(x, va) && fb(x, vb) && std::fabs(vb) > 1e-12)
            ratios.push_back(va / vb);
    }
    for (size_t i = 1; i < ratios.size(); ++i) {
        if (std::fabs(ratios[i] - ratios[0]) > 1e-9 * std::max(1.0, std::fabs(ratios[0])))
            return false;
    }
    // A single ratio is trivially constant, so fewer than two count as "not the same degree".
    return ratios.size() >= 2;
}

// The rows of a choice's one vertical list.
const MVerticalList* RowsOf(const MMathList& choice)
{
    return choice.GetSingleVerticalList();
}

class TestPowerRuleQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void answersAreTheDerivative_data();
    void answersAreTheDerivative();
    void anyNumberOfTerms();
    void onlyConstantTerms();
    void irrationalCoefficientsKeepLargeExponents();
    void bothFormsIndentTheSecondRow_data();
    void bothFormsIndentTheSecondRow();
    void directions_data();
    void directions();
    void spaceAfter();
    void codesAbove399EndTheCandidates();
};

void TestPowerRuleQuestions::init()
{
    // Resets the preferences only; tests that need repeatable draws call srand themselves.
    MPreferences::Current()->SetDefaults();
}

void TestPowerRuleQuestions::answersAreTheDerivative_data()
{
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("coefficient");
    for (int e = 0; e < 7; ++e) {
        // Seven exponent kinds by four coefficient kinds make 28 rows, each with its own name so
        // that a failure points at the pair.
        for (int c = 0; c < 4; ++c)
            QTest::addRow("%s exponents, %s coefficients", kExponentNames[e], kCoefficientNames[c]) << e << c;
    }
}

void TestPowerRuleQuestions::answersAreTheDerivative()
{
    QFETCH(int, exponent);
    QFETCH(int, coefficient);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetKinds(o, kExponentFields[exponent], kCoefficientFields[coefficient]);
    const int seeds = PropertyCount(1);
    for (int terms = 0; terms < 4; ++terms) {
        for (int answers = 0; answers < 3; ++answers) {
            for (int notation = 0; notation < 3; ++notation) {
                for (int k = 0; k < seeds; ++k) {
                    // Gives each combination its own seed within one k, since the smaller parts
                    // never reach the next weight: 60 + 10 + 2 = 72 stays below 100. Exponent 2,
                    // coefficient 1, terms 3, answers 2, notation 1 and k = 0 give 2171.
                    const unsigned seed = unsigned(1000 * exponent + 100 * coefficient + 20 * terms + 5 * answers
                                                   + notation + 7919 * k);
                    std::srand(seed);
                    o.SetInt(G::NumTermsField, terms);
                    o.SetInt(G::AnswersField, answers);
                    o.SetInt(G::NotationField, notation);
                    // The seed's parity picks the question type, so both types occur without
                    // another loop; seed 2171 gives type 1.
                    o.SetInt(G::QuestionTypeField, int(seed % 2));
                    std::unique_ptr<MQuestion> q;
                    MExpQuestion* question = nullptr;
                    ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
                    // No question came back, so there is nothing to examine and the whole data row
                    // ends here.
                    if (!question)
                        return;
                    const QString where = QString("seed %1: %2").arg(seed).arg(question->GetQuestionText().GetString());
                    QVERIFY2(!question->IsInvalid(), qPrintable(where));
                    MExpression f;
                    QVERIFY2(ShownFunction(*question, f), qPrintable(where));
                    const char x = 'x';
                    // Ties LastFunction to what is displayed; the tests below depend on this when
                    // they skip the question's own text.
                    QVERIFY(f.IsEqual(set.LastFunction()));

                    const std::vector<MExpression> parts = TermsOf(f);
                    QVERIFY2(parts.size() >= 1 && parts.size() <= 3, qPrintable(where));
                    // Settings 0, 1 and 2 ask for one, two and three terms, while 3 leaves the
                    // number open. Exponent index 5 is the zero kind, whose terms are constants of
                    // one degree, so the requested number cannot be reached.
                    if (terms < 3 && exponent != 5)
                        QVERIFY2(int(parts.size()) == terms + 1, qPrintable(where));
                    for (size_t i = 0; i < parts.size(); ++i) {
                        // With j below i, each pair is compared once and no term with itself.
                        for (size_t j = 0; j < i; ++j)
                            QVERIFY2(!SameDegree(parts[i], parts[j], x), qPrintable(where));
                    }

                    // Every row of the answer is f', whatever its form.
                    MMathList answer;
                    question->GetChoice(question->GetCorrectChoice(), answer);
                    const MVerticalList* rows = RowsOf(answer);
                    // Two rows are allowed only when both answer forms are asked for, and even
                    // then a single row is accepted.
                    QVERIFY2(rows && rows->GetRowCount() >= 1 && rows->GetRowCount() <= (answers == 2 ? 2 : 1),
                             qPrintable(where));
                    for (int r = 0; r < rows->GetRowCount(); ++r) {
                        const MExpression* stated = ChoiceChecks::StatedValue(*rows->GetRow(r));
                        QVERIFY2(stated, qPrintable(where));
                        QString why;
                        QVERIFY2(IsDerivative(*stated, f, x, &why), qPrintable(where + ", row " + QString::number(r) + ": " + why));
                    }
                    // Judges a choice by its value: a row equal to f' in another form counts as
                    // right, and one without a stated value counts as wrong.
                    const QString fault = ChoiceChecks::ChoiceFault(*question, [&](const MMathList& row) {
                        const MExpression* stated = ChoiceChecks::StatedValue(row);
                        return stated && IsDerivative(*stated, f, x);
                    });
                    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
                }
            }
        }
    }
}

void TestPowerRuleQuestions::anyNumberOfTerms()
{
    G set;
    set.TopicOptions()->m_settings.SetInt(G::NumTermsField, 3);
    std::set<size_t> counts;
    // Seeded once, outside the loop, so that the 60 questions are successive draws of one
    // sequence.
    std::srand(4);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        counts.insert(TermsOf(set.LastFunction()).size());
    }
    // Comparing the whole set demands that one, two and three terms each turn up and that no other
    // number does.
    QCOMPARE(counts, (std::set<size_t>{1, 2, 3}));
}

void TestPowerRuleQuestions::onlyConstantTerms()
{
    // Every further term has the degree of the first: after the attempts the function is one constant.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetKinds(o, G::ExpZeroField, G::CoefIntegerField);
    // Asks for three terms although the kinds chosen can supply only one degree.
    o.SetInt(G::NumTermsField, 2);
    o.SetInt(G::QuestionTypeField, 1);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        QVERIFY(!question->IsInvalid());
        double value = 0;
        // Evaluated without a value for x, since the function should contain no variable.
        QVERIFY(set.LastFunction().Evaluate(value, 0, 0));
        QCOMPARE(int(TermsOf(set.LastFunction()).size()), 1);
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->GetChoice(i, choice);
            const MExpression* stated = ChoiceChecks::StatedValue(choice);
            QVERIFY(stated);
            // Starting at 1 keeps a result that was never written from passing for the derivative
            // 0.
            double d = 1;
            QVERIFY(stated->Evaluate(d, 0, 0));
            // The derivative of a constant is 0, so the right choice must be 0 and each of the
            // other four must not be.
            QCOMPARE(d == 0, i == question->GetCorrectChoice());
        }
    }
}

void TestPowerRuleQuestions::irrationalCoefficientsKeepLargeExponents()
{
    // With E = 5 the exponents are p/q, p from 3 to 5 and q from 4 to 5, never an integer.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    SetKinds(o, G::ExpRationalField, G::CoefIrrationalField);
    o.SetInt(G::NumTermsField, 2);
    // Of the six quotients, 4/4 and 5/5 are integers and drop out, which leaves these four.
    const std::vector<double> allowed{3.0 / 4, 5.0 / 4, 3.0 / 5, 4.0 / 5};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        for (const MExpression& term : TermsOf(set.LastFunction())) {
            // x t'(x) / t(x) is the exponent of a power term.
            const RealFunction t = FunctionIn(term, 'x');
            double value = 0, slope = 0;
            // The point is positive because a fractional power may have no value below 0.
            QVERIFY(t(1.7, value) && RichardsonDerivative(t, 1.7, 1, slope));
            const double power = 1.7 * slope / value;
            bool found = false;
            // The allowed exponents lie at least 0.05 apart, so this tolerance absorbs the error
            // of the numeric slope without confusing two of them.
            for (double a : allowed)
                found = found || std::fabs(power - a) < 1e-7;
            QVERIFY2(found, qPrintable(QString("seed %1: exponent %2").arg(seed).arg(power)));
        }
    }
}

void TestPowerRuleQuestions::bothFormsIndentTheSecondRow_data()
{
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("lead");
    // The lead is compared as a whole, so the blank after the equals sign counts as well as those
    // before it.
    QTest::newRow("Leibniz: six blanks") << 0 << "      = ";
    QTest::newRow("Lagrange: ten blanks") << 1 << "          = ";
}

void TestPowerRuleQuestions::bothFormsIndentTheSecondRow()
{
    QFETCH(int, notation);
    QFETCH(QString, lead);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::AnswersField, 2);
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::NumTermsField, 2);
    o.SetInt(G::ExpNegativeField, 1);
    // Counts the choices that really had a second row; otherwise the test could pass with every
    // choice skipped.
    int twoRows = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->GetChoice(i, choice);
            const MVerticalList* rows = RowsOf(choice);
            QVERIFY(rows);
            if (rows->GetRowCount() < 2)
                continue;
            ++twoRows;
            // Row 1 is the second row, and its first object must be the text that holds the indent
            // and the equals sign.
            const MMathObject* first = rows->GetRow(1)->GetAt(0);
            QVERIFY(first && first->GetType() == MathObjectText);
            QCOMPARE(QString::fromUtf8(first->GetText()->GetString()), lead);
        }
    }
    QVERIFY(twoRows > 0);
}

void TestPowerRuleQuestions::directions_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("constants");
    QTest::addColumn<QString>("directions");
    // The second column names a field to switch on, with 0 for none.
    QTest::newRow("x") << 0 << 0 << "Differentiate each function with respect to [x].";
    QTest::newRow("varied letters") << 1 << 0 << "Differentiate each function with respect to the given variable.";
    QTest::newRow("constant coefficients")
        << 0 << int(G::CoefConstantField)
        << "Differentiate each function with respect to [x].  Problems may contain constants a, b, and c.";
    QTest::newRow("constant exponents")
        << 1 << int(G::ExpConstantField)
        << "Differentiate each function with respect to the given variable.  Problems may contain constants a, b, and c.";
}

void TestPowerRuleQuestions::directions()
{
    QFETCH(int, letters);
    QFETCH(int, constants);
    QFETCH(QString, directions);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::VaryLettersField, letters);
    if (constants)
        o.SetInt(constants, 1);
    std::srand(2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(set.GetDescription(), CString("Differentiation - Power Rule"));
    // The label is the directions with the final period replaced by a colon and a blank. Only the
    // last character goes, so the period after "[x]" stays when the sentence about constants
    // follows.
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
}

void TestPowerRuleQuestions::spaceAfter()
{
    G set;
    set.m_settings.SetInt(G::QuestionTypeField, 1);
    QCOMPARE(set.GenerateQuestions(3, false, true), 3);
    // This is the space for multiple choice in the initial format; the loop below runs after the
    // format has changed.
    QCOMPARE(set.GetSpacePerQuestion(), 400);
    set.SetQuestionFormat(9);
    for (int answers : {0, 1, 2}) {
        set.m_settings.SetInt(G::AnswersField, answers);
        // The questions are generated again after each change of the answer form, before the space
        // is read.
        QCOMPARE(set.GenerateQuestions(3, false, true), 3);
        // Showing both forms takes 2500, either form alone 1500; the generator and its last
        // question must report the same number.
        QCOMPARE(set.GetSpacePerQuestion(), answers == 2 ? 2500 : 1500);
        QCOMPARE(set.GetQuestionAt(2)->GetSpaceAfter(), answers == 2 ? 2500 : 1500);
    }
}

// Reaches the topic's wrong-choice candidates.
struct CandidateProbe : G
{
    using G::MakeQuestion;
    using G::NextWrongChoice;
};

void TestPowerRuleQuestions::codesAbove399EndTheCandidates()
{
    CandidateProbe set;
    std::srand(6);
    MExpQuestion question;
    MTopicDraft draft;
    // The question is made first, and the candidates are asked for afterwards on the same
    // generator.
    QVERIFY(set.MakeQuestion(question, draft));
    // Counting starts at 301 and 399 is the last code accepted, so a search that steps upward has
    // at most 99 codes to try before the refusal at 400 ends it.
    QCOMPARE(draft.firstCounter, 301);
    MMathList candidate;
    QVERIFY(set.NextWrongChoice(399, candidate));
    QVERIFY(!set.NextWrongChoice(400, candidate));
}

} // namespace power_rule_questions

WS_TEST_MAIN(power_rule_questions::TestPowerRuleQuestions)
#include "tst_PowerRuleQuestions.moc"

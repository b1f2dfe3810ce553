// MDifferentiationLogGenerator: the option fields, the factors, the answer forms and the wrong choices.
#include "MDifferentiationLogGenerator.h"

#include "ChainRuleParts.h"
#include "MDifferentiationLogOptions.h"
#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "LettersAndFingerprints.h"
#include "RandomTerms.h"

#include "MExpQuestion.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"
#include "ValueEquality.h"

#include <algorithm>
#include <set>

// Draws a function of one to four factors and asks for its derivative by logarithmic
// differentiation. DrawFactors builds the function and, in step with it, the signed sum of the
// factors' logarithmic derivatives. MakeQuestion repeats that draw until the function and its
// simplified derivative pass the checks, then fills the draft. NextWrongChoice combines the stored
// factors again with other signs and multiples, so it needs the members MakeQuestion has set.
// Right and wrong answers both go through AnswerRows, which gives them the same answer form.
IMPLEMENT_SERIAL(MDifferentiationLogGenerator, CObject, 1)

namespace log_differentiation_generator {

using G = MDifferentiationLogGenerator;

// Four distinct exponents from 2 need an exponent size of 5.
constexpr int kLeastExponentSize = 5;

// The rows stand in the order of the generator's Field enum, since the options are read by those
// numbers: a new field needs the same place in both.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDifferentiationLogGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("coefficientSize", "IDC_COMBO_COEF_SIZE", "5", {"5", "10"}));
    t.Add(TopicRadio("answers", "IDC_RADIO_UNSIMPLIFIED", 3, 0));
    t.Add(TopicCombo("exponentSize", "IDC_COMBO_EXP_SIZE", "5", {"5", "10"}));
    t.Add(TopicRadio("complexity", "IDC_RADIO_XX", 6, 0));
    return t;
}

// A value from [low, high] not in used, then added; false when bound draws found none.
bool DrawUnused(int low, int high, std::set<int>& used, int bound, int& value)
{
    // A set refuses a value it already holds, so a failed insert means another draw. The bound
    // ends the loop when the range is used up, as with a third index from [2, 3].
    for (int k = 0; k < bound; ++k) {
        value = RandomInt(low, high);
        if (used.insert(value).second)
            return true;
    }
    return false;
}

} // namespace log_differentiation_generator

const MTopicFieldTable& MDifferentiationLogGenerator::Fields()
{
    static const MTopicFieldTable table = log_differentiation_generator::MakeFields();
    return table;
}

const char* MDifferentiationLogGenerator::TitleText()
{
    return "Differentiation - Logarithmic";
}

MDifferentiationLogGenerator::MDifferentiationLogGenerator()
    : MTopicGenerator(Fields(), 615, TitleText())
{
    AttachTopicOptions(new MDifferentiationLogOptions(MainWindowForDialogs()));
}

CString MDifferentiationLogGenerator::BuildDirections()
{
    CString directions = "Use logarithmic differentiation to differentiate each function with respect to [x].";
    // Complexity 3, 4 and 5 are three factors, four factors and any kind; the last can draw the
    // long ones too, so it gets the sentence as well.
    if (Options().Int(ComplexityField) > 2)
        directions += "  You do not need to simplify or substitute for [y].";
    return ApplyDirections(directions, TitleText());
}

// Takes the logarithm of a copy of f, differentiates it and scales the result. For f = (2x + 1)^3
// the value is 6/(2x + 1), and with multiple 2 it is 12/(2x + 1). The sign of a divisor is not
// applied here; the callers add or subtract the result.
MExpression MDifferentiationLogGenerator::LogDerivative(const MExpression& f, int multiple) const
{
    MExpression l(f);
    MExpression base(2);
    WrapInOuterFunction(12, 0, 0, &l, &base);
    l.Differentiate(m_variable.SoleVariable(), 0);
    if (multiple != 1)
        l = MExpression(multiple) * l;
    l.Simplify(MSimplifyMode::Factored);
    l.RemoveAbsoluteValues();
    l.Simplify(MSimplifyMode::Standard);
    return l;
}

bool MDifferentiationLogGenerator::DrawFactors()
{
    using namespace log_differentiation_generator;
    const MTopicRecord& o = Options();
    // The lower bounds keep the ranges below usable: the coefficient range [2, c] is never empty,
    // and [2, e] holds at least the four values 2 to 5 that four factors with distinct exponents
    // use up.
    const int c = std::max(2, int(o.LeadingNumber(CoefficientSizeField)));
    const int e = std::max(kLeastExponentSize, int(o.LeadingNumber(ExponentSizeField)));
    // Kinds 0 and 1 have a single factor; from kind 2 on the kind is itself the number of factors.
    const int count = m_kind <= 1 ? 1 : m_kind;
    // Exponents and root indices are kept apart, so a square and a square root may stand in one
    // function, but not two squares.
    std::set<int> exponents, indices;
    m_factors.clear();
    // A denominator of 0 means that no factor divides yet; the tests below rely on it.
    MExpression numerator, denominator(0);
    for (int i = 0; i < count; ++i) {
        Factor factor;
        if (m_kind == 0) {
            factor.base = m_variable;
            if (!DrawUnused(2, e, exponents, RedrawBound(), factor.number))
                return false;
            // With the number 3 the exponent becomes 3x or x^3, which gives x^(3x) or x^(x^3).
            MExpression exponent = PercentChance(50) ? MExpression(factor.number) * m_variable
                                                     : m_variable ^ MExpression(factor.number);
            exponent.Simplify(MSimplifyMode::Standard);
            factor.f = m_variable ^ exponent;
            if (PercentChance(80))
                factor.f = MExpression(RandomInt(2, c)) * factor.f;
        } else {
            MInnerPolynomialShape shape;
            shape.terms = 2;
            shape.exponentLow = 1;
            shape.exponentHigh = e;
            shape.coefficientLow = -c;
            shape.coefficientHigh = c;
            shape.constantBound = c;
            shape.positiveLeading = true;
            MTwoCopies binomial;
            if (!DrawInnerPolynomial(shape, m_variable, RedrawBound(), binomial))
                return false;
            factor.base = binomial.display;
            // Roots are limited to one or two factors because only the indices 2 and 3 are drawn,
            // and each may be used once.
            factor.root = m_kind <= 2 && PercentChance(50);
            if (factor.root) {
                if (!DrawUnused(2, 3, indices, RedrawBound(), factor.number))
                    return false;
                Root(factor.f, MExpression(factor.number), factor.base);
            } else {
                if (!DrawUnused(2, e, exponents, RedrawBound(), factor.number))
                    return false;
                factor.f = factor.base ^ MExpression(factor.number);
            }
        }
        const MExpression l = LogDerivative(factor.f, 1);
        // The numerator holds the factors up to the first divisor.
        factor.divisor = i > 0 && (denominator.IsEqual(MExpression(0)) ? !PercentChance(50) : true);
        // Once one factor divides, all later ones do. With three factors where the second
        // multiplies and the third divides, the function is f1 * f2 / f3 and the sum is l1 + l2 -
        // l3. The sum must follow the same branch as the function, or the answer would not be its
        // derivative.
        if (i == 0) {
            numerator = factor.f;
            m_sum = l;
        } else if (!factor.divisor) {
            numerator = numerator * factor.f;
            m_sum = m_sum + l;
        } else {
            denominator = denominator.IsEqual(MExpression(0)) ? factor.f : denominator * factor.f;
            m_sum = m_sum - l;
        }
        m_factors.push_back(factor);
    }
    m_function = denominator.IsEqual(MExpression(0)) ? numerator : numerator / denominator;
    return true;
}

MMathList MDifferentiationLogGenerator::AnswerRows(const MExpression& u, const MExpression& p, bool correct) const
{
    // The form picks what the rows show: 0 the product of y and the sum, 1 the simplified
    // derivative, 2 both. The clamp keeps a stored value outside that range from reaching the row
    // builder.
    const int form = std::clamp(int(Options().Int(AnswersField)), 0, 2);
    return DerivativeAnswerRows(0, false, "y", m_variable, u, p, form,
                                correct ? MSecondRow::UnlessSameHash : MSecondRow::UnlessSameOrderedHash,
                                MExpression(0));
}

bool MDifferentiationLogGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    CString letter;
    PickVariableAndFunctionLetters(false, 0, &m_variable, &letter);
    const int complexity = std::clamp(int(Options().Int(ComplexityField)), 0, 5);
    // The kind is settled before the loop, so rejected draws are replaced by others of the same
    // kind and hard kinds are not thinned out under "Any".
    m_kind = complexity == 5 ? RandomInt(0, 4) : complexity;
    const char x = m_variable.SoleVariable();

    MExpression p, u;
    bool fitting = false;
    for (int k = 0; k < RedrawBound() && !fitting; ++k) {
        if (!DrawFactors())
            continue;
        // A function that the Factored simplification would change is rejected, so the one
        // displayed already stands in that form. It must also have real values over some stretch
        // of x.
        MExpression factored(m_function);
        factored.Simplify(MSimplifyMode::Factored);
        if (factored.HashCode() != m_function.HashCode() || !HasRealStretch(m_function, x))
            continue;
        // Choices are told apart by their values to within 1e-9 of 1: where the function is smaller than
        // that at every sample point, y times any sum agrees with the answer and no wrong choice is found.
        if (HaveEqualValues(m_function, MExpression(0)))
            continue;
        p = m_function * m_sum;
        RootsToPowers(p);
        p.Simplify(MSimplifyMode::UntilStable);
        MExpression signs(m_sum);
        signs.Simplify(MSimplifyMode::Signs);
        // The simplified form must keep the values of y times the sum (the engine may take the square
        // root of x^2 for x).
        fitting = p.IsValid() && signs.IsValid() && FormsAgree(m_function, m_function * signs, p, x);
        // The stored sum is replaced by its sign-simplified form, which the unsimplified answer
        // shows and NextWrongChoice compares with.
        m_sum = signs;
    }
    if (!fitting)
        WarnExhausted("a function with real values and a sound simplified derivative");
    u = MExpression("y") * m_sum;
    std::vector<int> truth;
    // The true pattern has 1 for a factor in the numerator and -1 for a divisor: f1 * f2 / f3
    // gives {1, 1, -1}. Assigning the set anew also drops the patterns of the previous question.
    for (const Factor& f : m_factors)
        truth.push_back(f.divisor ? -1 : 1);
    m_patterns = {truth};

    draft.question = FunctionDefinitionRow(false, letter, m_variable, m_function);
    draft.signature[0] = m_function.HashCode();
    draft.answer = AnswerRows(u, p, true);
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = 1;
    draft.freeResponseSpace = -1;
    return fitting;
}

// Ignores the counter and draws at random, so calls may repeat a pattern. It returns true on every
// path; a rejected draw leaves the candidate untouched. With one factor the sign is fixed, so only
// the multiples 2 to 5 can give a wrong choice.
bool MDifferentiationLogGenerator::NextWrongChoice(int, MMathList& candidate)
{
    MExpression sum;
    std::vector<int> pattern;
    for (size_t j = 0; j < m_factors.size(); ++j) {
        // Half of the factors keep the multiple 1, so some choices differ from the answer by signs
        // alone. For three factors the multiples 1, 3, 1 with the last one subtracted give l1 + 3
        // * l2 - l3 and the pattern {1, 3, -1}.
        const int multiple = PercentChance(50) ? RandomInt(2, 5) : 1;
        const MExpression l = LogDerivative(m_factors[j].f, multiple);
        const bool added = j == 0 || PercentChance(50);
        sum = j == 0 ? l : added ? sum + l : sum - l;
        pattern.push_back(added ? multiple : -multiple);
    }
    // The true signs without a multiple give the answer again, in another form when a root was
    // rewritten, and an earlier pattern an earlier choice: no candidate.
    if (!m_patterns.insert(pattern).second || !sum.IsValid() || HaveEqualValues(sum, m_sum))
        return true;
    // The product uses the true function with the wrong sum, so the simplified row and the y row
    // of one choice stand for the same mistake.
    MExpression p = m_function * sum;
    p.Simplify(MSimplifyMode::UntilStable);
    sum.Simplify(MSimplifyMode::Signs);
    candidate = AnswerRows(MExpression("y") * sum, p, false);
    return true;
}

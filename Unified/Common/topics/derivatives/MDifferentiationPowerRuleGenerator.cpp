// MDifferentiationPowerRuleGenerator: the option fields, the function, its answer and its wrong choices.
#include "MDifferentiationPowerRuleGenerator.h"

#include "MDifferentiationPowerRuleOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "TermLists.h"

#include "MExpQuestion.h"
#include "MainWindowHook.h"

#include <algorithm>
#include <iterator>

// Draws a sum of power terms and asks for its derivative, with wrong choices made by
// differentiating the same function under faulty rules. MakeQuestion picks the notation and
// letters, lets DrawFunction build the sum and differentiates it with rule 0. NextWrongChoice
// repeats the differentiation with the codes from 301 on, so it depends on the function and
// letters that the latest MakeQuestion stored. Both hand the result to AnswerRows, which lays it
// out in the chosen answer form. The field table also mends records that allow no exponent or no
// coefficient kind, since DrawFunction needs one of each.
IMPLEMENT_SERIAL(MDifferentiationPowerRuleGenerator, CObject, 1)

namespace power_rule_generator {

using G = MDifferentiationPowerRuleGenerator;

// Attempts at terms of distinct degrees for one function.
constexpr int kTermAttempts = 100;
// The wrong-rule codes of the chain and power rules.
constexpr int kFirstWrongRule = 301;
constexpr int kLastWrongRule = 399;

// These two lists hold the same fields as the groups the dialog keeps from being empty; a new kind
// belongs in both places.
const int kExponentKinds[] = {G::ExpPositiveField, G::ExpNegativeField, G::ExpRadicalField, G::ExpRationalField,
                              G::ExpDenominatorField, G::ExpZeroField, G::ExpConstantField};
const int kCoefficientKinds[] = {G::CoefIntegerField, G::CoefRationalField, G::CoefIrrationalField,
                                 G::CoefConstantField};

bool AnySet(const MTopicRecord& r, const int* fields, size_t count)
{
    return std::any_of(fields, fields + count, [&](int f) { return r.Int(f) != 0; });
}

// A stored record with no exponent kind or no coefficient kind gets the one the dialog falls back on.
void MendKinds(MTopicRecord& r)
{
    // Each group is mended on its own: a record with rational coefficients but no exponent kind
    // gains positive integer exponents and keeps its coefficients.
    if (!AnySet(r, kExponentKinds, std::size(kExponentKinds)))
        r.SetInt(G::ExpPositiveField, 1);
    if (!AnySet(r, kCoefficientKinds, std::size(kCoefficientKinds)))
        r.SetInt(G::CoefIntegerField, 1);
}

// The rows follow the order of the Field enum, whose numbers are used to read the record.
MTopicFieldTable MakeFields()
{
    const std::vector<CString> sizes = {"5", "10", "20"};
    MTopicFieldTable t{"MDifferentiationPowerRuleGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("coefficientSize", "IDC_COMBO_COEF_SIZE", "5", sizes));
    t.Add(TopicCombo("exponentSize", "IDC_COMBO_EXP_SIZE", "5", sizes));
    t.Add(TopicRadio("numTerms", "IDC_RADIO_ONE_TERM", 4, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicRadio("answers", "IDC_RADIO_UNSIMPLIFIED", 3, 1));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("expPositive", "IDC_CHECK_POS_INT_EXP", 1));
    t.Add(TopicFlag("expNegative", "IDC_CHECK_NEGATIVE_EXPONENTS", 0));
    t.Add(TopicFlag("expRadical", "IDC_CHECK_ROOTS", 0));
    t.Add(TopicFlag("expRational", "IDC_CHECK_FRACTIONAL_EXPONENTS", 0));
    t.Add(TopicFlag("expDenominator", "IDC_CHECK_FRACTIONAL_TERMS", 0));
    t.Add(TopicFlag("expZero", "IDC_CHECK_CONSTANTS", 0));
    t.Add(TopicFlag("expConstant", "IDC_CHECK_ABC_EXP", 0));
    t.Add(TopicFlag("coefInteger", "IDC_CHECK_INT_COEF", 1));
    t.Add(TopicFlag("coefRational", "IDC_CHECK_FRACT_COEF", 0));
    t.Add(TopicFlag("coefIrrational", "IDC_CHECK_IRR_COEF", 0));
    t.Add(TopicFlag("coefConstant", "IDC_CHECK_ABC_COEF", 0));
    // Names each of the 18 fields once, in an order that differs from the enum: the radical,
    // rational, negative and denominator exponents come before the letters flag and the positive
    // exponents.
    t.exchangeOrder = {G::QuestionTypeField,   G::CoefficientSizeField, G::ExponentSizeField, G::NumTermsField,
                       G::NotationField,       G::AnswersField,         G::ExpRadicalField,   G::ExpRationalField,
                       G::ExpNegativeField,    G::ExpDenominatorField,  G::VaryLettersField,  G::ExpPositiveField,
                       G::ExpZeroField,        G::ExpConstantField,     G::CoefIntegerField,  G::CoefRationalField,
                       G::CoefIrrationalField, G::CoefConstantField};
    t.mend = MendKinds;
    return t;
}

// Differentiates a copy of f; rule 0 gives the true derivative and the codes 301 to 399 the faulty
// ones. ok turns false when the engine reports failure or the result is invalid, and an expression
// is returned even then, so callers must look at ok.
MExpression Derivative(const MExpression& f, char letter, int wrongRule, bool& ok)
{
    MExpression d(f);
    ok = d.Differentiate(letter, wrongRule) != 0 && d.IsValid();
    d.Simplify(MSimplifyMode::ArrangeFactors);
    d.Simplify(MSimplifyMode::Signs);
    return d;
}

// Sorting after the simplification puts the terms in an order set by their keys and not by the
// order in which they were differentiated.
MExpression SimplifiedForm(const MExpression& d)
{
    MExpression s(d);
    s.Simplify(MSimplifyMode::CoefficientForm);
    s.SortTermsByKey();
    return s;
}

} // namespace power_rule_generator

const MTopicFieldTable& MDifferentiationPowerRuleGenerator::Fields()
{
    static const MTopicFieldTable table = power_rule_generator::MakeFields();
    return table;
}

const char* MDifferentiationPowerRuleGenerator::TitleText()
{
    return "Differentiation - Power Rule";
}

MDifferentiationPowerRuleGenerator::MDifferentiationPowerRuleGenerator()
    : MTopicGenerator(Fields(), 602, TitleText())
{
    AttachTopicOptions(new MDifferentiationPowerRuleOptions(MainWindowForDialogs()));
}

CString MDifferentiationPowerRuleGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = o.Int(VaryLettersField) ? "Differentiate each function with respect to the given variable."
                                                 : "Differentiate each function with respect to [x].";
    // Constants can come from a coefficient or an exponent, so either option adds the sentence. It
    // says "may" because the kinds are drawn at random and a question can turn out without one.
    if (o.Int(CoefConstantField) || o.Int(ExpConstantField))
        directions += "  Problems may contain constants a, b, and c.";
    return ApplyDirections(directions, TitleText());
}

MExpression MDifferentiationPowerRuleGenerator::DrawFunction() const
{
    const MTopicRecord& o = Options();
    // The dialog can leave a size combo without a selection: no size below 2 is drawn from.
    const int n = std::max(2, int(o.LeadingNumber(CoefficientSizeField)));
    const int e = std::max(2, int(o.LeadingNumber(ExponentSizeField)));
    // Must not exceed 3, the size of the array below.
    const int wanted = DrawnTermCount(o.Int(NumTermsField));

    MExpression terms[3];
    auto draw = [&](int, MExpression& term) {
        // The argument order fixes the kind number: positive 1, negative 2, denominator 3,
        // rational 4, radical 5, zero 6, constant 7. This is not the order of the Field enum, and
        // the test for kind 4 below depends on it.
        const int exponentKind =
            1 + PickRandomEnabledKind7(o.Int(ExpPositiveField), o.Int(ExpNegativeField), o.Int(ExpDenominatorField),
                                       o.Int(ExpRationalField), o.Int(ExpRadicalField), o.Int(ExpZeroField),
                                       o.Int(ExpConstantField));
        // The third kind is switched off with a constant 0. Its place must stay, so that
        // irrational remains kind 4 and constant kind 5.
        const int coefficientKind = 1 + PickRandomEnabledKind5(o.Int(CoefIntegerField), o.Int(CoefRationalField), 0,
                                                               o.Int(CoefIrrationalField), o.Int(CoefConstantField));
        // An irrational coefficient with a rational exponent: numerators from 3, denominators from 4.
        const int low = exponentKind == 4 && coefficientKind == 4 ? 3 : 1;
        // With both sizes at 5, the coefficient bounds are -5 and 5 and the exponent bounds 1 and
        // 5, or 3 and 5 in the case above.
        RandomPowerTerm(exponentKind, coefficientKind, low, e, -n, n, m_variable, &term, nullptr);
        return true;
    };
    // Fewer terms than wanted may come back. If zero is the only exponent kind allowed, all terms
    // have degree 0, so a request for three ends with one; the sum therefore takes the accepted
    // count.
    int accepted = DrawTermsOfDistinctDegrees(terms, wanted, power_rule_generator::kTermAttempts, draw);
    MExpression f;
    SumTermsByDegree(terms, &f, &accepted, 0, 0, 0);
    return f;
}

MMathList MDifferentiationPowerRuleGenerator::AnswerRows(const MExpression& d, MSecondRow rule) const
{
    // Form 0 shows the derivative as it is, so the simplified copy is made only for forms 1 and 2.
    const int form = Options().Int(AnswersField);
    const MExpression s = form == 0 ? d : power_rule_generator::SimplifiedForm(d);
    return DerivativeAnswerRows(0, m_functionNotation, m_letter, m_variable, d, s, form, rule, MExpression(0));
}

bool MDifferentiationPowerRuleGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    // The order matters: the letters depend on the notation, and DrawFunction builds its terms in
    // the variable picked here.
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
    m_function = DrawFunction();

    bool differentiated = false;
    const MExpression d = power_rule_generator::Derivative(m_function, m_variable.SoleVariable(), 0, differentiated);
    draft.question = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, m_function);
    // The signature holds the hashes of both the function and its derivative.
    draft.signature[0] = m_function.HashCode();
    draft.signature[1] = d.HashCode();
    draft.answer = AnswerRows(d, MSecondRow::UnlessSameHash);
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    // Counting starts at 301, so the counter passed to NextWrongChoice is itself the wrong-rule
    // code.
    draft.firstCounter = power_rule_generator::kFirstWrongRule;
    // Form 2 shows two versions of the answer and gets more room.
    draft.freeResponseSpace = o.Int(AnswersField) == 2 ? 2500 : 1500;
    return differentiated;
}

bool MDifferentiationPowerRuleGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    // Codes above 399 give the true derivative again.
    if (counter > power_rule_generator::kLastWrongRule)
        return false;
    bool differentiated = false;
    const MExpression d =
        power_rule_generator::Derivative(m_function, m_variable.SoleVariable(), counter, differentiated);
    // When a rule cannot be applied, the candidate stays untouched but the result is still true:
    // only running past 399 ends the supply, so one failing code does not cut off those after it.
    if (differentiated)
        candidate = AnswerRows(d, MSecondRow::UnlessSameOrderedHash);
    return true;
}

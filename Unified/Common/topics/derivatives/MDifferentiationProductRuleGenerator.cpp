// MDifferentiationProductRuleGenerator: the option fields, the factors, the product rule's derivative
// and its typical slips.
#include "MDifferentiationProductRuleGenerator.h"

#include "MDifferentiationProductRuleOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "TermLists.h"
#include "TidyBuilders.h"

#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <string>

IMPLEMENT_SERIAL(MDifferentiationProductRuleGenerator, CObject, 1)

namespace product_rule_generator {

using G = MDifferentiationProductRuleGenerator;

// The least sizes the dialog offers: a combo left without a choice draws from these.
constexpr int kLeastSize = 5;
// Blanks after a two x three question's equation.
constexpr int kWidestBlanks = 43;

MExpression Product(const MExpression& a, const MExpression& b)
{
    MExpression out;
    return TidyProduct(out, a, b);
}

MExpression Sum(const MExpression& a, const MExpression& b)
{
    MExpression out;
    return TidySum(out, a, b);
}

} // namespace product_rule_generator

MTopicFieldTable MDifferentiationProductRuleGenerator::RecordFields(const char* topic, const char* termsField)
{
    const std::vector<CString> sizes = {"5", "10"};
    MTopicFieldTable t{topic, 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("coefficientSize", "IDC_COMBO_COEF_SIZE", "5", sizes));
    t.Add(TopicCombo("exponentSize", "IDC_COMBO_EXP_SIZE", "5", sizes));
    t.Add(TopicRadio(termsField, "IDC_RADIO_THREE_TERM", 4, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicRadio("answers", "IDC_RADIO_UNSIMPLIFIED", 3, 2));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("differentTermTypes", "IDC_CHECK_EXP_OTHER", 0));
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    return t;
}

const MTopicFieldTable& MDifferentiationProductRuleGenerator::Fields()
{
    static const MTopicFieldTable table = RecordFields("MDifferentiationProductRuleGenerator", "termsMultiplied");
    return table;
}

const char* MDifferentiationProductRuleGenerator::Title()
{
    return "Differentiation - Product Rule";
}

MDifferentiationProductRuleGenerator::MDifferentiationProductRuleGenerator()
    : MTopicGenerator(Fields(), 604)
{
    AttachTopicOptions(new MDifferentiationProductRuleOptions(MainWindowForDialogs()));
}

MDifferentiationProductRuleGenerator::MDifferentiationProductRuleGenerator(const MTopicFieldTable& table,
                                                                           int32_t kindCode)
    : MTopicGenerator(table, kindCode)
{
}

// ---------------------------------------------------------------- steps shared with the quotient rule

CString MDifferentiationProductRuleGenerator::RuleDirections(const char* description)
{
    const CString directions = Options().Int(VaryLettersField)
                                   ? "Differentiate each function with respect to the given variable."
                                   : "Differentiate each function with respect to [x].";
    return ApplyDirections(directions, description);
}

CString MDifferentiationProductRuleGenerator::BuildDirections()
{
    return RuleDirections(Title());
}

void MDifferentiationProductRuleGenerator::DrawQuestionShape()
{
    const MTopicRecord& o = Options();
    // Kinds 2 to 5: negative exponent, power in a denominator, rational exponent, radical.
    m_spareKind = 1 + PickRandomEnabledKind5(0, 1, 1, 1, 1);
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
    const int terms = o.Int(TermsField);
    m_structure = terms == 3 ? RandomInt(3, 5) : std::clamp(terms + 3, 3, 5);
}

int MDifferentiationProductRuleGenerator::CoefficientSize() const
{
    return std::max(product_rule_generator::kLeastSize, int(Options().LeadingNumber(CoefficientSizeField)));
}

int MDifferentiationProductRuleGenerator::ExponentSize() const
{
    return std::max(product_rule_generator::kLeastSize, int(Options().LeadingNumber(ExponentSizeField)));
}

MExpression MDifferentiationProductRuleGenerator::DrawTerm(int kind) const
{
    const int c = CoefficientSize();
    MExpression term;
    RandomPowerTerm(kind, 1, 2, ExponentSize(), -c, c, m_variable, &term, nullptr);
    return term;
}

bool MDifferentiationProductRuleGenerator::DrawTerms(const int* kinds, int count, MExpression* terms) const
{
    int accepted = 0;
    for (int attempt = 0; accepted < count && attempt < RedrawBound(); ++attempt) {
        terms[accepted] = DrawTerm(kinds[accepted]);
        const bool repeats = (accepted == 1 && HaveSameDegrees(terms[1], terms[0], '0', '0'))
                             || (accepted == 2 && AnyTwoOfThreeHaveSameDegrees(terms[2], terms[1], terms[0], '0', '0'));
        if (!repeats)
            ++accepted;
    }
    return accepted == count;
}

int MDifferentiationProductRuleGenerator::FirstChance(std::initializer_list<int> percents)
{
    int i = 0;
    for (int percent : percents) {
        if (PercentChance(percent))
            return i;
        ++i;
    }
    return i;
}

MMathList MDifferentiationProductRuleGenerator::QuestionRow(const MExpression& h, int widestBlanks) const
{
    MMathList row = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, h);
    if (m_structure == 5)
        row.Add(MMathObject(CString(std::string(size_t(widestBlanks), ' ').c_str())));
    return row;
}

MMathList MDifferentiationProductRuleGenerator::AnswerRows(const MExpression& d, const MExpression& s,
                                                           MSecondRow rule) const
{
    return DerivativeAnswerRows(0, m_functionNotation, m_letter, m_variable, d, s, Options().Int(AnswersField), rule,
                                MExpression(0));
}

bool MDifferentiationProductRuleGenerator::ShowsSimplified() const
{
    return Options().Int(AnswersField) != 0;
}

// ---------------------------------------------------------------- the product rule

bool MDifferentiationProductRuleGenerator::DrawFactor(int count, bool special, MExpression& factor) const
{
    // One term: a power term; more: power terms and a constant last.
    int kinds[3] = {1, 1, 1};
    if (count > 1)
        kinds[count - 1] = 6;
    if (special)
        kinds[0] = m_spareKind;
    MExpression terms[3];
    if (!DrawTerms(kinds, count, terms))
        return false;
    SumTermsByDegree(terms, &factor, &count, 0, 0, 0);
    return true;
}

MExpression MDifferentiationProductRuleGenerator::Simplified(const MExpression& d)
{
    MExpression s(d);
    s.Simplify(MSimplifyMode::NegativeExponents);
    s.Simplify(MSimplifyMode::PositiveExponents);
    s.SortTermsByKey();
    s.Simplify(MSimplifyMode::CoefficientForm);
    return s;
}

bool MDifferentiationProductRuleGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace product_rule_generator;
    const MTopicRecord& o = Options();
    DrawQuestionShape();
    int countA = 2, countB = 2;
    if (m_structure == 3)
        (PercentChance(50) ? countA : countB) = 1;
    else if (m_structure == 5)
        (PercentChance(50) ? countB : countA) = 3;
    bool sound = DrawFactor(countA, o.Int(DifferentTermTypesField) != 0, m_a);
    sound = DrawFactor(countB, false, m_b) && sound;
    if (!sound)
        WarnExhausted("the terms of distinct degrees");

    // The question shows the factors as drawn; the derivative is made from their tidied forms.
    m_function = m_a * m_b;
    m_a.Simplify(MSimplifyMode::NegativeExponentsSplit);
    m_b.Simplify(MSimplifyMode::NegativeExponentsSplit);
    const MExpression p = m_a * m_b;
    const char letter = m_variable.SoleVariable();
    m_da = m_a;
    m_db = m_b;
    sound = m_da.Differentiate(letter, 0) != 0 && m_db.Differentiate(letter, 0) != 0 && sound;
    m_da.Simplify(MSimplifyMode::ArrangeFactorsMerged);
    m_db.Simplify(MSimplifyMode::ArrangeFactorsMerged);

    // A·B' + B·A'
    const MExpression d = Sum(Product(m_a, m_db), Product(m_b, m_da));
    draft.question = QuestionRow(m_function, kWidestBlanks);
    draft.signature[0] = p.HashCode();
    draft.signature[1] = d.HashCode();
    draft.answer = AnswerRows(d, ShowsSimplified() ? Simplified(d) : d, MSecondRow::UnlessSameHash);
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = 1;
    draft.freeResponseSpace = o.Int(AnswersField) == 2 ? 2500 : 1500;
    return sound && d.IsValid();
}

bool MDifferentiationProductRuleGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace product_rule_generator;
    MExpression w;
    if (counter == 1) {
        // A·B + A'·B'
        w = Sum(Product(m_a, m_b), Product(m_da, m_db));
    } else if (counter <= 24) {
        switch (FirstChance({8, 16, 33, 50})) {
        case 0: w = Sum(Product(m_a, m_da), Product(m_b, m_db)); break;
        case 1: w = Product(m_a, m_db); break;
        case 2: w = Sum(m_a, m_da); break;
        case 3: w = Product(m_b, m_da); break;
        default: w = Sum(m_b, m_db); break;
        }
    } else if (counter == 25) {
        w = m_da;
    } else if (counter == 26) {
        w = m_db;
    } else {
        w = MExpression(RandomInt(-10, 10));
    }
    candidate = AnswerRows(w, ShowsSimplified() ? Simplified(w) : w, MSecondRow::UnlessSameOrderedHash);
    return true;
}

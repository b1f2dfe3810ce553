// MDifferentiationProductRuleGenerator: the option fields, the factors, the product rule's derivative
// and its typical slips, and the steps the quotient rule shares.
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

// Builds product rule questions and their wrong choices. MakeQuestion draws the shape, two factors
// and their derivatives, then fills the draft with the question row, the signature and the answer
// rows. The factors and slopes stay in m_part and m_partSlope, where NextWrongChoice and the slip
// methods read them, so a question has to be made before its wrong choices are asked for. The
// quotient rule generator runs through the same steps and overrides the slips and SimplifiedForm,
// which the shared code calls virtually.
IMPLEMENT_SERIAL(MDifferentiationProductRuleGenerator, CObject, 1)

namespace product_rule_generator {

// The least sizes the dialog offers: a combo left without a choice draws from these.
constexpr int kLeastSize = 5;
// Blanks after a two x three question's equation.
constexpr int kWidestBlanks = 43;

// Wraps the builder that fills its first argument, so calls can nest as in Sum(Product(a, b),
// Product(c, d)). The result is returned by value because out ends with the call.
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

// The rows follow the order of the Field enum, since Options() is read by those numbers; a row
// added or moved here needs the same change there. Only the name of the fourth row differs between
// the two topics.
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
    return t;
}

const MTopicFieldTable& MDifferentiationProductRuleGenerator::Fields()
{
    // Built on the first call and kept for the whole run, so the reference handed to the
    // generators and dialogs stays valid.
    static const MTopicFieldTable table = RecordFields("MDifferentiationProductRuleGenerator", "termsMultiplied");
    return table;
}

const char* MDifferentiationProductRuleGenerator::TitleText()
{
    return "Differentiation - Product Rule";
}

MDifferentiationProductRuleGenerator::MDifferentiationProductRuleGenerator()
    : MTopicGenerator(Fields(), 604, TitleText())
{
    // Done in this constructor and not in the protected one, so a derived topic does not get the
    // product rule's dialog first.
    AttachTopicOptions(new MDifferentiationProductRuleOptions(MainWindowForDialogs()));
}

MDifferentiationProductRuleGenerator::MDifferentiationProductRuleGenerator(const MTopicFieldTable& table,
                                                                           int32_t kindCode, const char* title)
    : MTopicGenerator(table, kindCode, title)
{
}

CString MDifferentiationProductRuleGenerator::BuildDirections()
{
    return RuleDirections(TitleText());
}

// ---------------------------------------------------------------- steps shared with the quotient rule

CString MDifferentiationProductRuleGenerator::RuleDirections(const char* description)
{
    // With varied letters the variable may change from one question to the next, so the shared
    // directions cannot name it.
    const CString directions = Options().Int(VaryLettersField)
                                   ? "Differentiate each function with respect to the given variable."
                                   : "Differentiate each function with respect to [x].";
    return ApplyDirections(directions, description);
}

// Runs first in MakeQuestion, because the terms are drawn in m_variable and their counts follow
// from m_structure. The spare kind is drawn even when the option for different term types is off;
// it is then left unused.
void MDifferentiationProductRuleGenerator::DrawQuestionShape()
{
    const MTopicRecord& o = Options();
    // Kinds 2 to 5: negative exponent, power in a denominator, rational exponent, radical.
    m_spareKind = 1 + PickRandomEnabledKind5(0, 1, 1, 1, 1);
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
    const int terms = o.Int(TermsField);
    // Choices 0, 1 and 2 become structures 3, 4 and 5, and choice 3 picks one of them at random.
    // The clamp covers a record without a valid choice: -1 would give 2 and is raised to 3.
    m_structure = terms == 3 ? RandomInt(3, 5) : std::clamp(terms + 3, 3, 5);
}

int MDifferentiationProductRuleGenerator::CoefficientSize() const
{
    // Takes the number at the start of the combo's text, so "10" gives 10; anything below 5 is
    // raised to 5, which keeps the range -c to c from collapsing.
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
    // A redraw keeps the kind of its slot, so a constant stays a constant. The callback accepts
    // every term, which leaves the distinct degrees and the redraw bound to
    // DrawTermsOfDistinctDegrees; fewer than count terms means failure.
    auto draw = [&](int slot, MExpression& term) {
        term = DrawTerm(kinds[slot]);
        return true;
    };
    return DrawTermsOfDistinctDegrees(terms, count, RedrawBound(), draw) == count;
}

// Overwrites m_part with its simplified form, so a caller that shows the parts as drawn must build
// m_function before this call.
bool MDifferentiationProductRuleGenerator::DifferentiateParts()
{
    const char letter = m_variable.SoleVariable();
    bool sound = true;
    for (int i = 0; i < 2; ++i) {
        m_part[i].Simplify(MSimplifyMode::NegativeExponentsSplit);
        m_partSlope[i] = m_part[i];
        // Differentiate works in place, hence the copy above. The call stands left of && so that
        // the second part is still differentiated after the first has failed.
        sound = m_partSlope[i].Differentiate(letter, 0) != 0 && sound;
        m_partSlope[i].Simplify(MSimplifyMode::ArrangeFactorsMerged);
    }
    return sound;
}

// Reads m_function and the letters from the members, so both must be set for the current question;
// p serves for the signature alone.
void MDifferentiationProductRuleGenerator::FillDraft(MTopicDraft& draft, const MExpression& p, const MExpression& d,
                                                     int widestBlanks, MChoiceTest test, int32_t space,
                                                     int32_t bothSpace) const
{
    draft.question = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, m_function);
    if (m_structure == 5)
        draft.question.Add(MMathObject(CString(std::string(size_t(widestBlanks), ' ').c_str())));
    draft.signature[0] = p.HashCode();
    draft.signature[1] = d.HashCode();
    draft.answer = AnswerRows(d, false);
    draft.answerTest = test;
    draft.wrongTest = test;
    // NextWrongChoice gives its first slip for counter 1 only, so a higher start would skip it.
    draft.firstCounter = 1;
    draft.freeResponseSpace = Options().Int(AnswersField) == 2 ? bothSpace : space;
}

// Each percentage applies only when the earlier ones have failed, so the list does not hold the
// overall shares: {50, 50} gives index 0 half the time, and indexes 1 and 2 a quarter each.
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

MExpression MDifferentiationProductRuleGenerator::TidiedTerms(const MExpression& d, bool sortFirst)
{
    MExpression s(d);
    s.Simplify(MSimplifyMode::NegativeExponents);
    s.Simplify(MSimplifyMode::PositiveExponents);
    if (sortFirst)
        s.SortTermsByKey();
    s.Simplify(MSimplifyMode::CoefficientForm);
    return s;
}

MMathList MDifferentiationProductRuleGenerator::AnswerRows(const MExpression& d, bool wrong) const
{
    // Form 0 shows the derivative as built, so d stands in for the simplified form and
    // SimplifiedForm is not run.
    const int form = Options().Int(AnswersField);
    // A wrong choice shows its second row when only the order of its terms differs.
    return DerivativeAnswerRows(0, m_functionNotation, m_letter, m_variable, d,
                                form == 0 ? d : SimplifiedForm(d, wrong), form,
                                wrong ? MSecondRow::UnlessSameOrderedHash : MSecondRow::UnlessSameHash,
                                MExpression(0));
}

// Every attempt yields a candidate, so the method never reports that it has run out. Attempts 2 to
// 24 draw independently and can repeat a slip; from 27 on the integers from -10 to 10 take over.
bool MDifferentiationProductRuleGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    MExpression w;
    if (counter == 1)
        w = FirstSlip();
    else if (counter <= 24)
        w = LaterSlip();
    else if (counter <= 26)
        w = m_partSlope[counter - 25];
    else
        w = MExpression(RandomInt(-10, 10));
    // Uses the same row builder as the right answer, so a wrong choice appears in the same
    // notation and answer form.
    candidate = AnswerRows(w, true);
    return true;
}

// ---------------------------------------------------------------- the product rule

bool MDifferentiationProductRuleGenerator::DrawFactor(int count, bool special, MExpression& factor) const
{
    // One term: a power term; more: power terms and a constant last.
    int kinds[3] = {1, 1, 1};
    // Three terms get the kinds 1, 1, 6. A single term skips this and stays a power term, so a
    // factor is never a lone constant.
    if (count > 1)
        kinds[count - 1] = 6;
    // Slot 0 never holds the constant, so the spare kind replaces a power term.
    if (special)
        kinds[0] = m_spareKind;
    MExpression terms[3];
    if (!DrawTerms(kinds, count, terms))
        return false;
    // Works on the local terms and on this call's own copy of count, so the caller's values do not
    // change.
    SumTermsByDegree(terms, &factor, &count, 0, 0, 0);
    return true;
}

MExpression MDifferentiationProductRuleGenerator::SimplifiedForm(const MExpression& d, bool) const
{
    return TidiedTerms(d, true);
}

// Multiplies the derivatives and adds the undifferentiated product. For A = x^2 and B = x^3 + 1 it
// gives x^5 + 6x^3 + x^2, where the right answer is 5x^4 + 2x.
MExpression MDifferentiationProductRuleGenerator::FirstSlip() const
{
    using namespace product_rule_generator;
    const MExpression& a = m_part[0];
    const MExpression& b = m_part[1];
    return Sum(Product(a, b), Product(m_partSlope[0], m_partSlope[1]));
}

MExpression MDifferentiationProductRuleGenerator::LaterSlip() const
{
    using namespace product_rule_generator;
    const MExpression& a = m_part[0];
    const MExpression& b = m_part[1];
    const MExpression& da = m_partSlope[0];
    const MExpression& db = m_partSlope[1];
    // The overall shares come to about 8, 15, 26, 26 and 26 percent, as each chance applies only
    // to what the earlier ones left.
    switch (FirstChance({8, 16, 33, 50})) {
    case 0: return Sum(Product(a, da), Product(b, db));
    case 1: return Product(a, db);
    case 2: return Sum(a, da);
    case 3: return Product(b, da);
    default: return Sum(b, db);
    }
}

bool MDifferentiationProductRuleGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace product_rule_generator;
    DrawQuestionShape();
    // The structure code is the total number of terms: 1 + 2 for 3, 2 + 2 for 4 and 3 + 2 for 5. A
    // coin toss decides which factor has the odd count.
    int countA = 2, countB = 2;
    if (m_structure == 3)
        (PercentChance(50) ? countA : countB) = 1;
    else if (m_structure == 5)
        (PercentChance(50) ? countB : countA) = 3;
    // Only the first factor can take the spare kind, so a question has at most one such term.
    bool sound = DrawFactor(countA, Options().Int(DifferentTermTypesField) != 0, m_part[0]);
    sound = DrawFactor(countB, false, m_part[1]) && sound;
    if (!sound)
        WarnExhausted("the terms of distinct degrees");

    // Must come before DifferentiateParts, which rewrites the parts; the question would otherwise
    // show the simplified factors.
    m_function = m_part[0] * m_part[1];
    sound = DifferentiateParts() && sound;
    // A·B' + B·A'
    const MExpression d = Sum(Product(m_part[0], m_partSlope[1]), Product(m_part[1], m_partSlope[0]));
    // The product is built again here from the simplified parts, so the signature rests on their
    // tidied form and not on the form shown.
    FillDraft(draft, m_part[0] * m_part[1], d, kWidestBlanks, MChoiceTest::Form, 1500, 2500);
    return sound && d.IsValid();
}

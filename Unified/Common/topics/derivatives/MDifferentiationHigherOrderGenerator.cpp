// MDifferentiationHigherOrderGenerator: the option fields, the function, its derivative of the order
// and the wrong choices.
#include "MDifferentiationHigherOrderGenerator.h"

#include "MDifferentiationHigherOrderOptions.h"
#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "DerivativeAnswers.h"
#include "LettersAndFingerprints.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "TermLists.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>

// Builds questions that ask for the second, third or fourth derivative of a random sum of power
// terms. MakeQuestion settles the notation and letters, then the function and the order, and keeps
// them in members. NextWrongChoice reads those members, so it belongs after MakeQuestion and works
// on the latest question. Derivative and AnswerRow serve both paths: the right answer uses rule 0,
// a wrong choice its counter as the rule, and both end in the same written form.
IMPLEMENT_SERIAL(MDifferentiationHigherOrderGenerator, CObject, 1)

namespace higher_order_generator {

using G = MDifferentiationHigherOrderGenerator;

constexpr int kFirstWrongRule = 301;
constexpr int kLastWrongRule = 399;
// The least sizes the dialog offers: a combo left without a choice draws from these.
constexpr int kLeastCoefficientSize = 5;
constexpr int kLeastExponentSize = 4;

// The Add calls follow the order of the Field enum, because the options are read by those numbers;
// a field inserted here needs the same place in the enum.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDifferentiationHigherOrderGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("coefficientSize", "IDC_COMBO_COEF_SIZE", "5", {"5", "10"}));
    t.Add(TopicCombo("exponentSize", "IDC_COMBO_EXP_SIZE", "5", {"4", "5", "6"}));
    t.Add(TopicRadio("numTerms", "IDC_RADIO_1_ONE_TERM", 4, 0));
    t.Add(TopicRadio("derivativeOrder", "IDC_RADIO_5_ORDER_TWO", 4, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("otherExponents", "IDC_CHECK_EXP_OTHER", 0));
    return t;
}

} // namespace higher_order_generator

const MTopicFieldTable& MDifferentiationHigherOrderGenerator::Fields()
{
    static const MTopicFieldTable table = higher_order_generator::MakeFields();
    return table;
}

const char* MDifferentiationHigherOrderGenerator::TitleText()
{
    return "Differentiation - Higher Order Derivatives";
}

MDifferentiationHigherOrderGenerator::MDifferentiationHigherOrderGenerator()
    : MTopicGenerator(Fields(), 609, TitleText())
{
    AttachTopicOptions(new MDifferentiationHigherOrderOptions(MainWindowForDialogs()));
}

CString MDifferentiationHigherOrderGenerator::BuildDirections()
{
    const CString directions = Options().Int(VaryLettersField)
                                   ? "For each problem, find the indicated derivative with respect to the given variable."
                                   : "For each problem, find the indicated derivative with respect to [x].";
    return ApplyDirections(directions, TitleText());
}

bool MDifferentiationHigherOrderGenerator::DrawFunction()
{
    using namespace higher_order_generator;
    const MTopicRecord& o = Options();
    const int n = std::max(kLeastCoefficientSize, int(o.LeadingNumber(CoefficientSizeField)));
    const int e = std::max(kLeastExponentSize, int(o.LeadingNumber(ExponentSizeField)));
    // The array below has room for three terms, so the count must not exceed 3.
    const int wanted = DrawnTermCount(o.Int(NumTermsField));

    MExpression terms[3];
    int accepted = DrawTermsOfDistinctDegrees(terms, wanted, RedrawBound(), [&](int, MExpression& term) {
        // Kinds 1 to 5: positive, negative, denominator, rational and radical exponents.
        const int kind = o.Int(OtherExponentsField) ? 1 + PickRandomEnabledKind7(1, 1, 1, 1, 1, 0, 0) : 1;
        // With 10 chosen as the coefficient size, the bounds passed are -10 and 10. The callback
        // accepts whatever is drawn, leaving the check for distinct degrees to
        // DrawTermsOfDistinctDegrees.
        RandomPowerTerm(kind, 1, 1, e, -n, n, m_variable, &term, nullptr);
        return true;
    });
    // On this path m_function is not assigned and keeps its former value; the false result travels
    // through MakeQuestion to its caller.
    if (accepted < wanted) {
        WarnExhausted("the terms of distinct degrees");
        return false;
    }
    SumTermsByDegree(terms, &m_function, &accepted, 0, 0, 0);
    return true;
}

// Option values 0, 1 and 2 become orders 2, 3 and 4 by adding 2; value 3 draws one at random. The
// clamp holds other values within 2 to 4.
int MDifferentiationHigherOrderGenerator::DrawOrder() const
{
    const int order = Options().Int(DerivativeOrderField);
    return order == 3 ? RandomInt(2, 4) : std::clamp(order + 2, 2, 4);
}

// Differentiates a copy of m_function, applying the same rule code at each step, so a wrong rule
// compounds: order 3 under code 301 uses it three times.
bool MDifferentiationHigherOrderGenerator::Derivative(int steps, int wrongRule, MExpression& d) const
{
    d = m_function;
    const char letter = m_variable.SoleVariable();
    bool ok = true;
    // The Differentiate call stands left of the && so that it runs at each step, even after one
    // has failed.
    for (int j = 0; j < steps; ++j)
        ok = d.Differentiate(letter, wrongRule) != 0 && ok;
    ok = ok && d.IsValid();
    d.Simplify(MSimplifyMode::PositiveExponentsSplit);
    return ok;
}

// The left side comes from m_order and the letters in the members, not from how often d was really
// differentiated.
MMathList MDifferentiationHigherOrderGenerator::AnswerRow(const MExpression& d) const
{
    MMathList row;
    AppendDerivativeEquation(10 * m_order, m_functionNotation ? 1 : 0, m_letter, m_variable, d, MExpression(0),
                             &row);
    return row;
}

// The order of the calls matters: the letters depend on the notation, and the terms are drawn in
// m_variable, which must be set before DrawFunction.
bool MDifferentiationHigherOrderGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
    bool sound = DrawFunction();
    m_order = DrawOrder();

    MExpression d;
    // Derivative comes first in the && so that d is filled even when the function draw failed.
    sound = Derivative(m_order, 0, d) && sound;
    draft.question = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, m_function);
    draft.question.Add(MMathObject("     Find "));
    // The notation asked for is the left side of the answer's equation.
    const MMathList answer = AnswerRow(d);
    if (const MEquation* equation = answer.GetSingleEquation())
        draft.question.Add(MMathObject(equation->Left()));
    // The order is needed beside the two hashes: 3x has the derivative 0 for order 2 and order 3
    // alike, and only the order tells those questions apart.
    draft.signature[0] = m_function.HashCode();
    draft.signature[1] = d.HashCode();
    draft.signature[2] = m_order;
    draft.answer = answer;
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = higher_order_generator::kFirstWrongRule;
    draft.freeResponseSpace = -1;
    return sound;
}

// False means the codes are used up. When the engine cannot differentiate under a code, the result
// is true and the candidate stays untouched.
bool MDifferentiationHigherOrderGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    // Codes above 399 give the true derivatives again.
    if (counter > higher_order_generator::kLastWrongRule)
        return false;
    // The steps are drawn anew for every candidate; its left side keeps the question's order.
    MExpression d;
    if (Derivative(DrawOrder(), counter, d))
        candidate = AnswerRow(d);
    return true;
}

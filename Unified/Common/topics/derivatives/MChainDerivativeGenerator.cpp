// MChainDerivativeGenerator: the common fields, the letters, the answer rows and the wrong choices.
#include "MChainDerivativeGenerator.h"

#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"

#include "MMathObject.h"

#include <algorithm>
#include <string>

namespace chain_derivative_generator {

// The least exponent size for which a second polynomial of another degree, or a second number, exists.
constexpr int kLeastExponentSize = 3;

} // namespace chain_derivative_generator

// The style is fixed for the life of the generator. MakeQuestion and NextWrongChoice both read it,
// so the right answer and the wrong ones end in the same form.
MChainDerivativeGenerator::MChainDerivativeGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                     const char* description, AnswerStyle style)
    : MTopicGenerator(table, kindCode, description)
    , m_style(style)
{
}

// The fields are added in the order of CommonField, because they are read back by that index. A
// topic adds its own after them, the first at FirstOwnField; a field put in between would shift
// the later ones.
MTopicFieldTable MChainDerivativeGenerator::CommonFields(const char* topic)
{
    const std::vector<CString> sizes = {"5", "10"};
    MTopicFieldTable t{topic, 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("coefficientSize", "IDC_COMBO_COEF_SIZE", "5", sizes));
    t.Add(TopicCombo("exponentSize", "IDC_COMBO_EXP_SIZE", "5", sizes));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicRadio("answers", "IDC_RADIO_UNSIMPLIFIED", 3, 2));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    return t;
}

CString MChainDerivativeGenerator::BuildDirections()
{
    // With varied letters the variable can differ between questions, so the directions name none.
    const CString directions = Options().Int(VaryLettersField)
                                   ? "Differentiate each function with respect to the given variable."
                                   : "Differentiate each function with respect to [x].";
    return ApplyDirections(directions, Title());
}

int MChainDerivativeGenerator::CoefficientSize() const
{
    // At least 1, so that a range from -C to C still holds a number other than zero.
    return std::max(1, int(Options().LeadingNumber(CoefficientSizeField)));
}

int MChainDerivativeGenerator::ExponentSize() const
{
    // A setting of 2 is raised to 3, while 10 stays 10.
    return std::max(chain_derivative_generator::kLeastExponentSize, int(Options().LeadingNumber(ExponentSizeField)));
}

void MChainDerivativeGenerator::DrawLetters()
{
    const MTopicRecord& o = Options();
    // The notation is settled first, because the choice of letters depends on it.
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
}

MMathList MChainDerivativeGenerator::AnswerRows(const MExpression& d, const MExpression& s) const
{
    // Clamped so that a stored value outside the three radios still gives a form: -1 becomes 0 and
    // 5 becomes 2.
    const int form = std::clamp(int(Options().Int(AnswersField)), 0, 2);
    return DerivativeAnswerRows(0, m_functionNotation, m_letter, m_variable, d, s, form, m_style.secondRow,
                                MExpression(0));
}

bool MChainDerivativeGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    MExpression d, s;
    bool sound = false;
    bool fitting = false;
    for (int k = 0; k < RedrawBound() && !fitting; ++k) {
        // The letters come before the function, which is built in m_variable.
        DrawLetters();
        sound = DrawFunction();
        // DrawFunction has already used up its own redraws here, so the loop ends at once, and the
        // warning below, which needs sound, is not given on top.
        if (!sound)
            break;
        const char x = m_variable.SoleVariable();
        // The order counts: DerivativeForms fills the d and s that FormsAgree compares, and a
        // function without a real stretch is turned down before it is differentiated.
        fitting = HasRealStretch(m_function.display, x)
                  && DerivativeForms(m_function.working, x, 0, m_style.simplifiedEnd, d, s)
                  && FormsAgree(m_function.display, d, s, x);
    }
    if (sound && !fitting)
        WarnExhausted("a function with real values and a sound simplified derivative");
    // After a failed run d and s may be empty or belong to an earlier draw. They are made again
    // from the current function so that the draft is consistent, although the return value is
    // still false.
    if (!fitting)
        DerivativeForms(m_function.working, m_variable.SoleVariable(), 0, m_style.simplifiedEnd, d, s);
    FinishDraft(draft, d, s);
    return sound && fitting;
}

void MChainDerivativeGenerator::FinishDraft(MTopicDraft& draft, const MExpression& d, const MExpression& s)
{
    draft.question = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, m_function.display);
    if (m_blanks > 0)
        draft.question.Add(MMathObject(CString(std::string(size_t(m_blanks), ' ').c_str())));
    draft.signature[0] = m_function.working.HashCode();
    draft.signature[1] = d.HashCode();
    draft.answer = AnswerRows(d, s);
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    // The wrong choices count up from here, and NextWrongChoice stops them at the end of the same
    // hundred: a start of 201 allows codes up to 299.
    draft.firstCounter = m_startCode;
    draft.fitChoicesToPage = m_style.fitChoicesToPage;
    draft.freeResponseSpace = Options().Int(AnswersField) == 0 || Options().Int(AnswersField) == 1 ? 2000 : 3000;
}

bool MChainDerivativeGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    // A hundred's codes end in random constants; past it the engine gives the true derivative again.
    if (counter / 100 != m_startCode / 100)
        return false;
    // The reordering touches only 301 to 306, so product and quotient codes go through unchanged
    // even in the chain rule's order.
    const int code = m_style.chainRuleOrder ? ChainRuleWrongCode(counter) : counter;
    MExpression d, s;
    // When a code gives no valid derivative, candidate is left alone and the result is still true;
    // false is kept for the end of the hundred.
    if (DerivativeForms(m_function.working, m_variable.SoleVariable(), code, m_style.simplifiedEnd, d, s))
        candidate = AnswerRows(d, s);
    return true;
}

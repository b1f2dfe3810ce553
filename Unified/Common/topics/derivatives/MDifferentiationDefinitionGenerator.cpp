// MDifferentiationDefinitionGenerator: the option fields, the function, its derivative and the wrong
// choices.
#include "MDifferentiationDefinitionGenerator.h"

#include "MDifferentiationDefinitionOptions.h"
#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "DerivativeAnswers.h"
#include "LettersAndFingerprints.h"
#include "PolynomialBuilders.h"
#include "RandomKindPickers.h"

#include "MExpQuestion.h"
#include "MainWindowHook.h"

// Makes questions that ask for the derivative of a random simple function, with wrong choices
// taken from deliberately wrong differentiation rules. MakeQuestion draws the notation, letters,
// kind and function into members, then differentiates with code 0 for the true answer.
// NextWrongChoice differentiates that same stored function with codes 301 to 399, so it depends on
// MakeQuestion having run first. Both go through Derivative and AnswerRow, which gives right and
// wrong answers the same layout.
IMPLEMENT_SERIAL(MDifferentiationDefinitionGenerator, CObject, 1)

namespace definition_generator {

using G = MDifferentiationDefinitionGenerator;

// The wrong-rule codes of the chain and power rules.
constexpr int kFirstWrongRule = 301;
constexpr int kLastWrongRule = 399;
// Coefficients of every kind come from [-5, 5].
constexpr int kCoefficientSize = 5;

// MendKinds looks only at these flags. A new kind needs its flag here too, or a record with just
// that kind would also get Linear switched on.
const int kKindFields[] = {G::LinearField, G::SquareField, G::FullQuadraticField, G::SquareRootField,
                           G::RationalField};

// A stored record with no function kind gets the one the dialog falls back on.
void MendKinds(MTopicRecord& r)
{
    // One nonzero flag is enough to leave the record as stored; only a record with all five at 0
    // goes on to get Linear.
    for (int f : kKindFields) {
        if (r.Int(f))
            return;
    }
    r.SetInt(G::LinearField, 1);
}

MTopicFieldTable MakeFields()
{
    // The fields are added in the order of the Field enum, since the options are read by those
    // numbers: varyLetters is added third and VaryLettersField is 2. A new field has to take the
    // same place in both.
    MTopicFieldTable t{"MDifferentiationDefinitionGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("linear", "IDC_CHECK_LINEAR", 1));
    t.Add(TopicFlag("square", "IDC_CHECK_SQUARE", 0));
    t.Add(TopicFlag("fullQuadratic", "IDC_CHECK_FULL_QUADRATIC", 0));
    t.Add(TopicFlag("squareRoot", "IDC_CHECK_ROOT", 0));
    t.Add(TopicFlag("rational", "IDC_CHECK_QUOTIENT", 0));
    t.mend = MendKinds;
    return t;
}

} // namespace definition_generator

const MTopicFieldTable& MDifferentiationDefinitionGenerator::Fields()
{
    // Built on the first call and shared by all later ones. The constructor passes it to the base
    // class before this class's own members exist, which works because the table needs no object.
    static const MTopicFieldTable table = definition_generator::MakeFields();
    return table;
}

const char* MDifferentiationDefinitionGenerator::TitleText()
{
    return "Differentiation - Definition of the Derivative";
}

MDifferentiationDefinitionGenerator::MDifferentiationDefinitionGenerator()
    : MTopicGenerator(Fields(), 614, TitleText())
{
    AttachTopicOptions(new MDifferentiationDefinitionOptions(MainWindowForDialogs()));
}

CString MDifferentiationDefinitionGenerator::BuildDirections()
{
    // With varying letters the variable can differ between questions, so the shared directions
    // cannot name it; otherwise they name x.
    const CString directions =
        Options().Int(VaryLettersField)
            ? "Use the definition of the derivative to find the derivative of each function with respect to the "
              "given variable."
            : "Use the definition of the derivative to find the derivative of each function with respect to [x].";
    return ApplyDirections(directions, TitleText());
}

bool MDifferentiationDefinitionGenerator::DrawFunction(int kind)
{
    using definition_generator::kCoefficientSize;
    const int n = kCoefficientSize;
    switch (kind) {
    case Square:
        // This kind and the full quadratic differ only in the last argument, 1 here and 3 there;
        // the dialog labels them ax²+c and ax²+bx+c.
        RandomQuadraticFunction(m_variable, -n, n, -n, n, m_function, 1);
        return true;
    case FullQuadratic:
        RandomQuadraticFunction(m_variable, -n, n, -n, n, m_function, 3);
        return true;
    case SquareRoot: {
        MExpression inner;
        RandomLinearFunction(m_variable, -n, n, -n, n, inner, 1);
        Root(m_function, MExpression(2), inner);
        return true;
    }
    case Rational:
        // k / (a x + b): k in [-2, 2] and a in [1, 2], redrawn until it stays a quotient.
        return RandomRationalFromPolynomials(30, m_variable, 2, 2, m_function);
    // Takes Linear and also any number outside the enum, so a function is drawn for every kind
    // value.
    default:
        RandomLinearFunction(m_variable, -n, n, -n, n, m_function, 1);
        return true;
    }
}

bool MDifferentiationDefinitionGenerator::Derivative(int wrongRule, MExpression& d) const
{
    // Differentiate works in place on d, while m_function must keep its value for the question row
    // and for the later wrong choices.
    d = m_function;
    // A nonzero return alone is not enough; the result must also be valid. The simplifying below
    // runs in either case, so d is changed even when false is returned.
    const bool ok = d.Differentiate(m_variable.SoleVariable(), wrongRule) != 0 && d.IsValid();
    if (m_kind == SquareRoot) {
        // The root's derivative shows its radical, not a fractional power.
        d.Simplify(MSimplifyMode::PositiveExponents);
        // Runs after the exponents are made positive: for the root of 2x+1 the derivative
        // (2x+1)^(-1/2) becomes 1/(2x+1)^(1/2), and then 1 over the root of 2x+1.
        d.PowersToRoots();
    } else {
        d.Simplify(MSimplifyMode::Standard);
    }
    return ok;
}

MMathList MDifferentiationDefinitionGenerator::AnswerRow(const MExpression& d) const
{
    MMathList row;
    AppendDerivativeEquation(DerivativeFirst, m_functionNotation ? 1 : 0, m_letter, m_variable, d, MExpression(0),
                             &row);
    return row;
}

bool MDifferentiationDefinitionGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    // The notation is settled first because the choice of letters below depends on it.
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
    // The flags are passed in FunctionKind order, because the picked number goes straight into the
    // switch of DrawFunction, where 0 is Linear and 4 is Rational.
    m_kind = PickRandomEnabledKind5(o.Int(LinearField), o.Int(SquareField), o.Int(FullQuadraticField),
                                    o.Int(SquareRootField), o.Int(RationalField));
    bool sound = DrawFunction(m_kind);
    if (!sound)
        WarnExhausted("the rational function");

    MExpression d;
    // Derivative stands before sound so that it runs even after a failed draw. The other way
    // round, the short circuit would skip it and leave d unset for the signature and the answer
    // row below.
    sound = Derivative(0, d) && sound;
    draft.question = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, m_function);
    draft.signature[0] = m_function.HashCode();
    draft.signature[1] = d.HashCode();
    draft.answer = AnswerRow(d);
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    // NextWrongChoice uses the counter itself as the rule code, so counting starts at 301; code 0
    // would give the true derivative.
    draft.firstCounter = definition_generator::kFirstWrongRule;
    // The answer's height + 1000: a quotient leaves more room than a line.
    draft.freeResponseSpace = -1;
    return sound;
}

bool MDifferentiationDefinitionGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    // Codes above 399 give the true derivative again.
    if (counter > definition_generator::kLastWrongRule)
        return false;
    MExpression d;
    // A code that cannot be differentiated leaves candidate as it was, yet true is still returned,
    // because false means the codes have run out: 399 is tried, 400 is refused.
    if (Derivative(counter, d))
        candidate = AnswerRow(d);
    return true;
}

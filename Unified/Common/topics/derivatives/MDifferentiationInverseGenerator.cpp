// MDifferentiationInverseGenerator: the six shapes, the inverse and its derivative, the answer rows and the
// wrong choices by planted differentiation mistakes.
#include "MDifferentiationInverseGenerator.h"

#include "MDifferentiationInverseOptions.h"
#include "MTopicFieldTable.h"

#include "DerivativeAnswers.h"
#include "LettersAndFingerprints.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Asks for the derivative of an inverse function, in general or at a value a. MakeQuestion draws a
// shape, builds f together with its inverse g, and passes g through InverseDerivative and
// AnswerRow to get the answer. NextWrongChoice repeats those two steps with a mistake mode, so it
// relies on the shape, g, a and k left by the latest MakeQuestion. Where the inverse has no
// formula, g holds f itself and the answer is written as 1/f'(y).
IMPLEMENT_SERIAL(MDifferentiationInverseGenerator, CObject, 1)

namespace inverse_generator {

// The planted mistakes of the differentiation engine run from 301 to 399; beyond them it differentiates
// correctly, which only repeats the answer.
constexpr int kFirstMistake = 301;
constexpr int kLastMistake = 399;

MExpression Coefficient(int low, int high)
{
    MExpression c;
    RandomCoefficientOfKind(1, low, high, &c);
    return c;
}

MExpression RootOf(int index, const MExpression& radicand)
{
    MExpression r;
    Root(r, MExpression(index), radicand);
    return r;
}

} // namespace inverse_generator

const MTopicFieldTable& MDifferentiationInverseGenerator::Fields()
{
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MDifferentiationInverseGenerator", 2, {}, {}, {}};
        // Fields are added in the order of the Field enum, whose values are used to read the
        // options; a new field belongs at the end of both.
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicCombo("numberSize", "IDC_COMBO_COEF_SIZE", "5", {"5", "10"}));
        // Version 1 had three buttons in each group: its index 2 is now the last.
        MTopicField kind = TopicRadio("functionKind", "IDC_RADIO_LINEAR", 4, 0);
        // An old 2 becomes 3, so a record that meant the last button, "Any", does not turn into
        // "not solvable".
        kind.valueMaps = {{1, 2, 3}};
        t.Add(kind);
        MTopicField directions = TopicRadio("directionsKind", "IDC_RADIO_DIRECT", 4, 3);
        directions.valueMaps = {{1, 2, 3}};
        t.Add(directions);
        // Records older than version 2 lack this field and receive 0, "In general".
        MTopicField atValue = TopicRadio("findAtValue", "IDC_RADIO_IN_GENERAL", 2, 0);
        atValue.sinceVersion = 2;
        atValue.migrateValue = 0;
        t.Add(atValue);
        return t;
    }();
    return table;
}

const char* MDifferentiationInverseGenerator::TitleText()
{
    return "Differentiation - Inverse Functions";
}

MDifferentiationInverseGenerator::MDifferentiationInverseGenerator()
    : MTopicGenerator(Fields(), 613, TitleText())
    , m_x("x")
{
    AttachTopicOptions(new MDifferentiationInverseOptions(MainWindowForDialogs()));
}

// The draws depend on the order of the Shape enum: the four non-linear shapes with a formula lie
// together from Cubic to SquareRoot, with Linear before and NotSolvable after them. Inserting a
// shape elsewhere changes what each option can draw.
int MDifferentiationInverseGenerator::PickFunctionKind() const
{
    switch (Options().Int(FunctionKindField)) {
    case 1:
        return RandomInt(Cubic, SquareRoot);
    case 2:
        return NotSolvable;
    case 3:
        return RandomInt(Linear, NotSolvable);
    default:
        return Linear;
    }
}

CString MDifferentiationInverseGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const bool atValue = o.Int(FindAtValueField) == 1;
    const CString find = atValue ? "For each problem, find [eval( lagrange(1, f^-1), a )]"
                                 : "For each problem, find [eval( lagrange(1, f^-1), x )]";
    CString directions = find;
    switch (o.Int(DirectionsKindField)) {
    case 0:
        directions += " by direct computation.";
        break;
    case 1:
        directions += " by using the theorem [eval( lagrange(1, f^-1), x ) = 1/(eval( lagrange(1, f), eval(f^-1, x) "
                      "))]";
        break;
    case 2:
        directions += " by using the formula [ leibniz( 1, y, x ) ] = [ 1/leibniz( 1, x, y ) ], where [y] = "
                      "[eval(f^-1,x)]";
        break;
    default:
        break;
    }
    return ApplyDirections(directions, TitleText());
}

// With a formula, g is differentiated directly. For NotSolvable g is f, so f' is renamed from x to
// y and inverted: x^3 + 2x + 1 gives 3x^2 + 2, then 1/(3y^2 + 2). A failed differentiation returns
// an illegal node, which MakeQuestion's legality test rejects.
MExpression MDifferentiationInverseGenerator::InverseDerivative(int mode) const
{
    MExpression d = m_g;
    const bool differentiated = d.Differentiate('x', mode) != 0;
    if (m_shape == NotSolvable) {
        d.ReplaceSubexpression(m_x, MExpression("y"));
        d = MExpression(1) / d;
    }
    if (!differentiated)
        return MExpression(NodeIllegal, nullptr, nullptr);
    if (mode != 0)
        d.Simplify(MSimplifyMode::Normalize);
    d.Simplify(MSimplifyMode::ArrangeFactorsMerged);
    d.Simplify(MSimplifyMode::CoefficientForm);
    return d;
}

MMathList MDifferentiationInverseGenerator::AnswerRow(const MExpression& d, bool& valid) const
{
    MMathList row;
    valid = true;
    if (Options().Int(FindAtValueField) == 1) {
        MExpression v;
        // 1/f'(y) has to be evaluated at y = f^-1(a), which is k, not at a. For x^3 + 2x + 1 with
        // k = 1, a is 4 and the value is 1/(3 + 2) = 1/5. The other shapes hold the derivative in
        // x and take a itself.
        d.SubstituteSoleVariable(v, m_shape == NotSolvable ? m_k : m_a);
        v.Simplify(MSimplifyMode::Standard);
        valid = v.IsValid() && v.IsLegal();
        AppendDerivativeEquation(DerivativeOfInverse, 1, "f", m_a, v, m_a, &row);
        return row;
    }
    AppendDerivativeEquation(DerivativeOfInverse, 1, "f", m_x, d, m_x, &row);
    const int32_t directions = Options().Int(DirectionsKindField);
    // The answer contains y, so y must be explained. Directions 2 already define it, and adding
    // the clause there would say it twice.
    if (m_shape == NotSolvable && (directions == 1 || directions == 3)) {
        row.Add(MMathObject(", where "));
        row.Add(MMathObject(MExpression("y")));
        row.Add(MMathObject(" = "));
        MExpression inverse;
        EvaluationNode(inverse, MExpression("f") ^ MExpression(-1), m_x, 1);
        row.Add(MMathObject(inverse));
    }
    return row;
}

bool MDifferentiationInverseGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace inverse_generator;
    m_shape = PickFunctionKind();
    CString letter;
    PickVariableAndFunctionLetters(1, 0, &m_x, &letter);
    const MExpression& x = m_x;
    // Falls back to 5 when the size option yields no positive number.
    const int n = Options().LeadingNumber(NumberSizeField) > 0 ? Options().LeadingNumber(NumberSizeField) : 5;

    const MExpression c0 = Coefficient(-n, n);
    // For NotSolvable c1 and c2 are positive and the exponent is odd, so f' is at least c1, f is
    // strictly increasing and the inverse exists.
    const MExpression c1 = m_shape == NotSolvable ? Coefficient(1, n) : Coefficient(-n, n);
    m_k = MExpression(0);
    switch (m_shape) {
    case Cubic:
    case Square: {
        const int power = m_shape == Cubic ? 3 : 2;
        m_f = Simplified(c1 * (x ^ MExpression(power)) + c0);
        m_g = RootOf(power, Simplified((x - c0) / c1));
        // The preimage k is chosen first and a computed from it, so the root in g comes out exact:
        // 2x^3 + 1 with k = 2 gives a = 17, and g(17) is the cube root of 8. Because k is at least
        // 1, the radicand is not 0 at a, where the derivative of the root would divide by zero.
        m_k = MExpression(RandomInt(1, 2));
        m_f.SubstituteSoleVariable(m_a, m_k);
        m_a.Simplify(MSimplifyMode::Standard);
        break;
    }
    case CubeRoot:
    case SquareRoot: {
        const int index = m_shape == CubeRoot ? 3 : 2;
        m_f = RootOf(index, Simplified(c1 * x + c0));
        m_g = Simplified(((x ^ MExpression(index)) - c0) / c1);
        // The inverse of a root is a polynomial, so a can be drawn directly. A positive a also
        // lies in the range of the square root: for the root of 2x + 1, g is (x^2 - 1)/2 and g'(3)
        // = 3.
        m_a = MExpression(RandomInt(1, 3));
        break;
    }
    case NotSolvable: {
        const MExpression c2 = Coefficient(1, n);
        const int m = PickRandomEnabledKind8(0, 0, 0, 1, 0, 1, 0, 1);
        m_f = Simplified(c2 * (x ^ MExpression(m)) + c1 * x + c0);
        m_g = m_f;
        // Small preimages keep a small: k = 0 gives a = c0, and k = 1 gives c2 + c1 + c0.
        m_k = MExpression(RandomInt(0, 1));
        m_f.SubstituteSoleVariable(m_a, m_k);
        m_a.Simplify(MSimplifyMode::Standard);
        break;
    }
    default:
        m_f = Simplified(c1 * x + c0);
        m_g = Simplified((x - c0) / c1);
        // The derivative of a linear inverse is the constant 1/c1, so any a will do, 0 and
        // negatives included.
        m_a = MExpression(RandomInt(-3, 3));
        break;
    }

    MExpression left;
    EvaluationAt(left, MExpression("f"), x);
    MMathList row(MMathObject(MEquation(left, m_f)));
    // A square is one-to-one only on half the line; without the stated condition on x, f would
    // have no single inverse.
    if (m_shape == Square) {
        row.Add(MMathObject(", "));
        row.Add(MMathObject(MInequality(x, 70, MExpression(0))));
    }
    if (Options().Int(FindAtValueField) == 1) {
        row.Add(MMathObject(", "));
        row.Add(MMathObject(MEquation(MExpression("a"), m_a)));
    }
    draft.question = row;

    const MExpression d = InverseDerivative(0);
    bool valid = d.IsValid() && d.IsLegal();
    bool answerValid = true;
    draft.answer = AnswerRow(d, answerValid);
    // The value a is not part of the signature, so the same function asked at another a has the
    // same one.
    draft.signature[0] = m_f.HashCode();
    draft.signature[1] = m_g.HashCode();
    draft.signature[2] = d.HashCode();
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    // Counting starts at the first mistake mode because NextWrongChoice hands its counter to the
    // differentiation unchanged.
    draft.firstCounter = kFirstMistake;
    return valid && answerValid;
}

// Returns false only once the mistake modes are used up. A mistake whose row is not valid leaves
// the candidate untouched.
bool MDifferentiationInverseGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    if (counter > inverse_generator::kLastMistake)
        return false;
    const MExpression d = InverseDerivative(counter);
    bool valid = d.IsValid();
    MMathList row = AnswerRow(d, valid);
    if (valid)
        candidate = row;
    return true;
}

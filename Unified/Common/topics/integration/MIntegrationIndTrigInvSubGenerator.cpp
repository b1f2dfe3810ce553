// MIntegrationIndTrigInvSubGenerator: the option fields, the three rules of u and the wrong answers.
#include "MIntegrationIndTrigInvSubGenerator.h"

#include "MIntegrationIndTrigInvSubOptions.h"
#include "MIntegrationIndefiniteTrigInverseGenerator.h"
#include "MIntegrationInnerFunction.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Draws one of three inverse trigonometric rules, a constant a and an inner function u, then
// builds the integrand and its antiderivative from them. RuleIntegrand writes the integrand, while
// the answer and the wrong answers both come from RuleAnswer of the topic without substitution.
// The rule and a are drawn before u because they restrict which trigonometric functions u may use.
// Wrong answers reuse the stored u, so they belong to the latest MakeIntegral.
IMPLEMENT_SERIAL(MIntegrationIndTrigInvSubGenerator, CObject, 1)

namespace integration_trig_inverse_subs_generator {

// Fields go in the order in which the record is indexed: the three rules stand side by side,
// followed by the kinds of u and then the box for providing u.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationIndTrigInvSubGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("inverseSine", "IDC_CHECK_INVERSE_SINE", 1));
    t.Add(TopicFlag("inverseTangent", "IDC_CHECK_INVERSE_TANGENT", 1));
    t.Add(TopicFlag("inverseSecant", "IDC_CHECK_INVERSE_SECANT", 1));
    MIntegrationInnerFunction::AddKindFields(t);
    t.Add(MIntegrationGenerator::ProvideUField());
    return t;
}

MExpression SquareRootOf(const MExpression& radicand)
{
    MExpression root;
    Root(root, MExpression(2), radicand);
    return root;
}

} // namespace integration_trig_inverse_subs_generator

const MTopicFieldTable& MIntegrationIndTrigInvSubGenerator::Fields()
{
    static const MTopicFieldTable table = integration_trig_inverse_subs_generator::MakeFields();
    return table;
}

const char* MIntegrationIndTrigInvSubGenerator::TitleText()
{
    return "Indefinite Integration - Inverse Trigonometric with Substitution";
}

MIntegrationIndTrigInvSubGenerator::MIntegrationIndTrigInvSubGenerator()
    // Three rules times N constants leave four wrong answers from N = 2 on.
    : MIntegrationGenerator(Fields(), TitleText(), 636, 2)
{
    AttachTopicOptions(new MIntegrationIndTrigInvSubOptions(MainWindowForDialogs()));
}

// Rule 0 gives du/√(a² − u²), rule 1 du/(a² + u²) and any other du/(u·√(u² − a²)). The caller
// passes u² ready made as u2. With a = 3, rule 1 has the denominator 9 + u².
MExpression MIntegrationIndTrigInvSubGenerator::RuleIntegrand(int kind, int a, const MExpression& u,
                                                              const MExpression& du, const MExpression& u2,
                                                              bool logarithmic, const MExpression& x)
{
    using namespace integration_trig_inverse_subs_generator;
    const MExpression square(a * a);
    MExpression denominator;
    switch (kind) {
    case 0:
        denominator = SquareRootOf(square - u2);
        break;
    case 1:
        denominator = square + u2;
        break;
    default:
        denominator = u * SquareRootOf(u2 - square);
        break;
    }
    // The derivative of a logarithmic u is taken as 1/x, so x is multiplied into the denominator
    // to avoid a fraction within a fraction; du goes unused here.
    if (logarithmic)
        return MExpression(1) / (x * denominator);
    return du / denominator;
}

bool MIntegrationIndTrigInvSubGenerator::MakeIntegral(MIntegrationWork& work)
{
    const MTopicRecord& o = Options();
    const int n = NumberSize();
    // The constant must be known before the inner function is drawn, as a = 1 rules out some
    // choices of u below.
    m_a = RandomInt(1, n, true);
    m_rule = PickRandomEnabledKind3(o.Int(InverseSineField), o.Int(InverseTangentField), o.Int(InverseSecantField));
    m_kind = MIntegrationInnerFunction::PickKind(o, PolynomialUField);

    MInnerFunctionDraw draw;
    draw.kind = m_kind;
    draw.n = n;
    draw.withConstant = false;
    // |sin| and |cos| never exceed 1 <= a, so the inverse secant's u² − a² is never positive; |sec| and
    // |csc| are never below 1, so with a = 1 the inverse sine's 1 − u² never is. Those u have no integrand
    // defined anywhere and are left out.
    if (m_rule == 2)
        draw.outer[1] = draw.outer[2] = false;
    if (m_rule == 0 && m_a == 1)
        draw.outer[4] = draw.outer[5] = false;
    MInnerFunction inner;
    // Leaves before the integrand and the answer are set; the false result tells the caller that
    // this work is incomplete.
    if (!MIntegrationInnerFunction::Build(draw, work.x, RedrawBound(), inner))
        return false;
    m_u = inner.u;
    m_outer = inner.outer;

    const char letter = work.x.SoleVariable();
    const MExpression du = MIntegrationInnerFunction::Derivative(m_u, letter);
    // The square is simplified on its own, so the integrand shows the worked-out square and not a
    // power wrapped around u.
    MExpression u2 = m_u ^ MExpression(2);
    u2.Simplify(MSimplifyMode::Standard);
    // The answer must use the same rule, a and u as the integrand on the next line. For rule 0
    // with a = 3 the pair rests on the integral of du/√(9 − u²) being arcsin(u/3) + C.
    work.answer = MIntegrationIndefiniteTrigInverseGenerator::RuleAnswer(m_rule, m_a, m_u);
    work.integrand = RuleIntegrand(m_rule, m_a, m_u, du, u2, m_kind == 2, work.x);
    if (Flag(ProvideUField))
        AppendProvidedU(work.tail, m_u);
    work.signature[0] = work.answer.HashCode();
    work.signature[1] = work.integrand.HashCode();
    return true;
}

// Varies the rule and the constant but keeps u, so a wrong answer looks like the right one. With N
// = 5 there are 3 · 5 = 15 combinations, and the right answer can be among the draws; the base
// class refuses it along with repeats. The counter is not needed, and true is returned each time
// because the draws do not run out.
bool MIntegrationIndTrigInvSubGenerator::WrongAntiderivative(int, MExpression& wrong)
{
    const int rule = RandomInt(0, 2);
    const int b = RandomInt(1, NumberSize(), true);
    wrong = MIntegrationIndefiniteTrigInverseGenerator::RuleAnswer(rule, b, m_u);
    return true;
}

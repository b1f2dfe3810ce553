// MIntegrationIndExpSubsGenerator: the option fields, the three forms and the wrong shapes.
#include "MIntegrationIndExpSubsGenerator.h"

#include "MIntegrationIndExpSubsOptions.h"
#include "MIntegrationInnerFunction.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Draws a factor a, a base b and an inner function u, and builds an integrand together with its
// antiderivative in one of three forms: du/u, e^u or b^u. MakeIntegral keeps u, a and b in
// members, and WrongAntiderivative recombines those same parts into other shapes, so it depends on
// the latest MakeIntegral. It makes no check of its own against the answer or earlier choices; the
// base class does that comparison.
IMPLEMENT_SERIAL(MIntegrationIndExpSubsGenerator, CObject, 1)

namespace integration_exp_subs_generator {

using G = MIntegrationIndExpSubsGenerator;

// The order must match the Field enum, whose numbers index the record. AddKindFields has to supply
// exactly the four kinds of u for ProvideUField to line up.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationIndExpSubsGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("duOverU", "IDC_CHECK_X_DEN", 1));
    t.Add(TopicFlag("baseE", "IDC_CHECK_EXP_E", 0));
    t.Add(TopicFlag("otherBase", "IDC_CHECK_EXP_OTHER", 0));
    MIntegrationInnerFunction::AddKindFields(t);
    t.Add(MIntegrationGenerator::ProvideUField());
    return t;
}

MExpression LnOf(const MExpression& e, bool absolute)
{
    MExpression abs, ln;
    if (!absolute) {
        Ln(ln, e);
        return ln;
    }
    Abs(abs, e);
    Ln(ln, abs);
    return ln;
}

// c·b^u / ln b
MExpression OtherBaseOf(const MExpression& c, int b, const MExpression& u)
{
    // Dividing by ln b undoes the factor that differentiating b^u brings out. With c = 3 and b =
    // 2, the derivative of 3·2^u / ln 2 is 3·u'·2^u.
    return (c * (MExpression(b) ^ u)) / LnOf(MExpression(b), false);
}

} // namespace integration_exp_subs_generator

const MTopicFieldTable& MIntegrationIndExpSubsGenerator::Fields()
{
    static const MTopicFieldTable table = integration_exp_subs_generator::MakeFields();
    return table;
}

const char* MIntegrationIndExpSubsGenerator::TitleText()
{
    return "Indefinite Integration - Logarithmic Rule and Exponentials with Substitution";
}

MIntegrationIndExpSubsGenerator::MIntegrationIndExpSubsGenerator()
    // b in 2..N must differ from a: N is 3 at least.
    : MIntegrationGenerator(Fields(), TitleText(), 637, 3)
{
    AttachTopicOptions(new MIntegrationIndExpSubsOptions(MainWindowForDialogs()));
}

bool MIntegrationIndExpSubsGenerator::MakeIntegral(MIntegrationWork& work)
{
    using namespace integration_exp_subs_generator;
    const MTopicRecord& o = Options();
    const int n = NumberSize();
    m_form = PickRandomEnabledKind4(0, o.Int(DuOverUField), o.Int(BaseEField), o.Int(OtherBaseField));
    m_a = RandomInt(-n, n, true);
    bool drawn = false;
    // The base is drawn for every form, since the wrong answers use b^u even when the question
    // does not. It must differ from a because equal numbers would merge: 3·3^u is just 3^(u+1).
    for (int tries = 0; tries < RedrawBound() && !drawn; ++tries) {
        m_b = RandomInt(2, n, true);
        drawn = m_b != m_a;
    }
    if (!drawn) {
        WarnExhausted("the other base");
        return false;
    }
    m_kind = MIntegrationInnerFunction::PickKind(o, PolynomialUField);

    MInnerFunctionDraw draw;
    draw.kind = m_kind;
    draw.n = n;
    // A du/u question's trigonometric u is never csc or sec.
    draw.outer[4] = draw.outer[5] = m_form != 1;
    MInnerFunction inner;
    if (!MIntegrationInnerFunction::Build(draw, work.x, RedrawBound(), inner)) {
        WarnExhausted("the irreducible polynomial");
        return false;
    }
    m_u = inner.u;
    const MExpression& u = m_u;
    const MExpression du = MIntegrationInnerFunction::Derivative(u, work.x.SoleVariable());
    const MExpression a(m_a);
    const MExpression e("e");
    MExpression& f = work.integrand;
    MExpression& G = work.answer;
    switch (m_form) {
    case 1:
        f = (du * a) / u;
        // An exponential u with a positive constant, e^x + 4 say, stays above 0, so its logarithm
        // is written without absolute value bars. Other kinds can be negative and keep them.
        G = a * LnOf(u, !(m_kind == 3 && inner.constant > 0));
        G.Simplify(MSimplifyMode::Standard);
        break;
    case 2:
        f = (du * a) * (e ^ u);
        G = a * (e ^ u);
        break;
    case 3:
        f = (du * a) * (MExpression(m_b) ^ u);
        G = OtherBaseOf(a, m_b, u);
        break;
    default:
        // With no form ticked the question is still of the du/u type, but it is written as a
        // product with u to the power -1.
        f = (du * a) * (u ^ -MExpression(1));
        G = a * LnOf(u, true);
        G.Simplify(MSimplifyMode::Standard);
        break;
    }
    if (m_kind == 3 && (m_form == 2 || m_form == 3))
        f.Simplify(MSimplifyMode::Normalize);
    else if (m_kind == 2 && m_form == 1)
        f.Simplify(MSimplifyMode::Factored);
    else
        f.Simplify(MSimplifyMode::Standard);

    if (Flag(ProvideUField))
        AppendProvidedU(work.tail, u);
    // The hashes are taken after simplification, so the signature describes the expressions as
    // they are shown.
    work.signature[0] = G.HashCode();
    work.signature[1] = f.HashCode();
    return true;
}

bool MIntegrationIndExpSubsGenerator::WrongAntiderivative(int, MExpression& wrong)
{
    using namespace integration_exp_subs_generator;
    const MExpression a(m_a);
    const MExpression two(2);
    const MExpression e("e");
    const MExpression& u = m_u;
    // Each percentage applies to what the earlier tests left over: 20% of the remaining 84% is
    // about 17%, and so on. The six shapes thus come up about equally often, at 16 to 17% each.
    if (PercentChance(16))
        wrong = a * LnOf(u, true);
    else if (PercentChance(20))
        wrong = a * (e ^ u);
    else if (PercentChance(25))
        wrong = OtherBaseOf(a, m_b, u);
    else if (PercentChance(33))
        wrong = m_a == 1 ? two * LnOf(u, true) : LnOf(u, true);
    else if (PercentChance(50))
        wrong = m_a == 1 ? two * (e ^ u) : e ^ u;
    else
        wrong = MExpression(m_b) ^ u;
    return true;
}

// MIntegrationIndefiniteTrigSubsGenerator: the option fields, the integrands of u and the wrong shapes.
#include "MIntegrationIndefiniteTrigSubsGenerator.h"

#include "MIntegrationIndefiniteTrigGenerator.h"
#include "MIntegrationIndefiniteTrigSubsOptions.h"
#include "MIntegrationInnerFunction.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Makes substitution questions by drawing an inner function u and a trigonometric rule T, then
// posing a·u'·T(u). MIntegrationInnerFunction supplies u and its derivative, and the static
// AnswerShape and Integrand of the plain trigonometric generator supply the two sides with u in
// place of x. MakeIntegral leaves a, the function and u in members, from which WrongAntiderivative
// builds its choices, so the question must be made first.
IMPLEMENT_SERIAL(MIntegrationIndefiniteTrigSubsGenerator, CObject, 1)

namespace integration_trig_subs_generator {

using G = MIntegrationIndefiniteTrigSubsGenerator;

// The first of the four advanced integrands.
constexpr int kFirstAdvancedForm = 6;

// The order of the Add calls must match the Field enum, whose values serve as positions.
// AddKindFields contributes four consecutive entries, 14 to 17, which puts ProvideUField at 18.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationIndefiniteTrigSubsGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicRadio("identity", "IDC_RADIO_NONE", 3, 0));
    t.Add(TopicFlag("cos", "IDC_CHECK_COSINE", 1));
    t.Add(TopicFlag("sin", "IDC_CHECK_SINE", 1));
    t.Add(TopicFlag("secSquared", "IDC_CHECK_SECANT_2", 1));
    t.Add(TopicFlag("cscCot", "IDC_CHECK_COSECANT_COTANGENT", 1));
    t.Add(TopicFlag("secTan", "IDC_CHECK_SECANT_TANGENT", 1));
    t.Add(TopicFlag("cscSquared", "IDC_CHECK_COSECANT_2", 1));
    t.Add(TopicFlag("tan", "IDC_CHECK_TANGENT", 0));
    t.Add(TopicFlag("cot", "IDC_CHECK_COTANGENT", 0));
    t.Add(TopicFlag("sec", "IDC_CHECK_SECANT", 0));
    t.Add(TopicFlag("csc", "IDC_CHECK_COSECANT", 0));
    MIntegrationInnerFunction::AddKindFields(t);
    t.Add(MIntegrationGenerator::ProvideUField());
    return t;
}

} // namespace integration_trig_subs_generator

const MTopicFieldTable& MIntegrationIndefiniteTrigSubsGenerator::Fields()
{
    static const MTopicFieldTable table = integration_trig_subs_generator::MakeFields();
    return table;
}

const char* MIntegrationIndefiniteTrigSubsGenerator::TitleText()
{
    return "Indefinite Integration - Trigonometric with Substitution";
}

MIntegrationIndefiniteTrigSubsGenerator::MIntegrationIndefiniteTrigSubsGenerator()
    : MIntegrationGenerator(Fields(), TitleText(), 634)
{
    AttachTopicOptions(new MIntegrationIndefiniteTrigSubsOptions(MainWindowForDialogs()));
}

bool MIntegrationIndefiniteTrigSubsGenerator::MakeIntegral(MIntegrationWork& work)
{
    using Trig = MIntegrationIndefiniteTrigGenerator;
    const MTopicRecord& o = Options();
    const int n = NumberSize();
    const int identity = o.Int(IdentityField);
    // Setting 1 forces the identity form. Setting 2 draws between the results 0 and 2, the middle
    // kind being disabled, and takes the identity form on 2.
    m_identity = identity == 1 || (identity == 2 && PickRandomEnabledKind3(1, 0, 1) == 2);
    m_a = RandomInt(-n, n, true);
    m_function = PickRandomEnabledKind10(o.Int(CosField), o.Int(SinField), o.Int(SecSquaredField),
                                         o.Int(CscCotField), o.Int(SecTanField), o.Int(CscSquaredField),
                                         o.Int(TanField), o.Int(CotField), o.Int(SecField), o.Int(CscField));
    m_kind = MIntegrationInnerFunction::PickKind(o, PolynomialUField);

    // The fields not set here keep their defaults: all six outer functions are allowed and u
    // carries an added constant.
    MInnerFunctionDraw draw;
    draw.kind = m_kind;
    draw.n = n;
    MInnerFunction inner;
    // Just the polynomial kind can fail, when the redraws run out. The other members already hold
    // new draws by then while m_u is still the former one, so they describe one question together
    // only after a true return.
    if (!MIntegrationInnerFunction::Build(draw, work.x, RedrawBound(), inner)) {
        WarnExhausted("the irreducible polynomial");
        return false;
    }
    m_u = inner.u;
    const MExpression du = MIntegrationInnerFunction::Derivative(m_u, work.x.SoleVariable());
    const MExpression a(m_a);
    // The answer shapes and integrands of the plain topic, of u, the integrand's factor carrying u'.
    work.answer = Trig::AnswerShape(m_function, a, m_u);
    // Passing u'·a as the coefficient is what makes the substitution work. With a = 3, u = x² + 3
    // and the cosine, the integrand is 6x·cos(x² + 3) and the answer 3·sin(x² + 3).
    work.integrand = Trig::Integrand(m_function, du * a, m_u, m_identity);
    work.answer.Simplify(MSimplifyMode::Standard);
    work.integrand.Simplify(MSimplifyMode::Standard);
    if (Flag(ProvideUField))
        AppendProvidedU(work.tail, m_u);
    // The hashes are taken after Simplify, so they describe the expressions in their final form.
    work.signature[0] = work.answer.HashCode();
    work.signature[1] = work.integrand.HashCode();
    return true;
}

bool MIntegrationIndefiniteTrigSubsGenerator::WrongAntiderivative(int, MExpression& wrong)
{
    using namespace integration_trig_subs_generator;
    // A basic question draws from shapes 0 to 5, so no logarithm appears among its wrong choices;
    // an advanced one draws from 0 to 9. The draw does not leave out m_function itself.
    const int last = m_function >= kFirstAdvancedForm ? 9 : kFirstAdvancedForm - 1;
    wrong = MIntegrationIndefiniteTrigGenerator::AnswerShape(RandomInt(0, last), MExpression(m_a), m_u);
    wrong.Simplify(MSimplifyMode::Divided);
    return true;
}

// MIntegrationIndefiniteTrigGenerator: the option fields, the table of ten functions and the wrong shapes.
#include "MIntegrationIndefiniteTrigGenerator.h"

#include "MIntegrationIndefiniteTrigOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Pairs ten trigonometric integrands with their antiderivatives through one function index, 0 to
// 9. MakeIntegral draws the index and a coefficient, then takes the answer from AnswerShape and
// the integrand from Integrand, so both switches must list the functions in the same order.
// WrongAntiderivative reuses the stored coefficient, index and variable and so depends on an
// earlier MakeIntegral call.
IMPLEMENT_SERIAL(MIntegrationIndefiniteTrigGenerator, CObject, 1)

namespace integration_trig_generator {

using G = MIntegrationIndefiniteTrigGenerator;

// Functions from this index on are the advanced ones, whose antiderivatives are logarithms.
constexpr int kFirstAdvanced = 6;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationIndefiniteTrigGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    // The form's order: None, All, Some.
    t.Add(TopicRadio("identity", "IDC_RADIO_NONE", 3, 0));
    // Both arrays are in function index order, so entry i belongs to case i of the switches below.
    const char* names[] = {"cos", "sin", "secSquared", "cscCot", "secTan", "cscSquared", "tan", "cot", "sec", "csc"};
    const char* controls[] = {"IDC_CHECK_COSINE",   "IDC_CHECK_SINE",    "IDC_CHECK_SECANT_2",
                              "IDC_CHECK_COSECANT_COTANGENT", "IDC_CHECK_SECANT_TANGENT", "IDC_CHECK_COSECANT_2",
                              "IDC_CHECK_TANGENT",  "IDC_CHECK_COTANGENT", "IDC_CHECK_SECANT", "IDC_CHECK_COSECANT"};
    // The six basic functions start checked and the four with logarithmic answers unchecked.
    for (int i = 0; i < 10; ++i)
        t.Add(TopicFlag(names[i], controls[i], i < kFirstAdvanced ? 1 : 0));
    return t;
}

// Turns a builder that writes to an out parameter into one that returns its result, so
// trigonometric terms can be combined within one expression.
MExpression Trig(void (*builder)(MExpression&, const MExpression&), const MExpression& x)
{
    MExpression r;
    builder(r, x);
    return r;
}

MExpression LnAbsOf(const MExpression& e)
{
    MExpression abs, ln;
    Abs(abs, e);
    Ln(ln, abs);
    return ln;
}

} // namespace integration_trig_generator

const MTopicFieldTable& MIntegrationIndefiniteTrigGenerator::Fields()
{
    static const MTopicFieldTable table = integration_trig_generator::MakeFields();
    return table;
}

const char* MIntegrationIndefiniteTrigGenerator::TitleText()
{
    return "Indefinite Integration - Trigonometric";
}

MIntegrationIndefiniteTrigGenerator::MIntegrationIndefiniteTrigGenerator()
    : MIntegrationGenerator(Fields(), TitleText(), 631)
{
    AttachTopicOptions(new MIntegrationIndefiniteTrigOptions(MainWindowForDialogs()));
}

// Each shape carries c with a plus sign; where differentiating brings in a minus, Integrand
// supplies it. Index 1 with a = 3 pairs the integrand −3 sin x with the answer 3 cos x.
MExpression MIntegrationIndefiniteTrigGenerator::AnswerShape(int function, const MExpression& c,
                                                             const MExpression& x)
{
    using namespace integration_trig_generator;
    const MExpression sin = Trig(Sin, x), cos = Trig(Cos, x), tan = Trig(Tan, x);
    const MExpression sec = Trig(Sec, x), csc = Trig(Csc, x), cot = Trig(Cot, x);
    switch (function) {
    case 0: return c * sin;
    case 1: return c * cos;
    case 2: return c * tan;
    case 3: return c * csc;
    case 4: return c * sec;
    case 5: return c * cot;
    case 6: return c * LnAbsOf(sec);
    case 7: return c * LnAbsOf(sin);
    case 8: return c * LnAbsOf(sec + tan);
    default: return c * LnAbsOf(csc - cot);
    }
}

// Both notations stand for the same function, so the answer does not depend on identity: index 4
// with a = 3 is 3 sec x tan x, or 3 sin x / cos² x as an identity. Indices 1, 3 and 5 take −a
// because their answers differentiate with a minus.
MExpression MIntegrationIndefiniteTrigGenerator::Integrand(int function, const MExpression& a,
                                                           const MExpression& x, bool identity)
{
    using namespace integration_trig_generator;
    const MExpression sin = Trig(Sin, x), cos = Trig(Cos, x), tan = Trig(Tan, x);
    const MExpression sec = Trig(Sec, x), csc = Trig(Csc, x), cot = Trig(Cot, x);
    const MExpression minusA = -a;
    const MExpression two(2);
    switch (function) {
    case 0: return identity ? a / sec : a * cos;
    case 1: return identity ? minusA / csc : minusA * sin;
    case 2: return identity ? a / (cos ^ two) : a * (sec ^ two);
    case 3: return identity ? (minusA * cos) / (sin ^ two) : (minusA * csc) * cot;
    case 4: return identity ? (a * sin) / (cos ^ two) : (a * sec) * tan;
    case 5: return identity ? minusA / (sin ^ two) : minusA * (csc ^ two);
    case 6: return identity ? (a * sin) / cos : a * tan;
    case 7: return identity ? (a * cos) / sin : a * cot;
    case 8: return identity ? a / cos : a * sec;
    default: return identity ? a / sin : a * csc;
    }
}

bool MIntegrationIndefiniteTrigGenerator::MakeIntegral(MIntegrationWork& work)
{
    const MTopicRecord& o = Options();
    m_x = work.x;
    const int identity = o.Int(IdentityField);
    // For the setting Some the middle kind is disabled, so the picker can return 0 or 2, and 2
    // means the identity form.
    m_identity = identity == 1 || (identity == 2 && PickRandomEnabledKind3(1, 0, 1) == 2);
    const int n = NumberSize();
    m_a = RandomInt(-n, n, true);
    // The picked position is used directly as the function index, so the arguments must keep the
    // order of the switches.
    m_function = PickRandomEnabledKind10(o.Int(CosField), o.Int(SinField), o.Int(SecSquaredField),
                                         o.Int(CscCotField), o.Int(SecTanField), o.Int(CscSquaredField),
                                         o.Int(TanField), o.Int(CotField), o.Int(SecField), o.Int(CscField));
    const MExpression a(m_a);
    work.answer = AnswerShape(m_function, a, work.x);
    work.integrand = Integrand(m_function, a, work.x, m_identity);
    work.answer.Simplify(MSimplifyMode::Standard);
    work.integrand.Simplify(MSimplifyMode::Standard);
    // The hashes are taken after the simplification, so they describe the expressions as they
    // stand in work.
    work.signature[0] = work.answer.HashCode();
    work.signature[1] = work.integrand.HashCode();
    return true;
}

bool MIntegrationIndefiniteTrigGenerator::WrongAntiderivative(int, MExpression& wrong)
{
    using namespace integration_trig_generator;
    // A basic question draws from indices 0 to 5, so no logarithm appears among its choices; an
    // advanced one draws from all ten.
    const int last = m_function >= kFirstAdvanced ? 9 : kFirstAdvanced - 1;
    // The function varies and the coefficient stays. The question's own index is not excluded, so
    // its shape can come up too.
    wrong = AnswerShape(RandomInt(0, last), MExpression(m_a), m_x);
    wrong.Simplify(MSimplifyMode::Divided);
    return true;
}

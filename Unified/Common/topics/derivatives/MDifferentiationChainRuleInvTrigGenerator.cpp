// MDifferentiationChainRuleInvTrigGenerator: the option fields, the layers, the polynomial and the
// function of a question.
#include "MDifferentiationChainRuleInvTrigGenerator.h"

#include "MDifferentiationChainRuleInvTrigOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Draws questions on derivatives of inverse trigonometric functions. MakeFields lists the option
// fields once, and the generator's base class and the option dialog both work from that table.
// DrawFunction reads the options, picks one or two layers, then a polynomial and two numbers, and
// has AssembleChainFunction join them; the result goes to the inherited m_function, m_startCode
// and m_blanks. Layer kinds are plain integers: 1 is a power, 5 a root, 16 and up an inverse
// function.
IMPLEMENT_SERIAL(MDifferentiationChainRuleInvTrigGenerator, CObject, 1)

namespace chain_rule_inv_trig_generator {

using G = MDifferentiationChainRuleInvTrigGenerator;

constexpr int kBlanks = 83;
// The picked index is added to this, so the six functions must keep consecutive kinds in the order
// of the option fields: 16 is the inverse sine, 18 the inverse tangent.
constexpr int kArcSine = 16;

MTopicFieldTable MakeFields()
{
    // The own fields follow the common ones in the order of the Field enum; DrawFunction reads
    // them by those numbers, so a field added here needs its enumerator at the same place.
    MTopicFieldTable t = MChainDerivativeGenerator::CommonFields("MDifferentiationChainRuleInvTrigGenerator");
    t.Add(TopicRadio("chainRule", "IDC_RADIO_CHAIN_ONCE", 3, 0));
    t.Add(TopicFlag("inverseSine", "IDC_CHECK_SINE", 1));
    t.Add(TopicFlag("inverseCosine", "IDC_CHECK_COSINE", 1));
    t.Add(TopicFlag("inverseTangent", "IDC_CHECK_TANGENT", 0));
    t.Add(TopicFlag("inverseCosecant", "IDC_CHECK_COSECANT", 0));
    t.Add(TopicFlag("inverseSecant", "IDC_CHECK_SECANT", 0));
    t.Add(TopicFlag("inverseCotangent", "IDC_CHECK_COTANGENT", 0));
    t.Add(TopicFlag("positiveIntegerExponents", "IDC_CHECK_CHAIN_INT", 0));
    t.Add(TopicFlag("roots", "IDC_CHECK_CHAIN_NON_INT", 0));
    return t;
}

} // namespace chain_rule_inv_trig_generator

const MTopicFieldTable& MDifferentiationChainRuleInvTrigGenerator::Fields()
{
    static const MTopicFieldTable table = chain_rule_inv_trig_generator::MakeFields();
    return table;
}

const char* MDifferentiationChainRuleInvTrigGenerator::TitleText()
{
    return "Differentiation - Inverse Trigonometric";
}

MDifferentiationChainRuleInvTrigGenerator::MDifferentiationChainRuleInvTrigGenerator()
    : MChainDerivativeGenerator(Fields(), 612, TitleText(),
                                {MSimplifiedEnd::ExpandedWithRadicals, MSecondRow::UnlessSameHash, false})
{
    AttachTopicOptions(new MDifferentiationChainRuleInvTrigOptions(MainWindowForDialogs()));
}

bool MDifferentiationChainRuleInvTrigGenerator::DrawFunction()
{
    using namespace chain_rule_inv_trig_generator;
    const MTopicRecord& o = Options();
    const int chain = o.Int(ChainRuleField);
    // Setting 0 is once, 1 is twice and 2 is either; the coin is tossed only for 2.
    const bool twice = chain == 1 || (chain == 2 && !PercentChance(50));

    // The inverse sine when no function box is set.
    auto arc = [&] {
        return kArcSine + PickRandomEnabledKind6(o.Int(InverseSineField), o.Int(InverseCosineField),
                                                 o.Int(InverseTangentField), o.Int(InverseCosecantField),
                                                 o.Int(InverseSecantField), o.Int(InverseCotangentField));
    };
    // With arcFlag 0 the inverse functions are left out of the pick, so a checked power or root
    // box decides the layer.
    auto powerOrRoot = [&](int arcFlag) {
        switch (PickRandomEnabledKind3(arcFlag, o.Int(PositiveIntegerExponentsField), o.Int(RootsField))) {
        case 1: return 1;
        case 2: return 5;
        default: return arc();
        }
    };
    auto isArc = [](int kind) { return kind >= kArcSine; };
    m_kinds[0] = twice ? powerOrRoot(1) : arc();
    // One of two layers is an inverse function in either case: a first layer of kind 1 or 5 forces
    // arc() here. With the chain rule once the kind is 0, which LastKind reports.
    m_kinds[1] = !twice ? 0 : isArc(m_kinds[0]) ? powerOrRoot(0) : arc();

    const int c = CoefficientSize();
    const int e = ExponentSize();
    MInnerPolynomialShape shape;
    // An inverse function as first layer gets a single term, a power or root gets two.
    shape.terms = isArc(m_kinds[0]) ? 1 : 2;
    shape.exponentLow = 2;
    shape.exponentHigh = e;
    shape.coefficientLow = -c;
    shape.coefficientHigh = c;
    shape.constantBound = c;
    shape.splitWorkingCopy = true;
    bool sound = DrawInnerPolynomial(shape, m_variable, RedrawBound(), m_q);
    if (!sound)
        WarnExhausted("the inner polynomial");

    m_numbers[0] = RandomInt(2, e);
    // The two numbers must differ, so the range needs at least two values; with e = 2 there is
    // only the 2. A failure is remembered in sound, and the function is still assembled before
    // false is returned.
    if (!DrawOtherNumber(2, e, m_numbers[0], RedrawBound(), m_numbers[1])) {
        WarnExhausted("the second number");
        sound = false;
    }
    const MOuterLayer k1{m_kinds[0], m_numbers[0]};
    // With the chain rule once m_kinds[1] is 0, which is no layer kind, so the inverse sine fills
    // the second place.
    const MOuterLayer k2{twice ? m_kinds[1] : kArcSine, m_numbers[1]};
    const MChainFunction f = AssembleChainFunction(twice, MAdditionalRule::None, k1, k2, m_q, m_q);
    m_function = f.f;
    m_startCode = f.startCode;
    m_blanks = twice ? kBlanks : 0;
    return sound;
}

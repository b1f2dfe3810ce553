// MDifferentiationChainRuleTrigGenerator: the option fields, the outer functions, the polynomials and
// the function of a question.
#include "MDifferentiationChainRuleTrigGenerator.h"

#include "MDifferentiationChainRuleTrigOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Draws questions on derivatives of trigonometric functions, with one or two layers and optionally
// a product or quotient. DrawFunction turns the option record into layer kinds first, since the
// shapes of the two polynomials depend on them, then draws the polynomials, the additional rule
// and the numbers, and lets AssembleChainFunction build the function. What was drawn stays in the
// members for the Last... accessors. A draw that runs out of attempts is reported and makes
// DrawFunction return false.
IMPLEMENT_SERIAL(MDifferentiationChainRuleTrigGenerator, CObject, 1)

namespace chain_rule_trig_generator {

using G = MDifferentiationChainRuleTrigGenerator;

constexpr int kBlanks = 83;
// The six functions have the kinds 6 to 11 in the order of their option fields, which puts the
// cosecant at 9 and the secant at 10. Smaller kinds are powers and roots, and isTrig relies on
// that.
constexpr int kSine = 6;
constexpr int kCosecant = 9;
constexpr int kSecant = 10;

MTopicFieldTable MakeFields()
{
    // The common fields have to come first: the Field enum starts at FirstOwnField, and its order
    // is repeated by the calls below.
    MTopicFieldTable t = MChainDerivativeGenerator::CommonFields("MDifferentiationChainRuleTrigGenerator");
    t.Add(TopicRadio("chainRule", "IDC_RADIO_CHAIN_ONCE", 3, 0));
    t.Add(TopicFlag("noAdditionalRules", "IDC_CHECK_NEITHER_RULE", 1));
    t.Add(TopicFlag("productRule", "IDC_CHECK_PRODUCT", 0));
    t.Add(TopicFlag("quotientRule", "IDC_CHECK_QUOTIENT", 0));
    t.Add(TopicFlag("sine", "IDC_CHECK_SINE", 1));
    t.Add(TopicFlag("cosine", "IDC_CHECK_COSINE", 1));
    t.Add(TopicFlag("tangent", "IDC_CHECK_TANGENT", 0));
    t.Add(TopicFlag("cosecant", "IDC_CHECK_COSECANT", 0));
    t.Add(TopicFlag("secant", "IDC_CHECK_SECANT", 0));
    t.Add(TopicFlag("cotangent", "IDC_CHECK_COTANGENT", 0));
    t.Add(TopicFlag("positiveIntegerExponents", "IDC_CHECK_CHAIN_INT", 0));
    t.Add(TopicFlag("roots", "IDC_CHECK_CHAIN_NON_INT", 0));
    return t;
}

} // namespace chain_rule_trig_generator

const MTopicFieldTable& MDifferentiationChainRuleTrigGenerator::Fields()
{
    // Built on the first call and kept, so the returned reference stays valid for the generators
    // and dialogs that use it.
    static const MTopicFieldTable table = chain_rule_trig_generator::MakeFields();
    return table;
}

const char* MDifferentiationChainRuleTrigGenerator::TitleText()
{
    return "Differentiation - Trigonometric";
}

MDifferentiationChainRuleTrigGenerator::MDifferentiationChainRuleTrigGenerator()
    : MChainDerivativeGenerator(Fields(), 607, TitleText(),
                                {MSimplifiedEnd::FractionalPowers, MSecondRow::Always, false})
{
    AttachTopicOptions(new MDifferentiationChainRuleTrigOptions(MainWindowForDialogs()));
}

bool MDifferentiationChainRuleTrigGenerator::DrawFunction()
{
    using namespace chain_rule_trig_generator;
    const MTopicRecord& o = Options();
    const int chain = o.Int(ChainRuleField);
    const bool twice = chain == 1 || (chain == 2 && !PercentChance(50));

    // Sine when no function box is set.
    auto trig = [&] {
        return kSine + PickRandomEnabledKind6(o.Int(SineField), o.Int(CosineField), o.Int(TangentField),
                                              o.Int(CosecantField), o.Int(SecantField), o.Int(CotangentField));
    };
    auto anyLayer = [&] {
        // The first flag is a constant 1, so a trigonometric function can be picked even when
        // powers and roots are both checked.
        switch (PickRandomEnabledKind3(1, o.Int(PositiveIntegerExponentsField), o.Int(RootsField))) {
        case 1: return 1;
        case 2: return 5;
        default: return trig();
        }
    };
    auto isTrig = [](int kind) { return kind >= kSine; };
    m_kinds[0] = twice ? anyLayer() : trig();
    // A power or root as first layer is followed by a trigonometric function, so two layers never
    // consist of powers and roots alone.
    m_kinds[1] = !twice ? 0 : isTrig(m_kinds[0]) ? anyLayer() : trig();

    const int c = CoefficientSize();
    auto shapeOf = [&](int terms) {
        MInnerPolynomialShape shape;
        shape.terms = terms;
        shape.exponentLow = 2;
        shape.exponentHigh = ExponentSize();
        // A single term gets a positive coefficient, from 1 to c; with two terms it is drawn from
        // -c to c.
        shape.coefficientLow = terms == 1 ? 1 : -c;
        shape.coefficientHigh = c;
        shape.constantBound = c;
        shape.splitWorkingCopy = true;
        return shape;
    };
    const int qTerms = isTrig(m_kinds[0]) ? 1 : 2;
    // The second layer decides the shape of m_p as the first does that of m_q; with the chain rule
    // once there is no second layer and m_p gets two terms.
    const int pTerms = !twice || !isTrig(m_kinds[1]) ? 2 : 1;
    bool sound = DrawInnerPolynomial(shapeOf(pTerms), m_variable, RedrawBound(), m_p);
    // m_p must be drawn first, because it is passed to the draw of m_q. If it failed, m_q isn't
    // drawn and keeps its former value.
    sound = sound && DrawInnerPolynomial(shapeOf(qTerms), m_variable, RedrawBound(), m_q, &m_p);
    if (!sound)
        WarnExhausted("the inner polynomials");

    // The cast takes the index of the pick as the rule, so the flags must stand in the order of
    // the enum's values: none, product, quotient.
    const auto rule = MAdditionalRule(PickRandomEnabledKind3(o.Int(NoAdditionalRulesField), o.Int(ProductRuleField),
                                                             o.Int(QuotientRuleField)));
    // Only 2 and 3 are possible, so the second number is the one left over: after a 3 it is 2.
    m_numbers[0] = RandomInt(2, 3);
    if (!DrawOtherNumber(2, 3, m_numbers[0], RedrawBound(), m_numbers[1])) {
        WarnExhausted("the second number");
        sound = false;
    }
    const MOuterLayer t1{m_kinds[0], m_numbers[0]};
    // The sine stands in for the missing second layer, whose stored kind is 0.
    const MOuterLayer t2{twice ? m_kinds[1] : kSine, m_numbers[1]};
    const MChainFunction f = AssembleChainFunction(twice, rule, t1, t2, m_p, m_q);
    m_function = f.f;
    m_startCode = f.startCode;

    auto reciprocalTrig = [](int kind) { return kind == kCosecant || kind == kSecant; };
    // Room is needed for a product or quotient, and for two layers of which one is a cosecant or
    // secant. A lone cosecant without an additional rule gets 0.
    const bool wide = rule != MAdditionalRule::None
                      || (twice && (reciprocalTrig(m_kinds[0]) || reciprocalTrig(m_kinds[1])));
    m_blanks = wide ? kBlanks : 0;
    return sound;
}

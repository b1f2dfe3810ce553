// MDifferentiationChainRuleGenerator: the option fields, the polynomials, the outer functions and the
// function of a question.
#include "MDifferentiationChainRuleGenerator.h"

#include "MDifferentiationChainRuleOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Makes chain-rule questions by drawing two inner polynomials, wrapping them in power or root
// layers and joining them by the product rule, the quotient rule or neither. DrawFunction turns
// the option record into those parts, hands them to AssembleChainFunction and leaves the function,
// its first wrong-rule code and its blanks in the members the base class reads. The base class
// then differentiates, checks the draw and builds answers and wrong choices. The letters must be
// drawn before DrawFunction runs, as the polynomials are built in m_variable.
IMPLEMENT_SERIAL(MDifferentiationChainRuleGenerator, CObject, 1)

namespace chain_rule_generator {

using G = MDifferentiationChainRuleGenerator;

// Blanks after the equation of a product and of a quotient.
constexpr int kProductBlanks = 83;
constexpr int kQuotientBlanks = 93;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t = MChainDerivativeGenerator::CommonFields("MDifferentiationChainRuleGenerator");
    // By default only positive powers, one chain and no additional rule are set, which gives
    // questions of the form O1(Q).
    t.Add(TopicFlag("positiveIntegerExponents", "IDC_CHECK_CHAIN_POS", 1));
    t.Add(TopicFlag("negativeIntegerExponents", "IDC_CHECK_CHAIN_NEG", 0));
    t.Add(TopicFlag("rationalExponents", "IDC_CHECK_CHAIN_FRACT", 0));
    t.Add(TopicFlag("roots", "IDC_CHECK_CHAIN_RAD", 0));
    t.Add(TopicRadio("chainRule", "IDC_RADIO_CHAIN_ONCE", 3, 0));
    t.Add(TopicFlag("noAdditionalRules", "IDC_CHECK_NEITHER_RULE", 1));
    t.Add(TopicFlag("productRule", "IDC_CHECK_PRODUCT", 0));
    t.Add(TopicFlag("quotientRule", "IDC_CHECK_QUOTIENT", 0));
    return t;
}

} // namespace chain_rule_generator

const MTopicFieldTable& MDifferentiationChainRuleGenerator::Fields()
{
    // Built at the first call and kept until the program ends, so the reference given to the base
    // class stays valid for each generator.
    static const MTopicFieldTable table = chain_rule_generator::MakeFields();
    return table;
}

const char* MDifferentiationChainRuleGenerator::TitleText()
{
    return "Differentiation - Chain Rule";
}

MDifferentiationChainRuleGenerator::MDifferentiationChainRuleGenerator()
    : MChainDerivativeGenerator(Fields(), 606, TitleText(),
                                {MSimplifiedEnd::FractionalPowers, MSecondRow::UnlessSameHash, true, true})
{
    AttachTopicOptions(new MDifferentiationChainRuleOptions(MainWindowForDialogs()));
}

bool MDifferentiationChainRuleGenerator::DrawFunction()
{
    using namespace chain_rule_generator;
    const MTopicRecord& o = Options();
    const int c = CoefficientSize();
    MInnerPolynomialShape shape;
    shape.terms = 2;
    shape.exponentLow = 1;
    shape.exponentHigh = ExponentSize();
    shape.coefficientLow = -c;
    shape.coefficientHigh = c;
    shape.constantBound = c;
    // P has to come first, since Q is checked against it. If P fails, Q is not drawn and keeps its
    // earlier value.
    bool sound = DrawInnerPolynomial(shape, m_variable, RedrawBound(), m_p);
    sound = sound && DrawInnerPolynomial(shape, m_variable, RedrawBound(), m_q, &m_p);
    if (!sound)
        WarnExhausted("the inner polynomials");

    // Kind 3, the reciprocal, is never drawn; with no box set the outer functions are powers.
    auto drawKind = [&] {
        return 1 + PickRandomEnabledKind5(o.Int(PositiveIntegerExponentsField), o.Int(NegativeIntegerExponentsField),
                                          0, o.Int(RationalExponentsField), o.Int(RootsField));
    };
    MOuterLayer o1, o2;
    o1.kind = drawKind();
    o2.kind = drawKind();
    // The picked index is cast straight to the enum, so the three boxes must be passed in its
    // order: none, product, quotient.
    const auto rule = MAdditionalRule(PickRandomEnabledKind3(o.Int(NoAdditionalRulesField), o.Int(ProductRuleField),
                                                             o.Int(QuotientRuleField)));
    m_numbers[0] = RandomInt(2, 5);
    // Different numbers keep the two layers apart even when both have the same kind.
    if (!DrawOtherNumber(2, 5, m_numbers[0], RedrawBound(), m_numbers[1])) {
        WarnExhausted("the second number");
        sound = false;
    }
    o1.number = m_numbers[0];
    o2.number = m_numbers[1];
    const int chain = o.Int(ChainRuleField);
    // Setting 0 applies the chain rule once, 1 twice, and 2 decides between them at 50 %.
    const bool twice = chain == 1 || (chain == 2 && !PercentChance(50));
    // Only O2(O1(Q) + shift) has a place for the shift, so the other forms get 0.
    const int shift = twice && rule == MAdditionalRule::None ? RandomInt(-c, c, true) : 0;

    // Assembled even when sound is false, so that MakeQuestion still has a function to fill its
    // draft with.
    const MChainFunction f = AssembleChainFunction(twice, rule, o1, o2, m_p, m_q, shift);
    m_function = f.f;
    m_startCode = f.startCode;
    m_blanks = rule == MAdditionalRule::Product ? kProductBlanks : rule == MAdditionalRule::Quotient ? kQuotientBlanks : 0;
    return sound;
}

// MLogExpDerivativeGenerator: the option fields, the layers by strategy, the polynomials and the
// function of a question.
#include "MLogExpDerivativeGenerator.h"

#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"
#include "RandomTerms.h"

#include "RandomNumbers.h"

#include <algorithm>

namespace log_exp_derivative_generator {

using G = MLogExpDerivativeGenerator;

// Draws the function of one question and keeps it in two copies: the display copy is shown, the
// working copy is differentiated. DrawFunction turns the options into a strategy and two layers,
// draws the polynomials P and Q, the additional rule, the numbers, the bases and the shift, and
// then calls Assemble, which reads all of these members. The chain strategies build both copies by
// the same steps, while the rules of logarithms and of exponents give the working copy its
// expanded form. A draw that runs out of tries still ends in an assembled function, and the result
// false reports it.
constexpr int kBlanks = 83;
constexpr int kPowerKind = 1;
constexpr int kRootKind = 5;
constexpr int kSineKind = 6;

bool IsLogOrExp(int layer)
{
    return layer == G::LogarithmLayer || layer == G::ExponentialLayer;
}

bool IsPowerOrRoot(int layer)
{
    return layer == G::PowerLayer || layer == G::RootLayer;
}

// Both copies go through the same operation, so they stay equal in value. The order of the
// arguments matters for a quotient: a is the numerator.
MTwoCopies Combined(const MTwoCopies& a, const MTwoCopies& b, bool product)
{
    return {product ? a.display * b.display : a.display / b.display,
            product ? a.working * b.working : a.working / b.working};
}

// c + f or f + c at 50 %.
void AddShift(int c, MTwoCopies& f)
{
    const MExpression shift(c);
    // One draw serves both copies; a draw for each could show c + f and differentiate f + c.
    const bool before = PercentChance(50);
    f.display = before ? shift + f.display : f.display + shift;
    f.working = before ? shift + f.working : f.working + shift;
}

} // namespace log_exp_derivative_generator

MTopicFieldTable MLogExpDerivativeGenerator::LogExpFields(const char* topic, bool otherBase)
{
    MTopicFieldTable t = CommonFields(topic);
    // The order of the Add calls has to follow the Field enum, because the options are read by
    // those indices.
    t.Add(TopicRadio("strategy", "IDC_RADIO_CHAIN_ONCE", 4, 0));
    t.Add(TopicFlag("noAdditionalRules", "IDC_CHECK_NEITHER_RULE", 1));
    t.Add(TopicFlag("productRule", "IDC_CHECK_PRODUCT", 0));
    t.Add(TopicFlag("quotientRule", "IDC_CHECK_QUOTIENT", 0));
    t.Add(TopicFlag("logarithms", "IDC_CHECK_LOG", 1));
    t.Add(TopicFlag("exponentials", "IDC_CHECK_EXP", 1));
    t.Add(TopicFlag("positiveIntegerExponents", "IDC_CHECK_CHAIN_INT", 0));
    t.Add(TopicFlag("roots", "IDC_CHECK_CHAIN_NON_INT", 0));
    t.Add(TopicFlag("trigFunctions", "IDC_CHECK_CHAIN_TRIG", 0));
    if (otherBase) {
        // Added last, so the table without it is simply one field shorter and the other indices
        // stay the same for both topics.
        t.Add(TopicCombo("baseSize", "IDC_COMBO_BASE_SIZE", "5", {"5", "10"}));
        // The base size follows the exponent size.
        t.recordOrder = t.MemoryOrderMoving(BaseSizeField, ExponentSizeField + 1);
        t.exchangeOrder = t.recordOrder;
    }
    return t;
}

// The table must come from LogExpFields with the same otherBase: BaseSize reads BaseSizeField
// whenever the flag is set.
MLogExpDerivativeGenerator::MLogExpDerivativeGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                       const char* description, bool otherBase)
    : MChainDerivativeGenerator(table, kindCode, description,
                                {MSimplifiedEnd::Expanded, MSecondRow::UnlessSameHash, false})
    , m_otherBase(otherBase)
{
}

int MLogExpDerivativeGenerator::BaseSize() const
{
    // The field is read only with integer bases, as the other table does not have it. The lower
    // limit 2 keeps the later draw RandomInt(2, b) from getting an empty range.
    return m_otherBase ? std::max(2, int(Options().LeadingNumber(BaseSizeField))) : 2;
}

// A trigonometric layer draws its function at each call, so DrawFunction calls this once for each
// layer and keeps the result in m_kinds.
int MLogExpDerivativeGenerator::KindOf(int layer) const
{
    switch (layer) {
    case LogarithmLayer: return m_otherBase ? 14 : 12;
    case ExponentialLayer: return m_otherBase ? 15 : 13;
    case PowerLayer: return log_exp_derivative_generator::kPowerKind;
    case RootLayer: return log_exp_derivative_generator::kRootKind;
    case TrigLayer: return log_exp_derivative_generator::kSineKind + PickRandomEnabledKind6(1, 1, 1, 1, 1, 1);
    default: return 0;
    }
}

bool MLogExpDerivativeGenerator::DrawQ(const MInnerPolynomialShape& shape)
{
    for (int k = 0; k < RedrawBound(); ++k) {
        // A failed inner draw ends the loop at once, since that call was already given the whole
        // redraw bound.
        if (!DrawInnerPolynomial(shape, m_variable, RedrawBound(), m_q, &m_p))
            return false;
        if (m_strategy != RulesOfExponents)
            return true;
        // The exponent P - Q of the working copy is shown as it is: nothing may factor out of it.
        MExpression difference = m_p.working - m_q.working;
        // Simplified before the comparison, so that a changed hash comes from factoring alone. A
        // difference such as 4x^3 - 2x^2 - 4, which gives up a factor 2, is drawn again.
        difference.Simplify(MSimplifyMode::Divided);
        MExpression factored(difference);
        factored.Simplify(MSimplifyMode::Factored);
        if (factored.HashCode() == difference.HashCode())
            return true;
    }
    return false;
}

bool MLogExpDerivativeGenerator::DrawFunction()
{
    using namespace log_exp_derivative_generator;
    const MTopicRecord& o = Options();
    // Keeps a stored value outside the enum from choosing a branch by accident: -1 becomes the
    // chain rule once and 7 the rules of exponents. Assemble also compares the strategy by order.
    m_strategy = std::clamp(int(o.Int(StrategyField)), 0, 3);
    const int logs = o.Int(LogarithmsField), exps = o.Int(ExponentialsField);
    // The five weights stand in the order of the Layer enum, so the index picked is the layer
    // itself: 3 is RootLayer.
    auto anyOfFive = [&] {
        return PickRandomEnabledKind5(logs, exps, o.Int(PositiveIntegerExponentsField), o.Int(RootsField),
                                      o.Int(TrigFunctionsField));
    };
    switch (m_strategy) {
    case ChainOnce:
        // The third weight is 0, which leaves index 0 or 1, a logarithm or an exponential.
        m_layers[0] = PickRandomEnabledKind3(logs, exps, 0);
        m_layers[1] = NoLayer;
        break;
    case ChainTwice:
        m_layers[0] = anyOfFive();
        // At least one of the two layers has to be a logarithm or an exponential. After a first
        // layer 4 (trigonometric) the second can be only 0 or 1; after a logarithm all five are
        // open again.
        m_layers[1] = IsLogOrExp(m_layers[0]) ? anyOfFive() : PickRandomEnabledKind3(logs, exps, 0);
        break;
    case RulesOfLogarithms:
        // The two weights sit at the first and last places, so index 4 means a root and anything
        // else gives a power.
        m_layers[0] = PickRandomEnabledKind5(o.Int(PositiveIntegerExponentsField), 0, 0, 0, o.Int(RootsField)) == 4
                          ? RootLayer
                          : PowerLayer;
        m_layers[1] = LogarithmLayer;
        break;
    default:
        // The exponents branch of Assemble uses only the second layer. The power here still
        // matters below, where it gives Q two terms while the exponential gives P one.
        m_layers[0] = PowerLayer;
        m_layers[1] = ExponentialLayer;
        break;
    }
    m_kinds[0] = KindOf(m_layers[0]);
    m_kinds[1] = KindOf(m_layers[1]);

    const int c = CoefficientSize();
    const int e = ExponentSize();
    auto shapeOf = [&](int terms) {
        MInnerPolynomialShape shape;
        shape.terms = terms;
        shape.exponentLow = 2;
        shape.exponentHigh = e;
        // A single term takes a coefficient from 1 up; with more terms negative ones are allowed
        // too. For c = 5 the ranges are 1 to 5 and -5 to 5.
        shape.coefficientLow = terms == 1 ? 1 : -c;
        shape.coefficientHigh = c;
        shape.constantBound = c;
        shape.positiveLeading = true;
        return shape;
    };
    // Q sits inside the first layer and P inside the second, or stands alone when there is none.
    // Under a power or a root two terms are needed, since a power of one term such as (2x^3)^2
    // multiplies out without the chain rule.
    const int qTerms = IsPowerOrRoot(m_layers[0]) ? 2 : 1;
    const int pTerms = m_layers[1] == NoLayer || IsPowerOrRoot(m_layers[1]) ? 2 : 1;
    // P has to be there before Q, because DrawQ draws Q against it.
    bool sound = DrawInnerPolynomial(shapeOf(pTerms), m_variable, RedrawBound(), m_p);
    sound = sound && DrawQ(shapeOf(qTerms));
    if (!sound)
        WarnExhausted("the polynomials");

    m_rule = MAdditionalRule(PickRandomEnabledKind3(o.Int(NoAdditionalRulesField), o.Int(ProductRuleField),
                                                    o.Int(QuotientRuleField)));
    m_numbers[0] = RandomInt(2, e);
    if (!DrawOtherNumber(2, e, m_numbers[0], RedrawBound(), m_numbers[1])) {
        WarnExhausted("the second number");
        sound = false;
    }
    const int b = BaseSize();
    m_bases[0] = RandomInt(2, b);
    m_bases[1] = RandomInt(2, b);
    // Provisional: Assemble takes this constant, sets the member to 0 and puts it back only in the
    // forms that add it.
    m_shift = m_strategy == ChainTwice ? RandomInt(1, c) : 0;
    Assemble();

    const bool wide = m_rule != MAdditionalRule::None && (m_otherBase || m_strategy == ChainTwice);
    // Assigned for each question, so that the value of an earlier wide one does not linger.
    m_blanks = wide ? kBlanks : 0;
    return sound;
}

void MLogExpDerivativeGenerator::Assemble()
{
    using namespace log_exp_derivative_generator;
    const MOuterLayer k1{m_kinds[0], m_numbers[0], m_bases[0]};
    // The rules of logarithms and of exponents use the first base for both of their layers.
    const MOuterLayer k2{m_kinds[1], m_numbers[1], m_strategy >= RulesOfLogarithms ? m_bases[0] : m_bases[1]};
    // A copy, because ApplyLayer changes its argument; m_q has to stay the bare polynomial for
    // LastQ and the branches below.
    MTwoCopies inner = m_q;
    ApplyLayer(k1, inner);
    m_startCode = 301;
    const int c = m_shift;
    m_shift = 0;
    const bool product = m_rule == MAdditionalRule::Product;

    if (m_strategy == ChainOnce) {
        m_function = inner;
        if (m_rule != MAdditionalRule::None) {
            m_startCode = product ? 201 : 101;
            m_function = PercentChance(50) ? Combined(inner, m_p, product) : Combined(m_p, inner, product);
        }
        return;
    }
    if (m_strategy == ChainTwice) {
        const int l1 = m_layers[0], l2 = m_layers[1];
        if (m_rule == MAdditionalRule::None) {
            // The first layer is the inner one here. Without a constant between them some pairs
            // would collapse into one layer: ln(e^u) is u and (e^u)^3 is e^(3u). With c = 2 the
            // latter becomes (e^u + 2)^3, which does need the chain rule twice.
            const bool shifted = (l1 == LogarithmLayer && l2 == ExponentialLayer)
                                 || (l1 == ExponentialLayer && (l2 == LogarithmLayer || IsPowerOrRoot(l2)));
            if (shifted) {
                m_shift = c;
                AddShift(c, inner);
            }
            m_function = inner;
            ApplyLayer(k2, m_function);
            return;
        }
        // With an additional rule the layers stand side by side, not nested: the second is applied
        // to P and the first to Q. In a quotient the one with P is the numerator.
        MTwoCopies outer = m_p;
        ApplyLayer(k2, outer);
        // Two exponentials of one base would merge, as in e^u * e^v = e^(u + v), so one of them,
        // chosen at random, gets the constant.
        if (l1 == ExponentialLayer && l2 == ExponentialLayer) {
            m_shift = c;
            MTwoCopies& shifted = PercentChance(50) ? inner : outer;
            shifted.display = shifted.display + MExpression(c);
            shifted.working = shifted.working + MExpression(c);
        }
        m_startCode = product ? 201 : 101;
        m_function = Combined(outer, inner, product);
        return;
    }

    MExpression base(m_bases[0]);
    // Works on a single expression, not on a pair, because the two copies take logarithms of
    // different arguments here.
    auto logOf = [&](const MExpression& u) {
        MExpression r(u);
        WrapInOuterFunction(k2.kind, 0, 0, &r, &base);
        return r;
    };
    if (m_strategy == RulesOfLogarithms) {
        // Shown: the logarithm of a power or root of P / Q; differentiated: its expanded form.
        MTwoCopies quotient{m_p.display / m_q.display, m_p.working / m_q.working};
        ApplyLayer(k1, quotient);
        m_function.display = logOf(quotient.display);
        const MExpression difference = logOf(m_p.working) - logOf(m_q.working);
        // The exponent or the root comes out as a factor. With the number 3 a power shows log((P /
        // Q)^3) and is differentiated as 3 (log P - log Q); a root gets 1 over its index instead.
        m_function.working = m_layers[0] == RootLayer
                                 ? (MExpression(1) / MExpression(RootIndexOf(m_numbers[0]))) * difference
                                 : MExpression(m_numbers[0]) * difference;
        return;
    }
    // Shown: a quotient of two exponentials of one base; differentiated: one exponential of P - Q.
    MTwoCopies top = m_p, bottom = m_q;
    ApplyLayer(k2, top);
    ApplyLayer(k2, bottom);
    m_function.display = top.display / bottom.display;
    // ApplyLayer needs a pair, so both halves hold the same difference and only the working half
    // is used.
    MTwoCopies difference{m_p.working - m_q.working, m_p.working - m_q.working};
    ApplyLayer(k2, difference);
    m_function.working = difference.working;
}

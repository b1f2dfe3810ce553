// MDifferentiationChainRuleTrigGenerator: derivatives of trigonometric functions of small polynomials,
// by the chain rule once or twice, alone or with the product or the quotient rule.
#pragma once

#include "MChainDerivativeGenerator.h"

#include "CRuntimeClass.h"

// Each question shows y = G or f(x) = G: a trigonometric function of a one-term polynomial, or, with the
// chain rule twice, two nested trigonometric functions or a trigonometric function with a square or
// cube, or a square or cube root, on either side; the answer is G' in radians, unsimplified,
// simplified or both, and the wrong choices are the engine's wrong-rule derivatives.
class MDifferentiationChainRuleTrigGenerator : public MChainDerivativeGenerator
{
    DECLARE_SERIAL(MDifferentiationChainRuleTrigGenerator)

public:
    enum Field {
        ChainRuleField = FirstOwnField,
        NoAdditionalRulesField,
        ProductRuleField,
        QuotientRuleField,
        SineField,
        CosineField,
        TangentField,
        CosecantField,
        SecantField,
        CotangentField,
        PositiveIntegerExponentsField,
        RootsField
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationChainRuleTrigGenerator();

    // The latest question's outer kinds (T2 is 0 with the chain rule once) and their numbers.
    int LastKind(int i) const { return m_kinds[i & 1]; }
    int LastNumber(int i) const { return m_numbers[i & 1]; }
    const MTwoCopies& LastP() const { return m_p; }
    const MTwoCopies& LastQ() const { return m_q; }

protected:
    bool DrawFunction() override;

private:
    MTwoCopies m_p;
    MTwoCopies m_q;
    int m_kinds[2] = {6, 0};
    int m_numbers[2] = {2, 3};
};

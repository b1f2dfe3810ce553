// MDifferentiationChainRuleGenerator: derivatives of powers and roots of two-term polynomials, once or
// twice nested, alone or with the product or the quotient rule.
#pragma once

#include "MChainDerivativeGenerator.h"

#include "CRuntimeClass.h"

// Each question shows y = G or f(x) = G, G one or two outer functions (a power n or -n, a power 1/n, or
// an n-th root, n from 2 to 5, the two numbers different) around polynomials c·x^e + c0 that are their
// own factored forms, of different degrees; the answer is G', unsimplified, simplified or both, and the
// wrong choices are the engine's wrong-rule derivatives in the chain rule's order.
class MDifferentiationChainRuleGenerator : public MChainDerivativeGenerator
{
    DECLARE_SERIAL(MDifferentiationChainRuleGenerator)

public:
    // Field numbers after the common ones, in memory (and record) order.
    enum Field {
        PositiveIntegerExponentsField = FirstOwnField,
        NegativeIntegerExponentsField,
        RationalExponentsField,
        RootsField,
        ChainRuleField,
        NoAdditionalRulesField,
        ProductRuleField,
        QuotientRuleField
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationChainRuleGenerator();

    // The latest question's two polynomials and its outer numbers.
    const MTwoCopies& LastP() const { return m_p; }
    const MTwoCopies& LastQ() const { return m_q; }
    int LastNumber(int i) const { return m_numbers[i & 1]; }

protected:
    bool DrawFunction() override;

private:
    MTwoCopies m_p;
    MTwoCopies m_q;
    int m_numbers[2] = {2, 3};
};

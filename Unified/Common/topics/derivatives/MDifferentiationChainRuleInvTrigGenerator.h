// MDifferentiationChainRuleInvTrigGenerator: derivatives of inverse trigonometric functions of small
// polynomials, alone or with a power or a root on either side.
#pragma once

#include "MChainDerivativeGenerator.h"

#include "CRuntimeClass.h"

// Each question shows y = G or f(x) = G: an inverse trigonometric function of c·v^k, or, with the chain
// rule twice, one of arc(Q)^n, the root of arc(Q), arc(Q^n), arc of the root of Q or two nested inverse
// functions; the answer is G', unsimplified, simplified (products multiplied out, fractional powers as
// radicals) or both, and the wrong choices are the engine's wrong-rule derivatives from 301 on.
class MDifferentiationChainRuleInvTrigGenerator : public MChainDerivativeGenerator
{
    DECLARE_SERIAL(MDifferentiationChainRuleInvTrigGenerator)

public:
    enum Field {
        ChainRuleField = FirstOwnField,
        InverseSineField,
        InverseCosineField,
        InverseTangentField,
        InverseCosecantField,
        InverseSecantField,
        InverseCotangentField,
        PositiveIntegerExponentsField,
        RootsField
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationChainRuleInvTrigGenerator();

    // The latest question's layers (K2 is 0 with the chain rule once), their numbers and the polynomial.
    int LastKind(int i) const { return m_kinds[i & 1]; }
    int LastNumber(int i) const { return m_numbers[i & 1]; }
    const MTwoCopies& LastQ() const { return m_q; }

protected:
    bool DrawFunction() override;

private:
    MTwoCopies m_q;
    int m_kinds[2] = {16, 0};
    int m_numbers[2] = {2, 3};
};

// MLogExpDerivativeGenerator: the question set of the logarithm and exponential derivative topics, with
// base e or with integer bases: the strategy, the layers and the function of a question.
#pragma once

#include "MChainDerivativeGenerator.h"

// Each question shows y = G or f(x) = G built from logarithms and exponentials of small polynomials,
// nested once with another layer (a power, a root, a trigonometric function or another logarithm or
// exponential), alone or with a product or a quotient, or written so that the rules of logarithms or
// of exponents come first (the working copy is then the expanded form). The answer is G' in radians,
// unsimplified, simplified or both; the wrong choices are the engine's wrong-rule derivatives.
class MLogExpDerivativeGenerator : public MChainDerivativeGenerator
{
public:
    enum Field {
        StrategyField = FirstOwnField,
        NoAdditionalRulesField,
        ProductRuleField,
        QuotientRuleField,
        LogarithmsField,
        ExponentialsField,
        PositiveIntegerExponentsField,
        RootsField,
        TrigFunctionsField,
        BaseSizeField  // the other-base topic's only; stored after the exponent size
    };
    enum Strategy { ChainOnce = 0, ChainTwice = 1, RulesOfLogarithms = 2, RulesOfExponents = 3 };
    // The layers, by index.
    enum Layer { LogarithmLayer = 0, ExponentialLayer, PowerLayer, RootLayer, TrigLayer, NoLayer };

    // The common fields and the strategy's nine, with the base size when otherBase.
    static MTopicFieldTable LogExpFields(const char* topic, bool otherBase);

    // The latest question's layers (NoLayer for none), their numbers and bases, its strategy, additional
    // rule and constant added (0 for none), and its two polynomials.
    int LastLayer(int i) const { return m_layers[i & 1]; }
    int LastKind(int i) const { return m_kinds[i & 1]; }
    int LastNumber(int i) const { return m_numbers[i & 1]; }
    int LastBase(int i) const { return m_bases[i & 1]; }
    int LastStrategy() const { return m_strategy; }
    MAdditionalRule LastRule() const { return m_rule; }
    int LastShift() const { return m_shift; }
    const MTwoCopies& LastP() const { return m_p; }
    const MTwoCopies& LastQ() const { return m_q; }

protected:
    MLogExpDerivativeGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* description,
                               bool otherBase);

    // B; never below 2.
    int BaseSize() const;
    bool DrawFunction() override;

private:
    // The engine's kind of a layer index (a trigonometric function drawn among the six).
    int KindOf(int layer) const;
    // Q drawn against P; with the rules of exponents also until P - Q keeps its factored form.
    bool DrawQ(const MInnerPolynomialShape& shape);
    // The function of the strategy from the layers, P and Q.
    void Assemble();

    bool m_otherBase;
    MTwoCopies m_p;
    MTwoCopies m_q;
    int m_strategy = 0;
    MAdditionalRule m_rule = MAdditionalRule::None;
    int m_layers[2] = {LogarithmLayer, NoLayer};
    int m_kinds[2] = {12, 0};
    int m_numbers[2] = {2, 3};
    int m_bases[2] = {2, 2};
    int m_shift = 0;
};

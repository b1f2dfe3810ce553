// MDifferentiationQuotientRuleGenerator: derivatives of quotients of short sums by the quotient rule.
#pragma once

#include "MDifferentiationProductRuleGenerator.h"

// Each question shows N/Q, a numerator of one to three terms over a constant plus one term; the answer
// is (Q·N' - N·Q')/Q², unsimplified, simplified or both, and the wrong choices are the typical slips
// of the quotient rule. The record, the form, the answer rows and the order of the wrong choices are
// the product rule's.
class MDifferentiationQuotientRuleGenerator : public MDifferentiationProductRuleGenerator
{
    DECLARE_SERIAL(MDifferentiationQuotientRuleGenerator)

public:
    // The fourth field counts the numerator's terms.
    static constexpr int TermsDividedField = TermsField;

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MDifferentiationQuotientRuleGenerator();

    CString BuildDirections() override;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // (Q·N' - N·Q') / N²: the numerator squared below.
    MExpression FirstSlip() const override;
    MExpression LaterSlip() const override;
    // A quotient's parts are tidied apart, then the quotient, then its new parts are ordered; a wrong
    // derivative's parts are ordered before the coefficient pass too.
    MExpression SimplifiedForm(const MExpression& d, bool wrong) const override;

private:
    // The numerator of s - 2 terms, ordered by degree and led by a positive coefficient, and its
    // terms; false when the draws ran out.
    bool DrawNumerator(MExpression* terms, int& count);
    // A constant sharing no factor with the numerator's terms plus one term; false when the draws ran
    // out.
    bool DrawDenominator(const MExpression* numeratorTerms, int count);
    // Q·N' - N·Q'.
    MExpression RuleNumerator() const;
};

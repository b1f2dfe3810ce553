// MDifferentiationQuotientRuleGenerator: derivatives of quotients of short sums by the quotient rule.
#pragma once

#include "MDifferentiationProductRuleGenerator.h"

// Each question shows N/Q, a numerator of one to three terms over a constant plus one term; the answer
// is (Q·N' - N·Q')/Q², unsimplified, simplified or both, and the wrong choices are the typical slips
// of the quotient rule. The record, the form and the answer rows are the product rule's.
class MDifferentiationQuotientRuleGenerator : public MDifferentiationProductRuleGenerator
{
    DECLARE_SERIAL(MDifferentiationQuotientRuleGenerator)

public:
    // The fourth field counts the numerator's terms.
    static constexpr int TermsDividedField = TermsField;

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* Title();

    MDifferentiationQuotientRuleGenerator();

    CString BuildDirections() override;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The wrong derivatives by attempt: 1 the numerator squared below, 2 to 24 the other slips at
    // random, 25 and 26 the parts' derivatives, then random integers.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The numerator of s - 2 terms, ordered by degree and led by a positive coefficient, and its
    // terms; false when the draws ran out.
    bool DrawNumerator(MExpression* terms, int& count);
    // A constant sharing no factor with the numerator's terms plus one term; false when the draws ran
    // out.
    bool DrawDenominator(const MExpression* numeratorTerms, int count);
    // The simplified form of a derivative; sortFirst orders the parts' terms before the coefficient
    // pass, as the wrong choices do.
    static MExpression Simplified(const MExpression& d, bool sortFirst);

    MExpression m_n, m_q, m_dn, m_dq;
};

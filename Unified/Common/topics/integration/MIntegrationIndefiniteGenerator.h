// MIntegrationIndefiniteGenerator: antiderivatives of sums of one to three power terms.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The answer is drawn first, term by term, and differentiated into the integrand, which may be shown
// factored so that it must be multiplied out first; the wrong choices are the engine's wrong-rule
// derivatives of the answer (codes 301 to 399).
class MIntegrationIndefiniteGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndefiniteGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        NumTermsField,
        VaryLettersField,
        PositiveField,
        NegativeField,
        RadicalField,
        RationalField,
        DenominatorField,
        RewritingField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MIntegrationIndefiniteGenerator();

    // The integrand of the latest question as the sum of its terms, before any rewriting.
    const MExpression& LastExpandedIntegrand() const { return m_expanded; }
    // Whether the latest question shows its integrand rewritten (factored).
    bool LastRewritten() const { return m_rewritten; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // The answer under the wrong-rule code counter, 301 to 399.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    // One attempt at the terms: the answer X and the integrand Y as sums; the number of terms, 0 when
    // the engine could not differentiate one.
    int DrawTerms(const MExpression& x, int wanted, MExpression& answer, MExpression& integrand,
                  bool& fractional) const;

    MExpression m_answer;
    MExpression m_expanded;
    bool m_rewritten = false;
};

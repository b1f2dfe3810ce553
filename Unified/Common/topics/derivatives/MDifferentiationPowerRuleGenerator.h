// MDifferentiationPowerRuleGenerator: derivatives of sums of one to three power terms.
#pragma once

#include "MTopicGenerator.h"
#include "TopicRows.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// Each question shows y = f or f(x) = f, f a sum of power terms of distinct degrees with the exponent
// and coefficient kinds the options allow; the answer is f', unsimplified, simplified or both, and the
// wrong choices are the engine's wrong-rule derivatives of f (codes 301 to 399).
class MDifferentiationPowerRuleGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationPowerRuleGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        CoefficientSizeField,
        ExponentSizeField,
        NumTermsField,
        NotationField,
        AnswersField,
        VaryLettersField,
        ExpPositiveField,
        ExpNegativeField,
        ExpRadicalField,
        ExpRationalField,
        ExpDenominatorField,
        ExpZeroField,
        ExpConstantField,
        CoefIntegerField,
        CoefRationalField,
        CoefIrrationalField,
        CoefConstantField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MDifferentiationPowerRuleGenerator();

    CString BuildDirections() override;

    // The function of the latest question.
    const MExpression& LastFunction() const { return m_function; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The derivative under the wrong-rule code counter, 301 to 399.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The answer rows of the derivative d in the answer form in force.
    MMathList AnswerRows(const MExpression& d, MSecondRow rule) const;
    // The sum of power terms, at most three of distinct degrees.
    MExpression DrawFunction() const;

    bool m_functionNotation = false;
    MExpression m_variable;
    CString m_letter;
    MExpression m_function;
};

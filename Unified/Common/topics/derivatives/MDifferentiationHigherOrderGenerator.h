// MDifferentiationHigherOrderGenerator: second, third and fourth derivatives of sums of power terms.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// Each question shows y = f or f(x) = f, f a sum of one to three power terms of distinct degrees, and
// asks for its derivative of order 2, 3 or 4; the answer is that derivative, and the wrong choices are
// f differentiated two to four times under the engine's wrong-rule codes (301 to 399).
class MDifferentiationHigherOrderGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationHigherOrderGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        CoefficientSizeField,
        ExponentSizeField,
        NumTermsField,
        DerivativeOrderField,
        NotationField,
        VaryLettersField,
        OtherExponentsField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MDifferentiationHigherOrderGenerator();

    CString BuildDirections() override;

    // The function and the order of the latest question.
    const MExpression& LastFunction() const { return m_function; }
    int LastOrder() const { return m_order; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // f differentiated two to four times under the counter's wrong-rule code, 301 to 399.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The sum of power terms of distinct degrees; false when the draws ran out.
    bool DrawFunction();
    // An order as the option asks: 2, 3 or 4, or one of them at random for "Any".
    int DrawOrder() const;
    // f differentiated `steps` times under the code, in the answer's form; false when the engine could
    // not differentiate it.
    bool Derivative(int steps, int wrongRule, MExpression& d) const;
    // The equation of the question's order with d.
    MMathList AnswerRow(const MExpression& d) const;

    bool m_functionNotation = false;
    MExpression m_variable;
    CString m_letter;
    int m_order = 2;
    MExpression m_function;
};

// MDifferentiationDefinitionGenerator: derivatives of simple functions found by the definition of the
// derivative.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// Each question shows y = f or f(x) = f, f linear, a quadratic, the square root of a linear function
// or a constant over a linear function, as the options allow; the answer is the derivative equation,
// and the wrong choices are the engine's wrong-rule derivatives of f (codes 301 to 399).
class MDifferentiationDefinitionGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationDefinitionGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NotationField,
        VaryLettersField,
        LinearField,
        SquareField,
        FullQuadraticField,
        SquareRootField,
        RationalField
    };
    // The function kinds, as the kind flags list them.
    enum FunctionKind { Linear, Square, FullQuadratic, SquareRoot, Rational };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MDifferentiationDefinitionGenerator();

    CString BuildDirections() override;

    // The function and its kind of the latest question.
    const MExpression& LastFunction() const { return m_function; }
    int LastKind() const { return m_kind; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The derivative under the wrong-rule code counter, 301 to 399.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // f of the kind; false when the rational draw found no quotient within its bound.
    bool DrawFunction(int kind);
    // f differentiated with the wrong-rule code and written as the answer shows it; false when the
    // engine could not differentiate it.
    bool Derivative(int wrongRule, MExpression& d) const;
    // The derivative equation of d.
    MMathList AnswerRow(const MExpression& d) const;

    bool m_functionNotation = false;
    MExpression m_variable;
    CString m_letter;
    int m_kind = Linear;
    MExpression m_function;
};

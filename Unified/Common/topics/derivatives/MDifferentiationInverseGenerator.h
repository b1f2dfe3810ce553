// MDifferentiationInverseGenerator: the derivative of the inverse of a function, in general or at a value.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// Each question shows f(x) (c1·x^n + c0, a root of c1·x + c0, or c2·x^m + c1·x + c0 whose inverse has no
// formula) and asks for (f^-1)'(x) or (f^-1)'(a). The answer is the derivative of the inverse written
// out, or 1/f'(y) with y = f^-1(x) where the inverse has no formula. Wrong choices differentiate the
// inverse with one planted mistake.
class MDifferentiationInverseGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationInverseGenerator)

public:
    enum Field { QuestionTypeField, NumberSizeField, FunctionKindField, DirectionsKindField, FindAtValueField };
    // The function shapes: c1·x + c0, c1·x³ + c0, cube root of c1·x + c0, c1·x² + c0 (x >= 0), square
    // root of c1·x + c0, and c2·x^m + c1·x + c0 (m = 3, 5 or 7, c1 and c2 positive).
    enum Shape { Linear, Cubic, CubeRoot, Square, SquareRoot, NotSolvable };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationInverseGenerator();

    CString BuildDirections() override;

    // The shape drawn for the next question from the function-kind option.
    int PickFunctionKind() const;

    // The latest question: its shape, f, the inverse used (f itself for NotSolvable), the value a and,
    // for NotSolvable, k with f(k) = a.
    int LastShape() const { return m_shape; }
    const MExpression& LastFunction() const { return m_f; }
    const MExpression& LastInverse() const { return m_g; }
    const MExpression& LastValue() const { return m_a; }
    const MExpression& LastPreimage() const { return m_k; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The derivative of the inverse from g with the mistake mode (0: none): for NotSolvable 1/f'(y).
    MExpression InverseDerivative(int mode) const;
    // The answer row for the derivative d (in general) or its value at a.
    MMathList AnswerRow(const MExpression& d, bool& valid) const;

    int m_shape = Linear;
    MExpression m_x;
    MExpression m_f;
    MExpression m_g;
    MExpression m_a;
    MExpression m_k;
};

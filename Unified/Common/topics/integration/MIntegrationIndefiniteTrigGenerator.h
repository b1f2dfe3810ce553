// MIntegrationIndefiniteTrigGenerator: antiderivatives of multiples of ten trigonometric integrands.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The integral of a times one of six integrands whose antiderivative is a trigonometric function or of
// four whose antiderivative is a logarithm, directly or in a form that needs an identity first; the
// wrong choices are a times other antiderivatives of the family.
class MIntegrationIndefiniteTrigGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndefiniteTrigGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        VaryLettersField,
        IdentityField,
        CosField,
        SinField,
        SecSquaredField,
        CscCotField,
        SecTanField,
        CscSquaredField,
        TanField,
        CotField,
        SecField,
        CscField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();
    // The antiderivative shape of a function of the table (0 sin x ... 9 ln|csc x − cot x|), times c.
    static MExpression AnswerShape(int function, const MExpression& c, const MExpression& x);
    // The integrand of a function of the table times a, direct or in its identity form.
    static MExpression Integrand(int function, const MExpression& a, const MExpression& x, bool identity);

    MIntegrationIndefiniteTrigGenerator();

    // The function (0 to 9), the coefficient and the form of the latest question.
    int LastFunction() const { return m_function; }
    int LastCoefficient() const { return m_a; }
    bool LastIdentity() const { return m_identity; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // a times a shape of the six basic rows, or of all ten when the question's function is advanced.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_x;
    int m_a = 1;
    int m_function = 0;
    bool m_identity = false;
};

// MIntegrationIndefiniteExpGenerator: antiderivatives by the logarithmic rule and of exponentials.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The integral of a·x^(−1), a/x, a·e^x or a·b^x, built as shown and never simplified; the wrong choices
// are the other answer shapes of the family with the question's a and b.
class MIntegrationIndefiniteExpGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndefiniteExpGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        VaryLettersField,
        NegativeOneField,
        QuotientField,
        BaseEField,
        OtherBaseField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MIntegrationIndefiniteExpGenerator();

    // The coefficient a, the other base b and the form (0 to 3) of the latest question.
    int LastCoefficient() const { return m_a; }
    int LastBase() const { return m_b; }
    int LastForm() const { return m_form; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // The chance cascade of the six answer shapes.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_x;
    int m_a = 1;
    int m_b = 2;
    int m_form = 0;
};

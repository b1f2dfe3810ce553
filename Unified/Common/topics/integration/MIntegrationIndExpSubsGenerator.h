// MIntegrationIndExpSubsGenerator: antiderivatives a·u'/u, a·u'·e^u and a·u'·b^u by substitution.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The integrand and its antiderivative are built side by side from u; the wrong choices are the other
// shapes of the family (ln, e^u, b^u), with or without the factor a.
class MIntegrationIndExpSubsGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndExpSubsGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        VaryLettersField,
        DuOverUField,
        BaseEField,
        OtherBaseField,
        PolynomialUField,
        TrigonometricUField,
        LogarithmicUField,
        ExponentialUField,
        ProvideUField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MIntegrationIndExpSubsGenerator();

    // The form (0 none ticked, 1 du/u, 2 base e, 3 other base), the kind of u, u, a and b of the latest
    // question.
    int LastForm() const { return m_form; }
    int LastKind() const { return m_kind; }
    const MExpression& LastU() const { return m_u; }
    int LastA() const { return m_a; }
    int LastBase() const { return m_b; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // The chance cascade over the six shapes.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_u;
    int m_form = 1;
    int m_kind = 0;
    int m_a = 1;
    int m_b = 2;
};

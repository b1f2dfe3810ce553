// MIntegrationIndefiniteTrigSubsGenerator: antiderivatives of a·u' times one of ten trigonometric
// integrands of u, by substitution.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The integrand is a·u'·T(u), written plainly or in sines and cosines when an identity is required;
// the wrong choices are a times other antiderivatives of the family, of u.
class MIntegrationIndefiniteTrigSubsGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndefiniteTrigSubsGenerator)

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
        CscField,
        PolynomialUField,
        TrigonometricUField,
        LogarithmicUField,
        ExponentialUField,
        ProvideUField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MIntegrationIndefiniteTrigSubsGenerator();

    // The integrand (0 cos ... 9 csc), the kind of u, u and the identity form of the latest question.
    int LastFunction() const { return m_function; }
    int LastKind() const { return m_kind; }
    const MExpression& LastU() const { return m_u; }
    bool LastIdentity() const { return m_identity; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // a times a shape of the six basic rows, or of all ten when the integrand is advanced.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_u;
    int m_a = 1;
    int m_function = 0;
    int m_kind = 0;
    bool m_identity = false;
};

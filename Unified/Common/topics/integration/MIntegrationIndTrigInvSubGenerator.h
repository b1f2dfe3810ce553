// MIntegrationIndTrigInvSubGenerator: antiderivatives that are inverse sines, tangents or secants of an
// inner function u.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The integrand du/√(a² − u²), du/(a² + u²) or du/(u·√(u² − a²)) is written out in the variable and
// the answer built beside it from the same rule; the wrong choices are the answers of any rule for
// other constants, of the same u.
class MIntegrationIndTrigInvSubGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndTrigInvSubGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        VaryLettersField,
        InverseSineField,
        InverseTangentField,
        InverseSecantField,
        PolynomialUField,
        TrigonometricUField,
        LogarithmicUField,
        ExponentialUField,
        ProvideUField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();
    // The integrand of a rule (0 inverse sine, 1 inverse tangent, 2 inverse secant) for the constant a,
    // of u with derivative du and square u2; a logarithmic u writes its du as the division by x.
    static MExpression RuleIntegrand(int kind, int a, const MExpression& u, const MExpression& du,
                                     const MExpression& u2, bool logarithmic, const MExpression& x);

    MIntegrationIndTrigInvSubGenerator();

    // The rule, the constant a, the kind of u, its trigonometric function (0 when none) and u of the
    // latest question.
    int LastRule() const { return m_rule; }
    int LastConstant() const { return m_a; }
    int LastKind() const { return m_kind; }
    int LastOuter() const { return m_outer; }
    const MExpression& LastU() const { return m_u; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // The answer of a random rule for a random constant.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_u;
    int m_rule = 0;
    int m_a = 1;
    int m_kind = 0;
    int m_outer = 0;
};

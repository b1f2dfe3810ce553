// MIntegrationIndefiniteTrigInverseGenerator: antiderivatives that are inverse sines, tangents or secants.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The integral of 1/√(a² − x²), 1/(a² + x²) or 1/(x·√(x² − a²)), built node by node and never
// simplified; the wrong choices are the answers of any of the three rules for other constants.
class MIntegrationIndefiniteTrigInverseGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationIndefiniteTrigInverseGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field { QuestionTypeField, NumberSizeField, VaryLettersField, InverseSineField, InverseTangentField,
                 InverseSecantField };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* Title();
    // The answer of a rule (0 inverse sine, 1 inverse tangent, 2 inverse secant) for the constant a,
    // of u: arcsin(u/a), (1/a)·arctan(u/a), (1/a)·arcsec(|u|/a), without the a's when a is 1.
    static MExpression RuleAnswer(int kind, int a, const MExpression& u);
    // The integrand of a rule for the constant a: 1/√(a² − x²), 1/(a² + x²), 1/(x·√(x² − a²)).
    static MExpression RuleIntegrand(int kind, int a, const MExpression& x);

    MIntegrationIndefiniteTrigInverseGenerator();

    // A question is its rule and its constant (the signature's hashes do not tell letters apart): the
    // enabled rules times N.
    int DistinctQuestionBound() const override;

    // The rule (0 to 2) and the constant a of the latest question.
    int LastKind() const { return m_kind; }
    int LastConstant() const { return m_a; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    // The answer of a random rule for a random constant.
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_x;
    int m_kind = 0;
    int m_a = 1;
};

// MIntegrationDefiniteSubsGenerator: definite integrals by a substitution u with changed limits.
#pragma once

#include "MIntegrationDefiniteGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// What the latest question of the topic was made of.
struct MDefiniteSubsWork
{
    MExpression x;       // the variable
    int B = 1;           // the constant factor
    bool reciprocal = false;  // B·u'/u^(n+1) rather than B·u'·u^(n-1)
    int n = 1;
    MExpression u, du;   // the inner function and its derivative
    MExpression F, f, g; // the antiderivative, the integrand in x, the integrand in u
    MExpression a, b;    // the limits in x
    MExpression ua, ub;  // the limits in u
    MExpression V;       // F from a to b
    double v = 0;
};

// The integral of B·u'·u^(n-1) or B·u'/u^(n+1) from a to b, built with its antiderivative; the answer
// is the integral in u with the limits u(a) and u(b), or its exact value. Wrong integrals have their
// limits moved and are refused when their value is the answer's or an earlier choice's.
class MIntegrationDefiniteSubsGenerator : public MIntegrationDefiniteGenerator
{
    DECLARE_SERIAL(MIntegrationDefiniteSubsGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field { QuestionTypeField, VaryLettersField, InstructionsField, AllowOddField, ProvideUField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The exact value's numerator and denominator in lowest terms, read off its number: false when no
    // denominator up to 1000 makes it whole.
    static bool ReducedFraction(double value, long& numerator, long& denominator);

    MIntegrationDefiniteSubsGenerator();

    CString BuildDirections() override;
    const MDefiniteSubsWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // One attempt at the integrand, the limits and the value; false when it fails the size tests.
    bool Attempt(MDefiniteSubsWork& work) const;
    // The integral of g in u between the limits, with the substitution after it unless u is provided.
    MMathList IntegralInU(const MExpression& lower, const MExpression& upper) const;

    MDefiniteSubsWork m_work;
    std::vector<double> m_values;  // the values of the choices offered so far
};

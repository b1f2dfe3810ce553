// MIntegrationUSubstitutionGenerator: antiderivatives u^n·u' (or rearranged) that the power rule solves
// after a substitution.
#pragma once

#include "MIntegrationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// The problem catalogue (BuildProblem) makes the integrand and its antiderivative from u by exponent
// kind and substitution mode; the wrong answers are the same family's answers from fresh draws, and
// after 26 of them multiples k·x.
class MIntegrationUSubstitutionGenerator : public MIntegrationGenerator
{
    DECLARE_SERIAL(MIntegrationUSubstitutionGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        VaryLettersField,
        PositiveField,
        NegativeField,
        RadicalField,
        RationalField,
        DenominatorField,
        SubstitutionField,
        PolynomialUField,
        TrigonometricUField,
        LogarithmicUField,
        ExponentialUField,
        ProvideUField
    };

    static const MTopicFieldTable& Fields();
    // The set's description.
    static const char* TitleText();

    MIntegrationUSubstitutionGenerator();

    // Exponent kind 1 positive integer, 2 negative integer, 3 positive integer in a denominator,
    // 4 rational, 5 rational in radical form; mode 0 straightforward, 1 a constant multiple to account
    // for, 2 u = a·x + b to solve for x. The integrand and F (entering as u) for variant 0, a wrong F
    // of the same family from fresh draws for any other; false for a kind outside 1..5.
    bool BuildProblem(int exponentKind, int mode, int kindOfU, int a, int b, MExpression& integrand,
                      MExpression& answer, const MExpression& x, const MExpression& u, const MExpression& du,
                      int variant) const;

    // The exponent kind, mode, kind of u, u (as the question shows it) and a, b of the latest question.
    int LastExponentKind() const { return m_exponentKind; }
    int LastMode() const { return m_mode; }
    int LastKind() const { return m_kind; }
    const MExpression& LastU() const { return m_u; }
    int LastA() const { return m_a; }
    int LastB() const { return m_b; }

protected:
    bool MakeIntegral(MIntegrationWork& work) override;
    bool WrongAntiderivative(int counter, MExpression& wrong) override;

private:
    MExpression m_x;
    MExpression m_u;
    MExpression m_du;
    int m_exponentKind = 1;
    int m_mode = 0;
    int m_kind = 0;
    int m_a = 1;
    int m_b = 1;
};

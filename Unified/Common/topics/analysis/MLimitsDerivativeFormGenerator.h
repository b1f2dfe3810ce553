// MLimitsDerivativeFormGenerator: limits of difference quotients, (c·g(a + h) - c·g(a))/h as h
// approaches 0, whose value is the derivative c·g'(a).
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

struct MTopicFieldTable;

// One family of g per question (powers, roots, trigonometric, ln); the multiplier and the point are
// drawn again until the value is not 0 and small, within the redraw bound. Wrong choices move the
// value's constants, and are small integers once fifty candidates in a row fell outside (-4, 4].
class MLimitsDerivativeFormGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MLimitsDerivativeFormGenerator)

public:
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        MultiplierRangeField,
        BlankGraphField,
        FunctionGraphField,
        PolynomialField,
        QuarticQuinticField,
        RootField,
        LnField,
        TrigField,
        ObscureField
    };
    // The families by the index the kind picker gives.
    enum Family { PolynomialFamily, RootFamily, TrigFamily, LnFamily, QuarticQuinticFamily };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MLimitsDerivativeFormGenerator();

    CString BuildDirections() override;

    // What the question made last was built from.
    const MExpression& Variable() const { return m_variable; }
    const MExpression& LastQuotient() const { return m_quotient; }
    const MExpression& LastG() const { return m_g; }
    const MExpression& LastPoint() const { return m_point; }
    const MExpression& LastAnswer() const { return m_answer; }
    int LastMultiplier() const { return m_multiplier; }
    int LastFamily() const { return m_family; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // One attempt: c, a and g, the quotient and its value; false when it is not accepted.
    bool Attempt();
    // The point of a power family: a non-zero integer halved or thirded until it is no integer.
    MExpression DrawFractionPoint() const;

    MExpression m_variable;
    CString m_name;
    int m_family = PolynomialFamily;
    int m_multiplier = 1;
    MExpression m_g;
    MExpression m_point;
    MExpression m_quotient;
    MExpression m_answer;
    int m_candidates = 0;
    bool m_smallIntegers = false;
};

// MIntegrationSecondTheoremGenerator: the derivative of an accumulation function F(x), the integral of
// f(t) dt from a constant or from x up to x or an expression in x.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MExpression.h"

struct MTopicFieldTable;

// An integrand of one of the topic's kinds, with the numbers it was drawn from.
struct MSecondTheoremIntegrand
{
    MExpression f;
    MExpression a;  // the asymptote (kinds 4, 11, 14) or the shift (kind 16); 0 otherwise
    int c = 1;      // the trigonometric coefficient (kind 6)
    int s = 0;      // the trigonometric sub-kind (kind 6): the derivative of c·sin, c·cos, c·tan, c·csc, c·sec, c·cot
};

// What the latest question of the topic was made of.
struct MSecondTheoremWork
{
    int kind = 18;
    int requirement = 0;   // 0 x as the upper bound, 1 an expression g(x), 2 from x to g(x)
    MSecondTheoremIntegrand integrand;
    MExpression low, up;   // the constants the bounds are drawn from; up is never shown
    MExpression lower;     // the lower bound: low, or x
    MExpression g, gPrime; // the upper bound and its derivative
    MExpression hPrime;    // the lower bound's derivative (requirement 2)
    MExpression B;         // f(h(x))·h′(x) (requirement 2)
    MExpression value;     // the answer's value
};

// The answer is f(g(x))·g′(x), minus f(x) when the lower bound is x; wrong answers come from other
// integrands of the same kind with the same bounds.
class MIntegrationSecondTheoremGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MIntegrationSecondTheoremGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field { QuestionTypeField, RequirementField, LinearField, QuadraticField, CubicField, RationalField,
                 RationalExponentField, TrigField, ExponentialField, NotationField, GraphField };
    // The kinds the picker draws among (the others are never enabled).
    enum Kind { QuadraticKind = 0, CubicKind = 1, RationalPowerKind = 4, RootKind = 5, TrigKind = 6,
                ReciprocalKind = 11, ExponentialKind = 12, ShiftedRootKind = 13, ShiftedRationalKind = 14,
                ShiftedExponentialKind = 16, LinearKind = 18, KindCount = 19 };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MIntegrationSecondTheoremGenerator();

    CString BuildDirections() override;
    // The kind's integrand in the variable, with its numbers in out.
    static void BuildIntegrand(int kind, const MExpression& t, MSecondTheoremIntegrand& out);
    const MSecondTheoremWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // Candidate constants of the kind's rule until f fits the window at both; false when none fitted
    // within the bound (the caller then draws another integrand, or gives up).
    bool DrawBounds(MSecondTheoremWork& work) const;
    // g(x), the lower bound and the derivatives of both.
    static void DrawVariableBounds(MSecondTheoremWork& work, const MExpression& x);
    // f(g(x))·g′(x), minus B for requirement 2, simplified as the kind's answers are.
    MExpression AnswerValue(const MExpression& f) const;
    // The answer row of a value: dF/dx or F′(x), " = " and the value.
    MMathList AnswerRow(const MExpression& value) const;
    // The integrand's graph on its own plane, as the question's second row.
    MMathList GraphRow(const MExpression& f) const;

    MSecondTheoremWork m_work;
};

// MIntegrationAreaUnderCurveGenerator: the area between y = f(x) and the x-axis over an interval on
// which f keeps its sign, as the set-up integral, its value or both.
#pragma once

#include "MIntegrationAccumulationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"

// What the latest question was made of.
struct MAreaUnderCurveWork
{
    int kind = 0;         // 0 quadratic, 4 k/x², 5 k√x, 6 trigonometric, 7 k/x
    int subKind = 0;      // the trigonometric family, 0 to 9
    MExpression x;        // the variable
    MExpression f, F;     // the curve and its antiderivative
    MExpression a, b;     // the interval
    MExpression area;     // exact
    double value = 0;     // its number
};

class MIntegrationAreaUnderCurveGenerator : public MIntegrationAccumulationGenerator
{
    DECLARE_SERIAL(MIntegrationAreaUnderCurveGenerator)

public:
    enum Field { QuestionTypeField, FindField, FunctionKindField, BlankGraphField, FunctionGraphField };
    enum Kind { QuadraticKind = 0, ReciprocalSquareKind = 4, SquareRootKind = 5, TrigonometricKind = 6,
                ReciprocalKind = 7 };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    // The number of real roots of expression = 0 strictly between a and b, listed ascending; -1 when a
    // root (wherever it lies) holds a root or a quotient, when a listed root's point on the curve leaves
    // the window |x|, |y| < 7.1, or when the roots cannot be found.
    static int RootsInsideInterval(const MExpression& expression, const MExpression& curve, const MExpression& a,
                                   const MExpression& b, MMathList& roots);
    // f and F of the kind (and trigonometric sub-kind) in the variable.
    static void RandomIntegrandOfKind(int kind, const MExpression& x, MExpression& f, MExpression& F, int subKind);
    // a < b for the kind: integers, or special angles on which the trigonometric family keeps f >= 0.
    static void RandomIntervalForKind(int kind, MExpression& a, MExpression& b, int subKind);

    MIntegrationAreaUnderCurveGenerator();

    CString BuildDirections() override;
    const MAreaUnderCurveWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    MAreaUnderCurveWork m_work;
    MMathList m_integralRow;  // the answer's set-up row
};

// MLimitsAtKinksJumpsGenerator: one-sided and two-sided limits where a function jumps or has a corner.
#pragma once

#include "MLimitsGenerator.h"

#include "CRuntimeClass.h"
#include "MPiecewiseFunction.h"

struct MTopicFieldTable;

// Absolute-value, greatest-integer, two-piece and exponential functions; a two-sided limit at a jump
// does not exist.
class MLimitsAtKinksJumpsGenerator : public MLimitsGenerator
{
    DECLARE_SERIAL(MLimitsAtKinksJumpsGenerator)

public:
    // Field numbers, in memory order.
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        XValueRangeField,
        IncludeFractionsField,
        BlankGraphField,
        FunctionGraphField,
        LimitSidesField,
        DiscontinuityKindField,
        AbsoluteValueField,
        GreatestIntegerField,
        PiecewiseField,
        ExponentialField
    };
    // The kinds of function, as the question routine numbers them.
    enum Kind { KindAbsoluteValue, KindGreatestInteger, KindPiecewise, KindExponential };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MLimitsAtKinksJumpsGenerator();

    // The kind of the latest question.
    Kind LastKind() const { return m_kind; }
    const MPiecewiseFunction& LastPiecewise() const { return m_piecewise; }

protected:
    bool MakeBody(MLimitsWork& work) override;
    bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) override;
    void DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph) override;

private:
    bool ExponentialFunction(MLimitsWork& work, const MExpression& a, MExpression& left, MExpression& right);
    bool GreatestIntegerFunction(MLimitsWork& work, const MExpression& a, MExpression& left, MExpression& right);
    bool PiecewiseFunction(MLimitsWork& work, MExpression& a, MExpression& left, MExpression& right);
    bool AbsoluteValueFunction(MLimitsWork& work, const MExpression& a);

    Kind m_kind;
    MPiecewiseFunction m_piecewise;
};

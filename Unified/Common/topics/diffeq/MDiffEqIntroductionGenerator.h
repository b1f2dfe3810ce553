// MDiffEqIntroductionGenerator: first-order equations dy/dx = f(x), solved in general or through an
// initial condition.
#pragma once

#include "MDiffEqGenerator.h"

#include "CRuntimeClass.h"
#include "IntervalBounds.h"
#include "MExpression.h"

struct MTopicFieldTable;

// Each question is built backwards: a solution G(x) + C of one of six families is drawn first and the
// equation is its derivative. The wrong choices are the answers of further problems of the same
// family; one that also solves the question is refused.
class MDiffEqIntroductionGenerator : public MDiffEqGenerator
{
    DECLARE_SERIAL(MDiffEqIntroductionGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field {
        QuestionTypeField,
        NumberSizeField,
        IntervalField,
        NotationField,
        VaryLettersField,
        BlankGraphField,
        SlopeFieldField,
        SolutionCurveField,
        ShowExcludedField,
        SolutionKindField,
        LinearField,
        RationalField,
        RationalSubstitutionField,
        TrigField
    };
    // The families of solutions, by code.
    enum Family { Quadratic = 100, Logarithm = 101, Power = 102, ShiftedLogarithm = 103, ShiftedPower = 104,
                  Trigonometric = 105 };

    // One problem: its solution in general form and on the branch of its initial point.
    struct Problem
    {
        int family = Quadratic;
        MExpression general;        // G, with the symbol C
        MExpression branch;         // B: the general solution on the initial point's side
        MExpression otherBranch;    // B2 of the logarithm families, else empty
        MExpression k;              // the value of C
        MExpression x0;
        MExpression y0;
        MExpression lower;          // domain bounds, the infinity symbol when unbounded
        MExpression upper;
        MExpression particular;     // P = B with C = k
        MExpression otherParticular;
        IntervalBounds domain;      // on -5 .. 5
        IntervalBounds excluded;
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffEqIntroductionGenerator();

    CString BuildDirections() override;

    // What the latest question was made of.
    const Problem& LastProblem() const { return m_problem; }
    const MExpression& RightSide() const { return m_rightSide; }
    const MExpression& Variable() const { return m_variable; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The answer of a new problem of the question's family; none when it solves the question too.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    int DrawFamily() const;
    // A problem of the family that passes the checks; false when the redraws ran out.
    bool DrawProblem(int family, Problem& problem) const;
    void BuildFamily(Problem& problem) const;
    MMathList AnswerList(const Problem& problem) const;
    // Whether the problem's answer also answers the question.
    bool SolvesQuestion(const Problem& problem) const;
    // The plane and its overlay (a blank graph).
    void BuildGraphs(MExpQuestion& question) const;

    bool m_lagrange = false;
    MExpression m_variable;
    MExpression m_dependent;   // y, or f in prime notation
    MExpression m_rightSide;
    Problem m_problem;
};

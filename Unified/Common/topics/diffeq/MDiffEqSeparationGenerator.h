// MDiffEqSeparationGenerator: separable equations dy/dx = f(x, y), solved in general or through an
// initial condition, from 38 families of solutions.
#pragma once

#include "MDiffEqGenerator.h"

#include "CRuntimeClass.h"
#include "IntervalBounds.h"
#include "MExpression.h"
#include "MMathList.h"

#include <vector>

struct MTopicFieldTable;

// Each question is built backwards: an implicit solution G(y) = F(x) + C of a family is drawn first,
// with its explicit form y = D (and the other sign branch D2 where there is one), and the equation
// comes from implicit differentiation. The wrong choices are the answers of further problems; one
// that also solves the question is refused. The table of the same record layout as the introduction
// gives its last values meanings of their own.
class MDiffEqSeparationGenerator : public MDiffEqGenerator
{
    DECLARE_SERIAL(MDiffEqSeparationGenerator)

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
        IncludeImplicitField,
        AllowSimilarField,
        SolutionKindField,
        DomainField,
        AbsOrSquareField
    };

    // One problem of a family: the implicit and explicit solutions with C, the values of the initial
    // condition, and what the answer and the graph are made of.
    struct Problem
    {
        int family = 100;
        MExpression implicitLeft;    // G(y)
        MExpression implicitRight;   // F(x) + C
        MExpression solution;        // D
        MExpression otherBranch;     // D2 of the two-branch families
        MExpression cValue;          // the value of the explicit C
        MExpression x0;
        MExpression y0;
        MExpression implicitC;       // the implicit constant for the initial condition
        MExpression q;               // the family's coefficient
        MExpression lower;           // domain ends, written with C; the infinity symbol when unbounded
        MExpression upper;
        double yLow = -5.0;
        double yHigh = 5.0;
        MMathList conditions;        // shown after the equation
        bool bounded = false;        // an inverse trigonometric solution: y labelled in pi
        bool secondBranch = false;
        // Derived from the above.
        MExpression particularRight; // F(x) with the implicit constant's value
        MExpression curve;           // D with the C value
        MExpression excludedCurve;   // D2 with the C value
        MExpression shownLower;      // the ends the domain statement shows
        MExpression shownUpper;
        double lowerValue = 0;       // the ends as numbers (+-infinity when unbounded)
        double upperValue = 0;
        IntervalBounds domain;       // on -5 .. 5
        IntervalBounds leftExcluded;
        IntervalBounds rightExcluded;
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // Every family code, in table order.
    static const int* FamilyCodes(int& count);

    MDiffEqSeparationGenerator();

    CString BuildDirections() override;

    // A test hook: the family of every following question (0: drawn as the options say).
    void ForceFamily(int family) { m_forcedFamily = family; }
    // What the latest question was made of.
    const Problem& LastProblem() const { return m_problem; }
    const MExpression& RightSide() const { return m_rightSide; }
    const MExpression& Variable() const { return m_variable; }
    // The family the options draw for a question (pass 0) or a wrong choice.
    int DrawFamily(bool distractor) const;
    // Without similar forms a question is its family: the families the options reach.
    int DistinctQuestionBound() const override;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The answer of a new problem; none when it solves the question too.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    bool Particular() const;
    // A problem of the family that passes the checks, with its domain; false when the redraws ran out.
    bool DrawProblem(int family, Problem& problem) const;
    // The family's builder (MDiffEqSeparationGeneratorFamilies.cpp): parameters, G, F + C, D, D2 and
    // the overrides; false when its own redraw loop ran out.
    bool BuildFamily(Problem& problem) const;
    // The initial values and the implicit constant; false when the problem is rejected.
    bool DeriveValues(Problem& problem) const;
    void DeriveDomain(Problem& problem) const;
    // The explicit solution with its domain and its value of C, as the answer's last line shows it.
    MMathList ExplicitLine(const Problem& problem) const;
    MMathList AnswerList(const Problem& problem) const;
    bool SolvesQuestion(const Problem& problem) const;
    void BuildGraphs(MExpQuestion& question) const;

    bool m_lagrange = false;
    MExpression m_variable;
    MExpression m_rightSide;
    Problem m_problem;
    // The explicit lines of the latest question's answer and of the wrong choices offered for it.
    std::vector<MMathList> m_explicitLines;
    int m_forcedFamily = 0;
};

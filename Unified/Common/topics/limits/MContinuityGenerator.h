// MContinuityGenerator: intervals of continuity, and finding and classifying discontinuities.
#pragma once

#include "MLimitsGenerator.h"

#include "CRuntimeClass.h"
#include "MPiecewiseFunction.h"
#include "MSolutionSet.h"

struct MTopicFieldTable;

// The discontinuities of one function, by kind; step, point and infinite questions use the jump,
// removable and essential sets.
struct MContinuitySets
{
    MSolutionSet jumps;
    MSolutionSet removables;
    MSolutionSet essentials;
    MSolutionSet oscillations;

    void Clear();
    bool IsEmpty() const;
};

// What the latest question drew.
struct MContinuityWork
{
    int kind = 0;
    bool lookalike = false;
    MExpression x;
    CString letter;
    MExpression a;
    MExpression f;  // the function unless the question uses the two-piece function
    MContinuitySets sets;
    int cx = 0;
    int cy = 0;
};

// Jumps, holes, poles, trigonometric poles on [-pi, pi], sin(1/x) and cos(1/x), and continuous
// functions of the same forms or plain polynomials; the answer is a math list in either form.
class MContinuityGenerator : public MLimitsGenerator
{
    DECLARE_SERIAL(MContinuityGenerator)

public:
    // Field numbers, in memory order.
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        XValueRangeField,
        IncludeFractionsField,
        BlankGraphField,
        FunctionGraphField,
        ProblemModeField,
        OscillatingField,
        RemovableField,
        JumpField,
        EssentialField,
        StepField,
        InfiniteField,
        PointField,
        ContinuousLookalikesField,
        ClearlyContinuousField
    };
    // The question kinds; 10 + a drawn kind marks the two-piece hole and the trigonometric forms.
    enum Kind {
        KindJump = 0,
        KindRemovable = 1,
        KindEssential = 2,
        KindOscillating = 3,
        KindStep = 4,
        KindPoint = 5,
        KindInfinite = 6,
        KindClearlyContinuous = 7,
        KindRemovableHole = 11,
        KindEssentialTrig = 12,
        KindOscillatingLookalike = 13,
        KindPointHole = 15,
        KindInfiniteTrig = 16
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    static const char* Description();

    MContinuityGenerator();

    // The directions and description for the options in force; returns the question's own form.
    CString BuildDirections() override;

    // R, kept to the combo's span (3 to 7) so that every point draw can succeed.
    int SolutionRange() const;

    // The sets written as an answer (the answer's interval ends) or as a wrong choice (random ends at
    // jumps), in the form of the options in force.
    MMathList WriteSets(const MContinuitySets& sets, bool answer) const;

    const MContinuityWork& LastContinuityWork() const { return m_work; }
    const MPiecewiseFunction& LastPiecewise() const { return m_piecewise; }
    // Whether the latest question's function is the two-piece function.
    bool UsesPiecewise() const;

protected:
    // The function, its discontinuities and the question row; false when a draw ran out.
    bool MakeBody(MLimitsWork& work) override;
    // Not used: the wrong choices here are lists of discontinuities (MakeWrongSets).
    bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) override;
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The wrong sets of the counter, written as a choice.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    bool BuildJump();
    bool BuildRemovable();
    bool BuildEssential();
    void BuildOscillating();
    void BuildClearlyContinuous();
    void BuildGraph(MExpQuestion* question);
    void MakeWrongSets(int attempt, MContinuitySets& sets) const;
    MExpression HalvedWithChance(const MExpression& value, int percent) const;
    int RandomInSolutionRange() const;

    MContinuityWork m_work;
    MPiecewiseFunction m_piecewise;
};

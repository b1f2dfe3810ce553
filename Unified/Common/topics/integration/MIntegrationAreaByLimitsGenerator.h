// MIntegrationAreaByLimitsGenerator: sums from k = 1 to n in closed form, their limits, and the area
// under a polynomial as the limit of an upper, a lower or an unspecified Riemann sum.
#pragma once

#include "MIntegrationDefiniteGenerator.h"

#include "CRuntimeClass.h"
#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"

struct MTopicFieldTable;

// What the latest question of the topic was made of.
struct MAreaByLimitsWork
{
    MExpression x;        // the variable
    CString letter;       // the function's name
    int functionKind = 0; // 0 linear, 1 quadratic, 2 cubic
    int terms = 2;        // 1: the leading term alone; 2: plus a constant
    int barKind = -1;     // 1 right endpoints, 0 left endpoints; -1 without an area skill
    MExpression f;        // as shown
    MExpression F;        // its antiderivative
    MExpression a, b;     // the interval, integers
    MExpression summand;  // s, the substitution as written
    MExpression simplified;  // s′
    MExpression split;    // P, the constants times sums of powers of k
    MExpression closed;   // C
    MExpression closedSimplified;  // C′
    MExpression value;    // V: the area (or limit), or C′ for a sum
};

// Every question starts from c·x^p (+ d) with positive integers and [a, b] with integer ends; the sum
// is f at the k-th endpoint of n equal pieces of [a, b] (of width b − a for a plain sum) times the
// width. Wrong answers are the closed form scaled, or the value shifted or scaled.
class MIntegrationAreaByLimitsGenerator : public MIntegrationDefiniteGenerator
{
    DECLARE_SERIAL(MIntegrationAreaByLimitsGenerator)

public:
    // Field numbers, in memory (and record) order.
    enum Field { QuestionTypeField, SkillField, LinearField, QuadraticField, CubicField, NumberOfTermsField,
                 StartAtZeroField, BlankGraphField, FunctionGraphField, AnswersField };
    // The skills, as the radio buttons order them.
    enum Skill { EvaluateSum, EvaluateLimit, UpperSum, LowerSum, UnspecifiedSum };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    static bool IsAreaSkill(int32_t skill) { return skill >= UpperSum && skill <= UnspecifiedSum; }

    MIntegrationAreaByLimitsGenerator();

    CString BuildDirections() override;
    const MAreaByLimitsWork& LastWork() const { return m_work; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // c·x^p, plus d for two terms, not simplified.
    void DrawFunction(MAreaByLimitsWork& work) const;
    // [a, b] until f(b) fits the window; false when no draw fitted within the bound.
    bool DrawInterval(MAreaByLimitsWork& work) const;
    // s, s′, P, C, C′ and V.
    void BuildSums(MAreaByLimitsWork& work) const;
    // The question row of the skill.
    MMathList QuestionRow(const MAreaByLimitsWork& work) const;
    // The set-up rows of the answer (empty for the answer alone) and the answer.
    MMathList AnswerList(const MAreaByLimitsWork& work);
    // The skill the questions follow (a value no button offers reads as the limit of a sum).
    int SkillOfWork() const;
    // A choice's list: the set-up block, then the value row of W.
    MMathList ChoiceList(const MExpression& wrong) const;

    MAreaByLimitsWork m_work;
    MMathList m_setupBlock;  // the set-up rows as one item; empty without them
};

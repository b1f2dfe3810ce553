// MDiffEqSlopeFieldGenerator: a simple equation dy/dx = f paired with its slope field: sketch the field
// of a given equation, or find an equation for a given field.
#pragma once

#include "MDiffEqGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

#include <vector>

struct MTopicFieldTable;

// The right side comes from a catalogue of 23 codes: 100 to 113 hold x alone, y alone or a constant,
// 200 to 208 both letters. The four wrong choices are equations (or fields) of other codes; two
// questions of one code are duplicates.
class MDiffEqSlopeFieldGenerator : public MDiffEqGenerator
{
    DECLARE_SERIAL(MDiffEqSlopeFieldGenerator)

public:
    enum Field { QuestionTypeField, SizeField, IntervalField, VaryLettersField, ProblemField, RightSideField };
    enum Problem { SketchField = 0, FindEquation = 1 };
    enum RightSideVariables { OneVariable = 0, BothVariables = 1, EitherVariables = 2 };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The graph window's half width: 4 for "8x8", 3 for "6x6", 2 for any other size.
    static int HalfWidth(const CString& size);
    // Slope-field points per half axis, so that half width / points is the interval.
    static int SlopeFieldPointsPerHalfAxis(const CString& size, const CString& interval);
    // The right side of a code, built as the catalogue lists it (only 207 and 208 simplified); empty for
    // a code it lacks.
    static MExpression RightSide(int code, const MExpression& x, const MExpression& y);
    static bool IsCode(int code);

    MDiffEqSlopeFieldGenerator();

    CString BuildDirections() override;
    // A question is its code: the codes the right-side choice draws from.
    int DistinctQuestionBound() const override;

    // What the latest question was made of: its code and right side, the variable, the codes of its
    // choices in the order they were stored (the question's first).
    int LastCode() const { return m_code; }
    const MExpression& RightSideOfLast() const { return m_rightSide; }
    const MExpression& Variable() const { return m_variable; }
    const std::vector<int>& ChoiceCodes() const { return m_choiceCodes; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    // The equation or field of a code not used yet in the question.
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    int DrawCode() const;
    double Step() const;
    // The choice row of a right side: its equation, or its field on a small plane.
    MMathList ChoiceRow(const MExpression& f) const;

    MExpression m_variable;
    MExpression m_rightSide;
    int m_code = 100;
    std::vector<int> m_choiceCodes;
};

// MIntervalTopicGenerator: the question set both interval topics share (increase and decrease,
// concavity): their option record, the random function of each kind with its discontinuities, the
// answer rows of points and intervals, the directions joined from the find items, and the seeded
// wrong choices.
#pragma once

#include "MAnalysisGenerator.h"

#include "MMathList.h"
#include "MSolutionSet.h"

struct MTopicFieldTable;

class MIntervalTopicGenerator : public MAnalysisGenerator
{
public:
    // The fields in memory order; the first six are those of every analysis record. The points are the
    // critical points (increase and decrease) or the inflection points (concavity); the intervals those
    // of increase and decrease or of concavity.
    enum IntervalField {
        QuinticField = 6,
        RationalEasyField,
        RationalHardField,
        ExponentEasyField,
        ExponentHardField,
        TrigKindField,
        GraphBoxField,
        CurveBoxField,
        FindPointsField,
        FindDiscontinuitiesField,
        FindIntervalsField
    };
    // The kinds by the index the picker gives over its twelve flags.
    enum IntervalKind { QuinticKind = 3, RationalEasyKind = 4, RationalHardKind = 11 };

    // The record of either topic: version 2 added "Rational, hard" (increase and decrease only) and the
    // graph of the function, which takes the blank graph's value from a version-1 record.
    static MTopicFieldTable IntervalFields(const char* topic, bool concavity);

    MIntervalTopicGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title, bool concavity);

    CString BuildDirections() override;

    bool IsConcavity() const { return m_concavity; }
    // Of the question made last: the critical or inflection points, the discontinuities, and the
    // intervals where f' (or f'') is positive and negative.
    const MSolutionSet& LastPoints() const { return m_points; }
    const MSolutionSet& LastDiscontinuities() const { return m_discontinuities; }
    const MMathList& LastPositive() const { return m_positive; }
    const MMathList& LastNegative() const { return m_negative; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The function of a drawn kind and its discontinuities (the trigonometric kind also its features);
    // false when a builder ran out of draws.
    bool BuildFunction(int kind, MExpression& f);
    void BuildRationalEasy(MExpression& f);
    void BuildRationalHard(MExpression& f);
    void BuildRationalExponent(MExpression& f) const;
    // The one or two answer rows the find items ask for, as one vertical list in one item.
    MMathList AnswerRows(const MSolutionSet& points, const MSolutionSet& discontinuities, const MMathList& positive,
                         const MMathList& negative) const;
    // "<none>" or "<one>"/"<many>", the variable, " = " and the values separated by ", ".
    void AppendValues(MMathList& row, const MSolutionSet& values, const char* none, const char* one,
                      const char* many) const;

    bool m_concavity;
    MSolutionSet m_points;
    MSolutionSet m_discontinuities;
    MMathList m_positive;
    MMathList m_negative;
};

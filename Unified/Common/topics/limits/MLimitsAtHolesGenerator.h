// MLimitsAtHolesGenerator: two-sided limits where a function has a hole or a moved point.
#pragma once

#include "MLimitsGenerator.h"

#include "CRuntimeClass.h"
#include "MPiecewiseFunction.h"

struct MTopicFieldTable;

// Piecewise functions with a moved point, rational functions with a common factor, quotients with
// square roots, complex fractions and trigonometric quotients; the answer is always a number.
class MLimitsAtHolesGenerator : public MLimitsGenerator
{
    DECLARE_SERIAL(MLimitsAtHolesGenerator)

public:
    // Field numbers, in memory order.
    enum Field {
        QuestionTypeField,
        VaryLettersField,
        XValueRangeField,
        IncludeFractionsField,
        AllowSimilarTrigField,
        BlankGraphField,
        FunctionGraphField,
        PiecewiseFunctionsField,
        RationalFunctionsField,
        RadicalQuotientsField,
        ComplexFractionsField,
        TrigBeginnerField,
        TrigHardField,
        TrigVeryHardField
    };
    // The question kinds in the order of their flags, and the two forms with a kind number of their own:
    // the radical quotient at a square point and the complex fraction over x at 0.
    enum Kind {
        KindPiecewise,
        KindRational,
        KindRadical,
        KindComplexFraction,
        KindTrigBeginner,
        KindTrigHard,
        KindTrigVeryHard,
        KindRadicalAtSquare = 12,
        KindComplexFractionOverX = 13
    };

    static const MTopicFieldTable& Fields();
    static const char* Title();

    MLimitsAtHolesGenerator();

    MQuestion* CreateQuestion() override;
    // With trigonometric kinds alone: one question per form (two, six and four of them), or the six
    // disguises of the beginner kind by letter when similar forms are allowed. Any other kind has more
    // than a set holds.
    int DistinctQuestionBound() const override;

    // What the latest question drew: its kind number, sub-form of a trigonometric kind and the
    // plotting form (0 unless the shown form does not plot well).
    int LastKindNumber() const { return m_kindNumber; }
    int LastForm() const { return m_form; }
    const MExpression& LastPlotForm() const { return m_plot; }
    const MPiecewiseFunction& LastPiecewise() const { return m_piecewise; }

protected:
    bool MakeBody(MLimitsWork& work) override;
    bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) override;
    void DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph) override;

private:
    // Each fills the point, the shown function and the answer; false when a redraw loop ran out.
    bool PiecewiseQuestion(MLimitsWork& work);
    bool RationalQuestion(MLimitsWork& work);
    bool RadicalQuestion(MLimitsWork& work);
    bool ComplexFractionQuestion(MLimitsWork& work);
    void TrigBeginnerQuestion(MLimitsWork& work);
    bool TrigHardQuestion(MLimitsWork& work);
    bool TrigVeryHardQuestion(MLimitsWork& work);

    // The point halved (80 %) when limits at fractions are allowed.
    MExpression MaybeHalved(int point) const;
    // Within the answer bound of the topic (|L| <= 7).
    static bool WithinBound(const MExpression& answer);
    // The graph window around the point and the limit; false when either has no value (or, for the
    // piecewise kind, the other piece has none at the point).
    bool SetWindow(MLimitsWork& work) const;
    // The graphs again, with the two axes scaled apart, for the windows far taller than wide.
    void RebuildGraphWithFreeScales(MExpQuestion* question);

    int m_kindNumber;
    int m_form;
    int m_fractionFlag;
    bool m_equalScales;
    MExpression m_plot;
    MPiecewiseFunction m_piecewise;
};

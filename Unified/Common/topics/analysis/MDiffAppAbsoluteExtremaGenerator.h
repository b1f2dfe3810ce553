// MDiffAppAbsoluteExtremaGenerator: the points of absolute minima and maxima of a function on an
// interval.
#pragma once

#include "MAnalysisGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MSolutionSet.h"

struct MTopicFieldTable;

// Each question shows a function and an interval (closed, open, half open, or reaching to infinity) and
// asks for its absolute extrema there. The search enters the interval's ends, then each critical point
// inside; in its random mode the same steps classify the points at random, which makes the wrong
// choices. An end at infinity stands at 9 or -9 for the search; a function with a critical point or a
// pole beyond it is drawn again, and the value the search compares at such an end is the function's
// value far out, which the tail approaches.
class MDiffAppAbsoluteExtremaGenerator : public MAnalysisGenerator
{
    DECLARE_SERIAL(MDiffAppAbsoluteExtremaGenerator)

public:
    // The topic's last field: 0 closed, 1 open, 2 half open, 3 an interval involving infinity, 4 any.
    static constexpr int IntervalKindField = TopicField;
    // Where an end at infinity stands for the search, and where its value is read.
    static constexpr int kInfiniteEnd = 9;
    static constexpr double kFarOut = 1.0e6;

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppAbsoluteExtremaGenerator();

    CString BuildDirections() override;

    // ---- The search (f in its own variable)
    // Stores a and b as the interval's ends and enters their points: exactly (randomMode 0; an open end
    // adds no point but sets the value to beat), or at random. The lists are not cleared.
    void SeedExtremaFromEndpoints(const MExpression& f, const MExpression& a, bool leftOpen, const MExpression& b,
                                  bool rightOpen, int randomMode);
    // Enters one point: mode 0 exactly (a strict local extremum strictly inside the ends beats the best
    // value, a tie joins it), mode 1 clears both lists, any other mode at random.
    void ConsiderCandidate(const MExpression& f, const MExpression& x, int mode);
    // Which ends of the stored interval stand for infinity (their values are read far out).
    void SetInfiniteEnds(bool left, bool right);

    // The working members.
    MExpression m_minValue;
    MExpression m_maxValue;
    MMathList m_minPoints;
    MMathList m_maxPoints;
    MExpression m_intervalStart;
    MExpression m_intervalEnd;

    // The question made last: its interval kind, open ends, display kind (1 [a, inf), 3 (a, inf),
    // 2 (-inf, b], 4 (-inf, b), 5 (-inf, inf); 0 bounded), critical points and discontinuities.
    int LastIntervalKind() const { return m_intervalKind; }
    bool LastLeftOpen() const { return m_leftOpen; }
    bool LastRightOpen() const { return m_rightOpen; }
    int LastDisplayKind() const { return m_displayKind; }
    const MExpression& LastStart() const { return m_questionStart; }
    const MExpression& LastEnd() const { return m_questionEnd; }
    const MSolutionSet& LastCriticalPoints() const { return m_critical; }
    const MSolutionSet& LastDiscontinuities() const { return m_discontinuities; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // f of the kind, with its discontinuities and domain side; false when a builder ran out.
    bool BuildFunction(int kind, MExpression& f);
    bool BuildRational(MExpression& f);
    void BuildRationalExponent(MExpression& f);
    // The ends of the trigonometric kind's interval; false when no draw fitted.
    bool DrawTrigInterval(const MExpression& f);
    // The ends for the other kinds from the critical points; false when no draw fitted.
    bool DrawInterval(const MExpression& f);
    // A critical point or a discontinuity lies at or beyond the stand-in of an infinite end.
    bool HasFeatureBeyondInfiniteEnds() const;
    // The value at p, in radians when f holds a trigonometric function, simplified.
    MExpression ValueAt(const MExpression& f, const MExpression& p) const;
    // The number the search compares at the end: far out for an end at infinity.
    double EndNumber(const MExpression& f, const MExpression& end, bool infinite, double sign) const;
    MMathList IntervalItems() const;

    int m_intervalKind = 0;
    bool m_leftOpen = false;
    bool m_rightOpen = false;
    int m_displayKind = 0;
    int m_domainSide = 0;
    bool m_leftInfinite = false;
    bool m_rightInfinite = false;
    MExpression m_questionStart;
    MExpression m_questionEnd;
    MSolutionSet m_critical;
    MSolutionSet m_discontinuities;
};

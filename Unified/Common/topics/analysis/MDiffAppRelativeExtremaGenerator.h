// MDiffAppRelativeExtremaGenerator: the points of relative minima and maxima of a function.
#pragma once

#include "MAnalysisGenerator.h"

#include "CRuntimeClass.h"
#include "MMathList.h"
#include "MSolutionSet.h"

struct MTopicFieldTable;

// Each question shows y = f or f(x) = f (the trigonometric kind on [-pi, pi]) and asks for its relative
// extrema; the answer lists the minima and the maxima as points, or says there are none. Wrong choices
// classify scaled critical values at random (the trigonometric kind: a wrong feature template).
class MDiffAppRelativeExtremaGenerator : public MAnalysisGenerator
{
    DECLARE_SERIAL(MDiffAppRelativeExtremaGenerator)

public:
    // The topic's last field: 0 every problem has relative extrema, 1 some have none.
    static constexpr int ExtremaPresenceField = TopicField;

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppRelativeExtremaGenerator();

    CString BuildDirections() override;

    // The critical points and the answer's lists of the question made last.
    const MSolutionSet& LastCriticalPoints() const { return m_critical; }
    const MMathList& LastMinima() const { return m_minima; }
    const MMathList& LastMaxima() const { return m_maxima; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // f of the kind; false when a builder ran out of draws.
    bool BuildFunction(int kind, MExpression& f);
    bool BuildRational(MExpression& f) const;
    void BuildRationalExponent(MExpression& f) const;

    MSolutionSet m_critical;
    MMathList m_minima;
    MMathList m_maxima;
};

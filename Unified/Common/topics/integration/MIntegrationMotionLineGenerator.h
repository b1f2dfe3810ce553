// MIntegrationMotionLineGenerator: a particle on a coordinate line whose velocity or acceleration is
// given with the initial values needed; find the position and velocity functions, values at a time,
// or the displacement and distance traveled over an interval of time.
#pragma once

#include "MMotionLineGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MSolutionSet.h"

#include <vector>

struct MTopicFieldTable;

// The question row gives v(t) (or a(t)), s(0) when the position is asked and v(0) with a given
// acceleration, then the time or the interval; with blank graphs the figure holds a plane for each
// needed function and the given one (its curve drawn on it when asked), the answer overlay the curves
// to sketch. Wrong choices answer the same items for another position function of the same degree.
class MIntegrationMotionLineGenerator : public MMotionLineGenerator
{
    DECLARE_SERIAL(MIntegrationMotionLineGenerator)

public:
    enum Field {
        QuestionTypeField,
        BlankGraphsField,
        GivenGraphField,
        GivenFunctionField,
        QuadraticField,
        CubicField,
        QuarticField,
        FindField,
        PositionAtField,
        VelocityAtField,
        SpeedAtField,
        AccelerationAtField,
        PositionFunctionField,
        VelocityFunctionField,
        DisplacementField,
        DistanceField
    };
    // One position function with its derivatives and its stationary times in (0, 16).
    struct Motion
    {
        MExpression s, v, a;
        MSolutionSet stationary;
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();
    // The dialog's rules for the chosen find choice and the degrees, applied to a record.
    static void ApplyFindRules(MTopicRecord& record);

    MIntegrationMotionLineGenerator();

    CString BuildDirections() override;

    // Which functions the question needs besides the given one: the position, the velocity, the
    // acceleration.
    void FunctionsToSketch(bool& position, bool& velocity, bool& acceleration) const;

    // Appends the answer rows, as one vertical list, to the answer list.
    void BuildAnswer(const Motion& m, const MExpression& t0, int32_t p, int32_t q, MMathList& answer) const;

    // The question made last (a test hook): its motion.
    const Motion& LastMotion() const { return m_motion; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // v, a and the stationary times of s in (0, 16), sorted; false when one is irrational (the caller
    // draws again).
    bool Derive(Motion& m) const;
    void AttachGraphs(MExpQuestion& question, int32_t Es, int32_t Ev, int32_t Ea) const;
    // The number each row of an answer's vertical list states first (NaN for a row without one).
    static std::vector<double> RowNumbers(const MMathList& answer);

    Motion m_motion;
    // Over an interval, the number each answer row states, for the answer and the candidates so far.
    std::vector<std::vector<double>> m_rowNumbers;
};

// MDiffAppMotionLineGenerator: a particle on a horizontal or vertical line with a polynomial position
// s(t) for t >= 0; values at a time, quantities over an interval of time, or properties for all t.
#pragma once

#include "MMotionLineGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MSolutionSet.h"

struct MTopicFieldTable;
class MVerticalList;

// The question row gives s(t) (or v(t), or a(t)) and the time or the interval; with blank graphs the
// figure holds the graph of the given function (or a blank one) and blank planes for the derived
// functions that the checked items need, and the answer overlay the curves to sketch. Wrong choices
// answer the same items for another position function of the same degree.
class MDiffAppMotionLineGenerator : public MMotionLineGenerator
{
    DECLARE_SERIAL(MDiffAppMotionLineGenerator)

public:
    enum Field {
        QuestionTypeField,
        BlankGraphsField,
        GivenGraphField,
        LineField,
        GivenFunctionField,
        QuadraticField,
        CubicField,
        QuarticField,
        FindWhenField,
        PositionAtField,
        VelocityAtField,
        SpeedAtField,
        AccelerationAtField,
        VelocityFunctionField,
        AccelerationFunctionField,
        ChangesDirectionField,
        MovingIntervalsField,
        AccelerationZeroField,
        SpeedIntervalsField,
        MaxSpeedField,
        DisplacementField,
        DistanceField
    };
    // One position function with what the answer reads off it.
    struct Motion
    {
        MExpression s, v, a;
        MSolutionSet turning;          // zeros of v, 0 < t < 16
        MSolutionSet velocityTurning;  // sign changes of a, 0 < t < 16
        MSolutionSet accelerationZero; // zeros of a
        bool vZeroAtZero = false;
        bool aTurnAtZero = false;
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppMotionLineGenerator();

    CString BuildDirections() override;

    // Which derived graphs the checked items need: the velocity graph, the acceleration graph.
    void NeededGraphs(bool& needVelocity, bool& needAcceleration) const;

    // Appends the answer rows, as one vertical list, to the answer list.
    void BuildAnswer(const Motion& m, const MExpression& T, int32_t A, int32_t B, MMathList& answer);
    void MaxSpeedAtEnds(const MExpression& speed, int32_t A, int32_t B);
    void MaxSpeedCandidate(const MExpression& speed, const MExpression& time);

    // The question made last (a test hook): its motion.
    const Motion& LastMotion() const { return m_motion; }

    MExpression m_maxSpeed;
    MSolutionSet m_maxSpeedTimes;
    MExpression m_intervalStart;
    MExpression m_intervalEnd;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // v, a, the turning and velocity turning times and the two flags of s; false when a turning time
    // is irrational (the caller draws again).
    bool Derive(Motion& m) const;
    void AttachGraphs(MExpQuestion& question, int32_t Es, int32_t Ev, int32_t Ea);
    // The rows over an interval and in general.
    void IntervalRows(const Motion& m, int32_t A, int32_t B, MVerticalList& rows);
    void GeneralRows(const Motion& m, MVerticalList& rows) const;

    Motion m_motion;
};

// MDiffAppMotionLineGenerator: the option record with its stored find-mode code, the directions, the
// position functions and their times, the graphs, the answers of the three find modes and the wrong
// choices.
#include "MDiffAppMotionLineGenerator.h"

#include "MDiffAppMotionLineOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "MotionIntervals.h"
#include "MotionPositionExtent.h"
#include "SignIntervals.h"
#include "TimeConditions.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Makes questions about a particle on a line: a position function s is drawn, and Derive works out
// v, a and the times at which s and v turn. MakeQuestion cuts those times to the span from 0 to
// 16, states one of the three functions and lets BuildAnswer write the rows of the chosen find
// mode. NextWrongChoice sends another position function through the same two methods but keeps the
// question's time and interval. Both paths share the members for the maximum speed, which
// IntervalRows fills anew when that item is asked.
IMPLEMENT_SERIAL(MDiffAppMotionLineGenerator, CObject, 1)

namespace motion_line_generator {

using G = MDiffAppMotionLineGenerator;

constexpr int32_t kSignatureKind = 650;

bool AnyOf(const MTopicRecord& r, std::initializer_list<int> fields)
{
    for (int f : fields) {
        if (r.Int(f))
            return true;
    }
    return false;
}

// The box the enable rules check when nothing of the find mode is.
int FallbackItem(const MTopicRecord& r)
{
    // With the velocity given, asking for it would only repeat the question, so the acceleration
    // is checked instead.
    const bool velocityGiven = r.Int(G::GivenFunctionField) == 1;
    switch (r.Int(G::FindWhenField)) {
    case G::AtTime:
        return velocityGiven ? G::AccelerationAtField : G::VelocityAtField;
    case G::OverInterval:
        return G::MaxSpeedField;
    default:
        return velocityGiven ? G::AccelerationFunctionField : G::VelocityFunctionField;
    }
}

// Only the boxes of the current find mode count. One left checked under another mode would not
// help, since BuildAnswer prints nothing for it.
bool AnyItemOfMode(const MTopicRecord& r)
{
    switch (r.Int(G::FindWhenField)) {
    case G::AtTime:
        return AnyOf(r, {G::PositionAtField, G::VelocityAtField, G::SpeedAtField, G::AccelerationAtField});
    case G::OverInterval:
        return AnyOf(r, {G::MaxSpeedField, G::DisplacementField, G::DistanceField});
    default:
        return AnyOf(r, {G::VelocityFunctionField, G::AccelerationFunctionField, G::ChangesDirectionField,
                         G::MovingIntervalsField, G::AccelerationZeroField, G::SpeedIntervalsField});
    }
}

void Mend(MTopicRecord& r)
{
    // Nothing checked for the find mode would give blank answers.
    if (!AnyItemOfMode(r))
        r.SetInt(FallbackItem(r), 1);
}

// Derive asks this of the turning times of s and v, because a time of exactly 0 decides whether
// the intervals in GeneralRows may include their start.
bool AnyEqualsZero(const MSolutionSet& set)
{
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression c;
        if (set.GetValue(i, c) && c.IsEqual(MExpression(0)))
            return true;
    }
    return false;
}

// The result is NaN where f has no value. Comparisons with NaN are false, so MaxSpeedCandidate
// then finds no new maximum.
double At(const MExpression& f, double t)
{
    double y = NAN;
    if (!f.Evaluate(y, f.SoleVariableOr('t'), t))
        return NAN;
    return y;
}

// The type is checked before the downcast. A missing item or one of another kind gives null, which
// AppendIntervals passes over.
const MOrderedPair* PairAt(const MMathList& list, int i)
{
    const MMathObject* item = list.GetAt(i);
    return item && item->GetType() == MathObjectOrderedPair ? static_cast<const MOrderedPair*>(item->GetPrintable())
                                                            : nullptr;
}

// The intervals of the list as conditions on t separated by ", ", or "Never".
void AppendIntervals(const MMathList& intervals, MMathList& row, int closedAtZero)
{
    // This follows what was written, not the length of the list, so a skipped item leaves no stray
    // comma and a list without pairs still reads "Never".
    bool any = false;
    for (int i = 0; i < intervals.GetCount(); ++i) {
        const MOrderedPair* pair = PairAt(intervals, i);
        if (!pair)
            continue;
        if (any)
            row.Add(MMathObject(", "));
        any = true;
        IntervalAsTimeCondition(*pair, row, closedAtZero);
    }
    if (!any)
        row.Add(MMathObject("Never"));
}

// The row is added first and emptied afterwards, so the caller can build its next line in the same
// object.
void Finish(MMathList& row, MVerticalList& rows)
{
    rows.AddRow(row);
    row.RemoveAll();
}

} // namespace motion_line_generator

const MTopicFieldTable& MDiffAppMotionLineGenerator::Fields()
{
    // The lambda runs on the first call only, and the static table keeps the returned reference
    // valid from then on.
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MDiffAppMotionLineGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicFlag("blankGraphs", "IDC_CHECK_GRAPH", 0));
        t.Add(TopicFlag("givenGraph", "IDC_CHECK_GRAPH_FUNCTION", 0));
        t.Add(TopicRadio("line", "IDC_RADIO_HORIZ", 2, 0));
        // The acceleration (2) has no button but is a given function the questions know.
        t.Add(TopicRadio("givenFunction", "IDC_RADIO_S", 3, 0));
        t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 0));
        t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 1));
        t.Add(TopicFlag("quartic", "IDC_CHECK_QUARTIC", 0));
        MTopicField find = TopicRadio("findWhen", "IDC_RADIO_ALL_TIME", 3, 0);
        // Stored as 0 at a given time, 1 over an interval, 2 in general; an unknown code reads as the interval.
        find.storedCodes = {{AtTime, 0}, {InGeneral, 2}, {OverInterval, 1}};
        t.Add(find);
        t.Add(TopicFlag("positionAt", "IDC_CHECK_S", 0));
        t.Add(TopicFlag("velocityAt", "IDC_CHECK_V", 0));
        t.Add(TopicFlag("speedAt", "IDC_CHECK_SPEED", 0));
        t.Add(TopicFlag("accelerationAt", "IDC_CHECK_A", 0));
        t.Add(TopicFlag("velocityFunction", "IDC_CHECK_VELOCITY_FUNCTION", 1));
        t.Add(TopicFlag("accelerationFunction", "IDC_CHECK_ACCELERATION_FUNCTION", 1));
        t.Add(TopicFlag("changesDirection", "IDC_CHECK_CHANGE_DIRECTION", 0));
        t.Add(TopicFlag("movingIntervals", "IDC_CHECK_MOVE_LEFT_RIGHT", 0));
        t.Add(TopicFlag("accelerationZero", "IDC_CHECK_A_ZERO", 0));
        t.Add(TopicFlag("speedIntervals", "IDC_CHECK_SLOW_SPEED", 0));
        t.Add(TopicFlag("maxSpeed", "IDC_CHECK_MAX_SPEED", 0));
        t.Add(TopicFlag("displacement", "IDC_CHECK_DISPLACEMENT", 0));
        t.Add(TopicFlag("distance", "IDC_CHECK_DISTANCE", 0));
        t.mend = motion_line_generator::Mend;
        return t;
    }();
    return table;
}

const char* MDiffAppMotionLineGenerator::TitleText()
{
    return "Applications of Differentiation - Motion Along a Line";
}

// The braced list tells the shared base class which field numbers this record uses for the options
// it reads. The entries are matched by position, so their order must not change.
MDiffAppMotionLineGenerator::MDiffAppMotionLineGenerator()
    : MMotionLineGenerator(Fields(), motion_line_generator::kSignatureKind, TitleText(),
                           {QuadraticField, CubicField, QuarticField, FindWhenField, PositionAtField,
                            VelocityAtField, SpeedAtField, AccelerationAtField, DisplacementField, DistanceField,
                            GivenGraphField})
{
    AttachTopicOptions(new MDiffAppMotionLineOptions(MainWindowForDialogs()));
}

// ---------------------------------------------------------------- directions

void MDiffAppMotionLineGenerator::NeededGraphs(bool& needVelocity, bool& needAcceleration) const
{
    // Tells which of the velocity and acceleration planes the checked items call for.
    // BuildDirections and AttachGraphs both ask here, which keeps the sentence about blank graphs
    // in step with the planes that are attached.
    const MTopicRecord& o = Options();
    needVelocity = false;
    needAcceleration = false;
    switch (o.Int(FindWhenField)) {
    case AtTime:
        // From a position function the acceleration is reached by way of the velocity, so this
        // item asks for both planes.
        if (o.Int(AccelerationAtField))
            needVelocity = needAcceleration = true;
        if (o.Int(VelocityAtField) || o.Int(SpeedAtField))
            needVelocity = true;
        break;
    case OverInterval:
        // Displacement and distance ask for no further plane, as both can be read from the
        // position.
        if (o.Int(MaxSpeedField)) {
            needVelocity = true;
            needAcceleration = false;
        }
        break;
    case InGeneral:
        if (o.Int(VelocityFunctionField) || o.Int(ChangesDirectionField) || o.Int(MovingIntervalsField))
            needVelocity = true;
        if (o.Int(AccelerationFunctionField) || o.Int(AccelerationZeroField) || o.Int(SpeedIntervalsField))
            needVelocity = needAcceleration = true;
        break;
    default:
        break;
    }
}

CString MDiffAppMotionLineGenerator::BuildDirections()
{
    // The text grows in a fixed order: the line, the given function, the items checked for the
    // find mode, and last the graph sentence. Items are counted before they are written, because
    // the joining words depend on how many there are.
    const MTopicRecord& o = Options();
    CString d = o.Int(LineField) == 0 ? "A particle moves along a horizontal line." : "A particle moves along a vertical line.";
    const int32_t given = o.Int(GivenFunctionField);
    d += given == 0   ? "  Its position function is [eval(s,t)] for [t>=0].  For each problem, find "
         : given == 1 ? "  Its velocity function is [eval(v,t)] for [t>=0].  For each problem, find "
                      : "  Its acceleration function is [eval(a,t)] for [t>=0].  For each problem, find ";
    const int32_t find = o.Int(FindWhenField);
    if (find == AtTime) {
        const int fields[] = {PositionAtField, VelocityAtField, SpeedAtField, AccelerationAtField};
        const char* texts[] = {"position", "velocity", "speed", "acceleration"};
        int n = 0;
        for (int f : fields)
            n += o.Int(f) ? 1 : 0;
        int k = 0;
        for (int i = 0; i < 4; ++i) {
            if (!o.Int(fields[i]))
                continue;
            // k counts the items written so far and n all that are checked. Two give "the position
            // and speed"; four give "the position, velocity, speed, and acceleration".
            if (k == 0)
                d += "the ";
            else if (k + 1 < n)
                d += ", ";
            else
                d += n == 2 ? " and " : ", and ";
            d += texts[i];
            ++k;
        }
        d += " at the given value for [t].";
    } else if (find == OverInterval) {
        const bool m = o.Int(MaxSpeedField) != 0;
        const bool disp = o.Int(DisplacementField) != 0;
        const bool dist = o.Int(DistanceField) != 0;
        if (m)
            d += "the maximum speed and times [t] when this speed occurs";
        // After the maximum speed the displacement takes a comma if the distance still follows,
        // and ", and " if it ends the list.
        if (disp) {
            if (m)
                d += dist ? ", " : ", and ";
            d += "the displacement of the particle";
        }
        if (dist) {
            if (m)
                d += ", and ";
            else if (disp)
                d += " and ";
            d += "the distance traveled by the particle";
        }
        d += " over the given interval.";
    } else {
        const bool vertical = o.Int(LineField) != 0;
        const std::pair<int, const char*> items[] = {
            {VelocityFunctionField, "the velocity function [eval(v,t)]"},
            {AccelerationFunctionField, "the acceleration function [eval(a,t)]"},
            {ChangesDirectionField, "the times [t] when the particle changes directions"},
            {MovingIntervalsField, vertical ? "the intervals of time when the particle is moving down and moving up"
                                            : "the intervals of time when the particle is moving left and moving right"},
            {AccelerationZeroField, "the times [t] when the acceleration is 0"},
            {SpeedIntervalsField, "the intervals of time when the particle is slowing down and speeding up"}};
        int n = 0;
        for (const auto& item : items)
            n += o.Int(item.first) ? 1 : 0;
        int k = 0;
        for (const auto& item : items) {
            if (!o.Int(item.first))
                continue;
            // Two items are joined by " and ". With three, the second has k = 1 and takes a comma,
            // and the third has k = 2, where n == k + 1 holds, and takes ", and ".
            if (k == 1 && n == 2)
                d += " and ";
            else if (k >= 2 && n == k + 1)
                d += ", and ";
            else if (k > 0)
                d += ", ";
            d += item.second;
            ++k;
        }
        d += ".";
    }
    if (o.Int(BlankGraphsField)) {
        bool needV = false, needA = false;
        NeededGraphs(needV, needA);
        const bool withGiven = o.Int(GivenGraphField) != 0;
        // The wording depends on whether the given curve is already drawn: then blank planes are
        // mentioned only for the other functions, otherwise the given function is named among
        // those to sketch.
        if (given == 0) {
            if (withGiven)
                d += needV && needA ? "  The graph of [eval(s,t)] is provided.  Use the blank graphs to sketch [eval(v,t)] and [eval(a,t)]."
                     : needV        ? "  The graph of [eval(s,t)] is provided.  Use the blank graph to sketch [eval(v,t)]."
                                    : "  The graph of [eval(s,t)] is provided.";
            else
                d += needV && needA ? "  You may use the blank graphs to sketch [eval(s,t)], [eval(v,t)], and [eval(a,t)]."
                     : needV        ? "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."
                                    : "  You may use the blank graph to sketch [eval(s,t)].";
        } else if (given == 1) {
            if (withGiven)
                d += needA ? "  The graph of [eval(v,t)] is provided.  Use the blank graph to sketch [eval(a,t)]."
                           : "  The graph of [eval(v,t)] is provided.";
            else
                d += needA ? "  You may use the blank graphs to sketch [eval(v,t)] and [eval(a,t)]."
                           : "  You may use the blank graph to sketch [eval(v,t)].";
        }
    }
    return ApplyDirections(d, TitleText());
}

// ---------------------------------------------------------------- the functions and their times

bool MDiffAppMotionLineGenerator::Derive(Motion& m) const
{
    using namespace motion_line_generator;
    // Fills v, a and the turning times from s. A false result rejects the function: the question
    // draws another one, and a wrong choice gives up the attempt.
    const bool rational = DeriveMotion(m.s, m.v, m.a, m.turning);
    // The same Motion is derived again for each draw of the question, so what the last function
    // left in these sets must go first.
    m.velocityTurning.Clear();
    m.accelerationZero.Clear();
    // The inflection points of s are the turning times of v, since both are the places where a
    // changes sign.
    const bool found = FindInflectionPoints(m.s, m.a, m.velocityTurning, 0);
    KeepFinite(m.velocityTurning);
    // Both flags are taken here, before the callers restrict the sets to the span from 0 to 16, so
    // that a time of 0 is seen whatever the cut does to it.
    m.vZeroAtZero = AnyEqualsZero(m.turning);
    m.aTurnAtZero = AnyEqualsZero(m.velocityTurning);
    return rational && found;
}

// ---------------------------------------------------------------- graphs

void MDiffAppMotionLineGenerator::AttachGraphs(MExpQuestion& question, int32_t Es, int32_t Ev, int32_t Ea)
{
    const int32_t given = Options().Int(GivenFunctionField);
    bool needV = false, needA = false;
    NeededGraphs(needV, needA);
    // Each entry starts with whether the plane is wanted and whether its function is the given
    // one. Position is wanted only when given; velocity and acceleration also when NeededGraphs
    // asks for them.
    const Plane planes[] = {{given == 0, given == 0, 's', Es, &m_motion.s},
                            {given == 1 || needV, given == 1, 'v', Ev, &m_motion.v},
                            {given == 2 || needA, given == 2, 'a', Ea, &m_motion.a}};
    AttachPlanes(question, planes);
}

// ---------------------------------------------------------------- the answer

void MDiffAppMotionLineGenerator::MaxSpeedAtEnds(const MExpression& speed, int32_t A, int32_t B)
{
    using namespace motion_line_generator;
    // The search for the maximum starts from the two ends. The interval and the best speed stay in
    // members because MaxSpeedCandidate compares the inner times with them. m_maxSpeedTimes must
    // be empty on entry, as times are only added here.
    m_intervalStart = MExpression(A);
    m_intervalEnd = MExpression(B);
    const MExpression SA = ValueAt(speed, m_intervalStart);
    const MExpression SB = ValueAt(speed, m_intervalEnd);
    double a = NAN, b = NAN;
    NumberOf(SA, a);
    NumberOf(SB, b);
    // Equality is asked of the expressions, not the rounded doubles, and a tie lists both ends: v
    // = t - 3 over [1, 5] has the speed 2 at 1 and at 5.
    if (SA.IsEqual(SB)) {
        m_maxSpeedTimes.AddSolution(m_intervalStart);
        m_maxSpeedTimes.AddSolution(m_intervalEnd);
        m_maxSpeed = SB;
    } else if (b < a) {
        m_maxSpeedTimes.AddSolution(m_intervalStart);
        m_maxSpeed = SA;
    } else {
        m_maxSpeedTimes.AddSolution(m_intervalEnd);
        m_maxSpeed = SB;
    }
}

void MDiffAppMotionLineGenerator::MaxSpeedCandidate(const MExpression& speed, const MExpression& time)
{
    using namespace motion_line_generator;
    const MExpression Sc = ValueAt(speed, time);
    double c = NAN, max = NAN, start = NAN, end = NAN;
    if (!NumberOf(time, c) || !NumberOf(m_maxSpeed, max) || !NumberOf(m_intervalStart, start)
        || !NumberOf(m_intervalEnd, end))
        return;
    // The speed a tenth of a unit before and after shows whether the time is a peak. For v = 6t -
    // t² over [1, 5] the time 3 gives 9 against 8.99 on both sides, and 9 beats the 5 found at the
    // ends.
    const double here = At(speed, c);
    const double before = At(speed, c - 0.1);
    const double after = At(speed, c + 0.1);
    // The ends were already weighed by MaxSpeedAtEnds, and a second entry would list them twice;
    // times outside the interval do not count.
    if (time.IsEqual(m_intervalStart) || time.IsEqual(m_intervalEnd) || !(start < c && c < end))
        return;
    // A tie with the best speed so far adds this time to those already listed.
    if (m_maxSpeed.IsEqual(Sc)) {
        m_maxSpeedTimes.AddSolution(time);
        return;
    }
    if (here > before && after < here && here > max) {
        // A greater speed makes the times found so far wrong, so they are dropped before the new
        // one goes in.
        m_maxSpeedTimes.Clear();
        m_maxSpeedTimes.AddSolution(time);
        m_maxSpeed = Sc;
    }
}

// Inside the interval the speed |v| can have its maximum only where v turns, since at a zero of v
// the speed is 0. The two ends and the turning times of v are therefore all the candidates to try,
// and the ends must come first to set the speed to beat.
void MDiffAppMotionLineGenerator::IntervalRows(const Motion& m, int32_t A, int32_t B, MVerticalList& rows)
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    MMathList row;
    if (o.Int(MaxSpeedField)) {
        m_maxSpeedTimes.Clear();
        MExpression speed;
        Abs(speed, m.v);
        MaxSpeedAtEnds(speed, A, B);
        for (int i = 0; i < m.velocityTurning.GetCount(); ++i) {
            MExpression c;
            if (m.velocityTurning.GetValue(i, c))
                MaxSpeedCandidate(speed, c);
        }
        // The ends were entered before the inner times, so a tie can leave the list out of order.
        m_maxSpeedTimes.Sort();
        row.Add(MMathObject("Maximum speed: "));
        row.Add(MMathObject(Simplified(m_maxSpeed, MSimplifyMode::Standard)));
        row.Add(MMathObject(" at "));
        row.Add(MMathObject(m_t));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(m_maxSpeedTimes));
        Finish(row, rows);
    }
    // The turning times are passed because distance counts each stretch of the path. A particle
    // going from 0 to 4 and back to 1 has a displacement of 1 but travels 7.
    AppendTravelRows(m.s, m.turning, A, B, rows);
}

// Writes up to three rows, each for a group of related items: the functions, the direction of
// motion, and the acceleration with the speed. A row is finished only when one of its items is
// checked, so no empty row is added, and the comma goes in only when both parts are there.
void MDiffAppMotionLineGenerator::GeneralRows(const Motion& m, MVerticalList& rows) const
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    MMathList row;
    if (o.Int(VelocityFunctionField) || o.Int(AccelerationFunctionField)) {
        if (o.Int(VelocityFunctionField))
            row.Add(MMathObject(ValueEquation('v', m_t, m.v)));
        if (o.Int(AccelerationFunctionField)) {
            if (o.Int(VelocityFunctionField))
                row.Add(MMathObject(", "));
            row.Add(MMathObject(ValueEquation('a', m_t, m.a)));
        }
        Finish(row, rows);
    }
    if (o.Int(ChangesDirectionField) || o.Int(MovingIntervalsField)) {
        if (o.Int(ChangesDirectionField)) {
            if (m.turning.GetCount() == 0) {
                row.Add(MMathObject("Changes direction: "));
                row.Add(MMathObject("Never"));
            } else {
                row.Add(MMathObject("Changes direction at: "));
                row.Add(MMathObject(m_t));
                row.Add(MMathObject(" = "));
                row.Add(MMathObject(m.turning));
            }
        }
        if (o.Int(MovingIntervalsField)) {
            if (o.Int(ChangesDirectionField))
                row.Add(MMathObject(", "));
            MMathList positive, negative;
            // The sign of v gives the direction: negative means left or down, positive right or
            // up.
            SignIntervals(m.s, m.v, &positive, &negative, MExpression(8), 0, 1);
            const bool vertical = o.Int(LineField) != 0;
            // If v is not 0 at the start the particle is already moving, so an interval from 0 may
            // include t = 0. For s = t² - 4t, v starts at -4 and the particle moves left for 0 ≤ t
            // < 2.
            const int closed = m.vZeroAtZero ? 0 : 1;
            row.Add(MMathObject(vertical ? "Moving down: " : "Moving left: "));
            AppendIntervals(negative, row, closed);
            row.Add(MMathObject(", "));
            row.Add(MMathObject(vertical ? "Moving up: " : "Moving right: "));
            AppendIntervals(positive, row, closed);
        }
        Finish(row, rows);
    }
    if (o.Int(AccelerationZeroField) || o.Int(SpeedIntervalsField)) {
        if (o.Int(AccelerationZeroField)) {
            if (m.accelerationZero.GetCount() == 0) {
                row.Add(MMathObject("Acceleration zero:  Never"));
            } else {
                row.Add(MMathObject("Acceleration zero at: "));
                row.Add(MMathObject(m_t));
                row.Add(MMathObject(" = "));
                row.Add(MMathObject(m.accelerationZero));
            }
        }
        if (o.Int(SpeedIntervalsField)) {
            if (o.Int(AccelerationZeroField))
                row.Add(MMathObject(", "));
            // m is const and SpeedChangeIntervals takes pointers to expressions that are not, so
            // it gets copies.
            MExpression v = m.v, a = m.a;
            MMathList up, down;
            // Speed grows where v and a have the same sign and falls where the signs differ. With
            // v = 2t - 4 and a = 2 the particle slows down before t = 2 and speeds up after it.
            SpeedChangeIntervals(&v, &a, &up, &down);
            // Both flags must be clear here, as the speed depends on v and a together: if either
            // turns out to be 0 at the start, the particle is neither slowing down nor speeding up
            // at that instant.
            const int closed = !m.vZeroAtZero && !m.aTurnAtZero ? 1 : 0;
            row.Add(MMathObject("Slowing down: "));
            AppendIntervals(down, row, closed);
            row.Add(MMathObject(", "));
            row.Add(MMathObject("Speeding up: "));
            AppendIntervals(up, row, closed);
        }
        Finish(row, rows);
    }
}

// Serves the right answer and the wrong choices alike. T matters only at a given time, and A and B
// only over an interval. The method is not const because IntervalRows keeps the maximum speed in
// members.
void MDiffAppMotionLineGenerator::BuildAnswer(const Motion& m, const MExpression& T, int32_t A, int32_t B,
                                              MMathList& answer)
{
    MVerticalList rows;
    const int32_t find = Options().Int(FindWhenField);
    if (find == AtTime) {
        AppendValueRow(T, m.s, m.v, m.a, rows);
    } else if (find == OverInterval) {
        IntervalRows(m, A, B, rows);
    } else {
        GeneralRows(m, rows);
    }
    answer.Add(MMathObject(rows));
}

// ---------------------------------------------------------------- the question

bool MDiffAppMotionLineGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    // Drawn again while a turning time is irrational.
    const bool drawn = DrawQuestionPosition(m_motion.s, [this] { return Derive(m_motion); });
    const MExpression& t = m_t;

    Motion& m = m_motion;
    bool found = true;
    // These times serve only the extent of the acceleration plane further down and do not appear
    // in the answer.
    const MSolutionSet accelerationTurning = AccelerationStationary(m.a, &found);
    const MExpression zero(0), horizon(16);
    // Derive does not limit the times, so the cut to the span from 0 to 16 is made after it, here
    // and again in NextWrongChoice. It has to come before the extents, the choice of interval and
    // the answer, which all read these sets.
    m.turning.RestrictBetween(zero, 0, horizon, 0);
    m.velocityTurning.RestrictBetween(zero, 0, horizon, 0);
    m.accelerationZero = InflectionTimes(m.s, m.a, 1, &found);

    const int32_t Es = MotionPositionExtent(m.s, m.turning);
    const int32_t Ev = MotionPositionExtent(m.v, m.velocityTurning);
    const int32_t Ea = MotionPositionExtent(m.a, accelerationTurning);
    // Kept in a member so that the wrong choices are worked out for the same time as the answer.
    m_time = MExpression(RandomInt(2, 8, false));

    const int32_t given = o.Int(GivenFunctionField);
    MMathList row;
    row.Add(MMathObject(given == 0   ? ValueEquation('s', t, m.s)
                        : given == 1 ? ValueEquation('v', t, m.v)
                                     : ValueEquation('a', t, m.a)));
    // A failure from here on lowers sound but does not end the method, so the draft is completed
    // and the result reports the trouble.
    bool sound = drawn && found;
    if (!AppendTimeOrInterval(m.turning, row))
        sound = false;
    MVerticalList rows;
    rows.AddRow(row);
    draft.question.Add(MMathObject(rows));

    if (o.Int(BlankGraphsField))
        AttachGraphs(question, Es, Ev, Ea);

    // Runs after the time and the interval have been settled and the sets cut, since the rows are
    // written from all of them.
    BuildAnswer(m, m_time, m_start, m_end, draft.answer);
    // Nothing checked for the find mode leaves no answer to give.
    if (!HasAnswerRows(draft.answer))
        sound = false;
    SealDraft(draft, m.s);
    return sound;
}

bool MDiffAppMotionLineGenerator::NextWrongChoice(int, MMathList& candidate)
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    const MExpression& t = m_t;
    Motion w;
    // DrawPosition hands two times to the lambda, which shapes the position function to the items
    // asked for, so that the wrong answer can differ from the right one in what is shown.
    w.s = DrawPosition([&](const MExpression& b2, const MExpression& a2) {
        const int32_t find = o.Int(FindWhenField);
        // True when none of the checked general items depends on the velocity, so that the
        // acceleration is all that the answer shows.
        const bool generalNone =
            !AnyOf(o, {VelocityFunctionField, ChangesDirectionField, MovingIntervalsField, SpeedIntervalsField});
        // The plain product (t - b2)(t - a2) has the acceleration 2 whatever the two times are.
        // The factor from 2 to 4 gives 4, 6 or 8 instead, so the choices can differ.
        if ((find == AtTime && o.Int(AccelerationAtField)
             && !AnyOf(o, {PositionAtField, VelocityAtField, SpeedAtField}))
            || (find == InGeneral && o.Int(AccelerationFunctionField) && generalNone))
            return MExpression(RandomInt(2, 4, false)) * (t - b2) * (t - a2);
        // The acceleration of a quadratic is constant and not 0, so it has no zero to offer. The
        // extra factor t makes a cubic: t(t - 1)(t - 5) has a = 6t - 12, which is 0 at t = 2.
        if (find == InGeneral && o.Int(AccelerationZeroField) && generalNone)
            return t * (t - b2) * (t - a2);
        return (t - b2) * (t - a2);
    });
    // An irrational turning time is no candidate; the attempts do not count it.
    if (!Derive(w))
        return true;
    // The same cut as in MakeQuestion, so that right and wrong rows speak of the same span of
    // time.
    const MExpression zero(0), horizon(16);
    w.turning.RestrictBetween(zero, 0, horizon, 0);
    w.velocityTurning.RestrictBetween(zero, 0, horizon, 0);
    bool found = true;
    w.accelerationZero = InflectionTimes(w.s, w.a, 0, &found);
    // An attempt whose search for the times failed is dropped without a candidate, as a wrong
    // "Never" might otherwise be printed.
    if (!found)
        return true;
    // The question's own time and interval are passed again, so the position function is all that
    // differs. When the maximum speed is asked, its members afterwards belong to this wrong choice
    // and no longer to the question.
    BuildAnswer(w, m_time, m_start, m_end, candidate);
    if (OfferBareInteger(candidate))
        return true;
    // Numbers are collected from the candidate only when OfferBareInteger has not already settled
    // the attempt.
    CollectNumbers(candidate, m_statedNumbers);
    return true;
}

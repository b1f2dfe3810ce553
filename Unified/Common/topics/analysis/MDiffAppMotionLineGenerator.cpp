// MDiffAppMotionLineGenerator: the option record with its stored find-mode code, the directions, the
// position functions and their times, the graphs, the answers of the three find modes and the wrong
// choices.
#include "MDiffAppMotionLineGenerator.h"

#include "MDiffAppMotionLineOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "FormatRoundedAnswer.h"
#include "LettersAndFingerprints.h"
#include "MotionIntervals.h"
#include "MotionPositionExtent.h"
#include "RandomKindPickers.h"
#include "SignIntervals.h"
#include "TimeConditions.h"

#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MOrderedPair.h"
#include "MRectangle.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

IMPLEMENT_SERIAL(MDiffAppMotionLineGenerator, CObject, 1)

namespace motion_line_generator {

using G = MDiffAppMotionLineGenerator;

constexpr int32_t kSignatureKind = 650;
constexpr double kPlaneSize = 2880.0;
constexpr double kPlaneStep = 3400.0;  // 2880-twip planes 520 twips apart
constexpr int kFirstAttempt = -80;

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

MExpression Simplified(MExpression e, MSimplifyMode mode)
{
    e.Simplify(mode);
    return e;
}

MExpression Derivative(const MExpression& f)
{
    MExpression d = f;
    d.Differentiate(f.SoleVariableOr('t'), 0);
    d.Simplify(MSimplifyMode::Divided);
    return d;
}

// Only finite lists of times are read; a set of every real (the zeros of 0) holds no time.
void KeepFinite(MSolutionSet& set)
{
    if (set.GetKind() != -3)
        set.Clear();
}

bool AnyEqualsZero(const MSolutionSet& set)
{
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression c;
        if (set.GetValue(i, c) && c.IsEqual(MExpression(0)))
            return true;
    }
    return false;
}

bool NumberOf(const MExpression& e, double& value)
{
    return e.Evaluate(value, 0, 0) && std::isfinite(value);
}

double At(const MExpression& f, double t)
{
    double y = NAN;
    if (!f.Evaluate(y, f.SoleVariableOr('t'), t))
        return NAN;
    return y;
}

MExpression Substituted(const MExpression& f, const MExpression& value)
{
    MExpression out;
    f.SubstituteSoleVariable(out, value);
    return out;
}

MEquation ValueEquation(const char* letter, const MExpression& argument, const MExpression& value)
{
    MExpression left;
    EvaluationAt(left, MExpression(CString(letter)), argument);
    return MEquation(left, value);
}

const MOrderedPair* PairAt(const MMathList& list, int i)
{
    const MMathObject* item = list.GetAt(i);
    return item && item->GetType() == MathObjectOrderedPair ? static_cast<const MOrderedPair*>(item->GetPrintable())
                                                            : nullptr;
}

// The intervals of the list as conditions on t separated by ", ", or "Never".
void AppendIntervals(const MMathList& intervals, MMathList& row, int closedAtZero)
{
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

// The numbers the rows state: every constant expression and the right side of every equation, in the
// vertical lists too.
void CollectNumbers(const MMathList& list, std::vector<double>& numbers)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const MMathObject* item = list.GetAt(i);
        double x = 0.0;
        if (!item)
            continue;
        if (item->GetType() == MathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(item->GetPrintable());
            for (int r = 0; r < rows->GetRowCount(); ++r)
                CollectNumbers(*rows->GetRow(r), numbers);
        } else if (item->GetType() == MathObjectExpression) {
            if (NumberOf(*item->GetExpression(), x))
                numbers.push_back(x);
        } else if (item->GetType() == MathObjectEquation || item->GetType() == MathObjectApproximation) {
            const MEquation* equation = item->GetType() == MathObjectEquation
                                            ? static_cast<const MEquation*>(item->GetPrintable())
                                            : static_cast<const MApproximation*>(item->GetPrintable());
            if (NumberOf(equation->GetRight(), x))
                numbers.push_back(x);
            if (NumberOf(equation->GetLeft(), x))
                numbers.push_back(x);
        }
    }
}

void Finish(MMathList& row, MVerticalList& rows)
{
    rows.AddRow(row);
    row.RemoveAll();
}

} // namespace motion_line_generator

const MTopicFieldTable& MDiffAppMotionLineGenerator::Fields()
{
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
        for (int i = 0; i < int(t.fields.size()); ++i) {
            t.recordOrder.push_back(i);
            t.exchangeOrder.push_back(i);
        }
        t.mend = motion_line_generator::Mend;
        return t;
    }();
    return table;
}

const char* MDiffAppMotionLineGenerator::TitleText()
{
    return "Applications of Differentiation - Motion Along a Line";
}

MDiffAppMotionLineGenerator::MDiffAppMotionLineGenerator()
    : MTopicGenerator(Fields(), motion_line_generator::kSignatureKind)
    , m_t(CString("t"))
    , m_time(2)
{
    AttachTopicOptions(new MDiffAppMotionLineOptions(MainWindowForDialogs()));
}

// ---------------------------------------------------------------- directions

void MDiffAppMotionLineGenerator::NeededGraphs(bool& needVelocity, bool& needAcceleration) const
{
    const MTopicRecord& o = Options();
    needVelocity = false;
    needAcceleration = false;
    switch (o.Int(FindWhenField)) {
    case AtTime:
        if (o.Int(AccelerationAtField))
            needVelocity = needAcceleration = true;
        if (o.Int(VelocityAtField) || o.Int(SpeedAtField))
            needVelocity = true;
        break;
    case OverInterval:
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
    m.s.Simplify(MSimplifyMode::Divided);
    m.v = Derivative(m.s);
    m.a = Derivative(m.v);
    m.turning.Clear();
    m.velocityTurning.Clear();
    m.accelerationZero.Clear();
    FindCriticalPoints(m.s, m.v, m.turning, 0);
    FindInflectionPoints(m.s, m.a, m.velocityTurning, 0);
    KeepFinite(m.turning);
    KeepFinite(m.velocityTurning);
    m.vZeroAtZero = AnyEqualsZero(m.turning);
    m.aTurnAtZero = AnyEqualsZero(m.velocityTurning);
    for (int i = 0; i < m.turning.GetCount(); ++i) {
        MExpression c;
        if (m.turning.GetValue(i, c) && c.ContainsRoot())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- graphs

MGeometryGraph* MDiffAppMotionLineGenerator::NewPlane(const char* name, int32_t E, bool axes) const
{
    auto* plane = new MGeometryGraph(CString());
    const CString letter(m_t.SoleVariable());
    plane->SetXAxisName(letter);
    plane->SetYAxisName(CString(name) + letter + ")");
    plane->SetWindow(0, 16, -E, E, motion_line_generator::kPlaneSize, motion_line_generator::kPlaneSize);
    if (axes)
        plane->BuildAxes(true, true, false, true, 1, 1, false);
    return plane;
}

void MDiffAppMotionLineGenerator::AttachGraphs(MExpQuestion& question, int32_t Es, int32_t Ev, int32_t Ea)
{
    const MTopicRecord& o = Options();
    const int32_t given = o.Int(GivenFunctionField);
    bool needV = false, needA = false;
    NeededGraphs(needV, needA);
    struct Plane
    {
        bool made;
        int32_t given;
        const char* name;
        int32_t E;
        const MExpression* f;
    };
    const Plane planes[] = {{given == 0, 0, "s(", Es, &m_motion.s},
                            {given == 1 || needV, 1, "v(", Ev, &m_motion.v},
                            {given == 2 || needA, 2, "a(", Ea, &m_motion.a}};
    auto* figure = new MRectangle(CString());
    auto* overlay = new MRectangle(CString());
    double offset = 0.0;
    for (const Plane& p : planes) {
        if (!p.made)
            continue;
        MGeometryGraph* plane = NewPlane(p.name, p.E, true);
        if (p.given == given && o.Int(GivenGraphField)) {
            plane->GraphFunction(*p.f, 0xAA0000, 0xFF0000, 1, 0, 0, 0, 0.01, nullptr);
        } else {
            MGeometryGraph* curve = NewPlane(p.name, p.E, false);
            curve->GraphFunction(*p.f, 0x0505F0, 0x0000FF, 1, 0, 0, 0, 0.01, nullptr);
            curve->Move(offset, 0);
            overlay->Add(curve);
        }
        plane->Move(offset, 0);
        figure->Add(plane);
        offset += motion_line_generator::kPlaneStep;
    }
    question.SetShape(figure);
    question.SetAnswerShape(overlay);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
}

// ---------------------------------------------------------------- the answer

void MDiffAppMotionLineGenerator::MaxSpeedAtEnds(const MExpression& speed, int32_t A, int32_t B)
{
    using namespace motion_line_generator;
    m_intervalStart = MExpression(A);
    m_intervalEnd = MExpression(B);
    const MExpression SA = Simplified(Substituted(speed, m_intervalStart), MSimplifyMode::Standard);
    const MExpression SB = Simplified(Substituted(speed, m_intervalEnd), MSimplifyMode::Standard);
    double a = NAN, b = NAN;
    NumberOf(SA, a);
    NumberOf(SB, b);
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
    const MExpression Sc = Simplified(Substituted(speed, time), MSimplifyMode::Standard);
    double c = NAN, max = NAN, start = NAN, end = NAN;
    if (!NumberOf(time, c) || !NumberOf(m_maxSpeed, max) || !NumberOf(m_intervalStart, start)
        || !NumberOf(m_intervalEnd, end))
        return;
    const double here = At(speed, c);
    const double before = At(speed, c - 0.1);
    const double after = At(speed, c + 0.1);
    if (time.IsEqual(m_intervalStart) || time.IsEqual(m_intervalEnd) || !(start < c && c < end))
        return;
    if (m_maxSpeed.IsEqual(Sc)) {
        m_maxSpeedTimes.AddSolution(time);
        return;
    }
    if (here > before && after < here && here > max) {
        m_maxSpeedTimes.Clear();
        m_maxSpeedTimes.AddSolution(time);
        m_maxSpeed = Sc;
    }
}

void MDiffAppMotionLineGenerator::AtTimeRow(const Motion& m, const MExpression& T, MMathList& row) const
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    auto separate = [&row] {
        if (row.GetCount() > 0)
            row.Add(MMathObject(", "));
    };
    auto at = [&T](const MExpression& f) { return Simplified(Substituted(f, T), MSimplifyMode::Standard); };
    if (o.Int(PositionAtField)) {
        separate();
        row.Add(MMathObject(ValueEquation("s", T, at(m.s))));
    }
    if (o.Int(VelocityAtField)) {
        separate();
        row.Add(MMathObject(ValueEquation("v", T, at(m.v))));
    }
    if (o.Int(SpeedAtField)) {
        separate();
        MExpression speed;
        Abs(speed, at(m.v));
        row.Add(MMathObject("speed at "));
        row.Add(MMathObject(T));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(Simplified(speed, MSimplifyMode::Standard)));
    }
    if (o.Int(AccelerationAtField)) {
        separate();
        row.Add(MMathObject(ValueEquation("a", T, at(m.a))));
    }
}

void MDiffAppMotionLineGenerator::IntervalRows(const Motion& m, int32_t A, int32_t B, MVerticalList& rows)
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    MMathList row;
    const MExpression a(A), b(B);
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
        m_maxSpeedTimes.Sort();
        row.Add(MMathObject("Maximum speed: "));
        row.Add(MMathObject(Simplified(m_maxSpeed, MSimplifyMode::Standard)));
        row.Add(MMathObject(" at "));
        row.Add(MMathObject(m_t));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(m_maxSpeedTimes));
        Finish(row, rows);
    }
    if (o.Int(DisplacementField)) {
        row.Add(MMathObject("Displacement: "));
        const MMathList value =
            FormatRoundedAnswer(Simplified(Substituted(m.s, b) - Substituted(m.s, a), MSimplifyMode::Standard), 1000, false);
        for (int i = 0; i < value.GetCount(); ++i)
            row.Add(*value.GetAt(i));
        Finish(row, rows);
    }
    if (o.Int(DistanceField)) {
        MSolutionSet inside = m.turning;
        inside.RestrictToInterval(double(A), 1, double(B), 1);
        inside.Sort();
        // From B back to A through the turning times inside, one absolute difference per stretch.
        std::vector<MExpression> stops{b};
        for (int i = inside.GetCount() - 1; i >= 0; --i) {
            MExpression c;
            if (inside.GetValue(i, c))
                stops.push_back(c);
        }
        stops.push_back(a);
        MExpression total;
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            MExpression piece;
            Abs(piece, Substituted(m.s, stops[i]) - Substituted(m.s, stops[i + 1]));
            total = i == 0 ? piece : total + piece;
        }
        row.Add(MMathObject("Distance traveled: "));
        const MMathList value = FormatRoundedAnswer(Simplified(total, MSimplifyMode::Standard), 1000, false);
        for (int i = 0; i < value.GetCount(); ++i)
            row.Add(*value.GetAt(i));
        Finish(row, rows);
    }
}

void MDiffAppMotionLineGenerator::GeneralRows(const Motion& m, MVerticalList& rows) const
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    MMathList row;
    if (o.Int(VelocityFunctionField) || o.Int(AccelerationFunctionField)) {
        if (o.Int(VelocityFunctionField))
            row.Add(MMathObject(ValueEquation("v", m_t, m.v)));
        if (o.Int(AccelerationFunctionField)) {
            if (o.Int(VelocityFunctionField))
                row.Add(MMathObject(", "));
            row.Add(MMathObject(ValueEquation("a", m_t, m.a)));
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
            SignIntervals(m.s, m.v, &positive, &negative, MExpression(8), 0, 1);
            const bool vertical = o.Int(LineField) != 0;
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
            MExpression v = m.v, a = m.a;
            MMathList up, down;
            SpeedChangeIntervals(&v, &a, &up, &down);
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

void MDiffAppMotionLineGenerator::BuildAnswer(const Motion& m, const MExpression& T, int32_t A, int32_t B,
                                              MMathList& answer)
{
    MVerticalList rows;
    const int32_t find = Options().Int(FindWhenField);
    if (find == AtTime) {
        MMathList row;
        AtTimeRow(m, T, row);
        if (row.GetCount() > 0)
            rows.AddRow(row);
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
    m_t = MExpression(CString("t"));
    const MExpression& t = m_t;
    m_degree = PickRandomEnabledKind3(o.Int(QuadraticField), o.Int(CubicField), o.Int(QuarticField));

    // Drawn again, within the bound, while a turning time is irrational.
    bool drawn = false;
    for (int draw = 0; draw < RedrawBound() && !drawn; ++draw) {
        const int32_t A1 = RandomInt(8, 15, false);
        const MExpression a1(A1);
        if (m_degree == 2) {
            m_motion.s = t * t * t * (t - a1);
        } else {
            const MExpression b1(RandomInt(-8, 15, false));
            m_motion.s = m_degree == 1 ? t * (t - b1) * (t - a1) : (t - b1) * (t - a1);
        }
        if (PercentChance(50))
            m_motion.s = -m_motion.s;
        drawn = Derive(m_motion);
    }
    if (!drawn)
        WarnExhausted("the position function");

    Motion& m = m_motion;
    const MExpression j = Derivative(m.a);
    MSolutionSet accelerationTurning;
    if (j.CountVariables(true, true) > 0)
        FindCriticalPoints(m.a, j, accelerationTurning, 0);
    KeepFinite(accelerationTurning);
    const MExpression zero(0), horizon(16);
    m.turning.RestrictBetween(zero, 0, horizon, 0);
    m.velocityTurning.RestrictBetween(zero, 0, horizon, 0);
    accelerationTurning.RestrictBetween(zero, 0, horizon, 0);
    FindInflectionPoints(m.s, m.a, m.accelerationZero, 1);
    KeepFinite(m.accelerationZero);
    m.accelerationZero.RestrictBetween(zero, 1, horizon, 0);

    const int32_t Es = MotionPositionExtent(m.s, m.turning);
    const int32_t Ev = MotionPositionExtent(m.v, m.velocityTurning);
    const int32_t Ea = MotionPositionExtent(m.a, accelerationTurning);
    m_time = MExpression(RandomInt(2, 8, false));

    const int32_t given = o.Int(GivenFunctionField);
    const int32_t find = o.Int(FindWhenField);
    MMathList row;
    row.Add(MMathObject(given == 0   ? ValueEquation("s", t, m.s)
                        : given == 1 ? ValueEquation("v", t, m.v)
                                     : ValueEquation("a", t, m.a)));
    m_start = 0;
    m_end = 0;
    bool sound = drawn;
    if (find == AtTime) {
        row.Add(MMathObject(";  at "));
        row.Add(MMathObject(t));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(m_time));
    } else if (find == OverInterval) {
        MExpression first;
        double c = 0.0;
        if (m.turning.GetCount() == 0 || !m.turning.GetValue(0, first) || !NumberOf(first, c)) {
            m_start = RandomInt(0, 2, false);
            m_end = RandomInt(7, 9, false);
        } else {
            const int32_t whole = int32_t(std::trunc(c));
            bool fits = false;
            for (int draw = 0; draw < RedrawBound() && !fits; ++draw) {
                m_start = whole - RandomInt(0, 6, false);
                fits = m_start >= 0;
            }
            bool endFits = false;
            for (int draw = 0; draw < RedrawBound() && !endFits; ++draw) {
                m_end = whole + RandomInt(1, 6, false);
                endFits = m_end <= 16;
            }
            if (!fits || !endFits) {
                WarnExhausted("the interval");
                sound = false;
            }
        }
        row.Add(MMathObject(";  "));
        row.Add(MMathObject(MCompoundInequality(MExpression(m_start), RelationLessOrEqual, t, RelationLessOrEqual,
                                                MExpression(m_end))));
    }
    MVerticalList rows;
    rows.AddRow(row);
    draft.question.Add(MMathObject(rows));

    if (o.Int(BlankGraphsField))
        AttachGraphs(question, Es, Ev, Ea);

    BuildAnswer(m, m_time, m_start, m_end, draft.answer);
    // Nothing checked for the find mode leaves no answer to give.
    const MMathObject* answer = draft.answer.GetAt(0);
    if (!answer || static_cast<const MVerticalList*>(answer->GetPrintable())->GetRowCount() == 0)
        sound = false;

    draft.signature[0] = m.s.HashCode();
    draft.signature[1] = SampleValueFingerprint(m.s);
    if (find == AtTime) {
        draft.signature[2] = m_time.HashCode();
    } else if (find == OverInterval) {
        draft.signature[2] = m_start;
        draft.signature[3] = m_end;
    }
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    m_attempt = kFirstAttempt;
    m_statedNumbers.clear();
    CollectNumbers(draft.answer, m_statedNumbers);
    return sound;
}

bool MDiffAppMotionLineGenerator::NextWrongChoice(int, MMathList& candidate)
{
    using namespace motion_line_generator;
    const MTopicRecord& o = Options();
    const MExpression& t = m_t;
    const MExpression a2(RandomInt(8, 15, false));
    Motion w;
    if (m_degree == 2) {
        w.s = t * t * t * (t - a2);
    } else {
        const MExpression b2(RandomInt(-8, 15, false));
        if (m_degree == 1) {
            w.s = t * (t - b2) * (t - a2);
        } else {
            const int32_t find = o.Int(FindWhenField);
            const bool generalNone = !AnyOf(o, {VelocityFunctionField, ChangesDirectionField, MovingIntervalsField,
                                                SpeedIntervalsField});
            if ((find == AtTime && o.Int(AccelerationAtField)
                 && !AnyOf(o, {PositionAtField, VelocityAtField, SpeedAtField}))
                || (find == InGeneral && o.Int(AccelerationFunctionField) && generalNone))
                w.s = MExpression(RandomInt(2, 4, false)) * (t - b2) * (t - a2);
            else if (find == InGeneral && o.Int(AccelerationZeroField) && generalNone)
                w.s = t * (t - b2) * (t - a2);
            else
                w.s = (t - b2) * (t - a2);
        }
    }
    if (PercentChance(50))
        w.s = -w.s;
    // An irrational turning time is no candidate; the attempts do not count it.
    if (!Derive(w))
        return true;
    const MExpression zero(0), horizon(16);
    w.turning.RestrictBetween(zero, 0, horizon, 0);
    w.velocityTurning.RestrictBetween(zero, 0, horizon, 0);
    FindInflectionPoints(w.s, w.a, w.accelerationZero, 1);
    KeepFinite(w.accelerationZero);
    w.accelerationZero.RestrictBetween(zero, 0, horizon, 0);
    BuildAnswer(w, m_time, m_start, m_end, candidate);
    // The 81st to the 98th attempts offer a bare integer instead.
    if (m_attempt >= 0 && m_attempt <= 17) {
        candidate.RemoveAll();
        const int32_t n = RandomInt(-10, 10, false);
        ++m_attempt;
        // "5" beside "Displacement: 5" would be a second right answer: no candidate.
        for (double stated : m_statedNumbers) {
            if (std::fabs(stated - double(n)) < 1e-9)
                return true;
        }
        candidate.Add(MMathObject(MExpression(n)));
        m_statedNumbers.push_back(double(n));
        return true;
    }
    ++m_attempt;
    CollectNumbers(candidate, m_statedNumbers);
    return true;
}

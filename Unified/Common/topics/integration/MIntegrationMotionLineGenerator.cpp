// MIntegrationMotionLineGenerator: the option record with its stored find code, the dialog's rules as
// the mend of damaged records, the directions, the position functions and their times, the graphs, the
// answers of the three find choices and the wrong choices.
#include "MIntegrationMotionLineGenerator.h"

#include "MIntegrationMotionLineOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "FormatRoundedAnswer.h"
#include "LettersAndFingerprints.h"
#include "MotionPositionExtent.h"
#include "RandomKindPickers.h"

#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MRectangle.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

IMPLEMENT_SERIAL(MIntegrationMotionLineGenerator, CObject, 1)

namespace motion_revisited_generator {

using G = MIntegrationMotionLineGenerator;

constexpr int32_t kSignatureKind = 651;
constexpr double kPlaneSize = 2880.0;
constexpr double kPlaneStep = 3400.0;  // 2880-twip planes 520 twips apart
constexpr int kFirstAttempt = -80;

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

// Only finite lists of times are read; a set of every real (the zeros of a constant 0) holds no time.
void KeepFinite(MSolutionSet& set)
{
    if (set.GetKind() != -3)
        set.Clear();
}

bool NumberOf(const MExpression& e, double& value)
{
    return e.Evaluate(value, 0, 0) && std::isfinite(value);
}

MExpression At(const MExpression& f, const MExpression& value)
{
    MExpression out;
    f.SubstituteSoleVariable(out, value);
    return Simplified(out, MSimplifyMode::Standard);
}

MEquation ValueEquation(char letter, const MExpression& argument, const MExpression& value)
{
    const char name[2] = {letter, 0};
    MExpression left;
    EvaluationAt(left, MExpression(CString(name)), argument);
    return MEquation(left, value);
}

void AppendRow(const MMathList& items, MMathList& row)
{
    for (int i = 0; i < items.GetCount(); ++i)
        row.Add(*items.GetAt(i));
}

// The numbers the rows state: every constant expression and both sides of every equation, in the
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

bool Stated(const std::vector<double>& numbers, double x)
{
    for (double n : numbers) {
        if (std::fabs(n - x) < 1e-9)
            return true;
    }
    return false;
}

// The number each row of an answer's vertical list states first (NaN for a row without one).
std::vector<double> RowNumbers(const MMathList& answer)
{
    std::vector<double> values;
    const MMathObject* item = answer.GetCount() == 1 ? answer.GetAt(0) : nullptr;
    if (!item || item->GetType() != MathObjectVerticalList)
        return values;
    const auto* rows = static_cast<const MVerticalList*>(item->GetPrintable());
    for (int r = 0; r < rows->GetRowCount(); ++r) {
        std::vector<double> numbers;
        CollectNumbers(*rows->GetRow(r), numbers);
        values.push_back(numbers.empty() ? NAN : numbers.front());
    }
    return values;
}

bool AnyItemOfFind(const MTopicRecord& r)
{
    switch (r.Int(G::FindField)) {
    case G::AtTime:
        return r.Int(G::PositionAtField) || r.Int(G::VelocityAtField) || r.Int(G::SpeedAtField)
               || r.Int(G::AccelerationAtField);
    case G::OverInterval:
        return r.Int(G::DisplacementField) || r.Int(G::DistanceField);
    default:
        return r.Int(G::PositionFunctionField) || r.Int(G::VelocityFunctionField);
    }
}

// Stored records: the rules the dialog applies when it shows them, so that the find choice always
// asks something and a given velocity is never asked back.
void Mend(MTopicRecord& r)
{
    G::ApplyFindRules(r);
}

} // namespace motion_revisited_generator

const MTopicFieldTable& MIntegrationMotionLineGenerator::Fields()
{
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MIntegrationMotionLineGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicFlag("blankGraphs", "IDC_CHECK_GRAPH", 0));
        t.Add(TopicFlag("givenGraph", "IDC_CHECK_GRAPH_FUNCTION", 0));
        t.Add(TopicRadio("givenFunction", "IDC_RADIO_V", 2, 0));
        t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 0));
        t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 1));
        t.Add(TopicFlag("quartic", "IDC_CHECK_QUARTIC", 0));
        MTopicField find = TopicRadio("find", "IDC_RADIO_ALL_TIME", 3, 0);
        // Stored as 0 at a given time, 1 over an interval, 2 in general; an unknown code reads as the interval.
        find.storedCodes = {{AtTime, 0}, {InGeneral, 2}, {OverInterval, 1}};
        t.Add(find);
        t.Add(TopicFlag("positionAt", "IDC_CHECK_S", 0));
        t.Add(TopicFlag("velocityAt", "IDC_CHECK_V", 0));
        t.Add(TopicFlag("speedAt", "IDC_CHECK_SPEED", 0));
        t.Add(TopicFlag("accelerationAt", "IDC_CHECK_A", 0));
        t.Add(TopicFlag("positionFunction", "IDC_CHECK_POSITION_FUNCTION", 1));
        t.Add(TopicFlag("velocityFunction", "IDC_CHECK_VELOCITY_FUNCTION", 0));
        t.Add(TopicFlag("displacement", "IDC_CHECK_DISPLACEMENT", 0));
        t.Add(TopicFlag("distance", "IDC_CHECK_DISTANCE", 0));
        for (int i = 0; i < int(t.fields.size()); ++i) {
            t.recordOrder.push_back(i);
            t.exchangeOrder.push_back(i);
        }
        t.mend = motion_revisited_generator::Mend;
        return t;
    }();
    return table;
}

const char* MIntegrationMotionLineGenerator::TitleText()
{
    return "Applications of Integration - Motion Along a Line Revisited";
}

void MIntegrationMotionLineGenerator::ApplyFindRules(MTopicRecord& r)
{
    const bool velocityGiven = r.Int(GivenFunctionField) == 0;
    switch (r.Int(FindField)) {
    case AtTime:
        // With v(t) given the position is always asked.
        if (velocityGiven)
            r.SetInt(PositionAtField, 1);
        else if (!r.Int(PositionAtField))
            r.SetInt(VelocityAtField, 1);
        break;
    case OverInterval:
        if (!r.Int(DisplacementField) && !r.Int(DistanceField))
            r.SetInt(DisplacementField, 1);
        break;
    default:
        // With v(t) given the velocity function is not asked.
        if (velocityGiven)
            r.SetInt(VelocityFunctionField, 0);
        if (!r.Int(PositionFunctionField) && !r.Int(VelocityFunctionField))
            r.SetInt(PositionFunctionField, 1);
        break;
    }
    if (!r.Int(QuadraticField) && !r.Int(CubicField) && !r.Int(QuarticField))
        r.SetInt(QuadraticField, 1);
}

MIntegrationMotionLineGenerator::MIntegrationMotionLineGenerator()
    : MTopicGenerator(Fields(), motion_revisited_generator::kSignatureKind)
    , m_t(CString("t"))
    , m_time(2)
{
    AttachTopicOptions(new MIntegrationMotionLineOptions(MainWindowForDialogs()));
}

// ---------------------------------------------------------------- directions

void MIntegrationMotionLineGenerator::FunctionsToSketch(bool& position, bool& velocity, bool& acceleration) const
{
    const MTopicRecord& o = Options();
    const int32_t find = o.Int(FindField);
    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    if (velocityGiven)
        position = find != OverInterval;
    else
        position = (find == AtTime && o.Int(PositionAtField))
                   || (find != AtTime && find != OverInterval && o.Int(PositionFunctionField));
    velocity = !velocityGiven;
    acceleration = find == AtTime && o.Int(AccelerationAtField);
}

CString MIntegrationMotionLineGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    CString d = "A particle moves along a coordinate line.";
    d += velocityGiven ? "  Its velocity function is [eval(v,t)] for [t>=0].  For each problem, find "
                       : "  Its acceleration function is [eval(a,t)] for [t>=0].  For each problem, find ";
    const int32_t find = o.Int(FindField);
    if (find == AtTime) {
        const int fields[] = {PositionAtField, VelocityAtField, SpeedAtField, AccelerationAtField};
        const char* texts[] = {"the position", "velocity", "speed", "acceleration at the given value for [t]."};
        int n = 0;
        for (int f : fields)
            n += o.Int(f) ? 1 : 0;
        int k = 0;
        int last = -1;
        for (int i = 0; i < 4; ++i) {
            if (!o.Int(fields[i]))
                continue;
            // The position fragment carries its own "the".
            if (k == 0)
                d += i == 0 ? "" : "the ";
            else if (k + 1 < n)
                d += ", ";
            else
                d += n == 2 ? " and " : ", and ";
            d += texts[i];
            last = i;
            ++k;
        }
        if (last >= 0 && last != 3)
            d += " at the given value for [t].";
    } else if (find == OverInterval) {
        const bool displacement = o.Int(DisplacementField) != 0;
        if (displacement)
            d += "the displacement of the particle";
        if (o.Int(DistanceField)) {
            if (displacement)
                d += " and ";
            d += "the distance traveled by the particle";
        }
        d += " over the given interval.";
    } else {
        const bool position = o.Int(PositionFunctionField) != 0;
        if (position)
            d += "the position function [eval(s,t)]";
        if (o.Int(VelocityFunctionField)) {
            if (position)
                d += " and ";
            d += "the velocity function [eval(v,t)]";
        }
        d += ".";
    }
    if (o.Int(BlankGraphsField)) {
        bool needS = false, needV = false, needA = false;
        FunctionsToSketch(needS, needV, needA);
        if (o.Int(GivenGraphField)) {
            if (velocityGiven)
                d += needS && needA ? "  The graph of [eval(v,t)] is provided.  Use the blank graphs to sketch [eval(s,t)] and [eval(a,t)]."
                     : needS        ? "  The graph of [eval(v,t)] is provided.  Use the blank graph to sketch [eval(s,t)]."
                                    : "  The graph of [eval(v,t)] is provided.";
            else
                d += needS && needV ? "  The graph of [eval(a,t)] is provided.  Use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."
                     : needV        ? "  The graph of [eval(a,t)] is provided.  Use the blank graph to sketch [eval(v,t)]."
                                    : "  The graph of [eval(a,t)] is provided.";
        } else {
            if (velocityGiven)
                d += needS && needA ? "  You may use the blank graphs to sketch [eval(s,t)], [eval(v,t)], and [eval(a,t)]."
                     : needS        ? "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."
                                    : "  You may use the blank graph to sketch [eval(v,t)].";
            else
                d += needS && needV ? "  You may use the blank graphs to sketch [eval(s,t)], [eval(v,t)], and [eval(a,t)]."
                     : needV        ? "  You may use the blank graphs to sketch [eval(v,t)] and [eval(a,t)]."
                                    : "  You may use the blank graph to sketch [eval(a,t)].";
        }
    }
    return ApplyDirections(d, TitleText());
}

// ---------------------------------------------------------------- the functions and their times

MExpression MIntegrationMotionLineGenerator::DrawPosition(int32_t k) const
{
    const MExpression& t = m_t;
    const MExpression A(RandomInt(8, 15, false));
    MExpression s;
    if (m_degree == 2) {
        s = t * t * t * (t - A);
    } else {
        const MExpression B(RandomInt(-8, 15, false));
        s = m_degree == 1 ? t * (t - B) * (t - A) : (t - B) * (t - A);
        if (m_degree == 0 && k != 1)
            s = MExpression(k) * s;
    }
    if (PercentChance(50))
        s = -s;
    return s;
}

bool MIntegrationMotionLineGenerator::Derive(Motion& m) const
{
    using namespace motion_revisited_generator;
    m.s.Simplify(MSimplifyMode::Divided);
    m.v = Derivative(m.s);
    m.a = Derivative(m.v);
    m.stationary.Clear();
    FindCriticalPoints(m.s, m.v, m.stationary, 0);
    KeepFinite(m.stationary);
    for (int i = 0; i < m.stationary.GetCount(); ++i) {
        MExpression c;
        if (m.stationary.GetValue(i, c) && c.ContainsRoot())
            return false;
    }
    m.stationary.RestrictBetween(MExpression(0), 0, MExpression(16), 0);
    m.stationary.Sort();
    return true;
}

// ---------------------------------------------------------------- graphs

MGeometryGraph* MIntegrationMotionLineGenerator::NewPlane(char letter, int32_t E, bool axes) const
{
    auto* plane = new MGeometryGraph(CString());
    const CString variable(m_t.SoleVariable());
    plane->SetXAxisName(variable);
    const char name[3] = {letter, '(', 0};
    plane->SetYAxisName(CString(name) + variable + ")");
    plane->SetWindow(0, 16, -E, E, motion_revisited_generator::kPlaneSize, motion_revisited_generator::kPlaneSize);
    if (axes)
        plane->BuildAxes(true, true, false, true, 1, 1, false);
    return plane;
}

void MIntegrationMotionLineGenerator::AttachGraphs(MExpQuestion& question, int32_t Es, int32_t Ev, int32_t Ea) const
{
    const MTopicRecord& o = Options();
    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    bool needS = false, needV = false, needA = false;
    FunctionsToSketch(needS, needV, needA);
    struct Plane
    {
        bool made;
        bool given;
        char letter;
        int32_t E;
        const MExpression* f;
    };
    const Plane planes[] = {{needS, false, 's', Es, &m_motion.s},
                            {velocityGiven || needV, velocityGiven, 'v', Ev, &m_motion.v},
                            {!velocityGiven || needA, !velocityGiven, 'a', Ea, &m_motion.a}};
    auto* figure = new MRectangle(CString());
    auto* overlay = new MRectangle(CString());
    double offset = 0.0;
    for (const Plane& p : planes) {
        if (!p.made)
            continue;
        MGeometryGraph* plane = NewPlane(p.letter, p.E, true);
        if (p.given && o.Int(GivenGraphField)) {
            plane->GraphFunction(*p.f, 0xAA0000, 0xFF0000, 1, 0, 0, 0, 0.01, nullptr);
        } else {
            MGeometryGraph* curve = NewPlane(p.letter, p.E, false);
            curve->GraphFunction(*p.f, 0x0505F0, 0x0000FF, 1, 0, 0, 0, 0.01, nullptr);
            curve->Move(offset, 0);
            overlay->Add(curve);
        }
        plane->Move(offset, 0);
        figure->Add(plane);
        offset += motion_revisited_generator::kPlaneStep;
    }
    question.SetShape(figure);
    question.SetAnswerShape(overlay);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
}

// ---------------------------------------------------------------- the answer

void MIntegrationMotionLineGenerator::BuildAnswer(const Motion& m, const MExpression& t0, int32_t p, int32_t q,
                                                  MMathList& answer) const
{
    using namespace motion_revisited_generator;
    const MTopicRecord& o = Options();
    MVerticalList rows;
    MMathList row;
    const int32_t find = o.Int(FindField);
    if (find == AtTime) {
        auto separate = [&row] {
            if (row.GetCount() > 0)
                row.Add(MMathObject(", "));
        };
        if (o.Int(PositionAtField)) {
            separate();
            row.Add(MMathObject(ValueEquation('s', t0, At(m.s, t0))));
        }
        if (o.Int(VelocityAtField)) {
            separate();
            row.Add(MMathObject(ValueEquation('v', t0, At(m.v, t0))));
        }
        if (o.Int(SpeedAtField)) {
            separate();
            MExpression speed;
            Abs(speed, At(m.v, t0));
            row.Add(MMathObject("speed at "));
            row.Add(MMathObject(t0));
            row.Add(MMathObject(" = "));
            row.Add(MMathObject(Simplified(speed, MSimplifyMode::Standard)));
        }
        if (o.Int(AccelerationAtField)) {
            separate();
            row.Add(MMathObject(ValueEquation('a', t0, At(m.a, t0))));
        }
        if (row.GetCount() > 0)
            rows.AddRow(row);
    } else if (find == OverInterval) {
        const MExpression P(p), Q(q);
        if (o.Int(DisplacementField)) {
            row.Add(MMathObject("Displacement: "));
            AppendRow(FormatRoundedAnswer(Simplified(At(m.s, Q) - At(m.s, P), MSimplifyMode::Standard), 1000, false),
                      row);
            rows.AddRow(row);
            row.RemoveAll();
        }
        if (o.Int(DistanceField)) {
            MSolutionSet inside = m.stationary;
            inside.RestrictToInterval(double(p), 1, double(q), 1);
            inside.Sort();
            // From q back to p through the stationary times inside, one absolute difference a stretch.
            std::vector<MExpression> stops{Q};
            for (int i = inside.GetCount() - 1; i >= 0; --i) {
                MExpression c;
                if (inside.GetValue(i, c))
                    stops.push_back(c);
            }
            stops.push_back(P);
            MExpression total;
            for (size_t i = 0; i + 1 < stops.size(); ++i) {
                MExpression piece;
                Abs(piece, At(m.s, stops[i]) - At(m.s, stops[i + 1]));
                total = i == 0 ? piece : total + piece;
            }
            row.Add(MMathObject("Distance traveled: "));
            AppendRow(FormatRoundedAnswer(Simplified(total, MSimplifyMode::Standard), 1000, false), row);
            rows.AddRow(row);
            row.RemoveAll();
        }
    } else {
        if (o.Int(PositionFunctionField))
            row.Add(MMathObject(ValueEquation('s', m_t, m.s)));
        if (o.Int(VelocityFunctionField)) {
            if (row.GetCount() > 0)
                row.Add(MMathObject(", "));
            row.Add(MMathObject(ValueEquation('v', m_t, m.v)));
        }
        if (row.GetCount() > 0)
            rows.AddRow(row);
    }
    answer.Add(MMathObject(rows));
}

// ---------------------------------------------------------------- the question

bool MIntegrationMotionLineGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace motion_revisited_generator;
    const MTopicRecord& o = Options();
    m_t = MExpression(CString("t"));
    const MExpression& t = m_t;
    m_degree = PickRandomEnabledKind3(o.Int(QuadraticField), o.Int(CubicField), o.Int(QuarticField));

    // Drawn again, within the bound, while a stationary time is irrational.
    bool drawn = false;
    for (int draw = 0; draw < RedrawBound() && !drawn; ++draw) {
        m_motion.s = DrawPosition(1);
        drawn = Derive(m_motion);
    }
    if (!drawn)
        WarnExhausted("the position function");
    bool sound = drawn;

    Motion& m = m_motion;
    const MExpression zero(0), horizon(16);
    MSolutionSet accelerationStationary, inflections;
    const MExpression j = Derivative(m.a);
    if (j.CountVariables(true, true) > 0)
        FindCriticalPoints(m.a, j, accelerationStationary, 0);
    KeepFinite(accelerationStationary);
    FindInflectionPoints(m.s, m.a, inflections, 1);
    KeepFinite(inflections);
    accelerationStationary.RestrictBetween(zero, 0, horizon, 0);
    inflections.RestrictBetween(zero, 0, horizon, 0);

    const int32_t Es = MotionPositionExtent(m.s, m.stationary);
    const int32_t Ev = MotionPositionExtent(m.v, inflections);
    const int32_t Ea = MotionPositionExtent(m.a, accelerationStationary);
    m_time = MExpression(RandomInt(2, 8, false));

    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    const int32_t find = o.Int(FindField);
    bool needS = false, needV = false, needA = false;
    FunctionsToSketch(needS, needV, needA);
    MMathList row;
    row.Add(MMathObject(velocityGiven ? ValueEquation('v', t, m.v) : ValueEquation('a', t, m.a)));
    if (needS) {
        row.Add(MMathObject(";  "));
        row.Add(MMathObject(ValueEquation('s', zero, At(m.s, zero))));
    }
    if (!velocityGiven) {
        row.Add(MMathObject(";  "));
        row.Add(MMathObject(ValueEquation('v', zero, At(m.v, zero))));
    }
    m_start = 0;
    m_end = 0;
    if (find == AtTime) {
        row.Add(MMathObject(";  at "));
        row.Add(MMathObject(t));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(m_time));
    } else if (find == OverInterval) {
        MExpression first;
        double c = 0.0;
        if (m.stationary.GetCount() == 0 || !m.stationary.GetValue(0, first) || !NumberOf(first, c)) {
            m_start = RandomInt(0, 2, false);
            m_end = RandomInt(7, 9, false);
        } else {
            // The interval holds the earliest stationary time.
            const int32_t n = int32_t(std::trunc(c));
            bool startFits = false, endFits = false;
            for (int draw = 0; draw < RedrawBound() && !startFits; ++draw) {
                m_start = n - RandomInt(0, 6, false);
                startFits = m_start >= 0;
            }
            for (int draw = 0; draw < RedrawBound() && !endFits; ++draw) {
                m_end = n + RandomInt(1, 6, false);
                endFits = m_end <= 16;
            }
            if (!startFits || !endFits) {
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
    // Nothing asked for the find choice leaves no answer to give: the set reports the question.
    const MMathObject* answer = draft.answer.GetAt(0);
    if (!AnyItemOfFind(o) || !answer || static_cast<const MVerticalList*>(answer->GetPrintable())->GetRowCount() == 0)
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
    m_rowNumbers.clear();
    if (find == OverInterval) {
        for (double x : RowNumbers(draft.answer))
            m_rowNumbers.push_back({x});
    }
    return sound;
}

bool MIntegrationMotionLineGenerator::NextWrongChoice(int, MMathList& candidate)
{
    using namespace motion_revisited_generator;
    const MTopicRecord& o = Options();
    const int32_t find = o.Int(FindField);
    const bool accelerationOnly = find == AtTime && o.Int(AccelerationAtField) && !o.Int(PositionAtField)
                                  && !o.Int(VelocityAtField) && !o.Int(SpeedAtField);
    const bool generalWithoutVelocity = find != AtTime && find != OverInterval && !o.Int(VelocityFunctionField);
    // A quadratic's a is ±2 whatever its zeros: a factor makes the wrong accelerations differ.
    const int32_t k = m_degree == 0 && (accelerationOnly || generalWithoutVelocity) ? RandomInt(2, 4, false) : 1;
    Motion w;
    w.s = DrawPosition(k);
    // An irrational stationary time is no candidate; the attempts do not count it.
    if (!Derive(w))
        return true;
    BuildAnswer(w, m_time, m_start, m_end, candidate);
    // The 81st to the 98th attempts offer a bare integer instead.
    if (m_attempt >= 0 && m_attempt <= 17) {
        candidate.RemoveAll();
        const int32_t n = RandomInt(-10, 10, false);
        ++m_attempt;
        // "5" beside "Displacement: 5" would be a second right answer: no candidate.
        if (Stated(m_statedNumbers, double(n)))
            return true;
        candidate.Add(MMathObject(MExpression(n)));
        m_statedNumbers.push_back(double(n));
        return true;
    }
    ++m_attempt;
    // With displacement and distance both asked, a wrong choice differs from every other in each: -s
    // has the distance of s, and two choices would state one value.
    if (m_rowNumbers.size() > 1) {
        const std::vector<double> values = RowNumbers(candidate);
        if (values.size() != m_rowNumbers.size())
            return true;
        for (size_t r = 0; r < values.size(); ++r) {
            if (Stated(m_rowNumbers[r], values[r])) {
                candidate.RemoveAll();
                return true;
            }
        }
        for (size_t r = 0; r < values.size(); ++r)
            m_rowNumbers[r].push_back(values[r]);
    }
    CollectNumbers(candidate, m_statedNumbers);
    return true;
}

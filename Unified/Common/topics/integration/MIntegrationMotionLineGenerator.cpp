// MIntegrationMotionLineGenerator: the option record with its stored find code, the dialog's rules as
// the mend of damaged records, the directions, the position functions and their times, the graphs, the
// answers of the three find choices and the wrong choices.
#include "MIntegrationMotionLineGenerator.h"

#include "MIntegrationMotionLineOptions.h"
#include "MTopicFieldTable.h"

#include "MotionPositionExtent.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Writes problems about a particle on a line: v(t) or a(t) is given, and the student works back to
// position, velocity or distance. The position is drawn first and differentiated, so the answer is
// known before the question is worded. MakeQuestion keeps the motion, the time and the row numbers
// in members, and NextWrongChoice reads them, so it has to run after MakeQuestion. A wrong choice
// is the answer to the same request worked from another drawn position, through the same
// BuildAnswer. FunctionsToSketch is shared by the directions, the question row and the graphs,
// which keeps the three in agreement.
IMPLEMENT_SERIAL(MIntegrationMotionLineGenerator, CObject, 1)

namespace motion_revisited_generator {

using G = MIntegrationMotionLineGenerator;

constexpr int32_t kSignatureKind = 651;

// Counts only the items that belong to the current find choice: a record set to a given time with
// just displacement ticked gives false. MakeQuestion reports such a record as unsound.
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
    // Built on the first call and shared by later ones. It is constant from then on, so the mend
    // function has to be set inside the lambda.
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MIntegrationMotionLineGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicFlag("blankGraphs", "IDC_CHECK_GRAPH", 0));
        t.Add(TopicFlag("givenGraph", "IDC_CHECK_GRAPH_FUNCTION", 0));
        // Value 0 means v(t) is given and 1 means a(t) is; the rest of the class tests this field
        // against 0.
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
    // The rules change the record in place and touch only the items of the current find choice, so
    // ticks under the other two choices survive a switch. Applying them a second time changes
    // nothing more.
    const bool velocityGiven = r.Int(GivenFunctionField) == 0;
    switch (r.Int(FindField)) {
    // With a(t) given and no position asked, velocity is forced even when speed or acceleration is
    // ticked. Acceleration alone could be read straight off the given function, with nothing to
    // integrate.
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
        // Has to follow the clearing above. With v(t) given and only the velocity function ticked,
        // that tick is removed first and the position function then takes its place; in the other
        // order nothing would be asked.
        if (!r.Int(PositionFunctionField) && !r.Int(VelocityFunctionField))
            r.SetInt(PositionFunctionField, 1);
        break;
    }
    // Applies to all three find choices. The fallback is the quadratic, although a new record
    // starts with the cubic.
    if (!r.Int(QuadraticField) && !r.Int(CubicField) && !r.Int(QuarticField))
        r.SetInt(QuadraticField, 1);
}

MIntegrationMotionLineGenerator::MIntegrationMotionLineGenerator()
    : MMotionLineGenerator(Fields(), motion_revisited_generator::kSignatureKind, TitleText(),
                           {QuadraticField, CubicField, QuarticField, FindField, PositionAtField, VelocityAtField,
                            SpeedAtField, AccelerationAtField, DisplacementField, DistanceField, GivenGraphField})
{
    AttachTopicOptions(new MIntegrationMotionLineOptions(MainWindowForDialogs()));
}

// ---------------------------------------------------------------- directions

void MIntegrationMotionLineGenerator::FunctionsToSketch(bool& position, bool& velocity, bool& acceleration) const
{
    // Finds which functions are needed besides the given one. The position flag does more than
    // choose a graph: MakeQuestion also states s(0) when it is set.
    const MTopicRecord& o = Options();
    const int32_t find = o.Int(FindField);
    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    // With v(t) given, displacement and distance follow from v alone, so an interval question
    // needs neither the position graph nor a starting position.
    if (velocityGiven)
        position = find != OverInterval;
    else
        position = (find == AtTime && o.Int(PositionAtField))
                   || (find != AtTime && find != OverInterval && o.Int(PositionFunctionField));
    // With a(t) given, velocity is the step between a and s, so it is needed whatever is asked.
    velocity = !velocityGiven;
    // This can be true while a(t) is itself the given function; AttachGraphs shows the
    // acceleration plane in that case anyway.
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
        // The items are counted before the text is joined, because the joining word depends on how
        // many are still to come.
        int n = 0;
        for (int f : fields)
            n += o.Int(f) ? 1 : 0;
        int k = 0;
        int last = -1;
        // Position and speed give "the position and speed"; position, velocity and acceleration
        // give "the position, velocity, and acceleration at the given value for [t]."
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
        // The acceleration text brings its own ending and is the last in the list, so the ending
        // is added here only when the list stopped at another item. With nothing asked, last is
        // still -1 and no ending is added.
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
            // Acceleration without position cannot occur here: with v(t) given, the position flag
            // is off only over an interval, and there the acceleration flag is off too.
            if (velocityGiven)
                d += needS && needA ? "  The graph of [eval(v,t)] is provided.  Use the blank graphs to sketch [eval(s,t)] and [eval(a,t)]."
                     : needS        ? "  The graph of [eval(v,t)] is provided.  Use the blank graph to sketch [eval(s,t)]."
                                    : "  The graph of [eval(v,t)] is provided.";
            else
                d += needS && needV ? "  The graph of [eval(a,t)] is provided.  Use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."
                     : needV        ? "  The graph of [eval(a,t)] is provided.  Use the blank graph to sketch [eval(v,t)]."
                                    : "  The graph of [eval(a,t)] is provided.";
        } else {
            // No graph of the given function is provided in this case, so that function joins the
            // ones to sketch.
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

bool MIntegrationMotionLineGenerator::Derive(Motion& m) const
{
    // Fills v, a and the stationary times from m.s, which the caller must have set. On false the
    // stationary times are neither cut nor sorted, so the motion must not be used.
    if (!DeriveMotion(m.s, m.v, m.a, m.stationary))
        return false;
    // Motion starts at t = 0, so negative stationary times have no meaning; those beyond 16 are
    // dropped as well.
    m.stationary.RestrictBetween(MExpression(0), 0, MExpression(16), 0);
    m.stationary.Sort();
    return true;
}

// ---------------------------------------------------------------- graphs

void MIntegrationMotionLineGenerator::AttachGraphs(MExpQuestion& question, int32_t Es, int32_t Ev, int32_t Ea) const
{
    const MTopicRecord& o = Options();
    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    bool needS = false, needV = false, needA = false;
    FunctionsToSketch(needS, needV, needA);
    // The given function gets a plane in either case and is marked as given; the others get one
    // only when needed. With v(t) given over an interval, only the v plane is shown.
    const Plane planes[] = {{needS, false, 's', Es, &m_motion.s},
                            {velocityGiven || needV, velocityGiven, 'v', Ev, &m_motion.v},
                            {!velocityGiven || needA, !velocityGiven, 'a', Ea, &m_motion.a}};
    AttachPlanes(question, planes);
}

// ---------------------------------------------------------------- the answer

std::vector<double> MIntegrationMotionLineGenerator::RowNumbers(const MMathList& answer)
{
    // Gives one number per row of an answer, or an empty list when the answer is not a single
    // vertical list. The type test has to come before the cast below.
    std::vector<double> values;
    const MMathObject* item = answer.GetCount() == 1 ? answer.GetAt(0) : nullptr;
    if (!item || item->GetType() != MathObjectVerticalList)
        return values;
    const auto* rows = static_cast<const MVerticalList*>(item->GetPrintable());
    for (int r = 0; r < rows->GetRowCount(); ++r) {
        std::vector<double> numbers;
        CollectNumbers(*rows->GetRow(r), numbers);
        // A row without numbers still takes a place, as NAN, so index r means the same row in two
        // answers that are compared.
        values.push_back(numbers.empty() ? NAN : numbers.front());
    }
    return values;
}

// Appends one vertical list worked out from m, for right and wrong answers alike, so that both
// have the same layout. t0 is used only at a given time, p and q only over an interval.
void MIntegrationMotionLineGenerator::BuildAnswer(const Motion& m, const MExpression& t0, int32_t p, int32_t q,
                                                  MMathList& answer) const
{
    using namespace motion_revisited_generator;
    const MTopicRecord& o = Options();
    MVerticalList rows;
    MMathList row;
    const int32_t find = o.Int(FindField);
    if (find == AtTime) {
        AppendValueRow(t0, m.s, m.v, m.a, rows);
    } else if (find == OverInterval) {
        AppendTravelRows(m.s, m.stationary, p, q, rows);
    } else {
        if (o.Int(PositionFunctionField))
            row.Add(MMathObject(ValueEquation('s', m_t, m.s)));
        if (o.Int(VelocityFunctionField)) {
            if (row.GetCount() > 0)
                row.Add(MMathObject(", "));
            row.Add(MMathObject(ValueEquation('v', m_t, m.v)));
        }
        // With neither function asked no empty row is added, so the list stays without rows and
        // HasAnswerRows can tell that there is no answer.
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
    // Drawn again while a stationary time is irrational.
    bool sound = DrawQuestionPosition(m_motion.s, [this] { return Derive(m_motion); });
    const MExpression& t = m_t;

    Motion& m = m_motion;
    const MExpression zero(0);
    bool found = true;
    const MSolutionSet accelerationStationary = AccelerationStationary(m.a, &found);
    const MSolutionSet inflections = InflectionTimes(m.s, m.a, 0, &found);
    // An unsound draw does not end the method: the draft is still filled, and the result is
    // reported at the end.
    sound = found && sound;

    // Each extent is measured with the times where that function itself turns: s where v is zero,
    // v at the inflections of s, and a at its own stationary times.
    const int32_t Es = MotionPositionExtent(m.s, m.stationary);
    const int32_t Ev = MotionPositionExtent(m.v, inflections);
    const int32_t Ea = MotionPositionExtent(m.a, accelerationStationary);
    // Kept in a member because the wrong choices are worked at the same time as the answer.
    m_time = MExpression(RandomInt(2, 8, false));

    const bool velocityGiven = o.Int(GivenFunctionField) == 0;
    const int32_t find = o.Int(FindField);
    bool needS = false, needV = false, needA = false;
    FunctionsToSketch(needS, needV, needA);
    MMathList row;
    row.Add(MMathObject(velocityGiven ? ValueEquation('v', t, m.v) : ValueEquation('a', t, m.a)));
    // The starting values fix the constants of integration. For s = t² − 6t + 5 with a(t) = 2
    // given, v(0) = −6 leads to v = 2t − 6 and s(0) = 5 then completes s. A displacement does not
    // depend on s(0), so an interval question leaves it out.
    if (needS) {
        row.Add(MMathObject(";  "));
        row.Add(MMathObject(ValueEquation('s', zero, ValueAt(m.s, zero))));
    }
    if (!velocityGiven) {
        row.Add(MMathObject(";  "));
        row.Add(MMathObject(ValueEquation('v', zero, ValueAt(m.v, zero))));
    }
    if (!AppendTimeOrInterval(m.stationary, row))
        sound = false;
    MVerticalList rows;
    rows.AddRow(row);
    draft.question.Add(MMathObject(rows));

    // The option to provide the given graph has no effect by itself; graphs are attached only when
    // blank graphs are asked for.
    if (o.Int(BlankGraphsField))
        AttachGraphs(question, Es, Ev, Ea);

    // Comes after the time is drawn and the time or interval is appended, since it reads m_time,
    // m_start and m_end.
    BuildAnswer(m, m_time, m_start, m_end, draft.answer);
    // Nothing asked for the find choice leaves no answer to give: the set reports the question.
    if (!AnyItemOfFind(o) || !HasAnswerRows(draft.answer))
        sound = false;
    SealDraft(draft, m.s);
    // Numbers left from the previous question would turn away good wrong choices for this one.
    m_rowNumbers.clear();
    // The right answer's numbers open each row's list, so wrong choices are compared with it as
    // well as with each other. Displacement 4 and distance 12 give the lists {4} and {12}.
    if (find == OverInterval) {
        for (double x : RowNumbers(draft.answer))
            m_rowNumbers.push_back({x});
    }
    return sound;
}

// Draws another position and answers the same question from it, at the same time or over the same
// interval, so the choice has the form of the right answer. The counter is not used, and each path
// returns true, even when the draw gives no candidate.
bool MIntegrationMotionLineGenerator::NextWrongChoice(int, MMathList& candidate)
{
    const MTopicRecord& o = Options();
    const MExpression& t = m_t;
    const int32_t find = o.Int(FindField);
    const bool accelerationOnly = find == AtTime && o.Int(AccelerationAtField) && !o.Int(PositionAtField)
                                  && !o.Int(VelocityAtField) && !o.Int(SpeedAtField);
    const bool generalWithoutVelocity = find != AtTime && find != OverInterval && !o.Int(VelocityFunctionField);
    // A quadratic's a is ±2 whatever its zeros: a factor makes the wrong accelerations differ.
    const int32_t k = m_degree == 0 && (accelerationOnly || generalWithoutVelocity) ? RandomInt(2, 4, false) : 1;
    Motion w;
    // The factor multiplies the whole product, so the zeros stay where they were drawn. With k = 3
    // and zeros 2 and 4, the callback returns 3t² − 18t + 24, whose second derivative is 6 instead
    // of 2.
    w.s = DrawPosition([&](const MExpression& B, const MExpression& A) {
        const MExpression quadratic = (t - B) * (t - A);
        return k != 1 ? MExpression(k) * quadratic : quadratic;
    });
    // An irrational stationary time is no candidate; the attempts do not count it.
    if (!Derive(w))
        return true;
    BuildAnswer(w, m_time, m_start, m_end, candidate);
    if (OfferBareInteger(candidate))
        return true;
    // With displacement and distance both asked, a wrong choice differs from every other in each: -s
    // has the distance of s, and two choices would state one value.
    if (m_rowNumbers.size() > 1) {
        const std::vector<double> values = RowNumbers(candidate);
        if (values.size() != m_rowNumbers.size())
            return true;
        // One repeated value is enough to refuse the whole candidate. With {4} and {12} on record,
        // displacement 6 with distance 12 is dropped, although its displacement is new.
        for (size_t r = 0; r < values.size(); ++r) {
            if (Stated(m_rowNumbers[r], values[r])) {
                candidate.RemoveAll();
                return true;
            }
        }
        // Recorded only after all rows have passed. Adding numbers during the check would leave
        // those of a refused candidate behind, and they would block later ones.
        for (size_t r = 0; r < values.size(); ++r)
            m_rowNumbers[r].push_back(values[r]);
    }
    // Candidates dropped for a repeated value have already returned, so their numbers are not
    // collected here.
    CollectNumbers(candidate, m_statedNumbers);
    return true;
}

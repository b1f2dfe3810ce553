// MMotionLineGenerator: the position functions and their times, the time or interval, the answers at a
// time and over an interval, the planes, the signature and the bare integers of both motion topics.
#include "MMotionLineGenerator.h"

#include "CriticalPoints.h"
#include "FormatRoundedAnswer.h"
#include "LettersAndFingerprints.h"
#include "RandomKindPickers.h"

#include "ExpressionValues.h"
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
#include "RandomNumbers.h"

#include <cmath>

namespace motion_line_shared {

// Makes questions on motion along a line from a polynomial position s(t). DrawQuestionPosition
// draws s until the caller's derive step accepts it, DeriveMotion finds v, a and the stationary
// times, and the row, answer and plane methods work from those results. Order matters through the
// members: m_t and m_degree must be set before DrawPosition, AppendTimeOrInterval sets the m_start
// and m_end that SealDraft signs, and SealDraft reads the finished answer for the numbers that
// OfferBareInteger must avoid.
constexpr double kPlaneSize = 2880.0;
constexpr double kPlaneStep = 3400.0;  // 2880-twip planes 520 twips apart
constexpr int kFirstAttempt = -80;

void AppendAll(const MMathList& items, MMathList& row)
{
    for (int i = 0; i < items.GetCount(); ++i)
        row.Add(*items.GetAt(i));
}

// Emptying row lets one list serve for line after line; otherwise the displacement line would be
// repeated inside the distance line.
void Finish(MMathList& row, MVerticalList& rows)
{
    rows.AddRow(row);
    row.RemoveAll();
}

} // namespace motion_line_shared

MMotionLineGenerator::MMotionLineGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title,
                                           const MMotionLineFields& fields)
    : MTopicGenerator(table, kindCode, title)
    , m_fields(fields)
    , m_t(CString("t"))
    , m_time(2)
{
}

// ---------------------------------------------------------------- helpers

MExpression MMotionLineGenerator::Derivative(const MExpression& f)
{
    MExpression d = f;
    // A constant has no variable of its own, so t is the fallback. This occurs for a quadratic s,
    // whose constant acceleration is differentiated once more in AccelerationStationary.
    d.Differentiate(f.SoleVariableOr('t'), 0);
    d.Simplify(MSimplifyMode::Divided);
    return d;
}

void MMotionLineGenerator::KeepFinite(MSolutionSet& set)
{
    // A set of another kind is emptied, so callers can loop over GetCount and take no entries from
    // it.
    if (set.GetKind() != -3)
        set.Clear();
}

MExpression MMotionLineGenerator::ValueAt(const MExpression& f, const MExpression& value)
{
    MExpression out;
    f.SubstituteSoleVariable(out, value);
    return Simplified(out, MSimplifyMode::Standard);
}

MEquation MMotionLineGenerator::ValueEquation(char letter, const MExpression& argument, const MExpression& value)
{
    // The second char ends the string. For 's' and 2 the left side reads s(2); value goes to the
    // right as given, so the caller evaluates it first.
    const char name[2] = {letter, 0};
    MExpression left;
    EvaluationAt(left, MExpression(CString(name)), argument);
    return MEquation(left, value);
}

// Gathers the numbers an answer already shows, going down into the rows of vertical lists by
// recursion. Text and other kinds add nothing, and a side of an equation that is not a number is
// skipped. Results are appended, so the caller clears the vector.
void MMotionLineGenerator::CollectNumbers(const MMathList& list, std::vector<double>& numbers)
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
            // The cast goes to the item's real class first; an approximation then converts to its
            // equation base, which the shared code below reads.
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

// The tolerance absorbs rounding in evaluated values: 4.9999999999 counts as 5.
bool MMotionLineGenerator::Stated(const std::vector<double>& numbers, double x)
{
    for (double n : numbers) {
        if (std::fabs(n - x) < 1e-9)
            return true;
    }
    return false;
}

// Expects the first item, if there is one, to be the vertical list of answer rows, since the cast
// does not test its type. No item means no rows.
bool MMotionLineGenerator::HasAnswerRows(const MMathList& answer)
{
    const MMathObject* item = answer.GetAt(0);
    return item && static_cast<const MVerticalList*>(item->GetPrintable())->GetRowCount() > 0;
}

// ---------------------------------------------------------------- the functions and their times

bool MMotionLineGenerator::DrawQuestionPosition(MExpression& s, const std::function<bool()>& derive)
{
    const MTopicRecord& o = Options();
    m_t = MExpression(CString("t"));
    // 0 is quadratic, 1 cubic, 2 quartic. The degree is drawn once, outside the loop, so a degree
    // whose draws are often refused is not replaced by an easier one.
    m_degree = PickRandomEnabledKind3(o.Int(m_fields.quadratic), o.Int(m_fields.cubic), o.Int(m_fields.quartic));
    bool drawn = false;
    // derive takes no argument, so it has to reach s through what it captured; its false asks for
    // a new draw. If the bound runs out, s holds the last refused draw.
    for (int draw = 0; draw < RedrawBound() && !drawn; ++draw) {
        s = DrawPosition();
        drawn = derive();
    }
    if (!drawn)
        WarnExhausted("the position function");
    return drawn;
}

// Builds s from its zeros. The quartic t³·(t - A) has its stationary times at 0 and 3A/4, so A = 8
// gives 6; the cubic has zeros 0, B and A; the quadratic has B and A unless the caller's own
// builder replaces it. That builder gets B first and is used for degree 0 alone.
MExpression MMotionLineGenerator::DrawPosition(
    const std::function<MExpression(const MExpression& B, const MExpression& A)>& quadratic) const
{
    const MExpression& t = m_t;
    const MExpression A(RandomInt(8, 15, false));
    MExpression s;
    if (m_degree == 2) {
        s = t * t * t * (t - A);
    } else {
        const MExpression B(RandomInt(-8, 15, false));
        if (m_degree == 1)
            s = t * (t - B) * (t - A);
        else
            s = quadratic ? quadratic(B, A) : (t - B) * (t - A);
    }
    // The sign flip mirrors the curve, exchanging highs and lows but keeping the zeros and the
    // stationary times.
    if (PercentChance(50))
        s = -s;
    return s;
}

// Works out v and a from s and accepts the draw when the stationary times are free of roots. For s
// = t(t - 3)(t - 8), v = 3t² - 22t + 24 has discriminant 196 = 14², so t = 4/3 and 6 pass. With
// t(t - 1)(t - 8) the discriminant is 228, not a square, and the draw is refused.
bool MMotionLineGenerator::DeriveMotion(MExpression& s, MExpression& v, MExpression& a, MSolutionSet& stationary)
{
    s.Simplify(MSimplifyMode::Divided);
    v = Derivative(s);
    a = Derivative(v);
    // The set is reused from draw to draw, so times of a refused s could otherwise stay in it.
    stationary.Clear();
    if (!FindCriticalPoints(s, v, stationary, 0))
        return false;
    KeepFinite(stationary);
    for (int i = 0; i < stationary.GetCount(); ++i) {
        MExpression c;
        if (stationary.GetValue(i, c) && c.ContainsRoot())
            return false;
    }
    return true;
}

MSolutionSet MMotionLineGenerator::AccelerationStationary(const MExpression& a, bool* complete)
{
    MSolutionSet times;
    const MExpression j = Derivative(a);
    // The search runs when the derivative of a still has a variable. A quadratic or cubic s gives
    // a constant there, so times stays empty. complete is lowered on failure and not raised, so
    // the caller sets it to true first and may share it between searches; null is allowed.
    if (j.CountVariables(true, true) > 0 && !FindCriticalPoints(a, j, times, 0) && complete)
        *complete = false;
    KeepFinite(times);
    // Times are kept between 0 and 16, the span of the planes' time axis. For t³·(t - 8), a = 12t²
    // - 48t and its derivative 24t - 48 is zero at 2, which stays.
    times.RestrictBetween(MExpression(0), 0, MExpression(16), 0);
    return times;
}

MSolutionSet MMotionLineGenerator::InflectionTimes(const MExpression& s, const MExpression& a, int zeroIncluded,
                                                   bool* complete)
{
    MSolutionSet times;
    if (!FindInflectionPoints(s, a, times, 1) && complete)
        *complete = false;
    KeepFinite(times);
    // zeroIncluded decides about t = 0, which can be a real inflection: for t³·(t - 8), a is zero
    // at 0 and 4 and changes sign at both.
    times.RestrictBetween(MExpression(0), zeroIncluded, MExpression(16), 0);
    return times;
}

// ---------------------------------------------------------------- the question row

bool MMotionLineGenerator::AppendTimeOrInterval(const MSolutionSet& stationary, MMathList& row)
{
    const MExpression& t = m_t;
    const int32_t find = Options().Int(m_fields.find);
    // Cleared on each call, so an interval from an earlier question cannot linger when this one
    // asks for a time.
    m_start = 0;
    m_end = 0;
    if (find == AtTime) {
        row.Add(MMathObject(";  at "));
        row.Add(MMathObject(t));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(m_time));
        return true;
    }
    // Other kinds of question need no time, so the row stays as it is and the result is true.
    if (find != OverInterval)
        return true;
    bool sound = true;
    MExpression first;
    double c = 0.0;
    // Without a usable stationary time there is nothing to enclose, so a start from 0 to 2 and an
    // end from 7 to 9 will do.
    if (stationary.GetCount() == 0 || !stationary.GetValue(0, first) || !NumberOf(first, c)) {
        m_start = RandomInt(0, 2, false);
        m_end = RandomInt(7, 9, false);
    } else {
        // The interval holds the earliest stationary time.
        const int32_t whole = int32_t(std::trunc(c));
        bool startFits = false, endFits = false;
        // A start up to trunc(c) and an end from trunc(c) + 1 enclose c: for c = 4/3, whole is 1,
        // so the start can be 0 or 1 and the end 2 to 7. A c of -1 or less allows no start at or
        // above 0, so the loop runs out.
        for (int draw = 0; draw < RedrawBound() && !startFits; ++draw) {
            m_start = whole - RandomInt(0, 6, false);
            startFits = m_start >= 0;
        }
        for (int draw = 0; draw < RedrawBound() && !endFits; ++draw) {
            m_end = whole + RandomInt(1, 6, false);
            endFits = m_end <= 16;
        }
        // The row still gets the last bounds drawn; the false result tells the caller that they do
        // not fit.
        if (!startFits || !endFits) {
            WarnExhausted("the interval");
            sound = false;
        }
    }
    row.Add(MMathObject(";  "));
    row.Add(MMathObject(
        MCompoundInequality(MExpression(m_start), RelationLessOrEqual, t, RelationLessOrEqual, MExpression(m_end))));
    return sound;
}

// ---------------------------------------------------------------- the answer

void MMotionLineGenerator::AppendValueRow(const MExpression& T, const MExpression& s, const MExpression& v,
                                          const MExpression& a, MVerticalList& rows) const
{
    const MTopicRecord& o = Options();
    MMathList row;
    // Called before each part, so a comma stands between parts and not before the first, whichever
    // options are on.
    auto separate = [&row] {
        if (row.GetCount() > 0)
            row.Add(MMathObject(", "));
    };
    if (o.Int(m_fields.positionAt)) {
        separate();
        row.Add(MMathObject(ValueEquation('s', T, ValueAt(s, T))));
    }
    if (o.Int(m_fields.velocityAt)) {
        separate();
        row.Add(MMathObject(ValueEquation('v', T, ValueAt(v, T))));
    }
    if (o.Int(m_fields.speedAt)) {
        separate();
        // Speed is the size of the velocity: v(2) = -3 gives 3.
        MExpression speed;
        Abs(speed, ValueAt(v, T));
        row.Add(MMathObject("speed at "));
        row.Add(MMathObject(T));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(Simplified(speed, MSimplifyMode::Standard)));
    }
    if (o.Int(m_fields.accelerationAt)) {
        separate();
        row.Add(MMathObject(ValueEquation('a', T, ValueAt(a, T))));
    }
    // An empty row is left out because HasAnswerRows counts rows to tell whether there is an
    // answer.
    if (row.GetCount() > 0)
        rows.AddRow(row);
}

void MMotionLineGenerator::AppendTravelRows(const MExpression& s, const MSolutionSet& stationary, int32_t A,
                                            int32_t B, MVerticalList& rows) const
{
    using namespace motion_line_shared;
    const MTopicRecord& o = Options();
    MMathList row;
    const MExpression a(A), b(B);
    if (o.Int(m_fields.displacement)) {
        row.Add(MMathObject("Displacement: "));
        // The end value minus the start value, so a net move backwards gives a negative number.
        AppendAll(FormatRoundedAnswer(Simplified(ValueAt(s, b) - ValueAt(s, a), MSimplifyMode::Standard), 1000, false),
                  row);
        Finish(row, rows);
    }
    if (o.Int(m_fields.distance)) {
        MSolutionSet inside = stationary;
        // The walk below relies on ascending order, hence the sort. It uses a copy, so the
        // caller's set keeps its times. A time equal to an end would add a stretch of length 0.
        inside.RestrictToInterval(double(A), 1, double(B), 1);
        inside.Sort();
        // From B back to A through the stationary times inside, one absolute difference per stretch.
        std::vector<MExpression> stops{b};
        for (int i = inside.GetCount() - 1; i >= 0; --i) {
            MExpression c;
            if (inside.GetValue(i, c))
                stops.push_back(c);
        }
        stops.push_back(a);
        MExpression total;
        // Splitting at the turns stops opposite moves from cancelling. For s = t² - 10t + 16 from
        // 3 to 7 the stops are 7, 5, 3 with s = -5, -9, -5, so the distance is 4 + 4 = 8 while the
        // displacement is 0.
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            MExpression piece;
            Abs(piece, ValueAt(s, stops[i]) - ValueAt(s, stops[i + 1]));
            total = i == 0 ? piece : total + piece;
        }
        row.Add(MMathObject("Distance traveled: "));
        AppendAll(FormatRoundedAnswer(Simplified(total, MSimplifyMode::Standard), 1000, false), row);
        Finish(row, rows);
    }
}

// ---------------------------------------------------------------- graphs

MGeometryGraph* MMotionLineGenerator::NewPlane(char letter, int32_t E, bool axes) const
{
    using namespace motion_line_shared;
    auto* plane = new MGeometryGraph(CString());
    const CString variable(m_t.SoleVariable());
    plane->SetXAxisName(variable);
    // Holds the letter and the opening bracket; with the variable and the closing one added below,
    // the axis reads s(t).
    const char name[3] = {letter, '(', 0};
    plane->SetYAxisName(CString(name) + variable + ")");
    // Values run from -E to E, so the time axis lies halfway up. A curve in the overlay needs this
    // same window, or it would not fit the axes of the figure.
    plane->SetWindow(0, 16, -E, E, kPlaneSize, kPlaneSize);
    if (axes)
        plane->BuildAxes(true, true, false, true, 1, 1, false);
    return plane;
}

// Spreads the curves over two shapes, one for the question and one for the answer. A given curve
// goes on its plane in the figure; another curve goes on a bare plane in the overlay, so the
// question shows its axes without giving the curve away.
void MMotionLineGenerator::AttachPlanes(MExpQuestion& question, const Plane (&planes)[3]) const
{
    using namespace motion_line_shared;
    const bool withGiven = Options().Int(m_fields.givenGraph) != 0;
    auto* figure = new MRectangle(CString());
    auto* overlay = new MRectangle(CString());
    double offset = 0.0;
    for (const Plane& p : planes) {
        // A plane that is not made takes no room, because offset grows after this test.
        if (!p.made)
            continue;
        MGeometryGraph* plane = NewPlane(p.letter, p.E, true);
        if (p.given && withGiven) {
            plane->GraphFunction(*p.f, kQuestionColour, kQuestionMarkColour, 1, 0, 0, 0, 0.01, nullptr);
        } else {
            MGeometryGraph* curve = NewPlane(p.letter, p.E, false);
            curve->GraphFunction(*p.f, kAnswerColour, kAnswerMarkColour, 1, 0, 0, 0, 0.01, nullptr);
            // Moved by the same offset as its plane, so that curve and axes coincide.
            curve->Move(offset, 0);
            overlay->Add(curve);
        }
        plane->Move(offset, 0);
        figure->Add(plane);
        offset += kPlaneStep;
    }
    question.SetShape(figure);
    question.SetAnswerShape(overlay);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
}

// ---------------------------------------------------------------- signature and wrong choices

void MMotionLineGenerator::SealDraft(MTopicDraft& draft, const MExpression& s)
{
    const int32_t find = Options().Int(m_fields.find);
    // Drafts with the same function are told apart by their time or interval in the later slots.
    // Those slots are left alone for other kinds of question.
    draft.signature[0] = s.HashCode();
    draft.signature[1] = SampleValueFingerprint(s);
    if (find == AtTime) {
        draft.signature[2] = m_time.HashCode();
    } else if (find == OverInterval) {
        draft.signature[2] = m_start;
        draft.signature[3] = m_end;
    }
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    // Restarts the count for this draft and collects its numbers anew, so the answer must be
    // complete by now. The clearing is needed because CollectNumbers appends.
    m_attempt = motion_line_shared::kFirstAttempt;
    m_statedNumbers.clear();
    CollectNumbers(draft.answer, m_statedNumbers);
}

bool MMotionLineGenerator::OfferBareInteger(MMathList& candidate)
{
    // The count starts at -80, so the first 80 calls return false, the next 18 (0 to 17) may give
    // an integer, and later ones return false again. Both paths raise the count, which keeps this
    // schedule moving.
    if (m_attempt < 0 || m_attempt > 17) {
        ++m_attempt;
        return false;
    }
    // Emptied before the test below, so a number already stated leaves an empty candidate with
    // true as the result.
    candidate.RemoveAll();
    const int32_t n = RandomInt(-10, 10, false);
    ++m_attempt;
    // "5" beside "Displacement: 5" would be a second right answer: no candidate.
    if (Stated(m_statedNumbers, double(n)))
        return true;
    candidate.Add(MMathObject(MExpression(n)));
    // Remembered so that a second draw of the same integer is turned away too.
    m_statedNumbers.push_back(double(n));
    return true;
}

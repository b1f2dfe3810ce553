// MContinuityGenerator: the option fields, the question functions, the answer and the wrong choices.
#include "MContinuityGenerator.h"

#include "LimitsValues.h"
#include "MContinuityOptions.h"
#include "MTopicFieldTable.h"

#include "AnalysisItems.h"
#include "LettersAndFingerprints.h"
#include "PiecewiseBuilders.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "SplitPiecewise.h"
#include "TrigFunctionWrappers.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Builds questions that ask for the intervals on which a function is continuous, or for the place
// and type of its discontinuities. MakeQuestion resets the shared m_work and m_piecewise, and
// MakeBody picks a kind and hands it to one of the Build methods, which leave the function, its
// sets of discontinuities and a window centre there. BuildGraph reads the centre and WriteSets
// turns the sets into the answer, so both have to follow MakeBody. Wrong choices pass through the
// same WriteSets with sets from MakeWrongSets. Some Build methods raise the kind, and the later
// steps go by the raised value.
IMPLEMENT_SERIAL(MContinuityGenerator, CObject, 1)

namespace ContinuityGeneratorDetail {

using G = MContinuityGenerator;

// The fields have to be added in the order of the Field enum, because the rest of the class reads
// an option by its enum number. A field inserted in one place only would shift the meaning of
// those after it.
MTopicFieldTable MakeFields()
{
    // Its own ranges, without 2.
    const std::vector<CString> ranges{"3", "4", "5", "7"};
    MTopicFieldTable t{"MContinuityGenerator", 2, {}, {}, {}};
    MLimitsGenerator::AddTypeAndLetterFields(t);
    MLimitsGenerator::AddRangeFields(t, ranges);
    MLimitsGenerator::AddGraphFields(t);
    t.Add(TopicRadio("problemMode", "IDC_RADIO_INTERVALS", 2, 0));
    t.Add(TopicFlag("oscillatingKind", "IDC_CHECK_OSCILLATING", 0));
    t.Add(TopicFlag("removableKind", "IDC_CHECK_REMOVABLE", 1));
    t.Add(TopicFlag("jumpKind", "IDC_CHECK_JUMP", 1));
    t.Add(TopicFlag("essentialKind", "IDC_CHECK_ESSENTIAL", 1));
    t.Add(TopicFlag("stepKind", "IDC_CHECK_STEP", 0));
    t.Add(TopicFlag("infiniteKind", "IDC_CHECK_INFINITE", 0));
    t.Add(TopicFlag("pointKind", "IDC_CHECK_POINT", 0));
    t.Add(TopicFlag("continuousLookalikes", "IDC_CHECK_CONTINUOUS", 0));
    t.Add(TopicFlag("clearlyContinuous", "IDC_CHECK_CLEARLY_CONTINUOUS", 1));
    // Both order lists name the same sixteen fields. They differ in the function graph flag, which
    // comes last here but straight after the blank graph flag in exchangeOrder, so a new field
    // needs a place in each.
    t.recordOrder = {G::QuestionTypeField, G::VaryLettersField, G::XValueRangeField, G::IncludeFractionsField,
                     G::BlankGraphField,   G::ProblemModeField, G::OscillatingField, G::RemovableField,
                     G::JumpField,         G::EssentialField,   G::StepField,        G::InfiniteField,
                     G::PointField,        G::ContinuousLookalikesField, G::ClearlyContinuousField,
                     G::FunctionGraphField};
    t.exchangeOrder = {G::QuestionTypeField, G::VaryLettersField,   G::XValueRangeField, G::IncludeFractionsField,
                       G::BlankGraphField,   G::FunctionGraphField, G::ProblemModeField, G::OscillatingField,
                       G::RemovableField,    G::JumpField,          G::EssentialField,   G::StepField,
                       G::InfiniteField,     G::PointField,         G::ContinuousLookalikesField,
                       G::ClearlyContinuousField};
    return t;
}

using LimitsValues::Truncated;

// Simplifies the quotient, so 4 gives the integer 2 while 3 gives the fraction 3/2.
MExpression Half(const MExpression& e)
{
    return Simplified(e / MExpression(2));
}

MExpression MinusPi()
{
    return -Pi();
}

MExpression Sinusoid(bool sine, const MExpression& argument)
{
    MExpression result;
    if (sine)
        Sin(result, argument);
    else
        Cos(result, argument);
    return result;
}

// Goes by the kind as the Build methods leave it. Removable and point questions count only in
// their raised forms 11 and 15, since 1 and 5 then mean a rational function held in m_work.f.
bool UsesPiecewiseKind(int kind)
{
    return kind == G::KindJump || kind == G::KindStep || kind == G::KindRemovableHole ||
           kind == G::KindOscillatingLookalike || kind == G::KindPointHole;
}

// Kinds 12 and 16 arise when BuildEssential adds 10 to 2 or 6. Such questions are confined to
// [-pi, pi], which affects the question row, the window, the interval ends and the wrong choices.
bool IsTrigKind(int kind)
{
    return kind == G::KindEssentialTrig || kind == G::KindInfiniteTrig;
}

// The points of a set in the form label, then x = value for each point, as one row.
void AddSetRow(MVerticalList& rows, const MSolutionSet& set, const char* one, const char* several,
               const MExpression& x)
{
    const int n = set.GetCount();
    // An empty set adds no row, so only the types that occur are written.
    if (n == 0)
        return;
    // With the label for several points, the values -2 and 3 give a row ending in "x = -2, x = 3".
    MMathList row;
    row.Add(MMathObject(n == 1 ? one : several));
    for (int i = 0; i < n; ++i) {
        MExpression value;
        set.GetValue(i, value);
        if (i > 0)
            row.Add(MMathObject(", "));
        row.Add(MMathObject(x));
        row.Add(MMathObject(" = "));
        row.Add(MMathObject(value));
    }
    rows.AddRow(row);
}

} // namespace ContinuityGeneratorDetail

namespace CGD = ContinuityGeneratorDetail;

void MContinuitySets::Clear()
{
    jumps.Clear();
    removables.Clear();
    essentials.Clear();
    oscillations.Clear();
}

// An empty result stands for a continuous function, both in the answer and in a wrong choice.
bool MContinuitySets::IsEmpty() const
{
    return jumps.GetCount() == 0 && removables.GetCount() == 0 && essentials.GetCount() == 0 &&
           oscillations.GetCount() == 0;
}

const MTopicFieldTable& MContinuityGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the generator and its
    // dialog can share the one table by reference.
    static const MTopicFieldTable table = CGD::MakeFields();
    return table;
}

const char* MContinuityGenerator::TitleText()
{
    return "Continuity - Determining and Classifying";
}

const char* MContinuityGenerator::Description()
{
    return "Continuity, Determining and Classifying";
}

MContinuityGenerator::MContinuityGenerator()
    : MLimitsGenerator(Fields(), TitleText(), 621)
{
    AttachTopicOptions(new MContinuityOptions(MainWindowForDialogs()));
}

// A stored range of 2 counts as 3 and one of 10 counts as 7.
int MContinuityGenerator::SolutionRange() const
{
    return std::max(3, std::min(7, XValueRange()));
}

int MContinuityGenerator::RandomInSolutionRange() const
{
    const int r = SolutionRange();
    return RandomInt(-r, r);
}

// With the fraction option off the value comes back unchanged. Even when it is halved it may stay
// whole: 6 becomes 3, and only an odd number such as 5 becomes a fraction, 5/2.
MExpression MContinuityGenerator::HalvedWithChance(const MExpression& value, int percent) const
{
    if (Options().Int(IncludeFractionsField) && PercentChance(percent))
        return CGD::Half(value);
    return value;
}

bool MContinuityGenerator::UsesPiecewise() const
{
    return CGD::UsesPiecewiseKind(m_work.kind);
}

CString MContinuityGenerator::BuildDirections()
{
    CString directions = Options().Int(ProblemModeField) == 0
                             ? "Find the intervals on which each function is continuous."
                             : "Determine if each function is continuous.  If the function is not continuous, find "
                               "the [x]-axis location of and classify each discontinuity.";
    // The extra sentence is left out when the curve is already drawn on the question's graph.
    if (Options().Int(BlankGraphField) && !Options().Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, Description());
}

// Draws a split point a and a point meet, and has BuildSplitPiecewise make the two pieces from
// them. For a real jump the two points are drawn apart, while for a lookalike they are the same. A
// draw that fails the check is dropped before anything is written to m_work, so a retry leaves no
// stray point in the sets.
bool MContinuityGenerator::BuildJump()
{
    const MTopicRecord& o = Options();
    const int r = SolutionRange();
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        const int start = RandomInt(-r, r);
        MExpression a(start);
        MExpression meet(start);
        const bool halved = o.Int(IncludeFractionsField) && PercentChance(50);
        if (halved) {
            a = CGD::Half(a);
            meet = CGD::Half(meet);
        }
        if (!m_work.lookalike) {
            bool near = false;
            int split = start;
            // Looks for a split within 3 of start that is still inside the range. With r = 3 and
            // start = 3, an offset of 2 gives 5 and is drawn again, while -2 gives 1 and is kept.
            for (int k = 0; k < RedrawBound() && !near; ++k) {
                split = start + RandomInt(-3, 3, true);
                near = std::abs(split) <= r;
            }
            if (!near)
                continue;
            // The split is halved whenever meet was, so both stay on one scale: start 3 and split
            // 5 become 3/2 and 5/2.
            a = halved ? CGD::Half(MExpression(split)) : MExpression(split);
        }
        const int agree = BuildSplitPiecewise(m_work.x, a, meet, &m_piecewise, 0, nullptr, nullptr);
        // A lookalike needs the result 1, pieces that agree at the split, and a jump needs 0.
        // Other results are refused in both cases.
        if (m_work.lookalike ? agree != 1 : agree != 0)
            continue;
        // Stored for lookalikes too, because MakeWrongSets offers this point as a false jump.
        m_work.a = a;
        if (!m_work.lookalike)
            m_work.sets.jumps.AddSolution(a);
        MExpression left, right;
        m_piecewise.ValueAtSide(left, a, m_work.x, -1);
        m_piecewise.ValueAtSide(right, a, m_work.x, 1);
        m_work.cx = CGD::Truncated(NumberOf(a).value_or(0));
        // The window is centred midway between the two one-sided values, so neither side of the
        // jump is favoured. Values of 2 and 5 give 3.5, which is cut to 3.
        m_work.cy = CGD::Truncated((NumberOf(left).value_or(0) + NumberOf(right).value_or(0)) / 2);
        return true;
    }
    WarnExhausted("the jump draw");
    return false;
}

// Chooses evenly between a two-piece function and a rational one. The rational one may combine the
// hole with a pole if essential discontinuities are enabled, and otherwise has the hole alone.
bool MContinuityGenerator::BuildRemovable()
{
    const int r = SolutionRange();
    MExpression& x = m_work.x;
    if (PercentChance(50)) {
        // Turns 1 into 11 and 5 into 15, which is how UsesPiecewise knows to take the function
        // from m_piecewise and not from m_work.f.
        m_work.kind += 10;
        MExpression a = HalvedWithChance(MExpression(RandomInSolutionRange()), 80);
        PiecewiseHoleFunction(&x, &a, &m_piecewise, m_work.lookalike ? 1 : 0);
        m_work.a = a;
        if (!m_work.lookalike)
            m_work.sets.removables.AddSolution(a);
        MExpression limit, value;
        m_piecewise.ValueAtSide(limit, a, x, 0);
        m_piecewise.EvaluateOrZero(value, a, x);
        m_work.cx = CGD::Truncated(NumberOf(a).value_or(0));
        m_work.cy = CGD::Truncated((NumberOf(limit).value_or(0) + NumberOf(value).value_or(0)) / 2);
        return true;
    }
    MExpression zero(0);
    if (m_work.lookalike) {
        // The sets stay empty and the window centre stays at the origin, so WriteSets reports a
        // continuous function.
        RandomRationalFunction(4, &x, &zero, &zero, &m_work.f);
        return true;
    }
    MExpression a = HalvedWithChance(MExpression(RandomInSolutionRange()), 80);
    MExpression b;
    bool found = false;
    for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
        b = MExpression(RandomInt(-r, r));
        // The window reaches 8 to each side of the midpoint, so points at most 4 apart both fit
        // well inside it. For a = 1/2, b = 4 is 3.5 away and is taken, while b = -4 is 4.5 away
        // and is not.
        found = b.IsNotEqual(a) && std::fabs(NumberOf(a).value_or(0) - NumberOf(b).value_or(0)) <= 4;
    }
    if (!found) {
        WarnExhausted("the second point");
        return false;
    }
    if (PercentChance(50) && Options().Int(EssentialField)) {
        RandomRationalFunction(0, &x, &a, &b, &m_work.f);
        m_work.sets.removables.AddSolution(a);
        m_work.sets.essentials.AddSolution(b);
        // For a = 1 and b = 4 the midpoint 2.5 is cut to 2. The vertical centre stays 0.
        m_work.cx = CGD::Truncated((NumberOf(b).value_or(0) + NumberOf(a).value_or(0)) / 2);
        return true;
    }
    // The point stays while the function is drawn again for the bound on its limit there.
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        MExpression limit;
        RandomRationalFunctionAtPoint(3, &x, &a, &zero, &m_work.f, 0, 0, &limit);
        // The truncated limit is tested, so 7.9 passes as 7 and 8 is drawn again. The sets are
        // filled only after this test, which keeps rejected draws out of the answer.
        if (std::abs(CGD::Truncated(NumberOf(limit).value_or(0))) <= 7) {
            m_work.sets.removables.AddSolution(a);
            m_work.cx = CGD::Truncated(NumberOf(a).value_or(0));
            m_work.cy = CGD::Truncated(NumberOf(limit).value_or(0));
            return true;
        }
    }
    WarnExhausted("the removable draw");
    return false;
}

// About a quarter of the draws are trigonometric and the rest rational. A lookalike returns early
// with empty sets, and false means that a bounded draw ran out.
bool MContinuityGenerator::BuildEssential()
{
    const int r = SolutionRange();
    MExpression& x = m_work.x;
    MExpression zero(0);
    if (PercentChance(25)) {
        // Raised for lookalikes as well, so a plain sine or cosine is also asked on [-pi, pi].
        m_work.kind += 10;
        if (m_work.lookalike) {
            m_work.f = CGD::Sinusoid(!PercentChance(50), x);
            return true;
        }
        if (TrigFunctionForContinuity(2, &x, &m_work.f, &m_work.sets.essentials))
            return true;
        WarnExhausted("the trigonometric draw");
        return false;
    }
    if (m_work.lookalike) {
        RandomRationalFunction(PercentChance(50) ? 4 : 9, &x, &zero, &zero, &m_work.f);
        return true;
    }
    MExpression a = HalvedWithChance(MExpression(RandomInSolutionRange()), 80);
    MExpression b;
    bool found = false;
    for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
        b = MExpression(RandomInt(-r, r));
        const double apart = std::fabs(NumberOf(a).value_or(0) - NumberOf(b).value_or(0));
        // The second point has to lie 3 to 5 away from the first. For a = 1/2, b = 3 is too close
        // at 2.5 and b = 4 fits at 3.5.
        found = b.IsNotEqual(a) && apart >= 3 && apart <= 5;
    }
    if (!found) {
        WarnExhausted("the second point");
        return false;
    }
    MContinuitySets& sets = m_work.sets;
    // The chances are nested. With removable discontinuities enabled each of the four forms comes
    // up about a quarter of the time: 0.75 x 0.33 is 0.25 for the second, and the last two halve
    // the remaining 0.50. Without them the first form is skipped and the other three share about
    // evenly.
    if (PercentChance(25) && Options().Int(RemovableField)) {
        RandomRationalFunction(0, &x, &b, &a, &m_work.f);
        sets.removables.AddSolution(b);
        sets.essentials.AddSolution(a);
        m_work.cx = CGD::Truncated((NumberOf(b).value_or(0) + NumberOf(a).value_or(0)) / 2);
    } else if (PercentChance(33)) {
        RandomRationalFunction(2, &x, &zero, &a, &m_work.f);
        sets.essentials.AddSolution(a);
        m_work.cx = CGD::Truncated(NumberOf(a).value_or(0));
    } else if (PercentChance(50)) {
        // The form x^2/(|a|(x - a)) needs a point other than 0.
        if (a.IsEqual(zero))
            a = MExpression(1);
        RandomRationalFunction(10, &x, &a, &zero, &m_work.f);
        sets.essentials.AddSolution(a);
        m_work.cx = CGD::Truncated(NumberOf(a).value_or(0));
    } else {
        RandomRationalFunction(1, &x, &a, &b, &m_work.f);
        // The smaller pole goes in first, because the classifying form of WriteSets writes a set
        // without sorting it.
        const bool bFirst = NumberOf(b).value_or(0) < NumberOf(a).value_or(0);
        sets.essentials.AddSolution(bFirst ? b : a);
        sets.essentials.AddSolution(bFirst ? a : b);
        m_work.cx = CGD::Truncated((NumberOf(b).value_or(0) + NumberOf(a).value_or(0)) / 2);
    }
    m_work.a = a;
    return true;
}

void MContinuityGenerator::BuildOscillating()
{
    MExpression& x = m_work.x;
    if (m_work.lookalike) {
        // This kind sends the question row and the graph to m_piecewise. No point is added to the
        // sets, so the answer is a continuous function.
        m_work.kind = KindOscillatingLookalike;
        PiecewiseOscillatingAtZero(&x, &m_piecewise);
        return;
    }
    // One number picks both the point and the function: 0 to 2 give a cosine, 3 and above a sine.
    // The values 6 to 9, the odd multiples of pi/2, can be drawn only with the fraction option on.
    const int s = Options().Int(IncludeFractionsField) ? RandomInt(0, 9) : RandomInt(0, 5);
    MExpression a;
    switch (s) {
    case 0:
    case 3:
        a = MExpression(0);
        break;
    case 1:
    case 4:
        a = CGD::MinusPi();
        break;
    case 2:
    case 5:
        a = Pi();
        break;
    case 6:
        a = Pi() / MExpression(2);
        break;
    case 7:
        a = (MExpression(3) * Pi()) / MExpression(2);
        break;
    case 8:
        a = CGD::MinusPi() / MExpression(2);
        break;
    default:
        a = (MExpression(-3) * Pi()) / MExpression(2);
        break;
    }
    // 1/x, 1/(x + v) for the negative points, 1/(x - v) for the positive ones.
    MExpression inner;
    // These branches have to name the same points as the switch above, since the answer comes from
    // a and the function from inner. For s = 4, a is -pi and inner is x + pi, which is 0 there, so
    // the function is sin(1/(x + pi)).
    if (s == 0 || s == 3)
        inner = x;
    else if (s == 1 || s == 4)
        inner = x + Pi();
    else if (s == 2 || s == 5)
        inner = x - Pi();
    else if (s == 6)
        inner = x - Pi() / MExpression(2);
    else if (s == 7)
        inner = x - (MExpression(3) * Pi()) / MExpression(2);
    else if (s == 8)
        inner = x + Pi() / MExpression(2);
    else
        inner = x + (MExpression(3) * Pi()) / MExpression(2);
    m_work.f = CGD::Sinusoid(s >= 3, MExpression(1) / inner);
    m_work.a = a;
    m_work.sets.oscillations.AddSolution(a);
    // A point at -pi gives the centre -3 and one at 3pi/2 gives 4. The vertical centre stays 0,
    // the middle of a sine or cosine.
    m_work.cx = CGD::Truncated(NumberOf(a).value_or(0));
}

void MContinuityGenerator::BuildClearlyContinuous()
{
    // Each degree has about a third of the draws: 33 percent for 2, then half of the remaining 67
    // for 3 and half for 4.
    const int degree = PercentChance(33) ? 2 : PercentChance(50) ? 3 : 4;
    // A window loop that met its bound still leaves a polynomial of the degree, continuous all the same.
    RandomPolynomialOfDegree(degree, m_work.x, m_work.f, 0, 0, 0);
}

// Expects the variable and the function letter to be in m_work already, and fills only the row of
// the work passed in. The row is written even if a draw ran out, so the caller has to go by the
// result.
bool MContinuityGenerator::MakeBody(MLimitsWork& work)
{
    const MTopicRecord& o = Options();
    m_work.kind = PickRandomEnabledKind7(o.Int(JumpField), o.Int(RemovableField), o.Int(EssentialField),
                                         o.Int(OscillatingField), o.Int(StepField), o.Int(PointField),
                                         o.Int(InfiniteField));
    // This replaces the kind just drawn, so with the option on about a quarter of the questions
    // are plain polynomials, whatever other kinds are enabled.
    if (PercentChance(25) && o.Int(ClearlyContinuousField))
        m_work.kind = KindClearlyContinuous;
    // The builders for the other kinds read this flag and leave the sets empty when it is set. A
    // plain polynomial ignores it.
    m_work.lookalike = o.Int(ContinuousLookalikesField) ? PercentChance(25) : false;

    bool sound = true;
    // Two names for one type of discontinuity share a builder, and WriteSets later picks the
    // wording from the options.
    switch (m_work.kind) {
    case KindJump:
    case KindStep:
        sound = BuildJump();
        break;
    case KindRemovable:
    case KindPoint:
        sound = BuildRemovable();
        break;
    case KindEssential:
    case KindInfinite:
        sound = BuildEssential();
        break;
    case KindOscillating:
        BuildOscillating();
        break;
    default:
        BuildClearlyContinuous();
        break;
    }

    MExpression name;
    EvaluationAt(name, MExpression(m_work.letter), m_work.x);
    work.row.RemoveAll();
    if (UsesPiecewise()) {
        work.row.Add(MMathObject(name));
        work.row.Add(MMathObject(" = "));
        MMathList table;
        m_piecewise.ToMathList(table);
        work.row.Append(table);
    } else {
        work.row.Add(MMathObject(MEquation(name, m_work.f)));
    }
    // Tested after the switch, because BuildEssential decides there whether the question is
    // trigonometric. The row then states the interval, since a periodic function with one pole has
    // infinitely many.
    if (CGD::IsTrigKind(m_work.kind)) {
        work.row.Add(MMathObject(";  ["));
        work.row.Add(MMathObject(CGD::MinusPi()));
        work.row.Add(MMathObject(", "));
        work.row.Add(MMathObject(Pi()));
        work.row.Add(MMathObject("]"));
    }
    return sound;
}

bool MContinuityGenerator::WrongChoice(const MLimitsWork&, int, MExpression&)
{
    return false;
}

void MContinuityGenerator::BuildGraph(MExpQuestion* question)
{
    const int kind = m_work.kind;
    const bool trig = CGD::IsTrigKind(kind);
    const bool oscillating = kind == KindOscillating || kind == KindOscillatingLookalike;
    // A centre of (2, -3) shows x from -6 to 10 and y from -11 to 5.
    int window[4] = {m_work.cx - 8, m_work.cx + 8, m_work.cy - 8, m_work.cy + 8};
    if (oscillating) {
        // For a point at -pi the centre is -3, so x runs from -7 to 1. With y from -2 to 2, the
        // wave between -1 and 1 fills half the height.
        window[0] = m_work.cx - 4;
        window[1] = m_work.cx + 4;
        window[2] = m_work.cy - 2;
        window[3] = m_work.cy + 2;
    } else if (trig) {
        // 4 is a little more than pi, so the whole interval [-pi, pi] is in view.
        window[0] = window[2] = -4;
        window[1] = window[3] = 4;
    }
    // The trigonometric and oscillating graphs keep their own scales and tick in multiples of pi.
    const bool piTicks = trig || oscillating;
    // The oscillating lookalike is left out because its curve comes from m_piecewise and not from
    // m_work.f.
    if (kind == KindOscillating || trig)
        m_work.f.SetDisplayOption(AngleRadians);

    MTopicGraph plane;
    plane.xAxisName = CString(m_work.x.SoleVariable());
    plane.yAxisName = m_work.letter;
    for (int i = 0; i < 4; ++i)
        plane.window[i] = window[i];
    plane.equalScales = !piTicks;
    plane.xTickType = piTicks ? 3 : 1;
    plane.curveOnQuestion = Options().Int(FunctionGraphField) != 0;
    AttachGraph(*question, plane, [&](MGeometryGraph& graph, bool answerGraph) {
        if (UsesPiecewise())
            m_piecewise.GraphOn(graph, CurveColour(answerGraph));
        else
            DrawFunctionCurve(graph, m_work.f, answerGraph);
    });
}

// The answer and the wrong choices are both written here, so their layout does not give the answer
// away. The flag matters only for the brackets at jumps in the interval form.
MMathList MContinuityGenerator::WriteSets(const MContinuitySets& sets, bool answer) const
{
    const MTopicRecord& o = Options();
    const MExpression& x = m_work.x;
    MMathList out;
    if (o.Int(ProblemModeField) == 1) {
        MVerticalList rows;
        if (sets.IsEmpty())
            rows.AddRow(MMathList(MMathObject("Continuous")));
        // The wording follows the options and not the kind drawn. The dialog keeps the two names
        // of a pair from being on together; if both were set, jump, removable and essential would
        // be used.
        const bool jump = o.Int(JumpField) != 0;
        const bool removable = o.Int(RemovableField) != 0;
        const bool essential = o.Int(EssentialField) != 0;
        CGD::AddSetRow(rows, sets.jumps, jump ? "Jump discontinuity at: " : "Step discontinuity at: ",
                  jump ? "Jump discontinuities at: " : "Step discontinuities at: ", x);
        CGD::AddSetRow(rows, sets.removables, removable ? "Removable discontinuity at: " : "Point discontinuity at: ",
                  removable ? "Removable discontinuities at: " : "Point discontinuities at: ", x);
        CGD::AddSetRow(rows, sets.essentials, essential ? "Essential discontinuity at: " : "Infinite discontinuity at: ",
                  essential ? "Essential discontinuities at: " : "Infinite discontinuities at: ", x);
        CGD::AddSetRow(rows, sets.oscillations, "Oscillating discontinuity at: ", "Oscillating discontinuities at: ", x);
        out.Add(MMathObject(rows));
        return out;
    }

    MSolutionSet all;
    // The type of a break does not matter for cutting the line into intervals, so the four sets
    // are merged. The jumps are looked up again below for their closed ends.
    for (const MSolutionSet* set : {&sets.jumps, &sets.removables, &sets.essentials, &sets.oscillations}) {
        for (int i = 0; i < set->GetCount(); ++i) {
            MExpression value;
            set->GetValue(i, value);
            all.AddSolution(value);
        }
    }
    // Each point ends one interval and starts the next, so the loop below needs them in ascending
    // order.
    all.Sort();
    const bool trig = CGD::IsTrigKind(m_work.kind);
    bool closedRight = false;
    if (trig) {
        // A break at -pi is taken to come with one at pi. Both ends are then open, and both points
        // leave the list, since they end the outer intervals and do not separate two. Breaks at
        // -pi, 0 and pi give (-pi, 0), (0, pi), while breaks at -pi/2 and pi/2 give [-pi, -pi/2),
        // (-pi/2, pi/2), (pi/2, pi].
        if (all.GetCount() > 0 && all.Contains(CGD::MinusPi())) {
            out.Add(MMathObject("("));
            all.RemoveSolution(CGD::MinusPi());
            all.RemoveSolution(Pi());
        } else {
            out.Add(MMathObject("["));
            closedRight = true;
        }
        out.Add(MMathObject(CGD::MinusPi()));
    } else {
        out.Add(MMathObject("("));
        out.Add(MMathObject(analysis::MinusInfinity()));
    }
    // Each pass finishes the open interval with r and starts the next one from r. The points -2
    // and 3 give (-infinity, -2), (-2, 3), (3, infinity).
    for (int i = 0; i < all.GetCount(); ++i) {
        MExpression r;
        all.GetValue(i, r);
        const char* separator = "), (";
        if (sets.jumps.Contains(r)) {
            if (answer) {
                MExpression value, left, right;
                m_piecewise.EvaluateOrZero(value, r, x);
                m_piecewise.ValueAtSide(left, r, x, -1);
                m_piecewise.ValueAtSide(right, r, x, 1);
                // The side whose one-sided value equals the function's own value includes the
                // point. If that is the left side of a jump at 2, the text is (-infinity, 2], (2,
                // infinity). If neither side matches, both ends stay open.
                if (value.IsEqual(left))
                    separator = "], (";
                else if (value.IsEqual(right))
                    separator = "), [";
            } else {
                // The points of a wrong choice need not be breaks of the function, so its values
                // cannot settle the bracket and chance does.
                separator = PercentChance(50) ? "], (" : "), [";
            }
        }
        out.Add(MMathObject(", "));
        out.Add(MMathObject(r));
        out.Add(MMathObject(separator));
        out.Add(MMathObject(r));
    }
    out.Add(MMathObject(", "));
    if (trig) {
        out.Add(MMathObject(Pi()));
        out.Add(MMathObject(closedRight ? "]" : ")"));
    } else {
        out.Add(MMathObject(analysis::Infinity()));
        out.Add(MMathObject(")"));
    }
    return out;
}

// Draws a general set first and then lets the blocks below replace it for certain attempts and for
// trigonometric questions. Their order matters: attempt 2 can return a continuous function before
// the trigonometric block is reached.
void MContinuityGenerator::MakeWrongSets(int attempt, MContinuitySets& sets) const
{
    const MTopicRecord& o = Options();
    const int kind = m_work.kind;
    const int r = SolutionRange();
    const bool jumps = o.Int(JumpField) || o.Int(StepField);
    const bool removables = o.Int(RemovableField) || o.Int(PointField);
    const bool essentials = o.Int(EssentialField) || o.Int(InfiniteField);
    // The cases 0 to 3 follow the order of these arguments. Case 4, a hole together with a pole,
    // is possible only when both types are enabled.
    int g = PickRandomEnabledKind4(jumps, removables, essentials, o.Int(OscillatingField) != 0);
    if (essentials && removables && PercentChance(33))
        g = 4;
    // An oscillating question gets wrong points from -3pi to 3pi in whole multiples of pi, where
    // whole numbers would stand out.
    if (kind == KindOscillating || kind == KindOscillatingLookalike)
        g = 3;

    sets.Clear();
    const MExpression first = HalvedWithChance(MExpression(RandomInt(-r, r)), 80);
    const MExpression second(RandomInt(-r, r));
    switch (g) {
    case 0:
        sets.jumps.AddSolution(first);
        break;
    case 1:
        sets.removables.AddSolution(first);
        break;
    case 2:
        if (PercentChance(50)) {
            sets.essentials.AddSolution(first);
        } else {
            // Puts the smaller point first, as BuildEssential does for a real pair of poles.
            const bool secondFirst = !(NumberOf(second).value_or(0) > NumberOf(first).value_or(0));
            sets.essentials.AddSolution(secondFirst ? second : first);
            sets.essentials.AddSolution(secondFirst ? first : second);
        }
        break;
    case 3:
        sets.oscillations.AddSolution(Simplified(MExpression(RandomInt(-3, 3)) * Pi()));
        break;
    default:
        sets.removables.AddSolution(MExpression(RandomInt(-r, r)));
        sets.essentials.AddSolution(MExpression(RandomInt(-r, r)));
        break;
    }

    // The empty set claims a continuous function, and it is offered here only if the options let
    // such functions occur.
    if (attempt == 2 && (o.Int(ClearlyContinuousField) || o.Int(ContinuousLookalikesField))) {
        sets.Clear();
        return;
    }
    if (attempt == 3 && m_work.lookalike && (kind == KindJump || kind == KindStep)) {
        sets.Clear();
        // Names the point where the two pieces join, the natural place to suspect a jump that is
        // not there.
        sets.jumps.AddSolution(m_work.a);
        return;
    }
    if (attempt == 3 && m_work.lookalike && (kind == KindEssential || kind == KindPoint)) {
        sets.Clear();
        sets.removables.AddSolution(m_work.a);
        return;
    }
    if (CGD::IsTrigKind(kind)) {
        sets.Clear();
        const MExpression halfPi = Pi() / MExpression(2);
        const MExpression minusHalfPi = CGD::MinusPi() / MExpression(2);
        MSolutionSet& e = sets.essentials;
        // The chances are nested again. The first set has 20 percent, and each of the other six
        // ends up with about 13, for example 17 percent of the remaining 80 for the second.
        if (PercentChance(20)) {
            e.AddSolution(CGD::MinusPi());
            e.AddSolution(MExpression(0));
            e.AddSolution(Pi());
        } else if (PercentChance(17)) {
            e.AddSolution(minusHalfPi);
            e.AddSolution(halfPi);
        } else if (PercentChance(20)) {
            e.AddSolution(minusHalfPi);
            e.AddSolution(MExpression(0));
            e.AddSolution(halfPi);
        } else if (PercentChance(25)) {
            e.AddSolution(MExpression(0));
        } else if (PercentChance(33)) {
            e.AddSolution(halfPi);
        } else if (PercentChance(50)) {
            e.AddSolution(CGD::MinusPi() / MExpression(4));
            e.AddSolution(Pi() / MExpression(4));
        } else {
            e.AddSolution((MExpression(-3) * Pi()) / MExpression(2));
            e.AddSolution((MExpression(3) * Pi()) / MExpression(2));
        }
    }
}

bool MContinuityGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    // The Build methods add to the sets, and some of their paths leave a, cx and cy untouched.
    // Without this reset, parts of the previous question would show up in the new one.
    m_work = MContinuityWork();
    m_piecewise.RemoveAll();
    PickVariableAndFunctionLetters(1, Options().Int(VaryLettersField), &m_work.x, &m_work.letter);
    MLimitsWork frame;
    const bool sound = MakeBody(frame);
    if (sound && Options().Int(BlankGraphField))
        BuildGraph(&question);

    MVerticalList rows;
    rows.AddRow(frame.row);
    draft.question = MMathList(MMathObject(rows));
    draft.answer = WriteSets(m_work.sets, true);
    // The function is held either in f or in m_piecewise, and the other stays as it was reset.
    // Taking both hashes along with the answer's covers either form.
    draft.signature[0] = m_work.f.HashCode();
    draft.signature[1] = m_piecewise.Hash();
    draft.signature[2] = draft.answer.Hash();
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    return sound;
}

bool MContinuityGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    MContinuitySets wrong;
    MakeWrongSets(counter, wrong);
    candidate = WriteSets(wrong, false);
    // A candidate is offered for every counter, and no comparison with the answer is made here.
    return true;
}

// MIntegrationRiemannGenerator: the option fields, the functions and intervals, the exact sums, the
// graph with its bars and the wrong sums.
#include "MIntegrationRiemannGenerator.h"

#include "MIntegrationGenerator.h"
#include "MIntegrationRiemannOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "RandomKindPickers.h"
#include "RandomShift.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Makes questions that approximate the area under a curve with a few rectangles or trapezoids.
// MakeQuestion picks the letters and a function, has DrawInterval find an interval, computes the
// integral and the exact sum and lays them out with AnswerRows. The results stay in m_work, from
// which NextWrongChoice derives altered sums, so a question has to be made before wrong choices
// are asked for. The method option drives the directions, the sum and the bars of the graph alike.
IMPLEMENT_SERIAL(MIntegrationRiemannGenerator, CObject, 1)

namespace integration_riemann_generator {

MTopicFieldTable MakeFields()
{
    using G = MIntegrationDefiniteGenerator;
    MTopicFieldTable t{"MIntegrationRiemannGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicCombo("numSubintervals", "IDC_COMBO_SUBINTERVALS", "4", {"3", "4", "5"}));
    // The six values run left, right, midpoint, inscribed, circumscribed, trapezoid; MethodPhrase
    // and the table in SumKindOfMethod depend on this order.
    t.Add(TopicRadio("method", "IDC_RADIO_LEFT_EP", 6, 0));
    t.Add(TopicFlag("alsoIntegral", "IDC_CHECK_ALSO_INTEGRAL", 0));
    t.Add(TopicFlag("halfSubintervals", "IDC_CHECK_FRACTIONAL_SUB", 0));
    t.Add(TopicFlag("linear", "IDC_CHECK_LINEAR", 1));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("rational", "IDC_CHECK_RATIONAL", 0));
    t.Add(G::BlankGraphField());
    t.Add(G::FunctionGraphField("IDC_CHECK_SHADE"));
    return t;
}

// f with the variable replaced by the point, simplified.
MExpression ValueAt(const MExpression& f, const MExpression& x, const MExpression& point)
{
    // Substitutes in a copy and stays exact: x^2 + 1 at 1/2 gives the fraction 5/4, not a decimal.
    MExpression value(f);
    value.ReplaceSubexpression(x, point);
    return Simplified(value);
}

const char* MethodPhrase(int32_t method)
{
    // Each phrase starts with a space because it follows the number of subintervals directly. The
    // default serves method 0 and unknown values, the same fallback as in SumKindOfMethod.
    switch (method) {
    case 1: return " right endpoint rectangles.";
    case 2: return " midpoint rectangles.";
    case 3: return " inscribed rectangles.";
    case 4: return " circumscribed rectangles.";
    case 5: return " trapezoids.";
    default: return " left endpoint rectangles.";
    }
}

} // namespace integration_riemann_generator

const MTopicFieldTable& MIntegrationRiemannGenerator::Fields()
{
    // The table is built on the first call and shared from then on, so the returned reference
    // stays valid.
    static const MTopicFieldTable table = integration_riemann_generator::MakeFields();
    return table;
}

const char* MIntegrationRiemannGenerator::TitleText()
{
    return "Definite Integration - Approximating Area Under a Curve";
}

MIntegrationRiemannGenerator::MIntegrationRiemannGenerator()
    : MIntegrationDefiniteGenerator(Fields(), 645, TitleText())
{
    AttachTopicOptions(new MIntegrationRiemannOptions(MainWindowForDialogs()));
}

int MIntegrationRiemannGenerator::SumKindOfMethod(int32_t method)
{
    static const int kinds[] = {RiemannLeft, RiemannRight, RiemannMidpoint, RiemannInscribed, RiemannCircumscribed,
                                RiemannTrapezoid};
    // The bounds test protects the array access; a method outside 0 to 5 is treated as left
    // endpoints.
    return method >= 0 && method < 6 ? kinds[method] : RiemannLeft;
}

int MIntegrationRiemannGenerator::Subintervals() const
{
    // A number outside 3 to 5 is replaced by 4, the default of the combo box.
    const int n = int(Options().LeadingNumber(SubintervalsField));
    return n >= 3 && n <= 5 ? n : 4;
}

CString MIntegrationRiemannGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = "For each problem, approximate the area under the curve over the given interval using ";
    directions += o.Text(SubintervalsField);
    directions += integration_riemann_generator::MethodPhrase(o.Int(MethodField));
    // The sketch sentence makes sense only for an empty plane, so it is dropped when the function
    // is already drawn.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField)) {
        directions += o.Int(MethodField) == 5 ? "  You may use the provided graph to sketch the curve and trapezoids."
                                              : "  You may use the provided graph to sketch the curve and rectangles.";
    }
    if (o.Int(AlsoIntegralField))
        directions += "  For comparison, also find the exact area using integration.";
    return ApplyDirections(directions, TitleText());
}

// Adds n pieces of width dx, the i-th from a + i·dx to a + (i + 1)·dx, all in exact arithmetic.
// For x^2 + 1 from 0 with n = 4 and dx = 1, the left sum is 1 + 2 + 5 + 10 = 18, the right sum 2 +
// 5 + 10 + 17 = 34 and the trapezoid sum their mean, 26.
MExpression MIntegrationRiemannGenerator::ExactRiemannSum(const MExpression& x, const MExpression& f, int kind,
                                                          const MExpression& a, int n, const MExpression& dx)
{
    using namespace integration_riemann_generator;
    MExpression result(0);
    const MExpression half = MExpression(1) / MExpression(2);
    for (int i = 0; i < n; ++i) {
        const MExpression left = Simplified(a + dx * MExpression(i));
        const MExpression right = Simplified(a + dx * MExpression(i + 1));
        const MExpression L = ValueAt(f, x, left);
        const MExpression R = ValueAt(f, x, right);
        MExpression piece;
        if (kind == RiemannTrapezoid) {
            piece = half * (L + R) * dx;
        } else {
            MExpression height;
            switch (kind) {
            case RiemannRight: height = R; break;
            // The midpoint is half a step past the left end: a = 0, dx = 2 and i = 1 give 3.
            case RiemannMidpoint: height = ValueAt(f, x, Simplified((a + dx * MExpression(i)) + dx / MExpression(2))); break;
            case RiemannInscribed: height = IsNumericallyGreaterOrEqual(L, R) ? R : L; break;
            case RiemannCircumscribed: height = IsNumericallyGreaterOrEqual(L, R) ? L : R; break;
            default: height = L; break;
            }
            piece = height * dx;
        }
        result = result + Simplified(piece);
    }
    return Simplified(result);
}

MExpression MIntegrationRiemannGenerator::RandomFunction(int kind, const MExpression& v) const
{
    const MExpression one(1), two(2);
    const MExpression v2 = v ^ two;
    if (kind == 18) {
        const auto c = [] { return MExpression(RandomInt(3, 6)); };
        // Each percentage applies to what the earlier tests left over, so the four linear forms
        // come up about equally often: 25, then 33 percent of the remaining 75, then half of the
        // rest each.
        if (PercentChance(25))
            return v + c();
        if (PercentChance(33))
            return v / two + c();
        if (PercentChance(50))
            return -v + c();
        return (-v) / two + c();
    }
    // Undefined at zero, which is why DrawInterval treats this kind separately.
    if (kind == 4)
        return MExpression(RandomInt(-5, 5, true)) / v;
    MExpression f;
    if (PercentChance(50)) {
        // The second and third forms are the squares (v - 1)^2 and (v + 1)^2, which touch the
        // axis; the constant added below lifts them off it.
        if (PercentChance(33))
            f = v2 + one;
        else if (PercentChance(50))
            f = v2 - two * v + one;
        else
            f = v2 + two * v + one;
        if (PercentChance(50))
            f = (f + MExpression(PickRandomEnabledKind4(0, 1, 0, 1))) / two;
        else
            f = f + MExpression(RandomInt(1, 3));
    } else {
        // These open downwards and peak at 13 or 12, under the plane's top of 15: -v^2 + 2v + 11
        // is 12 - (v - 1)^2, for instance.
        if (PercentChance(33))
            f = -v2 + MExpression(13);
        else if (PercentChance(50))
            f = -v2 - two * v + MExpression(11);
        else
            f = -v2 + two * v + MExpression(11);
        if (PercentChance(50))
            f = (f - one) / two;
        else
            f = f - MExpression(RandomInt(0, 2));
    }
    f.Simplify(MSimplifyMode::Divided);
    return f;
}

bool MIntegrationRiemannGenerator::DrawInterval(MRiemannWork& work) const
{
    const bool halves = Options().Int(HalfSubintervalsField) != 0;
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        MExpression dx(1);
        // With half steps allowed, dx is 1/2 in half of the draws and 1 or 2 in a quarter each;
        // without them it is 1 or 2 equally often.
        if (halves && PercentChance(50))
            dx = MExpression(1) / MExpression(2);
        else if (PercentChance(50))
            dx = MExpression(2);
        const MExpression w = dx * MExpression(work.n);
        MExpression a, b;
        // The interval must not contain zero, where this kind has no value. It ends at -1 or -2 or
        // starts at 1 or 2: with n = 4 and dx = 1, b = -2 gives -6 to -2.
        if (work.kind == 4) {
            if (PercentChance(50)) {
                b = MExpression(-RandomInt(1, 2));
                a = b - w;
            } else {
                a = MExpression(RandomInt(1, 2));
                b = a + w;
            }
        } else if (PercentChance(50)) {
            // Drawing either the left or the right end, from mirrored ranges, spreads the
            // intervals over both sides of the plane.
            a = MExpression(RandomInt(-7, 3));
            b = a + w;
        } else {
            b = MExpression(RandomInt(-3, 7));
            a = b - w;
        }
        a.Simplify(MSimplifyMode::Standard);
        b.Simplify(MSimplifyMode::Standard);
        // The work is written only when both ends fit, so a failed search leaves a, b and dx as
        // they were.
        if (PointFitsWindow(work.f, a, 3) && PointFitsWindow(work.f, b, 3)) {
            work.a = a;
            work.b = b;
            work.dx = dx;
            return true;
        }
    }
    WarnExhausted("the interval");
    return false;
}

// Serves the answer and the wrong choices alike, so they share one layout. The exact row comes
// from m_work.integral, which must be set first and is the same in each choice; only the
// approximation differs.
MMathList MIntegrationRiemannGenerator::AnswerRows(const MExpression& s) const
{
    MVerticalList rows;
    if (Options().Int(AlsoIntegralField)) {
        MMathList exact(MMathObject("Exact: "));
        exact.Append(ValueRow(m_work.integral));
        rows.AddRow(exact);
        MMathList approximate(MMathObject("Approximate: "));
        approximate.Append(ValueRow(s));
        rows.AddRow(approximate);
    } else {
        rows.AddRow(ValueRow(s));
    }
    return MMathList(MMathObject(rows));
}

bool MIntegrationRiemannGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    MRiemannWork work;
    work.n = Subintervals();
    PickVariableAndFunctionLetters(0, o.Int(VaryLettersField), &work.x, &work.letter);
    // The position of a flag is the kind returned: quadratic is 0, rational 4 and linear 18, the
    // numbers that RandomFunction and DrawInterval test.
    work.kind = PickRandomEnabledKind19(o.Int(QuadraticField), 0, 0, 0, o.Int(RationalField), 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, o.Int(LinearField));
    work.f = RandomFunction(work.kind, work.x);
    work.f.Antiderivative(work.x.SoleVariable(), work.F);
    work.sumKind = SumKindOfMethod(o.Int(MethodField));
    const bool sound = DrawInterval(work);
    m_work = work;

    MVerticalList questionRows;
    MMathList row(MMathObject(MEquation(MExpression(work.letter), work.f)));
    row.Add(MMathObject(";  ["));
    row.Add(MMathObject(work.a));
    row.Add(MMathObject(", "));
    row.Add(MMathObject(work.b));
    row.Add(MMathObject("]"));
    questionRows.AddRow(row);
    draft.question = MMathList(MMathObject(questionRows));
    // Without an interval there is nothing to sum, so the answer, the signature and the graph are
    // not made.
    if (!sound)
        return false;

    MExpression integral;
    // The exact area is F(b) - F(a), with F from the antiderivative taken above.
    MEvaluation(work.F, work.a, work.b).ComputeValue(integral);
    integral.Simplify(MSimplifyMode::PositiveExponentsCombined);
    // Both results go into m_work rather than the local copy, because AnswerRows and
    // NextWrongChoice read them there.
    m_work.integral = integral;
    m_work.sum = ExactRiemannSum(work.x, work.f, work.sumKind, work.a, work.n, work.dx);
    draft.answer = AnswerRows(m_work.sum);
    draft.signature[0] = work.F.HashCode();
    draft.signature[1] = work.f.HashCode();
    // With the end points in the signature, the same function over another interval counts as a
    // different question.
    draft.signature[2] = work.a.HashCode();
    draft.signature[3] = work.b.HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;

    if (HasGraph()) {
        // The bars are drawn from plain numbers, so the exact ends and step are evaluated first.
        double a = 0, b = 0, dx = 0;
        work.a.Evaluate(a, 0, 0);
        work.b.Evaluate(b, 0, 0);
        work.dx.Evaluate(dx, 0, 0);
        MTopicGraph plane;
        plane.xAxisName = CString(work.x.SoleVariable());
        plane.yAxisName = work.letter;
        plane.window[0] = -8;
        plane.window[1] = 8;
        // The plane reaches only one unit below the axis and leaves the height to the area above
        // it.
        plane.window[2] = -1;
        plane.window[3] = 15;
        AttachDrawing(question, plane, [&](MGeometryGraph& graph, bool answerColours) {
            const int32_t stroke = CurveColour(answerColours), fill = MarkColour(answerColours);
            graph.GraphFunction(work.f, stroke, fill, 1, 1, 1, 1, 0.01, nullptr);
            // Uses the same sum kind as the exact sum, so the bars show the very pieces that were
            // added.
            graph.DrawRiemannBars(work.f, work.sumKind, a, b, dx, stroke, 150, fill, 50);
        });
    }
    return true;
}

bool MIntegrationRiemannGenerator::NextWrongChoice(int, MMathList& candidate)
{
    // Starts from the right sum each time, so errors do not pile up from one candidate to the
    // next.
    MExpression wrong(m_work.sum);
    RandomShiftOrScale(&wrong, 0);
    wrong.Simplify(MSimplifyMode::PositiveExponentsCombined);
    // Not positive: no candidate; the frame counts the draw against the choice's bound.
    if (IsNumericallyLessOrEqual(wrong, MExpression(0)))
        return true;
    candidate = AnswerRows(wrong);
    return true;
}

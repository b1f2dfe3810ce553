// MIntegrationAreaUnderCurveGenerator: the option fields, the curves and intervals, the root test, the
// area, the graph and the wrong choices.
#include "MIntegrationAreaUnderCurveGenerator.h"

#include "MIntegrationAreaUnderCurveOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "PiMultiples.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RandomShift.h"
#include "RandomTerms.h"
#include "RedrawLimit.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"
#include "WholeNumberLogs.h"

#include <cmath>

IMPLEMENT_SERIAL(MIntegrationAreaUnderCurveGenerator, CObject, 1)

namespace integration_area_under_generator {

MTopicFieldTable MakeFields()
{
    using G = MIntegrationDefiniteGenerator;
    MTopicFieldTable t{"MIntegrationAreaUnderCurveGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationAccumulationGenerator::FindOptionField(0));
    t.Add(TopicRadio("functionKind", "IDC_RADIO_ALGEBRAIC", 3, 0));
    t.Add(G::BlankGraphField());
    t.Add(G::FunctionGraphField("IDC_CHECK_GRAPH_FUNCTION"));
    return t;
}

// The library's functions write into an argument; this wrapper returns the result, so the products
// below can be written as formulas.
MExpression Trig(void (*make)(MExpression&, const MExpression&), const MExpression& x)
{
    MExpression e;
    make(e, x);
    return e;
}

} // namespace integration_area_under_generator

const MTopicFieldTable& MIntegrationAreaUnderCurveGenerator::Fields()
{
    static const MTopicFieldTable table = integration_area_under_generator::MakeFields();
    return table;
}

const char* MIntegrationAreaUnderCurveGenerator::TitleText()
{
    return "Applications of Integration - Area Under a Curve";
}

MIntegrationAreaUnderCurveGenerator::MIntegrationAreaUnderCurveGenerator()
    : MIntegrationAccumulationGenerator(Fields(), 664, TitleText())
{
    AttachTopicOptions(new MIntegrationAreaUnderCurveOptions(MainWindowForDialogs()));
}

CString MIntegrationAreaUnderCurveGenerator::BuildDirections()
{
    return FindDirections("For each problem, find the area under the curve over the given interval.",
                          "  You may use the provided graph to sketch the curve and shade the region under the curve.",
                          TitleText());
}

// Counts the real roots of the expression strictly between a and b, and returns -1 when no usable
// count can be given. The roots come from the expression but the window test from the curve, so
// the two may differ; MakeQuestion passes the same function for both, simplified for solving. The
// list is emptied at the start, but it can hold some roots when the result is -1, so it is
// meaningful only for a count of 0 or more.
int MIntegrationAreaUnderCurveGenerator::RootsInsideInterval(const MExpression& expression, const MExpression& curve,
                                                             const MExpression& a, const MExpression& b,
                                                             MMathList& roots)
{
    MSolutionSet all;
    roots.RemoveAll();
    if (!expression.SolveEqualsZero(all) || all.GetKind() != SolutionFinite)
        return -1;
    // Non-real roots go before the sort and the comparisons, which need numbers that have an
    // order.
    all.RemoveNonReal();
    all.Sort();
    MSolutionSet inside;
    for (int i = 0; i < all.GetCount(); ++i) {
        MExpression r;
        all.GetValue(i, r);
        // The test covers each real root, including those outside the interval: a root such as √2
        // or 1/2 refuses the whole curve wherever a and b lie.
        if (r.ContainsNodeType(NodeRoot) || r.ContainsNodeType(NodeQuotient))
            return -1;
        // A root at an end does not count as inside: with roots 1 and 3 on [1, 4], only 3 is
        // counted.
        if (r.IsNotEqual(a) && r.IsNotEqual(b) && IsNumericallyLess(a, r) && IsNumericallyGreater(b, r)) {
            inside.AddSolution(r, 1);
            roots.Add(MMathObject(r));
        }
    }
    inside.Sort();
    for (int i = 0; i < inside.GetCount(); ++i) {
        MExpression r;
        inside.GetValue(i, r);
        if (!PointFitsWindow(curve, r, 0))
            return -1;
    }
    return inside.GetCount();
}

// Makes f together with its antiderivative F. Trigonometric pairs are written out by hand and
// return early; for the other kinds F is computed from f at the end. The subKind matters for
// trigonometric functions alone, and the same number must go to RandomIntervalForKind, whose
// ranges are matched to the sign chosen here.
void MIntegrationAreaUnderCurveGenerator::RandomIntegrandOfKind(int kind, const MExpression& x, MExpression& f,
                                                               MExpression& F, int subKind)
{
    using namespace integration_area_under_generator;
    switch (kind) {
    case ReciprocalSquareKind: RandomPowerTerm(3, 1, 2, 2, -4, 4, x, &f, nullptr); break;
    case SquareRootKind: RandomPowerTerm(4, 1, 2, 2, -3, 3, x, &f, nullptr); break;
    case ReciprocalKind: RandomPowerTerm(3, 1, 1, 1, -5, 5, x, &f, nullptr); break;
    case TrigonometricKind: {
        // These four forms are paired with ranges where the plain function is negative or zero, so
        // a negative coefficient lifts the curve above the axis.
        const bool negative = subKind == 1 || subKind == 3 || subKind == 6 || subKind == 8;
        const MExpression c(negative ? RandomInt(-2, -1, true) : RandomInt(1, 2, true));
        // The opposite coefficient serves the antiderivatives that change sign. For subKind 3 with
        // c = -2, f is -2 sin x and F is 2 cos x; over [-π, 0] that gives 2 - (-2) = 4.
        const MExpression nc = Simplified(-c);
        const MExpression sinx = Trig(Sin, x), cosx = Trig(Cos, x), tanx = Trig(Tan, x), secx = Trig(Sec, x),
                          cscx = Trig(Csc, x), cotx = Trig(Cot, x);
        switch (subKind) {
        case 0: case 1: f = c * cosx; F = c * sinx; break;
        case 2: case 3: f = c * sinx; F = nc * cosx; break;
        case 4: f = c * (secx ^ MExpression(2)); F = c * tanx; break;
        case 5: case 6: f = (c * cscx) * cotx; F = nc * cscx; break;
        case 7: case 8: f = (c * secx) * tanx; F = c * secx; break;
        default: f = c * (cscx ^ MExpression(2)); F = nc * cotx; break;
        }
        F.Simplify(MSimplifyMode::Standard);
        f.Simplify(MSimplifyMode::Standard);
        f.SetDisplayOption(AngleRadians);
        F.SetDisplayOption(AngleRadians);
        return;
    }
    default: RandomPolynomialOfDegree(2, x, f, 0, 0, 0); break;
    }
    // The caller draws in a loop, so the antiderivative of the previous try is discarded first.
    F = MExpression();
    f.Antiderivative(x.SoleVariable(), F);
}

// Draws an interval suited to the kind, with a below b. For trigonometric functions the range
// alone keeps the curve off its poles and at or above the axis, because MakeQuestion does not test
// those draws again.
void MIntegrationAreaUnderCurveGenerator::RandomIntervalForKind(int kind, MExpression& a, MExpression& b, int subKind)
{
    using namespace integration_area_under_generator;
    switch (kind) {
    case ReciprocalSquareKind:
        // Both branches stay on one side of zero and at least 1 away from it, since a negative
        // power of x has no value at 0. With an end of -1 and a width of 3 the interval is [-4,
        // -1]; its mirror image is [1, 4].
        if (PercentChance(50)) {
            b = MExpression(-RandomInt(1, 2));
            a = b - MExpression(RandomInt(1, 3));
        } else {
            a = MExpression(RandomInt(1, 2));
            b = a + MExpression(RandomInt(1, 3));
        }
        a.Simplify(MSimplifyMode::Standard);
        b.Simplify(MSimplifyMode::Standard);
        return;
    case SquareRootKind: {
        // Drawn again while a >= b; after the bound, the widest pair.
        int first = 2, second = 7;
        for (int tries = 0; tries < RedrawLimit; ++tries) {
            const int p = RandomInt(2, 7), q = RandomInt(2, 7);
            if (p < q) {
                first = p;
                second = q;
                break;
            }
        }
        a = MExpression(first);
        b = MExpression(second);
        return;
    }
    case TrigonometricKind: {
        int low = -1, high = 1, q = 2;  // the range's ends as multiples of π/q
        // Each row holds the stretches where the signed function of that subKind is not negative.
        // Case 1 is a negative multiple of cos x, so it uses [-π, -π/2] or [π/2, π], where cos x
        // <= 0. Case 7 is a positive multiple of sec x tan x, so it uses [0, π/4] or [3π/4, π],
        // where both factors have the same sign. Changing a range or the sign list in
        // RandomIntegrandOfKind means checking the other.
        switch (subKind) {
        case 0: low = -1; high = 1; q = 2; break;
        case 1: if (PercentChance(50)) { low = -2; high = -1; } else { low = 1; high = 2; } q = 2; break;
        case 2: low = 0; high = 1; q = 1; break;
        case 3: low = -1; high = 0; q = 1; break;
        case 4:
            // The second test applies to the remaining 67%, so each of the three ranges has a
            // chance of about one third.
            if (PercentChance(33)) { low = -4; high = -3; }
            else if (PercentChance(50)) { low = -1; high = 1; }
            else { low = 3; high = 4; }
            q = 4;
            break;
        case 5: if (PercentChance(50)) { low = -2; high = -1; } else { low = 1; high = 2; } q = 4; break;
        case 6: if (PercentChance(50)) { low = -3; high = -2; } else { low = 2; high = 3; } q = 4; break;
        case 7: if (PercentChance(50)) { low = 0; high = 1; } else { low = 3; high = 4; } q = 4; break;
        case 8: if (PercentChance(50)) { low = -1; high = 0; } else { low = -4; high = -3; } q = 4; break;
        default: if (PercentChance(50)) { low = -3; high = -1; } else { low = 1; high = 3; } q = 4; break;
        }
        RandomPiIntervalInRange(PiTimes(low, q), PiTimes(high, q), a, b);
        a.Simplify(MSimplifyMode::Standard);
        b.Simplify(MSimplifyMode::Standard);
        a.SetDisplayOption(AngleRadians);
        b.SetDisplayOption(AngleRadians);
        return;
    }
    default: {
        // Widths of 3 to 5 come up 90% of the time, and 2 and 1 about 5% each. The two branches
        // mirror each other: one fixes the left end, usually from -7 to -3, the other the right
        // end, usually from 3 to 7. An interval such as [-3, 2] is possible here; for c/x its ends
        // have opposite signs, so the test for positive ends in MakeQuestion turns it away.
        const int w = PercentChance(90) ? RandomInt(3, 5) : (PercentChance(50) ? 2 : 1);
        if (PercentChance(50)) {
            a = MExpression(PercentChance(90) ? RandomInt(-7, -3) : RandomInt(-2, 4));
            b = Simplified(a + MExpression(w));
        } else {
            b = MExpression(PercentChance(90) ? RandomInt(3, 7) : RandomInt(-4, 2));
            a = Simplified(b - MExpression(w));
        }
        return;
    }
    }
}

// Draws a curve with its interval, works out the area, and then builds the answer, the question
// row, the graph and the state for the wrong choices. It returns false with an empty question when
// no pair fits or when the area has no numeric value.
bool MIntegrationAreaUnderCurveGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace integration_area_under_generator;
    const MTopicRecord& o = Options();
    MAreaUnderCurveWork work;
    CString letter;
    PickVariableAndFunctionLetters(0, 0, &work.x, &letter);
    const int32_t kindOption = o.Int(FunctionKindField);
    // Option 2 mixes the kinds and makes about one question in four trigonometric.
    const bool trig = kindOption == 1 || (kindOption == 2 && PercentChance(25));
    if (trig) {
        work.kind = TrigonometricKind;
        work.subKind = RandomInt(0, 9);
    } else {
        work.kind = PickRandomEnabledKind8(1, 0, 0, 0, 1, 1, 0, 1);
    }

    // Trigonometric draws fit by their table; algebraic ones must be positive at both ends, inside the
    // window, without a root between them. About one quadratic draw in thirty passes, so this loop
    // has twenty times the usual bound.
    bool sound = false;
    for (int tries = 0; tries < 20 * RedrawBound() && !sound; ++tries) {
        RandomIntegrandOfKind(work.kind, work.x, work.f, work.F, work.subKind);
        RandomIntervalForKind(work.kind, work.a, work.b, work.subKind);
        if (trig) {
            sound = true;
            break;
        }
        if (!PointFitsWindow(work.f, work.a, 3) || !PointFitsWindow(work.f, work.b, 3))
            continue;
        MMathList scratch;
        // Only 0 is accepted, so a root inside and the -1 of an unusable count both lead to
        // another draw. A continuous curve that is positive at both ends and has no root between
        // them stays above the axis, which makes the integral equal to the area.
        sound = RootsInsideInterval(Simplified(work.f), work.f, work.a, work.b, scratch) == 0;
    }
    m_work = work;
    if (!sound) {
        WarnExhausted("the curve and interval");
        draft.question = MMathList(MMathObject(CString("")));
        return false;
    }

    MExpression X;
    MEvaluation(work.F, work.a, work.b).ComputeValue(X);
    X.Simplify(MSimplifyMode::PositiveExponentsCombined);
    MExpression Y;
    // The lower boundary is the x-axis, so Y evaluates to 0 and the area is |F(b) - F(a)|. For
    // 1/x^2 over [1, 3], F is -1/x and the area is -1/3 + 1 = 2/3.
    MEvaluation(MExpression(0), work.a, work.b).ComputeValue(Y);
    Y.Simplify(MSimplifyMode::PositiveExponentsCombined);
    Abs(work.area, X - Y);
    work.area.Simplify(MSimplifyMode::Standard);
    // 3/x over [3, 6]: 3 ln 2, which the wrong choices shift and scale, rather than 3 ln 6 − 3 ln 3.
    if (CombineWholeNumberLogs(work.area))
        work.area.Simplify(MSimplifyMode::Standard);
    // Done before the work is stored and the rows are built, so the question, the signature and
    // the wrong integrals use the same form of f.
    if (work.kind == SquareRootKind)
        work.f.Simplify(MSimplifyMode::Standard);
    // The choices are compared by number, so an area that cannot be evaluated is of no use; the
    // call also fills in work.value.
    if (!work.area.IsValid() || !NumberOf(work.area, work.value)) {
        m_work = work;
        draft.question = MMathList(MMathObject(CString("")));
        return false;
    }
    m_work = work;

    MVerticalList setup;
    setup.AddRow(DefiniteIntegralRow(work.f, work.x, work.a, work.b));
    // Kept for NextWrongChoice, which shows the correct integral above a wrong value.
    m_integralRow = *setup.GetRow(0);
    draft.answer = FindRows(Find(), setup, work.area);

    MVerticalList questionRows;
    MMathList row(MMathObject(MEquation(MExpression(letter), work.f)));
    row.Add(MMathObject(";  ["));
    row.Add(MMathObject(work.a));
    row.Add(MMathObject(", "));
    row.Add(MMathObject(work.b));
    row.Add(MMathObject("]"));
    questionRows.AddRow(row);
    draft.question = MMathList(MMathObject(questionRows));

    if (HasGraph()) {
        MTopicGraph plane;
        plane.xAxisName = CString(work.x.SoleVariable());
        plane.yAxisName = letter;
        if (trig) {
            // The trigonometric intervals lie within [-π, π], about -3.14 to 3.14, and so fit
            // between -4 and 4.
            plane.window[0] = plane.window[2] = -4;
            plane.window[1] = plane.window[3] = 4;
            plane.xTickType = 3;
        } else {
            plane.window[0] = -8;
            plane.window[1] = 8;
            plane.window[2] = -1;
            plane.window[3] = 15;
        }
        // Copies take the radian setting, which leaves work.f as it is for the signature below.
        MExpression curve(work.f), zero(0);
        curve.SetDisplayOption(AngleRadians);
        zero.SetDisplayOption(AngleRadians);
        // The lambda captures locals by reference, so it is valid only while this call is running.
        AttachDrawing(question, plane, [&](MGeometryGraph& graph, bool answerColours) {
            const int32_t stroke = CurveColour(answerColours), fill = MarkColour(answerColours);
            graph.GraphFunction(curve, stroke, fill, 1, 0, 0, 0, 0.01, nullptr);
            graph.ShadeBetweenCurves(&curve, &zero, work.a, work.b, 1, fill, 64);
        });
    }

    draft.signature[0] = work.f.HashCode();
    draft.signature[1] = work.a.HashCode();
    draft.signature[2] = work.b.HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = FreeResponseSpace(draft.answer);
    // Starts the list of used values with the correct area, so that TakeChoiceValue refuses a
    // wrong choice that equals it.
    StartChoiceValues(work.value);
    return true;
}

// Depending on what the question asks for, the wrong choice is either an integral with a scaled
// integrand or the correct integral with a wrong area. Returning true without setting the
// candidate rejects the draw.
bool MIntegrationAreaUnderCurveGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace integration_area_under_generator;
    const bool trig = m_work.kind == TrigonometricKind;
    const int32_t find = Find();
    if (find == 0) {
        // k·f: the refusal by value turns away k = 1, however it simplifies.
        MExpression h = MExpression(RandomInt(-4, 4, true)) * m_work.f;
        h.Simplify(MSimplifyMode::Normalize);
        h.Simplify(MSimplifyMode::Signs);
        double a = 0, b = 0, value = 0;
        // The wrong integral is measured by numerical integration over the same interval. With an
        // area of 4, k = -2 gives -8 and can be offered, while k = 1 gives 4 and is refused.
        // TakeChoiceValue stands last in the condition, so it sees a value only after the
        // integration has succeeded.
        if (!NumberOf(m_work.a, a) || !NumberOf(m_work.b, b) || !QuadratureValue(h, m_work.x.SoleVariable(), a, b, value)
            || !TakeChoiceValue(value))
            return true;
        MVerticalList rows;
        rows.AddRow(DefiniteIntegralRow(h, m_work.x, m_work.a, m_work.b));
        candidate = MMathList(MMathObject(rows));
        return true;
    }
    MExpression w(m_work.area);
    RandomShiftOrScale(&w, trig ? 1 : 0);
    // A trigonometric value that has picked up both a fraction and a sum is turned down as too
    // unlike the other areas in form.
    bool reject = trig && w.ContainsNodeType(NodeQuotient) && w.ContainsNodeType(NodeSum);
    // An invalid or zero value, or too many draws, switches to a fallback value. It clears the
    // rejection as well, since that was decided for the value now being replaced.
    if (!w.IsValid() || counter >= FallbackCounter || w.IsEqual(MExpression(0))) {
        reject = false;
        w = FallbackValue(4, 10, false);
    }
    double value = 0;
    // The rejection is tested first, so a value refused for its form does not reach
    // TakeChoiceValue.
    if (reject || !NumberOf(w, value) || !TakeChoiceValue(value))
        return true;
    MVerticalList setup;
    setup.AddRow(m_integralRow);
    candidate = FindRows(find, setup, w);
    return true;
}

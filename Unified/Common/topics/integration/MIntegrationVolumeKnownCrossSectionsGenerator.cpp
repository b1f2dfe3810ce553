// MIntegrationVolumeKnownCrossSectionsGenerator: the option fields, the directions, the problem builder,
// the question with its graph of the base, and the wrong choices.
#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"

#include "MIntegrationVolumeKnownCrossSectionsOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "ExpressionValues.h"
#include "MDocument.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

// Makes problems on the volume of a solid whose base is a plane region and whose slices are known
// shapes. BuildProblem does the mathematics: it draws the base and the cross section, squares the
// chord of the base across a slice, multiplies by the area factor K and integrates, then checks
// the exact volume numerically. MakeQuestion runs it once and keeps the result in m_problem,
// adding the graph if wanted. NextWrongChoice runs it again for a different problem and takes its
// answer as a wrong one, provided its value is accepted by the list that MakeQuestion started.
IMPLEMENT_SERIAL(MIntegrationVolumeKnownCrossSectionsGenerator, CObject, 1)

namespace integration_cross_sections_generator {

// The question width when no document is open: a letter page's.
constexpr int32_t kDefaultQuestionWidth = 8640;

MTopicFieldTable MakeFields()
{
    using G = MIntegrationDefiniteGenerator;
    MTopicFieldTable t{"MIntegrationVolumeKnownCrossSectionsGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationAccumulationGenerator::FindOptionField(2));
    t.Add(G::BlankGraphField());
    t.Add(G::FunctionGraphField("IDC_CHECK_GRAPH_FUNCTION"));
    t.Add(TopicFlag("baseSemicircle", "checkBox_BaseSemiCircle", 1));
    t.Add(TopicFlag("baseCircle", "checkBox_BaseCircle", 0));
    t.Add(TopicFlag("baseEllipse", "checkBox_BaseEllipse", 0));
    t.Add(TopicFlag("baseParabola", "checkBox_BaseParabola", 1));
    t.Add(TopicRadio("baseGivenAs", "radioButtonBaseFormula", 3, 0));
    t.Add(TopicFlag("crossSquare", "checkBox_CrossSquare", 1));
    t.Add(TopicFlag("crossRectangle", "checkBox_CrossRectangle", 1));
    t.Add(TopicFlag("crossSemicircle", "checkBox_CrossSemiCircle", 0));
    t.Add(TopicFlag("crossEquilateral", "checkBox_CrossEquilateral", 0));
    t.Add(TopicFlag("crossIsoscelesHyp", "checkBox_CrossIsoscelesHyp", 0));
    t.Add(TopicFlag("crossIsoscelesLeg", "checkBox_CrossIsoscelesLeg", 0));
    t.Add(TopicRadio("perpendicularTo", "radioButtonXAxis", 3, 0));
    return t;
}

MExpression Squared(const MExpression& e)
{
    return e ^ MExpression(2);
}

MExpression RootOf(const MExpression& radicand)
{
    MExpression root;
    SquareRoot(root, radicand);
    return root;
}

// n − c·v² (c an integer or a quotient), lightly normalised so that it reads as written.
MExpression ConstantLessSquare(int n, const MExpression& c, const MExpression& v)
{
    // A coefficient of 1 is left out so that it does not show as a factor. For n = 4 and c = 4/9
    // the result is 4 - (4/9)v², which is 0 at v = 3.
    MExpression term = c.IsEqual(MExpression(1)) ? Squared(v) : c * Squared(v);
    return Simplified(MExpression(n) - term, MSimplifyMode::Normalize);
}

MExpression Fraction(int p, int q)
{
    return Simplified(MExpression(p) / MExpression(q), MSimplifyMode::Standard);
}

void AddText(MMathList& list, const char* text)
{
    list.Add(MMathObject(text));
}

void AddMath(MMathList& list, const MExpression& e)
{
    list.Add(MMathObject(e));
}

// The five-point Gauss-Legendre rule on [-1, 1]: exact for polynomials up to degree 9.
const double kGaussNodes[3] = {0.0, 0.5384693101056831, 0.9061798459386640};
// Each weight belongs to the node with the same index. Counting the two outer ones twice, they add
// up to 2, the length of [-1, 1].
const double kGaussWeights[3] = {0.5688888888888889, 0.4786286704993665, 0.2369268850561891};

// The rule on n equal panels of [a, b]; false where f has no finite value.
bool GaussPanels(const MExpression& f, char letter, double a, double b, int n, double& sum)
{
    sum = 0;
    // Half the width of one panel. For [0, 4] and n = 2 it is 1, and the panel centres are 1 and
    // 3.
    const double half = (b - a) / (2 * n);
    for (int i = 0; i < n; ++i) {
        const double mid = a + half * (2 * i + 1);
        for (int k = 0; k < 3; ++k) {
            for (double side : {-1.0, 1.0}) {
                double y = 0;
                if (!f.Evaluate(y, letter, mid + side * half * kGaussNodes[k]) || !std::isfinite(y))
                    return false;
                sum += kGaussWeights[k] * half * y;
                // The centre node is its own mirror image, so it must be counted only once.
                if (k == 0)
                    break;
            }
        }
    }
    return std::isfinite(sum);
}

// The integral of f when f is a polynomial of degree up to 9, which every squared chord here is: one
// panel and two agree then. False where they do not, or f has no value.
bool PolynomialIntegral(const MExpression& f, char letter, double a, double b, double& value)
{
    double one = 0, two = 0;
    if (!GaussPanels(f, letter, a, b, 1, one) || !GaussPanels(f, letter, a, b, 2, two))
        return false;
    value = two;
    // The tolerance is relative above 1 and absolute below. The value is already stored at this
    // point, so callers have to look at the result before using it.
    return std::fabs(one - two) <= 1e-10 * std::max(1.0, std::fabs(two));
}

} // namespace integration_cross_sections_generator

const MTopicFieldTable& MIntegrationVolumeKnownCrossSectionsGenerator::Fields()
{
    static const MTopicFieldTable table = integration_cross_sections_generator::MakeFields();
    return table;
}

const char* MIntegrationVolumeKnownCrossSectionsGenerator::TitleText()
{
    return "Applications of Integration - Volume of Solids with Known Cross Sections";
}

MIntegrationVolumeKnownCrossSectionsGenerator::MIntegrationVolumeKnownCrossSectionsGenerator()
    : MIntegrationAccumulationGenerator(Fields(), 663, TitleText())
{
    AttachTopicOptions(new MIntegrationVolumeKnownCrossSectionsOptions(MainWindowForDialogs()));
}

CString MIntegrationVolumeKnownCrossSectionsGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = "For each problem, find the volume of the specified solid.";
    if (o.Int(FindField) == 0)
        directions += "  Set up, but do not evaluate the integral.";
    // When both graph options are set, the drawn base takes precedence and the sentence about
    // sketching is left out.
    if (o.Int(FunctionGraphField))
        directions += "  A graph representing the base is provided.";
    else if (o.Int(BlankGraphField))
        directions += "  You may use the provided graph to sketch the base.";
    return ApplyDirections(directions, TitleText());
}

// ---------------------------------------------------------------- the problem builder

bool MIntegrationVolumeKnownCrossSectionsGenerator::BuildProblem(MMathList* question, MMathList& answer,
                                                                 MExpression& upperCurve, MExpression& lowerCurve,
                                                                 MExpression& leftLimit, MExpression& rightLimit,
                                                                 MCrossSectionProblem& w) const
{
    using namespace integration_cross_sections_generator;
    const MTopicRecord& o = Options();
    // The caller's struct may still hold an earlier problem. Members that only some cases set,
    // such as diameter or twice, would otherwise carry over.
    w = MCrossSectionProblem();

    // The draws come in this order: axis, base, statement, sizes, circle's wording, cross section, rectangle.
    const int32_t perpendicular = o.Int(PerpendicularToField);
    // 0 slices across the x-axis and 1 across the y-axis. The coin is tossed only for option 2,
    // because the test before it cuts the expression short.
    w.axis = perpendicular == 1 ? 1 : (perpendicular == 2 && !PercentChance(50) ? 1 : 0);
    w.base = PickRandomEnabledKind4(o.Int(BaseSemicircleField), o.Int(BaseCircleField), o.Int(BaseEllipseField),
                                    o.Int(BaseParabolaField));
    const int32_t givenAs = o.Int(BaseGivenAsField);
    // Option 0 states the base by its equation, 1 describes it in words and 2 picks one of the two
    // at random.
    w.byFormula = givenAs == 1 ? false : (givenAs == 2 ? PercentChance(50) : true);
    // The parabola case has only an equation wording, so the draw above is overridden.
    if (w.base == 3)
        w.byFormula = true;

    const MExpression x("x"), y("y");
    MExpression rightCurve, leftCurve, lowY, highY;  // the base in y, for slices across the y-axis
    MMathList text;
    AddText(text, "The base of a solid is the region enclosed by ");
    switch (w.base) {
    case 1: {
        // For r = 3 the base runs from -√(9 - x²) to √(9 - x²) with x from -3 to 3, and the same
        // holds with x and y exchanged. Both descriptions are filled in because the slices may
        // cross either axis.
        w.r = RandomInt(3, 7);
        const int rr = w.r * w.r;
        upperCurve = RootOf(ConstantLessSquare(rr, MExpression(1), x));
        lowerCurve = -RootOf(ConstantLessSquare(rr, MExpression(1), x));
        leftLimit = MExpression(-w.r);
        rightLimit = MExpression(w.r);
        rightCurve = RootOf(ConstantLessSquare(rr, MExpression(1), y));
        leftCurve = -RootOf(ConstantLessSquare(rr, MExpression(1), y));
        lowY = MExpression(-w.r);
        highY = MExpression(w.r);
        if (w.byFormula) {
            AddText(text, "the circle ");
            text.Add(MMathObject(MEquation(Squared(x) + Squared(y), MExpression(rr))));
        } else {
            // The stated number must match the wording: r = 4 reads as a diameter of 8 or a radius
            // of 4.
            w.diameter = !PercentChance(50);
            AddText(text, w.diameter ? "a circle with a diameter of " : "a circle with a radius of ");
            AddMath(text, MExpression(w.diameter ? 2 * w.r : w.r));
        }
        AddText(text, ".  ");
        break;
    }
    case 2: {
        // A circle is no ellipse here: its description would name no major axis.
        for (int tries = 0; tries < RedrawBound(); ++tries) {
            w.p = RandomInt(2, 7);
            w.q = RandomInt(2, 7);
            if (w.p != w.q)
                break;
        }
        // Reached with equal values only if all redraws gave a circle. The forced q stays within 2
        // to 7: p = 7 gives 6, and p = 4 gives 5.
        if (w.p == w.q)
            w.q = w.p == 7 ? 6 : w.p + 1;
        const int pp = w.p * w.p, qq = w.q * w.q;
        // x²/p² + y²/q² = 1 solved for y. With p = 3 and q = 2 it is √(4 - (4/9)x²), which ends at
        // x = 3 as the limits say.
        upperCurve = RootOf(ConstantLessSquare(qq, Fraction(qq, pp), x));
        lowerCurve = -RootOf(ConstantLessSquare(qq, Fraction(qq, pp), x));
        leftLimit = MExpression(-w.p);
        rightLimit = MExpression(w.p);
        rightCurve = RootOf(ConstantLessSquare(pp, Fraction(pp, qq), y));
        leftCurve = -RootOf(ConstantLessSquare(pp, Fraction(pp, qq), y));
        lowY = MExpression(-w.q);
        highY = MExpression(w.q);
        if (w.byFormula) {
            AddText(text, "the ellipse ");
            text.Add(MMathObject(MEquation(Squared(x) / MExpression(pp) + Squared(y) / MExpression(qq), MExpression(1))));
        } else if (w.p > w.q) {
            // p and q are half axes, so the text doubles them. The longer one is named first,
            // along x here and along y in the other branch.
            AddText(text, "an ellipse with a major axis of ");
            AddMath(text, MExpression(2 * w.p));
            AddText(text, " along the ");
            AddMath(text, x);
            AddText(text, "-axis and a minor axis of ");
            AddMath(text, MExpression(2 * w.q));
        } else {
            AddText(text, "an ellipse with a major axis of ");
            AddMath(text, MExpression(2 * w.q));
            AddText(text, " along the ");
            AddMath(text, y);
            AddText(text, "-axis and a minor axis of ");
            AddMath(text, MExpression(2 * w.p));
        }
        AddText(text, ".  ");
        break;
    }
    case 3: {
        w.a = RandomInt(1, 2);
        w.b = RandomInt(1, 3);
        // Form 1 is y = a² - x²/b² above y = 0, form 2 is y = x²/b² below y = a². In both the
        // curves meet at x = -ab and x = ab, so the limits are shared. For a = 2 and b = 3, form 1
        // gives 4 - 36/9 = 0 at x = 6.
        w.parabolaForm = PercentChance(50) ? 1 : 2;
        const int aa = w.a * w.a, bb = w.b * w.b;
        leftLimit = MExpression(-w.a * w.b);
        rightLimit = MExpression(w.a * w.b);
        lowY = MExpression(0);
        highY = MExpression(aa);
        if (w.parabolaForm == 1) {
            upperCurve = Simplified(-(Squared(x) / MExpression(bb)) + MExpression(aa), MSimplifyMode::Normalize);
            lowerCurve = MExpression(0);
            // Form 1 solved for x. With a = 2 and b = 3 it is √(36 - 9y), 6 at y = 0 and 0 at y =
            // 4.
            rightCurve = RootOf(MExpression(aa * bb) - MExpression(bb) * y);
            leftCurve = -RootOf(MExpression(aa * bb) - MExpression(bb) * y);
        } else {
            upperCurve = MExpression(aa);
            lowerCurve = Simplified(Squared(x) / MExpression(bb), MSimplifyMode::Normalize);
            // Form 2 solved for x, b√y. With b = 3 it is 0 at y = 0 and 6 at y = 4, the widest
            // point being at the top.
            rightCurve = MExpression(w.b) * RootOf(y);
            leftCurve = -(MExpression(w.b) * RootOf(y));
        }
        text.Add(MMathObject(MEquation(y, upperCurve)));
        AddText(text, " and ");
        text.Add(MMathObject(MEquation(y, lowerCurve)));
        AddText(text, ".  ");
        break;
    }
    default: {
        w.r = RandomInt(3, 7);
        const int rr = w.r * w.r;
        upperCurve = RootOf(ConstantLessSquare(rr, MExpression(1), x));
        // Only the upper half of the circle is the base. A slice across the x-axis therefore has
        // the side √(r² - x²), while one across the y-axis has the full width 2√(r² - y²), with y
        // starting at 0.
        lowerCurve = MExpression(0);
        leftLimit = MExpression(-w.r);
        rightLimit = MExpression(w.r);
        rightCurve = RootOf(ConstantLessSquare(rr, MExpression(1), y));
        leftCurve = -RootOf(ConstantLessSquare(rr, MExpression(1), y));
        lowY = MExpression(0);
        highY = MExpression(w.r);
        if (w.byFormula) {
            AddText(text, "the semicircle ");
            text.Add(MMathObject(MEquation(y, upperCurve)));
            AddText(text, " and the ");
        } else {
            AddText(text, "a semicircle with a radius of ");
            AddMath(text, MExpression(w.r));
            AddText(text, ", lying flat on the ");
        }
        AddMath(text, x);
        AddText(text, "-axis.  ");
        break;
    }
    }

    w.cross = PickRandomEnabledKind6(o.Int(CrossSquareField), o.Int(CrossRectangleField), o.Int(CrossSemicircleField),
                                     o.Int(CrossEquilateralField), o.Int(CrossIsoscelesHypField),
                                     o.Int(CrossIsoscelesLegField));
    MMathList crossText;
    AddText(crossText, "Cross-sections perpendicular to the ");
    AddMath(crossText, w.axis ? y : x);
    AddText(crossText, "-axis are ");
    auto inTheXYPlane = [&](const char* before) {
        AddText(crossText, before);
        AddMath(crossText, x);
        AddMath(crossText, y);
        AddText(crossText, "-plane.");
    };
    // Each case sets K, the area of a cross section divided by the square of its side s in the
    // base, together with the wording. The two must be changed together, since the volume comes
    // from K alone.
    switch (w.cross) {
    case 1:
        w.twice = PercentChance(50);
        // With side s the height is 2s or s/2, so the area is 2s² or s²/2.
        w.K = w.twice ? MExpression(2) : Fraction(1, 2);
        inTheXYPlane(w.twice ? "rectangles with heights twice that of the side in the "
                             : "rectangles with heights half that of the side in the ");
        break;
    case 2:
        // The side is the diameter, so the area is (π/2)(s/2)² = (π/8)s².
        w.K = PiTimes(1, 8);
        AddText(crossText, "semicircles.");
        break;
    case 3:
        w.K = Simplified(RootOf(MExpression(3)) / MExpression(4), MSimplifyMode::Standard);
        AddText(crossText, "equilateral triangles.");
        break;
    case 4:
        // With the hypotenuse s as base the height is s/2, which gives an area of s²/4.
        w.K = Fraction(1, 4);
        AddText(crossText, "isosceles right triangles with the hypotenuse in the base.");
        break;
    case 5:
        // Both legs are s long, so the area is s²/2.
        w.K = Fraction(1, 2);
        inTheXYPlane("isosceles right triangles with one leg in the ");
        break;
    default:
        w.K = MExpression(1);
        AddText(crossText, "squares.");
        break;
    }

    // The side is the chord of the base across the slice.
    MExpression side;
    if (w.axis == 0) {
        side = upperCurve - lowerCurve;
        w.v = x;
        w.lower = leftLimit;
        w.upper = rightLimit;
    } else {
        side = rightCurve - leftCurve;
        w.v = y;
        w.lower = lowY;
        w.upper = highY;
    }
    // This copy is for display and leaves K out, because K is written in front of the integral.
    w.integrand = Squared(side);
    w.integrand.Simplify(MSimplifyMode::Normalize);
    w.integrand.Simplify(MSimplifyMode::Signs);
    // The same square again, simplified into another form for the antiderivative, so that the
    // shown integrand keeps its own.
    MExpression powers = Squared(side);
    powers.Simplify(MSimplifyMode::PositiveExponentsSplit);
    MExpression F;
    const char letter = w.axis ? 'y' : 'x';
    // A failure is only remembered here. The answer and the text are still put together, and the
    // test at the end turns it into a false result.
    const bool integrated = powers.Antiderivative(letter, F);
    F = w.K * F;
    // For a circle with r = 3 and square slices, s² is 36 - 4x². From -3 to 3 that gives 216 - 72
    // = 144.
    MEvaluation(F, w.lower, w.upper).ComputeValue(w.volume);
    w.volume.Simplify(MSimplifyMode::PositiveExponentsSplit);

    MVerticalList setup;
    MMathList setupRow;
    // Squares have K = 1, and the set-up then shows the integral alone.
    if (w.K.IsNotEqual(MExpression(1)))
        AddMath(setupRow, w.K);
    setupRow.Append(DefiniteIntegralRow(w.integrand, w.v, w.lower, w.upper));
    setup.AddRow(setupRow);
    answer = FindRows(Find(), setup, w.volume);

    // Wrong choices pass null here, as they need only the answer.
    if (question) {
        MMathList problemText;
        problemText.Append(text);
        problemText.Append(crossText);
        MDocument* document = MDocument::Current();
        problemText.WrapToWidth(document ? document->GetFullPageQuestionWidth() : kDefaultQuestionWidth);
        question->Append(problemText);
    }

    // The exact volume must be the shown set-up's: K times the integral of the shown s².
    double k = 0, a = 0, b = 0, integral = 0;
    // Any failing part refuses the problem before the comparison. The check integrates the
    // displayed integrand rather than the copy used for the antiderivative, so it also catches a
    // difference between the two.
    if (!integrated || !w.volume.IsValid() || !NumberOf(w.volume, w.value) || !NumberOf(w.K, k)
        || !NumberOf(w.lower, a) || !NumberOf(w.upper, b) || !PolynomialIntegral(w.integrand, letter, a, b, integral))
        return false;
    return SameNumber(w.value, k * integral);
}

// ---------------------------------------------------------------- the question

bool MIntegrationVolumeKnownCrossSectionsGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    MExpression upper, lower, left, right;
    // The problem goes into m_problem, and the drawing below uses the four curves and limits
    // returned with it. An unsound result does not stop here: the draft is still filled, and sound
    // is returned at the end.
    const bool sound = BuildProblem(&draft.question, draft.answer, upper, lower, left, right, m_problem);
    if (!sound)
        WarnExhausted("the volume of the base");

    if (HasGraph()) {
        MTopicGraph plane;
        plane.xAxisName = "x";
        plane.yAxisName = "y";
        AttachDrawing(question, plane, [&](MGeometryGraph& graph, bool answerColours) {
            const int32_t stroke = CurveColour(answerColours), fill = MarkColour(answerColours);
            graph.GraphFunction(upper, stroke, fill, 1, 0, 0, 0, 0.01, nullptr);
            graph.GraphFunction(lower, stroke, fill, 1, 0, 0, 0, 0.01, nullptr);
            // The shading uses the curves in x between the left and right limits, even when the
            // slices cross the y-axis, since the base is the same region.
            graph.ShadeBetweenCurves(&upper, &lower, left, right, 1, fill, 64);
        });
    }

    draft.signature[0] = draft.question.Hash();
    draft.signature[1] = draft.answer.Hash();
    // Choices are told apart by value first; equal rows have equal values, so the hash test suffices.
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    draft.freeResponseSpace = FreeResponseSpace(draft.answer);
    // Starts the values that TakeChoiceValue compares with from the answer's own, so it has to run
    // before any wrong choice is asked for.
    StartChoiceValues(m_problem.value);
    return sound;
}

bool MIntegrationVolumeKnownCrossSectionsGenerator::NextWrongChoice(int, MMathList& candidate)
{
    // A whole new problem. Another base or axis can give the answer's volume by another set-up, which
    // would be right as well: choices are refused by value, not only by form.
    MExpression upper, lower, left, right;
    // A local problem, so that m_problem goes on describing the question actually asked.
    MCrossSectionProblem other;
    MMathList answer;
    // If the build fails or the value is refused, candidate stays as it was and the method still
    // returns true.
    if (BuildProblem(nullptr, answer, upper, lower, left, right, other) && TakeChoiceValue(other.value))
        candidate = answer;
    return true;
}

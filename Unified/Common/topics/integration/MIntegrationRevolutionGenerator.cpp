// MIntegrationRevolutionGenerator: the question rows, the graph of the region and the graded quadrature.
#include "MIntegrationRevolutionGenerator.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVerticalList.h"

#include <cmath>

namespace integration_revolution_generator {

// Supplies the steps that questions on solids of revolution share, from drawing a region to
// offering wrong set-ups. DrawRegionWithin repeats a caller's draw until a region is accepted and
// keeps it in m_work; FinishDraft then writes the question rows, the graph and the signature and
// starts the choice values from the volume's number. OfferWrongSetup measures a candidate by
// numeric integration and refuses one whose value is not accepted, so it relies on FinishDraft
// having run for the same question.
void AddEquation(MMathList& row, const char* letter, const MExpression& right)
{
    if (row.GetCount() > 0)
        row.Add(MMathObject(",  "));
    row.Add(MMathObject(MEquation(MExpression(CString(letter)), right)));
}

// Writes its comma unconditionally, so the row must already hold a curve; QuestionRows calls it
// after both equations.
void AddLine(MMathList& row, const char* letter, const MExpression& at)
{
    row.Add(MMathObject(",  "));
    row.Add(MMathObject(MExpression(CString(letter))));
    row.Add(MMathObject(" = "));
    row.Add(MMathObject(at));
}

} // namespace integration_revolution_generator

MIntegrationRevolutionGenerator::MIntegrationRevolutionGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                                 const char* title)
    : MIntegrationAccumulationGenerator(table, kindCode, title)
{
}

// Panels halve towards each end down to 2^-40 of the width: a square or cube root meets its partner
// where its slope has no bound, which a uniform rule would need thousands of panels for.
bool MIntegrationRevolutionGenerator::GradedQuadrature(const MExpression& h, char letter, double lo, double hi,
                                                       double& value)
{
    // These are the positive nodes and their weights of the eight-point Gauss-Legendre rule on -1
    // to 1; the loop over side adds the mirrored four.
    static const double nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
    static const double weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    // The angle setting goes on a copy, so the caller's expression keeps its own.
    MExpression radians(h);
    radians.SetDisplayOption(AngleRadians);
    // Adds one panel to the sum, or returns false at a node without a finite value, which ends the
    // whole quadrature. The nodes lie inside the panel, so the integrand is not evaluated at lo or
    // hi themselves.
    auto panel = [&](double l, double r, double& sum) {
        const double mid = (l + r) / 2, half = (r - l) / 2;
        for (int k = 0; k < 4; ++k) {
            for (double side : {-1.0, 1.0}) {
                double y = 0;
                if (!radians.Evaluate(y, letter, mid + side * half * nodes[k]) || !std::isfinite(y))
                    return false;
                sum += weights[k] * half * y;
            }
        }
        return true;
    };
    const double half = (hi - lo) / 2;
    double sum = 0;
    // The middle panels are split in four: the trigonometric radii vary over the whole interval.
    for (int k = 0; k < 40; ++k) {
        // Step k adds one panel on each side, moving outwards from the middle. For lo = 0 and hi =
        // 8, half is 4: k = 0 covers 2 to 4 and 4 to 6, k = 1 covers 1 to 2 and 6 to 7, and so on.
        const double outer = half / std::ldexp(1.0, k), inner = half / std::ldexp(1.0, k + 1);
        const bool last = k == 39;
        // The last pair runs right up to lo and hi; with the usual inner edge a sliver at each end
        // would be left out of the sum.
        const double l1 = lo + (last ? 0 : inner), r1 = lo + outer, l2 = hi - outer, r2 = hi - (last ? 0 : inner);
        if (k == 0) {
            for (int p = 0; p < 4; ++p) {
                // Both middle panels have the same width, so one w serves for the two; with 0 to 8
                // it is 0.5.
                const double w = (r1 - l1) / 4;
                if (!panel(l1 + p * w, l1 + (p + 1) * w, sum) || !panel(l2 + p * w, l2 + (p + 1) * w, sum))
                    return false;
            }
            continue;
        }
        if (!panel(l1, r1, sum) || !panel(l2, r2, sum))
            return false;
    }
    value = sum;
    // Finite terms can still overflow when added. The value is written either way, so the caller
    // has to go by the result.
    return std::isfinite(sum);
}

// The form shown decides which curves are listed, not the variable of integration: kind 3
// integrates in y but lists y = f(x). The rows form one vertical list, returned as a single item.
MMathList MIntegrationRevolutionGenerator::QuestionRows(const MRevolutionWork& w, bool stateAxis) const
{
    using namespace integration_revolution_generator;
    MMathList curves;
    if (w.ShowsFunctionsOfX()) {
        AddEquation(curves, "y", w.fx);
        AddEquation(curves, "y", w.gx);
        if (w.xLowIsLine)
            AddLine(curves, "x", w.xLow);
        if (w.xHighIsLine)
            AddLine(curves, "x", w.xHigh);
    } else {
        AddEquation(curves, "x", w.Fy);
        AddEquation(curves, "x", w.Gy);
        if (w.yLowIsLine)
            AddLine(curves, "y", w.yLow);
        if (w.yHighIsLine)
            AddLine(curves, "y", w.yHigh);
    }
    MVerticalList rows;
    rows.AddRow(curves);
    if (stateAxis) {
        MMathList axis(MMathObject("Axis: "));
        // A horizontal axis is a line y = k and a vertical one x = k, so k = -2 with
        // horizontalAxis set reads "Axis: y = -2".
        axis.Add(MMathObject(MExpression(CString(w.horizontalAxis ? "y" : "x"))));
        axis.Add(MMathObject(" = "));
        axis.Add(MMathObject(MExpression(w.k)));
        rows.AddRow(axis);
    }
    return MMathList(MMathObject(rows));
}

MMathList MIntegrationRevolutionGenerator::IntegralItem(const MRevolutionWork& w, const MExpression& h) const
{
    return DefiniteIntegralRow(h, w.V(), w.Low(), w.High());
}

bool MIntegrationRevolutionGenerator::IntegralNumber(const MRevolutionWork& w, const MExpression& h,
                                                     double& value) const
{
    double lo = 0, hi = 0;
    // The tests run in this order because the quadrature needs both bounds as numbers; an empty or
    // reversed interval counts as failure.
    return NumberOfInRadians(w.Low(), lo) && NumberOfInRadians(w.High(), hi) && lo < hi
           && GradedQuadrature(h, w.V().SoleVariable(), lo, hi, value);
}

void MIntegrationRevolutionGenerator::AttachRegionGraph(MExpQuestion& question, const MRevolutionWork& w)
{
    MTopicGraph plane;
    plane.xAxisName = "x";
    plane.yAxisName = "y";
    if (w.trig) {
        plane.window[0] = plane.window[2] = -4;
        plane.window[1] = plane.window[3] = 4;
        (w.InX() ? plane.xTickType : plane.yTickType) = 3;
    }
    // From here on the shown form picks the curves and bounds, while the tick type above follows
    // the variable of integration.
    const bool ofX = w.ShowsFunctionsOfX();
    MExpression first(ofX ? w.fx : w.Fy), second(ofX ? w.gx : w.Gy);
    MExpression low(ofX ? w.xLow : w.yLow), high(ofX ? w.xHigh : w.yHigh);
    const bool lowLine = ofX ? w.xLowIsLine : w.yLowIsLine, highLine = ofX ? w.xHighIsLine : w.yHighIsLine;
    for (MExpression* e : {&first, &second, &low, &high})
        e->SetDisplayOption(AngleRadians);
    const int32_t orientation = ofX ? 1 : 0;
    const double k = w.k;
    const bool horizontal = w.horizontalAxis;
    AttachDrawing(question, plane, [&](MGeometryGraph& graph, bool answerColours) {
        const int32_t stroke = CurveColour(answerColours), fill = MarkColour(answerColours);
        graph.GraphFunction(first, stroke, fill, orientation, 0, 0, 0, 0.01, nullptr);
        graph.GraphFunction(second, stroke, fill, orientation, 0, 0, 0, 0.01, nullptr);
        // A bounding line runs across the curves' direction, hence 1 - orientation: beside curves
        // y = f(x) the bound is a line x = constant.
        if (lowLine)
            graph.GraphFunction(low, stroke, fill, 1 - orientation, 1, 1, 1, 0.01, nullptr);
        if (highLine)
            graph.GraphFunction(high, stroke, fill, 1 - orientation, 1, 1, 1, 0.01, nullptr);
        // Shading needs both bounds even when neither is drawn as a line.
        graph.ShadeBetweenCurves(&first, &second, low, high, orientation, fill, 64);
        if (horizontal)
            graph.AddHorizontalRotationAxis(k, 1.5);
        else
            graph.AddVerticalRotationAxis(k, 1.5);
    });
}

// The axis phrase is joined on without a space, so the opening has to end with one.
CString MIntegrationRevolutionGenerator::SolidDirections(const char* opening, int axisField, const char* title)
{
    const int32_t axis = Options().Int(axisField);
    CString directions = opening;
    directions += axis == 0 ? "[x]-axis." : axis == 1 ? "[y]-axis." : "given axis.";
    return FindDirections(directions,
                          "  You may use the provided graph to sketch the curves and shade the enclosed region.", title);
}

bool MIntegrationRevolutionGenerator::DrawRegionWithin(MRevolutionWork& w, MTopicDraft& draft,
                                                       const std::function<bool(MRevolutionWork&)>& draw)
{
    bool sound = false;
    for (int tries = 0; tries < RedrawBound() && !sound; ++tries)
        sound = draw(w);
    // The work is kept even when no try was accepted; it then holds what the last try left in w.
    m_work = w;
    if (!sound) {
        WarnExhausted("the region");
        draft.question = MMathList(MMathObject(CString("")));
    }
    return sound;
}

// The constant is what the student sees and factor·π is what gets measured, so the two must agree:
// a factor of 2 belongs with a constant of 2π. On refusal the candidate is left untouched.
void MIntegrationRevolutionGenerator::OfferWrongSetup(const MRevolutionWork& w, MExpression h, double factor,
                                                      const MExpression& constant, MMathList& candidate)
{
    h.Simplify(MSimplifyMode::Normalize);
    h.Simplify(MSimplifyMode::Signs);
    if (w.trig)
        h.SetDisplayOption(AngleRadians);
    // A set-up of the answer's volume would be a second right choice.
    double value = 0;
    // The cheap test for a variable comes first, and the value is offered to TakeChoiceValue only
    // once the quadrature has succeeded, since value means nothing before that.
    if (!HoldsVariable(h) || !IntegralNumber(w, h, value) || !TakeChoiceValue(factor * PiValue * value))
        return;
    MVerticalList rows;
    MMathList row{MMathObject(constant)};
    row.Append(IntegralItem(w, h));
    rows.AddRow(row);
    candidate = MMathList(MMathObject(rows));
}

void MIntegrationRevolutionGenerator::FinishDraft(MExpQuestion& question, MTopicDraft& draft, const MRevolutionWork& w,
                                                  int32_t axis)
{
    // Axis choices 2, 3 and 4 need the extra row; for 0 and 1 the directions already name the
    // coordinate axis.
    draft.question = QuestionRows(w, axis == 2 || axis == 3 || axis == 4);
    if (HasGraph())
        AttachRegionGraph(question, w);

    // The region code sits beside the volume's hash, so two different regions with equal volumes
    // still get different signatures.
    draft.signature[0] = w.volume.HashCode();
    draft.signature[1] = w.regionCode;
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    // Reads draft.answer, so the answer rows must be in place before this method is called.
    draft.freeResponseSpace = FreeResponseSpace(draft.answer);
    StartChoiceValues(w.value);
}

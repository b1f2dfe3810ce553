// MDiffEqGenerator: the record head, the directions, the planes and their contents, the solution test.
#include "MDiffEqGenerator.h"

#include "MTopicFieldTable.h"

#include "IntervalBounds.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "VariableCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace diffeq_generator {

// Sample points of the solution test, and the step of its five-point derivative.
constexpr int kSamples = 16;
// The error of the five-point formula falls with the fourth power of the step, so round-off
// dominates: about 1e-16 / 1e-4 = 1e-12 for values near 1, but about 1e-6 for values near 1e6,
// which is where kLargest stops.
constexpr double kStep = 1e-4;
constexpr double kTolerance = 1e-6;
// Values beyond this are passed over: their differences lose the slope.
constexpr double kLargest = 1e6;

// False covers both a failed evaluation and an infinite or NaN result, so callers can use out
// without testing it again.
bool ValueAt(const MExpression& e, char letter, double x, double& out)
{
    return e.Evaluate(out, letter, x) && std::isfinite(out);
}

// (-s(x + 2h) + 8 s(x + h) - 8 s(x - h) + s(x - 2h)) / 12h.
bool SlopeWithStep(const MExpression& s, char letter, double x, double h, double& slope)
{
    // The values run from left to right, so the signs read 1, -8, 8, -1. For x squared at x = 1
    // with h = 0.1: (0.64 - 6.48 + 9.68 - 1.44) / 1.2 = 2. One point without a value fails the
    // whole slope, as happens close to the edge of a domain.
    double v[4] = {0, 0, 0, 0};
    const double at[4] = {x - 2 * h, x - h, x + h, x + 2 * h};
    for (int i = 0; i < 4; ++i) {
        if (!ValueAt(s, letter, at[i], v[i]))
            return false;
    }
    slope = (v[0] - 8 * v[1] + 8 * v[2] - v[3]) / (12 * h);
    return std::isfinite(slope);
}

bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The slope at x; false also where two steps disagree (a steep or fast-growing part, where the
// difference cannot tell the slope).
bool SlopeAt(const MExpression& s, char letter, double x, double& slope)
{
    // The step grows with x, to 4e-4 at x = 4, to stay well above the spacing of doubles there.
    // The two slopes must agree ten times more closely than the final test asks, so that an error
    // of the difference is not taken for a wrong solution.
    const double h = kStep * std::max(1.0, std::fabs(x));
    double finer = 0;
    return SlopeWithStep(s, letter, x, h, slope) && SlopeWithStep(s, letter, x, h / 4, finer)
           && Near(slope, finer, kTolerance / 10);
}

} // namespace diffeq_generator

MDiffEqGenerator::MDiffEqGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title)
    : MTopicGenerator(table, kindCode, title)
{
}

// ---------------------------------------------------------------- the option record

void MDiffEqGenerator::AddRecordHead(MTopicFieldTable& table)
{
    table.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    table.Add(TopicCombo("numberSize", "IDC_COMBO_COEF_SIZE", "3", {"3", "5"}));
    table.Add(TopicCombo("slopeFieldInterval", "IDC_COMBO_PLOT_SIZE", "1/2", {"1", "1/2", "1/3"}));
}

void MDiffEqGenerator::AddGraphOptionFields(MTopicFieldTable& table)
{
    table.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    table.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    table.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    table.Add(TopicFlag("slopeField", "IDC_CHECK_SLOPE_FIELD", 0));
    table.Add(TopicFlag("solutionCurve", "IDC_CHECK_FUNCTION", 0));
    table.Add(TopicFlag("showExcluded", "IDC_CHECK_SHOW_EXCLUDED", 0));
}

int MDiffEqGenerator::GridCount(const CString& interval)
{
    // The count is 4 divided by the interval, as in 4 / (1/3) = 12.
    if (interval == "1")
        return 4;
    if (interval == "1/2")
        return 8;
    return 12;
}

// ---------------------------------------------------------------- directions

CString MDiffEqGenerator::SolutionDirections()
{
    const MTopicRecord& o = Options();
    // Fields are looked up by name, and one that the topic's record does not have reads as 0, so
    // topics with different records can share these directions.
    auto value = [&](const char* name) {
        const int field = o.Table().Find(name);
        return field >= 0 ? o.Int(field) : 0;
    };
    const int32_t solutionKind = value("solutionToFind");
    const bool blankGraph = value("blankGraph"), slopeField = value("slopeField");
    const bool solutionCurve = value("solutionCurve");
    const bool particular = solutionKind == 1 || solutionKind == 2;
    CString directions = particular ? "For each problem, find the particular solution of the differential "
                                      "equation that satisfies the initial condition."
                                    : "Find the general solution of each differential equation.";
    // At most one sentence is added. A particular solution whose curve is already drawn gets none,
    // nor does a general one whose slope field is shown. The leading spaces part it from the first
    // sentence.
    if (blankGraph) {
        if (particular && !solutionCurve)
            directions += "  You may use a graphing calculator to sketch the solution on the provided graph.";
        else if (solutionKind == 0 && !slopeField)
            directions += "  You may use the provided graph to make a rough sketch of the slope field.";
    }
    return ApplyDirections(directions, Title());
}

// ---------------------------------------------------------------- planes

MGeometryGraph* MDiffEqGenerator::NewPlane(int32_t half, double pageSize)
{
    auto* plane = new MGeometryGraph(CString());
    plane->SetWindow(-half, half, -half, half, pageSize, pageSize);
    return plane;
}

void MDiffEqGenerator::BuildPlaneAxes(MGeometryGraph& plane, const CString& xName, const CString& yName,
                                      int32_t xUnits, int32_t yUnits)
{
    plane.SetXAxisName(xName);
    plane.SetYAxisName(yName);
    plane.BuildAxes(true, false, true, true, xUnits, yUnits, false);
}

void MDiffEqGenerator::AddSlopeField(MGeometryGraph& plane, const MExpression& f, const MExpression& variable,
                                     int32_t colour, double dx, double dy, double yLow, double yHigh)
{
    // The x range is fixed at -5 to 5 whatever the window of the plane; only the y range can be
    // narrowed by the caller.
    plane.DrawSlopeField(&f, &variable, colour, dx, dy, -5.0, 5.0, yLow, yHigh);
}

void MDiffEqGenerator::AddFieldOrDots(MGeometryGraph& question, MGeometryGraph& answer, bool fieldOnQuestion,
                                      const MExpression& f, const MExpression& variable, double dx, double dy,
                                      double yLow, double yHigh)
{
    // The overlay lies over the question's plane, so a field drawn there needs no second drawing
    // on the answer.
    if (fieldOnQuestion) {
        AddSlopeField(question, f, variable, kQuestionColour, dx, dy, yLow, yHigh);
        return;
    }
    // The dots take only the steps, so yLow and yHigh limit the field but not the dots.
    question.AddDotLattice(dx, dy);
    AddSlopeField(answer, f, variable, kAnswerColour, dx, dy, yLow, yHigh);
}

MShape* MDiffEqGenerator::AddSolutionCurve(MGeometryGraph& plane, const MExpression& solution, bool answerColours,
                                           const IntervalBounds* interval)
{
    return plane.GraphFunction(solution, answerColours ? kAnswerColour : kQuestionColour,
                               answerColours ? kAnswerMarkColour : kQuestionMarkColour, 1, 0, 0, 0, 0.01, interval);
}

void MDiffEqGenerator::MakeDotted(MShape* curve)
{
    // AddSolutionCurve returns null when it draws nothing, so its result can be passed here
    // directly.
    if (!curve)
        return;
    curve->Style().SetPattern(PatternDot);
    // The width is doubled from its present value, so a second call on the same curve would double
    // it again. The style is passed on last, to carry both changes.
    curve->Style().SetWidth(2 * curve->Style().GetWidth());
    curve->PropagateStyle();
}

void MDiffEqGenerator::MarkPoint(MGeometryGraph& plane, const MExpression& x, const MExpression& y, int32_t colour)
{
    // The simplification works on a copy, leaving the caller's expression as it was.
    MExpression value(y);
    value.Simplify(MSimplifyMode::Standard);
    plane.PlotPoint(MOrderedPair(x, value), colour);
}

void MDiffEqGenerator::AttachPlanes(MExpQuestion& question, MGeometryGraph* plane, MGeometryGraph* overlay)
{
    question.SetShape(plane);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerShape(overlay);
    question.SetAnswerTextWithShape(true);
}

// ---------------------------------------------------------------- expressions

MExpression MDiffEqGenerator::Substituted(MExpression e, const MExpression& what, const MExpression& value)
{
    // The expression was taken by value, so the replacement does not reach the caller's copy.
    e.ReplaceSubexpression(what, value);
    return e;
}

MExpression MDiffEqGenerator::LogOf(const MExpression& argument)
{
    MExpression log;
    Ln(log, argument);
    return log;
}

MExpression MDiffEqGenerator::LogOfAbs(const MExpression& argument)
{
    MExpression abs;
    Abs(abs, argument);
    return LogOf(abs);
}

// ---------------------------------------------------------------- checks

bool MDiffEqGenerator::AnswersInitialValue(const MExpression& curve, char variable, const MExpression& f,
                                           double x0, double y0, double lower, double upper)
{
    // Written as a negation so that a NaN bound, which BoundValue gives for a bound without a
    // value, also fails. The interval is open: x0 on a bound is refused, while infinite bounds
    // pass.
    if (!(lower < x0 && x0 < upper))
        return false;
    MExpression at(curve);
    at.SetDisplayOption(AngleRadians);
    double value = 0;
    // No difference quotient is involved here, so the tolerance can be far tighter than in
    // SolvesOn: 5e-8 for y0 = 50. This test is needed because a whole family of curves can satisfy
    // the same equation.
    if (!at.Evaluate(value, variable, x0) || std::fabs(value - y0) > 1e-9 * std::max(1.0, std::fabs(y0)))
        return false;
    return SolvesOn(curve, variable, f, lower, upper);
}

bool MDiffEqGenerator::SolvesOn(const MExpression& solution, char variable, const MExpression& f, double lower,
                                double upper)
{
    using namespace diffeq_generator;
    // A bound that is infinite or NaN becomes the end of the clipped range, so 0 to infinity is
    // tested on 0 to 4.
    const double a = std::isfinite(lower) ? std::max(lower, -4.0) : -4.0;
    const double b = std::isfinite(upper) ? std::min(upper, 4.0) : 4.0;
    // Nothing is left to sample, as for 5 to infinity, so nothing can speak against the solution.
    if (!(a < b))
        return true;
    MExpression s(solution);
    s.SetDisplayOption(AngleRadians);
    for (int i = 0; i < kSamples; ++i) {
        // Samples lie in the middle of equal parts, so the bounds, where a solution may have no
        // value, are not hit. For -4 to 4 they are -3.75, -3.25 and so on to 3.75.
        const double x = a + (b - a) * (i + 0.5) / kSamples;
        double y = 0, slope = 0, right = 0;
        if (!ValueAt(s, variable, x, y) || std::fabs(y) > kLargest || !SlopeAt(s, variable, x, slope))
            continue;
        MExpression at(f);
        at.SetDisplayOption(AngleRadians);
        // The curve's value takes the place of y, leaving f in the independent variable alone.
        // Each sample needs a fresh copy of f, because the substitution removes y from it.
        at.SubstituteVariable('y', MExpression(y), 0);
        if (!ValueAt(at, variable, x, right))
            continue;
        // One clear mismatch is enough. For y = x squared against f = y, the first sample -3.75
        // has slope -7.5 but right side 14.0625.
        if (!Near(slope, right, kTolerance))
            return false;
    }
    return true;
}

MExpression MDiffEqGenerator::Infinity(int sign)
{
    MExpression infinity(MTerm(SymbolInfinity, 1, 1));
    return sign < 0 ? -infinity : infinity;
}

bool MDiffEqGenerator::IsInfinite(const MExpression& bound)
{
    // Infinity is held as a term whose variable is the symbol's character, so a bound containing
    // it anywhere counts as infinite.
    return bound.HasVariable(char(SymbolInfinity));
}

double MDiffEqGenerator::BoundValue(const MExpression& bound)
{
    if (IsInfinite(bound)) {
        double sign = 1;
        MExpression unit(bound);
        // Putting 1 for the symbol leaves a number with the sign of the bound: minus infinity
        // gives -1. If that cannot be evaluated, the bound counts as positive.
        unit.ReplaceSubexpression(MExpression(MTerm(SymbolInfinity, 1, 1)), MExpression(1));
        if (unit.Evaluate(sign, 0, 0) && sign < 0)
            return -std::numeric_limits<double>::infinity();
        return std::numeric_limits<double>::infinity();
    }
    double value = 0;
    MExpression copy(bound);
    copy.SetDisplayOption(AngleRadians);
    // No variable is supplied, so a finite bound has to be a constant expression. Radians are set
    // on the copy for any trigonometric part.
    return copy.Evaluate(value, 0, 0) && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

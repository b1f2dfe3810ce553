// MGeometryGraph: function curves sampled every 14 page units, broken where the function is undefined,
// leaves the window or jumps, with jump marks, holes and vertical and horizontal asymptotes.
#include "MGeometryGraph.h"

#include "GraphHelpers.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolyLine.h"

#include "IntervalBounds.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DefaultMinimumStep = 0.01;
constexpr double StartSentinel = -999;
constexpr double ArrowMargin = 180;
constexpr double CurvesThinningAngle = 179.5;
constexpr int32_t CurveWidth = 20;
constexpr int32_t AsymptoteWidth = 16;
constexpr double SnapFactor = 0.9;
constexpr double CurvesTolerance = 1e-13;
constexpr double HoleProbe = 0.01;
constexpr double HoleProbeDistance = 0.5;
constexpr int MaxHalvings = 64;

bool Near(double a, double b)
{
    return std::fabs(a - b) < CurvesTolerance;
}

// The sampling units of an axis by its tick type; the first whose 0.9-fold exceeds the step is used.
const std::vector<double>& SnapUnits(int32_t tickType)
{
    // The lists must stay ascending, because AdvanceSample stops at the first unit that fits. For
    // a step of 0.2 it passes over 0.2 (0.18) and takes 0.25 (0.225).
    static const std::vector<double> numbers = {1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5};
    static const std::vector<double> degrees = {15, 30, 45, 60, 90, 180, 360};
    static const std::vector<double> pi = {M_PI / 12, M_PI / 4, M_PI / 3, M_PI / 2, M_PI, 2 * M_PI};
    static const std::vector<double> none;
    switch (tickType) {
    case MGeometryGraph::TickNumbers:
        return numbers;
    case MGeometryGraph::TickDegrees:
        return degrees;
    case MGeometryGraph::TickPiMultiples:
        return pi;
    default:
        return none;
    }
}

void StyleMarkLine(MLineSegment& line, int32_t colour)
{
    line.AddArrows(1.0, false);
    MElementStyle style;
    style.SetWidth(AsymptoteWidth);
    style.SetColour(colour & 0xFFFFFF, 255);
    style.SetPattern(PatternDash);
    line.SetStyle(style);
    line.PropagateStyle();
}

} // namespace

MShape* MGeometryGraph::GraphFunction(MExpression expression, int32_t curveColour, int32_t markColour,
                                      int32_t functionOfX, int32_t markDiscontinuities, int32_t verticalAsymptotes,
                                      int32_t horizontalAsymptote, double minimumStep, const IntervalBounds* domain)
{
    // BuildCurve returns its curve without adding it, but adds jump markers to the graph as it
    // goes. Inserting at the count taken beforehand places the curve ahead of those markers.
    const int32_t n = GetCount();
    MShape* curve = BuildCurve(expression, curveColour, 14.0, functionOfX, minimumStep, domain, markDiscontinuities,
                               markColour);
    if (curve)
        InsertAt(n, curve);
    if (MShape* marks = MarkDiscontinuities(expression, markColour, functionOfX, markDiscontinuities,
                                            verticalAsymptotes, domain))
        Add(marks);
    if (horizontalAsymptote) {
        if (MLineSegment* line = AddAsymptoteLine(expression, markColour, functionOfX))
            Add(line);
    }
    return curve;
}

MShape* MGeometryGraph::PlotPoint(const MOrderedPair& pair, int32_t colour)
{
    double x = 0;
    double y = 0;
    if (!pair.GetX().Evaluate(x, 0, 0.0) || !pair.GetY().Evaluate(y, 0, 0.0))
        return nullptr;
    return AddHoleMarker(MPoint(x, y), colour);
}

void MGeometryGraph::AdvanceSample(double& t, double& previousT, double step, int32_t functionOfX) const
{
    previousT = t;
    t += step;
    for (double e : SnapUnits(functionOfX ? m_xTickType : m_yTickType)) {
        if (SnapFactor * e > step) {
            const double r = RoundToMultiple(t, e);
            // The sample is pulled back to a multiple of the unit that this step passed: with unit
            // 0.25, going from 0.1 to 0.3 yields 0.25. A multiple equal to previousT is refused,
            // as it would put t back where it was and stall the sampling.
            if (previousT < r && r < t)
                t = r;
            return;
        }
    }
}

// Bisects between t - searchWidth and the drawable sample t for the place where the curve begins.
// For a square root with t = 0.05 and a width of 0.1, the first midpoint 0 is defined and becomes
// the best, later ones are negative and fail, and the start is 0. Returns false with the outputs
// untouched if nothing better than t is found.
bool MGeometryGraph::RefineCurveStart(const MExpression& expression, double t, double y, double& tOut,
                                      double& yOut, double searchWidth, int32_t functionOfX) const
{
    if (!(searchWidth > 0) || !std::isfinite(searchWidth))
        return false;
    const char letter = expression.SoleVariableOr('x');
    const double vmin = functionOfX ? m_ymin : m_xmin;
    const double vmax = functionOfX ? m_ymax : m_xmax;
    double lo = t - searchWidth;
    double hi = t;
    double bestT = t;
    double bestV = y;
    const double tolerance = searchWidth / 1000000;
    // Halving stops at the spacing of doubles at the latest.
    for (int k = 0; k < MaxHalvings && hi - lo >= tolerance; ++k) {
        const double mid = (lo + hi) / 2;
        double v = 0;
        if (!expression.Evaluate(v, letter, mid)) {
            lo = mid;
        } else if (vmin <= v && v <= vmax) {
            hi = mid;
            if (mid < bestT) {
                bestT = mid;
                bestV = v;
            }
        } else {
            lo = mid;
            // A defined value outside the window replaces an inside one: the line from (t, y) to
            // it then crosses the window edge, and the crossing found below becomes the start.
            if (mid > bestT || (vmin <= bestV && bestV <= vmax)) {
                bestT = mid;
                bestV = v;
            }
        }
    }
    if (Near(bestT, t))
        return false;
    tOut = bestT;
    yOut = bestV;
    const MPoint a = Oriented(t, y, functionOfX);
    const MPoint b = Oriented(bestT, bestV, functionOfX);
    double cx = 0;
    double cy = 0;
    if (WindowEdgeCrossing(a.x, a.y, b.x, b.y, cx, cy)) {
        tOut = functionOfX ? cx : cy;
        yOut = functionOfX ? cy : cx;
    }
    return true;
}

// Marks both ends of a jump between two samples: kind 1 gives a filled point, 2 gives nothing and
// any other kind a hole marker. The markers go straight into the graph, not into the curve.
void MGeometryGraph::MarkJumpEnds(const MExpression& expression, int32_t functionOfX, char letter, double t,
                                  double previousT, int32_t colour, int32_t markFlag, bool found,
                                  int32_t kindAtPrevious, int32_t kindAtT, double upperEnd)
{
    if (!markFlag || !found)
        return;
    const struct {
        double at;
        int32_t kind;
        bool last;
    } ends[2] = {{previousT, kindAtPrevious, false}, {t, kindAtT, true}};
    for (const auto& end : ends) {
        if (end.kind == 2)
            continue;
        double v = 0;
        if (!expression.Evaluate(v, letter, end.at))
            continue;
        const MPoint p = Oriented(end.at, v, functionOfX);
        if (!ContainsPoint(p))
            continue;
        if (end.kind == 1) {
            if (MPointElement* mark = AddPointInGraphUnits(p))
                mark->Style().SetColour(colour & 0xFFFFFF, 255);
        } else if (!end.last || upperEnd > t) {
            // A hole at t itself is left out once t has reached the upper end of the range.
            AddHoleMarker(p, colour);
        }
    }
}

void MGeometryGraph::FinishAtEdge(MPolyLine& piece, const MPoint& sample) const
{
    MPoint last;
    if (!piece.GetLastPoint(last))
        return;
    // The piece stores page coordinates while sample is in graph units, so the last point is
    // converted in place before the two are compared with the window edge.
    PageToGraph(last);
    double x = 0;
    double y = 0;
    if (WindowEdgeCrossing(last.x, last.y, sample.x, sample.y, x, y))
        piece.AddPoint(GraphToPagePoint(MPoint(x, y)));
}

// The caller owns the returned curve, which is not yet in the graph. Null means unusable input or
// nothing to draw.
MShape* MGeometryGraph::BuildCurve(const MExpression& expression, int32_t colour, double samplingDistance,
                                   int32_t functionOfX, double minimumStep, const IntervalBounds* domain,
                                   int32_t markFlag, int32_t markColour)
{
    if (!HasUsableScales() || !(samplingDistance > 0))
        return nullptr;
    MExpression f(expression);
    f.Normalize();
    const int variables = f.CountVariables(true, true);
    if (variables > 1)
        return nullptr;
    char letter = 'x';
    if (variables == 1) {
        letter = f.SoleVariable();
        if (!letter)
            return nullptr;
    }
    const bool hasFloor = f.HasNodeOfType(NodeGreatestInteger, false);

    double lo = functionOfX ? m_xmin : m_ymin;
    double hi = functionOfX ? m_xmax : m_ymax;
    const double pageLength = functionOfX ? m_pageWidth : m_pageHeight;
    if (domain) {
        lo = std::max(lo, domain->lower);
        hi = std::min(hi, domain->upper);
    }
    // A page length of 1400 at 14 units per sample gives 100 steps, so a span of 20 is sampled
    // every 0.2.
    double step = (hi - lo) / (pageLength / samplingDistance);
    const double m = minimumStep > 0 ? minimumStep : DefaultMinimumStep;
    // The minimum only raises the step: 0.005 becomes 0.01 by default. A domain outside the window
    // makes the step negative, which is raised here as well, so the hi > lo test below is what
    // rejects it.
    if (m > step)
        step = m;
    // A step that is no positive finite number would never reach the end.
    if (!std::isfinite(step) || !(step > 0) || !std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return nullptr;

    auto evaluate = [&](double at, double& v) { return f.Evaluate(v, letter, at); };
    // Where it holds, a tree defined at both samples has no jump between them and the search is skipped.
    const bool definedEndsRuleOutJumps = f.DefinedEndsRuleOutJumps();
    // k1 and k2 keep their values when the search is skipped, so callers set them to 2, meaning no
    // mark, beforehand.
    auto findJump = [&](double a, double b, int& k1, int& k2) {
        double va = 0;
        double vb = 0;
        if (definedEndsRuleOutJumps && evaluate(a, va) && evaluate(b, vb))
            return false;
        return f.FindJumpMarkers(a, b, letter, k1, k2);
    };
    auto usableAt = [&](double at, double v, bool defined) { return defined && ContainsPoint(Oriented(at, v, functionOfX)); };

    double t = lo;
    double previousT = StartSentinel;
    bool previousDefined = false;
    MShape* curve = nullptr;
    int64_t samples = 0;
    bool exhausted = false;
    // The limit only sets a flag; the current sample is still taken, and the loops stop when they
    // see the flag.
    auto advance = [&]() {
        if (++samples > MaxSamples)
            exhausted = true;
        AdvanceSample(t, previousT, step, functionOfX);
    };

    double y = 0;
    bool defined = evaluate(t, y);
    bool usable = usableAt(t, y, defined);
    // A round skips to a usable sample, draws one piece and leaves t, y, defined and usable at the
    // sample that ended it. After a jump between two usable samples, the next round therefore
    // starts its piece at that same sample without skipping.
    while (!exhausted) {
        // Skip samples that are undefined or outside the window.
        bool skipped = false;
        MPoint outside;
        while (!usable && !exhausted) {
            if (t >= hi)
                break;
            previousDefined = defined;
            // This point is used only if previousDefined holds, since y means nothing at an
            // undefined sample.
            outside = Oriented(t, y, functionOfX);
            advance();
            defined = evaluate(t, y);
            usable = usableAt(t, y, defined);
            skipped = true;
            int k1 = 2;
            int k2 = 2;
            const bool jump = findJump(previousT, t, k1, k2);
            MarkJumpEnds(f, functionOfX, letter, t, previousT, markColour, markFlag, jump, k1, k2, hi);
        }
        if (!usable || exhausted || hi <= t)
            break;

        // A usable sample starts a piece.
        double ts = t;
        double ys = y;
        // When the last skipped sample was defined but outside, the piece starts where the
        // connecting line enters the window. For x^2 with a top edge of 4, samples at -2.1 (4.41)
        // and -1.9 (3.61) give a start near x = -1.9975.
        if (!Near(t, lo) && skipped) {
            if (previousDefined) {
                const MPoint current = Oriented(t, y, functionOfX);
                double cx = 0;
                double cy = 0;
                if (WindowEdgeCrossing(outside.x, outside.y, current.x, current.y, cx, cy)) {
                    ts = functionOfX ? cx : cy;
                    ys = functionOfX ? cy : cx;
                }
            } else if (!curve) {
                // The width is capped at t - lo so that the search does not reach before the start
                // of the range. It runs for the first piece only, while no curve exists yet.
                RefineCurveStart(f, t, y, ts, ys, std::min(t - lo, step), functionOfX);
            }
        }
        if (skipped && !previousDefined && Near(t, hi))
            break;
        if (!curve)
            curve = new MShape("Curve");
        auto* piece = new MPolyLine(CString());
        piece->AddPoint(GraphToPagePoint(Oriented(ts, ys, functionOfX)));

        // Extend the piece.
        bool jump = false;
        int k1 = 2;
        int k2 = 2;
        while (true) {
            advance();
            defined = evaluate(t, y);
            usable = usableAt(t, y, defined);
            k1 = 2;
            k2 = 2;
            jump = findJump(previousT, t, k1, k2);
            if (!defined)
                break;
            const MPoint current = Oriented(t, y, functionOfX);
            if (!usable) {
                // Without a jump the curve runs out of the window and is drawn up to the edge;
                // with one, a line towards the sample would bridge the break.
                if (!jump)
                    FinishAtEdge(*piece, current);
                break;
            }
            // The sample beyond the jump is not added here; it opens the next piece.
            if (jump)
                break;
            piece->AddPoint(GraphToPagePoint(current));
            if (t > hi) {
                FinishAtEdge(*piece, current);
                break;
            }
            if (exhausted)
                break;
        }

        // End the piece.
        piece->Style().SetWidth(CurveWidth);
        piece->Style().SetPattern(PatternSolid);
        piece->PropagateStyle();
        MPoint first;
        MPoint last;
        if (piece->GetFirstPoint(first) && piece->GetLastPoint(last) && !hasFloor) {
            if (IsNearBorder(PageToGraph(first), ArrowMargin))
                piece->AddStartArrow(1.0);
            if (IsNearBorder(PageToGraph(last), ArrowMargin))
                piece->AddEndArrow(1.0);
        }
        const int32_t count = piece->GetPointCount();
        // A piece of one point has no line to draw, so it is replaced by a point element, for
        // instance when jumps lie on both sides of a sample.
        if (count >= 2) {
            piece->Thin(CurvesThinningAngle);
            curve->Add(piece);
        } else {
            MPoint only;
            const bool one = count == 1 && piece->GetFirstPoint(only);
            delete piece;
            // The window test leaves the point in graph units, hence the conversion back to page
            // units for the point element.
            if (one && ContainsPoint(PageToGraph(only)))
                curve->Add(new MPointElement(GraphToPagePoint(only)));
        }
        MarkJumpEnds(f, functionOfX, letter, t, previousT, markColour, markFlag, jump, k1, k2, hi);
        if (!(t < hi))
            break;
    }
    if (curve)
        curve->SetColour(colour, NoKeptColour, true);
    return curve;
}

// The caller owns the returned shape, which is created with the first mark; null means that
// nothing was marked.
MShape* MGeometryGraph::MarkDiscontinuities(const MExpression& expression, int32_t markColour, int32_t functionOfX,
                                            int32_t holes, int32_t asymptotes, const IntervalBounds* domain)
{
    if ((!holes && !asymptotes) || !HasUsableScales())
        return nullptr;
    double lo = functionOfX ? m_xmin : m_ymin;
    double hi = functionOfX ? m_xmax : m_ymax;
    if (domain) {
        lo = std::max(lo, domain->lower);
        hi = std::min(hi, domain->upper);
    }
    // The search reaches one unit past both limits, and the lo <= v <= hi tests below cut the
    // results back, so a break exactly on a limit is still considered.
    const IntervalBounds bounds(lo - 1, 0, hi + 1, 0);
    MSolutionSet removable;
    MSolutionSet poles;
    if (!expression.FindDiscontinuities(removable, poles, &bounds))
        return nullptr;
    MExpression factored(expression);
    // If simplifying cancels the common factor, the height of a hole can be evaluated directly:
    // (x^2 - 1)/(x - 1) becomes x + 1, which puts the hole for x = 1 at height 2.
    factored.Simplify(MSimplifyMode::Factored);
    const char letter = expression.SoleVariableOr('x');

    MShape* marks = nullptr;
    auto shape = [&]() {
        if (!marks)
            marks = new MShape("Discontinuities");
        return marks;
    };
    if (asymptotes) {
        for (int i = 0; i < poles.GetCount(); ++i) {
            MExpression value;
            double v = 0;
            if (!poles.GetValue(i, value) || !value.Evaluate(v, 0, 0.0) || !(lo <= v && v <= hi))
                continue;
            const MPoint a = GraphToPagePoint(functionOfX ? MPoint(v, m_ymin) : MPoint(m_xmin, v));
            const MPoint b = GraphToPagePoint(functionOfX ? MPoint(v, m_ymax) : MPoint(m_xmax, v));
            auto* line = new MLineSegment(a, b, CString());
            StyleMarkLine(*line, markColour);
            shape()->Add(line);
        }
    }
    if (holes && removable.GetKind() == SolutionFinite) {
        for (int i = 0; i < removable.GetCount(); ++i) {
            MExpression value;
            double v = 0;
            if (!removable.GetValue(i, value) || !value.Evaluate(v, 0, 0.0) || !(lo <= v && v <= hi))
                continue;
            double height = 0;
            MPoint hole;
            if (factored.Evaluate(height, letter, v)) {
                hole = Oriented(v, height, functionOfX);
            } else {
                // With no value from the factored form, both sides are probed. sin(x)/x at 0 gives
                // about 0.99998 at -0.01 and at 0.01; the points are 0.02 apart, under the limit
                // of 0.5, and their midpoint is the hole.
                double above = 0;
                double below = 0;
                if (!expression.Evaluate(above, letter, v + HoleProbe) || !expression.Evaluate(below, letter, v - HoleProbe))
                    continue;
                const MPoint p = Oriented(v - HoleProbe, below, functionOfX);
                const MPoint q = Oriented(v + HoleProbe, above, functionOfX);
                if (PointDistance(p, q) > HoleProbeDistance)
                    continue;
                hole = Midpoint(p, q);
            }
            if (MShape* marker = AddHoleMarker(hole, markColour)) {
                // AddHoleMarker has already put the marker into the graph, so it must be detached
                // before it is deleted. Its children move over to the common shape first.
                Detach(marker);
                shape()->TakeChildren(*marker);
                delete marker;
            }
        }
    }
    return marks;
}

// Builds the line but leaves adding it to the caller. Null means that there is no such asymptote
// or that it lies outside the window.
MLineSegment* MGeometryGraph::AddAsymptoteLine(const MExpression& expression, int32_t markColour,
                                               int32_t functionOfX) const
{
    MExpression value;
    double v = 0;
    if (!HasUsableScales() || expression.HorizontalAsymptote(value) <= 0 || !value.Evaluate(v, 0, 0.0))
        return nullptr;
    const MPoint a = functionOfX ? MPoint(m_xmin, v) : MPoint(v, m_ymin);
    const MPoint b = functionOfX ? MPoint(m_xmax, v) : MPoint(v, m_ymax);
    if (!ContainsPoint(a) || !ContainsPoint(b))
        return nullptr;
    auto* line = new MLineSegment(GraphToPagePoint(a), GraphToPagePoint(b), "Horizontal Asymptote");
    StyleMarkLine(*line, markColour);
    return line;
}

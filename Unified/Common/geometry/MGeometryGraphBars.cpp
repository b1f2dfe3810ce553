// MGeometryGraph: the bars of a Riemann sum under a curve and the slope field of dy/dx = F(x, y).
#include "MGeometryGraph.h"

#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MExpression.h"
#include "MTerm.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double BarsTolerance = 1e-13;
constexpr double SlopeDotRadius = 6;
constexpr int32_t SlopeDotWidth = 12;
constexpr int32_t SlopeMarkWidth = 20;
constexpr double SlopeMarkScale = 80;

} // namespace

// Steps whole bars of width dx from the left end and gathers their fills and outlines under one
// shape added to the graph. Returns nullptr, with nothing added, when the input is unusable or no
// bar can be drawn.
MShape* MGeometryGraph::DrawRiemannBars(MExpression expression, int32_t method, double start, double end, double dx,
                                        int32_t strokeColour, int32_t strokeAlpha, int32_t fillColour,
                                        int32_t fillAlpha)
{
    if (!HasUsableScales() || !std::isfinite(dx) || !(dx > 0) || !std::isfinite(start) || !std::isfinite(end))
        return nullptr;
    // Ordered before clamping, so that a reversed range is clamped at both ends.
    double a = std::min(start, end);
    double b = std::max(start, end);
    a = std::max(a, double(m_xmin));
    b = std::min(b, double(m_xmax));
    // A range wholly outside the window leaves a > b: 12 to 15 in a window from -10 to 10 becomes
    // a = 12, b = 10. The bar count is checked here so that a tiny dx is refused instead of drawn
    // in part.
    if (std::fabs(a - b) < BarsTolerance || a > b || (b - a) / dx > double(MaxBars))
        return nullptr;
    if (method < 0 || method > 5)
        return nullptr;
    expression.Normalize();
    if (expression.CountVariables(true, true) > 1)
        return nullptr;
    const char letter = expression.SoleVariableOr('x');
    auto value = [&](double at, double& v) { return expression.Evaluate(v, letter, at); };

    std::unique_ptr<MShape> stroke;
    std::unique_ptr<MShape> fill;
    double u = a;
    // Only whole bars are drawn: from 0 to 1 with dx = 0.3 they end at 0.3, 0.6 and 0.9, and 1.2
    // ends the loop. u moves on first, so a skipped bar still advances.
    for (int64_t n = 0; n <= MaxBars; ++n) {
        u += dx;
        if (u > b)
            break;
        const double l = u - dx;
        const double r = u;
        double hl = 0;
        double hr = 0;
        bool ok = false;
        switch (method) {
        case 0:
            ok = value(l, hl);
            hr = hl;
            break;
        case 1:
            ok = value(r, hr);
            hl = hr;
            break;
        case 2:
            ok = value((l + r) / 2, hl);
            hr = hl;
            break;
        default: {
            double fl = 0;
            double fr = 0;
            ok = value(l, fl) && value(r, fr);
            // With fl = 2 and fr = 5, method 3 slopes the top from 2 to 5, method 4 uses 2 at both
            // corners and method 5 uses 5. The choice is by signed value, so below the axis method
            // 4 picks the longer bar.
            hl = method == 3 ? fl : (method == 4 ? std::min(fl, fr) : std::max(fl, fr));
            hr = method == 3 ? fr : hl;
            break;
        }
        }
        // A height that is NaN fails these comparisons too. The bar is dropped as a whole rather
        // than cut at the window edge, which leaves a gap.
        if (!ok || !(m_ymin <= hl && hl <= m_ymax) || !(m_ymin <= hr && hr <= m_ymax))
            continue;
        // Up the left side, across the top and down the right; swapping two neighbours would make
        // the polygon cross itself.
        const MPoint corners[4] = {MPoint(l, 0), MPoint(l, hl), MPoint(r, hr), MPoint(r, 0)};
        auto* outline = new MSimplePolyLine;
        auto* area = new MSimplePolygon(1);
        for (const MPoint& c : corners) {
            MVector v(c.x, c.y);
            const MPoint p = GraphVectorToPagePoint(v);
            outline->AddPoint(p);
            area->AddPoint(p);
        }
        // Both groups are created with the first drawable bar, so a non-null stroke implies a
        // non-null fill.
        if (!stroke) {
            stroke = std::make_unique<MShape>();
            fill = std::make_unique<MShape>();
        }
        stroke->Add(outline);
        fill->Add(area);
    }
    if (!stroke)
        return nullptr;
    stroke->SetName("Stroke");
    stroke->Style().SetColour(strokeColour, strokeAlpha);
    stroke->Style().SetPattern(PatternSolid);
    stroke->PropagateStyle();
    fill->SetName("Fill");
    fill->Style().SetColour(fillColour, fillAlpha);
    fill->PropagateStyle();
    auto* bars = new MShape("Bars");
    bars->Add(fill.release());
    bars->Add(stroke.release());
    Add(bars);
    return bars;
}

void MGeometryGraph::DrawSlopeField(const MExpression* slope, const MExpression* variable, int32_t colour, double dx,
                                    double dy, double xLow, double xHigh, double yLow, double yHigh)
{
    LatticeRange columns;
    LatticeRange rows;
    if (!slope || !variable || !LatticeRanges(dx, dy, columns, rows))
        return;
    // Half the length of a mark on the page grows with the root of the spacing: dx = 0.25 gives 80
    // * 0.5 = 40.
    const double half = SlopeMarkScale * std::sqrt(dx);
    const MExpression yVariable{MTerm('y', 1)};
    for (int64_t a = 0; a < columns.count; ++a) {
        const double x = (columns.first + double(a)) * dx;
        for (int64_t b = 0; b < rows.count; ++b) {
            const double y = (rows.first + double(b)) * dy;
            MExpression e(*slope);
            e.ReplaceSubexpression(*variable, MExpression(x));
            e.ReplaceSubexpression(yVariable, MExpression(y));
            MExpression numerator;
            MExpression denominator(1);
            // The quotient is taken apart before e itself is simplified, while a zero denominator
            // can still be told from a zero numerator. For x/y inside the limits, the point (1, 0)
            // gives 1/0 and gets a dot, while (0, 0) gives 0/0 and gets nothing.
            if (e.GetNodeType() == NodeQuotient) {
                e.GetNumerator(numerator);
                e.GetDenominator(denominator);
                numerator.Simplify(MSimplifyMode::Standard);
                denominator.Simplify(MSimplifyMode::Standard);
            } else {
                numerator = e;
                numerator.Simplify(MSimplifyMode::Standard);
            }
            const bool undefinedSlope = denominator.IsEqual(MExpression::Zero);
            if (undefinedSlope && numerator.IsEqual(MExpression::Zero))
                continue;
            if (!(xLow < x && x < xHigh && yLow < y && y < yHigh))
                continue;
            const double X = XLengthToPage(x);
            const double Y = YLengthToPage(y);
            if (undefinedSlope) {
                auto* dot = new MSimpleCircle(X, Y, SlopeDotRadius);
                dot->Style().SetColour(colour, 255);
                dot->Style().SetWidth(SlopeDotWidth);
                dot->Style().SetPattern(PatternSolid);
                Add(dot);
                continue;
            }
            e.Simplify(MSimplifyMode::ArrangeFactors);
            if (!e.IsValid() || e.ContainsImaginary())
                continue;
            MExpression turn;
            ArcTan(turn, e);
            double angle = 0;
            if (!turn.Evaluate(angle, 0, 0.0))
                continue;
            // The mark is laid horizontally around the lattice point and then turned about it by
            // the arctangent of the slope, so its length does not depend on the steepness.
            auto* mark = new MSimpleLineSegment(X - half, Y, X + half, Y);
            mark->Rotate(MPoint(X, Y), angle);
            mark->Style().SetColour(colour, 255);
            mark->Style().SetWidth(SlopeMarkWidth);
            mark->Style().SetPattern(PatternSolid);
            Add(mark);
        }
    }
}

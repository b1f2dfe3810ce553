// MGeometryGraph: translucent shading above, below or between curves, sampled every 0.01 graph units,
// clamped to the window and broken where a curve is undefined.
#include "MGeometryGraph.h"

#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include "MExpression.h"
#include "MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The spacing is fixed in graph units, so the work grows with the range: 20 units take about 2001
// samples, up to MaxShadeSamples.
constexpr double ShadeStep = 0.01;
constexpr double ShadingThinningAngle = 179.5;
// A range narrower than this counts as empty in ClampShadeRange.
constexpr double ShadingTolerance = 1e-13;

// A function brought to standard form with its letter; false for several variables.
bool PrepareFunction(MExpression& function, char& letter)
{
    // The function is changed in place, so the count, the letter and the later sampling all work
    // on the same normalized form.
    function.Normalize();
    if (function.CountVariables(true, true) > 1)
        return false;
    // A constant has no variable, so 'x' stands in as the letter to evaluate it with.
    letter = function.SoleVariableOr('x');
    return true;
}

} // namespace

// Puts the range in order, cuts it to the window along the axis the function runs on and hands
// back the window's limits on the other axis. With a window from -10 to 10, a range of 12 to 5
// becomes 5 to 12 and then 5 to 10.
bool MGeometryGraph::ClampShadeRange(double& start, double& end, double& valueMin, double& valueMax,
                                     int32_t functionOfX) const
{
    const double low = functionOfX ? m_xmin : m_ymin;
    const double high = functionOfX ? m_xmax : m_ymax;
    valueMin = functionOfX ? m_ymin : m_xmin;
    valueMax = functionOfX ? m_ymax : m_xmax;
    // An infinite bound is refused, not cut to the window edge; valueMin and valueMax are already
    // filled in by then.
    if (!std::isfinite(start) || !std::isfinite(end))
        return false;
    // Ordered first, so that a reversed range is clamped at both ends and a range beside the window
    // stays empty instead of turning into the gap between it and the window.
    if (end < start)
        std::swap(start, end);
    start = std::max(start, low);
    end = std::min(end, high);
    // A range of 12 to 15 in a window ending at 10 is now 12 to 10, a width of -2, and fails here.
    // So does a range of a single point.
    return end - start >= ShadingTolerance;
}

// Turns each unbroken stretch of drawable samples into one polygon and gathers the polygons in one
// shape. The sample callback returns false where there is nothing to shade at t; otherwise it must
// set upper and lower, already cut to the window, because nothing is clamped here. Returns null,
// and adds nothing to the graph, when no sample was drawable.
template <class Sample>
MShape* MGeometryGraph::ShadeRuns(double start, double end, int32_t functionOfX, int32_t colour, int32_t alpha,
                                  const Sample& sample)
{
    if (!HasUsableScales())
        return nullptr;
    std::unique_ptr<MShape> shading;
    MSimplePolyLine upperLine;
    MSimplePolyLine lowerLine;
    bool open = false;
    // The polygons hold page points, so every border point goes through this conversion before it
    // is stored.
    auto page = [&](double t, double v) {
        const MPoint p = Oriented(t, v, functionOfX);
        MVector vector(p.x, p.y);
        return GraphVectorToPagePoint(vector);
    };
    auto closeRun = [&]() {
        auto* polygon = new MSimplePolygon(1);
        polygon->Style().SetWidth(0);
        // Only the low 24 bits of the colour are kept, and an alpha such as 300 becomes 255.
        polygon->Style().SetColour(colour & 0xFFFFFF, std::clamp(alpha, 0, 255));
        // The borders are thinned as two separate lines, before they are joined, so the corners
        // where they meet at either end play no part in it.
        upperLine.Thin(ShadingThinningAngle);
        lowerLine.Thin(ShadingThinningAngle);
        for (const MPoint& p : upperLine.Points())
            polygon->AddPoint(p);
        // The lower border is walked backwards so that the outline goes round the area without
        // crossing itself: U0, U1, U2, then L2, L1, L0.
        const std::vector<MPoint> lower = lowerLine.Points();
        for (auto it = lower.rbegin(); it != lower.rend(); ++it)
            polygon->AddPoint(*it);
        // Both borders must be emptied, or the next run would be joined to this one across the
        // gap.
        upperLine.RemoveAllElements();
        lowerLine.RemoveAllElements();
        // Made with the first polygon, so a null pointer after the loop means that nothing was
        // shaded.
        if (!shading)
            shading = std::make_unique<MShape>();
        shading->Add(polygon);
        open = false;
    };
    // Counted, not accumulated, so that no step is lost to rounding; a huge range stops at the cap.
    for (int64_t i = 0; i < MaxShadeSamples; ++i) {
        const double t = start + double(i) * ShadeStep;
        if (t > end)
            break;
        double upper = 0;
        double lower = 0;
        const bool drawable = sample(t, upper, lower);
        if (drawable) {
            upperLine.AddPoint(page(t, upper));
            lowerLine.AddPoint(page(t, lower));
            open = true;
        }
        // The loop leaves before another sample could close the run, so the last one has to be
        // known in advance, with the same formula that gives the next t. From 0 to 0.025 the
        // samples are 0, 0.01 and 0.02; the next would be 0.03, so 0.02 closes the run.
        const bool last = start + double(i + 1) * ShadeStep > end || i + 1 == MaxShadeSamples;
        // The open flag keeps a series of undrawable samples from producing empty polygons.
        if ((!drawable || last) && open)
            closeRun();
    }
    if (!shading)
        return nullptr;
    // Ownership passes to the graph here; the returned pointer lets the caller name or restyle the
    // shape.
    MShape* result = shading.release();
    Add(result);
    return result;
}

// The expression is taken by value because PrepareFunction rewrites it; the caller's own stays as
// it was.
MShape* MGeometryGraph::ShadeCurveRange(MExpression expression, int32_t mode, double start, double end,
                                        int32_t functionOfX, int32_t colour, int32_t alpha)
{
    double vmin = 0;
    double vmax = 0;
    if (!ClampShadeRange(start, end, vmin, vmax, functionOfX))
        return nullptr;
    char letter = 'x';
    if (!PrepareFunction(expression, letter))
        return nullptr;
    // Zero must lie strictly inside the window: with values from 0 to 10 this mode draws nothing.
    if (mode == ShadeToZero && !(vmin < 0 && 0 < vmax))
        return nullptr;
    // Relies on ShadeAbove being the lowest mode and ShadeToZero the highest. A mode that passes
    // and is neither ShadeAbove nor ShadeBelow is shaded to zero by the default case.
    if (mode < ShadeAbove || mode > ShadeToZero)
        return nullptr;
    return ShadeRuns(start, end, functionOfX, colour, alpha, [&](double t, double& upper, double& lower) {
        double v = 0;
        if (!expression.Evaluate(v, letter, t))
            return false;
        double hi = 0;
        double lo = 0;
        switch (mode) {
        case ShadeAbove:
            // Written as a negated comparison so that NaN is refused too. A curve below the window
            // still counts: with v = -20 in a window from -10 to 10, the full height is shaded.
            if (!(v <= vmax))
                return false;
            hi = vmax;
            lo = v;
            break;
        case ShadeBelow:
            if (!(v >= vmin))
                return false;
            hi = v;
            lo = vmin;
            break;
        default:
            // The band runs between zero and the curve on either side: v = 3 gives 0 to 3, v = -3
            // gives -3 to 0.
            hi = std::max(v, 0.0);
            lo = std::min(v, 0.0);
            break;
        }
        upper = std::min(hi, vmax);
        lower = std::max(lo, vmin);
        return true;
    });
}

MShape* MGeometryGraph::ShadeBetweenRange(MExpression first, MExpression second, double start, double end,
                                          int32_t functionOfX, int32_t colour, int32_t alpha)
{
    double vmin = 0;
    double vmax = 0;
    if (!ClampShadeRange(start, end, vmin, vmax, functionOfX))
        return nullptr;
    char a = 'x';
    char b = 'x';
    // Each function keeps its own letter, so the two may be written in different variables and are
    // still evaluated at the same t.
    if (!PrepareFunction(first, a) || !PrepareFunction(second, b))
        return nullptr;
    return ShadeRuns(start, end, functionOfX, colour, alpha, [&](double t, double& upper, double& lower) {
        double f1 = 0;
        double f2 = 0;
        if (!first.Evaluate(f1, a, t) || !second.Evaluate(f2, b, t))
            return false;
        // The order is settled anew at each sample, so curves that cross stay in one run and the
        // caller may pass them either way round.
        const double lo = std::min(f1, f2);
        const double hi = std::max(f1, f2);
        // A band that lies wholly outside the window, or only touches its edge, breaks the run.
        if (!(lo < vmax && hi > vmin))
            return false;
        upper = std::min(hi, vmax);
        lower = std::max(lo, vmin);
        return true;
    });
}

MShape* MGeometryGraph::ShadeCurveOverWindow(const MExpression* expression, int32_t mode, int32_t functionOfX,
                                             int32_t colour, int32_t alpha)
{
    if (!expression)
        return nullptr;
    const double start = functionOfX ? m_xmin : m_ymin;
    const double end = functionOfX ? m_xmax : m_ymax;
    return ShadeCurveRange(*expression, mode, start, end, functionOfX, colour, alpha);
}

MShape* MGeometryGraph::ShadeCurveBetween(const MExpression* expression, int32_t mode, MExpression start,
                                          MExpression end, int32_t functionOfX, int32_t colour, int32_t alpha)
{
    double a = 0;
    double b = 0;
    // The bounds are evaluated with no letter set, so they are meant to be constants such as 1/2.
    if (!expression || !start.Evaluate(a, 0, 0.0) || !end.Evaluate(b, 0, 0.0))
        return nullptr;
    return ShadeCurveRange(*expression, mode, a, b, functionOfX, colour, alpha);
}

MShape* MGeometryGraph::ShadeBetweenOverWindow(const MExpression* first, const MExpression* second,
                                               int32_t functionOfX, int32_t colour, int32_t alpha)
{
    if (!first || !second)
        return nullptr;
    const double start = functionOfX ? m_xmin : m_ymin;
    const double end = functionOfX ? m_xmax : m_ymax;
    return ShadeBetweenRange(*first, *second, start, end, functionOfX, colour, alpha);
}

MShape* MGeometryGraph::ShadeBetweenCurves(const MExpression* first, const MExpression* second,
                                           const MExpression& start, const MExpression& end, int32_t functionOfX,
                                           int32_t colour, int32_t alpha)
{
    double a = 0;
    double b = 0;
    if (!first || !second || !start.Evaluate(a, 0, 0.0) || !end.Evaluate(b, 0, 0.0))
        return nullptr;
    return ShadeBetweenRange(*first, *second, a, b, functionOfX, colour, alpha);
}

// Shades where all the conditions hold at once. Both arrays must have count entries; a count of
// zero leaves the band uncut and shades the full height of the range.
MShape* MGeometryGraph::ShadeSystemRange(const MExpression* functions, const int32_t* modes, int32_t count,
                                         double start, double end, int32_t functionOfX, int32_t colour,
                                         int32_t alpha)
{
    double vmin = 0;
    double vmax = 0;
    if (count < 0 || (count > 0 && (!functions || !modes)))
        return nullptr;
    if (!ClampShadeRange(start, end, vmin, vmax, functionOfX))
        return nullptr;
    std::vector<MExpression> prepared;
    std::vector<char> letters;
    for (int32_t k = 0; k < count; ++k) {
        if (modes[k] != ShadeAbove && modes[k] != ShadeBelow)
            return nullptr;
        MExpression f(functions[k]);
        char letter = 'x';
        if (!PrepareFunction(f, letter))
            return nullptr;
        prepared.push_back(f);
        letters.push_back(letter);
    }
    return ShadeRuns(start, end, functionOfX, colour, alpha, [&](double t, double& upper, double& lower) {
        upper = vmax;
        lower = vmin;
        for (int32_t k = 0; k < count; ++k) {
            double v = 0;
            if (!prepared[size_t(k)].Evaluate(v, letters[size_t(k)], t))
                return false;
            if (modes[k] == ShadeAbove) {
                // Each condition narrows the band. In a window from -10 to 10, above 1 gives 1 to
                // 10 and below 4 then gives 1 to 4; a further above 5 finds the top at 4 and
                // leaves nothing at this t.
                if (upper < v)
                    return false;
                lower = std::max(lower, v);
            } else {
                if (lower > v)
                    return false;
                upper = std::min(upper, v);
            }
        }
        return true;
    });
}

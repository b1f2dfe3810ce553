// MGeometryGraph: the tick step, the axes with their names, the grid, the tick labels and the axes of
// rotation.
#include "MGeometryGraph.h"

#include "GraphHelpers.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleLineSegment.h"

#include "MFancyText.h"
#include "MLineGraph.h"
#include "MMathList.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "NumberHelpers.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Spacing = MGeometryGraph::MinTickSpacing;
// Doubling the largest degree or pi step stops here; no int32 window on a page needs more.
constexpr int MaxDoublings = 64;
// A grid or a label row of more lines than this is not drawn.
constexpr double MaxGridLines = 100000;

constexpr int32_t GridWidth = 8;
constexpr int32_t AxisWidth = 14;
constexpr int32_t TickLabelSize = -140;
constexpr double AxisOverhang = 170;

// The isfinite test turns away infinity, and NaN fails both tests, so a caller that passes this
// check can divide by the value.
bool AxesIsPositiveFinite(double v)
{
    return std::isfinite(v) && v > 0;
}

// The grey whose three channels are the nearest integer to q, in its low 8 bits.
int32_t Grey(double q)
{
    // The low byte is copied into all three channels, so a q of 100 gives 0x646464.
    const int32_t g = RoundToInt(q) & 0xFF;
    return g | (g << 8) | (g << 16);
}

double LineThickness()
{
    return MPreferences::Current()->m_lineThickness;
}

// Lines at whole values get the darker grey, 100 against 210. Dividing by the line thickness
// preference darkens both as it grows: at thickness 2 they become 50 and 105.
MElementStyle GridStyle(bool whole)
{
    MElementStyle style;
    style.SetPattern(PatternSolid);
    style.SetWidth(GridWidth);
    style.SetColour(Grey((whole ? 100 : 210) / LineThickness()), 255);
    return style;
}

// A value that fits in an int32 becomes an integer expression. A larger one goes through double,
// which is exact only up to 2^53.
MExpression Integer(int64_t n)
{
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return MExpression(int(n));
    return MExpression(double(n));
}

MExpression PiOver(int n)
{
    return MExpression(NodeQuotient, new MExpression(CString("pi")), new MExpression(n));
}

// An expression that does not evaluate counts as 1, so a failed evaluation still gives the tick
// arithmetic a step it can divide by.
double ValueOf(const MExpression& e)
{
    double v = 0;
    return e.Evaluate(v, 0, 0.0) ? v : 1.0;
}

void Tidy(MExpression& e)
{
    e.Simplify(MSimplifyMode::Standard);
    e.SeparateConstantDenominators(false);
}

// The row of a tick value: a decimal number rounded to hundredths (an exact multiple of pi on a pi
// axis), with a degree sign on a degree axis, at 7 points.
MMathList TickText(MExpression value, int32_t tickType, bool tidy)
{
    // The value is the function's own copy, so tidying and rounding leave the caller's expression
    // as it was. Callers pass tidy as true for a raw product that has not been simplified yet.
    if (tidy)
        Tidy(value);
    if (tickType != MGeometryGraph::TickPiMultiples)
        value.EvaluateAndRound(100);
    MMathList row;
    row.Add(MMathObject(value));
    if (tickType == MGeometryGraph::TickDegrees)
        row.Add(MMathObject("\xC2\xB0"));
    row.SetFontSize(TickLabelSize);
    return row;
}

// The product is formed on the exact step, not on its decimal value, so the third tick of a pi/4
// axis stays 3pi/4 instead of becoming 2.356.
MExpression Multiple(int64_t i, const MExpression& step)
{
    MExpression e = Integer(i) * step;
    Tidy(e);
    return e;
}

// Every n-th tick from ceil(min / (n g)) n to floor(max / (n g)) n, 0 left out.
template <typename Add>
void ForEachTick(double low, double high, double g, int64_t n, Add add)
{
    // k counts groups of n steps from the origin, so thinned labels stay anchored at 0 wherever
    // the window begins. For -10 to 10 with g = 1 and n = 4, k runs from -2 to 2 and add receives
    // -8, -4, 4 and 8.
    const double first = std::ceil(low / (double(n) * g));
    const double last = std::floor(high / (double(n) * g));
    // Written as a negation so that a NaN bound also ends here, before any loop or integer
    // conversion.
    if (!(last >= first) || last - first > MaxGridLines)
        return;
    for (double k = first; k <= last; ++k) {
        // The callback gets a number of steps g, not a coordinate, and multiplies by the step
        // itself. Zero is skipped because the other axis runs through it.
        const int64_t i = int64_t(k) * n;
        if (i != 0)
            add(i);
    }
}

} // namespace

double MGeometryGraph::ChooseTickStep(double pageLength, double range, MExpression& step, int32_t tickType,
                                      bool wholeStepsOnly) const
{
    // A length or range that is no positive number would never reach the spacing.
    if (!AxesIsPositiveFinite(pageLength) || !AxesIsPositiveFinite(range)) {
        step = MExpression(1);
        return 1.0;
    }
    // k is page units per graph unit. Each candidate list below runs from the finest step to the
    // coarsest, so the first one that clears the spacing is the densest allowed. A page length of
    // 2000 over a range of 20 gives k = 100: step 1 is too tight at 100 units, step 2 passes at
    // 200.
    const double k = pageLength / range;
    bool chosen = false;
    switch (tickType) {
    case TickDegrees: {
        for (int s : {1, 2, 5, 10, 15, 30, 45, 90, 180, 360}) {
            if (s * k > Spacing) {
                step = MExpression(s);
                chosen = true;
                break;
            }
        }
        if (!chosen) {
            int64_t s = 720;
            // With k = 0.1, 720 grows to 1440 and then 2880, which is 288 page units. The bound of
            // 2^61 keeps the doubling inside int64.
            for (int i = 0; i < MaxDoublings && double(s) * k < Spacing && s < (int64_t(1) << 61); ++i)
                s *= 2;
            step = Integer(s);
        }
        break;
    }
    case TickPiMultiples: {
        for (int n : {12, 8, 4, 2}) {
            // For a range of 12 on 2000 page units, pi/4 spans about 131 units and pi/2 about 262,
            // so pi/2 is chosen.
            if (M_PI / n * k > Spacing) {
                step = PiOver(n);
                chosen = true;
                break;
            }
        }
        if (!chosen && M_PI * k > Spacing) {
            step = MExpression(CString("pi"));
            chosen = true;
        }
        if (!chosen) {
            step = MExpression(2) * MExpression(CString("pi"));
            // s is only the decimal shadow of step, used for the spacing test. Both must be
            // doubled together, or the labels would no longer match the distance tested.
            double s = 2 * M_PI;
            for (int i = 0; i < MaxDoublings && s * k < Spacing; ++i) {
                s *= 2;
                step = MExpression(2) * step;
            }
        }
        break;
    }
    case TickNumbers: {
        if (!wholeStepsOnly) {
            // Larger denominators come first because they give finer steps. At k = 800, tenths are
            // 80 units apart and quarters 200, so the step is 1/4.
            for (int n : {10, 4, 2}) {
                if (k / n > Spacing) {
                    step = MExpression(NodeQuotient, new MExpression(1), new MExpression(n));
                    chosen = true;
                    break;
                }
            }
        }
        if (!chosen) {
            for (int s : {1, 2, 5}) {
                if (s * k > Spacing) {
                    step = MExpression(s);
                    chosen = true;
                    break;
                }
            }
        }
        // Reached when even steps of 5 are too close, as with a range of 100 on 2000 page units,
        // where they lie 100 apart.
        if (!chosen)
            step = Integer(PowerOfTenTickStep(pageLength, range, Spacing, 10, true));
        break;
    }
    default:
        Tidy(step);
        return 1.0;
    }
    // The returned number is evaluated from the exact form, so positions computed from the number
    // and labels built from the expression describe the same ticks.
    Tidy(step);
    return ValueOf(step);
}

void MGeometryGraph::BuildAxes(bool showAxisNames, bool showGrid, bool equalScales, bool showTickLabels,
                               int32_t xTickType, int32_t yTickType, bool wholeStepsOnly)
{
    m_xTickType = xTickType;
    m_yTickType = yTickType;
    // Tick types and steps are reset before the scale check, so a plane that cannot be drawn does
    // not keep the steps of an earlier call.
    for (double& s : m_gridSteps)
        s = -1;
    if (!HasUsableScales())
        return;
    const double xr = XRange();
    const double yr = YRange();
    // The axis with the larger scale has its page size shrunk to match the other, so neither size
    // grows. A 20 by 20 window on a page 2000 wide and 1000 high ends up 1000 wide. This changes
    // the members themselves and must come before W and H are read, since everything below is laid
    // out from those.
    if (equalScales) {
        const double sx = m_pageWidth / xr;
        const double sy = m_pageHeight / yr;
        if (sy < sx)
            m_pageWidth = xr * sy;
        else
            m_pageHeight = yr * sx;
    }
    const double W = m_pageWidth;
    const double H = m_pageHeight;
    // For a window from -10 to 10 on a width of 2000, P is 1000 and the x axis runs from -1170 to
    // 1170. When xmin is 0 the axis starts exactly at the origin, with no overhang and no start
    // arrow.
    const double P = std::fabs(double(m_xmin)) * W / xr;
    const double V = std::fabs(double(m_ymin)) * H / yr;

    MElementStyle axisStyle(0, AxisWidth, PatternSolid);
    const CString& name = GetName();
    auto* xAxis = new MLineSegment(P == 0 ? 0.0 : -(P + AxisOverhang), 0, W - P + AxisOverhang, 0, name + " X-Axis");
    xAxis->AddEndArrow(1.0, false);
    if (P > 0)
        xAxis->AddStartArrow(1.0, false);
    xAxis->SetStyle(axisStyle);
    xAxis->PropagateStyle();
    InsertAt(0, xAxis);
    auto* yAxis = new MLineSegment(0, V == 0 ? 0.0 : -(V + AxisOverhang), 0, H - V + AxisOverhang, name + " Y-Axis");
    yAxis->AddEndArrow(1.0, false);
    if (V > 0)
        yAxis->AddStartArrow(1.0, false);
    yAxis->SetStyle(axisStyle);
    yAxis->PropagateStyle();
    InsertAt(1, yAxis);

    if (showAxisNames) {
        auto nameLabel = [](const CString& text) {
            const MFancyText run(text, 2, 8, "Times New Roman", 0);
            return MLabel(MMathObject(run), MPoint(0, 0), PlaceCentred, CString());
        };
        xAxis->AddLabel(nameLabel(m_xAxisName), 0, 1.0, 0, 40, name + " X-Axis Label", false);
        // The fraction follows the page width on purpose: the label sits just below the top end.
        yAxis->AddLabel(nameLabel(m_yAxisName), 0, (W + 462.5) / (W + 500), 50, 40, name + " Y-Axis Label", false);
    }

    if (showGrid) {
        MExpression ex;
        MExpression ey;
        const double gx = ChooseTickStep(W, xr, ex, m_xTickType, wholeStepsOnly);
        const double gy = ChooseTickStep(H, yr, ey, m_yTickType, wholeStepsOnly);
        // Slots 0 and 1 hold at least 1, and a finer step goes to slots 2 and 3: a step of 0.25 is
        // recorded as major 1 and minor 0.25. Without a grid all four stay -1.
        m_gridSteps[0] = gx > 1 ? gx : 1;
        m_gridSteps[1] = gy > 1 ? gy : 1;
        if (!wholeStepsOnly) {
            if (gx < 1)
                m_gridSteps[2] = gx;
            if (gy < 1)
                m_gridSteps[3] = gy;
        }
        // The end points are already in page units, so the line goes in through Add rather than
        // AddInGraphUnits, which would scale it a second time.
        auto gridLine = [&](double a1, double b1, double a2, double b2, const char* axis, double value) {
            auto* line = new MSimpleLineSegment(a1, b1, a2, b2, FormatText("%s %s = %g", name.GetString(), axis, value));
            // The tolerance absorbs the rounding in i * gx, so a line meant to be at a whole value
            // still gets the darker grey.
            line->SetElementStyle(GridStyle(IsNearlyInteger(value, 1e-11)));
            Add(line);
        };
        ForEachTick(m_xmin, m_xmax, gx, 1, [&](int64_t i) {
            const double x = double(i) * gx;
            gridLine(x * W / xr, -V, x * W / xr, H - V, "x", x);
        });
        ForEachTick(m_ymin, m_ymax, gy, 1, [&](int64_t j) {
            const double y = double(j) * gy;
            gridLine(-P, y * H / yr, W - P, y * H / yr, "y", y);
        });
    }

    if (showTickLabels) {
        MExpression ex;
        MExpression ey;
        // The steps are chosen again because the grid may be switched off. The arguments are the
        // same as for the grid, so labels and grid lines fall on the same ticks.
        const double gx = ChooseTickStep(W, xr, ex, m_xTickType, wholeStepsOnly);
        const double gy = ChooseTickStep(H, yr, ey, m_yTickType, wholeStepsOnly);
        const int32_t colour = Grey(60 / LineThickness());

        // The room a label needs is estimated from two samples, the negated step and the leftmost
        // tick, rather than by measuring every label.
        MMathList negX = TickText(-ex, m_xTickType, false);
        MMathList firstX = TickText(Integer(int64_t(std::ceil(m_xmin / gx))) * ex, m_xTickType, true);
        const double w = std::max(negX.Measure().Width(), firstX.Measure().Width());
        const double s = gx * W / xr;
        // With ticks 200 apart, a width of 100 labels every tick, 150 labels every second one (150
        // + 60 > 200), and 330 every fourth (400 < 330 + 80).
        const int64_t nx = 2 * s < w + 80 ? 4 : (w + 60 > s ? 2 : 1);
        ForEachTick(m_xmin, m_xmax, gx, nx, [&](int64_t i) {
            const MExpression value = Multiple(i, ex);
            // TickText rounds its own copy, so the label's name below is still made from the
            // unrounded value.
            MMathList row = TickText(value, m_xTickType, false);
            row.SetColour(uint32_t(colour));
            Add(new MLabel(row, MPoint(double(i) * gx * W / xr, -TickLabelOffset), PlaceTop | PlaceCentre,
                           FormatText("%s x = %s Label", name.GetString(), value.ToText().GetString())));
        });

        MMathList negY = TickText(-ey, m_yTickType, false);
        MMathList firstY = TickText(Integer(int64_t(std::ceil(m_ymin / gy))) * ey, m_yTickType, true);
        const double h = std::max(negY.Measure().Height(), firstY.Measure().Height());
        // Numbers on the y axis stack, so their height decides, and they are thinned to every
        // second tick at most.
        const int64_t ny = h + 60 > gy * H / yr ? 2 : 1;
        ForEachTick(m_ymin, m_ymax, gy, ny, [&](int64_t j) {
            const MExpression value = Multiple(j, ey);
            MMathList row = TickText(value, m_yTickType, false);
            row.SetColour(uint32_t(colour));
            Add(new MLabel(row, MPoint(-TickLabelOffset, double(j) * gy * H / yr), PlaceMiddle | PlaceRight,
                           FormatText("%s y = %s Label", name.GetString(), value.ToText().GetString())));
        });
    }
}

namespace {

MLineSegment* DashedAxis(MLineSegment* axis)
{
    if (MSimpleLineSegment* leaf = axis->GetSegment()) {
        leaf->Style().SetPattern(PatternDash);
        leaf->Style().SetWidth(20);
    }
    return axis;
}

// An axis near the origin reaches further past the window, clear of the axis labels.
MLineSegment* ExtendWithRotationArrow(MLineSegment* axis, bool nearOrigin, double size)
{
    // These lengths are page units, so the axis must already have been mapped by AddInGraphUnits;
    // extended earlier, they would be scaled as graph units.
    const double e = nearOrigin ? 382.5 : 170;
    axis->ExtendStart(e);
    axis->ExtendEnd(e);
    axis->AddRotationArrow(0.98, 0.8 * size, "Rotate Loop");
    return axis;
}

} // namespace

MLineSegment* MGeometryGraph::AddVerticalRotationAxis(double c, double size)
{
    // Both edges count as inside, and the negated test also rejects NaN.
    if (!(c >= m_xmin && c <= m_xmax))
        return nullptr;
    auto* axis = DashedAxis(new MLineSegment(c, m_ymin, c, m_ymax, FormatText("Axis of rotation x=%g", c)));
    // On failure the axis has already been deleted, so it must not be touched again.
    if (!AddInGraphUnits(axis))
        return nullptr;
    MExpression scratch;
    const double g = ChooseTickStep(m_pageWidth, XRange(), scratch, m_xTickType, false);
    // The near range is measured in tick steps and is wider on the positive side: for size 1 and a
    // step of 2 it is -3 to 4.8. The step comes from a fresh choice that allows fractions,
    // whatever BuildAxes was given.
    return ExtendWithRotationArrow(axis, -1.5 * size * g <= c && c <= 2.4 * size * g, size);
}

MLineSegment* MGeometryGraph::AddHorizontalRotationAxis(double c, double size)
{
    if (!(c >= m_ymin && c <= m_ymax))
        return nullptr;
    auto* axis = DashedAxis(new MLineSegment(m_xmin, c, m_xmax, c, FormatText("Axis of rotation y=%g", c)));
    if (!AddInGraphUnits(axis))
        return nullptr;
    MExpression scratch;
    const double g = ChooseTickStep(m_pageHeight, YRange(), scratch, m_yTickType, false);
    // The mirror of the vertical case, with the wider side below the origin: for size 1 and a step
    // of 2, -4.8 to 3.
    return ExtendWithRotationArrow(axis, -2.4 * size * g <= c && c <= 1.5 * size * g, size);
}

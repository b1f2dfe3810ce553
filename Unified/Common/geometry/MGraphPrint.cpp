// MGraph: tick steps, pens, measuring and drawing of the grid, axes, numbers, curves, lines, points and
// shaded regions.
#include "MGraph.h"

#include "ClampToInt32.h"
#include "MGraphFunction.h"
#include "MGraphPoint.h"
#include "MLineGraph.h"
#include "MLineSegment.h"
#include "MVerticalLine.h"

#include "MathFonts.h"
#include "MPreferences.h"
#include "TextDrawing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Measures the graph and draws it in layers, so that shading lies under the grid, axes and
// numbers, and curves, lines and points lie on top. print turns the pen position into one Frame
// and hands it to every step, which gives all layers the same mapping from window units to twips.
// Functions and vertical lines are walked twice, first to build the shaded region and then to be
// stroked. Page y grows upward while the graph hangs below the pen, so the plotting area runs from
// y0 - Margin down. A Frame needs a valid window, because the mapping divides by its spans.
constexpr int64_t PrintTwipsPerInch = 1440;
constexpr int64_t Margin = 250;
// Twice Margin, one for each side of the plotting area.
constexpr int64_t ExtentPadding = 500;
constexpr double SamplesPerInch = 96.0;
// A size of at most 100 inches has at most this many samples; the bound keeps the loop finite.
constexpr int64_t MaxSamples = 100 * 96 + 2;

constexpr int32_t PrintAxisWidth = 14;
constexpr double AxisArrowSize = 1.4;
constexpr int32_t AxisAnswerColour = 0x0A0AF0;
constexpr int PointRadius = 50;

// Truncated toward zero, clamped well inside int64 first (NaN gives 0).
int64_t TruncateClamped(double v)
{
    // A NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(v))
        return 0;
    // The bound leaves room below the int64 limit for the page offsets that callers add to the
    // result.
    return int64_t(std::clamp(v, -4.0e18, 4.0e18));
}

int RoundClamped(double v)
{
    // Infinity gives 0 here as well, whereas TruncateClamped turns it into its limit.
    if (!std::isfinite(v))
        return 0;
    return int(std::round(std::clamp(v, -1e9, 1e9)));
}

// The low byte is red: 0xC8C8FF gives 255, 200, 200.
QColor BgrColour(int32_t colour)
{
    const uint32_t c = uint32_t(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The rectangle between two x and two y page positions, clamped into int.
QRect Strip(int64_t xa, int64_t xb, int64_t ya, int64_t yb)
{
    // The ends may come in either order. With y up, the smaller y is the bottom, and it becomes
    // the y origin of the QRect.
    const int64_t left = std::min(xa, xb);
    const int64_t right = std::max(xa, xb);
    const int64_t bottom = std::min(ya, yb);
    const int64_t top = std::max(ya, yb);
    const int32_t l = ClampToInt32(left);
    const int32_t b = ClampToInt32(bottom);
    // The sizes are taken from the clamped ends in 64 bits, since the distance between two int32
    // positions may not fit in an int32.
    return QRect(l, b, ClampToInt32(ClampToInt32(right) - int64_t(l)), ClampToInt32(ClampToInt32(top) - int64_t(b)));
}

// The union of many rectangles, merged pairwise: adding them one by one to a region costs the square.
QRegion UniteAll(const std::vector<QRect>& rects)
{
    std::vector<QRegion> parts;
    parts.reserve(rects.size());
    for (const QRect& r : rects) {
        // Two equal positions give a strip without area, which would only add work to the merging.
        if (!r.isEmpty())
            parts.emplace_back(r);
    }
    if (parts.empty())
        return QRegion();
    while (parts.size() > 1) {
        std::vector<QRegion> merged;
        merged.reserve(parts.size() / 2 + 1);
        // Each round halves the number of parts, and an odd last one is carried over: 5 become 3,
        // then 2, then 1.
        for (size_t i = 0; i + 1 < parts.size(); i += 2)
            merged.push_back(parts[i].united(parts[i + 1]));
        if (parts.size() % 2)
            merged.push_back(parts.back());
        parts.swap(merged);
    }
    return parts.front();
}

QPointF Point(int64_t x, int64_t y)
{
    return QPointF(double(x), double(y));
}

// As unchecked as the cast in FeatureAt: T must be the class that the list holds.
template <class T>
const T* PrintedFeatureAt(POSITION pos)
{
    return static_cast<const T*>(static_cast<CObject*>(pos->element));
}

bool ShadesBelow(int32_t relation)
{
    return relation == GraphRelationLess || relation == GraphRelationLessOrEqual;
}

bool ShadesAbove(int32_t relation)
{
    return relation == GraphRelationGreater || relation == GraphRelationGreaterOrEqual;
}

} // namespace

// ---------------------------------------------------------------- measures and pens

void MGraph::TickSteps(int64_t& xStep, int64_t& yStep) const
{
    xStep = 1;
    yStep = 1;
    if (!IsValidWindow())
        return;
    // Widening to 64 bits comes before the subtraction: a window of -2000000000..2000000000 spans
    // more than an int32 can hold.
    xStep = AxisTickStep(m_width, int64_t(m_xmax) - m_xmin);
    yStep = AxisTickStep(m_height, int64_t(m_ymax) - m_ymin);
}

QPen MGraph::MakeGridPen() const
{
    double t = MPreferences::Current()->m_lineThickness;
    // The thickness divides below, so a value that is not positive and finite counts as 1.
    if (!std::isfinite(t) || t <= 0.0)
        t = 1.0;
    // Thicker lines also get darker: thickness 1 gives grey 130 and a pen of 8, thickness 2 gives
    // grey 65 and a pen of 16.
    const int grey = std::clamp(RoundClamped(130.0 / t), 0, 255);
    const QColor colour = m_highlighted ? QColor(std::clamp(RoundClamped(180.0 / t), 0, 255), 4, 4)
                                        : QColor(grey, grey, grey);
    return QPen(QBrush(colour), std::clamp(RoundClamped(8.0 * t), 0, 32767), Qt::SolidLine, Qt::SquareCap,
                Qt::MiterJoin);
}

MGraph::Frame MGraph::MakeFrame(const MPenPosition& pen) const
{
    Frame f;
    f.x0 = pen.x;
    f.y0 = pen.y;
    // At most 100 inches: the products below stay far inside int64.
    f.W = int64_t(m_width * double(PrintTwipsPerInch));
    f.H = int64_t(m_height * double(PrintTwipsPerInch));
    f.xSpan = int64_t(m_xmax) - m_xmin;
    f.ySpan = int64_t(m_ymax) - m_ymin;
    TickSteps(f.xStep, f.yStep);
    return f;
}

MPrintExtent MGraph::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    if (!IsValidWindow())
        return MPrintExtent();
    // Three inches give 3 x 1440 + 500 = 4820 twips.
    const int32_t width = ClampToInt32(int64_t(m_width * double(PrintTwipsPerInch) + double(ExtentPadding)));
    const int32_t height = ClampToInt32(int64_t(m_height * double(PrintTwipsPerInch) + double(ExtentPadding)));
    // The depth equals the height because the whole graph lies below the pen.
    const MPrintExtent extent(width, height, height);
    // A missing painter or pen turns the call into a plain measurement.
    if (measureOnly || !painter || !pen)
        return extent;

    const Frame f = MakeFrame(*pen);
    painter->save();
    QRegion functionRegion;
    QRegion lineRegion;
    const bool functionsShade = DrawFunctions(painter, f, true, functionRegion);
    const bool linesShade = DrawVerticalLines(painter, f, true, lineRegion);
    if (functionsShade || linesShade) {
        // A place is shaded only where every inequality holds, hence the intersection. When just
        // one kind shades, the other region is empty and intersecting with it would wipe out the
        // shading.
        QRegion shade = functionsShade && linesShade ? functionRegion.intersected(lineRegion)
                                                     : (functionsShade ? functionRegion : lineRegion);
        const QBrush brush(BgrColour(m_shadeColour), Qt::SolidPattern);
        // The region is many abutting rectangles: smoothed edges would leave seams between them.
        const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (const QRect& r : shade)
            painter->fillRect(r, brush);
        // The caller's setting comes back before the curves and axes are drawn.
        painter->setRenderHint(QPainter::Antialiasing, smooth);
    }
    if (m_showGrid)
        DrawGrid(painter, f);
    DrawAxes(painter, f);
    if (m_showNumbers)
        DrawAxisNumbers(painter, f);
    // Outside region mode the region argument is left untouched.
    QRegion unused;
    DrawFunctions(painter, f, false, unused);
    DrawVerticalLines(painter, f, false, unused);
    DrawPoints(painter, f);
    painter->restore();
    return extent;
}

// ---------------------------------------------------------------- grid, axes and numbers

void MGraph::DrawGrid(QPainter* painter, const Frame& f) const
{
    const QPen saved = painter->pen();
    painter->setPen(MakeGridPen());
    const int64_t left = f.x0 + Margin;
    const int64_t bottom = f.y0 - Margin - f.H;
    const int64_t top = f.y0 - Margin;
    // The steps keep ticks 0.12 inch apart, so an axis of at most 100 inches has at most ~840 of them.
    for (int64_t t = f.xStep * (m_xmin / f.xStep); t <= m_xmax; t += f.xStep) {
        // The axes stand at zero and are drawn separately.
        if (t == 0)
            continue;
        // Multiplying before dividing rounds just once. In -5..5 over 4320 twips, t = 2 lies 7 x
        // 4320 / 10 = 3024 twips from the left edge.
        const int64_t X = left + (t - m_xmin) * f.W / f.xSpan;
        painter->drawLine(Point(X, bottom), Point(X, top));
    }
    // Integer division cuts toward zero and the lower bound is not above 0, so the first tick
    // falls inside the window: -5 with a step of 2 gives 2 x (-5 / 2) = -4.
    for (int64_t u = f.yStep * (m_ymin / f.yStep); u <= m_ymax; u += f.yStep) {
        if (u == 0)
            continue;
        const int64_t Y = bottom + (u - m_ymin) * f.H / f.ySpan;
        painter->drawLine(Point(left, Y), Point(left + f.W, Y));
    }
    painter->setPen(saved);
}

void MGraph::DrawAxes(QPainter* painter, const Frame& f) const
{
    const int32_t colour = m_highlighted ? AxisAnswerColour : 0x000000;
    // The axis lies ymax units below the top edge: with -5..5 over 4320 twips that is 2160 twips
    // down.
    const int64_t xAxisY = f.y0 - f.H * m_ymax / f.ySpan - Margin;
    // xmin is zero or negative in a valid window, so its absolute value is the distance from the
    // left edge to x = 0.
    const int64_t yAxisX = std::abs(int64_t(m_xmin)) * f.W / f.xSpan + f.x0 + Margin;
    const int64_t right = f.x0 + int64_t(m_width * double(PrintTwipsPerInch) + double(ExtentPadding));
    const int64_t bottom = f.y0 - int64_t(m_height * double(PrintTwipsPerInch) + double(ExtentPadding));
    // Each axis runs through both margins, from the pen's side to the far side of the extent, and
    // so reaches past the plotting area.
    MLineSegment axes[2] = {
        MLineSegment(double(f.x0), double(xAxisY), double(right), double(xAxisY), CString()),
        MLineSegment(double(yAxisX), double(f.y0), double(yAxisX), double(bottom), CString()),
    };
    for (MLineSegment& axis : axes) {
        axis.Style().SetWidth(PrintAxisWidth);
        axis.PropagateStyle();
        axis.AddArrows(AxisArrowSize, false);
        axis.SetColour(colour);
        axis.Draw(painter, CPoint(0, 0), false);
    }
}

void MGraph::DrawAxisNumbers(QPainter* painter, const Frame& f) const
{
    const QFont font = SmallSymbolFont();
    // This passes 1 where the drawing calls below pass 0, and a scratch pen position, because only
    // the size is wanted.
    const auto measure = [&](int64_t value) {
        MPenPosition scratch;
        return DrawText(painter, font, QString::number(value), &scratch, 1);
    };
    painter->save();
    painter->setBackgroundMode(Qt::TransparentMode);
    QPen pen = painter->pen();
    pen.setColor(m_highlighted ? QColor(200, 10, 10) : QColor(60, 60, 60));
    painter->setPen(pen);

    const int64_t xAxisY = f.y0 - f.H * m_ymax / f.ySpan - Margin;
    const int64_t yAxisX = std::abs(int64_t(m_xmin)) * f.W / f.xSpan + f.x0 + Margin;
    const int64_t left = f.x0 + Margin;
    const int64_t bottom = f.y0 - Margin - f.H;

    // x axis. The stride stops growing once one stride spans the window, so a zero spacing ends too.
    const int64_t xSpacing = f.xStep * f.W / f.xSpan;
    // Both ends are measured because a minus sign can make the lower one wider.
    const int64_t widest = std::max(measure(m_xmax).Width(), measure(m_xmin).Width());
    int64_t k = 1;
    // A number needs its own width and a third more. With ticks 432 twips apart and a widest
    // number of 500, 666 are needed: 432 is too little, 864 is enough, so k becomes 2 and every
    // second tick is numbered.
    while (k * xSpacing < widest * 4 / 3 && k * f.xStep <= f.xSpan)
        k *= 2;
    for (int64_t t = f.xStep * (m_xmin / f.xStep); t <= m_xmax; t += f.xStep) {
        // Testing for multiples, rather than counting from the first tick, keeps the zero numbered
        // for any stride.
        if (t % (k * f.xStep) != 0)
            continue;
        const QString text = QString::number(t);
        const MPrintExtent size = measure(t);
        // The same mapping as in DrawGrid, so that the number is centred on its grid line.
        int64_t x = left + (t - m_xmin) * f.W / f.xSpan - size.Width() / 2;
        // The zero stands left of the y axis.
        if (t == 0)
            x -= 35 + size.Width() / 2;
        MPenPosition at(ClampToInt32(x), ClampToInt32(xAxisY - 20 - size.Ascent()));
        DrawText(painter, font, text, &at, 0);
    }

    // y axis: the numbers stand 50 twips left of the axis, centred on their ticks.
    const int64_t ySpacing = f.yStep * f.H / f.ySpan;
    // One number is enough to measure, as the height is taken to be the same for all of them.
    const int64_t textHeight = measure(m_ymax).Height();
    k = 1;
    while (k * ySpacing < textHeight * 4 / 3 && k * f.yStep <= f.ySpan)
        k *= 2;
    for (int64_t u = f.yStep * (m_ymin / f.yStep); u <= m_ymax; u += f.yStep) {
        // The zero has already been drawn with the x axis numbers.
        if (u == 0 || u % (k * f.yStep) != 0)
            continue;
        // Just below the x axis the number would meet the zero.
        if (u == -f.yStep && textHeight * 3 / 2 >= k * ySpacing)
            continue;
        const QString text = QString::number(u);
        const MPrintExtent size = measure(u);
        const int64_t y = bottom + (u - m_ymin) * f.H / f.ySpan + size.Height() / 2 - size.Ascent();
        MPenPosition at(ClampToInt32(yAxisX - 50 - size.Width()), ClampToInt32(y));
        DrawText(painter, font, text, &at, 0);
    }
    painter->restore();
}

// ---------------------------------------------------------------- features

bool MGraph::DrawFunctions(QPainter* painter, const Frame& f, bool regionMode, QRegion& region) const
{
    // The distance between samples in window units: a span of 10 over 3 inches gives 10 / 288,
    // about 0.035. On the page a sample is 1440 / 96 = 15 twips wide whatever the size.
    const double step = double(f.xSpan) / (m_width * SamplesPerInch);
    // One sample's width in twips: how far a strip reaches back when the curve comes into range.
    const int64_t sampleWidth = TruncateClamped(double(f.W) * step / double(f.xSpan));
    const int64_t left = f.x0 + Margin;
    const int64_t top = f.y0 - Margin;
    const int64_t bottom = f.y0 - Margin - f.H;
    const double xmin = m_xmin;
    const double xmax = m_xmax;
    const double ymin = m_ymin;
    const double ymax = m_ymax;
    const auto pageX = [&](double v) { return TruncateClamped((v - xmin) * double(f.W) / double(f.xSpan)) + left; };
    // Measured down from ymax, so ymax falls on the top edge and ymin on the bottom edge.
    const auto pageY = [&](double value) {
        return f.y0 - TruncateClamped((ymax - value) * double(f.H) / double(f.ySpan)) - Margin;
    };

    bool shaded = false;
    for (POSITION pos = m_functions.GetHeadPosition(); pos; pos = pos->next) {
        const auto* function = PrintedFeatureAt<MGraphFunction>(pos);
        const int32_t relation = function->GetRelation();
        // An equality bounds no area and adds nothing to the shading.
        if (regionMode && relation == GraphRelationEquals)
            continue;
        QPainterPath path;
        std::vector<QRect> strips;
        int64_t prevX = left;
        int64_t prevY = 0;
        // prevX, prevY and inRange describe the previous sample. A strip covers the space between
        // that sample and the current one.
        bool inRange = false;
        double value = 0.0;
        for (int64_t i = 0; i < MaxSamples; ++i) {
            // Computed from the index, so that rounding errors do not add up over thousands of
            // samples.
            const double v = xmin + double(i) * step;
            if (!(v <= xmax))
                break;
            // An undefined sample keeps the last value.
            double sample = value;
            // The result goes into sample first, so a failed evaluation cannot spoil the last good
            // value.
            const bool defined = function->Evaluate(v, sample) && !std::isnan(sample);
            if (defined)
                value = sample;
            const bool visible = defined && ymin <= value && value <= ymax;
            // A curve that leaves the window is held at the edge it crossed. Clamping returns the
            // bound itself, which is why the exact comparisons with ymax and ymin further down
            // work.
            if (!visible && defined)
                value = std::clamp(value, ymin, ymax);
            const int64_t X = pageX(v);
            const int64_t Y = pageY(value);
            if (!regionMode) {
                // Joining depends on the previous sample: a leaving curve is drawn on to the edge,
                // and a returning one starts a new piece, so nothing connects across the gap.
                if (inRange)
                    path.lineTo(Point(X, Y));
                else
                    path.moveTo(Point(X, Y));
            } else if (visible) {
                if (!inRange && v > xmin)
                    prevX -= sampleWidth;
                // The strip takes its height from the previous sample, at its left end, and runs
                // from the curve to the edge on the shaded side.
                if (ShadesAbove(relation))
                    strips.push_back(Strip(prevX, X, prevY, top));
                else if (ShadesBelow(relation))
                    strips.push_back(Strip(prevX, X, bottom, prevY));
            } else if ((value == ymax && ShadesBelow(relation)) || (value == ymin && ShadesAbove(relation))) {
                // The curve is beyond the edge and the whole column satisfies the inequality: for
                // y < 100 in a window up to 5, value is clamped to ymax and the strip runs from
                // bottom to top.
                strips.push_back(Strip(prevX, X, bottom, top));
            }
            inRange = visible;
            prevX = X;
            prevY = Y;
        }
        if (!regionMode) {
            QPen pen = function->MakePen();
            // A strict inequality excludes its boundary, so the curve is dashed even when its
            // stored style is solid.
            if (relation == GraphRelationLess || relation == GraphRelationGreater)
                pen.setStyle(Qt::DashLine);
            painter->strokePath(path, pen);
        } else {
            const QRegion own = UniteAll(strips);
            // The first region is taken as it is, since intersecting with the empty starting
            // region would leave nothing. Later ones narrow it to where all inequalities hold.
            region = shaded ? region.intersected(own) : own;
            // Set even when the region is empty, so an inequality that nothing in the window
            // satisfies removes all shading.
            shaded = true;
        }
    }
    return shaded;
}

bool MGraph::DrawVerticalLines(QPainter* painter, const Frame& f, bool regionMode, QRegion& region) const
{
    const int64_t left = f.x0 + Margin;
    const int64_t right = left + f.W;
    const int64_t top = f.y0 - Margin;
    const int64_t bottom = f.y0 - Margin - f.H;
    bool shaded = false;
    for (POSITION pos = m_verticalLines.GetHeadPosition(); pos; pos = pos->next) {
        const auto* line = PrintedFeatureAt<MVerticalLine>(pos);
        const int64_t X = TruncateClamped((line->GetX() - double(m_xmin)) * double(f.W) / double(f.xSpan)) + left;
        if (!regionMode) {
            // A line outside the window would be drawn across the numbers or beyond the item.
            if (X < left || X > right)
                continue;
            painter->setPen(line->MakePen());
            painter->drawLine(Point(X, top), Point(X, bottom));
            continue;
        }
        if (line->GetRelation() == GraphRelationEquals)
            continue;
        // A boundary outside the window moves to the nearer edge. In -5..5, x < 8 then shades the
        // full width, while x > 8 gives a strip of width 0 and so an empty region.
        const int64_t edge = std::clamp(X, left, right);
        // Equality was skipped above, so whatever does not shade the lower side shades the higher
        // x side.
        const QRegion own(ShadesBelow(line->GetRelation()) ? Strip(left, edge, bottom, top)
                                                           : Strip(edge, right, bottom, top));
        region = shaded ? region.intersected(own) : own;
        shaded = true;
    }
    return shaded;
}

void MGraph::DrawPoints(QPainter* painter, const Frame& f) const
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        const auto* point = PrintedFeatureAt<MGraphPoint>(pos);
        const MOrderedPair pair = point->GetPair();
        double x = 0.0;
        double y = 0.0;
        // No variable is supplied, so a point is drawn only if both coordinates evaluate to
        // numbers by themselves.
        if (!pair.GetX().Evaluate(x, 0, 0.0) || !pair.GetY().Evaluate(y, 0, 0.0))
            continue;
        // A point outside the window would be drawn beyond the item.
        if (!(m_xmin <= x && x <= m_xmax && m_ymin <= y && y <= m_ymax))
            continue;
        // Here x and y lie within the window, and the test above has dropped NaN too, because no
        // comparison with it is true. The centre is set 1 twip right and 1 twip down.
        const int64_t X = TruncateClamped((x - double(m_xmin)) * double(f.W)) / f.xSpan + f.x0 + Margin + 1;
        const int64_t Y = f.y0 - TruncateClamped((double(m_ymax) - y) * double(f.H)) / f.ySpan - Margin - 1;
        painter->setPen(point->MakePen());
        painter->setBrush(point->MakeBrush());
        // The radius is fixed in twips, so a dot is 100 twips across at any window scale, and the
        // feature's width affects just its outline.
        painter->drawEllipse(Point(X, Y), double(PointRadius), double(PointRadius));
    }
}

// PainterUtilities: painter set-up, unit conversions, picture margins, device copies, metrics, angles.
#include "PainterUtilities.h"

#include "MPoint.h"
#include "MathFonts.h"
#include "NumberHelpers.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"

#include <QtCore/QIODevice>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// World transforms are not part of this; the conversions below see only window and viewport.
// Doubles keep the later divisions from truncating.
struct Transform
{
    double wx, wy, ww, wh;  // window origin and size (far - near + 1, as the toolkit reports them)
    double vx, vy, vw, vh;  // viewport origin and size
};

Transform CurrentTransform(QPainter* painter)
{
    const QRect w = painter->window();
    const QRect v = painter->viewport();
    return {double(w.x()), double(w.y()), double(w.width()), double(w.height()),
            double(v.x()), double(v.y()), double(v.width()), double(v.height())};
}

// A zero-sized window or viewport gives inf or NaN here; RoundToInt clamps those, so no UB follows.
int MapToDevice(double value, double windowOrigin, double windowSize, double viewOrigin, double viewSize)
{
    // After PreparePainter at 96 dpi and zoom 1 the window is 144000 x -144000 and the viewport
    // 9600 x 9600, so 1440 twips give x = 96 but y = -96.
    return RoundToInt(viewOrigin + viewSize * (value - windowOrigin) / windowSize);
}

int MapToLogical(double value, double windowOrigin, double windowSize, double viewOrigin, double viewSize)
{
    // The inverse of MapToDevice: in that same set-up one pixel gives 144000 / 9600 = 15 twips in
    // x and -15 in y.
    return RoundToInt(windowOrigin + windowSize * (value - viewOrigin) / viewSize);
}

int AbsClamped(int64_t v)
{
    // The callers pass the difference of two int coordinates, which can exceed int32; it is
    // therefore taken in 64 bits and capped here.
    return static_cast<int>(std::min<int64_t>(v < 0 ? -v : v, INT32_MAX));
}

MPrintExtent Measure(QPainter* painter, const QFont& font, const char* text)
{
    // A local pen and the measure flag leave the caller's pen alone. Only the width depends on the
    // text: DrawText takes height and depth from the font's pixel size.
    MPenPosition origin(0, 0);
    return DrawText(painter, font, QString::fromLatin1(text), &origin, 1);
}

// Direction angle of b - a in degrees.
double Direction(const QPointF& a, const QPointF& b)
{
    return RadiansToDegrees(std::atan2(b.y() - a.y(), b.x() - a.x()));
}

// Into (-180, 180].
double ToHalfTurn(double a)
{
    // Relies on NormalizeDegrees returning a value in [0, 360); 270 then becomes -90, while 180
    // stays 180.
    a = NormalizeDegrees(a);
    return a > 180.0 ? a - 360.0 : a;
}

} // namespace

void PreparePainter(QPainter* painter, int colour, double zoom)
{
    if (!painter)
        return;
    // Twips with y up: 100 inches square, the y axis flipped.
    painter->setWindow(QRect(QPoint(0, 0), QPoint(143999, -144001)));
    // Without a device the resolution falls back to 96 dpi.
    const QPaintDevice* device = painter->device();
    const double dpiX = device ? std::abs(device->logicalDpiX()) : 96.0;
    const double dpiY = device ? std::abs(device->logicalDpiY()) : 96.0;
    // The viewport height is positive while the window height is negative, and this flips the y
    // axis. Zoom acts only here, so page coordinates stay the same at every zoom: at 96 dpi and
    // zoom 2 an inch takes 192 pixels.
    painter->setViewport(0, 0, RoundToInt(dpiX * 100.0 * zoom), RoundToInt(dpiY * 100.0 * zoom));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // Unsigned, so that the shifts are plain bit moves. Red is the lowest byte (0x000000FF is pure
    // red) and the top byte is ignored.
    const uint32_t bgr = static_cast<uint32_t>(colour);
    QPen pen = painter->pen();
    pen.setColor(QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF), 255));
    painter->setPen(pen);
    painter->setBackgroundMode(Qt::TransparentMode);
}

void LogicalToDevicePoint(QPainter* painter, CPoint& point)
{
    if (!painter)
        return;
    const Transform t = CurrentTransform(painter);
    point.x = MapToDevice(point.x, t.wx, t.ww, t.vx, t.vw);
    point.y = MapToDevice(point.y, t.wy, t.wh, t.vy, t.vh);
}

// Each edge is mapped on its own and the result is not normalised: under the flipped y axis top 0,
// bottom 1440 become 0 and -96 at 96 dpi. Callers needing ordered edges must sort them.
void LogicalToDeviceRect(QPainter* painter, CRect& rect)
{
    if (!painter)
        return;
    const Transform t = CurrentTransform(painter);
    rect.left = MapToDevice(rect.left, t.wx, t.ww, t.vx, t.vw);
    rect.right = MapToDevice(rect.right, t.wx, t.ww, t.vx, t.vw);
    rect.top = MapToDevice(rect.top, t.wy, t.wh, t.vy, t.vh);
    rect.bottom = MapToDevice(rect.bottom, t.wy, t.wh, t.vy, t.vh);
}

void LogicalToDeviceSize(QPainter* painter, CPoint& size)
{
    if (!painter)
        return;
    // Mapping a box and subtracting its edges cancels the window and viewport origins, which
    // mapping the pair as a point would leave in.
    CRect r(0, 0, size.x, size.y);
    LogicalToDeviceRect(painter, r);
    size.x = AbsClamped(int64_t(r.right) - r.left);
    size.y = AbsClamped(int64_t(r.bottom) - r.top);
}

void DeviceToLogicalPoint(QPainter* painter, CPoint& point)
{
    if (!painter)
        return;
    const Transform t = CurrentTransform(painter);
    point.x = MapToLogical(point.x, t.wx, t.ww, t.vx, t.vw);
    point.y = MapToLogical(point.y, t.wy, t.wh, t.vy, t.vh);
}

void DeviceToLogicalRect(QPainter* painter, CRect& rect)
{
    if (!painter)
        return;
    const Transform t = CurrentTransform(painter);
    rect.left = MapToLogical(rect.left, t.wx, t.ww, t.vx, t.vw);
    rect.right = MapToLogical(rect.right, t.wx, t.ww, t.vx, t.vw);
    rect.top = MapToLogical(rect.top, t.wy, t.wh, t.vy, t.vh);
    rect.bottom = MapToLogical(rect.bottom, t.wy, t.wh, t.vy, t.vh);
}

void DeviceToLogicalSize(QPainter* painter, CPoint& size)
{
    if (!painter)
        return;
    CRect r(0, 0, size.x, size.y);
    DeviceToLogicalRect(painter, r);
    size.x = AbsClamped(int64_t(r.right) - r.left);
    size.y = AbsClamped(int64_t(r.bottom) - r.top);
}

int DeviceToLogicalX(QPainter* painter, int v)
{
    // Only x is used, so the y given here does not matter. The window and viewport origins do
    // enter the result, which is a plain length only when both are 0.
    CPoint p(v, v);
    DeviceToLogicalPoint(painter, p);
    return p.x;
}

int InchesToTwips(double inches)
{
    return RoundToInt(inches * 1440.0);
}

int MillimetresToTwips(double millimetres)
{
    // 25.4 mm make one inch of 1440 twips; 10 mm give 566.9, rounded to 567.
    return RoundToInt(millimetres * 1440.0 / 25.4);
}

bool MeasureImageMargins(const QImage& image, int& top, int& bottom, int& left, int& right,
                         QRgb background)
{
    // In this format each pixel is one QRgb that compares directly with background. A source
    // without alpha converts to alpha 255, so background must be opaque to match it.
    const QImage argb = image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    auto rowBlank = [&](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        return std::all_of(line, line + width, [&](QRgb p) { return p == background; });
    };
    // An empty row range counts as blank, which the all-background picture relies on.
    auto columnBlank = [&](int x, int fromRow, int toRow) {
        for (int y = fromRow; y <= toRow; ++y) {
            if (reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x] != background)
                return false;
        }
        return true;
    };

    // A 10 x 8 picture with a single foreign pixel at (3, 2) gives top 2, bottom 5, right 6, left
    // 3. In an all-background picture both row counts reach the full height, so opposite margins
    // overlap and must not be subtracted together from the size.
    top = 0;
    while (top < height && rowBlank(top))
        ++top;
    bottom = 0;
    while (bottom < height && rowBlank(height - 1 - bottom))
        ++bottom;
    // Columns are scanned only over the rows between the blank bands.
    const int firstRow = top;
    const int lastRow = height - bottom - 1;
    right = 0;
    while (right < width && columnBlank(width - 1 - right, firstRow, lastRow))
        ++right;
    left = 0;
    while (left < width && columnBlank(left, firstRow, lastRow))
        ++left;
    // The left scan reaches the full width only when no column holds a foreign pixel.
    return left == width;
}

void WriteDeviceToArchive(CArchive& ar, QIODevice* device)
{
    if (!device) {
        ar.WriteInt64(0);
        return;
    }
    // Both are read before the first seek; the size goes out ahead of the data and bounds the
    // copy.
    const qint64 position = device->pos();
    const qint64 size = device->size();
    ar.WriteInt64(size);
    // The position comes back however the copy ends.
    struct Restore
    {
        QIODevice* device;
        qint64 position;
        ~Restore() { device->seek(position); }
    } restore{device, position};

    // The whole content is copied, wherever the caller had left the position.
    device->seek(0);
    std::array<char, 2048> chunk;
    qint64 copied = 0;
    while (copied < size) {
        // Never asks for more than the announced size, even if the device grows meanwhile: 5000
        // bytes go as 2048, 2048 and 904.
        const qint64 got = device->read(chunk.data(), std::min<qint64>(size - copied, qint64(chunk.size())));
        // A device that runs dry before its size would leave the record lying about its length.
        if (got <= 0)
            throw MArchiveCorruptData();
        ar.WriteRaw(chunk.data(), int(got));
        copied += got;
    }
}

int ScriptRaise(QPainter*, const QFont& font)
{
    // For a text font of 240 the line height is 274, and 274 * 7 / 18 truncates to 106.
    return int(int64_t(FontLineHeight(font)) * 7 / 18);
}

int SpaceWidth(QPainter* painter, const QFont& font)
{
    return Measure(painter, font, ReferenceText::Space).Width();
}

int FontMidMinusAscent(QPainter* painter, const QFont& font)
{
    // Negative for a text font of 240: the mid height is 3 * 274 / 5 = 164 and the ascent 216,
    // giving -52.
    return FontMidHeight(font) - Measure(painter, font, ReferenceText::Space).Ascent();
}

int FontMidMinusDepth(QPainter* painter, const QFont& font)
{
    return FontMidHeight(font) - Measure(painter, font, ReferenceText::Space).Depth();
}

int ExponentBaselineRaise(QPainter* painter, const QFont& font)
{
    const int symbolHeight = Measure(painter, SymbolFont(font, false), ReferenceText::Q).Height();
    const int scriptDepth = Measure(painter, ScriptFont(font), ReferenceText::Q).Depth();
    // The letter measured plays no part in either term, as both are fixed vertical metrics; only
    // the fonts matter.
    return int(int64_t(symbolHeight) - ScriptRaise(painter, font) - scriptDepth);
}

int XDepth(QPainter* painter, const QFont& font)
{
    return Measure(painter, font, ReferenceText::X).Depth();
}

int MWidth(QPainter* painter, const QFont& font)
{
    return Measure(painter, font, ReferenceText::M).Width();
}

int HalfHHeight(QPainter* painter, const QFont& font)
{
    return Measure(painter, font, ReferenceText::H).Height() / 2;
}

int HalfXWidth(QPainter* painter, const QFont& font)
{
    return Measure(painter, font, ReferenceText::X).Width() / 2;
}

int ScaledToFont(int length, const QFont& font)
{
    const int64_t s = std::abs(int64_t(FontPixelSize(font)));
    const int64_t p = int64_t(length) * s;
    // Division truncates toward zero, so half the divisor is added with the sign of p. Length 25
    // at pixel size 160 gives (4000 + 120) / 240 = 17, and -25 gives -17; at 240 the length is
    // unchanged.
    const int64_t q = p < 0 ? (p - 120) / 240 : (p + 120) / 240;
    return static_cast<int>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

void AddHorizontalSpace(MPrintExtent& extent, MPenPosition* pen, int dx, int measureOnly)
{
    // The extent grows in both modes, so a measuring pass and a drawing pass report the same
    // width.
    extent.width = static_cast<int32_t>(std::clamp<int64_t>(int64_t(extent.width) + dx, INT32_MIN, INT32_MAX));
    if (!measureOnly && pen)
        pen->x = static_cast<int32_t>(std::clamp<int64_t>(int64_t(pen->x) + dx, INT32_MIN, INT32_MAX));
}

double AngleBetween(double a, double b)
{
    a = ToHalfTurn(a);
    b = ToHalfTurn(b);
    // Lifting b by a turn puts b - a in [0, 360). For 170 and -170, b becomes 190 and the result
    // is 20.
    if (b < a)
        b += 360.0;
    const double d = b - a;
    return d <= 180.0 ? d : 360.0 - d;
}

double VertexAngle(const MPoint& a, const MPoint& b, const MPoint& c)
{
    const QPointF vertex(b.x, b.y);
    return AngleBetween(Direction(vertex, QPointF(a.x, a.y)), Direction(vertex, QPointF(c.x, c.y)));
}

void DrawRadicalSign(QPainter* painter, const QFont& font, int x, int y, int mWidth,
                     const MPrintExtent& radicand)
{
    if (!painter)
        return;
    // Integer division first: line height 274 gives t = 10 and s = 15.
    const double t = FontLineHeight(font) / 25;
    const double s = 1.5 * t;
    const double m = mWidth;
    const double w = radicand.Width();
    const double h = radicand.Height();
    // A vertical distance despite its name: the depth of "x", which lifts the sign's lower
    // corners.
    const double dx = XDepth(painter, font);
    auto sinD = [](double d) { return std::sin(DegreesToRadians(d)); };
    auto cosD = [](double d) { return std::cos(DegreesToRadians(d)); };
    auto tanD = [](double d) { return std::tan(DegreesToRadians(d)); };
    auto length = [](const QPointF& p) { return std::hypot(p.x(), p.y()); };

    // Relative to the origin; the short stroke is t thick, the down stroke s, the long stroke and bar t.
    const QPointF p0(0.22 * m, 0.4 * h + dx);
    const QPointF p4(0.62 * m, 0.75 * dx);
    const QPointF p6(m + w, h - t);
    const QPointF p7(m + w, h);
    const QPointF barStart(m + t / 2, h);
    // The slope of the long stroke: the angle at p4 between the bar's start and a point straight
    // to the right.
    const double v = VertexAngle(MPoint(barStart.x(), barStart.y()), MPoint(p4.x(), p4.y()),
                                 MPoint(p4.x() + 1000.0, p4.y()));
    // Stepping back t / sin(v) along the bar makes the long stroke t thick when measured across
    // it; p5 lies on its right edge, at the underside of the bar.
    const QPointF p8(m + t / 2 - t / sinD(v), h);
    const QPointF p5(m + t / 2 - t / tanD(v), h - t);
    // The segment p0 to p4 crosses the down stroke diagonally, so a is the angle between it and
    // the stroke's edges, and d - a their slope. If the segment is shorter than s, asin gives NaN,
    // which reaches the corners and is caught below.
    const double a = RadiansToDegrees(std::asin(s / length(p0 - p4)));
    const double d = VertexAngle(MPoint(p0.x(), p0.y()), MPoint(p4.x(), p4.y()),
                                 MPoint(p4.x() - 1000.0, p4.y()));
    const double e = d - a;
    // The line from p1 to p0 is perpendicular to the down stroke. p2 lies t further along that
    // stroke's direction, and p3 stops s short of its upper edge, leaving the down stroke s thick.
    const QPointF p1(-t / 2, p0.y() - (p0.x() + t / 2) / tanD(e));
    const QPointF p2 = p1 + t * QPointF(cosD(e), -sinD(e));
    const QPointF toP0 = p0 - p1;
    const double p0p1 = length(toP0);
    const QPointF p3 = p0p1 > 0.0 ? p2 + (p0p1 - s) / p0p1 * toP0 : p2;
    // The sine of the angle between the two strokes at p4. Moving s / k along one and t / k along
    // the other reaches p9, where their inner edges meet; nearly parallel strokes send it towards
    // infinity.
    const double k = sinD(180.0 - v - e);
    const QPointF p9 = p4 + (s / k) * QPointF(cosD(v), sinD(v)) + (t / k) * QPointF(cosD(180.0 - e), sinD(180.0 - e));

    // A radicand too low for the strokes to meet (an empty one) puts corners far outside the sign's
    // box, or at infinity; such a sign is left out rather than drawn as a spike.
    const double right = m + w + 1.0;
    // With a low radicand p0 lies above the bar, so the higher of the two sets the limit.
    const double topY = std::max(h, p0.y()) + 1.0;
    QPolygonF outline;
    // The corners go round the outline in this order, and the polygon closes from p9 back to p0.
    for (const QPointF& p : {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9}) {
        // Written as a negated "inside" test because comparisons with NaN are false, so NaN
        // corners are rejected too. Returning here leaves the painter untouched.
        if (!(p.x() >= -t - 1.0 && p.x() <= right && p.y() >= -t - 1.0 && p.y() <= topY))
            return;
        outline << QPointF(p.x() + x, p.y() + y);
    }
    // Read before the pen is replaced by NoPen. Filling without a pen keeps the strokes at their
    // computed thickness.
    const QColor colour = painter->pen().color();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawPolygon(outline, Qt::WindingFill);
    painter->restore();
}

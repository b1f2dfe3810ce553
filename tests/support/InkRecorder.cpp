// InkRecorder: drawing calls kept by item and drawn again to find the pixels each item inks.
#include "InkRecorder.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextItem>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// White counts as no ink whatever its alpha, because rgb() leaves the alpha out; a colour with
// alpha 0 is none either.
bool Inks(const QColor& colour)
{
    return colour.alpha() > 0 && colour.rgb() != qRgb(255, 255, 255);
}

} // namespace

InkRecordingEngine::InkRecordingEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{
}

// Starting to paint drops the items of the previous recording, so boxes taken from it no longer
// match the indices here.
bool InkRecordingEngine::begin(QPaintDevice*)
{
    m_items.clear();
    m_open.clear();
    m_pen = QPen();
    m_brush = QBrush();
    m_transform = QTransform();
    return true;
}

// Only the parts flagged as dirty are copied, since the others keep the value they had from an
// earlier call.
void InkRecordingEngine::updateState(const QPaintEngineState& state)
{
    if (state.state() & QPaintEngine::DirtyPen)
        m_pen = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush)
        m_brush = state.brush();
    if (state.state() & QPaintEngine::DirtyTransform)
        m_transform = state.transform();
}

void InkRecordingEngine::BeginInkItem(const char* kind)
{
    m_items.append({QString::fromLatin1(kind), {}});
    // An index is kept rather than a pointer, because m_items may move its elements when it grows.
    m_open.append(m_items.size() - 1);
}

void InkRecordingEngine::EndInkItem()
{
    // Only the open mark goes; the item stays in m_items and later calls fall to the item around
    // it. An end without a begin is ignored.
    if (!m_open.isEmpty())
        m_open.removeLast();
}

void InkRecordingEngine::Add(Call call)
{
    // The transform is stored with the call because the current one may change before MeasureText
    // draws the text again.
    call.transform = m_transform;
    // Drawn outside every item: an item of its own without a kind.
    if (m_open.isEmpty()) {
        m_items.append({QString(), {call}});
        return;
    }
    // The innermost open item alone gets the call, so the box of an outer item does not cover what
    // its nested items draw.
    m_items[m_open.last()].calls.append(call);
}

bool InkRecordingEngine::PenInks() const
{
    return m_pen.style() != Qt::NoPen && Inks(m_pen.color());
}

bool InkRecordingEngine::BrushInks() const
{
    return m_brush.style() != Qt::NoBrush && Inks(m_brush.color());
}

void InkRecordingEngine::AddShape(const QPainterPath& path, bool fill, bool stroke)
{
    // A shape with neither a visible fill nor a visible stroke is not recorded, so it cannot widen
    // the item's box.
    const bool fills = fill && BrushInks();
    const bool strokes = stroke && PenInks();
    if (!fills && !strokes)
        return;
    Call call;
    QRectF bound = m_transform.map(path).boundingRect();
    if (strokes) {
        // Square caps reach half the width past an end; a mitre join at most the mitre limit times that.
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        // The pen's width is brought to device units by the transform's mean scale: width 2 under
        // a scale of 10 gives a half of 10, and a mitre limit of 2 makes the reach 20 at corners.
        // A cosmetic pen ignores the transform and counts as one unit.
        const double half = (m_pen.isCosmetic() ? 1.0 : m_pen.widthF() * scale) / 2;
        const bool corners = path.elementCount() > 2 && m_pen.joinStyle() == Qt::MiterJoin;
        const double reach = corners ? half * std::max(1.0, m_pen.miterLimit()) : half;
        bound.adjust(-reach, -reach, reach, reach);
    }
    call.bound = bound;
    Add(call);
}

void InkRecordingEngine::drawPath(const QPainterPath& path)
{
    AddShape(path, true, true);
}

void InkRecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    // The path starts at points[0], so an empty list has to leave first.
    if (count <= 0)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    // Closing adds the edge back to the first point to the stroke; a polyline stays open and is
    // not filled either.
    if (mode != PolylineMode)
        path.closeSubpath();
    AddShape(path, mode != PolylineMode, true);
}

void InkRecordingEngine::drawLines(const QLineF* lines, int count)
{
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        path.moveTo(lines[i].p1());
        path.lineTo(lines[i].p2());
    }
    AddShape(path, false, true);
}

void InkRecordingEngine::drawRects(const QRectF* rects, int count)
{
    QPainterPath path;
    for (int i = 0; i < count; ++i)
        path.addRect(rects[i]);
    AddShape(path, true, true);
}

void InkRecordingEngine::drawEllipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    AddShape(path, true, true);
}

void InkRecordingEngine::drawPoints(const QPointF* points, int count)
{
    // A point is a dot of the pen's width.
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        path.moveTo(points[i]);
        // The tiny segment gives the path an extent, which AddShape then widens by the pen.
        path.lineTo(points[i] + QPointF(0.01, 0));
    }
    AddShape(path, false, true);
}

void InkRecordingEngine::drawPixmap(const QRectF& target, const QPixmap&, const QRectF&)
{
    // The picture's pixels are not looked at: the whole target counts as ink. The call's text
    // stays empty, which is how Tight knows to use the bound as it is.
    Call call;
    call.bound = m_transform.mapRect(target);
    Add(call);
}

void InkRecordingEngine::drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF&)
{
    drawPixmap(target, pixmap, QRectF());
}

void InkRecordingEngine::drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags)
{
    drawPixmap(target, QPixmap(), QRectF());
}

void InkRecordingEngine::drawTextItem(const QPointF& p, const QTextItem& textItem)
{
    if (textItem.text().trimmed().isEmpty() || !PenInks())
        return;
    Call call;
    call.text = textItem.text();
    call.font = textItem.font();
    call.at = p;
    // The glyphs' boxes, a pixel wider for the smoothing of their edges.
    const QRectF glyphs = m_transform.mapRect(QFontMetricsF(call.font).boundingRect(call.text).translated(p));
    call.bound = glyphs.adjusted(-TwipsPerPixel, -TwipsPerPixel, TwipsPerPixel, TwipsPerPixel);
    Add(call);
}

// Draws the text again into a small picture and scans it for pixels that are not white. The result
// is in device units, null when nothing was inked.
QRectF InkRecordingEngine::MeasureText(const Call& call)
{
    const QRectF& bound = call.bound;
    const double k = TwipsPerPixel;
    // The two extra pixels leave a margin of one on each side: a bound 10 pixels wide gets a
    // picture 12 wide.
    const int width = int(std::ceil(bound.width() / k)) + 2;
    const int height = int(std::ceil(bound.height() / k)) + 2;
    // Above 16 million pixels the rough bound is returned instead; the product is taken in 64 bits
    // so that it cannot overflow.
    if (width <= 0 || height <= 0 || int64_t(width) * height > 16000000)
        return bound;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // Device units to the picture's pixels, its corner a pixel outside the bound.
        const QTransform toPicture = QTransform::fromTranslate(-bound.left(), -bound.top())
                                     * QTransform::fromScale(1 / k, 1 / k) * QTransform::fromTranslate(1, 1);
        // Qt applies the left factor first: the recorded transform leads to device units, then
        // toPicture to pixels, where bound.left() lands on x = 1.
        painter.setTransform(call.transform * toPicture);
        // Black replaces the recorded colour, so pale text is found as well as dark text.
        painter.setPen(QPen(Qt::black));
        painter.setFont(call.font);
        painter.drawText(call.at, call.text);
    }
    const QByteArray white(width * 4, char(0xFF));
    int top = -1, bottom = -1;
    for (int y = 0; y < height && top < 0; ++y) {
        if (std::memcmp(image.constScanLine(y), white.constData(), size_t(width) * 4) != 0)
            top = y;
    }
    if (top < 0)
        return QRectF();
    // The search ends at the top row at the latest, since that row is known to hold ink.
    for (int y = height - 1; y >= top && bottom < 0; --y) {
        if (std::memcmp(image.constScanLine(y), white.constData(), size_t(width) * 4) != 0)
            bottom = y;
    }
    // Each row is searched only outside the columns found so far, so left can only fall and right
    // only rise.
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < left; ++x) {
            if (row[x] != 0xFFFFFFFFu) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (row[x] != 0xFFFFFFFFu) {
                right = x;
                break;
            }
        }
    }
    // Taking one off undoes the margin, and right and bottom are inclusive: left 3 and right 7
    // give a box starting 2 pixels into the bound and 5 wide.
    return QRectF(bound.left() + (left - 1) * k, bound.top() + (top - 1) * k, (right + 1 - left) * k,
                  (bottom + 1 - top) * k);
}

InkItemBox InkRecordingEngine::PageBox(const QString& kind, int index, const QRectF& d)
{
    // Device y grows downwards from the page's top edge; page y grows upwards from it.
    InkItemBox box;
    box.kind = kind;
    box.index = index;
    box.left = d.left();
    box.right = d.right();
    // A device top of 100 and bottom of 140 become -100 and -140, so top is the larger number on
    // the page.
    box.top = -d.top();
    box.bottom = -d.bottom();
    return box;
}

// Gives the rough boxes without measuring any text. Items without ink are left out, so a box's
// place in the result can differ from its index, which is what Tight needs.
QVector<InkItemBox> InkRecordingEngine::Items() const
{
    QVector<InkItemBox> items;
    for (int i = 0; i < m_items.size(); ++i) {
        QRectF bound;
        for (const Call& call : m_items[i].calls)
            bound = bound.isNull() ? call.bound : bound.united(call.bound);
        if (!bound.isNull())
            items.append(PageBox(m_items[i].kind, i, bound));
    }
    return items;
}

InkItemBox InkRecordingEngine::Tight(const InkItemBox& item) const
{
    // An index outside the recording gives the box back unchanged, as does an item whose calls
    // show no ink.
    if (item.index < 0 || item.index >= m_items.size())
        return item;
    QRectF d;
    for (const Call& call : m_items[item.index].calls) {
        const QRectF ink = call.text.isEmpty() ? call.bound : MeasureText(call);
        if (!ink.isNull())
            d = d.isNull() ? ink : d.united(ink);
    }
    return d.isNull() ? item : PageBox(item.kind, item.index, d);
}

QVector<InkText> InkRecordingEngine::Texts() const
{
    QVector<InkText> texts;
    for (int i = 0; i < m_items.size(); ++i) {
        for (const Call& call : m_items[i].calls) {
            if (call.text.isEmpty())
                continue;
            // The text's origin is mapped by its own transform and its y negated, as PageBox does
            // for boxes.
            const QPointF at = call.transform.map(call.at);
            const QRectF ink = MeasureText(call);
            texts.append({call.text, QPointF(at.x(), -at.y()),
                          ink.isNull() ? InkItemBox() : PageBox(m_items[i].kind, i, ink)});
        }
    }
    return texts;
}

int InkRecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 40000;
    case PdmWidthMM:
    case PdmHeightMM:
        // 254/14400 is 25.4 mm over 1440 units per inch, kept in integers: 40000 units give 705
        // mm.
        return 40000 * 254 / 14400;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // At 1440 dots per inch one device unit is a twip, a twentieth of a point.
        return 1440;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

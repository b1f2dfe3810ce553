// MPrintable: copying a typeset object to the clipboard, and the extent outline used for debugging.
#include "MPrintable.h"

#include "ClipboardPicture.h"
#include "NumberHelpers.h"
#include "PainterUtilities.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cstdint>

namespace {

// Pictures beyond this many pixels are refused rather than allocated.
constexpr int64_t MaxPicturePixels = int64_t(1) << 26;

int32_t ClampedSum(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

bool MPrintable::CopyToClipboard(int zoomPercent, double marginInches)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const double zoom = zoomPercent / 100.0;

    // Measure on a tiny pixmap prepared like the page.
    QPixmap scratch(5, 5);
    QPainter measuring(&scratch);
    PreparePainter(&measuring, 0, zoom);
    MPenPosition origin(0, 0);
    const MPrintExtent extent = print(&measuring, &origin, 1);
    const int margin = RoundToInt(marginInches * 1440.0);
    CPoint size(ClampedSum(int64_t(extent.Width()) + 2 * int64_t(margin)),
                ClampedSum(int64_t(extent.Height()) + 2 * int64_t(margin)));
    LogicalToDeviceSize(&measuring, size);
    measuring.end();

    if (size.x <= 0 || size.y <= 0 || int64_t(size.x) * size.y > MaxPicturePixels)
        return false;
    QImage image(size.x, size.y, QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    // The same resolution as the measuring pixmap, so the measured size fits the drawing.
    image.setDotsPerMeterX(RoundToInt(scratch.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(RoundToInt(scratch.logicalDpiY() / 0.0254));
    image.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&image);
        PreparePainter(&painter, 0, zoom);
        // y up: the object's top lies one margin below the image's top edge.
        MPenPosition pen(margin, ClampedSum(-(int64_t(margin) + extent.Ascent())));
        print(&painter, &pen, 0);
    }
    return PutImageOnClipboard(&image, RoundToInt(zoom * 96.0));
}

void DrawExtentBoxes(QPainter* painter, const MPenPosition* pen, const MPrintExtent* extent, QRgb colour)
{
    if (!painter || !pen || !extent)
        return;
    painter->save();
    painter->setPen(QPen(QColor::fromRgb(colour), 10, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // Ascent box above the baseline, depth box below it.
    painter->drawRect(QRectF(pen->x, pen->y, extent->Width(), extent->Ascent()).normalized());
    painter->drawRect(QRectF(pen->x, pen->y, extent->Width(), -double(extent->Depth())).normalized());
    painter->restore();
}

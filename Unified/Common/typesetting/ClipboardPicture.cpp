// ClipboardPicture: the clipboard forms of a rendered picture.
#include "ClipboardPicture.h"

#include "NumberHelpers.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

// Turns a rendered image into clipboard data with a PNG form and an image form, both marked with
// the wanted resolution. The public functions differ only in how they state the resolution and
// whether the image form is flattened onto white; PutForms does the work. A zoom of 1.5, for
// instance, becomes 144 dots per inch.
bool CopyImageToClipboard(const QImage* image, double zoom)
{
    return PutImageOnClipboard(image, RoundToInt(96.0 * zoom));
}

namespace ClipboardPictureDetail {

bool PutForms(const QImage* image, int dotsPerInch, bool overWhite)
{
    // The clipboard belongs to the GUI application, so a plain QCoreApplication is turned away
    // before it is asked for.
    if (!image || image->isNull() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;

    // There is no device-independent bitmap here: the second form is the 32-bit image with alpha.
    QImage picture = image->convertToFormat(QImage::Format_ARGB32);
    // Zero or a negative value leaves the image's own resolution in place.
    if (dotsPerInch > 0) {
        // QImage counts dots per metre and an inch is 0.0254 m: 96 / 0.0254 is about 3779.5,
        // rounded to 3780.
        const int dotsPerMeter = RoundToInt(dotsPerInch / 0.0254);
        picture.setDotsPerMeterX(dotsPerMeter);
        picture.setDotsPerMeterY(dotsPerMeter);
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A failed save may leave partial bytes; clearing them keeps a broken PNG off the
        // clipboard, and the image form can still go alone.
        if (!picture.save(&buffer, "PNG"))
            png.clear();
    }
    if (png.isEmpty() && picture.isNull())
        return false;

    auto* data = new QMimeData;
    if (!picture.isNull() && overWhite) {
        QImage opaque(picture.size(), QImage::Format_RGB32);
        if (!opaque.isNull()) {
            // A new QImage does not take over the resolution of the picture, and its pixels start
            // uninitialised, hence the copying and the fill before drawing.
            opaque.setDotsPerMeterX(picture.dotsPerMeterX());
            opaque.setDotsPerMeterY(picture.dotsPerMeterY());
            opaque.fill(Qt::white);
            QPainter painter(&opaque);
            painter.drawImage(0, 0, picture);
            painter.end();
            data->setImageData(opaque);
        }
    } else if (!picture.isNull()) {
        data->setImageData(picture);
    }
    if (!png.isEmpty())
        data->setData(QStringLiteral("image/png"), png);
    // The clipboard takes ownership of the data, so it must not be deleted here.
    clipboard->setMimeData(data);
    return true;
}

} // namespace ClipboardPictureDetail

bool PutImageOnClipboard(const QImage* image, int dotsPerInch)
{
    return ClipboardPictureDetail::PutForms(image, dotsPerInch, false);
}

bool PutImageOnClipboardOverWhite(const QImage* image, int dotsPerInch)
{
    return ClipboardPictureDetail::PutForms(image, dotsPerInch, true);
}

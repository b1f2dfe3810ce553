// ClipboardPicture: the clipboard forms of a rendered picture.
#include "ClipboardPicture.h"

#include "NumberHelpers.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

bool CopyImageToClipboard(const QImage* image, double zoom)
{
    return PutImageOnClipboard(image, RoundToInt(96.0 * zoom));
}

bool PutImageOnClipboard(const QImage* image, int dotsPerInch)
{
    if (!image || image->isNull() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;

    // There is no device-independent bitmap here: the second form is the 32-bit image with alpha.
    QImage picture = image->convertToFormat(QImage::Format_ARGB32);
    if (dotsPerInch > 0) {
        const int dotsPerMeter = RoundToInt(dotsPerInch / 0.0254);
        picture.setDotsPerMeterX(dotsPerMeter);
        picture.setDotsPerMeterY(dotsPerMeter);
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG"))
            png.clear();
    }
    if (png.isEmpty() && picture.isNull())
        return false;

    auto* data = new QMimeData;
    if (!picture.isNull())
        data->setImageData(picture);
    if (!png.isEmpty())
        data->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(data);
    return true;
}

// PaintHelpers: the font scaler and the reference-grid painter of the typesetter.
#include "PaintHelpers.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <climits>
#include <cstdint>

QFont ScaledFont(const QFont& font, int a, int b)
{
    QFont scaled(font);
    const int pixelSize = font.pixelSize();
    if (b == 0 || pixelSize <= 0)
        return scaled;
    int64_t size = int64_t(a) * pixelSize / b;
    // QFont ignores a pixel size below 1.
    if (size < 1)
        size = 1;
    if (size > INT_MAX)
        size = INT_MAX;
    scaled.setPixelSize(static_cast<int>(size));
    return scaled;
}

void DrawReferenceGrid(QPainter* painter)
{
    if (!painter)
        return;
    // Page units: twips, y up; one line every quarter inch.
    const int extent = 40000;
    const int step = 360;
    const QPen oldPen = painter->pen();

    painter->setPen(QPen(Qt::black, 3));
    for (int v = -(extent / step) * step; v <= extent; v += step) {
        painter->drawLine(v, -extent, v, extent);
        painter->drawLine(-extent, v, extent, v);
    }

    painter->setPen(QPen(Qt::blue, 30));
    painter->drawLine(0, -extent, 0, 0);
    painter->drawLine(-extent, 0, 0, 0);

    painter->setPen(QPen(Qt::red, 30));
    painter->drawLine(0, 0, 0, extent);
    painter->drawLine(0, 0, extent, 0);

    painter->setPen(oldPen);
}

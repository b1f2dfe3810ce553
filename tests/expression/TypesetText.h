// The serif test font at a pixel size, and the width its text is set at.
#pragma once

#include "MPenPosition.h"
#include "TextDrawing.h"

#include <QtGui/QFont>
#include <QtCore/QString>

inline QFont Times(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    return font;
}

inline int TextWidth(const QFont& font, const QString& text)
{
    MPenPosition pen(0, 0);
    return DrawText(nullptr, font, text, &pen, 1).Width();
}

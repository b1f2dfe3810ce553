// MScalingPixmapWidget: one picture scaled to the widget under an aspect-ratio mode, sharp at any pixel ratio.
#include "MScalingPixmapWidget.h"

#include <QtGui/QPainter>

#include <cmath>

// Shows one pixmap scaled to the widget. A new picture or mode makes the layout ask for the sizes
// again and schedules a repaint. The size hint and height-for-width work in logical pixels, while
// painting rescales the stored original in device pixels, so repeated resizing does not degrade
// it.
MScalingPixmapWidget::MScalingPixmapWidget(QWidget* parent)
    : QWidget(parent)
{
}

MScalingPixmapWidget::~MScalingPixmapWidget() = default;

QSize MScalingPixmapWidget::LogicalSize() const
{
    const double ratio = m_Pixmap.devicePixelRatio();
    if (m_Pixmap.isNull() || !(ratio > 0.0))
        return QSize(0, 0);
    return QSize(int(std::lround(m_Pixmap.width() / ratio)), int(std::lround(m_Pixmap.height() / ratio)));
}

QSize MScalingPixmapWidget::sizeHint() const
{
    return LogicalSize();
}

int MScalingPixmapWidget::heightForWidth(int width) const
{
    const QSize size = LogicalSize();
    // The height bound of 1 lets the width decide: a 200x100 picture at width 50 gives 50x25.
    return size.isEmpty() ? 0 : size.scaled(width, 1, Qt::KeepAspectRatioByExpanding).height();
}

bool MScalingPixmapWidget::hasHeightForWidth() const
{
    // When the aspect ratio is ignored any height suits any width, so the layout need not ask.
    return !m_Pixmap.isNull() && m_aspectRatioMode != Qt::IgnoreAspectRatio;
}

void MScalingPixmapWidget::setPixmap(const QPixmap& pixmap)
{
    m_Pixmap = pixmap;
    updateGeometry();
    update();
}

void MScalingPixmapWidget::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (mode == m_aspectRatioMode)
        return;
    m_aspectRatioMode = mode;
    updateGeometry();
    update();
}

void MScalingPixmapWidget::paintEvent(QPaintEvent*)
{
    const double ratio = m_Pixmap.devicePixelRatio();
    if (m_Pixmap.isNull() || !(ratio > 0.0))
        return;
    // The target is in the picture's own pixels: at ratio 2, a widget 100 wide needs 200 pixels,
    // which drawRect maps back to 100.
    const QSize target(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    const QSize scaledSize = m_Pixmap.size().scaled(target, m_aspectRatioMode);
    if (scaledSize.isEmpty())
        return;
    const QRect drawRect(0, 0, int(std::lround(scaledSize.width() / ratio)),
                         int(std::lround(scaledSize.height() / ratio)));
    QPixmap scaled = m_Pixmap.scaled(scaledSize, m_aspectRatioMode, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawPixmap(drawRect, scaled, scaled.rect());
}

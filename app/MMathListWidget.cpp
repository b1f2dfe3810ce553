// MMathListWidget: a row of typeset items with alignment, padding and a background colour.
#include "MMathListWidget.h"

#include "MPenPosition.h"
#include "PainterUtilities.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

// Keeps one MMathList and draws it as a single row inside the widget. Each setter stores its value
// and schedules a repaint; those that change the wanted size also call updateGeometry, so that the
// layout asks sizeHint again. sizeHint and paintEvent prepare their painters with the same zoom
// and measure the list afresh, so the size asked for and the size drawn agree.
MMathListWidget::MMathListWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

// Unlike the other setters this one does not compare with the old value, so each call repaints and
// lays out again.
void MMathListWidget::setList(MMathList list)
{
    m_list = list;
    update();
    updateGeometry();
}

void MMathListWidget::setAlignment(int laAlignment)
{
    if (laAlignment == m_alignment)
        return;
    m_alignment = laAlignment;
    // Alignment moves the row inside the widget but plays no part in sizeHint, so a repaint is
    // enough.
    update();
}

void MMathListWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    update();
    updateGeometry();
}

void MMathListWidget::setBackgroundColor(QRgb color)
{
    if (color == m_background)
        return;
    m_background = color;
    update();
}

QSize MMathListWidget::sizeHint() const
{
    // The pixmap only gives the painter a device to measure on; nothing is drawn on it.
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, m_zoom / 100.0);
    const MPrintExtent extent = m_list.Measure(&painter);
    CPoint size(extent.width, extent.height);
    LogicalToDeviceSize(&painter, size);
    // Padding is added after the conversion to device units, so it does not grow with the zoom: a
    // 60 by 20 list with padding 4 asks for 68 by 28.
    return QSize(size.x + 2 * m_padding, size.y + 2 * m_padding);
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(m_background));
    PreparePainter(&painter, 0, m_zoom / 100.0);
    const MPrintExtent extent = m_list.Measure(&painter);

    // The padding and the widget's rectangle are converted to page units because the measured
    // extent is in those units.
    CPoint pad(m_padding, m_padding);
    DeviceToLogicalPoint(&painter, pad);
    CRect area(0, 0, width(), height());
    DeviceToLogicalRect(&painter, area);

    // A later bit overrides an earlier one.
    int x = 0;
    if (m_alignment & 1)
        x = pad.x;
    if (m_alignment & 2)
        x = area.right - pad.x - extent.width;
    if (m_alignment & 4)
        x = (area.right - area.left - extent.width) / 2;
    // y is the list's top edge (page units grow upward, so pad.y is negative).
    int y = 0;
    if (m_alignment & 8)
        y = pad.y;
    // With a height of 500, area.bottom -2000 and pad.y -60, y is -1440; the list then ends at
    // -1940, 60 units above the widget's bottom edge.
    if (m_alignment & 0x20)
        y = extent.height + area.bottom - pad.y;
    if (m_alignment & 0x40)
        y = (area.bottom + extent.height - area.top) / 2;

    // The pen starts on the baseline, which lies one ascent below the top edge y.
    MPenPosition pen(x, y - extent.Ascent());
    m_list.print(&painter, &pen, 0);
}

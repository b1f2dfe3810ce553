// MHeadingWidget: a strip of paper showing a heading with the page's fonts and positions.
#include "MHeadingWidget.h"

#include "MHeading.h"

#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace {

// The page strip: a full page width and 2.5 inches of its top, in twips.
constexpr int kStripHeight = 3600;
// Pixels of grey left of and above the paper.
constexpr int kPaperInset = 24;

} // namespace

MHeadingWidget::MHeadingWidget(QWidget* parent)
    : QFrame(parent)
{
}

void MHeadingWidget::setHeading(MHeading* heading)
{
    if (heading == m_heading)
        return;
    m_heading = heading;
    update();
}

QSize MHeadingWidget::sizeHint() const
{
    // Converted on a scratch painter of the widget's resolution, as the page itself is drawn.
    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    CPoint size(HeadingPage().pageSize.x, kStripHeight);
    LogicalToDeviceSize(&painter, size);
    return QSize(size.x + 2 * kPaperInset, size.y);
}

QSize MHeadingWidget::minimumSizeHint() const
{
    return sizeHint();
}

void MHeadingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    QLinearGradient grey(w / 10.0, 0, w - w / 10.0, 0);
    grey.setColorAt(0, QColor(200, 200, 200));
    grey.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(rect(), grey);

    const QSize hint = sizeHint();
    const int x1 = (w - hint.width()) / 2 + kPaperInset;
    const QRect paper(QPoint(x1, kPaperInset), QPoint(hint.width() + x1 - 49, hint.height() + 23));
    painter.fillRect(paper, Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF shadow(paper);
    for (int i = 0; i < 12; ++i) {
        shadow.adjust(-1, -1, 1, 1);
        painter.setPen(QColor(100, 100, 100, (12 - i) * (12 - i) * 150 / 144));
        const qreal radius = i * 20.0 / 12.0;
        painter.drawRoundedRect(shadow, radius, radius, Qt::AbsoluteSize);
    }

    if (m_heading) {
        painter.save();
        PreparePainter(&painter, 0, 1.0);
        CPoint offset(x1, kPaperInset);
        DeviceToLogicalSize(&painter, offset);
        painter.translate(offset.x, -offset.y);
        MPenPosition pen(0, 0);
        m_heading->print(&painter, &pen, 0);
        painter.restore();
    }
    painter.end();
    // The frame goes over the picture.
    QPainter framePainter(this);
    drawFrame(&framePainter);
}

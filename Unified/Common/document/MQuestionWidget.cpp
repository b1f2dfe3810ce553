// MQuestionWidget: one question drawn at its natural size, as on the page, for the option dialogs' samples.
#include "MQuestionWidget.h"

#include "MQuestion.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MQuestionWidget::setQuestion(MQuestion* question)
{
    if (question == m_question)
        return;
    m_question = question;
    m_boundsValid = false;
    updateGeometry();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    m_boundsValid = false;
    updateGeometry();
}

CRect MQuestionWidget::Bounds() const
{
    if (!m_boundsValid) {
        // The question measures itself on an image of the image's own resolution; asked at the zoom
        // that gives the widget's resolution, its pixels are the widget's (rounded up, never clipped).
        const int imageDpi = QImage(1, 1, QImage::Format_ARGB32).logicalDpiX();
        const int zoom = int(std::ceil(double(m_zoom) * logicalDpiX() / std::max(1, imageDpi)));
        m_bounds = m_question->MeasureRenderedArea(zoom, false);
        m_boundsValid = true;
    }
    return m_bounds;
}

QSize MQuestionWidget::sizeHint() const
{
    if (!m_question)
        return QSize(0, 0);
    const CRect b = Bounds();
    return QSize(b.right - b.left + 1, b.bottom - b.top + 1);
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_question || m_zoom <= 0)
        return;
    const CRect b = Bounds();
    QPainter painter(this);
    PreparePainter(&painter, 0, m_zoom / 100.0);
    CPoint pen(-b.left, -b.top);
    DeviceToLogicalPoint(&painter, pen);
    m_question->PrintQuestion(&painter, pen, false, true, false);
}

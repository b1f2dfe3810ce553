// MQuestionWidget: one question drawn at its natural size, as on the page, for the option dialogs' samples.
#include "MQuestionWidget.h"

#include "MExpQuestion.h"
#include "MQuestion.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Below this a sample would be too small to read; it is not shrunk further.
constexpr int MinimumZoom = 10;
// Wrapping again to a width narrowed by what still stuck out; the offsets of the rows (number,
// indent, an answer beside its row) are found this way instead of being guessed.
constexpr int WrapPasses = 3;
// Narrower than this no row is wrapped: the zoom does the rest.
constexpr int32_t LeastWrapWidth = 1440;

int WidthOf(const CRect& r)
{
    return r.right - r.left + 1;
}

} // namespace

MQuestionWidget::MQuestionWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

MQuestionWidget::~MQuestionWidget() = default;

void MQuestionWidget::Invalidate()
{
    m_fitted.reset();
    m_boundsValid = false;
    updateGeometry();
}

void MQuestionWidget::setQuestion(MQuestion* question)
{
    if (question == m_question)
        return;
    m_question = question;
    Invalidate();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    Invalidate();
}

void MQuestionWidget::setAvailableWidth(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == m_availableWidth)
        return;
    m_availableWidth = pixels;
    Invalidate();
}

MQuestion* MQuestionWidget::shownQuestion() const
{
    if (!m_question)
        return nullptr;
    Bounds();
    return m_fitted ? m_fitted.get() : m_question;
}

int MQuestionWidget::shownZoom() const
{
    if (m_question)
        Bounds();
    return m_question ? m_shownZoom : m_zoom;
}

CRect MQuestionWidget::Measure(MQuestion& question, int zoom) const
{
    // The question measures itself on an image of the image's own resolution; asked at the zoom
    // that gives the widget's resolution, its pixels are the widget's (rounded up, never clipped).
    const int imageDpi = QImage(1, 1, QImage::Format_ARGB32).logicalDpiX();
    return question.MeasureRenderedArea(int(std::ceil(double(zoom) * logicalDpiX() / std::max(1, imageDpi))), false);
}

std::unique_ptr<MQuestion> MQuestionWidget::WrappedCopy(int zoom, CRect& bounds) const
{
    const auto* rows = dynamic_cast<const MExpQuestion*>(m_question);
    if (!rows)
        return nullptr;
    // Widget pixels per twip at the zoom.
    const double scale = zoom / 100.0 * logicalDpiX() / 1440.0;
    int32_t width = int32_t(m_availableWidth / scale);
    std::unique_ptr<MQuestion> best;
    for (int pass = 0; pass < WrapPasses && width >= LeastWrapWidth; ++pass) {
        // Always from the question itself: a row wrapped twice would break into short pieces.
        auto copy = std::make_unique<MExpQuestion>(*rows);
        copy->WrapRowsToWidth(width);
        const CRect b = Measure(*copy, zoom);
        const bool narrower = !best || WidthOf(b) < WidthOf(bounds);
        if (narrower) {
            best = std::move(copy);
            bounds = b;
        }
        const int overflow = WidthOf(b) - m_availableWidth;
        // A figure or a formula that cannot break keeps its width whatever the rows do.
        if (overflow <= 0 || !narrower)
            break;
        width -= int32_t(std::ceil(overflow / scale));
    }
    return best;
}

void MQuestionWidget::Fit() const
{
    int zoom = m_zoom;
    for (;;) {
        CRect b;
        std::unique_ptr<MQuestion> copy = WrappedCopy(zoom, b);
        if (!copy)
            b = Measure(*m_question, zoom);
        m_fitted = std::move(copy);
        m_bounds = b;
        m_shownZoom = zoom;
        const int width = WidthOf(b);
        if (width <= m_availableWidth || zoom <= MinimumZoom)
            return;
        // The ink shrinks with the zoom, nearly in proportion; at least one step a round.
        zoom = std::max(MinimumZoom, std::min(zoom - 1, int(std::floor(double(zoom) * m_availableWidth / width))));
    }
}

CRect MQuestionWidget::Bounds() const
{
    if (!m_boundsValid) {
        m_fitted.reset();
        m_shownZoom = m_zoom;
        m_bounds = Measure(*m_question, m_zoom);
        if (m_availableWidth > 0 && m_zoom > 0 && WidthOf(m_bounds) > m_availableWidth)
            Fit();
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
    MQuestion* shown = m_fitted ? m_fitted.get() : m_question;
    QPainter painter(this);
    PreparePainter(&painter, 0, m_shownZoom / 100.0);
    CPoint pen(-b.left, -b.top);
    DeviceToLogicalPoint(&painter, pen);
    shown->PrintQuestion(&painter, pen, false, true, false);
}

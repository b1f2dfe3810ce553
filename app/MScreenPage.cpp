// MScreenPage: one page of the on-screen worksheet, kept as a rendered image with its overlays.
#include "MScreenPage.h"

#include "MDocument.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "MScreenAssignment.h"
#include "NumberHelpers.h"
#include "PainterUtilities.h"

#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Paper codes as GetPaperSize returns them. DrawPunchHoles draws nothing for any other code.
constexpr int PaperA4 = 0;
constexpr int PaperLetter = 2;
constexpr int PaperA3 = 8;
constexpr int PaperA5 = 9;

// Converts to twips, 1440 to the inch: 12 mm becomes 680.
int MillimetresRounded(double mm)
{
    return RoundToInt(mm * 1440.0 / 25.4);
}

} // namespace

// Document and view may be null. The pixel ratio is rounded to a whole number of at least 1, so
// 1.5 counts as 2. The image stays a one-pixel placeholder until renderPage is called.
MScreenPage::MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view)
    : QWidget(view)
    , m_pageNumber(pageNumber)
    , m_document(document)
    , m_view(view)
    , m_outline()
    , m_dropIndicator()
    , m_pixelRatio(std::max(1, int(devicePixelRatioF() + 0.5)))
    , m_image(1, 1)
    , m_scratchPixmap(5, 5)
{
    m_scratch.begin(&m_scratchPixmap);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    // The size in pixels depends on the view's zoom and the document's paper, so signals from both
    // lead to a new rendering.
    if (m_view)
        connect(m_view, &MScreenAssignment::changed, this, &MScreenPage::pixelSizeChanged);
    if (m_document)
        connect(m_document, &MDocument::paperChanged, this, &MScreenPage::pixelSizeChanged);
}

MScreenPage::~MScreenPage()
{
    // The painter must let go of the pixmap before the members are destroyed.
    m_scratch.end();
}

double MScreenPage::Zoom() const
{
    return (m_view ? m_view->zoom() : 100) / 100.0;
}

// Sets the transform anew on each call because the zoom may have changed. It leaves out the pixel
// ratio, so conversions give widget pixels, not pixels of m_image.
QPainter* MScreenPage::Scratch() const
{
    PreparePainter(&m_scratch, 0, Zoom());
    return &m_scratch;
}

QSize MScreenPage::sizeHint() const
{
    if (!m_document)
        return QSize(0, 0);
    CPoint size = m_document->GetPageSize();
    LogicalToDeviceSize(Scratch(), size);
    return QSize(size.x + 2 * ShadowBand, size.y + 2 * ShadowBand);
}

// The shadow band lies outside the page, so it comes off before the conversion; pageToPixelPoint
// adds it after converting.
CPoint MScreenPage::pixelToPagePoint(int x, int y) const
{
    CPoint point(x - ShadowBand, y - ShadowBand);
    DeviceToLogicalPoint(Scratch(), point);
    return point;
}

CPoint MScreenPage::pageToPixelPoint(int x, int y) const
{
    CPoint point(x, y);
    LogicalToDevicePoint(Scratch(), point);
    return CPoint(point.x + ShadowBand, point.y + ShadowBand);
}

void MScreenPage::renderPage()
{
    ++m_renderCount;
    const QSize hint = sizeHint();
    // At least one pixel each way: without a document the hint is 0 by 0, and a painter cannot
    // work on a null pixmap.
    const QSize size(std::max(1, hint.width() * m_pixelRatio), std::max(1, hint.height() * m_pixelRatio));
    if (m_image.size() != size)
        m_image = QPixmap(size);
    // The pixmap is reused while its size stays the same, so the previous rendering must be wiped
    // before the translucent shadow goes on.
    m_image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&m_image);

    // Paper, then a shadow fading outward from alpha 150 at its edge.
    const int band = ShadowBand * m_pixelRatio;
    // QRect includes both corner points, hence the -1: width 100 with a band of 10 gives 10 to 89,
    // which is 80 pixels.
    QRect paper(QPoint(band, band), QPoint(size.width() - band - 1, size.height() - band - 1));
    painter.fillRect(paper, Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRect ring = paper;
    for (int i = 0; i < band; ++i) {
        ring.adjust(-1, -1, 1, 1);
        // Fades with the square of the distance: for a band of 10, alpha is 150 at i = 0, 37 at i
        // = 5 and 1 at i = 9. Multiplying first keeps the integer division from cutting it to 0.
        const int alpha = (band - i) * (band - i) * 150 / (band * band);
        painter.setPen(QColor(100, 100, 100, alpha));
        const double radius = i * 20.0 / 12.0;
        painter.drawRoundedRect(ring, radius, radius, Qt::AbsoluteSize);
    }
    if (!m_document)
        return;

    // From here on the painter works in page units, scaled up by the pixel ratio to match the
    // image.
    PreparePainter(&painter, 0, Zoom() * m_pixelRatio);
    CPoint shift(band, band);
    DeviceToLogicalSize(&painter, shift);
    // Moves the origin to the paper's top left corner. Page y grows upward, so moving down takes a
    // negative y.
    painter.translate(shift.x, -shift.y);

    // The highlight stops 30 page units above the question's bottom edge.
    if (m_view) {
        for (MQuestion* question : m_view->selectedQuestions()) {
            if (!m_view->holdsQuestion(question))
                continue;
            const MHitRecord& hit = question->GetHitRecord();
            if (hit.page != m_pageNumber)
                continue;
            const CRect r = hit.GetRect();
            painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1 + 30)),
                             QColor(255, 242, 0));
        }
    }

    if (MPreferences::Current()->m_showPunchHoles)
        DrawPunchHoles(&painter);

    if (!m_outline.isNull()) {
        painter.save();
        painter.setPen(QPen(QBrush(Qt::blue), 5.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_outline);
        painter.restore();
    }

    if (!m_dropIndicator.isNull()) {
        painter.save();
        painter.setPen(QPen(QBrush(Qt::blue), 35, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const int left = m_dropIndicator.left();
        const int top = m_dropIndicator.top();
        const int right = m_dropIndicator.right();
        const int bottom = m_dropIndicator.bottom();
        // The upright arm of the corner mark is at most 500 units and no longer than the target is
        // tall: a height of 300 gives 300. Since y grows upward, top - bottom is positive.
        const int c = std::min(top - bottom, 500);
        QPainterPath path;
        // The source lands before a target with a lower number, after one with a higher number.
        if (m_dropQuestionNumber < m_dragQuestionNumber) {
            path.moveTo(left + 500, top);
            path.lineTo(left, top);
            path.lineTo(left, top - c);
        } else {
            path.moveTo(right - 500, bottom);
            path.lineTo(right, bottom);
            path.lineTo(right, bottom + c);
        }
        painter.drawPath(path);
        painter.restore();
    }

    // Comes last so that the questions are drawn over the highlight, holes and marks instead of
    // being hidden by them.
    m_document->PaintScreenPage(&painter, m_pageNumber);
    painter.end();
}

// Expects the painter in page units with the origin at the paper's top left corner, as renderPage
// leaves it.
void MScreenPage::DrawPunchHoles(QPainter* painter) const
{
    const int code = m_document->GetPaperSize();
    const bool landscape = m_document->GetOrientation() == 1;
    const CPoint pageSize = m_document->GetPageSize();
    // The length of the edge the holes run along; they are placed symmetrically about its middle.
    const int s = landscape ? pageSize.x : pageSize.y;
    QList<QPoint> centres;
    int radius = 0;
    if (code == PaperA4 || code == PaperA5 || code == PaperA3) {
        const int x = MillimetresRounded(12);
        const int near = MillimetresRounded(40);
        centres << QPoint(x, -s / 2 + near) << QPoint(x, -s / 2 - near);
        // A3 keeps only the inner pair, 40 mm either side of the middle.
        if (code != PaperA3) {
            const int far = MillimetresRounded(120);
            centres << QPoint(x, -s / 2 + far) << QPoint(x, -s / 2 - far);
        }
        radius = MillimetresRounded(3);
    } else if (code == PaperLetter) {
        // Three holes half an inch in: on an 11 inch edge they sit at 1.25, 5.5 and 9.75 inches.
        const int x = RoundToInt(0.5 * 1440);
        const int apart = RoundToInt(4.25 * 1440);
        centres << QPoint(x, -s / 2) << QPoint(x, -s / 2 + apart) << QPoint(x, -s / 2 - apart);
        radius = RoundToInt(0.15625 * 1440);
    } else {
        return;
    }
    // In landscape the holes run along the top edge.
    if (landscape) {
        // Swaps the axes: (720, -7920) becomes (7920, -720), half an inch below the top edge.
        for (QPoint& c : centres)
            c = QPoint(-c.y(), -c.x());
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(180, 180, 180));
    for (const QPoint& c : centres)
        painter->drawEllipse(c, radius, radius);

    // One image pixel in page units. The difference cancels the painter's shift, and the minimum
    // of 1 keeps the rings shrinking at high zoom.
    const int pixel = std::max(1, DeviceToLogicalX(painter, 1) - DeviceToLogicalX(painter, 0));
    const int h = ShadowBand * m_pixelRatio;
    painter->setBrush(Qt::NoBrush);
    int ring = radius;
    for (int g = -h; g <= -1; ++g) {
        ring -= pixel;
        // Small holes run out of radius before the shading does.
        if (ring <= 0)
            break;
        // Darkest at the rim, falling with the cube: for h = 10, alpha is 150, then 18 at g = -5
        // and 0 at g = -1.
        const int alpha = std::abs(g * g * g) * 150 / (h * h * h);
        painter->setPen(QPen(QBrush(QColor(100, 100, 100, alpha)), pixel, Qt::SolidLine, Qt::SquareCap,
                             Qt::BevelJoin));
        for (const QPoint& c : centres)
            painter->drawEllipse(c, ring, ring);
    }
    painter->restore();
}

// Only copies the stored image, so a change of state shows after renderPage and update. Dividing
// by the pixel ratio fits a 1600 pixel image at ratio 2 into 800 widget pixels.
void MScreenPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, m_image.width() / m_pixelRatio, m_image.height() / m_pixelRatio), m_image,
                       m_image.rect());
}

void MScreenPage::setOutlineRect(const QRect& rect)
{
    // Spares a full rendering when the same rectangle is set again.
    if (rect == m_outline)
        return;
    m_outline = rect;
    renderPage();
    update();
}

void MScreenPage::setDragDropIndicator(const QRect& rect, int dropQuestionNumber, int dragQuestionNumber)
{
    if (rect == m_dropIndicator)
        return;
    // Both numbers must be stored before renderPage, which compares them to choose the corner to
    // mark.
    m_dropQuestionNumber = dropQuestionNumber;
    m_dragQuestionNumber = dragQuestionNumber;
    m_dropIndicator = rect;
    renderPage();
    update();
}

// Without refresh the old outline stays in the image until the next renderPage, which suits a
// caller about to render anyway.
void MScreenPage::clearOutlineRect(bool refresh)
{
    if (m_outline.isNull())
        return;
    m_outline = QRect();
    if (refresh) {
        renderPage();
        update();
    }
}

void MScreenPage::clearDragDropIndicatorRect(bool refresh)
{
    if (m_dropIndicator.isNull())
        return;
    m_dropIndicator = QRect();
    if (refresh) {
        renderPage();
        update();
    }
}

void MScreenPage::pixelSizeChanged()
{
    if (!m_outline.isNull()) {
        m_outline = QRect();
        renderPage();
        update();
    }
    renderPage();
    // The layout asks for the new sizeHint only after this, and with a fixed size policy that hint
    // is the page's size.
    updateGeometry();
}

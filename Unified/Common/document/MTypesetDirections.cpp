// MTypesetDirections: an option dialog's directions line shown typeset while it is not being edited.
#include "MTypesetDirections.h"

#include "CString.h"
#include "PainterUtilities.h"

#include <QtCore/QEvent>
#include <QtGui/QFontInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The weight the directions print in.
constexpr int32_t DirectionsWeight = 700;
constexpr double DirectionsPoints = 12.0;
// Lines are filled a little short of the width, as the page fills them short of its own.
constexpr double WrapShare = 0.97;

} // namespace

MTypesetDirections::MTypesetDirections(QLineEdit* line)
    : QWidget(line)
    , m_line(line)
    , m_lineHeight(line->sizeHint().height())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    line->installEventFilter(this);
    connect(line, &QLineEdit::textChanged, this, &MTypesetDirections::Refresh);
    Refresh();
}

void MTypesetDirections::setBackground(const QColor& colour)
{
    m_background = colour;
    update();
}

double MTypesetDirections::zoom() const
{
    const double points = QFontInfo(m_line->font()).pointSizeF();
    return points > 0 ? points / DirectionsPoints : 1.0;
}

int MTypesetDirections::Padding() const
{
    return m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_line) + 2;
}

void MTypesetDirections::Refresh()
{
    const double z = zoom();
    const int dpi = std::max(1, m_line->logicalDpiX());
    // Twips per pixel of the line at the zoom.
    const double twips = 1440.0 / (dpi * z);
    const int inner = std::max(1, m_line->width() - 2 * Padding());
    // Measured as the line draws: glyphs at a small size are not a scaled copy of the page's.
    QImage scratch(5, 5, QImage::Format_ARGB32);
    scratch.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    scratch.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, z);
    // The lines are filled in the regular weight at the page's size, as on the page, and made bold after:
    // narrower again, in proportion, by what the bold glyphs and the small size add.
    const int32_t room = int32_t(inner * twips);
    int32_t width = int32_t(room * WrapShare);
    for (int pass = 0; pass < 5; ++pass) {
        m_list.SetMarkup(CString(m_line->text()), width, &painter);
        const int32_t regular = m_list.Measure(&painter).Width();
        m_list.SetFontWeight(DirectionsWeight);
        // The lines keep the extents they had in the regular weight until told.
        m_list.InvalidateLayout(true);
        const int32_t bold = m_list.Measure(&painter).Width();
        if (bold <= room || regular <= 0)
            break;
        width = std::min(width - 1, int32_t(double(room) * regular / bold));
    }
    const int height = int(std::ceil(m_list.Measure(&painter).Height() / twips)) + 2 * Padding();
    painter.end();
    const int wanted = std::max(m_lineHeight, height);
    if (m_line->height() != wanted || m_line->minimumHeight() != wanted)
        m_line->setFixedHeight(wanted);
    Place();
    update();
}

void MTypesetDirections::Place()
{
    const int frame = m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_line);
    setGeometry(m_line->rect().adjusted(frame, frame, -frame, -frame));
    setVisible(!m_line->hasFocus());
}

bool MTypesetDirections::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_line) {
        switch (event->type()) {
        case QEvent::Resize:
            if (static_cast<QResizeEvent*>(event)->size().width() != static_cast<QResizeEvent*>(event)->oldSize().width())
                Refresh();
            else
                Place();
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            Place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MTypesetDirections::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.isValid() ? m_background : m_line->palette().color(QPalette::Base));
    PreparePainter(&painter, 0, zoom());
    const MPrintExtent extent = m_list.Measure(&painter);
    const int frame = m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_line);
    // Centred in height, the beginning at the left: y is the list's top edge, page units growing upward.
    CPoint pen(Padding() - frame, 0);
    DeviceToLogicalPoint(&painter, pen);
    CRect area(0, 0, width(), height());
    DeviceToLogicalRect(&painter, area);
    const int top = std::min(0, (area.bottom + extent.Height()) / 2);
    MPenPosition at(pen.x, top - extent.Ascent());
    m_list.print(&painter, &at, 0);
}

// MPresentationViewWidget: one question of the presentation view, drawn large on white.
#include "MPresentationViewWidget.h"

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPenPosition.h"
#include "MQuestion.h"
#include "PainterUtilities.h"

#include <QtGui/QPainter>

namespace {
// Twips: the writing lines' pitch and the room kept between blocks.
constexpr int32_t kPresentationLinePitch = 650;
constexpr int32_t kPresentationDirectionsGap = 500;
}

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent)
    : QWidget(parent)
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void MPresentationViewWidget::setQuestion(MQuestion* question)
{
    if (question == m_question)
        return;
    m_question = question;
    update();
}

void MPresentationViewWidget::setPrintNumber(bool show)
{
    if (show == m_showNumber)
        return;
    m_showNumber = show;
    update();
}

void MPresentationViewWidget::setDirections(const CString& directions)
{
    if (directions == m_directions)
        return;
    m_directions = directions;
    update();
}

void MPresentationViewWidget::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    update();
}

void MPresentationViewWidget::showLines(bool show)
{
    if (show == m_showLines)
        return;
    m_showLines = show;
    update();
}

void MPresentationViewWidget::showAnswers(bool show)
{
    if (show == m_showAnswers)
        return;
    m_showAnswers = show;
    update();
}

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    if (!m_question)
        return;
    QPainter painter(this);
    PreparePainter(&painter, 0, m_zoom / 100.0);
    CPoint size(width(), height());
    DeviceToLogicalSize(&painter, size);
    const int32_t W = size.x;
    const int32_t H = size.y;

    // Depths below the widget's top, in twips; page y grows upward, so a depth d is drawn at y = -d.
    int32_t D = 0;
    if (!m_directions.IsEmpty()) {
        MMathList directions;
        directions.SetMarkup(m_directions, W, &painter);
        const MPrintExtent extent = directions.Measure(&painter);
        MPenPosition pen(0, -extent.Ascent());
        directions.print(&painter, &pen, 0);
        D = extent.height + kPresentationDirectionsGap;
    }

    // The question's own flag follows this widget; the view puts the worksheet's back when it closes.
    m_question->SetAnswersShown(m_showAnswers);
    m_question->InvalidateLayout();
    bool compactChoices = true;
    if (auto* exp = dynamic_cast<MExpQuestion*>(m_question))
        compactChoices = exp->ChoicesFitWidth(8000);
    const CPoint extent = m_question->PrintQuestion(&painter, CPoint(25, -D), false, m_showNumber, compactChoices);
    if (!m_showLines)
        return;

    const QPen previous = painter.pen();
    painter.setPen(QPen(Qt::blue, 4));
    const int32_t w = extent.x;
    const int32_t h = extent.y;
    const int32_t first = D + h - m_question->GetSpaceAfter() + 410;
    for (int32_t depth = first; depth <= H; depth += kPresentationLinePitch)
        painter.drawLine(0, -depth, W, -depth);
    // A tall question leaves room to its right for lines above the first full-width one.
    if (h + 360 > 1950 && W - w > 1950) {
        for (int32_t j = 1; first - 660 * j > D + kPresentationLinePitch; ++j) {
            const int32_t depth = first - kPresentationLinePitch * j;
            painter.drawLine(w, -depth, W, -depth);
        }
    }
    painter.setPen(previous);
}

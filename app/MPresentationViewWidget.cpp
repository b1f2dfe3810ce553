// MPresentationViewWidget: one question of the presentation view, drawn large on white.
#include "MPresentationViewWidget.h"

#include "InkItem.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPenPosition.h"
#include "MQuestion.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

namespace {
// Twips: the writing lines' pitch and the room kept between blocks.
constexpr int32_t kPresentationLinePitch = 650;
constexpr int32_t kPresentationDirectionsGap = 500;
// Twips: where the question starts, and the room its ink keeps from the lines beside it and from the
// edges of a widget it is drawn smaller for.
constexpr int32_t kPresentationQuestionX = 25;
constexpr int32_t kPresentationInkClearance = 576;
constexpr int32_t kPresentationFitMargin = 60;
// A pane too small for any question still gets a drawing the painter can map.
constexpr double kPresentationSmallestZoom = 0.05;
// Pixels: the tallest picture a question's ink is measured on.
constexpr int kPresentationTallestInk = 20000;

// The right edge and the lowest point of the question's ink, in twips from its pen.
struct QuestionInk
{
    int32_t right = 0;
    int32_t depth = 0;
};

// The question's ink with its choices and a revealed answer: the block's own extent leaves out choices
// laid side by side and an answer that runs past its space after. Drawn at 100 % on a white picture that
// reaches an inch below the block, made taller until its last inch is white (no gap inside a question's
// ink is as tall).
QuestionInk MeasureInk(MQuestion* question, bool showNumber, bool compactChoices)
{
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter measuring(&scratch);
    PreparePainter(&measuring, 0, 1.0);
    CPoint pixels = question->PrintQuestion(&measuring, CPoint(0, 0), true, showNumber, compactChoices);
    // Choices may reach across the whole usable page width whatever the block's width.
    pixels.x = std::max<int32_t>(pixels.x, MDocument::Current()->GetUsableSize().x) + 1440;
    pixels.y = std::max<int32_t>(pixels.y, 0);
    LogicalToDeviceSize(&measuring, pixels);
    CPoint inch(1440, 1440);
    LogicalToDeviceSize(&measuring, inch);
    measuring.end();
    const int m = 8;
    const int white = std::max(1, inch.y);
    int below = white;
    QuestionInk ink;
    for (int tries = 0; tries < 4; ++tries) {
        QImage image(std::max(1, pixels.x) + 2 * m, std::max(1, pixels.y) + below + 2 * m, QImage::Format_ARGB32);
        if (image.isNull())
            return ink;
        image.fill(qRgb(255, 255, 255));
        QPainter painter(&image);
        PreparePainter(&painter, 0, 1.0);
        CPoint origin(m, m);
        DeviceToLogicalPoint(&painter, origin);
        question->PrintQuestion(&painter, origin, false, showNumber, compactChoices);
        int top = 0, bottom = 0, left = 0, right = 0;
        if (MeasureImageMargins(image, top, bottom, left, right, qRgb(255, 255, 255)))
            return ink;
        CPoint inked(image.width() - right - m, image.height() - bottom - m);
        DeviceToLogicalSize(&painter, inked);
        ink.right = std::max<int32_t>(0, inked.x);
        ink.depth = std::max<int32_t>(0, inked.y);
        // A picture of many pages' height is not made taller: what it holds is all that is measured.
        if (bottom >= white || image.height() > kPresentationTallestInk)
            break;
        below = 2 * below + pixels.y;
    }
    return ink;
}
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
    draw(&painter, size());
}

void MPresentationViewWidget::draw(QPainter* painter, const QSize& area)
{
    if (!m_question)
        return;
    // The question's own flag follows this widget; the view puts the worksheet's back when it closes.
    m_question->SetAnswersShown(m_showAnswers);
    m_question->InvalidateLayout();
    bool compactChoices = true;
    if (auto* exp = dynamic_cast<MExpQuestion*>(m_question))
        compactChoices = exp->ChoicesFitWidth(8000);
    const QuestionInk ink = MeasureInk(m_question, m_showNumber, compactChoices);

    // Depths below the widget's top, in twips; page y grows upward, so a depth d is drawn at y = -d.
    // A question that does not fit the widget at its zoom is drawn smaller, so that it is seen whole.
    double zoom = m_zoom / 100.0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t D = 0;
    MMathList directions;
    MPrintExtent directionsExtent;
    CPoint extent;
    for (int pass = 0; pass < 2; ++pass) {
        PreparePainter(painter, 0, zoom);
        CPoint size(area.width(), area.height());
        DeviceToLogicalSize(painter, size);
        W = size.x;
        H = size.y;
        D = 0;
        if (!m_directions.IsEmpty()) {
            directions = MMathList();
            directions.SetMarkup(m_directions, W, painter);
            directionsExtent = directions.Measure(painter);
            D = directionsExtent.height + kPresentationDirectionsGap;
        }
        extent = m_question->PrintQuestion(painter, CPoint(kPresentationQuestionX, -D), true, m_showNumber,
                                           compactChoices);
        if (pass > 0 || W <= 0 || H <= 0)
            break;
        const double needW = double(kPresentationQuestionX) + ink.right + kPresentationFitMargin;
        const double needH = double(D) + std::max(extent.y - m_question->GetSpaceAfter(), ink.depth)
                             + kPresentationFitMargin;
        const double k = std::min(needW > W ? W / needW : 1.0, needH > H ? H / needH : 1.0);
        if (k >= 1.0 || k <= 0.0)
            break;
        zoom = std::max(zoom * k, kPresentationSmallestZoom);
    }

    if (!m_directions.IsEmpty()) {
        MPenPosition pen(0, -directionsExtent.Ascent());
        directions.print(painter, &pen, 0);
    }
    extent = m_question->PrintQuestion(painter, CPoint(kPresentationQuestionX, -D), false, m_showNumber,
                                       compactChoices);
    if (!m_showLines)
        return;

    const QPen previous = painter->pen();
    painter->setPen(QPen(Qt::blue, 4));
    const auto line = [painter](int32_t x, int32_t depth, int32_t right) {
        InkItemScope item(painter, "writing line");
        painter->drawLine(x, -depth, right, -depth);
    };
    // The first line keeps below the block's rows and below a revealed answer in its space after.
    const int32_t h = extent.y;
    const int32_t first = D + std::max(h - m_question->GetSpaceAfter(), ink.depth) + 410;
    for (int32_t depth = first; depth <= H; depth += kPresentationLinePitch)
        line(0, depth, W);
    // A tall question leaves room to its right for lines above the first full-width one, clear of its ink.
    // Choices are its last rows, and the lines start below them: choices side by side reach past the
    // block's own width, so a line beside them would run through the widest.
    const int32_t w = std::max<int32_t>(extent.x, kPresentationQuestionX + ink.right + kPresentationInkClearance);
    const bool choices = m_question->GetFormat() == QuestionMultipleChoice;
    if (!choices && h + 360 > 1950 && W - w > 1950) {
        for (int32_t j = 1; first - 660 * j > D + kPresentationLinePitch; ++j)
            line(w, first - kPresentationLinePitch * j, W);
    }
    painter->setPen(previous);
}

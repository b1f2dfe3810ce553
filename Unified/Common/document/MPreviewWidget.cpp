// MPreviewWidget: the white column of sample questions in an option dialog.
#include "MPreviewWidget.h"

#include "MQuestionWidget.h"

#include <QtCore/QEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

// Stacks question widgets in a white column and keeps them no wider than the room on screen.
// Widgets are added to a list whose positions serve as slot numbers for setQuestion. FitQuestions
// hands one width to the whole list after a widget is added, after a viewport is chosen and when
// the event filter sees that viewport resize.
MPreviewWidget::MPreviewWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(10, 10, 10, 10);
    QPalette white = palette();
    white.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::white));
    setPalette(white);
    setAutoFillBackground(true);
}

void MPreviewWidget::addWidget(MQuestionWidget* widget)
{
    if (!widget || m_widgets.contains(widget))
        return;
    m_widgets.append(widget);
    m_layout->addWidget(widget);
    FitQuestions();
}

void MPreviewWidget::fitWidthTo(QWidget* viewport)
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = viewport;
    if (viewport)
        viewport->installEventFilter(this);
    FitQuestions();
}

bool MPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        FitQuestions();
    return QWidget::eventFilter(watched, event);
}

void MPreviewWidget::FitQuestions()
{
    // The viewport, not the preview itself: the preview is as wide as its widest question.
    const QMargins margins = m_layout->contentsMargins();
    // A viewport 400 wide with margins of 10 on both sides gives 380. The floor of 1 keeps a very
    // narrow viewport apart from 0, the value passed when there is no viewport.
    const int width = m_viewport ? std::max(1, m_viewport->width() - margins.left() - margins.right()) : 0;
    for (MQuestionWidget* widget : m_widgets)
        widget->setAvailableWidth(width);
}

void MPreviewWidget::setQuestion(int index, MQuestion* question)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    m_widgets.at(index)->setQuestion(question);
}

// MPreviewWidget: the white column of sample questions in an option dialog.
#include "MPreviewWidget.h"

#include "MQuestionWidget.h"

#include <QtGui/QPalette>
#include <QtWidgets/QVBoxLayout>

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
}

void MPreviewWidget::setQuestion(int index, MQuestion* question)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    m_widgets.at(index)->setQuestion(question);
}

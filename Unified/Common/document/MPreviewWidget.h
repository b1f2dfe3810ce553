// MPreviewWidget: the white column of sample questions in an option dialog.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class MQuestion;
class MQuestionWidget;
class QVBoxLayout;

class MPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPreviewWidget(QWidget* parent = nullptr);

    QVBoxLayout* layout() const { return m_layout; }
    const QList<MQuestionWidget*>& questionWidgets() const { return m_widgets; }

public slots:
    // Once only; the layout takes the widget.
    void addWidget(MQuestionWidget* widget);
    // Not owned; an index outside the list is ignored.
    void setQuestion(int index, MQuestion* question);

private:
    QVBoxLayout* m_layout;
    QList<MQuestionWidget*> m_widgets;
};

// MPreviewWidget: the white column of sample questions in an option dialog.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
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
    // The questions keep to the width of that widget (the scroll area's viewport), less the margins,
    // whenever it changes; the preview never needs scrolling sideways.
    void fitWidthTo(QWidget* viewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Once only; the layout takes the widget.
    void addWidget(MQuestionWidget* widget);
    // Not owned; an index outside the list is ignored.
    void setQuestion(int index, MQuestion* question);

private:
    void FitQuestions();

    QVBoxLayout* m_layout;
    QList<MQuestionWidget*> m_widgets;
    QPointer<QWidget> m_viewport;
};

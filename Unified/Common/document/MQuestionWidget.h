// MQuestionWidget: one question drawn at its natural size, as on the page, for the option dialogs' samples.
#pragma once

#include "CRect.h"

#include <QtWidgets/QWidget>

class MQuestion;

class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;

public slots:
    // Not owned; null shows nothing. Neither setter repaints: the caller repaints once it has set all.
    void setQuestion(MQuestion* question);
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Measuring draws the question twice, so the result is kept until the question or zoom changes.
    CRect Bounds() const;

    int m_zoom = 100;
    MQuestion* m_question = nullptr;
    mutable CRect m_bounds;
    mutable bool m_boundsValid = false;
};

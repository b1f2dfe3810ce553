// MQuestionWidget: one question drawn at its natural size, as on the page, for the option dialogs' samples.
#pragma once

#include "CRect.h"

#include <QtWidgets/QWidget>

#include <memory>

class MQuestion;

// Given a width to keep to, a question wider than that is shown as a copy whose rows wrap to it, and
// what still does not fit (a figure, one long formula) is shown at a smaller zoom: nothing is cut.
class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);
    ~MQuestionWidget() override;

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // Pixels; 0 leaves the question at its natural size.
    int availableWidth() const { return m_availableWidth; }
    // What is drawn and at which zoom: the question itself, or its copy fitted to the width.
    MQuestion* shownQuestion() const;
    int shownZoom() const;

    QSize sizeHint() const override;

public slots:
    // Not owned; null shows nothing. Neither setter repaints: the caller repaints once it has set all.
    void setQuestion(MQuestion* question);
    void setZoom(int zoom);
    void setAvailableWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Measuring draws the question twice, so the result is kept until the question, the zoom or the
    // width changes.
    CRect Bounds() const;
    CRect Measure(MQuestion& question, int zoom) const;
    // The copy wrapped to the width at that zoom and its bounds; null when the question has no rows to wrap.
    std::unique_ptr<MQuestion> WrappedCopy(int zoom, CRect& bounds) const;
    void Fit() const;
    void Invalidate();

    int m_zoom = 100;
    MQuestion* m_question = nullptr;
    int m_availableWidth = 0;
    mutable std::unique_ptr<MQuestion> m_fitted;
    mutable int m_shownZoom = 100;
    mutable CRect m_bounds;
    mutable bool m_boundsValid = false;
};

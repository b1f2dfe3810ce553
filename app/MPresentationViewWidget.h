// MPresentationViewWidget: one question of the presentation view, drawn large on white.
#pragma once

#include "CString.h"

#include <QtWidgets/QWidget>

class MQuestion;

// Draws the question it is given (not owned) at its zoom, with the set's directions above it and, on
// request, blue writing lines below and beside it; a question that does not fit is drawn smaller, whole.
// Each setter repaints only on a change.
class MPresentationViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    bool printsNumber() const { return m_showNumber; }
    const CString& directions() const { return m_directions; }
    bool showsLines() const { return m_showLines; }
    bool showsAnswers() const { return m_showAnswers; }
    // What the widget shows, drawn on any painter for an area of that size in its device's units.
    void draw(QPainter* painter, const QSize& area);

public slots:
    void setQuestion(MQuestion* question);
    void setPrintNumber(bool show);
    void setDirections(const CString& directions);
    void setZoom(int percent);
    void showLines(bool show);
    void showAnswers(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MQuestion* m_question = nullptr;
    int m_zoom = 100;
    bool m_showNumber = true;
    CString m_directions;
    bool m_showLines = false;
    bool m_showAnswers = false;
};

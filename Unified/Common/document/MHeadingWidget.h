// MHeadingWidget: a strip of paper showing a heading with the page's fonts and positions.
#pragma once

#include <QtWidgets/QFrame>

class MHeading;

// Draws on a page-unit painter (twips, y up) at the screen's own scale, over the worksheet view's grey.
class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MHeadingWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Not owned; null shows the empty paper.
    void setHeading(MHeading* heading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_heading = nullptr;
};

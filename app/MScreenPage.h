// MScreenPage: one page of the on-screen worksheet, kept as a rendered image with its overlays.
#pragma once

#include "CPoint.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class MDocument;
class MScreenAssignment;

// The paper sits 12 pixels in from the left and top edges; the band around it holds the shadow.
// Overlay rectangles are page units (twips, y up); a null QRect means none.
class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view);
    ~MScreenPage() override;

    QSize sizeHint() const override;

    int pageNumber() const { return m_pageNumber; }
    QRect outlineRect() const { return m_outline; }
    QRect dragDropIndicatorRect() const { return m_dropIndicator; }
    const QPixmap& pageImage() const { return m_image; }
    // How often the page was rendered, so callers can tell a cached paint from a new one.
    int renderCount() const { return m_renderCount; }

    CPoint pixelToPagePoint(int x, int y) const;
    CPoint pageToPixelPoint(int x, int y) const;

    // The band between the widget's edge and the paper, in widget pixels.
    static constexpr int ShadowBand = 12;

public slots:
    // Zoom or paper changed: the outline goes, the size hint and image follow.
    void pixelSizeChanged();
    void setOutlineRect(const QRect& rect);
    void setDragDropIndicator(const QRect& rect, int dropQuestionNumber, int dragQuestionNumber);
    void clearOutlineRect(bool refresh = true);
    void clearDragDropIndicatorRect(bool refresh = true);
    // Draws the image again; the caller follows with update().
    void renderPage();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double Zoom() const;
    // The scratch painter set up at the view's zoom, for conversions.
    QPainter* Scratch() const;
    void DrawPunchHoles(QPainter* painter) const;

    int m_pageNumber;
    MDocument* m_document;
    MScreenAssignment* m_view;
    QRect m_outline;
    QRect m_dropIndicator;
    int m_pixelRatio;
    int m_dragQuestionNumber = 0;
    int m_dropQuestionNumber = 0;
    QPixmap m_image;
    QPixmap m_scratchPixmap;
    mutable QPainter m_scratch;
    int m_renderCount = 0;
};

// MPrintableWidget: any typeset object centred in a widget, with optional panning, wheel zoom, extent boxes and grid.
#pragma once

#include "MMathList.h"
#include "MNumber.h"
#include "MTerm.h"

#include <QtWidgets/QWidget>

class MGeometryElement;
class MPrintable;
class QPainter;

// Shows its own number, term, math list or geometry element (owned), or an object the caller keeps.
// The pan offset is in page units (y up).
class MPrintableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    ~MPrintableWidget() override;

    QSize sizeHint() const override;
    // Draws the object centred on the painter's device; the content size in pixels.
    QSize printOnPainter(QPainter* painter, bool applyOffset);

    MPrintable* shownObject() const { return m_object; }
    int zoom() const { return m_zoom; }
    QPoint offset() const { return QPoint(m_offsetX, m_offsetY); }
    bool drawsBoundingBox() const { return m_drawBoundingBox; }
    bool drawsGrid() const { return m_drawGrid; }
    int margin() const { return m_margin; }
    // Pixels added around the content in the size hint.
    void setMargin(int margin);

public slots:
    void setNumber(MNumber num);
    void setTerm(MTerm term);
    void setZoom(int zoom = 100);
    void setDrawBoundingBox(bool bDraw = true);
    void setDrawGrid(bool bDraw = true);
    void setMathList(MMathList list);
    void setGeometryElement(MGeometryElement* pElement);
    void setObject(MPrintable* pPrintable);
    bool isUserDragEnabled() const { return m_userDrag; }
    bool isUserDragZoom() const { return m_userZoom; }
    bool isUserBoundingBox() const { return m_userBoundingBox; }
    void enableUserDrag(bool b = true) { m_userDrag = b; }
    void enableUserZoom(bool b = true) { m_userZoom = b; }
    void enableUserBoundingBox(bool b = true) { m_userBoundingBox = b; }
    bool copyToClipboard();

signals:
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool draw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Show(MPrintable* object);
    void UpdateContentSize();
    void PanTo(const QPoint& mouse);

    MPrintable* m_object;
    int m_screenResolution = 96;
    MNumber m_number;
    MTerm m_term;
    MGeometryElement* m_geometryElement = nullptr;
    MMathList m_mathList;
    bool m_userDrag = false;
    bool m_userZoom = false;
    bool m_userBoundingBox = false;
    int m_contentWidth = 50;
    int m_contentHeight = 50;
    int m_margin = 50;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_zoom = 100;
    bool m_drawBoundingBox = false;
    bool m_drawGrid = false;
    int m_dragStartX = 0;
    int m_dragStartY = 0;
    int m_dragStartOffsetX = 0;
    int m_dragStartOffsetY = 0;
    bool m_dragging = false;
};

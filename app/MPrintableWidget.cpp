// MPrintableWidget: any typeset object centred in a widget, with optional panning, wheel zoom, extent boxes and grid.
#include "MPrintableWidget.h"

#include "MGeometryElement.h"
#include "MPenPosition.h"
#include "MPrintable.h"
#include "PaintHelpers.h"
#include "PainterUtilities.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>
#include <cmath>

// Measures and draws one typeset object centred in the widget. The object is one of the widget's
// own members or something the caller lends, and m_object points at whichever was set last. The
// setters go through Show, which measures the object for the size hint and asks for a repaint.
// Painting and measuring share printOnPainter, so the two cannot drift apart. Mouse drags change
// the pan offset and the wheel changes the zoom, each only when enabled, and both feed the next
// paint.
MPrintableWidget::MPrintableWidget(QWidget* parent)
    : QWidget(parent)
    , m_object(&m_mathList)
{
    // Runs in the body because measuring prints m_mathList, which must be constructed by then; the
    // initializer list only takes its address.
    UpdateContentSize();
}

MPrintableWidget::~MPrintableWidget()
{
    // A widget destroyed in the middle of a drag still holds the mouse grab.
    if (m_dragging)
        releaseMouse();
    delete m_geometryElement;
}

// ---- What is shown

void MPrintableWidget::Show(MPrintable* object)
{
    m_object = object;
    UpdateContentSize();
    update();
}

void MPrintableWidget::setNumber(MNumber num)
{
    // The value is kept in a member so that m_object points at something that lives as long as the
    // widget.
    m_number = num;
    Show(&m_number);
}

void MPrintableWidget::setTerm(MTerm term)
{
    m_term = term;
    Show(&m_term);
}

void MPrintableWidget::setMathList(MMathList list)
{
    m_mathList = list;
    Show(&m_mathList);
}

void MPrintableWidget::setGeometryElement(MGeometryElement* pElement)
{
    // Takes ownership. Passing the element already held must not delete it, and then only measures
    // and repaints it again. After a delete, m_object may still point at the old element until
    // Show replaces it.
    if (pElement != m_geometryElement) {
        delete m_geometryElement;
        m_geometryElement = pElement;
    }
    Show(pElement);
}

void MPrintableWidget::setObject(MPrintable* pPrintable)
{
    // The object is not owned, so the caller must keep it alive for as long as it is shown.
    Show(pPrintable);
}

void MPrintableWidget::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    updateGeometry();
}

void MPrintableWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // Emits no zoomChanged; that signal comes from the wheel alone.
    UpdateContentSize();
    update();
}

void MPrintableWidget::setDrawBoundingBox(bool bDraw)
{
    m_drawBoundingBox = bDraw;
    update();
}

void MPrintableWidget::setDrawGrid(bool bDraw)
{
    m_drawGrid = bDraw;
    update();
}

// ---- Drawing

QSize MPrintableWidget::printOnPainter(QPainter* painter, bool applyOffset)
{
    PreparePainter(painter, 0, m_zoom / 100.0);
    if (!m_object)
        return QSize(0, 0);
    MPenPosition origin(0, 0);
    // The first pass, with 1 as last argument, gives the extent needed for centring; the second,
    // with 0, draws at the computed pen. With device height 2000, extent height 400 and ascent
    // 300, the pen's y is (400 - 2000) / 2 - 300 = -1100.
    const MPrintExtent extent = m_object->print(painter, &origin, 1);
    CPoint content(extent.width, extent.height);
    LogicalToDeviceSize(painter, content);
    CPoint device(painter->device()->width(), painter->device()->height());
    DeviceToLogicalSize(painter, device);
    // Centred on the device, the baseline at the pen.
    MPenPosition pen((device.x - extent.width) / 2, (extent.height - device.y) / 2 - extent.Ascent());
    if (applyOffset) {
        pen.x += m_offsetX;
        pen.y += m_offsetY;
    }
    if (m_drawBoundingBox)
        DrawExtentBoxes(painter, &pen, &extent, 0xFF9696FF);
    if (m_drawGrid)
        DrawReferenceGrid(painter);
    m_object->print(painter, &pen, 0);
    return QSize(content.x, content.y);
}

void MPrintableWidget::UpdateContentSize()
{
    // The pixmap only supplies a painter: the returned size comes from the object's extent and the
    // zoom, not from the centring.
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    const QSize size = printOnPainter(&painter, true);
    if (size.width() != m_contentWidth || size.height() != m_contentHeight) {
        m_contentWidth = size.width();
        m_contentHeight = size.height();
        updateGeometry();
    }
}

QSize MPrintableWidget::sizeHint() const
{
    return QSize(m_contentWidth + 2 * m_margin, m_contentHeight + 2 * m_margin);
}

void MPrintableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Kept for PanTo, which turns mouse pixels into page units.
    m_screenResolution = logicalDpiX();
    painter.fillRect(rect(), Qt::white);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    printOnPainter(&painter, true);
}

bool MPrintableWidget::copyToClipboard()
{
    return m_object && m_object->CopyToClipboard(m_zoom, 0.05);
}

// ---- Mouse

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_userBoundingBox && event->button() == Qt::RightButton) {
        m_drawBoundingBox = !m_drawBoundingBox;
        update();
        emit drawBoundingBoxChanged(m_drawBoundingBox);
    } else if (m_userDrag && event->button() == Qt::LeftButton) {
        m_dragging = true;
        grabMouse();
        m_dragStartX = event->pos().x();
        m_dragStartY = event->pos().y();
        m_dragStartOffsetX = m_offsetX;
        m_dragStartOffsetY = m_offsetY;
    } else {
        event->ignore();
    }
}

void MPrintableWidget::PanTo(const QPoint& mouse)
{
    // Page units per pixel; the page's y axis points up.
    const double k = 144000.0 / (double(m_zoom) * std::max(1, m_screenResolution));
    // Measured from the drag's start and not from the previous move, so truncation cannot add up.
    // At zoom 100 and 96 dpi, k is 15, so 10 pixels to the right add 150 units.
    m_offsetX = m_dragStartOffsetX + int(std::trunc((mouse.x() - m_dragStartX) * k));
    m_offsetY = m_dragStartOffsetY - int(std::trunc((mouse.y() - m_dragStartY) * k));
    update();
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    PanTo(event->pos());
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The release position counts as the last move.
    PanTo(event->pos());
    m_dragging = false;
    releaseMouse();
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_userZoom) {
        event->ignore();
        return;
    }
    const int step = (event->modifiers() & Qt::ControlModifier) ? 100 : 25;
    // One notch is 120. From zoom 100 a notch up gives 125, or 200 with Ctrl; from 50, a Ctrl
    // notch down gives -50, which is raised to 25.
    m_zoom = std::max(25, std::min(1000, m_zoom + (event->angleDelta().y() / 120) * step));
    UpdateContentSize();
    update();
    emit zoomChanged(m_zoom);
}

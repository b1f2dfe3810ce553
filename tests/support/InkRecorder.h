// InkRecorder: a paint device that records every drawing call and gives the ink of each item that the
// drawing code names (InkItemScope), in page twips. A path's ink is its geometry widened by the pen; a
// text's is its glyph boxes from the font, a pixel wider, or on request the box of the pixels it paints,
// found by drawing it again alone on a fine picture.
#pragma once

#include "InkItem.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QPainterPath>
#include <QtGui/QFont>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPen>
#include <QtGui/QTransform>

// One drawn item: its kind ("" for ink drawn outside every item) and the box of its ink in page twips.
struct InkItemBox
{
    QString kind;
    int index = -1;  // the item's place in the recording, for InkRecordingEngine::Tight
    double left = 0;
    double right = 0;
    double top = 0;     // the larger y: page y grows upwards from the page's top edge
    double bottom = 0;
};

// One drawn text: what it says, the left end of its baseline and the box of the pixels it paints, in
// page twips (y up); the box is empty when it paints none.
struct InkText
{
    QString text;
    QPointF baseline;
    InkItemBox ink;
};

class InkRecordingEngine : public QPaintEngine, public InkItemListener
{
public:
    // Twips a pixel of the pictures a text's ink is measured on (500 dpi).
    static constexpr double TwipsPerPixel = 2.88;

    InkRecordingEngine();

    bool begin(QPaintDevice*) override;
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override;
    void drawTiledPixmap(const QRectF& target, const QPixmap&, const QPointF&) override;
    void drawImage(const QRectF& target, const QImage&, const QRectF&, Qt::ImageConversionFlags) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    Type type() const override { return QPaintEngine::User; }

    void BeginInkItem(const char* kind) override;
    void EndInkItem() override;

    // The items of the last painting that left ink, in the order they began, with their quick boxes.
    QVector<InkItemBox> Items() const;
    // The item with the box of the pixels its texts paint; unchanged when they paint none.
    InkItemBox Tight(const InkItemBox& item) const;
    // Every text the last painting drew with a pen that inks, in the order drawn.
    QVector<InkText> Texts() const;

private:
    // One call: the upper bound of its ink in device units, and for a text what it drew and how.
    struct Call
    {
        QRectF bound;
        QString text;
        QFont font;
        QPointF at;
        QTransform transform;
    };
    struct Item
    {
        QString kind;
        QVector<Call> calls;
    };

    void Add(Call call);
    void AddShape(const QPainterPath& path, bool fill, bool stroke);
    bool PenInks() const;
    bool BrushInks() const;
    // The box of the pixels a text paints, in device units (twips, y down); null when it paints none.
    static QRectF MeasureText(const Call& call);
    static InkItemBox PageBox(const QString& kind, int index, const QRectF& device);

    QVector<Item> m_items;
    QVector<int> m_open;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

// Page twips map one to one on device units (1440 per inch), the page's top-left corner at (0, 0).
class InkRecordingDevice : public QPaintDevice
{
public:
    QVector<InkItemBox> Items() const { return m_engine.Items(); }
    InkItemBox Tight(const InkItemBox& item) const { return m_engine.Tight(item); }
    QVector<InkText> Texts() const { return m_engine.Texts(); }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    mutable InkRecordingEngine m_engine;
};

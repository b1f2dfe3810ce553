// HeadingRecorder: a paint device that records every text drawn on it, where and in which colour.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QTextItem>

#include <memory>

struct DrawnText
{
    QString text;
    QPointF at; // the baseline's left end in device coordinates (page units when the painter is plain)
    QColor colour;
    QString family; // the font's requested family
    int pixelSize = -1; // the font's, in page units when the painter is plain
};

class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    // Everything but text is dropped; the toolkit's own defaults of these call each other forever.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        m_drawn.append({textItem.text(), m_transform.map(p), m_pen.color(), textItem.font().family(),
                        textItem.font().pixelSize()});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnText> m_drawn;

private:
    QPen m_pen;
    QTransform m_transform;
};

// Page units map one to one on device pixels; y grows downwards on the device as on any painter, so a
// plain painter draws page y as device y (DrawText flips it back).
class TextRecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<DrawnText>& Drawn() const { return m_engine.m_drawn; }
    void Clear() { m_engine.m_drawn.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 20000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 5000;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable TextRecordingEngine m_engine;
};

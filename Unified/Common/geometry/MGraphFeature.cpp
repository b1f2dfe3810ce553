// MGraphFeature: the colour, width and line style shared by the features of a coordinate graph.
#include "MGraphFeature.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

// Turns a stored colour, width and style into the pen and brush used for drawing, and archives the
// three as the record that derived features write ahead of their own.
IMPLEMENT_SERIAL(MGraphFeature, CObject, 1)

MGraphFeature::MGraphFeature()
    : m_colour(0xFF0000)
    , m_width(18)
    , m_style(GraphStyleSolid)
{
}

MGraphFeature::MGraphFeature(int32_t colour, int32_t width, int32_t style)
    : m_colour(colour)
    , m_width(width)
    , m_style(style)
{
}

void MGraphFeature::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        ar.WriteInt32(m_colour);
        ar.WriteInt32(m_width);
        ar.WriteInt32(m_style);
        return;
    }
    // The version is tested before any member is assigned, so a newer record leaves the feature as
    // it was.
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
    m_colour = ReadCheckedInt32(ar);
    m_width = ReadCheckedInt32(ar);
    m_style = ReadCheckedInt32(ar);
}

QColor MGraphFeature::Colour() const
{
    // The shifts work on an unsigned value and take one byte each: 0xD20000 gives red 0, green 0
    // and blue 210.
    const uint32_t c = uint32_t(m_colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), 255);
}

QPen MGraphFeature::MakePen() const
{
    QPen pen(Colour());
    pen.setWidth(m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (m_style != GraphStyleSolid)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::MakeBrush() const
{
    return QBrush(Colour(), m_style == GraphStyleSolid ? Qt::SolidPattern : Qt::CrossPattern);
}

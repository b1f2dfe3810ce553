// MSimplePolyLine: an open broken line through its points.
#pragma once

#include "MPointListElement.h"

#include "CRuntimeClass.h"

#include <QtCore/QPointF>

#include <vector>

class MSimplePolyLine : public MPointListElement
{
    DECLARE_SERIAL(MSimplePolyLine)

public:
    explicit MSimplePolyLine(const CString& name = CString());
    // The drawing cache starts empty.
    MSimplePolyLine(const MSimplePolyLine& other);
    MSimplePolyLine& operator=(const MSimplePolyLine& other);
    ~MSimplePolyLine() override = default;

    // Schema 1: the point list.
    void Serialize(CArchive& ar) override;

    // Drawn only with more than 1 point.
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    MGeometryElement* CopyElement() const override;

    // The same number of points, pairwise equal in the same or in reverse order.
    bool IsEqual(const MSimplePolyLine& other) const;
    // Removes inner points whose angle between their neighbours exceeds the threshold in degrees.
    void Thin(double threshold);
    // Moves every point object to the end of the target's list (last first when reversed); this
    // polyline is left without points.
    void TransferPointsTo(MSimplePolyLine& target, bool reversed);

private:
    std::vector<QPointF> m_cache;
};

// MPolyLine: the polyline figure: one polyline leaf that collects points, thins them and ends in
// arrowheads; function graphs are drawn with it.
#pragma once

#include "MShape.h"

class MPoint;
class MSimplePolyLine;
class MSimplePolygon;

// For a figure named N the shape is "N Group" and the leaf N. The leaf is the first child, looked up on
// each use: a figure whose first child is no polyline leaf has no points, takes none and draws nothing.
class MPolyLine : public MShape
{
    DECLARE_SERIAL(MPolyLine)

public:
    // An empty leaf.
    explicit MPolyLine(const CString& name = CString());
    MPolyLine(const MPolyLine& other) = default;
    MPolyLine& operator=(const MPolyLine& other) = default;
    ~MPolyLine() override = default;

    // The shape record, then schema 1. Loading replaces every child by the stored ones.
    void Serialize(CArchive& ar) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    MGeometryElement* CopyElement() const override;

    MSimplePolyLine* GetPolyLine() const;
    void AddPoint(const MPoint& point);
    // The leaf takes the heap point (deleted at once without a leaf).
    void AdoptPoint(MPoint* point);
    int32_t GetPointCount() const;
    // False, the output untouched, without points.
    bool GetFirstPoint(MPoint& point) const;
    bool GetLastPoint(MPoint& point) const;
    // Removes inner points whose angle between their neighbours exceeds the threshold in degrees.
    void Thin(double threshold);

    // Unnamed arrowheads along the first or last leg, the tip 1.75 line widths beyond the end so that
    // a wide line's blunt end disappears inside the head; null with fewer than two points.
    MSimplePolygon* AddStartArrow(double size);
    MSimplePolygon* AddEndArrow(double size);
};

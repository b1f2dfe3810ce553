// MRectangle: the rectangle, the one quadrilateral the generators build directly (fields, boxes, regions)
// and the base of the rectangular prism.
#pragma once

#include "MPolygon.h"

class MRectangle : public MPolygon
{
    DECLARE_SERIAL(MRectangle)

public:
    // No sides.
    explicit MRectangle(const CString& name = CString());
    // Vertices (0, 0), (0, height), (width, height), (width, 0): height along y, width along x.
    MRectangle(double height, double width, const CString& name);
    // Vertices (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    MRectangle(double x1, double x2, double y1, double y2, const CString& name);
    MRectangle(const MRectangle& other);
    MRectangle& operator=(const MRectangle& other);
    ~MRectangle() override = default;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
};

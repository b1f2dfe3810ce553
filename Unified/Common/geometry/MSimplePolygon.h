// MSimplePolygon: a closed polygon through its points, optionally filled in the style colour.
#pragma once

#include "MPointListElement.h"

#include "CRuntimeClass.h"

class MSimplePolygon : public MPointListElement
{
    DECLARE_SERIAL(MSimplePolygon)

public:
    explicit MSimplePolygon(int32_t filled = 0, const CString& name = CString());
    // The regular n-gon with sides of the given length: from the origin with the step (-side, 0) turned
    // clockwise by 360/n before each step, so every vertex lies on or above the x axis.
    MSimplePolygon(int32_t n, double side, int32_t filled, const CString& name = CString());
    MSimplePolygon(const MSimplePolygon& other);
    MSimplePolygon& operator=(const MSimplePolygon& other);
    ~MSimplePolygon() override = default;

    // Schema 1: the point list, filled.
    void Serialize(CArchive& ar) override;

    // Drawn only with more than 2 points, odd-even fill.
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    // Snaps every point to whole units, then hashes them; complemented when filled.
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    int32_t GetFilled() const { return m_filled; }
    void SetFilled(int32_t filled) { m_filled = filled; }
    // The same number of points, each equal to some point of the other, in any order.
    bool IsEqual(const MSimplePolygon& other) const;

private:
    int32_t m_filled;
};

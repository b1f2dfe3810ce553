// MPyramid: the pyramid in projection, a stored figure: its children come from worksheets or a caller.
#pragma once

#include "MPolygon.h"
#include "MShape.h"

// Child 1, when it is a segment, is taken as a lateral edge ending at the apex.
class MPyramid : public MShape
{
    DECLARE_SERIAL(MPyramid)

public:
    explicit MPyramid(const CString& name = CString());
    MPyramid(const MPyramid& other) = default;
    MPyramid& operator=(const MPyramid& other) = default;
    ~MPyramid() override = default;

    // The shape record, version 1, height, view angle, the base polygon's record (untagged).
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    // The end of child 1 when that is a segment, else (0, 0).
    virtual MPoint GetApex() const;

    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    double GetViewAngle() const { return m_viewAngle; }
    void SetViewAngle(double angle) { m_viewAngle = angle; }
    const MPolygon& GetBasePolygon() const { return m_basePolygon; }
    MPolygon& BasePolygon() { return m_basePolygon; }

private:
    double m_height = 0.0;
    double m_viewAngle = 0.0;
    MPolygon m_basePolygon;
};

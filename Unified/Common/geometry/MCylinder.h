// MCylinder: the cylinder, a stored figure: its children come from worksheets or a caller.
#pragma once

#include "MShape.h"

class MCylinder : public MShape
{
    DECLARE_SERIAL(MCylinder)

public:
    explicit MCylinder(const CString& name = CString());
    MCylinder(const MCylinder& other) = default;
    MCylinder& operator=(const MCylinder& other) = default;
    ~MCylinder() override = default;

    // The shape record, version 1, height, radius, viewAngle.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    double GetHeight() const { return m_height; }
    void SetHeight(double v) { m_height = v; }
    double GetRadius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }
    double GetViewAngle() const { return m_viewAngle; }
    void SetViewAngle(double v) { m_viewAngle = v; }

private:
    double m_height = 0.0;
    double m_radius = 0.0;
    double m_viewAngle = 0.0;
};

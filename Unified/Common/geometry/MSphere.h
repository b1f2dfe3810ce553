// MSphere: the sphere, a stored figure: its children come from worksheets or a caller.
#pragma once

#include "MShape.h"

class MSphere : public MShape
{
    DECLARE_SERIAL(MSphere)

public:
    explicit MSphere(const CString& name = CString());
    MSphere(const MSphere& other) = default;
    MSphere& operator=(const MSphere& other) = default;
    ~MSphere() override = default;

    // The shape record, version 1, radius, viewAngle.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    double GetRadius() const { return m_radius; }
    void SetRadius(double v) { m_radius = v; }
    double GetViewAngle() const { return m_viewAngle; }
    void SetViewAngle(double v) { m_viewAngle = v; }

private:
    double m_radius = 0.0;
    double m_viewAngle = 0.0;
};

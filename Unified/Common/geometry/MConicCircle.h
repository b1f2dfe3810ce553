// MConicCircle: the conic read as a circle (A = C).
#pragma once

#include "MConicSection.h"

// The derived values are cached on first request, simplified; reading clears the cache.
class MConicCircle : public MConicSection
{
    DECLARE_SERIAL(MConicCircle)

public:
    MConicCircle() = default;
    ~MConicCircle() override = default;

    // The conic record, then version 1.
    void Serialize(CArchive& ar) override;

    // A = C, not 0, and a positive squared radius.
    bool IsValid() const override;
    // Centre +- (radius + 1) inside the square, edges included.
    bool FitsInSquare(int32_t halfWidth) const override;
    CString GetTypeName() const override { return "Circle"; }
    // (x - h)^2 + (y - k)^2 = r^2.
    MEquation GetStandardForm() const override;
    MExpression GetEccentricity() const override { return MExpression(0); }
    MGeometryElement* GraphInto(MGeometryGraph* plane) const override;
    MGeometryGraph* GraphAutoWindow(double size) const override;

    // (-D / 2A, -E / 2A); (0, 0) when not valid.
    MOrderedPair GetCentre() const;
    MExpression GetRadius() const;
    // (D^2 + E^2 - 4 A F) / 4A^2.
    MExpression GetRadiusSquared() const;

private:
    bool Sizes(double& h, double& k, double& r) const;

    mutable MExpression m_radius;
    mutable MExpression m_radiusSquared;
    mutable MOrderedPair m_centre;
    mutable int32_t m_radiusComputed = 0;
    mutable int32_t m_radiusSquaredComputed = 0;
    mutable int32_t m_centreComputed = 0;
};

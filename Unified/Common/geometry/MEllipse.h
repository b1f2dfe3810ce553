// MEllipse: the conic read as an ellipse with axes parallel to the coordinate axes.
#pragma once

#include "MConicSection.h"

// The derived values are cached on first request, simplified; reading clears the cache.
class MEllipse : public MConicSection
{
    DECLARE_SERIAL(MEllipse)

public:
    MEllipse() = default;
    ~MEllipse() override = default;

    // The conic record, then version 1.
    void Serialize(CArchive& ar) override;

    // A and C non-zero with the same sign and a positive x denominator.
    bool IsValid() const override;
    // Centre +- (semi-axes + 1) inside the square, edges included.
    bool FitsInSquare(int32_t halfWidth) const override;
    CString GetTypeName() const override { return "Ellipse"; }
    MEquation GetStandardForm() const override;
    // c / a (horizontal major axis) or c / b; -1 when not valid.
    MExpression GetEccentricity() const override;
    // One closed ellipse when the whole curve lies in the window.
    MGeometryElement* GraphInto(MGeometryGraph* plane) const override;
    MGeometryGraph* GraphAutoWindow(double size) const override;

    bool IsMajorHorizontal() const;
    MOrderedPair GetConicCentre() const;
    MExpression GetXDenominator() const;
    MExpression GetYDenominator() const;
    MExpression GetXSemiAxis() const;
    MExpression GetYSemiAxis() const;
    MExpression GetFocalDistance() const;

private:
    bool Sizes(double& h, double& k, double& a, double& b) const;

    mutable MExpression m_xSemiAxis;
    mutable MExpression m_xDenominator;
    mutable MExpression m_ySemiAxis;
    mutable MExpression m_yDenominator;
    mutable MExpression m_focalDistance;
    mutable MOrderedPair m_centre;
    mutable int32_t m_xSemiAxisComputed = 0;
    mutable int32_t m_xDenominatorComputed = 0;
    mutable int32_t m_ySemiAxisComputed = 0;
    mutable int32_t m_yDenominatorComputed = 0;
    mutable int32_t m_focalDistanceComputed = 0;
    mutable int32_t m_centreComputed = 0;
};

// Adds the closed curve of centre (h, k) and semi-axes a, b to the plane when it fits the window.
MGeometryElement* GraphClosedConic(MGeometryGraph* plane, double h, double k, double a, double b);

// MHyperbola: the conic read as a hyperbola with axes parallel to the coordinate axes.
#pragma once

#include "MConicSection.h"

#include "MPoint.h"
#include "MVector.h"

class MBezierFigure;

// The derived values are cached on first request, simplified; reading clears the cache.
class MHyperbola : public MConicSection
{
    DECLARE_SERIAL(MHyperbola)

public:
    MHyperbola() = default;
    ~MHyperbola() override = default;

    // The conic record, then version 1.
    void Serialize(CArchive& ar) override;

    // A and C non-zero with opposite signs, and N = D^2 C + A E^2 - 4 A C F evaluating away from 0.
    bool IsValid() const override;
    // Centre +- (semi-axes + 2) strictly inside the square.
    bool FitsInSquare(int32_t halfWidth) const override;
    CString GetTypeName() const override { return "Hyperbola"; }
    MEquation GetStandardForm() const override;
    // c / a (horizontal transverse axis) or c / b; -1 when not valid.
    MExpression GetEccentricity() const override;
    // (round(10 y denominator + 10000 x denominator), round(10 k + 1000 h), horizontal ? 1 : 0).
    void GetSignature(int32_t& s1, int32_t& s2, int32_t& s3) const override;
    // Both branches traced from window edge to window edge as chains of cubic pieces with arrows.
    MGeometryElement* GraphInto(MGeometryGraph* plane) const override;
    MGeometryGraph* GraphAutoWindow(double size) const override;

    // Opens to the left and right.
    bool IsTransverseHorizontal() const;
    MOrderedPair GetConicCentre() const;
    MExpression GetXDenominator() const;
    MExpression GetYDenominator() const;
    MExpression GetXSemiAxis() const;
    MExpression GetYSemiAxis() const;
    MExpression GetFocalDistance() const;
    // Nothing written when not valid.
    void GetVertices(MOrderedPair& first, MOrderedPair& second) const;
    int32_t CrossingsAtX(double t, double& y1, double& y2) const;
    int32_t CrossingsAtY(double t, double& x1, double& x2) const;
    // (2C y + E, -(2A x + D)).
    MVector TangentAt(double x, double y) const;

    // Selector 1 keeps the smaller x (by y) or the larger y (by x) of each crossing; the chain runs from
    // the point of t3 to that of t1 by y, t1 to t3 by x, and the other way with selector 0. Null when a
    // line misses the curve.
    MBezierFigure* TraceBranchByY(double t1, double tv, double t3, int32_t selector, int32_t depthLimit) const;
    MBezierFigure* TraceBranchByX(double t1, double tv, double t3, int32_t selector, int32_t depthLimit) const;

private:
    struct Arc
    {
        MPoint start;
        MVector startTangent;
        MPoint end;
        MVector endTangent;
    };
    // The crossing of the line (y = t by y, x = t by x) that the selector keeps.
    bool BranchPoint(double t, bool byY, int32_t selector, MPoint& point) const;
    MBezierFigure* TraceBranch(bool byY, double t1, double tv, double t3, int32_t selector, int32_t depthLimit) const;
    void Refine(bool byY, const Arc& arc, MBezierFigure& figure, int32_t level, int32_t depthLimit,
                int32_t selector) const;
    // Numbers of the centre and semi-axes; false when one does not evaluate.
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

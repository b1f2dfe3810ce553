// MParabola: the conic read as a parabola with a vertical axis (C = 0, A not 0) or a horizontal one.
#pragma once

#include "MConicSection.h"

class MParabola : public MConicSection
{
    DECLARE_SERIAL(MParabola)

public:
    MParabola() = default;
    ~MParabola() override = default;

    // The conic record, then version 1.
    void Serialize(CArchive& ar) override;

    // A or C not 0.
    bool IsValid() const override;
    // The vertex and the curve points two units to either side of it inside the square.
    bool FitsInSquare(int32_t halfWidth) const override;
    CString GetTypeName() const override { return "Parabola"; }
    // y = p (x - h)^2 + k or x = q (y - k)^2 + h, without a factor 1, a zero shift or a zero constant.
    MEquation GetStandardForm() const override;
    MExpression GetEccentricity() const override { return MExpression(1); }
    // One cubic piece between the window's edges, with arrows.
    MGeometryElement* GraphInto(MGeometryGraph* plane) const override;
    MGeometryGraph* GraphAutoWindow(double size) const override;

    bool IsVertical() const;
    bool OpensUp() const;
    bool OpensRight() const;
    // -(A x^2 + D x + F) / E and -(C y^2 + E y + F) / D; not finite when they do not evaluate.
    double YAt(double x) const;
    double XAt(double y) const;
    // The roots on the line y = t (x values) and x = t (y values); nothing written when not valid.
    int32_t CrossingsAtY(double t, double& x1, double& x2) const;
    int32_t CrossingsAtX(double t, double& y1, double& y2) const;
    // (h, k), simplified; (0, 0) when not valid.
    MOrderedPair GetVertex() const;

private:
    // The vertex as finite numbers.
    bool VertexValue(double& h, double& k) const;
};

// MSpiral: the spiral figure and its construction from cubic pieces.
#include "MSpiral.h"

#include "GeometryArchive.h"
#include "MSimpleBezierFigure.h"
#include "MVector.h"

#include <cmath>

IMPLEMENT_SERIAL(MSpiral, MBezierFigure, 1)

namespace {

constexpr int32_t SpiralSchema = 1;
constexpr double SpiralTolerance = 1e-13;
constexpr double Quarter = 90.0;
constexpr double SpiralDegreesToRadians = 3.14159265358979323846 / 180.0;

MPoint Polar(double r, double degrees)
{
    const double a = degrees * SpiralDegreesToRadians;
    return MPoint(r * std::cos(a), r * std::sin(a));
}

// The derivative of the position along the direction of travel; kr is the radius change per radian.
MVector Tangent(double r, double degrees, double kr, bool clockwise)
{
    const double a = degrees * SpiralDegreesToRadians;
    const double c = std::cos(a);
    const double s = std::sin(a);
    if (clockwise)
        return MVector(r * s + kr * c, kr * s - r * c);
    return MVector(kr * c - r * s, kr * s + r * c);
}

} // namespace

MSpiral::MSpiral(const CString& name)
    : MBezierFigure(name)
{
}

MSpiral::MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, const CString& name)
    : MBezierFigure(name)
{
    BuildSpiral(startAngle, endAngle, startRadius, endRadius);
}

void MSpiral::Serialize(CArchive& ar)
{
    MBezierFigure::Serialize(ar);
    SerializeSchema(ar, SpiralSchema);
}

MGeometryElement* MSpiral::CopyElement() const
{
    return new MSpiral(*this);
}

void MSpiral::BuildSpiral(double startAngle, double endAngle, double startRadius, double endRadius)
{
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(startRadius)
        || !std::isfinite(endRadius))
        return;
    if (startRadius < 0 || endRadius < 0 || std::fabs(startAngle - endAngle) <= SpiralTolerance)
        return;
    const double sweep = std::fabs(startAngle - endAngle);
    // One piece per quarter turn: a bounded sweep keeps the point count and the time bounded.
    if (sweep > MaxSweep)
        return;
    MSimpleBezierFigure* curve = GetCurve();
    if (!curve)
        return;
    curve->RemoveAllElements();

    const bool clockwise = endAngle < startAngle;
    const double step = clockwise ? -Quarter : Quarter;
    const double k = (endRadius - startRadius) / sweep;
    const double kr = k / SpiralDegreesToRadians;
    const double v = Quarter * k;
    const int quarters = int(sweep) / int(Quarter);
    const double rest = sweep - Quarter * quarters;

    // A piece whose fit has no solution still takes its place, with the handles on the chord, so the
    // chain keeps 1 + 3k points.
    auto addPiece = [&](double r0, double a0, double r1, double a1, const MPoint& mid) {
        const MPoint s = Polar(r0, a0);
        const MPoint e = Polar(r1, a1);
        MPoint p0;
        MPoint p1;
        MPoint p2;
        MPoint p3;
        if (!FitCubicThroughPoint(s, Tangent(r0, a0, kr, clockwise), mid, Tangent(r1, a1, kr, clockwise), e, 0.5,
                                  p0, p1, p2, p3)) {
            const MVector third = MVector(s, e).Times(1.0 / 3.0);
            p0 = s;
            p1 = s.Plus(third);
            p2 = e.Minus(third);
            p3 = e;
        }
        curve->AddCubic(p0, p1, p2, p3);
    };

    double r = startRadius;
    double a = startAngle;
    for (int i = 0; i < quarters; ++i) {
        addPiece(r, a, r + v, a + step, Polar(r + v / 2, a + step / 2));
        r += v;
        a += step;
    }
    if (rest > 0)
        addPiece(r, a, endRadius, endAngle, Polar((r + endRadius) / 2, (a + endAngle) / 2));
}

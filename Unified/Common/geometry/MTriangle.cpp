// MTriangle: the three-sided polygon.
#include "MTriangle.h"

#include "GeometryArchive.h"
#include "MLineSegment.h"

#include "PainterUtilities.h"

#include <cmath>

// Places three vertices from side lengths or from two sides and their angle, and computes area,
// angles and altitude feet from the current vertices on each call, storing none of them. Side i
// starts at vertex i, and side 3 closes the figure back to vertex 1. The constructors share
// SetVertices, which appends, so it suits only a triangle that has no vertices yet.
IMPLEMENT_SERIAL(MTriangle, MPolygon, 1)

namespace {

constexpr int32_t TriangleSchema = 1;
constexpr double Pi = 3.14159265358979323846;

} // namespace

MTriangle::MTriangle(const CString& name)
    : MPolygon(name)
{
}

MTriangle::MTriangle(double a, double b, double c, const CString& name)
    : MPolygon(name)
{
    // Flat triangles such as 1, 2, 3 are refused as well. The last test is a negated one so that a
    // NaN length, which fails every comparison, also ends in the fallback.
    if (a >= b + c || b >= c + a || c >= b + a || !(a > 0 && b > 0 && c > 0)) {
        SetVertices(MPoint(0, 0), MPoint(0, 100), MPoint(100, 0));
        return;
    }
    // The law of cosines with vertex 1 at the origin: a = 5, b = 3, c = 4 give x = 18 / 10 = 1.8
    // and y = 2.4. The clamp to 0 keeps rounding in a nearly flat triangle from putting a negative
    // number under the root.
    const double x = (b * b + a * a - c * c) / (2 * a);
    const double y = std::sqrt(std::fmax(0.0, b * b - x * x));
    SetVertices(MPoint(0, 0), MPoint(x, y), MPoint(a, 0));
}

MTriangle::MTriangle(double a, IncludedAngle angle, double b, const CString& name)
    : MPolygon(name)
{
    const double t = angle.degrees * Pi / 180.0;
    SetVertices(MPoint(0, 0), MPoint(b * std::cos(t), b * std::sin(t)), MPoint(a, 0));
}

MTriangle::MTriangle(const MTriangle& other)
    : MPolygon(CString())
{
    AssignFrom(other);
}

MTriangle& MTriangle::operator=(const MTriangle& other)
{
    AssignFrom(other);
    return *this;
}

void MTriangle::Serialize(CArchive& ar)
{
    SerializeSchema(ar, TriangleSchema);
    MPolygon::Serialize(ar);
}

MGeometryElement* MTriangle::CopyElement() const
{
    return new MTriangle(*this);
}

void MTriangle::SetVertices(const MPoint& a, const MPoint& b, const MPoint& c)
{
    AddVertex(a);
    AddVertex(b);
    AddVertex(c);
}

double MTriangle::ComputeArea() const
{
    const MLineSegment* base = GetSide3();
    if (GetSideCount() != 3 || !base)
        return 0;
    return 0.5 * base->Length() * base->DistanceToLine(GetVertex(2));
}

double MTriangle::GetAngle(int32_t i) const
{
    const int32_t n = GetSideCount();
    MPoint vertex(0, 0);
    MPoint previous(0, 0);
    MPoint next(0, 0);
    if (i >= 1 && i <= n && n > 2) {
        vertex = GetVertex(i);
        previous = GetVertex(i == 1 ? n : i - 1);
        next = GetVertex(i == n ? 1 : i + 1);
    }
    return VertexAngle(previous, vertex, next);
}

double MTriangle::GetAltitudeFootParameter(int32_t i) const
{
    MPoint v;
    // The side opposite vertex i: 2 for vertex 1, 3 for vertex 2 and 1 for vertex 3.
    const MLineSegment* side = GetSide(i % 3 + 1);
    if (!GetVertex(i, v) || !side)
        return 0;
    const double h = side->DistanceToLine(v);
    // For the clockwise order the constructors give, +90 degrees turns toward the side.
    const MPoint foot = v.Plus(side->Direction().Rotated(90.0).Times(h));
    const double length = side->Length();
    const double s = PointDistance(foot, side->GetPoint1());
    const double e = PointDistance(foot, side->GetPoint2());
    if (!(s + e > 0))
        return 0;
    // A foot 3 from the start of a side of length 10 has s = 3 and e = 7, which gives 0.3.
    const double t = s / (s + e);
    const bool outside = !(s < length && e < length);
    return outside && e > s ? -t : t;
}

void MTriangle::LabelSideLengths(double step, double scale)
{
    for (int32_t i = 1; i <= GetSideCount(); ++i) {
        if (MLineSegment* side = GetSide(i))
            side->AddLengthLabel(1, 0.0, step, scale);
    }
}

// MSimpleBezierFigure: the Bezier chain, its record, drawing, bounds, chain operations and cubic fits.
#include "MSimpleBezierFigure.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MVector.h"

#include "CArchive.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

// Keeps a chain of cubic pieces as one flat point list in which neighbouring pieces share their
// joint, so piece j runs over points 3j to 3j + 3. UsableCount decides how much of the list
// counts, and the node and piece counts, drawing, bounds and comparison build on it, which keeps
// an incomplete tail from being read as a piece. Drawing and bounds also refuse a list with
// coordinates off the page. The two free functions at the end use no figure: each finds the inner
// control points of a single cubic by solving a 2x2 linear system.
IMPLEMENT_SERIAL(MSimpleBezierFigure, CObject, 1)

namespace {

constexpr int32_t BezierSchema = 1;

} // namespace

MSimpleBezierFigure::MSimpleBezierFigure(const CString& name)
    : MPointListElement(name)
{
}

MSimpleBezierFigure::MSimpleBezierFigure(const MSimpleBezierFigure& other) = default;

MSimpleBezierFigure& MSimpleBezierFigure::operator=(const MSimpleBezierFigure& other)
{
    MPointListElement::operator=(other);
    return *this;
}

void MSimpleBezierFigure::Serialize(CArchive& ar)
{
    // The call goes to MGeometryElement, past the direct base, so the record is the common part,
    // then this schema number, then the points. Reading relies on the same order.
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, BezierSchema);
    SerializePoints(ar);
}

MGeometryElement* MSimpleBezierFigure::CopyElement() const
{
    return new MSimpleBezierFigure(*this);
}

// ---------------------------------------------------------------- the chain

void MSimpleBezierFigure::AddCubic(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    // p0 is dropped when the chain has points, because the last stored point already serves as the
    // start of the new piece.
    if (GetPointCount() == 0)
        AddPoint(p0);
    AddPoint(p1);
    AddPoint(p2);
    AddPoint(p3);
}

void MSimpleBezierFigure::AddContinuation(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    if (GetPointCount() == 0)
        return;
    AddPoint(p1);
    AddPoint(p2);
    AddPoint(p3);
}

int32_t MSimpleBezierFigure::UsableCount() const
{
    const int32_t n = GetPointCount();
    // Five points give 4, one whole piece; six stay 6, though the last two form no piece.
    return n % 3 == 2 ? n - 1 : n;
}

int32_t MSimpleBezierFigure::NodeCount() const
{
    // Counts the joints, both chain ends included: 4 points give 6 / 3 = 2, 7 points give 3, and
    // an empty chain gives 2 / 3 = 0.
    return (UsableCount() + 2) / 3;
}

int32_t MSimpleBezierFigure::PieceCount() const
{
    const int32_t usable = UsableCount();
    // The division drops leftover control points: 6 usable points give 5 / 3 = 1 piece.
    return usable > 0 ? (usable - 1) / 3 : 0;
}

std::vector<MPoint> MSimpleBezierFigure::ToArray() const
{
    std::vector<MPoint> points = Points();
    points.resize(size_t(UsableCount()));
    return points;
}

MPoint MSimpleBezierFigure::GetPoint(int32_t i) const
{
    const int32_t usable = UsableCount();
    MPoint point;
    // The upper limit is inclusive, so with five stored points index 4 still returns the fifth,
    // although only four are usable.
    if (usable > 0 && i >= 0 && i <= usable && GetPointAt(i, point))
        return point;
    return MPoint(0, 0);
}

bool MSimpleBezierFigure::IsEqual(const MSimpleBezierFigure& other) const
{
    // Only usable points are compared, so a chain of five points can equal one of four.
    return SamePathEitherWay(ToArray(), other.ToArray());
}

// ---------------------------------------------------------------- drawing, bounds, fingerprint

CPoint MSimpleBezierFigure::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    // A single usable point passes this test: the path then has no piece to stroke, but a size is
    // still returned.
    if (UsableCount() == 0 || !HasPageCoordinates())
        return CPoint(0, 0);
    if (!measureOnly && painter) {
        const std::vector<MPoint> p = ToArray();
        const QPointF origin(pen.x, pen.y);
        auto at = [&](size_t i) { return origin + QPointF(p[i].x, p[i].y); };
        QPainterPath path(at(0));
        const int32_t pieces = PieceCount();
        for (int32_t j = 0; j < pieces; ++j)
            path.cubicTo(at(size_t(3 * j + 1)), at(size_t(3 * j + 2)), at(size_t(3 * j + 3)));
        painter->strokePath(path, Style().MakePen());
    }
    return GetSize();
}

bool MSimpleBezierFigure::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX,
                                    int32_t& minY, int32_t& maxY, bool) const
{
    if (UsableCount() == 0 || !HasPageCoordinates())
        return false;
    const std::vector<MPoint> p = ToArray();
    // Starting from the first point rather than zero keeps the origin out of the box, and gives a
    // chain without a complete piece a box around that point.
    double loX = p[0].x;
    double hiX = p[0].x;
    double loY = p[0].y;
    double hiY = p[0].y;
    const int32_t pieces = PieceCount();
    for (int32_t j = 0; j < pieces; ++j) {
        const size_t k = size_t(3 * j);
        double a = 0;
        double b = 0;
        double c = 0;
        double d = 0;
        BezierExtremes(p[k], p[k + 1], p[k + 2], p[k + 3], 100, a, b, c, d);
        loX = a < loX ? a : loX;
        hiX = b > hiX ? b : hiX;
        loY = c < loY ? c : loY;
        hiY = d > hiY ? d : hiY;
    }
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    // Rounding comes before the origin is added, so the box keeps its size wherever the figure is
    // placed: 1.6 to 3.4 becomes 2 to 3, and 12 to 13 at origin 10.
    if (!RoundToPage(loX, a) || !RoundToPage(hiX, b) || !RoundToPage(loY, c) || !RoundToPage(hiY, d))
        return false;
    if (!TruncateToPage(double(a) + originX, a) || !TruncateToPage(double(b) + originX, b)
        || !TruncateToPage(double(c) + originY, c) || !TruncateToPage(double(d) + originY, d))
        return false;
    // The outputs are written only after every conversion has succeeded, so a false result leaves
    // the caller's values alone.
    minX = a;
    maxX = b;
    minY = c;
    maxY = d;
    return true;
}

int32_t MSimpleBezierFigure::Fingerprint()
{
    // Unsigned arithmetic makes an overflow wrap; in signed arithmetic it would be undefined.
    return int32_t(uint32_t(UsableCount()) + 2u * uint32_t(BoundsFingerprint()));
}

// ---------------------------------------------------------------- cubic fits

bool FitCubicThroughPoint(const MPoint& s, const MVector& a, const MPoint& m, const MVector& b, const MPoint& e,
                          double t, MPoint& p0, MPoint& p1, MPoint& p2, MPoint& p3)
{
    // The inner control points are sought as s + sigma u and e + rho v, which fixes both end
    // tangents. Requiring the curve to pass through m at t leaves two equations, x and y, for the
    // two lengths.
    const MVector u = a.Normalized();
    // b is the direction of travel at e, so the second control point lies behind e.
    const MVector v = b.Normalized().Negated();
    if (t <= 0 || t >= 1) {
        const double sm = PointDistance(s, m);
        const double me = PointDistance(m, e);
        // With m at distance 3 from s and 1 from e, t becomes 0.75.
        t = sm / (sm + me);
    }
    const double s1 = 1.0 - t;
    const MVector ca = u.Times(3.0 * t * s1 * s1);
    const MVector cb = v.Times(3.0 * t * t * s1);
    // s carries the weight of p0 and also that of p1, since p1 is s plus an offset; k3 does the
    // same for e. At t = 0.5 both are 0.125 + 0.375 = 0.5.
    const double k0 = s1 * s1 * s1 + 3.0 * t * s1 * s1;
    const double k3 = t * t * t + 3.0 * t * t * s1;
    const MVector rhs(m.x - k0 * s.x - k3 * e.x, m.y - k0 * s.y - k3 * e.y);
    double sigma = 0;
    double rho = 0;
    // A negative length would put a control point on the wrong side of its end and reverse the
    // tangent there.
    if (!Solve2x2(ca, cb, rhs, sigma, rho) || sigma < 0 || rho < 0)
        return false;
    p0 = s;
    p1 = s.Plus(u.Times(sigma));
    p2 = e.Plus(v.Times(rho));
    p3 = e;
    return true;
}

bool FitCubicThroughTwoPoints(const MPoint& s, const MPoint& q1, const MPoint& q2, const MPoint& e, double t1,
                              double t2, MPoint& p0, MPoint& p1, MPoint& p2, MPoint& p3)
{
    const double d1 = PointDistance(s, q1);
    const double d2 = PointDistance(q1, q2);
    const double d3 = PointDistance(q2, e);
    // Each parameter is replaced on its own. Chords of 1, 2 and 1 give t1 = 0.25 and t2 = 0.75.
    if (t1 <= 0 || t1 >= 1)
        t1 = d1 / (d1 + d2 + d3);
    if (t2 <= 0 || t2 >= 1)
        t2 = (d1 + d2) / (d1 + d2 + d3);
    const double u1 = 1.0 - t1;
    const double u2 = 1.0 - t2;
    // Columns of the system: the weights of the first and of the second control point.
    const MVector first(3.0 * t1 * u1 * u1, 3.0 * t2 * u2 * u2);
    const MVector second(3.0 * t1 * t1 * u1, 3.0 * t2 * t2 * u2);
    // What remains of q1 and q2 once the fixed shares of s and e are taken off. x and y are
    // independent, so the same two columns serve both solves. Equal parameters would make the two
    // rows identical and leave no unique solution.
    const MVector xs(q1.x - u1 * u1 * u1 * s.x - t1 * t1 * t1 * e.x, q2.x - u2 * u2 * u2 * s.x - t2 * t2 * t2 * e.x);
    const MVector ys(q1.y - u1 * u1 * u1 * s.y - t1 * t1 * t1 * e.y, q2.y - u2 * u2 * u2 * s.y - t2 * t2 * t2 * e.y);
    double c1x = 0;
    double c2x = 0;
    double c1y = 0;
    double c2y = 0;
    if (!Solve2x2(first, second, xs, c1x, c2x) || !Solve2x2(first, second, ys, c1y, c2y))
        return false;
    p0 = s;
    p1 = MPoint(c1x, c1y);
    p2 = MPoint(c2x, c2y);
    p3 = e;
    return true;
}

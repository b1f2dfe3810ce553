// GeometryUtilities: point maps, projection, snapping, arc angles, Bezier arithmetic and conversions.
#include "GeometryUtilities.h"

#include "NumberHelpers.h"

#include <cmath>
#include <utility>

namespace {

// Plain arithmetic on page coordinates that keeps nothing between calls; results come back by
// value or through reference parameters. The projection runs as a chain: ProjectPoint3D passes
// height 0 to ProjectXYZ, which lifts and turns the point and ends in PerspectivePoint. The Bezier
// searches walk a cubic in fixed parameter steps through BezierPoint, so their answers are samples
// and not exact roots. The conversions at the end test the range before they cast, because casting
// a double that does not fit int32 is undefined.
constexpr double EyeDistance = 9000.0;
// The largest sample count BezierExtremes follows; no caller asks for more than 100.
constexpr double MaxBezierSamples = 100000.0;

double SnapCoordinate(double x, double g)
{
    // trunc goes toward zero, so the cell around x depends on its sign. With g = 5, x = 7 gives k
    // = 1 and the cell 5 to 10, result 5; x = -7 gives k = -1 and the cell -10 to -5, result -5.
    // The strict comparison at the end sends a tie such as -7.5 to the upper edge, -5.
    const double k = std::trunc(x / g);
    double lower;
    double upper;
    if (x <= 0) {
        lower = g * k - g;
        upper = g * k;
    } else {
        lower = g * k;
        upper = g * k + g;
    }
    return x - lower < upper - x ? lower : upper;
}

// Expects bounds already started from a real point. A NaN coordinate fails both comparisons and
// leaves its axis unchanged.
void Widen(const MPoint& p, double& minX, double& maxX, double& minY, double& maxY)
{
    if (p.x < minX)
        minX = p.x;
    if (p.x > maxX)
        maxX = p.x;
    if (p.y < minY)
        minY = p.y;
    if (p.y > maxY)
        maxY = p.y;
}

} // namespace

// ---------------------------------------------------------------- points and angles

MPoint MapPointLinear(double x, double y, const MVector& u, const MVector& v)
{
    return MPoint(x * u.x + y * v.x, x * u.y + y * v.y);
}

MPoint PerspectivePoint(double x, double y, double z)
{
    // Points nearer the eye grow: at z = 4500 the factor is 9000 / 4500 = 2, at z = 0 it is 1.
    return MPoint(EyeDistance * x / (EyeDistance - z), EyeDistance * y / (EyeDistance - z));
}

MPoint ProjectXYZ(double x, double y, double z, double dz, double angleX, double angleY)
{
    // The lift comes before both turns, so the turns carry the lifted point around the origin.
    z += dz;
    double y1 = y;
    double z1 = z;
    // A turn this small is skipped, which passes the coordinates on exactly. Both results are
    // built from the unturned y and z: with angleX = 90, y = 0 and z = 100 the point moves to y1 =
    // 100, z1 = 0.
    if (std::fabs(angleX) >= 1e-13) {
        const double a = DegreesToRadians(angleX);
        y1 = y * std::cos(a) + z * std::sin(a);
        z1 = z * std::cos(a) - y * std::sin(a);
    }
    double x1 = x;
    double z2 = z1;
    // Works on z1, the depth left by the first turn, so exchanging the two turns would give
    // another picture.
    if (std::fabs(angleY) >= 1e-13) {
        const double b = DegreesToRadians(angleY);
        x1 = x * std::cos(b) + z1 * std::sin(b);
        z2 = z1 * std::cos(b) - x * std::sin(b);
    }
    return PerspectivePoint(x1, y1, z2);
}

MPoint ProjectPoint3D(const MPoint& point, double dz, double angleX, double angleY)
{
    return ProjectXYZ(point.x, point.y, 0.0, dz, angleX, angleY);
}

MPoint SnapToGrid(const MPoint& point, double gx, double gy)
{
    return MPoint(SnapCoordinate(point.x, gx), SnapCoordinate(point.y, gy));
}

double NormalizeArcAngle(double a)
{
    const double d = NormalizeDegrees(a);
    return d > 180.0 ? d - 360.0 : d;
}

void NormalizeArcAngles(double& start, double& end)
{
    start = NormalizeArcAngle(start);
    end = NormalizeArcAngle(end);
    // Keeps the sweep counterclockwise across the 180 degree seam: 170 and 190 normalize to 170
    // and -170, and the end is raised back to 190. Equal angles leave a sweep of 0, so 0 and 360
    // do not make a full circle here.
    if (end < start)
        end += 360.0;
}

double HalfHypot(int32_t a, int32_t b)
{
    // Converted before squaring, since an int32 square overflows from 46341 upward.
    const double x = a;
    const double y = b;
    return 0.5 * std::sqrt(x * x + y * y);
}

// ---------------------------------------------------------------- cubic Bezier pieces

MPoint BezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const double s = 1.0 - t;
    const double a = s * s * s;
    const double b = 3.0 * s * s * t;
    const double c = 3.0 * s * t * t;
    const double d = t * t * t;
    return MPoint(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y);
}

void BezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t,
                      double& dx, double& dy)
{
    const double s = 1.0 - t;
    dx = 3.0 * s * s * (p1.x - p0.x) + 6.0 * s * t * (p2.x - p1.x) + 3.0 * t * t * (p3.x - p2.x);
    dy = 3.0 * s * s * (p1.y - p0.y) + 6.0 * s * t * (p2.y - p1.y) + 3.0 * t * t * (p3.y - p2.y);
}

void BezierExtremes(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double n,
                    double& minX, double& maxX, double& minY, double& maxY)
{
    minX = maxX = p0.x;
    minY = maxY = p0.y;
    // A count that is not a positive number of samples (or an absurd one) would never end the walk.
    if (n >= 1.0 && n <= MaxBezierSamples) {
        const double step = 1.0 / n;
        for (double t = step; t <= 1.0; t += step)
            Widen(BezierPoint(p0, p1, p2, p3, t), minX, maxX, minY, maxY);
    }
    // The summed t may step just past 1 through rounding and miss the last sample, so the end
    // point is counted separately. It also covers the case where the walk was skipped.
    Widen(p3, minX, maxX, minY, maxY);
}

bool Solve2x2(const MVector& a, const MVector& b, const MVector& c, double& s, double& t)
{
    const double det = a.x * b.y - a.y * b.x;
    // Written as a negated test so that a NaN determinant is refused along with a tiny one.
    if (!(std::fabs(det) >= 1e-13))
        return false;
    // For a = (2, 0), b = (0, 4) and c = (6, 8) the determinant is 8, s = 24 / 8 = 3 and t = 16 /
    // 8 = 2.
    s = (b.y * c.x - b.x * c.y) / det;
    t = (a.x * c.y - a.y * c.x) / det;
    return true;
}

bool FindBezierTangentPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            const MPoint& q, MPoint& v, double& residual)
{
    // Also the ceiling for a candidate: a false return with this value still in residual means v
    // was never written.
    residual = 100000.0;
    // About 500 steps from P0 toward P3; the first sample within tolerance wins, even if a later
    // one would fit better.
    for (double t = 0.0; t <= 1.0; t += 0.002) {
        double dx = 0;
        double dy = 0;
        BezierDerivative(p0, p1, p2, p3, t, dx, dy);
        const MPoint b = BezierPoint(p0, p1, p2, p3, t);
        const double h = q.x - b.x;
        bool found = false;
        if (std::fabs(h) < 0.01) {
            // q straight above or below B(t): found when the tangent is vertical too.
            found = std::fabs(dx) < 0.01;
        } else if (std::fabs(dx) >= 0.01) {
            // Compares the slope of the tangent with the slope of the line from B(t) to q. Slopes
            // of 1.005 and 1 differ by 0.005 and count as found; larger differences only compete
            // for the best candidate.
            const double s = std::fabs(dy / dx - (q.y - b.y) / h);
            if (s < 0.01) {
                found = true;
            } else if (s < residual) {
                residual = s;
                v = b;
            }
        }
        if (found) {
            residual = 0;
            v = b;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- small helpers

void RadicalSignPoints(int32_t h, int32_t w, QPoint points[5])
{
    // 64-bit products, because 15 * w can leave int32. For h = 100 and w = 40 the points are (0,
    // 30), (8, 40), (25, 0), (40, 100) and (30, 40).
    const int64_t H = h;
    const int64_t W = w;
    points[0] = QPoint(0, int(3 * H / 10));
    points[1] = QPoint(int(2 * W / 10), int(4 * H / 10));
    points[2] = QPoint(int(5 * W / 8), 0);
    points[3] = QPoint(w, h);
    points[4] = QPoint(int(15 * W / 20), int(8 * H / 20));
}

QFont NonItalicFont(const QFont& font)
{
    QFont upright(font);
    upright.setStyle(QFont::StyleNormal);
    return upright;
}

void SortPair(int32_t& a, int32_t& b)
{
    if (b < a)
        std::swap(a, b);
}

void SortPairReal(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

void SortThreeReal(double& a, double& b, double& c)
{
    // Three exchanges suffice: 3, 2, 1 becomes 2, 3, 1, then 2, 1, 3, then 1, 2, 3.
    SortPairReal(a, b);
    SortPairReal(b, c);
    SortPairReal(a, b);
}

// ---------------------------------------------------------------- page coordinates to whole units

bool IsPageCoordinate(double v)
{
    return v > -2147483648.0 && v < 2147483648.0;
}

bool IsPagePoint(const MPoint& p)
{
    return IsPageCoordinate(p.x) && IsPageCoordinate(p.y);
}

bool TruncateToPage(double v, int32_t& out)
{
    // Everything in (-2^31 - 1, 2^31) truncates into int32; NaN fails both tests.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool RoundToPage(double v, int32_t& out)
{
    // The limits sit half a unit outside the last whole values, because 2147483647.5 would round
    // up to 2^31. The negated form refuses NaN too.
    if (!(v > -2147483648.5 && v < 2147483647.5))
        return false;
    out = static_cast<int32_t>(std::round(v));
    return true;
}

bool WidenBounds(int32_t d, int32_t& minX, int32_t& maxX, int32_t& minY, int32_t& maxY)
{
    // Computed in 64 bits and all tested before the first assignment, so a refusal leaves the four
    // bounds as they were.
    const int64_t a = int64_t(minX) - d;
    const int64_t b = int64_t(maxX) + d;
    const int64_t c = int64_t(minY) - d;
    const int64_t e = int64_t(maxY) + d;
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!fits(a) || !fits(b) || !fits(c) || !fits(e))
        return false;
    minX = int32_t(a);
    maxX = int32_t(b);
    minY = int32_t(c);
    maxY = int32_t(e);
    return true;
}

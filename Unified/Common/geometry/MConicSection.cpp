// MConicSection: the coefficients, their record, the shared helpers and the planes.
#include "MConicSection.h"

#include "GeometryArchive.h"
#include "MBezierFigure.h"
#include "MGeometryGraph.h"

#include "CArchive.h"
#include "NumberHelpers.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t ConicSchema = 2;
// Values closer to zero than this count as zero in SolveQuadratic and SameSign.
constexpr double ConicTolerance = 1e-13;
// Integer windows stay well inside int32 so that widening them never overflows.
constexpr double WindowLimit = 1e9;

bool ConicFinite(double v)
{
    return std::isfinite(v);
}

} // namespace

MConicSection::MConicSection()
{
    ResetCoefficients();
}

MConicSection::~MConicSection() = default;

void MConicSection::ResetCoefficients()
{
    m_A = MExpression(0);
    m_D = MExpression(0);
    m_C = MExpression(0);
    m_E = MExpression(0);
    m_F = MExpression(0);
    m_G = MExpression(0);
}

void MConicSection::Serialize(CArchive& ar)
{
    const int32_t version = SerializeSchema(ar, ConicSchema);
    if (ar.IsStoring()) {
        // The order A, D, C, E, F, G is the file format; the reads below must follow it.
        for (const MExpression* e : {&m_A, &m_D, &m_C, &m_E, &m_F, &m_G})
            WriteExpression(ar, *e);
        return;
    }
    // Read into fresh values so that a record cut short leaves the coefficients as they were.
    MExpression a, d, c, e, f, g(0);
    ReadExpression(ar, a);
    ReadExpression(ar, d);
    ReadExpression(ar, c);
    ReadExpression(ar, e);
    ReadExpression(ar, f);
    // A version 1 record ends after F, so reading on would take bytes of whatever follows; g then
    // keeps its 0.
    if (version >= 2)
        ReadExpression(ar, g);
    m_A = a;
    m_D = d;
    m_C = c;
    m_E = e;
    m_F = f;
    m_G = g;
}

bool MConicSection::Coefficients(double& a, double& d, double& c, double& e, double& f) const
{
    // Evaluation stops at the first failure, leaving the later outputs as the caller set them. G
    // takes no part.
    return ConicValue(m_A, a) && ConicValue(m_D, d) && ConicValue(m_C, c) && ConicValue(m_E, e) &&
           ConicValue(m_F, f);
}

void MConicSection::GetSignature(int32_t& s1, int32_t& s2, int32_t& s3) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!Coefficients(a, d, c, e, f)) {
        s1 = s2 = s3 = 0;
        return;
    }
    // Packs the linear and the squared coefficient into one number. For x^2 + y^2 - 6x + 4y - 12 =
    // 0 the result is (99400, 100400, -12000). Different conics can share a signature: A = 1, D =
    // 0 and A = 0, D = 1000 both give 100000.
    s1 = RoundToInt(100 * d + 100000 * a);
    s2 = RoundToInt(100 * e + 100000 * c);
    s3 = RoundToInt(1000 * f);
}

// The caller supplies both the cached pair and its flag. Once the flag is set the coefficients are
// not looked at again, so the caller must zero it when they change.
MOrderedPair MConicSection::ConicCentre(MOrderedPair& centre, int32_t& computed) const
{
    if (!IsValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (!computed) {
        // Both divisions need nonzero A and C. With A = 4, D = -16, C = 9, E = 18 the centre is
        // (2, -1).
        MExpression h = -m_D / (MExpression(2) * m_A);
        MExpression k = -m_E / (MExpression(2) * m_C);
        h.Simplify(MSimplifyMode::Standard);
        k.Simplify(MSimplifyMode::Standard);
        centre = MOrderedPair(h, k);
        computed = 1;
    }
    return centre;
}

MExpression MConicSection::Discriminant() const
{
    // Completing the square gives A(x - h)^2 + C(y - k)^2 = N / 4AC, where N is this value. With A
    // = 4, D = -16, C = 9, E = 18, F = -11, N is 5184 and the right side 5184 / 144 = 36. The
    // result is returned without simplifying.
    return m_D * m_D * m_C + m_A * m_E * m_E - MExpression(4) * m_A * m_C * m_F;
}

MGeometryGraph* MConicSection::GraphInSquare(int32_t halfWidth, double size) const
{
    return GraphInWindow(-halfWidth, halfWidth, -halfWidth, halfWidth, size, size, 1, 1, 1, 1);
}

MGeometryGraph* MConicSection::GraphInWindow(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax,
                                             double pageHeight, double pageWidth, int32_t showAxisNames,
                                             int32_t showGrid, int32_t equalScales, int32_t showTickLabels) const
{
    auto* plane = new MGeometryGraph(xmin, xmax, ymin, ymax, pageHeight, pageWidth, showAxisNames != 0,
                                     showGrid != 0, equalScales != 0, showTickLabels != 0, CString(),
                                     MGeometryGraph::TickNumbers, MGeometryGraph::TickNumbers, false);
    if (GraphInto(plane))
        return plane;
    // The plane has to exist before the curve can be drawn on it, so a failed drawing frees it
    // here and the caller has nothing to delete.
    delete plane;
    return nullptr;
}

MGeometryGraph* MConicSection::GraphRealWindow(double xmin, double xmax, double ymin, double ymax,
                                               double size) const
{
    // Checked before the rounding below, so that only finite values that fit an int32 are
    // converted.
    for (double v : {xmin, xmax, ymin, ymax}) {
        if (!ConicFinite(v) || std::fabs(v) > WindowLimit)
            return nullptr;
    }
    // Rounding outward keeps the whole range visible: -3.2..8.5 becomes -4..9.
    int32_t x0 = FloorToInt(xmin);
    int32_t x1 = CeilToInt(xmax);
    int32_t y0 = FloorToInt(ymin);
    int32_t y1 = CeilToInt(ymax);
    SquareUpWindow(x0, x1, y0, y1);
    return GraphInWindow(x0, x1, y0, y1, size, size, 1, 1, 1, 1);
}

void MConicSection::StyleOpenCurve(MGeometryGraph& plane, MShape& curve)
{
    // The curve is mapped before the arrowheads are added, so this mapping does not act on them. A
    // curve that is no Bezier figure gets the colour and width but no arrows.
    plane.ShapeGraphToPage(curve);
    if (auto* bezier = dynamic_cast<MBezierFigure*>(&curve))
        bezier->AddArrows(1.0);
    curve.Style().SetColour(ConicColour, 255);
    curve.Style().SetWidth(ConicWidth);
    curve.PropagateStyle();
}

// ---------------------------------------------------------------- helpers

int32_t SolveQuadratic(double& r1, double& r2, double a, double b, double c)
{
    // A vanishing a is not solved as a linear equation; it reports no roots and avoids the
    // division by 2a.
    if (a > -ConicTolerance && a < ConicTolerance)
        return 0;
    const double disc = b * b - 4 * a * c;
    // Written as a negation so that NaN also ends here. Any negative discriminant, however small,
    // gives 0, so the result 1 needs a discriminant from 0 up to 1e-13.
    if (!(disc >= 0))
        return 0;
    // r1 is the larger root only for positive a: t^2 - 5t + 6 gives 3 and 2, while -t^2 + 5t - 6
    // gives 2 and 3.
    r1 = (std::sqrt(disc) - b) / (2 * a);
    r2 = (-b - std::sqrt(disc)) / (2 * a);
    return disc > -ConicTolerance && disc < ConicTolerance ? 1 : 2;
}

int32_t SameSign(double a, double b)
{
    if (a < 0 && b < 0)
        return 1;
    if (a > 0 && b > 0)
        return 1;
    // The tolerance applies only after the plain sign tests: 1e-20 and 5 already matched as
    // positive, -1e-14 and 1e-14 match here as zeros, and 0 and 5 do not match.
    const bool aZero = a > -ConicTolerance && a < ConicTolerance;
    const bool bZero = b > -ConicTolerance && b < ConicTolerance;
    return aZero && bZero ? 1 : 0;
}

int32_t ExpressionsSameSign(const MExpression& a, const MExpression& b)
{
    double x = 0;
    double y = 0;
    if (!a.Evaluate(x, 0, 0.0) || !b.Evaluate(y, 0, 0.0))
        return 0;
    return SameSign(x, y);
}

void SquareUpWindow(int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax)
{
    // Puts the origin strictly inside, so both axes show: 3..8 becomes -1..8.
    if (xmin >= 0)
        xmin = -1;
    if (xmax <= 0)
        xmax = 1;
    if (ymin >= 0)
        ymin = -1;
    if (ymax <= 0)
        ymax = 1;
    // Each widening pass adds 2 to the narrower width: the passes needed are half the difference.
    const int64_t wx = int64_t(xmax) - xmin;
    // 64-bit widths, since the difference of two int32 values can overflow. With x -4..9 and y
    // -1..4 the widths are 13 and 5, so 4 passes turn y into -5..8. An odd difference leaves the
    // widths 1 apart.
    const int64_t wy = int64_t(ymax) - ymin;
    const int64_t passes = (wx > wy ? wx - wy : wy - wx) / 2;
    auto clamp = [](int64_t v) { return int32_t(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v)); };
    if (wx < wy) {
        xmin = clamp(int64_t(xmin) - passes);
        xmax = clamp(int64_t(xmax) + passes);
    } else if (wy < wx) {
        ymin = clamp(int64_t(ymin) - passes);
        ymax = clamp(int64_t(ymax) + passes);
    }
}

// Writes value only on success, so a caller's initial value survives a failure.
bool ConicValue(const MExpression& e, double& value)
{
    double v = 0;
    if (!e.Evaluate(v, 0, 0.0) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// MEllipse: the ellipse, and the closed curve shared with the circle.
#include "MEllipse.h"

#include "GeometryArchive.h"
#include "MGeometryGraph.h"
#include "MSimpleEllipse.h"

#include "CArchive.h"

// Reads a conic's coefficients A and C as an ellipse with axes parallel to the coordinate axes,
// and draws it. The two denominators are derived first; the semi-axes and the focal distance are
// built from them, and each result is kept beside a flag until a load clears the flags. Sizes
// turns centre and semi-axes into doubles, which the fitting and graphing methods use. Drawing
// ends in GraphClosedConic, which needs just numbers and a plane.
IMPLEMENT_SERIAL(MEllipse, MConicSection, 1)

namespace {

// Takes its argument by value, so simplifying leaves the caller's expression as it was.
MExpression EllipseSimplified(MExpression e)
{
    e.Simplify(MSimplifyMode::Standard);
    return e;
}

MExpression SquareRootOf(const MExpression& e)
{
    MExpression root;
    Root(root, MExpression(2), e);
    return EllipseSimplified(root);
}

} // namespace

void MEllipse::Serialize(CArchive& ar)
{
    MConicSection::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsLoading()) {
        // The base has just read new coefficients; a flag left set would hand out values of the
        // previous ellipse.
        m_xSemiAxisComputed = m_xDenominatorComputed = m_ySemiAxisComputed = 0;
        m_yDenominatorComputed = m_focalDistanceComputed = m_centreComputed = 0;
    }
}

bool MEllipse::IsValid() const
{
    // The zero tests come first because GetXDenominator divides by both A and C.
    if (GetA().IsEqual(MExpression(0)) || GetC().IsEqual(MExpression(0)))
        return false;
    if (!ExpressionsSameSign(GetA(), GetC()))
        return false;
    // The y denominator is the x denominator times A/C, and A/C is positive here, so testing one
    // covers both. With A = 1, C = 4 and an x denominator of 4, the y denominator is 1.
    double x = 0;
    return ConicValue(GetXDenominator(), x) && x > 0;
}

MOrderedPair MEllipse::GetConicCentre() const
{
    return ConicCentre(m_centre, m_centreComputed);
}

MExpression MEllipse::GetXDenominator() const
{
    if (!m_xDenominatorComputed) {
        m_xDenominator = EllipseSimplified(Discriminant() / (MExpression(4) * GetA() * GetA() * GetC()));
        m_xDenominatorComputed = 1;
    }
    return m_xDenominator;
}

MExpression MEllipse::GetYDenominator() const
{
    if (!m_yDenominatorComputed) {
        m_yDenominator = EllipseSimplified(Discriminant() / (MExpression(4) * GetA() * GetC() * GetC()));
        m_yDenominatorComputed = 1;
    }
    return m_yDenominator;
}

MExpression MEllipse::GetXSemiAxis() const
{
    if (!m_xSemiAxisComputed) {
        m_xSemiAxis = SquareRootOf(GetXDenominator());
        m_xSemiAxisComputed = 1;
    }
    return m_xSemiAxis;
}

MExpression MEllipse::GetYSemiAxis() const
{
    if (!m_ySemiAxisComputed) {
        m_ySemiAxis = SquareRootOf(GetYDenominator());
        m_ySemiAxisComputed = 1;
    }
    return m_ySemiAxis;
}

// The comparison is strict: equal denominators, or one that has no numeric value, give false.
bool MEllipse::IsMajorHorizontal() const
{
    double x = 0;
    double y = 0;
    return ConicValue(GetXDenominator(), x) && ConicValue(GetYDenominator(), y) && y < x;
}

MExpression MEllipse::GetFocalDistance() const
{
    if (!m_focalDistanceComputed) {
        // Subtracts the smaller denominator from the larger to keep the root real: 25 and 9 give
        // the root of 16, which is 4. Equal denominators take the second branch and give 0.
        m_focalDistance = IsMajorHorizontal() ? SquareRootOf(GetXDenominator() - GetYDenominator())
                                              : SquareRootOf(GetYDenominator() - GetXDenominator());
        m_focalDistanceComputed = 1;
    }
    return m_focalDistance;
}

// Stops at the first value that cannot be evaluated, so after false some outputs may already be
// written.
bool MEllipse::Sizes(double& h, double& k, double& a, double& b) const
{
    const MOrderedPair c = GetConicCentre();
    return ConicValue(c.GetX(), h) && ConicValue(c.GetY(), k) && ConicValue(GetXSemiAxis(), a) &&
           ConicValue(GetYSemiAxis(), b);
}

MEquation MEllipse::GetStandardForm() const
{
    if (!IsValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = GetConicCentre();
    // A centre coordinate of 0 leaves the bare letter squared, and a denominator of 1 drops the
    // division.
    auto term = [](const MExpression& centre, const char* letter, const MExpression& denominator) {
        const MExpression shift = EllipseSimplified(-centre);
        const MExpression base = shift.IsEqual(MExpression(0)) ? MExpression(letter) : MExpression(letter) + shift;
        const MExpression part = base ^ MExpression(2);
        return denominator.IsEqual(MExpression(1)) ? part : part / denominator;
    };
    return MEquation(term(c.GetX(), "x", GetXDenominator()) + term(c.GetY(), "y", GetYDenominator()),
                     MExpression(1));
}

MExpression MEllipse::GetEccentricity() const
{
    if (!IsValid())
        return MExpression(-1);
    // The semi-axis is picked by the same test as in GetFocalDistance, so the divisor is the major
    // one: denominators 25 and 9 give 4/5.
    return EllipseSimplified(GetFocalDistance() / (IsMajorHorizontal() ? GetXSemiAxis() : GetYSemiAxis()));
}

bool MEllipse::FitsInSquare(int32_t halfWidth) const
{
    const double w = halfWidth;
    double h = 0, k = 0, a = 0, b = 0;
    if (!Sizes(h, k, a, b))
        return false;
    return h - (a + 1) >= -w && h + (a + 1) <= w && k - (b + 1) >= -w && k + (b + 1) <= w;
}

MGeometryGraph* MEllipse::GraphAutoWindow(double size) const
{
    double h = 0, k = 0, a = 0, b = 0;
    if (!IsValid() || !Sizes(h, k, a, b))
        return nullptr;
    return GraphRealWindow(h - (a + 1), h + (a + 1), k - (b + 1), k + (b + 1), size);
}

MGeometryElement* MEllipse::GraphInto(MGeometryGraph* plane) const
{
    double h = 0, k = 0, a = 0, b = 0;
    if (!plane || !IsValid() || !Sizes(h, k, a, b))
        return nullptr;
    return GraphClosedConic(plane, h, k, a, b);
}

MGeometryElement* GraphClosedConic(MGeometryGraph* plane, double h, double k, double a, double b)
{
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    plane->GetWindow(xmin, xmax, ymin, ymax);
    // A curve that touches the window's edge is drawn.
    if (xmax < h + a || xmin > h - a || ymax < k + b || ymin > k - b)
        return nullptr;
    // The constructor gets full axes, the vertical one first, hence 2b before 2a.
    auto* curve = new MSimpleEllipse(MPoint(h, k), 2 * b, 2 * a);
    curve->Style().SetColour(ConicColour, 255);
    curve->Style().SetWidth(ConicWidth);
    // AddInGraphUnits takes over the shape and scales it to the page; without usable scales it
    // deletes the shape and returns null.
    return plane->AddInGraphUnits(new MShape(curve, CString()));
}

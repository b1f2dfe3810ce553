// MConicCircle: the circle as a conic.
#include "MConicCircle.h"

#include "GeometryArchive.h"
#include "MEllipse.h"
#include "MGeometryGraph.h"

#include "CArchive.h"
#include "ExpressionValues.h"

// Reads a conic's coefficients as a circle by completing the square. Centre and radius are derived
// as exact expressions, each kept with its own flag after the first request, and the radius is
// built on the squared radius. Only the fit test and the graphing turn them into doubles, through
// Sizes. Loading clears the flags once the base class has read the coefficients.
IMPLEMENT_SERIAL(MConicCircle, MConicSection, 1)

void MConicCircle::Serialize(CArchive& ar)
{
    MConicSection::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsLoading())
        m_radiusComputed = m_radiusSquaredComputed = m_centreComputed = 0;
}

bool MConicCircle::IsValid() const
{
    // A = 0 must be ruled out before the squared radius is requested, because that divides by
    // 4A^2.
    if (GetA().IsNotEqual(GetC()) || GetA().IsEqual(MExpression(0)))
        return false;
    double r2 = 0;
    // A single point (r^2 = 0) is rejected as well as a negative or non-finite value.
    return ConicValue(GetRadiusSquared(), r2) && r2 > 0;
}

MOrderedPair MConicCircle::GetCentre() const
{
    if (!IsValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    if (!m_centreComputed) {
        const MExpression twoA = MExpression(2) * GetA();
        m_centre = MOrderedPair(Simplified(-GetD() / twoA), Simplified(-GetE() / twoA));
        m_centreComputed = 1;
    }
    return m_centre;
}

MExpression MConicCircle::GetRadiusSquared() const
{
    if (!m_radiusSquaredComputed) {
        const MExpression& A = GetA();
        // For x^2 + y^2 - 6x + 4y - 12 = 0 this is (36 + 16 + 48) / 4 = 25, so the radius is 5 and
        // the centre (3, -2).
        m_radiusSquared = Simplified((GetD() * GetD() + GetE() * GetE() - MExpression(4) * A * GetF()) /
                                     (MExpression(4) * A * A));
        m_radiusSquaredComputed = 1;
    }
    return m_radiusSquared;
}

MExpression MConicCircle::GetRadius() const
{
    if (!m_radiusComputed) {
        MExpression root;
        Root(root, MExpression(2), GetRadiusSquared());
        m_radius = Simplified(root);
        m_radiusComputed = 1;
    }
    return m_radius;
}

// Stops at the first value that fails, so the outputs may be partly set; use them only when it
// returns true.
bool MConicCircle::Sizes(double& h, double& k, double& r) const
{
    const MOrderedPair c = GetCentre();
    return ConicValue(c.GetX(), h) && ConicValue(c.GetY(), k) && ConicValue(GetRadius(), r);
}

MEquation MConicCircle::GetStandardForm() const
{
    if (!IsValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = GetCentre();
    auto part = [](const MExpression& centre, const char* letter) {
        const MExpression shift = Simplified(-centre);
        // A zero shift gives the bare letter, so a centre on an axis shows x^2 and not (x + 0)^2.
        const MExpression base = shift.IsEqual(MExpression(0)) ? MExpression(letter) : MExpression(letter) + shift;
        return base ^ MExpression(2);
    };
    return MEquation(part(c.GetX(), "x") + part(c.GetY(), "y"), GetRadiusSquared());
}

bool MConicCircle::FitsInSquare(int32_t halfWidth) const
{
    const double w = halfWidth;
    double h = 0, k = 0, r = 0;
    if (!Sizes(h, k, r))
        return false;
    // The extra 1 leaves a margin round the curve: centre (3, -2) with radius 5 spans -3..9 and
    // -8..4, so 9 is the smallest half width that passes.
    return h - (r + 1) >= -w && h + (r + 1) <= w && k - (r + 1) >= -w && k + (r + 1) <= w;
}

MGeometryGraph* MConicCircle::GraphAutoWindow(double size) const
{
    double h = 0, k = 0, r = 0;
    if (!IsValid() || !Sizes(h, k, r))
        return nullptr;
    return GraphRealWindow(h - (r + 1), h + (r + 1), k - (r + 1), k + (r + 1), size);
}

MGeometryElement* MConicCircle::GraphInto(MGeometryGraph* plane) const
{
    double h = 0, k = 0, r = 0;
    if (!plane || !IsValid() || !Sizes(h, k, r))
        return nullptr;
    return GraphClosedConic(plane, h, k, r, r);
}

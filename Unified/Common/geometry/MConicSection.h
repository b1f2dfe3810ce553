// MConicSection: a conic A x^2 + D x + C y^2 + E y + F = 0 held as exact coefficients, with its standard
// form, eccentricity, signature, fit tests and drawing on a coordinate plane.
#pragma once

#include "MEquation.h"
#include "MExpression.h"
#include "MOrderedPair.h"

#include "CObject.h"
#include "CString.h"

#include <cstdint>

class MGeometryElement;
class MGeometryGraph;
class MShape;

// Conics come only from archives, so every coefficient is outside input: a value that does not evaluate
// to a finite number draws nothing, gives no window, fails the fit tests and makes the signature 0.
// Not registered itself; each concrete class writes its own version after this record.
class MConicSection : public CObject
{
public:
    MConicSection();
    ~MConicSection() override;

    // Version 2, then A, D, C, E, F and G as expression records (version 1 has no G, which reads as 0).
    void Serialize(CArchive& ar) override;
    // Every coefficient the integer 0.
    void ResetCoefficients();

    // (round(100 D + 100000 A), round(100 E + 100000 C), round(1000 F)).
    virtual void GetSignature(int32_t& s1, int32_t& s2, int32_t& s3) const;
    virtual bool IsValid() const = 0;
    virtual bool FitsInSquare(int32_t halfWidth) const = 0;
    virtual CString GetTypeName() const = 0;
    // 0 = 0 for a conic that is not valid for its class.
    virtual MEquation GetStandardForm() const = 0;
    virtual MExpression GetEccentricity() const = 0;
    // GraphInWindow on (-w, w, -w, w) with all four axis options.
    virtual MGeometryGraph* GraphInSquare(int32_t halfWidth, double size) const;
    // A new plane with the curve drawn, the caller's; null when nothing was drawn.
    virtual MGeometryGraph* GraphInWindow(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, double pageHeight,
                                          double pageWidth, int32_t showAxisNames, int32_t showGrid,
                                          int32_t equalScales, int32_t showTickLabels) const;
    // The element added to the plane (the plane owns it), or null.
    virtual MGeometryElement* GraphInto(MGeometryGraph* plane) const = 0;
    // A plane around the curve with the size as both page sizes, or null.
    virtual MGeometryGraph* GraphAutoWindow(double size) const = 0;

    const MExpression& GetA() const { return m_A; }
    const MExpression& GetD() const { return m_D; }
    const MExpression& GetC() const { return m_C; }
    const MExpression& GetE() const { return m_E; }
    const MExpression& GetF() const { return m_F; }
    const MExpression& GetG() const { return m_G; }

protected:
    // All five used coefficients as finite numbers; false when one does not evaluate.
    bool Coefficients(double& a, double& d, double& c, double& e, double& f) const;
    // The centre (-D / 2A, -E / 2C) cached in centre; (0, 0), not cached, when not valid.
    MOrderedPair ConicCentre(MOrderedPair& centre, int32_t& computed) const;
    // N = D^2 C + A E^2 - 4 A C F.
    MExpression Discriminant() const;
    // The integer window around the real bounds, squared up, drawn; null for bounds that are not finite
    // or that no plane can show.
    MGeometryGraph* GraphRealWindow(double xmin, double xmax, double ymin, double ymax, double size) const;
    // Mapped to page units, arrowheads of size 1 at both ends, blue, width 20.
    static void StyleOpenCurve(MGeometryGraph& plane, MShape& curve);

private:
    MExpression m_A;
    MExpression m_D;
    MExpression m_C;
    MExpression m_E;
    MExpression m_F;
    MExpression m_G;
};

// The colour of every conic curve (0x00BBGGRR: blue) and its width.
constexpr int32_t ConicColour = 0xFF0000;
constexpr int32_t ConicWidth = 20;

// The real roots of a t^2 + b t + c = 0: 0 (r1, r2 untouched) for |a| < 1e-13 or a negative
// discriminant; else r1 = (sqrt(disc) - b) / 2a, r2 = (-b - sqrt(disc)) / 2a and 1 for a discriminant
// within 1e-13 of 0, otherwise 2.
int32_t SolveQuadratic(double& r1, double& r2, double a, double b, double c);
// Both negative, both positive, or both within 1e-13 of 0.
int32_t SameSign(double a, double b);
// SameSign of the values; 0 when either does not evaluate.
int32_t ExpressionsSameSign(const MExpression& a, const MExpression& b);
// The window made to hold the origin, then the narrower range widened on both sides until the widths
// differ by less than 2 (computed at once, kept within int32).
void SquareUpWindow(int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax);
// The expression's value when it evaluates to a finite number.
bool ConicValue(const MExpression& e, double& value);

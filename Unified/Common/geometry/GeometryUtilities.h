// GeometryUtilities: point maps, the 3-D view projection, snapping, arc angles, cubic Bezier arithmetic,
// small sorting and drawing helpers, and the checked conversion of page coordinates to whole units.
#pragma once

#include "MPoint.h"
#include "MVector.h"

#include <QtCore/QPoint>
#include <QtGui/QFont>

#include <cstdint>

// ---- Points and angles (page units, y up, degrees)

// x u + y v.
MPoint MapPointLinear(double x, double y, const MVector& u, const MVector& v);
// The eye sits on the z axis 9000 page units out; z must stay below 9000.
MPoint PerspectivePoint(double x, double y, double z);
// (x, y) at height dz, turned by angleX about the x axis, then angleY about the y axis, in perspective.
MPoint ProjectPoint3D(const MPoint& point, double dz, double angleX, double angleY);
MPoint ProjectXYZ(double x, double y, double z, double dz, double angleX, double angleY);
// Each coordinate to the nearest multiple of its step; a tie goes to the larger multiple.
MPoint SnapToGrid(const MPoint& point, double gx, double gy);
// Into (-180, 180].
double NormalizeArcAngle(double a);
// Both into (-180, 180], then end raised by 360 when below start: end - start lies in [0, 360).
void NormalizeArcAngles(double& start, double& end);
// Half the diagonal of an a x b box.
double HalfHypot(int32_t a, int32_t b);

// ---- Cubic Bezier pieces P0..P3

MPoint BezierPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t);
void BezierDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t,
                      double& dx, double& dy);
// P0, B(t) for t = 1/n, 2/n, ... (t summed) while t <= 1, and P3.
void BezierExtremes(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double n,
                    double& minX, double& maxX, double& minY, double& maxY);
// s a + t b = c by Cramer's rule; false, outputs untouched, when |det| < 1e-13.
bool Solve2x2(const MVector& a, const MVector& b, const MVector& c, double& s, double& t);
// The point where the tangent of the cubic passes through q, searched in steps of 0.002. Not found:
// false, with the best candidate (v unchanged when there was none) and its slope difference.
bool FindBezierTangentPoint(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                            const MPoint& q, MPoint& v, double& residual);

// ---- Small helpers of the typesetting and the solvers

// The five points of a radical sign of height h and width w (integer division throughout).
void RadicalSignPoints(int32_t h, int32_t w, QPoint points[5]);
// A copy in the upright style.
QFont NonItalicFont(const QFont& font);
void SortPair(int32_t& a, int32_t& b);
void SortPairReal(double& a, double& b);
void SortThreeReal(double& a, double& b, double& c);

// ---- Page coordinates to whole units
// Elements whose coordinates are not finite or lie beyond +-2^31 page units have no bounds and are not
// drawn: these conversions refuse such values instead of converting them.

bool IsPageCoordinate(double v);
bool IsPagePoint(const MPoint& p);
// Truncated toward zero.
bool TruncateToPage(double v, int32_t& out);
// Rounded half away from zero.
bool RoundToPage(double v, int32_t& out);
// Widens whole-unit bounds by d on every side; false, nothing changed, when a side leaves int32.
bool WidenBounds(int32_t d, int32_t& minX, int32_t& maxX, int32_t& minY, int32_t& maxY);

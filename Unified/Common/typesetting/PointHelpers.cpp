// PointHelpers: rotation of page points about a centre.
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "MPoint.h"

#include <cmath>

MPoint RotatePoint(const MPoint& p, const MPoint& centre, double degrees)
{
    const double angle = DegreesToRadians(degrees);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    // Counter-clockwise with the y axis pointing up.
    return MPoint(centre.x + dx * c - dy * s, centre.y + dy * c + dx * s);
}

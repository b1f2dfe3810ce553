// PointHelpers: rotation of page points about a centre.
#pragma once

class MPoint;

// p turned about centre by degrees, counter-clockwise on a y-up page.
MPoint RotatePoint(const MPoint& p, const MPoint& centre, double degrees);

// WasherRegions: regions bounded by trigonometric curves for volumes by discs and washers about the
// x-axis, with antiderivatives of the squared radii for the exact volume.
#pragma once

class MExpression;

// Picks one of twelve templates (discs for washers = 0: 300, 301, 303, 304, 306, 307, 310, 311; washers
// otherwise: 302, 305, 308, 309) and writes R(x), r(x) (0 for a disc), special-angle limits a < b inside
// the template's range and antiderivatives of R² and r². R, r, a and b evaluate in radians; the
// antiderivatives keep the default angle unit. Returns the region code, 300 plus the template, or 0
// (the outputs untouched) when no limits could be drawn.
int TrigRegionForWashers(int washers, const MExpression& variable, MExpression& outerRadius,
                         MExpression& innerRadius, MExpression& a, MExpression& b, MExpression& outerAntiderivative,
                         MExpression& innerAntiderivative);

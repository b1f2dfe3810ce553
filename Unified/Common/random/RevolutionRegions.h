// RevolutionRegions: the plane regions of volume questions, revolved about y = a (axis kinds 0 and 1)
// or x = a (axis kinds 2 and 3) by discs and washers or by shells, given both as curves in x and as
// curves in y.
#pragma once

class MExpression;

// Picks a region template by the options (codes 1 to 15; ready-made 101 to 108 without shells and 201
// to 208 with shells, with 33 % for axis kinds 0 and 2 only), draws its parameters and writes the region
// twice: y between curveX1(x) and curveX2(x) for xLow <= x <= xHigh, and x between curveY1(y) and
// curveY2(y) for yLow <= y <= yHigh. A listed flag says the limit is a line the question names; an
// unlisted limit is where the curves meet or end. The first curve of each pair is the one farther from
// the reference line (y = a for the x pair, or y = 0 with shells; x = a for the y pair) half a unit past
// the low limit. Returns the region code, or 0 when an offset draw met the redraw bound (an axis offset
// beyond ±2): the outputs then hold the last draw, which may leave the graph window.
int SolidOfRevolutionRegion(int a, int washer, int axisKind, const MExpression& x, const MExpression& y,
                            MExpression& curveX1, MExpression& curveX2, MExpression& xLow, int& xLowListed,
                            MExpression& xHigh, int& xHighListed, MExpression& curveY1, MExpression& curveY2,
                            MExpression& yLow, int& yLowListed, MExpression& yHigh, int& yHighListed, int shells);

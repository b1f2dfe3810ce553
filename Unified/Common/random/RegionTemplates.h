// RegionTemplates: the template builders behind SolidOfRevolutionRegion and the offset draw they share.
#pragma once

#include "MExpression.h"

#include <functional>

// One region in both descriptions, before the final simplification and ordering.
struct RevolutionRegion
{
    MExpression curveX1, curveX2, xLow, xHigh;
    int xLowListed = 0, xHighListed = 0;
    MExpression curveY1, curveY2, yLow, yHigh;
    int yLowListed = 0, yHighListed = 0;
};

// The offset k of a template about the axis offset a: from [positiveLow, positiveHigh] with 50 % or when
// a = 0, otherwise from negative() (null: the positive range only), drawn again while fits(a + k) fails.
// False at the redraw bound (k then holds the last draw).
bool DrawRegionOffset(int a, int positiveLow, int positiveHigh, const std::function<int()>& negative,
                      const std::function<bool(int c)>& fits, int& k);

// Templates 1 to 15 and the ready-made 101 to 108 and 201 to 208; false when an offset loop met the bound.
bool BuildNumberedRegion(int code, int a, bool washer, const MExpression& x, const MExpression& y,
                         RevolutionRegion& region);
bool BuildReadyMadeRegion(int code, int a, bool washer, const MExpression& x, const MExpression& y,
                          RevolutionRegion& region);

// The square root (index 2) or cube root (index 3) node over e.
MExpression RootOf(int index, const MExpression& e);
// A copy of e simplified with mode 603.
MExpression DividedForm(MExpression e);

// RevolutionRegions: the choice of a region template for a volume question, and the final form of the
// region: simplified, with the outer curve of each pair first.
#include "RevolutionRegions.h"

#include "AreaRegions.h"
#include "RandomKindPickers.h"
#include "RegionTemplates.h"

#include "RandomNumbers.h"

#include <utility>

namespace {

// Picks a template code that suits the axis, the offset and the method, then has the region built
// and put into its final form. SolidOfRevolutionRegion hands the code from SelectRegionCode to one
// of two builders, which fill a single RevolutionRegion with both descriptions. Curves and limits
// are normalized before OrderOuterFirst compares them, and only then moved into the caller's
// references.
int SelectRegionCode(int a, bool washer, int axisKind, bool shells)
{
    const bool horizontal = axisKind == 0 || axisKind == 1;
    // The 33 % draw is made only for axis kinds 0 and 2, so the other kinds use up one random
    // number less.
    const bool readyMade = (axisKind == 0 || axisKind == 2) && PercentChance(33);
    bool flags[18] = {};
    // Codes count from 1 and the flags from 0: code 6 sets flags[5], and the 1 + in the returns
    // undoes the shift.
    const auto enable = [&flags](int code, bool on) {
        if (on)
            flags[code - 1] = true;
    };
    if (shells) {
        if (readyMade) {
            // The third slot is off, so code 203 is not drawn.
            const bool shellFlags[8] = {true, true, false, true, true, true, true, true};
            return 201 + PickRandomEnabledKindOf(shellFlags, 8);
        }
        static const int horizontalCodes[8] = {1, 3, 5, 6, 8, 10, 12, 13};
        static const int verticalCodes[8] = {2, 4, 5, 7, 9, 11, 12, 13};
        for (int code : horizontal ? horizontalCodes : verticalCodes)
            enable(code, true);
        return 1 + PickRandomEnabledKindOf(flags, 18);
    }
    const bool onAxis = a == 0;
    if (readyMade) {
        // Slot i stands for code 101 + i. Codes 105 and 106 are on for any input, so the pick has
        // a candidate: with a = 3 and no washer they are the only two.
        const bool ready[8] = {onAxis && !washer, washer && onAxis, onAxis && !washer, washer, true, true, washer,
                               washer};
        return 101 + PickRandomEnabledKindOf(ready, 8);
    }
    if (horizontal) {
        // These four codes need neither a washer nor a zero offset, which keeps the pick from
        // facing an empty set.
        for (int code : {1, 6, 10, 14})
            enable(code, true);
        enable(3, washer);
        enable(8, washer);
        enable(5, washer && onAxis);
        enable(13, washer && onAxis);
        enable(12, !washer && onAxis);
    } else {
        // The vertical codes mirror the horizontal ones; codes 12 and 13 trade their conditions
        // here.
        for (int code : {2, 7, 11, 15})
            enable(code, true);
        enable(4, washer);
        enable(9, washer);
        enable(5, washer && onAxis);
        enable(12, washer && onAxis);
        enable(13, !washer && onAxis);
    }
    return 1 + PickRandomEnabledKindOf(flags, 18);
}

// Puts the curve farther from the line first, judged half a unit past the low limit.
void OrderOuterFirst(MExpression& first, MExpression& second, const MExpression& line, const MExpression& low)
{
    MExpression from(low);
    // The interval is one unit long, so its midpoint is half a unit past low: low = 2 is judged at
    // 2.5.
    MExpression to = low + MExpression(1);
    MExpression reference(line);
    if (IsFartherFromAxisAtMidpoint(&second, &first, &reference, &from, &to))
        std::swap(first, second);
}

} // namespace

int SolidOfRevolutionRegion(int a, int washer, int axisKind, const MExpression& x, const MExpression& y,
                            MExpression& curveX1, MExpression& curveX2, MExpression& xLow, int& xLowListed,
                            MExpression& xHigh, int& xHighListed, MExpression& curveY1, MExpression& curveY2,
                            MExpression& yLow, int& yLowListed, MExpression& yHigh, int& yHighListed, int shells)
{
    const int code = SelectRegionCode(a, washer != 0, axisKind, shells != 0);
    RevolutionRegion r;
    // A false result does not end the call; the last draw is still simplified, ordered and written
    // out, and only the return value tells.
    const bool ok = code > 100 ? BuildReadyMadeRegion(code, a, washer != 0, x, y, r)
                               : BuildNumberedRegion(code, a, washer != 0, x, y, r);
    for (MExpression* e : {&r.curveX1, &r.curveY1, &r.curveX2, &r.curveY2, &r.xLow, &r.yLow, &r.xHigh, &r.yHigh})
        e->Simplify(MSimplifyMode::Normalize);
    OrderOuterFirst(r.curveX1, r.curveX2, MExpression(shells ? 0 : a), r.xLow);
    OrderOuterFirst(r.curveY1, r.curveY2, MExpression(a), r.yLow);

    curveX1 = std::move(r.curveX1);
    curveX2 = std::move(r.curveX2);
    xLow = std::move(r.xLow);
    xHigh = std::move(r.xHigh);
    xLowListed = r.xLowListed;
    xHighListed = r.xHighListed;
    curveY1 = std::move(r.curveY1);
    curveY2 = std::move(r.curveY2);
    yLow = std::move(r.yLow);
    yHigh = std::move(r.yHigh);
    yLowListed = r.yLowListed;
    yHighListed = r.yHighListed;
    return ok ? code : 0;
}

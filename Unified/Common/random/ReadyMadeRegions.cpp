// ReadyMadeRegions: the region templates 101 to 108 (discs and washers) and 201 to 208 (shells), each
// written once in x and once, as the same shape, in y.
#include "RegionTemplates.h"

#include "RandomKindPickers.h"
#include "RedrawLimit.h"

#include "RandomNumbers.h"

#include <utility>

namespace {

// Builds a region between two curves from a template code, drawing its constants at random.
// BuildReadyMadeRegion splits the code into a shape and a shells flag, forms both curves once in x
// and once in y, takes an interval from one of the helpers and hands everything to Write, which
// fills the region. Most shapes are lifted by c = a + k, where k stays 0 unless an offset is
// drawn. The result is false for an unknown code, which leaves the region untouched, and also when
// no offset fits, although the region is then still written.
MExpression RegionLeaf(int n)
{
    return MExpression(n);
}

MExpression RegionSquare(const MExpression& e)
{
    return e ^ RegionLeaf(2);
}

// One pair of ends serves both the x and the y description. listed is 0 for the whole stretch
// between the points where the curves meet, and 1 for ends chosen otherwise; Write copies it to
// all four flags.
struct Interval
{
    MExpression low, high;
    int listed = 0;
};

// xLow = r₁ − h, xHigh = xLow + r₂ below 8; both listed.
Interval ShiftedInterval(int h)
{
    // Subtracting h makes the radicand v + h equal to the first draw, at least 1, at the low end.
    // With h 2 and a draw of 5, low is 3: width 4 ends at 7 and stands, width 5 reaches 8 and is
    // drawn again.
    const int low = RandomInt(1, 6) - h;
    int width = RandomInt(1, 6);
    for (int tries = 0; low + width >= 8 && tries < RedrawLimit; ++tries)
        width = RandomInt(1, 6);
    if (low + width >= 8)
        width = 1;
    return {RegionLeaf(low), RegionLeaf(low + width), 1};
}

// [1, 4], [0, 1] or [0, 4]; both listed.
Interval FixedInterval()
{
    const int low = RandomInt(0, 1);
    // The ends 0, 1 and 4 are perfect squares, so the unshifted root curves have integer values
    // there.
    const int high = low == 1 ? 4 : 1 + PickRandomEnabledKind4(1, 0, 0, 1);
    return {RegionLeaf(low), RegionLeaf(high), 1};
}

// [l, l + w] with l in [−2, 1] and w in [1, 3], both drawn again while the high end reaches the bound.
Interval SubInterval(int bound)
{
    int low = 0, high = 1;
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        low = RandomInt(-2, 1);
        // With bound 2, a low of -1 and width 2 end at 1 and stand, while a low of 1 is refused at
        // any width.
        high = low + RandomInt(1, 3);
        if (high < bound)
            break;
    }
    if (high >= bound) {
        low = -1;
        high = 0;
    }
    return {RegionLeaf(low), RegionLeaf(high), 1};
}

// The whole region between ±root, unlisted; the root of a perfect square is its value.
Interval WholeBetweenRoots(const MExpression& radicand)
{
    const MExpression root = DividedForm(RootOf(2, radicand));
    return {DividedForm(-root), DividedForm(root), 0};
}

// Makes one end of the whole interval 0 (33 %, else 50 % for the other end), listing both.
void MaybeHalve(Interval& interval)
{
    if (PercentChance(33)) {
        interval.low = RegionLeaf(0);
        interval.listed = 1;
    } else if (PercentChance(50)) {
        interval.high = RegionLeaf(0);
        interval.listed = 1;
    }
}

// The cascades of 107 and 108: the first chance that succeeds picks its interval.
Interval Cascade(const int (*rows)[2], int wholeLow, int wholeHigh)
{
    // The rising chances even out the six outcomes: 16 % for the first, 20 % of the remaining 84
    // %, or 16.8 %, for the second, and about 17 % for the whole interval at the end. rows must
    // have five entries.
    const int chances[] = {16, 20, 25, 33, 50};
    for (int i = 0; i < 5; ++i) {
        if (PercentChance(chances[i]))
            return {RegionLeaf(rows[i][0]), RegionLeaf(rows[i][1]), 1};
    }
    return {RegionLeaf(wholeLow), RegionLeaf(wholeHigh), 0};
}

void Write(RevolutionRegion& r, MExpression x1, MExpression x2, MExpression y1, MExpression y2,
           const Interval& interval)
{
    r.curveX1 = std::move(x1);
    r.curveX2 = std::move(x2);
    r.curveY1 = std::move(y1);
    r.curveY2 = std::move(y2);
    r.xLow = interval.low;
    r.yLow = interval.low;
    r.xHigh = interval.high;
    r.yHigh = interval.high;
    r.xLowListed = r.xHighListed = r.yLowListed = r.yHighListed = interval.listed;
}

} // namespace

bool BuildReadyMadeRegion(int code, int a, bool washer, const MExpression& x, const MExpression& y,
                          RevolutionRegion& r)
{
    // Code 107 gives shape 7 as discs or washers, 207 the same shape as shells.
    const int n = code % 100;
    const bool shells = code >= 200;
    if (code < 101 || n < 1 || n > 8 || code > 208 || (code > 108 && code < 201))
        return false;
    bool ok = true;
    int k = 0;
    switch (n) {
    case 1: {
        // √(v + h), or twice it, with a chance of its own for each description.
        const int h = shells ? 0 : RandomInt(1, 6);
        const auto curve = [h](const MExpression& v) {
            const MExpression root = RootOf(2, h == 0 ? v : v + RegionLeaf(h));
            return PercentChance(50) ? RegionLeaf(2) * root : root;
        };
        MExpression cx = curve(x);
        MExpression cy = curve(y);
        Write(r, cx, RegionLeaf(0), cy, RegionLeaf(0), shells ? FixedInterval() : ShiftedInterval(h));
        break;
    }
    case 2: {
        const int h = shells ? 0 : RandomInt(1, 6);
        const int K = RandomInt(4, 7);
        const auto curve = [h](const MExpression& v) { return RootOf(2, h == 0 ? v : v + RegionLeaf(h)); };
        // The root stays below the constant: at the shifted high end the radicand is at most 6 + 6
        // = 12, whose root is under 4, the smallest K.
        Write(r, RegionLeaf(K), curve(x), RegionLeaf(K), curve(y), shells ? FixedInterval() : ShiftedInterval(h));
        break;
    }
    case 3: {
        const int p = RandomInt(1, 2);
        const int r1 = RandomInt(2, 6);
        const int r2 = RandomInt(2, 6);
        // The low end p/r1 is where the curve has the integer height r1. It is at most 1 and r2 at
        // least 2, so the ends keep their order and stay clear of the pole at 0.
        Write(r, RegionLeaf(p) / x, RegionLeaf(0), RegionLeaf(p) / y, RegionLeaf(0), {DividedForm(RegionLeaf(p) / RegionLeaf(r1)), RegionLeaf(r2), 1});
        break;
    }
    case 4: {
        const int M = a == 0 && PercentChance(50) ? 8 : 2;
        if (M == 2)
            ok = DrawRegionOffset(a, 1, 5, [] { return RandomInt(-5, -3); }, [](int c) { return c < 6; }, k);
        const int c = a + k;
        Interval interval = WholeBetweenRoots(RegionLeaf(M) / RegionLeaf(2));
        // The curves meet at ±1 for M 2 and at ±2 for M 8; c cancels out. A subinterval such as
        // [-2, 1] therefore stays between the crossings.
        if (M == 2)
            MaybeHalve(interval);
        else if (PercentChance(66))
            interval = SubInterval(2);
        Write(r, RegionSquare(x) + RegionLeaf(c), (RegionLeaf(M) - RegionSquare(x)) + RegionLeaf(c), RegionSquare(y) + RegionLeaf(c), (RegionLeaf(M) - RegionSquare(y)) + RegionLeaf(c),
              interval);
        break;
    }
    case 5: {
        const int M = a == 0 && PercentChance(50) ? 4 : 1;
        // Without a washer k stays 0 and the flat edge lies on a. A negative offset must exceed
        // the height M to clear that line: with M 1, k = -3 puts the peak at a - 2.
        if (washer)
            ok = DrawRegionOffset(a, 1, 3, [M] { return -M - RandomInt(1, 3); },
                                  [M](int c) { return M + c < 8 && c > -5; }, k);
        const int c = a + k;
        Interval interval = WholeBetweenRoots(RegionLeaf(M));
        if (M == 1)
            MaybeHalve(interval);
        else if (PercentChance(66))
            interval = SubInterval(3);
        Write(r, -RegionSquare(x) + RegionLeaf(M + c), RegionLeaf(c), -RegionSquare(y) + RegionLeaf(M + c), RegionLeaf(c), interval);
        break;
    }
    case 6: {
        // The gap e between the axis line and the parabola's vertex.
        int e = 1;
        ok = false;
        for (int tries = 0; tries < RedrawLimit && !ok; ++tries) {
            k = washer ? RandomInt(1, 3) : 0;
            e = RandomInt(1, 3);
            const int c = a + k;
            // The 4 is the largest square on the intervals used here, which lie within [-2, 2], so
            // the test bounds the region's highest point.
            ok = washer ? c + e + 4 < 9 && c > -5 : a + e + 4 < 8;
        }
        if (!ok)
            WarnRedrawLimit("SolidOfRevolutionRegion");
        const int c = a + k;
        Write(r, RegionSquare(x) + RegionLeaf(e + c), RegionLeaf(c), RegionSquare(y) + RegionLeaf(e + c), RegionLeaf(c), SubInterval(3));
        break;
    }
    case 7:
    case 8: {
        ok = DrawRegionOffset(a, 0, 3, [] { return -5; }, [](int c) { return 4 + c < 8 && c > -5; }, k);
        const int c = a + k;
        // Each row lies within the whole interval between the crossings, [-2, 1] for shape 7 and
        // [-1, 2] for shape 8: at 1, both 4 - 1 and 1 + 2 give 3.
        static const int rows7[5][2] = {{-1, 1}, {0, 1}, {-2, -1}, {-2, 0}, {-1, 0}};
        static const int rows8[5][2] = {{-1, 1}, {-1, 0}, {0, 2}, {1, 2}, {0, 1}};
        const int sign = n == 7 ? 1 : -1;
        const auto line = [&](const MExpression& v) { return (sign > 0 ? v + RegionLeaf(2) : -v + RegionLeaf(2)) + RegionLeaf(c); };
        const Interval interval = n == 7 ? Cascade(rows7, -2, 1) : Cascade(rows8, -1, 2);
        Write(r, -RegionSquare(x) + RegionLeaf(4 + c), line(x), -RegionSquare(y) + RegionLeaf(4 + c), line(y), interval);
        break;
    }
    }
    return ok;
}

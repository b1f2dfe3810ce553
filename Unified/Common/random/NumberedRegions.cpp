// NumberedRegions: the region templates 1 to 15 of the volume questions, each written in x and solved
// for x in y, and the offset draw that keeps a region inside the graph window.
#include "RegionTemplates.h"

#include "RandomKindPickers.h"
#include "RedrawLimit.h"

#include "RandomNumbers.h"

#include <utility>

namespace {

// Fills a region for one of fifteen templates, describing it twice: by curves in x with x limits
// and by curves in y with y limits. BuildNumberedRegion draws the size m and the offset k where
// the template uses them, takes c as a + k and hands the two descriptions to SetX and SetY. Both
// must describe the same area, so a change to one needs the matching change in the other.
// DrawRegionOffset redraws k until c passes the template's window test.
MExpression I(int n)
{
    return MExpression(n);
}

MExpression Square(const MExpression& e)
{
    return e ^ I(2);
}

// 1 or 4: the picker over five kinds with only 1 and 4 enabled.
int DrawM()
{
    return PickRandomEnabledKind5(0, 1, 0, 0, 1);
}

// The first curve is not always the upper one: templates 6, 9 and 14 pass the lower curve first.
void SetX(RevolutionRegion& r, MExpression c1, MExpression c2, MExpression low, int lowListed, MExpression high,
          int highListed)
{
    r.curveX1 = std::move(c1);
    r.curveX2 = std::move(c2);
    r.xLow = std::move(low);
    r.xHigh = std::move(high);
    r.xLowListed = lowListed;
    r.xHighListed = highListed;
}

// Here templates 8 and 15 pass the curve with the smaller x first.
void SetY(RevolutionRegion& r, MExpression c1, MExpression c2, MExpression low, int lowListed, MExpression high,
          int highListed)
{
    r.curveY1 = std::move(c1);
    r.curveY2 = std::move(c2);
    r.yLow = std::move(low);
    r.yHigh = std::move(high);
    r.yLowListed = lowListed;
    r.yHighListed = highListed;
}

} // namespace

MExpression RootOf(int index, const MExpression& e)
{
    MExpression root;
    Root(root, I(index), e);
    return root;
}

MExpression DividedForm(MExpression e)
{
    e.Simplify(MSimplifyMode::Divided);
    return e;
}

bool DrawRegionOffset(int a, int positiveLow, int positiveHigh, const std::function<int()>& negative,
                      const std::function<bool(int c)>& fits, int& k)
{
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        // PercentChance stands before the test of a, so the draw is made even when a is 0 and the
        // outcome is already fixed; swapping them would change the sequence of random numbers.
        const bool positive = !negative || PercentChance(50) || a == 0;
        k = positive ? RandomInt(positiveLow, positiveHigh) : negative();
        if (fits(a + k))
            return true;
    }
    WarnRedrawLimit("SolidOfRevolutionRegion");
    // k keeps the last offset drawn, although it failed the test.
    return false;
}

bool BuildNumberedRegion(int code, int a, bool washer, const MExpression& x, const MExpression& y,
                         RevolutionRegion& r)
{
    // The offset ranges of the table: [1, 4] / [-5, -3], [1, 2] / [-6, -5], [1, 5] / [-5, -3].
    const auto belowFive = [](int c) { return c < 5 && c > -5; };
    int m = 0;
    // m is captured by reference, so a template has to draw m before it calls offset. The test
    // bounds the top c + m: with m = 4, c can be at most 3.
    const auto belowEight = [&m](int c) { return c + m < 8 && c > -5; };
    const auto negative = [](int low, int high) { return [low, high] { return RandomInt(low, high); }; };
    bool ok = true;
    int k = 0;
    // Templates marked washer draw only with washer set; those marked always draw in every case.
    const auto offset = [&](bool draw, int pl, int ph, int nl, int nh, const std::function<bool(int)>& fits) {
        k = 0;
        // Without a draw c is simply a, the window test is not run and ok stays true.
        if (draw)
            ok = DrawRegionOffset(a, pl, ph, negative(nl, nh), fits, k);
        return a + k;
    };

    switch (code) {
    case 1: {
        m = DrawM();
        const int c = offset(washer, 1, 4, -5, -3, belowFive);
        SetX(r, RootOf(2, x) + I(c), I(c), I(0), 0, I(m), 1);
        SetY(r, I(m), Square(y - I(c)), I(c), 1, DividedForm(I(c) + RootOf(2, I(m))), 1);
        break;
    }
    // The curve √(m + c - x) has height √m at x = c and reaches the axis at m + c, which gives the
    // limits in both directions.
    case 2: {
        m = DrawM();
        const int c = offset(washer, 1, 2, -6, -5, belowFive);
        SetX(r, RootOf(2, I(m + c) - x), I(0), I(c), 1, I(m + c), 0);
        SetY(r, -Square(y) + I(m + c), I(c), I(0), 1, DividedForm(RootOf(2, I(m))), 1);
        break;
    }
    case 3: {
        const int c = offset(true, 0, 2, -4, -4, belowFive);
        SetX(r, I(2) * x + I(c), Square(x) + I(c), I(0), 0, I(2), 0);
        SetY(r, RootOf(2, y - I(c)), (y - I(c)) / I(2), I(c), 0, I(c + 4), 0);
        break;
    }
    // The curves of template 3 moved sideways instead of upward: the x limits shift with c and y
    // stays between 0 and 4.
    case 4: {
        const int c = offset(true, 0, 4, -4, -4, belowFive);
        SetX(r, DividedForm(I(2) * (x - I(c))), DividedForm(Square(x - I(c))), I(c), 0, I(c + 2), 0);
        SetY(r, RootOf(2, y) + I(c), y / I(2) + I(c), I(0), 0, I(4), 0);
        break;
    }
    case 5: {
        const int p = RandomInt(1, 2);
        const int q1 = RandomInt(2, 5);
        int q2 = RandomInt(2, 5);
        for (int tries = 0; q2 == q1 && tries < RedrawLimit; ++tries)
            q2 = RandomInt(2, 5);
        // Equal values would make the region its own mirror image in the line y = x. If the
        // redraws run out, 3 becomes 4 and 5 wraps to 2.
        if (q2 == q1)
            q2 = q1 == 5 ? 2 : q1 + 1;
        // The hyperbola p/x meets the line q1 at x = p/q1. With p = 1, q1 = 2 and q2 = 4, x runs
        // from 1/2 to 4 and y from 1/4 to 2.
        SetX(r, I(q1), DividedForm(I(p) / x), DividedForm(I(p) / I(q1)), 0, I(q2), 1);
        SetY(r, I(q2), DividedForm(I(p) / y), DividedForm(I(p) / I(q2)), 0, I(q1), 1);
        break;
    }
    // Template 2 with x and y exchanged; the parabola now peaks at m + c.
    case 6: {
        m = DrawM();
        const int c = offset(washer, 1, 2, -6, -5, belowEight);
        SetX(r, I(c), -Square(x) + I(m + c), I(0), 1, DividedForm(RootOf(2, I(m))), 1);
        SetY(r, RootOf(2, I(m + c) - y), I(0), I(c), 1, I(c + m), 0);
        break;
    }
    // Template 1 with x and y exchanged.
    case 7: {
        m = DrawM();
        const int c = offset(washer, 1, 4, -5, -3, belowEight);
        SetX(r, I(m), Square(x - I(c)), I(c), 1, DividedForm(I(c) + RootOf(2, I(m))), 1);
        SetY(r, RootOf(2, y) + I(c), I(c), I(0), 0, I(m), 1);
        break;
    }
    case 8: {
        const int c = offset(true, 1, 5, -5, -3, belowFive);
        SetX(r, RootOf(2, x) + I(c), Square(x) + I(c), I(0), 0, I(1), 0);
        SetY(r, DividedForm(Square(y - I(c))), RootOf(2, y - I(c)), I(c), 0, I(c + 1), 0);
        break;
    }
    // Template 8 with x and y exchanged; the curves meet where x - c is 0 or 1.
    case 9: {
        const int c = offset(true, 1, 5, -5, -3, belowFive);
        SetX(r, DividedForm(Square(x - I(c))), RootOf(2, x - I(c)), I(c), 0, I(c + 1), 0);
        SetY(r, RootOf(2, y) + I(c), Square(y) + I(c), I(0), 0, I(1), 0);
        break;
    }
    case 10: {
        m = DrawM();
        const int c = offset(washer, 1, 2, -6, -5, belowEight);
        SetX(r, Square(x) + I(c), I(c), I(0), 0, DividedForm(RootOf(2, I(m))), 1);
        SetY(r, DividedForm(RootOf(2, I(m))), RootOf(2, y - I(c)), I(c), 1, I(c + m), 0);
        break;
    }
    // Template 10 with x and y exchanged.
    case 11: {
        m = DrawM();
        const int c = offset(washer, 1, 2, -6, -5, belowEight);
        SetX(r, DividedForm(RootOf(2, I(m))), RootOf(2, x - I(c)), I(c), 1, I(c + m), 0);
        SetY(r, Square(y) + I(c), I(c), I(0), 0, DividedForm(RootOf(2, I(m))), 1);
        break;
    }
    // Templates 12 and 13 split the unit square along the cube-root curve, 12 below it and 13
    // above. They draw nothing and ignore a and washer.
    case 12:
        SetX(r, RootOf(3, x), I(0), I(0), 0, I(1), 1);
        SetY(r, I(1), y ^ I(3), I(0), 1, I(1), 0);
        break;
    case 13:
        SetX(r, I(1), RootOf(3, x), I(0), 1, I(1), 0);
        SetY(r, y ^ I(3), I(0), I(0), 0, I(1), 1);
        break;
    case 14: {
        m = DrawM();
        const int c = offset(washer, 1, 2, -6, -5, belowEight);
        // m is 1 or 4: the curves meet at whole numbers, written as such.
        const MExpression root = DividedForm(RootOf(2, I(m)));
        SetX(r, I(c), -Square(x) + I(m + c), DividedForm(-root), 0, root, 0);
        const MExpression half = RootOf(2, I(m + c) - y);
        SetY(r, half, -half, I(c), 1, I(c + m), 0);
        break;
    }
    case 15: {
        // The only template whose offset comes before m, and which has no range below the axis.
        k = 0;
        if (washer)
            ok = DrawRegionOffset(a, 1, 2, nullptr, belowFive, k);
        const int c = a + k;
        // m is drawn after the offset here, so the window test can bound only c.
        m = DrawM();
        const MExpression half = RootOf(2, I(m + c) - x);
        SetX(r, half, -half, I(c), 1, I(c + m), 0);
        const MExpression root = DividedForm(RootOf(2, I(m)));
        SetY(r, I(c), -Square(y) + I(m + c), DividedForm(-root), 0, root, 0);
        break;
    }
    default:
        // An unknown code leaves r untouched, whereas a failed offset search returns false with r
        // already filled.
        return false;
    }
    return ok;
}

// PiecewiseBuilders: holes, the oscillating function at zero and the pieces of split functions.
#include "PiecewiseBuilders.h"

#include "RedrawLimit.h"

#include "MEquation.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <cmath>
#include <utility>

namespace {

// The slopes -2, -1, -1/2, 0, 1/2, 1, 2: a draw from [-3, 3] with -3 and 3 read as the halves.
MExpression SlopeOf(int drawn)
{
    if (drawn == -3)
        return MExpression(-1) / MExpression(2);
    if (drawn == 3)
        return MExpression(1) / MExpression(2);
    return MExpression(drawn);
}

MExpression RandomSlope()
{
    return SlopeOf(RandomInt(-3, 3));
}

double ValueOf(const MExpression& e)
{
    // A missing value reads as 0, so callers cannot tell it from a true zero.
    double v = 0;
    return MExpression(e).Evaluate(v, 0, 0) ? v : 0;
}

// |piece(p)|, 0 when it has no value there.
double SizeAt(const MExpression& piece, const MExpression& x, double p)
{
    double v = 0;
    return piece.Evaluate(v, x.SoleVariable(), p) ? std::fabs(v) : 0;
}

// m x - m c + s, simplified (603) with its terms ordered by degree: the line through (c, s).
MExpression LineThrough(const MExpression& x, const MExpression& m, const MExpression& c, const MExpression& s)
{
    // At x = c the slope terms cancel and s remains for any slope. With m = 1/2, c = 4 and s = 1
    // the line is x/2 - 1.
    MExpression line = (m * x - m * c) + s;
    line.Simplify(MSimplifyMode::Divided);
    line.SortTermsByDegree();
    return line;
}

MMathList Condition(const MExpression& x, int relation, const MExpression& a)
{
    return MMathList(MMathObject(MInequality(x, relation, a)));
}

MMathList PointCondition(const MExpression& x, const MExpression& a)
{
    return MMathList(MMathObject(MEquation(x, a)));
}

// A value 1 to 5 from v in [-5, 5], for |v| <= 4.
int ValueAwayFrom(double v)
{
    // The step of 2 goes down from a value of zero or more and up from a negative one, which keeps
    // the result within -2 to 2: 4 gives 2 and -3.4 gives -1.
    const int r = static_cast<int>(std::lround(std::fmax(-4.0, std::fmin(4.0, v))));
    return v >= 0 ? r - 2 : r + 2;
}

} // namespace

void PiecewiseHoleFunction(MExpression* x, MExpression* a, MPiecewiseFunction* out, int fill)
{
    const MExpression& X = *x;
    const MExpression A = *a;
    const MExpression x2 = X ^ MExpression(2);
    // Drawn once, before the loop: k is the intercept of every linear try and also the constant
    // used when the tries run out, where its size of at most 3 already meets the limit of 4.
    const MExpression k(RandomInt(-3, 3));
    MExpression g, v;
    bool found = false;
    for (int tries = 0; tries < RedrawLimit && !found; ++tries) {
        if (PercentChance(50)) {
            g = RandomSlope() * X + k;
        } else {
            // The vertex lies within 2 of a, so the square is at most 4 there. Opening upward the
            // value at a is between -3 and 4, and downward between -4 and 3, so only the linear
            // form can exceed the limit.
            const MExpression h = A + MExpression(RandomInt(-2, 2));
            const MExpression h2 = h ^ MExpression(2);
            const MExpression twoHX = (MExpression(2) * h) * X;
            if (PercentChance(50))
                g = ((x2 - twoHX) + h2) + MExpression(RandomInt(-3, 0));
            else
                g = ((-x2 + twoHX) - h2) + MExpression(RandomInt(0, 3));
        }
        g.Simplify(MSimplifyMode::Divided);
        g.SubstituteSoleVariable(v, A);
        v.Simplify(MSimplifyMode::Standard);
        double value = 0;
        found = MExpression(v).Evaluate(value, 0, 0) && std::fabs(value) <= 4;
    }
    if (!found) {
        WarnRedrawLimit("PiecewiseHoleFunction");
        g = k;
        v = k;
    }

    // With fill set the point takes the value of g at a and closes the hole; otherwise it gets
    // another height.
    MExpression c = v;
    if (!fill) {
        const double vv = ValueOf(v);
        int drawn = 0;
        bool fits = false;
        for (int tries = 0; tries < RedrawLimit && !fits; ++tries) {
            drawn = RandomInt(-5, 5);
            const double distance = std::fabs(drawn - vv);
            // The point must lie 1 to 5 away from the hole. For a hole at 1/2 the integers -4 to
            // -1 and 2 to 5 fit.
            fits = MExpression(drawn).IsNotEqual(v) && distance >= 1 && distance <= 5;
        }
        if (!fits) {
            WarnRedrawLimit("PiecewiseHoleFunction");
            drawn = ValueAwayFrom(vv);
        }
        c = MExpression(drawn);
    }
    // Old pieces are removed first, so the function ends up with exactly the two added here.
    out->RemoveAll();
    out->AddTwoPieces(g, Condition(X, RelationNotEqual, A), c, PointCondition(X, A));
}

void PiecewiseOscillatingAtZero(MExpression* x, MPiecewiseFunction* out)
{
    const MExpression& X = *x;
    MExpression wave;
    const MExpression reciprocal = MExpression(1) / X;
    if (PercentChance(50))
        Sin(wave, reciprocal);
    else
        Cos(wave, reciprocal);
    // The factor x forces the wave to 0 at the origin, since |x·sin(1/x)| is at most |x|. The
    // value 0 given at x = 0 therefore makes the function continuous.
    MExpression f = X * wave;
    if (PercentChance(50))
        f = -f;
    f.SetDisplayOption(AngleRadians);
    out->RemoveAll();
    out->AddTwoPieces(f, Condition(X, RelationNotEqual, MExpression(0)), MExpression(0),
                      PointCondition(X, MExpression(0)));
}

void RandomLinearPieces(MExpression* x, MExpression* p, MExpression* c, MExpression* first, MExpression* second)
{
    const MExpression& X = *x;
    const MExpression C = *c;
    const MExpression s(RandomInt(-3, 3));
    // When c equals p both lines pass through (c, s) at p, so their sizes there agree and the gap
    // test has to be dropped.
    const bool meet = C.IsEqual(*p);
    const double vp = ValueOf(*p);
    MExpression one, two;
    bool found = false;
    for (int tries = 0; tries < RedrawLimit && !found; ++tries) {
        one = LineThrough(X, RandomSlope(), C, s);
        two = LineThrough(X, RandomSlope(), C, s);
        // Sizes are compared without sign, so the values 2 and -2 at p count as equal and lead to
        // a redraw.
        const double d = std::fabs(SizeAt(one, X, vp) - SizeAt(two, X, vp));
        found = one.IsNotEqual(two) && (meet || d >= 0.9);
    }
    if (!found) {
        WarnRedrawLimit("RandomLinearPieces");
        // The first pair of slopes whose sizes at p differ enough, else two lines of opposite slopes.
        const double run = vp - ValueOf(C);
        const double offset = ValueOf(s);
        int m1 = 1, m2 = -1;
        for (int i = -3; i <= 3 && !meet; ++i) {
            for (int j = -3; j <= 3; ++j) {
                // This mapping has to agree with SlopeOf, which turns the chosen m1 and m2 into
                // the real slopes.
                const double a = i == 3 ? 0.5 : i == -3 ? -0.5 : i;
                const double b = j == 3 ? 0.5 : j == -3 ? -0.5 : j;
                if (i != j && std::fabs(std::fabs(a * run + offset) - std::fabs(b * run + offset)) >= 0.9) {
                    m1 = i;
                    m2 = j;
                    // The break leaves only the inner loop; setting i past its bound ends the
                    // outer one as well, so the first pair is kept.
                    i = 4;
                    break;
                }
            }
        }
        one = LineThrough(X, SlopeOf(m1), C, s);
        two = LineThrough(X, SlopeOf(m2), C, s);
    }
    *first = std::move(one);
    *second = std::move(two);
}

void RandomQuadraticAndLinearPieces(MExpression* x, MExpression* p, MExpression* c, MExpression* first,
                                    MExpression* second)
{
    const MExpression& X = *x;
    const MExpression C = *c;
    const MExpression x2 = X ^ MExpression(2);
    // As with the linear pieces, both parts have the same value at p when c equals p, and no gap
    // can be asked for.
    const bool meet = C.IsEqual(*p);
    const double vp = ValueOf(*p);
    const double vc = ValueOf(C);
    bool downward = false;
    MExpression one, two;
    bool found = false;
    for (int tries = 0; tries < RedrawLimit && !found; ++tries) {
        const int n = RandomInt(-3, 3);
        const MExpression h = C + MExpression(n);
        const int o = RandomInt(-1, 1);
        if (PercentChance(50))
            downward = true;
        PercentChance(50);

        const MExpression h2 = h ^ MExpression(2);
        const MExpression twoHX = (MExpression(2) * h) * X;
        MExpression quadratic = downward ? ((-x2 + twoHX) - h2) + MExpression(o) : ((x2 - twoHX) + h2) + MExpression(o);
        quadratic.Simplify(MSimplifyMode::Divided);
        quadratic.SortTermsByDegree();
        double yc = 0;
        quadratic.Evaluate(yc, X.SoleVariable(), vc);
        // The height of the parabola at c, where the line must join it. The vertex is n away from
        // c, so the square is n²: n = 2 and o = 1 give 5 opening upward and -3 opening downward.
        MExpression q(downward ? o - n * n : o + n * n);
        q.Simplify(MSimplifyMode::Standard);

        // The line leans away from the axis on the side of c where the parabola lies.
        const bool swap = (vc >= 0 && yc >= 0) || (vc > 0 && yc < 0);
        const bool negate = (vc > 0 && yc < 0) || (vc < 0 && yc >= 0);
        // SlopeOf reads 3 as one half, so the slopes are 0, 1, 2 and 1/2 before the sign is
        // applied. At c = 2 with yc = -3 they become 0, -1, -2 and -1/2.
        int l = RandomInt(0, 3);
        if (negate)
            l = -l;
        const MExpression line = LineThrough(X, SlopeOf(l), C, q);
        one = swap ? line : quadratic;
        two = swap ? quadratic : line;

        const double y1 = SizeAt(one, X, vp);
        const double y2 = SizeAt(two, X, vp);
        // Both pieces must stay within 7 of the axis at p, and their sizes there must differ by
        // 0.9 unless c equals p.
        found = y1 <= 7 && y2 <= 7 && (meet || std::fabs(y1 - y2) >= 0.9);
    }
    // Far from the origin no draw fits: the last one stands.
    if (!found)
        WarnRedrawLimit("RandomQuadraticAndLinearPieces");
    *first = std::move(one);
    *second = std::move(two);
}

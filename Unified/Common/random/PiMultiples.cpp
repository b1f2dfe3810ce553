// PiMultiples: special angles in a range.
#include "PiMultiples.h"

#include "NumericComparisons.h"
#include "RedrawLimit.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <utility>
#include <vector>

namespace {

MExpression Angle(int k, int denominator)
{
    MExpression angle = (MExpression(MTerm(1, 1, 1)) / MExpression(denominator)) * MExpression(k);
    angle.Simplify(MSimplifyMode::Standard);
    return angle;
}

MExpression RandomSpecialAngle()
{
    if (PercentChance(50))
        return Angle(RandomInt(-6, 6), 6);
    return Angle(RandomInt(-4, 4), 4);
}

bool InRange(const MExpression& angle, const MExpression& low, const MExpression& high)
{
    // Clear cases by value; the exact comparisons (which simplify) only near an end.
    double v = 0, l = 0, h = 0;
    if (angle.Evaluate(v, 0, 0) && low.Evaluate(l, 0, 0) && high.Evaluate(h, 0, 0)) {
        if (v < l - 1e-9 || v > h + 1e-9)
            return false;
        if (v > l + 1e-9 && v < h - 1e-9)
            return true;
    }
    return !IsNumericallyLess(angle, low) && !IsNumericallyGreater(angle, high);
}

// The 17 special angles from −π to π, ascending, built once.
const std::vector<MExpression>& SpecialAngles()
{
    static const std::vector<MExpression> angles = [] {
        std::vector<MExpression> list;
        for (int twelfths = -12; twelfths <= 12; ++twelfths) {
            if (twelfths % 2 == 0)
                list.push_back(Angle(twelfths / 2, 6));
            else if (twelfths % 3 == 0)
                list.push_back(Angle(twelfths / 3, 4));
        }
        return list;
    }();
    return angles;
}

std::vector<MExpression> AnglesInRange(const MExpression& low, const MExpression& high)
{
    std::vector<MExpression> angles;
    for (const MExpression& angle : SpecialAngles()) {
        if (InRange(angle, low, high))
            angles.push_back(angle);
    }
    return angles;
}

// One drawn angle inside the range, which holds the given angles (at least one).
MExpression DrawAngle(const MExpression& low, const MExpression& high, const std::vector<MExpression>& angles)
{
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        MExpression angle = RandomSpecialAngle();
        if (InRange(angle, low, high))
            return angle;
    }
    // A narrow range is met rarely by chance: pick among the angles that fit.
    return angles[size_t(RandomInt(0, int(angles.size()) - 1))];
}

} // namespace

bool RandomMultipleOfPiInRange(const MExpression& low, const MExpression& high, MExpression& out)
{
    const std::vector<MExpression> angles = AnglesInRange(low, high);
    if (angles.empty()) {
        WarnRedrawLimit("RandomMultipleOfPiInRange");
        out = MExpression(0);
        return false;
    }
    out = DrawAngle(low, high, angles);
    return true;
}

bool RandomPiIntervalInRange(const MExpression& low, const MExpression& high, MExpression& a, MExpression& b)
{
    // A range with a single angle would only ever give a = b.
    const std::vector<MExpression> angles = AnglesInRange(low, high);
    if (angles.size() < 2) {
        WarnRedrawLimit("RandomPiIntervalInRange");
        a = MExpression(0);
        b = MExpression(0);
        return false;
    }
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        MExpression first = DrawAngle(low, high, angles);
        MExpression second = DrawAngle(low, high, angles);
        if (!IsNumericallyLess(second, first) && !first.IsEqual(second)) {
            a = std::move(first);
            b = std::move(second);
            return true;
        }
    }
    const int last = int(angles.size()) - 1;
    const int i = RandomInt(0, last - 1);
    const int j = RandomInt(i + 1, last);
    a = angles[size_t(i)];
    b = angles[size_t(j)];
    return true;
}

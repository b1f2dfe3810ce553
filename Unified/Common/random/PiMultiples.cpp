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
    return !IsNumericallyLess(angle, low) && !IsNumericallyGreater(angle, high);
}

// Every special angle inside the range, each once, ascending.
std::vector<MExpression> AnglesInRange(const MExpression& low, const MExpression& high)
{
    std::vector<MExpression> angles;
    for (int twelfths = -12; twelfths <= 12; ++twelfths) {
        if (twelfths % 2 != 0 && twelfths % 3 != 0)
            continue;
        MExpression angle = twelfths % 2 == 0 ? Angle(twelfths / 2, 6) : Angle(twelfths / 3, 4);
        if (InRange(angle, low, high))
            angles.push_back(std::move(angle));
    }
    return angles;
}

} // namespace

bool RandomMultipleOfPiInRange(const MExpression& low, const MExpression& high, MExpression& out)
{
    std::vector<MExpression> angles = AnglesInRange(low, high);
    if (angles.empty()) {
        WarnRedrawLimit("RandomMultipleOfPiInRange");
        out = MExpression(0);
        return false;
    }
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        MExpression angle = RandomSpecialAngle();
        if (InRange(angle, low, high)) {
            out = std::move(angle);
            return true;
        }
    }
    // A narrow range is met rarely by chance: pick among the angles that fit.
    out = std::move(angles[size_t(RandomInt(0, int(angles.size()) - 1))]);
    return true;
}

bool RandomPiIntervalInRange(const MExpression& low, const MExpression& high, MExpression& a, MExpression& b)
{
    // A range with a single angle would only ever give a = b.
    std::vector<MExpression> angles = AnglesInRange(low, high);
    if (angles.size() < 2) {
        WarnRedrawLimit("RandomPiIntervalInRange");
        a = MExpression(0);
        b = MExpression(0);
        return false;
    }
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        MExpression first, second;
        if (!RandomMultipleOfPiInRange(low, high, first) || !RandomMultipleOfPiInRange(low, high, second))
            break;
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

// RandomShift: a random shift or scale of a numeric answer.
#include "RandomShift.h"

#include "MExpression.h"
#include "RandomNumbers.h"

void RandomShiftOrScale(MExpression* value, int mode)
{
    (void)mode;
    if (!value)
        return;
    const MExpression& v = *value;
    const MExpression half = MExpression(1) / MExpression(2);
    const MExpression third = MExpression(1) / MExpression(3);
    // Each chance is tried only when all before it failed: the ten outcomes come out nearly equally often.
    MExpression varied;
    if (PercentChance(9))
        varied = v - MExpression(1);
    else if (PercentChance(10))
        varied = v + MExpression(1);
    else if (PercentChance(12))
        varied = v - MExpression(2);
    else if (PercentChance(15))
        varied = v + MExpression(2);
    else if (PercentChance(17))
        varied = v - half;
    else if (PercentChance(20))
        varied = v + half;
    else if (PercentChance(25))
        varied = v * MExpression(2);
    else if (PercentChance(33))
        varied = v * MExpression(3);
    else if (PercentChance(50))
        varied = v + third;
    else
        varied = v - third;
    Abs(*value, varied);
    value->Simplify(MSimplifyMode::Divided);
}

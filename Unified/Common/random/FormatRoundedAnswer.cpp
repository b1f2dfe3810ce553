// FormatRoundedAnswer: the row that shows a numeric answer, exact or rounded.
#include "FormatRoundedAnswer.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MNumber.h"
#include "NumberHelpers.h"

#include <cmath>

// Shows an integer alone, and any other numeric value as an equation when rounding leaves it
// unchanged or as an approximation when it does not.
MMathList FormatRoundedAnswer(const MExpression& expression, int rounding, bool percent)
{
    if (!percent && expression.IsInteger())
        return MMathList(MMathObject(expression));
    double value = 0;
    if (!expression.Evaluate(value, 0, 0))
        return MMathList(MMathObject(CString("Expression not numeric")));
    // Scaling comes before rounding, so the rounding applies to the percentage: 0.125 is rounded
    // as 12.5.
    if (percent)
        value *= 100;
    const double rounded = RoundToFraction(value, rounding);
    MMathList list;
    // The small tolerance keeps floating-point noise from turning an exact value into an
    // approximation.
    if (std::fabs(value - rounded) < 1e-13)
        list.Add(MMathObject(MEquation(expression, MExpression(MNumber(value)))));
    else
        list.Add(MMathObject(MApproximation(expression, MExpression(MNumber(rounded)))));
    if (percent)
        list.Add(MMathObject(CString("%")));
    return list;
}

// DefiniteChecks: the values that the rows of definite-integration questions state, read independently
// of the topics' code: a value row (the number alone, "exact = decimal" or "exact ≈ decimal") gives
// its exact side, a definite integral gives its value by adaptive quadrature, and a row of several
// value rows stacked gives its last. The checks state their own tolerances.
#pragma once

#include "NumericChecks.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <algorithm>
#include <cmath>

namespace DefiniteChecks {

// The number of a constant expression; false when it has none.
inline bool NumberOf(const MExpression& e, double& value)
{
    return e.Evaluate(value, 0, 0) && std::isfinite(value);
}

// The integral item of a row (its first), or null.
inline const MIntegral* IntegralIn(const MMathList& row)
{
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item && item->GetType() == MathObjectExpression && item->GetExpression()->GetIntegral())
            return item->GetExpression()->GetIntegral();
    }
    return nullptr;
}

// A bound row's number.
inline bool BoundOf(const CObject* row, double& value)
{
    const auto* list = dynamic_cast<const MMathList*>(row);
    const MExpression* e = list ? list->GetSingleExpression() : nullptr;
    return e && NumberOf(*e, value);
}

// The definite integral by adaptive Simpson steps to 1e-11 absolute (in radians); false without
// bounds or where the integrand has no value.
inline bool IntegralValue(const MIntegral& integral, double& value, double& lower, double& upper)
{
    if (!integral.GetIntegrand() || !BoundOf(integral.GetLowerRow(), lower) || !BoundOf(integral.GetUpperRow(), upper))
        return false;
    MExpression f(*integral.GetIntegrand());
    f.SetDisplayOption(AngleRadians);
    if (lower == upper) {
        value = 0;
        return true;
    }
    return AdaptiveIntegral(FunctionOf(f), lower, upper, value, 1e-11, 50);
}

inline bool IntegralValue(const MIntegral& integral, double& value)
{
    double a = 0, b = 0;
    return IntegralValue(integral, value, a, b);
}

// What a row states: an integral's value, a value row's exact side, or a vertical list's last row's.
inline bool StatedNumber(const MMathList& row, double& value)
{
    if (const MIntegral* integral = IntegralIn(row))
        return IntegralValue(*integral, value);
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item)
            continue;
        switch (item->GetType()) {
        case MathObjectExpression:
            return NumberOf(*item->GetExpression(), value);
        case MathObjectEquation:
        case MathObjectApproximation:
            return NumberOf(static_cast<const MEquation*>(item->GetPrintable())->Left(), value);
        case MathObjectVerticalList: {
            const auto* list = static_cast<const MVerticalList*>(item->GetPrintable());
            const MMathList* last = list->GetRowCount() > 0 ? list->GetRow(list->GetRowCount() - 1) : nullptr;
            return last && StatedNumber(*last, value);
        }
        default:
            break;
        }
    }
    return false;
}

// The decimal a value row prints beside its exact value agrees with it to the rounding (1/1000), and
// says "=" only when it is exact to 1e-9.
inline bool DecimalAgrees(const MMathList& row)
{
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item || (item->GetType() != MathObjectEquation && item->GetType() != MathObjectApproximation))
            continue;
        const auto* relation = static_cast<const MEquation*>(item->GetPrintable());
        double exact = 0, shown = 0;
        if (!NumberOf(relation->Left(), exact) || !NumberOf(relation->Right(), shown))
            return false;
        const bool equalSign = item->GetType() == MathObjectEquation;
        return std::fabs(exact - shown) <= (equalSign ? 1e-9 : 0.0005 + 1e-12);
    }
    return true;
}

// Two values that the rows cannot be told apart by: within 1e-7 relative to the larger (and 1).
inline bool SameNumber(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace DefiniteChecks

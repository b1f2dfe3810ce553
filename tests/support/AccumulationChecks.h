// AccumulationChecks: what the choices of the area and volume topics state, read independently of the
// topics' code: a choice is one vertical list whose rows hold set-up integrals (each integral valued by
// quadrature, times the constant written just before it in its row, summed over the rows), and whose
// last row, when it holds no integral, is a value row (the number alone, "exact = decimal" or
// "exact ≈ decimal", after an optional " = ").
#pragma once

#include "DefiniteChecks.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <vector>

namespace AccumulationChecks {

// The rows of a choice: the rows of its vertical list, or the choice itself as one row.
inline std::vector<const MMathList*> RowsOf(const MMathList& choice)
{
    std::vector<const MMathList*> rows;
    if (choice.GetCount() == 1 && choice.GetAt(0)->GetType() == MathObjectVerticalList) {
        const auto* list = static_cast<const MVerticalList*>(choice.GetAt(0)->GetPrintable());
        for (int i = 0; i < list->GetRowCount(); ++i)
            rows.push_back(list->GetRow(i));
    } else {
        rows.push_back(&choice);
    }
    return rows;
}

// The integrals of a row with their factors (a constant expression just before an integral multiplies it).
inline bool RowSetUp(const MMathList& row, double& value, int& integrals, std::vector<const MIntegral*>* seen = nullptr)
{
    double factor = 1;
    bool haveFactor = false;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item || item->GetType() != MathObjectExpression) {
            haveFactor = false;
            continue;
        }
        const MExpression* e = item->GetExpression();
        if (const MIntegral* integral = e->GetIntegral()) {
            double v = 0;
            if (!DefiniteChecks::IntegralValue(*integral, v))
                return false;
            value += (haveFactor ? factor : 1) * v;
            ++integrals;
            if (seen)
                seen->push_back(integral);
            haveFactor = false;
        } else {
            haveFactor = DefiniteChecks::NumberOf(*e, factor);
        }
    }
    return true;
}

// The set-up's value: every integral of every row; false without one or where one has no value.
inline bool SetUpValue(const MMathList& choice, double& value, std::vector<const MIntegral*>* seen = nullptr)
{
    value = 0;
    int integrals = 0;
    for (const MMathList* row : RowsOf(choice)) {
        if (!RowSetUp(*row, value, integrals, seen))
            return false;
    }
    return integrals > 0;
}

// The value row's number: the last row, which holds no integral.
inline bool StatedValue(const MMathList& choice, double& value)
{
    const std::vector<const MMathList*> rows = RowsOf(choice);
    if (rows.empty() || DefiniteChecks::IntegralIn(*rows.back()))
        return false;
    return DefiniteChecks::StatedNumber(*rows.back(), value);
}

// A choice of the answer form find (0 set-up, 1 value, 2 both) states the value: its set-up, its value
// row, or both.
inline bool StatesValue(const MMathList& choice, int find, double expected)
{
    double v = 0;
    if (find != 1 && (!SetUpValue(choice, v) || !DefiniteChecks::SameNumber(v, expected)))
        return false;
    if (find != 0 && (!StatedValue(choice, v) || !DefiniteChecks::SameNumber(v, expected)))
        return false;
    return true;
}

} // namespace AccumulationChecks

// RatesChecks: what the rates, tables and implicit tests read off a question: the one row of a
// one-row vertical list, its expressions in order, and a row's numbers (a line by its values at 0 and 1).
#pragma once

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"

#include <cmath>
#include <vector>

namespace rates_checks {

// The rows of a list whose single item is a vertical list; the list itself otherwise.
inline std::vector<MMathList> RowsOf(const MMathList& list)
{
    std::vector<MMathList> rows;
    if (const MVerticalList* v = list.GetSingleVerticalList()) {
        for (int r = 0; r < v->GetRowCount(); ++r)
            rows.push_back(*v->GetRow(r));
    } else {
        rows.push_back(list);
    }
    return rows;
}

inline MMathList FirstRow(const MMathList& list)
{
    const std::vector<MMathList> rows = RowsOf(list);
    return rows.empty() ? MMathList() : rows.front();
}

inline double ValueOf(const MExpression& e, char x = 0, double at = 0)
{
    double v = NAN;
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return copy.Evaluate(v, x, at) && std::isfinite(v) ? v : NAN;
}

// The numbers a row states, in order: an expression's value, an ordered pair's two coordinates, an
// equation's right side at 0 and at 1 in the letter (a line's intercept and its value one step on).
inline std::vector<double> RowNumbers(const MMathList& row, char x)
{
    std::vector<double> numbers;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item)
            continue;
        if (item->GetType() == MathObjectExpression) {
            numbers.push_back(ValueOf(*item->GetExpression()));
        } else if (item->GetType() == MathObjectOrderedPair) {
            const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
            numbers.push_back(ValueOf(pair->GetX()));
            numbers.push_back(ValueOf(pair->GetY()));
        } else if (item->GetType() == MathObjectEquation) {
            const MExpression& right = static_cast<const MEquation*>(item->GetPrintable())->Right();
            numbers.push_back(ValueOf(right, x, 0.0));
            numbers.push_back(ValueOf(right, x, 1.0));
        }
    }
    return numbers;
}

inline bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b, double tolerance = 1e-9)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(std::fabs(a[i] - b[i]) <= tolerance * std::max(1.0, std::fabs(b[i]))))
            return false;
    }
    return true;
}

// The equations of a row, in order.
inline std::vector<MEquation> EquationsOf(const MMathList& row)
{
    std::vector<MEquation> equations;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item && item->GetType() == MathObjectEquation)
            equations.push_back(*static_cast<const MEquation*>(item->GetPrintable()));
    }
    return equations;
}

inline MMathList AnswerOf(const MExpQuestion& q)
{
    MMathList answer;
    q.GetChoice(q.GetCorrectChoice(), answer);
    return answer;
}

} // namespace rates_checks

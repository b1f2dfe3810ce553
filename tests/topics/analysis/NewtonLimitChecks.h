// NewtonLimitChecks: what the tests of Newton's method, the derivative-form limits and L'Hôpital's
// rule read off a question: the numbers of an answer row, the question's text, a function's value in
// radians and its slope by central differences.
#pragma once

#include "ChoiceChecks.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <cmath>
#include <vector>

namespace NewtonLimitChecks {

// The numbers of a row's expressions, rows of vertical lists included, in order; texts are skipped and
// an expression without a value gives NaN.
inline void AppendNumbers(const MMathList& row, std::vector<double>& out)
{
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (!item)
            continue;
        if (item->GetType() == MathObjectExpression) {
            double v = NAN;
            MExpression e(*item->GetExpression());
            e.SetDisplayOption(AngleRadians);
            out.push_back(e.Evaluate(v, 0, 0) && std::isfinite(v) ? v : NAN);
        } else if (item->GetType() == MathObjectVerticalList) {
            const auto* list = static_cast<const MVerticalList*>(item->GetPrintable());
            for (int r = 0; r < list->GetRowCount(); ++r) {
                if (const MMathList* line = list->GetRow(r))
                    AppendNumbers(*line, out);
            }
        }
    }
}

inline std::vector<double> ChoiceNumbers(const MExpQuestion& q, int i)
{
    MMathList list;
    q.GetChoice(i, list);
    std::vector<double> out;
    AppendNumbers(list, out);
    return out;
}

inline QString QuestionText(const MExpQuestion& q)
{
    return QString::fromUtf8(q.GetQuestionText().GetString());
}

// f at x in radians; NaN where it has no value.
inline double ValueAt(const MExpression& f, char letter, double x)
{
    MExpression copy(f);
    copy.SetDisplayOption(AngleRadians);
    double v = NAN;
    return copy.Evaluate(v, letter, x) && std::isfinite(v) ? v : NAN;
}

// f'(x) by central differences of step h.
inline double SlopeAt(const MExpression& f, char letter, double x, double h = 1e-6)
{
    return (ValueAt(f, letter, x + h) - ValueAt(f, letter, x - h)) / (2 * h);
}

inline bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

} // namespace NewtonLimitChecks

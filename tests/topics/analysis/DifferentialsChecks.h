// DifferentialsChecks: what the differentials tests read off a question: the rows of a choice, the
// value a rounded answer shows and the exact expression beside it, and the amount after the ± sign.
#pragma once

#include "ChoiceChecks.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <cmath>
#include <vector>

namespace DifferentialsChecks {

inline MMathList ChoiceList(const MExpQuestion& q)
{
    MMathList list;
    q.GetChoice(q.GetCorrectChoice(), list);
    return list;
}

// The rows of a choice (its one vertical list).
inline std::vector<MMathList> ChoiceRows(const MExpQuestion& q, int i)
{
    MMathList list;
    q.GetChoice(i, list);
    std::vector<MMathList> rows;
    if (const MVerticalList* v = list.GetSingleVerticalList()) {
        for (int r = 0; r < v->GetRowCount(); ++r)
            rows.push_back(*v->GetRow(r));
    }
    return rows;
}

// A rounded answer from its first item on: an integer alone, exact = shown, or exact ≈ shown.
struct Rounded
{
    bool found = false;
    MExpression exact;
    double shown = NAN;
};

inline Rounded RoundedFrom(const MMathList& row, int first)
{
    Rounded r;
    for (int i = first; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item->GetType() == MathObjectExpression) {
            r.exact = *item->GetExpression();
            r.found = r.exact.Evaluate(r.shown, 0, 0);
            return r;
        }
        if (item->GetType() == MathObjectEquation || item->GetType() == MathObjectApproximation) {
            const auto* e = static_cast<const MEquation*>(item->GetPrintable());
            r.exact = e->Left();
            r.found = e->Right().Evaluate(r.shown, 0, 0);
            return r;
        }
    }
    return r;
}

inline double ValueOf(const MExpression& e)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    double v = NAN;
    return copy.Evaluate(v, 0, 0) && std::isfinite(v) ? v : NAN;
}

inline double At(const MExpression& f, char letter, double x)
{
    MExpression copy(f);
    copy.SetDisplayOption(AngleRadians);
    double v = NAN;
    return copy.Evaluate(v, letter, x) && std::isfinite(v) ? v : NAN;
}

inline double SlopeAt(const MExpression& f, char letter, double x, double h = 1e-6)
{
    return (At(f, letter, x + h) - At(f, letter, x - h)) / (2 * h);
}

// The first expression after the ± run of the row, and what follows it as text.
inline bool AmountAfterPlusMinus(const MMathList& row, MExpression& amount)
{
    bool sign = false;
    for (int i = 0; i < row.GetCount(); ++i) {
        const MMathObject* item = row.GetAt(i);
        if (item->GetType() == MathObjectFancyText
            && static_cast<const MFancyText*>(item->GetPrintable())->GetText() == CString("±"))
            sign = true;
        else if (sign && item->GetType() == MathObjectExpression) {
            amount = *item->GetExpression();
            return true;
        }
    }
    return false;
}


// The plain text of a row, through its vertical lists and styled runs.
inline QString ListText(const MMathList& list)
{
    QString out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MMathObject* item = list.GetAt(i);
        if (item->GetType() == MathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(item->GetPrintable());
            for (int r = 0; r < v->GetRowCount(); ++r)
                out += (r ? " | " : "") + ListText(*v->GetRow(r));
        } else if (item->GetType() == MathObjectFancyText) {
            out += QString::fromUtf8(static_cast<const MFancyText*>(item->GetPrintable())->GetText().GetString());
        } else {
            out += QString::fromUtf8(MMathList(*item).ToPlainText().GetString());
        }
    }
    return out;
}

inline QString RowText(const MMathList& row)
{
    return ListText(row);
}

// What is wrong with the choices: the correct one missing, a blank one, two reading alike, or two whose
// rows state the same values row by row (a choice of several rows differs when one row does).
inline QString ChoicesFault(const MExpQuestion& q)
{
    const int n = q.GetAvailableChoices();
    if (q.GetCorrectChoice() < 0 || q.GetCorrectChoice() >= n)
        return QString("the correct choice %1 is not among the %2 available").arg(q.GetCorrectChoice()).arg(n);
    for (int i = 0; i < n; ++i) {
        MMathList a;
        q.GetChoice(i, a);
        const QString text = ListText(a);
        if (text.trimmed().isEmpty())
            return QString("choice %1 is blank").arg(i);
        const std::vector<MMathList> rowsA = ChoiceRows(q, i);
        for (int j = 0; j < i; ++j) {
            MMathList b;
            q.GetChoice(j, b);
            if (text == ListText(b))
                return QString("choices %1 and %2 read %3").arg(j).arg(i).arg(text);
            const std::vector<MMathList> rowsB = ChoiceRows(q, j);
            bool same = !rowsA.empty() && rowsA.size() == rowsB.size();
            for (size_t r = 0; same && r < rowsA.size(); ++r) {
                const MExpression* va = ChoiceChecks::StatedValue(rowsA[r]);
                const MExpression* vb = ChoiceChecks::StatedValue(rowsB[r]);
                same = rowsA[r].IsEqual(rowsB[r]) || (va && vb && ChoiceChecks::SameValue(*va, *vb));
            }
            if (same)
                return QString("choices %1 and %2 state the same values: %3 and %4").arg(j).arg(i).arg(ListText(b), text);
        }
    }
    return QString();
}

} // namespace DifferentialsChecks

// AnalysisChecks: readings of interval lists, point lists and solution sets for the analysis tests, as
// numbers and as short texts such as "(-inf, -1) (1, inf)".
#pragma once

#include "MMathList.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MMathObject.h"

#include "CString.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <utility>
#include <vector>

inline MExpression Expr(const char* text)
{
    return MExpression(CString(text));
}

// A number, or +-infinity for the infinity term and its negation, or NaN.
inline double ReadEnd(const MExpression& e)
{
    const MExpression plus(MTerm(3, 1, 1));
    MExpression minus = -plus;
    MExpression minusSimplified = minus;
    minusSimplified.Simplify(MSimplifyMode::Standard);
    if (e.IsEqual(plus))
        return INFINITY;
    if (e.IsEqual(minus) || e.IsEqual(minusSimplified))
        return -INFINITY;
    double v = NAN;
    return e.Evaluate(v, 0, 0) ? v : NAN;
}

inline const MOrderedPair* PairAt(const MMathList& list, int i)
{
    const MMathObject* item = list.GetAt(i);
    return item && item->GetType() == 908 ? static_cast<const MOrderedPair*>(item->GetPrintable()) : nullptr;
}

using NumberPairs = std::vector<std::pair<double, double>>;

// Every item as a pair of numbers; an item that is not a pair reads (NaN, NaN).
inline NumberPairs ReadPairs(const MMathList& list)
{
    NumberPairs pairs;
    for (int i = 0; i < list.GetCount(); ++i) {
        const MOrderedPair* p = PairAt(list, i);
        pairs.emplace_back(p ? ReadEnd(p->GetX()) : NAN, p ? ReadEnd(p->GetY()) : NAN);
    }
    return pairs;
}

inline QString NumberText(double v)
{
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    if (std::isnan(v))
        return "?";
    return QString::number(v, 'g', 6);
}

inline QString PairsText(const MMathList& list)
{
    QStringList parts;
    for (const auto& p : ReadPairs(list))
        parts << QString("(%1, %2)").arg(NumberText(p.first), NumberText(p.second));
    return parts.join(' ');
}

inline std::vector<double> ReadValues(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.GetCount(); ++i) {
        MExpression v;
        set.GetValue(i, v);
        values.push_back(ReadEnd(v));
    }
    return values;
}

inline QString ValuesText(const MSolutionSet& set)
{
    QStringList parts;
    for (double v : ReadValues(set))
        parts << NumberText(v);
    return parts.join(' ');
}

// TrigOutputs: the twelve feature outputs of the trigonometric builders as one fixture, filled with
// stale values first, and comparisons of sets and lists item by item.
#pragma once

#include "TrigFeatureChecks.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"

#include "MExpression.h"

#include <QString>

struct TrigOutputs
{
    MSolutionSet discontinuities, criticalPoints, inflectionPoints;
    MMathList increasing, decreasing, tangents, relativeMinima, relativeMaxima, concaveUp, concaveDown,
        absoluteMinima, absoluteMaxima;

    // Every output holds a value that no builder writes, so that a call must empty it.
    void FillStale()
    {
        for (MSolutionSet* set : {&discontinuities, &criticalPoints, &inflectionPoints})
            set->AddSolution(MExpression(7), 1);
        for (MMathList* list : {&increasing, &decreasing, &tangents, &relativeMinima, &relativeMaxima, &concaveUp,
                                &concaveDown, &absoluteMinima, &absoluteMaxima})
            list->Add(MMathObject(MOrderedPair(MExpression(7), MExpression(7))));
    }

    TrigFeatureSet Features(bool withAbsolute = true) const
    {
        TrigFeatureSet s;
        s.discontinuities = &discontinuities;
        s.criticalPoints = &criticalPoints;
        s.increasingIntervals = &increasing;
        s.decreasingIntervals = &decreasing;
        s.horizontalTangentPoints = &tangents;
        s.relativeMinima = &relativeMinima;
        s.relativeMaxima = &relativeMaxima;
        s.concaveUpIntervals = &concaveUp;
        s.concaveDownIntervals = &concaveDown;
        s.inflectionPoints = &inflectionPoints;
        if (withAbsolute) {
            s.absoluteMinima = &absoluteMinima;
            s.absoluteMaxima = &absoluteMaxima;
        }
        return s;
    }
};

// Empty when both hold equal values (MExpression::IsEqual) in the same order.
inline QString CompareSets(const MSolutionSet& a, const MSolutionSet& b, const char* name)
{
    bool same = a.GetCount() == b.GetCount();
    for (int i = 0; same && i < a.GetCount(); ++i) {
        MExpression x, y;
        same = a.GetValue(i, x) && b.GetValue(i, y) && x.IsEqual(y);
    }
    return same ? QString()
                : QString("%1: [%2] against [%3]").arg(name, trig_checks::SetText(a), trig_checks::SetText(b));
}

inline QString CompareLists(const MMathList& a, const MMathList& b, const char* name)
{
    bool same = a.GetCount() == b.GetCount();
    for (int i = 0; same && i < a.GetCount(); ++i) {
        const MOrderedPair* p = PairAt(a, i);
        const MOrderedPair* q = PairAt(b, i);
        same = p && q && p->GetX().IsEqual(q->GetX()) && p->GetY().IsEqual(q->GetY());
    }
    return same ? QString()
                : QString("%1: [%2] against [%3]").arg(name, PairsText(a), PairsText(b));
}

// Each output of a against the one of expected(name): the templates' ten positions, and the absolute
// lists when asked.
template <typename Expected>
QString CompareEachOutput(const TrigOutputs& a, Expected expected, bool withAbsolute)
{
    const auto set = [&](const char* name, MSolutionSet TrigOutputs::*field) {
        return CompareSets(a.*field, expected(name).*field, name);
    };
    const auto list = [&](const char* name, MMathList TrigOutputs::*field) {
        return CompareLists(a.*field, expected(name).*field, name);
    };
    QString e;
    if (!(e = set("discontinuities", &TrigOutputs::discontinuities)).isEmpty()
        || !(e = set("criticalPoints", &TrigOutputs::criticalPoints)).isEmpty()
        || !(e = set("inflectionPoints", &TrigOutputs::inflectionPoints)).isEmpty()
        || !(e = list("increasing", &TrigOutputs::increasing)).isEmpty()
        || !(e = list("decreasing", &TrigOutputs::decreasing)).isEmpty()
        || !(e = list("tangents", &TrigOutputs::tangents)).isEmpty()
        || !(e = list("relativeMinima", &TrigOutputs::relativeMinima)).isEmpty()
        || !(e = list("relativeMaxima", &TrigOutputs::relativeMaxima)).isEmpty()
        || !(e = list("concaveUp", &TrigOutputs::concaveUp)).isEmpty()
        || !(e = list("concaveDown", &TrigOutputs::concaveDown)).isEmpty())
        return e;
    if (withAbsolute
        && (!(e = list("absoluteMinima", &TrigOutputs::absoluteMinima)).isEmpty()
            || !(e = list("absoluteMaxima", &TrigOutputs::absoluteMaxima)).isEmpty()))
        return e;
    return QString();
}

inline QString CompareOutputs(const TrigOutputs& a, const TrigOutputs& b, bool withAbsolute)
{
    return CompareEachOutput(a, [&](const char*) -> const TrigOutputs& { return b; }, withAbsolute);
}

// What a call keeps holds the built values; every other output still holds the old ones.
inline QString CompareKeptOutputs(const TrigOutputs& a, const TrigOutputs& built, const TrigOutputs& old,
                                  const QStringList& keeps, bool withAbsolute)
{
    return CompareEachOutput(
        a, [&](const char* name) -> const TrigOutputs& { return keeps.contains(name) ? built : old; },
        withAbsolute);
}

// The kind code (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) of the trigonometric node in f, or -1.
inline int TrigKindOf(const MExpression& f)
{
    // Node types 20..25 are sin, cos, tan, sec, csc, cot.
    static const int kinds[6] = {0, 1, 2, 4, 3, 5};
    for (int type = 20; type <= 25; ++type)
        if (f.ContainsNodeType(type))
            return kinds[type - 20];
    return -1;
}

// a·trig(b·x) in radians, computed here.
inline double TrigValue(int kind, int b, int a, double x)
{
    const double u = b * x;
    switch (kind) {
    case 0: return a * std::sin(u);
    case 1: return a * std::cos(u);
    case 2: return a * std::tan(u);
    case 3: return a / std::sin(u);
    case 4: return a / std::cos(u);
    default: return a * std::cos(u) / std::sin(u);
    }
}

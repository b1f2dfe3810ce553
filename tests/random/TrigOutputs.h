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

// The outputs of the templates' ten positions (and the absolute lists when asked) compared one by one.
inline QString CompareOutputs(const TrigOutputs& a, const TrigOutputs& b, bool withAbsolute)
{
    QString e;
    if (!(e = CompareSets(a.discontinuities, b.discontinuities, "discontinuities")).isEmpty()
        || !(e = CompareSets(a.criticalPoints, b.criticalPoints, "criticalPoints")).isEmpty()
        || !(e = CompareSets(a.inflectionPoints, b.inflectionPoints, "inflectionPoints")).isEmpty()
        || !(e = CompareLists(a.increasing, b.increasing, "increasing")).isEmpty()
        || !(e = CompareLists(a.decreasing, b.decreasing, "decreasing")).isEmpty()
        || !(e = CompareLists(a.tangents, b.tangents, "tangents")).isEmpty()
        || !(e = CompareLists(a.relativeMinima, b.relativeMinima, "relativeMinima")).isEmpty()
        || !(e = CompareLists(a.relativeMaxima, b.relativeMaxima, "relativeMaxima")).isEmpty()
        || !(e = CompareLists(a.concaveUp, b.concaveUp, "concaveUp")).isEmpty()
        || !(e = CompareLists(a.concaveDown, b.concaveDown, "concaveDown")).isEmpty())
        return e;
    if (withAbsolute
        && (!(e = CompareLists(a.absoluteMinima, b.absoluteMinima, "absoluteMinima")).isEmpty()
            || !(e = CompareLists(a.absoluteMaxima, b.absoluteMaxima, "absoluteMaxima")).isEmpty()))
        return e;
    return QString();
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

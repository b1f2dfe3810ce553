// ExactValueChecks: the values an answer or a choice must not leave standing, found by walking the
// stored expression trees of its row: a trigonometric function of 0 or of a multiple of pi over 1, 2, 3,
// 4 or 6, or of its own inverse (tan(arctan(v))); an inverse trigonometric function of 0; ln 1 (a
// logarithm of 1 to any base); ln e (a logarithm of its own base); e^0.
#pragma once

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"
#include "NodeShapes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cmath>

namespace ExactValueChecks {

// The value of a constant expression in radians; false when it holds a variable (e and pi aside).
inline bool ConstantValue(const MExpression& e, double& value)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return copy.Evaluate(value, 0, 0) && std::isfinite(value);
}

// 0 or k pi / n for n = 1, 2, 3, 4, 6: a whole number of twelfths of pi.
inline bool IsExactAngle(double angle)
{
    const double twelfths = angle * 12 / 3.141592653589793;
    return std::fabs(twelfths - std::round(twelfths)) < 1e-9;
}

inline bool IsBareE(const MExpression& e)
{
    MExpression other("e");
    return e.GetNodeType() == NodeTerm && e.IsIdentical(other);
}

// What the node itself leaves standing; empty when nothing.
inline QString OwnFault(const MExpression& e)
{
    const int32_t type = e.GetNodeType();
    const MExpression* first = e.GetChildCount() > 0 ? e.GetChild(0) : nullptr;
    const MExpression* second = e.GetChildCount() > 1 ? e.GetChild(1) : nullptr;
    double value = 0;
    if (IsTrigNodeType(type) && first && ConstantValue(*first, value) && IsExactAngle(value))
        return "a trigonometric function of an exact angle";
    if (IsInverseTrigNodeType(type) && first && ConstantValue(*first, value) && std::fabs(value) < 1e-12)
        return "an inverse trigonometric function of 0";
    if (first && first->GetChildCount() == 1) {
        const int32_t inner = first->GetNodeType();
        if ((type == NodeSin && inner == NodeArcSin) || (type == NodeCos && inner == NodeArcCos)
            || (type == NodeTan && inner == NodeArcTan))
            return "a trigonometric function of its own inverse";
    }
    if (type == NodeLog && first && second) {
        if (second->EqualsInteger(1))
            return "a logarithm of 1";
        if (second->IsIdentical(*first))
            return "a logarithm of its base";
    }
    if (type == NodePower && first && second && IsBareE(*first) && second->EqualsInteger(0))
        return "e to the power 0";
    return QString();
}

inline void CollectInExpression(const MExpression& e, QStringList& faults)
{
    const QString own = OwnFault(e);
    if (!own.isEmpty())
        faults << QString("%1 in %2").arg(own, QString::fromUtf8(e.ToText().GetString()));
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (const MExpression* child = e.GetChild(i))
            CollectInExpression(*child, faults);
    }
}

void CollectInList(const MMathList& list, QStringList& faults);

// Every expression an item holds: the sides of relations, the ends of inequalities, coordinates, the
// values of a solution set, the rows of a vertical list. Texts, graphs and figures hold none.
inline void CollectInItem(const MMathObject& item, QStringList& faults)
{
    const void* held = item.GetPrintable();
    switch (item.GetType()) {
    case MathObjectExpression:
        if (const MExpression* e = item.GetExpression())
            CollectInExpression(*e, faults);
        break;
    case MathObjectEquation:
    case MathObjectApproximation: {
        // An approximation is an equation.
        const auto* equation = static_cast<const MEquation*>(held);
        CollectInExpression(equation->Left(), faults);
        CollectInExpression(equation->Right(), faults);
        break;
    }
    case MathObjectInequality: {
        const auto* inequality = static_cast<const MInequality*>(held);
        CollectInExpression(inequality->Left(), faults);
        CollectInExpression(inequality->Right(), faults);
        break;
    }
    case MathObjectCompoundInequality: {
        const auto* both = static_cast<const MCompoundInequality*>(held);
        for (const MInequality* part : {&both->GetFirst(), &both->GetSecond()}) {
            CollectInExpression(part->Left(), faults);
            CollectInExpression(part->Right(), faults);
        }
        break;
    }
    case MathObjectOrderedPair: {
        const auto* pair = static_cast<const MOrderedPair*>(held);
        CollectInExpression(pair->GetX(), faults);
        CollectInExpression(pair->GetY(), faults);
        break;
    }
    case MathObjectOrderedTuple: {
        const auto* tuple = static_cast<const MOrderedNTuple*>(held);
        for (int k = 0; k < tuple->GetCount(); ++k) {
            if (const MExpression* e = tuple->GetElement(k))
                CollectInExpression(*e, faults);
        }
        break;
    }
    case MathObjectSolutionSet: {
        const auto* set = static_cast<const MSolutionSet*>(held);
        for (int k = 0; k < set->GetCount(); ++k) {
            MExpression value;
            if (set->GetValue(k, value))
                CollectInExpression(value, faults);
        }
        break;
    }
    case MathObjectVerticalList: {
        const auto* rows = static_cast<const MVerticalList*>(held);
        for (int r = 0; r < rows->GetRowCount(); ++r) {
            if (const MMathList* row = rows->GetRow(r))
                CollectInList(*row, faults);
        }
        break;
    }
    default:
        break;
    }
}

inline void CollectInList(const MMathList& list, QStringList& faults)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        if (const MMathObject* item = list.GetAt(i))
            CollectInItem(*item, faults);
    }
}

// What the question's answer and its five stored choices leave standing (a free-response question
// keeps its choices too: a change of format shows them), each named by where it stands.
inline QStringList UnevaluatedIn(const MExpQuestion& q)
{
    QStringList faults;
    QStringList own;
    CollectInList(q.GetAnswerList(), own);
    for (const QString& f : own)
        faults << "answer: " + f;
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        if (!q.GetChoice(i, choice))
            continue;
        own.clear();
        CollectInList(choice, own);
        for (const QString& f : own)
            faults << QString("choice %1: %2").arg(i).arg(f);
    }
    return faults;
}

} // namespace ExactValueChecks

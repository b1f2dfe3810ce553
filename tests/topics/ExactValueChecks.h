// ExactValueChecks: the values an answer or a choice must not leave standing, found by walking the
// stored expression trees of its row: a trigonometric function of 0 or of a multiple of pi over 1, 2, 3,
// 4 or 6, or of its own inverse (tan(arctan(v))); an inverse trigonometric function of 0; ln 1 (a
// logarithm of 1 to any base); ln e (a logarithm of its own base); e^0; a root of a perfect power (√4,
// ∛(−8), √(9/4), or 4^(1/2) written as a power); a sum holding logarithms of whole numbers to one base
// (each alone or times one whole multiple) whose sum or difference is the logarithm of a whole number
// or its negative (ln 4 − ln 2, ln 5 + ln 7, −ln 2 − ln 3, 2 ln 2 − 2 ln 4; ln 5 − ln 2 stays). The
// walk enters the integrand and the bounds of integrals and evaluations.
#pragma once

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MEvaluation.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MIntegral.h"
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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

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

// A tree of numbers under the four operations and whole powers, which stands for a rational number
// (e and pi are not numbers here).
inline bool IsArithmeticConstant(const MExpression& e)
{
    switch (e.GetNodeType()) {
    case NodeTerm:
        return e.IsRealConstant();
    case NodeSum:
    case NodeProduct:
    case NodeQuotient:
        break;
    case NodePower: {
        int k = 0;
        if (e.GetChildCount() != 2 || !e.GetChild(1) || !e.GetChild(1)->GetIntegerConstant(k))
            return false;
        break;
    }
    default:
        return false;
    }
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (!e.GetChild(i) || !IsArithmeticConstant(*e.GetChild(i)))
            return false;
    }
    return e.GetChildCount() > 0;
}

// The value as p/q in lowest terms (q > 0, q below a million), by its continued fraction; false when no
// such fraction is the value.
inline bool AsFraction(double value, int64_t& p, int64_t& q)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        return false;
    const double size = std::fabs(value);
    double rest = size;
    int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    for (int step = 0; step < 40; ++step) {
        const double whole = std::floor(rest);
        const int64_t a = int64_t(whole);
        const int64_t p2 = a * p1 + p0, q2 = a * q1 + q0;
        if (q2 > 1000000)
            return false;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        if (std::fabs(double(p1) / double(q1) - size) <= 1e-12 * std::max(1.0, size)) {
            p = value < 0 ? -p1 : p1;
            q = q1;
            return true;
        }
        if (rest - whole < 1e-15)
            return false;
        rest = 1 / (rest - whole);
    }
    return false;
}

// The whole n-th root of m >= 0 when m is a perfect n-th power.
inline bool WholeRoot(int64_t m, int n, int64_t& root)
{
    const int64_t guess = int64_t(std::llround(std::pow(double(m), 1.0 / n)));
    for (int64_t r = std::max<int64_t>(0, guess - 1); r <= guess + 1; ++r) {
        int64_t power = 1;
        for (int k = 0; k < n && power <= m; ++k)
            power *= r;
        if (power == m) {
            root = r;
            return true;
        }
    }
    return false;
}

// A rational number whose n-th root is rational (a negative one under an odd index).
inline bool IsPerfectPower(const MExpression& radicand, int n)
{
    double value = 0;
    int64_t p = 0, q = 1, a = 0, b = 0;
    if (n < 2 || !IsArithmeticConstant(radicand) || !radicand.Evaluate(value, 0, 0) || !AsFraction(value, p, q))
        return false;
    if (p < 0 && n % 2 == 0)
        return false;
    return WholeRoot(p < 0 ? -p : p, n, a) && WholeRoot(q, n, b);
}

// k·log_b(n) with k a whole number other than 0 (1 for a bare logarithm) and n a whole number above 1:
// the sign and size of k, the base and n.
inline bool SignedWholeLog(const MExpression& e, int& sign, int& multiple, const MExpression*& base, int& argument)
{
    const MExpression* log = &e;
    int k = 1;
    if (e.GetNodeType() == NodeProduct && e.GetChildCount() == 2 && e.GetChild(0) && e.GetChild(1)) {
        if (!e.GetChild(0)->GetIntegerConstant(k) || k == 0)
            return false;
        log = e.GetChild(1);
    }
    if (log->GetNodeType() != NodeLog || log->GetChildCount() != 2 || !log->GetChild(0) || !log->GetChild(1))
        return false;
    sign = k < 0 ? -1 : 1;
    multiple = k < 0 ? -k : k;
    base = log->GetChild(0);
    return log->GetChild(1)->GetIntegerConstant(argument) && argument > 1;
}

// A sum whose logarithms of whole numbers, to one base and times one multiple, hold two that make the
// logarithm of a whole number or its negative: ln a + ln b, −ln a − ln b, ln a − ln b or ln b − ln a
// with b dividing a (2 ln 2 − 2 ln 4 is −2 ln 2).
inline bool HasCombinableWholeLogs(const MExpression& sum)
{
    struct Log
    {
        int sign;
        int multiple;
        const MExpression* base;
        int argument;
    };
    std::vector<Log> logs;
    for (int32_t i = 0; i < sum.GetChildCount(); ++i) {
        Log log{1, 1, nullptr, 0};
        if (sum.GetChild(i) && SignedWholeLog(*sum.GetChild(i), log.sign, log.multiple, log.base, log.argument))
            logs.push_back(log);
    }
    for (size_t i = 0; i < logs.size(); ++i) {
        for (size_t j = i + 1; j < logs.size(); ++j) {
            const Log& a = logs[i];
            const Log& b = logs[j];
            if (a.multiple != b.multiple || !a.base->IsIdentical(*b.base))
                continue;
            if (a.sign == b.sign || a.argument % b.argument == 0 || b.argument % a.argument == 0)
                return true;
        }
    }
    return false;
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
    int index = 0;
    if (type == NodeRoot && first && second && first->GetIntegerConstant(index) && IsPerfectPower(*second, index))
        return "a root of a perfect power";
    int64_t p = 0, q = 1;
    if (type == NodePower && first && second && IsArithmeticConstant(*second) && second->Evaluate(value, 0, 0)
        && AsFraction(value, p, q) && q > 1 && q < 100 && IsPerfectPower(*first, int(q)))
        return "a fractional power of a perfect power";
    if (type == NodeSum && HasCombinableWholeLogs(e))
        return "logarithms of whole numbers that make one";
    return QString();
}

void CollectInList(const MMathList& list, QStringList& faults);

inline void CollectInRow(const CObject* row, QStringList& faults)
{
    if (const auto* list = dynamic_cast<const MMathList*>(row))
        CollectInList(*list, faults);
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
    // An integral and an evaluation hold their parts as objects, not as children.
    if (const MIntegral* integral = e.GetIntegral()) {
        if (integral->GetIntegrand())
            CollectInExpression(*integral->GetIntegrand(), faults);
        CollectInRow(integral->GetLowerRow(), faults);
        CollectInRow(integral->GetUpperRow(), faults);
    }
    if (const MEvaluation* evaluation = e.GetEvaluation()) {
        if (evaluation->GetExpression())
            CollectInExpression(*evaluation->GetExpression(), faults);
        CollectInRow(evaluation->GetLowerRow(), faults);
        CollectInRow(evaluation->GetUpperRow(), faults);
    }
}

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

// The first question of count made from the seeds firstSeed, firstSeed + 1, ... that is invalid or leaves
// a value standing, named by its seed; an empty text when none does.
template <class Set>
QString FirstStandingOverSeeds(Set& set, unsigned firstSeed, int count)
{
    for (int n = 0; n < count; ++n) {
        const unsigned seed = firstSeed + unsigned(n);
        std::srand(seed);
        std::unique_ptr<MQuestion> made(set.CreateQuestion());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        if (!q || q->IsInvalid())
            return QString("seed %1: no valid question").arg(seed);
        const QStringList faults = UnevaluatedIn(*q);
        if (!faults.isEmpty())
            return QString("seed %1: %2").arg(seed).arg(faults.join("; "));
    }
    return QString();
}

} // namespace ExactValueChecks

// MExpression: the rewriting rules for logarithm nodes and the exact logarithm of one expression to a base.
#include "MExpression.h"

#include "NumberHelpers.h"

#include <cmath>

namespace {

const double ZeroTolerance = 1e-13;
// Evaluated values this close to an integer are that integer.
const double IntegerTolerance = 1e-11;

} // namespace

bool MExpression::ApplyTrivialLogRules()
{
    const MExpression* base = m_children.At(0);
    const MExpression* argument = m_children.At(1);
    if (m_type != NodeLog || m_children.GetCount() != 2 || !base || !argument)
        return false;
    double b = 0;
    double x = 0;
    // No logarithm to a base of 1 or below 0, nor of a number that is not above 0.
    if ((base->Evaluate(b, 0, 0) && (NearlyEqual(b, 1.0, ZeroTolerance) || b <= 0))
        || (argument->Evaluate(x, 0, 0) && x <= 0)) {
        Reset();
        return false;
    }
    if (argument->IsEqual(MExpression::One)) {
        // log(b, 1) -> 0
        BecomeLeaf(MTerm(0));
        return true;
    }
    return false;
}

bool MExpression::SimplifyLogValue()
{
    const MExpression* base = m_children.At(0);
    const MExpression* argument = m_children.At(1);
    if (m_type != NodeLog || m_children.GetCount() != 2 || !base || !argument)
        return false;
    if (base->IsEqual(*argument)) {
        // log(b, b) -> 1
        BecomeLeaf(MTerm(1));
        return true;
    }
    double v = 0;
    // The nearest integer, not the truncated value: log(10, 1000) evaluates to 2.9999999999999996.
    if (Evaluate(v, 0, 0) && std::fabs(v) < 1e9 && IsNearlyInteger(v, IntegerTolerance)) {
        BecomeLeaf(MTerm(MNumber(RoundToInt(v))));
        return true;
    }
    MExpression ratio;
    if (!LogRatio(*argument, *base, ratio))
        return false;
    BecomeCopyOf(ratio);
    MarkDirty();
    return true;
}

bool LogRatio(const MExpression& x, const MExpression& b, MExpression& result)
{
    if (x.IsEqual(MExpression::One)) {
        result = MExpression(0);
        return true;
    }
    if (x.IsEqual(b)) {
        result = MExpression(1);
        return true;
    }
    const MExpression* first = x.GetChild(0);
    const MExpression* second = x.GetChild(1);
    switch (x.GetNodeType()) {
    case NodeTerm:
        // Constants on both sides are left to evaluation.
        return b.GetNodeType() == NodeTerm && b.GetTerm().CountVariables(false, false) > 0
            && x.GetTerm().CountVariables(false, false) > 0 && x.GetTerm().IsPowerOf(b.GetTerm(), result);
    case NodePower: {
        // log(b, c^e) = log(b, c)·e
        MExpression t;
        if (x.GetChildCount() != 2 || !first || !second || !LogRatio(*first, b, t))
            return false;
        MExpression product = t * *second;
        product.SimplifyNode(nullptr);
        result = std::move(product);
        return true;
    }
    case NodeRoot: {
        // log(b, root(n, c)) = log(b, c)/n
        MExpression t;
        if (x.GetChildCount() != 2 || !first || !second || !LogRatio(*second, b, t))
            return false;
        result = t / *first;
        return true;
    }
    case NodeProduct: {
        // log(b, p·q) = log(b, p) + log(b, q)
        if (x.GetChildCount() < 1)
            return false;
        MExpression sum;
        for (int32_t i = 0; i < x.GetChildCount(); ++i) {
            MExpression t;
            if (!x.GetChild(i) || !LogRatio(*x.GetChild(i), b, t))
                return false;
            if (i == 0)
                sum = std::move(t);
            else
                sum += t;
        }
        sum.SimplifyNode(nullptr);
        result = std::move(sum);
        return true;
    }
    case NodeQuotient: {
        // log(b, p/q) = log(b, p) - log(b, q)
        MExpression tp;
        MExpression tq;
        if (x.GetChildCount() != 2 || !first || !second || !LogRatio(*first, b, tp) || !LogRatio(*second, b, tq))
            return false;
        MExpression difference = tp - tq;
        difference.SimplifyNode(nullptr);
        result = std::move(difference);
        return true;
    }
    default:
        return false;
    }
}

// Expanding logarithms of products, quotients, powers and roots.
#include "MExpression.h"

#include "MNumber.h"
#include "MTerm.h"

#include <utility>
#include <vector>

namespace {

MExpression LogOf(const MExpression& base, const MExpression& argument)
{
    MExpression log;
    Log(log, base, argument);
    return log;
}

// A sum node over the given terms (moved in).
MExpression SumOf(std::vector<MExpression>& terms)
{
    MExpression sum;
    sum.SetNodeType(NodeSum);
    for (MExpression& term : terms)
        sum.Children().Add(new MExpression(std::move(term)));
    sum.MarkDirty();
    return sum;
}

// The law of logarithms for a leaf argument; false when the leaf stays.
bool ExpandLeafLog(const MExpression& base, const MTerm& term, MExpression& out)
{
    const int variables = term.CountVariables(false, false);
    const MNumber c = term.GetCoefficient();
    if (variables == 0 || c.IsImaginary() || c.IsError())
        return false;
    if (c.EqualsInteger(1) && variables == 1) {
        // log_b(x^e) -> e log_b(x); x to the first power stays.
        MTerm plain(term);
        MExpression exponent;
        if (!plain.SplitOffExponent(exponent))
            return false;
        out = exponent * LogOf(base, MExpression(plain));
        return true;
    }
    std::vector<MExpression> logs;
    if (c.IsNegative()) {
        // The sign stays with the variables: log_b(-3x) -> log_b(3) + log_b(-x); log_b(-x) stays.
        const MNumber magnitude = -c;
        if (magnitude.EqualsInteger(1))
            return false;
        MTerm negated(term);
        negated.SetCoefficient(MNumber::MinusOne);
        logs.push_back(LogOf(base, MExpression(magnitude)));
        logs.push_back(LogOf(base, MExpression(negated)));
        out = SumOf(logs);
        return true;
    }
    // log_b(c x^m y^n) -> log_b(c) + log_b(x^m) + log_b(y^n), the variables in their stored order.
    if (!c.EqualsInteger(1))
        logs.push_back(LogOf(base, MExpression(c)));
    const MVariableList& list = term.GetVariables();
    for (int i = 0; i < list.GetCount(); ++i)
        logs.push_back(LogOf(base, MExpression(MTerm(list.GetEntry(i)))));
    out = SumOf(logs);
    return true;
}

// The replacement of a logarithm by the law that fits its argument; false when it stays.
bool ExpandLog(const MExpression& log, MExpression& out)
{
    const MExpression* base = log.GetChild(0);
    const MExpression* u = log.GetChild(1);
    if (log.GetNodeType() != NodeLog || !base || !u)
        return false;
    switch (u->GetNodeType()) {
    case NodeProduct: {
        // log_b(f g) -> log_b(f) + log_b(g)
        if (u->GetChildCount() == 0)
            return false;
        std::vector<MExpression> logs;
        for (int32_t i = 0; i < u->GetChildCount(); ++i) {
            if (!u->GetChild(i))
                return false;
            logs.push_back(LogOf(*base, *u->GetChild(i)));
        }
        out = SumOf(logs);
        return true;
    }
    case NodeQuotient:
        // log_b(N/D) -> log_b(N) - log_b(D)
        if (!u->GetChild(0) || !u->GetChild(1))
            return false;
        out = LogOf(*base, *u->GetChild(0)) + (-LogOf(*base, *u->GetChild(1)));
        return true;
    case NodePower:
        // log_b(g^h) -> h log_b(g)
        if (!u->GetChild(0) || !u->GetChild(1))
            return false;
        out = *u->GetChild(1) * LogOf(*base, *u->GetChild(0));
        return true;
    case NodeRoot:
        // log_b(root(n, r)) -> log_b(r) / n
        if (!u->GetChild(0) || !u->GetChild(1))
            return false;
        out = LogOf(*base, *u->GetChild(1)) / *u->GetChild(0);
        return true;
    case NodeTerm:
        return ExpandLeafLog(*base, u->GetTerm(), out);
    default:
        return false;
    }
}

bool ExpandNode(MExpression& node)
{
    MExpression replacement;
    if (ExpandLog(node, replacement)) {
        node = std::move(replacement);
        node.MarkDirty();
        ExpandNode(node);
        return true;
    }
    bool changed = false;
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (MExpression* child = node.GetChild(i))
            changed = ExpandNode(*child) || changed;
    }
    if (changed)
        node.MarkDirty();
    return changed;
}

} // namespace

int MExpression::ExpandLogarithms()
{
    ExpandNode(*this);
    return 1;
}

// MExpression::ExpandProducts: products of sums multiplied out pair by pair.
#include "MExpression.h"

#include "SimplifyNesting.h"

#include <cstdint>
#include <vector>

namespace expand_products {

// The terms of a sum factor, nested sums counted as they stand.
int32_t TermCount(const MExpression& sum)
{
    return sum.GetChildCount();
}

// (a1 + a2 + ...)(b1 + b2 + ...) -> a1·b1 + a1·b2 + ..., each partial product simplified, then their sum;
// false when the result would be too large to hold.
bool MultiplyOut(const MExpression& a, const MExpression& b, MSimplifyMode mode, MExpression& out)
{
    const int64_t pairs = int64_t(TermCount(a)) * TermCount(b);
    if (pairs > MExpression::MaxNodes)
        return false;
    std::vector<MExpression*> terms;
    int64_t nodes = 0;
    bool sound = true;
    for (int32_t i = 0; i < a.GetChildCount() && sound; ++i) {
        for (int32_t j = 0; j < b.GetChildCount() && sound; ++j) {
            const MExpression* ai = a.GetChild(i);
            const MExpression* bj = b.GetChild(j);
            if (!ai || !bj) {
                sound = false;
                break;
            }
            auto* p = new MExpression(*ai * *bj);
            terms.push_back(p);
            p->Simplify(mode);
            nodes += p->NodeCountUpTo(MExpression::MaxNodes + 1);
            sound = nodes <= MExpression::MaxNodes && SimplifyNesting::HasRoomFor(0);
        }
    }
    if (!sound || terms.empty()) {
        for (MExpression* t : terms)
            delete t;
        return false;
    }
    if (terms.size() == 1) {
        out = std::move(*terms[0]);
        delete terms[0];
        return true;
    }
    MExpression sum(NodeSum, terms[0], terms[1]);
    for (size_t k = 2; k < terms.size(); ++k)
        sum.Children().Add(terms[k]);
    sum.MarkDirty();
    // x^6 - x^4 + x^2 + x^4 - x^2 + 1 -> x^6 + 1: like terms of the partial products are collected.
    sum.Simplify(mode);
    out = std::move(sum);
    return true;
}

void ExpandInTree(MExpression& node, MSimplifyMode mode)
{
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (MExpression* child = node.GetChild(i))
            ExpandInTree(*child, mode);
    }
    if (node.GetNodeType() != NodeProduct)
        return;
    bool changed = false;
    // Every product made removes a factor, so the factor count bounds the rounds.
    for (int32_t round = node.GetChildCount(); round > 1; --round) {
        int32_t first = -1, second = -1;
        for (int32_t i = 0; i < node.GetChildCount() && second < 0; ++i) {
            const MExpression* c = node.GetChild(i);
            if (!c || c->GetNodeType() != NodeSum)
                continue;
            if (first < 0)
                first = i;
            else
                second = i;
        }
        if (second < 0)
            break;
        MExpression product;
        if (!MultiplyOut(*node.GetChild(first), *node.GetChild(second), mode, product))
            break;
        node.Children().DeleteAt(second);
        *node.GetChild(first) = std::move(product);
        changed = true;
    }
    if (changed) {
        node.MarkDirty();
        node.UnwrapSingleChild();
    }
}

} // namespace expand_products

void MExpression::ExpandProducts(MSimplifyMode mode)
{
    if (m_type == NodeIllegal)
        return;
    expand_products::ExpandInTree(*this, mode);
    FlattenTree();
}

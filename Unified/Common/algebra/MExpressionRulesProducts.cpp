// MExpression: the rewriting rules for products: scaled vectors, powers of one base, equal absolute values,
// roots, distribution over a sum, quotient factors and factors of -1.
#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MMatrix.h"

#include "CoefficientBounds.h"
#include "InlineHints.h"
#include "MSimplifyOptions.h"
#include "NodeShapes.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

bool IsNode(const MExpression* e, int32_t type, int32_t children)
{
    if (!e || e->GetNodeType() != type || e->GetChildCount() != children)
        return false;
    for (int32_t i = 0; i < children; ++i) {
        if (!e->GetChild(i))
            return false;
    }
    return true;
}

// Leaves are collected as like terms, and so are terms with function nodes; a term of any other kind (x^a,
// e^x·x) stays a term of its own however often it comes back.
bool HasTermsThatStayApart(const MExpression& sum)
{
    for (int32_t i = 0; i < sum.GetChildCount(); ++i) {
        const MExpression* term = sum.GetChild(i);
        if (term && term->GetNodeType() != NodeTerm && !term->ContainsFunctionNode())
            return true;
    }
    return false;
}

// The nodes of the product with its sums multiplied out: one term for each choice of a term from every sum
// whose terms stay apart, each holding the other factors and an average term of each such sum; the sums
// whose terms are collected count once. Saturates past the bound.
int64_t MultipliedOutSize(const MExpression& product)
{
    const int64_t past = int64_t(MExpression::MaxNodes) + 1;
    // With one such sum at most, the distribution grows the product once, which it measures itself.
    int apart = 0;
    for (int32_t i = 0; i < product.GetChildCount() && apart < 2; ++i) {
        const MExpression* factor = product.GetChild(i);
        if (factor && factor->GetNodeType() == NodeSum && HasTermsThatStayApart(*factor))
            ++apart;
    }
    if (apart < 2)
        return 0;
    int64_t terms = 1;
    double termSize = 1;
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        const MExpression* factor = product.GetChild(i);
        if (!factor)
            continue;
        const int64_t size = factor->NodeCountUpTo(int(past));
        if (factor->GetNodeType() != NodeSum || factor->GetChildCount() == 0 || !HasTermsThatStayApart(*factor)) {
            termSize += double(size);
            continue;
        }
        const int64_t k = factor->GetChildCount();
        termSize += double(size - 1) / double(k);
        terms = std::min(terms * k, past);
    }
    return std::min(int64_t(double(terms) * termSize), past);
}

// A sum that was not distributed goes back among the factors where it stood; a rest that is no longer a
// product becomes the first factor beside it.
void PutFactorBack(MExpression& node, MExpression* factor, int32_t index)
{
    if (!node.IsLegal()) {
        delete factor;
        return;
    }
    if (node.GetNodeType() != NodeProduct) {
        MExpression* rest = new MExpression();
        rest->TakeOver(node);
        node.SetNodeType(NodeProduct);
        node.Children().Add(rest);
    }
    MExpressionArray& factors = node.Children();
    factors.InsertAt(std::min(index, factors.GetCount()), factor);
    node.MarkDirty();
}

bool IsAbsNode(const MExpression* e)
{
    return IsNode(e, NodeAbs, 1);
}

// The last comparison of two arguments that equality made through standard-pass copies: the encodings
// of the two, the nesting counters that passes read, the depth the passes nested and the outcome.
struct ArgumentComparison
{
    bool held = false;
    std::vector<uint64_t> a;
    std::vector<uint64_t> b;
    int extractionDepth = 0;
    int derivativeDepth = 0;
    int depthUsed = 0;
    bool equal = false;
};

thread_local ArgumentComparison t_lastComparison;

// a.IsEqual(b). The factored pass of every term of an expanded sum compares the same two arguments of
// absolute values, and equality passes copies of them each time. Equality is a function of the two trees'
// fields and of the counters a pass reads, as a kept pass is (PassMemo): inside a simplification the last
// comparison is handed out again for two trees whose encodings are its own, under the same counters, and
// where its passes stay within the depth bound; the high-water depth is raised as those passes would have
// raised it. A comparison that tripped a bound is not kept, nor trees that have no encoding.
bool ArgumentsEqual(const MExpression& a, const MExpression& b)
{
    const int entryDepth = SimplifyNesting::Depth();
    // Trees in the standard state and pairs of leaves are compared in place, without passes.
    if (entryDepth == 0 || (a.GetState() == SimplifyStateStandard && b.GetState() == SimplifyStateStandard)
        || (a.GetNodeType() == NodeTerm && b.GetNodeType() == NodeTerm) || SimplifyNesting::Tripped())
        return a.IsEqual(b);
    ArgumentComparison& last = t_lastComparison;
    const int extractionDepth = CommonTermExtractionDepth();
    const int derivativeDepth = DerivativeNestingDepth();
    if (last.held && last.extractionDepth == extractionDepth && last.derivativeDepth == derivativeDepth
        && entryDepth + last.depthUsed <= SimplifyNesting::MaxDepth && PassMemo::IsEncodingOf(last.a, a)
        && PassMemo::IsEncodingOf(last.b, b)) {
        if (SimplifyNesting::HighWater() < entryDepth + last.depthUsed)
            SimplifyNesting::SetHighWater(entryDepth + last.depthUsed);
        return last.equal;
    }
    const int outerHighWater = SimplifyNesting::HighWater();
    SimplifyNesting::SetHighWater(entryDepth);
    const bool equal = a.IsEqual(b);
    const int depthUsed = SimplifyNesting::HighWater() - entryDepth;
    if (SimplifyNesting::HighWater() < outerHighWater)
        SimplifyNesting::SetHighWater(outerHighWater);
    last.held = !SimplifyNesting::Tripped() && PassMemo::Encode(a, last.a) && PassMemo::Encode(b, last.b);
    last.extractionDepth = extractionDepth;
    last.derivativeDepth = derivativeDepth;
    last.depthUsed = depthUsed;
    last.equal = equal;
    return equal;
}

bool IsQuotientNode(const MExpression* e)
{
    return IsNode(e, NodeQuotient, 2);
}

bool IsMinusOne(const MExpression* e)
{
    return e && e->IsIdentical(MExpression::MinusOne);
}

// The factors of the product for which shape holds, counted up to two.
int CountFactors(const MExpression& product, bool (*shape)(const MExpression*))
{
    int n = 0;
    for (int32_t i = 0; i < product.GetChildCount() && n < 2; ++i) {
        if (shape(product.GetChild(i)))
            ++n;
    }
    return n;
}

// The rules below test a product first, and most products stop there; what they do past the test is out of
// line, so that the test alone is what those products cost.

// CombineAbsoluteValueFactors on a product with two absolute values or more.
WS_NOINLINE bool MergeAbsoluteValueFactors(MExpression& product, int pass, MSimplifyOptions* options)
{
    MExpressionArray& factors = product.Children();
    bool changed = false;
    for (int32_t i = 0; i + 1 < factors.GetCount(); ++i) {
        MExpression* f = factors.At(i);
        if (!IsAbsNode(f))
            continue;
        int k = 1;
        for (int32_t j = i + 1; j < factors.GetCount();) {
            MExpression* g = factors.At(j);
            if (IsAbsNode(g) && ArgumentsEqual(*g->GetChild(0), *f->GetChild(0))) {
                factors.DeleteAt(j);
                ++k;
            } else {
                ++j;
            }
        }
        if (k < 2)
            continue;
        const MExpression a(*f->GetChild(0));
        MExpression merged;
        if (a.ContainsImaginary())
            merged = *f ^ MExpression(k); // |a|^k: a^k would lose the modulus
        else if (k % 2 != 0)
            merged = (a ^ MExpression(k - 1)) * *f; // |a|^k = a^(k-1)·|a| for odd k
        else
            merged = a ^ MExpression(k); // |a|^k = a^k for even k
        *f = std::move(merged);
        changed = true;
    }
    if (changed) {
        product.MarkDirty();
        product.RunRulePass(pass, options);
    }
    return changed;
}

// CombineRootFactors on a product with two roots or more.
WS_NOINLINE void MergeRootFactors(MExpression& product, int pass, MSimplifyOptions* options)
{
    MExpressionArray& factors = product.Children();
    bool changed = false;
    for (int32_t b = 0; b + 1 < factors.GetCount(); ++b) {
        MExpression* r = factors.At(b);
        if (!IsRootNode(r))
            continue;
        bool equalIndex = false;
        for (int32_t s = b + 1; s < factors.GetCount() && IsRootNode(r);) {
            MExpression* other = factors.At(s);
            if (!IsRootNode(other)) {
                ++s;
                continue;
            }
            if (other->GetChild(0)->IsEqual(*r->GetChild(0))) {
                // root(n, a)·root(n, b) -> root(n, a·b); the position is examined again.
                *r->GetChild(1) *= *other->GetChild(1);
                r->MarkDirty();
                factors.DeleteAt(s);
                equalIndex = true;
                changed = true;
                continue;
            }
            if (other->GetChild(1)->IsEqual(*r->GetChild(1))) {
                // root(m, a)·root(n, a) -> a^(1/m + 1/n), then back to a root where the exponent allows.
                MExpression exponent = MExpression::One / *r->GetChild(0) + MExpression::One / *other->GetChild(0);
                exponent.Simplify(MSimplifyMode::Standard, options);
                MExpression power = *r->GetChild(1) ^ exponent;
                *r = std::move(power);
                r->RationalExponentToRoot(pass, options);
                factors.DeleteAt(s);
                changed = true;
                break;
            }
            ++s;
        }
        if (equalIndex)
            r->RunRulePass(pass, options);
    }
    if (changed) {
        product.MarkDirty();
        product.RunRulePass(pass, nullptr);
    }
}

// DistributeOverSum on a product whose first sum factor is the one at index.
WS_NOINLINE bool DistributeFactor(MExpression& node, int32_t index, int pass, MSimplifyOptions* options,
                                                bool simplifyFirst)
{
    // Distributing one sum goes on to the others through the passes: a product whose sums, all multiplied
    // out, would pass the size bound is left as it is from the start.
    const int64_t multipliedOut = MultipliedOutSize(node);
    if (multipliedOut > MExpression::MaxNodes || !SimplifyNesting::HasRoomFor(multipliedOut))
        return false;
    // Nor is one whose exact coefficients would pass what a decimal holds: they would be rounded.
    if (!MultipliedOutStaysExact(node))
        return false;
    MExpressionArray& factors = node.Children();
    std::unique_ptr<MExpression> sum(factors.At(index));
    factors.RemoveAt(index);
    node.MarkDirty();
    if (simplifyFirst)
        node.SimplifyNode(options);
    else
        node.FlattenTree();
    // R·(t1 + ... + tk) holds a copy of R in every term: past the size bound the sum stays a factor.
    const int64_t k = sum->GetChildCount();
    const int64_t grown = int64_t(node.NodeCountUpTo(MExpression::MaxNodes + 1)) * k
        + sum->NodeCountUpTo(MExpression::MaxNodes + 1) + k;
    if (grown > MExpression::MaxNodes || !SimplifyNesting::HasRoomFor(grown)) {
        PutFactorBack(node, sum.release(), index);
        return false;
    }
    // R·(t1 + t2 + ...) -> R·t1 + R·t2 + ..., R always first.
    MExpression* rest = new MExpression();
    rest->TakeOver(node);
    MExpressionArray terms;
    terms.TakeOver(sum->Children());
    node.SetNodeType(NodeSum);
    MExpressionArray& products = node.Children();
    products.DeleteAll();
    for (int32_t i = 0; i < terms.GetCount(); ++i) {
        MExpression* term = terms.At(i);
        if (!term)
            continue;
        MExpression* product = new MExpression();
        product->SetNodeType(NodeProduct);
        product->Children().Add(products.IsEmpty() ? rest : new MExpression(*rest));
        product->Children().Add(term);
        product->MarkDirty();
        products.Add(product);
    }
    if (products.IsEmpty())
        delete rest;
    node.MarkDirty();
    if (pass == RulePassStandard)
        node.SimplifyNode(options);
    return true;
}

} // namespace

bool MExpression::ScaleVectorByTerm(int pass)
{
    if (m_type != NodeProduct || m_children.GetCount() != 2)
        return false;
    int32_t leaf = -1;
    if (m_children.At(0) && m_children.At(0)->m_type == NodeTerm && m_children.At(1) && m_children.At(1)->IsVectorNode())
        leaf = 0;
    else if (m_children.At(1) && m_children.At(1)->m_type == NodeTerm && m_children.At(0)
             && m_children.At(0)->IsVectorNode())
        leaf = 1;
    if (leaf < 0)
        return false;
    MExpression* vectorNode = m_children.At(1 - leaf);
    MExpVectorBase* vector = vectorNode->GetVectorObject();
    if (!vector)
        return false;
    vector->ScaleBy(*m_children.At(leaf));
    vector->GetComponents().SimplifyEntries(pass == RulePassFactored ? MSimplifyMode::Factored : MSimplifyMode::Standard);
    vectorNode->MarkDirty();
    // The product keeps the vector as its only factor; the product handler unwraps it.
    m_children.DeleteAt(leaf);
    MarkDirty();
    return true;
}

int MExpression::CombinePowersOfSameBase(MSimplifyOptions* options)
{
    if (m_type != NodeProduct)
        return 0;
    int merges = 0;
    for (int32_t i = 0; i + 1 < m_children.GetCount(); ++i) {
        MExpression* p = m_children.At(i);
        if (!IsPowerNode(p))
            continue;
        int mergedHere = 0;
        for (int32_t j = i + 1; j < m_children.GetCount();) {
            MExpression* q = m_children.At(j);
            if (!IsPowerNode(q) || !q->m_children.At(0)->IsEqual(*p->m_children.At(0))) {
                ++j;
                continue;
            }
            // b^m · b^n -> b^(m + n)
            *p->m_children.At(1) += *q->m_children.At(1);
            m_children.DeleteAt(j);
            ++mergedHere;
        }
        if (mergedHere > 0) {
            p->MarkDirty();
            p->SimplifyNode(options);
            merges += mergedHere;
        }
    }
    if (merges > 0)
        MarkDirty();
    return merges;
}

bool MExpression::CombineAbsoluteValueFactors(int pass, MSimplifyOptions* options)
{
    // With fewer than two absolute values among the factors the rule finds nothing to merge.
    if (m_type != NodeProduct || CountFactors(*this, IsAbsNode) < 2)
        return false;
    return MergeAbsoluteValueFactors(*this, pass, options);
}

bool MExpression::CombineRootFactors(int pass, MSimplifyOptions* options)
{
    if (m_type != NodeProduct)
        return false;
    // With fewer than two roots among the factors the rule finds no pair.
    if (m_children.GetCount() < 2 || CountFactors(*this, IsRootNode) < 2)
        return true;
    MergeRootFactors(*this, pass, options);
    return true;
}

bool MExpression::DistributeOverSum(int pass, MSimplifyOptions* options, bool simplifyFirst)
{
    if (m_type != NodeProduct || m_children.GetCount() < 2)
        return false;
    int32_t index = -1;
    for (int32_t i = 0; i < m_children.GetCount() && index < 0; ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->m_type == NodeSum)
            index = i;
    }
    if (index < 0)
        return false;
    return DistributeFactor(*this, index, pass, options, simplifyFirst);
}

bool MExpression::MergeQuotientFactors()
{
    if (m_type != NodeProduct)
        return false;
    int32_t first = -1;
    int32_t second = -1;
    for (int32_t i = 0; i < m_children.GetCount() && second < 0; ++i) {
        if (!IsQuotientNode(m_children.At(i)))
            continue;
        if (first < 0)
            first = i;
        else
            second = i;
    }
    if (second < 0)
        return false;
    // (a/b)·(c/d) -> (a·c)/(b·d)
    MExpression* ab = m_children.At(first);
    std::unique_ptr<MExpression> cd(m_children.At(second));
    m_children.RemoveAt(second);
    *ab->m_children.At(0) *= *cd->m_children.At(0);
    *ab->m_children.At(1) *= *cd->m_children.At(1);
    ab->MarkDirty();
    ab->NormalizeStructure();
    MarkDirty();
    UnwrapSingleChild();
    return true;
}

bool CancelNegativeOneFactors(MExpression& node, MSimplifyOptions* options)
{
    if (node.GetNodeType() != NodeProduct)
        return false;
    MExpressionArray& factors = node.Children();
    int n = 0;
    for (int32_t i = 0; i < factors.GetCount(); ++i) {
        if (IsMinusOne(factors.At(i)))
            ++n;
    }
    bool changed = false;
    // (-1)(-1) = 1: the first pairs go.
    for (int toDelete = n - n % 2; toDelete > 0; --toDelete) {
        for (int32_t i = 0; i < factors.GetCount(); ++i) {
            if (IsMinusOne(factors.At(i))) {
                factors.DeleteAt(i);
                break;
            }
        }
        changed = true;
    }
    if (changed)
        node.MarkDirty();
    if (factors.IsEmpty()) {
        node.SetNodeType(NodeTerm);
        node.SetTerm(MTerm(1));
        return true;
    }
    if (n % 2 == 0) {
        // (-1)(-1)x -> x
        node.UnwrapSingleChild();
        return changed;
    }
    int32_t at = -1;
    for (int32_t i = 0; i < factors.GetCount() && at < 0; ++i) {
        if (IsMinusOne(factors.At(i)))
            at = i;
    }
    if (at < 0)
        return changed;
    if (factors.GetCount() == 2) {
        MExpression* minusOne = factors.At(at);
        factors.RemoveAt(at);
        MExpression* other = factors.At(0);
        if (other->GetNodeType() == NodeSum) {
            // (-1)·(x - 2) -> -x + 2
            delete minusOne;
            *other *= MExpression::MinusOne;
            other->SimplifyNode(options);
            other->SimplifyNodeFactored(options);
            node.MarkDirty();
            node.UnwrapSingleChild();
            return true;
        }
        factors.InsertAt(0, minusOne);
        if (at != 0)
            node.MarkDirty();
        return changed || at != 0;
    }
    if (factors.GetCount() > 2 && at > 0) {
        factors.MoveToFront(at);
        node.MarkDirty();
        return true;
    }
    return changed;
}

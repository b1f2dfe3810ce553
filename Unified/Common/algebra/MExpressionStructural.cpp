// MExpression: structural normalisation of the tree: flattening, units and zeros, factor order, lifted
// quotient factors, folded decimal quotients, and the term-count queries.
#include "MExpression.h"

#include "InlineHints.h"
#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"
#include "NodeShapes.h"

#include <algorithm>
#include <memory>

namespace {

// Term counts of nested sums recurse into freshly simplified copies; deeper than this is not a worksheet.
const int MaxCountDepth = 64;

bool HasDecimalCoefficient(const MExpression& leaf)
{
    return leaf.GetTerm().GetCoefficient().IsDecimal();
}

// The coefficient is the real integer 1 as stored (not a decimal 1.0 or a fraction 2/2).
bool HasExactUnitCoefficient(const MExpression& leaf)
{
    const MNumber c = leaf.GetTerm().GetCoefficient();
    return c.IsInteger() && c.IsReal() && c.EqualsInteger(1);
}

// Every leaf child's term normalised, and no child a matrix or a vector.
bool LeavesNormalWithoutArrays(const MExpression& sum)
{
    for (int32_t i = 0; i < sum.GetChildCount(); ++i) {
        const MExpression* child = sum.GetChild(i);
        if (!child)
            continue;
        const int32_t type = child->GetNodeType();
        if ((type == NodeTerm && child->GetTerm().GetState() != TermStateNormal) || type == NodeMatrix
            || child->IsVectorNode())
            return false;
    }
    return true;
}

void ReSimplify(MExpression& e, int passCode, MSimplifyOptions* options)
{
    if (passCode == 800)
        e.SimplifyNodeFactored(options);
    else if (passCode == 801)
        e.SimplifyNode(options);
}

void VisitChildren(MExpression& e, void (MExpression::*step)())
{
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (MExpression* child = e.GetChild(i))
            (child->*step)();
    }
}

int CountTermsAt(const MExpression& e, int depth)
{
    if (e.GetNodeType() == NodeTerm)
        return 1;
    if (depth > MaxCountDepth)
        return -1;
    MExpression copy(e);
    copy.Simplify(MSimplifyMode::Standard);
    if (!IsPolynomialExpression(copy))
        return -1;
    switch (copy.GetNodeType()) {
    case NodeSum: {
        int count = 0;
        for (int32_t i = 0; i < copy.GetChildCount(); ++i) {
            const MExpression* term = copy.GetChild(i);
            const int n = term ? CountTermsAt(*term, depth + 1) : -1;
            if (n < 0)
                return -1;
            count += n;
        }
        return count;
    }
    case NodeProduct:
    case NodeTerm:
        return 1;
    case NodeQuotient:
        return copy.GetChild(0) ? CountTermsAt(*copy.GetChild(0), depth + 1) : -1;
    default:
        return -1;
    }
}

// Flatten and LiftQuotientFactor test the node first, and most nodes stop there; what they do past the test
// is out of line, so that the test alone is what those nodes cost.

// Flatten on a node with a child of its type: such children spliced in their places. Matrix products keep
// their grouping: only the first matrix-holding factor is spliced. The children before the one at i are the
// ones left in place, so whether one of them holds a matrix is read off them as far as a factor of the
// node's type needs it, each child once; the factor itself is read only when one does.
// from is the first such child: the ones before it are not of the node's type, so the scan starts there.
WS_NOINLINE void SpliceNestedChildren(MExpression& node, int32_t from)
{
    node.MarkDirty();
    const int32_t type = node.GetNodeType();
    MExpressionArray& children = node.Children();
    bool matrixSeen = false;
    int32_t matrixRead = 0;
    for (int32_t i = from;;) {
        // A splice may move the slots: they are read afresh for each run of children left in place.
        MExpression* const* at = children.Slots();
        const int32_t n = children.GetCount();
        while (i < n && (!at[i] || at[i]->GetNodeType() != type))
            ++i;
        if (i >= n)
            break;
        MExpression* child = at[i];
        if (type == NodeProduct) {
            for (; matrixRead < i && !matrixSeen; ++matrixRead) {
                const MExpression* before = children.At(matrixRead);
                matrixSeen = before && before->ContainsNodeType(NodeMatrix);
            }
            if (matrixSeen && child->ContainsNodeType(NodeMatrix)) {
                ++i;
                continue;
            }
        }
        // The spliced children are scanned in their turn, so (a + (b + c)) + d gives a + b + c + d.
        children.SpliceChildrenAt(i);
        child->Children().RemoveAll();
        delete child;
    }
}

// LiftQuotientFactor on a product with a quotient factor.
WS_NOINLINE void LiftQuotient(MExpression& node, int passCode, MSimplifyOptions* options)
{
    // Each merge takes one quotient factor away, so the factor count bounds the repetition.
    for (int32_t guard = node.GetChildCount(); guard > 0 && node.GetNodeType() == NodeProduct
         && node.MergeQuotientFactors();
         --guard) {
    }
    if (node.GetNodeType() != NodeProduct) {
        ReSimplify(node, passCode, options);
        return;
    }
    MExpressionArray& factors = node.Children();
    int32_t index = -1;
    for (int32_t i = 0; i < factors.GetCount() && index < 0; ++i) {
        const MExpression* child = factors.At(i);
        if (child && child->GetNodeType() == NodeQuotient && child->GetChildCount() == 2 && child->GetChild(0))
            index = i;
    }
    if (index < 0)
        return;
    // a·(b/c)·d -> (b·(a·d))/c
    std::unique_ptr<MExpression> quotient(factors.At(index));
    factors.RemoveAt(index);
    *quotient->GetChild(0) *= node;
    quotient->MarkDirty();
    node.TakeOver(*quotient);
    node.MarkDirty();
    ReSimplify(node, passCode, options);
}

} // namespace

bool MExpression::Flatten()
{
    if (m_type != NodeSum && m_type != NodeProduct && m_type != NodeCompose)
        return false;
    MExpression* const* child = m_children.Slots();
    const int32_t n = m_children.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        if (child[i] && child[i]->m_type == m_type) {
            SpliceNestedChildren(*this, i);
            return true;
        }
    }
    return false;
}

void MExpression::FlattenTree()
{
    if (m_type == NodeIllegal)
        return;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->FlattenTree();
    }
    if (m_type == NodeSum || m_type == NodeProduct) {
        Flatten();
        UnwrapSingleChild();
    }
}

void MExpression::NormalizeLeafTerms()
{
    if (m_type == NodeIllegal)
        return;
    if (m_type == NodeTerm) {
        m_term.Normalize(MSimplifyMode::Flatten);
        m_layoutCached = 0;
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->NormalizeLeafTerms();
    }
}

void MExpression::BecomeLeaf(const MTerm& term)
{
    m_children.DeleteAll();
    DeleteSubObjects();
    m_type = NodeTerm;
    m_term = term;
    MarkDirty();
}

void MExpression::NormalizeStructure()
{
    if (m_type == NodeIllegal)
        return;
    // A leaf without children, most of the children met, has nothing to normalise.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (child && (child->m_type != NodeTerm || child->m_children.GetCount() != 0))
            child->NormalizeStructure();
    }
    switch (m_type) {
    case NodeSum: {
        Flatten();
        // A second scan finds more only where the first changed the sum. With every leaf normalised and no
        // matrix or vector term, a first scan that changed nothing left the sum exactly as it was (a failed
        // addition only normalises its target), so the second would see the same sum.
        const bool settled = LeavesNormalWithoutArrays(*this);
        if (CollectLikeTerms() || !settled)
            CollectLikeTerms();
        ApplyZeroRule();
        UnwrapSingleChild();
        break;
    }
    case NodeProduct:
        UnwrapSingleChild();
        if (m_type != NodeProduct)
            break;
        Flatten();
        if (ApplyZeroRule())
            break;
        CombineLeafFactors();
        MultiplyMatrixFactors(801);
        ScaleVectorByTerm(801);
        RemoveUnitFactors();
        UnwrapSingleChild();
        break;
    case NodeQuotient:
        RemoveUnitFactors();
        if (m_type != NodeQuotient)
            break;
        ApplyZeroRule();
        FoldDecimalQuotient();
        break;
    case NodePower:
        ApplyTrivialPowerRules();
        break;
    default:
        break;
    }
}

void MExpression::TidyProducts()
{
    VisitChildren(*this, &MExpression::TidyProducts);
    if (m_type != NodeProduct)
        return;
    Flatten();
    CombineLeafFactors();
    RemoveUnitFactors();
    UnwrapSingleChild();
    MoveLeafFactorFirst();
    OrderProductFactors();
    MoveVectorFactorsLast();
}

void MExpression::TidyMinimal()
{
    VisitChildren(*this, &MExpression::TidyMinimal);
    switch (m_type) {
    case NodeSum:
        Flatten();
        // All zero terms go, from the last one back, but never the last remaining term.
        for (int32_t i = m_children.GetCount() - 1; i >= 0 && m_children.GetCount() > 1; --i) {
            const MExpression* term = m_children.At(i);
            if (term && term->IsIdentical(Zero)) {
                m_children.DeleteAt(i);
                MarkDirty();
            }
        }
        UnwrapSingleChild();
        break;
    case NodeProduct: {
        UnwrapSingleChild();
        if (m_type != NodeProduct)
            break;
        Flatten();
        while (RemoveUnitFactors()) {
        }
        MExpression* first = m_children.At(0);
        MExpression* second = m_children.At(1);
        // 3·x -> 3x: a constant leaf times a leaf with the plain coefficient 1.
        if (m_children.GetCount() == 2 && IsLeaf(first) && IsLeaf(second)
            && first->GetTerm().CountVariables(false, false) == 0 && HasExactUnitCoefficient(*second)) {
            MTerm product(first->GetTerm());
            product.MultiplyBy(second->GetTerm());
            BecomeLeaf(product);
            break;
        }
        UnwrapSingleChild();
        break;
    }
    case NodeQuotient:
        RemoveUnitFactors();
        break;
    case NodePower:
        if (m_children.GetCount() == 2 && m_children.At(0) && m_children.At(1)
            && m_children.At(1)->IsIdentical(One)) {
            ReplaceByChild(0);
            MarkDirty();
        }
        break;
    default:
        break;
    }
}

void MExpression::ArrangeFactors(bool merge)
{
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->ArrangeFactors(false);
    }
    if (m_type == NodeQuotient) {
        const MExpression* numerator = m_children.At(0);
        const MExpression* denominator = m_children.At(1);
        const bool plainConstant = (numerator && numerator->IsRealConstant())
            || (denominator && denominator->IsRealConstant());
        if (plainConstant) {
            ReduceLeafCoefficients();
            RemoveUnitFactors();
        }
        return;
    }
    if (m_type != NodeProduct)
        return;
    Flatten();
    RemoveUnitFactors();
    UnwrapSingleChild();
    // Merge on (631) multiplies every leaf factor together; merge off (630) only the numeric ones.
    auto combineLeaves = [this, merge]() {
        if (merge)
            CombineLeafFactors();
        else
            SplitNumericFactor();
    };
    combineLeaves();
    MergeNumericQuotients();
    MoveNumericFactorIntoQuotient();
    MergeNumericQuotientAndTerm();
    combineLeaves();
    if (m_type != NodeProduct)
        return;
    RemoveUnitFactors();
    UnwrapSingleChild();
    if (m_type != NodeProduct)
        return;
    MoveQuotientFactorsFirst();
    OrderProductFactors();
    MoveVectorFactorsLast();
}

bool MExpression::LiftQuotientFactor(int passCode, MSimplifyOptions* options)
{
    if (m_type != NodeProduct)
        return false;
    // Without a quotient among the factors neither step of the lift finds one.
    if (HasChildOfType(NodeQuotient))
        LiftQuotient(*this, passCode, options);
    return true;
}

void MExpression::LiftQuotientsInProducts()
{
    VisitChildren(*this, &MExpression::LiftQuotientsInProducts);
    if (m_type != NodeProduct)
        return;
    LiftQuotientFactor(0, nullptr);
    NormalizeStructure();
}

bool MExpression::FoldDecimalQuotient()
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2)
        return false;
    const MExpression* numerator = m_children.At(0);
    const MExpression* denominator = m_children.At(1);
    if (!IsLeaf(numerator) || !IsLeaf(denominator) || !numerator->IsConstantTerm(true, true)
        || !denominator->IsConstantTerm(true, true))
        return false;
    if (!HasDecimalCoefficient(*numerator) && !HasDecimalCoefficient(*denominator))
        return false;
    // A zero denominator is the zero rule's to refuse, not a number to fold.
    if (denominator->GetTerm().GetCoefficient().IsZero())
        return false;
    // 2.5/pi has no one-term quotient and stays as it is.
    MTerm quotient;
    if (!DivideIfDivisible(numerator->GetTerm(), denominator->GetTerm(), quotient))
        return false;
    quotient.Normalize();
    BecomeLeaf(quotient);
    return true;
}

bool HoldsPayloadObject(const MExpression& e)
{
    if (e.HasPayloadObject())
        return true;
    // Children without children of their own, the leaves above all, are read in place.
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (child && (child->GetChildCount() == 0 ? child->HasPayloadObject() : HoldsPayloadObject(*child)))
            return true;
    }
    return false;
}

int MExpression::CountTerms() const
{
    return CountTermsAt(*this, 0);
}

bool MExpression::IsCompactWhenDivided() const
{
    MExpression copy(*this);
    copy.Simplify(MSimplifyMode::Divided);
    const int d = copy.Degree(true, true);
    int m = 99;
    for (int32_t i = 0; i < copy.GetChildCount(); ++i) {
        if (const MExpression* child = copy.GetChild(i))
            m = std::min(m, child->Degree(true, true));
    }
    return m >= d - 2;
}

// MExpression: in-place edits: tree-wide setters, factor orderings, splits, matrix arithmetic, rounding.
#include "MExpression.h"
#include "MSimplifyOptions.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "NumberHelpers.h"
#include "SimplifierServices.h"

#include <memory>

// ---------------------------------------------------------------- tree-wide setters

bool MExpression::ApplyDisplayOption(int32_t code, bool noRecurse)
{
    int32_t* field = nullptr;
    // Each range of codes belongs to one style field, and the code itself is the value stored. A
    // code outside all ranges leaves the node untouched and returns false.
    if (code >= FractionStacked && code <= FractionStackedIfSimple)
        field = &m_fractionStyle;
    else if (code >= ProductDotSign && code <= ProductBracketedFactors)
        field = &m_productStyle;
    else if (code == TermBracketNegatives || code == TermPlainNegatives)
        field = &m_termStyle;
    else if (code == JuxtaposeBracketImaginary || code == JuxtaposePlainImaginary)
        field = &m_juxtaposeStyle;
    else if (code == AngleDegrees || code == AngleRadians)
        field = &m_angleUnit;
    if (!field)
        return false;
    // A changed style changes the drawing, so the cached extent no longer holds.
    if (*field != code)
        m_layoutCached = 0;
    *field = code;
    // Matrix entries are not in m_children, so the matrix passes the option on itself, and it does
    // so even when noRecurse is set.
    if (m_type == NodeMatrix) {
        if (m_matrix)
            m_matrix->ApplyDisplayOption(code);
        return true;
    }
    if (noRecurse)
        return true;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->ApplyDisplayOption(code, false);
    }
    return true;
}

// Stamps the state on this node and its descendants in m_children without simplifying anything.
// The passes skip children by this stamp, so it must only be set on a tree that really is in that
// state.
void MExpression::SetSimplifyState(int32_t state, bool includeTerms)
{
    m_state = state;
    if (m_type == NodeTerm) {
        // The term keeps its own normalised flag, which is set for the standard and factored
        // states and cleared for any other.
        if (includeTerms)
            m_term.SetNormalisedState(state == SimplifyStateStandard || state == SimplifyStateFactored);
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->SetSimplifyState(state, includeTerms);
    }
}

// Clears the cached extent here and below. Nodes that carry an object keep their parts in it
// instead of in m_children, so those cases forward the call and return before the child loop.
void MExpression::InvalidateLayout()
{
    m_layoutCached = 0;
    switch (m_type) {
    case NodeTerm:
        m_term.InvalidateLayout();
        return;
    case NodeMatrix:
        if (m_matrix)
            m_matrix->InvalidateLayout();
        return;
    case NodeSummation:
        if (m_summation)
            m_summation->InvalidateLayout();
        return;
    case NodeEvaluation:
        if (m_evaluation)
            m_evaluation->InvalidateLayout();
        return;
    case NodeIntegral:
        if (m_integral)
            m_integral->InvalidateLayout();
        return;
    case NodeVectorVar:
        // A vector variable keeps no layout of its own; its subscript is measured afresh.
        return;
    case NodeVector2D:
    case NodeVector3D:
        if (MExpVectorBase* vector = GetVectorObject())
            vector->GetComponents().InvalidateLayout();
        return;
    default:
        break;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->InvalidateLayout();
    }
}

void MExpression::NormalizeTerms()
{
    if (m_type == NodeTerm) {
        // The normal form may print differently (x x becomes x^2).
        m_term.Normalize(MSimplifyMode::Flatten);
        m_layoutCached = 0;
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->NormalizeTerms();
    }
}

void MExpression::DropVariables(bool keepE, bool keepPi)
{
    MarkDirty();
    if (m_type == NodeTerm) {
        // GetConstantPart takes pi before e and with the opposite sense to this method's flags,
        // hence the swap and the negations.
        m_term = m_term.GetConstantPart(!keepPi, !keepE);
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->DropVariables(keepE, keepPi);
    }
}

void MExpression::DropCoefficients()
{
    if (m_type == NodeTerm) {
        m_term.MakeCoefficientUnit();
        MarkDirty();
        return;
    }
    // Only in products and quotients is a leaf's coefficient a factor of the whole, so 3x(2x + 1)
    // becomes x(2x + 1). Inside a sum, dropping coefficients would change the ratio of the
    // addends, so the walk stops there.
    if (m_type != NodeProduct && m_type != NodeQuotient)
        return;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->DropCoefficients();
    }
    MarkDirty();
}

void MExpression::DifferentiateTerm(char letter, int variant)
{
    if (m_type != NodeTerm)
        return;
    m_term.Differentiate(letter, variant);
    MarkDirty();
}

bool MExpression::NegateLeadingLeaf()
{
    // Follows the first child at each level whatever the node type, so x + y becomes -x + y.
    // Running into a node without a first child returns false with nothing changed.
    MExpression* node = this;
    while (node->m_type != NodeTerm) {
        node = node->m_children.First();
        if (!node)
            return false;
    }
    if (!node->m_term.NegateCoefficient())
        return false;
    // Every node on the way down now holds a different value.
    for (MExpression* n = this; n; n = n->m_type == NodeTerm ? nullptr : n->m_children.First())
        n->MarkDirty();
    return true;
}

// ---------------------------------------------------------------- products

void MExpression::CombineLeafFactors()
{
    if (m_type != NodeProduct)
        return;
    const int32_t n = m_children.GetCount();
    int32_t target = -1;
    // The last factor is not tried as the target, because a leaf there has no later leaf to merge
    // with.
    for (int32_t i = 0; i < n - 1 && target < 0; ++i) {
        if (m_children.At(i) && m_children.At(i)->m_type == NodeTerm)
            target = i;
    }
    if (target < 0)
        return;
    // The reference stays valid through the deletions below: nodes are held by pointer, and only
    // children after the target are removed.
    MTerm& product = m_children.At(target)->m_term;
    bool changed = false;
    for (int32_t i = target + 1; i < m_children.GetCount();) {
        MExpression* child = m_children.At(i);
        if (child && child->m_type == NodeTerm) {
            product.MultiplyBy(child->m_term);
            // The next child slides into slot i, so i must not advance here. For 2, sin x, 3x the
            // target 2 becomes 6x, the second leaf is deleted, and 6x, sin x remain.
            m_children.DeleteAt(i);
            changed = true;
        } else {
            ++i;
        }
    }
    if (changed) {
        m_children.At(target)->MarkDirty();
        MarkDirty();
    }
}

// Returns true only when a leaf really moved, unlike the factor orderings below, which return true
// for any product.
bool MExpression::MoveLeafFactorFirst()
{
    if (m_type != NodeProduct || m_children.GetCount() < 2)
        return false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->m_type == NodeTerm) {
            if (i == 0)
                return false;
            m_children.MoveToFront(i);
            MarkDirty();
            return true;
        }
    }
    return false;
}

namespace {

// Takes the children whose type passes the test out of the array, in order, and appends them at the end.
template <typename Test>
bool MoveToEnd(MExpressionArray& children, Test test)
{
    // Holds borrowed pointers in their original order; its destructor frees only its slots, so the
    // children survive to be appended again.
    MExpressionArray moved;
    for (int32_t i = 0; i < children.GetCount();) {
        MExpression* child = children.At(i);
        if (child && test(child->GetNodeType())) {
            moved.Add(child);
            children.RemoveAt(i);
        } else {
            ++i;
        }
    }
    children.AppendAll(moved);
    return moved.GetCount() > 0;
}

// Whether the children already stand in the order that moving each class of them to the end in turn
// gives, their ranks not decreasing: the moves would then leave every child where it is.
template <typename Rank>
bool InRankOrder(const MExpressionArray& children, Rank rank)
{
    int last = 0;
    for (int32_t i = 0; i < children.GetCount(); ++i) {
        const MExpression* child = children.At(i);
        // A null child ranks 0 because MoveToEnd leaves nulls where they are.
        const int r = child ? rank(child->GetNodeType()) : 0;
        if (r < last)
            return false;
        last = r;
    }
    return true;
}

} // namespace

bool MExpression::OrderProductFactors()
{
    if (m_type != NodeProduct)
        return false;
    // Roots, then sums, then logarithms go to the end.
    const auto rank = [](int32_t t) { return t == NodeRoot ? 1 : t == NodeSum ? 2 : t == NodeLog ? 3 : 0; };
    if (InRankOrder(m_children, rank))
        return true;
    MExpressionArray before(m_children);
    // The order of the three moves sets the final order, since each puts its class behind the
    // previous one. From log, x, root, sum the steps give log, x, sum, root, then log, x, root,
    // sum, and finally x, root, sum, log.
    MoveToEnd(m_children, [](int32_t t) { return t == NodeRoot; });
    MoveToEnd(m_children, [](int32_t t) { return t == NodeSum; });
    MoveToEnd(m_children, [](int32_t t) { return t == NodeLog; });
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (m_children.At(i) != before.At(i)) {
            MarkDirty();
            break;
        }
    }
    return true;
}

bool MExpression::MoveVectorFactorsLast()
{
    if (m_type != NodeProduct)
        return false;
    // Relies on the vector node types being contiguous in the enumeration; a type inserted between
    // them would count as a vector.
    const auto isVector = [](int32_t t) { return t >= NodeVectorVar && t <= NodeVector3D; };
    if (InRankOrder(m_children, [&isVector](int32_t t) { return isVector(t) ? 1 : 0; }))
        return true;
    MExpressionArray before(m_children);
    MoveToEnd(m_children, isVector);
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (m_children.At(i) != before.At(i)) {
            MarkDirty();
            break;
        }
    }
    return true;
}

bool MExpression::MoveQuotientFactorsFirst()
{
    if (m_type != NodeProduct)
        return false;
    bool nonQuotientSeen = false;
    bool misplaced = false;
    for (int32_t i = 0; i < m_children.GetCount() && !misplaced; ++i) {
        const MExpression* child = m_children.At(i);
        const bool quotient = child && child->m_type == NodeQuotient;
        // A quotient is misplaced once anything else, a null included, has come before it. Moving
        // the non-quotients to the end then turns x, a/b, y, c/d into a/b, c/d, x, y, keeping the
        // order within both groups.
        misplaced = quotient && nonQuotientSeen;
        nonQuotientSeen = nonQuotientSeen || !quotient;
    }
    if (misplaced) {
        MoveToEnd(m_children, [](int32_t t) { return t != NodeQuotient; });
        MarkDirty();
    }
    return true;
}

// Needs m_matrix to be set, which the caller checks. Rows and columns count from 1, and leafFirst
// keeps the factors in the order they were written.
void MExpression::MultiplyMatrixEntries(const MExpression& leaf, bool leafFirst, int pass)
{
    for (int32_t r = 1; r <= m_matrix->GetRows(); ++r) {
        for (int32_t c = 1; c <= m_matrix->GetColumns(); ++c) {
            MExpression* entry = m_matrix->At(r, c);
            *entry = leafFirst ? leaf * *entry : *entry * leaf;
        }
    }
    m_matrix->SimplifyEntries(pass == RulePassFactored ? MSimplifyMode::Factored : MSimplifyMode::Standard);
    MarkDirty();
}

bool MExpression::MultiplyMatrixFactors(int pass)
{
    if (m_type != NodeProduct)
        return false;
    bool changed = false;
    // Only neighbours are multiplied, as matrix products do not commute. After a merge i stays
    // put, so A, B, C folds as (A B) C when the sizes allow it.
    for (int32_t i = 0; i + 1 < m_children.GetCount();) {
        MExpression* a = m_children.At(i);
        MExpression* b = m_children.At(i + 1);
        if (a && b && a->m_type == NodeMatrix && b->m_type == NodeMatrix && a->m_matrix && b->m_matrix
            && MatricesCanMultiply(*a->m_matrix, *b->m_matrix)) {
            // The result goes to a separate matrix because the left operand is overwritten only
            // after the multiplication has read it.
            MMatrix product;
            MatrixMultiply(*a->m_matrix, *b->m_matrix, product);
            *a->m_matrix = product;
            a->m_matrix->SimplifyEntries(pass == RulePassFactored ? MSimplifyMode::Factored : MSimplifyMode::Standard);
            a->MarkDirty();
            m_children.DeleteAt(i + 1);
            changed = true;
        } else {
            ++i;
        }
    }
    // A leaf is multiplied into a matrix only when these two are all that is left. The leaf is
    // passed by reference, so it is deleted after the entries are done; the product then has a
    // single child and is not unwrapped here.
    if (m_children.GetCount() == 2) {
        MExpression* a = m_children.At(0);
        MExpression* b = m_children.At(1);
        if (a && b) {
            if (a->m_type == NodeTerm && b->m_type == NodeMatrix && b->m_matrix) {
                b->MultiplyMatrixEntries(*a, true, pass);
                m_children.DeleteAt(0);
                changed = true;
            } else if (a->m_type == NodeMatrix && a->m_matrix && b->m_type == NodeTerm) {
                a->MultiplyMatrixEntries(*b, false, pass);
                m_children.DeleteAt(1);
                changed = true;
            }
        }
    }
    if (changed)
        MarkDirty();
    return changed;
}

// ---------------------------------------------------------------- sums

bool MExpression::AddMatrixChildren(int pass)
{
    if (m_type != NodeSum)
        return false;
    bool changed = false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* a = m_children.At(i);
        if (!a || a->m_type != NodeMatrix || !a->m_matrix)
            continue;
        // Addition commutes, so later matrices need not be adjacent, only of the same size.
        // Deleting at j, which is greater than i, leaves the position of a unchanged.
        for (int32_t j = i + 1; j < m_children.GetCount();) {
            MExpression* b = m_children.At(j);
            if (b && b->m_type == NodeMatrix && b->m_matrix && MatricesSameSize(*a->m_matrix, *b->m_matrix)) {
                MMatrix sum;
                MatrixAdd(*a->m_matrix, *b->m_matrix, sum);
                *a->m_matrix = sum;
                a->m_matrix->SimplifyEntries(pass == RulePassFactored ? MSimplifyMode::Factored : MSimplifyMode::Standard);
                a->MarkDirty();
                m_children.DeleteAt(j);
                changed = true;
                j = i + 1;
            } else {
                ++j;
            }
        }
    }
    if (changed)
        MarkDirty();
    // True says that the node is a sum, not that matrices were added.
    return true;
}

// ---------------------------------------------------------------- powers, quotients and children

bool MExpression::SplitPower(MExpression& exponent)
{
    if (m_type == NodeTerm) {
        if (!m_term.SplitOffExponent(exponent))
            return false;
        MarkDirty();
        return true;
    }
    if (m_type != NodePower || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    // For (x + 1)^3 this node becomes x + 1 and exponent becomes 3. The unique_ptrs own both
    // children from here, so RemoveAll must drop them from the array before this node is
    // overwritten; the two nodes are deleted on return.
    std::unique_ptr<MExpression> base(m_children.At(0));
    std::unique_ptr<MExpression> power(m_children.At(1));
    m_children.RemoveAll();
    exponent.TakeOver(*power);
    TakeOver(*base);
    return true;
}

void MExpression::SplitIntoFactorLists(MExpressionArray& first, MExpressionArray& second)
{
    if (m_children.GetCount() != 2)
        return;
    // The factors are appended to whatever the lists already hold, and ownership goes with them:
    // for (a b)/c the first list gains a and b, the second c.
    MExpressionArray* lists[2] = {&first, &second};
    for (int k = 0; k < 2; ++k) {
        MExpression* child = m_children.At(k);
        if (!child)
            continue;
        if (child->m_type == NodeProduct) {
            lists[k]->AppendAll(child->m_children);
            // Without this the product's deletion would take along the factors just handed to the
            // list.
            child->m_children.RemoveAll();
            delete child;
        } else {
            lists[k]->Add(child);
        }
    }
    m_children.RemoveAll();
    MarkDirty();
}

void MExpression::KeepNumerator()
{
    if (m_type != NodeQuotient || !m_children.At(0))
        return;
    // The numerator belongs to this node, so it has to be copied before Reset clears the node.
    MExpression numerator(*m_children.At(0));
    Reset();
    numerator.CopyTo(*this);
}

void MExpression::ReplaceByChild(int32_t index)
{
    MExpression* child = m_children.At(index);
    if (!child)
        return;
    // Detaching the child first keeps it out of this node's own content while that is replaced;
    // the node is then deleted separately. A bad index or an empty slot changes nothing.
    m_children.RemoveAt(index);
    TakeOver(*child);
    delete child;
}

void MExpression::UnwrapSingleChild()
{
    if ((m_type == NodeSum || m_type == NodeProduct) && m_children.GetCount() == 1 && m_children.At(0))
        ReplaceByChild(0);
}

void MExpression::SimplifyChildren(MSimplifyOptions* options)
{
    if (m_type == NodeIllegal)
        return;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (!child)
            continue;
        // A child already in the pass's state is left as it is by the pass, which returns at once.
        if (child->m_state != SimplifyStateStandard)
            RunStandardPass(*child, options);
        // One illegal child makes the whole node illegal, which is what Reset leaves behind. The
        // loop has to end there, because the node it was walking has been cleared.
        if (!child->IsLegal()) {
            Reset();
            return;
        }
    }
}

void MExpression::SimplifyChildrenFactored(MSimplifyOptions* options)
{
    if (m_type == NodeIllegal)
        return;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (!child)
            continue;
        // A child in the standard state still gets this pass; only the factored state lets it be
        // skipped.
        if (child->m_state != SimplifyStateFactored)
            RunFactoredPass(*child, options);
        if (!child->IsLegal()) {
            Reset();
            return;
        }
    }
}

// ---------------------------------------------------------------- numbers

bool MExpression::EvaluateAndRoundToMultiple(double step)
{
    double value = 0;
    // The value is worked out and checked before the node is touched, so a failed evaluation or a
    // result that is not finite leaves the expression as it was.
    if (!Evaluate(value, 0, 0.0))
        return false;
    const double rounded = RoundToMultiple(value, step);
    if (!IsFinite(rounded))
        return false;
    Reset();
    m_type = NodeTerm;
    m_term = MTerm(MNumber(rounded, 0));
    // Marked as standard so that SimplifyChildren on a parent skips this number.
    m_state = SimplifyStateStandard;
    m_layoutCached = 0;
    return true;
}

// MExpression: the rewriting rules for sums: like terms, vector terms, the zero rule and fractions over a
// common denominator.
#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MMatrix.h"

#include "LikeTermSums.h"
#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"
#include "NodeShapes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

bool IsQuotient(const MExpression* e)
{
    return e && e->GetNodeType() == NodeQuotient && e->GetChildCount() == 2 && e->GetChild(0) && e->GetChild(1);
}

// The integer 0 as a leaf: integer kind, value 0, real, no variables.
int32_t FindQuotientChild(const MExpression& sum, int32_t from)
{
    for (int32_t i = from; i < sum.GetChildCount(); ++i) {
        if (IsQuotient(sum.GetChild(i)))
            return i;
    }
    return -1;
}

// Sums of this many terms find like leaves by their class instead of comparing every pair.
constexpr int32_t ClassedLikeTerms = 32;
// From this many leaves the pairwise scan compares two leaves only where their classes' hashes agree.
constexpr size_t HashedLeaves = 4;
// The scan lists the leaves of a sum of up to this many terms in place.
constexpr int32_t ShortLeafList = 16;

// The pairwise scan of CollectLikeTerms, with the like leaves after each target found in its class: the
// same leaves are added into the same targets in the same order. False, with nothing changed, when some
// leaf has no class.
bool CollectLikeLeavesByClass(MExpressionArray& terms, bool& collected)
{
    const int32_t n = terms.GetCount();
    std::vector<std::vector<int64_t>> keys(static_cast<size_t>(n));
    std::map<std::vector<int64_t>, std::set<int32_t>> classes;
    for (int32_t i = 0; i < n; ++i) {
        const MExpression* term = terms.At(i);
        if (!IsLeaf(term))
            continue;
        if (!LikeTermClass(term->GetTerm(), keys[size_t(i)]))
            return false;
        classes[keys[size_t(i)]].insert(i);
    }
    std::vector<int64_t> key;
    for (int32_t i = 0; i + 1 < n; ++i) {
        MExpression* target = terms.At(i);
        if (!IsLeaf(target))
            continue;
        key = keys[size_t(i)];
        int32_t from = i;
        for (;;) {
            std::set<int32_t>& same = classes[key];
            const auto next = same.upper_bound(from);
            if (next == same.end())
                break;
            const int32_t j = *next;
            from = j;
            if (!AddLikeTerm(target->Term(), terms.At(j)->GetTerm()))
                continue;
            same.erase(next);
            delete terms.At(j);
            terms.ClearAt(j);
            target->MarkDirty();
            collected = true;
            // The sum may have left the target's class (a zero drops its variables).
            if (!LikeTermClass(target->GetTerm(), key))
                break;
        }
    }
    return true;
}

// A leaf of the sum in the pairwise scan of CollectLikeTerms; null once added into an earlier one. Set
// whole when listed: the list in place is not cleared first.
struct LeafEntry
{
    MExpression* term;
    int32_t index;
    bool found;
    uint64_t hash;
};

// The scan's list for long sums, kept for the thread: nothing the pairwise scan calls collects like terms.
thread_local std::vector<LeafEntry> t_leaves;

} // namespace

bool MExpression::CollectLikeTerms()
{
    if (m_type != NodeSum)
        return false;
    // One pass lists the leaves and looks for matrices and vectors, which are added first. The pairwise
    // scan passes the leaves only: the other terms are never added.
    std::array<LeafEntry, ShortLeafList> inPlace;
    LeafEntry* leaves = inPlace.data();
    size_t count = 0;
    bool arrays = false;
    const auto listLeaves = [&]() {
        // Listed again after the matrix and vector steps, whose passes may have used the thread's list.
        const int32_t n = m_children.GetCount();
        leaves = inPlace.data();
        if (n > ShortLeafList) {
            t_leaves.resize(size_t(n));
            leaves = t_leaves.data();
        }
        count = 0;
        for (int32_t i = 0; i < n; ++i) {
            MExpression* term = m_children.At(i);
            if (!term)
                continue;
            if (term->m_type == NodeTerm)
                leaves[count++] = {term, i, false, 0};
            else if (term->m_type == NodeMatrix || term->IsVectorNode())
                arrays = true;
        }
    };
    listLeaves();
    bool changed = false;
    if (arrays) {
        const int32_t before = m_children.GetCount();
        AddMatrixChildren(RulePassStandard);
        changed = m_children.GetCount() != before;
        if (AddVectorTerms(RulePassStandard))
            changed = true;
        if (m_type != NodeSum || m_children.GetCount() < 2)
            return changed;
        listLeaves();
    } else if (m_children.GetCount() < 2) {
        return false;
    }
    // Like leaves are added into the leftmost of them; emptied slots are closed once the scan is over.
    bool collected = false;
    const int32_t n = m_children.GetCount();
    if (n >= ClassedLikeTerms && CollectLikeLeavesByClass(m_children, collected))
        count = 0;
    // Leaves whose hashes differ are not like, and a leaf without one is compared with every other, so
    // the hashes only spare comparisons: a few leaves are compared without them.
    const bool hashed = count >= HashedLeaves;
    for (size_t a = 0; hashed && a < count; ++a)
        leaves[a].found = LikeTermHash(leaves[a].term->m_term, leaves[a].hash);
    for (size_t a = 0; a + 1 < count; ++a) {
        LeafEntry& target = leaves[a];
        if (!target.term)
            continue;
        for (size_t b = a + 1; b < count; ++b) {
            LeafEntry& other = leaves[b];
            if (!other.term || (target.found && other.found && target.hash != other.hash)
                || !LikeTerms(target.term->m_term, other.term->m_term))
                continue;
            if (!AddLikeTerm(target.term->m_term, other.term->m_term))
                continue;
            delete other.term;
            m_children.ClearAt(other.index);
            other.term = nullptr;
            target.term->MarkDirty();
            collected = true;
            // The sum may have left the target's class (a zero drops its variables).
            if (hashed)
                target.found = LikeTermHash(target.term->m_term, target.hash);
        }
    }
    if (collected) {
        m_children.Compact();
        MarkDirty();
    }
    return changed || collected;
}

bool MExpression::AddVectorTerms(int pass)
{
    if (m_type != NodeSum)
        return false;
    bool changed = false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* target = m_children.At(i);
        MExpVectorBase* sum = target && target->IsVectorNode() ? target->GetVectorObject() : nullptr;
        if (!sum)
            continue;
        for (int32_t j = i + 1; j < m_children.GetCount();) {
            MExpression* other = m_children.At(j);
            const MExpVectorBase* addend = other && other->IsVectorNode() ? other->GetVectorObject() : nullptr;
            if (!addend || addend->GetDimension() != sum->GetDimension()) {
                ++j;
                continue;
            }
            sum->Add(*addend);
            m_children.DeleteAt(j);
            sum->GetComponents().SimplifyEntries(pass == RulePassFactored ? MSimplifyMode::Factored : MSimplifyMode::Standard);
            target->MarkDirty();
            changed = true;
        }
    }
    if (changed)
        MarkDirty();
    return changed;
}

bool MExpression::ApplyZeroRule()
{
    if (m_type != NodeSum && m_type != NodeProduct && m_type != NodeQuotient)
        return false;
    int32_t zero = -1;
    for (int32_t i = m_children.GetCount() - 1; i >= 0 && zero < 0; --i) {
        if (IsIntegerZeroLeaf(m_children.At(i)))
            zero = i;
    }
    if (zero < 0)
        return false;
    switch (m_type) {
    case NodeSum:
        // The last term of a sum stays: an empty sum has no value.
        if (m_children.GetCount() < 2)
            return false;
        m_children.DeleteAt(zero);
        MarkDirty();
        return true;
    case NodeQuotient:
        if (zero == 1) {
            // a/0 is undefined.
            Reset();
            return true;
        }
        break;
    default:
        break;
    }
    // 0·a and 0/a are 0, except that a product holding a matrix keeps its shape.
    if (ContainsNodeType(NodeMatrix))
        return false;
    BecomeLeaf(MTerm(0));
    return true;
}

bool MExpression::AddFractions(int pass, MSimplifyOptions* options)
{
    if (m_type != NodeSum || FindQuotientChild(*this, 0) < 0)
        return false;
    while (m_type == NodeSum) {
        // Each pair copies the numerator made so far, without opening a level that would see the work
        // bound; past it the outermost call gives its input back.
        if (SimplifyNesting::PastWorkBound())
            return true;
        const int32_t first = FindQuotientChild(*this, 0);
        const int32_t second = first >= 0 ? FindQuotientChild(*this, first + 1) : -1;
        if (first >= 0 && second >= 0) {
            // a/b + c/d -> (a·(d/g) + c·(b/g)) / (b·(d/g)), g the common factor of b and d.
            MExpression* ab = m_children.At(first);
            MExpression* cd = m_children.At(second);
            MExpression bOverG(*ab->m_children.At(1));
            MExpression dOverG(*cd->m_children.At(1));
            bOverG.SimplifyNodeFactored(options);
            dOverG.SimplifyNodeFactored(options);
            ReduceDenominatorPair(bOverG, dOverG);
            MExpression* a = ab->m_children.At(0);
            if (HoldsPayloadObject(*a) || HoldsPayloadObject(*cd->m_children.At(0)) || HoldsPayloadObject(bOverG)) {
                MExpression numerator = *a * dOverG + *cd->m_children.At(0) * bOverG;
                *a = std::move(numerator);
            } else {
                // Made of a and c themselves instead of the copies the operators would make of them; the
                // node that held a keeps its own term, as the assignment of the sum leaves it.
                MExpression* c = cd->m_children.SetAt(0, nullptr);
                MExpression* numerator = new MExpression(NodeSum, new MExpression(NodeProduct, a, new MExpression(dOverG)),
                    new MExpression(NodeProduct, c, new MExpression(std::move(bOverG))));
                numerator->m_term = a->m_term;
                ab->m_children.SetAt(0, numerator);
            }
            if (!dOverG.IsIdentical(One))
                *ab->m_children.At(1) *= dOverG;
            ab->MarkDirty();
            m_children.DeleteAt(second);
            if (!ab->IsNonConstant(true))
                ab->SimplifyNode(nullptr);
            MarkDirty();
            UnwrapSingleChild();
            continue;
        }
        if (first >= 0) {
            // R + a/b -> (R·b + a)/b
            std::unique_ptr<MExpression> quotient(m_children.At(first));
            m_children.RemoveAt(first);
            UnwrapSingleChild();
            MExpression combined;
            if (HoldsPayloadObject(*this) || HoldsPayloadObject(*quotient)) {
                combined = (*this * *quotient->m_children.At(1) + *quotient->m_children.At(0))
                    / *quotient->m_children.At(1);
            } else {
                // Made of the nodes of R, a and b themselves instead of the copies the operators would make
                // of them: R's root is copied without the children it gives up, and b once.
                MExpressionArray children;
                children.TakeOver(m_children);
                MExpression* rest = new MExpression(*this);
                rest->m_children.TakeOver(children);
                MExpression* b = quotient->m_children.SetAt(1, nullptr);
                MExpression* top = new MExpression(NodeSum, new MExpression(NodeProduct, rest, new MExpression(*b)),
                    quotient->m_children.SetAt(0, nullptr));
                combined = MExpression(NodeQuotient, top, b);
            }
            quotient.reset();
            TakeOver(combined);
            MarkDirty();
            RunRulePass(pass, options);
        }
        Flatten();
        CollectLikeTerms();
        CombineLikeFunctionTerms();
        CollectLikeTerms();
        ApplyZeroRule();
        return true;
    }
    RunRulePass(pass, options);
    return true;
}

void ReduceDenominatorPair(MExpression& a, MExpression& b)
{
    a.SimplifyNodeFactored(nullptr);
    b.SimplifyNodeFactored(nullptr);
    MExpression g;
    CommonFactor(g, a, b);
    if (g.IsIdentical(MExpression::One))
        return;
    g.SimplifyNodeFactored(nullptr);
    MExpression* sides[2] = {&a, &b};
    for (MExpression* side : sides) {
        MExpression quotient = *side / g;
        *side = std::move(quotient);
        side->CancelCommonFactors(nullptr);
        side->ReduceLeafCoefficients();
        side->RemoveUnitFactors();
    }
}

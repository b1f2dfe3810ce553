// MExpression: the rewriting rules for quotients: a quotient in the numerator, leaf coefficients, common
// factors of numerator and denominator, and powers of a common base across the fraction bar.
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "NumberHelpers.h"
#include "NodeShapes.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Exact divisions of one leaf by another stop here; no worksheet exponent comes near it.
const int MaxLeafDivisions = 4096;

// The leaf that stands for a side: the side itself, or the first leaf factor of a product.
MExpression* SideLeaf(MExpression* side)
{
    if (IsLeaf(side))
        return side;
    if (!side || side->GetNodeType() != NodeProduct)
        return nullptr;
    for (int32_t i = 0; i < side->GetChildCount(); ++i) {
        if (IsLeaf(side->GetChild(i)))
            return side->GetChild(i);
    }
    return nullptr;
}

// A side as a list of pointers to its real factors.
void ListFactors(MExpression* side, std::vector<MExpression*>& factors)
{
    if (side->GetNodeType() == NodeProduct) {
        for (int32_t i = 0; i < side->GetChildCount(); ++i) {
            if (side->GetChild(i))
                factors.push_back(side->GetChild(i));
        }
    } else {
        factors.push_back(side);
    }
}

void SetToInteger(MExpression& e, int n)
{
    e = MExpression(n);
    e.MarkDirty();
}

// Leaf 1 factors leave a product side (one factor is kept); a product of one factor becomes it.
void DropUnitFactors(MExpression& side)
{
    if (side.GetNodeType() != NodeProduct)
        return;
    MExpressionArray& factors = side.Children();
    for (int32_t i = factors.GetCount() - 1; i >= 0 && factors.GetCount() > 1; --i) {
        if (factors.At(i) && factors.At(i)->EqualsInteger(1)) {
            factors.DeleteAt(i);
            side.MarkDirty();
        }
    }
    side.UnwrapSingleChild();
}

// e through the standard pass: e itself when it is through it already, which the pass would leave as it
// is, else a copy held by store.
const MExpression& StandardForm(const MExpression& e, std::unique_ptr<MExpression>& store)
{
    if (e.GetState() == SimplifyStateStandard)
        return e;
    store.reset(new MExpression(e));
    store->SimplifyNode(nullptr);
    return *store;
}

// (-1)·e through the standard pass.
MExpression SimplifiedNegation(const MExpression& e)
{
    MExpression negated = MExpression::MinusOne * e;
    negated.SimplifyNode(nullptr);
    return negated;
}

// Whether b can be -a: the negation of a sum is a sum of as many terms. Simplifying the negation of a
// large sum costs much more than this test.
bool MayBeOpposite(const MExpression& a, const MExpression& b)
{
    if (a.GetNodeType() != NodeSum)
        return true;
    return b.GetNodeType() == NodeSum && b.GetChildCount() == a.GetChildCount();
}

// Whether a factor's trial result is worth keeping for a later pass of the part. The factored pass of a sum
// not yet passed flattens it and unwraps a lone term before it passes the sum in the standard one, so that
// pass never meets a sum holding a sum as it stands. A sum in the factored form is met again by the
// standard pass of the quotient's children, but passing it twice costs less than keeping it: while the memo
// holds a large result it looks every large sum, product and quotient up, and a result no pass looks up
// is only copied and held.
bool KeepTrial(const MExpression& factor)
{
    if (factor.GetNodeType() != NodeSum)
        return true;
    return factor.GetState() != SimplifyStateFactored && factor.GetChildCount() > 1
        && !factor.HasChildOfType(NodeSum);
}

// Working copies of the factors, each through the standard pass; a copy equal to 0 ends the list. A factor
// already through the pass stands for its own copy, which the pass would leave as it is: the comparisons
// read it before they rewrite it, and never after.
void WorkingCopies(const std::vector<MExpression*>& factors, std::vector<const MExpression*>& copies,
                   std::vector<std::unique_ptr<MExpression>>& owned)
{
    for (MExpression* factor : factors) {
        if (factor->GetState() == SimplifyStateStandard) {
            if (factor->IsEqual(MExpression::Zero))
                return;
            copies.push_back(factor);
            continue;
        }
        std::unique_ptr<MExpression> copy(new MExpression(*factor));
        {
            // The part's own pass, later, often starts from this same tree.
            std::optional<PassMemo::Trial> trial;
            if (KeepTrial(*factor))
                trial.emplace();
            copy->SimplifyNode(nullptr);
        }
        if (copy->IsEqual(MExpression::Zero))
            return;
        copies.push_back(copy.get());
        owned.push_back(std::move(copy));
    }
}

// Whether a working copy of some factor of top could be used against the bottom copies: equal or opposite
// to one of them, 0 (which ends the list), or a power over a power's base. The passes keep values, so a
// factor that differs in value from 0 and from every bottom copy and its negation at one point, while no
// bottom copy is a power, cannot be used, and its pass is skipped: it costs far more than the rest.
bool MayCancel(const std::vector<MExpression*>& top, const MExpression* const* bottomCopies, size_t bottoms)
{
    for (size_t j = 0; j < bottoms; ++j) {
        if (IsPowerNode(bottomCopies[j]))
            return true;
    }
    // Without a point where every factor has a value, each top factor is passed.
    const std::vector<double>& points = SearchPoints();
    // Most quotients have a few factors: their lists stay on the stack.
    constexpr size_t Short = 8;
    const MExpression* radicandsShort[Short];
    std::vector<const MExpression*> radicandsLong;
    const MExpression** radicands = radicandsShort;
    if (top.size() > Short) {
        radicandsLong.resize(top.size());
        radicands = radicandsLong.data();
    }
    size_t roots = 0;
    for (const MExpression* factor : top) {
        if (const MExpression* radicand = EvenRootRadicand(*factor)) {
            // No point would give the factor a value.
            if (NegativeAtSearchPoints(*radicand))
                return true;
            radicands[roots++] = radicand;
        }
    }
    double downShort[Short];
    std::vector<double> downLong;
    double* down = downShort;
    if (bottoms > Short) {
        downLong.resize(bottoms);
        down = downLong.data();
    }
    // Only a root's radicand makes the short intervals the grid is for.
    const size_t count = roots == 0 ? FixedSearchPoints : points.size();
    for (size_t k = 0; k < count; ++k) {
        const size_t at = SearchPointIndex(k, count);
        const double x = points[at];
        bool defined = true;
        for (size_t r = 0; r < roots && defined; ++r)
            defined = RadicandHasValueAt(*radicands[r], x);
        for (size_t j = 0; j < bottoms && defined; ++j)
            defined = bottomCopies[j]->Evaluate(down[j], 'x', x);
        for (size_t i = 0; i < top.size() && defined; ++i) {
            double up = 0;
            defined = top[i]->Evaluate(up, 'x', x);
            if (defined && !ApartInValue(up, 0))
                return true;
            for (size_t j = 0; j < bottoms && defined; ++j) {
                if (!ApartInValue(up, down[j]) || !ApartInValue(up, -down[j]))
                    return true;
            }
        }
        if (defined) {
            FoundSearchPoint(at);
            return false;
        }
    }
    return true;
}

// Whether no top factor can be used against the bottom copies, by their shapes alone: every top factor is
// a sum already through the standard pass, so its own working copy, and no bottom copy is a sum of as many
// terms. Such a sum is neither 0, nor a power, nor equal to a bottom copy, and its negation is no bottom copy
// either (MayBeOpposite). This costs far less than MayCancel's evaluations at a search point.
bool NoneCanMatch(const std::vector<MExpression*>& top, const MExpression* const* bottomCopies, size_t bottoms)
{
    for (const MExpression* factor : top) {
        if (factor->GetState() != SimplifyStateStandard)
            return false;
        for (size_t j = 0; j < bottoms; ++j) {
            if (MayBeOpposite(*factor, *bottomCopies[j]))
                return false;
        }
    }
    return true;
}

bool HasDecimalConstant(const MTerm& t)
{
    return t.CountVariables(true, true) == 0 && t.GetCoefficient().IsDecimal();
}

} // namespace

bool MExpression::FlattenQuotientNumerator(int pass, MSimplifyOptions* options)
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(1))
        return false;
    MExpression* inner = m_children.At(0);
    if (!inner || inner->m_type != NodeQuotient || inner->m_children.GetCount() != 2 || !inner->m_children.At(0)
        || !inner->m_children.At(1))
        return false;
    // (a/b)/c -> a/(b·c)
    MExpression denominator = *inner->m_children.At(1) * *m_children.At(1);
    *inner->m_children.At(1) = std::move(denominator);
    m_children.RemoveAt(0);
    TakeOver(*inner);
    delete inner;
    MarkDirty();
    if (pass == RulePassFactored || pass == RulePassStandard)
        RunRulePass(pass, options);
    return true;
}

bool MExpression::ReduceLeafCoefficients()
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2)
        return false;
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    MExpression* top = SideLeaf(numerator);
    MExpression* bottom = SideLeaf(denominator);
    if (!top || !bottom)
        return false;
    // 6x^2y/(4x) -> 3xy/2
    ::CancelCommonFactors(top->m_term, bottom->m_term);
    top->MarkDirty();
    bottom->MarkDirty();
    MarkDirty();
    numerator->MarkDirty();
    denominator->MarkDirty();
    numerator->NormalizeStructure();
    denominator->NormalizeStructure();
    return true;
}

bool MExpression::CancelCommonFactors(MSimplifyOptions* options)
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    // Past the work bound the outermost call gives its input back: its copies and comparisons are wasted.
    if ((options && options->alternateQuotientRules) || SimplifyNesting::Tripped())
        return false;
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    if (numerator->m_type == NodeTerm || denominator->m_type == NodeTerm || !numerator->IsLegal()
        || !denominator->IsLegal())
        return false;

    std::vector<MExpression*> top;
    std::vector<MExpression*> bottom;
    ListFactors(numerator, top);
    ListFactors(denominator, bottom);

    if (top.size() == 1 && bottom.size() == 1) {
        // Unless d is a power, n is only compared with d and -d: a numerator apart from both in value
        // needs no pass.
        // Both are read before the quotient changes, and never after.
        std::unique_ptr<MExpression> heldDown;
        std::unique_ptr<MExpression> heldUp;
        const MExpression& d = StandardForm(*denominator, heldDown);
        const MExpression* copy = &d;
        if (NoneCanMatch(top, &copy, 1) || !MayCancel(top, &copy, 1))
            return false;
        const MExpression& n = StandardForm(*numerator, heldUp);
        if (n.IsEqual(d)) {
            // a/a is 1 except where a is 0.
            if (d.IsEqual(Zero))
                Reset();
            else
                BecomeLeaf(MTerm(1));
            return true;
        }
        if (MayBeOpposite(n, d) && SimplifiedNegation(n).IsEqual(d)) {
            if (d.IsEqual(Zero))
                Reset();
            else
                BecomeLeaf(MTerm(-1));
            return true;
        }
        const bool powersOfOneBase = IsPowerNode(&n) && IsPowerNode(&d) && n.GetChild(0)->IsEqual(*d.GetChild(0));
        if (!powersOfOneBase)
            return false;
    }

    bool changed = false;
    std::vector<bool> topGone(top.size(), false);
    std::vector<bool> bottomGone(bottom.size(), false);
    // Identical factors cancel pairwise, each numerator factor against at most one denominator factor.
    for (size_t i = 0; i < top.size(); ++i) {
        for (size_t j = 0; j < bottom.size(); ++j) {
            if (bottomGone[j] || !top[i]->IsIdentical(*bottom[j]))
                continue;
            if (!top[i]->IsEqual(Zero)) {
                SetToInteger(*top[i], 1);
                SetToInteger(*bottom[j], 1);
                topGone[i] = true;
                bottomGone[j] = true;
                changed = true;
            }
            break;
        }
    }
    bool allTop = true;
    bool allBottom = true;
    for (const bool gone : topGone)
        allTop = allTop && gone;
    for (const bool gone : bottomGone)
        allBottom = allBottom && gone;
    if (changed && (allTop || allBottom)) {
        DropUnitFactors(*numerator);
        DropUnitFactors(*denominator);
        MarkDirty();
        RemoveUnitFactors();
        return true;
    }

    // Roots of equal index: their radicands are divided once, root(n, a)/root(n, b) -> root(n, a/b) parts.
    if (numerator->ContainsNodeType(NodeRoot) && denominator->ContainsNodeType(NodeRoot)) {
        for (MExpression* up : top) {
            if (!IsRootNode(up))
                continue;
            for (MExpression* down : bottom) {
                if (!IsRootNode(down) || !down->m_children.At(0)->IsEqual(*up->m_children.At(0)))
                    continue;
                MExpression ratio = *up->m_children.At(1) / *down->m_children.At(1);
                // The same two radicands meet in quotient after quotient of one formula.
                ratio.RunKeptPass(RulePassStandard, options);
                if (ratio.m_type == NodeQuotient && ratio.m_children.GetCount() == 2) {
                    MExpression p(*ratio.m_children.At(0));
                    MExpression q(*ratio.m_children.At(1));
                    // Under an even root the sign stays in the denominator: root(2, 3)/root(2, -cos x) is
                    // real wherever cos x < 0, root(2, -3)/root(2, cos x) nowhere.
                    int n = 0;
                    if (up->m_children.At(0)->GetIntegerConstant(n) && n % 2 == 0 && IsKnownNonPositive(p)
                        && !IsKnownNonNegative(q)) {
                        p = NegatedCopy(p);
                        q = NegatedCopy(q);
                    }
                    *up->m_children.At(1) = std::move(p);
                    *down->m_children.At(1) = std::move(q);
                } else {
                    *up->m_children.At(1) = std::move(ratio);
                    *down->m_children.At(1) = One;
                }
                up->MarkDirty();
                down->MarkDirty();
                changed = true;
            }
        }
    }

    std::vector<const MExpression*> topCopies;
    std::vector<const MExpression*> bottomCopies;
    std::vector<std::unique_ptr<MExpression>> owned;
    WorkingCopies(bottom, bottomCopies, owned);
    if (!bottomCopies.empty() && !NoneCanMatch(top, bottomCopies.data(), bottomCopies.size())
        && MayCancel(top, bottomCopies.data(), bottomCopies.size()))
        WorkingCopies(top, topCopies, owned);
    if (!topCopies.empty() && !bottomCopies.empty()) {
        std::vector<bool> topUsed(topCopies.size(), false);
        std::vector<bool> bottomUsed(bottomCopies.size(), false);
        // Equal factors give 1 over 1, opposite ones -1 over 1.
        for (size_t i = 0; i < topCopies.size(); ++i) {
            int32_t match = -1;
            for (size_t j = 0; j < bottomCopies.size() && match < 0; ++j) {
                if (!bottomUsed[j] && bottomCopies[j]->IsEqual(*topCopies[i]))
                    match = int32_t(j);
            }
            int value = 1;
            bool candidate = false;
            for (size_t j = 0; j < bottomCopies.size() && match < 0 && !candidate; ++j)
                candidate = !bottomUsed[j] && MayBeOpposite(*topCopies[i], *bottomCopies[j]);
            if (match < 0 && candidate) {
                const MExpression negated = SimplifiedNegation(*topCopies[i]);
                for (size_t j = 0; j < bottomCopies.size() && match < 0; ++j) {
                    if (!bottomUsed[j] && bottomCopies[j]->IsEqual(negated))
                        match = int32_t(j);
                }
                value = -1;
            }
            if (match < 0)
                continue;
            SetToInteger(*top[i], value);
            SetToInteger(*bottom[size_t(match)], 1);
            topUsed[i] = true;
            bottomUsed[size_t(match)] = true;
            changed = true;
        }
        // Powers of equal bases: b^m/b^n keeps the difference of the exponents on the side where it does
        // not lead negatively.
        for (size_t i = 0; i < topCopies.size(); ++i) {
            if (topUsed[i] || !IsPowerNode(topCopies[i]))
                continue;
            const MExpression* base = topCopies[i]->m_children.At(0);
            const MExpression* m = topCopies[i]->m_children.At(1);
            for (size_t j = 0; j < bottomCopies.size(); ++j) {
                const MExpression* other = bottomCopies[j];
                if (bottomUsed[j] || !IsPowerNode(other) || !other->m_children.At(0)->IsEqual(*base))
                    continue;
                const MExpression* n = other->m_children.At(1);
                MExpression up = *m - *n;
                up.SimplifyNode(options);
                if (!up.HasNegativeLeadingCoefficient()) {
                    *top[i] = *base ^ up;
                    SetToInteger(*bottom[j], 1);
                } else {
                    MExpression down = *n - *m;
                    down.SimplifyNode(options);
                    if (down.HasNegativeLeadingCoefficient())
                        continue;
                    *bottom[j] = *base ^ down;
                    SetToInteger(*top[i], 1);
                }
                topUsed[i] = true;
                bottomUsed[j] = true;
                changed = true;
                break;
            }
        }
    }
    if (changed) {
        // Factors of 1 left behind leave the products; a numerator of 1 stays.
        DropUnitFactors(*numerator);
        DropUnitFactors(*denominator);
        numerator->MarkDirty();
        denominator->MarkDirty();
        MarkDirty();
    }
    return changed;
}

bool CancelPowersAcrossQuotient(MExpression& part, MExpression& denominator)
{
    switch (part.GetNodeType()) {
    case NodePower: {
        if (!IsPowerNode(&part))
            return false;
        std::unique_ptr<MExpression> found(denominator.FindPowerOfBase(*part.GetChild(0), *part.GetChild(1)));
        if (!found)
            return false;
        // b^e / b^k -> b^(e - k)
        MExpression exponent = *part.GetChild(1) - *found->GetChild(1);
        *part.GetChild(1) = std::move(exponent);
        part.MarkDirty();
        return true;
    }
    case NodeProduct: {
        bool any = false;
        for (int32_t i = 0; i < part.GetChildCount(); ++i) {
            if (part.GetChild(i) && CancelPowersAcrossQuotient(*part.GetChild(i), denominator))
                any = true;
        }
        if (any)
            part.MarkDirty();
        return any;
    }
    case NodeTerm: {
        const std::vector<MVariableEntry> entries = part.GetTerm().GetVariableEntries(true);
        MExpressionArray collected;
        for (const MVariableEntry& entry : entries) {
            MVariableEntry single(entry);
            single.SetExponent(1);
            const MExpression x{MTerm(single)};
            std::unique_ptr<MExpression> found(denominator.FindPowerOfBase(x, MExpression(entry.GetExponent())));
            if (!found)
                continue;
            // x^n / x^k: the variable leaves the term as the factor x^(n - k).
            MVariableEntry removed(entry);
            removed.SetExponent(0);
            part.Term().SetExponent(removed);
            part.Term().SetNormalisedState(false);
            part.Term().Normalize();
            collected.Add(new MExpression(x ^ (MExpression(entry.GetExponent()) - *found->GetChild(1))));
        }
        if (collected.IsEmpty())
            return false;
        std::unique_ptr<MExpression> factors(collected.ToProduct());
        collected.RemoveAll();
        part *= *factors;
        part.MarkDirty();
        return true;
    }
    default: {
        std::unique_ptr<MExpression> found(denominator.FindPowerOfBase(part, MExpression::One));
        if (!found)
            return false;
        // u / u^k -> u^(1 - k)
        MExpression power = part ^ (MExpression::One - *found->GetChild(1));
        part = std::move(power);
        return true;
    }
    }
}

MExpression* MExpression::FindPowerOfBase(const MExpression& base, const MExpression& numeratorExponent)
{
    if (IsPowerNode(this) && m_children.At(0)->IsEqual(base)) {
        if (!PowersMayCombine(numeratorExponent, *m_children.At(1)))
            return nullptr;
        MExpression* found = new MExpression(*m_children.At(0) ^ *m_children.At(1));
        BecomeLeaf(MTerm(1));
        m_state = SimplifyStateStandard;
        return found;
    }
    if (m_type == NodeProduct) {
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            MExpression* factor = m_children.At(i);
            if (!factor)
                continue;
            if (MExpression* found = factor->FindPowerOfBase(base, numeratorExponent)) {
                MarkDirty();
                return found;
            }
        }
        return nullptr;
    }
    if (m_type != NodeTerm || base.m_type != NodeTerm || base.m_term.CountVariables(false, false) == 0)
        return nullptr;
    const MTerm saved(m_term);
    int k = 0;
    if (!HasDecimalConstant(m_term) && !HasDecimalConstant(base.m_term)) {
        MTerm quotient;
        while (k < MaxLeafDivisions && DivideIfDivisible(m_term, base.m_term, quotient)) {
            m_term = quotient;
            ++k;
        }
    }
    if (k > 0 && PowersMayCombine(numeratorExponent, MExpression(k))) {
        MarkDirty();
        return new MExpression(base ^ MExpression(k));
    }
    m_term = saved;
    return nullptr;
}

bool MExpression::PowersMayCombine(const MExpression& numeratorExponent, const MExpression& denominatorExponent)
{
    // Only a constant fractional power over an integer one is refused: sqrt(x)/x^2 stays.
    if (numeratorExponent.CountVariables(true, true) > 0 || denominatorExponent.CountVariables(true, true) > 0)
        return true;
    double up = 0;
    double down = 0;
    if (!numeratorExponent.Evaluate(up, 0, 0.0) || !denominatorExponent.Evaluate(down, 0, 0.0))
        return true;
    if (up < 0 || down < 0)
        return true;
    return !(IsNearlyInteger(down, 1e-11) && up < 1);
}

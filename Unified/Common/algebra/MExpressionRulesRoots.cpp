// MExpression: the rewriting rules for root nodes: nested roots, perfect powers, trivial cases, quotients.
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Every factor of the product other than the one at skip is known to be 0 or more.
bool OtherFactorsNonNegative(const MExpression& product, int32_t skip)
{
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        if (i != skip && (!product.GetChild(i) || !IsKnownNonNegative(*product.GetChild(i))))
            return false;
    }
    return true;
}

// Pass 601 for the factored selector, pass 600 for any other.
bool WantAbsoluteValues(const MSimplifyOptions* options)
{
    return !options || options->absForEvenRoots != 0;
}

// b, or b^k for k > 1.
MExpression PowerOrBase(const MExpression& b, int k)
{
    return k == 1 ? b : b ^ MExpression(k);
}

// The product of the parts, or the single part itself.
MExpression ProductOfParts(std::vector<MExpression>& parts)
{
    if (parts.empty())
        return MExpression(1);
    MExpression product(std::move(parts[0]));
    for (size_t i = 1; i < parts.size(); ++i)
        product *= parts[i];
    return product;
}

} // namespace

bool MExpression::FlattenNestedRoots(MSimplifyOptions* options)
{
    if (m_type != NodeRoot || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    bool changed = false;
    // root(m, root(n, a)) -> root(m·n, a), as often as the radicand is a root; each step goes one level down.
    for (;;) {
        MExpression* inner = m_children.At(1);
        if (inner->m_type != NodeRoot || inner->m_children.GetCount() != 2 || !inner->m_children.At(0)
            || !inner->m_children.At(1))
            break;
        *m_children.At(0) *= *inner->m_children.At(0);
        MExpression* a = inner->m_children.At(1);
        inner->m_children.RemoveAt(1);
        m_children.SetAt(1, a);
        delete inner;
        changed = true;
    }
    if (!changed)
        return false;
    m_children.At(0)->MarkDirty();
    MarkDirty();
    SimplifyNode(options);
    return true;
}

void MExpression::SplitPerfectPower(int n, MExpression& outside, MExpression& inside, MSimplifyOptions* options) const
{
    if (m_type == NodeTerm) {
        m_term.SplitRoot(n, outside, inside, options);
        return;
    }
    int k = 0;
    const MExpression* b = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    // Only positive powers split: b^k = (b^q)^n · b^r. A negative power stays whole under the root.
    if (n >= 1 && m_type == NodePower && m_children.GetCount() == 2 && b && exponent
        && exponent->GetIntegerConstant(k) && k > 0) {
        const int q = k / n;
        const int r = k % n;
        MExpression out = q <= 0 ? MExpression(1) : PowerOrBase(*b, q);
        if (q > 0 && n % 2 == 0 && q % 2 != 0 && WantAbsoluteValues(options)) {
            MExpression bars;
            Abs(bars, out);
            out = std::move(bars);
        }
        MExpression in = r <= 0 ? MExpression(1) : PowerOrBase(*b, r);
        outside = std::move(out);
        inside = std::move(in);
        return;
    }
    MExpression whole(*this);
    outside = MExpression(1);
    inside = std::move(whole);
}

bool MExpression::ExtractPerfectPowers(int pass, MSimplifyOptions* options)
{
    const MExpression* index = m_children.At(0);
    MExpression* radicand = m_children.At(1);
    int n = 0;
    // Index 1 is left to the trivial rules, a symbolic index to nothing.
    if (m_type != NodeRoot || m_children.GetCount() != 2 || !index || !radicand || !index->GetIntegerConstant(n)
        || n < 2)
        return false;
    radicand->Simplify(MSimplifyMode::Factored, options);
    if (!radicand->IsLegal()) {
        // A root cannot stand over an illegal radicand.
        Reset();
        return true;
    }
    MExpression outside;
    MExpression inside;
    if (radicand->m_type == NodeTerm) {
        // Something leaves the root when the number or its magnitude holds a perfect n-th power, or a
        // variable has an exponent of n or more: root(4, -16) gives 2·root(4, -1).
        MTerm magnitude(radicand->m_term);
        MNumber c = magnitude.GetCoefficient();
        if (c.IsNegative())
            c.Negate();
        magnitude.SetCoefficient(c);
        if (!radicand->m_term.CanSimplifyRoot(n) && !magnitude.CanSimplifyRoot(n))
            return false;
        radicand->SplitPerfectPower(n, outside, inside, options);
    } else if (radicand->m_type == NodeProduct && radicand->m_children.GetCount() > 0) {
        std::vector<MExpression> outsideParts;
        std::vector<MExpression> insideParts;
        for (int32_t i = 0; i < radicand->m_children.GetCount(); ++i) {
            const MExpression* factor = radicand->m_children.At(i);
            if (!factor)
                return false;
            MExpression o;
            MExpression in;
            factor->SplitPerfectPower(n, o, in, options);
            // i leaves an even root only when the rest of the radicand cannot be negative: sqrt(-4·sin x) is
            // 2·sqrt(-sin x), which is real wherever sin x < 0, not 2i·sqrt(sin x).
            if (n % 2 == 0 && o.ContainsImaginary() && !factor->ContainsImaginary()
                && !OtherFactorsNonNegative(*radicand, i)) {
                NegatedCopy(*factor).SplitPerfectPower(n, o, in, options);
                in *= MExpression::MinusOne;
            }
            outsideParts.push_back(std::move(o));
            insideParts.push_back(std::move(in));
        }
        outside = ProductOfParts(outsideParts);
        inside = ProductOfParts(insideParts);
    } else {
        radicand->SplitPerfectPower(n, outside, inside, options);
    }
    if (outside.IsEqual(MExpression::One))
        return false;
    // root(n, o^n·r) -> o·root(n, r)
    RunFactoredOrStandard(outside, pass, options);
    RunFactoredOrStandard(inside, pass, options);
    MExpression* root = new MExpression(NodeRoot, new MExpression(*index), new MExpression(std::move(inside)));
    root->MarkDirty();
    root->ApplyTrivialRootRules(options);
    m_children.DeleteAll();
    m_type = NodeProduct;
    m_children.Add(new MExpression(std::move(outside)));
    m_children.Add(root);
    MarkDirty();
    NormalizeStructure();
    return true;
}

bool MExpression::ApplyTrivialRootRules(MSimplifyOptions* options)
{
    const MExpression* index = m_children.At(0);
    const MExpression* radicand = m_children.At(1);
    if (m_type != NodeRoot || m_children.GetCount() != 2 || !index || !radicand)
        return false;
    if (index->IsEqual(MExpression::Zero)) {
        Reset();
        return true;
    }
    if (index->IsEqual(MExpression::One)) {
        // root(1, a) -> a
        BecomeCopyOf(*radicand);
        MarkDirty();
        SimplifyNode(options);
        return true;
    }
    if (radicand->IsEqual(MExpression::Zero)) {
        BecomeLeaf(MTerm(0));
        return true;
    }
    if (radicand->IsEqual(MExpression::One)) {
        BecomeLeaf(MTerm(1));
        return true;
    }
    return false;
}

bool MExpression::RootOfQuotient(int pass, MSimplifyOptions* options)
{
    const MExpression* index = m_children.At(0);
    if (m_type != NodeRoot || m_children.GetCount() != 2 || !index || !m_children.At(1))
        return false;
    // A radicand written as the number 2/3 counts as the quotient 2/3; a copy is split so that a root
    // this rule does not rewrite stays as it was.
    MExpression radicand(*m_children.At(1));
    radicand.SplitFractionCoefficients();
    if (radicand.m_type != NodeQuotient || radicand.m_children.GetCount() != 2 || !radicand.m_children.At(0)
        || !radicand.m_children.At(1))
        return false;
    // root(n, a/b) -> root(n, a)/root(n, b)
    MExpression* a = radicand.m_children.At(0);
    MExpression* b = radicand.m_children.At(1);
    int n = 0;
    if (index->GetIntegerConstant(n) && n % 2 == 0 && b->IsNonConstant(false)
        && (a->IsNegativeConstant() || IsKnownNonPositive(*a))) {
        // An even root of a/b with a <= 0 (-c, -x^2, -root(3, x^2)) is real only where b < 0, so the sign
        // goes with b: root(2,-1)/root(2,x) would bring in an i that the value does not have there.
        *a = NegatedCopy(*a);
        *b = NegatedCopy(*b);
    }
    MExpression* numerator = nullptr;
    MExpression* denominator = nullptr;
    if (n % 2 == 0 && n > 0 && !IsKnownNonNegative(*a) && !IsKnownNonNegative(*b)) {
        // root(n, a/b) = root(n, a·b^(n-1))/|b| wherever it is defined. Split into root(n, a)/root(n, b) it
        // would have no value wherever a and b are both negative: root(2, root(3, 4x)/(2x)) is real for
        // x < 0 too.
        MExpression bars;
        Abs(bars, *b);
        numerator = new MExpression(NodeRoot, new MExpression(*index), new MExpression(*a * PowerOrBase(*b, n - 1)));
        denominator = new MExpression(std::move(bars));
    } else {
        radicand.m_children.RemoveAll();
        numerator = new MExpression(NodeRoot, new MExpression(*index), a);
        denominator = new MExpression(NodeRoot, new MExpression(*index), b);
        denominator->MarkDirty();
    }
    numerator->MarkDirty();
    m_children.DeleteAll();
    m_children.Add(numerator);
    m_children.Add(denominator);
    m_type = NodeQuotient;
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}

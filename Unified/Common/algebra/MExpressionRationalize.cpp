// MExpression: rationalizing denominators: the tests for radicals (roots and i) and the factor that clears
// them from a denominator.
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "NodeShapes.h"

namespace {

// Root indexes past this have no rationalizing factor here; no worksheet comes near it.
const int MaxRationalizedIndex = 1000;
// Denominators larger than this keep their radicals: multiplying such a denominator by its conjugate or
// complementary root expands into thousands of terms, far beyond any worksheet answer.
const int MaxRationalizedDenominatorNodes = 60;

// The conjugate of a two-term sum: its second term times -1.
MExpression Conjugate(const MExpression& sum)
{
    MExpression conjugate(sum);
    if (MExpression* second = conjugate.GetChild(1))
        *second *= MExpression::MinusOne;
    conjugate.MarkDirty();
    return conjugate;
}

// The leaf that carries a one-term expression's coefficient: the leaf itself or a product's first leaf.
const MExpression* CoefficientLeaf(const MExpression& e)
{
    if (IsLeaf(&e))
        return &e;
    if (e.GetNodeType() != NodeProduct)
        return nullptr;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (IsLeaf(e.GetChild(i)))
            return e.GetChild(i);
    }
    return nullptr;
}

} // namespace

bool MExpression::IsFreeOfRadicals(bool ignoreConstants) const
{
    switch (m_type) {
    case NodeTerm:
        return m_term.IsPlainReal(ignoreConstants);
    case NodeRoot: {
        MExpression copy(*this);
        copy.SimplifyNode(nullptr);
        if (copy.m_type == NodeRoot)
            return false;
        return copy.IsFreeOfRadicals(ignoreConstants);
    }
    case NodePower: {
        MExpression copy(*this);
        copy.MarkDirty();
        copy.SimplifyNode(nullptr);
        return copy.m_type != NodeRoot && !copy.ContainsNodeType(NodeRoot);
    }
    default:
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            const MExpression* child = m_children.At(i);
            if (child && !child->IsFreeOfRadicals(ignoreConstants))
                return false;
        }
        return true;
    }
}

bool MExpression::HasOnlySquareRoots() const
{
    switch (m_type) {
    case NodeIllegal:
        return false;
    case NodeTerm:
        return true;
    case NodeRoot:
        return m_children.At(0) && m_children.At(0)->EqualsInteger(2);
    default:
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            const MExpression* child = m_children.At(i);
            if (child && !child->HasOnlySquareRoots())
                return false;
        }
        return true;
    }
}

bool MExpression::RationalizingFactor(MExpression& factor, MSimplifyOptions* options) const
{
    MExpression p(*this);
    if (options && options->alternateQuotientRules)
        p.SetSimplifyState(SimplifyStateDirty, false);
    p.Simplify(MSimplifyMode::Divided);
    const int32_t type = p.m_type;
    if (type != NodeSum && type != NodeProduct && type != NodeTerm && type != NodeRoot)
        return false;
    if (p.IsFreeOfRadicals(true))
        return false;

    if (!p.ContainsNodeType(NodeRoot)) {
        // The radical is i.
        const int terms = p.CountTerms();
        if (terms == 1) {
            // A factor of 1 would clear nothing and only make the quotient illegal.
            const MExpression* leaf = CoefficientLeaf(p);
            if (!leaf || !leaf->m_term.IsImaginary())
                return false;
            // b·i·(-i) = b and -b·i·i = b: the product becomes a positive real number.
            MExpression f(1);
            f *= I;
            if (leaf->m_term.GetCoefficient().GetValue() > 0)
                f *= MinusOne;
            f.NormalizeStructure();
            factor = std::move(f);
            return true;
        }
        if (terms == 2 && type == NodeSum && p.GetChildCount() == 2) {
            factor = Conjugate(p);
            return true;
        }
    }

    if (type == NodeRoot) {
        const MExpression* indexNode = p.m_children.At(0);
        const MExpression* radicand = p.m_children.At(1);
        int n = 0;
        if (!indexNode || !radicand || !indexNode->GetIntegerConstant(n) || n < 2 || n > MaxRationalizedIndex
            || p.HasVariableExponent())
            return false;
        MExpression f(p);
        if (n != 2) {
            if (radicand->m_type == NodeTerm) {
                // root(n, t)·root(n, u) with t·u a perfect n-th power.
                MExpression complement;
                radicand->m_term.RationalizingFactor(complement, n);
                if (complement.m_type == NodeRoot)
                    f = std::move(complement);
                else
                    *f.m_children.At(1) = std::move(complement);
            } else {
                MExpression raised = *radicand ^ MExpression(n - 1);
                *f.m_children.At(1) = std::move(raised);
            }
        }
        f.MarkDirty();
        factor = std::move(f);
        return true;
    }

    if (type == NodeProduct) {
        bool any = false;
        MExpression product;
        for (int32_t i = 0; i < p.GetChildCount(); ++i) {
            const MExpression* child = p.m_children.At(i);
            MExpression part;
            if (!child || !child->RationalizingFactor(part, options))
                continue;
            if (any)
                product *= part;
            else
                product = std::move(part);
            any = true;
        }
        if (any)
            factor = std::move(product);
        return any;
    }

    if (type == NodeSum && p.GetChildCount() == 2 && p.HasOnlySquareRoots()) {
        factor = Conjugate(p);
        return true;
    }
    return false;
}

bool MExpression::RationalizeDenominator(int pass, MSimplifyOptions* options)
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    if (options && !options->rationalizeDenominators)
        return false;
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    if (denominator->NodeCount() > MaxRationalizedDenominatorNodes || denominator->IsFreeOfRadicals(true))
        return false;
    MExpression f;
    if (!denominator->RationalizingFactor(f, options))
        return false;
    const MExpression oldNumerator(*numerator);
    const MExpression oldDenominator(*denominator);
    if (options && options->alternateQuotientRules) {
        f.RemoveAbsoluteValues();
        RootsToPowers(f);
        f.Simplify(MSimplifyMode::Standard, options);
        *numerator *= f;
        *denominator *= f;
        numerator->Simplify(MSimplifyMode::Standard, options);
        denominator->Simplify(MSimplifyMode::Standard, options);
    } else {
        *numerator *= f;
        *denominator *= f;
        numerator->SimplifyNode(options);
        denominator->SimplifyNode(options);
    }
    // A factor that leaves a radical below the bar (1/(1 + sin(sqrt(2)))) clears nothing: the quotient keeps
    // its old form rather than turning a defined value into the illegal node.
    if (!denominator->IsFreeOfRadicals(true)) {
        *numerator = oldNumerator;
        *denominator = oldDenominator;
        return false;
    }
    MarkDirty();
    RunRulePass(pass == RulePassFactored ? RulePassFactored : RulePassStandard, options);
    return true;
}

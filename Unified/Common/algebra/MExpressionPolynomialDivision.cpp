// MExpression: the polynomial test, ordering the terms of a sum by degree, polynomial long division and
// splitting a quotient over the terms of its numerator.
#include "MExpression.h"

#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"

#include <memory>
#include <vector>

namespace {

// The long division normally takes degree(dividend) - degree(divisor) + 1 steps; a divisor with several
// terms of its top degree may never lower the remainder, and a typed degree must not size the loop.
const int MaxDivisionSteps = 64;
// The polynomial test recurses into freshly simplified copies; deeper than this is not a worksheet.
const int MaxPolynomialDepth = 64;

// An illegal part anywhere also keeps the fast path from answering.
bool HasNonPolynomialNodeType(const MExpression& e)
{
    const int32_t type = e.GetNodeType();
    // The range tests lean on the order of the node type enumerators: a type inserted between the
    // first and last name of a range is excluded too, without a word of it here.
    const bool excluded = type == NodeIllegal || type == NodeAbs || type == NodeRoot || type == NodeLog
        || (type >= NodeSin && type <= NodeArcTan) || (type >= NodeArcSec && type <= NodeArcCot)
        || (type >= NodeGreatestInteger && type <= NodeNorm);
    if (excluded)
        return true;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (child && HasNonPolynomialNodeType(*child))
            return true;
    }
    return false;
}

// Answers in two stages. The fast path looks at the node as it stands; when that fails, a
// simplified copy is judged by its shape, and its parts come back here one level deeper. Failing
// the fast path is therefore no final no: a logarithm of constants is refused there and accepted
// further down.
bool IsPolynomialAt(const MExpression& node, int depth)
{
    if (!node.IsLegal())
        return false;
    if (!HasNonPolynomialNodeType(node) && !node.ContainsImaginary() && HasConstantDivisorsAndExponents(node))
        return true;
    // Tested after the fast path, so a part below the limit can still be accepted as it stands;
    // what is given up is the further simplifying.
    if (depth > MaxPolynomialDepth)
        return false;
    MExpression copy(node);
    copy.Simplify(MSimplifyMode::Standard);
    switch (copy.GetNodeType()) {
    case NodeSum:
    case NodeProduct:
        for (int32_t i = 0; i < copy.GetChildCount(); ++i) {
            const MExpression* child = copy.GetChild(i);
            if (!child || !IsPolynomialAt(*child, depth + 1))
                return false;
        }
        return true;
    case NodeQuotient: {
        const MExpression* numerator = copy.GetChild(0);
        const MExpression* denominator = copy.GetChild(1);
        return numerator && denominator && IsPolynomialAt(*numerator, depth + 1)
            && denominator->IsConstantTerm(true, true);
    }
    case NodeTerm:
        return true;
    case NodeRoot:
    case NodeLog: {
        const MExpression* first = copy.GetChild(0);
        const MExpression* second = copy.GetChild(1);
        // A root or logarithm counts as a constant coefficient, so neither of its two parts may
        // contain a variable.
        return first && second && first->CountVariables(true, true) == 0 && second->CountVariables(true, true) == 0;
    }
    default:
        return false;
    }
}

// Sorting and division both measure degrees through here, so they agree on which term leads.
// PolynomialDivide takes a negative result as having no usable degree.
int DegreeOf(const MExpression& e)
{
    return e.Degree(false, false);
}

// A sum's first term after sorting; anything else is its own leading term.
const MExpression& LeadingTerm(const MExpression& e)
{
    // Relies on SortTermsByDegree having run on the sum, which Prepare sees to; on an unsorted sum
    // the first term need not have the top degree.
    if (e.GetNodeType() == NodeSum && e.GetChildCount() >= 2 && e.GetChild(0))
        return *e.GetChild(0);
    return e;
}

// The leading term of the remainder over that of the divisor; false when it is no polynomial term.
bool NextQuotientTerm(const MExpression& lead, const MExpression& divisorLead, MExpression& a)
{
    // Two monomials divide at once: a divisor variable the remainder lacks leaves no polynomial term.
    if (lead.GetNodeType() == NodeTerm && divisorLead.GetNodeType() == NodeTerm) {
        MTerm quotient;
        if (divisorLead.GetTerm().GetCoefficient().IsZero()
            || !DivideIfDivisible(lead.GetTerm(), divisorLead.GetTerm(), quotient))
            return false;
        quotient.Normalize();
        a = MExpression(quotient);
        return true;
    }
    // Anything but two leaves is divided as an expression, and the simplified result has to pass
    // the polynomial test, otherwise the division stops here.
    a = lead / divisorLead;
    a.SimplifyNode(nullptr);
    return IsPolynomialExpression(a);
}

// Sorting comes after simplifying because simplifying can merge or reorder terms, and LeadingTerm
// trusts the first place.
void Prepare(MExpression& e)
{
    e.Simplify(MSimplifyMode::Divided);
    e.SortTermsByDegree();
}

} // namespace

// A quotient or power is decided by its second child alone, and a missing one fails: (x + 1)/3
// passes, 1/x does not. Other nodes pass when none of their present children fails, so a leaf
// passes.
bool HasConstantDivisorsAndExponents(const MExpression& node)
{
    if (node.GetNodeType() == NodeQuotient || node.GetNodeType() == NodePower) {
        const MExpression* second = node.GetChild(1);
        return second && !second->IsNonConstant(false);
    }
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const MExpression* child = node.GetChild(i);
        if (child && !HasConstantDivisorsAndExponents(*child))
            return false;
    }
    return true;
}

bool IsPolynomialExpression(const MExpression& node)
{
    return IsPolynomialAt(node, 0);
}

// A selection sort by falling degree that swaps the child pointers. True means that the node is a
// sum, not that the order changed. Terms of equal degree may change places: x + y + x^2 becomes
// x^2 + y + x, as x is swapped with x^2.
bool MExpression::SortTermsByDegree()
{
    if (m_type != NodeSum)
        return false;
    const int32_t n = m_children.GetCount();
    // The start value -1 puts empty child slots behind terms of degree 0 or more.
    std::vector<int> degrees(size_t(n), -1);
    for (int32_t i = 0; i < n; ++i) {
        if (const MExpression* term = m_children.At(i))
            degrees[size_t(i)] = DegreeOf(*term);
    }
    bool changed = false;
    for (int32_t position = 0; position + 1 < n; ++position) {
        int32_t best = position;
        for (int32_t i = position + 1; i < n; ++i) {
            if (degrees[size_t(i)] > degrees[size_t(best)])
                best = i;
        }
        if (best == position)
            continue;
        MExpression* held = m_children.At(position);
        m_children.SetAt(position, m_children.At(best));
        m_children.SetAt(best, held);
        std::swap(degrees[size_t(position)], degrees[size_t(best)]);
        changed = true;
    }
    if (changed)
        MarkDirty();
    return true;
}

// Long division on copies; quotient and remainder are written only on success. For (x^2 + 1)/(x +
// 1) the first step takes x and leaves -x + 1, the second takes -1 and leaves 2, whose degree 0 is
// below 1: quotient x - 1, remainder 2.
bool PolynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder)
{
    if (!IsPolynomialExpression(dividend) || !IsPolynomialExpression(divisor))
        return false;
    if (DegreeOf(dividend) < DegreeOf(divisor))
        return false;
    MExpression rest(dividend);
    MExpression d(divisor);
    Prepare(rest);
    Prepare(d);
    int restDegree = DegreeOf(rest);
    const int divisorDegree = DegreeOf(d);
    if (restDegree < 0 || divisorDegree < 0)
        return false;
    std::unique_ptr<MExpression> q;
    for (int step = 0;; ++step) {
        if (step >= MaxDivisionSteps)
            return false;
        MExpression a;
        if (!NextQuotientTerm(LeadingTerm(rest), LeadingTerm(d), a))
            return false;
        MExpression next = rest - d * a;
        // The subtraction only builds an expression. Simplifying it makes the leading terms
        // cancel, and sorting puts the next leading term first for the coming step.
        Prepare(next);
        rest = std::move(next);
        if (q)
            *q += a;
        else
            q.reset(new MExpression(a));
        restDegree = DegreeOf(rest);
        if (restDegree < 0)
            return false;
        if (restDegree < divisorDegree)
            break;
    }
    // q is set here, since the loop can break only after a step has stored its term.
    q->NormalizeStructure();
    quotient = std::move(*q);
    remainder = std::move(rest);
    return true;
}

bool MExpression::SplitQuotientOverTerms(MSimplifyOptions* options)
{
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    const MExpression* numerator = m_children.At(0);
    const MExpression* denominator = m_children.At(1);
    if (numerator->m_type != NodeSum || numerator->m_children.GetCount() < 2 || denominator->m_type != NodeTerm)
        return false;
    // (2x + 4)/2 -> 2x/2 + 4/2
    MExpressionArray parts;
    for (int32_t i = 0; i < numerator->m_children.GetCount(); ++i) {
        const MExpression* term = numerator->m_children.At(i);
        if (!term)
            continue;
        MExpression* part = new MExpression(*term / *denominator);
        part->SimplifyNode(options);
        part->FoldDecimalQuotient();
        parts.Add(part);
    }
    // The parts were built from copies, so the old children can go now. Numerator and denominator
    // point into them and must not be used after this.
    m_children.DeleteAll();
    m_type = NodeSum;
    m_children.TakeOver(parts);
    MarkDirty();
    return true;
}

// MExpression: factoring special forms: two squares, square trinomials in two monomials and cubic forms.
#include "CubicFactoring.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MSimplifyOptions.h"
#include "VariableCodes.h"

#include <vector>

namespace {

// The special forms factor again inside each factor they build, and the factored pass expands the
// result to compare it with the sum: a power as high as x^3294 - 1 splits into nested sums whose
// expansion has thousands of terms. No worksheet sum comes near this degree; above it the sum stays.
constexpr int MaxSpecialFormDegree = 64;

// The leaf terms of a sum of count leaves with real integer coefficients and no pi. The rewritten
// products are built from the variable parts without pi, so a pi would be lost: such sums are left.
bool IntegerLeafTerms(const MExpression& node, int minimum, int maximum, std::vector<const MTerm*>& terms)
{
    const int32_t n = node.GetChildCount();
    if (node.GetNodeType() != NodeSum || n < minimum || n > maximum)
        return false;
    for (int32_t i = 0; i < n; ++i) {
        const MExpression* child = node.GetChild(i);
        if (!child || child->GetNodeType() != NodeTerm)
            return false;
        const MTerm& term = child->GetTerm();
        const MNumber c = term.GetCoefficient();
        if (!c.IsInteger() || c.IsImaginary() || term.GetExponent(SymbolPi) != 0)
            return false;
        terms.push_back(&term);
    }
    // The degree simplifies a copy of the sum, so it comes after the checks of the terms' shapes.
    return node.Degree(false, false) <= MaxSpecialFormDegree;
}

// The variable part the special forms compare: coefficient 1, pi removed, e kept.
MTerm VariablesOf(const MTerm& term)
{
    return term.GetVariablePart(false, true);
}

bool RootOf(const MTerm& term, int n, MTerm& root)
{
    return VariablesOf(term).RootOfVariables(n, root);
}

// The leaf c times the monomial.
MExpression* ScaledLeaf(const MNumber& c, const MTerm& monomial)
{
    MTerm term(c);
    term.MultiplyBy(monomial);
    return new MExpression(term);
}

// c1 m1 + c2 m2 + ..., leaving out the zero coefficients (a lone term stands alone).
MExpression* LinearCombination(const std::vector<MNumber>& coefficients, const std::vector<MTerm>& monomials)
{
    MExpression* sum = new MExpression;
    sum->SetNodeType(NodeSum);
    for (size_t i = 0; i < coefficients.size(); ++i) {
        if (!coefficients[i].IsZero())
            sum->Children().Add(ScaledLeaf(coefficients[i], monomials[i]));
    }
    if (sum->GetChildCount() == 0) {
        delete sum;
        return new MExpression(0);
    }
    sum->UnwrapSingleChild();
    return sum;
}

// The node becomes (o1 u + o2 v)(o3 u + o4 v).
void BecomeLinearProduct(MExpression& node, const MNumber (&o)[4], const MTerm& u, const MTerm& v)
{
    MExpression product;
    product.SetNodeType(NodeProduct);
    product.Children().Add(LinearCombination({o[0], o[1]}, {u, v}));
    product.Children().Add(LinearCombination({o[2], o[3]}, {u, v}));
    node = std::move(product);
    node.MarkDirty();
}

} // namespace

bool MExpression::FactorTwoTermSquares(MSimplifyOptions* options)
{
    std::vector<const MTerm*> terms;
    if (!IntegerLeafTerms(*this, 2, 2, terms) || CountVariables(true, true) < 1)
        return false;
    MTerm u;
    MTerm v;
    if (!RootOf(*terms[0], 2, u) || !RootOf(*terms[1], 2, v))
        return false;
    MNumber o[4];
    if (!FactorQuadraticCoefficients(terms[0]->GetCoefficient(), MNumber(0, 0), terms[1]->GetCoefficient(), o[0],
                                     o[1], o[2], o[3]))
        return false;
    BecomeLinearProduct(*this, o, u, v);
    SimplifyNodeFactored(options);
    return true;
}

bool MExpression::FactorSquareTrinomial(MSimplifyOptions* options)
{
    std::vector<const MTerm*> t;
    if (!IntegerLeafTerms(*this, 3, 3, t))
        return false;
    // Squares at positions (first, second) and the middle term at the third; the last match wins.
    static const int arrangements[3][3] = {{0, 2, 1}, {1, 2, 0}, {0, 1, 2}};
    bool matched = false;
    MTerm u;
    MTerm v;
    MNumber a;
    MNumber b;
    MNumber c;
    for (const auto& arrangement : arrangements) {
        MTerm ru;
        MTerm rv;
        if (!RootOf(*t[size_t(arrangement[0])], 2, ru) || !RootOf(*t[size_t(arrangement[1])], 2, rv))
            continue;
        if (!VariablesOf(*t[size_t(arrangement[2])]).IsEqual(ru.Multiply(rv)))
            continue;
        matched = true;
        u = ru;
        v = rv;
        a = t[size_t(arrangement[0])]->GetCoefficient();
        b = t[size_t(arrangement[2])]->GetCoefficient();
        c = t[size_t(arrangement[1])]->GetCoefficient();
    }
    if (!matched)
        return false;
    MNumber o[4];
    if (!FactorQuadraticCoefficients(a, b, c, o[0], o[1], o[2], o[3]))
        return false;
    BecomeLinearProduct(*this, o, u, v);
    SimplifyNodeFactored(options);
    return true;
}

bool MExpression::FactorCubicForm(MSimplifyOptions* options)
{
    std::vector<const MTerm*> unused;
    if (!IntegerLeafTerms(*this, 2, 4, unused))
        return false;
    MExpression sorted(*this);
    if (!sorted.SortTermsByLeadingVariable(501))
        return false;
    const int32_t n = sorted.GetChildCount();
    const MTerm& first = sorted.GetChild(0)->GetTerm();
    const MTerm& last = sorted.GetChild(n - 1)->GetTerm();
    MTerm u;
    MTerm v;
    if (!RootOf(first, 3, u) || !RootOf(last, 3, v))
        return false;
    const MTerm uuv = u.Multiply(u).Multiply(v);
    const MTerm uvv = u.Multiply(v).Multiply(v);
    MNumber a = first.GetCoefficient();
    MNumber b(0, 0);
    MNumber c(0, 0);
    MNumber d = last.GetCoefficient();
    if (n == 4) {
        const MTerm& second = sorted.GetChild(1)->GetTerm();
        const MTerm& third = sorted.GetChild(2)->GetTerm();
        if (!VariablesOf(second).IsEqual(uuv) || !VariablesOf(third).IsEqual(uvv))
            return false;
        b = second.GetCoefficient();
        c = third.GetCoefficient();
    } else if (n == 3) {
        const MTerm& second = sorted.GetChild(1)->GetTerm();
        if (VariablesOf(second).IsEqual(uuv))
            b = second.GetCoefficient();
        else if (VariablesOf(second).IsEqual(uvv))
            c = second.GetCoefficient();
        else
            return false;
    }
    MNumber o[5];
    if (!FactorCubicCoefficients(a, b, c, d, o[0], o[1], o[2], o[3], o[4]))
        return false;
    // (o1 u + o2 v)(o3 u u + o4 u v + o5 v v)
    MExpression product;
    product.SetNodeType(NodeProduct);
    product.Children().Add(LinearCombination({o[0], o[1]}, {u, v}));
    product.Children().Add(LinearCombination({o[2], o[3], o[4]}, {u.Multiply(u), u.Multiply(v), v.Multiply(v)}));
    *this = std::move(product);
    MarkDirty();
    SimplifyImpl(MSimplifyMode::Factored, options);
    return true;
}

// MExpression: polynomial factoring of sums: integer polynomials, common term factors, rational roots,
// grouping and the term orders they use.
#include "CubicFactoring.h"
#include "FactorPairs.h"
#include "MExpression.h"
#include "MIntegerPolynomial.h"
#include "MNumber.h"
#include "MSimplifyOptions.h"
#include "MVariableList.h"
#include "PassMemo.h"
#include "PassedNode.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include "CPtrList.h"
#include "NodeShapes.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Coefficients and exponents from this size on are left to the common factor: the searches over their
// divisors and the special forms are for worksheet numbers.
const int SmallNumberBound = 10000;
// Candidate roots with the letter set to the value within this of 0 are roots.
const double RootTolerance = 1e-13;

bool AllChildrenLeaves(const MExpression& e)
{
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (!IsLeaf(e.GetChild(i)))
            return false;
    }
    return true;
}

// The only variable of the expression (e and pi counted when asked) with exponent 1; false unless exactly one.
bool OnlyVariable(const MExpression& e, bool skipConstants, MVariableEntry& out)
{
    MVariableList list;
    e.CollectVariables(list);
    const std::vector<MVariableEntry> entries = list.CopyEntries(skipConstants, skipConstants, true);
    if (entries.size() != 1)
        return false;
    out = entries[0];
    out.SetExponent(1);
    return true;
}

// A plain letter is what the polynomial's own conversion can name; symbols and subscripted variables are not.
bool IsPlainLetter(const MVariableEntry& entry)
{
    const int code = entry.GetCode();
    return !entry.HasSubscript() && code != 'i' && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'));
}

// The polynomial as an expression in the variable: one leaf, or a sum of leaves in the given order of degree.
MExpression PolynomialExpression(const MIntegerPolynomial& p, const MVariableEntry& variable, bool ascending)
{
    if (IsPlainLetter(variable))
        return MExpression(p, char(variable.GetCode()), ascending);
    MExpression sum;
    sum.SetNodeType(NodeSum);
    const int degree = p.GetDegree();
    for (int k = 0; k <= degree; ++k) {
        const int power = ascending ? k : degree - k;
        const int c = p.Coefficient(unsigned(power));
        if (c == 0)
            continue;
        MTerm term(c);
        if (power > 0) {
            MVariableEntry entry(variable);
            entry.SetExponent(power);
            term = MTerm(MNumber(c, 0), entry);
            term.Normalize(MSimplifyMode::Shortest);
        }
        MExpression* child = new MExpression(term);
        child->SetState(SimplifyStateStandard);
        sum.Children().Add(child);
    }
    if (sum.GetChildCount() == 0)
        return MExpression(0);
    if (sum.GetChildCount() == 1) {
        MExpression single(*sum.GetChild(0));
        return single;
    }
    sum.SetState(SimplifyStateStandard);
    return sum;
}

// The sum of copies of the node's children except those at the given positions.
MExpression SumWithout(const MExpression& node, int32_t a, int32_t b, int32_t c)
{
    MExpression sum;
    sum.SetNodeType(NodeSum);
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (i != a && i != b && i != c && node.GetChild(i))
            sum.Children().Add(new MExpression(*node.GetChild(i)));
    }
    return sum;
}

// Extractions open on this thread: each one simplifies a product whose sums extract again, and each level
// factors both the sum and its expanded form, so the work doubles per level. A worksheet expression is
// done after one inner round; towers of exponents would go on for every level allowed.
class CommonTermNesting
{
public:
    CommonTermNesting() { ++t_depth; }
    ~CommonTermNesting() { --t_depth; }
    CommonTermNesting(const CommonTermNesting&) = delete;
    CommonTermNesting& operator=(const CommonTermNesting&) = delete;
    bool Exceeded() const { return t_depth > MaxDepth; }
    static int Depth() { return t_depth; }

private:
    static constexpr int MaxDepth = 2;
    static thread_local int t_depth;
};

thread_local int CommonTermNesting::t_depth = 0;

// A sum that still holds a root, absolute value, logarithm or trigonometric function of a non-constant
// argument once its like terms are combined is taken for no polynomial: its degree would be found by
// expanding it only to learn that.
bool HoldsFunctionOfVariable(const MExpression& e)
{
    const int32_t type = e.GetNodeType();
    const bool function = type == NodeRoot || type == NodeAbs || type == NodeLog || IsTrigOrInverseTrigNodeType(type);
    if (function && e.IsNonConstant(false))
        return true;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (child && HoldsFunctionOfVariable(*child))
            return true;
    }
    return false;
}

// Whether CommonFactorTaking(next, g, term) gives g back as it was, field for field, and does nothing
// else: g is one factor through the factored pass, which that pass leaves as it is and which lists as
// itself, and term is a product through that pass, none of whose factors is a power, with one identical
// to g. The lists are then g alone and term's own factors as they stand; g meets its identical copy, no
// factor of g is left for the later steps, and g is moved out and back with the term the caller keeps.
bool KeepsCommonFactor(const MExpression& g, const MExpression& term)
{
    const int32_t type = g.GetNodeType();
    if (type == NodeTerm || type == NodeProduct || type == NodeQuotient || type == NodePower || type == NodeIllegal
        || g.GetState() != SimplifyStateFactored || term.GetNodeType() != NodeProduct
        || term.GetState() != SimplifyStateFactored)
        return false;
    bool found = false;
    for (int32_t i = 0; i < term.GetChildCount(); ++i) {
        const MExpression* factor = term.GetChild(i);
        if (!factor)
            continue;
        if (factor->GetNodeType() == NodePower)
            return false;
        found = found || factor->IsIdentical(g);
    }
    return found && !HoldsPayloadObject(g);
}

// Whether no node of e is a quotient (the cancellation would first cancel inside it) or holds a payload
// object (which would have it work on a copy): ContainsNodeType(NodeQuotient) and HoldsPayloadObject in
// one walk.
bool FreeOfQuotientsAndPayloads(const MExpression& e)
{
    if (e.GetNodeType() == NodeQuotient || e.HasPayloadObject())
        return false;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (child && !FreeOfQuotientsAndPayloads(*child))
            return false;
    }
    return true;
}

// Whether the term's quotient by g may be read by QuotientByNode: g is one node other than a leaf,
// power, product or quotient, free of quotients and payload objects.
bool DividesByNode(const MExpression& g)
{
    const int32_t type = g.GetNodeType();
    return type != NodeTerm && type != NodePower && type != NodeProduct && type != NodeIllegal
        && FreeOfQuotientsAndPayloads(g);
}

// The term's quotient by such a g as ReduceLeafCoefficients and CancelQuotientFactors leave it, without the
// copies of the term and of g: null when the cancellation may take another course. g has no leaf to
// reduce, and the cancellation meets the term's factors in order with g alone: a leaf is passed by while
// the standard form of g is no leaf, a factor equal to g cancels with it, and nothing else is left to
// meet; a power, or a factor opposite to g, would be rewritten. The other factors are copied into the
// lists that the cancellation assembles, as it does, into the node BinaryNode makes. apart holds the
// encodings of factors found neither equal nor opposite to g: the two comparisons read nothing of a
// factor but its fields, so a factor equal to one of them in every field is passed by at once.
MExpression* QuotientByNode(const MExpression& term, PassedNode& passedG, std::vector<std::vector<uint64_t>>& apart)
{
    if (term.GetNodeType() != NodeProduct || !FreeOfQuotientsAndPayloads(term) || SimplifyNesting::PastWorkBound())
        return nullptr;
    int32_t match = -1;
    for (int32_t k = 0; k < term.GetChildCount() && match < 0; ++k) {
        const MExpression* n = term.GetChild(k);
        if (!n || n->GetNodeType() == NodePower)
            return nullptr;
        if (n->GetNodeType() == NodeTerm) {
            if (passedG.Passed().GetNodeType() == NodeTerm)
                return nullptr;
            continue;
        }
        bool known = false;
        for (size_t a = 0; a < apart.size() && !known; ++a)
            known = PassMemo::IsEncodingOf(apart[a], *n);
        if (known)
            continue;
        PassedNode passedN(*n);
        if (IsEqualPassed(passedN, passedG)) {
            match = k;
            break;
        }
        const MExpression negated = NegatedCopy(*n);
        PassedNode passedNegated(negated);
        if (IsEqualPassed(passedG, passedNegated))
            return nullptr;
        std::vector<uint64_t> code;
        if (PassMemo::Encode(*n, code))
            apart.push_back(std::move(code));
    }
    if (match < 0)
        return nullptr;
    MExpressionArray top;
    MExpressionArray bottom;
    top.Reserve(term.GetChildCount() - 1);
    for (int32_t k = 0; k < term.GetChildCount(); ++k) {
        if (k != match)
            top.Add(new MExpression(*term.GetChild(k)));
    }
    top.UnwrapFirstPowers();
    top.RemoveUnitFactors();
    MExpression* quotient = new MExpression();
    quotient->SetNodeType(NodeQuotient);
    quotient->MarkDirty();
    quotient->AssembleQuotient(top, bottom);
    return quotient;
}

// Nodes by which the factored form may outgrow the sum it came from (a(b + c) against ab + ac).
constexpr int MaxExtractionGrowth = 4;

} // namespace

int CommonTermExtractionDepth()
{
    return CommonTermNesting::Depth();
}

// ---------------------------------------------------------------- the sequence

bool MExpression::Factor(MSimplifyOptions* options)
{
    // Past the work bound the outermost call gives its input back: the copies the steps below make of
    // long sums (a degree is found term by term) would be made for nothing.
    if (SimplifyNesting::Tripped())
        return true;
    Flatten();
    CollectLikeTerms();
    CombineLikeFunctionTerms();
    CollectLikeTerms();

    // Only the last zero leaf is handled.
    if (m_children.GetCount() > 1) {
        for (int32_t i = m_children.GetCount() - 1; i >= 0; --i) {
            if (!IsZeroCoefficientLeaf(m_children.At(i)))
                continue;
            if (m_type == NodeSum) {
                m_children.DeleteAt(i);
                MarkDirty();
            } else if (m_type == NodeQuotient && i == 1) {
                Reset();
            } else if ((m_type == NodeProduct || m_type == NodeQuotient) && !ContainsNodeType(NodeMatrix)) {
                BecomeLeaf(MTerm(0));
            }
            break;
        }
    }
    if (!IsLegal())
        return true;
    if ((m_type == NodeSum || m_type == NodeProduct) && m_children.GetCount() == 1)
        UnwrapSingleChild();

    AddFractions(RulePassFactored, options);
    if (FactorIntegerPolynomial(SmallNumberBound, options))
        return true;
    ExtractCommonTermFactor(options);
    if (m_type != NodeSum)
        return true;

    // A sum holding a function of the variable is given no degree, so of the steps below only grouping
    // is tried, which refuses a sum with a term other than a leaf: its magnitude is not needed.
    const bool functions = HoldsFunctionOfVariable(*this);
    if (functions && !AllChildrenLeaves(*this))
        return true;
    double magnitude = 0;
    if (SimplifyNesting::Tripped() || !NumericMagnitude(magnitude) || !(magnitude < SmallNumberBound))
        return true;
    const int degree = functions ? -1 : Degree(false, false);
    if (degree > 1) {
        if (m_type == NodeSum)
            FactorTwoTermSquares(options);
        if (m_type == NodeSum)
            FactorSquareTrinomial(options);
        if (m_type == NodeSum)
            FactorCubicForm(options);
        if (m_type == NodeSum)
            FactorByRationalRoots(degree, options);
    }
    if (m_type == NodeSum)
        FactorByGrouping();
    return true;
}

// ---------------------------------------------------------------- integer polynomials

bool MExpression::FactorIntegerPolynomial(int bound, MSimplifyOptions* options)
{
    if (ContainsFunctionNode() || ContainsImaginary() || !HasConstantDivisorsAndExponents(*this))
        return false;
    MIntegerPolynomial p(*this, 2);
    if (!p.IsValid())
        return false;
    CPtrList factors;
    p.Factor(factors, bound, options ? options->factoringFlag : 1);
    if (factors.IsEmpty())
        return true;

    std::vector<std::unique_ptr<MIntegerPolynomial>> owned;
    while (!factors.IsEmpty())
        owned.emplace_back(static_cast<MIntegerPolynomial*>(factors.RemoveHead()));
    MVariableEntry variable(uint8_t('x'), 1);
    OnlyVariable(*this, false, variable);
    const bool ascending = IsAscendingIntegerPolynomial();

    CPtrList signs;
    for (const std::unique_ptr<MIntegerPolynomial>& factor : owned)
        signs.AddTail(factor.get());
    if (p.GetDegree() > 0)
        signs.AddTail(&p);
    NormalizeFactorSigns(signs, ascending);
    signs.RemoveAll();

    Reset();
    m_type = NodeProduct;
    m_layoutCached = 0;
    for (const std::unique_ptr<MIntegerPolynomial>& factor : owned)
        m_children.Add(new MExpression(PolynomialExpression(*factor, variable, ascending)));
    if (p.GetDegree() > 0)
        m_children.Add(new MExpression(PolynomialExpression(p, variable, ascending)));
    // A lone factor is the whole polynomial again.
    UnwrapSingleChild();
    return true;
}

// ---------------------------------------------------------------- common term factor

bool MExpression::ExtractCommonTermFactor(MSimplifyOptions* options)
{
    if (m_type != NodeSum || m_children.GetCount() < 2)
        return false;
    // The factored pass of the product below extracts again from its sums; past the bound the sum stays.
    const CommonTermNesting nesting;
    if (nesting.Exceeded() || SimplifyNesting::Tripped())
        return false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (!m_children.At(i) || m_children.At(i)->IsIdentical(MExpression::One))
            return false;
    }
    // The first term is read where it stands instead of through a copy of it; of such a copy the
    // assignments below would leave only the root's term, which a node other than a leaf keeps.
    MExpression g;
    g.m_term = m_children.At(0)->m_term;
    for (int32_t i = 1; i < m_children.GetCount(); ++i) {
        // The term holds g as it stands: g is its common factor with g.
        if (i > 1 && KeepsCommonFactor(g, *m_children.At(i)))
            continue;
        MExpression next;
        if (i == 1 || g.m_type == NodeTerm) {
            CommonFactor(next, i == 1 ? *m_children.At(0) : g, *m_children.At(i));
        } else {
            // g is replaced below, which keeps its term: the factors are listed from g itself, not a copy.
            MTerm term(g.m_term);
            CommonFactorTaking(next, g, *m_children.At(i));
            g.m_term = std::move(term);
        }
        g = std::move(next);
        // Past the work bound the outermost call gives its input back.
        if (g.IsIdentical(MExpression::One) || SimplifyNesting::Tripped())
            return false;
    }
    MExpression reduced;
    reduced.SetNodeType(NodeSum);
    {
        // g stays as it is through the test and the divisions: its standard form is made once for all
        // of them. The test is g.IsEqual(One) over that form.
        PassedNode passedG(g);
        PassedNode one(MExpression::One);
        if (IsEqualPassed(passedG, one))
            return false;
        const bool byNode = DividesByNode(g);
        std::vector<std::vector<uint64_t>> apart;
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            if (SimplifyNesting::PastWorkBound())
                return false;
            MExpression* term = byNode ? QuotientByNode(*m_children.At(i), passedG, apart) : nullptr;
            if (!term) {
                term = new MExpression(*m_children.At(i) / g);
                term->ReduceLeafCoefficients();
                term->CancelQuotientFactors(MSimplifyMode::Standard, 1, nullptr);
            }
            term->CancelCommonFactors(options);
            term->ReduceLeafCoefficients();
            while (term->RemoveUnitFactors()) {
            }
            reduced.Children().Add(term);
        }
    }
    // The product takes g and the reduced sum themselves instead of copies of them, which would be equal
    // to them unless they hold payload objects.
    MExpression product;
    if (HoldsPayloadObject(g) || HoldsPayloadObject(reduced)) {
        product = g * reduced;
    } else {
        product = MExpression(NodeProduct, new MExpression(std::move(g)), new MExpression(std::move(reduced)));
    }
    // Taking out a common factor makes a sum smaller; a result that grew is not taken.
    const int before = NodeCount();
    MExpression input(std::move(*this));
    *this = std::move(product);
    MarkDirty();
    NormalizeStructure();
    SimplifyNodeFactored(options);
    if (NodeCount() > before + MaxExtractionGrowth) {
        *this = std::move(input);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- rational roots

bool MExpression::IsRootAt(const MNumber& value, const char* letters, int letterCount) const
{
    // Evaluation refuses imaginary numbers, so such a candidate is never a root.
    if (letterCount != 1 || !letters || value.IsImaginary() || value.IsError())
        return false;
    MExpression copy(*this);
    copy.SubstituteVariable(letters[0], MExpression(value), 0);
    double result = 0;
    return copy.Evaluate(result, 0, 0.0) && std::fabs(result) < RootTolerance;
}

bool MExpression::FactorByRationalRoots(int degree, MSimplifyOptions* options)
{
    if (m_type != NodeSum || degree < 4)
        return false;
    MExpression e(*this);
    MVariableEntry variable;
    if (!IsPolynomialExpression(e) || !OnlyVariable(e, true, variable))
        return false;
    const char letters[2] = {char(variable.GetCode()), 0};
    e.SplitQuotientOverTerms(options);
    e.SortTermsByLeadingVariable(501);
    if (e.m_type != NodeSum || e.m_children.GetCount() < 2 || !IsLeaf(e.m_children.First())
        || !IsLeaf(e.m_children.Last()))
        return false;
    const MNumber lead = e.m_children.First()->m_term.GetCoefficient();
    const MNumber last = e.m_children.Last()->m_term.GetCoefficient();

    const MExpression letter{MTerm(variable)};
    std::unique_ptr<MExpression> found;
    // A polynomial has no more roots than its degree; the count also stops a division that fails to lower it.
    int rootsLeft = degree;
    MNumber k(1, 0);
    MNumber kPartner = lead;
    do {
        MNumber d(1, 0);
        MNumber dPartner = last;
        do {
            const MNumber r = d / k;
            while (rootsLeft > 0 && e.IsRootAt(r, letters, 1)) {
                --rootsLeft;
                const MExpression f = letter - MExpression(r);
                MExpression quotient;
                MExpression remainder;
                if (!PolynomialDivide(e, f, quotient, remainder) || !remainder.IsEqual(MExpression::Zero))
                    return false;
                if (found)
                    *found *= f;
                else
                    found.reset(new MExpression(f));
                e = std::move(quotient);
            }
        } while (NextFactorPair(d, dPartner));
    } while (NextFactorPair(k, kPartner));
    if (!found)
        return false;
    MExpression product = *found * e;
    *this = std::move(product);
    MarkDirty();
    SimplifyImpl(MSimplifyMode::Factored, options);
    return true;
}

// ---------------------------------------------------------------- grouping

bool MExpression::TryGrouping(const MExpression& a, const MExpression& b, MExpression& out)
{
    MExpression x = a + b;
    x.ExtractCommonTermFactor(nullptr);
    if (x.m_type != NodeProduct)
        return false;
    out = std::move(x);
    return true;
}

bool MExpression::FactorByGrouping()
{
    if (m_type != NodeSum || !AllChildrenLeaves(*this) || CountVariables(false, false) < 2)
        return false;
    const int32_t n = m_children.GetCount();
    const MExpressionArray& t = m_children;
    MExpression result;
    bool grouped = false;
    if (n == 4) {
        grouped = TryGrouping(*t.At(0) + *t.At(1), *t.At(2) + *t.At(3), result)
            || TryGrouping(*t.At(0) + *t.At(2), *t.At(1) + *t.At(3), result);
    } else if (n == 6) {
        for (int32_t j = 1; j <= 4 && !grouped; ++j) {
            for (int32_t k = j + 1; k <= 5 && !grouped; ++k) {
                MExpression group = *t.At(0) + (*t.At(j) + *t.At(k));
                group.FlattenTree();
                grouped = TryGrouping(group, SumWithout(*this, 0, j, k), result);
            }
        }
    }
    if (!grouped)
        return false;
    *this = std::move(result);
    MarkDirty();
    return true;
}

// ---------------------------------------------------------------- term orders

bool MExpression::SortTermsByExponent(char letter, int order)
{
    if (m_type != NodeSum || letter == 0 || (order != 500 && order != 501) || !AllChildrenLeaves(*this))
        return false;
    const int32_t n = m_children.GetCount();
    std::vector<int> exponents(size_t(n), 0);
    for (int32_t i = 0; i < n; ++i)
        exponents[size_t(i)] = m_children.At(i)->m_term.GetExponent(uint8_t(letter));
    bool moved = false;
    for (int32_t position = 0; position + 1 < n; ++position) {
        int32_t best = position;
        for (int32_t i = position + 1; i < n; ++i) {
            const int e = exponents[size_t(i)];
            const int b = exponents[size_t(best)];
            if (order == 500 ? e < b : e > b)
                best = i;
        }
        if (best == position)
            continue;
        MExpression* held = m_children.At(position);
        m_children.SetAt(position, m_children.At(best));
        m_children.SetAt(best, held);
        std::swap(exponents[size_t(position)], exponents[size_t(best)]);
        moved = true;
    }
    if (moved)
        MarkDirty();
    return true;
}

bool MExpression::SortTermsByLeadingVariable(int order)
{
    if (m_type != NodeSum || m_children.IsEmpty())
        return false;
    char letter = 0;
    if (IsLeaf(m_children.First()))
        letter = char(m_children.First()->m_term.HighestPowerCode(true));
    if (letter == 0 && IsLeaf(m_children.Last()))
        letter = char(m_children.Last()->m_term.HighestPowerCode(true));
    if (letter == 0)
        return false;
    SortTermsByExponent(letter, order);
    return true;
}

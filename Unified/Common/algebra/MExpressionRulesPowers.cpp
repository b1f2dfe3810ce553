// MExpression: the rewriting rules for power nodes and the conversions between powers and roots.
#include "MExpression.h"

#include "CoefficientBounds.h"
#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Bounds on multiplying out a typed power: a product of more factors, or an expansion of more terms,
// than any worksheet shows would only burn time, overflow the coefficients and nest the passes deeply.
const int MaxProductExponent = 64;
const int MaxSumExponent = 32;
const int64_t MaxExpandedTerms = 1000;

// 0! ... 12!; 12! still fits in 32 bits.
const int32_t FactorialTable[13] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800, 39916800, 479001600};

// A leaf whose term has no variable, e and pi not counted as variables.
bool IsConstantLeafNode(const MExpression* e)
{
    return e && e->IsConstantTerm(true, true);
}

bool HasDecimalCoefficient(const MExpression* leaf)
{
    return leaf->GetTerm().GetCoefficient().IsDecimal();
}

bool IsLeafTerm(const MExpression* e, const MTerm& term)
{
    return e && e->GetNodeType() == NodeTerm && e->GetTerm().IsEqual(term);
}

// The number of terms of (t1 + ... + tk)^n multiplied out, C(k + n - 1, n); false once it passes the limit.
bool ExpansionTermsWithin(int64_t k, int64_t n, int64_t limit)
{
    if (k < 1 || n < 0)
        return false;
    // C(k - 1 + i, i) for i = 1 ... n; each step stays exact and below limit * (k + n).
    int64_t c = 1;
    for (int64_t i = 1; i <= n; ++i) {
        c = c * (k - 1 + i) / i;
        if (c > limit)
            return false;
    }
    return true;
}

// |v|^n fits in 32 bits.
bool IntegerPowerFits(int64_t v, int n)
{
    v = v < 0 ? -v : v;
    if (v <= 1)
        return true;
    int64_t power = 1;
    for (int i = 0; i < n; ++i) {
        power *= v;
        if (power > std::numeric_limits<int32_t>::max())
            return false;
    }
    return true;
}

// An exact coefficient stays exact when raised to n: 2^40 is kept as a power rather than becoming a decimal.
bool ExactPowerFits(const MNumber& c, int n)
{
    if (c.IsInteger())
        return IntegerPowerFits(c.RawInteger(), n);
    if (c.IsFraction())
        return IntegerPowerFits(c.GetNumerator().RawInteger(), n)
            && IntegerPowerFits(c.GetDenominator().RawInteger(), n);
    return true;
}

bool SumPowerWithinBounds(const MExpression& sum, int n)
{
    // Exact coefficients past what a decimal holds would be rounded.
    return n <= MaxSumExponent && ExpansionTermsWithin(sum.GetChildCount(), n, MaxExpandedTerms)
        && PowerStaysExact(sum, n);
}

// Pass 601 for the factored selector, pass 600 for any other.
// e·(-1): a leaf negates its coefficient, anything else is wrapped in a product.
MExpression* NegatedExponent(MExpression* e)
{
    if (e->GetNodeType() == NodeTerm) {
        MTerm term = e->GetTerm();
        if (term.NegateCoefficient()) {
            term.Normalize(MSimplifyMode::Shortest);
            e->SetTerm(term);
            return e;
        }
    }
    MExpression* product = new MExpression(NodeProduct, new MExpression(MExpression::MinusOne), e);
    product->MarkDirty();
    return product;
}

} // namespace

void RunFactoredOrStandard(MExpression& node, int pass, MSimplifyOptions* options)
{
    if (pass == RulePassFactored)
        node.SimplifyNodeFactored(options);
    else
        node.SimplifyNode(options);
}

bool HasNegativeExponent(const MExpression& node)
{
    const MExpression* exponent = node.GetChild(1);
    if (node.GetNodeType() != NodePower || node.GetChildCount() != 2 || !node.GetChild(0) || !exponent)
        return false;
    double value = 0;
    if (exponent->Evaluate(value, 0, 0))
        return value < 0;
    // A leaf with a negative real coefficient counts even with variables: -2x.
    if (exponent->GetNodeType() != NodeTerm)
        return false;
    // Normalised first: the powers of i are part of the coefficient then.
    MTerm term = exponent->GetTerm();
    term.Normalize(MSimplifyMode::Shortest);
    return term.GetCoefficient().IsNegative();
}

bool MExpression::FlattenPowerOfPower(MSimplifyOptions* options)
{
    MExpression* base = m_children.At(0);
    MExpression* c = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !c || base->m_type != NodePower
        || base->m_children.GetCount() != 2 || !base->m_children.At(0) || !base->m_children.At(1))
        return false;
    // (a^b)^c -> a^(b·c): the old base node becomes the product b·c.
    MExpression* a = base->m_children.At(0);
    base->m_children.RemoveAt(0);
    base->m_children.Add(c);
    base->m_type = NodeProduct;
    base->MarkDirty();
    m_children.RemoveAll();
    m_children.Add(a);
    m_children.Add(base);
    base->SimplifyNode(options);
    MarkDirty();
    return true;
}

bool MExpression::EvaluateConstantPowerOrLog()
{
    const MExpression* a = m_children.At(0);
    const MExpression* b = m_children.At(1);
    if ((m_type != NodePower && m_type != NodeLog) || m_children.GetCount() != 2 || !IsConstantLeafNode(a)
        || !IsConstantLeafNode(b))
        return false;
    // Exact numbers are left to the other rules.
    if (!HasDecimalCoefficient(a) && !HasDecimalCoefficient(b))
        return false;
    // An imaginary number has no real value to evaluate; (0.5i)^2 is left to the product rules.
    if (a->GetTerm().IsImaginary() || b->GetTerm().IsImaginary())
        return false;
    double value = 0;
    if (!Evaluate(value, 0, 0)) {
        Reset();
        return true;
    }
    BecomeLeaf(MTerm(MNumber(value)));
    return true;
}

bool MExpression::AbsToEvenPower()
{
    MExpression* base = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    int n = 0;
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !exponent || base->m_type != NodeAbs
        || !base->m_children.At(0) || !exponent->GetIntegerConstant(n) || n <= 0 || n % 2 != 0
        || base->m_children.At(0)->ContainsImaginary())
        return false;
    // |a|^n -> a^n for even n; only for real a, since |2ix|^2 is 4x^2 but (2ix)^2 is -4x^2
    base->ReplaceByChild(0);
    base->MarkDirty();
    MarkDirty();
    return true;
}

bool MExpression::PowerOfMatchingLog()
{
    const MExpression* base = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !exponent || exponent->m_type != NodeLog
        || exponent->m_children.GetCount() != 2 || !exponent->m_children.At(0) || !exponent->m_children.At(1)
        || !exponent->m_children.At(0)->IsEqual(*base))
        return false;
    // b^log(b, x) -> x
    BecomeCopyOf(*exponent->m_children.At(1));
    MarkDirty();
    return true;
}

bool MExpression::RationalExponentToRoot(int pass, MSimplifyOptions* options)
{
    if (m_type != NodePower || m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1))
        return false;
    if (options && !options->rationalExponentsToRoots)
        return false;
    // An exponent written as the number 1/2 counts as the quotient 1/2. Only the exponent is split,
    // and only a copy, so that a power this rule does not rewrite stays as it was.
    std::unique_ptr<MExpression> exponent(new MExpression(*m_children.At(1)));
    exponent->SplitFractionCoefficients();
    if (exponent->m_type != NodeQuotient || exponent->m_children.GetCount() != 2
        || !IsConstantLeafNode(exponent->m_children.At(0)) || !IsConstantLeafNode(exponent->m_children.At(1)))
        return false;
    // a^(p/q) -> root(q, a^p)
    MExpression* p = exponent->m_children.At(0);
    MExpression* q = exponent->m_children.At(1);
    exponent->m_children.RemoveAll();
    MExpression* a = m_children.At(0);
    delete m_children.At(1);
    m_children.RemoveAll();
    MExpression* power = new MExpression(NodePower, a, p);
    power->MarkDirty();
    m_children.Add(q);
    m_children.Add(power);
    m_type = NodeRoot;
    MarkDirty();
    RunFactoredOrStandard(*this, pass, options);
    return true;
}

bool MExpression::ReduceRootPower(int pass, MSimplifyOptions* options)
{
    MExpression* base = m_children.At(0);
    MExpression* m = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !m || base->m_type != NodeRoot
        || base->m_children.GetCount() != 2 || !base->m_children.At(0) || !base->m_children.At(1))
        return false;
    MExpression* n = base->m_children.At(0);
    MExpression g;
    CommonFactor(g, *m, *n);
    // g = 0 could only come from a zero index, which the root handler has made illegal already.
    if (!g.IsLegal() || g.IsEqual(MExpression::One) || g.IsEqual(MExpression::Zero))
        return false;
    // (root(n, a))^m -> (root(n/g, a))^(m/g)
    MExpression* exponent = new MExpression(NodeQuotient, m, new MExpression(g));
    MExpression* index = new MExpression(NodeQuotient, n, new MExpression(g));
    exponent->MarkDirty();
    index->MarkDirty();
    m_children.SetAt(1, exponent);
    base->m_children.SetAt(0, index);
    base->MarkDirty();
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}

bool MExpression::DistributePowerOverQuotient(int pass, MSimplifyOptions* options)
{
    MExpression* base = m_children.At(0);
    MExpression* e = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !e || base->m_type != NodeQuotient
        || base->m_children.GetCount() != 2 || !base->m_children.At(0) || !base->m_children.At(1))
        return false;
    MExpression* a = base->m_children.At(0);
    MExpression* b = base->m_children.At(1);
    if (HasNegativeExponent(*this)) {
        // (a/b)^(-e) -> (b/a)^e
        e = NegatedExponent(e);
        std::swap(a, b);
    }
    // (a/b)^e -> a^e / b^e
    MExpression* numerator = new MExpression(NodePower, a, new MExpression(*e));
    MExpression* denominator = new MExpression(NodePower, b, e);
    numerator->MarkDirty();
    denominator->MarkDirty();
    base->m_children.RemoveAll();
    delete base;
    m_children.RemoveAll();
    m_children.Add(numerator);
    m_children.Add(denominator);
    m_type = NodeQuotient;
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}

bool MExpression::ExpandPowerOfSum(MSimplifyOptions* options)
{
    MExpression* base = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    int n = 0;
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !exponent || base->m_type != NodeSum
        || base->m_children.GetCount() < 1 || exponent->m_type != NodeTerm
        || exponent->m_term.CountVariables(false, false) != 0 || !exponent->GetIntegerConstant(n) || n < 2
        || n > 12 || !SumPowerWithinBounds(*base, n))
        return false;
    const int k = base->m_children.GetCount();
    int largestTerm = 0;
    for (int j = 0; j < k; ++j) {
        if (!base->m_children.At(j))
            return false;
        largestTerm = std::max(largestTerm, base->m_children.At(j)->NodeCountUpTo(MaxNodes + 1));
    }
    int64_t count = 1;
    for (int64_t i = 1; i <= n; ++i)
        count = count * (k - 1 + i) / i;
    // Each term of the expansion: a product of its coefficient and at most min(n, k) powers of the terms.
    const int64_t expanded = count * (2 + int64_t(std::min(n, k)) * (largestTerm + 2));
    if (expanded > MaxNodes || !SimplifyNesting::HasRoomFor(expanded))
        return false;
    // The sum leaves the node; the powers t_j^1 ... t_j^n of each term are prepared from it.
    std::unique_ptr<MExpression> sum(base);
    m_children.RemoveAt(0);
    std::vector<std::vector<MExpression>> powers;
    powers.resize(size_t(k));
    for (int j = 0; j < k; ++j) {
        const MExpression& t = *sum->m_children.At(j);
        powers[size_t(j)].reserve(size_t(n));
        powers[size_t(j)].push_back(t);
        for (int m = 2; m <= n; ++m) {
            MExpression next = powers[size_t(j)].back() * t;
            next.SimplifyNode(options);
            powers[size_t(j)].push_back(std::move(next));
        }
    }
    m_children.DeleteAll();
    m_type = NodeSum;
    m_children.Reserve(int32_t(count));
    // Every choice of n terms with repetition, as non-decreasing index sequences in lexicographic order.
    std::vector<int> s(size_t(n), 0);
    std::vector<int> b(size_t(k), 0);
    for (;;) {
        for (int j = 0; j < k; ++j)
            b[size_t(j)] = 0;
        for (int i = 0; i < n; ++i)
            ++b[size_t(s[size_t(i)])];
        int32_t coefficient = FactorialTable[n];
        for (int j = 0; j < k; ++j)
            coefficient /= FactorialTable[b[size_t(j)]];
        MExpression* term = new MExpression();
        term->SetNodeType(NodeProduct);
        term->m_children.Add(new MExpression(coefficient));
        for (int j = 0; j < k; ++j) {
            if (b[size_t(j)] > 0)
                term->m_children.Add(new MExpression(powers[size_t(j)][size_t(b[size_t(j)] - 1)]));
        }
        term->MarkDirty();
        m_children.Add(term);
        int i = n - 1;
        while (i >= 0 && s[size_t(i)] == k - 1)
            --i;
        if (i < 0)
            break;
        ++s[size_t(i)];
        for (int r = i + 1; r < n; ++r)
            s[size_t(r)] = s[size_t(i)];
    }
    MarkDirty();
    SimplifyNode(options);
    return true;
}

bool MExpression::ExpandPowerToProduct(int pass, MSimplifyOptions* options)
{
    MExpression* base = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !exponent || base->m_type == NodeAbs)
        return false;
    int n = 0;
    if (exponent->m_type != NodeTerm || !exponent->GetIntegerConstant(n) || n <= 0)
        return false;
    if (base->m_type == NodeSum) {
        if (options && !options->expandPowersOfSums && n != 1)
            return false;
        if (!SumPowerWithinBounds(*base, n))
            return false;
    } else if (n > MaxProductExponent
               || (base->m_type == NodeTerm && !ExactPowerFits(base->m_term.GetCoefficient(), n))) {
        return false;
    }
    // n copies of the base past the size bound: the power stays.
    const int64_t copies = int64_t(n) * base->NodeCountUpTo(MaxNodes + 1) + 1;
    if (copies > MaxNodes || !SimplifyNesting::HasRoomFor(copies))
        return false;
    // a^n -> a·a·...·a
    m_children.DeleteAt(1);
    m_type = NodeProduct;
    m_children.Reserve(n);
    for (int i = 1; i < n; ++i)
        m_children.Add(new MExpression(*base));
    MarkDirty();
    RunFactoredOrStandard(*this, pass, options);
    return true;
}

bool MExpression::DistributePowerOverProduct(int pass, MSimplifyOptions* options)
{
    MExpression* base = m_children.At(0);
    const MExpression* e = m_children.At(1);
    if (!options || !options->distributePowers || m_type != NodePower || m_children.GetCount() != 2 || !base || !e
        || base->m_type != NodeProduct || base->m_children.GetCount() < 1)
        return false;
    for (int32_t i = 0; i < base->m_children.GetCount(); ++i) {
        if (!base->m_children.At(i))
            return false;
    }
    // Every factor takes a copy of the exponent: past the size bound the power stays.
    const int64_t distributed
        = base->NodeCountUpTo(MaxNodes + 1) + int64_t(base->m_children.GetCount()) * (e->NodeCountUpTo(MaxNodes + 1) + 1);
    if (distributed > MaxNodes || !SimplifyNesting::HasRoomFor(distributed))
        return false;
    // (a·b·...)^e -> a^e·b^e·...
    for (int32_t i = 0; i < base->m_children.GetCount(); ++i) {
        MExpression* raised = new MExpression(NodePower, base->m_children.At(i), new MExpression(*e));
        raised->MarkDirty();
        base->m_children.SetAt(i, raised);
    }
    base->MarkDirty();
    m_children.RemoveAt(0);
    TakeOver(*base);
    delete base;
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}

bool MExpression::PowerOfLeafTerm(int pass, MSimplifyOptions* options)
{
    const MExpression* base = m_children.At(0);
    const MExpression* e = m_children.At(1);
    if (!options || !options->powersIntoTerms || m_type != NodePower || m_children.GetCount() != 2 || !base
        || !e || base->m_type != NodeTerm || !base->m_term.HasVariables(false) || base->IsSingleVariable(false, true))
        return false;
    // (c·x^k·...)^e -> c^e·x^(k·e)·...
    MExpression raised;
    base->m_term.Power(raised, *e);
    *this = std::move(raised);
    MarkDirty();
    RunRulePass(pass, options);
    return true;
}

bool MExpression::ApplyTrivialPowerRules()
{
    const MExpression* base = m_children.At(0);
    const MExpression* exponent = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !base || !exponent)
        return false;
    if (IsLeafTerm(exponent, MTerm::Zero)) {
        // 0^0 is undefined; a^0 -> 1
        if (IsLeafTerm(base, MTerm::Zero))
            Reset();
        else
            BecomeLeaf(MTerm(1));
        return true;
    }
    if (IsLeafTerm(base, MTerm::Zero)) {
        // 0^a -> 0, but a negative power of 0 divides by zero.
        double value = 0;
        if (exponent->Evaluate(value, 0, 0) && value < 0)
            Reset();
        else
            BecomeLeaf(MTerm(0));
        return true;
    }
    if (IsLeafTerm(base, MTerm::One)) {
        BecomeLeaf(MTerm(1));
        return true;
    }
    if (IsLeafTerm(exponent, MTerm::One)) {
        ReplaceByChild(0);
        MarkDirty();
        return true;
    }
    return false;
}

bool MExpression::NegativeExponentToQuotient(int pass, MSimplifyOptions* options)
{
    if (!HasNegativeExponent(*this))
        return false;
    MExpression* base = m_children.At(0);
    m_children.SetAt(1, NegatedExponent(m_children.At(1)));
    if (base->m_type == NodeQuotient && base->m_children.GetCount() == 2) {
        // (a/b)^(-e) -> (b/a)^e
        MExpression* a = base->m_children.At(0);
        base->m_children.SetAt(0, base->m_children.At(1));
        base->m_children.SetAt(1, a);
        base->MarkDirty();
        MarkDirty();
    } else {
        // a^(-e) -> 1/a^e
        MExpression* power = new MExpression(NodePower, base, m_children.At(1));
        power->MarkDirty();
        m_children.RemoveAll();
        m_children.Add(new MExpression(1));
        m_children.Add(power);
        m_type = NodeQuotient;
        MarkDirty();
    }
    RunRulePass(pass, options);
    return true;
}

bool MExpression::PowerToRoot()
{
    MExpression* b = m_children.At(0);
    MExpression* exponent = m_children.At(1);
    if (m_type != NodePower || m_children.GetCount() != 2 || !b || !exponent || exponent->m_type != NodeQuotient
        || exponent->m_children.GetCount() != 2 || !exponent->m_children.At(0) || !exponent->m_children.At(1))
        return false;
    // b^(p/q) -> root(q, b^p), or root(q, b) for p = 1
    MExpression* p = exponent->m_children.At(0);
    MExpression* q = exponent->m_children.At(1);
    exponent->m_children.RemoveAll();
    delete exponent;
    MExpression* radicand = b;
    if (p->m_type == NodeTerm && p->EqualsInteger(1)) {
        delete p;
    } else {
        radicand = new MExpression(NodePower, b, p);
        radicand->MarkDirty();
    }
    m_children.RemoveAll();
    m_children.Add(q);
    m_children.Add(radicand);
    m_type = NodeRoot;
    MarkDirty();
    return true;
}

bool MExpression::RootToPower()
{
    MExpression* n = m_children.At(0);
    MExpression* a = m_children.At(1);
    if (m_type != NodeRoot || m_children.GetCount() != 2 || !n || !a)
        return false;
    // root(n, a) -> a^(1/n)
    MExpression* exponent = new MExpression(NodeQuotient, new MExpression(1), n);
    exponent->MarkDirty();
    m_children.RemoveAll();
    m_children.Add(a);
    m_children.Add(exponent);
    m_type = NodePower;
    MarkDirty();
    return true;
}

void RootsToPowers(MExpression& node)
{
    node.RootToPower();
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (MExpression* child = node.GetChild(i))
            RootsToPowers(*child);
    }
}

bool MExpression::InvertRootAsPower(MSimplifyMode mode, MSimplifyOptions* options)
{
    MExpression* n = m_children.At(0);
    MExpression* a = m_children.At(1);
    if (m_type != NodeRoot || m_children.GetCount() != 2 || !n || !a)
        return false;
    const MExpression reciprocal = MExpression(1) / *n;
    MExpression* base = nullptr;
    MExpression* exponent = nullptr;
    MExpression k;
    if (a->m_type == NodePower && a->m_children.GetCount() == 2 && a->m_children.At(0) && a->m_children.At(1)) {
        // root(n, b^e) -> b^(e·(1/n))
        base = a->m_children.At(0);
        exponent = new MExpression(*a->m_children.At(1) * reciprocal);
        a->m_children.RemoveAt(0);
        delete a;
    } else if (a->m_type == NodeTerm && a->m_term.SplitOffExponent(k)) {
        // root(n, x^k) -> x^(k/n); the leaf is left as x.
        a->MarkDirty();
        base = a;
        exponent = new MExpression(k / *n);
    } else {
        // root(n, a) -> a^(1/n)
        base = a;
        exponent = new MExpression(reciprocal);
    }
    delete n;
    m_children.RemoveAll();
    m_children.Add(base);
    m_children.Add(exponent);
    m_type = NodePower;
    MarkDirty();
    exponent->Simplify(mode, options);
    return true;
}

// LikeTermSums: like terms of sums: the classes of like leaves, and adding the like terms that are not
// leaves, as the power steps build them.
#include "LikeTermSums.h"

#include "ExactIntegers.h"
#include "InlineHints.h"
#include "MExpression.h"
#include "VariableCodes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Coefficients beyond this are left to the exact arithmetic of the leaf rules.
constexpr double MaxCoefficient = 1 << 30;

struct SplitTerm
{
    MExpression unit;
    int coefficient = 0;
    bool usable = false;
};

// term = coefficient x unit with an integer coefficient; a leaf is not split (the leaf rules add it).
SplitTerm Split(const MExpression& term)
{
    SplitTerm split;
    if (term.GetNodeType() == NodeTerm || term.GetNodeType() == NodeIllegal)
        return split;
    MExpression numeric(term);
    numeric.KeepNumericCoefficients();
    double value = 0.0;
    if (!numeric.Evaluate(value, 0, 0.0) || !std::isfinite(value) || std::fabs(value) > MaxCoefficient
        || value != std::floor(value) || value == 0.0)
        return split;
    split.unit = term;
    split.unit.DropCoefficients();
    split.unit.RemoveUnitFactors();
    split.unit.UnwrapSingleChild();
    // A sign left inside the unit would make the coefficient wrong.
    MExpression check(split.unit);
    check.KeepNumericCoefficients();
    double unitValue = 0.0;
    if (!check.Evaluate(unitValue, 0, 0.0) || unitValue != 1.0)
        return split;
    split.coefficient = int(value);
    split.usable = true;
    return split;
}

// The normal form's variables, normalised, as LikeTerms compares them; copies are made only where needed.
const MVariableList& ClassVariables(const MTerm& term, std::optional<MTerm>& copy,
                                    std::optional<MVariableList>& normalised, bool& imaginary)
{
    if (term.GetState() != TermStateNormal) {
        copy.emplace(term);
        copy->Normalize(MSimplifyMode::Shortest);
    }
    const MTerm& normal = copy ? *copy : term;
    if (!normal.GetVariables().IsNormalised()) {
        normalised.emplace(normal.GetVariables());
        normalised->Normalize(MSimplifyMode::Shortest);
    }
    imaginary = normal.Coefficient().IsImaginary();
    return normalised ? *normalised : normal.GetVariables();
}

int64_t ClassWord(const MVariableEntry& entry)
{
    return int64_t(entry.GetCode()) << 32 | int64_t(uint32_t(entry.GetExponent()));
}

// The hash of a class: each variable's word mixed on its own and added, so that the order does not count.
bool HashVariables(const MVariableList& variables, bool imaginary, uint64_t& hash)
{
    hash = imaginary ? 1 : 0;
    for (int i = 0; i < variables.GetCount(); ++i) {
        const MVariableEntry& entry = variables.EntryAt(i);
        if (entry.HasSubscript())
            return false;
        uint64_t word = uint64_t(ClassWord(entry));
        word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9ull;
        word = (word ^ (word >> 27)) * 0x94D049BB133111EBull;
        hash += word ^ (word >> 31);
    }
    return true;
}

} // namespace

bool LikeTermClass(const MTerm& term, std::vector<int64_t>& key)
{
    std::optional<MTerm> copy;
    std::optional<MVariableList> normalised;
    bool imaginary = false;
    const MVariableList& variables = ClassVariables(term, copy, normalised, imaginary);
    key.assign(1, imaginary ? 1 : 0);
    for (int i = 0; i < variables.GetCount(); ++i) {
        const MVariableEntry& entry = variables.EntryAt(i);
        if (entry.HasSubscript())
            return false;
        key.push_back(ClassWord(entry));
    }
    std::sort(key.begin() + 1, key.end());
    return true;
}

namespace {

// LikeTermHash of a leaf that is not normal, kept apart so that the normal ones set up no copies.
WS_NOINLINE bool HashOfNormalForm(const MTerm& term, uint64_t& hash)
{
    std::optional<MTerm> copy;
    std::optional<MVariableList> normalised;
    bool imaginary = false;
    const MVariableList& variables = ClassVariables(term, copy, normalised, imaginary);
    return HashVariables(variables, imaginary, hash);
}

} // namespace

bool LikeTermHash(const MTerm& term, uint64_t& hash)
{
    // Most leaves are normal already, and are read as they stand.
    if (term.GetState() == TermStateNormal && term.GetVariables().IsNormalised())
        return HashVariables(term.GetVariables(), term.Coefficient().IsImaginary(), hash);
    return HashOfNormalForm(term, hash);
}

namespace {

constexpr int64_t IntegerBound = int64_t(1) << 30;

// A normal real leaf with an integer coefficient of magnitude below the bound, in at most one letter other
// than i, without a subscript.
bool IsIntegerLeaf(const MTerm& term)
{
    const MNumber& c = term.Coefficient();
    const MVariableList& variables = term.GetVariables();
    if (term.GetState() != TermStateNormal || c.GetKind() != NumberInteger || c.IsImaginary()
        || c.RawInteger() == 0 || c.RawInteger() <= -IntegerBound || c.RawInteger() >= IntegerBound
        || variables.GetCount() > 1)
        return false;
    return variables.GetCount() == 0
        || (!variables.EntryAt(0).HasSubscript() && variables.EntryAt(0).GetCode() != uint8_t(VariableI));
}

// The leaf g, an integer as MNumber() holds one: the common term's coefficient.
MTerm IntegerLeaf(int64_t g)
{
    MNumber n;
    n.SetInteger(int(g));
    return MTerm(n);
}

} // namespace

bool GreatestCommonLeaf(const MTerm& a, const MTerm& b, MTerm& common)
{
    if (!IsIntegerLeaf(a) || !IsIntegerLeaf(b))
        return false;
    const MVariableList& x = a.GetVariables();
    const MVariableList& y = b.GetVariables();
    if ((x.GetCount() == 1 && x.EntryAt(0).GetExponent() <= 0) || (y.GetCount() == 1 && y.EntryAt(0).GetExponent() <= 0))
        return false;
    const bool both = x.GetCount() == 1 && y.GetCount() == 1;
    if (both && x.EntryAt(0).GetCode() != y.EntryAt(0).GetCode())
        return false;
    // GreatestCommonTerm: CancelCommonFactors leaves a the coefficient r = ca / g with the sign of cb and
    // x^(p - q) where p > q, of which IsUnitRatio finds a a unit ratio; the quotient ca / r is g or -g,
    // made positive, an integer from MNumber() as every step's, times x^min(p, q) (a's list where p <= q,
    // one equal to b's otherwise) or, with a letter on one side only, nothing. Without i no normalisation
    // moves anything into a coefficient.
    common = IntegerLeaf(Gcd64(a.Coefficient().RawInteger(), b.Coefficient().RawInteger()));
    if (both) {
        common.SetVariables(x.EntryAt(0).GetExponent() <= y.EntryAt(0).GetExponent() ? x : y);
        common.Normalize(MSimplifyMode::Shortest);
    }
    return true;
}

bool SumOverCommonTerm(const MTerm& a, const MTerm& b, const MNumber& ratioBase, MTerm& common, MTerm& sum)
{
    if (!IsIntegerLeaf(a) || !IsIntegerLeaf(b) || !LikeTerms(a, b))
        return false;
    // Without i no normalisation moves anything into a coefficient, so each step below acts on the
    // coefficients and the variables apart: the variables cancel in the ratios and stay in common.
    // GreatestCommonTerm: CancelCommonFactors leaves a the coefficient r = ca / g with the sign of cb,
    // which IsUnitRatio finds a unit ratio of a; the quotient ca / r is g or -g, made positive, times
    // a's variables; the numbers along the way are integers from MNumber(), all but the last discarded.
    const int64_t ca = a.Coefficient().RawInteger();
    const int64_t cb = b.Coefficient().RawInteger();
    const int64_t g = Gcd64(ca, cb);
    const MVariableList& variables = a.GetVariables();
    if (variables.GetCount() == 0 && g == 1)
        return false;
    common = IntegerLeaf(g);
    common.SetVariables(variables);
    common.Normalize(MSimplifyMode::Shortest);
    // The ratios ca / g and cb / g (ReduceRatio sets the integer alone) and their sum (SetExactQuotient
    // over 1 likewise), below 2^31 in magnitude; the variables cancel to the empty normal list.
    MNumber total(ratioBase);
    total.SetInteger(int((ca + cb) / g));
    sum = MTerm(total);
    return true;
}

bool CollapseLikeTerms(MExpression& sum)
{
    if (sum.GetNodeType() != NodeSum || sum.GetChildCount() < 2)
        return false;
    const int32_t n = sum.GetChildCount();
    std::vector<SplitTerm> terms(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        if (const MExpression* child = sum.GetChild(i))
            terms[size_t(i)] = Split(*child);
    }
    std::vector<bool> gone(static_cast<size_t>(n), false);
    bool changed = false;
    for (int32_t i = 0; i < n; ++i) {
        SplitTerm& target = terms[size_t(i)];
        if (!target.usable || gone[size_t(i)])
            continue;
        int64_t total = target.coefficient;
        std::vector<int32_t> like;
        for (int32_t j = i + 1; j < n; ++j) {
            const SplitTerm& other = terms[size_t(j)];
            if (!other.usable || gone[size_t(j)] || !other.unit.IsIdentical(target.unit))
                continue;
            total += other.coefficient;
            like.push_back(j);
        }
        if (like.empty() || std::fabs(double(total)) > MaxCoefficient)
            continue;
        for (int32_t j : like)
            gone[size_t(j)] = true;
        changed = true;
        MExpression* child = sum.GetChild(i);
        if (total == 0)
            gone[size_t(i)] = true;
        else if (total == 1)
            *child = target.unit;
        else
            *child = MExpression(int(total)) * target.unit;
        child->MarkDirty();
    }
    if (!changed)
        return false;
    for (int32_t i = n - 1; i >= 0; --i) {
        if (gone[size_t(i)])
            sum.Children().DeleteAt(i);
    }
    if (sum.GetChildCount() == 0)
        sum = MExpression(0);
    sum.MarkDirty();
    sum.UnwrapSingleChild();
    return true;
}

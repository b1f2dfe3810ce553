// Sort keys of expressions and the ordering of the terms of a sum by them.
#include "MExpression.h"

#include "CString.h"
#include "MSimplifyOptions.h"
#include "VariableCodes.h"

#include <utility>

namespace {

// A failed key sorts before every computed one.
const double FailedKey = 99999;

// Keys of the trigonometric groups: the first test that matches wins.
struct TrigGroup
{
    int32_t type;
    int32_t with;    // also needs this type (0: none)
    int32_t without; // and must not have this one (0: none)
    double key;
};

// Order matters because the first match wins: sec x alone stops at -97, while sec x·tan x fails
// that row's tan exclusion and reaches -95. An expression with only tan or cot matches no row here
// and goes on to the plain table.
const TrigGroup GroupedTrigKeys[] = {
    {NodeCos, 0, 0, -99}, {NodeSin, 0, 0, -98}, {NodeSec, 0, NodeTan, -97},
    {NodeCsc, NodeCot, 0, -96}, {NodeSec, 0, 0, -95}, {NodeCsc, 0, 0, -94},
};

// The first row found anywhere in the expression decides, so sin x·cos x gets -93. All these keys
// are negative, which places trigonometric terms behind terms with a degree of zero or more when
// sorted by decreasing key.
const TrigGroup PlainTrigKeys[] = {
    {NodeSin, 0, 0, -93}, {NodeCos, 0, 0, -92}, {NodeTan, 0, 0, -91},
    {NodeCsc, 0, 0, -90}, {NodeSec, 0, 0, -89}, {NodeCot, 0, 0, -88},
};

bool MatchesGroup(const MExpression& e, const TrigGroup& group)
{
    return e.ContainsNodeType(group.type) && (group.with == 0 || e.ContainsNodeType(group.with))
        && (group.without == 0 || !e.ContainsNodeType(group.without));
}

// The key computation of one copy; `last` is the most recent numeric value (a failed evaluation keeps it).
class SortKeyCalculator
{
public:
    // Node types without a case leave key untouched and still return true, so the caller must
    // initialise it. SortTermsByKey starts from 0, which becomes the key of such a term.
    bool Key(const MExpression& e, double& key);

private:
    double Value(const MExpression* e);
    bool PowerKey(const MExpression& power, double& key);
    bool RootKey(const MExpression& root, double& key);
    bool ProductKey(const MExpression& product, double& key);
    bool QuotientKey(const MExpression& quotient, double& key);
    static int Degree(const MExpression* e) { return e ? e->Degree(true, true) : 0; }

    double m_last = 0;
};

// The result can depend on earlier calls, since a null or unevaluable operand yields the previous
// number. Keep the order of the calls when changing a caller.
double SortKeyCalculator::Value(const MExpression* e)
{
    double value = 0;
    if (e && e->Evaluate(value, 0, 0))
        m_last = value;
    return m_last;
}

bool SortKeyCalculator::Key(const MExpression& e, double& key)
{
    switch (e.GetNodeType()) {
    case NodeTerm:
        key = e.GetTerm().TotalDegree(true);
        return true;
    case NodePower:
        return PowerKey(e, key);
    case NodeProduct:
        return ProductKey(e, key);
    case NodeQuotient:
        return QuotientKey(e, key);
    case NodeRoot:
        return RootKey(e, key);
    default:
        // A sum and every other node keep the key they were given.
        return true;
    }
}

// Only the exponent counts; the base is never looked at, so (x+1)^3 and x^3 held as powers both
// give 3. Exponents other than a term or a quotient fail.
bool SortKeyCalculator::PowerKey(const MExpression& power, double& key)
{
    const MExpression* exponent = power.GetChild(1);
    if (!exponent)
        return false;
    if (exponent->GetNodeType() == NodeTerm) {
        // The parameters a, b and c outrank every numeric degree: a^k > b^k > c^k.
        CString letters;
        exponent->VariableLetters(letters, false);
        if (exponent->CountVariables(false, false) == 1 && letters.GetLength() == 1) {
            const char letter = letters.GetAt(0);
            // With these weights an exponent of 2a gives 200000000, b gives 100000 and 3c gives
            // 300. Any other letter has weight 0 and falls through to the numeric value below.
            const double weight = letter == 'a' ? 100000000 : letter == 'b' ? 100000 : letter == 'c' ? 100 : 0;
            if (weight != 0) {
                int coefficient = 0;
                if (!exponent->LeafIntegerValue(coefficient))
                    return false;
                key = coefficient * weight;
                return true;
            }
        }
        key = Value(exponent);
        return true;
    }
    // A fractional exponent counts as its decimal value: x^(3/2) gives 1.5. A zero denominator
    // fails instead of dividing.
    if (exponent->GetNodeType() == NodeQuotient) {
        const double p = Value(exponent->GetChild(0));
        const double q = Value(exponent->GetChild(1));
        if (q == 0)
            return false;
        key = p / q;
        return true;
    }
    return false;
}

// The key is the radicand's degree over the index, as if the root were a fractional power: a
// square root over degree 3 gives 1.5. The index must be a term, and the radicand a term or a
// power with a term as exponent.
bool SortKeyCalculator::RootKey(const MExpression& root, double& key)
{
    const MExpression* index = root.GetChild(0);
    const MExpression* radicand = root.GetChild(1);
    if (!index || !radicand || index->GetNodeType() != NodeTerm)
        return false;
    double degree = 0;
    if (radicand->GetNodeType() == NodeTerm) {
        degree = Degree(radicand);
    } else if (radicand->GetNodeType() == NodePower && radicand->GetChild(1)
               && radicand->GetChild(1)->GetNodeType() == NodeTerm) {
        degree = Value(radicand->GetChild(1));
    } else {
        return false;
    }
    const double n = Value(index);
    if (n == 0)
        return false;
    key = degree / n;
    return true;
}

// Factor keys add up as exponents do: x^2 times the square root of x gives 2 + 0.5 = 2.5. The
// total is written to key even when the result is false, so callers must check the result.
bool SortKeyCalculator::ProductKey(const MExpression& product, double& key)
{
    bool ok = true;
    double total = 0;
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        const MExpression* factor = product.GetChild(i);
        if (!factor) {
            ok = false;
            continue;
        }
        double part = 0;
        switch (factor->GetNodeType()) {
        case NodeProduct:
        case NodeQuotient: {
            // A separate calculator keeps the numbers evaluated inside the nested node out of this
            // one's m_last.
            SortKeyCalculator inner;
            ok = inner.Key(*factor, part);
            break;
        }
        case NodePower:
            if (!PowerKey(*factor, part))
                ok = false;
            break;
        case NodeRoot: {
            const double n = Value(factor->GetChild(0));
            if (n == 0)
                ok = false;
            else
                part = Degree(factor->GetChild(1)) / n;
            break;
        }
        case NodeTerm:
            part = factor->GetTerm().TotalDegree(true);
            break;
        default:
            ok = false;
            break;
        }
        total += part;
    }
    key = total;
    return ok;
}

// The tests run from specific to general and the first that applies decides. Powers in the
// denominator count negatively, so 1/x^2 gets -2 and sorts behind constants.
bool SortKeyCalculator::QuotientKey(const MExpression& quotient, double& key)
{
    const MExpression* n = quotient.GetChild(0);
    const MExpression* d = quotient.GetChild(1);
    if (!n || !d)
        return false;
    const int32_t nt = n->GetNodeType();
    const int32_t dt = d->GetNodeType();
    // The key comes from the numerator alone here; the denominator term does not enter it.
    if (nt == NodeProduct && dt == NodeTerm) {
        SortKeyCalculator inner;
        return inner.Key(*n, key);
    }
    if (dt == NodeTerm && Degree(d) > 0) {
        key = -Degree(d);
        return true;
    }
    if (dt == NodePower) {
        key = -Value(d->GetChild(1));
        return true;
    }
    // Only the second factor is examined, which fits a coefficient standing first: 3/(2·(x+1)^2)
    // gives -2.
    if (dt == NodeProduct && d->GetChild(1) && d->GetChild(1)->GetNodeType() == NodePower) {
        key = -Value(d->GetChild(1)->GetChild(1));
        return true;
    }
    // Denominator terms of positive degree have already returned, so x^3/4 arrives here and gets
    // 3.
    if (nt == NodeTerm) {
        key = Degree(n);
        return true;
    }
    const MExpression* exponent = nt == NodePower ? n->GetChild(1) : nullptr;
    if (exponent && exponent->GetNodeType() == NodeQuotient) {
        const double p = Value(exponent->GetChild(0));
        const double q = Value(exponent->GetChild(1));
        if (q == 0)
            return false;
        key = p / q;
        return true;
    }
    return false;
}

} // namespace

bool MExpression::ComputeSortKey(double& key, int trigGrouping, char keepLetter) const
{
    // All substitutions and simplifications work on a copy, so the expression itself keeps its
    // form. Pi is replaced by 1 first, so that it does not count as a variable in the degree.
    MExpression copy(*this);
    copy.SubstituteVariable(char(SymbolPi), MExpression(1), 1);
    copy.Simplify(MSimplifyMode::ArrangeFactors);
    // The character '0' means that all letters stay. Otherwise every other letter is set to 1, so
    // keeping x in x^2·y^3 leaves x^2 and a key of 2.
    if (keepLetter != '0') {
        CString letters;
        copy.VariableLetters(letters, true);
        for (int i = 0; i < letters.GetLength(); ++i) {
            const char letter = letters.GetAt(i);
            if (letter == keepLetter)
                continue;
            copy.SubstituteVariable(letter, MExpression(1), 1);
            copy.Simplify(MSimplifyMode::Normalize);
        }
    }
    if (trigGrouping == 1) {
        for (const TrigGroup& group : GroupedTrigKeys) {
            if (MatchesGroup(copy, group)) {
                key = group.key;
                return true;
            }
        }
    }
    // This also runs when grouping was asked for but matched nothing. It comes before the degree
    // calculation, so x^2·sin x gets -93, not a key from its power of x.
    for (const TrigGroup& group : PlainTrigKeys) {
        if (MatchesGroup(copy, group)) {
            key = group.key;
            return true;
        }
    }
    SortKeyCalculator calculator;
    return calculator.Key(copy, key);
}

bool MExpression::SortTermsByKey()
{
    if (m_type != NodeSum)
        return false;
    // Each call copies and simplifies the term, and the loops below ask again for the same terms,
    // so the cost grows with the square of their number.
    auto keyOf = [](const MExpression* term) {
        double key = 0;
        return term && term->ComputeSortKey(key, 0, '0') ? key : FailedKey;
    };
    const int32_t n = m_children.GetCount();
    bool moved = false;
    // Selection sort by decreasing key; the first of equal keys stays first.
    for (int32_t i = 0; i + 1 < n; ++i) {
        double bar = keyOf(m_children.At(i));
        int32_t candidate = -1;
        // For x + x^3 + x^2 the keys are 1, 3, 2: the first round swaps x with x^3, the second
        // swaps x with x^2, giving x^3 + x^2 + x.
        for (int32_t j = i + 1; j < n; ++j) {
            const double key = keyOf(m_children.At(j));
            if (key > bar) {
                bar = key;
                candidate = j;
            }
        }
        if (candidate < 0)
            continue;
        // Both pointers are read before either slot is written, because the first SetAt replaces
        // the entry at i.
        MExpression* first = m_children.At(i);
        MExpression* other = m_children.At(candidate);
        m_children.SetAt(i, other);
        m_children.SetAt(candidate, first);
        moved = true;
    }
    // A sum already in order is not marked dirty.
    if (moved)
        MarkDirty();
    // True says that the node was a sum, not that any term moved.
    return true;
}

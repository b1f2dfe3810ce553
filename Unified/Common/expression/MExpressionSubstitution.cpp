// MExpression: substitution of variables, replacement of sub-expressions, shifts, rounding to a number,
// term-by-term antiderivatives and the prime-notation derivative builders.
#include "MExpression.h"

#include "MNumber.h"
#include "MVariableList.h"
#include "NumberHelpers.h"
#include "TextHelpers.h"

#include "CString.h"
#include "ResultMemo.h"
#include "SimplifierServices.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Bounds the repeated division of a leaf by a leaf target, so x^1000000 gets at most this many factors.
const int MaxLeafReplacements = 64;

// The size of a term's variable part: the sum of the absolute exponents of its normalised list.
int64_t VariableWeight(const MTerm& term)
{
    MTerm copy(term);
    copy.Normalize(MSimplifyMode::Shortest);
    const MVariableList& list = copy.GetVariables();
    int64_t weight = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        weight += std::llabs(int64_t(list.GetEntry(i).GetExponent()));
    return weight;
}

// One more division of the leaf by the target counts only when it makes the leaf smaller: a smaller
// variable part, or, with the same one, a smaller exact coefficient. A decimal coefficient divides
// once at most, since its ratio test holds for every value.
bool DivisionShrinks(const MTerm& before, const MTerm& after, int count)
{
    const int64_t weightBefore = VariableWeight(before);
    const int64_t weightAfter = VariableWeight(after);
    if (weightAfter != weightBefore)
        return weightAfter < weightBefore;
    const MNumber a = before.GetCoefficient();
    const MNumber b = after.GetCoefficient();
    if (a.IsDecimal() || b.IsDecimal())
        return count == 0;
    return std::abs(b.GetValue()) < std::abs(a.GetValue());
}

// The leaf rule: the leaf is divided by the target as often as the quotient stays a single term, then
// multiplied by the replacement once per division.
bool ReplaceInLeaf(MExpression& node, const MTerm& target, const MExpression& replacement)
{
    if (target.GetCoefficient().IsZero())
        return false;
    int count = 0;
    MTerm term = node.GetTerm();
    while (count < MaxLeafReplacements && !term.GetCoefficient().IsZero() && IsUnitRatio(term, target)) {
        MTerm quotient;
        if (!DivideIfUnitRatio(term, target, quotient) || !DivisionShrinks(term, quotient, count))
            break;
        term = quotient;
        ++count;
    }
    if (count == 0)
        return false;
    node.SetTerm(term);
    for (int i = 0; i < count; ++i) {
        node *= replacement;
        node.MarkDirty();
    }
    return true;
}

// The node equal to the target becomes the replacement and is not searched again, so a replacement that
// contains the target (x by x + 1) ends.
bool ReplaceIn(MExpression& node, const MExpression& target, const MExpression& replacement)
{
    if (node.IsEqual(target)) {
        node = replacement;
        node.MarkDirty();
        return true;
    }
    if (node.GetNodeType() == NodeTerm) {
        if (target.GetNodeType() != NodeTerm || target.EqualsInteger(1) || target.EqualsInteger(-1))
            return false;
        return ReplaceInLeaf(node, target.GetTerm(), replacement);
    }
    bool replaced = false;
    MExpressionArray& children = node.Children();
    for (int32_t i = 0; i < children.GetCount(); ++i) {
        MExpression* child = children.At(i);
        if (child && ReplaceIn(*child, target, replacement))
            replaced = true;
    }
    if (replaced)
        node.MarkDirty();
    return replaced;
}

// The integer leaf of a degree or shift.
MExpression IntegerLeaf(int n)
{
    return MExpression(n);
}

// The variable of integration from its text: a letter directly, anything longer through the parser.
MExpression VariableFromText(const CString& text)
{
    if (text.GetLength() == 1 && IsLetter(text.GetAt(0)))
        return MExpression(MTerm(text.GetAt(0), 1));
    return MExpression(text);
}

void BuildLagrange(MExpression& result, const MExpression& order, const MExpression& function,
                   const MExpression& point)
{
    MExpression node;
    node.SetNodeType(NodeLagrange);
    node.Children().Add(new MExpression(order));
    node.Children().Add(new MExpression(function));
    // The point 0 is left out, so f'(0) cannot be written with these builders.
    if (!point.IsEqual(MExpression::Zero))
        node.Children().Add(new MExpression(point));
    node.MarkDirty();
    result = std::move(node);
}

} // namespace

// ---------------------------------------------------------------- substitution

void MExpression::SubstituteVariable(char letter, const MExpression& expression, int flag)
{
    MarkDirty();
    if (m_type == NodeTerm) {
        MExpression substituted;
        m_term.Substitute(substituted, letter, expression, flag);
        *this = std::move(substituted);
        MarkDirty();
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* child = m_children.At(i))
            child->SubstituteVariable(letter, expression, flag);
    }
}

void MExpression::SubstituteSoleVariable(MExpression& out, const MExpression& expression) const
{
    MVariableList list;
    CollectVariables(list);
    if (list.CountVariables(true, true) > 1) {
        out = MExpression(0);
        return;
    }
    MExpression copy(*this);
    std::vector<char> letters(size_t(list.GetCount()) + 1, 0);
    int count = 0;
    ListVariables(count, letters.data(), true, true);
    if (count > 0)
        copy.SubstituteVariable(letters[0], expression, 0);
    out = std::move(copy);
}

bool MExpression::ReplaceSubexpression(const MExpression& target, const MExpression& replacement)
{
    // Both may lie inside this tree, which the replacement changes.
    const MExpression targetCopy(target);
    const MExpression replacementCopy(replacement);
    return ReplaceIn(*this, targetCopy, replacementCopy);
}

MExpression MExpression::Translated(int h, int k) const
{
    MExpression result(*this);
    const char x = SoleVariable();
    if (h != 0 && x != 0) {
        // f(x - h)
        MExpression shifted = MExpression(MTerm(x, 1)) - IntegerLeaf(h);
        RunSimplify(shifted, MSimplifyMode::Standard, nullptr);
        result.SubstituteVariable(x, shifted, 0);
    }
    if (k != 0) {
        MExpression sum = result + IntegerLeaf(k);
        result.TakeOver(sum);
    }
    return result;
}

// ---------------------------------------------------------------- numbers

bool MExpression::EvaluateAndRound(int n)
{
    double value = 0;
    if (!Evaluate(value, 0, 0.0))
        return false;
    const double rounded = RoundToFraction(value, n);
    if (!IsFinite(rounded))
        return false;
    Reset();
    m_type = NodeTerm;
    m_term = MTerm(MNumber(rounded, 0));
    m_state = SimplifyStateStandard;
    m_layoutCached = 0;
    return true;
}

// ---------------------------------------------------------------- antiderivatives

namespace {

// Antiderivative by the tree and the letter; the result does not depend on what out held. Kept per thread
// until ForgetResultMemos (a set forgets it as its run starts and ends).
thread_local ResultMemo<MExpression> t_keptAntiderivatives(256, "antiderivatives");

} // namespace

bool MExpression::Antiderivative(char letter, MExpression& out) const
{
    MemoKey key;
    key.Add(*this).Add(int32_t(letter));
    if (const MExpression* kept = t_keptAntiderivatives.Find(key)) {
        out = *kept;
        // An assignment carries the root's term only for a leaf; the kept copy has the term the work left.
        out.m_term = kept->m_term;
        return true;
    }
    out = MExpression(0);
    MExpression copy(*this);
    RunSimplify(copy, MSimplifyMode::Divided, nullptr);
    const char text[2] = {letter, 0};
    copy.AntiderivativeTerms(CString(text), out);
    t_keptAntiderivatives.Keep(key, out);
    return true;
}

void MExpression::AntiderivativeTerms(const CString& variable, MExpression& out) const
{
    if (m_type == NodeSum) {
        MExpression total(0);
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            const MExpression* term = m_children.At(i);
            if (!term)
                continue;
            MExpression part;
            term->AntiderivativeTerms(variable, part);
            if (total.IsEqual(MExpression::Zero))
                total = std::move(part);
            else
                total = total + part;
        }
        out = std::move(total);
        return;
    }
    if (IsEqual(MExpression::Zero)) {
        out = MExpression(0);
        return;
    }
    // c x^n -> c x^(n+1) / (n+1); c / x -> c ln|x|.
    const MExpression x = VariableFromText(variable);
    MExpression raised = *this * x;
    RunSimplify(raised, MSimplifyMode::NegativeExponents, nullptr);
    MExpression exponent;
    raised.FindExponent(exponent);
    if (exponent.IsEqual(MExpression::Zero)) {
        // t x has no power left, so it is the constant c of t = c / x.
        MExpression absolute;
        Abs(absolute, x);
        MExpression logarithm;
        Ln(logarithm, absolute);
        out = raised * logarithm;
        return;
    }
    MExpression integrated = raised / exponent;
    RunSimplify(integrated, MSimplifyMode::PositiveExponentsCombined, nullptr);
    out = std::move(integrated);
}

// ---------------------------------------------------------------- prime-notation derivatives

void LagrangeDerivativeAt(MExpression& result, const MExpression& function, const MExpression& point, int order)
{
    BuildLagrange(result, MExpression(order), function, point);
}

void LagrangeDerivative(MExpression& result, const MExpression& function, int order)
{
    BuildLagrange(result, MExpression(order), function, MExpression::Zero);
}

void LagrangeDerivativeOfOrder(MExpression& result, const MExpression& function, const MExpression& point,
                               const MExpression& order)
{
    BuildLagrange(result, order, function, point);
}

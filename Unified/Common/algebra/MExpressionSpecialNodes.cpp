// Rules of the special nodes: absolute values, greatest integer, factorials, norms, Leibniz derivatives, limits.
#include "MExpression.h"

#include "MExpVectorBase.h"
#include "FractionHelpers.h"
#include "NumberHelpers.h"
#include "SimplificationSteps.h"

#include <cmath>

namespace {

// Rewrites nodes in place and reports by the return value whether a rule applied. The numeric
// rules read integer arguments through ReducedIntegerLeaf and put their results back through
// BecomeInteger. The absolute value rules either strip the bars outright or choose a sign by
// evaluating the argument at a point. The sign and integer predicates change nothing and answer
// true only for what they can establish, so their false means "not known". Rules that replace a
// node by one of its descendants detach that descendant first and then delete the emptied shell.
const double SpecialNodeIntegerTolerance = 1e-11;
// One-sided limits are resolved this far beside the approach value.
const double OneSidedOffset = 1e-6;

// A constant real leaf whose number is an integer once reduced (6/2 counts).
bool ReducedIntegerLeaf(const MExpression* node, int& out)
{
    return node && node->GetNodeType() == NodeTerm && node->GetTerm().CountVariables(false, false) == 0
        && !node->GetTerm().IsImaginary() && node->LeafIntegerValue(out);
}

// Zero and negative even numbers count: -4 % 2 is 0 in C++. A null node gives false, so callers
// may pass a child without testing it.
bool IsEvenIntegerConstant(const MExpression* node)
{
    int n = 0;
    return ReducedIntegerLeaf(node, n) && n % 2 == 0;
}

// The integer argument of a factorial, nPr or nCr node.
bool IntegerArgument(const MExpression& node, int32_t index, int& out)
{
    return ReducedIntegerLeaf(node.GetChild(index), out);
}

// Puts the integer leaf value in place of the node.
void BecomeInteger(MExpression& node, int value)
{
    node = MExpression(value);
    node.MarkDirty();
}

} // namespace

// ---------------------------------------------------------------- absolute values

bool MExpression::FlattenNestedAbs()
{
    // One call takes one layer of bars away: |||a||| becomes ||a||, and this node is still an
    // absolute value afterwards.
    MExpression* argument = m_children.At(0);
    if (m_type != NodeAbs || !argument || argument->m_type != NodeAbs)
        return false;
    // ||a|| -> |a|
    TakeOver(*argument);
    delete argument;
    MarkDirty();
    return true;
}

// A proof by structure, not a sign test. x^2 + |y| passes because both terms do, while (-2)·(-3)
// fails although its value is 6, since a product needs non-negative factors throughout.
bool IsKnownNonNegative(const MExpression& node)
{
    const MExpression* first = node.GetChild(0);
    const MExpression* second = node.GetChild(1);
    switch (node.GetNodeType()) {
    case NodeSum:
    case NodeProduct:
    case NodeQuotient:
        for (int32_t i = 0; i < node.GetChildCount(); ++i) {
            if (!node.GetChild(i) || !IsKnownNonNegative(*node.GetChild(i)))
                return false;
        }
        // A node without children passes the loop untested, so it is refused here.
        return node.GetChildCount() > 0;
    case NodePower:
        // b^(2k) >= 0 for every even k, negative ones included.
        return (first && IsKnownNonNegative(*first)) || IsEvenIntegerConstant(second);
    // Child 0 is the index and child 1 the radicand, the reverse of a power's base and exponent.
    // An even index is enough by itself, since a real even root is taken as the non-negative one.
    case NodeRoot:
        return (second && IsKnownNonNegative(*second)) || IsEvenIntegerConstant(first);
    case NodeAbs:
    case NodeFactorial:
    case NodePermutations:
    case NodeCombinations:
    case NodeNorm:
        return true;
    case NodeTerm: {
        MTerm term = node.GetTerm();
        return term.IsNonNegative();
    }
    // A logarithm can have either sign whatever its argument's sign, so it has to evaluate to a
    // number without any variable being given a value.
    case NodeLog: {
        double value = 0;
        return node.Evaluate(value, 0, 0) && value >= 0;
    }
    case NodeGreatestInteger:
        return first && IsKnownNonNegative(*first);
    default:
        return false;
    }
}

// The non-negative test comes first, so the two predicates never both hold for one expression.
// Otherwise the proof is carried over to the negated copy: -(x^2) passes because x^2 is known to
// be non-negative.
bool IsKnownNonPositive(const MExpression& e)
{
    return !IsKnownNonNegative(e) && IsKnownNonNegative(NegatedCopy(e));
}

// Drops the bars without looking at signs, so the caller must already know that this is valid.
// Children go first, which strips ||a|| down to a in a single call.
bool MExpression::RemoveAbsoluteValues()
{
    MarkDirty();
    bool removed = false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        // The recursive call stands before the ||; the other way round, the first success would
        // skip the remaining children.
        if (MExpression* child = m_children.At(i))
            removed = child->RemoveAbsoluteValues() || removed;
    }
    MExpression* argument = m_children.At(0);
    if (m_type != NodeAbs || !argument)
        return removed;
    // |a| -> a
    TakeOver(*argument);
    delete argument;
    MarkDirty();
    return true;
}

// Replaces |a| by the branch that holds at the given value of the variable. For |x - 3| at x = 2
// the argument is -1, so the node becomes -(x - 3).
bool ResolveAbsoluteValuesAt(MExpression& node, char variable, double value)
{
    MExpression* argument = node.GetChild(0);
    if (node.GetNodeType() == NodeAbs && argument) {
        double sign = 0;
        // The sign is taken from the whole argument before anything inside it changes. If it has
        // no value, the node and the bars nested in it stay as they are.
        if (!argument->Evaluate(sign, variable, value))
            return false;
        // Absolute values inside have their own signs at the value.
        ResolveAbsoluteValuesAt(*argument, variable, value);
        node.TakeOver(*argument);
        delete argument;
        // |a| -> a where a >= 0, -a elsewhere
        if (!(sign >= 0)) {
            // A leaf can carry the sign in its coefficient; its normalised state and layout no
            // longer match then and are reset. Anything else is negated as a whole, through a
            // temporary because -node reads the node about to be overwritten.
            if (node.GetNodeType() == NodeTerm && node.Term().NegateCoefficient()) {
                node.Term().SetNormalisedState(false);
                node.Term().InvalidateLayout();
            } else {
                MExpression negated = -node;
                node = std::move(negated);
            }
        }
        node.MarkDirty();
        return true;
    }
    // Bars that cannot be evaluated do not stop their siblings, so true may mean that just some of
    // them were resolved.
    bool replaced = false;
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (MExpression* child = node.GetChild(i))
            replaced = ResolveAbsoluteValuesAt(*child, variable, value) || replaced;
    }
    if (replaced)
        node.MarkDirty();
    return replaced;
}

// Child 0 is the variable, child 1 the approach value and child 2 the function. For |x|/x as x
// tends to 0 from the left, the point is -0.000001, so |x| becomes -x.
bool MExpression::ResolveAbsInLimit()
{
    const MExpression* variable = m_children.At(0);
    const MExpression* approach = m_children.At(1);
    if (m_type != NodeLimit || !variable || !approach || !m_children.At(2))
        return false;
    if (variable->CountVariables(true, true) != 1)
        return false;
    const char letter = variable->SoleVariable();
    double point = 0;
    if (letter == 0 || !approach->Evaluate(point, 0, 0))
        return false;
    if (IsLimitFromLeft())
        point -= OneSidedOffset;
    else if (IsLimitFromRight())
        point += OneSidedOffset;
    return ResolveAbsoluteValuesAt(*this, letter, point);
}

// ---------------------------------------------------------------- integer functions

bool MExpression::EvaluateGreatestInteger()
{
    // Evaluates the whole node, not its argument, so the rounding below merely converts an already
    // integral double.
    double value = 0;
    if (m_type != NodeGreatestInteger || !Evaluate(value, 0, 0))
        return false;
    // A value beyond int32 has no integer leaf; the node stays.
    if (!(std::fabs(value) < 2147483647.0))
        return false;
    BecomeInteger(*this, RoundToInt(value));
    return true;
}

// Tries structure first, then the numeric value. 1/2 + 1/2 fails by structure, as its terms are
// not integers, but evaluates to 1 and passes.
bool IsIntegerValued(const MExpression& node)
{
    switch (node.GetNodeType()) {
    case NodeGreatestInteger:
    case NodeFactorial:
    case NodePermutations:
    case NodeCombinations:
        return true;
    case NodeTerm: {
        MNumber coefficient = node.GetTerm().GetCoefficient();
        int n = 0;
        return node.GetTerm().CountVariables(false, false) == 0 && coefficient.IsReal()
            && coefficient.GetInteger(n);
    }
    case NodeSum:
    case NodeProduct:
    case NodePower:
    case NodeAbs: {
        bool all = node.GetChildCount() > 0;
        for (int32_t i = 0; i < node.GetChildCount() && all; ++i)
            all = node.GetChild(i) && IsIntegerValued(*node.GetChild(i));
        // An integer to a negative integer power is a fraction: 2^(-1) is not integer-valued.
        if (all && node.GetNodeType() == NodePower)
            all = IsKnownNonNegative(*node.GetChild(1));
        if (all)
            return true;
        break;
    }
    default:
        break;
    }
    if (node.GetNodeType() == NodeTerm)
        return false;
    double value = 0;
    return node.Evaluate(value, 0, 0) && IsNearlyInteger(value, SpecialNodeIntegerTolerance);
}

bool MExpression::EvaluateFactorial()
{
    int n = 0;
    if (m_type != NodeFactorial || !IntegerArgument(*this, 0, n))
        return false;
    // 0 means an invalid argument or a value beyond 32 bits (13! and above).
    const int value = Factorial(n);
    if (value <= 0)
        return false;
    BecomeInteger(*this, value);
    return true;
}

// Child 0 is n and child 1 is r. As with factorials, a result of zero or less leaves the node
// unevaluated.
bool MExpression::EvaluatePermutations()
{
    int n = 0;
    int r = 0;
    if (m_type != NodePermutations || !IntegerArgument(*this, 0, n) || !IntegerArgument(*this, 1, r))
        return false;
    const int value = Permutations(n, r);
    if (value <= 0)
        return false;
    BecomeInteger(*this, value);
    return true;
}

bool MExpression::EvaluateCombinations()
{
    int n = 0;
    int r = 0;
    if (m_type != NodeCombinations || !IntegerArgument(*this, 0, n) || !IntegerArgument(*this, 1, r))
        return false;
    const int value = Combinations(n, r);
    if (value <= 0)
        return false;
    BecomeInteger(*this, value);
    return true;
}

// ---------------------------------------------------------------- norms and derivatives

bool MExpression::EvaluateNorm()
{
    // The magnitude is built completely before the assignment, because the vector it is read from
    // belongs to this node and goes with the old contents.
    const MExpression* argument = m_children.At(0);
    if (m_type != NodeNorm || !argument || !argument->IsVectorNode() || !argument->GetVectorObject())
        return false;
    // ||<a, b>|| -> root(2, a^2 + b^2)
    MExpression magnitude = argument->GetVectorObject()->MagnitudeExpression();
    *this = std::move(magnitude);
    MarkDirty();
    return true;
}

// Child 0 is the order, child 1 the function and child 2 the variable. Derivatives in different
// variables stay nested.
bool MExpression::MergeNestedLeibniz()
{
    MExpression* order = m_children.At(0);
    MExpression* inner = m_children.At(1);
    const MExpression* variable = m_children.At(2);
    if (m_type != NodeLeibniz || !order || !inner || !variable || inner->m_type != NodeLeibniz)
        return false;
    MExpression* innerOrder = inner->m_children.At(0);
    MExpression* innerFunction = inner->m_children.At(1);
    const MExpression* innerVariable = inner->m_children.At(2);
    if (!innerOrder || !innerFunction || !innerVariable || !innerVariable->IsEqual(*variable))
        return false;
    // d^m/dx^m (d^n f/dx^n) -> d^(m+n) f/dx^(m+n)
    int m = 0;
    // Orders 2 and 1 become the leaf 3. Symbolic orders, or integers whose sum overflows 32 bits,
    // become an unevaluated sum instead.
    int n = 0;
    int32_t sum = 0;
    MExpression* total = nullptr;
    if (order->GetIntegerConstant(m) && innerOrder->GetIntegerConstant(n) && !__builtin_add_overflow(m, n, &sum))
        total = new MExpression(int(sum));
    else
        total = new MExpression(*order + *innerOrder);
    total->MarkDirty();
    // The function must leave the inner node before that node is deleted, or it would be destroyed
    // with it. The old order is deleted last because the total may have been built from it.
    inner->m_children.Remove(innerFunction);
    m_children.SetAt(0, total);
    m_children.SetAt(1, innerFunction);
    delete order;
    delete inner;
    MarkDirty();
    return true;
}

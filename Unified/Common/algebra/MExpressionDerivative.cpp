// MExpression: differentiation entry, dispatcher, reducing builders and the sum, product, quotient and
// derivative-notation rules.
#include "DerivativeHelpers.h"
#include "MExpression.h"
#include "SimplificationSteps.h"

#include "MVariableEntry.h"
#include "RandomNumbers.h"
#include "VariableCodes.h"

#include <cstdint>
#include <utility>

namespace {

// Nested dispatcher calls allowed on one thread. Each level is one node of the input (or one factor of a
// long product); worksheet expressions stay far below it, and the parser nests no deeper than 200.
constexpr int MaxDerivativeDepth = 300;
// Kept per thread, so differentiations running side by side do not add to each other's depth.
// DerivativeDepthScope alone changes it.
thread_local int t_derivativeDepth = 0;

// Counts one running DifferentiateImpl call for as long as the object lives. The destructor lowers
// the count on each return path, early ones included; a copy would lower it a second time without
// having raised it, so copying is deleted.
class DerivativeDepthScope
{
public:
    DerivativeDepthScope() { ++t_derivativeDepth; }
    ~DerivativeDepthScope() { --t_derivativeDepth; }
    DerivativeDepthScope(const DerivativeDepthScope&) = delete;
    DerivativeDepthScope& operator=(const DerivativeDepthScope&) = delete;

    // The count includes the call that asks: with the bound at 300 the 300th nested call still
    // runs and the 301st is refused.
    bool Exceeded() const { return t_derivativeDepth > MaxDerivativeDepth; }
};

// The rules dereference their children without a test, so they ask this first. An empty node gives
// false, which is why the product rule tests its child count separately.
bool HasMissingChild(const MExpression& node)
{
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (!node.GetChild(i))
            return true;
    }
    return false;
}

} // namespace

// Reads 0 while no differentiation is running on the calling thread.
int DerivativeNestingDepth()
{
    return t_derivativeDepth;
}

// ---------------------------------------------------------------- shared helpers

namespace Derivative {

// Joins two operands without reducing anything; the Reduced builders below leave out the zeros and
// ones. The operands come by value: a caller that still needs its expression passes it plainly and
// pays for a copy, otherwise it moves it in.
MExpression Node2(int32_t type, MExpression a, MExpression b)
{
    MExpression node;
    node.SetNodeType(type);
    node.Children().Add(new MExpression(std::move(a)));
    node.Children().Add(new MExpression(std::move(b)));
    node.MarkDirty();
    return node;
}

MExpression Negated(MExpression x)
{
    // Negation is a product with -1, for numbers too: 3 becomes the two-factor product -1 · 3, not
    // the leaf -3.
    return Node2(NodeProduct, MExpression(-1), std::move(x));
}

MExpression Squared(MExpression x)
{
    return Node2(NodePower, std::move(x), MExpression(2));
}

MExpression Minus(MExpression a, MExpression b)
{
    // A difference is stored as a sum with a negated second term: a - b is a + (-1 · b).
    return Node2(NodeSum, std::move(a), Negated(std::move(b)));
}

MExpression ReducedProduct(MExpression a, MExpression b)
{
    // Zero is tested before one, so 0 · 1 gives 0. A constant that equals 0 or 1 without being
    // written that way is replaced by the plain leaf where both operands are trivial or one is
    // zero.
    if (IsConstantEqual(a, 0) || IsConstantEqual(b, 0))
        return MExpression(0);
    if (IsConstantEqual(a, 1))
        return IsConstantEqual(b, 1) ? MExpression(1) : std::move(b);
    if (IsConstantEqual(b, 1))
        return a;
    return Node2(NodeProduct, std::move(a), std::move(b));
}

MExpression ReducedSum(MExpression a, MExpression b)
{
    // The sum x + 0 gives x and 0 + 0 gives the leaf 0. Like terms are not added here: x + x stays
    // a sum of two terms.
    if (IsConstantEqual(a, 0))
        return IsConstantEqual(b, 0) ? MExpression(0) : std::move(b);
    if (IsConstantEqual(b, 0))
        return a;
    return Node2(NodeSum, std::move(a), std::move(b));
}

MExpression ReducedDifference(MExpression a, MExpression b)
{
    // With nothing to subtract from, the second operand still has to change sign: 0 - x gives -1 ·
    // x. Equal operands are not cancelled.
    if (IsConstantEqual(a, 0))
        return IsConstantEqual(b, 0) ? MExpression(0) : Negated(std::move(b));
    if (IsConstantEqual(b, 0))
        return a;
    return Minus(std::move(a), std::move(b));
}

MExpression ReducedQuotient(MExpression a, MExpression b)
{
    // A denominator of 1 is the one case reduced; a numerator of 0 stays, so 0 / v remains a
    // quotient and a zero denominator is not hidden.
    return IsConstantEqual(b, 1) ? std::move(a) : Node2(NodeQuotient, std::move(a), std::move(b));
}

MExpression ReducedPower(MExpression a, MExpression b)
{
    // An exponent of 1 is the one case reduced: x^1 gives x, while x^0 remains a power.
    return IsConstantEqual(b, 1) ? std::move(a) : Node2(NodePower, std::move(a), std::move(b));
}

MExpression Differentiated(const MExpression& x, char letter, int variant)
{
    // Works on a copy because the product and quotient rules need u and v themselves next to their
    // derivatives. The return value is dropped: a part that has no derivative is left illegal in
    // the copy, and Differentiate finds it in the finished result.
    MExpression copy(x);
    copy.DifferentiateImpl(letter, variant);
    return copy;
}

MExpression RandomLeaf(int low, int high)
{
    return MExpression(RandomInt(low, high, false));
}

void Become(MExpression& node, MExpression& result)
{
    // This comes last in a rule. The result is built from references to the node's children, and
    // those references must not be used once the node has taken over the new tree.
    node.TakeOver(result);
    node.MarkDirty();
}

void BecomeProduct(MExpression& node, MExpression& factor, MExpression& last)
{
    // Both arguments are moved from, although they are passed by plain reference: the caller
    // cannot use their contents afterwards. They are moved before the node is replaced, so they
    // may be parts of it.
    MExpression product;
    product.SetNodeType(NodeProduct);
    product.Children().Add(new MExpression(std::move(factor)));
    product.Children().Add(new MExpression(std::move(last)));
    Become(node, product);
}

bool IsConstantEqual(const MExpression& e, int n)
{
    // An expression reported as non-constant is never compared, so the reducing builders drop
    // constant operands and nothing else.
    return !e.IsNonConstant(false) && e.IsEqual(MExpression(n));
}

} // namespace Derivative

using namespace Derivative;

// ---------------------------------------------------------------- entry and dispatcher

int MExpression::Differentiate(char letter, int variant, int)
{
    // The rules build nodes with the default unit; the whole result takes the unit of its input.
    const int32_t angleUnit = m_angleUnit;
    // A failure does not promise an unchanged expression: a refused letter leaves it as it was,
    // but a node without a rule has been reset by then. A caller that needs the input afterwards
    // keeps its own copy.
    if (!DifferentiateImpl(letter, variant))
        return 0;
    ApplyDisplayOption(angleUnit, false);
    // A part without a derivative leaves an illegal node inside the result: the request failed.
    return ContainsNodeType(NodeIllegal) ? 0 : 1;
}

// Replaces the node by its derivative in place. The rule for the node's type calls back here for
// its parts, so depth, letter and size are checked at each level.
int MExpression::DifferentiateImpl(char letter, int variant)
{
    // Constructed before the test, so that this call is counted. Past the bound the node is reset
    // as well as refused, because the rules ignore the return values of their parts and the
    // illegal node is what carries the failure upwards.
    const DerivativeDepthScope depth;
    if (depth.Exceeded()) {
        Reset();
        return 0;
    }
    // Settled once at the outermost call, since the rules hand the resolved letter on. For 3x^2 a
    // letter of 0 becomes x; x · y has two variables and is refused unchanged.
    if (letter == 0) {
        // Only an expression with exactly one variable (e and pi not counted) names its letter.
        if (CountVariables(true, true) != 1)
            return 0;
        letter = SoleVariable();
        if (letter == 0)
            return 0;
    }
    // The imaginary unit and e have variable codes but are constants, so there is nothing to
    // differentiate by.
    if (letter == char(VariableI) || letter == char(VariableE))
        return 0;
    // The rules return nothing: they report failure by resetting the node, which the legality test
    // after the switch turns into the return value.
    switch (m_type) {
    case NodeSum:
        DifferentiateSum(letter, variant);
        break;
    case NodeProduct:
        DifferentiateProduct(letter, variant);
        break;
    case NodeQuotient:
        DifferentiateQuotient(letter, variant);
        break;
    case NodePower:
        DifferentiatePower(letter, variant);
        break;
    case NodeTerm:
        DifferentiateTerm(letter, variant);
        break;
    case NodeRoot:
        DifferentiateRoot(letter, variant);
        break;
    case NodeLog:
        DifferentiateLog(letter, variant);
        break;
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot:
        DifferentiateTrig(letter, variant);
        break;
    case NodeLeibniz:
        DifferentiateLeibniz(letter);
        break;
    default:
        // No derivative of an absolute value, a floor, a limit, a composition, a notation object or a
        // vector: the node is refused as illegal.
        Reset();
        return 0;
    }
    // A derivative past the size bound is refused as illegal; every part was checked on its way up, so
    // no rule built more than a few copies of the bound.
    if (IsLegal() && NodeCountUpTo(MaxNodes + 1) > MaxNodes)
        Reset();
    return IsLegal() ? 1 : 0;
}

// ---------------------------------------------------------------- reducing builders

MExpression SmartProduct(const MExpression& a, const MExpression& b)
{
    // The operands are copied into the builder's parameters, so the caller's expressions stay as
    // they are. The same holds for the four functions below.
    return ReducedProduct(a, b);
}

MExpression SmartSum(const MExpression& a, const MExpression& b)
{
    return ReducedSum(a, b);
}

MExpression SmartDifference(const MExpression& a, const MExpression& b)
{
    return ReducedDifference(a, b);
}

MExpression SmartQuotient(const MExpression& a, const MExpression& b)
{
    return ReducedQuotient(a, b);
}

MExpression SmartPower(const MExpression& a, const MExpression& b)
{
    return ReducedPower(a, b);
}

// ---------------------------------------------------------------- sums and products

namespace {

WS_DERIVATIVE_BUILDER MExpression ProductResult(int variant, const MExpression& u, MExpression v, MExpression du,
                                               MExpression dv)
{
    // A code without a case of its own gets the product rule. With u = 3 and u' = 0 its second
    // product reduces to 0 and the sum to 3 · v', so constant factors leave no empty terms.
    switch (variant) {
    case 201:
        // Both products need du and dv, so they are copied here instead of moved.
        return ReducedSum(ReducedProduct(du, dv), ReducedProduct(du, dv));
    case 202:
        return ReducedProduct(u, std::move(dv));
    case 203:
        return ReducedSum(std::move(du), std::move(dv));
    case 204:
        return ReducedProduct(std::move(du), std::move(v));
    default:
        // (uv)' = u v' + v u'
        return ReducedSum(ReducedProduct(u, std::move(dv)), ReducedProduct(std::move(v), std::move(du)));
    }
}

// The quotient-rule forms for u/v, u' and v' the derivatives (0 for a part free of the letter).
WS_DERIVATIVE_BUILDER MExpression QuotientResult(int variant, const MExpression& u, const MExpression& v,
                                                MExpression du, MExpression dv, bool numeratorDepends,
                                                bool denominatorDepends)
{
    // Codes 101 to 104 choose their form before the dependence flags are looked at, except that
    // 104 asks whether the numerator depends on the letter. Other codes go on to the shortest form
    // of the quotient rule below.
    switch (variant) {
    case 101:
        return ReducedQuotient(ReducedDifference(ReducedProduct(v, std::move(du)), ReducedProduct(u, std::move(dv))),
                               ReducedPower(u, MExpression(2)));
    case 102:
        return ReducedDifference(ReducedProduct(v, std::move(du)), ReducedProduct(u, std::move(dv)));
    case 103:
        return ReducedQuotient(ReducedDifference(ReducedProduct(v, std::move(du)), ReducedProduct(u, std::move(dv))),
                               v);
    case 104:
        // With a constant numerator: (v' - 0) / v^2.
        return numeratorDepends
            ? ReducedQuotient(ReducedDifference(std::move(du), std::move(dv)), ReducedPower(v, MExpression(2)))
            : ReducedQuotient(ReducedDifference(std::move(dv), MExpression(0)), ReducedPower(v, MExpression(2)));
    default:
        break;
    }
    // A constant denominator is carried along: (u/v)' = u'/v, without squaring v.
    if (!denominatorDepends)
        return Node2(NodeQuotient, std::move(du), v);
    // For 1 / (x + 1), v' is 1 and the result is (-1 · 1) / (x + 1)^2; Node2 keeps the factor 1
    // for later simplification.
    if (!numeratorDepends) {
        // (c/v)' = -c v' / v^2, with the unit cases written shorter
        if (u.IsEqual(MExpression::One))
            return Node2(NodeQuotient, Negated(std::move(dv)), Squared(v));
        // The minus of the rule and the minus of the numerator cancel: (-1/v)' = v' / v^2.
        if (u.IsEqual(MExpression::MinusOne))
            return Node2(NodeQuotient, std::move(dv), Squared(v));
        if (dv.IsEqual(MExpression::One))
            return Node2(NodeQuotient, Negated(u), Squared(v));
        return Node2(NodeQuotient, Node2(NodeProduct, Negated(u), std::move(dv)), Squared(v));
    }
    // (u/v)' = (v u' - u v') / v^2
    MExpression numerator;
    // A derivative of 1 or -1 is not written as a factor. The test of u' comes first: for x / (x +
    // 1) both derivatives are 1 and the numerator is (x + 1) - x · 1. With v' = -1 the subtraction
    // turns into an addition, v u' + u.
    if (du.IsEqual(MExpression::One))
        numerator = Minus(v, Node2(NodeProduct, u, std::move(dv)));
    else if (dv.IsEqual(MExpression::One))
        numerator = Minus(Node2(NodeProduct, v, std::move(du)), u);
    else if (dv.IsEqual(MExpression::MinusOne))
        numerator = Node2(NodeSum, Node2(NodeProduct, v, std::move(du)), u);
    else
        numerator = Minus(Node2(NodeProduct, v, std::move(du)), Node2(NodeProduct, u, std::move(dv)));
    return Node2(NodeQuotient, std::move(numerator), Squared(v));
}

} // namespace

void MExpression::DifferentiateSum(char letter, int variant)
{
    if (m_type != NodeSum)
        return;
    // Checked for the whole sum before the first term is changed, as the loop below dereferences
    // each child.
    if (HasMissingChild(*this)) {
        Reset();
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i)
        m_children.At(i)->DifferentiateImpl(letter, variant);
    MarkDirty();
    // Only one zero term goes: x + 3 + 5 gives 1 + 0.
    if (m_children.GetCount() > 1) {
        // Runs from the end, so the last zero term is the one removed, and stops there because the
        // indexes shift after a deletion.
        for (int32_t i = m_children.GetCount() - 1; i >= 0; --i) {
            if (m_children.At(i)->EqualsInteger(0)) {
                m_children.DeleteAt(i);
                break;
            }
        }
    }
    // A sum of one term is replaced by that term: x + 3 becomes 1 + 0, then the single term 1,
    // then the leaf 1.
    if (m_children.GetCount() == 1) {
        ReplaceByChild(0);
        MarkDirty();
    }
}

void MExpression::DifferentiateProduct(char letter, int variant)
{
    if (m_type != NodeProduct)
        return;
    const int32_t count = m_children.GetCount();
    if (count == 0 || HasMissingChild(*this)) {
        Reset();
        return;
    }
    // A product of one factor is that factor: it takes the node's place and is dispatched again by
    // its own type.
    if (count == 1) {
        ReplaceByChild(0);
        DifferentiateImpl(letter, variant);
        MarkDirty();
        return;
    }
    if (variant == 205 || variant == 206) {
        // Code 205 gives the number 5 and code 206 the number 6, whatever the factors are.
        MExpression leaf(variant - 200);
        Become(*this, leaf);
        return;
    }
    if (InRange(variant, 207, 299) || InRange(variant, 307, 399)) {
        MExpression leaf = RandomLeaf(-10, 10);
        Become(*this, leaf);
        return;
    }

    // u the first factor, v the rest; (u·v·w)' recurses through v = v·w.
    MExpression v;
    // The remaining factors are copied, not moved, because the node keeps its children until
    // Become replaces them.
    if (count == 2) {
        v = *m_children.At(1);
    } else {
        v.SetNodeType(NodeProduct);
        for (int32_t i = 1; i < count; ++i)
            v.Children().Add(new MExpression(*m_children.At(i)));
        v.MarkDirty();
    }
    // Refers to the node's own child and is valid until Become, so the whole result is built
    // first.
    const MExpression& u = *m_children.At(0);
    MExpression du(0);
    MExpression dv(0);
    if (IsChainCode(variant)) {
        // A part free of the letter has the derivative 0, not a wrong constant.
        if (u.CountVariableOccurrences(letter) > 0)
            du = Differentiated(u, letter, variant);
        if (v.CountVariableOccurrences(letter) > 0)
            dv = Differentiated(v, letter, variant);
    } else {
        // A code that is not passed on shapes this product alone; its factors are then
        // differentiated with code 0.
        const int inner = IsPassOnCode(variant) ? variant : 0;
        du = Differentiated(u, letter, inner);
        dv = Differentiated(v, letter, inner);
    }
    MExpression result = ProductResult(variant, u, std::move(v), std::move(du), std::move(dv));
    Become(*this, result);
}

// ---------------------------------------------------------------- quotients

WS_DERIVATIVE_BUILDER bool MExpression::DenominatorPowerToNumerator(char letter)
{
    // Rewrites the quotient in place. Each refusal comes before the first change, so after false
    // the caller can go on with the untouched quotient.
    if (m_type != NodeQuotient || m_children.GetCount() != 2 || HasMissingChild(*this))
        return false;
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    if (numerator->ContainsVariable(letter))
        return false;
    const uint8_t code = uint8_t(letter);

    // The power a rule may move: its base a leaf i, or one variable (a letter or e) with coefficient 1 and
    // exponent 1, no pi; its exponent not a sum.
    const auto isMovablePower = [](const MExpression& e) {
        const MExpression* base = e.GetChild(0);
        const MExpression* exponent = e.GetChild(1);
        return e.GetNodeType() == NodePower && e.GetChildCount() == 2 && base && exponent
            && base->IsSingleVariable(true, true) && exponent->GetNodeType() != NodeSum;
    };

    if (denominator->GetNodeType() == NodeTerm) {
        // c / (k x^n others) -> (c x^-n) / (k others)
        const int n = denominator->GetTerm().GetExponent(code);
        // Without the letter in the leaf there is nothing to move, and INT32_MIN has no positive
        // counterpart: -n below would overflow.
        if (n == 0 || n == INT32_MIN)
            return false;
        // Setting the exponent to 0 takes the letter out of the leaf and leaves the rest: 5 /
        // (2x^3) keeps 2 below and gets 5 · x^-3 above.
        denominator->Term().SetExponent(code, 0);
        denominator->MarkDirty();
        MExpression power = MExpression(MTerm(MVariableEntry(code, 1))) ^ MExpression(-n);
        *numerator *= power;
        // 1 / x^n gives x^-n over the rest, not (1 · x^-n).
        if (numerator->RemoveUnitFactors())
            numerator->UnwrapSingleChild();
        MarkDirty();
        return true;
    }

    if (denominator->GetNodeType() == NodePower) {
        // c / b^m -> c b^-m
        if (!isMovablePower(*denominator))
            return false;
        // Copied because the original belongs to the tree that Become replaces. Nothing is left
        // below the line here, so the node turns into a product.
        MExpression power(*denominator);
        MExpression* exponent = power.GetChild(1);
        *exponent = Negated(*exponent);
        power.MarkDirty();
        MExpression product(*numerator);
        product *= power;
        Become(*this, product);
        return true;
    }

    if (denominator->GetNodeType() == NodeProduct) {
        // c / (k b^m) -> (c b^-m) / k
        int32_t powerIndex = -1;
        for (int32_t i = 0; i < denominator->GetChildCount(); ++i) {
            const MExpression* factor = denominator->GetChild(i);
            if (!factor)
                return false;
            // Exactly one power may hold the letter, and the other factors must be real constants:
            // 2 · x^n qualifies, while x · x^n is refused because of the plain x.
            if (factor->GetNodeType() == NodePower && factor->ContainsVariable(letter)) {
                if (powerIndex >= 0 || !isMovablePower(*factor))
                    return false;
                powerIndex = i;
            } else if (!factor->IsRealConstant()) {
                return false;
            }
        }
        if (powerIndex < 0)
            return false;
        // The copy is taken before DeleteAt removes the factor it comes from.
        MExpression power(*denominator->GetChild(powerIndex));
        denominator->Children().DeleteAt(powerIndex);
        // When one factor is left the product around it goes: 2 · x^n becomes 2.
        denominator->UnwrapSingleChild();
        denominator->MarkDirty();
        MExpression* exponent = power.GetChild(1);
        *exponent = Negated(*exponent);
        power.MarkDirty();
        *numerator *= power;
        MarkDirty();
        return true;
    }
    return false;
}

void MExpression::DifferentiateQuotient(char letter, int variant)
{
    if (m_type != NodeQuotient)
        return;
    if (m_children.GetCount() != 2 || HasMissingChild(*this)) {
        Reset();
        return;
    }
    const bool numeratorDepends = m_children.At(0)->ContainsVariable(letter);
    const bool denominatorDepends = m_children.At(1)->ContainsVariable(letter);

    if (!numeratorDepends && !denominatorDepends) {
        if (InRange(variant, 101, 199) || IsChainCode(variant)) {
            MExpression leaf = RandomLeaf(-10, 10);
            Become(*this, leaf);
            return;
        }
        // Read before Become replaces the children. A constant over zero has no value, so it ends
        // as an illegal node and not as the derivative 0.
        const bool zeroDenominator = m_children.At(1)->IsEqual(MExpression::Zero);
        MExpression zero(0);
        Become(*this, zero);
        if (zeroDenominator)
            Reset();
        return;
    }
    // Cannot repeat without end: after the move the node is a product, or its denominator is free
    // of the letter and the second dispatch skips this branch.
    if (denominatorDepends && DenominatorPowerToNumerator(letter)) {
        DifferentiateImpl(letter, variant);
        MarkDirty();
        return;
    }
    if (InRange(variant, 105, 199) || InRange(variant, 307, 399) || InRange(variant, 606, 699)) {
        MExpression leaf = RandomLeaf(-10, 10);
        Become(*this, leaf);
        return;
    }

    const MExpression& u = *m_children.At(0);
    const MExpression& v = *m_children.At(1);
    const bool both = numeratorDepends && denominatorDepends;
    // When both parts hold the letter, a chain code goes down only if it is also a pass-on code;
    // with one dependent part either kind goes down. Otherwise the parts get code 0.
    const int inner = both ? (IsPassOnCode(variant) ? variant : 0)
                           : (IsChainCode(variant) || IsPassOnCode(variant) ? variant : 0);
    // A part free of the letter gets 0 directly and is not sent through the dispatcher.
    MExpression du = numeratorDepends ? Differentiated(u, letter, inner) : MExpression(0);
    MExpression dv = denominatorDepends ? Differentiated(v, letter, inner) : MExpression(0);
    MExpression result =
        QuotientResult(variant, u, v, std::move(du), std::move(dv), numeratorDepends, denominatorDepends);
    Become(*this, result);
}

// ---------------------------------------------------------------- derivative notation

void MExpression::DifferentiateLeibniz(char letter)
{
    if (m_type != NodeLeibniz || m_children.GetCount() < 3)
        return;
    // Child 0 is the order and child 2 the variable of the notation. Adding 1 to the order is the
    // whole derivative, so second order by x becomes third order; the function itself is not
    // differentiated.
    MExpression* order = m_children.At(0);
    const MExpression* variable = m_children.At(2);
    if (!order || !variable)
        return;
    // d^n y / dx^n -> d^(n+1) y / dx^(n+1) when x is the letter
    if (variable->IsEqual(MExpression(MTerm(MVariableEntry(uint8_t(letter), 1))))) {
        *order += MExpression(1);
        MarkDirty();
    }
}

// MExpression: derivatives of the trigonometric and inverse trigonometric nodes, with their wrong variants.
#include "DerivativeHelpers.h"
#include "MExpression.h"

#include "ExpressionSyntax.h"
#include "NodeShapes.h"

using namespace Derivative;

namespace {


// The factor of u' in the derivative of the node under the code (0 or 301-305); chain is cleared
// where the form has no factor u'.
WS_DERIVATIVE_BUILDER MExpression TrigFactor(const MExpression& node, int code, bool& chain)
{
    const int32_t type = node.GetNodeType();
    const int32_t unit = node.GetAngleUnit();
    const MExpression& u = *node.GetChild(0);
    // sec, csc, arcsec and arccsc name themselves in their results: a copy of this node.
    const bool namesItself = type == NodeSec || type == NodeCsc || type == NodeArcSec || type == NodeArcCsc;
    const MExpression self = namesItself ? MExpression(node) : MExpression();
    const MExpression one(1);
    const MExpression minusOne = Negated(one);
    const auto fn = [&u, unit](int32_t function) {
        MExpression f;
        UnaryNode(f, function, u);
        f.ApplyDisplayOption(unit, true);
        return f;
    };
    const auto sqrt = [](const MExpression& x) {
        MExpression r;
        SquareRoot(r, x);
        return r;
    };
    const auto absU = [&u]() {
        MExpression r;
        Abs(r, u);
        return r;
    };

    MExpression factor;
    switch (type) {
    case NodeSin:
        switch (code) {
        case 301: factor = fn(NodeSec); break;
        case 302: factor = fn(NodeTan); break;
        case 303: factor = Negated(fn(NodeCos)); break;
        case 304: factor = Negated(fn(NodeCos)); chain = false; break;
        case 305: factor = fn(NodeCot); break;
        default: factor = fn(NodeCos); break;
        }
        break;
    case NodeCos:
        switch (code) {
        case 301: factor = Negated(fn(NodeCsc)); break;
        case 302: factor = Negated(fn(NodeCot)); break;
        case 303: factor = fn(NodeSin); break;
        case 304: factor = fn(NodeSin); chain = false; break;
        case 305: factor = Negated(fn(NodeSec)); break;
        default: factor = Negated(fn(NodeSin)); break;
        }
        break;
    case NodeTan:
        switch (code) {
        case 301: factor = Squared(fn(NodeCos)); break;
        case 302: factor = Squared(fn(NodeSin)); break;
        case 303: factor = Negated(Squared(fn(NodeSec))); break;
        case 304: factor = Negated(Squared(fn(NodeSec))); chain = false; break;
        case 305: factor = Squared(fn(NodeTan)); break;
        default: factor = Squared(fn(NodeSec)); break;
        }
        break;
    case NodeCot:
        switch (code) {
        case 301: factor = Negated(Squared(fn(NodeSin))); break;
        case 302: factor = Negated(Squared(fn(NodeCos))); break;
        case 303: factor = Squared(fn(NodeCsc)); break;
        case 304: factor = Squared(fn(NodeCsc)); chain = false; break;
        case 305: factor = Negated(Squared(fn(NodeCot))); break;
        default: factor = Negated(Squared(fn(NodeCsc))); break;
        }
        break;
    case NodeSec:
        switch (code) {
        case 301: factor = self * fn(NodeCot); break;
        case 302: factor = self * self; break;
        case 303: factor = Negated(self) * fn(NodeTan); break;
        case 304: factor = Negated(self) * fn(NodeTan); chain = false; break;
        case 305: factor = self * fn(NodeSin); break;
        default: factor = self * fn(NodeTan); break;
        }
        break;
    case NodeCsc:
        switch (code) {
        case 301: factor = Negated(self) * fn(NodeTan); break;
        case 302: factor = Negated(self) * self; break;
        case 303: factor = self * fn(NodeCot); break;
        case 304: factor = self * fn(NodeCot); chain = false; break;
        case 305: factor = Negated(self) * fn(NodeCos); break;
        default: factor = Negated(self) * fn(NodeCot); break;
        }
        break;
    case NodeArcSin:
    case NodeArcCos: {
        // arcsin: 1/sqrt(1 - u^2); arccos the same negated
        const MExpression& top = type == NodeArcSin ? one : minusOne;
        switch (code) {
        case 301: factor = type == NodeArcSin ? fn(NodeCos) : Negated(fn(NodeSin)); break;
        case 302: factor = top / (one - Squared(u)); break;
        case 303: factor = top / sqrt(one - u); break;
        case 304: factor = top / sqrt(Squared(u)); break;
        default: factor = top / sqrt(one - Squared(u)); break;
        }
        break;
    }
    case NodeArcTan:
    case NodeArcCot: {
        // arctan: 1/(u^2 + 1); arccot the same negated
        const MExpression& top = type == NodeArcTan ? one : minusOne;
        switch (code) {
        case 301: factor = type == NodeArcTan ? Squared(fn(NodeSec)) : Negated(Squared(fn(NodeSin))); break;
        case 302: factor = top / sqrt(Squared(u) + one); break;
        case 303: factor = top / (u + one); break;
        case 304: factor = top / Squared(u); break;
        default: factor = top / (Squared(u) + one); break;
        }
        break;
    }
    default: {
        // arcsec: 1/(|u| sqrt(u^2 - 1)); arccsc the same negated
        const bool secant = type == NodeArcSec;
        const MExpression& top = secant ? one : minusOne;
        switch (code) {
        case 301: factor = secant ? self * fn(NodeCot) : Negated(self) * fn(NodeTan); break;
        case 302: factor = top / (absU() * (Squared(u) - one)); break;
        case 303: factor = top / (absU() * sqrt(u - one)); break;
        case 304: factor = top / (absU() * sqrt(Squared(u))); break;
        default: factor = top / (absU() * sqrt(Squared(u) - one)); break;
        }
        break;
    }
    }

    return factor;
}

} // namespace

// The radian formulas in either angle unit; the functions built here take the node's unit for display.
// Every result is factor · u', except the basic functions under 304, which drop u'.
void MExpression::DifferentiateTrig(char letter, int variant)
{
    if (!IsTrigOrInverseTrigNodeType(m_type))
        return;
    if (m_children.GetCount() != 1 || !m_children.At(0)) {
        Reset();
        return;
    }
    if (InRange(variant, 306, 399) || (variant == 305 && IsInverseTrigNodeType(m_type))) {
        MExpression leaf = RandomLeaf(-10, 10);
        Become(*this, leaf);
        return;
    }
    const int code = InRange(variant, 301, 305) ? variant : 0;
    // With an argument free of the letter every form with the factor u' is 0; built, it could hold a
    // division by zero that makes the whole derivative illegal, as for arcsin(1) (1/sqrt(0) · 0).
    if (!m_children.At(0)->ContainsVariable(letter) && !(code == 304 && !IsInverseTrigNodeType(m_type))) {
        MExpression zero(0);
        Become(*this, zero);
        return;
    }
    bool chain = true;
    MExpression factor = TrigFactor(*this, code, chain);
    if (!chain) {
        Become(*this, factor);
        return;
    }
    // The inner derivative is always the correct one, whatever the node's code.
    MExpression du = Differentiated(*m_children.At(0), letter, 0);
    BecomeProduct(*this, factor, du);
}

// MExpression: derivatives of powers, roots and logarithms, with their wrong variants.
#include "DerivativeHelpers.h"
#include "MExpression.h"

#include <utility>

using namespace Derivative;

namespace {

MExpression LnOf(const MExpression& x)
{
    MExpression r;
    Ln(r, x);
    return r;
}

// The power rule for self = f^g under the code (0 or 301-306), f' and g' computed.
WS_DERIVATIVE_BUILDER MExpression PowerResult(const MExpression& self, int code, MExpression df, MExpression dg)
{
    const MExpression& f = *self.GetChild(0);
    const MExpression& g = *self.GetChild(1);
    // g - 1 built as g + (-1); simplified alone unless a form asks for it as built.
    const MExpression builtLowered = g + MExpression(-1);
    const auto simplifiedLowered = [&builtLowered]() {
        MExpression p(builtLowered);
        p.SimplifyNode(nullptr);
        return p;
    };

    if (dg.IsEqual(MExpression::Zero)) {
        switch (code) {
        case 301:
            return ReducedProduct(ReducedProduct(g, ReducedPower(f, g)), std::move(df));
        case 302:
            return ReducedProduct(ReducedProduct(g, std::move(df)), f);
        case 303:
            return ReducedProduct(ReducedPower(f, simplifiedLowered()), std::move(df));
        case 304: {
            const MExpression lowered = simplifiedLowered();
            return ReducedProduct(ReducedProduct(lowered, ReducedPower(f, lowered)), std::move(df));
        }
        case 305:
            return ReducedProduct(g, ReducedPower(f, simplifiedLowered()));
        case 306:
            return df;
        default:
            // (f^g)' = g f^(g-1) f'
            return ReducedProduct(ReducedProduct(g, ReducedPower(f, simplifiedLowered())), std::move(df));
        }
    }

    const bool baseE = f.IsEqual(MExpression::E);
    switch (code) {
    case 301:
        return baseE ? self : self * LnOf(f);
    case 302:
        return dg;
    case 303: {
        const MExpression lowered = simplifiedLowered();
        return baseE ? (f ^ lowered) * dg : (f ^ (lowered * LnOf(f))) * dg;
    }
    case 304:
        return baseE ? (f ^ builtLowered) * g : (f ^ (builtLowered * LnOf(f))) * g;
    case 305:
    case 306:
        return baseE ? self * dg : (self * LnOf(f)) * dg;
    default:
        break;
    }
    if (df.IsEqual(MExpression::Zero)) {
        // (b^g)' = b^g ln b g'
        return baseE ? Node2(NodeProduct, self, std::move(dg))
                     : Node2(NodeProduct, self * LnOf(f), std::move(dg));
    }
    // (f^g)' = f^g (g' ln f + g f' / f)
    MExpression logTerm = Node2(NodeProduct, std::move(dg), LnOf(f));
    MExpression ratio = df.IsEqual(MExpression::One) ? g / f : Node2(NodeQuotient, Node2(NodeProduct, g, std::move(df)), f);
    return Node2(NodeProduct, self, Node2(NodeSum, std::move(logTerm), std::move(ratio)));
}

bool IsEvenInteger(const MExpression& e)
{
    int n = 0;
    return e.GetReducedInteger(n) && n % 2 == 0;
}

// root(n, b^m) as b^(m/n); a radicand without an exponent counts as b^1. An even power under an even
// root stays whole, as (b^m)^(1/n): b^(m/n) would lose the sign of a negative b (sqrt(x^2) is |x|, not x).
WS_DERIVATIVE_BUILDER void RootAsPower(MExpression& node)
{
    const MExpression& index = *node.GetChild(0);
    MExpression base(*node.GetChild(1));
    MExpression exponent(1);
    MExpression split;
    if (base.SplitPower(split)) {
        if (IsEvenInteger(index) && IsEvenInteger(split))
            base = *node.GetChild(1);
        else
            exponent = std::move(split);
    }
    MExpression p = exponent / *node.GetChild(0);
    p.FlattenTree();
    MExpression power = base ^ p;
    power.FlattenTree();
    Become(node, power);
}

// The logarithm rule for log_b(u) under the code; db and du are the derivatives the case needs.
WS_DERIVATIVE_BUILDER MExpression LogResult(const MExpression& b, const MExpression& u, bool baseVaries,
                                           bool argumentVaries, int variant, MExpression db, MExpression du)
{
    const MExpression one(1);
    if (baseVaries && !argumentVaries) {
        // (log_b u)' = -b' ln u / (b (ln b)^2) for a constant u
        if (variant == 0)
            return Node2(NodeQuotient, Node2(NodeProduct, Negated(std::move(db)), LnOf(u)), b * Squared(LnOf(b)));
    } else if (!baseVaries && argumentVaries) {
        const bool baseE = b.IsEqual(MExpression::E);
        switch (variant) {
        case 0:
            // (log_b u)' = u' / (u ln b)
            return Node2(NodeProduct, baseE ? one / u : one / (u * LnOf(b)), std::move(du));
        case 301:
            return baseE ? one / du : LnOf(b) / du;
        case 302:
            return u;
        case 303:
            return baseE ? one / u : LnOf(b) / u;
        case 304:
            return du;
        default:
            break;
        }
    } else if (variant == 0) {
        // (ln u / ln b)' = ((u' ln b)/u - (b' ln u)/b) / (ln b)^2
        return Node2(NodeQuotient,
                     Minus(Node2(NodeQuotient, Node2(NodeProduct, std::move(du), LnOf(b)), u),
                           Node2(NodeQuotient, Node2(NodeProduct, std::move(db), LnOf(u)), b)),
                     Squared(LnOf(b)));
    }
    // Every other code: an integer from 1 to 10, unlike the -10..10 of the other rules.
    return RandomLeaf(1, 10);
}

bool HasTwoChildren(const MExpression& node)
{
    return node.GetChildCount() == 2 && node.GetChild(0) && node.GetChild(1);
}

} // namespace

// ---------------------------------------------------------------- powers

void MExpression::DifferentiatePower(char letter, int variant)
{
    if (m_type != NodePower)
        return;
    if (!HasTwoChildren(*this)) {
        Reset();
        return;
    }
    if (InRange(variant, 307, 399)) {
        MExpression leaf = RandomLeaf(-10, 10);
        Become(*this, leaf);
        return;
    }
    MExpression df = Differentiated(*m_children.At(0), letter, IsPassOnCode(variant) ? variant : 0);
    MExpression dg = Differentiated(*m_children.At(1), letter, 0);
    // f^g in the results is a copy of this node.
    MExpression result = PowerResult(*this, InRange(variant, 301, 306) ? variant : 0, std::move(df), std::move(dg));
    Become(*this, result);
}

// ---------------------------------------------------------------- roots

void MExpression::DifferentiateRoot(char letter, int variant)
{
    if (m_type != NodeRoot)
        return;
    if (!HasTwoChildren(*this)) {
        Reset();
        return;
    }
    if (m_children.At(0)->ContainsVariable(letter) || m_children.At(1)->ContainsVariable(letter)
        || !(variant == 0 || InRange(variant, 306, 399))) {
        RootAsPower(*this);
        DifferentiatePower(letter, variant);
        return;
    }
    MExpression leaf = InRange(variant, 306, 399) ? RandomLeaf(-10, 10) : MExpression(0);
    Become(*this, leaf);
}

// ---------------------------------------------------------------- logarithms

void MExpression::DifferentiateLog(char letter, int variant)
{
    if (m_type != NodeLog)
        return;
    if (!HasTwoChildren(*this)) {
        Reset();
        return;
    }
    const MExpression& b = *m_children.At(0);
    const MExpression& u = *m_children.At(1);
    // Variables counted without e and pi; the inner derivatives always use code 0.
    const bool baseVaries = b.CountVariables(true, true) > 0;
    const bool argumentVaries = u.CountVariables(true, true) > 0;
    const bool bothOrNeither = baseVaries == argumentVaries;
    MExpression db(0);
    MExpression du(0);
    if (variant == 0 && (baseVaries || bothOrNeither))
        db = Differentiated(b, letter, 0);
    if ((argumentVaries && !baseVaries && (variant == 0 || variant == 301 || variant == 304))
        || (variant == 0 && bothOrNeither))
        du = Differentiated(u, letter, 0);
    MExpression result = LogResult(b, u, baseVaries, argumentVaries, variant, std::move(db), std::move(du));
    Become(*this, result);
}

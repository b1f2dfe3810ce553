// MExpression: derivatives of powers, roots and logarithms, with their wrong variants.
#include "DerivativeHelpers.h"
#include "MExpression.h"

using namespace Derivative;

namespace {

MExpression LnOf(const MExpression& x)
{
    MExpression r;
    Ln(r, x);
    return r;
}

} // namespace

// ---------------------------------------------------------------- powers

void MExpression::DifferentiatePower(char letter, int variant)
{
    if (m_type != NodePower)
        return;
    if (m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1)) {
        Reset();
        return;
    }
    if (InRange(variant, 307, 399)) {
        MExpression leaf = RandomLeaf(-10, 10);
        Become(*this, leaf);
        return;
    }
    const MExpression f(*m_children.At(0));
    const MExpression g(*m_children.At(1));
    // f^g in the results is a copy of this node.
    const MExpression self(*this);
    const MExpression df = Differentiated(f, letter, IsPassOnCode(variant) ? variant : 0);
    const MExpression dg = Differentiated(g, letter, 0);
    const int code = InRange(variant, 301, 306) ? variant : 0;

    // g - 1 built as g + (-1); simplified alone unless a form asks for it as built.
    const MExpression builtLowered = g + MExpression(-1);
    const auto simplifiedLowered = [&builtLowered]() {
        MExpression p(builtLowered);
        p.SimplifyNode(nullptr);
        return p;
    };

    MExpression result;
    if (dg.IsEqual(MExpression::Zero)) {
        const MExpression lowered = code == 301 || code == 302 || code == 306 ? builtLowered : simplifiedLowered();
        switch (code) {
        case 301: result = SmartProduct(SmartProduct(g, SmartPower(f, g)), df); break;
        case 302: result = SmartProduct(SmartProduct(g, df), f); break;
        case 303: result = SmartProduct(SmartPower(f, lowered), df); break;
        case 304: result = SmartProduct(SmartProduct(lowered, SmartPower(f, lowered)), df); break;
        case 305: result = SmartProduct(g, SmartPower(f, lowered)); break;
        case 306: result = df; break;
        default:
            // (f^g)' = g f^(g-1) f'
            result = SmartProduct(SmartProduct(g, SmartPower(f, lowered)), df);
            break;
        }
    } else {
        const bool baseE = f.IsEqual(MExpression::E);
        switch (code) {
        case 301: result = baseE ? self : self * LnOf(f); break;
        case 302: result = dg; break;
        case 303: {
            const MExpression lowered = simplifiedLowered();
            result = baseE ? (f ^ lowered) * dg : (f ^ (lowered * LnOf(f))) * dg;
            break;
        }
        case 304: result = baseE ? (f ^ builtLowered) * g : (f ^ (builtLowered * LnOf(f))) * g; break;
        case 305:
        case 306: result = baseE ? self * dg : (self * LnOf(f)) * dg; break;
        default:
            if (df.IsEqual(MExpression::Zero)) {
                // (b^g)' = b^g ln b g'
                result = baseE ? self * dg : (self * LnOf(f)) * dg;
            } else if (df.IsEqual(MExpression::One)) {
                // (f^g)' = f^g (g' ln f + g f' / f)
                result = self * (dg * LnOf(f) + g / f);
            } else {
                result = self * (dg * LnOf(f) + (g * df) / f);
            }
            break;
        }
    }
    Become(*this, result);
}

// ---------------------------------------------------------------- roots

void MExpression::DifferentiateRoot(char letter, int variant)
{
    if (m_type != NodeRoot)
        return;
    if (m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1)) {
        Reset();
        return;
    }
    const MExpression& index = *m_children.At(0);
    const MExpression& radicand = *m_children.At(1);
    if (index.ContainsVariable(letter) || radicand.ContainsVariable(letter)
        || !(variant == 0 || InRange(variant, 306, 399))) {
        // root(n, b^m) is differentiated as b^(m/n).
        MExpression base(radicand);
        MExpression exponent;
        if (!base.SplitPower(exponent))
            exponent = MExpression(1);
        MExpression p = exponent / index;
        p.FlattenTree();
        MExpression power = base ^ p;
        power.FlattenTree();
        Become(*this, power);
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
    if (m_children.GetCount() != 2 || !m_children.At(0) || !m_children.At(1)) {
        Reset();
        return;
    }
    const MExpression b(*m_children.At(0));
    const MExpression u(*m_children.At(1));
    const bool baseVaries = b.CountVariables(true, true) > 0;
    const bool argumentVaries = u.CountVariables(true, true) > 0;
    const MExpression one(1);

    MExpression result;
    bool random = false;
    if (baseVaries && !argumentVaries) {
        if (variant == 0) {
            // (log_b u)' = -b' ln u / (b (ln b)^2) for a constant u
            const MExpression db = Differentiated(b, letter, 0);
            result = (Negated(db) * LnOf(u)) / (b * Squared(LnOf(b)));
        } else {
            random = true;
        }
    } else if (!baseVaries && argumentVaries) {
        const bool baseE = b.IsEqual(MExpression::E);
        switch (variant) {
        case 0: {
            // (log_b u)' = u' / (u ln b)
            const MExpression du = Differentiated(u, letter, 0);
            result = (baseE ? one / u : one / (u * LnOf(b))) * du;
            break;
        }
        case 301: {
            const MExpression du = Differentiated(u, letter, 0);
            result = baseE ? one / du : LnOf(b) / du;
            break;
        }
        case 302: result = u; break;
        case 303: result = baseE ? one / u : LnOf(b) / u; break;
        case 304: result = Differentiated(u, letter, 0); break;
        default: random = true; break;
        }
    } else if (variant == 0) {
        // (ln u / ln b)' = ((u' ln b)/u - (b' ln u)/b) / (ln b)^2
        const MExpression db = Differentiated(b, letter, 0);
        const MExpression du = Differentiated(u, letter, 0);
        result = ((du * LnOf(b)) / u - (db * LnOf(u)) / b) / Squared(LnOf(b));
    } else {
        random = true;
    }
    if (random)
        result = RandomLeaf(1, 10);
    Become(*this, result);
}

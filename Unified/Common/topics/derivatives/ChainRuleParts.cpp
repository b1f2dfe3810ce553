// ChainRuleParts: inner polynomials, layers, the table of functions, wrong-rule codes and answer forms.
#include "ChainRuleParts.h"

#include "RandomTerms.h"
#include "TermLists.h"

#include "RandomNumbers.h"

#include <cmath>

namespace chain_rule_parts {

// c·v^e (+ c0), the terms added by degree with the leading sign kept and like terms dropped.
MTwoCopies DrawOnce(const MInnerPolynomialShape& shape, const MExpression& variable, int bound)
{
    // Slot 0 holds the power term and slot 1 the constant, which is filled only for a shape of two
    // terms.
    MExpression terms[2];
    RandomPowerTerm(1, 1, shape.exponentLow, shape.exponentHigh, shape.coefficientLow, shape.coefficientHigh,
                    variable, &terms[0], nullptr);
    int count = 1;
    if (shape.terms > 1) {
        count = 2;
        for (int k = 0; k < bound; ++k) {
            RandomPowerTerm(6, 1, 0, 0, -shape.constantBound, shape.constantBound, variable, &terms[1], nullptr);
            if (!HaveSameDegrees(terms[0], terms[1], '0', '0'))
                break;
        }
    }
    MTwoCopies p;
    SumTermsByDegree(terms, &p.display, &count, shape.positiveLeading ? 1 : 0, 0, 0);
    // Copied before the split below, so that the split changes the working copy alone and the
    // question keeps the plain form.
    p.working = p.display;
    if (shape.splitWorkingCopy)
        p.working.Simplify(MSimplifyMode::NegativeExponentsSplit);
    return p;
}

// Factors a copy and compares hashes, leaving p unchanged. For example 2x + 4 has the common
// factor 2 and is turned down, while 3x + 2 stays as it is and passes.
bool IsOwnFactoredForm(const MExpression& p)
{
    MExpression factored(p);
    factored.Simplify(MSimplifyMode::Factored);
    return factored.HashCode() == p.HashCode();
}

// The degree test is the widest of the three: 3x^2 + 1 clashes with 5x^2 - 2 although neither is a
// multiple of the other.
bool ClashesWith(const MExpression& q, const MExpression& p)
{
    return q.IsEqual(p) || q.IsEqual(-p) || q.Degree(false, false) == p.Degree(false, false);
}

} // namespace chain_rule_parts

bool DrawInnerPolynomial(const MInnerPolynomialShape& shape, const MExpression& variable, int bound, MTwoCopies& out,
                         const MTwoCopies* avoid)
{
    using namespace chain_rule_parts;
    // Each pass replaces out as a whole. The tests read the working copy, since that is the one
    // differentiated. The same bound also limits the redraws of the constant inside DrawOnce.
    for (int k = 0; k < bound; ++k) {
        out = DrawOnce(shape, variable, bound);
        if (!out.working.IsValid() || !IsOwnFactoredForm(out.working))
            continue;
        if (avoid && ClashesWith(out.working, avoid->working))
            continue;
        return true;
    }
    return false;
}

int RootIndexOf(int number)
{
    return number >= 3 && number <= 6 ? number : 2;
}

void ApplyLayer(const MOuterLayer& layer, MTwoCopies& f)
{
    MExpression base(layer.base);
    WrapInOuterFunction(layer.kind, layer.number, layer.number, &f.display, &base);
    // With number 3 around x + 1, the display copy gets the cube root sign and the working copy
    // gets (x + 1)^(1/3).
    if (layer.kind == 5) {
        // The power 1/k of the index k shown: kind 4 gives 1/k for k from 2 to 6.
        const int index = RootIndexOf(layer.number);
        WrapInOuterFunction(4, index, index, &f.working, nullptr);
    } else {
        WrapInOuterFunction(layer.kind, layer.number, layer.number, &f.working, &base);
    }
}

bool DrawOtherNumber(int low, int high, int taken, int bound, int& number)
{
    for (int k = 0; k < bound; ++k) {
        number = RandomInt(low, high);
        if (number != taken)
            return true;
    }
    // The fallback is still usable when the range has two values or more: from 2 to 5 it gives 5
    // if 2 was taken, and 2 otherwise. The caller learns from false that the draws ran out.
    number = low != taken ? low : high;
    return false;
}

MChainFunction AssembleChainFunction(bool twice, MAdditionalRule rule, const MOuterLayer& o1, const MOuterLayer& o2,
                                     const MTwoCopies& p, const MTwoCopies& q, int shift)
{
    MChainFunction out;
    // O1 is wrapped around a copy, because the O1(Q / P) case below needs the bare q.
    MTwoCopies inner = q;
    ApplyLayer(o1, inner);
    // Joins both copies in the same order, so that the function shown and the function
    // differentiated stay the same one.
    auto combine = [&](const MTwoCopies& a, const MTwoCopies& b, bool product) {
        out.f.display = product ? a.display * b.display : a.display / b.display;
        out.f.working = product ? a.working * b.working : a.working / b.working;
    };
    if (!twice) {
        switch (rule) {
        case MAdditionalRule::None:
            out.f = inner;
            break;
        case MAdditionalRule::Product:
            out.startCode = 201;
            if (PercentChance(50))
                combine(inner, p, true);
            else
                combine(p, inner, true);
            break;
        case MAdditionalRule::Quotient:
            out.startCode = 101;
            // The second draw is made only in the remaining 67 %, so the three forms come up at 33
            // %, 33.5 % and 33.5 %.
            if (PercentChance(33)) {
                combine(p, inner, false);
            } else if (PercentChance(50)) {
                combine(inner, p, false);
            } else {
                // Here the outermost step is the layer and not the quotient, so the wrong choices
                // start with the chain rule's codes. The wrapped inner is left aside and the
                // quotient is built from the bare polynomials.
                out.startCode = 301;
                out.quotientInside = true;
                out.f.display = q.display / p.display;
                out.f.working = q.working / p.working;
                ApplyLayer(o1, out.f);
            }
            break;
        }
        return out;
    }
    if (rule == MAdditionalRule::None) {
        out.f = inner;
        // The shift goes in before O2 is applied, and into both copies, so it ends up inside the
        // outer layer.
        if (shift != 0) {
            out.f.display = out.f.display + MExpression(shift);
            out.f.working = out.f.working + MExpression(shift);
        }
        ApplyLayer(o2, out.f);
        return out;
    }
    MTwoCopies outer = p;
    ApplyLayer(o2, outer);
    const bool product = rule == MAdditionalRule::Product;
    out.startCode = product ? 201 : 101;
    combine(outer, inner, product);
    return out;
}

bool HasRealStretch(const MExpression& f, char letter)
{
    // Points of a 0.01 grid whose two neighbours on each side have values too.
    constexpr int kSteps = 300;
    constexpr int kLeastInterior = 8;
    auto real = [&](int k) {
        double y = 0;
        return f.Evaluate(y, letter, k / 100.0) && std::isfinite(y);
    };
    int interior = 0;
    int run = 0;  // real points in a row, ending at k + 2
    // A run of five real points ending at k makes k - 2 an interior point; the loop goes two steps
    // past each end so that -3 and 3 can count too. Real values at k = 10 to 21 give the interior
    // points 12 to 19, which are the eight needed. The count is not reset at a gap, so separate
    // stretches add up.
    for (int k = -kSteps - 2; k <= kSteps + 2 && interior < kLeastInterior; ++k) {
        run = real(k) ? run + 1 : 0;
        interior += run >= 5 && k - 2 >= -kSteps && k - 2 <= kSteps;
    }
    return interior >= kLeastInterior;
}

bool FormsAgree(const MExpression& f, const MExpression& d, const MExpression& s, char letter)
{
    // The angle option is set on copies, as the caller's forms are const and keep their own
    // setting.
    MExpression a(d), b(s);
    a.SetDisplayOption(AngleRadians);
    b.SetDisplayOption(AngleRadians);
    int compared = 0;
    // The samples run from -2.9669 to 2.9731 in steps of 0.09. The offset of 0.0031 keeps them off
    // whole numbers, where a quotient or a root often has its edge.
    for (int k = -297; k <= 297; k += 9) {
        const double x = k / 100.0 + 0.0031;
        double y = 0, u = 0, v = 0;
        if (!f.Evaluate(y, letter, x) || !std::isfinite(y) || !a.Evaluate(u, letter, x) || !std::isfinite(u))
            continue;
        // The simplified form must not lose values the derivative has.
        if (!b.Evaluate(v, letter, x) || !std::isfinite(v))
            return false;
        // The tolerance is relative for large values and absolute for small ones: at 1000 a
        // difference of 0.0001 passes, at 0.5 only 0.0000001.
        if (std::fabs(u - v) > 1e-7 * std::fmax(1.0, std::fmax(std::fabs(u), std::fabs(v))))
            return false;
        ++compared;
    }
    return true;
}

int ChainRuleWrongCode(int counter)
{
    static const int kFirstSix[6] = {305, 306, 303, 304, 301, 302};
    // The table only reorders the six codes, so none is lost or tried twice: 301 becomes 305, 303
    // stays, and 307 passes through.
    return counter >= 301 && counter <= 306 ? kFirstSix[counter - 301] : counter;
}

bool DerivativeForms(const MExpression& f, char letter, int code, MSimplifiedEnd end, MExpression& d,
                     MExpression& s)
{
    d = f;
    // Differentiate reports failure as 0. On this return s has not been written and still holds
    // what the caller passed in.
    if (d.Differentiate(letter, code) == 0 || !d.IsValid())
        return false;
    // Taken before the sign clean-up of d, so both forms start from the same raw derivative.
    s = d;
    s.Simplify(MSimplifyMode::UntilStable);
    if (end == MSimplifiedEnd::FractionalPowers) {
        s.RootsToPowersInTree(MSimplifyMode::Standard, nullptr, false);
    } else {
        // Products are multiplied out while roots are still powers; the change to radicals comes
        // last.
        s.ExpandProducts(MSimplifyMode::Standard);
        if (end == MSimplifiedEnd::ExpandedWithRadicals)
            s.PowersToRoots();
    }
    d.Simplify(MSimplifyMode::Signs);
    return d.IsValid() && s.IsValid();
}

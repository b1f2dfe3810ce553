// RandomTerms: coefficients, exponents, power terms and outer functions of a kind.
#include "RandomTerms.h"

#include "RandomLettersAndNumbers.h"
#include "RedrawLimit.h"
#include "TermLists.h"

#include "ExpressionValues.h"
#include "MExpression.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Draws random coefficients and exponents of a numbered kind and builds power terms, lists of
// terms and wrapped expressions from them. RandomPowerTerm draws the exponents first, then the
// coefficient, and joins them in the form its exponent kind calls for; WrapInOuterFunction takes
// its powers and root indices from the same exponent draw. Draws that must meet a condition stop
// after RedrawLimit tries, call WarnRedrawLimit and fall back on a fixed value, so bounds that
// admit nothing still come to an end.
MExpression Quotient(int numerator, int denominator)
{
    return MExpression(numerator) / MExpression(denominator);
}

// A proper fraction a/b with b in [h + 1, high] and a in [1, h], h = high / 2, coprime; high 2 gives
// 1/2 and high 3 gives 1/2 or 1/3. False (with 1/2) when the bounds admit none.
bool ProperCoprimePair(int high, int& a, int& b, const char* builder)
{
    a = 1;
    b = 2;
    if (high == 2)
        return true;
    if (high == 3) {
        b = PercentChance(50) ? 2 : 3;
        return true;
    }
    if (high < 2) {
        WarnRedrawLimit(builder);
        return false;
    }
    // With a at most h and b at least h + 1 the fraction stays below 1, so only a common factor
    // calls for another try. With high 5, h is 2: 2/4 is drawn again, 2/5 stands.
    const int h = high / 2;
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        b = RandomInt(h + 1, high, true);
        a = RandomInt(1, h, true);
        if (!TermsShareFactor(MExpression(a), MExpression(b)))
            return true;
    }
    WarnRedrawLimit(builder);
    a = 1;
    b = 2;
    return false;
}

MExpression LetterTimesInteger(int low, int high, int mode)
{
    return Simplified(MExpression(RandomInt(low, high, true)) * RandomVariableExpression("abc"),
                      static_cast<MSimplifyMode>(mode));
}

MExpression RandomFractionCoefficient(int low, int high)
{
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        const int n = RandomInt(low, high, true);
        const int d = RandomInt(low, high, true);
        if (d == 0)
            continue;
        // The integer test looks at the simplified quotient, so 6/3 counts as 2 and is drawn
        // again, while 4/6 passes.
        MExpression q = Simplified(Quotient(n, d), MSimplifyMode::Shortest);
        // With a high bound of 1 no non-integer fraction may exist: the first draw stands.
        if (high == 1 || !q.IsInteger())
            return q;
    }
    WarnRedrawLimit("RandomCoefficientOfKind");
    return Simplified(Quotient(1, 2), MSimplifyMode::Shortest);
}

MExpression RandomSquareRootCoefficient(int high)
{
    int n = 2;
    for (int tries = 0;; ++tries) {
        if (tries >= RedrawLimit) {
            WarnRedrawLimit("RandomCoefficientOfKind");
            n = 2;
            break;
        }
        n = RandomInt(1, high);
        // A square factor could be taken out of the root, so 12, which holds 4, is refused and 6
        // passes. With high 1 nothing passes and the limit settles on 2.
        if (n != 1 && LargestSquareFactor(n) == 1)
            break;
    }
    MExpression root;
    Root(root, MExpression(2), MExpression(n));
    return root;
}

MExpression RandomSmallFraction(int low, int high)
{
    // Equal bounds act as a selector, not as a range: 3 to 6 give 1/high, 7 gives 2/3 and other
    // values give 1/2.
    if (low == high) {
        switch (high) {
        case 3: return Quotient(1, 3);
        case 4: return Quotient(1, 4);
        case 5: return Quotient(1, 5);
        case 6: return Quotient(1, 6);
        case 7: return Quotient(2, 3);
        default: return Quotient(1, 2);
        }
    }
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        const int n = RandomInt(low, high, true);
        // The denominator starts one above low, but the numerator may still be the larger: bounds
        // 1 and 5 allow 5/2 as well as 2/5.
        const int d = RandomInt(low + 1, high, true);
        if (d != 0 && !TermsShareFactor(MExpression(n), MExpression(d)))
            return Quotient(n, d);
    }
    WarnRedrawLimit("RandomExponentOfKind");
    return Quotient(1, 2);
}

void RandomRadical(int low, int high, int& m, int& n)
{
    m = 1;
    n = 2;
    if (low == high) {
        if (high >= 3 && high <= 6)
            n = high;
        return;
    }
    // low plays no part here, and the returned flag can be ignored because a failed draw leaves 1
    // and 2, a plain square root.
    ProperCoprimePair(high, m, n, "RandomExponentOfKind");
}

MExpression FractionAboveOne(int high)
{
    int a = 1;
    int b = 2;
    bool found = false;
    for (int tries = 0; tries < RedrawLimit && !found; ++tries) {
        a = RandomInt(1, high, true);
        b = RandomInt(2, high, true);
        // Coprime with b at least 2 means that a/b, and so the sum, is no integer. a may exceed b:
        // 3/4 gives 7/4, 5/2 gives 7/2.
        found = !TermsShareFactor(MExpression(a), MExpression(b));
    }
    if (!found) {
        WarnRedrawLimit("RandomExponentOfKind");
        a = 1;
        b = 2;
    }
    return Simplified(MExpression(1) + Quotient(a, b), MSimplifyMode::Standard);
}

MExpression FractionBetweenOneAndTwo(int high)
{
    int a = 1;
    int b = 2;
    ProperCoprimePair(high, a, b, "RandomExponentOfKind");
    return Simplified(MExpression(1) + Quotient(a, b), MSimplifyMode::Standard);
}

// The leaf test of exponent kind 1: both factors plain terms are multiplied out fully.
void TidyProductOfLeaves(MExpression& out, const MExpression& c, const MExpression& p)
{
    out = c * p;
    out.Simplify(c.GetNodeType() == NodeTerm && p.GetNodeType() == NodeTerm ? MSimplifyMode::Standard : MSimplifyMode::ArrangeFactors);
}

} // namespace

void RandomCoefficientOfKind(int kind, int low, int high, MExpression* out)
{
    switch (kind) {
    case 1:
        // A range with 0 inside takes half its draws from the positive part alone; with -5 to 5
        // about three results in four are positive.
        if (low < 0 && 0 < high && PercentChance(50))
            *out = MExpression(RandomInt(1, high, true));
        else
            *out = MExpression(RandomInt(low, high, true));
        break;
    case 2:
        *out = RandomFractionCoefficient(low, high);
        break;
    case 3:
        *out = RandomNumberExpression(RandomNumberDecimal, low, high, true, 0, 0, 2);
        break;
    case 4:
        *out = RandomSquareRootCoefficient(high);
        break;
    case 5:
        *out = LetterTimesInteger(low, high, 600);
        break;
    default:
        *out = MExpression(RandomInt(low, high, true));
        break;
    }
}

void RandomExponentOfKind(int kind, int low, int high, MExpression* exponent, MExpression* rootIndex)
{
    switch (kind) {
    case 1:
    case 3:
        *exponent = MExpression(RandomInt(low, high));
        break;
    case 2: {
        // Bounds 2 to 4 give exponents from -4 to -2. Negating INT_MIN would overflow an int, so
        // INT_MAX takes its place.
        const int n = RandomInt(low, high);
        *exponent = MExpression(n == INT_MIN ? INT_MAX : -n);
        break;
    }
    case 4:
        *exponent = RandomSmallFraction(low, high);
        break;
    case 5: {
        int m = 1, n = 2;
        RandomRadical(low, high, m, n);
        *exponent = MExpression(m);
        if (rootIndex)
            *rootIndex = MExpression(n);
        break;
    }
    case 6:
        *exponent = MExpression(0);
        break;
    case 7:
        *exponent = LetterTimesInteger(low, high, 604);
        break;
    case 8:
        *exponent = FractionAboveOne(high);
        break;
    case 9:
        *exponent = FractionBetweenOneAndTwo(high);
        break;
    default:
        break;
    }
}

void RandomPowerTerm(int exponentKind, int coefficientKind, int exponentLow, int exponentHigh, int coefficientLow,
                     int coefficientHigh, MExpression base, MExpression* out, MExpression* secondBase)
{
    MExpression e(0), e2(0), rootIndex(2), c;
    RandomExponentOfKind(exponentKind, exponentLow, exponentHigh, &e, &rootIndex);
    // For kind 5 this second draw overwrites rootIndex, so both bases end up under one index.
    if (secondBase)
        RandomExponentOfKind(exponentKind, exponentLow, exponentHigh, &e2, &rootIndex);
    RandomCoefficientOfKind(coefficientKind, coefficientLow, coefficientHigh, &c);

    const bool two = secondBase != nullptr;
    // The powers of both bases, (B^E)(B2^E2), or B^E alone.
    const MExpression powers = two ? (base ^ e) * (*secondBase ^ e2) : (base ^ e);
    // The term is built in a local and moved to *out last, so *secondBase is still intact when
    // read, even if out points to the same object.
    MExpression result;
    switch (exponentKind) {
    case 1:
        TidyProductOfLeaves(result, c, Simplified(powers, MSimplifyMode::Standard));
        break;
    case 2:
    case 4:
        result = Simplified(c * powers, MSimplifyMode::ArrangeFactors);
        break;
    case 3:
        result = Simplified(c / powers, MSimplifyMode::Standard);
        break;
    case 5:
        // With two bases the radicand is their plain product and the drawn powers do not enter it.
        // With one base the power goes under the root, except that a power of 1 is left off to
        // keep base^1 out of the radicand.
        if (two) {
            Root(result, rootIndex, Simplified(base * *secondBase, MSimplifyMode::Standard));
            result = c * result;
        } else {
            MExpression root;
            Root(root, rootIndex, e.IsEqual(MExpression(1)) ? base : (base ^ e));
            result = Simplified(c * root, MSimplifyMode::ArrangeFactors);
        }
        break;
    case 6:
        result = c;
        break;
    default:
        result = two ? (c * (base ^ e)) * (*secondBase ^ e2) : c * (base ^ e);
        result.Simplify(MSimplifyMode::ArrangeFactors);
        break;
    }
    *out = std::move(result);
}

int DrawnTermCount(int choice)
{
    return choice == 3 ? RandomInt(1, 3) : std::clamp(choice + 1, 1, 3);
}

int DrawTermsOfDistinctDegrees(MExpression* terms, int wanted, int attempts,
                               const std::function<bool(int slot, MExpression& term)>& draw)
{
    int kept = 0;
    for (int attempt = 0; kept < wanted && attempt < attempts; ++attempt) {
        if (!draw(kept, terms[kept]))
            break;
        // The candidate already sits in the next free slot. A repeated degree leaves kept
        // unchanged, so the next attempt overwrites it; entries from the returned count on are
        // therefore not results. The first term has nothing to be compared with, and a fourth
        // would not be compared at all.
        const bool repeats = (kept == 1 && HaveSameDegrees(terms[1], terms[0], '0', '0'))
                             || (kept == 2 && AnyTwoOfThreeHaveSameDegrees(terms[2], terms[1], terms[0], '0', '0'));
        if (!repeats)
            ++kept;
    }
    return kept;
}

void WrapInOuterFunction(int kind, int low, int high, MExpression* inner, MExpression* base)
{
    // These bounds allow only the exponent 1, which the loop below refuses; without this return
    // the fallback would square the expression.
    if (kind == 1 && low == 1 && high == 1)
        return;
    MExpression exponent(0), rootIndex(2);
    if (kind == 1 || kind == 2 || kind == 4) {
        bool found = false;
        for (int tries = 0; tries < RedrawLimit && !found; ++tries) {
            RandomExponentOfKind(kind, low, high, &exponent, &rootIndex);
            found = !exponent.IsEqual(MExpression(1));
        }
        if (!found) {
            WarnRedrawLimit("WrapInOuterFunction");
            exponent = kind == 1 ? MExpression(2) : kind == 2 ? MExpression(-2) : Quotient(1, 2);
        }
    } else if (kind == 5) {
        // Only the index matters for kind 5: the power drawn with it is dropped, and the result is
        // the n-th root of the inner expression.
        RandomExponentOfKind(5, low, high, &exponent, &rootIndex);
    }

    // Copies first: the base may be the inner expression itself.
    const MExpression old(*inner);
    const MExpression b = base ? *base : MExpression(2);
    // Writing through r changes *inner, and *base too when both are one object, so the cases read
    // only old and b.
    MExpression& r = *inner;
    switch (kind) {
    case 1:
    case 2:
    case 4: r = old ^ exponent; break;
    case 3: r = MExpression(1) / old; break;
    case 5: Root(r, rootIndex, old); break;
    case 6: Sin(r, old); break;
    case 7: Cos(r, old); break;
    case 8: Tan(r, old); break;
    case 9: Csc(r, old); break;
    case 10: Sec(r, old); break;
    case 11: Cot(r, old); break;
    case 12: Ln(r, old); break;
    case 13: r = MExpression("e") ^ old; break;
    case 14: Log(r, b, old); break;
    case 15: r = b ^ old; break;
    case 16: ArcSin(r, old); break;
    case 17: ArcCos(r, old); break;
    case 18: ArcTan(r, old); break;
    case 19: ArcCsc(r, old); break;
    case 20: ArcSec(r, old); break;
    case 21: ArcCot(r, old); break;
    default: r = old ^ MExpression(0); break;
    }
}

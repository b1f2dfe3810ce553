// Cubic factoring: integer-polynomial sign normalisation and the linear-times-quadratic split of cubics.
#include "CubicFactoring.h"

#include "MIntegerPolynomial.h"
#include "MNumber.h"

#include "CPtrList.h"

#include <memory>
#include <vector>

namespace {

bool IsIntegerNumber(const MNumber& n)
{
    return n.GetKind() == NumberInteger;
}

int Magnitude(const MNumber& n)
{
    const int v = n.ToInt();
    return v < 0 ? (v == INT32_MIN ? INT32_MAX : -v) : v;
}

// The next divisor of |p| above d, or 0 when d is already |p|.
int NextDivisor(int d, int p)
{
    for (int64_t k = int64_t(d) + 1; k <= p; ++k) {
        if (p % k == 0)
            return int(k);
    }
    return 0;
}

// Walks the factor pairs (a, b) of the integer product a b: positive divisors for a, then their negatives,
// then times i, then times -i; false after the last pair or for non-integers, leaving both unchanged.
bool AdvanceFactorPair(MNumber& a, MNumber& b)
{
    if (!IsIntegerNumber(a) || !IsIntegerNumber(b))
        return false;
    const MNumber product = a * b;
    const int p = Magnitude(product);
    if (p == 0 || !IsIntegerNumber(product))
        return false;
    const int value = a.ToInt();
    if (!a.IsReal() && value == -p)
        return false;
    int unitClass = a.IsReal() ? (value > 0 ? 1 : 2) : (value > 0 ? 3 : 4);
    int magnitude = Magnitude(a);
    if (magnitude == p) {
        magnitude = 1;
        ++unitClass;
    } else {
        magnitude = NextDivisor(magnitude, p);
        if (magnitude == 0)
            return false;
    }
    MNumber next((unitClass == 2 || unitClass == 4) ? -magnitude : magnitude, unitClass >= 3 ? 1 : 0);
    b = product / next;
    a = next;
    return true;
}

} // namespace

void NormalizeFactorSigns(CPtrList& factors, bool ascending)
{
    std::vector<MIntegerPolynomial*> negative;
    for (POSITION pos = factors.GetHeadPosition(); pos;) {
        MIntegerPolynomial* factor = static_cast<MIntegerPolynomial*>(factors.GetNext(pos));
        if (factor && (ascending ? factor->IsConstantNegative() : factor->IsLeadingNegative()))
            negative.push_back(factor);
    }
    // An even number of sign changes leaves the product as it was.
    if (negative.size() % 2 != 0)
        return;
    for (MIntegerPolynomial* factor : negative)
        factor->Negate();
}

bool FactorIntegerCubic(const MNumber& a, const MNumber& b, const MNumber& c, const MNumber& d, MNumber& p,
                        MNumber& q, MNumber& r, MNumber& s, MNumber& t)
{
    if (!IsIntegerNumber(a) || !IsIntegerNumber(b) || !IsIntegerNumber(c) || !IsIntegerNumber(d))
        return FactorCubicCoefficients(a, b, c, d, p, q, r, s, t);

    MIntegerPolynomial cubic(a.ToInt(), b.ToInt(), c.ToInt(), d.ToInt());
    CPtrList factors;
    const bool hasContent = cubic.ExtractCommonFactor(factors);
    cubic.FindLinearFactors(factors);
    std::vector<std::unique_ptr<MIntegerPolynomial>> owned;
    for (POSITION pos = factors.GetHeadPosition(); pos;)
        owned.emplace_back(static_cast<MIntegerPolynomial*>(factors.GetNext(pos)));
    const size_t linearCount = owned.size() - (hasContent ? 1 : 0);

    if (hasContent && owned.front()->GetDegree() > 0) {
        // The content is g x^k (d = 0): the cubic is g x^k times what the content split left.
        const MIntegerPolynomial& content = *owned.front();
        const int k = content.GetDegree();
        const int g = content.Coefficient(unsigned(k));
        MIntegerPolynomial rest(a.ToInt() / g, b.ToInt() / g, c.ToInt() / g, d.ToInt() / g);
        MIntegerPolynomial shifted(4 - k);
        for (int i = 0; i <= 3 - k; ++i)
            shifted.SetCoefficient(unsigned(i), rest.Coefficient(unsigned(i + k)));
        if (k == 2) {
            // (rest1 t + rest0)(g t^2)
            p = MNumber(shifted.Coefficient(1), 0);
            q = MNumber(shifted.Coefficient(0), 0);
            r = MNumber(g, 0);
            s = MNumber(0, 0);
            t = MNumber(0, 0);
            return true;
        }
        // k = 1: (g t)(rest2 t^2 + rest1 t + rest0); k = 3: (g t)(rest0 t^2).
        p = MNumber(g, 0);
        q = MNumber(0, 0);
        r = MNumber(k == 1 ? shifted.Coefficient(2) : shifted.Coefficient(0), 0);
        s = MNumber(k == 1 ? shifted.Coefficient(1) : 0, 0);
        t = MNumber(k == 1 ? shifted.Coefficient(0) : 0, 0);
        return true;
    }

    if (linearCount != 1)
        return false;
    const MIntegerPolynomial& linear = *owned.back();
    const int scale = hasContent ? owned.front()->Coefficient(0) : 1;
    p = MNumber(linear.Coefficient(1) * scale, 0);
    q = MNumber(linear.Coefficient(0) * scale, 0);
    r = MNumber(cubic.Coefficient(2), 0);
    s = MNumber(cubic.Coefficient(1), 0);
    t = MNumber(cubic.Coefficient(0), 0);
    return true;
}

bool FactorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& o1, MNumber& o2, MNumber& o3,
                             MNumber& o4, MNumber& o5)
{
    if (IsIntegerNumber(a) && IsIntegerNumber(b) && IsIntegerNumber(c) && IsIntegerNumber(d))
        return FactorIntegerCubic(a, b, c, d, o1, o2, o3, o4, o5);
    if (a.IsZero() || d.IsZero())
        return false;
    MNumber lead3(1, 0);
    MNumber lead1 = a;
    do {
        MNumber last2(1, 0);
        MNumber last5 = d;
        do {
            MNumber numerator;
            if (SubtractNumbers(b, last2 * lead3, numerator)) {
                const MNumber middle = numerator / lead1;
                MNumber linearTerm;
                if (AddNumbers(lead1 * last5, last2 * middle, linearTerm) && linearTerm == c) {
                    o1 = lead1;
                    o2 = last2;
                    o3 = lead3;
                    o4 = middle;
                    o5 = last5;
                    return true;
                }
            }
        } while (AdvanceFactorPair(last2, last5));
    } while (AdvanceFactorPair(lead3, lead1));
    return false;
}

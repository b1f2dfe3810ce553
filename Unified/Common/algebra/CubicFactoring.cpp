// Cubic factoring: integer-polynomial sign normalisation and the linear-times-quadratic split of cubics.
#include "CubicFactoring.h"

#include "ExactIntegers.h"
#include "FactorPairs.h"
#include "MIntegerPolynomial.h"
#include "MNumber.h"

#include "CPtrList.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The integer polynomial holds real coefficients only: an imaginary integer would lose its i there.
bool IsRealInteger(const MNumber& n)
{
    return n.GetKind() == NumberInteger && n.IsReal();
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
    if (!IsRealInteger(a) || !IsRealInteger(b) || !IsRealInteger(c) || !IsRealInteger(d))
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
    if (IsRealInteger(a) && IsRealInteger(b) && IsRealInteger(c) && IsRealInteger(d))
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
        } while (NextFactorPair(last2, last5));
    } while (NextFactorPair(lead3, lead1));
    return false;
}

bool FactorIntegerQuadratic(const MNumber& a, const MNumber& b, const MNumber& c, MNumber& o1, MNumber& o2,
                            MNumber& o3, MNumber& o4)
{
    if (!IsRealInteger(a) || !IsRealInteger(b) || !IsRealInteger(c))
        return false;
    MIntegerPolynomial quadratic(a.ToInt(), b.ToInt(), c.ToInt());
    if (quadratic.GetDegree() != 2)
        return false;
    CPtrList factors;
    const bool hasContent = quadratic.ExtractCommonFactor(factors);
    quadratic.FindLinearFactors(factors);
    std::vector<std::unique_ptr<MIntegerPolynomial>> owned;
    for (POSITION pos = factors.GetHeadPosition(); pos;)
        owned.emplace_back(static_cast<MIntegerPolynomial*>(factors.GetNext(pos)));
    factors.RemoveAll();
    if (owned.size() != (hasContent ? 2u : 1u) || quadratic.GetDegree() != 1)
        return false;
    const MIntegerPolynomial& linear = *owned.back();
    int64_t scale = 1;
    if (hasContent) {
        // A content x^j would mean C = 0: that is no product of two linear factors of this shape.
        if (owned.front()->GetDegree() != 0)
            return false;
        scale = owned.front()->Coefficient(0);
    }
    // g times a divisor of A / g (or of C / g) divides A (or C): the products stay within int32.
    const int64_t p = scale * linear.Coefficient(1);
    const int64_t q = scale * linear.Coefficient(0);
    if (!FitsInt32(p) || !FitsInt32(q))
        return false;
    o1 = MNumber(int(p), 0);
    o2 = MNumber(int(q), 0);
    o3 = MNumber(quadratic.Coefficient(1), 0);
    o4 = MNumber(quadratic.Coefficient(0), 0);
    return true;
}

bool FactorQuadraticCoefficients(MNumber a, MNumber b, MNumber c, MNumber& o1, MNumber& o2, MNumber& o3,
                                 MNumber& o4)
{
    if (IsRealInteger(a) && IsRealInteger(b) && IsRealInteger(c))
        return FactorIntegerQuadratic(a, b, c, o1, o2, o3, o4);
    if (a.IsZero() || c.IsZero())
        return false;
    // Real factors multiply to real numbers only: an imaginary A or C has no accepted split, and walking
    // its pairs would only cost time.
    if (a.IsImaginary() || c.IsImaginary())
        return false;
    // Integer A and C walk integer pairs only, whose cross sums are real integers: a B that is not one has
    // no split.
    if (IsRealInteger(a) && IsRealInteger(c)
        && (b.IsImaginary() || std::fabs(b.GetValue() - std::round(b.GetValue())) > 1e-13))
        return false;
    MNumber lead3(1, 0);
    MNumber lead1 = a;
    do {
        MNumber last2(1, 0);
        MNumber last4 = c;
        do {
            MNumber middle;
            if (AddNumbers(lead1 * last4, last2 * lead3, middle) && middle == b && lead1.IsReal()
                && last2.IsReal() && lead3.IsReal() && last4.IsReal()) {
                o1 = lead1;
                o2 = last2;
                o3 = lead3;
                o4 = last4;
                return true;
            }
        } while (NextFactorPair(last2, last4));
    } while (NextFactorPair(lead3, lead1));
    return false;
}

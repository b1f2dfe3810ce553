// MTerm: powers, roots, rationalizing factors, extracted powers, derivatives, substitution and values.
#include "MTerm.h"

#include "ClampToInt32.h"
#include "InlineHints.h"
#include "MExpression.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"
#include "SimplifierServices.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The first tolerance compares values and exponent ratios; the second, looser one decides whether
// a quotient of two logarithms counts as an integer.
const double PowerZeroTolerance = 1e-13;
const double PowerIntegerTolerance = 1e-11;

// Floor division and the remainder that goes with it: e = n f + r with 0 <= r < n (n > 0).
void FloorDivide(int64_t e, int64_t n, int64_t& f, int64_t& r)
{
    // C++ division truncates towards zero, so a negative e needs the correction below: -7 by 3
    // first gives -2 and -1, then -3 and 2, and 3 * -3 + 2 is -7 again.
    f = e / n;
    r = e % n;
    if (r < 0) {
        r += n;
        --f;
    }
}

// One variable entry (subscript kept) to the exponent, as a leaf.
MExpression VariableLeaf(const MVariableEntry& entry, int64_t exponent)
{
    MVariableEntry copy(entry);
    // Exponents are computed in 64 bits by the callers and stored in 32, so one out of range is
    // held at the limit instead of wrapping.
    copy.SetExponent(ClampToInt32(exponent));
    MTerm term(copy);
    term.Normalize(MSimplifyMode::Shortest);
    return MExpression(term);
}

// value * factor in 64 bits; false when the product leaves int32.
bool MultiplyChecked(int64_t& value, int64_t factor)
{
    // The caller keeps both factors within 32 bits in magnitude, so the 64-bit product cannot
    // overflow. The value is overwritten even when the result is false and must then be discarded.
    value *= factor;
    return value <= std::numeric_limits<int32_t>::max() && value >= std::numeric_limits<int32_t>::min();
}

} // namespace

// ---------------------------------------------------------------- powers

void MTerm::Power(MExpression& out, const MExpression& p) const
{
    // The power is built in a local and moved to out at the end, so out may be the same object as
    // p.
    MExpression result(1);
    MNumber coefficient = m_coefficient;
    // The imaginary flag is split off so that i gets a power of its own: 3i x^2 to the p becomes
    // 3^p * i^p * x^(2p). A real factor of 1 is left out.
    coefficient.MakeReal();
    if (!coefficient.EqualsInteger(1))
        result = MExpression(coefficient) ^ p;
    if (IsImaginary())
        result = result * (MExpression::I ^ p);
    for (int i = 0; i < m_variables.GetCount(); ++i) {
        const MVariableEntry entry = m_variables.GetEntry(i);
        result *= VariableLeaf(entry, 1) ^ (MExpression(entry.GetExponent()) * p);
    }
    out = std::move(result);
}

// ---------------------------------------------------------------- roots

void MTerm::SplitRoot(int n, MExpression& outside, MExpression& inside, const MSimplifyOptions* options) const
{
    if (n < 1) {
        // No root of index 0 or below: everything stays inside.
        outside = MExpression(1);
        inside = MExpression(*this);
        return;
    }
    std::optional<MTerm> normal;
    // The normal form may live in the local above, which therefore has to outlast t. The term
    // itself is not changed.
    const MTerm& t = NormalForm(normal);
    MNumber c = t.m_coefficient;
    c.MakeReal();
    // The sign is taken off before the number is split and put back below, where its place depends
    // on n and on the variables.
    const bool negative = c.IsNegative();
    if (negative)
        c.Negate();
    MNumber a;
    MNumber b;
    c.SplitRoot(n, a, b);
    // a goes outside and b inside, so an imaginary coefficient keeps its i under the root.
    if (t.m_coefficient.IsImaginary())
        b.MakeImaginary();
    MExpression out{MTerm(a)};
    MExpression in{MTerm(b)};
    // i comes out of a square root only when the radicand's sign is the coefficient's: with a variable
    // left inside, sqrt(-4x) = 2i sqrt(x) would be wrong wherever x < 0.
    bool variableStaysInside = false;
    // The sign can be placed only once all remainders are known, so this first pass just looks for
    // a variable with r > 0; the second one moves the factors.
    for (int i = 0; i < t.m_variables.GetCount(); ++i) {
        int64_t f = 0;
        int64_t r = 0;
        FloorDivide(t.m_variables.GetEntry(i).GetExponent(), n, f, r);
        variableStaysInside = variableStaysInside || r > 0;
    }
    if (negative) {
        // For n = 2 the sign leaves as i, sqrt(-4) = 2i, unless a variable stays inside. Other
        // even roots keep -1 inside, and odd roots move it out, as in the cube root of -8 being
        // -2.
        if (n == 2 && variableStaysInside)
            in *= MExpression::MinusOne;
        else if (n == 2)
            out *= MExpression::I;
        else if (n % 2 == 0)
            in *= MExpression::MinusOne;
        else
            out *= MExpression::MinusOne;
    }
    // Without options the absolute values are written.
    const bool wantAbs = !options || options->absForEvenRoots != 0;
    // Every entry, subscripted or with a negative exponent too, goes out or in: e = n f + r.
    for (int i = 0; i < t.m_variables.GetCount(); ++i) {
        const MVariableEntry entry = t.m_variables.GetEntry(i);
        int64_t f = 0;
        int64_t r = 0;
        // For n = 2, x^5 gives f = 2 and r = 1, so x^2 goes out and x stays; x^-3 gives f = -2 and
        // r = 1. The part left inside thus has an exponent from 1 to n - 1.
        FloorDivide(entry.GetExponent(), n, f, r);
        if (f != 0) {
            MExpression factor = VariableLeaf(entry, f);
            // An even root is not negative, while an odd power may be: sqrt(x^6) is |x^3|. An even
            // f, as in sqrt(x^4) = x^2, needs no bars.
            if (f % 2 != 0 && n % 2 == 0 && wantAbs) {
                MExpression bars;
                Abs(bars, factor);
                factor = bars;
            }
            out *= factor;
        }
        if (r > 0)
            in *= VariableLeaf(entry, r);
    }
    outside = std::move(out);
    inside = std::move(in);
}

// Asks about the term as it is stored, without the normal form that SplitRoot works on.
bool MTerm::CanSimplifyRoot(int n) const
{
    return m_coefficient.CanSimplifyRoot(n) || m_variables.HasExponentAtLeast(n);
}

bool MTerm::IsNonNegative()
{
    // Normalising first folds powers of i into the coefficient: i^2 x^2 becomes -x^2 and is
    // refused. A false result only means that the sign is not settled by this test.
    Normalize(MSimplifyMode::Shortest);
    return m_coefficient.IsReal() && !m_coefficient.IsNegative() && m_variables.AllExponentsEven();
}

bool MTerm::RootOfVariables(int n, MTerm& out) const
{
    MVariableList divided;
    // Index 0 is turned away before it can become a divisor. The coefficient plays no part: for n
    // = 2, 5x^4 gives x^2.
    if (n == 0 || !m_variables.DivideExponentsBy(n, divided))
        return false;
    MTerm result(1);
    result.m_variables = divided;
    result.MarkChanged();
    result.Normalize(MSimplifyMode::Shortest);
    // Assigned last, so out keeps its value on failure and may be this very term.
    out = result;
    return true;
}

// Completes each prime's multiplicity to a multiple of n. For 12 and n = 3, 2^2 lacks one 2 and 3
// lacks two 3s, so m = 2 * 9 = 18, and 12 * 18 = 216 = 6^3. The sign is ignored, and the
// variables' exponents are completed by the list.
void MTerm::RationalizingFactor(MExpression& out, int n) const
{
    const bool integer = m_coefficient.GetKind() == NumberInteger;
    int64_t m = 1;
    bool fits = integer && !IsImaginary() && n >= 1;
    if (fits) {
        // Held in 64 bits so that the smallest 32-bit integer can be negated.
        int64_t v = m_coefficient.ToInt();
        v = v < 0 ? -v : v;
        // Each prime of multiplicity c contributes p^(n - c mod n); a multiple of n still gives p^n.
        int64_t p = 2;
        while (v > 1 && fits) {
            // When p * p exceeds v, the v left over is itself prime, so the search jumps to it.
            // For 10, dividing out 2 leaves 5; with p = 3, 9 > 5 makes p = 5.
            if (p * p > v)
                p = v;
            if (v % p == 0) {
                int64_t c = 0;
                while (v % p == 0) {
                    v /= p;
                    ++c;
                }
                for (int64_t k = 0; k < n - c % n && fits; ++k)
                    fits = MultiplyChecked(m, p);
            }
            if (v <= 1)
                break;
            // Getting here means p * p was at most v, so p is below 46341 and the cast loses
            // nothing.
            const int next = NextPrime(int(p));
            if (next <= 0)
                fits = false;
            p = next;
        }
    }
    if (!fits) {
        // Not an integer, imaginary, or a factor beyond 32 bits: the root of term^(n - 1).
        MExpression power = MExpression(*this) ^ MExpression(n - 1);
        Root(out, MExpression(n), power);
        return;
    }
    // m passed MultiplyChecked at each step, so it fits an int.
    MTerm factor(MNumber(int(m), 0));
    m_variables.ComplementExponents(factor.m_variables, n);
    factor.MarkChanged();
    factor.Normalize(MSimplifyMode::Shortest);
    out = MExpression(factor);
}

// ---------------------------------------------------------------- extracted powers

int ExtractPower(MTerm& t, MTerm b)
{
    // t is normalised in place even when the result is 0; b is a copy, so the caller's base keeps
    // its form.
    t.Normalize(MSimplifyMode::Shortest);
    b.Normalize(MSimplifyMode::Shortest);
    const int tCount = t.m_variables.GetCount();
    const int bCount = b.m_variables.GetCount();
    if (tCount == 0 && bCount > 0)
        return 0;

    // -1 stands for no bound yet, both here and in coefficientBound; the smaller of the two bounds
    // becomes the power.
    int64_t k = -1;
    if (tCount > 0 && bCount > 0) {
        for (int i = 0; i < bCount; ++i) {
            const MVariableEntry be = b.m_variables.GetEntry(i);
            int index = -1;
            for (int j = 0; j < tCount && index < 0; ++j) {
                if (t.m_variables.GetEntry(j).GetCode() == be.GetCode())
                    index = j;
            }
            if (index < 0 || be.GetExponent() == 0)
                return 0;
            // The quotient truncates and the smallest one wins: x^7 y^4 by x^2 y gives 3 and 4, so
            // k = 3. Exponents of opposite sign, or too small in t, give less than 1 and end the
            // search. The 64-bit dividend keeps the lowest int divided by -1 in range.
            const int64_t ratio = int64_t(t.m_variables.GetEntry(index).GetExponent()) / be.GetExponent();
            if (ratio < 1)
                return 0;
            k = k < 0 ? ratio : std::min(k, ratio);
        }
    }

    // Copies of the original coefficients, as the quotient is computed from them after t's
    // exponents have changed.
    const MNumber tc = t.m_coefficient;
    const MNumber bc = b.m_coefficient;
    int64_t coefficientBound = -1;
    if (tc.GetKind() == NumberInteger && bc.GetKind() == NumberInteger) {
        int64_t a = bc.ToInt();
        int64_t v = tc.ToInt();
        a = a < 0 ? -a : a;
        v = v < 0 ? -v : v;
        if (v < a)
            return 0;
        // A base coefficient of 1 or -1 sets no bound, which leaves the power to the variables.
        if (a >= 2) {
            if (v % a != 0)
                return 0;
            int64_t count = 0;
            // Counts divisions until one leaves a remainder or the variables' bound is reached.
            // For 48x^5 and 2x, k is 5 but 48 halves only four times, so the power is 4 and 3x is
            // left.
            while (v % a == 0 && v > 0 && (k < 0 || count < k)) {
                v /= a;
                ++count;
            }
            coefficientBound = count;
        }
    } else if (tc.GetKind() == NumberDecimal && bc.GetKind() == NumberDecimal) {
        const double a = std::fabs(bc.GetValue());
        const double v = std::fabs(tc.GetValue());
        // Decimals have to match a whole power, with no factor left over. The first three powers
        // are compared directly; beyond them the ratio of the logarithms must be close to an
        // integer, as for 0.0625 and 0.5, which give 4.
        if (NearlyEqual(v, a, PowerZeroTolerance)) {
            coefficientBound = 1;
        } else if (NearlyEqual(v, a * a, PowerZeroTolerance)) {
            coefficientBound = 2;
        } else if (NearlyEqual(v, a * a * a, PowerZeroTolerance)) {
            coefficientBound = 3;
        } else {
            const double ratio = std::log(v) / std::log(a);
            // The finiteness test catches a zero value and a base of 1, whose logarithm is 0.
            if (!std::isfinite(ratio) || !IsNearlyInteger(ratio, PowerIntegerTolerance))
                return 0;
            coefficientBound = RoundToInt(ratio);
        }
    }
    if (k < 0 && coefficientBound < 0)
        return 0;
    if (coefficientBound >= 0)
        k = k < 0 ? coefficientBound : std::min(k, coefficientBound);
    if (k < 1)
        return 0;

    const bool tImaginary = t.IsImaginary();
    const bool bImaginary = b.IsImaginary();
    // Only the imaginary flag of this copy is used: it says whether what remains of t is
    // imaginary.
    MNumber quotientFlag = tc;
    if (!tImaginary && bImaginary) {
        // A real term holds only powers of i that are real: multiples of 4.
        k -= k % 4;
        if (k == 0)
            return 0;
    } else if (tImaginary && bImaginary) {
        // For two imaginary terms k is lowered to 1, 5, 9 and so on, where i^k is i. The single i
        // of t is then used up and the quotient is real: 7 becomes 5.
        k -= (k - 1) % 4;
        quotientFlag.MakeReal();
    }

    for (int i = 0; i < bCount; ++i) {
        const MVariableEntry be = b.m_variables.GetEntry(i);
        // Worked out in 64 bits, since k times an exponent can leave the 32-bit range.
        const int64_t exponent = int64_t(t.GetExponent(be.GetCode())) - k * be.GetExponent();
        t.SetExponent(be.GetCode(), ClampToInt32(exponent));
    }
    // The coefficients are divided as real values, the powers of i being settled above. A quotient
    // that is not finite is stored as 0.
    const double value = tc.GetValue() / std::pow(bc.GetValue(), double(k));
    t.SetCoefficient(MNumber(std::isfinite(value) ? value : 0.0, quotientFlag.IsImaginary() ? 1 : 0));
    return int(k);
}

// Looks for one k, possibly a fraction, that fits the exponents and the coefficients together:
// 4x^2 is (8x^3)^(2/3), as 2 / 3 = log 4 / log 8. Imaginary terms are refused, and out is written
// only on success.
bool MTerm::IsPowerOf(const MTerm& base, MExpression& out) const
{
    std::optional<MTerm> thisNormal;
    std::optional<MTerm> baseNormal;
    const MTerm& t = NormalForm(thisNormal);
    const MTerm& b = base.NormalForm(baseNormal);
    if (t.IsImaginary() || b.IsImaginary())
        return false;
    // Equal counts, together with the lookup of each base variable below, rule out an extra
    // variable in this term.
    const int count = b.m_variables.CountVariables(false, false);
    if (t.m_variables.CountVariables(false, false) != count)
        return false;
    int numerator = 1;
    int denominator = 1;
    double k = 1;
    for (int i = 0; i < b.m_variables.GetCount(); ++i) {
        const uint8_t code = b.m_variables.GetEntry(i).GetCode();
        const int mine = t.GetExponent(code);
        const int theirs = b.GetExponent(code);
        if (mine == 0 || theirs == 0)
            return false;
        const double ratio = double(mine) / double(theirs);
        // The first entry's exponents are kept as a pair, so the answer can be an exact fraction;
        // the double k serves only for comparison.
        if (i == 0) {
            numerator = mine;
            denominator = theirs;
            k = ratio;
        } else if (!NearlyEqual(ratio, k, PowerZeroTolerance)) {
            return false;
        }
    }
    const bool thisUnit = t.m_coefficient.EqualsInteger(1);
    const bool baseUnit = b.m_coefficient.EqualsInteger(1);
    // When just one coefficient is 1, no k other than 0 could turn one into the other.
    if (thisUnit != baseUnit)
        return false;
    if (!thisUnit) {
        const double c = t.m_coefficient.GetValue();
        const double d = b.m_coefficient.GetValue();
        // The logarithms below need positive arguments.
        if (c <= 0 || d <= 0)
            return false;
        const double ratio = std::log(c) / std::log(d);
        if (!std::isfinite(ratio) || !NearlyEqual(ratio, k, PowerZeroTolerance))
            return false;
    }
    MNumber power(numerator, denominator, 0);
    // Exponents 4 and 6 give the fraction 4/6, reduced here to 2/3.
    power.Reduce();
    MExpression leaf{MTerm(power)};
    RunSimplify(leaf, MSimplifyMode::Standard, nullptr);
    out = leaf;
    return true;
}

// ---------------------------------------------------------------- derivatives

void MTerm::Differentiate(char letter, int variant)
{
    // 64 bits let n - 1 be formed even for the lowest exponent; it is clamped when stored.
    const int64_t n = GetExponent(uint8_t(letter));
    const bool wrong = variant >= 301 && variant <= 399;
    // A term without the letter has the derivative 0; the variants from 301 to 399 put a random
    // integer there instead.
    if (n == 0) {
        if (wrong) {
            *this = MTerm(RandomInt(-10, 10, true));
        } else {
            MakeZero();
        }
        m_state = TermStateNormal;
        m_layoutValid = 0;
        return;
    }
    const uint8_t code = uint8_t(letter);
    // For x^3 the variants give 3x^3 (301), 3x (302), x^2 (303) and 2x^2 (304), where the
    // derivative is 3x^2.
    switch (variant) {
    case 301:
        m_coefficient = m_coefficient * MNumber(int(n), 0);
        break;
    case 302:
        m_coefficient = m_coefficient * MNumber(int(n), 0);
        m_variables.SetExponent(code, 1);
        break;
    case 303:
        m_variables.SetExponent(code, ClampToInt32(n - 1));
        break;
    case 304:
        m_coefficient = m_coefficient * MNumber(ClampToInt32(n - 1), 0);
        m_variables.SetExponent(code, ClampToInt32(n - 1));
        MarkChanged();
        Normalize(MSimplifyMode::Standard);
        break;
    default:
        if (wrong) {
            // The remaining variants up to 399 replace the coefficient by a random one and leave
            // the variables alone.
            m_coefficient = MNumber(RandomInt(-10, 10, true), 0);
        } else {
            m_coefficient = m_coefficient * MNumber(int(n), 0);
            m_variables.SetExponent(code, ClampToInt32(n - 1));
        }
        break;
    }
    // Leaves the term in state 45, as x^1 has just become x^0 and that entry is still to be
    // removed by Normalize.
    MarkChanged();
}

// ---------------------------------------------------------------- substitution and values

void MTerm::Substitute(MExpression& out, char letter, const MExpression& expression, int bare) const
{
    MTerm copy(*this);
    // Subscripts are substituted in the copy whether or not the letter also occurs as a variable.
    // The copy then becomes the cofactor, the term without the letter.
    copy.m_variables.SubstituteInSubscripts(letter, expression, bare);
    copy.MarkChanged();
    const int k = GetExponent(uint8_t(letter));
    MExpression result;
    if (k != 0) {
        copy.SetExponent(uint8_t(letter), 0);
        // For 3x^2 and x replaced by y + 1, the cofactor is 3 and the value (y + 1)^2. An exponent
        // of 1 uses the expression directly.
        const MExpression value = k == 1 ? expression : expression ^ MExpression(k);
        result = bare && copy.IsEqual(MTerm::One) ? value : MExpression(copy) * value;
    } else if (letter == VariableI && IsImaginary()) {
        // i can sit in the coefficient's flag instead of the list, so replacing i clears the flag:
        // 3i gives 3 times the expression.
        copy.m_coefficient.MakeReal();
        copy.MarkChanged();
        result = bare && copy.IsEqual(MTerm::One) ? expression : MExpression(copy) * expression;
    } else {
        result = MExpression(copy);
    }
    // Moved only at the end, so out may be the expression that is being substituted.
    out = std::move(result);
}

namespace {

// std::pow(x, k), kept for the last x: the terms of a long sum evaluated at one point repeat the same few
// powers. A kept value is the very one std::pow gave.
double PowerOf(double x, int k)
{
    // 64 slots, one for each bit of known, hold the exponents from -31 to 32; others go straight
    // to std::pow.
    constexpr int Lowest = -31;
    struct Kept
    {
        uint64_t bits = 0;
        uint64_t known = 0;
        // Initialised, so that the thread's copy is made without a guard.
        double values[64] = {};
    };
    thread_local Kept kept;
    if (k < Lowest || k > Lowest + 63)
        return std::pow(x, k);
    uint64_t bits = 0;
    // The bit pattern is compared, not the value: 0.0 and -0.0 are equal but have odd negative
    // powers of opposite sign.
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != kept.bits) {
        kept.bits = bits;
        // Clearing the mask is enough to drop the old x's powers; the values themselves are
        // overwritten when next needed.
        kept.known = 0;
    }
    const int slot = k - Lowest;
    const uint64_t mask = uint64_t(1) << slot;
    if (!(kept.known & mask)) {
        kept.values[slot] = std::pow(x, k);
        kept.known |= mask;
    }
    return kept.values[slot];
}

} // namespace

namespace {

// The exponents of e, pi and the letter in a term's value.
struct ValueExponents
{
    int e = 0;
    int pi = 0;
    int letter = 0;
};

// One pass over a normalised list: the first entry of e, of pi and of the letter (all without a subscript)
// give the exponents; any other entry is a variable with no value here (false). Out of line, as its
// registers would cost every term evaluated.
WS_NOINLINE bool ReadValueExponents(const MVariableList& variables, char letter, bool findLetter,
                                                  ValueExponents& exponents)
{
    bool foundE = false;
    bool foundPi = false;
    bool foundLetter = false;
    int others = 0;
    const int n = variables.GetCount();
    for (int i = 0; i < n; ++i) {
        const MVariableEntry& entry = variables.EntryAt(i);
        const uint8_t code = entry.GetCode();
        if (!entry.HasSubscript() && code == VariableE) {
            if (!foundE)
                exponents.e = entry.GetExponent();
            foundE = true;
            continue;
        }
        if (!entry.HasSubscript() && code == SymbolPi) {
            if (!foundPi)
                exponents.pi = entry.GetExponent();
            foundPi = true;
            continue;
        }
        ++others;
        if (findLetter && !foundLetter && !entry.HasSubscript() && code == uint8_t(letter)) {
            exponents.letter = entry.GetExponent();
            foundLetter = true;
        }
    }
    // The letter was counted among the others, so its first entry is taken off again; a second
    // entry for it would still count and give false.
    if (foundLetter)
        --others;
    return others == 0;
}

// Evaluate on the normal form of a term not in state 40; out of line, so that the scratch term gives the
// common call no large frame.
WS_NOINLINE bool EvaluateNormalised(const MTerm& term, double& out, char letter, double x)
{
    MTerm normal(term);
    // Puts the copy in state 40, so the call below takes the direct path and cannot come back
    // here.
    normal.Normalize(MSimplifyMode::Shortest);
    return normal.Evaluate(out, letter, x);
}

} // namespace

bool MTerm::Evaluate(double& out, char letter, double x) const
{
    if (m_state != TermStateNormal)
        return EvaluateNormalised(*this, out, letter, x);
    if (m_coefficient.IsImaginary())
        return false;
    m_variables.Normalize(MSimplifyMode::Shortest);
    // e and pi keep their own values even when passed as the letter, and letter 0 means that no
    // variable has a value.
    const bool findLetter = letter != 0 && letter != char(VariableE) && letter != char(SymbolPi);
    ValueExponents exponents;
    const int n = m_variables.GetCount();
    if (n == 1 && !m_variables.EntryAt(0).HasSubscript()) {
        // ReadValueExponents on a single plain entry, nearly every term evaluated.
        const MVariableEntry& entry = m_variables.EntryAt(0);
        const uint8_t code = entry.GetCode();
        if (code == VariableE)
            exponents.e = entry.GetExponent();
        else if (code == SymbolPi)
            exponents.pi = entry.GetExponent();
        else if (findLetter && code == uint8_t(letter))
            exponents.letter = entry.GetExponent();
        else
            return false;
    } else if (n > 0 && !ReadValueExponents(m_variables, letter, findLetter, exponents)) {
        return false;
    }
    const int eExponent = exponents.e;
    const int piExponent = exponents.pi;
    const int letterExponent = exponents.letter;
    const double e = eExponent != 0 ? std::pow(2.718281828459045, eExponent) : 1.0;
    const double pi = piExponent != 0 ? std::pow(3.141592653589793, piExponent) : 1.0;
    // x^0 is taken as 1 without a call; the other powers of x come from the values kept in
    // PowerOf.
    const double power = letterExponent != 0 ? PowerOf(x, letterExponent) : 1.0;
    // GetValue's integer case where it stands: nearly every coefficient is an integer.
    const double c = m_coefficient.GetKind() == NumberInteger ? double(m_coefficient.RawInteger())
                                                              : m_coefficient.GetValue();
    // Reached only when each variable had a value, so out is unchanged on false. For 3 pi x^2 at x
    // = 2 the product is 3 * pi * 4, about 37.7.
    out = c * e * pi * power;
    return true;
}

// RandomLettersAndNumbers: letters by rand() % length and numbers of the integer, decimal, mixed and
// fraction kinds.
#include "RandomLettersAndNumbers.h"

#include "ClampToInt32.h"
#include "RedrawLimit.h"

#include "MExpression.h"
#include "MNumber.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// An excluded value of 0 means that nothing is excluded; refusing 0 itself is the task of noZero.
bool Fits(int value, bool noZero, int excluded)
{
    return !(noZero && value == 0) && !(excluded != 0 && value == excluded);
}

int RandomInteger(int low, int high, bool noZero, int excluded)
{
    int v = RandomInt(low, high, noZero);
    for (int tries = 1; excluded != 0 && v == excluded; ++tries) {
        if (tries >= RedrawLimit) {
            WarnRedrawLimit("RandomNumberExpression");
            // After the last try the ends of the range and their inner neighbours are checked:
            // with range 3 to 4 and 3 excluded, 4 is returned. If none passes, as in a range
            // holding only the excluded value, that value is returned after all. The sums are made
            // in 64 bits so that a limit of int cannot overflow.
            const int candidates[] = {low, high, ClampToInt32(int64_t(low) + 1), ClampToInt32(int64_t(high) - 1)};
            for (int c : candidates) {
                if (c >= low && c <= std::max(low, high) && Fits(c, noZero, excluded))
                    return c;
            }
            return v;
        }
        v = RandomInt(low, high, noZero);
    }
    return v;
}

MExpression RandomDecimal(int low, int high, int excluded, int decimals)
{
    // d is the scale: an integer v is drawn and v/d returned. Nine decimals are the most because
    // 10^9 is the last power of ten that fits an int. Without a given count, d is 10 in 85 % of
    // the cases, 100 in about 10 % and 1000 in about 5 %.
    int64_t d = 10;
    if (decimals >= 1) {
        d = 1;
        for (int i = 0; i < std::min(decimals, 9); ++i)
            d *= 10;
    } else if (!PercentChance(85)) {
        d = PercentChance(66) ? 100 : 1000;
    }
    // The products are 64-bit and then clamped, so a large scale narrows the range: nine decimals
    // with high = 5 stop at 2.147483647.
    const int lo = ClampToInt32(d * low);
    const int hi = ClampToInt32(d * high);
    const int64_t refused = d * excluded;
    // 0 is refused here in every case, which is why this kind takes no noZero argument. Whole
    // values remain possible, since v = 30 with d = 10 is 3.
    int v = RandomInt(lo, hi, true);
    for (int tries = 1; excluded != 0 && v == refused; ++tries) {
        if (tries >= RedrawLimit) {
            WarnRedrawLimit("RandomNumberExpression");
            // A neighbour in the range that is neither 0 nor the excluded value, when there is one.
            for (int c : {lo, hi, ClampToInt32(int64_t(lo) + 1), ClampToInt32(int64_t(hi) - 1)}) {
                if (c >= lo && c <= std::max(lo, hi) && c != 0 && c != refused) {
                    v = c;
                    break;
                }
            }
            break;
        }
        v = RandomInt(lo, hi, true);
    }
    return MExpression(MNumber(double(v) / double(d)));
}

// The denominator of kinds 4 and 505: the given one above 1, else drawn from the bounds.
int DrawDenominator(int low, int high, int denominator)
{
    if (denominator > 1)
        return denominator;
    // A low bound of 2 or less is replaced by 2, which keeps 0, 1 and negative denominators out:
    // bounds −5 and 5 draw from 2 to 5.
    if (low > 2)
        return RandomInt(low, high);
    return high <= 2 ? 2 : RandomInt(2, high);
}

MExpression SimplifiedQuotient(int numerator, int denominator)
{
    MExpression q = MExpression(numerator) / MExpression(denominator);
    q.Simplify(MSimplifyMode::Standard);
    return q;
}

MExpression RandomMixed(int low, int high, bool noZero, int excluded, int denominator)
{
    // Only this branch needs noZero and excluded. Below, g and c share no factor and c is at least
    // 2 for ordinary bounds, so the value is never whole and can equal neither 0 nor an excluded
    // integer.
    if (PercentChance(5))
        return MExpression(RandomInteger(low, high, noZero, excluded));
    int c = 2;
    int g = 1;
    for (int tries = 0;; ++tries) {
        if (tries >= RedrawLimit) {
            WarnRedrawLimit("RandomNumberExpression");
            g = 1;
            break;
        }
        c = DrawDenominator(low, high, denominator);
        g = c <= 2 ? 1 : RandomInt(1, c - 1);
        if (Gcd(g, c) == 1)
            break;
    }
    int w = 0;
    if (PercentChance(95)) {
        const int m = std::max(low, -3);
        w = high > 5 ? RandomInt(m, std::min(high / 2, 100)) : RandomInt(m, 2);
    } else {
        w = RandomInt(low, std::min(high, 100));
    }
    // The fraction must extend the whole part away from 0: w = 2 with 1/3 gives 7/3, and w = −2
    // gives −7/3, where adding g would give −5/3.
    const int64_t numerator = w > 0 ? int64_t(w) * c + g : int64_t(w) * c - g;
    // Without a whole part, or with a numerator too large for int, the plain fraction g/c is
    // returned.
    if (w == 0 || numerator != ClampToInt32(numerator))
        return SimplifiedQuotient(g, c);
    return MExpression(MNumber(static_cast<int>(numerator), c, 1));
}

MExpression RandomFraction(int low, int high, bool noZero, int excluded, int denominator)
{
    if (PercentChance(7))
        return MExpression(RandomInteger(low, high, noZero, excluded));
    const int c = DrawDenominator(low, high, denominator);
    const int twice = ClampToInt32(int64_t(c) * 2);
    int g = 1;
    for (int tries = 0;; ++tries) {
        if (tries >= RedrawLimit) {
            WarnRedrawLimit("RandomNumberExpression");
            g = 1;
            break;
        }
        // The numerator goes up to twice the denominator, so the value stays within 2 of zero, and
        // a low bound of 0 or more makes it positive.
        g = low >= 0 ? RandomInt(1, twice) : RandomInt(-twice, twice, noZero);
        // A denominator given by the caller must survive simplification: with 6, the numerator 4
        // would reduce to 2/3 and is drawn again. A drawn denominator may reduce.
        const bool shares = denominator > 1 && Gcd(g, c) != 1;
        // Only a whole value can match: g = 8 over c = 4 is refused when 2 is excluded.
        const bool isExcluded = excluded != 0 && c != 0 && g % c == 0 && g / c == excluded;
        if (!shares && !isExcluded)
            break;
    }
    return SimplifiedQuotient(g, c);
}

} // namespace

char RandomVariableLetter(const char* letters)
{
    // Repeated letters act as weights: in the default list x has 4 chances in 14 and n has 3.
    // Replacing an empty list also keeps the modulo below from dividing by zero.
    if (!letters || !*letters)
        letters = "xxxxnnnabmkvrp";
    const size_t length = std::strlen(letters);
    return letters[size_t(rand()) % length];
}

MExpression RandomVariableExpression(const char* letters)
{
    const char text[2] = {RandomVariableLetter(letters), 0};
    return MExpression(text);
}

MExpression RandomNumberExpression(int kind, int low, int high, bool noZero, int excluded, int denominator,
                                   int decimals)
{
    switch (kind) {
    case RandomNumberInteger:
        return MExpression(RandomInteger(low, high, noZero, excluded));
    case RandomNumberDecimal:
        return RandomDecimal(low, high, excluded, decimals);
    case RandomNumberMixed:
        return RandomMixed(low, high, noZero, excluded, denominator);
    case RandomNumberFraction:
        return RandomFraction(low, high, noZero, excluded, denominator);
    case RandomNumberMixedOrFraction:
        return PercentChance(50) ? RandomMixed(low, high, noZero, excluded, denominator)
                                 : RandomFraction(low, high, noZero, excluded, denominator);
    // An unknown kind gives the constant −99, which ignores the range and the other arguments.
    default:
        return MExpression(-99);
    }
}

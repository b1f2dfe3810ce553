// TermLists: degree keys, the sum of terms by degree and the shared-factor test.
#include "TermLists.h"

#include "MExpression.h"
#include "NumberHelpers.h"

#include <utility>
#include <vector>

namespace {

// Compares and adds terms through a numeric degree key, so that like terms are found without
// comparing whole expressions. DegreeKey feeds both the sorting in SumTermsByDegree and the pair
// tests built on SameDegrees. The shared-factor test adds the leading integer coefficients to the
// keys. KeyTolerance absorbs rounding in the comparisons made through KeysEqual.
constexpr double KeyTolerance = 1e-13;

double DegreeKey(const MExpression& e, int mode, char letter)
{
    double key = 0;
    e.ComputeSortKey(key, mode, letter);
    return key;
}

bool KeysEqual(double a, double b)
{
    return NearlyEqual(a, b, KeyTolerance);
}

// A '0' in either place switches to one key for the whole expression, and the other letter is then
// ignored.
bool SameDegrees(const MExpression& a, const MExpression& b, int letter1, int letter2)
{
    if (letter1 == '0' || letter2 == '0')
        return KeysEqual(DegreeKey(a, 0, '0'), DegreeKey(b, 0, '0'));
    const char l1 = char(letter1);
    const char l2 = char(letter2);
    return KeysEqual(DegreeKey(a, 0, l1), DegreeKey(b, 0, l1)) && KeysEqual(DegreeKey(a, 0, l2), DegreeKey(b, 0, l2));
}

// A term that reports no integer coefficient keeps the value its list's slot held last.
std::vector<int> Coefficients(const MExpression* terms, int count)
{
    std::vector<int> result;
    // The slot outlives each step, so terms reporting 6, nothing and 4 give 6, 6, 4; a first term
    // that reports nothing counts as 0.
    int slot = 0;
    for (int i = 0; i < count; ++i) {
        terms[i].LeadingIntegerCoefficient(slot);
        result.push_back(slot);
    }
    return result;
}

} // namespace

void SumTermsByDegree(MExpression* terms, MExpression* sum, int* count, int positiveLeading, int keepLike,
                      int sortMode)
{
    const int n = *count;
    // An empty list gives the sum 0 and leaves *count as it was.
    if (n <= 0) {
        *sum = MExpression(0);
        return;
    }
    // Each key is computed once and swapped together with its term, so keys[i] belongs to terms[i]
    // throughout.
    std::vector<double> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back(DegreeKey(terms[i], sortMode, '0'));
    for (int i = 0; i + 1 < n; ++i) {
        double k = keys[size_t(i)];
        for (int j = i + 1; j < n; ++j) {
            // Keys 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. The caller's own array is reordered.
            if (keys[size_t(j)] > k) {
                std::swap(terms[i], terms[j]);
                std::swap(keys[size_t(i)], keys[size_t(j)]);
                k = keys[size_t(i)];
            }
        }
    }
    // Must follow the sort, since it concerns the term of highest degree. Only that term changes
    // sign, in the caller's array too.
    if (positiveLeading && terms[0].HasNegativeLeadingCoefficient()) {
        terms[0] = -terms[0];
        terms[0].Simplify(MSimplifyMode::Normalize);
    }
    const MExpression zero(0);
    MExpression result = terms[0];
    for (int j = 1; j < n; ++j) {
        if (keepLike) {
            // The first term went in unchecked, so a zero in that place stays in the sum.
            if (terms[j].IsNotEqual(zero))
                result = result + terms[j];
        } else if (KeysEqual(keys[size_t(j)], keys[size_t(j - 1)]) || terms[j].IsEqual(zero)) {
            // The neighbour counts even if it was itself left out: keys 2, 2, 1 add the first and
            // third terms and lower *count from 3 to 2. The array is not closed up, so *count is
            // the number of terms summed, not a prefix of the array.
            --*count;
        } else {
            result = result + terms[j];
        }
    }
    *sum = std::move(result);
}

int HaveSameDegrees(const MExpression& a, const MExpression& b, int letter1, int letter2)
{
    return SameDegrees(a, b, letter1, letter2) ? 1 : 0;
}

int AnyTwoOfThreeHaveSameDegrees(const MExpression& a, const MExpression& b, const MExpression& c, int letter1,
                                 int letter2)
{
    return SameDegrees(a, b, letter1, letter2) || SameDegrees(a, c, letter1, letter2)
                   || SameDegrees(b, c, letter1, letter2)
               ? 1
               : 0;
}

int AnyTwoOfFourHaveSameDegrees(const MExpression& a, const MExpression& b, const MExpression& c,
                                const MExpression& d, int letter1, int letter2)
{
    const MExpression* e[4] = {&a, &b, &c, &d};
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            if (SameDegrees(*e[i], *e[j], letter1, letter2))
                return 1;
        }
    }
    return 0;
}

int TermListsShareFactor(const MExpression* first, int firstCount, const MExpression* second, int secondCount)
{
    if (!first || !second || firstCount <= 0 || secondCount <= 0)
        return 0;
    const std::vector<int> c1 = Coefficients(first, firstCount);
    const std::vector<int> c2 = Coefficients(second, secondCount);
    // Keys compared exactly here: only truly equal terms and constants count.
    const double key2 = DegreeKey(second[0], 0, '0');
    // Looks at the first term of the second list only: coefficient 1 or -1 with key 0.
    if ((c2[0] == 1 || c2[0] == -1) && key2 == 0)
        return 1;
    if (c1[0] == c2[0] && DegreeKey(first[0], 0, '0') == key2)
        return 1;
    for (int a : c1) {
        for (int b : c2) {
            // One coprime pair settles it: {4, 6} against {3, 9} gives 0 through 4 and 3, while
            // {4, 6} against {2, 8} has none and gives 1.
            if (Gcd(a, b) == 1)
                return 0;
        }
    }
    return 1;
}

int TermsShareFactor(const MExpression& a, const MExpression& b)
{
    return TermListsShareFactor(&a, 1, &b, 1);
}

// TermLists: sums of terms in falling degree, like-term tests by degree key and the shared-factor test.
#pragma once

class MExpression;

// Sorts terms[0 .. *count-1] by degree key (largest first; letter '0', the given sort mode) and writes
// their sum, nested to the left, into sum. With positiveLeading a first term with a negative leading
// coefficient is negated (mode 610). With keepLike every non-zero term is added; without it a term
// whose key equals that of the term before it, or that is 0, is left out and *count lowered.
void SumTermsByDegree(MExpression* terms, MExpression* sum, int* count, int positiveLeading, int keepLike,
                      int sortMode);

// 1 when the two expressions have equal degree keys (the whole expression when either letter is '0',
// else in both letters), else 0.
int HaveSameDegrees(const MExpression& a, const MExpression& b, int letter1, int letter2);
// 1 when some pair of the expressions has equal degree keys.
int AnyTwoOfThreeHaveSameDegrees(const MExpression& a, const MExpression& b, const MExpression& c, int letter1,
                                 int letter2);
int AnyTwoOfFourHaveSameDegrees(const MExpression& a, const MExpression& b, const MExpression& c,
                                const MExpression& d, int letter1, int letter2);

// 1 when the two term lists would cancel too easily: the second starts with the constant 1 or -1, the
// first terms are equal, or every pair of leading integer coefficients shares a factor; else 0.
int TermListsShareFactor(const MExpression* first, int firstCount, const MExpression* second, int secondCount);
// The same test on two one-term lists.
int TermsShareFactor(const MExpression& a, const MExpression& b);

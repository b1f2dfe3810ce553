// LikeTermSums: like terms of sums: the classes of like leaves, and adding the like terms that are not
// leaves, as the power steps build them.
#pragma once

#include <cstdint>
#include <vector>

class MExpression;
class MNumber;
class MTerm;

// A leaf's class as LikeTerms sees it: whether the coefficient is imaginary, then the code and exponent of
// every variable of the normal form, in code order. False for a subscripted variable, which only LikeTerms
// itself compares.
bool LikeTermClass(const MTerm& term, std::vector<int64_t>& key);
// A hash of the leaf's class, the same for the variables in any order: leaves that LikeTerms finds like
// hash alike. False where LikeTermClass is.
bool LikeTermHash(const MTerm& term, uint64_t& hash);

// GreatestCommonTerm(common, a, b) by integer arithmetic, for normal real leaves with integer coefficients
// of magnitude below 2^30, each a positive power of a letter other than i or a constant, the letters the
// same: g x^min(p, q), with g the gcd of the coefficients. False, with nothing made, outside that case.
bool GreatestCommonLeaf(const MTerm& a, const MTerm& b, MTerm& common);

// For like leaves a and b with integer coefficients ca and cb, what GreatestCommonTerm(a, b), the
// ratios of a and b over it (CancelCommonFactors) and their sum (AddLikeTerm) make, by integer
// arithmetic: common is g times the variables of a, sum is (ca + cb) / g, with g the gcd of ca and cb.
// ratioBase is the coefficient the ratio of a is reduced from; sum keeps its fields other than the
// integer's, as the reductions do. False, with nothing made, unless both are normal, real, like, with
// coefficients of magnitude below 2^30 and at most a power of one letter other than i, and common is
// not 1 (the ratios then are the leaves themselves). A sum of 0 is the integer 0.
bool SumOverCommonTerm(const MTerm& a, const MTerm& b, const MNumber& ratioBase, MTerm& common, MTerm& sum);

// x^65 + x^65 - x^65 -> x^65: terms that differ only in an integer coefficient are added, also when
// they are not leaves (the leaf rules add those). The power and common-factor steps build exponents
// by sums; collapsed, repeating a step cannot lengthen them. True when the sum changed.
bool CollapseLikeTerms(MExpression& sum);

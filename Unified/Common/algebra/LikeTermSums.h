// LikeTermSums: like terms of sums: the classes of like leaves, and adding the like terms that are not
// leaves, as the power steps build them.
#pragma once

#include <cstdint>
#include <vector>

class MExpression;
class MTerm;

// A leaf's class as LikeTerms sees it: whether the coefficient is imaginary, then the code and exponent of
// every variable of the normal form, in code order. False for a subscripted variable, which only LikeTerms
// itself compares.
bool LikeTermClass(const MTerm& term, std::vector<int64_t>& key);
// A hash of the leaf's class, the same for the variables in any order: leaves that LikeTerms finds like
// hash alike. False where LikeTermClass is.
bool LikeTermHash(const MTerm& term, uint64_t& hash);

// x^65 + x^65 - x^65 -> x^65: terms that differ only in an integer coefficient are added, also when
// they are not leaves (the leaf rules add those). The power and common-factor steps build exponents
// by sums; collapsed, repeating a step cannot lengthen them. True when the sum changed.
bool CollapseLikeTerms(MExpression& sum);

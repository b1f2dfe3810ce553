// LikeTermSums: adding the like terms of a sum that are not leaves, as the power steps build them.
#pragma once

class MExpression;

// x^65 + x^65 - x^65 -> x^65: terms that differ only in an integer coefficient are added, also when
// they are not leaves (the leaf rules add those). The power and common-factor steps build exponents
// by sums; collapsed, repeating a step cannot lengthen them. True when the sum changed.
bool CollapseLikeTerms(MExpression& sum);

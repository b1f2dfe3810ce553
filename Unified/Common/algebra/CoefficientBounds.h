// CoefficientBounds: whether multiplying out keeps every coefficient a whole number a decimal holds.
#pragma once

class MExpression;

// Past 2^53 a decimal no longer holds every whole number, so a coefficient made there is rounded.
constexpr double ExactCoefficientLimit = 9007199254740992.0; // 2^53

// Whether the product, its sums (and powers of sums) all multiplied out, keeps every coefficient, and
// every sum of coefficients made on the way, below the limit. Each coefficient counts at least 1, so the
// bound holds for any order the factors are multiplied in. Letters are told apart where they stand only
// in leaves; what stands in other nodes counts as one factor, so terms the passes could join are counted
// together. True when a coefficient is a decimal other than a whole number below the limit: it is rounded
// already, and multiplying out keeps it so.
bool MultipliedOutStaysExact(const MExpression& product);
// The same for sum^n.
bool PowerStaysExact(const MExpression& sum, int n);

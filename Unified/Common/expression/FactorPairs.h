// FactorPairs: stepping through the factor pairs (a, b) of a fixed integer product.
#pragma once

class MNumber;

// a, b become |a|, |b|; with P = a b, (d, P / d) steps to the next divisor pair: from (1, P) the calls
// visit every divisor d in increasing order up to (P, 1). False when a or b is 0, b is 1, or P leaves int32.
bool NextDivisorPair(int& a, int& b);

// For integers a and b (possibly imaginary) with product P != 0: a runs through the positive divisors of P,
// then their negatives, then the divisors times i, then times -i, and b = P / a. False, both unchanged,
// after -|P| i, for P = 0, or when either is not an integer.
bool NextFactorPair(MNumber& a, MNumber& b);

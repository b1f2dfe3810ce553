// FractionHelpers: decimal to fraction, factorial, permutations, combinations and the multiple test.
#pragma once

// Writes x as numerator / denominator by continued fractions; false when |x| is outside
// [1/2147483647, 2147483647], not finite, or no fraction within 1e-13 is found in 19
// convergents within int32.
bool DecimalToFraction(double x, int& numerator, int& denominator);
// n!, or 0 when n < 0 or n! exceeds int32 (13 and above).
int Factorial(int n);
// n (n-1) ... (n-k+1); 0 on invalid arguments (n < 1, k < 0, k > n) or overflow.
int Permutations(int n, int k);
// n choose k; 0 on invalid arguments or when an intermediate product leaves int32.
int Combinations(int n, int k);
// True when x is exactly a whole int32 divisible by n (false for n = 0).
bool IsIntegerMultiple(double x, int n);

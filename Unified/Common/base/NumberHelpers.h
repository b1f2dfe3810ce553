// NumberHelpers: free helpers for integers, rounding and angles.
#pragma once

#include <cstdint>

// ---- Integers ----

// Greatest common divisor of the absolute values, always positive; 1 when either is 0
// (and when the divisor 2^31 would not fit).
int Gcd(int a, int b);
// The largest perfect square dividing n (1 for 0, +-1 and square-free n).
int LargestSquareFactor(int n);
// True when n is prime; false below 2.
bool IsPrime(int n);
// The smallest prime greater than n (2 for n < 2); 0 when no such int32 prime exists.
int NextPrime(int n);
// base^exponent mod modulus with 64-bit products; a reduced base of 0 or 1 is returned as it
// stands whatever the exponent; modulus 0 gives 0.
uint32_t ModPow(uint32_t base, uint32_t exponent, uint32_t modulus);
// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0 or the result leaves int32.
int MulDivRounded(int a, int b, int c);
// The value rotated right by the low five bits of count.
uint32_t RotateRight32(uint32_t value, int count);
// Sorts values[0 .. count-1] in place from the largest to the smallest.
void SortInts(int* values, int count);
// qsort comparator for SortInts: positive when *a < *b, negative when *a > *b, 0 when equal.
int CompareIntsDescending(const void* a, const void* b);

// ---- Doubles ----

// True when -tolerance < a - b < tolerance (strict).
bool NearlyEqual(const double* a, const double* b, double tolerance);
bool NearlyEqual(double a, double b, double tolerance);
// True when a and b are the same bits: a repeat that changes nothing can be told from one that rounds.
bool SameBits(double a, double b);
// True when -tolerance < x - RoundToInt(x) < tolerance: x lies near an int32 value.
bool IsNearlyInteger(double x, double tolerance);
// True when x is neither an infinity nor NaN.
bool IsFinite(const double* x);
bool IsFinite(double x);
// Nearest int32, halves away from zero. NaN gives 0; values beyond int32 are clamped.
int RoundToInt(double x);
// Largest int32 not above x / smallest int32 not below x. NaN gives 0; clamped to int32.
int FloorToInt(double x);
int CeilToInt(double x);
// x rounded to a multiple of 1/n with the bias 0.500001 away from zero; n = 0 gives x unchanged.
double RoundToFraction(double x, int n);
// b * (a / b rounded half away from zero); b = 0 gives a unchanged.
double RoundToMultiple(double a, double b);
// x^n by repeated squaring (1 for n = 0); negative n gives 1 / x^-n.
double PowInt(double x, int n);
// ---- Angles (pi = 3.141592653589793) ----

double RadiansToDegrees(double x);
double DegreesToRadians(double x);
// The same angle in degrees within [0, 360); NaN and infinities give NaN.
double NormalizeDegrees(double x);
// The acute angle in degrees between the direction x and the horizontal axis.
double ReferenceAngle(double x);

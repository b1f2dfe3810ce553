// NumberHelpers: free helpers for random numbers, integers, rounding, angles, text buffers and fractions.
#pragma once

#include <cstdint>

class CString;
class MPoint;
class QFont;
class QPainter;

// ---- Random numbers (the C library's rand(), seeded once at start-up) ----

// Seeds rand() with msec * second + minute * hour of the current local time.
void SeedRandom();
// An integer in [low, high]: low when low >= high; otherwise low + rand() mod span,
// drawn again while excludeZero is set and the result is 0.
int RandomInt(int low, int high, bool excludeZero = false);
// True when rand() mod 100 < percent (never for percent <= 0, always for >= 100).
bool PercentChance(int percent);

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

// ---- Angles and points (pi = 3.141592653589793) ----

double RadiansToDegrees(double x);
double DegreesToRadians(double x);
// The same angle in degrees within [0, 360); NaN and infinities give NaN.
double NormalizeDegrees(double x);
// The acute angle in degrees between the direction x and the horizontal axis.
double ReferenceAngle(double x);
// p turned about centre by degrees, counter-clockwise on a y-up page.
MPoint RotatePoint(const MPoint& p, const MPoint& centre, double degrees);

// ---- Characters, NUL-terminated buffers and brackets (8-bit text) ----

bool IsLetter(char c);  // ASCII 'a'..'z', 'A'..'Z'
bool IsDigit(char c);   // '0'..'9'
// Removes the character at position (nothing outside 0 .. length-1).
void DeleteCharAt(char* buffer, int position);
// Inserts c at position 0 .. length (nothing outside); the buffer needs room for one more byte.
void InsertCharAt(char* buffer, char c, int position);
// When text starts with '(', '[' or '{', the index of the bracket closing it (only that kind
// counted); 0 when it does not start with one or it never closes.
int FindMatchingBracket(const char* text);
// True when text starts with '(' closed at its last character, or never closed.
bool IsWrappedInParentheses(const char* text);
// The first square-bracket group after keyword (ignoring case) found at bracket depth 0,
// scanning from `from`; true with start and end at its '[' and ']'.
bool FindBracketedArgument(const CString& text, const CString& keyword, int& start, int& end, int from);
// FindBracketedArgument with an empty keyword.
bool FindBracketedGroup(const CString& text, int& start, int& end, int from);

// ---- Fonts and painting ----

// A copy of font with pixel size a * pixelSize / b (integer, truncated, at least 1);
// unchanged when b is 0 or the font has no pixel size.
QFont ScaledFont(const QFont& font, int a, int b);
// Draws a 360-twip reference grid and the axes (negative halves blue, positive red); the pen
// is restored afterwards.
void DrawReferenceGrid(QPainter* painter);

// ---- Decimal to fraction and combinatorics ----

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

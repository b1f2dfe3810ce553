// MNumber: an exact integer, fraction or mixed number, or a decimal, optionally times i.
#pragma once

#include "MPrintExtent.h"
#include "MPrintFlags.h"
#include "MPrintable.h"

#include "CString.h"

#include <cstdint>

class CArchive;
class QFont;
class QPainter;

enum MNumberKind : int32_t {
    NumberDecimal = 1,
    NumberFraction = 2,
    NumberInteger = 3,
    NumberMixed = 4,  // stored as a fraction, shown as a whole part and a proper fraction
    NumberError = -99 // division by zero; propagates and prints as "ERROR 011.4"
};

// The scalar of the engine. Only the fields of the current kind mean anything. Exact results that
// would leave 32 bits are carried on as decimals of the same value.
class MNumber : public MPrintable
{
public:
    // The integer 1.
    MNumber();
    MNumber(const MNumber& other) = default;
    MNumber& operator=(const MNumber& other) = default;
    ~MNumber() override = default;
    // A fraction, or a mixed number when mixed is non-zero and |numerator| > |denominator|; the
    // error kind when the denominator is 0. Not reduced.
    MNumber(int numerator, int denominator, int mixed);
    explicit MNumber(int n, int imaginary = 0);
    // Normalised, so 3.0 becomes the integer 3.
    explicit MNumber(double x, int imaginary = 0);

    // Becomes the real integer n.
    void SetInteger(int n);
    void MakeImaginary() { m_imaginary = 1; }
    void MakeReal() { m_imaginary = 0; }

    int32_t GetKind() const { return m_kind; }
    bool IsError() const { return m_kind == NumberError; }
    bool IsDecimal() const { return m_kind == NumberDecimal; }
    bool IsInteger() const { return m_kind == NumberInteger; }
    // A fraction or a mixed number.
    bool IsFraction() const { return m_kind == NumberFraction || m_kind == NumberMixed; }
    bool IsMixed() const { return m_kind == NumberMixed; }
    bool IsImaginary() const { return m_imaginary != 0; }
    bool IsReal() const { return m_imaginary == 0; }
    // 1.0 for the error kind.
    double GetValue() const;
    // Truncated toward zero and clamped to int32 (NaN gives 0); 1 for the error kind.
    int ToInt() const;
    bool IsZero() const;
    bool IsNegative() const;
    bool EqualsInteger(int n) const;
    // Reduces in place first; true with out set when the result is a real integer.
    bool GetInteger(int& out);
    // Integer numbers; the integer 0 for kinds other than fraction and mixed number.
    MNumber GetNumerator() const;
    MNumber GetDenominator() const;
    int32_t HashCode() const;

    // Integers with the same flag compare exactly, differing flags are unequal, the rest compare
    // values within 1e-13; the error kind equals only the error kind.
    bool operator==(const MNumber& other) const;
    bool operator!=(const MNumber& other) const { return !(*this == other); }
    // Values only, no tolerance, flags ignored.
    bool operator>(const MNumber& other) const;
    bool operator<(const MNumber& other) const;
    bool operator>=(const MNumber& other) const;

    MNumber operator-() const;
    // In place without reducing; false (unchanged) for the error kind.
    bool Negate();
    MNumber operator*(const MNumber& other) const;
    MNumber operator/(const MNumber& other) const;
    MNumber& operator*=(const MNumber& other);

    void Normalize();
    // Normalize, then a positive denominator and coprime parts; the kind stays fraction or mixed.
    void Reduce();
    // this = outside^n x inside with the perfect n-th powers taken out.
    void SplitRoot(int n, MNumber& outside, MNumber& inside) const;
    bool CanSimplifyRoot(int n) const;

    CString ToText() const;
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // Reads measureOnly, omitSign (the caller draws the sign) and omitUnit (a magnitude of 1 is not drawn).
    MPrintExtent PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags) const;

    static CArchive& Store(CArchive& ar, const MNumber& number);
    static CArchive& Load(CArchive& ar, MNumber& number);

    // Raw field access for records and diagnostics.
    int32_t RawNumerator() const { return m_numerator; }
    int32_t RawDenominator() const { return m_denominator; }
    int32_t RawInteger() const { return m_integer; }
    double RawValue() const { return m_value; }

    static constexpr double ZeroTolerance = 1e-13;

    // Shared read-only integers 0, 1, -1 and i, built before main() in the fixed start-up order.
    static const MNumber Zero;
    static const MNumber One;
    static const MNumber MinusOne;
    static const MNumber I;

private:
    friend bool AddToNumber(MNumber& a, const MNumber& b);
    friend void ReduceRatio(MNumber& a, MNumber& b);

    void MakeError();
    void MakeDecimal(double x);
    // n / d (d != 0) in lowest terms with a positive denominator: an integer when d divides n, else
    // a fraction of the given kind; a decimal of the same value when a part leaves int32.
    void SetExactQuotient(int64_t n, int64_t d, int32_t fractionKind);
    // The exact value as n / d in lowest terms, d > 0 (1 for integers), so that sums of two products of
    // parts stay inside int64; false for decimals and the error kind.
    bool GetExact(int64_t& n, int64_t& d) const;
    MPrintExtent PrintMixed(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags) const;
    MPrintExtent PrintFraction(QPainter* painter, MPenPosition* pen, const QFont& font, int64_t numerator,
                               int64_t denominator, MPrintFlags flags) const;

    // Every field is one of the pass memo's words (OwnWords in algebra/PassMemo.cpp); so must a new one be.
    // EncodedNodeLayout there checks each field's offset and type.
    friend struct EncodedNodeLayout;
    int32_t m_kind;
    // The bytes the value's alignment leaves, named so that no field can be added in them unseen by that
    // check; never read.
    unsigned char m_padding[4];
    double m_value;
    int32_t m_numerator;
    int32_t m_denominator;
    int32_t m_integer;
    int32_t m_imaginary;
};

bool HaveSameImaginaryFlag(const MNumber& a, const MNumber& b);
// sum = a + b; false with sum untouched when exactly one is imaginary and the real one is not 0.
bool AddNumbers(const MNumber& a, const MNumber& b, MNumber& sum);
bool AddToNumber(MNumber& a, const MNumber& b);
bool SubtractNumbers(const MNumber& a, const MNumber& b, MNumber& difference);
// Turns a and b into coprime integers of the same ratio where possible (see the rules in the .cpp).
void ReduceRatio(MNumber& a, MNumber& b);
// base^exponent with the exponent taken as unsigned; 0 when the power leaves int32.
int IntPower(int base, int exponent);

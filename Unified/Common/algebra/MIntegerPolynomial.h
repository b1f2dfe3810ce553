// MIntegerPolynomial: a dense polynomial in one unnamed variable with 32-bit integer coefficients.
#pragma once

#include <cstdint>
#include <vector>

class CPtrList;
class MExpression;

// Coefficient i belongs to x^i; degree -1 marks the invalid polynomial. Factors found are new
// polynomials appended to the caller's list, which owns them; the polynomial keeps the cofactor.
// Intermediate values are 64-bit and must stay within +-RangeLimit; anything beyond is a failed step.
class MIntegerPolynomial
{
public:
    // No worksheet comes near this degree; larger ones (typed exponents) give the invalid polynomial.
    static constexpr int MaxDegree = 1000;
    static constexpr int64_t RangeLimit = 2147483645;

    // The zero polynomial with n elements (degree n - 1); invalid for n < 1 or n > MaxDegree + 1.
    explicit MIntegerPolynomial(int elementCount);
    // Highest power first.
    MIntegerPolynomial(int c1, int c0);
    MIntegerPolynomial(int c2, int c1, int c0);
    MIntegerPolynomial(int c3, int c2, int c1, int c0);
    // A leaf (when minimumTermCount <= 1) or a sum of at least minimumTermCount leaves with real integer
    // coefficients in at most one variable (e and pi counted); invalid otherwise.
    MIntegerPolynomial(const MExpression& expression, int minimumTermCount);
    MIntegerPolynomial(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(const MIntegerPolynomial&) = delete;
    ~MIntegerPolynomial();

    bool IsValid() const { return m_capacity != 0 && m_degree != -1; }
    int GetDegree() const { return m_degree; }
    int GetCapacity() const { return m_capacity; }
    int CountNonZero() const;
    int Coefficient(unsigned i) const;
    void SetCoefficient(unsigned i, int value);
    void Negate();
    bool IsLeadingNegative() const;
    bool IsConstantNegative() const;
    // -bound < c < bound for every coefficient.
    bool AllCoefficientsWithin(int bound) const;

    // Horner; false (value untouched) when a step leaves the range.
    bool Evaluate(int x, int& value) const;
    // Division by x - a when a is a root; the factor x - a, or null (nothing changed).
    MIntegerPolynomial* DivideByRoot(int a);
    // (a x - b) divides exactly.
    bool HasLinearFactor(int a, int b) const;
    MIntegerPolynomial* DivideByLinear(int a, int b);
    // (a x^2 + b x + c) divides exactly.
    bool HasQuadraticFactor(int a, int b, int c) const;
    MIntegerPolynomial* DivideByQuadratic(int a, int b, int c);

    // The factor g x^j of the content and the lowest power; true when one was appended.
    bool ExtractCommonFactor(CPtrList& factors);
    // Rational roots as factors k x - d; false only for a quadratic with a negative discriminant.
    bool FindLinearFactors(CPtrList& factors);
    // Quadratic factors by their values at -1, 0 and 1; false when P(-1) or P(1) is out of range.
    // modularTest false: the search runs even where small primes show there is no quadratic factor.
    bool FindQuadraticFactors(CPtrList& factors, int allowMiddleTerm, bool modularTest = true);
    // Splits a polynomial in x^m with only the powers 0, m and 2m; true when it split.
    bool FactorBiquadratic(CPtrList& factors, int bound, int allowMiddleTerm);
    // Common factor, then (coefficients within the bound, or bound <= 0) the searches; always true.
    bool Factor(CPtrList& factors, int bound, int allowMiddleTerm);

    // An upper bound on the number of positive divisors of |n|, read from the divisor-count records.
    static int MaxDivisorCount(int64_t n);
    // 1, the divisors between in ascending order, then |n| itself unless it is 1; 0 gives 1, 0.
    static std::vector<int64_t> PositiveDivisors(int64_t n);
    // PositiveDivisors followed by their negatives in the same order.
    static std::vector<int64_t> SignedDivisors(int64_t n);

private:
    void InitFrom(const int* highestFirst, int count);
    // Lowers the degree past leading zero coefficients (never below 0).
    void TrimDegree();
    // Replaces y by x^m: every coefficient i of this polynomial moves to i m.
    MIntegerPolynomial* SpreadPowers(int m) const;
    // Factor, then appends what is left unless it is the constant 1 (deleted then).
    static void FactorCompletely(MIntegerPolynomial* p, CPtrList& factors, int bound, int allowMiddleTerm);

    int32_t* m_coefficients;
    int32_t m_capacity;
    int32_t m_degree;
};

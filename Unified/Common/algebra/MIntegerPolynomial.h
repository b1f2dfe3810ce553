// MIntegerPolynomial: a dense polynomial in one unnamed variable with 32-bit integer coefficients.
#pragma once

#include <cstdint>

class CPtrList;

// Coefficient i belongs to x^i; degree -1 marks the invalid polynomial. Factors found are new
// polynomials appended to the caller's list, which owns them; the polynomial keeps the cofactor.
class MIntegerPolynomial
{
public:
    explicit MIntegerPolynomial(int elementCount);
    MIntegerPolynomial(int c1, int c0);
    MIntegerPolynomial(int c2, int c1, int c0);
    MIntegerPolynomial(int c3, int c2, int c1, int c0);
    MIntegerPolynomial(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(const MIntegerPolynomial&) = delete;
    ~MIntegerPolynomial();

    bool IsValid() const { return m_capacity != 0 && m_degree != -1; }
    int GetDegree() const { return m_degree; }
    int CountNonZero() const;
    int Coefficient(unsigned i) const;
    void SetCoefficient(unsigned i, int value);
    void Negate();
    bool IsLeadingNegative() const;
    bool IsConstantNegative() const;

    bool Evaluate(int x, int& value) const;
    MIntegerPolynomial* DivideByRoot(int a);
    bool HasLinearFactor(int a, int b) const;
    MIntegerPolynomial* DivideByLinear(int a, int b);
    bool ExtractCommonFactor(CPtrList& factors);
    bool FindLinearFactors(CPtrList& factors);

private:
    void InitFrom(const int* highestFirst, int count);
    // Lowers the degree past leading zero coefficients (never below 0).
    void TrimDegree();

    int32_t* m_coefficients;
    int32_t m_capacity;
    int32_t m_degree;
};

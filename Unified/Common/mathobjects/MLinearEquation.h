// MLinearEquation: the line a x + b y = c with integer coefficients.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"

#include <cstdint>

class MEquation;
class MExpression;

// Made from a slope and an intercept (or, for an undefined slope, x = k); turned into an equation or
// drawn by a coordinate graph as a function graph or a vertical line.
class MLinearEquation : public CObject
{
    DECLARE_SERIAL(MLinearEquation)

public:
    // 0 x + 0 y = 0.
    MLinearEquation();
    MLinearEquation(int32_t a, int32_t b, int32_t c);
    // y = m x + k when the slope m is legal after simplification, otherwise the vertical line x = k.
    // The coefficients stay 0 when a value has a variable or a root, or does not clear to integers.
    MLinearEquation(const MExpression& slope, const MExpression& k);
    MLinearEquation(const MLinearEquation& other);
    MLinearEquation& operator=(const MLinearEquation& other);
    ~MLinearEquation() override;

    void GetCoefficients(int32_t& a, int32_t& b, int32_t& c) const;
    // (-a) / b simplified in the standard mode; illegal when b = 0.
    void GetSlope(MExpression& out) const;
    // c / b simplified in the standard mode.
    void GetIntercept(MExpression& out) const;
    // Y = k, Y = m X or Y = m X + k (unsimplified) with X the given expression or x; X = c / a for an
    // undefined slope.
    void ToEquation(MEquation& out, const MExpression* x = nullptr) const;
    // Divides by the common divisor of the coefficients and makes a non-negative:
    // -4 x + 6 y = 8 becomes 2 x - 3 y = -4. A lone coefficient is never divided by a negative divisor.
    void Normalize();

    // Version 1; a; b; c.
    void Serialize(CArchive& ar) override;

protected:
    // a, b, c from three constant expressions, their denominators cleared, then normalised; left as
    // they were unless all three clear to integers.
    void SetFromExpressions(const MExpression& A, const MExpression& B, const MExpression& C);

    int32_t m_a;
    int32_t m_b;
    int32_t m_c;
};

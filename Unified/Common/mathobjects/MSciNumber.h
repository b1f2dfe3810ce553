// MSciNumber: a number in scientific notation, a mantissa and a power of ten.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"

#include <cstdint>

class MSciNumber : public CObject
{
    DECLARE_SERIAL(MSciNumber)

public:
    // 0.0 x 10^0.
    MSciNumber();
    MSciNumber(double mantissa, int32_t exponent);
    MSciNumber(const MSciNumber& other);
    MSciNumber& operator=(const MSciNumber& other);
    ~MSciNumber() override;

    double GetMantissa() const { return m_mantissa; }
    int32_t GetExponent() const { return m_exponent; }

    // Version 1; mantissa (double); exponent (int32).
    void Serialize(CArchive& ar) override;

private:
    double m_mantissa;
    int32_t m_exponent;
};

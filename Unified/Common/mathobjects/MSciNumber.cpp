// MSciNumber: a number in scientific notation, a mantissa and a power of ten.
#include "MSciNumber.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

// Holds a mantissa and an exponent as given, without normalising them, and saves and loads them as
// a versioned archive record. Reading must follow the order of writing: version, mantissa,
// exponent.
IMPLEMENT_SERIAL(MSciNumber, CObject, 1)

namespace {

const int32_t SciNumberVersion = 1;

} // namespace

MSciNumber::MSciNumber()
    : m_mantissa(0.0)
    , m_exponent(0)
{
}

MSciNumber::MSciNumber(double mantissa, int32_t exponent)
    : m_mantissa(mantissa)
    , m_exponent(exponent)
{
}

MSciNumber::MSciNumber(const MSciNumber& other)
    : CObject()
    , m_mantissa(other.m_mantissa)
    , m_exponent(other.m_exponent)
{
}

MSciNumber& MSciNumber::operator=(const MSciNumber& other)
{
    m_mantissa = other.m_mantissa;
    m_exponent = other.m_exponent;
    return *this;
}

MSciNumber::~MSciNumber() = default;

void MSciNumber::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(SciNumberVersion);
        ar.WriteDouble(m_mantissa);
        ar.WriteInt32(m_exponent);
        return;
    }
    if (ReadCheckedInt32(ar) > SciNumberVersion)
        ThrowFutureVersionException();
    // The mantissa waits in a local until the exponent has been read too, so a read that throws
    // leaves the number with its old pair instead of a mixture.
    const double mantissa = ReadCheckedDouble(ar);
    m_exponent = ReadCheckedInt32(ar);
    m_mantissa = mantissa;
}

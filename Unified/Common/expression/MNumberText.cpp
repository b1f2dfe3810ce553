// MNumber: plain text and the archive record (typesetting is in MNumberPrint.cpp).
#include "MNumber.h"

#include "ExactIntegers.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t NumberRecordVersion = 2;
constexpr int32_t KindMarkerOffset = 1000;
constexpr char TextErrorText[] = "ERROR 011.4";

} // namespace

// ---------------------------------------------------------------- plain text

CString MNumber::ToText() const
{
    CString text;
    switch (m_kind) {
    case NumberDecimal:
        text.Format("%f", m_value);
        break;
    case NumberFraction:
        text.Format("%i/%i", m_numerator, m_denominator);
        break;
    case NumberInteger:
        if (m_imaginary != 0 && m_integer == 1)
            text = "";
        else if (m_imaginary != 0 && m_integer == -1)
            text = "-";
        else
            text.Format("%i", m_integer);
        break;
    case NumberMixed:
        if (m_denominator == 0) {
            text = TextErrorText;
        } else {
            // -7/2 reads -3 1/2.
            int64_t n = m_numerator;
            int64_t d = m_denominator;
            text.Format("%lld %lld/%lld", static_cast<long long>(n / d), static_cast<long long>(Magnitude(n % d)),
                        static_cast<long long>(d));
        }
        break;
    default:
        text = TextErrorText;
        break;
    }
    if (m_imaginary != 0)
        text += "i";
    return text;
}

// ---------------------------------------------------------------- archive record

// kind + 1000 (901 for the error kind), version 2, the imaginary flag, then the payload by kind.
CArchive& MNumber::Store(CArchive& ar, const MNumber& number)
{
    ar.WriteInt32(number.m_kind + KindMarkerOffset);
    ar.WriteInt32(NumberRecordVersion);
    ar.WriteInt32(number.m_imaginary);
    switch (number.m_kind) {
    case NumberDecimal:
        ar.WriteDouble(number.m_value);
        break;
    case NumberFraction:
    case NumberMixed:
        ar.WriteInt32(number.m_numerator);
        ar.WriteInt32(number.m_denominator);
        break;
    case NumberInteger:
        ar.WriteInt32(number.m_integer);
        break;
    default:
        break;
    }
    return ar;
}

// A first int32 of 100 or less is the kind of an old real record with no version and no flag.
// Version 1 has no flag (the flag is left as it was). Unknown kinds and zero denominators are damage.
CArchive& MNumber::Load(CArchive& ar, MNumber& number)
{
    MNumber result(number);
    int32_t first = ar.ReadInt32();
    if (first <= 100) {
        result.m_kind = first;
        result.m_imaginary = 0;
    } else {
        result.m_kind = first - KindMarkerOffset;
        int32_t version = ar.ReadInt32();
        if (version > NumberRecordVersion)
            ThrowFutureVersionException();
        if (version >= 2)
            result.m_imaginary = ar.ReadInt32() != 0 ? 1 : 0;
    }
    switch (result.m_kind) {
    case NumberDecimal:
        result.m_value = ar.ReadDouble();
        break;
    case NumberFraction:
    case NumberMixed:
        result.m_numerator = ar.ReadInt32();
        result.m_denominator = ar.ReadInt32();
        if (result.m_denominator == 0)
            MArchiveCorruptData().raise();
        break;
    case NumberInteger:
        result.m_integer = ar.ReadInt32();
        break;
    case NumberError:
        result.MakeError();
        break;
    default:
        MArchiveCorruptData().raise();
    }
    number = result;
    return ar;
}

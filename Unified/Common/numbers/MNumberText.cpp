// MNumber: plain text, typesetting and the archive record.
#include "MNumber.h"

#include "ExactIntegers.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QFont>

#include <cstdlib>
#include <cstring>

namespace {

// Turns a number into plain text, into drawn or measured glyphs, and into an archive record and
// back. Each path switches on the kind, which decides which value fields count, and treats the
// imaginary flag apart from it, as a trailing i or a field of its own. Drawing and measuring share
// one path, so both see the same runs of text; mixed numbers are composed from an integer or
// decimal part and an inline fraction. Store and Load must keep the same field order.
constexpr int32_t NumberRecordVersion = 2;
constexpr int32_t KindMarkerOffset = 1000;
constexpr char ErrorText[] = "ERROR 011.4";
constexpr int MinusGlyph = 12;

// Callers widen 32-bit fields to 64 bits first, so the magnitude of -2147483648 is 2147483648 and
// does not overflow.
int64_t Magnitude(int64_t v)
{
    return v < 0 ? -v : v;
}

// "%.12g" of a non-negative value without trailing zeros after a decimal point (exponents kept).
QString DecimalDigits(double magnitude)
{
    CString text;
    text.Format("%.12g", magnitude);
    QString digits = QString::fromLatin1(text.GetString());
    // An exponent must keep its zeros: trimming "1.5e+20" would leave "1.5e+2". The point is
    // required too, or 100 would become 1.
    if (digits.contains(QLatin1Char('.')) && !digits.contains(QLatin1Char('e'))) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    return digits;
}

QString IntegerDigits(int64_t magnitude)
{
    return QString::number(static_cast<qlonglong>(magnitude));
}

} // namespace

// ---------------------------------------------------------------- plain text

CString MNumber::ToText() const
{
    CString text;
    switch (m_kind) {
    case NumberDecimal:
        // Plain text has six fixed decimals, so 2.5 gives "2.500000", where the typeset form gives
        // 2.5.
        text.Format("%f", m_value);
        break;
    case NumberFraction:
        text.Format("%i/%i", m_numerator, m_denominator);
        break;
    case NumberInteger:
        // A unit before i is left out: 1 gives an empty text and -1 a lone "-", which the end of
        // the method completes to "i" and "-i".
        if (m_imaginary != 0 && m_integer == 1)
            text = "";
        else if (m_imaginary != 0 && m_integer == -1)
            text = "-";
        else
            text.Format("%i", m_integer);
        break;
    case NumberMixed:
        if (m_denominator == 0) {
            text = ErrorText;
        } else {
            // -7/2 reads -3 1/2.
            int64_t n = m_numerator;
            int64_t d = m_denominator;
            text.Format("%lld %lld/%lld", static_cast<long long>(n / d), static_cast<long long>(Magnitude(n % d)),
                        static_cast<long long>(d));
        }
        break;
    default:
        text = ErrorText;
        break;
    }
    if (m_imaginary != 0)
        text += "i";
    return text;
}

// ---------------------------------------------------------------- typesetting

MPrintExtent MNumber::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), 0, 0, measureOnly);
}

// The sign is drawn as its own glyph and the digits from the magnitude, so omitSign can drop the
// minus alone. With omitUnit an integer 1 draws no digits and -1 just its minus, as for a
// coefficient.
MPrintExtent MNumber::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int omitSign,
                                    int omitUnit, int measureOnly) const
{
    const QFont digitFont = SymbolFont(font, false);
    const QString minus = SymbolGlyph(MinusGlyph);
    MPrintExtent extent;
    // Every run here uses the caller's pen and adds its size to the extent, when measuring as well
    // as when drawing.
    auto draw = [&](const QFont& f, const QString& text) {
        extent.Append(DrawText(painter, f, text, pen, measureOnly));
    };

    switch (m_kind) {
    case NumberDecimal:
        if (m_value < 0.0 && !omitSign)
            draw(digitFont, minus);
        draw(digitFont, DecimalDigits(m_value < 0.0 ? -m_value : m_value));
        break;
    case NumberInteger:
        if (m_imaginary != 0 && (m_integer == 1 || m_integer == -1)) {
            // i and -i: the unit is never written.
            if (m_integer == -1 && !omitSign)
                draw(digitFont, minus);
        } else if (m_integer < 0) {
            if (!omitSign)
                draw(digitFont, minus);
            if (!(omitUnit && m_integer == -1))
                draw(digitFont, IntegerDigits(Magnitude(m_integer)));
        } else if (!(omitUnit && m_integer == 1)) {
            draw(digitFont, IntegerDigits(m_integer));
        }
        break;
    case NumberFraction:
        extent.Append(PrintFraction(painter, pen, font, m_numerator, m_denominator, omitSign, omitUnit,
                                    measureOnly));
        break;
    case NumberMixed:
        extent.Append(PrintMixed(painter, pen, font, omitSign, measureOnly));
        break;
    default:
        draw(font, QString::fromLatin1(ErrorText));
        break;
    }
    if (m_imaginary != 0)
        draw(ItalicFont(font), QStringLiteral("i"));
    return extent;
}

MPrintExtent MNumber::PrintMixed(QPainter* painter, MPenPosition* pen, const QFont& font, int omitSign,
                                 int measureOnly) const
{
    if (m_denominator == 0)
        return DrawText(painter, font, QString::fromLatin1(ErrorText), pen, measureOnly);
    int64_t n = m_numerator;
    int64_t d = m_denominator;
    int64_t whole = n / d;
    if (omitSign)
        whole = Magnitude(whole);
    MPrintExtent extent;
    MNumber wholePart(1, 0);
    // The quotient can leave the 32-bit range: -2147483648 over -1 is 2147483648, which is then
    // set as a decimal.
    if (FitsInt32(whole))
        wholePart.m_integer = int32_t(whole);
    else
        wholePart.MakeDecimal(double(whole));
    extent.Append(wholePart.PrintWithFont(painter, pen, font, omitSign, 0, measureOnly));
    // Half a space between the whole part and the fraction.
    int gap = SpaceWidth(painter, font) / 2;
    // Only drawing moves the pen over the gap, but the extent below grows in both modes, so the
    // measured width matches the drawn one.
    if (!measureOnly && pen)
        pen->x += gap;
    extent.Enlarge(gap, 0, 0);
    extent.Append(PrintFraction(painter, pen, font, Magnitude(n % d), Magnitude(d), 0, 0, measureOnly));
    return extent;
}

// Until the expression typesetter draws built-up fractions, a fraction is set inline as
// numerator/denominator in the digit font, with its sign in front.
MPrintExtent MNumber::PrintFraction(QPainter* painter, MPenPosition* pen, const QFont& font, int64_t numerator,
                                    int64_t denominator, int omitSign, int omitUnit, int measureOnly) const
{
    const QFont digitFont = SymbolFont(font, false);
    // Minus only when the signs differ and the value is not zero: 3/-4 is set as minus 3/4, -3/-4
    // as 3/4 and 0/-5 as 0/5.
    bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    MPrintExtent extent;
    if (negative && !omitSign)
        extent.Append(DrawText(painter, digitFont, SymbolGlyph(MinusGlyph), pen, measureOnly));
    QString text = IntegerDigits(Magnitude(numerator)) + QLatin1Char('/') + IntegerDigits(Magnitude(denominator));
    extent.Append(DrawText(painter, digitFont, text, pen, measureOnly));
    return extent;
}

// ---------------------------------------------------------------- archive record

// kind + 1000 (901 for the error kind), version 2, the imaginary flag, then the payload by kind.
CArchive& MNumber::Store(CArchive& ar, const MNumber& number)
{
    // The added 1000 lets Load tell this layout from the old one, whose first value is at most
    // 100. The error kind, -99, is stored as 901 and still lies above that limit.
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
    // Fields are read into a copy, so a record that throws midway leaves the caller's number
    // unchanged. Value fields that the record's kind does not use keep what they held.
    MNumber result(number);
    int32_t first = ar.ReadInt32();
    if (first <= 100) {
        result.m_kind = first;
        result.m_imaginary = 0;
    } else {
        result.m_kind = first - KindMarkerOffset;
        int32_t version = ar.ReadInt32();
        // Checked before the flag and payload are read, since a later version may lay them out
        // differently.
        if (version > NumberRecordVersion)
            ThrowFutureVersionException();
        // Any nonzero flag becomes 1.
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
        // PrintFraction has no check of its own for a zero denominator, so such a record is
        // refused here.
        if (result.m_denominator == 0)
            MArchiveCorruptData().raise();
        break;
    case NumberInteger:
        result.m_integer = ar.ReadInt32();
        break;
    case NumberError:
        // An error record has no payload, so nothing more is read from the archive.
        result.MakeError();
        break;
    default:
        MArchiveCorruptData().raise();
    }
    number = result;
    return ar;
}

// MNumber: typesetting of numbers; fractions are built up through the expression typesetter.
#include "MNumber.h"

#include "ExactIntegers.h"
#include "MExpression.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include "CString.h"

#include <QtGui/QFont>

namespace {

constexpr char PrintedErrorText[] = "ERROR 011.4";
constexpr int NumberMinusGlyph = 12;

// "%.12g" of a non-negative value without trailing zeros after a decimal point (exponents kept).
QString DecimalDigits(double magnitude)
{
    CString text;
    text.Format("%.12g", magnitude);
    QString digits = QString::fromLatin1(text.GetString());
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

// A numeric leaf; a value outside int32 (the magnitude of INT32_MIN) becomes a decimal leaf.
MExpression* NumberLeaf(int64_t value)
{
    if (FitsInt32(value))
        return new MExpression(int(value));
    return new MExpression(double(value));
}

} // namespace

MPrintExtent MNumber::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MNumber::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags) const
{
    const QFont digitFont = SymbolFont(font, false);
    const QString minus = SymbolGlyph(NumberMinusGlyph);
    MPrintExtent extent;
    auto draw = [&](const QFont& f, const QString& text) {
        extent.Append(DrawText(painter, f, text, pen, flags.measureOnly));
    };

    switch (m_kind) {
    case NumberDecimal:
        if (m_value < 0.0 && !flags.omitSign)
            draw(digitFont, minus);
        draw(digitFont, DecimalDigits(m_value < 0.0 ? -m_value : m_value));
        break;
    case NumberInteger:
        if (m_imaginary != 0 && (m_integer == 1 || m_integer == -1)) {
            // i and -i: the unit is never written.
            if (m_integer == -1 && !flags.omitSign)
                draw(digitFont, minus);
        } else if (m_integer < 0) {
            if (!flags.omitSign)
                draw(digitFont, minus);
            // An omitted unit keeps the digits' height, so a leading factor 1 or -1 still stands as tall.
            draw(digitFont, flags.omitUnit && m_integer == -1 ? QString() : IntegerDigits(Magnitude(m_integer)));
        } else {
            draw(digitFont, flags.omitUnit && m_integer == 1 ? QString() : IntegerDigits(m_integer));
        }
        break;
    case NumberFraction:
        extent.Append(PrintFraction(painter, pen, font, m_numerator, m_denominator, flags));
        break;
    case NumberMixed:
        extent.Append(PrintMixed(painter, pen, font, flags.Plain().WithoutSign(flags.omitSign)));
        break;
    default:
        draw(font, QString::fromLatin1(PrintedErrorText));
        break;
    }
    if (m_imaginary != 0)
        draw(ItalicFont(font), QStringLiteral("i"));
    return extent;
}

MPrintExtent MNumber::PrintMixed(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags) const
{
    if (m_denominator == 0)
        return DrawText(painter, font, QString::fromLatin1(PrintedErrorText), pen, flags.measureOnly);
    const int64_t n = m_numerator;
    const int64_t d = m_denominator;
    int64_t whole = n / d;
    if (flags.omitSign)
        whole = Magnitude(whole);
    MPrintExtent extent;
    MNumber wholePart(1, 0);
    if (FitsInt32(whole))
        wholePart.m_integer = int32_t(whole);
    else
        wholePart.MakeDecimal(double(whole));
    extent.Append(wholePart.PrintWithFont(painter, pen, font, flags.Plain().WithoutSign(flags.omitSign)));
    // Half a space between the whole part and the fraction.
    AddHorizontalSpace(extent, pen, SpaceWidth(painter, font) / 2, flags.measureOnly);
    extent.Append(PrintFraction(painter, pen, font, Magnitude(n % d), Magnitude(d), flags.Plain()));
    return extent;
}

// The quotient of the numerator leaf over the denominator leaf, stacked; its sign stands in front of the bar.
MPrintExtent MNumber::PrintFraction(QPainter* painter, MPenPosition* pen, const QFont& font, int64_t numerator,
                                    int64_t denominator, MPrintFlags flags) const
{
    MExpression quotient(NodeQuotient, NumberLeaf(numerator), NumberLeaf(denominator));
    return quotient.PrintWithFont(painter, pen, &font,
                                  flags.Plain().WithoutSign(flags.omitSign).WithoutUnit(flags.omitUnit));
}

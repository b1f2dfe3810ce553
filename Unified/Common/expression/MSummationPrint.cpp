// MSummation: hash, numeric value, fonts and the typesetting of the sigma sign with its limits.
#include "MSummation.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "NotationText.h"
#include "TextDrawing.h"

#include <QtGui/QFont>

#include <algorithm>

namespace {

// Sigma in the classic Symbol encoding.
const int SigmaGlyph = 74;
const int EqualsGlyph = 13;

// left = right in the font, the relation in its Symbol variant.
MPrintExtent PrintEquation(const MExpression& left, const MExpression& right, QPainter* painter,
                           MPenPosition* pen, const QFont& font, int measureOnly)
{
    // Both halves and the equals sign advance this copy of the pen, so each piece starts where the
    // one before it ended, in measuring and in drawing alike.
    MPenPosition at = *pen;
    MPrintExtent extent = const_cast<MExpression&>(left).PrintWithFont(painter, &at, &font,
                                                                       MPrintFlags::Measure(measureOnly));
    extent.Append(DrawText(painter, SymbolFont(font, false), " " + SymbolGlyph(EqualsGlyph) + " ", &at, measureOnly));
    extent.Append(const_cast<MExpression&>(right).PrintWithFont(painter, &at, &font,
                                                                MPrintFlags::Measure(measureOnly)));
    // A measuring call leaves the caller's pen where it was; only drawing moves it past the
    // equation.
    if (!measureOnly)
        *pen = at;
    return extent;
}

} // namespace

int32_t MSummation::HashCode() const
{
    if (!IsWellFormed())
        return 0;
    const int32_t h1 = m_index->HashCode();
    const int32_t h2 = m_start->HashCode();
    // Taking the smaller hash first makes index and start interchangeable: hashes 5 and 3 give 97
    // * 3 + 5 = 296 in either order. The sums are unsigned because they may wrap, which would be
    // undefined for signed integers.
    const uint32_t equation = 97u * uint32_t(std::min(h1, h2)) + uint32_t(std::max(h1, h2));
    return int32_t(equation * 30000u + uint32_t(m_upper->HashCode()) * 200u + uint32_t(m_summand->HashCode()));
}

// Gives the largest of the four parts' magnitudes. They are gathered in a local array first, so
// value is untouched when the summation is malformed or a part has no magnitude.
bool MSummation::GetMaxValue(double& value) const
{
    if (!IsWellFormed())
        return false;
    double values[4] = {0, 0, 0, 0};
    if (!m_index->NumericMagnitude(values[0]) || !m_start->NumericMagnitude(values[1])
        || !m_upper->NumericMagnitude(values[2]) || !m_summand->NumericMagnitude(values[3]))
        return false;
    value = *std::max_element(values, values + 4);
    return true;
}

QFont MSummation::GetSigmaFont(const QFont& font)
{
    QFont sigma = SymbolFont(font, false);
    // A 20 pixel font gives a 40 pixel sigma. The floor of 1 is there because Qt accepts only
    // pixel sizes above zero.
    sigma.setPixelSize(std::max(1, 2 * FontPixelSize(font)));
    return sigma;
}

QFont MSummation::GetLimitFont(const QFont& font)
{
    QFont limit(font);
    // The multiplication has to come first, as 7 / 12 alone is 0 in integers: 24 pixels give 168 /
    // 12 = 14. A size of 1 would give 0 and is raised to 1.
    limit.setPixelSize(std::max(1, FontPixelSize(font) * 7 / 12));
    return limit;
}

MPrintExtent MSummation::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MSummation::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    if (!IsWellFormed())
        return PrintNotationError(painter, pen, font, "Invalid summation", flags.measureOnly);

    const QFont sigmaFont = GetSigmaFont(font);
    const QFont limitFont = GetLimitFont(font);
    const QString sigma = SymbolGlyph(SigmaGlyph);
    // A summand that is itself a sum needs parentheses, or its later terms would read as standing
    // outside the sigma. The same flag goes to the measuring and the drawing call, so the reserved
    // width fits what is drawn.
    const int parenthesize = m_summand->GetNodeType() == NodeSum ? 1 : 0;

    // The four measurements run on a scratch pen; the positions below are all worked out from the
    // caller's unmoved one.
    MPenPosition scratch = *pen;
    const MPrintExtent S = DrawText(painter, sigmaFont, sigma, &scratch, 1);
    const MPrintExtent L = PrintEquation(*m_index, *m_start, painter, &scratch, limitFont, 1);
    const MPrintExtent U = m_upper->PrintWithFont(painter, &scratch, &limitFont, MPrintFlags::Measure());
    const MPrintExtent F = m_summand->PrintWithFont(painter, &scratch, &font,
                                                    MPrintFlags::Measure().Parenthesized(parenthesize));

    const int x0 = pen->x;
    const int y0 = pen->y;
    const int m = std::max({S.Width(), L.Width(), U.Width()});
    // Pen y grows upwards here, so the lower limit is subtracted from the baseline and the upper
    // one added. With a sigma depth of 10 and a limit ascent of 8, the lower limit's baseline lies
    // 5 + 8 = 13 below y0.
    const int yL = y0 - (5 * S.Depth()) / 10 - L.Ascent();
    const int yU = y0 - S.Height() / 8 + (7 * S.Ascent()) / 10 + U.Depth();
    const int W = m + S.Width() / 5 + F.Width();
    // The limits can reach beyond the summand, so ascent and depth are each the larger of the two,
    // measured from y0.
    const int A = std::max(F.Ascent(), yU + U.Ascent() - y0);
    const int D = std::max(F.Depth(), y0 - yL + L.Depth());
    const MPrintExtent extent(W, A + D, D);
    if (flags.measureOnly)
        return extent;

    // Sigma and both limits are centred in a column of width m; the sigma sits an eighth of its
    // height below the baseline.
    MPenPosition at(x0 + m / 2 - S.Width() / 2, y0 - S.Height() / 8);
    DrawText(painter, sigmaFont, sigma, &at, 0);
    at = MPenPosition(x0 + m / 2 - L.Width() / 2, yL);
    PrintEquation(*m_index, *m_start, painter, &at, limitFont, 0);
    at = MPenPosition(x0 + m / 2 - U.Width() / 2, yU);
    m_upper->PrintWithFont(painter, &at, &limitFont, MPrintFlags::Draw());
    at = MPenPosition(x0 + m + S.Width() / 5, y0);
    m_summand->PrintWithFont(painter, &at, &font, MPrintFlags::Draw().Parenthesized(parenthesize));
    pen->x += W;
    return extent;
}

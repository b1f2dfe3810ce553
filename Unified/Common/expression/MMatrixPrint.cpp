// MMatrix: hashes, numeric value, perturbed copies and the typesetting of the array.
#include "MMatrix.h"

#include "MathFonts.h"
#include "NumberHelpers.h"

#include "CString.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// Lengths of 240-pixel fonts, scaled to the font.
int Scaled(int length, int pixelSize)
{
    // A length of 110 at 120 pixels becomes 55; the absolute value makes a size of -120 give the
    // same.
    return MulDivRounded(length, std::abs(pixelSize), 240);
}

} // namespace

int32_t MMatrix::HashCode() const
{
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    HashParts(first, second, third);
    // Added as unsigned so that overflow wraps. The total ignores where entries stand, so a matrix
    // and its transpose hash alike; only HashParts takes positions into account.
    return int32_t(uint32_t(first) + uint32_t(second) + uint32_t(third));
}

void MMatrix::HashParts(int32_t& first, int32_t& second, int32_t& third) const
{
    first = second = third = 0;
    if (!IsWellFormed())
        return;
    // The augmented flag stays out, as in IsEqual, so matrices that differ only in it get the same
    // hash.
    uint32_t parts[3] = {uint32_t(m_rows), uint32_t(m_columns), IsDeterminant() ? 1u : 0u};
    // Entries on one anti-diagonal share a sum: (0, 1) and (1, 0) both go to parts[1], so swapping
    // them changes nothing, while swapping (0, 0) and (0, 1) can.
    for (int32_t r = 0; r < m_rows; ++r) {
        for (int32_t c = 0; c < m_columns; ++c)
            parts[(r + c) % 3] += uint32_t(At(r + 1, c + 1)->HashCode());
    }
    first = int32_t(parts[0]);
    second = int32_t(parts[1]);
    third = int32_t(parts[2]);
}

bool MMatrix::GetMaxValue(double& value) const
{
    if (!IsWellFormed())
        return false;
    double best = 0.0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        double v = 0.0;
        // One entry without a magnitude fails the whole query, and value then keeps what the
        // caller had in it.
        if (!m_entries[i].NumericMagnitude(v))
            return false;
        if (i == 0 || v > best)
            best = v;
    }
    value = best;
    return true;
}

MMatrix MMatrix::PerturbedCopy(int32_t amplitude, int32_t chancePercent, int32_t keepNonNegative,
                               int32_t skipLogBase) const
{
    MMatrix copy(*this);
    for (MExpression& entry : copy.m_entries)
        entry.PerturbConstants(amplitude, chancePercent, keepNonNegative, skipLogBase);
    return copy;
}

QPen MMatrix::MakePen(QPainter* painter, const QFont& font)
{
    const QColor colour = painter ? painter->pen().color() : QColor(Qt::black);
    return QPen(colour, Scaled(12, FontPixelSize(font)), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

MPrintExtent MMatrix::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MMatrix::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    if (!IsWellFormed()) {
        MMatrix stand(CString("[[Invalid], [Matrix]]"));
        // The stand-in never falls back on itself.
        if (!stand.IsWellFormed())
            return MPrintExtent();
        // The message keeps the bars of a determinant; this is the only flag carried over.
        stand.m_determinant = m_determinant;
        return stand.PrintWithFont(painter, pen, font, flags);
    }

    const int p = FontPixelSize(font);
    const int line = Scaled(12, p);
    const int side = Scaled(110, p);
    const int top = Scaled(20, p);
    const int rowGap = Scaled(30, p);
    const int columnGap = Scaled(260, p);
    const int hook = Scaled(90, p);

    // Entry extents, row extents and column widths.
    std::vector<MPrintExtent> extents(m_entries.size());
    std::vector<MPrintExtent> rowExtents(static_cast<size_t>(m_rows));
    std::vector<int> columnWidths(static_cast<size_t>(m_columns), 0);
    for (int32_t r = 0; r < m_rows; ++r) {
        for (int32_t c = 0; c < m_columns; ++c) {
            const size_t i = size_t(r) * size_t(m_columns) + size_t(c);
            // Measuring works on a copy, so the caller's position stays put. The pen is read here
            // even when only measuring, so it must not be null.
            MPenPosition scratch = *pen;
            extents[i] = m_entries[i].PrintWithFont(painter, &scratch, &font, MPrintFlags::Measure());
            rowExtents[size_t(r)].Append(extents[i]);
            columnWidths[size_t(c)] = std::max(columnWidths[size_t(c)], extents[i].Width());
        }
    }

    // Summed in 64 bits and clamped below. At 240 pixels two columns of width 100 give 260 + 2 *
    // (110 + 12) + 200 = 704.
    int64_t width = int64_t(m_columns - 1) * columnGap + 2 * (side + line);
    for (int w : columnWidths)
        width += w;
    int64_t height = int64_t(m_rows - 1) * rowGap + 2 * (line + top);
    for (const MPrintExtent& row : rowExtents)
        height += row.Height();
    int64_t depth = 0;
    if (m_rows % 2 == 1) {
        const int32_t middle = m_rows / 2;
        // The depth is all that lies below the middle baseline. At 240 pixels, three rows of
        // height 200 and depth 60 give 12 + 20 + 60 + (200 + 30) = 322.
        depth = line + top + rowExtents[size_t(middle)].Depth();
        for (int32_t r = middle + 1; r < m_rows; ++r)
            depth += rowExtents[size_t(r)].Height() + rowGap;
    } else {
        // No row can sit on the baseline, so the centre of the array is put 3/5 of the font's mid
        // height above it.
        depth = height / 2 - (3 * FontMidHeight(font)) / 5;
    }
    const int W = int(std::clamp<int64_t>(width, 0, INT32_MAX));
    const int H = int(std::clamp<int64_t>(height, 0, INT32_MAX));
    const int D = int(std::clamp<int64_t>(depth, INT32_MIN, INT32_MAX));
    const MPrintExtent extent(W, H, D);
    // Measuring returns the same extent as drawing but leaves the pen where it was.
    if (flags.measureOnly || !painter)
        return extent;

    const int x0 = pen->x;
    const int y0 = pen->y;
    // y grows upwards here: start at the inner top edge, go down by a row's ascent to reach its
    // baseline, then by its depth and the gap to reach the next row.
    int y = y0 + (H - D) - line - top;
    for (int32_t r = 0; r < m_rows; ++r) {
        int x = x0 + line + side;
        y -= rowExtents[size_t(r)].Ascent();
        for (int32_t c = 0; c < m_columns; ++c) {
            const size_t i = size_t(r) * size_t(m_columns) + size_t(c);
            // An entry of width 60 in a column of width 100 starts 20 further right. It moves only
            // its own position; x advances by the full column width.
            MPenPosition at(x + (columnWidths[size_t(c)] - extents[i].Width()) / 2, y);
            m_entries[i].PrintWithFont(painter, &at, &font, MPrintFlags::Draw());
            x += columnWidths[size_t(c)] + columnGap;
        }
        y -= rowExtents[size_t(r)].Depth() + rowGap;
    }

    const QPen delimiterPen = MakePen(painter, font);
    painter->save();
    painter->setPen(delimiterPen);
    painter->setBrush(Qt::NoBrush);
    // The strokes are centred half a line inside the extent, so that their outer edges meet it.
    const int yT = y0 + (H - D) - line / 2;
    const int yB = yT + line - H;
    // xL and xR are the inner ends of the bracket hooks; the uprights stand one hook further out.
    // With W = 704 at 240 pixels, xL is 96, xR is 608 and the uprights are at 6 and 698.
    const int xL = x0 + line / 2 + hook;
    const int xR = xL + W - 2 * hook - line;
    if (IsDeterminant()) {
        painter->drawLine(QPoint(xL - hook, yT), QPoint(xL - hook, yB));
        painter->drawLine(QPoint(xR + hook, yT), QPoint(xR + hook, yB));
    } else {
        // Each bracket is one path, so its corners get the pen's miter join.
        QPainterPath left;
        left.moveTo(xL, yT);
        left.lineTo(xL - hook, yT);
        left.lineTo(xL - hook, yB);
        left.lineTo(xL, yB);
        painter->drawPath(left);
        QPainterPath right;
        right.moveTo(xR, yT);
        right.lineTo(xR + hook, yT);
        right.lineTo(xR + hook, yB);
        right.lineTo(xR, yB);
        painter->drawPath(right);
    }
    if (IsAugmented()) {
        QPen dotted = delimiterPen;
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        // Starts half a gap before the first column and steps over all columns but the last,
        // ending midway in the last gap: with two columns of width 100 at 240 pixels, 122 - 130 +
        // 360 = 352.
        int x = x0 + line + side - columnGap / 2;
        for (int32_t c = 0; c + 1 < m_columns; ++c)
            x += columnWidths[size_t(c)] + columnGap;
        painter->drawLine(QPoint(x, y0 + (H - D) - 40), QPoint(x, y0 - D + 40));
    }
    painter->restore();
    pen->x += W;
    return extent;
}

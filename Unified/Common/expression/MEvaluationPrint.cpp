// MEvaluation: typesetting f(a) and the evaluation bar with its bounds.
#include "MEvaluation.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "NotationRowMetrics.h"
#include "NotationText.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>

// Typesets an evaluation in one of two layouts: the expression followed by its value in
// parentheses, or the expression followed by a vertical bar with the bounds at its foot and head.
// print hands the default font to PrintWithFont, which calls SetFont first so that the rows are
// measured at the size they are drawn in. The bar layout measures all parts with a scratch pen,
// works out their positions, returns there when measuring, and otherwise draws and moves the
// caller's pen. Heights grow upward: ascents are added to the baseline and depths subtracted.
void MEvaluation::SetFont(const QFont& font)
{
    // Multiplying before dividing keeps the ratio in whole numbers: 20 pixels give 13 and 30 give
    // 19.
    const int size = m_kind == 2 ? FontPixelSize(font) * 13 / 20 : FontPixelSize(font);
    SetBoundRowFontSize(m_lowerRow, size);
    SetBoundRowFontSize(m_upperRow, size);
}

MPrintExtent MEvaluation::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MEvaluation::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    if (!IsWellFormed())
        return PrintNotationError(painter, pen, font, "Invalid Evaluation", flags.measureOnly);
    SetFont(font);

    const int32_t type = m_expression->GetNodeType();
    // A sum such as x + 1 asks for parentheses, so that the value or the bar is read as applying
    // to all of it.
    const int parenthesize =
        (type == NodeTerm || type == NodePower || type == NodeLagrange || type == NodeLeibniz) ? 0 : 1;

    if (m_kind == 1) {
        MPenPosition at = *pen;
        MPrintExtent extent = m_expression->PrintWithFont(painter, &at, &font,
                                                          flags.Plain().Parenthesized(parenthesize));
        MPenPosition scratch = at;
        // The opening parenthesis is sized to the row, so the row is measured before either is
        // placed.
        const MPrintExtent L = PrintBoundRow(m_lowerRow, painter, &scratch, 1);
        extent.Append(DrawParenthesis(painter, &at, font, L, 1, flags.measureOnly));
        extent.Append(PrintBoundRow(m_lowerRow, painter, &at, flags.measureOnly));
        extent.Append(DrawParenthesis(painter, &at, font, L, 0, flags.measureOnly));
        if (!flags.measureOnly)
            *pen = at;
        return extent;
    }

    const int x0 = pen->x;
    const int y0 = pen->y;
    MPenPosition scratch = *pen;
    const MPrintExtent E = m_expression->PrintWithFont(painter, &scratch, &font,
                                                       MPrintFlags::Measure().Parenthesized(parenthesize));
    const MPrintExtent L = PrintBoundRow(m_lowerRow, painter, &scratch, 1);
    const MPrintExtent U = PrintBoundRow(m_upperRow, painter, &scratch, 1);
    const int s = SpaceWidth(painter, font);
    // A line height below 25 gives 0, which Qt draws as a one-pixel line.
    const int t = FontLineHeight(font) / 25;
    const int k = DrawText(painter, font, QStringLiteral("x"), &scratch, 1).Ascent() / 20;

    const int xBounds = x0 + E.Width() + 2 * s + t;
    // The lower row's top reaches k above the expression's bottom, and the upper row's bottom k
    // below its top.
    const int yl = y0 + k - E.Depth() - L.Ascent();
    const int yu = y0 + E.Ascent() + U.Depth() - k;
    // This is the middle of the stroke, hence t / 2; the bounds start one space after its right
    // edge.
    const int xBar = x0 + E.Width() + s + t / 2;
    const int barBottom = yl - L.Depth() + s / 2;
    const int barTop = yu + U.Ascent() - s / 2;

    const int W = E.Width() + t + 2 * s + std::max(L.Width(), U.Width());
    const int D = E.Depth() + L.Height() - k;
    const int A = E.Ascent() + U.Height() - k;
    const MPrintExtent extent(W, A + D, D);
    if (flags.measureOnly)
        return extent;

    MPenPosition at(x0, y0);
    m_expression->PrintWithFont(painter, &at, &font, MPrintFlags::Draw().Parenthesized(parenthesize));
    at = MPenPosition(xBounds, yl);
    PrintBoundRow(m_lowerRow, painter, &at, 0);
    if (m_upperRow) {
        at = MPenPosition(xBounds, yu);
        PrintBoundRow(m_upperRow, painter, &at, 0);
    }
    if (painter) {
        painter->save();
        painter->setPen(QPen(painter->pen().color(), t, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawLine(QPoint(xBar, barBottom), QPoint(xBar, barTop));
        painter->restore();
    }
    // The caller's pen was only read until now, so it advances once, by the full width.
    pen->x += W;
    return extent;
}

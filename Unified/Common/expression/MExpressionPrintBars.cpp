// MExpression: the vertical bars of absolute values and norms.
#include "MExpression.h"

#include "PainterUtilities.h"

#include <QtGui/QPainter>

// A norm is drawn with the same single bars as an absolute value.
MPrintExtent MExpression::PrintBars(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    MExpression* argument = m_children.At(0);
    if ((m_type != NodeAbs && m_type != NodeNorm) || !argument)
        return MPrintExtent();
    const int gap = ScaledToFont(50, *font);
    const int over = ScaledToFont(10, *font);
    const int barWidth = ScaledToFont(12, *font);

    MPenPosition scratch(0, 0);
    const MPrintExtent a = argument->PrintWithFont(painter, &scratch, font, MPrintFlags::Measure());
    MPrintExtent result(a);
    result.Enlarge(4 * gap + 2 * barWidth, 2 * over, over);
    if (flags.measureOnly)
        return result;

    const QPen previous = painter->pen();
    QPen bar(previous.color());
    bar.setWidth(barWidth);
    bar.setCapStyle(Qt::SquareCap);
    bar.setJoinStyle(Qt::MiterJoin);
    painter->setPen(bar);
    const int h = barWidth / 2;
    const int x0 = pen->x;
    const double bottom = double(pen->y) - over - a.Depth();
    const double top = double(pen->y) + a.Ascent() + over;

    const double left = double(x0) + gap + h;
    painter->drawLine(QLineF(left, bottom, left, top));
    MPenPosition argumentPen(x0 + gap + h + h + gap, pen->y);
    painter->setPen(previous);
    argument->PrintWithFont(painter, &argumentPen, font, MPrintFlags::Draw());
    painter->setPen(bar);
    const double right = double(argumentPen.x) + h + gap;
    painter->drawLine(QLineF(right, bottom, right, top));
    painter->setPen(previous);
    // Advance by the measured width: with an odd bar width the halves above would fall 2 units short.
    pen->x = x0 + result.Width();
    return result;
}

// MExpression: the printable entry points of a node.
#include "MExpression.h"

#include "MathFonts.h"

MPrintExtent MExpression::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, DefaultMathFont(), 0, 0, 0, measureOnly, 0);
}

// The routines of the node types are not written yet: every node measures empty and draws nothing.
MPrintExtent MExpression::PrintWithFont(QPainter*, MPenPosition*, const QFont*, int, int, int, int, int)
{
    return MPrintExtent();
}

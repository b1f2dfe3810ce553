// MTerm: the printable operation, which typesets the term in the default math font.
#include "MTerm.h"

#include "MathFonts.h"

MPrintExtent MTerm::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

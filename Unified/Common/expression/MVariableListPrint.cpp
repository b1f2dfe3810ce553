// MVariableList: the printable operation, which typesets the list in the default math font.
#include "MVariableList.h"

#include "MathFonts.h"

MPrintExtent MVariableList::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return Typeset(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

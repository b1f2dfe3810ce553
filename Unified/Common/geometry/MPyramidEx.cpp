// MPyramidEx: the shared part of the pyramids that keep their dimensions.
#include "MPyramidEx.h"

MPyramidEx::MPyramidEx(const CString& name)
    : MPyramid(name)
{
}

void MPyramidEx::Scale(double factor)
{
    SetHeight(GetHeight() * factor);
    MShape::Scale(factor);
}

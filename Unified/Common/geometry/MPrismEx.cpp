// MPrismEx: the shared part of the prisms that keep their dimensions.
#include "MPrismEx.h"

#include "MLineSegment.h"

MPrismEx::MPrismEx(const CString& name)
    : MPrism(name)
{
}

void MPrismEx::Reflect(const MSimpleLineSegment& mirror)
{
    MShape::Reflect(mirror);
    const int32_t n = GetBasePolygon().GetSideCount();
    for (int32_t i = 2; i <= n + 1; ++i) {
        if (auto* edge = dynamic_cast<MLineSegment*>(GetAt(i)))
            edge->Reverse();
    }
}

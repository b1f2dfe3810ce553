// The figure layer's builders of the geometry notations, handed to the row reader.
#include "GeometricNotation.h"

#include "GeometricNotationBuilders.h"

namespace {

bool InstallNotationBuilders()
{
    MGeometricNotationBuilders& b = GeometricNotationBuilders();
    b.line = &BuildLineNotation;
    b.ray = &BuildRayNotation;
    b.segment = &BuildSegmentNotation;
    b.arc = &BuildArcNotation;
    b.angle = &BuildAngleNotation;
    b.circle = &BuildCircleNotation;
    b.triangle = &BuildTriangleNotation;
    b.segmentMeasure = &BuildSegmentMeasureNotation;
    b.congruence = &BuildCongruenceSign;
    return true;
}

// The layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_geometricNotationInstalled = InstallNotationBuilders();

} // namespace

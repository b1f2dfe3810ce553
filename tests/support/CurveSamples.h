// CurveSamples: the vertices of the curves a plane holds, back in graph units, to check what a drawn curve
// passes through. Header only: a test that uses it links the geometry layer.
#pragma once

#include "MGeometryGraph.h"
#include "MPolyLine.h"
#include "MSimplePolyLine.h"

#include <vector>

// The inner vertices of every polyline under the shape (the plane itself, or a curve on it), in the
// plane's graph units; a piece's two ends are left out, as they are clipped to the window. Axes, grid
// lines and marks are no polylines.
inline std::vector<MPoint> CurveSamples(const MGeometryGraph& plane, const MShape& shape)
{
    std::vector<MPoint> out;
    for (int32_t i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* e = shape.GetAt(i);
        if (auto* line = dynamic_cast<const MPolyLine*>(e)) {
            const std::vector<MPoint> points = line->GetPolyLine()->Points();
            for (size_t k = 1; k + 1 < points.size(); ++k) {
                MPoint p = points[k];
                out.push_back(plane.PageToGraph(p));
            }
        } else if (auto* child = dynamic_cast<const MShape*>(e)) {
            const std::vector<MPoint> more = CurveSamples(plane, *child);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// The largest distance of a sample from y = f(x).
template <typename F>
double LargestMiss(const std::vector<MPoint>& samples, F f)
{
    double miss = 0;
    for (const MPoint& p : samples) {
        const double d = p.y - f(p.x);
        miss = d > miss ? d : (-d > miss ? -d : miss);
    }
    return miss;
}

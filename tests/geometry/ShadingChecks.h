// Reading shading back: each filled run as its parameter range and its upper and lower boundary chains
// in graph units, and the boundaries at a parameter value by linear interpolation.
#pragma once

#include "MGeometryElement.h"
#include "MShape.h"
#include "MSimplePolygon.h"

#include "MPoint.h"

#include <algorithm>
#include <vector>

struct ShadedRun
{
    // (t, v) pairs: the upper chain in increasing t, the lower chain in increasing t.
    std::vector<MPoint> upper;
    std::vector<MPoint> lower;
    double first = 0;
    double last = 0;
    bool filled = false;
    int alpha = 0;
    int width = -1;
};

// Every polygon of the tree, in tree order.
inline void CollectPolygons(const MShape& shape, std::vector<const MSimplePolygon*>& out)
{
    for (int32_t i = 0; i < shape.GetCount(); ++i) {
        const MGeometryElement* child = shape.GetAt(i);
        if (auto* s = dynamic_cast<const MShape*>(child))
            CollectPolygons(*s, out);
        else if (auto* p = dynamic_cast<const MSimplePolygon*>(child))
            out.push_back(p);
    }
}

// The runs of a shading shape; sx and sy are the page units per graph unit.
inline std::vector<ShadedRun> ReadRuns(const MShape* shading, double sx, double sy, bool functionOfX)
{
    std::vector<ShadedRun> runs;
    if (!shading)
        return runs;
    std::vector<const MSimplePolygon*> polygons;
    CollectPolygons(*shading, polygons);
    for (const MSimplePolygon* polygon : polygons) {
        std::vector<MPoint> tv;
        for (const MPoint& p : polygon->Points()) {
            const double x = p.x / sx;
            const double y = p.y / sy;
            tv.push_back(functionOfX ? MPoint(x, y) : MPoint(y, x));
        }
        ShadedRun run;
        run.filled = polygon->GetFilled() != 0;
        run.alpha = const_cast<MSimplePolygon*>(polygon)->Style().GetAlpha();
        run.width = const_cast<MSimplePolygon*>(polygon)->Style().GetWidth();
        // The upper chain ends where t stops growing; the rest is the lower chain, backwards.
        size_t split = 1;
        while (split < tv.size() && tv[split].x > tv[split - 1].x)
            ++split;
        run.upper.assign(tv.begin(), tv.begin() + long(split));
        run.lower.assign(tv.begin() + long(split), tv.end());
        std::reverse(run.lower.begin(), run.lower.end());
        if (run.upper.empty() || run.lower.empty())
            continue;
        run.first = run.upper.front().x;
        run.last = run.upper.back().x;
        runs.push_back(run);
    }
    return runs;
}

// The chain's value at t (t within its range).
inline double ChainAt(const std::vector<MPoint>& chain, double t)
{
    if (chain.size() == 1 || t <= chain.front().x)
        return chain.front().y;
    for (size_t i = 1; i < chain.size(); ++i) {
        if (t <= chain[i].x) {
            const MPoint& a = chain[i - 1];
            const MPoint& b = chain[i];
            return b.x == a.x ? b.y : a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x);
        }
    }
    return chain.back().y;
}

// The slope of the chain's piece at t; 0 for a single point.
inline double ChainSlopeAt(const std::vector<MPoint>& chain, double t)
{
    for (size_t i = 1; i < chain.size(); ++i) {
        if (t <= chain[i].x || i + 1 == chain.size()) {
            const MPoint& a = chain[i - 1];
            const MPoint& b = chain[i];
            return b.x == a.x ? 0.0 : (b.y - a.y) / (b.x - a.x);
        }
    }
    return 0.0;
}

// The run covering t, or null.
inline const ShadedRun* RunAt(const std::vector<ShadedRun>& runs, double t, double tolerance = 1e-9)
{
    for (const ShadedRun& run : runs) {
        if (run.first - tolerance <= t && t <= run.last + tolerance)
            return &run;
    }
    return nullptr;
}

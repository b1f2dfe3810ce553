// MGeometryGraph: tick labels and axis names kept clear of the marks drawn on the plane and over it.
#include "MGeometryGraph.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace label_room {

// Page units: what a label keeps between its text and a mark, and the steps it moves by.
constexpr double LabelGap = 12;
// How far the axes run past the window's edges.
constexpr double AxesPastWindow = 170;
constexpr double AwaySteps[] = {0, 20, 45, 80, 130};
constexpr double AlongSteps[] = {40, 100};

struct Box
{
    double minX, maxX, minY, maxY;

    Box Grown(double d) const { return {minX - d, maxX + d, minY - d, maxY + d}; }
    bool Meets(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

// A mark as the labels see it: a stroke from a to b of a half width, or a box.
struct Mark
{
    bool stroke;
    double ax, ay, bx, by, half;
    Box box;
    bool curve;  // a curve's own line: a label moves off it when it can, but is not moved for it
    const MGeometryElement* axis;  // the axis line it belongs to, or null
};

// The segment meets the box (Liang-Barsky clipping).
bool SegmentMeets(double ax, double ay, double bx, double by, const Box& r)
{
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - r.minX, r.maxX - ax, ay - r.minY, r.maxY - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool MarkMeets(const Mark& m, const Box& b)
{
    return m.stroke ? SegmentMeets(m.ax, m.ay, m.bx, m.by, b.Grown(m.half)) : m.box.Meets(b);
}

bool EndsWith(const CString& name, const char* tail)
{
    const int n = name.GetLength();
    const int k = int(strlen(tail));
    return n >= k && name.Mid(n - k) == tail;
}

// The axis, a line segment named "X-Axis Group" (or with the plane's name before it), or its line.
bool IsAxisLine(const MGeometryElement& e)
{
    const CString& name = e.GetName();
    return EndsWith(name, "X-Axis") || EndsWith(name, "Y-Axis") || EndsWith(name, "X-Axis Group")
        || EndsWith(name, "Y-Axis Group");
}

// "x = 2" or "y = -0.5", as the grid names its lines.
bool IsGridLine(const MGeometryElement& e)
{
    if (!dynamic_cast<const MSimpleLineSegment*>(&e))
        return false;
    const CString& name = e.GetName();
    const int at = name.Find(" = ");
    return at >= 1 && (name.GetAt(at - 1) == 'x' || name.GetAt(at - 1) == 'y') && (at == 1 || name.GetAt(at - 2) == ' ')
        && name.Find(" Label") < 0;
}

// "x = 2 Label", "y = pi/4 Label".
int TickAxisOf(const MGeometryElement& e)
{
    const CString& name = e.GetName();
    if (!EndsWith(name, " Label"))
        return -1;
    const int at = name.Find(" = ");
    if (at < 1 || (at > 1 && name.GetAt(at - 2) != ' '))
        return -1;
    return name.GetAt(at - 1) == 'x' ? 0 : name.GetAt(at - 1) == 'y' ? 1 : -1;
}

bool IsAxisName(const MGeometryElement& e)
{
    return EndsWith(e.GetName(), "X-Axis Label") || EndsWith(e.GetName(), "Y-Axis Label");
}

bool BoundsOf(const MGeometryElement& e, Box& box)
{
    int32_t a = 0, b = 0, c = 0, d = 0;
    if (!e.GetBounds(0, 0, a, b, c, d, false))
        return false;
    box = {double(a), double(b), double(c), double(d)};
    return true;
}

struct Scene
{
    std::vector<Mark> marks;
    std::vector<MLabel*> labels;        // every label of the plane, the movable ones among them
    std::vector<const MLabel*> others;  // the labels about it, which it must not meet either
    const MShape* plane = nullptr;
};

// The marks and labels of the shape; those of the plane itself only when asked for, to be seen once.
void Collect(MShape& shape, Scene& scene, const MGeometryElement* axis, bool own, bool withPlane)
{
    if (&shape == scene.plane && !withPlane)
        return;
    for (int i = 0; i < shape.GetCount(); ++i) {
        MGeometryElement* child = shape.GetAt(i);
        if (!child)
            continue;
        if (auto* label = dynamic_cast<MLabel*>(child)) {
            if (own)
                scene.labels.push_back(label);
            else
                scene.others.push_back(label);
            continue;
        }
        if (IsGridLine(*child))
            continue;
        const MGeometryElement* within = axis ? axis : (IsAxisLine(*child) ? child : nullptr);
        if (auto* inner = dynamic_cast<MShape*>(child)) {
            Collect(*inner, scene, within, own, withPlane);
            continue;
        }
        const auto* polygon = dynamic_cast<const MSimplePolygon*>(child);
        // Shading is seen through.
        if (polygon && polygon->GetFilled() && child->Style().GetAlpha() < 255)
            continue;
        const double half = std::max(1, child->Style().GetWidth()) / 2.0;
        if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(child)) {
            const MPoint& a = segment->GetStart();
            const MPoint& b = segment->GetEnd();
            scene.marks.push_back({true, a.x, a.y, b.x, b.y, half, {}, false, within});
            continue;
        }
        const auto* line = dynamic_cast<const MSimplePolyLine*>(child);
        if (line || polygon) {
            // A curve's line, or a polygon's outline (a frame, say): its edges, not the box they enclose.
            const std::vector<MPoint> points = line ? line->Points() : polygon->Points();
            for (size_t k = 1; k < points.size(); ++k)
                scene.marks.push_back({true, points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, half, {},
                                       line != nullptr, within});
            if (polygon && points.size() > 2)
                scene.marks.push_back({true, points.back().x, points.back().y, points.front().x, points.front().y,
                                       half, {}, false, within});
            // A filled one (an arrowhead, a dot) is ink all over.
            Box box{};
            if (polygon && polygon->GetFilled() && BoundsOf(*child, box))
                scene.marks.push_back({false, 0, 0, 0, 0, 0, box.Grown(half), false, within});
            continue;
        }
        // The outline's stroke reaches past the figure's own bounds (a small dot is drawn at least as wide
        // as its pen).
        Box box{};
        if (BoundsOf(*child, box))
            scene.marks.push_back({false, 0, 0, 0, 0, 0, box.Grown(2 * half), false, within});
    }
}

// One place a tick label may take: its anchor and placement code, and how far that is from its own.
struct Place
{
    MPoint anchor;
    int32_t placement;
    double cost;
};

} // namespace label_room

int MGeometryGraph::KeepAxisLabelsClear(MShape& plane, MShape* overlay, MShape* around)
{
    using namespace label_room;
    Scene scene;
    scene.plane = &plane;
    Collect(plane, scene, nullptr, true, true);
    if (overlay)
        Collect(*overlay, scene, nullptr, false, false);
    if (around)
        Collect(*around, scene, nullptr, false, false);

    // The axis lines, found by name.
    const MGeometryElement* axisLine[2] = {nullptr, nullptr};
    for (int i = 0; i < plane.GetCount(); ++i) {
        if (const MGeometryElement* c = plane.GetAt(i)) {
            if (EndsWith(c->GetName(), "X-Axis") || EndsWith(c->GetName(), "X-Axis Group"))
                axisLine[0] = c;
            else if (EndsWith(c->GetName(), "Y-Axis") || EndsWith(c->GetName(), "Y-Axis Group"))
                axisLine[1] = c;
        }
    }
    // The window's left and bottom edges, from the axes: each runs past an edge the origin is not on.
    bool haveEdges = false;
    Box window{};
    double origin[2] = {0, 0};
    const auto* xAxis = dynamic_cast<const MLineSegment*>(axisLine[0]);
    const auto* yAxis = dynamic_cast<const MLineSegment*>(axisLine[1]);
    if (xAxis && yAxis && xAxis->GetSegment() && yAxis->GetSegment()) {
        const MSimpleLineSegment& xs = *xAxis->GetSegment();
        const MSimpleLineSegment& ys = *yAxis->GetSegment();
        const double ox = ys.GetStart().x, oy = xs.GetStart().y;
        origin[0] = ox;
        origin[1] = oy;
        const double x0 = std::min(xs.GetStart().x, xs.GetEnd().x), x1 = std::max(xs.GetStart().x, xs.GetEnd().x);
        const double y0 = std::min(ys.GetStart().y, ys.GetEnd().y), y1 = std::max(ys.GetStart().y, ys.GetEnd().y);
        window = {x0 < ox - 0.5 ? x0 + AxesPastWindow : ox, x1 - AxesPastWindow, y0 < oy - 0.5 ? y0 + AxesPastWindow : oy,
                  y1 - AxesPastWindow};
        haveEdges = true;
    }
    // The far edges of what is drawn on and about the window: the tick labels' last resort lies beyond.
    double leftmost = window.minX;
    double lowest = window.minY;
    const Box near = window.Grown(400);
    for (const Mark& m : scene.marks) {
        if (m.axis)
            continue;
        const Box extent = m.stroke ? Box{std::min(m.ax, m.bx) - m.half, std::max(m.ax, m.bx) + m.half,
                                          std::min(m.ay, m.by) - m.half, std::max(m.ay, m.by) + m.half}
                                    : m.box;
        if (!extent.Meets(near))
            continue;
        leftmost = std::min(leftmost, extent.minX);
        lowest = std::min(lowest, extent.minY);
    }

    auto labelBox = [](const MLabel& label, Box& box) { return BoundsOf(label, box); };
    // Clear of every mark (the curves' lines too, unless only the others count), of the other axis's
    // line and of every other label.
    auto clearAt = [&](const MLabel* label, const Box& box, bool curvesCount, const MGeometryElement* ownAxis) {
        const Box grown = box.Grown(LabelGap);
        for (const Mark& m : scene.marks) {
            // A label touches its own axis by design.
            if ((m.curve && !curvesCount) || (m.axis && m.axis == ownAxis))
                continue;
            if (MarkMeets(m, grown))
                return false;
        }
        for (const MLabel* other : scene.labels) {
            Box o{};
            if (other != label && labelBox(*other, o) && o.Meets(grown))
                return false;
        }
        for (const MLabel* other : scene.others) {
            Box o{};
            if (labelBox(*other, o) && o.Meets(grown))
                return false;
        }
        return true;
    };
    auto coveredNow = [&](const MLabel* label) {
        Box box{};
        if (!labelBox(*label, box))
            return false;
        for (const Mark& m : scene.marks) {
            if (!m.curve && !m.axis && MarkMeets(m, box))
                return true;
        }
        return false;
    };

    std::set<const MLabel*> changed;
    std::vector<MLabel*> dropped;
    // Tick labels: beside the tick, on either side of the axis, a little away from it or along it;
    // an axis whose labels do not all find room there puts them all beyond the drawing's edge.
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<MLabel*> ticks;
        for (MLabel* label : scene.labels) {
            if (TickAxisOf(*label) == axis)
                ticks.push_back(label);
        }
        auto placesOf = [&](const MLabel& label) {
            std::vector<Place> places;
            const MPoint& a = label.GetAnchor();
            Box box{};
            labelBox(label, box);
            const double w = box.maxX - box.minX, h = box.maxY - box.minY;
            for (double away : AwaySteps) {
                for (int side = 0; side < 2; ++side) {
                    const double sideCost = side ? 60 : 0;
                    if (axis == 0) {
                        const double y = side ? 2 * origin[1] - a.y + away : a.y - away;
                        const int32_t code = side ? (PlaceBottom | PlaceCentre) : (PlaceTop | PlaceCentre);
                        places.push_back({MPoint(a.x, y), code, away + sideCost});
                        for (double along : AlongSteps) {
                            places.push_back({MPoint(a.x + w / 2 + along, y), code, away + sideCost + w / 2 + along});
                            places.push_back({MPoint(a.x - w / 2 - along, y), code, away + sideCost + w / 2 + along});
                        }
                    } else {
                        const double x = side ? 2 * origin[0] - a.x + away : a.x - away;
                        const int32_t code = side ? (PlaceMiddle | 1) : (PlaceMiddle | PlaceRight);
                        places.push_back({MPoint(x, a.y), code, away + sideCost});
                        for (double along : AlongSteps) {
                            places.push_back({MPoint(x, a.y + h / 2 + along), code, away + sideCost + h / 2 + along});
                            places.push_back({MPoint(x, a.y - h / 2 - along), code, away + sideCost + h / 2 + along});
                        }
                    }
                }
            }
            std::stable_sort(places.begin(), places.end(), [](const Place& p, const Place& q) { return p.cost < q.cost; });
            return places;
        };
        auto tryPlace = [&](MLabel* label, const Place& place, bool curvesCount) {
            const MPoint anchor = label->GetAnchor();
            const int32_t code = label->GetPlacement();
            label->SetAnchor(place.anchor);
            label->SetPlacement(place.placement);
            Box box{};
            if (labelBox(*label, box) && clearAt(label, box, curvesCount, axisLine[axis]))
                return true;
            label->SetAnchor(anchor);
            label->SetPlacement(code);
            return false;
        };

        // Where BuildAxes put them: the edge keeps each at its own tick, whatever it tried before.
        std::vector<MPoint> ticksAt;
        for (const MLabel* label : ticks)
            ticksAt.push_back(label->GetAnchor());
        bool toEdge = false;
        for (MLabel* label : ticks) {
            if (!coveredNow(label))
                continue;
            const std::vector<Place> places = placesOf(*label);
            bool placed = false;
            for (int pass = 0; pass < 2 && !placed; ++pass) {
                for (const Place& p : places) {
                    if (tryPlace(label, p, pass == 0)) {
                        placed = true;
                        break;
                    }
                }
            }
            if (placed)
                changed.insert(label);
            else
                toEdge = true;
        }
        if (!toEdge)
            continue;
        if (!haveEdges) {
            for (MLabel* label : ticks) {
                if (coveredNow(label))
                    dropped.push_back(label);
            }
            continue;
        }
        // Beyond the left or the bottom edge of all that is drawn, each at its own tick.
        for (size_t k = 0; k < ticks.size(); ++k) {
            MLabel* label = ticks[k];
            const MPoint a = ticksAt[k];
            if (axis == 0) {
                label->SetAnchor(MPoint(a.x, lowest - 2 * LabelGap));
                label->SetPlacement(PlaceTop | PlaceCentre);
            } else {
                label->SetAnchor(MPoint(leftmost - 2 * LabelGap, a.y));
                label->SetPlacement(PlaceMiddle | PlaceRight);
            }
            changed.insert(label);
        }
        for (MLabel* label : ticks) {
            Box box{};
            if (labelBox(*label, box) && !clearAt(label, box, false, axisLine[axis]))
                dropped.push_back(label);
        }
    }

    // Axis names: moved a little off the axis's end, the nearest clear place first.
    for (MLabel* label : scene.labels) {
        if (!IsAxisName(*label) || !coveredNow(label))
            continue;
        const MGeometryElement* ownAxis = EndsWith(label->GetName(), "X-Axis Label") ? axisLine[0] : axisLine[1];
        std::vector<std::pair<double, MVector>> moves;
        for (double dx : {0.0, 60.0, 120.0, 200.0, 300.0}) {
            for (double dy : {0.0, -60.0, 60.0, -120.0, 120.0, -200.0, 200.0})
                moves.emplace_back(std::fabs(dx) + std::fabs(dy), MVector(dx, dy));
        }
        std::stable_sort(moves.begin(), moves.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
        bool placed = false;
        for (int pass = 0; pass < 2 && !placed; ++pass) {
            for (const auto& move : moves) {
                label->Move(move.second.x, move.second.y);
                Box box{};
                if (labelBox(*label, box) && clearAt(label, box, pass == 0, ownAxis)) {
                    placed = true;
                    break;
                }
                label->Move(-move.second.x, -move.second.y);
            }
        }
        if (placed)
            changed.insert(label);
    }

    // A tick label with no room anywhere is left out rather than drawn under a mark.
    for (MLabel* label : dropped) {
        changed.insert(label);
        if (!plane.DeleteElement(label)) {
            for (int i = 0; i < plane.GetCount(); ++i) {
                if (auto* axis = dynamic_cast<MShape*>(plane.GetAt(i)); axis && axis->DeleteElement(label))
                    break;
            }
        }
    }
    return int(changed.size());
}

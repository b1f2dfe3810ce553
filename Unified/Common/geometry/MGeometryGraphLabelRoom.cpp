// MGeometryGraph: tick labels and axis names kept clear of the marks drawn on the plane and over it.
#include "MGeometryGraph.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MPrintExtent.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_map>
#include <vector>

namespace label_room {

// Page units. A mark nearer than TouchGap to a label's box strikes it; a label that moves keeps MarkGap
// from every mark, LabelGap from the other labels, and an axis name keeps NameGap from the numbers, so
// that the last number and the name do not read as one word.
constexpr double TouchGap = 25;
constexpr double MarkGap = 30;
constexpr double LabelGap = 12;
constexpr double NameGap = 60;
// How far the axes run past the window's edges.
constexpr double AxesPastWindow = 170;
// How far a number may step off its place, away from its axis; it never moves along the axis, where it
// would stand at another tick.
constexpr double AwaySteps[] = {0, 20, 45, 80, 130};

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
    // In place: asked for every element and label, a copy of the tail would cost an allocation each time.
    return n >= k && std::strcmp(name.GetString() + (n - k), tail) == 0;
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

// The labels' boxes, each label's content measured once: only their places change here, and measuring is
// what costs. The box of a number or an axis name holds its typeset extent, its inked extent as the
// label reports it, and the ink where it is drawn: an italic letter's tail or hook reaches past the
// typeset extent (an italic f is typeset with no depth, yet its tail hangs below the baseline), and a
// mark there would run into it. Other labels keep their typeset boxes: a wide row of math about the
// plane would cost a large picture.
class LabelBoxes
{
public:
    // The ink is drawn on a picture that leaves 50 units about the typeset extent, and the inked extent
    // placed as the typeset one is may stand as much again past it (a turned label's corners a little
    // further): no box of a label reaches further than this past its typeset box.
    static constexpr double InkReach = 150;

    bool Of(const MLabel& label, Box& box)
    {
        Measured* m = Find(label);
        if (!m || !Bounds(label, m->typeset, box))
            return false;
        if (!m->inkKnown) {
            m->inkKnown = true;
            if (TickAxisOf(label) >= 0 || IsAxisName(label)) {
                m->ink = label.ContentInkRect();
                m->painted = m->ink.left != 0 || m->ink.right != 0 || m->ink.top != 0 || m->ink.bottom != 0;
            }
            // The inked extent as MMathList::MeasureInk gives it, read from the same picture: from the
            // first painted column to the end of the advance, from the lowest painted row to the topmost.
            if (m->painted)
                m->inked = MPrintExtent(m->typeset.Width() - m->ink.left, m->ink.top - m->ink.bottom, -m->ink.bottom);
        }
        if (!m->painted)
            return true;
        Box inked{};
        if (Bounds(label, m->inked, inked))
            box = Union(box, inked);
        // As drawn: the content printed at the truncated text origin. A turned label keeps its extents.
        if (label.GetRotation() == 0) {
            const MPoint origin = label.TextOrigin(m->typeset);
            const double x = std::trunc(origin.x), y = std::trunc(origin.y);
            box = Union(box, {x + m->ink.left, x + m->ink.right, y + m->ink.bottom, y + m->ink.top});
        }
        return true;
    }

    // The typeset box alone.
    bool Typeset(const MLabel& label, Box& box)
    {
        Measured* m = Find(label);
        return m && Bounds(label, m->typeset, box);
    }

    // A box that holds the label's box, known without drawing the ink: what does not come near it does
    // not come near the label, and most numbers stand clear of everything.
    bool Outer(const MLabel& label, Box& box)
    {
        if (!Typeset(label, box))
            return false;
        if (TickAxisOf(label) >= 0 || IsAxisName(label))
            box = box.Grown(InkReach);
        return true;
    }

    // Whether the label's box meets the other.
    bool Meets(const MLabel& label, const Box& other)
    {
        Box box{};
        return Outer(label, box) && box.Meets(other) && Of(label, box) && box.Meets(other);
    }

    // Whether the test (something comes near a box, so near any box that holds it too) holds for the
    // label's box: the ink is drawn only when it holds for the outer box.
    template <typename Test> bool Near(const MLabel& label, const Test& near)
    {
        Box box{};
        return Outer(label, box) && near(box) && Of(label, box) && near(box);
    }

private:
    struct Measured
    {
        MPrintExtent typeset;
        MPrintExtent inked;
        CRect ink;  // about the text origin, y up
        bool inkKnown = false;
        bool painted = false;
    };

    Measured* Find(const MLabel& label)
    {
        if (label.Content().GetCount() == 0)
            return nullptr;
        auto at = m_measures.find(&label);
        if (at == m_measures.end()) {
            Measured m;
            m.typeset = label.ContentExtent(false);
            at = m_measures.emplace(&label, m).first;
        }
        return &at->second;
    }

    static bool Bounds(const MLabel& label, const MPrintExtent& extent, Box& box)
    {
        int32_t a = 0, b = 0, c = 0, d = 0;
        if (!label.GetBoundsFor(extent, 0, 0, a, b, c, d))
            return false;
        box = {double(a), double(b), double(c), double(d)};
        return true;
    }

    static Box Union(const Box& p, const Box& q)
    {
        return {std::min(p.minX, q.minX), std::max(p.maxX, q.maxX), std::min(p.minY, q.minY),
                std::max(p.maxY, q.maxY)};
    }

    std::unordered_map<const MLabel*, Measured> m_measures;
};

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
            scene.marks.push_back({true, a.x, a.y, b.x, b.y, half, {}, within});
            continue;
        }
        const auto* line = dynamic_cast<const MSimplePolyLine*>(child);
        if (line || polygon) {
            // A curve's line, or a polygon's outline (a frame, say): its edges, not the box they enclose.
            const std::vector<MPoint> points = line ? line->Points() : polygon->Points();
            for (size_t k = 1; k < points.size(); ++k)
                scene.marks.push_back(
                    {true, points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, half, {}, within});
            if (polygon && points.size() > 2)
                scene.marks.push_back(
                    {true, points.back().x, points.back().y, points.front().x, points.front().y, half, {}, within});
            // Where the line turns back sharply (a cusp) its mitred corner reaches past the pen's half width,
            // as far as the pen is wide.
            for (size_t k = 1; k + 1 < points.size(); ++k) {
                const MPoint& p = points[k - 1];
                const MPoint& q = points[k];
                const MPoint& r = points[k + 1];
                if ((q.x - p.x) * (r.x - q.x) + (q.y - p.y) * (r.y - q.y) < 0)
                    scene.marks.push_back({false, 0, 0, 0, 0, 0, Box{q.x, q.x, q.y, q.y}.Grown(4 * half), within});
            }
            // A filled one (an arrowhead, a dot) is ink all over.
            Box box{};
            if (polygon && polygon->GetFilled() && BoundsOf(*child, box))
                scene.marks.push_back({false, 0, 0, 0, 0, 0, box.Grown(half), within});
            continue;
        }
        // The outline's stroke reaches past the figure's own bounds (a small dot is drawn at least as wide
        // as its pen).
        Box box{};
        if (BoundsOf(*child, box))
            scene.marks.push_back({false, 0, 0, 0, 0, 0, box.Grown(2 * half), within});
    }
}

// One place a tick label may take: its anchor and placement code, and how far that is from its own.
struct Place
{
    MPoint anchor;
    int32_t placement;
    double cost;
};

// Where a label stands, to put it back.
struct Spot
{
    MPoint anchor;
    int32_t placement;
};

Spot SpotOf(const MLabel& label)
{
    return {label.GetAnchor(), label.GetPlacement()};
}

void Put(MLabel& label, const Spot& spot)
{
    label.SetAnchor(spot.anchor);
    label.SetPlacement(spot.placement);
}

// Where BuildAxes sets a tick number of the axis (0 x, 1 y) whose line crosses the other axis at across:
// its tick kept, the usual side, the usual distance. A number in none of the places the layout gives
// stays where it is.
Spot HomeOf(const MLabel& label, int axis, double across)
{
    const Spot spot = SpotOf(label);
    const int32_t code = spot.placement;
    if (axis == 0 && (code == (PlaceTop | PlaceCentre) || code == (PlaceBottom | PlaceCentre)))
        return {MPoint(spot.anchor.x, across - MGeometryGraph::TickLabelOffset), PlaceTop | PlaceCentre};
    if (axis == 1 && (code == (PlaceMiddle | PlaceRight) || code == (PlaceMiddle | 1)))
        return {MPoint(across - MGeometryGraph::TickLabelOffset, spot.anchor.y), PlaceMiddle | PlaceRight};
    return spot;
}

// Deletes the label from the shape or a shape within it.
bool DeleteWithin(MShape& shape, MLabel* label)
{
    if (shape.DeleteElement(label))
        return true;
    for (int i = 0; i < shape.GetCount(); ++i) {
        if (auto* inner = dynamic_cast<MShape*>(shape.GetAt(i)); inner && DeleteWithin(*inner, label))
            return true;
    }
    return false;
}

} // namespace label_room

int MGeometryGraph::KeepAxisLabelsClear(MShape& plane, MShape* overlay, MShape* around)
{
    using namespace label_room;
    Scene scene;
    scene.plane = &plane;
    Collect(plane, scene, nullptr, true, true);
    // An answer drawn over the plane may carry the numbers itself (its own axes taken out): those about
    // this plane's axes are laid out with its own (below).
    Scene over;
    over.plane = &plane;
    if (overlay)
        Collect(*overlay, over, nullptr, true, false);
    scene.marks.insert(scene.marks.end(), over.marks.begin(), over.marks.end());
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
    LabelBoxes boxes;
    for (MLabel* label : over.labels) {
        Box box{};
        const bool ours = (TickAxisOf(*label) >= 0 || IsAxisName(*label)) && haveEdges && boxes.Typeset(*label, box)
                          && box.Meets(window.Grown(2 * AxesPastWindow));
        if (ours)
            scene.labels.push_back(label);
        else
            scene.others.push_back(label);
    }
    // The far edges of what is drawn on and about the window: the tick labels' last resort lies beyond.
    double leftmost = window.minX;
    double lowest = window.minY;
    // And the near ends, beyond which an axis name with no room at its axis's end may go.
    double rightmost = window.maxX;
    double highest = window.maxY;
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
        rightmost = std::max(rightmost, extent.maxX);
        highest = std::max(highest, extent.maxY);
    }

    // The box grown by gap, but for a number not across the middle of its own axis: what lies beyond
    // that line does not come near it.
    auto reach = [&](const Box& box, double gap, int axis) {
        Box g = box.Grown(gap);
        if (axis < 0 || !haveEdges)
            return g;
        const double o = origin[axis == 0 ? 1 : 0];
        double& low = axis == 0 ? g.minY : g.minX;
        double& high = axis == 0 ? g.maxY : g.maxX;
        if ((axis == 0 ? box.maxY : box.maxX) <= o + 0.5)
            high = std::min(high, o);
        else if ((axis == 0 ? box.minY : box.minX) >= o - 0.5)
            low = std::max(low, o);
        return g;
    };
    // Whether a mark comes within gap of the box of a label of the axis (-1 an axis name); a label touches
    // its own axis by design.
    auto markNear = [&](const Box& box, double gap, int axis, const MGeometryElement* ownAxis) {
        const Box g = reach(box, gap, axis);
        for (const Mark& m : scene.marks) {
            if (m.axis && m.axis == ownAxis)
                continue;
            if (MarkMeets(m, g))
                return true;
        }
        return false;
    };
    // Whether another label comes within gap of the box; the axis names only when asked, and none of those
    // passed over (numbers already left out).
    auto labelNear = [&](const MLabel* label, const Box& box, double gap, bool namesCount,
                         const std::set<const MLabel*>* passedOver = nullptr) {
        const Box g = box.Grown(gap);
        for (const MLabel* other : scene.labels) {
            if (other != label && (namesCount || !IsAxisName(*other)) && !(passedOver && passedOver->count(other))
                && boxes.Meets(*other, g))
                return true;
        }
        for (const MLabel* other : scene.others) {
            if (boxes.Meets(*other, g))
                return true;
        }
        return false;
    };

    std::set<const MLabel*> changed;
    std::vector<MLabel*> dropped;
    // Tick labels. When a mark strikes one number of an axis, each struck number goes to the nearest clear
    // place beside its tick (a little further from the axis, or across it), all on one side of the axis:
    // the side where the fewest find no room, the usual one when that ties. When some still find none, the
    // axis's numbers all go beyond the drawing's left or bottom edge if fewer are struck there; a number
    // struck wherever it goes is left out. None moves along its axis: it would name another tick.
    for (int axis = 0; axis < 2; ++axis) {
        const MGeometryElement* ownAxis = axisLine[axis];
        std::vector<MLabel*> ticks;
        for (MLabel* label : scene.labels) {
            if (TickAxisOf(*label) == axis)
                ticks.push_back(label);
        }
        auto struck = [&](const MLabel* label) {
            return boxes.Near(*label, [&](const Box& box) { return markNear(box, TouchGap, axis, ownAxis); });
        };
        if (std::none_of(ticks.begin(), ticks.end(), struck))
            continue;
        // Where they stand now, and where BuildAxes put them: at the tick, below the x axis or left of
        // the y axis. Numbers laid out before (for the plane's own marks, say) start again from there.
        std::vector<Spot> entry;
        std::vector<Spot> built;
        for (const MLabel* label : ticks) {
            entry.push_back(SpotOf(*label));
            built.push_back(haveEdges ? HomeOf(*label, axis, origin[axis == 0 ? 1 : 0]) : entry.back());
        }

        // The places beside a tick on one side (0 below the x axis or left of the y axis, 1 the other),
        // the nearest first: the first is the tick's own place on that side. Each keeps the number's
        // centre at its tick.
        auto placesOf = [&](size_t k, int side) {
            std::vector<Place> places;
            const MPoint& a = built[k].anchor;
            for (double away : AwaySteps) {
                if (axis == 0) {
                    const double y = side ? 2 * origin[1] - a.y + away : a.y - away;
                    const int32_t code = side ? (PlaceBottom | PlaceCentre) : (PlaceTop | PlaceCentre);
                    places.push_back({MPoint(a.x, y), code, away});
                } else {
                    const double x = side ? 2 * origin[0] - a.x + away : a.x - away;
                    const int32_t code = side ? (PlaceMiddle | 1) : (PlaceMiddle | PlaceRight);
                    places.push_back({MPoint(x, a.y), code, away});
                }
            }
            return places;
        };
        // Clear of the marks, the other numbers and, by more, the axis names.
        auto clearAt = [&](const MLabel* label) {
            Box box{};
            return boxes.Outer(*label, box) && !boxes.Near(*label, [&](const Box& b) {
                return markNear(b, MarkGap, axis, ownAxis) || labelNear(label, b, LabelGap, false)
                    || std::any_of(scene.labels.begin(), scene.labels.end(), [&](const MLabel* name) {
                           return IsAxisName(*name) && boxes.Meets(*name, b.Grown(NameGap));
                       });
            });
        };

        struct Layout
        {
            int unplaced = 0;
            double cost = 0;
            std::vector<Spot> spots;
        };
        Layout best;
        for (int side = 0; side < 2; ++side) {
            std::vector<Spot> start;
            std::vector<std::vector<Place>> places;
            for (size_t k = 0; k < ticks.size(); ++k) {
                places.push_back(placesOf(k, side));
                const Place own = places.back().front();
                start.push_back({own.anchor, own.placement});
                Put(*ticks[k], start.back());
            }
            Layout layout;
            for (size_t k = 0; k < ticks.size(); ++k) {
                MLabel* label = ticks[k];
                // A number nothing strikes keeps its place on the usual side.
                Box box{};
                if (side == 0 && boxes.Outer(*label, box) && !struck(label)
                    && !boxes.Near(*label, [&](const Box& b) { return labelNear(label, b, 0, false); }))
                    continue;
                bool placed = false;
                for (const Place& p : places[k]) {
                    Put(*label, {p.anchor, p.placement});
                    if (clearAt(label)) {
                        layout.cost += p.cost + (side ? 60 : 0);
                        placed = true;
                        break;
                    }
                }
                if (!placed) {
                    Put(*label, start[k]);
                    ++layout.unplaced;
                }
            }
            for (const MLabel* label : ticks)
                layout.spots.push_back(SpotOf(*label));
            if (side == 0 || layout.unplaced < best.unplaced
                || (layout.unplaced == best.unplaced && layout.cost < best.cost))
                best = layout;
        }
        for (size_t k = 0; k < ticks.size(); ++k)
            Put(*ticks[k], best.spots[k]);

        if (best.unplaced > 0 && haveEdges) {
            // Beyond the left or the bottom edge of all that is drawn, each at its own tick, as clear of
            // the marks there as a moved number keeps.
            int unplaced = 0;
            for (size_t k = 0; k < ticks.size(); ++k) {
                MLabel* label = ticks[k];
                const MPoint& a = built[k].anchor;
                if (axis == 0)
                    Put(*label, {MPoint(a.x, lowest - MarkGap), PlaceTop | PlaceCentre});
                else
                    Put(*label, {MPoint(leftmost - MarkGap, a.y), PlaceMiddle | PlaceRight});
                unplaced += struck(label) ? 1 : 0;
            }
            if (unplaced >= best.unplaced) {
                for (size_t k = 0; k < ticks.size(); ++k)
                    Put(*ticks[k], best.spots[k]);
            }
        }
        for (size_t k = 0; k < ticks.size(); ++k) {
            MLabel* label = ticks[k];
            const Spot now = SpotOf(*label);
            if (now.placement != entry[k].placement || now.anchor.x != entry[k].anchor.x
                || now.anchor.y != entry[k].anchor.y)
                changed.insert(label);
            if (struck(label))
                dropped.push_back(label);
        }
    }

    // Axis names: moved off the axis's end, the nearest clear place first, when a mark strikes one or a
    // number comes near it: on its own side of the axis first, then on the other (mirrored across the
    // axis's line), a little further from the axis or along it, so that it still names that axis. With
    // no room there it goes beyond all that is drawn past the end (above for the y axis, right for the
    // x axis); a name struck wherever it goes is left out rather than drawn under a line.
    std::vector<std::pair<double, MVector>> moves;
    for (double dx : {0.0, 60.0, 120.0, 200.0, 300.0}) {
        for (double dy : {0.0, -60.0, 60.0, -120.0, 120.0, -200.0, 200.0})
            moves.emplace_back(std::fabs(dx) + std::fabs(dy), MVector(dx, dy));
    }
    std::stable_sort(moves.begin(), moves.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    for (MLabel* label : scene.labels) {
        if (!IsAxisName(*label))
            continue;
        const int axis = EndsWith(label->GetName(), "X-Axis Label") ? 0 : 1;
        const MGeometryElement* ownAxis = axisLine[axis];
        const std::set<const MLabel*> gone(dropped.begin(), dropped.end());
        auto clearOf = [&](double markGap) {
            Box box{};
            return boxes.Outer(*label, box) && !boxes.Near(*label, [&](const Box& b) {
                return markNear(b, markGap, -1, ownAxis) || labelNear(label, b, NameGap, true, &gone);
            });
        };
        if (clearOf(TouchGap))
            continue;
        auto tryMove = [&](double dx, double dy) {
            label->Move(dx, dy);
            if (clearOf(MarkGap))
                return true;
            label->Move(-dx, -dy);
            return false;
        };
        Box home{};
        if (!boxes.Of(*label, home))
            continue;
        bool placed = false;
        for (const auto& move : moves) {
            if ((placed = tryMove(move.second.x, move.second.y)))
                break;
        }
        if (!placed && haveEdges) {
            // The same moves seen from the other side: the step across the axis turned back.
            const double across = std::round(axis == 1 ? 2 * origin[0] - home.minX - home.maxX
                                                       : 2 * origin[1] - home.minY - home.maxY);
            for (const auto& move : moves) {
                const double dx = axis == 1 ? across - move.second.x : move.second.x;
                const double dy = axis == 1 ? move.second.y : across - move.second.y;
                if ((placed = tryMove(dx, dy)))
                    break;
            }
        }
        if (!placed && haveEdges) {
            // A unit more than the gap, so that the topmost (rightmost) mark does not touch the room's edge.
            const double past =
                std::ceil((axis == 1 ? highest - home.minY : rightmost - home.minX) + MarkGap + 1);
            if (past > 0)
                placed = axis == 1 ? tryMove(0, past) : tryMove(past, 0);
        }
        if (placed) {
            changed.insert(label);
            continue;
        }
        if (markNear(home, TouchGap, -1, ownAxis))
            dropped.push_back(label);
    }

    // A tick label with no room anywhere is left out rather than drawn under a mark.
    for (MLabel* label : dropped) {
        changed.insert(label);
        if (!DeleteWithin(plane, label) && overlay)
            DeleteWithin(*overlay, label);
    }
    return int(changed.size());
}

// MShape: the decorations figures put on themselves: arrowheads, right-angle brackets, labels at points.
#include "MShape.h"

#include "GeometryUtilities.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"

#include <cmath>

namespace {

// Arrowhead proportions per unit of size: flank length, barb length, notch depth, angles in degrees.
constexpr double FlankLength = 55.0;
constexpr double BarbLength = 38.0;
constexpr double NotchDepth = 64.0;
constexpr double FlankAngle = 164.0;
constexpr double BarbBend = 8.0;
// Solid pattern, square cap, miter join.
constexpr int32_t ArrowStyleWord = 0x2100;
constexpr int32_t DecorationWidth = 10;

constexpr double BracketArm = 140.0;
constexpr double LabelGap = 10.0;

// The rotation symbol: the loop's radius and half-width per inch of size, and its ends in degrees.
constexpr double SpiralRadiusDivisor = 6.0;
constexpr double SpiralHalfWidthDivisor = 24.0;
constexpr double SpiralStart = 20.0;
constexpr double SpiralEnd = 345.0;
constexpr double DecorationTwipsPerInch = 1440.0;

// Dimension lines: the gap at each end, the tick's half length and the arrowhead size.
constexpr double DimensionGap = 40.0;
constexpr double TickHalf = 60.0;
constexpr double DimensionArrowSize = 1.0;

// Values callers pass as the plain int32_t mode of AddLabelAt; a number that is neither of these
// takes the default branch there.
enum LabelMode : int32_t { LabelModeCentred = 45, LabelModeByDirection = 50 };

} // namespace

MSimplePolygon* MShape::AddArrowhead(const MPoint& tip, const MVector& direction, double size,
                                     const CString& name)
{
    const MVector u = direction.Normalized();
    const MVector q1 = u.Rotated(FlankAngle).Times(FlankLength * size);
    const MPoint d = tip.Plus(q1);
    const MPoint b = d.Plus(q1.Normalized().Rotated(-BarbBend).Times(BarbLength * size));
    const MPoint e = tip.Minus(u.Times(NotchDepth * size));
    const MVector q3 = u.Rotated(-FlankAngle).Times(FlankLength * size);
    const MPoint c = tip.Plus(q3);
    const MPoint f = c.Plus(q3.Normalized().Rotated(BarbBend).Times(BarbLength * size));

    auto* head = new MSimplePolygon(1, name);
    // The order walks the outline once: down one side, through the notch, back up the other.
    // Another order would make the edges cross.
    for (const MPoint& p : {tip, c, f, e, b, d})
        head->AddPoint(p);
    MElementStyle style;
    style.SetWidth(DecorationWidth);
    style.SetStyleWord(ArrowStyleWord);
    head->SetElementStyle(style);
    Add(head);
    return head;
}

// Both arms are cut to 140 * size, so how far a and b lie from the vertex does not matter, only
// their directions. With the vertex at (0, 0), a along x, b along y and size 1, the segments run
// from (140, 0) and from (0, 140) to the shared corner (140, 140).
MShape* MShape::AddRightAngleMark(const MPoint& a, const MPoint& vertex, const MPoint& b, double size,
                                  int32_t colour, const CString& name)
{
    const MVector toA = MVector(vertex, a).Normalized().Times(BracketArm * size);
    const MVector toB = MVector(vertex, b).Normalized().Times(BracketArm * size);
    const MPoint corner = vertex.Plus(toA).Plus(toB);

    auto* bracket = new MShape(name);
    bracket->Add(new MSimpleLineSegment(vertex.Plus(toA), corner, name + " Part 1"));
    bracket->Add(new MSimpleLineSegment(vertex.Plus(toB), corner, name + " Part 2"));
    MElementStyle style;
    style.SetWidth(DecorationWidth);
    style.SetColour(colour, 255);
    bracket->SetElementStyle(style);
    // The segments carry styles of their own, so the bracket's style has to be pushed down, and
    // only after both have been added, because the walk covers just the children present.
    bracket->PropagateStyle();
    Add(bracket);
    return bracket;
}

// Works on a copy, so the caller's label keeps its name, placement and anchor.
MLabel* MShape::AddLabelAt(const MLabel& label, const MPoint& point, const MVector& direction,
                           double distance, int32_t mode, const CString& name)
{
    auto* copy = new MLabel(label);
    copy->SetName(name);
    const MVector u = direction.Normalized();
    const CPoint size = copy->GetSize();
    // Half the diagonal reaches from the centre of the box to its corners, so a box centred that
    // far out clears the point in whichever direction it is pushed. A label of 60 by 80 gives 50,
    // and with distance 0 its anchor lands 60 from the point.
    const double halfDiagonal = HalfHypot(size.x, size.y);
    switch (mode) {
    case LabelModeCentred:
        copy->SetPlacement(PlaceCentred);
        copy->SetAnchor(point.Plus(u.Times(halfDiagonal + LabelGap + distance)));
        break;
    // The placement is left as the copied label brought it; the other two branches set their own.
    case LabelModeByDirection:
        copy->SetAnchor(point.Plus(u.Times(halfDiagonal + LabelGap + distance)));
        copy->SetDirection(u);
        break;
    // Here the label's size plays no part in the anchor, which lies just distance + 10 from the
    // point.
    default:
        copy->SetPlacement(PlaceOffsetCentre);
        copy->SetAnchor(point.Plus(u.Times(distance + LabelGap)));
        copy->SetDirection(u);
        break;
    }
    Add(copy);
    return copy;
}

// Shapes the symbol around the origin and places it last. Size 1 gives b = 1440, r = 240 and a =
// 60, so a round spiral of radius 240 is narrowed to a quarter of its width.
MSpiral* MShape::AddSpiralArrow(const MPoint& centre, double angle, double size, const CString& name)
{
    const double b = DecorationTwipsPerInch * size;
    const double r = std::round(b / SpiralRadiusDivisor);
    const double a = std::round(b / SpiralHalfWidthDivisor);
    auto* spiral = new MSpiral(SpiralStart, SpiralEnd, r, r, name);
    // A very small size rounds r down to 0, and the division must then be skipped.
    if (r != 0)
        spiral->StretchX(a / r);
    // Added after the stretch, the arrowhead is not squeezed with the loop; added before the turn
    // and the move, it follows both.
    spiral->AddEndArrow(size);
    spiral->Rotate(MPoint(0, 0), angle);
    spiral->Move(centre.x, centre.y);
    Add(spiral);
    return spiral;
}

MLabel* MShape::AddDimensionLine(const MLabel& label, const MPoint& first, const MPoint& second, int32_t colour,
                                 int32_t side, double t, double distance, int32_t mode)
{
    const MVector u = MVector(first, second).Normalized();
    // The line stops 40 short of each point, so the two points must lie more than 80 apart for it
    // to keep its direction from first to second.
    auto* line = new MLineSegment(first.Plus(u.Times(DimensionGap)), second.Minus(u.Times(DimensionGap)), CString());
    line->AddArrows(DimensionArrowSize, false);
    const MVector d = line->Direction();
    // Steps back over the gap, so the ticks stand at the measured points themselves. For (0, 0)
    // and (1000, 0) the line runs from x = 40 to 960, with ticks at x = 0 and 1000 from y = -60 to
    // 60.
    const MPoint s1 = line->GetPoint1().Minus(d.Times(DimensionGap));
    const MPoint s2 = line->GetPoint2().Plus(d.Times(DimensionGap));
    const MVector up = d.Rotated(90.0).Times(TickHalf);
    const MVector down = d.Rotated(-90.0).Times(TickHalf);
    line->Add(new MSimpleLineSegment(s1.Plus(up), s1.Plus(down)));
    line->Add(new MSimpleLineSegment(s2.Plus(up), s2.Plus(down)));
    // Reaches only what the line holds by now, arrows and ticks included; the label is added
    // afterwards and so is not recoloured here.
    line->SetColour(colour, NoKeptColour, true);
    Add(line);
    return line->AddLabel(label, side, t, distance, mode, CString(), false);
}

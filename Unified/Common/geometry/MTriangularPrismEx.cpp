// MTriangularPrismEx: the prism over a triangle that keeps its dimensions, and its net.
#include "MTriangularPrismEx.h"

#include "GeometryArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MRectangle.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

// Keeps the three base sides and the depth beside the solid, so that the net is drawn from the
// given lengths and not measured from the projected figure. The dimension constructor turns a base
// triangle to a random tilt and passes it to BuildPrism. BuildNet works from the stored lengths
// and takes only the altitude's foot from the base polygon. Until its last step it lays the net
// out with the depth along x and the sides stacked along y, then turns everything by 90 degrees.
IMPLEMENT_SERIAL(MTriangularPrismEx, MPrism, 1)

namespace {

constexpr int32_t TriangularPrismLabelMode = 40;
constexpr int32_t AltitudeColour = 0x0000FF;

bool HasContent(const MLabel& label)
{
    return label.Content().GetCount() > 0;
}

void LabelSideOf(MPolygon& polygon, int32_t i, const MLabel& label, int32_t side)
{
    // A template without content means no label is wanted, so BuildNet can pass its templates on
    // without testing them.
    if (!HasContent(label))
        return;
    if (MLineSegment* s = polygon.GetSide(i))
        s->AddLabel(label, side, 0.5, 0, TriangularPrismLabelMode, CString(), false);
}

} // namespace

MTriangularPrismEx::MTriangularPrismEx(const CString& name)
    : MPrismEx(name + " Ex")
{
}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double depth, const CString& name)
    : MPrismEx(name)
    , m_side1(side1)
    , m_side2(side2)
    , m_side3(side3)
    , m_prismDepth(depth)
{
    BuildTriangularPrism();
}

void MTriangularPrismEx::Serialize(CArchive& ar)
{
    // Here the base record comes before the version number, the reverse of MTriangle. The four
    // lengths must be read in the order in which they are written.
    MPrism::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_side1);
        ar.WriteDouble(m_side2);
        ar.WriteDouble(m_side3);
        ar.WriteDouble(m_prismDepth);
    } else {
        m_side1 = ReadCheckedDouble(ar);
        m_side2 = ReadCheckedDouble(ar);
        m_side3 = ReadCheckedDouble(ar);
        m_prismDepth = ReadCheckedDouble(ar);
    }
}

void MTriangularPrismEx::BuildTriangularPrism()
{
    // The three-sides constructor's side 1 is its second argument, side 3 its first.
    MTriangle base(m_side3, m_side1, m_side2, CString());
    const double angle = base.GetAngle1();
    const int32_t third = RoundToInt(angle / 3);
    // The bisector at vertex 1 turned upright, tilted by at most a third of the angle.
    const int32_t turn = RoundToInt(RandomInt(-third, third) + 90 - angle / 2);
    base.Rotate(MPoint(0, 0), turn);
    BuildPrism(base, m_prismDepth, RandomInt(45, 75), 0, CString());
}

MShape* MTriangularPrismEx::BuildNet(const MLabel& side1Label, const MLabel& side2Label, const MLabel& side3Label,
                                     const MLabel& depthLabel, const MLabel& altitudeLabel, int32_t mode,
                                     bool randomSides, MShape** strip, MShape* triangles) const
{
    if (mode >= 2)
        return nullptr;
    const double s1 = m_side1;
    const double s2 = m_side2;
    const double s3 = m_side3;
    const double d = m_prismDepth;

    auto* net = new MShape;
    // The rectangles share edges along y. For sides 3, 4, 5 and depth 10, r1 covers 0 to 5, r2 5
    // to 9 and r3 9 to 12, each 10 wide, so r1 belongs to side 3, r2 to side 2 and r3 to side 1.
    auto* r3 = new MRectangle(0, d, s1 + s2 + s3, s2 + s3, CString());
    auto* r2 = new MRectangle(0, d, s2 + s3, s3, CString());
    auto* r1 = new MRectangle(0, d, s3, 0, CString());
    net->Add(r3);
    net->Add(r2);
    net->Add(r1);
    MShape* stripCopy = nullptr;
    // Copied before the labels and triangles are added, which is what keeps the strip bare.
    if (strip)
        *strip = stripCopy = new MShape(*net);
    LabelSideOf(*r3, 2, side1Label, 0);
    LabelSideOf(*r2, 2, side2Label, 0);
    LabelSideOf(*r1, 2, side3Label, 0);
    LabelSideOf(*r3, 1, depthLabel, 1);

    // With this argument order side i of the triangle has the length of the prism's side i, so k1
    // and the label indices below can be used directly.
    const MTriangle triangle(s3, s1, s2, CString());
    int32_t k1 = triangle.GetLongestSide();
    int32_t k2 = k1;
    if (randomSides) {
        k1 = RandomInt(1, 3);
        k2 = RandomInt(1, 3);
    }

    auto* t1 = new MTriangle(triangle);
    // The quarter turn lays side 3 on the edge of r1 at x = 0, with the triangle outside the
    // strip.
    t1->Rotate(MPoint(0, 0), 90);
    // The triangle rolls along the strip's edge. Turning about vertex 3 brings side 2 against r2,
    // and a further turn about vertex 2 brings side 1 against r3. So k1 = 3 needs no turn, 2 needs
    // one and 1 needs both, in this order.
    if (k1 < 3)
        t1->Rotate(t1->GetVertex(3), t1->GetAngle3() - 180);
    if (k1 < 2)
        t1->Rotate(t1->GetVertex(2), t1->GetAngle2() - 180);
    net->Add(t1);
    if (triangles)
        triangles->AddTriangleCopy(*t1);

    auto* t2 = new MTriangle(triangle);
    t2->Rotate(MPoint(0, 0), 90);
    // Mirroring in the strip's centre line x = d / 2 moves the triangle from the edge at x = 0 to
    // the one at x = d.
    t2->Reflect(MSimpleLineSegment(d / 2, 0, d / 2, 1));
    if (k2 < 3)
        t2->Rotate(t2->GetVertex(2), 180 - t2->GetAngle2());
    if (k2 < 2)
        t2->Rotate(t2->GetVertex(1), 180 - t2->GetAngle1());
    net->Add(t2);
    if (triangles)
        triangles->AddTriangleCopy(*t2);

    const MLabel* sideLabels[3] = {&side1Label, &side2Label, &side3Label};
    for (int32_t i = 1; i <= 3; ++i) {
        // The joining side is skipped because the strip already carries the label for that length.
        if (i != k1)
            LabelSideOf(*t1, i, *sideLabels[i - 1], 1);
        if (i != k2)
            LabelSideOf(*t2, i, *sideLabels[i - 1], 1);
    }

    if (HasContent(altitudeLabel)) {
        const MPolygon& stored = GetBasePolygon();
        double t = 0;
        if (stored.GetSideCount() == 3) {
            MTriangle base;
            base.SetVertices(stored.GetVertex(1), stored.GetVertex(2), stored.GetVertex(3));
            // The parameter is a ratio along side 3 and does not change when a triangle is turned
            // or moved, so the value from the stored base serves for t1. Without a three-sided
            // base it stays 0.
            t = base.GetAltitudeFootParameter(2);
        }
        const MPoint top = t1->GetVertex(2);
        const MPoint foot = t1->GetSide3() ? t1->GetSide3()->PointAt(t) : top;
        auto* altitude = new MLineSegment(top, foot, CString());
        altitude->Style().SetPattern(1);
        altitude->Style().SetColour(AltitudeColour, 255);
        altitude->PropagateStyle();
        net->Add(altitude);
        const MPoint v1 = t1->GetVertex(1);
        const MPoint v3 = t1->GetVertex(3);
        // The mark opens toward the closer end of side 3; at equal distances the strict comparison
        // picks vertex 3.
        const MPoint nearer = PointDistance(v1, foot) < PointDistance(v3, foot) ? v1 : v3;
        net->AddRightAngleMark(top, foot, nearer, 0.7, AltitudeColour, CString());
        altitude->AddLabel(altitudeLabel, 0, 0.65, 0, TriangularPrismLabelMode, CString(), false);
    }

    net->Rotate(MPoint(0, 0), 90);
    // The copy is a separate shape outside the net, so it needs its own turn to keep matching it.
    if (stripCopy)
        stripCopy->Rotate(MPoint(0, 0), 90);
    return net;
}

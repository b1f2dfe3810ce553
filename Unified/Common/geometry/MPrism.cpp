// MPrism: the prism in projection.
#include "MPrism.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MLabel.h"
#include "MLineSegment.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "RandomNumbers.h"

#include <cmath>

// Builds a prism drawing from a base polygon: BuildPrism picks a view, projects the base, shifts a
// copy of it to make the top, and joins matching vertices with edges. What counts as hidden is
// derived from the projected base in child 0, through SplitVertices, and is not stored. That base
// must therefore be added before any hidden test is made. The original base is kept beside the
// children and goes into the record with the depth and angles.
IMPLEMENT_SERIAL(MPrism, MShape, 1)

namespace {

constexpr int32_t PrismSchema = 1;
constexpr double PrismTolerance = 1e-13;
constexpr int32_t HiddenColour = 0x646464;
constexpr int32_t PrismLabelMode = 40;
constexpr int32_t OnBase = 2007;
constexpr int32_t OnVisibleSide = 2005;
constexpr double SidewaysTurn = 8.0;

bool IsZero(double v)
{
    return std::fabs(v) < PrismTolerance;
}

} // namespace

MPrism::MPrism(const CString& name)
    : MShape(name)
{
}

MPrism::MPrism(const MPolygon& base, double depth, double angle1, double angle2, const CString& name)
    : MShape(name)
{
    BuildPrism(base, depth, angle1, angle2, name);
}

void MPrism::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, PrismSchema);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_depth);
        ar.WriteDouble(m_viewAngleX);
        ar.WriteDouble(m_viewAngleY);
    } else {
        m_depth = ReadCheckedDouble(ar);
        m_viewAngleX = ReadCheckedDouble(ar);
        m_viewAngleY = ReadCheckedDouble(ar);
    }
    // The base is a member, not a child, so it is written and read by a direct call, after the
    // three numbers in both directions.
    m_basePolygon.Serialize(ar);
}

MGeometryElement* MPrism::CopyElement() const
{
    return new MPrism(*this);
}

void MPrism::SetHiddenStyle(MShape& element)
{
    element.Style().SetPattern(1);
    element.Style().SetColour(HiddenColour, 255);
    element.PropagateStyle();
}

void MPrism::BuildPrism(const MPolygon& base, double depth, double angle1, double angle2, const CString& name)
{
    m_depth = depth;
    if (IsZero(angle1) && IsZero(angle2)) {
        if (PercentChance(50)) {
            m_viewAngleX = RandomInt(20, 65);
            m_viewAngleY = 0;
        } else {
            m_viewAngleX = 0;
            m_viewAngleY = RandomInt(-50, -20);
        }
    } else if (IsZero(angle2)) {
        m_viewAngleX = angle1;
        m_viewAngleY = 0;
    } else {
        // Also taken when both angles are given: 30 and 20 give a view of 0 and 20.
        m_viewAngleX = 0;
        m_viewAngleY = angle2;
    }
    m_basePolygon.AssignFrom(base);

    auto* projected = new MPolygon(base);
    projected->SetName(name + " Base");
    projected->Project3D(0, m_viewAngleX, m_viewAngleY);
    // The depth vector goes through the same angles as the base, so moving the projected base by
    // its image gives the projected top, with vertex i above vertex i.
    const MPoint offset = ProjectXYZ(0, 0, m_depth, 0, m_viewAngleX, m_viewAngleY);
    auto* top = new MPolygon(*projected);
    top->SetName(name + " Top");
    top->Move(offset.x, offset.y);
    // Both polygons go in before the loops below, since the hidden tests read child 0 and GetTop
    // expects child 1.
    Add(projected);
    Add(top);

    const int32_t n = projected->GetSideCount();
    for (int32_t i = 1; i <= n; ++i) {
        CString edgeName;
        edgeName.Format("%s Edge %i", GetName().GetString(), int(i));
        auto* edge = new MLineSegment(projected->GetVertex(i), top->GetVertex(i), edgeName);
        if (IsLateralEdgeHidden(i))
            SetHiddenStyle(*edge);
        Add(edge);
    }
    for (int32_t j = 1; j <= n; ++j) {
        if (IsBaseSideHidden(j)) {
            if (MLineSegment* side = projected->GetSide(j))
                SetHiddenStyle(*side);
        }
    }
    // The turn comes last, so the hidden tests above work on the extremes of the unturned
    // projection.
    if (!IsZero(m_viewAngleY))
        Rotate(MPoint(0, 0), SidewaysTurn);
}

MPolygon* MPrism::GetProjectedBase() const
{
    return dynamic_cast<MPolygon*>(GetAt(0));
}

MPolygon* MPrism::GetTop() const
{
    return dynamic_cast<MPolygon*>(GetAt(1));
}

bool MPrism::SplitVertices(int32_t& b, int32_t& c) const
{
    const MPolygon* base = GetProjectedBase();
    if (!base || base->GetSideCount() <= 0)
        return false;
    // The depth runs sideways when only the y angle is set: the split is then along y.
    if (IsZero(m_viewAngleX)) {
        b = base->GetBottomVertex();
        c = base->GetTopVertex();
    } else {
        b = base->GetLeftmostVertex();
        c = base->GetRightmostVertex();
    }
    return true;
}

bool MPrism::IsBaseSideHidden(int32_t j) const
{
    int32_t b = 0;
    int32_t c = 0;
    if (!SplitVertices(b, c))
        return false;
    // Side j runs from vertex j to j + 1, so the path from b to c covers sides b to c - 1. With b
    // = 1 and c = 3 these are 1 and 2; with b = 4 and c = 2 on a square the path wraps, giving 4
    // and 1.
    return (b < c && b <= j && j < c) || (c < b && (j < c || j >= b));
}

bool MPrism::IsLateralEdgeHidden(int32_t i) const
{
    int32_t b = 0;
    int32_t c = 0;
    if (!SplitVertices(b, c))
        return false;
    // The edges at b and c bound the outline and stay visible, so both comparisons are strict: b =
    // 1 and c = 3 hide only edge 2.
    return (b < c && b < i && i < c) || (c < b && (i < c || i > b));
}

MLabel* MPrism::LabelPrismSide(int32_t i, const MLabel& label, double distance, int32_t code)
{
    const bool onBase = code == OnBase || (code == OnVisibleSide && !IsBaseSideHidden(i));
    MPolygon* polygon = onBase ? GetProjectedBase() : GetTop();
    return polygon ? polygon->LabelSide(i, label, distance, PrismLabelMode, false) : nullptr;
}

// MPrism: the prism in projection: a base polygon, its top moved by the projected depth, and the lateral
// edges between them, with the edges behind the solid dashed in grey.
#pragma once

#include "MPolygon.h"
#include "MShape.h"

class MLabel;

// Children after construction: [0] the projected base, [1] the top (polygons), [2 .. n + 1] the lateral
// edges. At most one view angle is non-zero. basePolygon keeps the unprojected base; it is not drawn.
class MPrism : public MShape
{
    DECLARE_SERIAL(MPrism)

public:
    explicit MPrism(const CString& name = CString());
    // The base is only read.
    MPrism(const MPolygon& base, double depth, double angle1, double angle2, const CString& name);
    MPrism(const MPrism& other) = default;
    MPrism& operator=(const MPrism& other) = default;
    ~MPrism() override = default;

    // The shape record, version 1, depth, the two view angles, the base polygon's record (untagged).
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;

    // Side i of the base, or of the top: code 2007 always the base, 2005 the base unless that side is
    // hidden, any other code the top.
    MLabel* LabelPrismSide(int32_t i, const MLabel& label, double distance, int32_t code);
    // On the projected base (child 0): the sides and lateral edges on the far path between its extreme
    // vertices along the split axis (y when viewAngleX is 0, else x).
    bool IsBaseSideHidden(int32_t j) const;
    bool IsLateralEdgeHidden(int32_t i) const;

    double GetDepth() const { return m_depth; }
    double GetViewAngleX() const { return m_viewAngleX; }
    double GetViewAngleY() const { return m_viewAngleY; }
    const MPolygon& GetBasePolygon() const { return m_basePolygon; }
    MPolygon* GetProjectedBase() const;
    MPolygon* GetTop() const;

    // Dashed grey (100, 100, 100).
    static void SetHiddenStyle(MShape& element);

protected:
    // Chooses the view (random when both angles are 0, angle2 wins over angle1), adds the projected base
    // "<name> Base", the top "<name> Top" and the edges "<element name> Edge <i>", dashes the hidden ones
    // and turns a sideways view by 8 degrees.
    void BuildPrism(const MPolygon& base, double depth, double angle1, double angle2, const CString& name);
    void SetViewAngles(double x, double y)
    {
        m_viewAngleX = x;
        m_viewAngleY = y;
    }

private:
    // The extreme vertex indices b (smallest) and c (largest) of the projected base; false without one.
    bool SplitVertices(int32_t& b, int32_t& c) const;

    double m_depth = 0.0;
    double m_viewAngleX = 0.0;
    double m_viewAngleY = 0.0;
    MPolygon m_basePolygon;
};

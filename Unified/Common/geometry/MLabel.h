// MLabel: the text element of figures and graphs: a row of math placed at an anchor point by a
// placement code, optionally chosen from a direction, attached to the labelled point and rotated.
#pragma once

#include "MGeometryElement.h"
#include "MMathList.h"
#include "MPoint.h"
#include "MVector.h"

#include "CRuntimeClass.h"

class MExpression;
class MMathObject;

// Placement bits of the text box against the anchor, applied in this order.
enum MLabelPlacement : int32_t {
    PlaceTop = 8,          // top of the text on the anchor
    PlaceBottom = 0x20,    // bottom of the text on the anchor
    PlaceMiddle = 0x40,    // centred vertically
    PlaceRight = 2,        // right end on the anchor
    PlaceCentre = 4,       // centred horizontally
    PlaceBaseline = 0x11,  // the left end of the baseline on the anchor
    PlaceCentred = 0x44,   // the default
    PlaceOffsetCentre = 128 // a mode of its own: the text centred on the offset centre
};

class MLabel : public MGeometryElement
{
    DECLARE_SERIAL(MLabel)

public:
    // Empty content at (0, 0), placement 68.
    MLabel();
    MLabel(const MPoint& anchor, int32_t placement, const CString& name = CString());
    // One styled run of the text in "Arial" at 8 points.
    MLabel(const CString& text, const MPoint& anchor, int32_t placement, const CString& name = CString());
    MLabel(const MMathObject& item, const MPoint& anchor, int32_t placement, const CString& name = CString());
    MLabel(const MMathList& content, const MPoint& anchor, int32_t placement, const CString& name = CString());
    // Placement chosen from the direction: the side on which the text lies, seen from the anchor.
    MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction,
           const CString& name = CString());
    MLabel(const MLabel& other);
    MLabel& operator=(const MLabel& other);
    ~MLabel() override = default;

    // Schema 3 with a rotation, else 2: placement, offset centre, anchor, content, direction, attached,
    // attachment point, and (3) the rotation.
    void Serialize(CArchive& ar) override;

    // Attached, scaling keeps the anchor's offset from the attachment point.
    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // inked: the inked extent of the content; otherwise its typeset extent.
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    // The same bounds for the content's extent measured beforehand (ContentExtent), for a caller that moves
    // the label about many times without changing its content.
    bool GetBoundsFor(const MPrintExtent& extent, int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX,
                      int32_t& minY, int32_t& maxY) const;
    // Measured on a page-prepared scratch painter, or inked.
    MPrintExtent ContentExtent(bool inked) const;
    // The content's painted pixels about its text origin, y up, one pixel a unit (MMathList::InkRect);
    // all zero when nothing is painted. An italic letter may paint past its typeset extent.
    CRect ContentInkRect() const;
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    // The code, with the direction cleared.
    void SetPlacement(int32_t code);
    int32_t GetPlacement() const { return m_placement; }
    void SetDirection(const MVector& direction);
    const MVector& GetDirection() const { return m_direction; }
    // The placement that puts the text on the side of the anchor at the angle (degrees).
    void ChoosePlacement(double angle);
    // In placement 128: the centre of the text box so that its edge touches the anchor at the angle.
    void ComputeOffsetCentre(double angle);
    // The left end of the text's baseline for the placement and the extent.
    MPoint TextOrigin(const MPrintExtent& extent) const;

    const MPoint& GetAnchor() const { return m_anchor; }
    void SetAnchor(const MPoint& anchor) { m_anchor = anchor; }
    const MPoint& GetOffsetCentre() const { return m_offsetCentre; }
    void SetAttachment(const MPoint& point);
    const MPoint& GetAttachment() const { return m_attachment; }
    bool IsAttached() const { return m_attached != 0; }
    int32_t GetRotation() const { return m_rotation; }
    void SetRotation(int32_t degrees) { m_rotation = degrees; }
    MMathList& Content() { return m_content; }
    const MMathList& Content() const { return m_content; }

    void SetContentColour(int32_t colour);
    bool IsInvalid() const;
    bool GetMaxValue(double& value) const;
    void InvalidateLayout();
    // Anchors equal (1e-13) and contents equal.
    bool IsEqual(const MLabel& other) const;
    // True when the segment crosses a side of the label's box (a segment inside the box crosses none).
    bool CrossesSegment(const MSimpleLineSegment& segment, bool inked) const;
    // The same test for a box already measured.
    static bool SegmentCrossesBox(const MSimpleLineSegment& segment, int32_t minX, int32_t maxX, int32_t minY,
                                  int32_t maxY);

private:
    const MPoint& ReferencePoint() const;
    bool HasPageCoordinates() const;

    // Measuring fills the row's layout cache, which queries that are logically const may do.
    mutable MMathList m_content;
    MPoint m_anchor;
    MPoint m_offsetCentre;
    int32_t m_placement;
    MPoint m_attachment;
    int32_t m_attached;
    int32_t m_rotation;
    MVector m_direction;
};

// A label at (0, 0), placement 68, whose content is one styled run of the text (no style flags, the size
// in points, the family, colour 0).
MLabel MakeTextLabel(const CString& text, const CString& family, int32_t size);
// The value, then the unit (a blank put before it unless it begins with a blank or the degree sign),
// at size points in the colour 0x00BBGGRR.
MLabel MakeMeasureLabel(const MExpression& value, const CString& unit, int32_t size, int32_t colour);
MLabel MakeMeasureLabel(double value, const CString& unit, int32_t size, int32_t colour);

// MShape: the composite element: an ordered list of owned child elements (leaves or further shapes)
// that it forwards every operation to, draws in order and unites the bounds of.
#pragma once

#include "MGeometryElement.h"

#include "CObList.h"
#include "CRuntimeClass.h"

#include <memory>

class MLabel;
class MGeometryGraph;
class MRectangle;
class MSimplePolyLine;
class MTriangle;
class MSpiral;
class MSimplePolygon;

// A leaf is a child that is not a shape; the tree of a shape is the shape, its children and, recursively,
// the children of child shapes. Indices are 0-based.
class MShape : public MGeometryElement
{
    DECLARE_SERIAL(MShape)

public:
    // How a shape sits on the baseline in a row of math (PrintInline).
    enum Alignment : int32_t { HangBelow = 1, StandOnBaseline = 2, OriginOnBaseline = 3 };
    // No colour to keep (colours are 0x00BBGGRR, never negative).
    static constexpr int32_t NoKeptColour = -1;

    explicit MShape(const CString& name = CString());
    // The child is owned from here on.
    MShape(MGeometryElement* child, const CString& name);
    // Name, style, alignment code and deep copies of the children (CopyChildrenFrom).
    MShape(const MShape& other);
    MShape& operator=(const MShape& other);
    ~MShape() override;

    // The element part, schema 2, the children as a counted list of tagged objects, the alignment code.
    void Serialize(CArchive& ar) override;

    // ---- Element operations, forwarded to every child
    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // The union of the children's bounds; false when no child has any.
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    // 21 x the sum of the leaves' fingerprints + the number of leaves, wrapping.
    int32_t Fingerprint() override;
    void DumpDebug(int32_t depth) const override;
    // A plain MShape; figure classes supply their own.
    MGeometryElement* CopyElement() const override;

    // Same number of leaves, and every leaf of each tree equals some leaf of the other; names, styles,
    // the alignment code and the nesting do not count.
    virtual bool IsEqual(const MShape& other) const;
    virtual bool IsNotEqual(const MShape& other) const;
    // Drawn with the top-left corner of its bounds at the point.
    virtual CPoint DrawAt(QPainter* painter, const CPoint& point, bool measureOnly);

    // ---- Children by index and identity
    int32_t GetCount() const { return m_children.GetCount(); }
    // Appends and takes ownership; returns the element (null is not added).
    MGeometryElement* Add(MGeometryElement* element);
    // Before the child at the index; appended when there is none.
    MGeometryElement* InsertAt(int32_t index, MGeometryElement* element);
    MGeometryElement* GetAt(int32_t index) const;
    // Removed from the list, not deleted.
    MGeometryElement* DetachAt(int32_t index);
    bool RemoveAt(int32_t index);
    // Searched in this list, then in each child shape; not deleted. Null when absent or the shape itself.
    MGeometryElement* Detach(MGeometryElement* element);
    bool DeleteElement(MGeometryElement* element);
    // Moves the other's children to the end of this list.
    void TakeChildren(MShape& other);
    // Deletes every child; what a subclass keeps beside its children (a graph's window and page size)
    // stays.
    void RemoveAllElements();
    MShape* AddCopy(const MShape& shape);
    MSimplePolyLine* AddPolyLineCopy(const MSimplePolyLine& polyLine);
    MTriangle* AddTriangleCopy(const MTriangle& triangle);
    MRectangle* AddRectangleCopy(const MRectangle& rectangle);
    MGeometryGraph* AddGraphCopy(const MGeometryGraph& graph);
    const CObList& Children() const { return m_children; }

    // ---- Children by name (byte for byte, or ignoring case)
    // The shape itself when its name matches, else the first match depth first.
    MGeometryElement* FindByName(const CString& name, bool ignoreCase);
    // Nothing when the shape's own name matches; else the first matching child, depth first.
    MGeometryElement* DetachByName(const CString& name, bool ignoreCase);
    bool DeleteByName(const CString& name, bool ignoreCase);

    // ---- Extraction by class, anywhere in the tree: moved to the destination, or deleted without one
    void ExtractPolyLines(MShape* destination);
    void ExtractPolygons(MShape* destination);
    void ExtractPointElements(MShape* destination);

    // Appends a copy of each child of the other shape, each of its nearest copied class (CopyElement).
    void CopyChildrenFrom(const MShape& other);

    // ---- Style and colour
    void SetStyle(const MElementStyle& style);
    // Every child takes the shape's style; child shapes pass it on.
    void PropagateStyle();
    // The shape and, unless they have the colour to keep, the children take the colour (alpha 255, or the
    // child's own with keepAlpha); child shapes pass the call on; labels always take it for their text.
    void SetColour(int32_t colour, int32_t keepColour = NoKeptColour, bool keepAlpha = false);
    // Every leaf width times the factor, rounded; nothing for a factor within 1e-13 of 1.
    void ScaleLineWidths(double factor);

    // ---- Decorations, appended and returned (MShapeDecorations.cpp)
    // A filled barbed head with its tip at the point, about 88 size units long and 61 wide at size 1;
    // only the direction of the vector counts (the zero vector gives a head collapsed to the tip).
    MSimplePolygon* AddArrowhead(const MPoint& tip, const MVector& direction, double size, const CString& name);
    // The bracket of a right angle at the vertex: two strokes 140 size units out along each arm, meeting
    // at the corner; colour 0x00BBGGRR, width 10.
    MShape* AddRightAngleMark(const MPoint& a, const MPoint& vertex, const MPoint& b, double size,
                              int32_t colour, const CString& name);
    // A copy of the label beside the point, the given distance plus a gap of 10 along the direction:
    // mode 45 centred past half its diagonal, 50 placed by the direction past half its diagonal, any
    // other mode centred on the offset centre (placement 128).
    MLabel* AddLabelAt(const MLabel& label, const MPoint& point, const MVector& direction, double distance,
                       int32_t mode, const CString& name);
    // The rotation symbol about an axis: a loop of radius b/6 squeezed to a quarter of its width (b = 1440
    // x size, rounded), from 20 to 345 degrees with an end arrow, turned by the angle and centred at the
    // point.
    MSpiral* AddSpiralArrow(const MPoint& centre, double angle, double size, const CString& name);
    // The measure beside an edge: an arrowed line between the points, 40 short of each, with ticks 120
    // long across both points, all in the colour (alpha kept), and a copy of the label beside it placed
    // as MLineSegment::AddLabel does; returns that label.
    MLabel* AddDimensionLine(const MLabel& label, const MPoint& first, const MPoint& second, int32_t colour,
                             int32_t side, double t, double distance, int32_t mode);

    // ---- Labels in the tree, in tree order
    // A new list holding, not owning, the labels.
    std::unique_ptr<CObList> GetLabelList() const;
    void CollectLabels(CObList& list) const;
    void CollectLineSegments(CObList& list) const;
    bool HasInvalidLabel() const;
    void InvalidateLabelLayouts();
    // The largest value of the labels; false when a label or a child shape has none, or nothing counted.
    bool MaxLabelValue(double& value) const;
    bool LabelsOverlap(int32_t margin, bool inked) const;
    // Labels overlapping each other, or a line segment of the tree crossing a label.
    bool HasOverlaps(int32_t margin, bool inked) const;

    // ---- In a row of math
    int32_t GetVerticalAlignment() const { return m_verticalAlignment; }
    void SetVerticalAlignment(int32_t code) { m_verticalAlignment = code; }
    // The extent and drawing position by the alignment code: 2 stands on the baseline, 3 puts y = 0 on
    // it, any other code hangs below it.
    MPrintExtent PrintInline(QPainter* painter, MPenPosition* pen, bool measureOnly);

    // ---- Equality of leaves
    int32_t LeafCount() const;
    // Every leaf of this tree equals some leaf of the other (true for an empty tree).
    bool AllLeavesMatchIn(const MShape& other) const;
    bool ContainsMatch(const MGeometryElement& leaf) const;
    // Removes and deletes every leaf of the tree equal to the leaf.
    bool RemoveMatches(const MGeometryElement& leaf);
    // For each leaf of the other tree, RemoveMatches; true when every one removed something.
    bool RemoveAllMatchesOf(const MShape& other);

protected:
    MGeometryElement* ChildAt(POSITION pos) const;

private:
    void CollectLeaves(CObList& list) const;
    // Detaches every element of the tree that test accepts; see the Extract operations.
    void ExtractWhere(bool (*test)(const MGeometryElement*), MShape* destination);

    CObList m_children;
    int32_t m_verticalAlignment;
};

// 1 when the bounds rectangles, each grown by margin, meet (touching counts), else 0; elements without
// bounds meet nothing.
int32_t BoundsOverlap(const MGeometryElement& a, const MGeometryElement& b, int32_t margin, bool inked);
// Both of the same one of the nine leaf classes and equal by that class's test.
bool LeavesEqual(const MGeometryElement& a, const MGeometryElement& b);

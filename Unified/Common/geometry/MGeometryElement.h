// MGeometryElement: the abstract base of every drawable figure part: style, name, transforms, drawing,
// integer bounds, corner alignment, a fingerprint, and typesetting as one item of a row.
#pragma once

#include "MElementStyle.h"
#include "MPrintable.h"

#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"

#include <cstdint>

class MPoint;
class MSimpleLineSegment;
class MVector;
class QPainter;

// Coordinates are doubles in page units (twips) with y up; angles are degrees, counter-clockwise.
// Bounds and sizes are whole page units. An element whose coordinates are not finite or lie beyond
// +-2^31 page units reports no bounds and draws nothing.
class MGeometryElement : public CObject, public MPrintable
{
public:
    // The name trimmed of " \t\n" at both ends.
    explicit MGeometryElement(const CString& name = CString());
    // The name as it stands.
    MGeometryElement(const MGeometryElement& other);
    MGeometryElement& operator=(const MGeometryElement& other);
    ~MGeometryElement() override = default;

    // Schema 1: schema, name, the style record; every subclass writes it first.
    void Serialize(CArchive& ar) override;

    // ---- Transforms
    virtual void Scale(double factor) = 0;
    // About the centre, counter-clockwise with y up.
    virtual void Rotate(const MPoint& centre, double angle) = 0;
    virtual void MoveBy(const MVector& offset);
    virtual void Move(double dx, double dy) = 0;
    // Across the line through the mirror's end points.
    virtual void Reflect(const MSimpleLineSegment& mirror) = 0;
    virtual void Project3D(double dz, double angleX, double angleY) = 0;
    // (x, y) -> x u + y v.
    virtual void MapLinear(const MVector& u, const MVector& v) = 0;

    // ---- Drawing and measuring
    // Unless measureOnly, draws with the coordinates offset by pen; returns {width, height}.
    virtual CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) = 0;
    // Bounds offset by the origin; false, nothing written, when the element has no extent. inked asks
    // for the bounds of the ink (stroked primitives grow by half the width, labels use their ink).
    virtual bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                           int32_t& maxY, bool inked) const = 0;
    // {left = minX, top = maxY, right = maxX, bottom = minY}; all 0 without bounds.
    virtual CRect GetBoundsRect(int32_t originX, int32_t originY) const;
    // (maxX - minX + 1, maxY - minY + 1) at origin (0, 0); (0, 0) without bounds.
    virtual CPoint GetSize() const;
    // Moves the element so that one corner of its bounds lies on the origin: 1 bottom-left,
    // 2 bottom-right, 3 top-right, 4 top-left; other codes do nothing.
    virtual void AlignCorner(int32_t corner);
    // A key for quick duplicate detection. Non-const: a polygon snaps its points while computing it.
    virtual int32_t Fingerprint();
    // Composes one line of diagnostics; nothing reads it.
    virtual void DumpDebug(int32_t depth) const;

    // A new copy of the element as the nearest class a figure copies its children as (every concrete
    // element class supplies its own); null for an element figures do not copy.
    virtual MGeometryElement* CopyElement() const;

    // Draws at the pen and advances it by the width; the figure hangs below the baseline (depth = height).
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;

    // ---- Name and style
    void SetName(const CString& text);
    const CString& GetName() const { return m_name; }
    bool NameEquals(const CString& text, bool ignoreCase) const;
    // "ManualEdit=" + text (nothing for an empty text); the rest of such a name, else empty.
    void SetManualEdit(const CString& text);
    CString GetManualEdit() const;
    bool IsManualEdit() const { return !GetManualEdit().IsEmpty(); }

    MElementStyle& Style() { return m_style; }
    const MElementStyle& Style() const { return m_style; }
    void SetElementStyle(const MElementStyle& style) { m_style = style; }

    // MapLinear with u = (factor, 0), v = (0, 1).
    void StretchX(double factor);

    // The diagnostics line of DumpDebug: " |" x depth, the name, the class, role suffixes, the style
    // ("*...*" for a composite figure, "[...]" for the others).
    CString DebugLine(int32_t depth, bool composite) const;

protected:
    // The base key: 10300000 left + top + 115000 bottom + 7000 right of the bounds, wrapping.
    int32_t BoundsFingerprint() const;

private:
    MElementStyle m_style;
    CString m_name;
};

// Trims " \t\n" from both ends.
CString TrimElementName(const CString& name);

// MGeometryElement: the common state and record, bounds-based operations and row typesetting.
#include "MGeometryElement.h"

#include "GeometryArchive.h"
#include "MVector.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "CheckedReads.h"

namespace {

// Holds the name and style shared by drawable elements and archives them. Size, corner alignment
// and the fingerprint are worked out from the bounds that a subclass reports through GetBounds,
// and movement goes back to the subclass through Move and MapLinear. print places an element in a
// row by calling the subclass's Draw and advancing the pen. A manual-edit text has no field of its
// own: it lives in the name behind a marker.
constexpr int32_t ElementSchema = 1;
const char* const NameBlanks = " \t\n";
const char* const ManualEditMarker = "ManualEdit=";
// Must equal the length of the marker text, since GetManualEdit cuts the name at this position.
constexpr int ManualEditMarkerLength = 11;

} // namespace

// Blanks inside the name stay: " a b\n" becomes "a b".
CString TrimElementName(const CString& name)
{
    CString trimmed(name);
    trimmed.TrimRight(NameBlanks);
    trimmed.TrimLeft(NameBlanks);
    return trimmed;
}

// ---------------------------------------------------------------- construction

MGeometryElement::MGeometryElement(const CString& name)
    : m_name(TrimElementName(name))
{
}

MGeometryElement::MGeometryElement(const MGeometryElement& other)
    : CObject()
    , MPrintable(other)
    , m_style(other.m_style)
    , m_name(other.m_name)
{
}

MGeometryElement& MGeometryElement::operator=(const MGeometryElement& other)
{
    if (this == &other)
        return *this;
    m_style = other.m_style;
    m_name = other.m_name;
    return *this;
}

// ---------------------------------------------------------------- the record

void MGeometryElement::Serialize(CArchive& ar)
{
    SerializeSchema(ar, ElementSchema);
    if (ar.IsStoring()) {
        ar.WriteString(m_name);
        m_style.Serialize(ar);
        return;
    }
    // Name and style are read into locals in the order they were stored, so a read that throws
    // leaves both members unchanged.
    CString name = ReadCheckedString(ar);
    MElementStyle style;
    style.Serialize(ar);
    m_name = name;
    m_style = style;
}

// ---------------------------------------------------------------- operations on the bounds

void MGeometryElement::MoveBy(const MVector& offset)
{
    Move(offset.x, offset.y);
}

CRect MGeometryElement::GetBoundsRect(int32_t originX, int32_t originY) const
{
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    if (!GetBounds(originX, originY, minX, maxX, minY, maxY, false))
        return CRect(0, 0, 0, 0);
    // y points up, so the rectangle's top is the largest y and its bottom the smallest.
    return CRect(minX, maxY, maxX, minY);
}

// Both end units count: bounds 0 to 9 give 10, and a single point gives 1 by 1, which keeps it
// apart from the (0, 0) of an element without bounds.
CPoint MGeometryElement::GetSize() const
{
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    if (!GetBounds(0, 0, minX, maxX, minY, maxY, false))
        return CPoint(0, 0);
    // Bounds within the int32 range can span more than it holds.
    const int64_t w = int64_t(maxX) - minX + 1;
    const int64_t h = int64_t(maxY) - minY + 1;
    return CPoint(int32_t(w > INT32_MAX ? INT32_MAX : w), int32_t(h > INT32_MAX ? INT32_MAX : h));
}

// Without bounds the rectangle is all zero and the move is by nothing. The edges become doubles
// before the sign changes, because negating the lowest int32 would overflow. With left 100 and
// bottom 50, corner 1 moves by (-100, -50).
void MGeometryElement::AlignCorner(int32_t corner)
{
    const CRect r = GetBoundsRect(0, 0);
    switch (corner) {
    case 1:
        Move(-double(r.left), -double(r.bottom));
        break;
    case 2:
        Move(-double(r.right), -double(r.bottom));
        break;
    case 3:
        Move(-double(r.right), -double(r.top));
        break;
    case 4:
        Move(-double(r.left), -double(r.top));
        break;
    default:
        break;
    }
}

// Unsigned arithmetic makes the wrap well defined. Different bounds can share a key: with left and
// bottom 0, top 7000 with right 0 and top 0 with right 1 both give 7000, so a match is a hint and
// not proof.
int32_t MGeometryElement::BoundsFingerprint() const
{
    const CRect r = GetBoundsRect(0, 0);
    const uint32_t key = 10300000u * uint32_t(r.left) + uint32_t(r.top) + 115000u * uint32_t(r.bottom)
                         + 7000u * uint32_t(r.right);
    return int32_t(key);
}

int32_t MGeometryElement::Fingerprint()
{
    return BoundsFingerprint();
}

MGeometryElement* MGeometryElement::CopyElement() const
{
    return nullptr;
}

// Without a pen there is nowhere to draw, so the element is just measured from the origin.
MPrintExtent MGeometryElement::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    const CPoint origin = pen ? CPoint(pen->x, pen->y) : CPoint(0, 0);
    const CPoint size = Draw(painter, origin, measureOnly != 0 || !pen);
    if (!measureOnly && pen)
        pen->x = int32_t(uint32_t(pen->x) + uint32_t(size.x));
    return MPrintExtent(size.x, size.y, size.y);
}

// ---------------------------------------------------------------- name

void MGeometryElement::SetName(const CString& text)
{
    m_name = TrimElementName(text);
}

// The text is not trimmed here, so "A " does not match an element named "A".
bool MGeometryElement::NameEquals(const CString& text, bool ignoreCase) const
{
    return ignoreCase ? m_name.CompareNoCase(text.GetString()) == 0 : m_name == text;
}

// An empty text keeps the present name. SetName trims the end, so a text of blanks leaves the bare
// marker, which GetManualEdit reads as empty.
void MGeometryElement::SetManualEdit(const CString& text)
{
    if (text.IsEmpty())
        return;
    SetName(CString(ManualEditMarker) + text);
}

CString MGeometryElement::GetManualEdit() const
{
    // At least one character must follow the marker. The marker's case is ignored: "manualedit=5"
    // yields "5".
    if (m_name.GetLength() < ManualEditMarkerLength + 1)
        return CString();
    if (m_name.Left(ManualEditMarkerLength).CompareNoCase(ManualEditMarker) != 0)
        return CString();
    return m_name.Mid(ManualEditMarkerLength);
}

void MGeometryElement::StretchX(double factor)
{
    MapLinear(MVector(factor, 0.0), MVector(0.0, 1.0));
}

// ---------------------------------------------------------------- diagnostics

CString MGeometryElement::DebugLine(int32_t depth, bool composite) const
{
    struct Role
    {
        int32_t colour;
        int32_t width;
        int32_t pattern;
        const char* suffix;
    };
    static const Role roles[] = {
        {0xFF3232, 10, 1, "  - Work Element"},
        {0xFF3232, 10, 0, "  - Arc Element"},
        {0x0000C8, 15, 0, "  - Answer Element"},
        {0xFA2D2D, 10, 0, "  - Auxiliary Element"},
    };
    CString line;
    for (int32_t i = 0; i < depth; ++i)
        line += " |";
    line += ' ';
    if (!m_name.IsEmpty()) {
        line += m_name;
        line += ' ';
    }
    line += '(';
    line += GetRuntimeClass()->ClassName();
    line += ')';
    for (const Role& role : roles) {
        // IsEqual compares alpha and the whole style word too, so a role matches an opaque style
        // with the flat cap and miter join that SetPattern gives.
        if (m_style.IsEqual(MElementStyle(role.colour, role.width, role.pattern)))
            line += role.suffix;
    }
    line += composite ? "\t *" : "\t [";
    line += m_style.Describe();
    line += composite ? "*" : "]";
    return line;
}

void MGeometryElement::DumpDebug(int32_t depth) const
{
    const CString line = DebugLine(depth, false);
    (void)line;
}

// MTableEntry: a table cell and its shape.
#include "MTableEntry.h"

#include "MLabel.h"
#include "MShape.h"
#include "MSimplePolygon.h"

namespace {

constexpr int32_t DefaultPadding = 36;
// The label's top-left corner on its anchor.
constexpr int32_t PlaceTopLeft = 9;

// Sums are formed in 64 bits and clamped here, so extreme paddings or extents stick at the int32_t
// limits instead of wrapping round.
int32_t Add32(int64_t v)
{
    return int32_t(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}

} // namespace

MTableEntry::MTableEntry()
    : padding(DefaultPadding, DefaultPadding, DefaultPadding, DefaultPadding)
{
}

void MTableEntry::SetContent(const MMathList& content)
{
    m_content = content;
    // SetContent is the only writer of both fields, so the extent matches the content as long as
    // the two are set together.
    m_extent = m_content.Measure();
}

MPrintExtent MTableEntry::PaddedExtent() const
{
    // Bottom padding counts in the height and in the depth, top padding in the height alone. With
    // paddings of 36, content 40 high and 10 deep becomes 112 high and 46 deep.
    return MPrintExtent(Add32(int64_t(m_extent.Width()) + padding.left + padding.right),
                        Add32(int64_t(m_extent.Height()) + padding.top + padding.bottom),
                        Add32(int64_t(m_extent.Depth()) + padding.bottom));
}

MShape* MTableEntry::CreateShape(const CPoint& pen, const MPrintExtent& cell) const
{
    auto* shape = new MShape(name);
    const int64_t cw = cell.Width();
    const int64_t ch = cell.Height();
    if (backgroundColour != NoBackground) {
        auto* fill = new MSimplePolygon(1);
        fill->AddPoint(MPoint(pen.x, pen.y));
        fill->AddPoint(MPoint(double(pen.x) + cw, pen.y));
        fill->AddPoint(MPoint(double(pen.x) + cw, double(pen.y) - ch));
        fill->AddPoint(MPoint(pen.x, double(pen.y) - ch));
        fill->Style().SetColour(backgroundColour, 255);
        fill->Style().SetWidth(0);
        shape->Add(fill);
    }
    const int64_t w = m_extent.Width();
    const int64_t h = m_extent.Height();
    const int64_t ascent = m_extent.Ascent();
    int64_t x = int64_t(pen.x) + padding.left;
    // Centring shares out what the paddings and content leave: a cell 300 wide, paddings of 36 and
    // content 100 wide give 36 + 128 / 2 = 100 from the pen.
    if (horizontalAlignment == AlignCentre)
        x = int64_t(pen.x) + padding.left + (cw - padding.left - padding.right - w) / 2;
    else if (horizontalAlignment == AlignRight)
        x = int64_t(pen.x) + cw - padding.right - w;
    int64_t y = 0;
    switch (verticalAlignment) {
    case AlignMiddle:
        y = int64_t(pen.y) - (padding.top + (ch - padding.bottom - padding.top - h) / 2);
        break;
    case AlignTop:
        y = int64_t(pen.y) - padding.top;
        break;
    case AlignBottom:
        // y is the top of the content in each case, because the label hangs from its top-left
        // corner; so the content height is added back here.
        y = int64_t(pen.y) - ch + padding.bottom + h;
        break;
    default: {
        // The content's baseline on the row's baseline.
        const int64_t rowAscent = ch - cell.Depth();
        y = int64_t(pen.y) - (rowAscent - ascent);
        break;
    }
    }
    shape->Add(new MLabel(m_content, MPoint(double(x), double(y)), PlaceTopLeft));
    return shape;
}

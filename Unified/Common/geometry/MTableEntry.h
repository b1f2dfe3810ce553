// MTableEntry: one cell of a value table: its row of math, paddings, alignments, borders and background.
#pragma once

#include "MTableEntryBorder.h"

#include "MMathList.h"
#include "MPrintExtent.h"

#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CString.h"

#include <cstdint>

class MShape;

class MTableEntry : public CObject
{
public:
    enum VerticalAlignment : int32_t { AlignBaseline = 1, AlignMiddle = 2, AlignTop = 3, AlignBottom = 4 };
    enum HorizontalAlignment : int32_t { AlignLeft = 1, AlignCentre = 2, AlignRight = 3 };
    // The background colour that means none.
    static constexpr int32_t NoBackground = 0xFFFFFF;

    // Empty content, paddings of 36, baseline and left alignment, no lines, no background.
    MTableEntry();
    MTableEntry(const MTableEntry&) = default;
    MTableEntry& operator=(const MTableEntry&) = default;
    ~MTableEntry() override = default;

    // A copy of the row, measured now (without a painter); layout reads the extent, not the content.
    void SetContent(const MMathList& content);
    const MMathList& GetContent() const { return m_content; }
    const MPrintExtent& GetExtent() const { return m_extent; }
    // The extent grown by left + right in width, top + bottom in height and bottom in depth.
    MPrintExtent PaddedExtent() const;
    // The cell's shape with its top-left corner at the pen (y up): the background, then the content
    // placed in the cell of the given width, height and depth by the alignments.
    MShape* CreateShape(const CPoint& pen, const MPrintExtent& cell) const;

    CString name;
    CRect padding;
    int32_t verticalAlignment = AlignBaseline;
    int32_t horizontalAlignment = AlignLeft;
    MTableEntryBorder border;
    int32_t backgroundColour = NoBackground;

private:
    MMathList m_content;
    MPrintExtent m_extent;
};

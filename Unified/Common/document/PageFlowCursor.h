// PageFlowCursor: where the next block of a layout pass goes on the pages.
#pragma once

#include "CPoint.h"
#include "CRect.h"

#include <cstdint>

// Twips in page coordinates: x to the right from the left edge, y up with the top edge at 0, so
// positions on the page are negative. Blocks are placed beside each other in rows, rows below each
// other, and a block that fits nowhere on the page starts a new page; blocks are never split.
class PageFlowCursor
{
public:
    // An 8 x 10.5 inch page with half-inch margins.
    PageFlowCursor();

    // size is {width, height}; margins are positive distances from the edges. Refuses a negative
    // width or height; otherwise starts over on page 1.
    bool SetPage(const CPoint& size, const CRect& margins);

    // Modes: 1 the usable width, 2 half of it, 3 a third; any other mode the share that the largest
    // whole number of blocks at least size.x wide leaves (size.x <= 0 counts as 4320). The width the
    // block receives is written back into size.x; position is its top-left corner.
    // Returns 1 when the block started a new page.
    int Place(CPoint& size, CPoint& position, int mode);
    // Whether Place would keep the block on the current page; only size.x changes.
    bool WouldFit(CPoint& size, int mode) const;
    void NewPage();

    int32_t GetPage() const { return m_page; }
    // Full pages before the current one plus the used part of the current one.
    double GetFractionalPages() const;
    // Whether a block (by default 0 x 180) placed in mode 0 would stay in the current row.
    bool FitsInCurrentRow() const;
    bool FitsInCurrentRow(const CPoint& size) const;
    bool RowIsFull() const { return !FitsInCurrentRow(); }

    const CPoint& GetPageSize() const { return m_size; }
    const CRect& GetMargins() const { return m_margins; }
    int32_t GetRowTop() const { return m_rowTop; }
    int32_t GetRowBottom() const { return m_rowBottom; }
    int32_t GetX() const { return m_x; }
    int64_t UsableWidth() const;
    int64_t UsableHeight() const;
    // The width Place gives a block of the requested width in the mode: in mode 0 the column it takes.
    int32_t BlockWidth(int32_t requested, int mode) const;

private:
    CPoint m_size;
    CRect m_margins;
    int32_t m_page;
    int32_t m_rowTop;
    int32_t m_rowBottom;
    int32_t m_x;
};

// PageFlowCursor: where the next block of a layout pass goes on the pages.
#include "PageFlowCursor.h"

#include "ClampToInt32.h"

#include <algorithm>
#include <climits>

// Fills pages with blocks from left to right in rows, and from top to bottom. The state is the
// page number, the current row's top and bottom and the next free x; y is 0 at the page's top edge
// and falls below zero going down. Place advances this state, while the fit tests run it on a
// copy. SetPage starts over at page 1, so it belongs before a layout pass.
PageFlowCursor::PageFlowCursor()
    : m_size(11520, 15120)
    , m_margins(720, 720, 720, 720)
    , m_page(1)
    , m_rowTop(-720)
    , m_rowBottom(-720)
    , m_x(720)
{
}

bool PageFlowCursor::SetPage(const CPoint& size, const CRect& margins)
{
    if (size.x < 0 || size.y < 0)
        return false;
    m_size = size;
    m_margins = margins;
    m_page = 1;
    m_rowTop = m_rowBottom = ClampToInt32(-int64_t(margins.top));
    m_x = margins.left;
    return true;
}

int64_t PageFlowCursor::UsableWidth() const
{
    // Widened to 64 bits before subtracting, so extreme margins cannot overflow; the result can be
    // zero or negative.
    return int64_t(m_size.x) - m_margins.left - m_margins.right;
}

int64_t PageFlowCursor::UsableHeight() const
{
    return int64_t(m_size.y) - m_margins.top - m_margins.bottom;
}

int32_t PageFlowCursor::BlockWidth(int32_t requested, int mode) const
{
    const int64_t usable = UsableWidth();
    switch (mode) {
    case 1:
        return ClampToInt32(usable);
    case 2:
        return ClampToInt32(usable / 2);
    case 3:
        return ClampToInt32(usable / 3);
    default: {
        // The block is stretched to fill an even column. With 10080 usable, a request of 0 becomes
        // 4320, two columns fit and each is 5040 wide; a request of 3000 gives three of 3360. A
        // request wider than the page still gets one column.
        const int64_t w = requested <= 0 ? 4320 : requested;
        const int64_t n = std::max<int64_t>(1, usable / w);
        return ClampToInt32(usable / n);
    }
    }
}

int PageFlowCursor::Place(CPoint& size, CPoint& position, int mode)
{
    const int32_t width = BlockWidth(size.x, mode);
    // The caller's size is changed to the column width actually used.
    size.x = width;
    const int64_t h = size.y;
    // The lowest y a block may reach: 720 - 15120 = -14400 on the default page.
    const int64_t lowest = int64_t(m_margins.bottom) - m_size.y;
    const int64_t rightEdge = int64_t(m_size.x) - m_margins.right;

    // A block that ends exactly on the right edge stays in the row: 720 + 5040 + 5040 = 10800.
    if (int64_t(m_x) + width > rightEdge) {
        if (int64_t(m_rowBottom) - h >= lowest) {
            // a new row below the lowest block of this one
            position.SetPoint(m_margins.left, m_rowBottom);
            m_rowTop = m_rowBottom;
            m_rowBottom = ClampToInt32(int64_t(m_rowTop) - h);
            m_x = ClampToInt32(int64_t(m_margins.left) + width);
            return 0;
        }
    } else if (int64_t(m_rowTop) - h >= lowest) {
        position.SetPoint(m_x, m_rowTop);
        m_x = ClampToInt32(int64_t(m_x) + width);
        // The lower value is the deeper one. From a top of -720, heights of 2000 and then 1500
        // leave the bottom at -2720, so the next row clears the tallest block.
        m_rowBottom = ClampToInt32(std::min<int64_t>(m_rowBottom, int64_t(m_rowTop) - h));
        return 0;
    }

    // A block taller than the usable height still goes here and runs into the bottom margin.
    m_page = m_page < INT32_MAX ? m_page + 1 : m_page;
    const int32_t top = ClampToInt32(-int64_t(m_margins.top));
    position.SetPoint(m_margins.left, top);
    m_rowTop = top;
    m_rowBottom = ClampToInt32(int64_t(top) - h);
    m_x = ClampToInt32(int64_t(m_margins.left) + width);
    return 1;
}

bool PageFlowCursor::WouldFit(CPoint& size, int mode) const
{
    // The trial leaves this cursor untouched, but size still receives the column width. A block
    // that wraps to a new row on the same page counts as fitting.
    PageFlowCursor copy(*this);
    CPoint position;
    return copy.Place(size, position, mode) == 0;
}

void PageFlowCursor::NewPage()
{
    m_page = m_page < INT32_MAX ? m_page + 1 : m_page;
    m_x = m_margins.left;
    m_rowTop = m_rowBottom = ClampToInt32(-int64_t(m_margins.top));
}

double PageFlowCursor::GetFractionalPages() const
{
    const double used = -(double(m_rowBottom) + m_margins.top);
    const double usable = double(UsableHeight());
    // Margins that leave no usable height: a page with anything on it counts as full.
    if (usable <= 0)
        return double(m_page - 1) + (used > 0 ? 1.0 : 0.0);
    // On the default page a bottom of -2720 on page 2 gives 1 + 2000 / 13680, about 1.15. An
    // overlong block can push the share past a whole page.
    return double(m_page - 1) + used / usable;
}

bool PageFlowCursor::FitsInCurrentRow() const
{
    // The probe is 180 high, and its width of 0 selects the default column.
    return FitsInCurrentRow(CPoint(0, 180));
}

bool PageFlowCursor::FitsInCurrentRow(const CPoint& size) const
{
    PageFlowCursor copy(*this);
    CPoint block(size);
    CPoint position;
    copy.Place(block, position, 0);
    return copy.m_rowTop == m_rowTop;
}

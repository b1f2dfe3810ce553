// MVerticalList: measuring and drawing the stack of rows and its stretched brackets.
#include "MVerticalList.h"

#include "ClampToInt32.h"
#include "MMathList.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>

namespace {

// Braces are stretched against 230/200 of the rows' height; parentheses and square brackets exactly.
constexpr int64_t BraceStretchNumerator = 230;
constexpr int64_t BraceStretchDenominator = 200;
constexpr int BracketWidenPercent = 15;

// Zero means no bracket on this side, which covers the right-only styles, no surround and unknown
// values. Mixed styles take their halves separately: BRACKET_PAREN gives '[' here and ')' from
// RightBracket.
char LeftBracket(int32_t style)
{
    switch (style) {
    case PAREN_BOTH:
    case PAREN_LEFT:
    case PAREN_BRACKET:
        return '(';
    case BRACE_BOTH:
    case BRACE_LEFT:
        return '{';
    case BRACKET_LEFT:
    case BRACKET_BOTH:
    case BRACKET_PAREN:
        return '[';
    default:
        return 0;
    }
}

char RightBracket(int32_t style)
{
    switch (style) {
    case PAREN_BOTH:
    case PAREN_RIGHT:
    case BRACKET_PAREN:
        return ')';
    case BRACE_BOTH:
    case BRACE_RIGHT:
        return '}';
    case BRACKET_RIGHT:
    case BRACKET_BOTH:
    case PAREN_BRACKET:
        return ']';
    default:
        return 0;
    }
}

// Measures, or draws at the pen, one bracket stretched to the rows' extent, in the bracket colour.
MPrintExtent PrintBracket(QPainter* painter, MPenPosition* pen, char bracket, const MPrintExtent& rows,
                          int32_t colour, int measureOnly)
{
    MPrintExtent target = rows;
    int trim = 1;
    if (bracket == '{' || bracket == '}') {
        // A brace for rows 200 high is stretched against 230. The product is formed in 64 bits
        // because it could exceed 32 bits for very tall content.
        target.SetHeight(ClampToInt32(int64_t(rows.Height()) * BraceStretchNumerator / BraceStretchDenominator));
        trim = 0;
    }
    if (painter)
        painter->save();
    if (painter && !measureOnly) {
        QPen bracketPen = painter->pen();
        // Red is in the lowest byte, so 255 gives pure red and 0x00FF8000 gives red 0, green 128,
        // blue 255.
        bracketPen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
        painter->setPen(bracketPen);
    }
    // The brackets keep the default size whatever the rows' font.
    const MPrintExtent extent = DrawStretchedText(painter, *DefaultMathFont(), QString(QChar(bracket)), pen,
                                                  target, trim, measureOnly, BracketWidenPercent, 0.0);
    if (painter)
        painter->restore();
    return extent;
}

} // namespace

MPrintExtent MVerticalList::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintStack(painter, pen, measureOnly, false);
}

// Works from left to right: left bracket, rows, right bracket. For the left bracket it calls
// itself once with inner set, which switches off both brackets and so ends the recursion.
MPrintExtent MVerticalList::PrintStack(QPainter* painter, MPenPosition* pen, int measureOnly, bool inner)
{
    MPenPosition origin;
    if (!pen)
        pen = &origin;
    MPrintExtent content;
    int32_t leftWidth = 0;
    int32_t rightWidth = 0;
    int64_t widest = 0;
    MPrintExtent total;
    bool rowsDone = false;

    const char left = inner ? 0 : LeftBracket(m_surroundStyle);
    const char right = inner ? 0 : RightBracket(m_surroundStyle);
    if (left) {
        content = PrintStack(painter, pen, 1, true);
        // When drawing, the pen is expected to move past the bracket here, as the rows start at
        // pen->x and the final advance leaves out leftWidth.
        leftWidth = PrintBracket(painter, pen, left, content, m_bracketColour, measureOnly).Width();
        if (measureOnly) {
            widest = content.Width();
            total = content;
            rowsDone = true;
        }
    }

    if (!rowsDone) {
        MPenPosition rowPen(pen->x, pen->y);
        int64_t height = 0;
        int64_t depth = 0;
        int k = 0;
        for (POSITION pos = m_rows.GetHeadPosition(); pos; ++k) {
            MMathList* row = static_cast<MMathList*>(m_rows.GetNext(pos));
            MPenPosition zero;
            const MPrintExtent e = row->print(painter, &zero, 1);
            // rowPen.y holds the bottom of the row above, and y grows upwards. If that is -3, an
            // ascent of 10 and spacing of 2 put the next baseline at -15.
            if (k > 0)
                rowPen.y = ClampToInt32(int64_t(rowPen.y) - e.Ascent() - m_rowSpacing);
            if (!measureOnly) {
                MPenPosition at(pen->x, rowPen.y);
                row->print(painter, &at, 0);
            }
            if (k == 0) {
                height = e.Height();
                depth = e.Depth();
                widest = e.Width();
            } else {
                height += int64_t(e.Height()) + m_rowSpacing;
                // Everything below the first row counts as depth, which keeps the stack's baseline
                // on that row.
                depth += int64_t(e.Height()) + m_rowSpacing;
                widest = std::max<int64_t>(widest, e.Width());
            }
            rowPen.y = ClampToInt32(int64_t(rowPen.y) - e.Depth());
        }
        // Without rows the extent is zero in all three dimensions.
        total.Set(k > 0 ? ClampToInt32(widest) : 0, ClampToInt32(height), ClampToInt32(depth));
    }

    if (right) {
        // A separate pen places the bracket beside the widest row and leaves the caller's pen for
        // the final advance.
        MPenPosition at(ClampToInt32(int64_t(pen->x) + widest), pen->y);
        rightWidth = PrintBracket(painter, &at, right, total, m_bracketColour, measureOnly).Width();
    }

    // Widened only now, because the right bracket was stretched to the extent of the rows alone.
    total.SetWidth(ClampToInt32(widest + rightWidth + leftWidth));
    if (!measureOnly)
        pen->x = ClampToInt32(int64_t(pen->x) + widest + rightWidth);
    return total;
}

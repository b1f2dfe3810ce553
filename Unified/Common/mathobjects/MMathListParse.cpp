// MMathListParse: reading markup text (plain text with bracketed math) into the items of a row.
#include "MMathListParse.h"

#include "MMathList.h"
#include "MPiecewiseFunction.h"
#include "PiecewiseFigureServices.h"

#include "MMathObject.h"

namespace {

// Blank means " " only: tabs and line feeds are kept.
constexpr char ParseBlank = ' ';

// A plain text item of the bytes outside brackets, "\[" standing for "[".
MMathObject* TextItem(const CString& bytes)
{
    CString text = bytes;
    text.Replace("\\[", "[");
    return new MMathObject(text);
}

} // namespace

CString TrimBracketGroup(const CString& text)
{
    CString result = text;
    result.Trim(ParseBlank);
    const int n = result.GetLength();
    if (n > 2 && result.GetAt(0) == '[' && result.GetAt(n - 1) == ']') {
        CString inner = result.Mid(1, n - 2);
        inner.Trim(ParseBlank);
        result = CString("[") + inner + "]";
    }
    return result;
}

void StripOuterBrackets(CString& text)
{
    text.Trim(ParseBlank);
    const int n = text.GetLength();
    if (n >= 2 && text.GetAt(0) == '[' && text.GetAt(n - 1) == ']')
        text = text.Mid(1, n - 2);
    text.Trim(ParseBlank);
}

void MMathList::SetMarkup(const CString& markup, int width, QPainter* painter)
{
    RemoveAll();
    ParseText(markup);
    WrapToWidth(width, painter);
    // The first print measures afresh, items included.
    InvalidateLayout(true);
}

void MMathList::ParseText(const CString& markup)
{
    CString text = markup;
    text.Replace("\r\n", "\n");
    const int n = text.GetLength();
    // One linear scan; nesting only moves a counter, so no depth of brackets costs more than its bytes.
    int depth = 0;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.GetAt(i);
        if (c == '[' && (i == 0 || text.GetAt(i - 1) != '\\')) {
            ++depth;
            if (depth == 1 && start < i) {
                AddOwned(TextItem(text.Mid(start, i - start)));
                start = i;
            }
        } else if (c == ']') {
            // A "]" has no escape; a stray one only resets the depth and stays in the text.
            --depth;
            if (depth == 0) {
                ParseBracketItem(text.Mid(start, i + 1 - start));
                start = i + 1;
            } else if (depth < 0) {
                depth = 0;
            }
        }
    }
    if (start >= n)
        return;
    // An unclosed group takes the rest of the text.
    if (depth > 0)
        ParseBracketItem(text.Mid(start));
    else
        AddOwned(TextItem(text.Mid(start)));
}

void MMathList::ParseBracketItem(const CString& group)
{
    // A piecewise function becomes one figure item that writes back as the group's markup.
    if (PiecewiseFigureServices().figureRow) {
        MPiecewiseFunction function;
        if (function.Parse(group)) {
            MMathList row;
            function.ToMathList(row);
            Append(row);
            return;
        }
    }
    if (ParseLineNotation(group) || ParseRayNotation(group) || ParseSegmentNotation(group)
        || ParseArcNotation(group) || ParseAngleNotation(group) || ParseCircleNotation(group)
        || ParseTriangleNotation(group) || ParseCongruentNotation(group))
        return;
    // Whatever the holder cannot read it keeps as an item all the same: no group is dropped.
    auto* item = new MMathObject;
    item->ParseText(group);
    AddOwned(item);
}

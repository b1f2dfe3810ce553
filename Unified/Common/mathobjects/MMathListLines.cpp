// MMathList: filling lines to a width, and the lines of a multi-line row.
#include "MMathList.h"

#include "MVerticalList.h"

#include "MathFonts.h"

#include <QtGui/QFont>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Piece = std::unique_ptr<MMathObject>;

MMathObject* VerticalListItem(const MVerticalList& list)
{
    return new MMathObject(MathObjectVerticalList, new MVerticalList(list));
}

bool IsPlainText(const MMathObject& item)
{
    return item.GetType() == MathObjectText && item.GetText();
}

// A plain text of the item's attributes.
MMathObject* WithText(const MMathObject& item, const CString& text)
{
    auto* made = new MMathObject(text);
    made->SetFontSize(item.GetFontSize());
    made->SetColor(item.GetColor());
    made->SetWeight(item.GetWeight());
    made->SetItalic(item.GetItalic());
    return made;
}

// The item, after a line break that the row no longer has: a blank goes between it and the row's end,
// into the text on either side where there is one. Two plain texts of one look are one text again, as
// they were before the line broke.
void AppendAfterBreak(CObList& row, const MMathObject& next)
{
    MMathObject* last = row.IsEmpty() ? nullptr : static_cast<MMathObject*>(row.GetTail());
    const int32_t plainUnderline = MMathObject().GetUnderline();
    const bool lastText = last && IsPlainText(*last) && last->GetUnderline() == plainUnderline;
    const bool nextText = IsPlainText(next) && next.GetUnderline() == plainUnderline;
    const CString* lastString = lastText ? last->GetText() : nullptr;
    const CString* nextString = nextText ? next.GetText() : nullptr;
    const bool blankThere = (lastString && lastString->GetLength() > 0
                             && lastString->GetAt(lastString->GetLength() - 1) == ' ')
        || (nextString && nextString->GetLength() > 0 && nextString->GetAt(0) == ' ');
    const CString gap = blankThere ? CString() : CString(" ");
    const bool sameLook = lastText && nextText && last->GetFontSize() == next.GetFontSize()
        && last->GetColor() == next.GetColor() && last->GetWeight() == next.GetWeight()
        && last->GetItalic() == next.GetItalic();
    if (sameLook) {
        MMathObject* joined = WithText(*last, *lastString + gap + *nextString);
        delete static_cast<MMathObject*>(row.RemoveTail());
        row.AddTail(joined);
    } else if (lastText) {
        MMathObject* joined = WithText(*last, *lastString + gap);
        delete static_cast<MMathObject*>(row.RemoveTail());
        row.AddTail(joined);
        row.AddTail(new MMathObject(next));
    } else if (nextText) {
        // After a formula the blank starts the text, where it stood before the line broke.
        row.AddTail(WithText(next, gap + *nextString));
    } else {
        if (!blankThere)
            row.AddTail(new MMathObject(" "));
        row.AddTail(new MMathObject(next));
    }
}

} // namespace

void MMathList::WrapToWidth(int width, QPainter* painter)
{
    if (m_items.IsEmpty())
        return;

    // Every text is cut at its line feeds; the row's own items go.
    MMathList exploded;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MMathObject*>(m_items.GetAt(pos))->AppendLinesTo(exploded);
    RemoveAll();
    std::vector<Piece> pieces;
    while (!exploded.m_items.IsEmpty())
        pieces.emplace_back(static_cast<MMathObject*>(exploded.m_items.RemoveHead()));

    const size_t count = pieces.size();
    if (count == 0)
        return;
    MVerticalList lines;
    MMathList line;
    Piece carried;
    size_t next = 0;
    int lineCount = 0;
    // The line before ended where the filling broke it, not at a line feed.
    bool broken = false;
    for (;;) {
        int space = width;
        bool firstOnLine = true;
        bool ended = false;
        line.RemoveAll();
        // A broken line starts at the margin: the blanks it broke at go, and so does a text of nothing else.
        if (broken) {
            while (carried || next < count) {
                Piece& first = carried ? carried : pieces[next];
                if (!first->DropLeadingBlanks() || !first->TextEquals("", true))
                    break;
                if (carried)
                    carried.reset();
                else
                    pieces[next++].reset();
            }
            if (!carried && next >= count)
                break;
        }
        broken = true;
        do {
            Piece piece = carried ? std::move(carried) : std::move(pieces[next++]);
            if (piece->TextEquals("\n", true)) {
                broken = false;
                ended = true;
                break;
            }
            MMathObject* head = nullptr;
            bool rest = false;
            if (!piece->SplitOffToWidth(space, head, rest, firstOnLine)) {
                // Nothing of it fits: alone on a fresh line whatever its width, else on the next line.
                if (firstOnLine)
                    line.AddOwned(piece.release());
                else
                    carried = std::move(piece);
                ended = true;
            } else if (rest) {
                line.AddOwned(head);
                carried = std::move(piece);
                ended = true;
            } else {
                line.AddOwned(head);
                space -= Measure(head, painter).Width();
                firstOnLine = false;
            }
        } while (space > 0 && !ended && (carried || next < count));

        const bool remaining = carried || next < count;
        if (remaining || lineCount > 0) {
            // An empty line keeps the height of a blank.
            if (line.m_items.IsEmpty())
                line.Add(MMathObject(" "));
            lines.AddRow(line);
            ++lineCount;
        }
        if (!remaining)
            break;
    }

    if (lineCount == 0) {
        TakeItems(line);
    } else if (lineCount == 1) {
        // Only blanks followed the one line.
        MMathList only(*lines.GetRow(0));
        TakeItems(only);
    } else {
        AddOwned(VerticalListItem(lines));
    }
    ClearLayout();
}

void MMathList::WrapLinesToWidth(int width, QPainter* painter)
{
    if (Measure(painter).Width() <= width)
        return;
    const MVerticalList* lines = GetSingleVerticalList();
    // A bracketed stack is one piece of mathematics, not lines of text.
    if (!lines || lines->GetSurroundStyle() != SURROUND_NONE) {
        WrapToWidth(width, painter);
        return;
    }
    MVerticalList wrapped;
    for (int r = 0; r < lines->GetRowCount(); ++r) {
        MMathList line(*lines->GetRow(r));
        const bool stack = line.IsMultiLine();
        if (Measure(&line, painter).Width() > width)
            line.WrapToWidth(width, painter);
        const MVerticalList* pieces = stack ? nullptr : line.GetSingleVerticalList();
        if (!pieces) {
            wrapped.AddRow(line);
            continue;
        }
        for (int k = 0; k < pieces->GetRowCount(); ++k)
            wrapped.AddRow(*pieces->GetRow(k));
    }
    RemoveAll();
    AddOwned(VerticalListItem(wrapped));
    ClearLayout();
}

void MMathList::ReflowToWidth(int width, QPainter* painter)
{
    if (Measure(painter).Width() <= width)
        return;
    const MVerticalList* lines = GetSingleVerticalList();
    if (lines && lines->GetSurroundStyle() == SURROUND_NONE) {
        MMathList joined;
        for (int r = 0; r < lines->GetRowCount(); ++r) {
            const CObList& items = lines->GetRow(r)->m_items;
            for (POSITION pos = items.GetHeadPosition(); pos; pos = pos->next) {
                const auto& item = *static_cast<const MMathObject*>(items.GetAt(pos));
                if (r > 0 && pos == items.GetHeadPosition())
                    AppendAfterBreak(joined.m_items, item);
                else
                    joined.m_items.AddTail(new MMathObject(item));
            }
        }
        TakeItems(joined);
    }
    WrapToWidth(width, painter);
}

void MMathList::FitToWidth(int width, QPainter* painter, double fontScale)
{
    width = std::max(width, 1);
    const bool smaller = fontScale > 0 && fontScale < 1;
    if (!smaller && Measure(painter).Width() <= width)
        return;
    // The size the fonts scale from, taken before line filling rebuilds the texts at the default size.
    int32_t size = 0;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next)
        size = std::max(size, static_cast<MMathObject*>(m_items.GetAt(pos))->GetFontSize());
    if (size <= 0)
        size = DefaultMathFont()->pixelSize();
    // Lines as wide as the width will be once the fonts are smaller.
    const int lineWidth = smaller ? int(std::min(double(INT32_MAX), width / fontScale)) : width;
    if (Measure(painter).Width() > lineWidth) {
        MVerticalList* lines = GetSingleVerticalList();
        if (lines && lines->GetSurroundStyle() == 0) {
            for (int i = 0; i < lines->GetRowCount(); ++i)
                lines->GetRow(i, false)->FitToWidth(lineWidth, painter);
            InvalidateLayout();
        } else {
            WrapToWidth(lineWidth, painter);
        }
    }
    if (smaller) {
        size = std::max<int32_t>(1, int32_t(std::lround(size * fontScale)));
        SetFontSize(size);
        InvalidateLayout(true);
    }
    // A formula wider than the width: every font of the row in the same proportion, until it fits.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int32_t wide = Measure(painter).Width();
        if (wide <= width || size <= 1)
            break;
        size = std::max<int32_t>(1, int32_t(int64_t(size) * width / wide));
        SetFontSize(size);
        InvalidateLayout(true);
    }
}

MMathList* MMathList::GetLine(int n)
{
    if (n < 0)
        n = 0;
    ClearLayout();
    if (MVerticalList* lines = GetSingleVerticalList())
        return lines->GetRow(n, true);
    MVerticalList lines;
    if (!m_items.IsEmpty())
        lines.AddRow(*this);
    RemoveAll();
    AddOwned(VerticalListItem(lines));
    MVerticalList* held = GetSingleVerticalList();
    return held ? held->GetRow(n, true) : nullptr;
}

void MMathList::AddToLine(int n, const MMathObject& item)
{
    if (MMathList* line = GetLine(n))
        line->Add(item);
}

void MMathList::AppendToLine(int n, const MMathList& row)
{
    if (&row == this) {
        const MMathList copy(row);
        AppendToLine(n, copy);
        return;
    }
    if (MMathList* line = GetLine(n))
        line->Append(row);
}

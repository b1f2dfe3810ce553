// MHeading layout: the title lines and student fields placed on the page, broken into lines and pages.
#include "MHeading.h"

#include "ClampToInt32.h"

#include "MathFonts.h"
#include "TextDrawing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace {

// A text the heading draws: empty when it carries a copyright marker.
QString Drawable(const CString& text)
{
    return text.IsEmpty() || ContainsCopyrightMarker(text) ? QString() : text.ToQString();
}

QString Underscores(int n)
{
    return QString(n, QLatin1Char('_'));
}

const QString kFieldGap = QStringLiteral("  ");

// A longer run of a heading line is never measured whole: the toolkit's text widths overflow long
// before any line could hold it.
constexpr int kLongestMeasuredRun = 2048;

QString WithoutTrailingBlanks(const QString& text)
{
    int end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// The boundaries of the given kind after the text's start, in order; the last is the text's end.
std::vector<int> Boundaries(const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    std::vector<int> at;
    QTextBoundaryFinder finder(type, text);
    for (int p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        at.push_back(p);
    if (at.empty() || at.back() != text.size())
        at.push_back(text.size());
    return at;
}

// Whether the text, its trailing blanks left out, is no wider than the width.
bool Fits(QPainter* painter, const QFont& font, const QString& text, int64_t width)
{
    if (text.size() > kLongestMeasuredRun)
        return false;
    const int w = DrawText(painter, font, WithoutTrailingBlanks(text), nullptr, 1).width;
    return w >= 0 && w <= width;
}

// The text in lines no wider than the width: broken where a line may break, and inside a word only
// when that word alone is wider. Every line holds at least one character, so any width ends; a text
// that fits comes back whole as it is, and no character is left out.
QStringList WrapToWidth(QPainter* painter, const QFont& font, const QString& text, int64_t width)
{
    if (Fits(painter, font, text, width))
        return {text};

    const QString body = WithoutTrailingBlanks(text);
    auto fits = [&](int from, int to) {
        return to - from <= kLongestMeasuredRun && Fits(painter, font, body.mid(from, to - from), width);
    };
    const std::vector<int> breaks = Boundaries(body, QTextBoundaryFinder::Line);
    const std::vector<int> graphemes = Boundaries(body, QTextBoundaryFinder::Grapheme);
    QStringList lines;
    int from = 0;
    auto next = breaks.begin();
    while (from < body.size()) {
        next = std::upper_bound(next, breaks.end(), from);
        int end = -1;
        int tooWide = body.size();
        for (auto b = next; b != breaks.end(); ++b) {
            if (std::all_of(body.begin() + from, body.begin() + *b, [](QChar c) { return c.isSpace(); }))
                continue;
            if (!fits(from, *b)) {
                tooWide = *b;
                break;
            }
            end = *b;
        }
        if (end < 0) {
            // The first word alone is too wide: as many of its characters as fit, at least one.
            while (tooWide > from && body[tooWide - 1].isSpace())
                --tooWide;
            const auto first = std::upper_bound(graphemes.begin(), graphemes.end(), from);
            const ptrdiff_t count = std::upper_bound(first, graphemes.end(), tooWide) - first;
            ptrdiff_t good = 0;
            ptrdiff_t step = 1;
            while (good + step < count && fits(from, first[good + step])) {
                good += step;
                step *= 2;
            }
            ptrdiff_t bad = std::min(good + step, count);
            while (bad - good > 1) {
                const ptrdiff_t mid = good + (bad - good) / 2;
                if (fits(from, first[mid]))
                    good = mid;
                else
                    bad = mid;
            }
            end = first[good];
        }
        lines.append(WithoutTrailingBlanks(body.mid(from, end - from)));
        from = end;
    }
    return lines;
}

// One row of the student fields; a row that goes on with the field of the row above (a label broken
// over lines) follows it at one line's distance, a new field at two.
struct FieldRow
{
    QString text;
    bool continues;
};

// The fields of one line side by side when they fit the width, as the one text they make. Otherwise
// as many whole fields in a row as fit, and a field wider than the width alone broken like a title
// line, its blank line after its last word.
std::vector<FieldRow> FieldRows(QPainter* painter, const QFont& font, const QStringList& fields, int64_t width)
{
    const QString whole = fields.join(kFieldGap);
    if (whole.isEmpty())
        return {};
    if (Fits(painter, font, whole, width))
        return {{whole, false}};
    std::vector<FieldRow> rows;
    QString row;
    for (const QString& field : fields) {
        if (!row.isEmpty()) {
            const QString joined = row + kFieldGap + field;
            if (Fits(painter, font, joined, width)) {
                row = joined;
                continue;
            }
            rows.push_back({row, false});
            row.clear();
        }
        if (Fits(painter, font, field, width)) {
            row = field;
            continue;
        }
        const QStringList pieces = WrapToWidth(painter, font, field, width);
        for (int i = 0; i < pieces.size(); ++i)
            rows.push_back({pieces[i], i > 0});
    }
    if (!row.isEmpty())
        rows.push_back({row, false});
    return rows;
}

// One line of the heading where the layout put it, before it is broken into pages: y as on one page
// of unlimited height.
struct PlacedLine
{
    const QFont* font;
    QString text;
    int64_t x;
    int64_t baseline;
    MPrintExtent extent;
    int32_t page = 1;
    // Added to y on its page.
    int64_t shift = 0;

    int64_t Top() const { return baseline + extent.Ascent(); }
    int64_t Bottom() const { return baseline - extent.depth; }
};

// Gives each line its page: a line that would end below the bottom goes with every line under it to
// the top of the next page, unless it is the first on its page (a line taller than the page stays).
// The number of pages.
int32_t BreakIntoPages(std::vector<PlacedLine>& lines, int64_t top, int64_t bottom)
{
    std::vector<size_t> order(lines.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return lines[a].Top() > lines[b].Top(); });
    int32_t page = 1;
    int64_t shift = 0;
    bool pageHasLine = false;
    for (size_t i : order) {
        PlacedLine& line = lines[i];
        if (pageHasLine && line.Bottom() + shift < bottom && page < INT32_MAX) {
            ++page;
            shift = top - line.Top();
        }
        line.page = page;
        line.shift = shift;
        pageHasLine = true;
    }
    return page;
}

} // namespace

// ---- The fields

QStringList MHeading::LineAFields() const
{
    QStringList fields;
    if (m_includeName) {
        const QString label = Drawable(m_nameLabel);
        if (!label.isEmpty())
            fields.append(label + Underscores(35));
    }
    if (m_includeVersion)
        fields.append(QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier").arg(m_version));
    return fields;
}

QStringList MHeading::LineBFields() const
{
    QStringList fields;
    const struct {
        bool include;
        const CString& label;
        int underscores;
    } lineB[] = {{m_includeDate, m_dateLabel, 16}, {m_includePeriod, m_periodLabel, 4},
                 {m_includeAdditional, m_additionalLabel, 6}};
    for (const auto& f : lineB) {
        if (!f.include)
            continue;
        const QString label = Drawable(f.label);
        if (!label.isEmpty())
            fields.append(label + Underscores(f.underscores));
    }
    return fields;
}

QString MHeading::RightLineA() const
{
    return LineAFields().join(kFieldGap);
}

QString MHeading::RightLineB() const
{
    return LineBFields().join(kFieldGap);
}

// ---- Layout and drawing

MPrintExtent MHeading::print(QPainter* painter, MPenPosition*, int measureOnly)
{
    return PrintInRect(painter, HeadingPage().printableRect, measureOnly);
}

MPrintExtent MHeading::PrintInRect(QPainter* painter, const CRect& printable, int measureOnly)
{
    return PrintPagesInRect(painter, printable, measureOnly ? 0 : 1).front();
}

std::vector<MPrintExtent> MHeading::PrintPagesInRect(QPainter* painter, const CRect& printable, int32_t drawPage)
{
    const int64_t left = printable.left;
    const int64_t top = printable.top;
    const int64_t right = printable.right;
    const int64_t width = right - left;
    const QFont& mathFont = *DefaultMathFont();
    const QFont titleFont = HeadingTitleFont();
    auto measure = [&](const QFont& font, const QString& text) { return DrawText(painter, font, text, nullptr, 1); };

    if (painter)
        painter->save();

    // The student fields, right-aligned, line B two of its line heights under line A.
    std::vector<PlacedLine> fields;
    size_t fieldsOfA = 0;
    {
        const std::vector<FieldRow> rowsA = FieldRows(painter, mathFont, LineAFields(), width);
        const std::vector<FieldRow> rowsB = FieldRows(painter, mathFont, LineBFields(), width);
        fieldsOfA = rowsA.size();
        int64_t drop = 0;
        for (const std::vector<FieldRow>* rows : {&rowsA, &rowsB}) {
            for (const FieldRow& row : *rows) {
                const MPrintExtent e = measure(mathFont, row.text);
                if (!fields.empty())
                    drop += (row.continues ? 1 : 2) * int64_t(e.height);
                fields.push_back({&mathFont, row.text, right - std::max(0, e.width), top - e.Ascent() - drop, e});
            }
        }
    }
    int64_t fieldsLeft = right;
    int64_t fieldsBottom = top;
    for (const PlacedLine& f : fields) {
        fieldsLeft = std::min(fieldsLeft, f.x);
        fieldsBottom = std::min(fieldsBottom, f.Bottom());
    }

    // The title lines wrap short of the leftmost field, as far from it as the fields are from each
    // other. Where that leaves too little room for the words, they go under the fields at the full
    // width, one line height below them.
    const QString subtitle = Drawable(m_subtitle);
    const QString title = Drawable(m_title);
    int64_t titleWidth = width;
    int64_t titlesTop = top;
    if (!fields.empty()) {
        titleWidth = fieldsLeft - left - std::max(0, measure(mathFont, kFieldGap).width);
        const bool cramped = titleWidth < width / 3
            && ((!subtitle.isEmpty() && !Fits(painter, mathFont, subtitle, titleWidth))
                || (!title.isEmpty() && !Fits(painter, titleFont, title, titleWidth)));
        if (cramped) {
            titleWidth = width;
            titlesTop = fieldsBottom - measure(mathFont, QString()).height;
        }
    }

    std::vector<PlacedLine> lines;
    int64_t titlesLowest = titlesTop;
    MPrintExtent e1;
    ptrdiff_t noticeAnchor = -1;
    if (!subtitle.isEmpty()) {
        const QStringList wrapped = WrapToWidth(painter, mathFont, subtitle, titleWidth);
        for (int i = 0; i < wrapped.size(); ++i) {
            e1 = measure(mathFont, wrapped[i]);
            lines.push_back({&mathFont, wrapped[i], left, titlesTop - e1.Ascent() - int64_t(i) * e1.height, e1});
            titlesLowest = std::min(titlesLowest, lines.back().Bottom());
        }
        noticeAnchor = ptrdiff_t(lines.size()) - 1;
    }
    if (!title.isEmpty()) {
        MPrintExtent e2 = measure(titleFont, QString());
        int64_t firstBaseline = titlesLowest - e2.Ascent();
        if (!subtitle.isEmpty())
            firstBaseline += int64_t(e2.height) - 2 * int64_t(e1.height);
        const QStringList wrapped = WrapToWidth(painter, titleFont, title, titleWidth);
        for (int i = 0; i < wrapped.size(); ++i) {
            e2 = measure(titleFont, wrapped[i]);
            lines.push_back({&titleFont, wrapped[i], left, firstBaseline - int64_t(i) * e2.height, e2});
        }
        if (subtitle.isEmpty())
            noticeAnchor = ptrdiff_t(lines.size()) - 1;
    }
    const size_t firstField = lines.size();
    lines.insert(lines.end(), fields.begin(), fields.end());

    // Without a title the notice goes right-aligned under the last row of the first field line.
    bool noticeRightAligned = false;
    if (noticeAnchor < 0 && !fields.empty()) {
        noticeRightAligned = true;
        noticeAnchor = ptrdiff_t(firstField + (fieldsOfA > 0 ? fieldsOfA : fields.size())) - 1;
    }

    const int32_t pages = BreakIntoPages(lines, top, printable.bottom);
    const bool drawing = painter && drawPage >= 1 && drawPage <= pages;
    std::vector<int64_t> maxX(size_t(pages), left);
    std::vector<int64_t> lowestY(size_t(pages), top);
    for (const PlacedLine& line : lines) {
        const size_t p = size_t(line.page - 1);
        MPenPosition pen(ClampToInt32(line.x), ClampToInt32(line.baseline + line.shift));
        if (drawing && line.page == drawPage)
            DrawText(painter, *line.font, line.text, &pen, 0);
        maxX[p] = std::max<int64_t>(maxX[p], pen.x);
        lowestY[p] = std::min(lowestY[p], line.Bottom() + line.shift);
    }
    lowestY.back() -= 180;

    const int32_t noticePage = noticeAnchor < 0 ? 1 : lines[size_t(noticeAnchor)].page;
    if (drawing && noticePage == drawPage && IsPdfOutput(painter)) {
        QFont noticeFont(mathFont);
        noticeFont.setPixelSize(140);
        const int64_t s = 140 + 50;
        const QString notice = PublisherNotice();
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        const PlacedLine* anchor = noticeAnchor < 0 ? nullptr : &lines[size_t(noticeAnchor)];
        if (!noticeRightAligned) {
            const int64_t y = anchor ? anchor->baseline + anchor->shift - s : top - s;
            MPenPosition pen(ClampToInt32(left), ClampToInt32(y));
            DrawInterleavedText(painter, noticeFont, notice, &pen, black, white);
        } else {
            MPenPosition pen(ClampToInt32(right), ClampToInt32(anchor->baseline + anchor->shift - s - 10));
            DrawInterleavedTextRightAligned(painter, noticeFont, notice, &pen, black, white);
        }
    }

    if (painter)
        painter->restore();
    std::vector<MPrintExtent> extents;
    for (size_t p = 0; p < size_t(pages); ++p)
        extents.emplace_back(ClampToInt32(maxX[p] - left), ClampToInt32(top - lowestY[p]), 0);
    return extents;
}

// MHeading drawing: the heading's layout and the copyright, PDF and interleaved-text rules it shares.
#include "MHeading.h"

#include "ClampToInt32.h"
#include "MLogFile.h"
#include "MPrinterDescriber.h"
#include "ProgramInfo.h"

#include "MClock.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

const char* const kCopyrightMarkers[] = {
    "COPYRIGHT", "\xc2\xa9",
    "(C)", "[C]", "{C}", "{C)", "{C]", "(C]", "(C}", "[C)", "[C}",
    "C2007", "C2008", "C2009", "C2010", "C2011", "C2012", "C2013", "C2014", "C2015", "C2016", "C2017",
    "C2018", "C2019", "C2020",
    "2007C", "2008C", "2009C", "2010C", "2011C", "2012C", "2013C", "2014C", "2015C", "2016C", "2017C",
    "2018C", "2019C", "2020C",
    "CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE", "COPYWRTE", "COPYWRT", "CPYWRIT",
    "CPYWRT", "CPYRTE",
};

// A text the heading draws: empty when it carries a copyright marker.
QString Drawable(const CString& text)
{
    return text.IsEmpty() || ContainsCopyrightMarker(text) ? QString() : text.ToQString();
}

QString Underscores(int n)
{
    return QString(n, QLatin1Char('_'));
}

// One character of the interleaving: "A" to "z" in code order.
QString RandomLetter()
{
    return QString(QChar(65 + std::rand() % 58));
}

// The text split into characters, a surrogate pair kept whole.
QStringList Characters(const QString& text)
{
    QStringList characters;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            characters.append(text.mid(i, 2));
            ++i;
        } else {
            characters.append(QString(text[i]));
        }
    }
    return characters;
}

void DrawInColour(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                  const QColor& colour)
{
    painter->setPen(colour);
    DrawText(painter, font, text, pen, 0);
}

// Draws the text ending at the pen's x and leaves the pen at its start.
void DrawLeftOfPen(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                   const QColor& colour)
{
    const int32_t width = std::max(0, DrawText(painter, font, text, nullptr, 1).width);
    pen->x = ClampToInt32(int64_t(pen->x) - width);
    DrawInColour(painter, font, text, pen, colour);
    pen->x = ClampToInt32(int64_t(pen->x) - width);
}

// A longer run of a title line is never measured whole: the toolkit's text widths overflow long before
// any line could hold it.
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

// The text in lines no wider than the width: broken where a line may break, and inside a word only
// when that word alone is wider. Every line holds at least one character, so any width ends; a text
// that fits comes back whole as it is. Otherwise no more than maxLines lines: the rest would lie below
// the page.
QStringList WrapToWidth(QPainter* painter, const QFont& font, const QString& text, int64_t width,
                        int64_t maxLines)
{
    auto fits = [&](const QString& body, int from, int to) {
        if (to - from > kLongestMeasuredRun)
            return false;
        const int w = DrawText(painter, font, WithoutTrailingBlanks(body.mid(from, to - from)), nullptr, 1).width;
        return w >= 0 && w <= width;
    };
    if (fits(text, 0, text.size()))
        return {text};

    const QString body = WithoutTrailingBlanks(text);
    const std::vector<int> breaks = Boundaries(body, QTextBoundaryFinder::Line);
    const std::vector<int> graphemes = Boundaries(body, QTextBoundaryFinder::Grapheme);
    QStringList lines;
    int from = 0;
    auto next = breaks.begin();
    while (from < body.size() && lines.size() < maxLines) {
        next = std::upper_bound(next, breaks.end(), from);
        int end = -1;
        int tooWide = body.size();
        for (auto b = next; b != breaks.end(); ++b) {
            if (std::all_of(body.begin() + from, body.begin() + *b, [](QChar c) { return c.isSpace(); }))
                continue;
            if (!fits(body, from, *b)) {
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
            while (good + step < count && fits(body, from, first[good + step])) {
                good += step;
                step *= 2;
            }
            ptrdiff_t bad = std::min(good + step, count);
            while (bad - good > 1) {
                const ptrdiff_t mid = good + (bad - good) / 2;
                if (fits(body, from, first[mid]))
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

} // namespace

// ---- The heading's layout

QString MHeading::RightLineA() const
{
    QString line;
    if (m_includeName) {
        const QString label = Drawable(m_nameLabel);
        if (!label.isEmpty())
            line = label + Underscores(35);
    }
    if (m_includeVersion) {
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        line += QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier").arg(m_version);
    }
    return line;
}

QString MHeading::RightLineB() const
{
    QStringList parts;
    const struct {
        bool include;
        const CString& label;
        int underscores;
    } fields[] = {{m_includeDate, m_dateLabel, 16}, {m_includePeriod, m_periodLabel, 4},
                  {m_includeAdditional, m_additionalLabel, 6}};
    for (const auto& f : fields) {
        if (!f.include)
            continue;
        const QString label = Drawable(f.label);
        if (!label.isEmpty())
            parts.append(label + Underscores(f.underscores));
    }
    return parts.join(QStringLiteral("  "));
}

MPrintExtent MHeading::print(QPainter* painter, MPenPosition*, int measureOnly)
{
    return PrintInRect(painter, HeadingPage().printableRect, measureOnly);
}

MPrintExtent MHeading::PrintInRect(QPainter* painter, const CRect& printable, int measureOnly)
{
    const int64_t left = printable.left;
    const int64_t top = printable.top;
    const int64_t right = printable.right;
    const QFont& mathFont = *DefaultMathFont();
    const QFont titleFont = HeadingTitleFont();
    const bool drawing = !measureOnly && painter;

    if (painter)
        painter->save();
    int64_t maxX = left;
    int64_t lowestY = top;
    // Draws (unless measuring) one line at its baseline and keeps the running right edge and bottom.
    auto place = [&](const QFont& font, const QString& text, int64_t x, int64_t baseline,
                     const MPrintExtent& e) {
        MPenPosition pen(ClampToInt32(x), ClampToInt32(baseline));
        if (drawing)
            DrawText(painter, font, text, &pen, 0);
        maxX = std::max<int64_t>(maxX, pen.x);
        lowestY = std::min<int64_t>(lowestY, baseline - e.depth);
    };

    // The student fields are measured first: the title lines wrap short of the leftmost of them, as far
    // from it as the fields are from each other.
    const QString lineA = RightLineA();
    MPrintExtent e3;
    if (!lineA.isEmpty())
        e3 = DrawText(painter, mathFont, lineA, nullptr, 1);
    const QString lineB = RightLineB();
    MPrintExtent e4;
    if (!lineB.isEmpty())
        e4 = DrawText(painter, mathFont, lineB, nullptr, 1);
    int64_t fieldsLeft = right;
    if (!lineA.isEmpty())
        fieldsLeft = std::min<int64_t>(fieldsLeft, right - std::max(0, e3.width));
    if (!lineB.isEmpty())
        fieldsLeft = std::min<int64_t>(fieldsLeft, right - std::max(0, e4.width));
    int64_t titleWidth = fieldsLeft - left;
    if (!lineA.isEmpty() || !lineB.isEmpty())
        titleWidth -= std::max(0, DrawText(painter, mathFont, QStringLiteral("  "), nullptr, 1).width);

    // A wrapped text ends with its last line that still ends above the page's bottom.
    const QString subtitle = Drawable(m_subtitle);
    MPrintExtent e1;
    int64_t subtitleBaseline = 0;
    if (!subtitle.isEmpty()) {
        e1 = DrawText(painter, mathFont, QString(), nullptr, 1);
        const int64_t room = (top - int64_t(printable.bottom)) / std::max(1, e1.height);
        const QStringList lines = WrapToWidth(painter, mathFont, subtitle, titleWidth, room);
        for (int i = 0; i < lines.size(); ++i) {
            e1 = DrawText(painter, mathFont, lines[i], nullptr, 1);
            subtitleBaseline = top - e1.Ascent() - int64_t(i) * e1.height;
            place(mathFont, lines[i], left, subtitleBaseline, e1);
        }
    }

    const QString title = Drawable(m_title);
    MPrintExtent e2;
    int64_t titleBaseline = 0;
    if (!title.isEmpty()) {
        e2 = DrawText(painter, titleFont, QString(), nullptr, 1);
        int64_t firstBaseline = lowestY - e2.Ascent();
        if (!subtitle.isEmpty())
            firstBaseline += int64_t(e2.height) - 2 * int64_t(e1.height);
        const int64_t room = (firstBaseline - e2.depth - int64_t(printable.bottom)) / std::max(1, e2.height) + 1;
        const QStringList lines = WrapToWidth(painter, titleFont, title, titleWidth, room);
        titleBaseline = firstBaseline;
        for (int i = 0; i < lines.size(); ++i) {
            e2 = DrawText(painter, titleFont, lines[i], nullptr, 1);
            titleBaseline = firstBaseline - int64_t(i) * e2.height;
            place(titleFont, lines[i], left, titleBaseline, e2);
        }
    }

    if (!lineA.isEmpty())
        place(mathFont, lineA, right - std::max(0, e3.width), top - e3.Ascent(), e3);

    if (!lineB.isEmpty()) {
        int64_t baseline = top - e4.Ascent();
        if (!lineA.isEmpty())
            baseline -= 2 * int64_t(e4.height);
        place(mathFont, lineB, right - std::max(0, e4.width), baseline, e4);
    }

    lowestY -= 180;

    if (drawing && IsPdfOutput(painter)) {
        QFont noticeFont(mathFont);
        noticeFont.setPixelSize(140);
        const int64_t s = 140 + 50;
        const QString notice = PublisherNotice();
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        if (!subtitle.isEmpty() || !title.isEmpty() || (lineA.isEmpty() && lineB.isEmpty())) {
            // Under the last line of the upper title text drawn.
            int64_t y = top - s;
            if (!subtitle.isEmpty())
                y = subtitleBaseline - s;
            else if (!title.isEmpty())
                y = titleBaseline - s;
            MPenPosition pen(ClampToInt32(left), ClampToInt32(y));
            DrawInterleavedText(painter, noticeFont, notice, &pen, black, white);
        } else {
            const int32_t ascent = !lineA.isEmpty() ? e3.Ascent() : e4.Ascent();
            MPenPosition pen(ClampToInt32(right), ClampToInt32(top - s - ascent - 10));
            DrawInterleavedTextRightAligned(painter, noticeFont, notice, &pen, black, white);
        }
    }

    if (painter)
        painter->restore();
    return MPrintExtent(ClampToInt32(maxX - left), ClampToInt32(top - lowestY), 0);
}

// ---- Shared drawing rules

bool ContainsCopyrightMarker(const CString& text)
{
    CString folded(text);
    folded.MakeUpper();
    for (char c : {' ', '-', '_', '.', '+'})
        folded.Remove(c);
    for (const char* marker : kCopyrightMarkers) {
        if (folded.Find(marker) >= 0)
            return true;
    }
    return false;
}

QFont HeadingTitleFont()
{
    QFont font(*DefaultMathFont());
    font.setPixelSize(320);
    return font;
}

bool IsPdfOutput(QPainter* painter)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (dynamic_cast<QPdfWriter*>(device)) {
        MLogFile::Current()->log(1, "iptf1");
        IsPdfLikePrinter(device);
        return true;
    }
    return IsPdfLikePrinter(device);
}

bool IsPdfLikePrinter(QPaintDevice* device)
{
    MPrinterDescription printer;
    if (!device || !MPrinterDescriber::Current()->Describe(device, &printer))
        return false;
    MLogFile* log = MLogFile::Current();
    bool pdfLike = false;
    if (printer.name.contains(QLatin1String("PDF"), Qt::CaseInsensitive)) {
        pdfLike = true;
        log->log(1, "iptf2");
    }
    const QMarginsF& m = printer.minimumMarginsInches;
    if (m.left() < 0.05 && m.top() < 0.05 && m.right() < 0.05 && m.bottom() < 0.05) {
        pdfLike = true;
        log->log(1, "iptf3");
    }
    if (printer.pdfFormat) {
        pdfLike = true;
        log->log(1, "iptf4");
    }
    if (!printer.outputFileName.isEmpty()) {
        pdfLike = true;
        log->log(1, "iptf5");
    }
    return pdfLike;
}

void DrawInterleavedText(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                         const QColor& first, const QColor& second)
{
    if (!painter || !pen)
        return;
    painter->save();
    const QStringList characters = Characters(text);
    for (int i = 0; i < characters.size(); ++i) {
        if (i > 0)
            DrawInColour(painter, font, RandomLetter(), pen, second);
        DrawInColour(painter, font, characters[i], pen, first);
    }
    painter->restore();
}

void DrawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                     MPenPosition* pen, const QColor& first, const QColor& second)
{
    if (!painter || !pen)
        return;
    painter->save();
    const QStringList characters = Characters(text);
    for (int i = characters.size() - 1; i >= 0; --i) {
        if (i < characters.size() - 1)
            DrawLeftOfPen(painter, font, RandomLetter(), pen, second);
        DrawLeftOfPen(painter, font, characters[i], pen, first);
    }
    painter->restore();
}

QString PublisherNotice()
{
    const ProgramInfo* info = ProgramInfo::Current();
    const QString product = info->m_productNameTr.isEmpty() ? info->m_productName.ToQString() : info->m_productNameTr;
    return QCoreApplication::translate("Assignment heading", "\u00a9 %1 %2", "Publisher notice: year, product")
        .arg(MClock::Current()->Today().year())
        .arg(product);
}

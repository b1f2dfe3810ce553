// MDocument: the layout pass that flows the worksheet onto pages, the footer, the answer key, page counts and printing.
#include "MDocument.h"

#include "DocumentHelpers.h"
#include "ClampToInt32.h"
#include "InkItem.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "NumberHelpers.h"
#include "ProgramInfo.h"

#include "MathFonts.h"
#include "PaintHelpers.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QImage>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <climits>

namespace {

constexpr int kPaintFullWidth = 1;
// The page the measuring pass draws: past the end of any real worksheet.
constexpr int32_t kNoPage = 9999;

QString ProductName()
{
    const ProgramInfo* info = ProgramInfo::Current();
    return info->m_productNameTr.isEmpty() ? info->m_productName.ToQString() : info->m_productNameTr;
}

// Leading and trailing blanks and tabs only; other white space is the user's.
QString TrimBlanksAndTabs(const QString& text)
{
    int first = 0;
    int last = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // The range is half open, and text of nothing but blanks ends with first equal to last and
    // gives an empty string. For two blanks, "a b" and a tab, first is 2 and last is 5, so three
    // characters remain.
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

} // namespace

// The worksheet is flowed from its beginning on every call, because where a page starts depends on
// all that comes before it. The loops end once the flow has passed the wanted page. A caller that
// hands in a cursor can read from it afterwards where the flow stopped.
void MDocument::PaintPage(QPainter* painter, int32_t page, bool oddAnswersOnly, bool includeAnswers,
                          PageFlowCursor* cursor, bool screen)
{
    if (!painter)
        return;
    PageFlowCursor fresh = GetPageCursor();
    PageFlowCursor& flow = cursor ? *cursor : fresh;

    if (!screen)
        DrawFooter(painter);

    // The heading always takes the top of page 1, and of the pages after it that its lines go on to;
    // elsewhere it is only measured.
    std::vector<MPrintExtent> heading;
    // Page 0 matches no page, so this call just measures. With a heading of three parts, page 2 is
    // measured here and then drawn below, while page 4 is only measured. Page 1 skips this because
    // it is drawn anyway.
    if (page != 1)
        heading = HeadingParts(painter, 0);
    if (page == 1 || (page > 1 && size_t(page) <= heading.size())) {
        InkItemScope item(painter, "heading");
        heading = HeadingParts(painter, page);
    }
    PlaceHeading(flow, heading, page, nullptr);

    // m_pageCount comes from the last MeasurePageCount without answers, so that has to run before
    // the pages are painted. A single question page gets no number, and neither do its answer
    // pages.
    if (MPreferences::Current()->m_pageNum && m_pageCount > 1)
        DrawPageNumber(painter, page);

    // An empty set prints nothing, so it does not break a run of equal directions.
    CString previous;
    for (POSITION pos = m_sets.GetHeadPosition(); pos && flow.GetPage() <= page; pos = pos->next) {
        MGenerator* set = SetAt(m_sets, pos);
        MGenerator* following = pos->next ? SetAt(m_sets, pos->next) : nullptr;
        const CString directions = set->GetDirections();
        // The third argument tells the set that its directions equal those of the last set with
        // questions. At the start previous is empty, so a first set without directions counts as
        // equal too.
        set->LayOutQuestionSet(painter, flow, directions == previous, page, following);
        if (set->GetQuestionCount() > 0)
            previous = directions;
    }

    if (includeAnswers && flow.GetPage() <= page)
        LayOutAnswerKey(painter, flow, page, oddAnswersOnly);
}

std::vector<MPrintExtent> MDocument::HeadingParts(QPainter* painter, int32_t drawPage) const
{
    CRect printable = GetPrintableRect();
    // y grows upwards, so adding the foot band raises the bottom edge: -15000 with a band of 300
    // becomes -14700. RespacePage takes off the same band.
    printable.bottom = ClampToInt32(int64_t(printable.bottom) + GetFootBand());
    return m_heading.PrintPagesInRect(painter, printable, drawPage);
}

void MDocument::PlaceHeading(PageFlowCursor& cursor, const std::vector<MPrintExtent>& parts, int32_t page,
                             CRect* block)
{
    // Part i belongs on page i + 1, which holds when the cursor starts on page 1. The new page
    // comes between parts, so the sets continue directly below the last one.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cursor.NewPage();
        // Placed no taller than the page: a taller part (its last 180 twips past the bottom, or a line
        // taller than the page) would go to a page of its own and leave this one empty.
        CPoint size(parts[i].width, ClampToInt32(std::clamp<int64_t>(parts[i].height, 0, cursor.UsableHeight())));
        CPoint at;
        cursor.Place(size, at, kPaintFullWidth);
        // The caller's rectangle is filled only for the part on the asked page and otherwise stays
        // as it was. A top of -1000 and a height of 500 give a bottom of -1500.
        if (block && int64_t(i) + 1 == page)
            *block = CRect(at.x, at.y, at.x + size.x, ClampToInt32(int64_t(at.y) - size.y));
    }
}

void MDocument::LayOutAnswerKey(QPainter* painter, PageFlowCursor& cursor, int32_t page, bool oddAnswersOnly)
{
    cursor.NewPage();
    const QString title = TrimBlanksAndTabs(m_heading.m_title.ToQString());
    const QString text = m_heading.m_includeVersion ? tr("Answers to %1 (ID: %2)").arg(title).arg(m_heading.m_version)
                                                    : tr("Answers to %1").arg(title);
    const QFont font = HeadingTitleFont();
    MPenPosition origin(0, 0);
    // This call measures; the drawing call comes after Place, which decides the page and the top
    // edge.
    const MPrintExtent e = DrawText(painter, font, text, &origin, 1);
    CPoint size(e.width, e.height);
    CPoint at;
    cursor.Place(size, at, kPaintFullWidth);
    // The title is placed on every pass but drawn on its own page alone. Skipping the placement on
    // other passes would shift the answers below it.
    if (cursor.GetPage() == page) {
        const CRect printable = GetPrintableRect();
        const int64_t x = printable.left + (int64_t(printable.right) - printable.left - e.width) / 2;
        // The pen stands on the baseline, so the ascent is taken from the top edge.
        MPenPosition pen(ClampToInt32(x), ClampToInt32(int64_t(at.y) - e.Ascent()));
        InkItemScope item(painter, "answer title");
        DrawText(painter, font, text, &pen, 0);
    }
    CPoint gap(0, e.height / 2);
    cursor.Place(gap, at, kPaintFullWidth);

    for (POSITION pos = m_sets.GetHeadPosition(); pos && cursor.GetPage() <= page; pos = pos->next)
        SetAt(m_sets, pos)->LayOutAnswerBlocks(painter, cursor, page, oddAnswersOnly);
}

void MDocument::DrawPageNumber(QPainter* painter, int32_t page)
{
    const QFont font = ScaledFont(*DefaultMathFont(), 5, 6);
    const QString text = QStringLiteral("-%1-").arg(page);
    const MPrintExtent e = DrawText(painter, font, text, nullptr, 1);
    const CRect printable = GetPrintableRect();
    // Centred between the margins: with edges at 1440 and 10800 and a width of 3000, x is 1440 +
    // (9360 - 3000) / 2 = 4620.
    const int64_t x = printable.left + (int64_t(printable.right) - printable.left - e.width) / 2;
    // The text stands on the top edge of the bottom margin.
    MPenPosition pen(ClampToInt32(x), ClampToInt32(int64_t(printable.bottom) + e.depth));
    InkItemScope item(painter, "page number");
    DrawText(painter, font, text, &pen, 0);
}

void MDocument::DrawFooter(QPainter* painter)
{
    // A copy, so that the size set next does not change the shared default font.
    QFont font(*DefaultMathFont());
    font.setPixelSize(120);
    // Practically invisible on paper; readable on PDF output.
    const QColor line = IsPdfOutput(painter) ? QColor(0, 0, 0) : QColor(254, 254, 254);
    const QColor second(255, 255, 255);

    CRect margins = m_margins;
    // On a printer, the margins of its own page layout replace the document's. They come in device
    // pixels and must be converted before they are mixed with the page size.
    if (auto* printer = dynamic_cast<QPrinter*>(painter->device())) {
        const QMargins m = printer->pageLayout().marginsPixels(printer->resolution());
        CPoint leftTop(m.left(), m.top());
        CPoint rightBottom(m.right(), m.bottom());
        DeviceToLogicalSize(painter, leftTop);
        DeviceToLogicalSize(painter, rightBottom);
        margins = CRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y);
    }
    const CPoint page = GetPageSize();
    const int64_t right = int64_t(page.x) - margins.right;
    // Page positions run downwards from 0 as negative numbers: a height of 15840 and a bottom
    // margin of 720 give -15120.
    const int64_t bottom = int64_t(margins.bottom) - page.y;

    // The publisher line: the product name, ending at the area's right edge and standing on its bottom.
    const QString publisher = ProductName();
    if (publisher.isEmpty())
        return;
    const MPrintExtent e = DrawText(painter, font, publisher, nullptr, 1);
    MPenPosition pen(ClampToInt32(right), ClampToInt32(bottom + e.depth));
    InkItemScope item(painter, "footer");
    DrawInterleavedTextRightAligned(painter, font, publisher, &pen, line, second);
}

// This is more than a query. The pass lays out every question again, and RespacePage calls it to
// have the hit records renewed before it reads them.
double MDocument::MeasurePageCount(bool includeAnswers, bool oddAnswersOnly)
{
    PageFlowCursor cursor = GetPageCursor();
    // The flow needs a painter to measure text, but what lands on this tiny image is thrown away.
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PreparePainter(&painter, 0, 1.0);
    PaintPage(&painter, kNoPage, oddAnswersOnly, includeAnswers, &cursor, false);
    painter.end();
    const double pages = cursor.GetFractionalPages();
    // Only a count without answers is kept, since PaintPage decides on page numbers by it. A
    // result of 2.3 stores 3.
    if (!includeAnswers)
        m_pageCount = CeilToInt(pages);
    return pages;
}

void MDocument::PaintScreenPage(QPainter* painter, int32_t page)
{
    PaintPage(painter, page, false, true, nullptr, true);
}

void MDocument::PrintPages(QPainter* painter, int32_t firstPage, int32_t lastPage, bool oddAnswersOnly,
                           bool firstPageOpen)
{
    auto* device = painter ? dynamic_cast<QPagedPaintDevice*>(painter->device()) : nullptr;
    if (!device)
        return;
    // The counter is 64 bits wide, so the loop still ends when lastPage is the largest 32-bit
    // value.
    for (int64_t page = firstPage; page <= lastPage; ++page) {
        // Pages 3 to 5 need three new pages, or two when the caller has already begun the first.
        if (page != firstPage || !firstPageOpen)
            device->newPage();
        PaintPage(painter, int32_t(page), oddAnswersOnly, true, nullptr, false);
    }
}

int32_t MDocument::PrintPageCount(int32_t whatToPrint, bool includeQuestionPages)
{
    int64_t pages = 0;
    switch (whatToPrint) {
    case 0:
        pages = CeilToInt(MeasurePageCount(true, false));
        break;
    case 1:
        pages = CeilToInt(MeasurePageCount(true, true));
        break;
    case 2:
        // Here the question pages count twice, so taking them off once below leaves one full run
        // of them.
        pages = 2 * int64_t(CeilToInt(MeasurePageCount(false, false)));
        break;
    case 3:
        pages = CeilToInt(MeasurePageCount(false, false));
        break;
    default:
        return 0;
    }
    // With 5 pages in all, 3 of them questions, 2 remain. For choice 3 the result is 0.
    if (!includeQuestionPages)
        pages -= CeilToInt(MeasurePageCount(false, false));
    return ClampToInt32(pages);
}

// MDocument: the one open worksheet: construction, reset, page setup, columns and modification.
#include "MDocument.h"

#include "MGenerator.h"
#include "MPreferences.h"

#include "MathFonts.h"
#include "PaintHelpers.h"

#include <QtGui/QPageSize>

#include <algorithm>
#include <cmath>

namespace {

// Keeps a worksheet's page geometry and settings, and registers one document as the process-wide
// current one. Paper is stored portrait in millimetres; the page size, usable area, question
// widths and cursor are computed from it on each call, so no derived value can go stale. A new
// document has no usable paper until Reset() runs, and margins are checked against the paper and
// orientation of the moment, so those two come first. Setters emit nothing; SetModified() compares
// the paper with what it last saw and sends the signals.
MDocument* g_currentDocument = nullptr;

constexpr int32_t PaperA4 = 0;
constexpr int32_t PaperLetter = 2;
constexpr int32_t PaperLegal = 3;
// The toolkit's custom size: a placeholder until the first reset.
constexpr int32_t PaperUnset = 30;

// Millimetres to twips, rounded half away from zero; the paper sizes are small and finite.
int32_t MmToTwips(double mm)
{
    // A4 width: 210 * 1440 / 25.4 = 11905.5, giving 11906 twips; Letter's 215.9 gives exactly
    // 12240.
    return int32_t(std::lround(mm * 1440.0 / 25.4));
}

// The portrait size of a named paper in millimetres; false when the code names none. The code is
// checked against the toolkit's range before it becomes one of its identifiers.
bool PaperMillimetres(int32_t code, double& width, double& height)
{
    switch (code) {
    case PaperLetter:
        width = 215.9;
        height = 279.4;
        return true;
    case PaperA4:
        width = 210.0;
        height = 297.0;
        return true;
    case PaperLegal:
        width = 215.9;
        height = 355.6;
        return true;
    default:
        break;
    }
    // The range test comes before the cast because a code may be any integer. The custom
    // identifier is turned away since it has no size of its own.
    if (code < 0 || code > int32_t(QPageSize::LastPageSize) || code == int32_t(QPageSize::Custom))
        return false;
    const QSizeF size = QPageSize::size(static_cast<QPageSize::PageSizeId>(code), QPageSize::Millimeter);
    if (!size.isValid() || !(size.width() > 0) || !(size.height() > 0))
        return false;
    width = size.width();
    height = size.height();
    return true;
}

// The heading places itself on the open document's page.
MHeadingPage CurrentDocumentPage()
{
    // Current() never returns null, so the result is used unchecked.
    const MDocument* d = MDocument::Current();
    return MHeadingPage{d->GetPageSize(), d->GetPrintableRect()};
}

} // namespace

MDocument::MDocument(QObject* parent)
    : QObject(parent)
    , m_paperSize(PaperUnset)
    , m_orientation(0)
    , m_paperWidth(-1.0)
    , m_paperHeight(-1.0)
    , m_margins(0, 0, 0, 0)
    , m_tightLayout(0)
    , m_answersRevealed(1)
    , m_startNumber(1)
    , m_numColumns(2)
    , m_modified(false)
    , m_pageCount(1)
{
    // Seeds the paper that SetModified() compares with, so a document reset to the same
    // preferences does not announce a paper change on its first call.
    const MPreferences* prefs = MPreferences::Current();
    m_lastPaperSize = prefs->m_defaultPageSize;
    m_lastOrientation = prefs->m_defaultPageOrientation;
}

MDocument::~MDocument()
{
    // Unregisters before the sets go, so Current() cannot hand out this half-destroyed document
    // while they are deleted. Another registered document is left alone.
    if (g_currentDocument == this)
        SetCurrent(nullptr);
    DeleteAllSets();
}

void MDocument::DeleteAllSets()
{
    // RemoveHead() runs before the delete, so the list never holds a pointer to a destroyed set.
    while (!m_sets.IsEmpty())
        delete static_cast<MGenerator*>(m_sets.RemoveHead());
}

MDocument* MDocument::Current()
{
    if (g_currentDocument)
        return g_currentDocument;
    // Built on the first call without a registered document, then kept for the rest of the process
    // and never registered itself. Changes made to it therefore persist between calls.
    static MDocument* standIn = [] {
        auto* d = new MDocument;
        d->Reset();
        return d;
    }();
    return standIn;
}

void MDocument::SetCurrent(MDocument* document)
{
    g_currentDocument = document;
    SetHeadingPageSource(document ? &CurrentDocumentPage : nullptr);
}

void MDocument::Reset()
{
    const MPreferences* prefs = MPreferences::Current();
    DeleteAllSets();
    // Paper and orientation must precede the margins, which SetMargins() tests against the
    // resulting page. The last-seen paper is not updated here, so a reset that changes the paper
    // is announced by the next SetModified().
    SetPaperSize(prefs->m_defaultPageSize);
    SetOrientation(prefs->m_defaultPageOrientation);
    // Stored margins that leave no room fall back to the program's own.
    if (!SetMargins(prefs->m_margins)) {
        MPreferences defaults;
        defaults.SetDefaults();
        SetMargins(defaults.m_margins);
    }
    m_tightLayout = prefs->m_tightLayout;
    m_answersRevealed = 1;
    m_startNumber = 1;
    m_modified = false;
    m_pageCount = 1;
    m_heading = prefs->CreateDefaultHeading();
    // Assigned directly, since the sets are already gone and SetNumColumns() would have no layout
    // to drop.
    m_numColumns = 2;
}

void MDocument::SetPaperSize(int32_t code)
{
    if (code == m_paperSize)
        return;
    double width = 0;
    double height = 0;
    // An unknown code is replaced, not just its size, so GetPaperSize() then reports Letter.
    if (!PaperMillimetres(code, width, height)) {
        code = PaperLetter;
        PaperMillimetres(code, width, height);
    }
    m_paperSize = code;
    m_paperWidth = width;
    m_paperHeight = height;
}

bool MDocument::SetOrientation(int32_t orientation)
{
    if (orientation != 0 && orientation != 1)
        return false;
    m_orientation = orientation;
    return true;
}

bool MDocument::SetMargins(const CRect& margins)
{
    if (margins.left < 0 || margins.top < 0 || margins.right < 0 || margins.bottom < 0)
        return false;
    const CPoint page = GetPageSize();
    // 64-bit arithmetic keeps huge margins from overflowing. On portrait Letter, 12240 wide, left
    // and right margins totalling 10800 leave 1440 and pass; 10801 is refused and the old margins
    // stay.
    const int64_t usableWidth = int64_t(page.x) - margins.left - margins.right;
    const int64_t usableHeight = int64_t(page.y) - margins.top - margins.bottom;
    if (usableWidth < MinimumUsableExtent || usableHeight < MinimumUsableExtent)
        return false;
    m_margins = margins;
    return true;
}

CPoint MDocument::GetPageSize() const
{
    const int32_t width = MmToTwips(m_paperWidth);
    const int32_t height = MmToTwips(m_paperHeight);
    // The stored width and height stay portrait; landscape only swaps them on the way out.
    return m_orientation == 1 ? CPoint(height, width) : CPoint(width, height);
}

CPoint MDocument::GetUsableSize() const
{
    // SetMargins keeps both within the page, so the differences stay small.
    const CPoint page = GetPageSize();
    return CPoint(page.x - m_margins.left - m_margins.right, page.y - m_margins.top - m_margins.bottom);
}

CRect MDocument::GetPrintableRect() const
{
    const CPoint page = GetPageSize();
    // With y upwards, top is the larger value: portrait Letter with 1440 margins gives left 1440,
    // top -1440, right 10800, bottom -14400.
    return CRect(m_margins.left, -m_margins.top, page.x - m_margins.right, m_margins.bottom - page.y);
}

int32_t MDocument::GetFullPageQuestionWidth() const
{
    return std::max<int32_t>(GetUsableSize().x, 4320) - 1152;
}

int32_t MDocument::GetHalfPageQuestionWidth() const
{
    // The floor applies before the deduction, so the result is never below 4320 - 1152 = 3168. A
    // usable width of 9360 gives 4680 - 1152 = 3528.
    return std::max<int32_t>(GetUsableSize().x / 2, 4320) - 1152;
}

int32_t MDocument::GetFootBand() const
{
    // The fonts DrawFooter and DrawPageNumber use.
    QFont footer(*DefaultMathFont());
    footer.setPixelSize(120);
    int32_t band = FontAscent(footer) + FontDepth(footer);
    if (MPreferences::Current()->m_pageNum) {
        const QFont number = ScaledFont(*DefaultMathFont(), 5, 6);
        // The footer and page number share one band, so the taller counts, not their sum.
        band = std::max(band, FontAscent(number) + FontDepth(number));
    }
    return band;
}

PageFlowCursor MDocument::GetPageCursor() const
{
    // Works on a copy: the foot band narrows the flow of blocks but must not reach the stored
    // margins.
    CRect margins = m_margins;
    margins.bottom += GetFootBand();
    PageFlowCursor cursor;
    cursor.SetPage(GetPageSize(), margins);
    return cursor;
}

bool MDocument::SetNumColumns(int32_t n)
{
    if ((n != 1 && n != 2) || n == m_numColumns)
        return false;
    m_numColumns = n;
    for (POSITION pos = m_sets.GetHeadPosition(); pos;)
        static_cast<MGenerator*>(m_sets.GetNext(pos))->InvalidateLayout();
    return true;
}

void MDocument::SetStartNumber(int32_t n)
{
    m_startNumber = n;
}

void MDocument::SetVersionId(int32_t id)
{
    m_heading.m_version = id;
}

void MDocument::SetTightLayout(int32_t tight)
{
    m_tightLayout = tight;
}

bool MDocument::SetHeading(const MHeading& heading)
{
    if (m_heading.IsEqual(heading))
        return false;
    m_heading = heading;
    return true;
}

void MDocument::SetModified(bool modified)
{
    m_modified = modified;
    // Runs whatever the flag's value, so clearing it can announce a paper change too.
    // paperChanged() goes out before changed().
    if (m_paperSize != m_lastPaperSize || m_orientation != m_lastOrientation)
        emit paperChanged();
    m_lastPaperSize = m_paperSize;
    m_lastOrientation = m_orientation;
    emit changed();
}

// MHeading: the worksheet heading: two title lines and the student-information lines.
#pragma once

#include "CObject.h"
#include "CPoint.h"
#include "CRect.h"
#include "CRuntimeClass.h"
#include "CString.h"
#include "MPrintable.h"

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <cstdint>
#include <vector>

class MMFCDocument;
class QPaintDevice;

// Owned by value by the document; copied by value for editing and for the default heading.
class MHeading : public CObject, public MPrintable
{
    DECLARE_SERIAL(MHeading)

public:
    MHeading() = default;
    MHeading(const MHeading&) = default;
    MHeading& operator=(const MHeading&) = default;

    // Texts byte for byte, the version number and the truth of each flag.
    bool IsEqual(const MHeading& other) const;
    bool IsNotEqual(const MHeading& other) const { return !IsEqual(other); }

    // The six texts, the version number and the five include values (non-zero is true) of an older record.
    void CopyFromLegacyDocument(const MMFCDocument& record);

    // Schema int32 1, then the keyed list; a missing key leaves its field as it was.
    void Serialize(CArchive& ar) override;

    // Always at the top of the open document's printable rectangle; the pen is not used.
    MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) override;
    // The same at the top of the given printable rectangle (twips, y up): the part on the first page.
    MPrintExtent PrintInRect(QPainter* painter, const CRect& printable, int measureOnly);
    // The heading from the top of the first page: the title lines wrap short of the student fields, or
    // under them where the fields leave too little room, and a field too wide for the page wraps too, so
    // the heading grows with its lines. Lines that would end below the rectangle go on at the top of the
    // next page. One extent per page it takes, the last with 180 twips below its lowest line; measuring
    // and drawing give the same extents. Draws the lines of drawPage (1 the first page), none for 0.
    std::vector<MPrintExtent> PrintPagesInRect(QPainter* painter, const CRect& printable, int32_t drawPage);

    // The two lines of the right-hand side, before the copyright-marker rule empties a line.
    QString RightLineA() const;
    QString RightLineB() const;

    CString m_subtitle;
    CString m_title;
    CString m_nameLabel;
    CString m_dateLabel;
    CString m_periodLabel;
    CString m_additionalLabel;
    int32_t m_version = 1;
    bool m_includeName = false;
    bool m_includeDate = false;
    bool m_includePeriod = false;
    bool m_includeAdditional = false;
    bool m_includeVersion = false;

private:
    // The fields of each line, each a label and its blank line (or the version identifier).
    QStringList LineAFields() const;
    QStringList LineBFields() const;
};

// The page a heading is placed on (twips; printable rectangle y up, the page's top edge at 0).
struct MHeadingPage
{
    CPoint pageSize;
    CRect printableRect;
};
using MHeadingPageSource = MHeadingPage (*)();
// The open document installs its page here; null goes back to a Letter page with the preferences' margins.
void SetHeadingPageSource(MHeadingPageSource source);
MHeadingPage HeadingPage();

// ---- Drawing rules shared with the page footer

// Upper-cases a to z, drops blanks, "-", "_", "." and "+", then looks for any copyright marker. Texts
// that carry one are neither drawn nor measured.
bool ContainsCopyrightMarker(const CString& text);
// The default math font at pixel size 320 (16 pt).
QFont HeadingTitleFont();
// A PDF writer, or a device IsPdfLikePrinter accepts; logs what it found.
bool IsPdfOutput(QPainter* painter);
// A printer whose name holds "PDF", whose minimum margins are all below 0.05 inch, whose output format
// is PDF or which writes to a file. Every sign is logged ("iptf2" to "iptf5").
bool IsPdfLikePrinter(QPaintDevice* device);
// The text in the first colour with one random letter (rand, "A" to "z") in the second colour between
// every two characters; the pen advances over everything drawn.
void DrawInterleavedText(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                         const QColor& first, const QColor& second);
// The same ending at the pen's x, drawn from the last character to the first.
void DrawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                     MPenPosition* pen, const QColor& first, const QColor& second);
// The publisher notice of PDF output: the copyright sign, this year and the product name.
QString PublisherNotice();

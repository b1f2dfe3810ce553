// MHeading: the worksheet heading: two title lines and the student-information lines.
#include "MHeading.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MException.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MSerializeHelper.h"

// Compares and archives the worksheet heading and supplies the page it is laid out on. The archive
// holds a schema number followed by a keyed list, and Serialize uses the same keys in both
// directions. The page comes from a callback shared by all headings, or from a Letter page built
// from the preferences when none is installed.
IMPLEMENT_SERIAL(MHeading, CObject, 1)

namespace {

MHeadingPageSource g_pageSource = nullptr;

// Letter, portrait, in twips.
constexpr int32_t kLetterWidth = 12240;
constexpr int32_t kLetterHeight = 15840;

// Margins are distances, while the rectangle has y up from the page's top edge, so vertical
// positions are negative. With all margins 1440, it runs from 1440 to 10800 across and from -1440
// down to -14400.
MHeadingPage LetterWithPreferredMargins()
{
    const CRect& m = MPreferences::Current()->m_margins;
    MHeadingPage page;
    page.pageSize = CPoint(kLetterWidth, kLetterHeight);
    page.printableRect = CRect(m.left, -m.top, kLetterWidth - m.right, m.bottom - kLetterHeight);
    return page;
}

} // namespace

// ---- Construction and comparison

bool MHeading::IsEqual(const MHeading& other) const
{
    // Covers every data member; a new one must be added here and to both halves of Serialize, or a
    // change to it goes unnoticed or is lost on saving.
    return m_subtitle == other.m_subtitle && m_title == other.m_title && m_nameLabel == other.m_nameLabel
        && m_dateLabel == other.m_dateLabel && m_periodLabel == other.m_periodLabel
        && m_additionalLabel == other.m_additionalLabel && m_version == other.m_version
        && m_includeName == other.m_includeName && m_includeDate == other.m_includeDate
        && m_includePeriod == other.m_includePeriod && m_includeAdditional == other.m_includeAdditional
        && m_includeVersion == other.m_includeVersion;
}

// ---- Archiving

void MHeading::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        MSerializeHelper helper;
        helper.addString("Subtitle", m_subtitle);
        helper.addString("Title", m_title);
        helper.addString("NameLabel", m_nameLabel);
        helper.addString("DateLabel", m_dateLabel);
        helper.addString("PeriodLabel", m_periodLabel);
        helper.addString("AdditionalLabel", m_additionalLabel);
        helper.addInt("Version", m_version);
        helper.addBool("IncludeName", m_includeName);
        helper.addBool("IncludeDate", m_includeDate);
        helper.addBool("IncludePeriod", m_includePeriod);
        helper.addBool("IncludeAdditional", m_includeAdditional);
        helper.addBool("IncludeVersion", m_includeVersion);
        // The list is written here in one go, so every add must come before it.
        helper.store(ar);
        return;
    }

    const int32_t schema = ReadCheckedInt32(ar);
    // Checked before the list is read, because a later schema may lay out the following bytes
    // differently.
    if (schema > 1)
        ThrowFutureVersionException();
    MSerializeHelper helper;
    try {
        // Loading comes before the first get, so a failure here leaves the heading's fields
        // unchanged.
        helper.load(ar);
    } catch (const MException& e) {
        // The message goes in as an argument: it may quote stored bytes.
        MLogFile::Current()->log(2, "Reading the heading failed: %s", e.what());
        throw;
    }
    helper.getString("Subtitle", m_subtitle);
    helper.getString("Title", m_title);
    helper.getString("NameLabel", m_nameLabel);
    helper.getString("DateLabel", m_dateLabel);
    helper.getString("PeriodLabel", m_periodLabel);
    helper.getString("AdditionalLabel", m_additionalLabel);
    helper.getInt("Version", m_version);
    helper.getBool("IncludeName", m_includeName);
    helper.getBool("IncludeDate", m_includeDate);
    helper.getBool("IncludePeriod", m_includePeriod);
    helper.getBool("IncludeAdditional", m_includeAdditional);
    helper.getBool("IncludeVersion", m_includeVersion);
    MLogFile::Current()->log(0, "Heading read: \"%s\" / \"%s\"", m_subtitle.GetString(), m_title.GetString());
}

// ---- The page it sits on

void SetHeadingPageSource(MHeadingPageSource source)
{
    g_pageSource = source;
}

MHeadingPage HeadingPage()
{
    // Asked anew on each call and not cached, so changed margins or a new source apply from the
    // next layout.
    return g_pageSource ? g_pageSource() : LetterWithPreferredMargins();
}

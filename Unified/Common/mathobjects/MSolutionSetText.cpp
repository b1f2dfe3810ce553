// MSolutionSet: plain and markup texts, printing and the archive record of solution sets.
#include "MSolutionSet.h"

#include "CheckedReads.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtGui/QFont>

namespace {

// Turns a solution set into plain text, markup text, drawn output or an archive record, and reads
// the record back. The two text methods and PrintWithFont branch on the kind in the same way, with
// separate wording for all reals and for an empty finite set. Printing shares one cached extent
// between measuring and drawing. Store and Load must agree on field order, and Load also accepts
// the shorter version 1 layout.
constexpr int32_t SolutionSetRecordVersion = 2;
// The smallest expression record is 20 bytes; version 2 adds the int32 multiplicity.
constexpr int64_t MinimumValueBytesV1 = 20;
constexpr int64_t MinimumValueBytesV2 = 24;

// The leading space separates the note from its value, as in "3 mult. 2".
CString MultiplicityText(int multiplicity)
{
    CString text;
    text.Format(" mult. %i", multiplicity);
    return text;
}

bool IsKnownKind(int32_t kind)
{
    return kind == SolutionAllReals || kind == SolutionAllRealsExcept || kind == SolutionFinite;
}

} // namespace

// An empty finite set gets fixed wording here, whereas ToText uses the set's own m_emptyText. An
// empty list of exclusions still prints its braces.
CString MSolutionSet::GetText() const
{
    if (m_kind == SolutionAllReals)
        return "All real numbers.";
    if (m_kind == SolutionFinite && m_values.empty())
        return "NO SOLUTIONS";
    if (m_kind != SolutionFinite && m_kind != SolutionAllRealsExcept)
        return "ERROR 33.112";
    CString list = "{";
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += m_values[i].value.ToText();
        // Multiplicities of 1 and the stored -1 add nothing: 2 once and 3 twice read "{2, 3 mult.
        // 2}". Exclusions never show one.
        if (m_kind == SolutionFinite && m_showMultiplicity && m_values[i].multiplicity > 1)
            list += MultiplicityText(m_values[i].multiplicity);
    }
    list += "}";
    return m_kind == SolutionAllRealsExcept ? "All reals except " + list : list;
}

CString MSolutionSet::ToText() const
{
    if (m_kind == SolutionAllReals)
        return "{ All real numbers. }";
    if (m_kind == SolutionFinite && m_values.empty())
        return m_emptyText;
    if (m_kind != SolutionFinite && m_kind != SolutionAllRealsExcept)
        return "# Illegal meaning-Error 87 #";
    CString list = "{";
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += m_values[i].value.ToReadableText(true);
        if (m_kind == SolutionFinite && m_showMultiplicity && m_values[i].multiplicity > 1)
            list += MultiplicityText(m_values[i].multiplicity);
    }
    list += "}";
    return m_kind == SolutionAllRealsExcept ? "All reals except " + list : list;
}

// Handles only the values and separators, leaving the braces to the caller, which runs it once to
// measure and again for the real pass.
MPrintExtent MSolutionSet::PrintValueList(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly)
{
    MPrintExtent extent;
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0)
            extent.Append(DrawText(painter, font, QStringLiteral(", "), pen, measureOnly));
        extent.Append(m_values[i].value.PrintWithFont(painter, pen, &font, MPrintFlags::Measure(measureOnly)));
        if (m_kind == SolutionFinite && m_showMultiplicity && m_values[i].multiplicity > 1)
            extent.Append(
                DrawText(painter, font, MultiplicityText(m_values[i].multiplicity).ToQString(), pen, measureOnly));
    }
    return extent;
}

MPrintExtent MSolutionSet::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, int measureOnly)
{
    // A measuring call is answered from the cache without looking at the font or contents, so
    // m_layoutCached must be cleared when either changes. Drawing always goes on.
    if (measureOnly && m_layoutCached)
        return m_cachedExtent;
    MPrintExtent extent;
    if (m_kind == SolutionAllReals) {
        extent = DrawText(painter, font, QStringLiteral("{ All real numbers. }"), pen, measureOnly);
    } else if (m_kind == SolutionFinite && m_values.empty()) {
        extent = DrawText(painter, font, m_emptyText.ToQString(), pen, measureOnly);
    } else if (m_kind == SolutionFinite || m_kind == SolutionAllRealsExcept) {
        if (m_kind == SolutionAllRealsExcept)
            extent = DrawText(painter, font, QStringLiteral("All reals except "), pen, measureOnly);
        // The opening brace is drawn before the values but stretched to their extent, so they have
        // to be measured first.
        const MPrintExtent list = PrintValueList(painter, pen, font, 1);
        const QFont brace = SymbolFont(font, false);
        extent.Append(DrawStretchedText(painter, brace, QStringLiteral("{"), pen, list, 1, measureOnly, 18, 0.0));
        extent.Append(PrintValueList(painter, pen, font, measureOnly));
        extent.Append(DrawStretchedText(painter, brace, QStringLiteral("}"), pen, list, 1, measureOnly, 18, 0.0));
    }
    // The first pass fills the cache, whether it measures or draws. Later drawing passes return
    // that stored extent rather than the one just computed.
    if (!m_layoutCached) {
        m_cachedExtent = extent;
        m_layoutCached = 1;
    }
    return m_cachedExtent;
}

MPrintExtent MSolutionSet::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintWithFont(painter, pen, *DefaultMathFont(), measureOnly);
}

// The multiplicity flag and empty text sit between the kind and the count, where Load expects them
// from version 2 on. The cached extent is not stored.
void MSolutionSet::Store(CArchive& ar) const
{
    ar.WriteInt32(SolutionSetRecordVersion);
    ar.WriteInt32(m_kind);
    ar.WriteInt32(m_showMultiplicity);
    ar.WriteString(m_emptyText);
    ar.WriteInt32(int32_t(m_values.size()));
    for (const Entry& entry : m_values) {
        WriteExpression(ar, entry.value);
        ar.WriteInt32(entry.multiplicity);
    }
}

void MSolutionSet::Load(CArchive& ar)
{
    // A newer version is refused before Clear, so in that case the set keeps its contents.
    const int32_t version = ReadCheckedInt32(ar);
    if (version > SolutionSetRecordVersion)
        ThrowFutureVersionException();
    Clear();
    // Built aside, so that a damaged record leaves the set empty rather than half read.
    MSolutionSet loaded;
    const int32_t kind = ReadCheckedInt32(ar);
    if (!IsKnownKind(kind))
        MArchiveCorruptData().raise();
    if (version >= 2) {
        // Any nonzero flag is stored as 1.
        loaded.m_showMultiplicity = ReadCheckedInt32(ar) != 0 ? 1 : 0;
        loaded.m_emptyText = ReadCheckedString(ar);
    }
    const int32_t count = ReadCheckedInt32(ar);
    if (count < 0)
        MArchiveCorruptData().raise();
    // Checked before any entry is read: three entries need at least 72 bytes in version 2 and 60
    // in version 1.
    ar.CheckElementCount(count, version >= 2 ? MinimumValueBytesV2 : MinimumValueBytesV1);
    for (int32_t i = 0; i < count; ++i) {
        MExpression value;
        ReadExpression(ar, value);
        // Version 1 has no multiplicity field, so each value counts once.
        const int32_t multiplicity = version >= 2 ? ReadCheckedInt32(ar) : 1;
        loaded.Append(value, multiplicity);
    }
    loaded.m_kind = kind;
    *this = loaded;
}

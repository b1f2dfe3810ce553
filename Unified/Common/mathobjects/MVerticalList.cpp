// MVerticalList: construction, rows, settings, queries and the archive record.
#include "MVerticalList.h"

#include "MMathList.h"
#include "MMathObject.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <memory>

namespace {

// Keeps a stack of heap-allocated rows together with a surround style, bracket colour and row
// spacing. Rows are copied on the way in and deleted by RemoveAll, which the destructor and
// assignment also use. Attribute setters and queries walk the rows from top to bottom and combine
// or pass on their answers. Loading builds a complete scratch list first, then moves its row
// pointers over.
constexpr int32_t VerticalListVersion = 3;
constexpr int32_t AnswerRed = 255;

// An index outside the list gives null. FindIndex walks from the head, so loops over all rows use
// NextRow instead.
MMathList* RowAt(const CObList& rows, int n)
{
    if (n < 0 || n >= int(rows.GetCount()))
        return nullptr;
    return static_cast<MMathList*>(rows.GetAt(rows.FindIndex(n)));
}

// One row record with its class tag. The list owns its rows, so a reference to an object read before
// (which a writer never produces) or another class is damaged data; the row is made here so that a
// record cut short frees it.
MMathList* ReadRow(CArchive& ar)
{
    uint32_t schema = 0;
    uint32_t objectTag = 0;
    const CRuntimeClass* record = ar.ReadClass(&MMathList::classMMathList, &schema, &objectTag);
    if (!record)
        MArchiveBadIndex().raise();
    if (record != &MMathList::classMMathList)
        MArchiveCorruptData().raise();
    auto row = std::make_unique<MMathList>();
    // The row is entered in the archive's object map before its contents are read, keeping later
    // object indexes in step with those assigned when writing.
    ar.MapObject(row.get());
    row->Serialize(ar);
    // Ownership passes to the caller only once the row has been read completely.
    return row.release();
}

MMathList* NextRow(const CObList& rows, POSITION& pos)
{
    // Walking moves only the position, never the list.
    return static_cast<MMathList*>(const_cast<CObList&>(rows).GetNext(pos));
}

} // namespace

CObject* CreateMVerticalList() { return new MVerticalList; }

CObject* MVerticalList::CreateInstance() { return CreateMVerticalList(); }
// The schema number 1 belongs to the class tag and is separate from VerticalListVersion, which
// Serialize writes itself.
CRuntimeClass MVerticalList::classMVerticalList("MVerticalList", "CObject", &MVerticalList::CreateInstance, 1);
CRuntimeClass* MVerticalList::GetRuntimeClass() const { return &MVerticalList::classMVerticalList; }

MVerticalList::MVerticalList()
    : m_surroundStyle(0)
    , m_bracketColour(0)
    , m_rowSpacing(0)
{
}

// Delegating first sets the scalars to zero. It also means the destructor runs and frees the rows
// copied so far if CopyFrom throws.
MVerticalList::MVerticalList(const MVerticalList& other)
    : MVerticalList()
{
    CopyFrom(other);
}

MVerticalList& MVerticalList::operator=(const MVerticalList& other)
{
    // Without this test, RemoveAll would delete the very rows about to be copied.
    if (this == &other)
        return *this;
    RemoveAll();
    m_surroundStyle = m_bracketColour = m_rowSpacing = 0;
    CopyFrom(other);
    return *this;
}

MVerticalList::~MVerticalList() { RemoveAll(); }

void MVerticalList::CopyFrom(const MVerticalList& other)
{
    // Appending a list to itself would keep extending the list being walked. For different lists
    // the rows add up: 2 rows plus 3 copied ones make 5.
    if (this == &other)
        return;
    for (POSITION pos = other.m_rows.GetHeadPosition(); pos;)
        m_rows.AddTail(new MMathList(*NextRow(other.m_rows, pos)));
    m_surroundStyle = other.m_surroundStyle;
    m_bracketColour = other.m_bracketColour;
    m_rowSpacing = other.m_rowSpacing;
}

void MVerticalList::RemoveAll()
{
    // Removing a node only unlinks its pointer, so the row has to be deleted separately.
    while (!m_rows.IsEmpty())
        delete m_rows.RemoveHead();
}

// ---------------------------------------------------------------- rows

void MVerticalList::AddRow(const MMathList& row) { m_rows.AddTail(new MMathList(row)); }

void MVerticalList::AddRow(const MMathObject& item) { m_rows.AddTail(new MMathList(item)); }

void MVerticalList::EnsureRows(int n)
{
    while (int(m_rows.GetCount()) < n)
        m_rows.AddTail(new MMathList);
}

MMathList* MVerticalList::GetRow(int n, bool create)
{
    // Asking for row 4 of a two-row list appends three rows. INT32_MAX is left out because n + 1
    // would overflow.
    if (create && n >= 0 && n < INT32_MAX)
        EnsureRows(n + 1);
    return RowAt(m_rows, n);
}

const MMathList* MVerticalList::GetRow(int n) const { return RowAt(m_rows, n); }

int MVerticalList::GetRowCount() const { return int(m_rows.GetCount()); }

// ---------------------------------------------------------------- attributes

void MVerticalList::SetFontSize(int32_t size)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        NextRow(m_rows, pos)->SetFontSize(size);
}

void MVerticalList::SetFontWeight(int32_t weight)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        NextRow(m_rows, pos)->SetFontWeight(weight);
}

void MVerticalList::SetItalic(int32_t italic)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        NextRow(m_rows, pos)->SetItalic(italic);
}

void MVerticalList::SetColour(int32_t colour)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        NextRow(m_rows, pos)->SetColour(uint32_t(colour));
    // Stored even when there are no rows to colour.
    m_bracketColour = colour;
}

void MVerticalList::HighlightAsAnswer()
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        NextRow(m_rows, pos)->HighlightAsAnswer();
    m_bracketColour = AnswerRed;
}

// ---------------------------------------------------------------- queries

bool MVerticalList::IsEqual(const MVerticalList& other) const
{
    // With equal counts the two walks below end together, so no surplus row goes uncompared.
    if (m_rows.GetCount() != other.m_rows.GetCount() || m_surroundStyle != other.m_surroundStyle)
        return false;
    for (POSITION a = m_rows.GetHeadPosition(), b = other.m_rows.GetHeadPosition(); a && b;) {
        if (!NextRow(m_rows, a)->IsEqual(*NextRow(other.m_rows, b)))
            return false;
    }
    return true;
}

// The surround style is left out, so lists differing only in style share a hash although IsEqual
// tells them apart.
int32_t MVerticalList::Hash() const
{
    // Unsigned arithmetic: the hash wraps by design.
    uint32_t h = 0;
    // Order matters: row hashes 5 and 7 give 7 - 15 = -8, while 7 and 5 give 5 - 21 = -16.
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        h = uint32_t(NextRow(m_rows, pos)->Hash()) - 3u * h;
    return int32_t(h);
}

CString MVerticalList::ToText() const
{
    CString text;
    for (POSITION pos = m_rows.GetHeadPosition(); pos;) {
        // Compared before NextRow moves the position, so the line break precedes each row but the
        // first.
        if (pos != m_rows.GetHeadPosition())
            text += "\r\n";
        text += NextRow(m_rows, pos)->ToText();
    }
    return text;
}

void MVerticalList::InvalidateLayout()
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;)
        NextRow(m_rows, pos)->InvalidateLayout(true);
}

bool MVerticalList::IsInvalid() const
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos;) {
        if (NextRow(m_rows, pos)->IsInvalid())
            return true;
    }
    return false;
}

bool MVerticalList::GetMaxValue(double& value) const
{
    if (m_rows.IsEmpty())
        return false;
    bool first = true;
    for (POSITION pos = m_rows.GetHeadPosition(); pos;) {
        double rowValue = 0;
        if (!NextRow(m_rows, pos)->GetMaxValue(rowValue))
            return false;
        // The first row seeds the result, so negative values work: -5 and -2 give -2. If a later
        // row fails, value has already been overwritten.
        if (first || rowValue > value)
            value = rowValue;
        first = false;
    }
    return true;
}

bool MVerticalList::IsWellFormed() const
{
    if (m_surroundStyle != SURROUND_NONE)
        return false;
    for (POSITION pos = m_rows.GetHeadPosition(); pos;) {
        if (!NextRow(m_rows, pos)->IsWellFormed(false))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- archive record

void MVerticalList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(VerticalListVersion);
        // Writes the count and the tagged rows; the loading branch reads the same layout by hand
        // so that it can check each row.
        m_rows.Serialize(ar);
        ar.WriteInt32(m_surroundStyle);
        ar.WriteInt32(m_bracketColour);
        ar.WriteInt32(m_rowSpacing);
        return;
    }
    const int32_t version = ReadCheckedInt32(ar);
    if (version > VerticalListVersion)
        ThrowFutureVersionException();
    RequireBytes(ar, 2);
    const uint32_t count = ar.ReadCount();
    // Every row takes at least its two-byte tag; a count the data cannot hold is refused before any row.
    ar.CheckElementCount(int64_t(count), 2);
    // Read into a scratch list: a damaged record leaves this list as it was and frees what it read.
    MVerticalList loaded;
    for (uint32_t i = 0; i < count; ++i)
        loaded.m_rows.AddTail(ReadRow(ar));
    // Version 1 ends after the rows and version 2 lacks the spacing. Absent fields keep the zeros
    // from the constructor.
    if (version >= 2) {
        loaded.m_surroundStyle = ReadCheckedInt32(ar);
        loaded.m_bracketColour = ReadCheckedInt32(ar);
    }
    if (version >= 3)
        loaded.m_rowSpacing = ReadCheckedInt32(ar);
    RemoveAll();
    // Only pointers are copied, so for a moment both lists hold the same rows. The scratch list's
    // m_rows must then be emptied without deleting them, or its destructor would free rows now
    // owned here.
    m_rows.AddTailList(loaded.m_rows);
    loaded.m_rows.RemoveAll();
    m_surroundStyle = loaded.m_surroundStyle;
    m_bracketColour = loaded.m_bracketColour;
    m_rowSpacing = loaded.m_rowSpacing;
}

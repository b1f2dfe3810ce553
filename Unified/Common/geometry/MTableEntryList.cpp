// MTableEntryList: cells of a row or column, their setters and extents.
#include "MTableEntryList.h"

#include "MTableEntry.h"

// Holds an ordered list of cell pointers with a flag that says whether the list deletes them.
// Clear acts on that flag, and the destructor and assignment both go through Clear. Copying, by
// construction or assignment, shares the pointers and leaves the target without ownership, so a
// view is valid only while the cells' owner keeps them. The setters write through the pointers and
// therefore change the shared cells. RowExtent and ColumnWidth reduce the cells' padded extents to
// the sizes of one row or column.
MTableEntryList::MTableEntryList(bool ownsEntries)
    : m_ownsEntries(ownsEntries ? 1 : 0)
{
}

MTableEntryList::MTableEntryList(const MTableEntryList& other)
    : CObject()
    , m_ownsEntries(0)
{
    m_entries.AddTailList(other.m_entries);
}

MTableEntryList& MTableEntryList::operator=(const MTableEntryList& other)
{
    // Without this test, assigning an owning list to itself would delete its cells and turn it
    // into a view.
    if (this == &other)
        return *this;
    // The other may view this list's own cells: its pointers are taken before any is deleted.
    CObList cells;
    cells.AddTailList(other.m_entries);
    // Clear must run while the old flag still stands: with the flag reset first, cells this list
    // owned would be dropped without being deleted.
    Clear();
    m_ownsEntries = 0;
    m_entries.AddTailList(cells);
    cells.RemoveAll();
    return *this;
}

MTableEntryList::~MTableEntryList()
{
    Clear();
}

MTableEntry* MTableEntryList::GetEntry(int32_t index) const
{
    const POSITION pos = index >= 0 ? m_entries.FindIndex(index) : nullptr;
    return pos ? static_cast<MTableEntry*>(m_entries.GetAt(pos)) : nullptr;
}

void MTableEntryList::Append(MTableEntry* entry)
{
    if (entry)
        m_entries.AddTail(entry);
}

void MTableEntryList::Clear()
{
    while (!m_entries.IsEmpty()) {
        // The pointer leaves the list before the cell is deleted, so the list does not hold a
        // deleted cell at any step.
        CObject* entry = m_entries.RemoveHead();
        if (m_ownsEntries)
            delete entry;
    }
}

void MTableEntryList::SetBackgroundColour(int32_t colour)
{
    for (POSITION pos = m_entries.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableEntry*>(m_entries.GetAt(pos))->backgroundColour = colour;
}

void MTableEntryList::SetHorizontalAlignment(int32_t code)
{
    for (POSITION pos = m_entries.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableEntry*>(m_entries.GetAt(pos))->horizontalAlignment = code;
}

void MTableEntryList::SetLeftPadding(int32_t padding)
{
    for (POSITION pos = m_entries.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableEntry*>(m_entries.GetAt(pos))->padding.left = padding;
}

void MTableEntryList::SetRightPadding(int32_t padding)
{
    for (POSITION pos = m_entries.GetHeadPosition(); pos; pos = pos->next)
        static_cast<MTableEntry*>(m_entries.GetAt(pos))->padding.right = padding;
}

MPrintExtent MTableEntryList::RowExtent() const
{
    MPrintExtent row;
    int32_t tallest = 0;
    for (POSITION pos = m_entries.GetHeadPosition(); pos; pos = pos->next) {
        const auto* entry = static_cast<const MTableEntry*>(m_entries.GetAt(pos));
        const MPrintExtent padded = entry->PaddedExtent();
        if (entry->verticalAlignment == MTableEntry::AlignBaseline)
            row.Append(padded);
        else if (padded.Height() > tallest)
            tallest = padded.Height();
    }
    if (tallest > row.Height()) {
        // With a baseline row 112 high and 46 deep and another cell 150 high, the excess is 38:
        // the depth becomes 65 and the ascent grows from 66 to 85, so the baseline cells stay
        // centred in the taller row.
        const int32_t excess = tallest - row.Height();
        row.SetHeight(tallest);
        row.SetDepth(row.Depth() + excess / 2);
    }
    // The width gathered while appending is dropped, as a cell's width depends on its column,
    // which ColumnWidth measures.
    row.SetWidth(0);
    return row;
}

int32_t MTableEntryList::ColumnWidth() const
{
    // Starting from 0 gives an empty column the width 0.
    int32_t widest = 0;
    for (POSITION pos = m_entries.GetHeadPosition(); pos; pos = pos->next) {
        const int32_t w = static_cast<const MTableEntry*>(m_entries.GetAt(pos))->PaddedExtent().Width();
        if (w > widest)
            widest = w;
    }
    return widest;
}

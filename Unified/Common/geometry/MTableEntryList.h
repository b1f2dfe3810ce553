// MTableEntryList: an ordered list of table cells, either owning them (a row) or a view (a column).
#pragma once

#include "MPrintExtent.h"

#include "CObList.h"
#include "CObject.h"

#include <cstdint>

class MTableEntry;

// Copying makes a view of the same cells, so a row or column handed out by the table changes the
// table's own cells.
class MTableEntryList : public CObject
{
public:
    explicit MTableEntryList(bool ownsEntries = false);
    // A view of the other's cells.
    MTableEntryList(const MTableEntryList& other);
    // Empties this list first (deleting the cells when it owned them), then views the other's cells.
    MTableEntryList& operator=(const MTableEntryList& other);
    ~MTableEntryList() override;

    int32_t GetCount() const { return m_entries.GetCount(); }
    bool OwnsEntries() const { return m_ownsEntries != 0; }
    // Null outside 0 .. count - 1.
    MTableEntry* GetEntry(int32_t index) const;
    void Append(MTableEntry* entry);
    // Deletes the cells when owning, then empties the list.
    void Clear();

    void SetBackgroundColour(int32_t colour);
    void SetHorizontalAlignment(int32_t code);
    void SetLeftPadding(int32_t padding);
    void SetRightPadding(int32_t padding);

    // The row's height and depth: baseline-aligned cells side by side on one baseline, the others
    // counting by their padded height alone, whose excess goes half into the depth. Width 0.
    MPrintExtent RowExtent() const;
    // The largest padded width of the cells.
    int32_t ColumnWidth() const;

protected:
    const CObList& Entries() const { return m_entries; }

private:
    CObList m_entries;
    int32_t m_ownsEntries;
};

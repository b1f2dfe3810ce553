// MTableRow: a table row.
#include "MTableRow.h"

#include "MTableEntry.h"

// Makes the list an owning one and grows it with default cells.
MTableRow::MTableRow()
    : MTableEntryList(true)
{
}

void MTableRow::EnsureSize(int32_t n)
{
    while (GetCount() < n)
        Append(new MTableEntry);
}

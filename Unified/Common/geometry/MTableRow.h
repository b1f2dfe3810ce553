// MTableRow: one row of a value table, owning its cells (a copy is a view of them).
#pragma once

#include "MTableEntryList.h"

class MTableRow : public MTableEntryList
{
public:
    MTableRow();
    MTableRow(const MTableRow& other) = default;
    MTableRow& operator=(const MTableRow& other) = default;
    ~MTableRow() override = default;

    // Appends default cells until the row has n.
    void EnsureSize(int32_t n);
};

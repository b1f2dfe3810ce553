// MTableColumn: one column of a value table, a view of cells the rows own.
#pragma once

#include "MTableEntryList.h"

class MTableColumn : public MTableEntryList
{
public:
    MTableColumn() = default;
    MTableColumn(const MTableColumn& other) = default;
    MTableColumn& operator=(const MTableColumn& other) = default;
    ~MTableColumn() override = default;
};

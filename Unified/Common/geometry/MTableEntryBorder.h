// MTableEntryBorder: the four border lines of one table cell.
#pragma once

#include "MElementStyle.h"

#include "CObject.h"

// Each line black, opaque, solid and of width 0 by default; a line of width 0 is not drawn.
class MTableEntryBorder : public CObject
{
public:
    MTableEntryBorder();
    MTableEntryBorder(const MTableEntryBorder&) = default;
    MTableEntryBorder& operator=(const MTableEntryBorder&) = default;
    ~MTableEntryBorder() override = default;

    MElementStyle left;
    MElementStyle right;
    MElementStyle top;
    MElementStyle bottom;
};

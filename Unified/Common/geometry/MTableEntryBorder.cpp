// MTableEntryBorder: the border lines of a cell.
#include "MTableEntryBorder.h"

MTableEntryBorder::MTableEntryBorder()
    : left(0, 0, 0)
    , right(0, 0, 0)
    , top(0, 0, 0)
    , bottom(0, 0, 0)
{
}

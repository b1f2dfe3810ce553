// MTableColumn: a table column (all of it is in the entry list).
#include "MTableColumn.h"

// RandomKindPickers: one of several enabled kinds at random, for the generators' option flags.
#include "RandomKindPickers.h"

#include "RedrawLimit.h"

#include <cstdlib>

int PickRandomEnabledKindOf(const bool* flags, int count)
{
    if (!flags || count <= 0)
        return 0;
    int first = -1;
    for (int k = 0; k < count && first < 0; ++k) {
        if (flags[k])
            first = k;
    }
    if (first < 0)
        return 0;
    // The draw ends almost at once while one kind in count is enabled; the bound only guards the rest.
    for (int tries = 0; tries < 100 * RedrawLimit; ++tries) {
        const int k = std::rand() % count;
        if (flags[k])
            return k;
    }
    WarnRedrawLimit("PickRandomEnabledKind");
    return first;
}

// RandomNumbers: the program's random source on the C library's rand().
#include "RandomNumbers.h"

#include <QTime>

#include <cstdint>
#include <cstdlib>

void SeedRandom()
{
    const QTime now = QTime::currentTime();
    srand(static_cast<unsigned>(now.msec() * now.second() + now.minute() * now.hour()));
}

int RandomInt(int low, int high, bool excludeZero)
{
    if (low >= high)
        return low;
    // The span of [INT_MIN, INT_MAX] does not fit in 32 bits. No modulo-bias correction:
    // sequences must stay what callers have always drawn. Two or more values are reachable,
    // so a non-zero one always exists and the redraw ends.
    const int64_t span = int64_t(high) - int64_t(low) + 1;
    int64_t result;
    do {
        result = int64_t(low) + int64_t(rand()) % span;
    } while (excludeZero && result == 0);
    return static_cast<int>(result);
}

bool PercentChance(int percent)
{
    return rand() % 100 < percent;
}

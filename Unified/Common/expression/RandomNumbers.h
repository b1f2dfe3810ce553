// RandomNumbers: the program's random source on the C library's rand(), seeded once at start-up.
#pragma once

// Seeds rand() with msec * second + minute * hour of the current local time.
void SeedRandom();
// An integer in [low, high]: low when low >= high; otherwise low + rand() mod span,
// drawn again while excludeZero is set and the result is 0.
int RandomInt(int low, int high, bool excludeZero = false);
// True when rand() mod 100 < percent (never for percent <= 0, always for >= 100).
bool PercentChance(int percent);

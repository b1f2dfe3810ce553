// TimeConditions: one interval of time as the condition on t that a motion answer shows.
#pragma once

class MMathList;
class MOrderedPair;

// Appends one condition on t for the interval (a, b), b the infinity term when it runs on: t ≥ 0 or t > 0
// for (0, ∞), 0 ≤ t < b or 0 < t < b for (0, b) (closed at 0 with closedAtZero set), t > a for (a, ∞)
// and a < t < b otherwise.
void IntervalAsTimeCondition(const MOrderedPair& interval, MMathList& row, int closedAtZero);

// PiMultiples: special angles (multiples of π/6 or π/4 from −π to π) inside a closed range, alone or as
// the two ends of an interval.
#pragma once

class MExpression;

// out = (π/6)·k (k in [−6, 6]) or (π/4)·k (k in [−4, 4]), 50 % each, simplified (600), drawn again while
// it lies outside [low, high] (the ends count as inside; compared by value). After the redraw bound a
// fitting angle is picked from the whole list; false (out = 0) when the range holds none.
bool RandomMultipleOfPiInRange(const MExpression& low, const MExpression& high, MExpression& out);
// Two such angles with low <= a < b <= high. False (a = b = 0) when the range holds fewer than two.
bool RandomPiIntervalInRange(const MExpression& low, const MExpression& high, MExpression& a, MExpression& b);

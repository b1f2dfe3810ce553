// MotionIntervals: the time intervals on which a moving object speeds up or slows down, and the point
// lists of the analysis answers.
#pragma once

class MExpression;
class MMathList;

// The sign of f·g just before and just after t: 0 positive on both sides, 1 negative on both, 2 positive
// then negative, 3 anything else (negative then positive, a zero product or a failed evaluation).
int ProductSignAroundPoint(MExpression f, MExpression g, MExpression t);

// Clears both lists, then fills them with the intervals after time 0 on which velocity·acceleration is
// positive (speeding up) or negative (slowing down), up to the horizon 16; the last interval reaches
// +infinity when the sign holds across 16. A sign that cannot be computed reports no interval.
void SpeedChangeIntervals(MExpression* velocity, MExpression* acceleration, MMathList* speedingUp,
                          MMathList* slowingDown);

// Each appends the point (x, y), both simplified: to listB when useListB is set, else to listA.
void AppendPointToChosenList(MExpression x, MExpression y, MMathList* listA, MMathList* listB, int useListB);
void AppendPointToList(MExpression x, MExpression y, MMathList* list);
// To listA when both flags are zero or both nonzero, else to listB.
void AppendPointByFlags(MExpression x, MExpression y, MMathList* listA, MMathList* listB, int flag1, int flag2);

// Appends (x, f(x)) for each real solution x of g = 0 in ascending order (offsetCode 0), or, for a wrong
// answer, for as many points at random integer offsets from the first solution (offsetCode nonzero);
// points where f has no real value are skipped.
void PointsAtSolutions(MExpression* f, MExpression* g, MMathList* list, int offsetCode);

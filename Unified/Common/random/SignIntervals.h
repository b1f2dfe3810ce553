// SignIntervals: the open intervals on which a sign function is positive or negative, the intercepts
// of a function, and the classification of a relative extremum.
#pragma once

class MExpression;
class MMathList;
class MSolutionSet;

// Splits the line (timeDomain 0) or the times after 0 (timeDomain 1, critical values in (0, 16)) at the
// critical values of signFunction and appends each open interval, as a (left, right) pair, to the list
// of its sign. A critical value across which the sign holds splits only at a pole of signFunction, or,
// with splitAtUndefinedPoints set, at every critical value that is not a zero. testPoint decides the
// sign when there is no critical value. Nothing is reported, and false returned, when the critical values
// cannot be found: no intervals would read as a function of one sign, or without one.
bool SignIntervals(MExpression function, MExpression signFunction, MMathList* positiveIntervals,
                   MMathList* negativeIntervals, MExpression testPoint, int splitAtUndefinedPoints,
                   int timeDomain);

// Adds f(0) to yIntercept when it is real; the solver fills xIntercepts with the real zeros of f. False
// when the solver failed on a function that is not constant: xIntercepts may then lack zeros.
bool FindIntercepts(const MExpression& f, MSolutionSet& xIntercepts, MSolutionSet& yIntercept);

// Appends (x, f(x)) to maxima or minima when f has a strict relative maximum or minimum at x; with
// randomList set, appends it (or (x, 0) where f has no value) to one of the two lists at random.
void ClassifyRelativeExtremum(const MExpression& f, const MExpression& x, MMathList* minima, MMathList* maxima,
                              int randomList);

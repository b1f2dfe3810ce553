// CriticalPoints: the critical values of a function (zeros and undefined points) merged in ascending
// order, the critical- and inflection-point finders built on them, and the window test of a point.
#pragma once

class MExpression;
class MSolutionSet;

// merged receives the distinct real zeros, undefined points and poles of f in ascending order; the
// other three sets keep the sorted lists it was built from. Values are added, the sets not cleared.
// False when the solver or the discontinuity finder failed (merged then receives nothing), or when a
// value had no numeric value (merged then holds the others): intervals read from it would be wrong.
bool MergeCriticalValues(const MExpression& f, MSolutionSet& merged, MSolutionSet& zeros,
                         MSolutionSet& undefinedPoints, MSolutionSet& poles);
// The merge step: adds the values of the three lists to merged in ascending numeric order, each value
// once (heads that are equal are added once and every list holding them advances). An ended list lies
// beyond every value; a value without a numeric value is skipped with a log line. False when one was.
bool MergeSortedCriticalValues(const MSolutionSet& zeros, const MSolutionSet& poles,
                               const MSolutionSet& undefinedPoints, MSolutionSet& merged);

// Appends each critical value of the derivative at which f has a value; with requireSignChange set,
// only those across which the derivative changes sign. False when the critical values could not all be
// found (those found are still appended).
bool FindCriticalPoints(const MExpression& f, const MExpression& derivative, MSolutionSet& result,
                        int requireSignChange);
// Appends each critical value of the second derivative at which f has a value and, unless
// acceptWithoutSignChange is set, across which the second derivative changes sign. False as above.
bool FindInflectionPoints(const MExpression& f, const MExpression& secondDerivative, MSolutionSet& result,
                          int acceptWithoutSignChange);

// f at x0 (side 0), just left of it (side 1) or just right of it (any other side); false when f has
// no value there or the point has no numeric value.
bool EvaluateNearPoint(const MExpression& f, const MExpression& x0, double& value, int side);

// f(x0) is real and (x0, f(x0)) lies strictly inside the window of the mode (0, 2, 3, 4, or any other
// value for the wide window).
bool PointFitsWindow(const MExpression& f, const MExpression& x0, int windowMode);

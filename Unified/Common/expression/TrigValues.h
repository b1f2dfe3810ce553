// TrigValues: exact trigonometric values at special angles, exact and numeric inverse values, and the
// general solutions of trigonometric equations.
#pragma once

#include "CString.h"

class MExpression;
class MSolutionSink;

// The numbering of the six functions shared by the exact values, the text writers and the typesetter.
enum TrigFunctionIndex : int {
    TrigSin = 0,
    TrigCos = 1,
    TrigTan = 2,
    TrigCsc = 3,
    TrigSec = 4,
    TrigCot = 5
};

// ---- Exact values (angles in degrees unless the flag says radians)

// The exact value of the function at a special angle, simplified in the standard mode; tan 90 and the
// like give a copy of the undefined marker 1/0. False, out untouched, for any other angle.
bool ExactTrigValue(int function, MExpression& out, double angle, int angleInDegrees);
// The odd multiples of 15 degrees (15, 75, 105, ..., 345), within 1e-11 of the whole degree.
bool ExactTrigValueAtOdd15(int function, double degrees, MExpression& out);
// The odd multiples of 22.5 degrees, matched exactly.
bool ExactTrigValueAtOdd22_5(int function, double degrees, MExpression& out);
// "sin" .. "cot"; "Error 5722" for any other index.
CString TrigFunctionName(int function);
// 1 to 4 for the normalised angle: up to 90 is 1, up to 180 is 2, up to 270 is 3.
int Quadrant(double degrees);

// ---- Inverse values. Error flags are the caller's bytes (null when not wanted): cleared first, set to 1
// for an unknown function index or, where said, an argument without a value.

// The angle in degrees when the argument equals one of the function's special values; false otherwise.
bool ExactInverseTrigDegrees(int function, double& angle, const MExpression& argument, unsigned char* error);
// The principal angle in degrees; false outside the function's domain (and for values that are not finite).
bool InverseTrigDegrees(int function, double& angle, double value, unsigned char* error);
// InverseTrigDegrees of the argument's numeric value; the flag is also set when it has none.
bool InverseTrigDegreesOfExpression(int function, double& angle, const MExpression& argument,
                                    unsigned char* error);
// out becomes the angle in radians as a simplified multiple of pi (30 gives pi/6); a non-finite angle
// makes it the illegal node. Returns out.
MExpression& DegreesToRadianExpression(MExpression& out, double degrees);

// ---- Equations

// The general solutions of f(x) = value: one or two angles plus the period times the integer letter
// (30 + 360n, or pi/6 + 2 pi n in radians), each added with multiplicity 1 to the emptied set. Decimal
// angles are rounded to multiples of 1/roundingDenominator when it is 1 or more. False, set untouched,
// when no angle exists; the flag is set only for an unknown index or a value without a numeric value.
bool SolveTrigEquation(int function, const MExpression& value, MSolutionSink& solutions, int answerInDegrees,
                       int roundingDenominator, int letter, unsigned char* error);

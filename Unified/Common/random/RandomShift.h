// RandomShift: wrong numeric answers made by moving a value a little or multiplying it by 2 or 3.
#pragma once

class MExpression;

// Replaces the value by one of ten variations (minus or plus 1, 2, 1/2 or 1/3, times 2 or 3), nearly
// equally likely, made non-negative and simplified. mode is unused (the topics pass 0).
void RandomShiftOrScale(MExpression* value, int mode);

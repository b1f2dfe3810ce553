// FractionalPowerFunctions: functions of two powers in thirds of a shifted variable whose critical
// numbers are integers.
#pragma once

class MExpression;

// One of twelve templates a·u^(p/3) + b·u^(q/3) + s with u = x + h, critical where u is 0, +-2 or +-4.
// s is 0 with noVerticalShift, else drawn from [-2, 2]. harderForms is not used: every caller clears it.
void RandomFractionalPowerFunction(MExpression* x, MExpression* out, int noVerticalShift, int harderForms);

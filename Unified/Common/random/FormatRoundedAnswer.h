// FormatRoundedAnswer: the row that shows a numeric answer, exact or rounded.
#pragma once

class MExpression;
class MMathList;

// An integer alone (without percent); else "expression = value" when the value is a multiple of
// 1 / rounding, or "expression ≈ rounded value"; with percent the value is times 100 and "%" follows.
// A value that cannot be computed gives the text "Expression not numeric".
MMathList FormatRoundedAnswer(const MExpression& expression, int rounding, bool percent);

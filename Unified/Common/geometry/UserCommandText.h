// UserCommandText: reading the call form of the user graph commands: the function name, the argument
// texts and their numeric values, each failure as one message for the user.
#pragma once

#include "CString.h"

#include <cstdint>

class CStringArray;

// The name before the first "(" of a call text, blanks at both ends removed; the empty text with the
// message of the first failing check otherwise (the message is left alone on success).
CString GetCallFunctionName(CString text, CString& error);
// The argument texts between the top-level commas, untrimmed; an empty one empties the list with
// "Two commas with nothing between them". The error text is emptied first.
void SplitCallArguments(CString text, CStringArray& arguments, CString& error);
// The arguments of a call evaluated to numbers: a new array of count values the caller releases
// (delete[]), or null with a message; count is set once every argument parsed, also when one then
// failed to evaluate.
double* ParseNumericCall(CString text, CString& name, int32_t& count, CString& error, int32_t angleOption);
// One argument as a number; false with "Invalid expression '...'" or "Could not approximate '...'".
bool EvaluateArgument(CString text, double& value, CString& error, int32_t angleOption);
// The text begins with the prefix, compared ignoring case when caseSensitive is 0.
bool StartsWithText(const CString& text, const CString& prefix, int32_t caseSensitive);

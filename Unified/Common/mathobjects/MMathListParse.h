// MMathListParse: helpers on the bracket groups of markup text (the row's reader is in MMathList.h).
#pragma once

#include "CString.h"

// A copy with blanks trimmed at both ends and, when longer than two bytes and bracketed, the blanks
// just inside both brackets removed.
CString TrimBracketGroup(const CString& text);
// Trims blanks, removes a leading "[" and a trailing "]" when both are there, trims blanks again.
void StripOuterBrackets(CString& text);

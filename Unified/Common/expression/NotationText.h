// Notation text: the pieces the markup readers and writers of the notation objects share.
#pragma once

#include "MPenPosition.h"
#include "MPrintExtent.h"

class CString;
class MExpression;
class QFont;
class QPainter;

// The text inside the [ ] group that follows the keyword at bracket depth 0; false when there is none.
bool FindKeywordGroup(const CString& text, const char* keyword, CString& group);
// The text trimmed of blanks, without the outer [ ] when it has them.
CString StripOuterBrackets(const CString& markup);
// The readable text of a part, which leaves the part itself as it is.
CString PartText(const MExpression& part, bool inBrackets);

class MVariableEntry;
// True with the expression's one distinct variable to the first power (e and pi not counted when the
// flags say so); false when it has none or several.
bool GetSoleVariable(const MExpression& expression, MVariableEntry& variable, bool skipE, bool skipPi);

// The short red text a notation object that is not well formed is typeset as, so that broken data
// stays visible on the page.
MPrintExtent PrintNotationError(QPainter* painter, MPenPosition* pen, const QFont& font, const char* text,
                                int measureOnly);

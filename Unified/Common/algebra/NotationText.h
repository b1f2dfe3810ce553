// Notation text: the pieces the markup readers and writers of the notation objects share.
#pragma once

class CString;
class MExpression;

// The text inside the [ ] group that follows the keyword at bracket depth 0; false when there is none.
bool FindKeywordGroup(const CString& text, const char* keyword, CString& group);
// The text trimmed of blanks, without the outer [ ] when it has them.
CString StripOuterBrackets(const CString& markup);
// The readable text of a part, which leaves the part itself as it is.
CString PartText(const MExpression& part, bool inBrackets);

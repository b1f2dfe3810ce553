// Notation text: the pieces the markup readers and writers of the notation objects share.
#include "NotationText.h"

#include "MExpression.h"
#include "NumberHelpers.h"

#include "CString.h"

bool FindKeywordGroup(const CString& text, const char* keyword, CString& group)
{
    int start = 0;
    int end = 0;
    if (!FindBracketedArgument(text, keyword, start, end, 0))
        return false;
    // Both indexes sit on the brackets themselves: in "to [ n ]" they are 3 and 7, so Mid(4, 3)
    // gives " n " with its blanks.
    group = text.Mid(start + 1, end - start - 1);
    return true;
}

CString StripOuterBrackets(const CString& markup)
{
    CString text(markup);
    text.Trim(' ');
    // The length is tested first so that empty text is never indexed; one pair goes, so "[[x]]"
    // gives "[x]".
    if (text.GetLength() >= 2 && text[0] == '[' && text[text.GetLength() - 1] == ']')
        text = text.Mid(1, text.GetLength() - 2);
    return text;
}

CString PartText(const MExpression& part, bool inBrackets)
{
    return part.ToReadableText(inBrackets);
}

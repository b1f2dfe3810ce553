// Notation text: the pieces the markup readers and writers of the notation objects share.
#include "NotationText.h"

#include "MExpression.h"
#include "TextHelpers.h"

#include "TextDrawing.h"

#include "CString.h"

#include <QtGui/QPainter>

// Cuts bracketed pieces out of markup, passes part text and sole-variable queries on to the
// expression, and prints error text in red. The helpers keep no state, and FindKeywordGroup leaves
// group alone when the keyword is not found.
bool FindKeywordGroup(const CString& text, const char* keyword, CString& group)
{
    int start = 0;
    int end = 0;
    if (!FindBracketedArgument(text, keyword, start, end, 0))
        return false;
    // Both positions are those of the brackets: with start 3 and end 6, two characters from
    // position 4 are taken.
    group = text.Mid(start + 1, end - start - 1);
    return true;
}

CString StripOuterBrackets(const CString& markup)
{
    CString text(markup);
    text.Trim(' ');
    // The length test keeps empty text from being indexed. Blanks inside the brackets stay.
    if (text.GetLength() >= 2 && text[0] == '[' && text[text.GetLength() - 1] == ']')
        text = text.Mid(1, text.GetLength() - 2);
    return text;
}

CString PartText(const MExpression& part, bool inBrackets)
{
    return part.ToReadableText(inBrackets);
}

bool GetSoleVariable(const MExpression& expression, MVariableEntry& variable, bool skipE, bool skipPi)
{
    return expression.SoleVariableEntry(variable, skipE, skipPi, false);
}

MPrintExtent PrintNotationError(QPainter* painter, MPenPosition* pen, const QFont& font, const char* text,
                                int measureOnly)
{
    if (measureOnly || !painter)
        return DrawText(painter, font, QString::fromUtf8(text), pen, 1);
    // Saved so that the red pen does not leak into later drawing.
    painter->save();
    painter->setPen(QColor(255, 0, 0));
    const MPrintExtent extent = DrawText(painter, font, QString::fromUtf8(text), pen, 0);
    painter->restore();
    return extent;
}

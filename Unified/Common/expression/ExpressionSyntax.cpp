// ExpressionSyntax: the character, bracket and function-name tests of the expression text syntax.
#include "ExpressionSyntax.h"

#include "MExpression.h"

#include "CString.h"
#include "StringHelpers.h"

#include <cstring>

namespace {

// "magnitude" is the second name of the norm; without it here the preprocessor would turn
// 'magnitude(v)' into a product of letters.
const char* const FunctionNames[] = {
    "abs",    "root",   "log",    "det",    "sin",     "cos",      "tan",      "sec",      "csc",
    "cot",    "asin",   "acos",   "atan",   "asec",    "acsc",     "acot",     "arcsin",   "arccos",
    "arctan", "arcsec", "arccsc", "arccot", "lim",     "compose",  "ln",       "sqrt",     "lagrange",
    "leibniz", "eval",  "integral", "int",  "floor",   "factorial", "perm",    "comb",     "vector",
    "norm",   "magnitude",
};

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool EqualsNoCase(const char* text, int length, const char* name)
{
    const int n = int(std::strlen(name));
    if (n != length)
        return false;
    for (int i = 0; i < n; ++i) {
        if (LowerAscii(text[i]) != name[i])
            return false;
    }
    return true;
}

bool IsAllowedCharacter(unsigned char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return c != 0 && std::strchr(" \"()*+,-./<=>[]^_", c) != nullptr;
}

} // namespace

bool HasOnlyExpressionCharacters(const CString& text)
{
    const char* s = text.GetString();
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!IsAllowedCharacter(static_cast<unsigned char>(s[i])))
            return false;
    }
    return true;
}

bool IsValidExpressionText(const CString& text)
{
    const char* s = text.GetString();
    BracketDepth depth;
    for (int i = 0; i < text.GetLength(); ++i) {
        depth.Step(s[i]);
        if (depth.Broken())
            return false;
    }
    return depth.AtTop() && HasOnlyExpressionCharacters(text);
}

bool IsFunctionName(const char* name, int length)
{
    // Every name is 2 to 9 letters long; most texts asked about are single letters or digits.
    if (length < 2 || length > 9)
        return false;
    for (const char* candidate : FunctionNames) {
        if (EqualsNoCase(name, length, candidate))
            return true;
    }
    return false;
}

bool IsFunctionName(const CString& name)
{
    return IsFunctionName(name.GetString(), name.GetLength());
}

// The names are all letters, so only the name made of the text's leading letters can be the one
// that a '(' follows.
bool StartsWithFunctionCall(const char* text, int length)
{
    int letters = 0;
    while (letters < length && IsAsciiLetter(text[letters]))
        ++letters;
    return letters < length && text[letters] == '(' && IsFunctionName(text, letters);
}

bool StartsWithFunctionCall(const CString& text)
{
    return StartsWithFunctionCall(text.GetString(), text.GetLength());
}

int TrigIndexOfType(int32_t type)
{
    switch (type) {
    case NodeSin:
    case NodeArcSin:
        return 0;
    case NodeCos:
    case NodeArcCos:
        return 1;
    case NodeTan:
    case NodeArcTan:
        return 2;
    case NodeCsc:
    case NodeArcCsc:
        return 3;
    case NodeSec:
    case NodeArcSec:
        return 4;
    case NodeCot:
    case NodeArcCot:
        return 5;
    default:
        return -1;
    }
}


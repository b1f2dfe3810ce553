// TextHelpers: character classes, edits of NUL-terminated buffers and bracket matching for the parsers.
#include "TextHelpers.h"

#include "CString.h"

#include <cctype>
#include <cstring>

// Classifies ASCII characters, edits NUL-terminated buffers in place and finds matching brackets.
// The bracket being matched sits at index 0, so FindMatchingBracket can return 0 for failure
// without confusion with a real match. FindBracketedArgument relies on that when it turns the
// returned offset into a position in the whole text.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void DeleteCharAt(char* buffer, int position)
{
    if (!buffer || position < 0)
        return;
    const size_t length = strlen(buffer);
    if (size_t(position) >= length)
        return;
    // Moves the terminator too.
    memmove(buffer + position, buffer + position + 1, length - size_t(position));
}

void InsertCharAt(char* buffer, char c, int position)
{
    if (!buffer || position < 0)
        return;
    const size_t length = strlen(buffer);
    if (size_t(position) > length)
        return;
    // The extra byte carries the terminator along. Inserting at 1 in "abc" moves three bytes, "bc"
    // and the NUL; position equal to length appends.
    memmove(buffer + position + 1, buffer + position, length - size_t(position) + 1);
    buffer[position] = c;
}

int FindMatchingBracket(const char* text)
{
    if (!text)
        return 0;
    char open = text[0];
    char close;
    switch (open) {
    case '(': close = ')'; break;
    case '[': close = ']'; break;
    case '{': close = '}'; break;
    default: return 0;
    }
    int depth = 0;
    // Other kinds of bracket are passed over, so "(a[b)]" returns 4 although the square bracket is
    // still open there.
    for (int i = 0; text[i] != '\0'; ++i) {
        if (text[i] == open) {
            ++depth;
        } else if (text[i] == close) {
            if (--depth == 0)
                return i;
        }
    }
    return 0;
}

bool IsWrappedInParentheses(const char* text)
{
    if (!text || text[0] != '(')
        return false;
    int depth = 0;
    for (int i = 0; text[i] != '\0'; ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            // The first return to depth 0 decides: "(a)(b)" closes at index 2 with text following,
            // so it is not wrapped.
            if (--depth == 0)
                return text[i + 1] == '\0';
        }
    }
    // Never closed: the parser treats the rest as the group's inside.
    return true;
}

// Reads k bytes of text without looking for its end, so the caller must make sure they exist. The
// unsigned char casts are needed because tolower is undefined for negative values other than EOF.
static bool MatchesNoCase(const char* text, const char* keyword, int k)
{
    for (int j = 0; j < k; ++j) {
        if (tolower(static_cast<unsigned char>(text[j])) != tolower(static_cast<unsigned char>(keyword[j])))
            return false;
    }
    return true;
}

bool FindBracketedArgument(const CString& text, const CString& keyword, int& start, int& end, int from)
{
    const int n = text.GetLength();
    const int k = keyword.GetLength();
    if (from < 0)
        from = 0;
    if (from >= n - k - 1)
        return false;
    const char* s = text.GetString();
    int depth = 0;
    // The bound leaves room for the keyword and two more characters, the least a "[" and "]" need.
    // Depth starts at 0 at from, whatever brackets stand before it.
    for (int i = from; i < n - k - 1; ++i) {
        if (s[i] == '[')
            ++depth;
        else if (s[i] == ']')
            --depth;
        if (depth != 0 || (k > 0 && !MatchesNoCase(s + i, keyword.GetString(), k)))
            continue;
        const int open = text.FindChar('[', i + 1);
        if (open < 0)
            return false;
        // An unclosed group returns offset 0, which makes close equal open and fails the test
        // below. start and end are written only on success.
        const int close = open + FindMatchingBracket(s + open);
        if (close <= open)
            return false;
        start = open;
        end = close;
        return true;
    }
    return false;
}

bool FindBracketedGroup(const CString& text, int& start, int& end, int from)
{
    return FindBracketedArgument(text, CString(), start, end, from);
}

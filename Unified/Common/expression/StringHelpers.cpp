// StringHelpers: break, hash, prefix and argument searches over 8-bit text.
#include "StringHelpers.h"

#include "CString.h"
#include "CStringArray.h"

#include <cstdint>

namespace {

// Searches, compares and hashes 8-bit text by index, leaving its input unchanged. The comma and
// equals searches track BracketDepth and a quote flag to tell top-level characters from nested
// ones, and SplitArgumentList steps from comma to comma with FindArgumentEnd. Prefix and substring
// searches share one byte comparison, which folds ASCII letters only.
char UpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool SameByte(char a, char b, int caseSensitive)
{
    return caseSensitive ? a == b : UpperAscii(a) == UpperAscii(b);
}

} // namespace

int FindNextBreak(const CString& text, int start)
{
    const int n = text.GetLength();
    for (int i = start < 0 ? 0 : start; i < n; ++i) {
        const char c = text.GetString()[i];
        if (c == ' ' || c == '\n')
            return i;
    }
    return n;
}

// "abc" gives 0 * 3 + 97 = 97, then 97 + 98 = 195, then 195 * 3 + 99 = 684. The sum is unsigned
// because signed overflow would be undefined.
int HashString(const CString& text)
{
    uint32_t h = 0;
    const char* s = text.GetString();
    for (int i = 0; i < text.GetLength(); ++i) {
        if (i % 2 == 0)
            h *= 3u;
        // The signed char cast gives the same hash where plain char is unsigned: byte 0xFF adds -1
        // everywhere.
        h += uint32_t(int32_t(static_cast<signed char>(s[i])));
    }
    return int(int32_t(h));
}

int StringStartsWith(const CString& text, const CString& prefix, int caseSensitive)
{
    const int n = prefix.GetLength();
    if (n > text.GetLength())
        return 0;
    for (int i = 0; i < n; ++i) {
        if (!SameByte(text.GetString()[i], prefix.GetString()[i], caseSensitive))
            return 0;
    }
    return 1;
}

int FindString(const CString& text, const CString& substring, int start, int caseSensitive)
{
    const int n = text.GetLength();
    const int m = substring.GetLength();
    if (start < 0)
        start = 0;
    // An empty substring matches at once, at start itself, as long as start is not past the end of
    // the text.
    for (int i = start; i + m <= n; ++i) {
        int j = 0;
        while (j < m && SameByte(text.GetString()[i + j], substring.GetString()[j], caseSensitive))
            ++j;
        if (j == m)
            return i;
    }
    return -1;
}

int FindArgumentEnd(const CString& text, int start)
{
    const char* s = text.GetString();
    const int n = text.GetLength();
    BracketDepth depth;
    bool quoted = false;
    // start is the position of the previous separator, so the scan begins one past it; a negative
    // start reads from index 0.
    for (int i = (start < 0 ? 0 : start + 1); i < n; ++i) {
        const char c = s[i];
        // The quote test comes before Step, so brackets inside quotes are not counted here, unlike
        // in SoleTopLevelEquals.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && !depth.Step(c) && c == ',' && depth.AtTop())
            return i;
    }
    return -1;
}

void SplitArgumentList(const CString& source, CStringArray& elements, CString& message)
{
    message = CString();
    elements.RemoveAll();
    CString text(source);
    text.Trim(" ");
    const int open = text.FindChar('(');
    if (open < 0)
        return;
    // The list ends before the last character, the closing parenthesis.
    const int last = text.GetLength() - 1;
    int start = open;
    while (true) {
        int end = FindArgumentEnd(text, start);
        // A comma at or past the closing character, or none at all, makes this the final element.
        if (end < 0 || end >= last)
            end = last;
        // In "f(a,,b)" the first pass has start 1 and end 3 and adds "a"; the second has start 3
        // and end 4, length 0, and drops what was collected. "f()" ends here too.
        if (end - start - 1 <= 0) {
            elements.RemoveAll();
            message = CString("Two commas with nothing between them");
            return;
        }
        elements.Add(text.Mid(start + 1, end - start - 1));
        if (end == last)
            return;
        start = end;
    }
}

int SoleTopLevelEquals(const CString& text)
{
    BracketDepth depth;
    bool quoted = false;
    int found = -1;
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        // Parentheses and brackets count inside quotes too.
        if (depth.Step(c))
            continue;
        if (c == '"')
            quoted = !quoted;
        else if (c == '=' && depth.AtTop() && !quoted) {
            ++count;
            found = i;
        }
    }
    return count == 1 ? found : -1;
}

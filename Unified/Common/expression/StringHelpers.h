// StringHelpers: small searches over 8-bit text shared by the parser, the math-text markup and the hashes.
#pragma once

class CString;
class CStringArray;

// The depth of parentheses and of brackets as a text is read a character at a time.
struct BracketDepth
{
    int parentheses = 0;
    int brackets = 0;

    // Counts c when it is one of ( ) [ ]; true when it was.
    bool Step(char c)
    {
        switch (c) {
        case '(': ++parentheses; return true;
        case ')': --parentheses; return true;
        case '[': ++brackets; return true;
        case ']': --brackets; return true;
        default: return false;
        }
    }
    bool AtTop() const { return parentheses == 0 && brackets == 0; }
    // A closing parenthesis or bracket came before its opening one.
    bool Broken() const { return parentheses < 0 || brackets < 0; }
};

// Index of the first blank or newline at or after start; the text's length when there is none
// (also when start lies past the end). A negative start counts as 0.
int FindNextBreak(const CString& text, int start);

// For each byte at index i: h = (i even ? 3h : h) + the byte taken as signed; wraps in 32 bits.
int HashString(const CString& text);

// 1 when text begins with prefix; without caseSensitive both are compared upper-cased (ASCII only).
int StringStartsWith(const CString& text, const CString& prefix, int caseSensitive);

// Index of substring at or after start, or -1; without caseSensitive both are upper-cased first.
int FindString(const CString& text, const CString& substring, int start, int caseSensitive);

// Index of the next comma after start at parenthesis and bracket depth 0 (counted from start + 1)
// and outside double quotes; -1 when there is none.
int FindArgumentEnd(const CString& text, int start);

// Splits the argument list of a call text (after its first "(", up to its last character) at the
// commas FindArgumentEnd finds; elements are kept untrimmed. An empty element empties the array and
// sets the message "Two commas with nothing between them". A text without "(" gives no elements.
void SplitArgumentList(const CString& text, CStringArray& elements, CString& message);

// The position of the only '=' outside parentheses, brackets and double quotes; -1 for none or several.
int SoleTopLevelEquals(const CString& text);

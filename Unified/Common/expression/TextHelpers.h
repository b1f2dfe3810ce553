// TextHelpers: character classes, edits of NUL-terminated buffers and bracket matching for the parsers (8-bit text).
#pragma once

class CString;

bool IsLetter(char c);  // ASCII 'a'..'z', 'A'..'Z'
bool IsDigit(char c);   // '0'..'9'
// Removes the character at position (nothing outside 0 .. length-1).
void DeleteCharAt(char* buffer, int position);
// Inserts c at position 0 .. length (nothing outside); the buffer needs room for one more byte.
void InsertCharAt(char* buffer, char c, int position);
// When text starts with '(', '[' or '{', the index of the bracket closing it (only that kind
// counted); 0 when it does not start with one or it never closes.
int FindMatchingBracket(const char* text);
// True when text starts with '(' closed at its last character, or never closed.
bool IsWrappedInParentheses(const char* text);
// The first square-bracket group after keyword (ignoring case) found at bracket depth 0,
// scanning from `from`; true with start and end at its '[' and ']'.
bool FindBracketedArgument(const CString& text, const CString& keyword, int& start, int& end, int from);
// FindBracketedArgument with an empty keyword.
bool FindBracketedGroup(const CString& text, int& start, int& end, int from);

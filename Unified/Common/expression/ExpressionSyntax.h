// ExpressionSyntax: the character, bracket and function-name tests of the expression text syntax.
#pragma once

#include <cstdint>

class CString;

// Digits, ASCII letters, the blank and  " ( ) * + , - . / < = > [ ] ^ _  only.
bool HasOnlyExpressionCharacters(const CString& text);
// Parentheses and brackets balance (never more closing than opening while scanning) and the
// characters are allowed.
bool IsValidExpressionText(const CString& text);
// One of the function names of the syntax, compared without regard to case.
bool IsFunctionName(const CString& name);
bool IsFunctionName(const char* name, int length);
// The text starts with a function name immediately followed by "(", compared without case.
bool StartsWithFunctionCall(const CString& text);
bool StartsWithFunctionCall(const char* text, int length);

// Trigonometric node type to its function index (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) for both
// the functions and their inverses; -1 for any other type.
int TrigIndexOfType(int32_t type);

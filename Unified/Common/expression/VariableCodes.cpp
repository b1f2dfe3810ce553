// VariableCodes: symbol names, their recognition in text, and their display strings.
#include "VariableCodes.h"

#include "MVariableEntry.h"
#include "TextDrawing.h"

namespace {

struct SymbolRecord {
    int code;
    const char* name;
    int glyph; // SymbolGlyph code; 0 for the two symbols drawn as plain text
};

// Indexed by code - 1.
constexpr SymbolRecord Symbols[30] = {
    {1, "PI", 48},        {2, "THETA", 50},     {3, "INFINITY", 51},        {4, "ALPHA", 52},
    {5, "BETA", 53},      {6, "GAMMA", 54},     {7, "DELTA", 55},           {8, "EPSILON", 56},
    {9, "ZETA", 57},      {10, "ETA", 58},      {11, "IOTA", 59},           {12, "KAPPA", 60},
    {13, "LAMBDA", 61},   {14, "MU", 62},       {15, "NU", 63},             {16, "XI", 64},
    {17, "OMICRON", 65},  {18, "RHO", 66},      {19, "SIGMA", 67},          {20, "TAU", 68},
    {21, "UPSILON", 69},  {22, "PHI", 70},      {23, "CHI", 71},            {24, "PSI", 72},
    {25, "OMEGA", 73},    {26, "BLANK", 0},     {27, "DEGREES", 0},         {28, "ELLIPSIS", 75},
    {29, "RAISEDELLIPSIS", 75}, {30, "CAPDELTA", 80}};

// The order in which names are tried: a name matches as a prefix, and the first match wins.
constexpr int ParseOrder[30] = {1,  2,  28, 29, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 30};

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Length of name when text starts with it, ignoring case; 0 otherwise.
int PrefixLength(const char* text, const char* name)
{
    int i = 0;
    for (; name[i] != '\0'; ++i) {
        if (text[i] == '\0' || Upper(text[i]) != name[i])
            return 0;
    }
    return i;
}

} // namespace

bool IsSymbolCode(int code)
{
    return code >= 1 && code <= 30;
}

CString SymbolName(int code)
{
    return IsSymbolCode(code) ? CString(Symbols[code - 1].name) : CString("?");
}

bool ParseSymbolName(const char* text, MVariableEntry& entry, int& length)
{
    if (!text)
        return false;
    for (int code : ParseOrder) {
        int n = PrefixLength(text, Symbols[code - 1].name);
        if (n > 0) {
            entry.SetCode(uint8_t(code));
            entry.SetExponent(1);
            length = n;
            return true;
        }
    }
    return false;
}

QString SymbolDisplayString(int code)
{
    if (code == SymbolBlank)
        return QStringLiteral("__");
    if (code == SymbolDegrees)
        return QString::fromUtf8("\xC2\xB0");
    if (IsSymbolCode(code))
        return SymbolGlyph(Symbols[code - 1].glyph);
    return QString(QChar(uint8_t(code)));
}

// MTerm: the text form of a term (writer and reader) and its typesetting.
#include "MTerm.h"

#include "MExpression.h"
#include "MathFonts.h"
#include "TextHelpers.h"
#include "TextDrawing.h"
#include "VariableCodes.h"

#include "CString.h"

#include <QtCore/QByteArray>
#include <QtGui/QFont>

#include <cmath>
#include <cstring>

namespace {

// A variable part that starts with letters spelling a symbol name ('mu' for m times u) would be
// read back as that symbol: a separator after the first letter keeps the letters apart.
void SeparateSymbolLikeStart(CString& variables, const MVariableList& list)
{
    if (variables.IsEmpty() || list.GetCount() == 0 || list.GetEntry(0).IsSymbol())
        return;
    MVariableEntry probe;
    int length = 0;
    if (!ParseSymbolName(variables.GetString(), probe, length))
        return;
    if (length < variables.GetLength() && IsLetter(variables.GetAt(length)))
        return;
    variables.Insert(1, '*');
}

// A subscript is a math-object holder of the parsed expression or of the quoted text; a subscript
// that is no valid expression fails the term.
bool AttachExpressionSubscript(MVariableEntry& entry, const CString& text)
{
    return entry.SetExpressionSubscript(text);
}

bool AttachTextSubscript(MVariableEntry& entry, const CString& text)
{
    entry.SetTextSubscript(text);
    return true;
}

} // namespace

// ---------------------------------------------------------------- writer

void MTerm::ToText(CString& out) const
{
    CString variables = m_variables.ToText();
    SeparateSymbolLikeStart(variables, m_variables);
    const bool real = m_coefficient.IsReal();
    // A list that writes nothing (only zero exponents) leaves the coefficient to stand alone.
    if (real && m_coefficient.EqualsInteger(1))
        out = variables.IsEmpty() ? CString("1") : CString();
    else if (real && m_coefficient.EqualsInteger(-1))
        out = variables.IsEmpty() ? CString("-1") : CString("-");
    else
        out = m_coefficient.ToText();
    out += variables;
}

CString MTerm::ToText() const
{
    CString out;
    ToText(out);
    return out;
}

// ---------------------------------------------------------------- reader

bool MTerm::ParseText(const char* text)
{
    const CString source(text);
    const int n = source.GetLength();
    m_state = TermStateDirty;
    m_layoutValid = 0;
    if (n == 0)
        return false;

    int p = 0;
    const bool negative = source.GetAt(0) == '-';
    if (negative)
        ++p;

    QByteArray digits;
    bool anyDigit = false;
    while (p < n && IsDigit(source.GetAt(p))) {
        digits += source.GetAt(p++);
        anyDigit = true;
    }
    if (p < n && source.GetAt(p) == '.') {
        digits += source.GetAt(p++);
        while (p < n && IsDigit(source.GetAt(p))) {
            digits += source.GetAt(p++);
            anyDigit = true;
        }
        // A point without any digit is no number.
        if (!anyDigit)
            return false;
    }
    MNumber coefficient;
    if (anyDigit) {
        // Hundreds of digits overflow to infinity, which no number can hold; an underflow is 0.
        const double value = digits.toDouble();
        if (!std::isfinite(value))
            return false;
        coefficient = MNumber(value);
    }
    coefficient.Reduce();
    if (negative)
        coefficient.Negate();

    m_coefficient = coefficient;
    m_variables.Clear();
    m_variables.Reserve(n - p);
    if (p == n)
        return true;

    // A symbol name is recognised at the start of the variable part only, and only when no letter
    // follows it ('pix' is p, i, x). Letters may follow the symbol's subscript ('PI2x').
    MVariableEntry symbol;
    int length = 0;
    if (ParseSymbolName(source.GetString() + p, symbol, length)
        && (p + length == n || !IsLetter(source.GetAt(p + length)))) {
        int last = p + length - 1;
        if (ParseSubscript(source, last, symbol)) {
            m_variables.Append(symbol);
            p = last + 1;
        }
    }

    while (p < n) {
        const char c = source.GetAt(p);
        if (!IsLetter(c))
            return false;
        MVariableEntry entry(uint8_t(c), 1);
        int last = p;
        if (!ParseSubscript(source, last, entry))
            return false;
        m_variables.Append(entry);
        p = last + 1;
    }
    return true;
}

bool MTerm::ParseSubscript(const CString& text, int& position, MVariableEntry& entry)
{
    entry.SetSubscript(nullptr);
    const int n = text.GetLength();
    const int next = position + 1;
    if (next >= n || IsLetter(text.GetAt(next)))
        return true;

    const char c = text.GetAt(next);
    if (IsDigit(c)) {
        int end = next;
        while (end + 1 < n && IsDigit(text.GetAt(end + 1)))
            ++end;
        if (!AttachExpressionSubscript(entry, text.Mid(next, end - next + 1)))
            return false;
        position = end;
        return true;
    }
    if (c != '_' || next + 1 >= n)
        return true;

    const char marker = text.GetAt(next + 1);
    if (marker == '[') {
        if (next + 2 >= n)
            return false;
        const int close = FindMatchingBracket(text.GetString() + next + 1);
        // An empty pair of brackets names no subscript.
        if (close <= 1)
            return false;
        if (!AttachExpressionSubscript(entry, text.Mid(next + 2, close - 1)))
            return false;
        position = next + 1 + close;
        return true;
    }
    if (marker == '"') {
        const int close = text.FindChar('"', next + 2);
        if (close < 0)
            return false;
        if (!AttachTextSubscript(entry, text.Mid(next + 2, close - next - 2)))
            return false;
        position = close;
        return true;
    }
    if (!AttachExpressionSubscript(entry, text.Mid(next + 1)))
        return false;
    position = n - 1;
    return true;
}

// ---------------------------------------------------------------- typesetting

MPrintExtent MTerm::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    if (flags.measureOnly && m_layoutValid)
        return m_cachedExtent;

    MPrintExtent total;
    const bool hasVariables = m_variables.GetCount() > 0;
    const bool real = m_coefficient.IsReal();
    if (real && m_coefficient.EqualsInteger(-1)) {
        if (!hasVariables)
            total = m_coefficient.PrintWithFont(painter, pen, font, flags);
        else if (!flags.omitSign)
            total = DrawText(painter, SymbolFont(font, false), SymbolGlyph(12), pen, flags.measureOnly);
    } else if (real && m_coefficient.EqualsInteger(1) && !flags.omitUnit) {
        if (!hasVariables)
            total = m_coefficient.PrintWithFont(painter, pen, font, flags.Plain().WithoutSign(flags.omitSign));
    } else {
        total = m_coefficient.PrintWithFont(painter, pen, font, flags);
    }

    // When measuring, the variables are measured from where the coefficient would end.
    MPenPosition measurePen(pen->x + total.Width(), pen->y);
    total.Append(m_variables.Typeset(painter, flags.measureOnly ? &measurePen : pen, font, flags.Plain()));

    if (!m_layoutValid)
        SetCachedExtent(total);
    return m_cachedExtent;
}

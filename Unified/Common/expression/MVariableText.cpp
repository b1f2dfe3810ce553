// MVariableList and MVariableEntry: the text form of variables and the typesetting of a variable product.
#include "MVariableList.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"
#include "VariableCodes.h"

#include "CString.h"

#include <QtGui/QFont>

#include <algorithm>

namespace {

// Exponents above this are written as a power instead of repeating the variable, which would make
// the text (and the list read back from it) as long as the exponent is large.
constexpr int32_t MaxRepeatedExponent = 100;

void AppendSeparator(CString& out)
{
    if (!out.IsEmpty() && out.GetAt(out.GetLength() - 1) != '*')
        out += '*';
}

CString VariableName(const MVariableEntry& entry)
{
    if (entry.IsSymbol())
        return SymbolName(entry.GetCode());
    return CString(char(entry.GetCode()));
}

// '_n' takes the rest of a term's text as the subscript, so nothing may follow it directly.
bool TakesRestOfText(const CString& subscript)
{
    return subscript.GetLength() >= 2 && subscript.GetAt(0) == '_' && subscript.GetAt(1) != '['
        && subscript.GetAt(1) != '"';
}

} // namespace

// x1 for an integer, x_n for a plain expression text, x_"a" for a text, else "_" and the markup text
// (x_[ n + 1 ]).
CString MVariableEntry::SubscriptText() const
{
    if (!m_subscript)
        return CString();
    if (const MExpression* expression = m_subscript->GetExpression()) {
        int value = 0;
        if (expression->GetIntegerConstant(value) && value >= 0) {
            CString digits;
            digits.Format("%i", value);
            return digits;
        }
        const CString text = expression->ToText();
        if (text.FindOneOf(" +-/^*()[]") < 0)
            return "_" + text;
    } else if (const CString* text = m_subscript->GetText()) {
        if (text->FindOneOf("\"'") < 0)
            return "_\"" + *text + "\"";
    }
    if (m_subscript->GetType() == MathObjectText)
        return "_\"" + m_subscript->ToPlainText() + "\"";
    if (m_subscript->HasMarkupText())
        return "_" + m_subscript->ToMarkupText();
    return CString();
}

CString MVariableList::ToText() const
{
    CString out;
    for (int32_t i = 0; i < m_count; ++i) {
        const MVariableEntry& entry = m_entries[i];
        const int32_t exponent = entry.GetExponent();
        if (exponent == 0)
            continue;
        bool later = false;
        for (int32_t j = i + 1; j < m_count && !later; ++j)
            later = m_entries[j].GetExponent() != 0;
        const CString name = VariableName(entry);
        const CString subscript = entry.SubscriptText();

        // Negative and very large exponents are written as a power of the variable: '(x)^-2'.
        if (exponent < 0 || exponent > MaxRepeatedExponent) {
            AppendSeparator(out);
            CString power;
            power.Format(")^%d", int(exponent));
            out += "(" + name + subscript + power;
            if (later)
                out += '*';
            continue;
        }

        const bool restForm = TakesRestOfText(subscript);
        for (int32_t r = 0; r < exponent; ++r) {
            const bool lastRepetition = r == exponent - 1;
            if (entry.IsSymbol())
                AppendSeparator(out);
            out += name;
            out += subscript;
            // The separator after a symbol or a subscript comes after the subscript, so that the
            // subscript stays with its variable ('PI1*x').
            const bool separate = (lastRepetition && later && (entry.IsSymbol() || !subscript.IsEmpty()))
                || (restForm && !lastRepetition);
            if (separate)
                out += '*';
        }
    }
    return out;
}

MPrintExtent MVariableList::Typeset(QPainter* painter, MPenPosition* pen, const QFont& font,
                                    MPrintFlags flags) const
{
    MPrintExtent total;
    if (m_count == 0)
        return total;

    const QFont letterFont = ItalicFont(font);
    const QFont symbolFont = SymbolFont(font, false);
    const QFont italicSymbolFont = SymbolFont(font, true);
    const QFont exponentFont = ScriptFont(symbolFont);
    const int w = SpaceWidth(painter, exponentFont);
    const int g = w / 3;
    const int raise = ScriptRaise(painter, font);
    const int italicSpace = SpaceWidth(painter, letterFont);

    MPenPosition origin(0, 0);
    const MPrintExtent reference = DrawText(painter, symbolFont, QStringLiteral("+"), &origin, 1);

    for (int32_t i = 0; i < m_count; ++i) {
        const MVariableEntry& entry = m_entries[i];
        const int code = entry.GetCode();

        if (i == 0) {
            const int lead = ItalicLeadingSpace(italicSpace, code);
            total.width += lead;
            if (!flags.measureOnly)
                pen->x += lead;
        }

        MPrintExtent glyph;
        if (code == SymbolRaisedEllipsis) {
            glyph = DrawText(painter, symbolFont, SymbolDisplayString(code), pen, 1);
            if (!flags.measureOnly) {
                MPenPosition lifted(pen->x, pen->y + glyph.Ascent() * 21 / 100);
                DrawText(painter, symbolFont, SymbolDisplayString(code), &lifted, 0);
                pen->x += glyph.Width();
            }
        } else if (IsSymbolCode(code)) {
            const bool italic = code == SymbolTheta || code == SymbolPhi;
            glyph = DrawText(painter, italic ? italicSymbolFont : symbolFont, SymbolDisplayString(code), pen,
                             flags.measureOnly);
        } else {
            glyph = DrawText(painter, letterFont, QString(QChar(char16_t(static_cast<unsigned char>(code)))),
                             pen, flags.measureOnly);
        }
        glyph.SetHeight(reference.Height());
        glyph.SetDepth(reference.Depth());
        total.Append(glyph);

        const int32_t exponent = entry.GetExponent();
        if (i == m_count - 1 || exponent != 1) {
            const int trail = ItalicTrailingSpace(italicSpace, code);
            total.width += trail;
            if (!flags.measureOnly)
                pen->x += trail;
        }

        // The subscript hangs from w above the baseline, in 7/12 of the font size; only its depth
        // enters the total here, its width joins the exponent block below.
        int subscriptWidth = 0;
        if (MMathObject* subscript = entry.GetSubscriptObject()) {
            subscript->SetFontSize(SubscriptPixelSize(font));
            const MPrintExtent r = MeasurePrintable(subscript, nullptr);
            const MPenPosition base = pen ? *pen : MPenPosition(0, 0);
            MPenPosition at = flags.measureOnly ? MPenPosition(base.x + total.Width(), base.y) : base;
            at.y += w - r.Ascent();
            if (!flags.measureOnly && painter)
                subscript->print(painter, &at, 0);
            total.Append(MPrintExtent(0, 0, r.Height() - w));
            subscriptWidth = r.Width();
        }

        if (exponent != 1) {
            CString digits;
            digits.Format("%d", int(exponent));
            total.width += g;
            if (!flags.measureOnly)
                pen->x += g;
            MPenPosition raised(pen->x, pen->y + raise);
            const MPrintExtent text =
                DrawText(painter, exponentFont, digits.ToQString(), &raised, flags.measureOnly);
            const int block = std::max(subscriptWidth, g + text.Width());
            total.width += block;
            if (!flags.measureOnly)
                pen->x += block;
            // The exponent's own height does not enter the total.
        } else if (entry.HasSubscript()) {
            total.width += subscriptWidth;
            if (!flags.measureOnly)
                pen->x += subscriptWidth;
        }
    }
    return total;
}

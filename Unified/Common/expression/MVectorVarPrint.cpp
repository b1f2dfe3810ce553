// MVectorVar: typesetting a vector letter or name, bold or under an arrow, with its subscript.
#include "MVectorVar.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"
#include "VariableCodes.h"

#include "MPreferences.h"

#include <QtCore/QRect>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <algorithm>

namespace {

// Lays out a vector from left to right: leading space, letter or name, arrow, trailing space,
// subscript. Measuring and drawing share the one path in PrintInFont, so that both give the same
// extent; drawing moves the caller's pen, measuring a scratch copy. The arrow goes to g_arrowHook,
// shared by all vectors, or to DrawPlainArrow while that is null.
MVectorArrowHook g_arrowHook = nullptr;

// A shaft and a filled head at most 60 units long (a third of a short shaft), two thirds as wide.
void DrawPlainArrow(QPainter* painter, int x, int y, int length)
{
    // A length of 120 gives a head of 40, a pen width of 10 and a tip reaching 13 to each side.
    // The lower bound of 1 keeps a head on lengths under 3.
    const int head = std::max(1, std::min(length / 3, 60));
    painter->save();
    QPen pen = painter->pen();
    pen.setWidth(std::max(1, head / 4));
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    // The shaft ends half a head before the point, so its blunt end is covered by the filled
    // triangle.
    painter->drawLine(QPoint(x, y), QPoint(x + length - head / 2, y));
    QPainterPath tip;
    tip.moveTo(x + length, y);
    tip.lineTo(x + length - head, y + head / 3);
    tip.lineTo(x + length - head, y - head / 3);
    tip.closeSubpath();
    painter->fillPath(tip, pen.color());
    painter->restore();
}

// The tight box of the text in its font (y down from the baseline): one character its own box; several
// the horizontal extent of the string with the top and bottom over its characters.
QRect TightTextBounds(const QFontMetrics& metrics, const QString& text)
{
    if (text.size() <= 1)
        return metrics.boundingRect(text.isEmpty() ? QChar(' ') : text.at(0));
    const QRect whole = metrics.boundingRect(text);
    // Both start at the baseline, so the box always touches it. Tops of -7 and -10 give -10.
    int top = 0;
    int bottom = 0;
    for (const QChar c : text) {
        const QRect r = metrics.boundingRect(c);
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    return QRect(QPoint(whole.left(), top), QPoint(whole.right(), bottom));
}

// Extra space before the letter when not in the italic style: j reaches back under its neighbour.
int UprightLeadingSpace(int b, int code)
{
    return code == 'j' ? b / 5 : 0;
}

int UprightTrailingSpace(int b, int code)
{
    // With b = 60, f gets 24 units, k gets 6 and most letters none.
    if (code == 'f')
        return 2 * b / 5;
    if (code == 'k' || code == 'K' || code == 'R' || code == SymbolMu)
        return b / 10;
    return 0;
}

void Advance(MPenPosition* pen, int dx, int measureOnly)
{
    if (!measureOnly && pen)
        pen->x += dx;
}

} // namespace

void SetVectorArrowHook(MVectorArrowHook hook)
{
    // Passing null brings the plain arrow back for later drawing.
    g_arrowHook = hook;
}

MPrintExtent MVectorVar::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    return PrintInFont(painter, pen, *DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

MPrintExtent MVectorVar::PrintInFont(QPainter* painter, MPenPosition* pen, const QFont& font, MPrintFlags flags)
{
    // Without a painter and a pen there is nothing to draw on or to advance.
    if (!painter || !pen)
        flags.measureOnly = true;
    const int preference = MPreferences::Current()->m_vectorStyle;
    const bool named = !m_name.IsEmpty();
    // A name takes the arrow style whatever the preference says. The preference is kept apart
    // because the side spaces are chosen by it.
    const int style = named ? 1 : preference;
    const int code = m_variable.GetCode();

    const QFont symbol = SymbolFont(font, false);
    QFont symbolLetter = symbol;
    QFont letter = font;
    if (style == 1) {
        letter = ItalicFont(font);
    } else {
        letter.setBold(true);
        symbolLetter.setBold(true);
    }

    const int b = SpaceWidth(painter, letter);
    const int lead = preference == 1 ? ItalicLeadingSpace(b, code) : UprightLeadingSpace(b, code);
    MPrintExtent extent(lead, 0, 0);
    Advance(pen, lead, flags.measureOnly);
    // Measuring follows the text from where the pen would be.
    MPenPosition scratch = pen ? *pen : MPenPosition(0, 0);
    if (flags.measureOnly)
        scratch.x += lead;
    // The letter is placed through this pointer, so measuring leaves the caller's pen alone and
    // never follows a null one.
    MPenPosition* at = flags.measureOnly ? &scratch : pen;
    // Saved before the text moves the pen, because the arrow starts from here.
    const int textLeft = at->x;

    QString text;
    QFont textFont = letter;
    if (named) {
        text = m_name.ToQString();
    } else {
        text = SymbolDisplayString(code);
        if (IsSymbolCode(code)) {
            const bool italicSymbol = style == 1 && (code == SymbolTheta || code == SymbolPhi);
            textFont = italicSymbol ? SymbolFont(font, true) : symbolLetter;
        }
    }

    MPrintExtent glyph;
    if (!named && code == SymbolRaisedEllipsis) {
        const QString ellipsis = SymbolGlyph(75);
        // Measured first even when drawing, because the lift depends on the ascent: 200 units
        // raise the dots by 42. The lifted pen is a copy, so the real one is advanced by hand.
        glyph = DrawText(painter, symbolLetter, ellipsis, at, 1);
        if (!flags.measureOnly) {
            MPenPosition lifted(at->x, at->y + glyph.Ascent() * 21 / 100);
            DrawText(painter, symbolLetter, ellipsis, &lifted, 0);
            at->x += glyph.Width();
        }
    } else {
        glyph = DrawText(painter, textFont, text, at, flags.measureOnly);
    }
    MPenPosition origin(0, 0);
    const MPrintExtent plus = DrawText(painter, symbol, QStringLiteral("+"), &origin, 1);
    // The height and depth of "+" replace the glyph's own, so the line height does not vary with
    // the letter.
    glyph.SetHeight(plus.Height());
    glyph.SetDepth(plus.Depth());
    extent.Append(glyph);

    int arrowWidth = 0;
    if (style == 1) {
        QRect box;
        if (painter) {
            // The painter's own metrics are wanted for textFont, so its font is swapped for the
            // call and then put back.
            const QFont previous = painter->font();
            painter->setFont(textFont);
            box = TightTextBounds(painter->fontMetrics(), text);
            painter->setFont(previous);
        } else {
            box = TightTextBounds(QFontMetrics(textFont), text);
        }
        // Counted from before the leading space: lead 6, right edge 50 and b = 24 give 6 + 50 + 14
        // = 70.
        arrowWidth = lead + box.right() + 7 * b / 12;
        if (!flags.measureOnly && painter) {
            const int x = textLeft + box.left();
            // The box runs y down and the page y up, so subtracting the top raises the arrow: a
            // top of -90 with b = 24 puts it 114 above the baseline.
            const int y = pen->y - box.top() + b;
            const int length = box.width() + 7 * b / 12;
            if (g_arrowHook)
                g_arrowHook(painter, x, y, length);
            else
                DrawPlainArrow(painter, x, y, length);
        }
    }

    const int trail = preference == 1 ? ItalicTrailingSpace(b, code) : UprightTrailingSpace(b, code);
    Advance(pen, trail, flags.measureOnly);
    if (flags.measureOnly)
        scratch.x += trail;
    extent.Enlarge(trail, 0, 0);

    if (MMathObject* subscript = m_variable.GetSubscriptObject()) {
        // The size must be set before measuring, as the extent depends on it.
        subscript->SetFontSize(SubscriptPixelSize(font));
        const int u = SpaceWidth(painter, ScriptFont(symbol));
        const MPrintExtent r = MeasurePrintable(subscript, painter);
        if (!flags.measureOnly) {
            // The subscript's top sits u above the baseline. With u = 30, ascent 80 and height
            // 100, its baseline drops by 50 and it reaches 70 below the line.
            MPenPosition low(pen->x, pen->y + u - r.Ascent());
            subscript->print(painter, &low, 0);
            pen->x += r.Width();
        }
        extent.Append(MPrintExtent(r.Width(), 0, r.Height() - u));
    }

    // An arrow longer than the text widens the result, so that what follows clears it. The pen
    // moves first, while the old width still gives the difference.
    if (style == 1 && extent.Width() < arrowWidth) {
        Advance(pen, arrowWidth - extent.Width(), flags.measureOnly);
        extent.SetWidth(arrowWidth);
    }
    return extent;
}

// MExpression: typesetting of the greatest integer, factorials, permutations and combinations.
#include "MExpression.h"

#include "MPreferences.h"
#include "MathFonts.h"
#include "PaintHelpers.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <algorithm>

namespace {

// PrintGreatestInteger compares these values with the preference m_greatIntStyle. It tests only
// for 1 and 2, so any other stored value, not just 3, ends in the floor drawing.
enum GreatIntStyle { GreatIntBracket = 1, GreatIntHollowBracket = 2, GreatIntFloor = 3 };
// PrintChoose tests only for 1, so any other preference value gives the subscript layout.
enum CombinatoricsStyle { CombinatoricsSubscript = 0, CombinatoricsFunction = 1 };

// Two overlapping brackets: the second starts three fifths of a bracket back.
MPrintExtent HollowBracket(QPainter* painter, MPenPosition* pen, const QFont& font, const QString& text,
                           const MPrintExtent& target, int measureOnly)
{
    // The width of this first bracket sets the step back, so it has to be drawn or measured before
    // the space is added. A bracket 50 wide gives (-3 * 50) / 5 = -30, and the second one starts
    // 20 units after the first.
    MPrintExtent result = DrawStretchedText(painter, font, text, pen, target, 1, measureOnly, 0, 0.0);
    AddHorizontalSpace(result, pen, (-3 * result.Width()) / 5, measureOnly);
    result.Append(DrawStretchedText(painter, font, text, pen, target, 1, measureOnly, 0, 0.0));
    return result;
}

} // namespace

// Measures the argument first, because the opening bracket is drawn before the argument and must
// already know its height. Another node type or a missing child yields an empty extent. The font
// is dereferenced with no default, so the caller has to supply one.
MPrintExtent MExpression::PrintGreatestInteger(QPainter* painter, MPenPosition* pen, const QFont* font,
                                               MPrintFlags flags)
{
    MExpression* argument = m_children.At(0);
    if (m_type != NodeGreatestInteger || !argument)
        return MPrintExtent();
    const MPrintExtent ex = argument->PrintWithFont(painter, pen, font, MPrintFlags::Measure());
    // The brackets reach k above and below the argument.
    const int k = (2 * SpaceWidth(painter, *font)) / 3;
    MPrintExtent target(ex);
    // The width stays as it is. A space width of 30 gives k = 20: the height grows by 40, of which
    // 20 is depth, which leaves 20 for the ascent.
    target.Enlarge(0, 2 * k, k);

    const int style = MPreferences::Current()->m_greatIntStyle;
    if (style == GreatIntBracket || style == GreatIntHollowBracket) {
        const QString open = QStringLiteral("[");
        const QString close = QStringLiteral("]");
        MPrintExtent result = style == GreatIntBracket
            ? DrawStretchedText(painter, *font, open, pen, target, 1, flags.measureOnly, 15, 0.0)
            : HollowBracket(painter, pen, *font, open, target, flags.measureOnly);
        result.Append(argument->PrintWithFont(painter, pen, font, flags.Plain()));
        result.Append(style == GreatIntBracket
                          ? DrawStretchedText(painter, *font, close, pen, target, 1, flags.measureOnly, 15, 0.0)
                          : HollowBracket(painter, pen, *font, close, target, flags.measureOnly));
        return result;
    }

    // Floor: two L-shaped strokes.
    const int pad = ScaledToFont(20, *font);
    const int over = ScaledToFont(10, *font);
    const int pw = ScaledToFont(12, *font);
    const int foot = ScaledToFont(50, *font);
    MPrintExtent result(target);
    // Each side takes pad, stroke, foot and pad again. With the unscaled values that is 20 + 12 +
    // 50 + 20 = 102, so 204 for both sides.
    result.Enlarge(2 * (foot + pw + pad + pad), 2 * over, over);
    if (flags.measureOnly)
        return result;

    const int x0 = pen->x;
    // In these coordinates y grows upward: the ascent is added to the baseline and the depth
    // subtracted.
    const double top = double(pen->y) + target.Ascent() + over;
    const double bottom = double(pen->y) - target.Depth() - over;
    const QPen previous = painter->pen();
    // The stroke pen stays set while the argument is drawn, so it takes over the previous colour;
    // otherwise the argument's text would change colour as well.
    QPen stroke(previous.color());
    stroke.setWidth(pw);
    // A square cap lengthens the foot by half a stroke. That is the pw / 2 counted between the
    // corner and the argument besides the foot and the pad.
    stroke.setCapStyle(Qt::SquareCap);
    stroke.setJoinStyle(Qt::MiterJoin);
    painter->setPen(stroke);

    // x is the centre line of the vertical stroke. With x0 = 0 and the unscaled sizes it is 20 + 6
    // = 26, and the argument starts at 26 + 6 + 50 + 20 = 102. An argument 100 wide ends at 202,
    // the right stroke is centred at 278, and its outer edge plus pad gives 304, which is 100 +
    // 204.
    double x = double(x0) + pad + pw / 2;
    painter->drawPolyline(QPolygonF({QPointF(x, top), QPointF(x, bottom), QPointF(x + foot, bottom)}));
    MPenPosition argumentPen(int(x) + pw / 2 + foot + pad, pen->y);
    argument->PrintWithFont(painter, &argumentPen, font, MPrintFlags::Draw());
    // Depends on the argument having been drawn, since that moved argumentPen to the argument's
    // right end.
    x = double(argumentPen.x) + pw / 2 + foot + pad;
    painter->drawPolyline(QPolygonF({QPointF(x, top), QPointF(x, bottom), QPointF(x - foot, bottom)}));
    painter->setPen(previous);
    // Advance by the measured width: with an odd stroke width the halves above would fall 2 units short.
    pen->x = x0 + result.Width();
    return result;
}

// One pass serves both measuring and drawing. The argument is bracketed by the same test as the
// base of a power, and the sign is set in a font scaled by 11 / 10.
MPrintExtent MExpression::PrintFactorial(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    MExpression* argument = m_children.At(0);
    if (m_type != NodeFactorial || !argument)
        return MPrintExtent();
    MPrintExtent result = argument->PrintWithFont(painter, pen, font,
                                                  flags.Plain().Parenthesized(argument->NeedsParenthesesAsBase()));
    result.Append(DrawText(painter, ScaledFont(*font, 11, 10), QStringLiteral("!"), pen, flags.measureOnly));
    return result;
}

MPrintExtent MExpression::PrintPermutations(QPainter* painter, MPenPosition* pen, const QFont* font,
                                            MPrintFlags flags)
{
    if (m_type != NodePermutations)
        return MPrintExtent();
    return PrintChoose(QStringLiteral("P"), painter, pen, font, flags);
}

// The letter is more than a label: PrintChoose compares it with "C" to decide whether a gap goes
// before the lowered r.
MPrintExtent MExpression::PrintCombinations(QPainter* painter, MPenPosition* pen, const QFont* font,
                                            MPrintFlags flags)
{
    if (m_type != NodeCombinations)
        return MPrintExtent();
    return PrintChoose(QStringLiteral("C"), painter, pen, font, flags);
}

// Subscript style: a lowered n, the italic letter, a lowered r. Function style: P(n, r).
MPrintExtent MExpression::PrintChoose(const QString& letter, QPainter* painter, MPenPosition* pen,
                                      const QFont* font, MPrintFlags flags)
{
    if (m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    if (!font)
        font = DefaultMathFont();
    if (!painter)
        flags.measureOnly = true;
    MPenPosition scratch(0, 0);
    // Without a pen the layout starts at (0, 0) and the advance is dropped with the scratch
    // position.
    if (!pen)
        pen = &scratch;
    MExpression& n = *m_children.At(0);
    MExpression& r = *m_children.At(1);
    const QFont italic = ItalicFont(*font);

    if (MPreferences::Current()->m_combinatoricsStyle == CombinatoricsFunction) {
        // Both parentheses get this joint extent of n and r, so they match each other even if one
        // argument is taller. It must be known before the left one is drawn.
        const MPrintExtent inner = n.PrintWithFont(painter, pen, font, MPrintFlags::Measure())
                                       .Concatenated(r.PrintWithFont(painter, pen, font, MPrintFlags::Measure()));
        MPrintExtent result = DrawText(painter, italic, letter, pen, flags.measureOnly);
        result.Append(DrawParenthesis(painter, pen, *font, inner, 1, flags.measureOnly));
        result.Append(n.PrintWithFont(painter, pen, font, flags.Plain()));
        result.Append(DrawText(painter, *font, QStringLiteral(", "), pen, flags.measureOnly));
        result.Append(r.PrintWithFont(painter, pen, font, flags.Plain()));
        result.Append(DrawParenthesis(painter, pen, *font, inner, 0, flags.measureOnly));
        return result;
    }

    const QFont script = ScriptFont(*font);
    const MPrintExtent el = DrawText(painter, italic, letter, pen, 1);
    const MPrintExtent en = n.PrintWithFont(painter, pen, &script, MPrintFlags::Measure());
    const MPrintExtent er = r.PrintWithFont(painter, pen, &script, MPrintFlags::Measure());
    const int g1 = el.Depth() / 4;
    const int g2 = letter == QLatin1String("C") ? el.Depth() / 4 : 0;
    // The tops of n and r both lie drop above the baseline, so the taller one sets the depth. A
    // letter depth of 40 gives drop = 60; scripts 70 and 100 high then reach 100 - 60 = 40 below
    // the baseline.
    const int drop = (3 * el.Depth()) / 2;
    const int width = en.Width() + g1 + el.Width() + g2 + er.Width();
    const int depth = std::max(en.Height(), er.Height()) - drop;
    const MPrintExtent result(width, el.Ascent() + depth, depth);
    if (flags.measureOnly)
        return result;

    const int x0 = pen->x;
    // Subtracting the script's own ascent puts its top on the common line, so n and r may have
    // different baselines.
    MPenPosition nPen(x0, pen->y + drop - en.Ascent());
    n.PrintWithFont(painter, &nPen, &script, MPrintFlags::Draw());
    MPenPosition letterPen(nPen.x + g1, pen->y);
    DrawText(painter, italic, letter, &letterPen, 0);
    MPenPosition rPen(letterPen.x + g2, pen->y + drop - er.Ascent());
    r.PrintWithFont(painter, &rPen, &script, MPrintFlags::Draw());
    // The local pens did the drawing, so the caller's pen is advanced here, by the measured width.
    pen->x = x0 + width;
    return result;
}

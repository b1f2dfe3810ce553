// MExpression: typesetting of limits, compositions and derivatives in prime and d/dx notation.
#include "MExpression.h"

#include "MathFonts.h"
#include "PaintHelpers.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

namespace {

// Indices for SymbolGlyph. The signs mark one-sided limits and are drawn in a scaled symbol font,
// the arrow in the half-size one.
constexpr int CalculusPlusGlyph = 11;
constexpr int CalculusMinusGlyph = 12;
constexpr int ArrowGlyph = 77;

// Nodes written side by side with no sign between them (d and y in dy, d^n and y in d^n y).
struct Row
{
    // Borrowed pointers: the row deletes nothing, the nodes must outlive it, and none may be null
    // because Print dereferences each.
    std::vector<MExpression*> parts;

    // Each part starts where the previous one left the pen, so the order in the vector is the
    // order on the page. PrintLeibniz runs the same row twice, first to measure and then to draw.
    MPrintExtent Print(QPainter* painter, MPenPosition* pen, const QFont* font, int measureOnly) const
    {
        MPrintExtent extent;
        for (MExpression* part : parts)
            extent.Append(part->PrintWithFont(painter, pen, font, MPrintFlags::Measure(measureOnly)));
        return extent;
    }
};

MExpression Letter(uint8_t code, int exponent)
{
    return MExpression(MTerm(MVariableEntry(code, exponent)));
}

// The only variable entry of a leaf, with its subscript; false when the leaf has another shape.
bool OnlyEntry(const MExpression& leaf, MVariableEntry& entry)
{
    // Checks the number of entries but not the coefficient, so 2y would pass as well; both callers
    // ask IsSingleVariable first. On failure the entry is left as it was.
    if (leaf.GetNodeType() != NodeTerm || leaf.GetTerm().GetVariables().GetCount() != 1)
        return false;
    entry = leaf.GetTerm().GetVariables().GetEntry(0);
    return true;
}

// Builds one leaf with coefficient 1 from two entries, so that d and y are typeset as a single
// term instead of two separate nodes.
MExpression JoinedTerm(const MVariableEntry& first, const MVariableEntry& second)
{
    MVariableList variables;
    variables.Append(first);
    variables.Append(second);
    MTerm term(1);
    term.SetVariables(variables);
    return MExpression(term);
}

} // namespace

bool MExpression::ContainsSoleVariableOf(const MExpression& other) const
{
    // SoleVariable returns 0 when there is no single letter to look for. The answer is then false,
    // without searching for a letter 0.
    const char letter = other.SoleVariable();
    return letter != 0 && HasVariable(letter);
}

// lim over a line "x -> a" (with a small sign for a one-sided limit), then the function.
MPrintExtent MExpression::PrintLimit(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    // A malformed limit prints a visible message, whereas the derivative printers below return an
    // empty extent for missing children.
    if (m_type != NodeLimit || m_children.GetCount() < 3 || !m_children.At(0) || !m_children.At(1)
        || !m_children.At(2))
        return DrawText(painter, *font, QStringLiteral("Invalid Limit"), pen, flags.measureOnly);
    MExpression& variable = *m_children.At(0);
    MExpression& approach = *m_children.At(1);
    MExpression& function = *m_children.At(2);

    const QFont limFont = CopyFont(*font);
    const QFont small = ThreeFifthsFont(*font);
    const QFont arrowFont = HalfSymbolFont(*font);
    const QFont markFont = ScaledFont(SymbolFont(small, false), 9, 12);
    // Without brackets, lim x + 1 could be read as the limit of x alone, plus 1. An inline
    // quotient is bracketed for the same reason; a stacked one is held together by its bar.
    const int brackets = function.m_type == NodeSum
        || (function.m_type == NodeQuotient && function.m_fractionStyle == FractionInline);
    // Stays empty for a two-sided limit, and then neither takes up width nor gets drawn.
    QString mark;
    if (IsLimitFromLeft())
        mark = SymbolGlyph(CalculusMinusGlyph);
    else if (IsLimitFromRight())
        mark = SymbolGlyph(CalculusPlusGlyph);

    // All pieces are measured before any is drawn, because the centring needs every width. The
    // caller's pen is passed along and read only afterwards, so measuring must not move it.
    const MPrintExtent el = DrawText(painter, limFont, QStringLiteral("lim"), pen, 1);
    const MPrintExtent ev = variable.PrintWithFont(painter, pen, &small, MPrintFlags::Measure());
    const MPrintExtent er = DrawText(painter, arrowFont, SymbolGlyph(ArrowGlyph), pen, 1);
    const MPrintExtent ea = approach.PrintWithFont(painter, pen, &small, MPrintFlags::Measure());
    const MPrintExtent ef = function.PrintWithFont(painter, pen, font, MPrintFlags::Measure().Parenthesized(brackets));
    const MPrintExtent em = mark.isEmpty() ? MPrintExtent() : DrawText(painter, markFont, mark, pen, 1);
    const int s = SpaceWidth(painter, *font);
    const int q = s / 4;

    // The line holds variable, arrow, approached value and mark, with three quarter spaces. For
    // widths 40, 60 and 30, no mark and q = 10 it is 160 wide.
    const int line = ev.Width() + er.Width() + ea.Width() + em.Width() + 3 * q;
    const int head = std::max(line, el.Width());
    // The mark's width counts a second time here, as extra distance between the head and the
    // function. The function's pen below adds the same amount, so both must change together.
    const int width = head + em.Width() + s + ef.Width();
    const int ascent = std::max(ef.Ascent(), el.Ascent());
    // The small line hangs under "lim" but is pulled up by one space, here and in lineY alike.
    const int depth = std::max(ef.Depth(), el.Depth() + std::max(ev.Height(), ea.Height()) - s);
    const MPrintExtent result(width, ascent + depth, depth);
    if (flags.measureOnly)
        return result;

    const int x0 = pen->x;
    // The narrower of the two is centred on the wider, so at least one offset is zero. With a line
    // of 160 and "lim" 120 wide, "lim" moves right by 20 and the line starts at x0.
    const int lineX = line > el.Width() ? x0 : x0 + (el.Width() - line) / 2;
    const int limX = line > el.Width() ? x0 + (line - el.Width()) / 2 : x0;
    const int lineY = pen->y - el.Depth() - std::max(ev.Ascent(), ea.Ascent()) + s;

    MPenPosition limPen(limX, pen->y);
    DrawText(painter, limFont, QStringLiteral("lim"), &limPen, 0);
    MPenPosition linePen(lineX, lineY);
    variable.PrintWithFont(painter, &linePen, &small, MPrintFlags::Draw());
    linePen.x += q;
    // The arrow sits an eighth of a space higher than its neighbours and so needs its own pen; its
    // final x is carried back to the line afterwards.
    MPenPosition arrowPen(linePen.x, lineY + s / 8);
    DrawText(painter, arrowFont, SymbolGlyph(ArrowGlyph), &arrowPen, 0);
    linePen.x = arrowPen.x + q;
    approach.PrintWithFont(painter, &linePen, &small, MPrintFlags::Draw());
    if (!mark.isEmpty()) {
        // Placed back from the right end of the line, where its width was reserved. Its height
        // hangs from the top of the approached value: with s = 40 its baseline lies 68 below that.
        MPenPosition markPen(lineX + line - em.Width(), lineY + ea.Ascent() - (17 * s) / 10);
        DrawText(painter, markFont, mark, &markPen, 0);
    }
    MPenPosition functionPen(x0 + head + em.Width() + s, pen->y);
    function.PrintWithFont(painter, &functionPen, font, MPrintFlags::Draw().Parenthesized(brackets));
    // Every piece was drawn with a pen of its own, so the caller's pen is advanced here by the
    // full measured width.
    pen->x = x0 + width;
    return result;
}

// f ∘ g: a space, a ring of one Symbol space across, a space between neighbours.
MPrintExtent MExpression::PrintComposition(QPainter* painter, MPenPosition* pen, const QFont* font,
                                           MPrintFlags flags)
{
    MPrintExtent result;
    if (m_type != NodeCompose)
        return result;
    const int r = SpaceWidth(painter, SymbolFont(*font, false));
    const QString space = QStringLiteral(" ");
    const int32_t n = m_children.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        MExpression* f = m_children.At(i);
        if (!f)
            continue;
        // A function stands without brackets if it is a leaf, a power of a single variable or a
        // prime derivative of one, such as f' ∘ g. Everything else, a sum for instance, is
        // bracketed.
        bool bare = f->m_type == NodeTerm;
        if (f->m_type == NodePower && f->m_children.At(0))
            bare = f->m_children.At(0)->IsSingleVariable(true, true);
        if (f->m_type == NodeLagrange && f->m_children.At(1))
            bare = f->m_children.At(1)->IsSingleVariable(true, true);
        result.Append(f->PrintWithFont(painter, pen, font, flags.Plain().Parenthesized(!bare)));
        if (i == n - 1)
            break;
        result.Append(DrawText(painter, *font, space, pen, flags.measureOnly));
        // When measuring, the painter may be null and must not be touched. The ring's width is
        // added after this block in both modes, so measured and drawn widths agree.
        if (!flags.measureOnly) {
            const QPen previous = painter->pen();
            painter->setPen(FontPen(*font, previous.color()));
            painter->setBrush(Qt::NoBrush);
            // The pen's y is the baseline and y grows upwards: with r = 30 the ring spans 21 to 51
            // above it.
            painter->drawEllipse(QRectF(pen->x, pen->y + (7 * r) / 10, r, r));
            painter->setPen(previous);
        }
        AddHorizontalSpace(result, pen, r, flags.measureOnly);
        result.Append(DrawText(painter, *font, space, pen, flags.measureOnly));
    }
    return result;
}

// f', f'', f''' as marks; any other order as the superscript (n).
MPrintExtent MExpression::PrintLagrange(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    if (m_type != NodeLagrange || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    MExpression& order = *m_children.At(0);
    MExpression& function = *m_children.At(1);
    MPrintExtent result = function.PrintWithFont(painter, pen, font,
                                                 flags.Plain().Parenthesized(!function.IsSingleVariable(true, true)));
    int n = 0;
    // n is read only once the order is known to be an integer constant. Order 4 and a symbolic
    // order n both end here and print as (4) and (n), the brackets setting them apart from a
    // power.
    if (!order.GetIntegerConstant(n) || n < 1 || n > 3) {
        order.AttachSuperscript(painter, pen, font, &result, flags.Plain().Parenthesized());
        return result;
    }
    const QFont italic = ItalicFont(*font);
    const QString marks(n, QLatin1Char('\''));
    const MPrintExtent em = DrawText(painter, italic, marks, pen, 1);
    // The marks' baseline, measured up from that of the function. With ascent 200, a raise of 80
    // and marks of ascent 100 it is 200 - 80 - 40 = 80, so their tops reach 180 and the ascent
    // stays 200.
    const int lift = result.Ascent() - ExponentBaselineRaise(painter, *font) - (2 * em.Ascent()) / 5;
    const int gap = SpaceWidth(painter, ScriptFont(*font)) / 2;
    if (!flags.measureOnly) {
        MPenPosition marksPen(pen->x, pen->y + lift);
        DrawText(painter, italic, marks, &marksPen, 0);
    }
    const int ascent = std::max(result.Ascent(), lift + em.Ascent());
    // Widens the extent and, when drawing, moves the caller's pen past the marks, which were drawn
    // with a separate pen.
    AddHorizontalSpace(result, pen, em.Width() + gap, flags.measureOnly);
    result.SetAscent(ascent);
    return result;
}

// dy/dx with y in the numerator, or d/dx followed by the function; d^2y over dx^2 for higher orders.
MPrintExtent MExpression::PrintLeibniz(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    if (m_type != NodeLeibniz || m_children.GetCount() < 3 || !m_children.At(0) || !m_children.At(1)
        || !m_children.At(2))
        return MPrintExtent();
    MExpression& order = *m_children.At(0);
    MExpression& function = *m_children.At(1);
    MExpression& variable = *m_children.At(2);

    // Decides the layout: a single variable y gives dy over dx, while any other function follows
    // the fraction d/dx.
    const bool inNumerator = function.IsSingleVariable(true, true);
    const bool first = order.IsEqual(MExpression::One);
    int n = 0;
    // n keeps its 0 unless the order is an integer constant, and it is used below only when
    // wholeOrder holds.
    const bool wholeOrder = order.GetIntegerConstant(n) && n >= 1;

    // The pieces are fresh nodes: their layout caches must not outlive this call.
    MExpression d = Letter('d', 1);
    // The power nodes get heap copies of their children, so the tree's own order and variable stay
    // where they are. Both are built even for a first derivative, which uses neither.
    MExpression dPower(NodePower, new MExpression(d), new MExpression(order));
    MExpression variablePower(NodePower, new MExpression(variable), new MExpression(order));
    MExpression numeratorTerm;
    MExpression denominatorTerm;
    Row numerator;
    Row denominator;

    MVariableEntry entry;
    // A whole order fits into one leaf: order 2 and y give d with exponent 2 next to y. Otherwise
    // the row is put together from d, or d raised to the order, and the function when it belongs
    // on top.
    if (inNumerator && wholeOrder && OnlyEntry(function, entry)) {
        numeratorTerm = JoinedTerm(MVariableEntry('d', n), entry);
        numerator.parts = {&numeratorTerm};
    } else {
        numerator.parts = {first ? &d : &dPower};
        if (inNumerator)
            numerator.parts.push_back(&function);
    }
    // The exponent belongs to the variable, not to d: order 2 gives d x^2. It is set on a copy of
    // the entry, which keeps the subscript. A variable of another shape, or an order that is not a
    // whole number, takes the power node instead.
    if (wholeOrder && variable.IsSingleVariable(false, false) && OnlyEntry(variable, entry)) {
        MVariableEntry raised(entry);
        raised.SetExponent(n);
        denominatorTerm = JoinedTerm(MVariableEntry('d', 1), raised);
        denominator.parts = {&denominatorTerm};
    } else {
        denominator.parts = {&d, first ? &variable : &variablePower};
    }

    const MPrintExtent en = numerator.Print(painter, pen, font, 1);
    const MPrintExtent ed = denominator.Print(painter, pen, font, 1);
    const int w = std::max(en.Width(), ed.Width());
    const int lift = FontMidMinusDepth(painter, *font);
    const int drop = FontMidMinusAscent(painter, *font);
    // Fixed margins: with w = 100 the parts lie between 20 and 120, the bar runs from 0 to 140 and
    // the pen ends at 148, which leaves 8 units free after the bar.
    MPrintExtent result(w + 48, lift + en.Height() + drop + ed.Height(), drop + ed.Height());

    if (!flags.measureOnly) {
        const int x0 = pen->x;
        MPenPosition numeratorPen(x0 + 20 + (w - en.Width()) / 2, pen->y + lift + en.Depth());
        numerator.Print(painter, &numeratorPen, font, 0);
        MPenPosition denominatorPen(x0 + 20 + (w - ed.Width()) / 2, pen->y - drop - ed.Ascent());
        denominator.Print(painter, &denominatorPen, font, 0);
        const int barY = pen->y + 9 * FontMidHeight(*font) / 20;
        const QPen previous = painter->pen();
        painter->setPen(RulePen(painter, *font));
        painter->drawLine(QLineF(x0, barY, x0 + w + 40, barY));
        painter->setPen(previous);
        pen->x = x0 + result.Width();
    }
    if (inNumerator)
        return result;

    AddHorizontalSpace(result, pen, SpaceWidth(painter, *font), flags.measureOnly);
    // Logarithms and trigonometric functions follow d/dx bare, as in d/dx sin x; anything else is
    // bracketed to show how far the derivative reaches.
    const int brackets = !(function.m_type == NodeLog || function.IsTrigType());
    result.Append(function.PrintWithFont(painter, pen, font, flags.Plain().Parenthesized(brackets)));
    return result;
}

// MExpression: typesetting of trigonometric functions, roots with an index and logarithms with a base.
#include "MExpression.h"

#include "ExpressionSyntax.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"
#include "TrigValues.h"
#include "NodeShapes.h"

#include <algorithm>

namespace {

// A leaf such as 2x or xy is a product written as one term: sin(2x) is bracketed like sin(2 x); x and x^2 are not.
bool IsProductLeaf(const MExpression& x)
{
    // A plain number counts no variables and is therefore no product leaf. A coefficient that is
    // not real counts as a factor even next to a single variable.
    if (x.GetNodeType() != NodeTerm)
        return false;
    const MTerm& t = x.GetTerm();
    const int variables = t.CountVariables(false, false);
    const MNumber c = t.GetCoefficient();
    return variables > 1 || (variables == 1 && !(c.IsReal() && c.EqualsInteger(1)));
}

// An argument after a bare function name that begins with a minus sign would read as a subtraction:
// tan(-π/4), not tan -π/4.
bool BeginsWithMinus(const MExpression& x)
{
    return x.HasNegativeLeadingCoefficient();
}

} // namespace

// sin x, sin x^2, sin(2x), sin(x + 1), sin(-x); inverse functions come here as the direct function with the
// superscript -1.
MPrintExtent MExpression::PrintTrig(QPainter* painter, MPenPosition* pen, const QFont* font,
                                    MExpression* superscript, MPrintFlags flags, int typeOverride)
{
    // A nonzero typeOverride replaces the node's own type for the check and the name, while the
    // argument is still child 0 of this node. Zero means the node's own type.
    const int32_t t = typeOverride ? typeOverride : m_type;
    if (!IsTrigOrInverseTrigNodeType(t))
        return MPrintExtent();
    if (!font)
        font = DefaultMathFont();
    if (!painter)
        flags.measureOnly = true;
    MPenPosition scratch(0, 0);
    if (!pen)
        pen = &scratch;

    const QString name = TrigFunctionName(TrigIndexOfType(t)).ToQString();
    MPrintExtent result = DrawText(painter, *font, name, pen, flags.measureOnly);
    // The superscript is attached before the space and the argument, so that it sits on the
    // function name, as in sin^2 x.
    if (superscript)
        superscript->AttachSuperscript(painter, pen, font, &result, flags);
    AddHorizontalSpace(result, pen, SpaceWidth(painter, *font), flags.measureOnly);

    MExpression* argument = m_children.At(0);
    // A missing argument is tolerated: the name, its superscript and the space are still set.
    if (argument) {
        const int32_t a = argument->m_type;
        // The range test relies on the order of the node type values: a type numbered between
        // NodeSin and NodeCot has its function bracketed as an argument, as in sin(cos x).
        const int brackets = a == NodeSum || a == NodeProduct || (a >= NodeSin && a <= NodeCot)
            || IsProductLeaf(*argument) || BeginsWithMinus(*argument);
        result.Append(argument->PrintWithFont(painter, pen, font, flags.Plain().Parenthesized(brackets)));
    }
    return result;
}

// The sign's top point (mw, H) and index point (3 mw / 4, 2 H / 5) follow the radical sign geometry.
MPrintExtent MExpression::PrintRoot(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    if (m_type != NodeRoot || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    MExpression& index = *m_children.At(0);
    MExpression& radicand = *m_children.At(1);
    const QFont script = ScriptFont(*font);

    // An index of 2 is not shown. Its extent then stays empty, so it claims no extra room to the
    // left or above.
    const bool showIndex = !index.IsEqual(MExpression::Two);
    const MPrintExtent ei = showIndex ? index.PrintWithFont(painter, pen, &script,
                                                            MPrintFlags::Measure()) : MPrintExtent();
    const MPrintExtent er = radicand.PrintWithFont(painter, pen, font, MPrintFlags::Measure());

    const int xd = XDepth(painter, *font);
    const int mw = MWidth(painter, *font);
    const int t = mw / 10;
    // Example: mw = 100 and a radicand 180 high give t = 10, h = 200 and the index point (75, 80).
    // An index 90 wide and 130 high sticks out by over = 90 - 75 = 15 to the left and up = 130 -
    // 120 = 10 above the sign.
    const int h = er.Height() + 2 * t;
    const int topY = h;
    const int indexX = 3 * mw / 4;
    const int indexY = 2 * h / 5;
    const int over = std::max(ei.Width() - indexX, 0);
    const int up = std::max(ei.Height() - (topY - indexY), 0);
    const int lm = mw / 6;

    const MPrintExtent result(er.Width() + 2 * t + over + lm + mw, up + h, er.Depth());
    if (flags.measureOnly)
        return result;

    const int x0 = pen->x;
    const int originX = x0 + lm + over;
    const int originY = pen->y + xd - er.Depth();
    if (showIndex) {
        // The index ends at the index point and rests on it with its lower edge. If it is wider
        // than indexX, over has shifted the sign right so that the index still starts lm after x0.
        MPenPosition indexPen(originX + indexX - ei.Width(), originY + indexY + ei.Depth());
        index.PrintWithFont(painter, &indexPen, &script, MPrintFlags::Draw());
    }
    // One t lies before the radicand and one after it, which matches the er.Width() + 2 * t handed
    // to the radical sign.
    MPenPosition radicandPen(x0 + over + lm + mw + t, pen->y);
    radicand.PrintWithFont(painter, &radicandPen, font, MPrintFlags::Draw());
    DrawRadicalSign(painter, *font, originX, pen->y - er.Depth(), mw,
                    MPrintExtent(er.Width() + 2 * t, h, er.Depth()));
    pen->x = x0 + result.Width();
    return result;
}

// ln x and log x (base 10) show no base; any other base is set lowered after "log". ln(x + 1), ln(-x).
MPrintExtent MExpression::PrintLog(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    if (m_type != NodeLog || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    MExpression& base = *m_children.At(0);
    MExpression& argument = *m_children.At(1);
    const QFont script = ScriptFont(*font);
    const QFont upright = UprightFont(*font);
    // Fewer cases than in PrintTrig: a leaf such as 2x or a trigonometric argument gets no
    // brackets here.
    const int brackets =
        argument.m_type == NodeSum || argument.m_type == NodeProduct || BeginsWithMinus(argument);
    const bool natural = base.IsEqual(MExpression::E);
    const bool showBase = !natural && !base.IsEqual(MExpression::Ten);
    const QString name = natural ? QStringLiteral("ln") : QStringLiteral("log");

    const int g = HalfXWidth(painter, script);
    const int hh = HalfHHeight(painter, upright);
    const MPrintExtent en = DrawText(painter, upright, name, pen, 1);
    const MPrintExtent eb = showBase ? base.PrintWithFont(painter, pen, &script,
                                                          MPrintFlags::Measure()) : MPrintExtent();
    // Measured with the same brackets flag as the drawing call below; a different flag would make
    // the returned width disagree with what is drawn.
    const MPrintExtent ex = argument.PrintWithFont(painter, pen, font, MPrintFlags::Measure().Parenthesized(brackets));

    // With name 120, g = 10, base 30 and argument 50 the width is 120 + 20 + 50 + 40 = 230. The
    // drawing takes the same steps: 120, 130, 160, 180, 230.
    const int width = en.Width() + 2 * g + ex.Width() + (showBase ? g + eb.Width() : 0);
    const int ascent = std::max(ex.Ascent(), en.Ascent());
    // The base's top lies hh above the lower edge of the name, so only the part of its height
    // beyond hh adds depth. With hh = 50 and a base 80 high that is 30.
    const int lowered = showBase ? std::max(eb.Height() - hh, 0) : 0;
    const int depth = std::max(ex.Depth(), en.Depth() + lowered);
    const MPrintExtent result(width, ascent + depth, depth);
    if (flags.measureOnly)
        return result;

    const int x0 = pen->x;
    DrawText(painter, upright, name, pen, 0);
    if (showBase) {
        pen->x += g;
        // The base has its own pen because it sits on a lowered baseline; the main pen moves on by
        // the measured width.
        MPenPosition basePen(pen->x, pen->y + hh - en.Depth() - eb.Ascent());
        base.PrintWithFont(painter, &basePen, &script, MPrintFlags::Draw());
        pen->x += eb.Width();
    }
    pen->x += 2 * g;
    argument.PrintWithFont(painter, pen, font, MPrintFlags::Draw().Parenthesized(brackets));
    pen->x = x0 + width;
    return result;
}

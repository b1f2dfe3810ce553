// MExpression: the typesetting dispatcher with its layout cache, leaves, sums, quotients and powers.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// Indices handed to SymbolGlyph, not character codes. The text they yield is drawn with SymbolFont
// at each use below; the plain font would be the wrong one for it.
constexpr int PrintPlusGlyph = 11;
constexpr int PrintMinusGlyph = 12;
constexpr int DivisionGlyph = 18;

// The evaluation pointer is tested before its kind is read, so an evaluation node that holds none
// counts as false. PrintInlineQuotient uses the answer to drop the brackets when both sides of the
// division sign qualify.
bool IsPrintedEvaluationAtValue(const MExpression& node)
{
    return node.GetNodeType() == NodeEvaluation && node.GetEvaluation() && node.GetEvaluation()->GetKind() == 1;
}

// Reads the term without looking at the node type, so the caller must know the node is a leaf.
// PrintQuotient tests both types first and relies on the short circuit of &&.
bool IsMixedLeaf(const MExpression& node)
{
    return node.GetTerm().GetCoefficient().GetKind() == NumberMixed;
}

} // namespace

// Entry point with the default font. It sets up the text drawing scope once around the whole tree;
// the recursion below goes through PrintWithFont and does not come back here.
MPrintExtent MExpression::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    // The scope receives the painter only when something will be drawn; a measuring call gives it
    // null. It has to stay a named local so that it lasts until the return.
    const MTextDrawingScope scope(measureOnly ? nullptr : painter);
    return PrintWithFont(painter, pen, DefaultMathFont(), MPrintFlags::Measure(measureOnly));
}

// Without a painter nothing can be drawn: the call measures. Without a pen a scratch pen at (0, 0) is used.
MPrintExtent MExpression::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    // This has to come before the cache test, which reads measureOnly: a call without a painter
    // can then be answered from the cache too.
    if (!painter)
        flags.measureOnly = true;
    // The cache answers whatever the font and flags: a node laid out differently must be marked dirty.
    if (m_layoutCached && flags.measureOnly && !flags.parenthesize)
        return m_cachedExtent;
    if (!font)
        font = DefaultMathFont();
    MPenPosition scratch(0, 0);
    if (!pen)
        pen = &scratch;

    // Brackets are as tall as their content, so the content is measured first and then printed
    // between them. Both inner calls clear the parenthesize flag, which ends the recursion after
    // one level. The measuring call gets the real pen, so measuring must leave the pen where it
    // stands. Leaves are excluded because PrintLeaf draws their brackets itself.
    if (flags.parenthesize && m_type != NodeTerm) {
        const MPrintExtent inner = PrintWithFont(painter, pen, font, flags.Measuring().Parenthesized(false));
        MPrintExtent result = DrawParenthesis(painter, pen, *font, inner, 1, flags.measureOnly);
        result.Append(PrintWithFont(painter, pen, font, flags.Parenthesized(false)));
        result.Append(DrawParenthesis(painter, pen, *font, inner, 0, flags.measureOnly));
        return result;
    }

    // A drawing call gets here even when the extent is cached, since the node still has to be
    // painted. Whichever call comes first fills the cache, and later results do not replace it.
    const MPrintExtent result =
        PrintNode(painter, pen, font, flags);
    if (!m_layoutCached)
        SetCachedExtent(result);
    return result;
}

// Plain() keeps measureOnly but drops the request to omit the sign, so products and quotients get
// that request added back: they pass it on to the factor or numerator that carries the sign.
// Leaves receive the flags untouched because PrintLeaf decides on brackets, sign and unit
// together.
MPrintExtent MExpression::PrintNode(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    switch (m_type) {
    case NodeSum:
        return PrintSum(painter, pen, font, flags.Plain());
    case NodeProduct:
        return PrintProduct(painter, pen, font, flags.Plain().WithoutSign(flags.omitSign));
    case NodeQuotient:
        return PrintQuotient(painter, pen, font, flags.Plain().WithoutSign(flags.omitSign));
    case NodePower:
        return PrintPower(painter, pen, font, flags.Plain());
    case NodeTerm:
        return PrintLeaf(painter, pen, font, flags);
    case NodeAbs:
    case NodeNorm:
        return PrintBars(painter, pen, font, flags.Plain());
    case NodeRoot:
        return PrintRoot(painter, pen, font, flags.Plain());
    case NodeLog:
        return PrintLog(painter, pen, font, flags.Plain());
    case NodeMatrix:
        return PrintMatrixObject(painter, pen, font, flags.Plain());
    case NodeSummation:
        return PrintSummationObject(painter, pen, font, flags.Plain());
    case NodeEvaluation:
        return PrintEvaluationObject(painter, pen, font, flags.Plain());
    case NodeIntegral:
        return PrintIntegralObject(painter, pen, font, flags.Plain());
    case NodeVectorVar:
        return PrintVectorVarObject(painter, pen, font, flags.Plain());
    case NodeVector2D:
    case NodeVector3D:
        return PrintVectorObject(painter, pen, font, flags.Plain());
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
        // The null argument is the exponent on the function name. The inverse functions below pass
        // -1 there, and PrintPower passes the real exponent for forms such as sin^2 x.
        return PrintTrig(painter, pen, font, nullptr, flags.Plain(), 0);
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot: {
        // arcsin x is written sin^-1 x. A copy of the shared -1: printing fills its layout cache.
        MExpression minusOne(MExpression::MinusOne);
        return PrintTrig(painter, pen, font, &minusOne, flags.Plain(), InverseTrigType(m_type));
    }
    case NodeLimit:
        return PrintLimit(painter, pen, font, flags.Plain());
    case NodeCompose:
        return PrintComposition(painter, pen, font, flags.Plain());
    case NodeLagrange:
        return PrintLagrange(painter, pen, font, flags.Plain());
    case NodeLeibniz:
        return PrintLeibniz(painter, pen, font, flags.Plain());
    case NodeGreatestInteger:
        return PrintGreatestInteger(painter, pen, font, flags.Plain());
    case NodeFactorial:
        return PrintFactorial(painter, pen, font, flags.Plain());
    case NodePermutations:
        return PrintPermutations(painter, pen, font, flags.Plain());
    case NodeCombinations:
        return PrintCombinations(painter, pen, font, flags.Plain());
    // An unknown type shows up as text with a real extent, so the layout around it still works and
    // the problem is visible on the page.
    default:
        return DrawText(painter, *font, QStringLiteral("Illegal Expression"), pen, flags.measureOnly);
    }
}

// TermBracketNegatives brackets a negative constant standing alone; JuxtaposeBracketImaginary brackets an imaginary number (an
// unnormalised term may still hold i as a variable, so the normal form decides).
MPrintExtent MExpression::PrintLeaf(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    // Brackets come from the caller or from the node's own style. With TermBracketNegatives, -3
    // alone prints as (-3), but not when its sign is omitted, for then no minus is left to
    // enclose. Inside a stacked fraction the style is ignored here because PrintStackedQuotient
    // has already decided and passes its answer as parenthesize.
    const MNumber coefficient = m_term.GetCoefficient();
    bool brackets = flags.parenthesize;
    if (!brackets) {
        brackets = (!flags.inStackedFraction && m_termStyle == TermBracketNegatives && m_term.IsConstant(true, true)
                    && coefficient.IsNegative() && !flags.omitSign)
            || (m_juxtaposeStyle == JuxtaposeBracketImaginary && m_term.IsImaginary());
    }
    if (!brackets)
        return m_term.PrintWithFont(painter, pen, *font,
                                    flags.Plain().WithoutSign(flags.omitSign).WithoutUnit(flags.omitUnit));

    // Measured with the same sign and unit flags as the drawing call below; otherwise the brackets
    // would be sized for different content.
    const MPrintExtent inner = m_term.PrintWithFont(painter, pen, *font,
        MPrintFlags::Measure().WithoutSign(flags.omitSign).WithoutUnit(flags.omitUnit));
    MPrintExtent result = DrawParenthesis(painter, pen, *font, inner, 1, flags.measureOnly);
    result.Append(m_term.PrintWithFont(painter, pen, *font,
                                       flags.Plain().WithoutSign(flags.omitSign).WithoutUnit(flags.omitUnit)));
    result.Append(DrawParenthesis(painter, pen, *font, inner, 0, flags.measureOnly));
    return result;
}

// a - b + c is laid out as a, " ", "- ", b without its sign, " ", "+ ", c.
MPrintExtent MExpression::PrintSum(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    MPrintExtent result;
    if (m_type != NodeSum)
        return result;
    const QFont symbol = SymbolFont(*font, false);
    // Taken from the symbol font, the one the blanks and signs between the terms are drawn with.
    const int space = SpaceWidth(painter, symbol);
    const int32_t n = m_children.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        MExpression* term = m_children.At(i);
        if (!term)
            continue;
        // For every term but the first, the minus was drawn by the previous pass of the loop, so
        // the term must print without it. With children 5 and -3, the first pass prints 5 and a
        // minus glyph, the second prints 3 with omitSign set. Only the first term shows its own
        // sign, so only it can need brackets around a negative constant.
        const bool negative = term->HasNegativeLeadingCoefficient();
        const int brackets = i == 0 && m_termStyle == TermBracketNegatives && negative && term->IsConstantQuotient();
        const int omitSign = i > 0 && negative;
        result.Append(term->PrintWithFont(painter, pen, font,
                                          flags.Plain().Parenthesized(brackets).WithoutSign(omitSign)));
        if (i == n - 1)
            break;
        result.Append(DrawText(painter, symbol, QStringLiteral(" "), pen, flags.measureOnly));
        // A term that is a quotient gets half a space more before the next sign.
        if (term->m_type == NodeQuotient)
            AddHorizontalSpace(result, pen, space / 2, flags.measureOnly);
        const MExpression* next = m_children.At(i + 1);
        // Must use the same test as the sign removal at the top of the loop. If the two disagreed,
        // a minus would be printed twice or lost.
        const int glyph = next && next->HasNegativeLeadingCoefficient() ? PrintMinusGlyph : PrintPlusGlyph;
        result.Append(DrawText(painter, symbol, SymbolGlyph(glyph) + QLatin1Char(' '), pen, flags.measureOnly));
    }
    return result;
}

MPrintExtent MExpression::PrintQuotient(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    // The only check of the two children: the stacked and inline versions dereference both without
    // testing. An incomplete quotient takes no room and draws nothing.
    if (m_type != NodeQuotient || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    const MExpression& n = *m_children.At(0);
    const MExpression& d = *m_children.At(1);
    // FractionStackedIfSimple stacks only a leaf over a leaf: x over 2 is stacked, x + 1 over 2
    // goes inline. A mixed number on either side also forces the inline form.
    const bool stacked = m_fractionStyle == FractionStacked
        || (m_fractionStyle == FractionStackedIfSimple && n.m_type == NodeTerm && d.m_type == NodeTerm
            && !IsMixedLeaf(n) && !IsMixedLeaf(d));
    if (stacked)
        return PrintStackedQuotient(painter, pen, font, flags);
    return PrintInlineQuotient(painter, pen, font, flags);
}

MPrintExtent MExpression::PrintStackedQuotient(QPainter* painter, MPenPosition* pen, const QFont* font,
                                               MPrintFlags flags)
{
    MExpression& n = *m_children.At(0);
    MExpression& d = *m_children.At(1);
    // A minus sign in front of a stacked fraction, not over its bar.
    const bool signOut = n.HasNegativeLeadingCoefficient() && !d.HasNegativeLeadingCoefficient()
        && n.m_type != NodeQuotient && m_fractionStyle == FractionStacked;
    // The numerator loses its sign when the caller asked for that or when the minus goes in front.
    // With style FractionStacked, -3 over 4 gives signOut, so omitN is 1, bracketN is 0 and a
    // plain 3 stands over the bar. With -3 over -4 both signs stay, and TermBracketNegatives may
    // bracket each.
    const int omitN = flags.omitSign || signOut;
    const int bracketN = !omitN && m_termStyle == TermBracketNegatives && n.IsSignedConstantQuotient()
        && n.HasNegativeLeadingCoefficient();
    // The denominator keeps its sign whatever the caller omits, so omitSign plays no part here.
    const int bracketD = m_termStyle == TermBracketNegatives && d.IsSignedConstantQuotient()
        && d.HasNegativeLeadingCoefficient();

    // These flags must match those of the drawing calls below, or the parts would not fit the
    // space worked out for them.
    const MPrintExtent en = n.PrintWithFont(painter, pen, font,
        MPrintFlags::Measure().Parenthesized(bracketN).WithoutSign(omitN).InStackedFraction());
    const MPrintExtent ed = d.PrintWithFont(painter, pen, font,
                                            MPrintFlags::Measure().Parenthesized(bracketD).InStackedFraction());

    MPrintExtent result;
    // If the caller omits the sign, it has already drawn the minus, as PrintSum does; drawing it
    // here would double it. The numerator still prints unsigned through omitN.
    if (signOut && !flags.omitSign) {
        result.Append(DrawText(painter, SymbolFont(*font, false), SymbolGlyph(PrintMinusGlyph), pen,
                               flags.measureOnly));
        AddHorizontalSpace(result, pen, 3 * SpaceWidth(painter, *font) / 4, flags.measureOnly);
    }

    // The wider part sets the width and the narrower one is centred. With a pad of 20 and widths
    // 100 and 60, the fraction is 140 wide, the numerator starts at 20 and the denominator at 40.
    const int pad = ScaledToFont(20, *font);
    const int w = std::max(en.Width(), ed.Width());
    const int lift = FontMidMinusDepth(painter, *font);
    const int drop = FontMidMinusAscent(painter, *font);
    // The arguments are width, total height and depth. The numerator and its lift make up the
    // ascent, the denominator and its drop the depth.
    const MPrintExtent fraction(2 * pad + w, lift + en.Height() + drop + ed.Height(), drop + ed.Height());

    if (!flags.measureOnly) {
        const int x0 = pen->x;
        // y grows upwards. Adding the numerator's depth puts its bottom edge exactly lift above
        // the baseline; below, subtracting the denominator's ascent puts its top edge drop under
        // it.
        MPenPosition numeratorPen(x0 + pad + (w - en.Width()) / 2, pen->y + lift + en.Depth());
        n.PrintWithFont(painter, &numeratorPen, font,
                        MPrintFlags::Draw().Parenthesized(bracketN).WithoutSign(omitN).InStackedFraction());
        MPenPosition denominatorPen(x0 + pad + (w - ed.Width()) / 2, pen->y - drop - ed.Ascent());
        d.PrintWithFont(painter, &denominatorPen, font,
                        MPrintFlags::Draw().Parenthesized(bracketD).InStackedFraction());

        const int barY = pen->y + 9 * FontMidHeight(*font) / 20;
        const QPen previous = painter->pen();
        painter->setPen(RulePen(painter, *font));
        painter->drawLine(QLineF(x0, barY, double(x0) + fraction.Width(), barY));
        painter->setPen(previous);
        // The parts used pens of their own, so the caller's pen is moved here. x0 was read after
        // any leading minus, hence only the fraction's width is added.
        pen->x = x0 + fraction.Width();
    }
    result.Append(fraction);
    return result;
}

MPrintExtent MExpression::PrintInlineQuotient(QPainter* painter, MPenPosition* pen, const QFont* font,
                                              MPrintFlags flags)
{
    MExpression& n = *m_children.At(0);
    MExpression& d = *m_children.At(1);
    const int omitN = flags.omitSign;
    // A stacked fraction is held together by its bar and needs no brackets. Leaves, powers and, in
    // the FractionStackedIfSimple style, constant quotients get them only as negative constants
    // whose sign is shown. Anything else is bracketed: x + 1 divided by 2 prints as (x + 1) ÷ 2.
    auto brackets = [&](const MExpression& part, bool signKept) {
        if (part.m_type == NodeQuotient && part.m_fractionStyle == FractionStacked)
            return false;
        const bool negativeConstant = signKept && m_termStyle == TermBracketNegatives && part.IsSignedConstantQuotient()
            && part.HasNegativeLeadingCoefficient();
        if (part.m_type == NodeTerm || part.m_type == NodePower
            || (part.IsSignedConstantQuotient() && m_fractionStyle == FractionStackedIfSimple))
            return negativeConstant;
        return true;
    };
    int bracketN = brackets(n, !omitN);
    int bracketD = brackets(d, true);
    // Applies only when both sides qualify; a single evaluation beside something else keeps the
    // brackets chosen above.
    if (IsPrintedEvaluationAtValue(n) && IsPrintedEvaluationAtValue(d))
        bracketN = bracketD = 0;
    if (n.m_type == NodeIntegral)
        bracketN = 0;
    if (d.m_type == NodeIntegral)
        bracketD = 0;

    const int space = SpaceWidth(painter, *font);
    // Everything sits on one baseline, so each piece starts where the last left the pen, and the
    // same calls serve for measuring and drawing.
    MPrintExtent result = n.PrintWithFont(painter, pen, font, flags.Plain().Parenthesized(bracketN).WithoutSign(omitN));
    AddHorizontalSpace(result, pen, space, flags.measureOnly);
    result.Append(DrawText(painter, SymbolFont(*font, false), SymbolGlyph(DivisionGlyph), pen, flags.measureOnly));
    AddHorizontalSpace(result, pen, space, flags.measureOnly);
    result.Append(d.PrintWithFont(painter, pen, font, flags.Plain().Parenthesized(bracketD)));
    return result;
}

MPrintExtent MExpression::PrintPower(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    if (m_type != NodePower || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    MExpression& base = *m_children.At(0);
    MExpression& exponent = *m_children.At(1);
    // sin^2 x: the exponent goes on the function name.
    if (IsTrigPower())
        return base.PrintTrig(painter, pen, font, &exponent, flags, 0);
    // The base goes first: AttachSuperscript needs its ascent to place the exponent and, when
    // drawing, needs the pen to stand at its right edge. It then widens this same extent to cover
    // both.
    MPrintExtent result =
        base.PrintWithFont(painter, pen, font, flags.Plain().Parenthesized(base.NeedsParenthesesAsBase()));
    exponent.AttachSuperscript(painter, pen, font, &result, flags);
    return result;
}

// The exponent's bottom lies SuperscriptRise below the top of the base, a third of a script space after it.
void MExpression::AttachSuperscript(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintExtent* base,
                                    MPrintFlags flags)
{
    if (!base)
        return;
    if (!font)
        font = DefaultMathFont();
    if (!painter)
        flags.measureOnly = true;
    MPenPosition scratch(0, 0);
    if (!pen)
        pen = &scratch;
    // The exponent is laid out in the smaller script font, but its raise comes from the font of
    // the base.
    const QFont script = ScriptFont(*font);
    const int gap = SpaceWidth(painter, script) / 3;
    const int rise = ExponentBaselineRaise(painter, *font);
    const MPrintExtent e = PrintWithFont(painter, pen, &script,
                                         MPrintFlags::Measure().Parenthesized(flags.parenthesize));
    if (!flags.measureOnly) {
        // Adding the exponent's depth turns the wanted bottom edge into a baseline. The exponent
        // gets its own pen because the caller's must stay on the base's baseline and only move
        // right.
        MPenPosition exponentPen(pen->x + gap, pen->y + base->Ascent() + e.Depth() - rise);
        PrintWithFont(painter, &exponentPen, &script, MPrintFlags::Draw().Parenthesized(flags.parenthesize));
        pen->x += gap + e.Width();
    }
    // The ascent grows only by what sticks out above the base. With base ascent 100 and rise 40,
    // an exponent 60 high reaches 120, while one 30 high ends at 90 and leaves 100 unchanged.
    const int ascent = base->Ascent() + std::max(e.Height() - rise, 0);
    base->SetWidth(base->Width() + gap + e.Width());
    base->SetAscent(ascent);
}

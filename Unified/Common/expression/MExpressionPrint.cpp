// MExpression: the typesetting dispatcher with its layout cache, leaves, sums, quotients and powers.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

constexpr int PrintPlusGlyph = 11;
constexpr int PrintMinusGlyph = 12;
constexpr int DivisionGlyph = 18;

bool IsPrintedEvaluationAtValue(const MExpression& node)
{
    return node.GetNodeType() == NodeEvaluation && node.GetEvaluation() && node.GetEvaluation()->GetKind() == 1;
}

bool IsMixedLeaf(const MExpression& node)
{
    return node.GetTerm().GetCoefficient().GetKind() == NumberMixed;
}

} // namespace

MPrintExtent MExpression::print(QPainter* painter, MPenPosition* pen, int measureOnly)
{
    const MTextDrawingScope scope(measureOnly ? nullptr : painter);
    return PrintWithFont(painter, pen, DefaultMathFont(), 0, 0, 0, measureOnly, 0);
}

// Without a painter nothing can be drawn: the call measures. Without a pen a scratch pen at (0, 0) is used.
MPrintExtent MExpression::PrintWithFont(QPainter* painter, MPenPosition* pen, const QFont* font, int parenthesize,
                                        int omitSign, int omitUnit, int measureOnly, int inStackedFraction)
{
    if (!painter)
        measureOnly = 1;
    // The cache answers whatever the font and flags: a node laid out differently must be marked dirty.
    if (m_layoutCached && measureOnly && !parenthesize)
        return m_cachedExtent;
    if (!font)
        font = DefaultMathFont();
    MPenPosition scratch(0, 0);
    if (!pen)
        pen = &scratch;

    if (parenthesize && m_type != NodeTerm) {
        const MPrintExtent inner = PrintWithFont(painter, pen, font, 0, omitSign, omitUnit, 1, inStackedFraction);
        MPrintExtent result = DrawParenthesis(painter, pen, *font, inner, 1, measureOnly);
        result.Append(PrintWithFont(painter, pen, font, 0, omitSign, omitUnit, measureOnly, inStackedFraction));
        result.Append(DrawParenthesis(painter, pen, *font, inner, 0, measureOnly));
        return result;
    }

    const MPrintExtent result =
        PrintNode(painter, pen, font, parenthesize, omitSign, omitUnit, measureOnly, inStackedFraction);
    if (!m_layoutCached)
        SetCachedExtent(result);
    return result;
}

MPrintExtent MExpression::PrintNode(QPainter* painter, MPenPosition* pen, const QFont* font, int parenthesize,
                                    int omitSign, int omitUnit, int measureOnly, int inStackedFraction)
{
    switch (m_type) {
    case NodeSum:
        return PrintSum(painter, pen, font, measureOnly);
    case NodeProduct:
        return PrintProduct(painter, pen, font, omitSign, measureOnly);
    case NodeQuotient:
        return PrintQuotient(painter, pen, font, omitSign, measureOnly);
    case NodePower:
        return PrintPower(painter, pen, font, measureOnly);
    case NodeTerm:
        return PrintLeaf(painter, pen, font, parenthesize, omitSign, omitUnit, measureOnly, inStackedFraction);
    case NodeAbs:
    case NodeNorm:
        return PrintBars(painter, pen, font, measureOnly);
    case NodeRoot:
        return PrintRoot(painter, pen, font, measureOnly);
    case NodeLog:
        return PrintLog(painter, pen, font, measureOnly);
    case NodeMatrix:
        return PrintMatrixObject(painter, pen, font, measureOnly);
    case NodeSummation:
        return PrintSummationObject(painter, pen, font, measureOnly);
    case NodeEvaluation:
        return PrintEvaluationObject(painter, pen, font, measureOnly);
    case NodeIntegral:
        return PrintIntegralObject(painter, pen, font, measureOnly);
    case NodeVectorVar:
        return PrintVectorVarObject(painter, pen, font, measureOnly);
    case NodeVector2D:
    case NodeVector3D:
        return PrintVectorObject(painter, pen, font, measureOnly);
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
        return PrintTrig(painter, pen, font, nullptr, measureOnly, 0);
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot: {
        // arcsin x is written sin^-1 x. A copy of the shared -1: printing fills its layout cache.
        MExpression minusOne(MExpression::MinusOne);
        return PrintTrig(painter, pen, font, &minusOne, measureOnly, InverseTrigType(m_type));
    }
    case NodeLimit:
        return PrintLimit(painter, pen, font, measureOnly);
    case NodeCompose:
        return PrintComposition(painter, pen, font, measureOnly);
    case NodeLagrange:
        return PrintLagrange(painter, pen, font, measureOnly);
    case NodeLeibniz:
        return PrintLeibniz(painter, pen, font, measureOnly);
    case NodeGreatestInteger:
        return PrintGreatestInteger(painter, pen, font, measureOnly);
    case NodeFactorial:
        return PrintFactorial(painter, pen, font, measureOnly);
    case NodePermutations:
        return PrintPermutations(painter, pen, font, measureOnly);
    case NodeCombinations:
        return PrintCombinations(painter, pen, font, measureOnly);
    default:
        return DrawText(painter, *font, QStringLiteral("Illegal Expression"), pen, measureOnly);
    }
}

// TermBracketNegatives brackets a negative constant standing alone; JuxtaposeBracketImaginary brackets an imaginary number (an
// unnormalised term may still hold i as a variable, so the normal form decides).
MPrintExtent MExpression::PrintLeaf(QPainter* painter, MPenPosition* pen, const QFont* font, int parenthesize,
                                    int omitSign, int omitUnit, int measureOnly, int inStackedFraction)
{
    const MNumber coefficient = m_term.GetCoefficient();
    bool brackets = parenthesize != 0;
    if (!brackets) {
        brackets = (!inStackedFraction && m_termStyle == TermBracketNegatives && m_term.IsConstant(true, true)
                    && coefficient.IsNegative() && !omitSign)
            || (m_juxtaposeStyle == JuxtaposeBracketImaginary && m_term.IsImaginary());
    }
    if (!brackets)
        return m_term.PrintWithFont(painter, pen, *font, omitSign, omitUnit, measureOnly);

    const MPrintExtent inner = m_term.PrintWithFont(painter, pen, *font, omitSign, omitUnit, 1);
    MPrintExtent result = DrawParenthesis(painter, pen, *font, inner, 1, measureOnly);
    result.Append(m_term.PrintWithFont(painter, pen, *font, omitSign, omitUnit, measureOnly));
    result.Append(DrawParenthesis(painter, pen, *font, inner, 0, measureOnly));
    return result;
}

// a - b + c is laid out as a, " ", "- ", b without its sign, " ", "+ ", c.
MPrintExtent MExpression::PrintSum(QPainter* painter, MPenPosition* pen, const QFont* font, int measureOnly)
{
    MPrintExtent result;
    if (m_type != NodeSum)
        return result;
    const QFont symbol = SymbolFont(*font, false);
    const int space = SpaceWidth(painter, symbol);
    const int32_t n = m_children.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        MExpression* term = m_children.At(i);
        if (!term)
            continue;
        const bool negative = term->HasNegativeLeadingCoefficient();
        const int brackets = i == 0 && m_termStyle == TermBracketNegatives && negative && term->IsConstantQuotient();
        const int omitSign = i > 0 && negative;
        result.Append(term->PrintWithFont(painter, pen, font, brackets, omitSign, 0, measureOnly, 0));
        if (i == n - 1)
            break;
        result.Append(DrawText(painter, symbol, QStringLiteral(" "), pen, measureOnly));
        if (term->m_type == NodeQuotient)
            AddHorizontalSpace(result, pen, space / 2, measureOnly);
        const MExpression* next = m_children.At(i + 1);
        const int glyph = next && next->HasNegativeLeadingCoefficient() ? PrintMinusGlyph : PrintPlusGlyph;
        result.Append(DrawText(painter, symbol, SymbolGlyph(glyph) + QLatin1Char(' '), pen, measureOnly));
    }
    return result;
}

MPrintExtent MExpression::PrintQuotient(QPainter* painter, MPenPosition* pen, const QFont* font, int omitSign,
                                        int measureOnly)
{
    if (m_type != NodeQuotient || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    const MExpression& n = *m_children.At(0);
    const MExpression& d = *m_children.At(1);
    const bool stacked = m_fractionStyle == FractionStacked
        || (m_fractionStyle == FractionStackedIfSimple && n.m_type == NodeTerm && d.m_type == NodeTerm
            && !IsMixedLeaf(n) && !IsMixedLeaf(d));
    if (stacked)
        return PrintStackedQuotient(painter, pen, font, omitSign, measureOnly);
    return PrintInlineQuotient(painter, pen, font, omitSign, measureOnly);
}

MPrintExtent MExpression::PrintStackedQuotient(QPainter* painter, MPenPosition* pen, const QFont* font,
                                               int omitSign, int measureOnly)
{
    MExpression& n = *m_children.At(0);
    MExpression& d = *m_children.At(1);
    // A minus sign in front of a stacked fraction, not over its bar.
    const bool signOut = n.HasNegativeLeadingCoefficient() && !d.HasNegativeLeadingCoefficient()
        && n.m_type != NodeQuotient && m_fractionStyle == FractionStacked;
    const int omitN = omitSign || signOut;
    const int bracketN = !omitN && m_termStyle == TermBracketNegatives && n.IsSignedConstantQuotient()
        && n.HasNegativeLeadingCoefficient();
    const int bracketD = m_termStyle == TermBracketNegatives && d.IsSignedConstantQuotient()
        && d.HasNegativeLeadingCoefficient();

    const MPrintExtent en = n.PrintWithFont(painter, pen, font, bracketN, omitN, 0, 1, 1);
    const MPrintExtent ed = d.PrintWithFont(painter, pen, font, bracketD, 0, 0, 1, 1);

    MPrintExtent result;
    if (signOut && !omitSign) {
        result.Append(DrawText(painter, SymbolFont(*font, false), SymbolGlyph(PrintMinusGlyph), pen, measureOnly));
        AddHorizontalSpace(result, pen, 3 * SpaceWidth(painter, *font) / 4, measureOnly);
    }

    const int pad = ScaledToFont(20, *font);
    const int w = std::max(en.Width(), ed.Width());
    const int lift = FontMidMinusDepth(painter, *font);
    const int drop = FontMidMinusAscent(painter, *font);
    const MPrintExtent fraction(2 * pad + w, lift + en.Height() + drop + ed.Height(), drop + ed.Height());

    if (!measureOnly) {
        const int x0 = pen->x;
        MPenPosition numeratorPen(x0 + pad + (w - en.Width()) / 2, pen->y + lift + en.Depth());
        n.PrintWithFont(painter, &numeratorPen, font, bracketN, omitN, 0, 0, 1);
        MPenPosition denominatorPen(x0 + pad + (w - ed.Width()) / 2, pen->y - drop - ed.Ascent());
        d.PrintWithFont(painter, &denominatorPen, font, bracketD, 0, 0, 0, 1);

        const int barY = pen->y + 9 * FontMidHeight(*font) / 20;
        const QPen previous = painter->pen();
        painter->setPen(RulePen(painter, *font));
        painter->drawLine(QLineF(x0, barY, double(x0) + fraction.Width(), barY));
        painter->setPen(previous);
        pen->x = x0 + fraction.Width();
    }
    result.Append(fraction);
    return result;
}

MPrintExtent MExpression::PrintInlineQuotient(QPainter* painter, MPenPosition* pen, const QFont* font,
                                              int omitSign, int measureOnly)
{
    MExpression& n = *m_children.At(0);
    MExpression& d = *m_children.At(1);
    const int omitN = omitSign;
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
    if (IsPrintedEvaluationAtValue(n) && IsPrintedEvaluationAtValue(d))
        bracketN = bracketD = 0;
    if (n.m_type == NodeIntegral)
        bracketN = 0;
    if (d.m_type == NodeIntegral)
        bracketD = 0;

    const int space = SpaceWidth(painter, *font);
    MPrintExtent result = n.PrintWithFont(painter, pen, font, bracketN, omitN, 0, measureOnly, 0);
    AddHorizontalSpace(result, pen, space, measureOnly);
    result.Append(DrawText(painter, SymbolFont(*font, false), SymbolGlyph(DivisionGlyph), pen, measureOnly));
    AddHorizontalSpace(result, pen, space, measureOnly);
    result.Append(d.PrintWithFont(painter, pen, font, bracketD, 0, 0, measureOnly, 0));
    return result;
}

MPrintExtent MExpression::PrintPower(QPainter* painter, MPenPosition* pen, const QFont* font, int measureOnly)
{
    if (m_type != NodePower || m_children.GetCount() < 2 || !m_children.At(0) || !m_children.At(1))
        return MPrintExtent();
    MExpression& base = *m_children.At(0);
    MExpression& exponent = *m_children.At(1);
    // sin^2 x: the exponent goes on the function name.
    if (IsTrigPower())
        return base.PrintTrig(painter, pen, font, &exponent, measureOnly, 0);
    MPrintExtent result =
        base.PrintWithFont(painter, pen, font, base.NeedsParenthesesAsBase(), 0, 0, measureOnly, 0);
    exponent.AttachSuperscript(painter, pen, font, &result, 0, measureOnly);
    return result;
}

// The exponent's bottom lies SuperscriptRise below the top of the base, a third of a script space after it.
void MExpression::AttachSuperscript(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintExtent* base,
                                    int parenthesize, int measureOnly)
{
    if (!base)
        return;
    if (!font)
        font = DefaultMathFont();
    if (!painter)
        measureOnly = 1;
    MPenPosition scratch(0, 0);
    if (!pen)
        pen = &scratch;
    const QFont script = ScriptFont(*font);
    const int gap = SpaceWidth(painter, script) / 3;
    const int rise = ExponentBaselineRaise(painter, *font);
    const MPrintExtent e = PrintWithFont(painter, pen, &script, parenthesize, 0, 0, 1, 0);
    if (!measureOnly) {
        MPenPosition exponentPen(pen->x + gap, pen->y + base->Ascent() + e.Depth() - rise);
        PrintWithFont(painter, &exponentPen, &script, parenthesize, 0, 0, 0, 0);
        pen->x += gap + e.Width();
    }
    const int ascent = base->Ascent() + std::max(e.Height() - rise, 0);
    base->SetWidth(base->Width() + gap + e.Width());
    base->SetAscent(ascent);
}

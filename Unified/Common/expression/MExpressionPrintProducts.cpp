// MExpression: typesetting of products: parentheses around factors, leading units and the signs between factors.
#include "MExpression.h"

#include "ExpressionSyntax.h"
#include "MEvaluation.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "TextDrawing.h"
#include "VariableCodes.h"
#include "NodeShapes.h"

namespace {

constexpr int DotGlyph = 16;
constexpr int TimesGlyph = 17;
constexpr uint8_t CapitalDeltaCode = 30;

bool IsTrig(const MExpression& x)
{
    return IsTrigNodeType(x.GetNodeType());
}

bool IsInverseTrig(const MExpression& x)
{
    return IsInverseTrigNodeType(x.GetNodeType());
}

bool Is(const MExpression& x, int32_t type)
{
    return x.GetNodeType() == type;
}

// Returns null for anything but a power, so a call also serves as the test for one.
const MExpression* Base(const MExpression& x)
{
    return Is(x, NodePower) ? x.GetChild(0) : nullptr;
}

// Lets the sign rules ask for a power of a given kind of base. A power without a base matches
// nothing.
bool PowerWithBase(const MExpression& x, bool (*test)(const MExpression&))
{
    const MExpression* base = Base(x);
    return base && test(*base);
}

bool IsTrigOrInverse(const MExpression& x)
{
    return IsTrig(x) || IsInverseTrig(x);
}

bool IsSum(const MExpression& x)
{
    return Is(x, NodeSum);
}

// The imaginary leaf, or one bare variable to the first power with coefficient 1 (x; not 2x, x^2, pi or e).
bool IsBareVariable(const MExpression& x)
{
    return x.IsSingleVariable(true, false);
}

bool IsImaginaryLeaf(const MExpression& x)
{
    return Is(x, NodeTerm) && x.GetTerm().IsEqual(MTerm::I);
}

bool IsProductEvaluationAtValue(const MExpression& x)
{
    return Is(x, NodeEvaluation) && x.GetEvaluation() && x.GetEvaluation()->GetKind() == 1;
}

// Searches depth first and stops at the first hit. A leaf answers for itself, and null children
// are skipped.
bool ContainsCapitalDelta(const MExpression& x)
{
    if (Is(x, NodeTerm))
        return x.GetTerm().ContainsVariable(CapitalDeltaCode);
    for (int32_t i = 0; i < x.GetChildCount(); ++i) {
        const MExpression* child = x.GetChild(i);
        if (child && ContainsCapitalDelta(*child))
            return true;
    }
    return false;
}

// The leaf dx: the variables d and x, coefficient 1.
bool IsDx(const MExpression& x)
{
    if (!Is(x, NodeTerm))
        return false;
    const MTerm& t = x.GetTerm();
    // The count of two rules out a leaf such as dxy, where d and x also have exponent 1.
    return t.GetCoefficient().EqualsInteger(1) && t.GetCoefficient().IsReal() && t.CountVariables(false, false) == 2
        && t.GetExponent('d') == 1 && t.GetExponent('x') == 1;
}

bool IsFactorialLike(const MExpression& x)
{
    return Is(x, NodeFactorial) || Is(x, NodePermutations) || Is(x, NodeCombinations);
}

} // namespace

// Goes through the factors once, left to right, both for measuring and for drawing. For each
// factor it settles the omitted sign, the leading unit and the brackets, prints it, and then
// decides what separates it from the next one.
MPrintExtent MExpression::PrintProduct(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    MPrintExtent result;
    const int32_t style = m_productStyle;
    // The range check relies on ProductDotSign being the lowest style value and
    // ProductBracketedFactors the highest.
    if (m_type != NodeProduct || style < ProductDotSign || style > ProductBracketedFactors)
        return result;
    const QFont symbol = SymbolFont(*font, false);
    const int space = SpaceWidth(painter, *font);
    const QString sign = QLatin1Char(' ') + SymbolGlyph(style == ProductDotSign ? DotGlyph : TimesGlyph)
        + QLatin1Char(' ');
    const int32_t n = m_children.GetCount();
    int pairLead = 0;

    for (int32_t i = 0; i < n; ++i) {
        MExpression* factor = m_children.At(i);
        if (!factor)
            continue;
        const int32_t t = factor->m_type;
        // Only the first factor can carry the sign of the whole product, so the request to omit it
        // is passed to no other.
        const int factorOmitSign =
            i == 0 && flags.omitSign && (t == NodeProduct || t == NodeQuotient || t == NodeTerm);
        // A leading 1 or -1 prints no digit (-1 only its sign); with bracketed factors it is left out.
        int unitLead = i == 0 && (factor->EqualsInteger(1) || factor->EqualsInteger(-1));
        const bool minusOne = factor->EqualsInteger(-1);
        // With bracketed factors, dropping -1 would lose the minus. It is therefore printed in
        // full unless the caller omits the sign anyway.
        if (unitLead && style == ProductBracketedFactors && minusOne && !flags.omitSign)
            unitLead = 0;
        if (unitLead && !factorOmitSign && m_termStyle == TermBracketNegatives && minusOne)
            unitLead = 0;
        // Kept for the next round, where unitLead is computed anew and is 0.
        if (i == 0)
            pairLead = unitLead;

        int brackets;
        // If the first of two bracketed factors was left out, the second stands alone and follows
        // the ordinary rules: 1 times x prints x, not (x), while a sum keeps its brackets.
        if (i == 1 && n == 2 && pairLead && style == ProductBracketedFactors)
            brackets = factor->ParenthesizeFactor(0, flags.omitSign, ProductDotSign);
        else
            brackets = factor->ParenthesizeFactor(i == 0, flags.omitSign, style);

        if (!(style == ProductBracketedFactors && unitLead))
            result.Append(
                factor->PrintWithFont(painter, pen, font,
                    flags.Plain().Parenthesized(brackets).WithoutSign(factorOmitSign).WithoutUnit(unitLead)));
        // Brackets already separate the factors, so this style needs no sign or space.
        if (style == ProductBracketedFactors)
            continue;

        const MExpression* next = i + 1 < n ? m_children.At(i + 1) : nullptr;
        // -1 before a fraction (or before a factor that brings its own minus) keeps its sign apart.
        if (i == 0 && unitLead && next && minusOne
            && (next->m_type == NodeQuotient || next->m_type == NodeLeibniz
                || (!flags.omitSign && next->HasNegativeLeadingCoefficient())))
            AddHorizontalSpace(result, pen, 3 * space / 4, flags.measureOnly);
        if (!next)
            continue;
        // unitLead tells the rules that the left factor shows no digit, so that no sign follows an
        // empty place. Where no sign is set, half a space keeps a log apart from what precedes it,
        // unless that is a log too.
        if (NeedsMultiplicationSign(*factor, *next, i, i == 0 ? unitLead : 0))
            result.Append(DrawText(painter, symbol, sign, pen, flags.measureOnly));
        else if (t != NodeLog && next->m_type == NodeLog)
            AddHorizontalSpace(result, pen, space / 2, flags.measureOnly);
    }
    return result;
}

bool MExpression::ParenthesizeFactor(int isFirst, int omitSign, int style) const
{
    if (style == ProductBracketedFactors) {
        // The power already brackets its base.
        const MExpression* base = m_type == NodePower ? m_children.At(0) : nullptr;
        return !(base && !IsTrigPower() && base->NeedsParenthesesAsBase());
    }
    // Sums and compositions are bracketed in any position, the first included.
    if (m_type == NodeSum || m_type == NodeCompose)
        return true;
    if (m_termStyle == TermBracketNegatives && !IsFactorLike(isFirst, omitSign) && IsSignedConstantQuotient()
        && HasNegativeLeadingCoefficient())
        return true;
    // A nested product is otherwise printed flat. Its grouping stays visible only if it contains a
    // matrix and is not the first factor.
    return !isFirst && m_type == NodeProduct && ContainsNodeType(NodeMatrix);
}

// The rules are tried in order; the first that applies decides.
bool MExpression::NeedsMultiplicationSign(const MExpression& l, const MExpression& r, int index, int unitLead)
{
    const bool lLeaf = Is(l, NodeTerm);
    const bool rLeaf = Is(r, NodeTerm);
    const bool lQuotientConstant = l.IsSignedConstantQuotient();

    if (lLeaf && PowerWithBase(r, IsTrigOrInverse))
        return false;
    if ((lLeaf || lQuotientConstant) && PowerWithBase(r, IsSum))
        return false;
    // The cases without a sign must stay ahead of the general leaf and power rules, which would
    // answer true. 3 before x^2 is settled here, whereas 3 before 2^x goes on to the leaf rule and
    // gets a sign.
    if (lLeaf && PowerWithBase(r, IsBareVariable))
        return false;
    if (lLeaf && rLeaf && r.GetJuxtaposeStyle() == JuxtaposeBracketImaginary && r.ContainsImaginary()
        && (index == 0 || (l.GetJuxtaposeStyle() == JuxtaposeBracketImaginary && l.ContainsImaginary())))
        return false;
    if (lLeaf && !l.IsNonConstant(true) && IsProductEvaluationAtValue(r))
        return false;
    // Keeps x^2 y^3 juxtaposed; the general rule for a power on the left would set a sign.
    if (PowerWithBase(l, IsBareVariable) && PowerWithBase(r, IsBareVariable))
        return false;
    if (Is(l, NodeQuotient) && IsSum(r))
        return false;
    if (IsSum(l) && PowerWithBase(r, IsSum))
        return false;
    if (lQuotientConstant && PowerWithBase(r, IsBareVariable))
        return false;
    if (lQuotientConstant && Is(r, NodeRoot))
        return false;
    if (Is(l, NodeFactorial) && Is(r, NodeFactorial))
        return false;
    if (IsTrig(l) && IsTrig(r))
        return false;
    if ((IsTrig(l) || l.IsTrigPower()) && PowerWithBase(r, IsTrigOrInverse))
        return false;
    if (PowerWithBase(l, IsTrig) && !l.IsTrigPower()) {
        if (IsTrig(r))
            return true;
        if (PowerWithBase(r, IsTrig) && !r.IsTrigPower())
            return false;
    }
    // Has to precede the power rule, or x^2 dx would get a sign: dx is a leaf, and a power before
    // a leaf takes one.
    if (ContainsCapitalDelta(r) || ContainsCapitalDelta(l) || IsDx(r))
        return false;
    if (Is(l, NodePower) && (rLeaf || Is(r, NodePower) || Is(r, NodeQuotient) || Is(r, NodeProduct)))
        return true;
    // A leading 1 or -1 printed without its digit skips this block. Otherwise the left leaf must
    // end in a number and the right one must have a unit coefficient to go without a sign: 2
    // before 3x and x before 3 both get one.
    if (lLeaf && !unitLead) {
        if (Is(r, NodeQuotient) || Is(r, NodePower) || Is(r, NodeProduct))
            return true;
        // 3x is juxtaposed; 3 times 5 and x times y get a sign.
        if (rLeaf)
            return !(l.EndsWithRealConstant() && r.HasUnitLeadingCoefficient());
    }
    // Becomes true in one case only: a quotient without variables before a leaf with unit
    // coefficient, such as 1/2 before x. The rules for the other left factors are then passed
    // over, and the pair ends without a sign.
    bool otherRules = false;
    if (Is(l, NodeQuotient)) {
        if (IsSum(r) || Is(r, NodeQuotient) || Is(r, NodePower))
            return true;
        if (IsImaginaryLeaf(r) || Is(r, NodeVectorVar))
            return false;
        if (rLeaf) {
            if (!r.HasUnitLeadingCoefficient() || l.CountVariables(false, false) > 0)
                return true;
            otherRules = true;
        } else {
            // Final for the remaining right factors, so a quotient before a root, a matrix or a
            // summation never reaches the rules further down.
            return r.HasNegativeLeadingCoefficient() || !r.HasUnitLeadingCoefficient() || Is(r, NodeProduct);
        }
    }
    if (!otherRules && Is(l, NodeProduct)) {
        if (Is(r, NodeProduct) || Is(r, NodeQuotient) || Is(r, NodePower) || rLeaf)
            return true;
        if (Is(r, NodeRoot) && l.ContainsRoot())
            return true;
        if (index == 0 && Is(r, NodeMatrix))
            return true;
    }
    if (!otherRules && IsSum(l)) {
        // (x + 1) before 2x gets a sign; before x it does not.
        if ((rLeaf || Is(r, NodePower) || Is(r, NodeProduct)) && !r.HasUnitLeadingCoefficient())
            return true;
        if (Is(r, NodeQuotient) || Is(r, NodeMatrix))
            return true;
    }
    if (!otherRules && Is(l, NodeAbs)) {
        if (Is(r, NodeQuotient) || rLeaf || Is(r, NodeAbs))
            return true;
        // A base with its own brackets already sets the power apart from the closing bar, so only
        // other bases need a sign.
        if (Is(r, NodePower) && Base(r) && !Base(r)->NeedsParenthesesAsBase())
            return true;
    }
    if (!otherRules && Is(l, NodeRoot)) {
        if (Is(r, NodeProduct) || Is(r, NodeQuotient) || rLeaf || Is(r, NodeRoot) || Is(r, NodeVectorVar))
            return true;
        // As for absolute values, but a power whose base is a leaf is left to the later rules.
        if (Is(r, NodePower) && Base(r) && !Base(r)->NeedsParenthesesAsBase() && !Is(*Base(r), NodeTerm))
            return true;
    }
    if (!otherRules) {
        const int32_t t = l.GetNodeType();
        // Depends on the order of the node type values: a type inserted between NodeSummation and
        // NodeIntegral gets a sign after it unless it is excluded as NodeCompose is.
        if (t == NodeLog || (t >= NodeSummation && t <= NodeIntegral && t != NodeCompose))
            return true;
        if (t == NodeMatrix)
            return !(rLeaf && r.HasUnitLeadingCoefficient());
    }
    // Rule 24.
    if (Is(l, NodeGreatestInteger) && (Is(r, NodeGreatestInteger) || rLeaf))
        return true;
    // From here on the right factor matters. A leading unit without its digit suppresses the sign
    // before a summation.
    if ((Is(r, NodeSummation) || Is(r, NodeLagrange) || Is(r, NodeLeibniz)) && !unitLead)
        return true;
    if ((Is(r, NodeLimit) || Is(r, NodeEvaluation)) && !(lLeaf && unitLead))
        return true;
    // A leaf stands directly before an integral, so 2 needs no sign there.
    if (Is(r, NodeIntegral) && !lLeaf)
        return true;
    // Two factorials in a row returned false long before this, so n! m! stays without a sign
    // although n! before another kind of factor gets one here.
    return IsFactorialLike(l) || IsFactorialLike(r);
}

// MIntegrationInnerFunction: the draws of u by kind.
#include "MIntegrationInnerFunction.h"

#include "MTopicFieldTable.h"
#include "MTopicRecord.h"

#include "RandomKindPickers.h"
#include "RandomTerms.h"

#include "RandomNumbers.h"

namespace integration_inner_function {

// Draws the inner function u for substitution questions and differentiates it. Build switches on
// the kind: a trigonometric u goes through OuterOf, logarithms and exponentials are put together
// directly, and a polynomial with a constant is redrawn until it does not factor. AddKindFields
// and PickKind form a pair: the first adds four consecutive flags to a topic's table, the second
// reads them back in that order.
MExpression OuterOf(int outer, const MExpression& argument)
{
    MExpression r;
    switch (outer) {
    case 1: Sin(r, argument); break;
    case 2: Cos(r, argument); break;
    case 3: Tan(r, argument); break;
    case 4: Csc(r, argument); break;
    case 5: Sec(r, argument); break;
    default: Cot(r, argument); break;
    }
    return r;
}

} // namespace integration_inner_function

bool MIntegrationInnerFunction::Build(const MInnerFunctionDraw& draw, const MExpression& x, int bound,
                                      MInnerFunction& out)
{
    using namespace integration_inner_function;
    const int n = draw.n;
    // Clears what an earlier call left, so outer and constant stay 0 for the kinds that do not set
    // them.
    out = MInnerFunction();
    switch (draw.kind) {
    case 1: {
        out.outer = PickRandomEnabledKindOf(draw.outer, 7);
        // 0 is the unused slot and means that no outer function was enabled; the sine takes its
        // place.
        if (out.outer == 0)
            out.outer = 1;
        // The size is drawn first and the sign after it, so trigLow bounds |k|: with trigLow = 2
        // and n = 5, k lies in −5 to −2 or 2 to 5.
        int k = RandomInt(draw.trigLow, n);
        if (PercentChance(50))
            k = -k;
        out.u = OuterOf(out.outer, MExpression(k) * x);
        out.u.Simplify(MSimplifyMode::Standard);
        return true;
    }
    case 2: {
        const int k = RandomInt(-n, n, true);
        MExpression ln;
        Ln(ln, MExpression(k) * x);
        if (draw.withConstant) {
            out.constant = RandomInt(-n, n, true);
            out.u = MExpression(out.constant) + ln;
        } else {
            out.u = ln;
        }
        out.u.Simplify(MSimplifyMode::Standard);
        return true;
    }
    case 3: {
        const int m = RandomInt(draw.expLow, n);
        out.u = MExpression("e") ^ (MExpression(m) * x);
        if (draw.withConstant) {
            out.constant = RandomInt(-n, n, true);
            out.u = out.u + MExpression(out.constant);
        }
        return true;
    }
    default:
        break;
    }
    // Kind 0 and any value without a case of its own arrive here. A bare monomial needs no factor
    // test, so this path cannot fail.
    if (!draw.withConstant) {
        RandomPowerTerm(1, 1, 2, n, 1, n, x, &out.u, nullptr);
        return true;
    }
    // c·x^n + d in factored form holds a product exactly when it has a common factor or factors.
    for (int tries = 0; tries < bound; ++tries) {
        MExpression term;
        RandomPowerTerm(1, 1, 2, n, 1, n, x, &term, nullptr);
        out.constant = RandomInt(-n, n, true);
        out.u = term + MExpression(out.constant);
        out.u.Simplify(MSimplifyMode::Factored);
        // 2x² + 4 becomes 2(x² + 2) and x² − 4 becomes (x − 2)(x + 2); both hold a product and are
        // drawn again.
        if (!out.u.ContainsNodeType(NodeProduct))
            return true;
    }
    // After a failure out may still hold the last rejected polynomial, so the caller must not use
    // it.
    return false;
}

MExpression MIntegrationInnerFunction::Derivative(const MExpression& u, char letter)
{
    // Differentiate changes the expression it is called on, so it works on a copy and u stays
    // intact.
    MExpression d(u);
    if (!d.Differentiate(letter, 0))
        return MExpression(NodeIllegal, nullptr, nullptr);
    // Failure shows just as an expression of type NodeIllegal, without any other signal to the
    // caller.
    d.Simplify(MSimplifyMode::Standard);
    return d;
}

int MIntegrationInnerFunction::AddKindFields(MTopicFieldTable& table)
{
    const int first = table.Add(TopicFlag("polynomialU", "IDC_CHECK_POLY_U", 1));
    table.Add(TopicFlag("trigonometricU", "IDC_CHECK_TRIG_U", 0));
    table.Add(TopicFlag("logarithmicU", "IDC_CHECK_LOG_U", 0));
    table.Add(TopicFlag("exponentialU", "IDC_CHECK_EXP_U", 0));
    return first;
}

int MIntegrationInnerFunction::PickKind(const MTopicRecord& o, int first)
{
    // Relies on the four flags standing side by side in the order of AddKindFields; a field put
    // between them would shift the kinds.
    return PickRandomEnabledKind4(o.Int(first), o.Int(first + 1), o.Int(first + 2), o.Int(first + 3));
}

// MEvaluation: the value F(upper) - F(lower), bounds of the form x = a, hash and numeric value.
#include "MEvaluation.h"

#include "MExpression.h"
#include "MVariableList.h"
#include "NotationRowMetrics.h"
#include "NotationRows.h"

namespace {

// Replaces the variable in two copies of the expression by the upper and the lower bound and
// subtracts them, and also gives a hash and a largest numeric value. ComputeValue depends on
// IsComputable, which accepts two rows holding single expressions or two equations that SplitBound
// can take apart; either form ends in Difference. The entry here is the default handed to
// MainVariableTerm.
const MVariableEntry DefaultVariable('x', 1);

// Both copies must contain what they replace; the difference is built, not simplified.
bool Difference(const MExpression& f, const MExpression& upperVariable, const MExpression& upper,
                const MExpression& lowerVariable, const MExpression& lower, MExpression& out)
{
    MExpression atUpper(f);
    MExpression atLower(f);
    if (!atUpper.ReplaceSubexpression(upperVariable, upper) || !atLower.ReplaceSubexpression(lowerVariable, lower))
        return false;
    // x ^ 2 from 1 to 3 becomes 3 ^ 2 - 1 ^ 2, still a tree. A failed replacement returns earlier
    // and leaves out unchanged.
    out = atUpper - atLower;
    return true;
}

} // namespace

bool MEvaluation::SplitBound(const CObject* row, MExpression& variable, MExpression& value)
{
    MExpression left;
    MExpression right;
    // The sides go into locals, so a refused row leaves both outputs as they were.
    if (!BoundRowEquationSides(row, left, right) || !left.IsSingleVariable(false, true))
        return false;
    variable = left.MainVariableTerm(DefaultVariable);
    value = right;
    return true;
}

bool MEvaluation::IsComputable() const
{
    if (!m_expression || m_kind != 2)
        return false;
    if (m_lowerRow && m_upperRow && RowSingleExpression(m_lowerRow) && RowSingleExpression(m_upperRow))
        return true;
    MExpression variable;
    MExpression value;
    // The second call overwrites the first one's results; only the success of both matters here.
    return SplitBound(m_lowerRow, variable, value) && SplitBound(m_upperRow, variable, value);
}

bool MEvaluation::ComputeValue(MExpression& out) const
{
    if (!IsComputable())
        return false;
    const MExpression* lower = RowSingleExpression(m_lowerRow);
    const MExpression* upper = RowSingleExpression(m_upperRow);
    if (lower && upper) {
        // Without a variable both ends are equal, so the result is 0; Difference would fail,
        // having nothing to replace.
        if (m_expression->CountVariables(true, true) == 0) {
            out = MExpression(0);
            return true;
        }
        const MExpression v = m_expression->MainVariableTerm(DefaultVariable);
        return Difference(*m_expression, v, *upper, v, *lower, out);
    }
    MExpression u;
    MExpression b;
    MExpression w;
    MExpression a;
    if (!SplitBound(m_upperRow, u, b) || !SplitBound(m_lowerRow, w, a))
        return false;
    // Each bound brings its own variable, and the two are not compared.
    return Difference(*m_expression, u, b, w, a, out);
}

int32_t MEvaluation::HashCode() const
{
    if (!IsWellFormed())
        return 0;
    // Unsigned arithmetic makes overflow wrap, where signed overflow would be undefined.
    uint32_t h = uint32_t(BoundRowHash(m_lowerRow)) * 30000u + uint32_t(m_expression->HashCode());
    if (m_upperRow)
        h += uint32_t(BoundRowHash(m_upperRow)) * 200u;
    return int32_t(h);
}

bool MEvaluation::GetMaxValue(double& value) const
{
    bool any = false;
    double best = 0.0;
    double v = 0.0;
    // The argument is evaluated before the body runs, so v already holds the part's value. The
    // first one is taken even when it is negative.
    auto take = [&](bool ok) {
        if (ok && (!any || v > best)) {
            best = v;
            any = true;
        }
    };
    if (m_expression)
        take(m_expression->NumericMagnitude(v));
    take(BoundRowMaxValue(m_lowerRow, v));
    take(BoundRowMaxValue(m_upperRow, v));
    if (any)
        value = best;
    return any;
}

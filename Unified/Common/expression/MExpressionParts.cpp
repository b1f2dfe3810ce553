// MExpression: parts of a tree (fraction coefficients, numerator and denominator, exponents, sub-nodes),
// numeric magnitude, variable queries, the polynomial test and the degree.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MExpVectorBase.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "MVariableList.h"
#include "MVectorVar.h"
#include "NotationRows.h"

#include "CString.h"
#include "SimplifierServices.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// A missing child is simply not a unit. The node must itself be a leaf equal to MTerm::One: a
// product 1*1 does not count until something has folded it.
bool IsUnitLeaf(const MExpression* e)
{
    return e && e->GetNodeType() == NodeTerm && e->GetTerm().IsEqual(MTerm::One);
}

// The running maximum of the magnitudes of some parts: the first value, then every larger one.
struct MagnitudeMaximum
{
    // Means nothing while any is false, so a reader has to check any first or know that at least
    // one value was taken.
    double value = 0;
    bool any = false;

    void Take(double v)
    {
        // Testing any lets the first value in whatever its sign. Against the starting 0 alone, a
        // first value of -3 would be lost; with the flag, -3 and then -5 leave -3.
        if (!any || v > value)
            value = v;
        any = true;
    }
};

// On failure max is left as it was, so a caller is free to give up (matrix, summation, integral)
// or to go on with the other parts (evaluation).
bool ExpressionMagnitude(const MExpression* e, MagnitudeMaximum& max)
{
    double v = 0;
    if (!e || !e->NumericMagnitude(v))
        return false;
    max.Take(v);
    return true;
}

// A bound row's magnitude: that of its expression when it holds exactly one.
bool RowMagnitude(const CObject* row, MagnitudeMaximum& max)
{
    // The row is known here only as a CObject, and its expression is reached through the service
    // table. An unset table entry counts as a row without a magnitude, as a null row does.
    const MBoundRowServices& services = BoundRowServices();
    if (!row || !services.singleExpression)
        return false;
    return ExpressionMagnitude(services.singleExpression(row), max);
}

// Serves matrices and, through their component matrix, vectors. Rows and columns are numbered from
// 1. One missing or unmeasurable entry fails the whole matrix, and out is then not written.
bool MatrixMagnitude(const MMatrix& matrix, double& out)
{
    if (!matrix.IsWellFormed())
        return false;
    MagnitudeMaximum max;
    for (int32_t r = 1; r <= matrix.GetRows(); ++r) {
        for (int32_t c = 1; c <= matrix.GetColumns(); ++c) {
            if (!ExpressionMagnitude(matrix.At(r, c), max))
                return false;
        }
    }
    out = max.value;
    return true;
}

// The largest of the index equation's sides, the upper limit and the summand; all must have one.
bool SummationMagnitude(const MSummation& summation, double& out)
{
    if (!summation.IsWellFormed())
        return false;
    MagnitudeMaximum max;
    if (!ExpressionMagnitude(summation.GetIndex(), max) || !ExpressionMagnitude(summation.GetStart(), max)
        || !ExpressionMagnitude(summation.GetUpperLimit(), max) || !ExpressionMagnitude(summation.GetSummand(), max))
        return false;
    out = max.value;
    return true;
}

// The parts that exist and have a magnitude; false when none has.
bool EvaluationMagnitude(const MEvaluation& evaluation, double& out)
{
    // The results of the three calls are dropped on purpose: a part that fails adds nothing to
    // max, and max.any tells afterwards whether some part counted. With 4 for the expression, no
    // lower row and 7 for the upper row, the answer is 7.
    MagnitudeMaximum max;
    ExpressionMagnitude(evaluation.GetExpression(), max);
    RowMagnitude(evaluation.GetLowerRow(), max);
    RowMagnitude(evaluation.GetUpperRow(), max);
    if (!max.any)
        return false;
    out = max.value;
    return true;
}

// The integrand and the rows that exist, every one of them with a magnitude; the variable is not counted.
bool IntegralMagnitude(const MIntegral& integral, double& out)
{
    // Each test pairs "exists" with "has no magnitude", so an absent part is skipped while a
    // present one that cannot be measured fails the integral. An indefinite integral thus takes
    // the magnitude of its integrand.
    MagnitudeMaximum max;
    if (integral.GetIntegrand() && !ExpressionMagnitude(integral.GetIntegrand(), max))
        return false;
    if (integral.GetLowerRow() && !RowMagnitude(integral.GetLowerRow(), max))
        return false;
    if (integral.GetUpperRow() && !RowMagnitude(integral.GetUpperRow(), max))
        return false;
    // Reached with nothing taken only when integrand and both rows are absent; max.value would
    // then be a 0 that was never measured.
    if (!max.any)
        return false;
    out = max.value;
    return true;
}

bool VectorVarMagnitude(const MVectorVar& vector, double& out)
{
    return vector.GetMaxValue(out);
}

// The polynomial judgement of a tree already simplified in the standard mode.
bool IsSimplifiedPolynomial(const MExpression& e)
{
    switch (e.GetNodeType()) {
    case NodeSum:
    case NodeProduct:
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            // Children go back through IsPolynomial, not through this function. A power such as
            // (x+1)^2 inside a sum is therefore accepted by the shape test there, although this
            // switch has no case for powers.
            const MExpression* child = e.GetChild(i);
            if (!child || !child->IsPolynomial())
                return false;
        }
        return true;
    case NodeQuotient: {
        const MExpression* numerator = e.GetChild(0);
        const MExpression* denominator = e.GetChild(1);
        // The divisor must be a single leaf without variables: x/2 passes, 2/x does not.
        return numerator && denominator && numerator->IsPolynomial() && denominator->GetNodeType() == NodeTerm
            && denominator->CountVariables(false, false) == 0;
    }
    case NodeTerm:
        return true;
    case NodeRoot:
    case NodeLog: {
        // The first child is the root's index or the logarithm's base, the second its argument.
        // Both must be free of variables, so the square root of 2 is accepted as a constant and
        // the square root of x is not.
        const MExpression* first = e.GetChild(0);
        const MExpression* second = e.GetChild(1);
        return first && second && first->CountVariables(true, true) == 0 && second->CountVariables(true, true) == 0;
    }
    default:
        return false;
    }
}

// Every quotient's denominator and every power's exponent is free of variables.
bool HasConstantDivisorsAndExponents(const MExpression& e)
{
    if (e.GetNodeType() == NodeQuotient || e.GetNodeType() == NodePower) {
        const MExpression* second = e.GetChild(1);
        return second && !second->IsNonConstant(false);
    }
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (child && !HasConstantDivisorsAndExponents(*child))
            return false;
    }
    return true;
}

// Only sums, products, quotients, leaves and powers with a whole non-negative constant exponent.
bool HasOnlyPolynomialNodes(const MExpression& e)
{
    // The range test relies on the order of the node type enumerators: a new type placed between
    // NodeSum and NodeTerm would be let through here.
    const int32_t type = e.GetNodeType();
    if (type < NodeSum || type > NodeTerm)
        return false;
    // The exponent is judged by its reduced value: x^3 passes, while x^(-1) fails on n < 0 and
    // x^(1/2) has no integer value. The base and the exponent are then walked by the loop below
    // like other children.
    if (type == NodePower) {
        int n = 0;
        const MExpression* exponent = e.GetChild(1);
        if (!exponent || !exponent->GetReducedInteger(n) || n < 0)
            return false;
    }
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (!child || !HasOnlyPolynomialNodes(*child))
            return false;
    }
    return true;
}

// Degrees are sums of int32 exponents; one beyond int32 cannot be measured.
int ClampedDegree(int64_t degree)
{
    // Nothing is clamped to INT_MAX: two factors of degree 2000000000 add up to 4000000000, which
    // gives -1, the same answer Degree gives for a non-polynomial. The sum has to arrive as int64,
    // or it would overflow before this test.
    return degree > INT_MAX ? -1 : int(degree);
}

} // namespace

// ---------------------------------------------------------------- fraction coefficients

bool MExpression::SplitFractionCoefficients()
{
    // Only leaves are split; other nodes pass the request down. The coefficient is copied first,
    // because this node is later turned into the quotient itself.
    if (m_type == NodeTerm) {
        const MNumber c = m_term.GetCoefficient();
        if (!c.IsFraction())
            return false;
        // (p/q) v becomes the quotient [p v, q]; a mixed number counts as its fraction.
        MNumber p = c.GetNumerator();
        // Both parts are made real so that an imaginary unit is not carried twice; it is put back
        // once, on the numerator. (3/4)i x becomes [3x times i, 4].
        p.MakeReal();
        MNumber q = c.GetDenominator();
        q.MakeReal();
        MTerm numeratorTerm = m_term.GetVariablePart(false, false);
        numeratorTerm.SetCoefficient(p);
        MExpression* numerator = new MExpression(numeratorTerm);
        if (c.IsImaginary())
            *numerator *= MExpression::I;
        // Both new children are finished before this node is touched, since the numerator is still
        // built from m_term as the leaf holds it.
        MExpression* denominator = new MExpression(MTerm(q));
        DeleteChildren();
        m_type = NodeQuotient;
        m_children.Add(numerator);
        m_children.Add(denominator);
        MarkDirty();
        return true;
    }
    bool changed = false;
    // The loop does not stop at the first success, as several children may hold fractions, for
    // example both terms of (1/2)x + (1/3)y.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* child = m_children.At(i);
        if (child && child->SplitFractionCoefficients())
            changed = true;
    }
    // A leaf below has become a quotient, so a layout cached for this node no longer fits its
    // contents.
    if (changed)
        m_layoutCached = 0;
    return changed;
}

// ---------------------------------------------------------------- structure and parts

bool MExpression::RemoveUnitFactors()
{
    // Finds the last unit leaf, and one call removes at most one: a product [1, x, 1] becomes [1,
    // x], and only a further call makes it [x]. The result tells whether something was removed.
    int32_t last = -1;
    for (int32_t i = m_children.GetCount() - 1; i >= 0 && last < 0; --i) {
        if (IsUnitLeaf(m_children.At(i)))
            last = i;
    }
    if (last < 0)
        return false;
    // The last remaining factor is kept even if it is 1, since a product without children would
    // have no value. Sums reach the final return unchanged, because there a 1 counts.
    if (m_type == NodeProduct && m_children.GetCount() > 1) {
        m_children.DeleteAt(last);
        MarkDirty();
        return true;
    }
    // Only a 1 below the line can go: x/1 becomes x, but 1/x has its unit at index 0 and stays.
    // For 1/1 the backward scan meets the denominator first, so this case still applies.
    if (m_type == NodeQuotient && last == 1 && m_children.At(0)) {
        ReplaceByChild(0);
        MarkDirty();
        return true;
    }
    return false;
}

// Hands out a copy, so changing out does not alter this tree. When the result is false out keeps
// its earlier value; GetDenominator follows the same rule.
bool MExpression::GetNumerator(MExpression& out) const
{
    if (m_type != NodeQuotient || !m_children.At(0))
        return false;
    out = *m_children.At(0);
    return true;
}

bool MExpression::GetDenominator(MExpression& out) const
{
    if (m_type != NodeQuotient || !m_children.At(1))
        return false;
    out = *m_children.At(1);
    return true;
}

// Works for any node: one that is not a quotient with both parts present is returned as itself
// over 1, so x + 2 gives x + 2 and 1.
void MExpression::SplitFraction(MExpression& numerator, MExpression& denominator) const
{
    if (m_type == NodeQuotient && m_children.At(0) && m_children.At(1)) {
        // Copies first: the outputs may be parts of this tree.
        MExpression n(*m_children.At(0));
        MExpression d(*m_children.At(1));
        numerator = std::move(n);
        denominator = std::move(d);
        return;
    }
    // Copied for the same reason as above: numerator may be this node or one inside it, and
    // assigning directly could destroy the source while it is read.
    MExpression whole(*this);
    numerator = std::move(whole);
    denominator = MExpression(1);
}

bool MExpression::MakeDenominatorPositive(MSimplifyOptions* options)
{
    // Fetched before the node type is known; they must not be used until the test below has
    // passed.
    MExpression* numerator = m_children.At(0);
    MExpression* denominator = m_children.At(1);
    // Only a denominator that is a single leaf is looked at, by the sign of its coefficient.
    // 3/(-2x) turns into (-3)/(2x), while a denominator that is a sum is left alone.
    if (m_type != NodeQuotient || !numerator || !denominator || denominator->m_type != NodeTerm
        || denominator->m_term.GetCoefficient().GetValue() > 0)
        return false;
    // n / d with d <= 0 becomes (-n) / (-d), each side through the standard pass.
    *numerator *= MExpression::MinusOne;
    *denominator *= MExpression::MinusOne;
    // The multiplications above only attach the factor -1; these passes work it into each side.
    RunStandardPass(*numerator, options);
    RunStandardPass(*denominator, options);
    MarkDirty();
    return true;
}

// A later find overwrites an earlier one, so for x^2 + y^3 the answer is 3, and a constant such as
// 5 leaves out alone. The base of a power is not searched. If no exponent is found, out keeps the
// value it came with, so set it before the call.
void MExpression::FindExponent(MExpression& out) const
{
    if (m_type == NodePower) {
        if (m_children.At(1))
            out = *m_children.At(1);
        return;
    }
    if (m_type == NodeTerm) {
        const int degree = m_term.TotalDegree(true);
        if (degree != 0)
            out = MExpression(degree);
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            child->FindExponent(out);
    }
}

// The result is true even when nothing was written, so it does not tell whether a coefficient was
// found; give out a starting value before the call.
bool MExpression::LeadingIntegerCoefficient(int& out) const
{
    if (m_type == NodeTerm) {
        // Normalize and Reduce work on a copy, so asking for the coefficient does not change how
        // the leaf is written.
        MNumber c = m_term.GetCoefficient();
        c.Normalize();
        c.Reduce();
        if (c.IsInteger() && c.IsReal())
            out = c.ToInt();
    } else if (m_type == NodeProduct && m_children.At(0) && m_children.At(0)->m_type == NodeTerm) {
        m_children.At(0)->LeafIntegerValue(out);
    } else if (m_type == NodePower && m_children.At(0) && m_children.At(0)->m_type == NodeTerm) {
        // A power of a leaf, such as x^3, counts as having coefficient 1.
        out = 1;
    }
    return true;
}

bool MExpression::IsInteger() const
{
    int value = 0;
    return GetReducedInteger(value);
}

// Depth first, the node before its children, and the first match is copied to out. If nothing
// matches, out is not written.
bool MExpression::FindNodeOfType(int32_t type, MExpression& out, bool needsVariable) const
{
    if (m_type == type) {
        // A node of the type without a variable ends the search of its own subtree.
        if (needsVariable && CountVariables(true, true) == 0)
            return false;
        out = *this;
        return true;
    }
    // A false from one child ends only that branch. With needsVariable set, sin(2) + sin(x) passes
    // over the first sine and finds the second.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->FindNodeOfType(type, out, needsVariable))
            return true;
    }
    return false;
}

bool MExpression::FindNodeOrPowerOfType(int32_t type, MExpression& out) const
{
    // A power is tested together with its base before the walk goes down, so searching sin(x)^2
    // for sines returns the whole power and not the bare sin(x).
    const MExpression* base = m_type == NodePower ? m_children.At(0) : nullptr;
    if (m_type == type || (base && base->m_type == type)) {
        out = *this;
        return true;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (child && child->FindNodeOrPowerOfType(type, out))
            return true;
    }
    return false;
}

// Leaves measure themselves, nodes that hold an object ask the helper for that object, and the
// remaining types take the largest magnitude among their children.
bool MExpression::NumericMagnitude(double& out) const
{
    switch (m_type) {
    case NodeTerm:
        out = m_term.NumericMagnitude();
        return true;
    case NodeIllegal:
        return false;
    case NodeMatrix:
        return m_matrix && MatrixMagnitude(*m_matrix, out);
    case NodeSummation:
        return m_summation && SummationMagnitude(*m_summation, out);
    case NodeEvaluation:
        return m_evaluation && EvaluationMagnitude(*m_evaluation, out);
    case NodeIntegral:
        return m_integral && IntegralMagnitude(*m_integral, out);
    case NodeVectorVar:
        return m_vectorVar && VectorVarMagnitude(*m_vectorVar, out);
    case NodeVector2D:
    case NodeVector3D:
        return GetVectorObject() && MatrixMagnitude(GetVectorObject()->GetComponents(), out);
    default:
        break;
    }
    MagnitudeMaximum max;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        double v = 0;
        const MExpression* child = m_children.At(i);
        const bool ok = child && child->NumericMagnitude(v);
        // Taken before ok is tested, so on failure out may hold a partial maximum; use it only
        // when the result is true. ExpressionMagnitude does so by keeping v to itself until the
        // call succeeds. A node without children returns true and leaves out as it was.
        max.Take(v);
        out = max.value;
        if (!ok)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- variables

void MExpression::VariableLetters(CString& out, bool skipE) const
{
    MVariableList list;
    CollectVariables(list);
    // One byte for each collected entry plus one more, all zero. The spare zero ends the string
    // built below, and with no variables at all it makes the text empty.
    std::vector<char> codes(size_t(list.GetCount()) + 1, 0);
    int count = 0;
    list.GetVariableCodes(count, codes.data(), int(codes.size()), skipE, true);
    out = CString(codes.data());
}

// Three outcomes: no variable gives defaultCode, exactly one gives its code, and several give 0. A
// caller has to tell that 0 from a real letter.
char MExpression::SoleVariableOr(char defaultCode) const
{
    MVariableList list;
    CollectVariables(list);
    std::vector<char> codes(size_t(list.GetCount()) + 1, 0);
    int count = 0;
    list.GetVariableCodes(count, codes.data(), int(codes.size()), true, true);
    if (count == 0)
        return defaultCode;
    return count == 1 ? codes[0] : char(0);
}

bool MExpression::SoleVariableEntry(MVariableEntry& out, bool skipE, bool skipPi, bool skipZeroExponents) const
{
    MVariableList list;
    CollectVariables(list);
    // The skip flags take effect before the count, so an entry they drop does not spoil an
    // otherwise single variable.
    const std::vector<MVariableEntry> entries = list.CopyEntries(skipE, skipPi, skipZeroExponents);
    if (entries.size() != 1)
        return false;
    out = entries[0];
    // The entry stands for the variable itself, not for its power: from x^3 the caller gets x.
    out.SetExponent(1);
    return true;
}

MExpression MExpression::MainVariableTerm(const MVariableEntry& defaultEntry) const
{
    MVariableList list;
    CollectVariables(list);
    // Variables with a nonzero exponent are preferred. Only if there are none does the second
    // query admit those with exponent 0, and only after that is defaultEntry used. The choice is
    // the first in list order, not the one of highest degree.
    std::vector<MVariableEntry> entries = list.CopyEntries(true, true, true);
    if (entries.empty())
        entries = list.CopyEntries(true, true, false);
    MVariableEntry entry = entries.empty() ? defaultEntry : entries[0];
    // Applies to the default entry too, so the returned term has exponent 1 whichever way it was
    // chosen.
    entry.SetExponent(1);
    return MExpression(MTerm(entry));
}

// ---------------------------------------------------------------- polynomials and degree

bool MExpression::IsPolynomial() const
{
    if (m_type == NodeIllegal)
        return false;
    // Sums, products, whole powers and quotients by constants of real leaves need no simplification.
    if (HasOnlyPolynomialNodes(*this) && !ContainsImaginary() && HasConstantDivisorsAndExponents(*this))
        return true;
    // The shape test can refuse a tree that is a polynomial once simplified: x^2/x has a variable
    // divisor as written. The verdict then comes from a simplified copy, which leaves this const
    // node untouched.
    MExpression copy(*this);
    RunSimplify(copy, MSimplifyMode::Standard, nullptr);
    return IsSimplifiedPolynomial(copy);
}

// Returns 0 for a constant and -1 when there is no degree to give: not a polynomial, past the work
// bound, or a product whose degree exceeds int.
int MExpression::Degree(bool piAsOne, bool eAsOne) const
{
    if (!IsNonConstant(false))
        return 0;
    // Each level copies its subtree and passes it; past the work bound the outermost call gives its input
    // back, so the copies would be made for nothing.
    if (PassesPastWorkBound())
        return -1;
    MExpression copy(*this);
    // Pi and e are replaced on the copy before the pass below, so that the pass can fold the
    // resulting ones and the degree is read from what remains.
    if (piAsOne)
        copy.ReplaceSubexpression(MExpression(MTerm(SymbolPi, 1, 1)), MExpression::One);
    if (eAsOne)
        copy.ReplaceSubexpression(MExpression::E, MExpression::One);
    RunStandardPass(copy, nullptr);
    if (!copy.IsPolynomial())
        return -1;
    switch (copy.m_type) {
    case NodeSum: {
        int degree = 0;
        for (int32_t i = 0; i < copy.m_children.GetCount(); ++i) {
            // The flags are false because pi and e, if asked for, were already replaced throughout
            // the copy. A sum takes its largest term: x^3 + x + 5 gives max(3, 1, 0) = 3.
            if (const MExpression* child = copy.m_children.At(i))
                degree = std::max(degree, child->Degree(false, false));
        }
        return degree;
    }
    case NodeProduct: {
        // Factor degrees add up, 1 and 2 giving 3, and the wide type holds the sum until
        // ClampedDegree checks it. One factor without a degree leaves the product without one.
        int64_t degree = 0;
        for (int32_t i = 0; i < copy.m_children.GetCount(); ++i) {
            const MExpression* child = copy.m_children.At(i);
            const int factor = child ? child->Degree(false, false) : -1;
            if (factor < 0)
                return -1;
            degree += factor;
        }
        return ClampedDegree(degree);
    }
    case NodeQuotient:
        // The divisor adds nothing to the degree: (x^2 + 1)/2 has the 2 of its numerator.
        return copy.m_children.At(0) ? copy.m_children.At(0)->Degree(false, false) : -1;
    case NodeTerm:
        return copy.m_term.TotalDegree(true);
    // IsPolynomial accepts a root or logarithm only when neither part counts a variable, so it is
    // a constant here.
    case NodeRoot:
    case NodeLog:
        return 0;
    default:
        return -1;
    }
}

// MExpression solving: coefficients, factor lists, polynomial factors, isolation and the term helpers of
// the literal-equation solver.
#include "MEquation.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "MTerm.h"

#include <cmath>

namespace {

// Safety bound of the deep expansion: a tree nested deeper than this is left as it is below.
const int MaxExpandDepth = 200;

// Copies of a power's base beyond this count stay a power.
const int MaxFactorCopies = 64;

// a^n with a whole n becomes a·a·...·a, nothing simplified afterwards, so that (x - 1)^2 gives two
// factors x - 1 (the standard pass would multiply them out and lose the multiplicity).
void ExpandPower(MExpression& node)
{
    const MExpression* base = node.GetChild(0);
    const MExpression* exponent = node.GetChild(1);
    int n = 0;
    // The guard passes whole exponents from 1 to 64; a power with 0, a negative or a fractional
    // exponent, or with an absolute value as its base, is left as it stands.
    if (node.GetChildCount() != 2 || !base || !exponent || base->GetNodeType() == NodeAbs
        || exponent->GetNodeType() != NodeTerm || !exponent->GetIntegerConstant(n) || n <= 0 || n > MaxFactorCopies)
        return;
    // The constructor supplies the first copy and an empty second slot, which is removed, so the
    // loop adds only n - 1 more: for n = 3, one copy here and two there.
    MExpression product(NodeProduct, new MExpression(*base), nullptr);
    product.Children().RemoveAt(1);
    for (int i = 1; i < n; ++i)
        product.Children().Add(new MExpression(*base));
    product.MarkDirty();
    // base points into node, so node may be overwritten only after the last copy has been made.
    node = std::move(product);
}

// Works bottom up: children are expanded before their parent, so the copies ExpandPower makes of a
// base already contain expanded factors. For ((x - 1)^2)^3 the inner power becomes (x - 1)·(x - 1)
// first, and that product is then copied three times.
void ExpandAt(MExpression& node, MSimplifyOptions* options, int depth)
{
    if (depth > MaxExpandDepth || !node.IsLegal())
        return;
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        if (MExpression* child = node.GetChild(i))
            ExpandAt(*child, options, depth + 1);
    }
    if (node.GetNodeType() == NodePower)
        ExpandPower(node);
    // The type is read again here because ExpandPower may just have turned a power into a product,
    // which needs normalizing as well.
    if (node.GetNodeType() != NodeTerm)
        node.NormalizeStructure();
}

// The polynomial read from the coefficients must take the factor's values: a shape the coefficient
// reader does not take apart (a product of sums inside a sum) would otherwise give wrong roots.
bool AgreesWithCoefficients(const MExpression& f, const MExpression* coefficients, int count)
{
    // Sampling needs exactly one letter to put numbers in for; when SoleVariableOr falls back to
    // 0, the factor is refused rather than accepted unchecked.
    const char x = f.SoleVariableOr(0);
    if (x == 0)
        return false;
    // Two polynomials of degree 2 or less that agree at three different points are identical, so
    // three samples are enough for the two or three coefficients passed in by the linear and
    // quadratic solvers.
    static const double Points[] = {0.37, -1.29, 2.113};
    for (double t : Points) {
        double fv = 0;
        const bool fOk = f.Evaluate(fv, x, t);
        double pv = 0;
        bool pOk = true;
        double power = 1;
        // power holds t^k while the sum builds up. Coefficients {2, -3, 1} at t = 0.37 give 2 -
        // 1.11 + 0.1369 = 1.0269, the value of (x - 1)(x - 2) there.
        for (int k = 0; k < count && pOk; ++k) {
            double c = 0;
            pOk = coefficients[k].Evaluate(c, x, t);
            pv += c * power;
            power *= t;
        }
        if (!fOk && !pOk)
            continue; // imaginary or undefined on both sides: nothing to compare
        // This has to come before the tolerance test: a comparison with NaN is false, so a NaN
        // difference would otherwise pass as agreement.
        if (fOk != pOk || !std::isfinite(fv) || !std::isfinite(pv))
            return false;
        // The tolerance grows with the value: about 1e-7 near zero, about 1e-4 when the factor's
        // value is 1000.
        if (std::fabs(fv - pv) > 1e-7 * (1.0 + std::fabs(fv)))
            return false;
    }
    return true;
}

bool IsLeafOrSum(const MExpression& e)
{
    // These are the shapes CoefficientOfDegree can split into constant parts; it returns other
    // nodes whole or as 0.
    return e.GetNodeType() == NodeTerm || e.GetNodeType() == NodeSum;
}

bool HasPositiveExponentOf(const MExpression& leaf, char letter)
{
    // A negative exponent counts as absent, so a letter found only in a denominator does not
    // qualify. The cast keeps a char code above 127 from turning into a negative number.
    return leaf.GetNodeType() == NodeTerm && leaf.GetTerm().GetExponent(uint8_t(letter)) > 0;
}

} // namespace

// ---------------------------------------------------------------- factor lists

void MExpression::ExpandIntegerPowersDeep(MSimplifyOptions* options)
{
    ExpandAt(*this, options, 0);
}

int MExpression::CountExpandedFactors() const
{
    // Expansion rewrites the tree, so this const method counts on a copy. An expression that is
    // not a product counts as one factor.
    MExpression copy(*this);
    copy.ExpandIntegerPowersDeep(nullptr);
    return copy.GetNodeType() == NodeProduct ? copy.GetChildCount() : 1;
}

void MExpression::GetExpandedFactors(MExpressionArray& factors)
{
    // Unlike CountExpandedFactors, this expands the object itself. The array receives new copies
    // after whatever it already holds, so later changes to this tree do not reach them.
    ExpandIntegerPowersDeep(nullptr);
    if (m_type != NodeProduct) {
        factors.Add(new MExpression(*this));
        return;
    }
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (const MExpression* child = m_children.At(i))
            factors.Add(new MExpression(*child));
    }
}

// ---------------------------------------------------------------- coefficients

MExpression& MExpression::CoefficientOfDegree(MExpression& out, int k, bool keepPi, bool keepE) const
{
    if (k < 0) {
        out = MExpression(0);
        return out;
    }
    // All reading goes through this copy, so out may be the same object as the expression being
    // read.
    MExpression t(*this);
    if (t.m_type == NodeTerm) {
        if (t.Degree(keepPi, false) == k)
            out = MExpression(t.m_term.GetConstantPart(!keepPi, !keepE));
        else
            out = MExpression(0);
        return out;
    }
    if (t.m_type == NodeSum) {
        // A sum of degree 0 is constant as a whole and is its own coefficient, so it need not be
        // taken apart.
        if (t.Degree(keepPi, false) == k && k == 0) {
            out = t;
            return out;
        }
        // Adds up the children of exactly degree k with their variables stripped: for 3x^2 + 5x -
        // 2x and k = 1 the result is 5 - 2 = 3. If no child matches, the result stays 0.
        MExpression sum(0);
        for (int32_t i = 0; i < t.m_children.GetCount(); ++i) {
            const MExpression* term = t.m_children.At(i);
            if (!term || term->Degree(keepPi, false) != k)
                continue;
            MExpression stripped(*term);
            stripped.DropVariables(keepE, keepPi);
            sum = sum + stripped;
        }
        out = std::move(sum);
        return out;
    }
    // Other node types are not taken apart: on a matching degree the whole node comes back,
    // variable included. The solvers below therefore test their coefficients with CountVariables
    // before using them.
    out = t.Degree(keepPi, false) == k ? t : MExpression(0);
    return out;
}

// ---------------------------------------------------------------- polynomial factors

int MExpression::SolveLinear(MSolutionSet& set) const
{
    // pi and e count as constants throughout, so that x - pi has the root pi.
    if (!IsLeafOrSum(*this) || Degree(true, false) != 1)
        return 0;
    MExpression c[2];
    CoefficientOfDegree(c[0], 0, true, true);
    CoefficientOfDegree(c[1], 1, true, true);
    if (c[0].CountVariables(true, true) != 0 || c[1].CountVariables(true, true) != 0
        || !AgreesWithCoefficients(*this, c, 2))
        return 0;
    // From c0 + c1·x = 0 follows x = -c0/c1: 2x - 6 gives c = {-6, 2} and the root 3.
    MExpression root = (-c[0]) / c[1];
    root.Simplify(MSimplifyMode::Standard);
    set.AddSolution(root, 1);
    // A result of 0 means not solved; 1 and 2 both mean the root was added, with 2 reporting a
    // negative slope, as in 6 - 2x. The slope is simplified on a copy first so that its sign can
    // be read from a single term.
    MExpression slope(c[1]);
    slope.SimplifyNode(nullptr);
    return slope.m_type == NodeTerm && slope.IsNegativeConstant() ? 2 : 1;
}

int MExpression::SolveQuadratic(MSolutionSet& set) const
{
    if (!IsLeafOrSum(*this) || Degree(true, false) != 2)
        return 0;
    MExpression c[3];
    // All three coefficients must be free of variables, since the formula below would otherwise
    // return roots that still depend on the unknown.
    for (int k = 0; k < 3; ++k) {
        CoefficientOfDegree(c[k], k, true, true);
        c[k].NormalizeStructure();
        if (c[k].CountVariables(true, true) != 0)
            return 0;
    }
    if (!AgreesWithCoefficients(*this, c, 3))
        return 0;
    // Quadratic formula with c[2], c[1], c[0] as a, b, c: for x^2 - 3x + 2 the discriminant is 9 -
    // 8 = 1, so r1 = (3 + 1)/2 = 2 and r2 = (3 - 1)/2 = 1.
    MExpression discriminant = c[1] * c[1] - (MExpression(4) * c[2]) * c[0];
    discriminant.SimplifyNode(nullptr);
    MExpression root;
    SquareRoot(root, discriminant);
    MExpression r1 = (-c[1] + root) / (MExpression(2) * c[2]);
    MExpression r2 = (-c[1] - root) / (MExpression(2) * c[2]);
    r1.Simplify(MSimplifyMode::Standard);
    r2.Simplify(MSimplifyMode::Standard);
    // Both roots are checked before either is added, so a failure leaves the set unchanged.
    if (!r1.IsLegal() || !r2.IsLegal())
        return 0;
    set.AddSolution(r1, 1);
    set.AddSolution(r2, 1);
    return 1;
}

bool MExpression::SolveBinomial(MSolutionSet& set) const
{
    if (m_type != NodeSum || CountTerms() != 2)
        return false;
    const MExpression* a = m_children.At(0);
    const MExpression* b = m_children.At(1);
    if (!a || !b)
        return false;
    const int da = a->Degree(true, false);
    const int db = b->Degree(true, false);
    // Exactly one of the two terms must be constant, in either position. x^3 + x is refused here
    // because neither term has degree 0.
    if ((da != 0) == (db != 0))
        return false;
    const int n = da != 0 ? da : db;
    if (n <= 0)
        return false;
    MExpression c[2];
    CoefficientOfDegree(c[0], 0, true, true);
    CoefficientOfDegree(c[1], n, true, true);
    if (c[0].CountVariables(true, true) != 0 || c[1].CountVariables(true, true) != 0)
        return false;
    // a x^n + c only: the check reads the values at x^n through the leading term's own shape.
    {
        const char x = SoleVariableOr(0);
        static const double Points[] = {0.37, -1.29, 1.7};
        for (double t : Points) {
            double fv = 0, c0 = 0, cn = 0;
            // A point where something cannot be evaluated is skipped, whereas
            // AgreesWithCoefficients treats failure on one side as a mismatch.
            const bool ok = Evaluate(fv, x, t) && c[0].Evaluate(c0, x, t) && c[1].Evaluate(cn, x, t);
            if (ok && std::fabs(fv - (c0 + cn * std::pow(t, n))) > 1e-7 * (1.0 + std::fabs(fv)))
                return false;
        }
    }
    // Solves x^n = -c0/cn: 2x^4 - 32 gives 32/2 = 16 and the fourth root 2. As n is even, the
    // opposite value -2 is added below; an odd n yields one value.
    MExpression radicand = (-c[0]) / c[1];
    MExpression value;
    Root(value, MExpression(n), radicand);
    value.Simplify(MSimplifyMode::Standard);
    if (!value.IsLegal())
        return false;
    set.AddSolution(value, 1);
    if (n % 2 == 0) {
        MExpression negated = -value;
        negated.Simplify(MSimplifyMode::Standard);
        set.AddSolution(negated, 1);
    }
    return true;
}

// ---------------------------------------------------------------- isolation

bool MExpression::Isolate(const MExpression& target, MExpression& right) const
{
    // Treats this expression as equal to right and moves everything but target across, updating
    // right in place. On false, right may already have been changed, so callers must discard it.
    switch (m_type) {
    case NodeSum: {
        MExpression coefficient(0);
        bool found = false;
        // Terms holding target are divided by it and add up to its coefficient; the rest move over
        // with the opposite sign. For 3T - 6 and right = 0, right becomes 6, the coefficient is 3
        // and the result is 2.
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            const MExpression* term = m_children.At(i);
            if (!term)
                continue;
            if (term->ContainsSubexpression(target)) {
                MExpression part = *term / target;
                part.SimplifyQuotient(nullptr);
                coefficient = coefficient + part;
                found = true;
            } else {
                right = right - *term;
            }
        }
        if (!found)
            return false;
        coefficient.SimplifyNode(nullptr);
        right = right / coefficient;
        return true;
    }
    case NodeProduct:
    case NodeTerm:
        if (ContainsSubexpression(target)) {
            MExpression part = *this / target;
            part.SimplifyQuotient(nullptr);
            right = right / part;
            return true;
        }
        return IsEqual(target);
    case NodeQuotient: {
        const MExpression* n = m_children.At(0);
        const MExpression* d = m_children.At(1);
        if (!n || !d)
            return false;
        const bool inN = n->ContainsSubexpression(target);
        const bool inD = d->ContainsSubexpression(target);
        // Only the side holding target is followed: n/d = right becomes n = right·d, or d =
        // n/right. With 6/T = 3 the second case gives T = 6/3 = 2. With target on both sides, only
        // a quotient equal to target itself succeeds.
        if (inN && !inD) {
            right *= *d;
            return n->Isolate(target, right);
        }
        if (inD && !inN) {
            right = *n / right;
            return d->Isolate(target, right);
        }
        return IsEqual(target);
    }
    default:
        // Nothing can be peeled off other nodes; if the node is target itself, right is already
        // its value.
        return IsEqual(target);
    }
}

// ---------------------------------------------------------------- literal-equation helpers

bool MExpression::SplitByVariable(char letter, MExpression& withLetter, MExpression& negatedRest) const
{
    withLetter = MExpression(0);
    negatedRest = MExpression(0);
    if (m_type == NodeTerm) {
        if (HasPositiveExponentOf(*this, letter))
            withLetter = *this;
        else
            negatedRest = *this;
        return true;
    }
    if (m_type != NodeSum)
        return false;
    // Every child is checked before any is sorted, so a refusal leaves both results at 0 and the
    // second loop can dereference without a null test.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* term = m_children.At(i);
        if (!term || term->m_type != NodeTerm)
            return false;
    }
    // In a sum, the terms with the letter stay on the left and the others cross over: ax + b - 3
    // split by x gives ax and 3 - b.
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression& term = *m_children.At(i);
        if (HasPositiveExponentOf(term, letter))
            withLetter = withLetter + term;
        else
            negatedRest = negatedRest - term;
    }
    withLetter.NormalizeStructure();
    negatedRest.NormalizeStructure();
    return true;
}

bool MExpression::DivideByTerm(const MTerm& divisor, MExpression& quotient) const
{
    if (m_type == NodeTerm) {
        MTerm q;
        if (!VariablesDivide(m_term, divisor) || !DivideIfDivisible(m_term, divisor, q))
            return false;
        quotient = MExpression(q);
        quotient.NormalizeStructure();
        return true;
    }
    if (m_type != NodeSum)
        return false;
    // Each term must divide by itself; 6x^2 + 4x over 2x gives 3x + 2. The sum is built locally,
    // so quotient is unchanged if a later term fails.
    MExpression sum(0);
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* term = m_children.At(i);
        MTerm q;
        if (!term || term->m_type != NodeTerm || !VariablesDivide(term->m_term, divisor)
            || !DivideIfDivisible(term->m_term, divisor, q))
            return false;
        sum = sum + MExpression(q);
    }
    sum.NormalizeStructure();
    quotient = std::move(sum);
    return true;
}

// ---------------------------------------------------------------- entry

bool MExpression::SolveEqualsZero(MSolutionSet& set, const IntervalBounds* domain) const
{
    const MEquation equation(*this, MExpression(0));
    return equation.Solve(set, domain, 1);
}

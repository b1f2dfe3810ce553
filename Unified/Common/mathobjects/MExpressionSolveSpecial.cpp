// MExpression solving: root, exponential, logarithmic, absolute-value and trigonometric factors, each
// reduced to a simpler equation that MEquation::Solve takes up again.
#include "MEquation.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "MTerm.h"
#include "TrigValues.h"
#include "VariableCodes.h"

namespace {

bool SpecialHoldsVariable(const MExpression& e)
{
    return e.CountVariables(true, true) > 0;
}

// The first power node, depth first, whose exponent holds a variable: a power with a constant exponent
// (x^1.5, x^pi) is not an exponential equation and taking a logarithm would not isolate anything.
bool FindExponentialPower(const MExpression& node, MExpression& out)
{
    // The node is tested before its children, so the outermost match wins: for 2^(3^x) the whole
    // power is returned, not 3^x. out receives a copy.
    if (node.GetNodeType() == NodePower && node.GetChild(1) && SpecialHoldsVariable(*node.GetChild(1))) {
        out = node;
        return true;
    }
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const MExpression* child = node.GetChild(i);
        if (child && FindExponentialPower(*child, out))
            return true;
    }
    return false;
}

bool SolveReduced(const MExpression& left, const MExpression& right, MSolutionSet& set, int32_t exclude)
{
    // No domain is passed on. exclude goes through unchanged; root equations pass 0, the power,
    // logarithm and absolute-value solvers pass 1.
    const MEquation equation(left, right);
    return equation.Solve(set, nullptr, exclude);
}

bool SpecialNumericValue(const MExpression& e, double& value)
{
    // The variable test comes first because Evaluate is called without a letter to substitute for.
    return !SpecialHoldsVariable(e) && e.Evaluate(value, 0, 0.0);
}

// The log factor among a product's factors is the first child of type NodeLog, or -1.
int32_t FirstLogFactor(const MExpression& product)
{
    // Child 0 is the base and child 1 the argument, hence the test for two children. Further
    // logarithms in the product stay among the other factors.
    for (int32_t i = 0; i < product.GetChildCount(); ++i) {
        const MExpression* child = product.GetChild(i);
        if (child && child->GetNodeType() == NodeLog && child->GetChildCount() == 2)
            return i;
    }
    return -1;
}

// c·log_b(u) becomes log_b(u^c); false when the node is not such a product.
bool CombineProductLog(MExpression& node)
{
    if (node.GetNodeType() != NodeProduct)
        return false;
    const int32_t index = FirstLogFactor(node);
    if (index < 0)
        return false;
    // The logarithm and the remaining factors are copied because node is replaced at the end. For
    // 3·log_2(x) the rest is 3, the argument x^3 and the result log_2(x^3).
    MExpression log(*node.GetChild(index));
    MExpression rest(node);
    rest.Children().DeleteAt(index);
    rest.UnwrapSingleChild();
    // A product whose only factor was the logarithm leaves nothing behind; the exponent must then
    // be 1.
    if (rest.GetNodeType() == NodeProduct && rest.GetChildCount() == 0)
        rest = MExpression(1);
    MExpression argument = *log.GetChild(1) ^ rest;
    MExpression combined;
    Log(combined, *log.GetChild(0), argument);
    node = std::move(combined);
    node.MarkDirty();
    return true;
}

} // namespace

bool MExpression::SolveRootEquation(MSolutionSet& set) const
{
    set.Clear();
    MExpression root;
    if (!FindNodeOfType(NodeRoot, root, true) || root.GetChildCount() != 2)
        return false;
    // Isolate starts from expression = 0, so right ends up as the value of the root: root(3, x +
    // 1) - 2 gives 2, and the equation passed on is x + 1 = 2^3.
    MExpression right(0);
    if (!Isolate(root, right))
        return false;
    const MExpression& index = *root.GetChild(0);
    const MExpression& radicand = *root.GetChild(1);
    // Solving for the base directly takes one step instead of two: root(2, x^3) = 8 becomes x =
    // 8^(2/3) = 4.
    if (radicand.GetNodeType() == NodePower && radicand.GetChildCount() == 2) {
        // root(n, b^m) = R gives b = R^(n/m)
        MExpression exponent(NodeQuotient, new MExpression(index), new MExpression(*radicand.GetChild(1)));
        return SolveReduced(*radicand.GetChild(0), right ^ exponent, set, 0);
    }
    return SolveReduced(radicand, right ^ index, set, 0);
}

bool MExpression::SolvePowerEquation(MSolutionSet& set) const
{
    set.Clear();
    MExpression power;
    if (!FindExponentialPower(*this, power) || power.GetChildCount() != 2)
        return false;
    MExpression right(0);
    // A variable left in right would end up inside the logarithm, so the unknown would not be
    // isolated.
    if (!Isolate(power, right) || SpecialHoldsVariable(right))
        return false;
    const MExpression& base = *power.GetChild(0);
    const MExpression& exponent = *power.GetChild(1);
    // A positive constant base never gives a value <= 0: no solution rather than an illegal logarithm.
    double b = 0;
    double r = 0;
    // The simplified copy serves only the sign test. For 2^x + 4 = 0 it is -4, and the method
    // returns true with the cleared set: solved, without solutions. False means the equation was
    // not handled.
    MExpression value(right);
    value.Simplify(MSimplifyMode::Standard);
    if (SpecialNumericValue(base, b) && b > 0 && SpecialNumericValue(value, r) && r <= 0)
        return true;
    MExpression logarithm;
    Log(logarithm, base, right);
    // The unknown now sits in the exponent alone: 2·3^x - 18 = 0 isolates to 3^x = 9 and continues
    // as x = log_3(9).
    return SolveReduced(exponent, logarithm, set, 1);
}

bool MExpression::CombineLogarithms()
{
    if (m_type == NodeProduct)
        return CombineProductLog(*this);
    if (m_type != NodeSum)
        return false;
    // Coefficients must move into the arguments first, since the merging pass recognizes only bare
    // logarithms: 2·log(x) + log(y) becomes log(x^2) + log(y), then log(x^2·y).
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        if (MExpression* term = m_children.At(i))
            CombineProductLog(*term);
    }
    bool merged = false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        MExpression* a = m_children.At(i);
        if (!a || a->m_type != NodeLog || a->GetChildCount() != 2)
            continue;
        // j advances only when nothing was removed, because DeleteAt moves the next child into
        // position j. Logarithms merge only if their bases are equal.
        for (int32_t j = i + 1; j < m_children.GetCount();) {
            MExpression* b = m_children.At(j);
            if (b && b->m_type == NodeLog && b->GetChildCount() == 2 && a->GetChild(0)->IsEqual(*b->GetChild(0))) {
                *a->GetChild(1) *= *b->GetChild(1);
                a->GetChild(1)->MarkDirty();
                a->MarkDirty();
                m_children.DeleteAt(j);
                merged = true;
            } else {
                ++j;
            }
        }
    }
    if (merged) {
        // If merging leaves one child, the sum is replaced by it, so that the expression becomes
        // the logarithm itself.
        UnwrapSingleChild();
        MarkDirty();
    }
    // For a sum, this reports only whether two logarithms were joined; coefficients may have moved
    // into arguments even when it is false.
    return merged;
}

bool MExpression::SolveLogEquation(MSolutionSet& set)
{
    set.Clear();
    // Rewrites this expression in place, so the caller's object is changed even when the method
    // returns false.
    SimplifyNode(nullptr);
    if (CombineLogarithms())
        SimplifyNode(nullptr);
    MExpression log;
    if (!FindNodeOfType(NodeLog, log, true) || log.GetChildCount() != 2)
        return false;
    MExpression right(0);
    if (!Isolate(log, right) || SpecialHoldsVariable(right))
        return false;
    // log_b(u) = R turns into u = b^R: log_2(x) - 3 = 0 gives x = 2^3 = 8.
    return SolveReduced(*log.GetChild(1), *log.GetChild(0) ^ right, set, 1);
}

bool MExpression::SolveAbsEquation(MSolutionSet& set) const
{
    MExpression abs;
    if (!FindNodeOfType(NodeAbs, abs, true) || abs.GetChildCount() != 1)
        return false;
    const MExpression& inner = *abs.GetChild(0);
    // The absolute value is replaced once by its content and once by the negated content: |x - 2|
    // - 3 = 0 becomes x - 2 - 3 = 0 with 5, and -(x - 2) - 3 = 0 with -1. The set is replaced only
    // after both cases succeed.
    MExpression positive(*this);
    positive.ReplaceSubexpression(abs, inner);
    MExpression negative(*this);
    negative.ReplaceSubexpression(abs, -inner);
    MSolutionSet merged;
    // The final assignment replaces the whole set, so the caller's display setting is carried over
    // first.
    merged.SetShowMultiplicity(set.GetShowMultiplicity());
    MSolutionSet part;
    // Both cases must be solved: the values of a case left unsolved would be missing from the set.
    if (!SolveReduced(positive, MExpression(0), part, 1))
        return false;
    merged.UnionWith(part);
    part.Clear();
    if (!SolveReduced(negative, MExpression(0), part, 1))
        return false;
    merged.UnionWith(part);
    set = merged;
    return true;
}

bool MExpression::SolveTrigEquation(MSolutionSet& set, bool degrees)
{
    CollectPowers(nullptr);
    // The two tables run in parallel, and their order decides which function is tried first. If
    // another one remains, as in sin x + cos x = 0, it ends up in right and the equation is
    // refused below.
    static const int32_t Types[] = {NodeSin, NodeCos, NodeTan, NodeCsc, NodeSec, NodeCot};
    static const int Functions[] = {TrigSin, TrigCos, TrigTan, TrigCsc, TrigSec, TrigCot};
    MExpression found;
    int function = -1;
    for (int k = 0; k < 6 && function < 0; ++k) {
        if (FindNodeOrPowerOfType(Types[k], found))
            function = Functions[k];
    }
    if (function < 0)
        return false;
    int power = 1;
    MExpression trig(found);
    // For a power, found stays the whole power, which is what Isolate looks for, while trig
    // becomes its base. Only exponents 2 and 3 are handled.
    if (found.GetNodeType() == NodePower) {
        int n = 0;
        if (found.GetChildCount() != 2 || !found.GetChild(1)->GetIntegerConstant(n) || (n != 2 && n != 3))
            return false;
        power = n;
        trig = *found.GetChild(0);
    }
    if (trig.GetChildCount() < 1 || !trig.GetChild(0))
        return false;
    MExpression right(0);
    if (!Isolate(found, right) || SpecialHoldsVariable(right))
        return false;
    right.Simplify(MSimplifyMode::Standard);
    // A cube has one real root, a square two: 4·sin(x)^2 - 1 = 0 gives right = 1/4, then 1/2, and
    // -1/2 is solved separately below. A negative square returns true with an empty set.
    if (power == 3) {
        MExpression cube;
        Root(cube, MExpression(3), right);
        right = std::move(cube);
    } else if (power == 2) {
        double r = 0;
        if (right.Evaluate(r, 0, 0.0) && r < 0) {
            set.Clear();
            return true;
        }
        MExpression square;
        SquareRoot(square, right);
        right = std::move(square);
    }
    right.Simplify(MSimplifyMode::Standard);
    // The letter does not occur in this expression, so it cannot clash with the unknown; both
    // calls below receive the same one.
    const char letter = FirstUnusedLetter("nmabdhrck");
    MSolutionSet angles;
    unsigned char error = 0;
    // The leading :: selects the free function; without it the name would resolve to this member.
    if (!::SolveTrigEquation(function, right, angles, degrees ? 1 : 0, 0, letter, &error))
        return false;
    if (power == 2) {
        MSolutionSet more;
        MExpression negated = -right;
        negated.Simplify(MSimplifyMode::Standard);
        if (!::SolveTrigEquation(function, negated, more, degrees ? 1 : 0, 0, letter, &error))
            return false;
        angles.UnionWith(more);
    }
    const MExpression& argument = *trig.GetChild(0);
    if (argument.IsSingleVariable(false, false)) {
        set = angles;
        return true;
    }
    if (argument.Degree(true, false) != 1)
        return false;
    MVariableEntry none;
    const MExpression variable = argument.MainVariableTerm(none);
    MSolutionSet values;
    // Each angle is set equal to the argument and solved for the variable: 2x + 10 = 90 gives (90
    // - 10)/2 = 40. Isolate changes value in place.
    for (int i = 0; i < angles.GetCount(); ++i) {
        MExpression value;
        angles.GetValue(i, value);
        if (!argument.Isolate(variable, value))
            return false;
        value.SimplifyNode(nullptr);
        value.DivideQuotient(nullptr);
        // A repeated value makes the whole method fail; set is assigned only after the loop, so it
        // keeps its former content.
        if (values.Contains(value))
            return false;
        values.AddSolution(value, 1);
    }
    set = values;
    return true;
}

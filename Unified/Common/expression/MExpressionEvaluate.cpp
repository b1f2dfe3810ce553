// MExpression: numeric evaluation at a value of one letter, Newton's method and jump markers of plots.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MExpVectorBase.h"
#include "MVariableList.h"
#include "FractionHelpers.h"
#include "NumberHelpers.h"

#include <cmath>
#include <utility>

namespace {

// Computes an expression tree's value as a double by recursion: Evaluate wraps EvaluateNode, which
// handles one node type and asks its children through Evaluate again, so a non-finite intermediate
// result fails at the node where it arises. A false return means "no value at this point".
// Newton's iteration stops on it, while the plot marker search uses it to detect holes. That
// search tries HoleJumpAt at both ends, then FindFloorJumpMarkers, which sends the children back
// through FindJumpMarkers.
const double EvaluateZeroTolerance = 1e-13;
const double EvaluateIntegerTolerance = 1e-11;

bool EvaluateNearZero(double x)
{
    return NearlyEqual(x, 0.0, EvaluateZeroTolerance);
}

// The letter to evaluate with: the only variable, none for a constant; false for several.
bool FindLetter(const MExpression& e, char& letter)
{
    MVariableList list;
    e.CollectVariables(list);
    const int count = list.CountVariables(true, true);
    if (count == 0) {
        // Letter 0 means "constant" and is a success; only the return value tells failure.
        letter = 0;
        return true;
    }
    if (count > 1)
        return false;
    letter = e.SoleVariable();
    return letter != 0;
}

} // namespace

// Writes out only on success, because EvaluateNode works on a local that it may already have
// filled when the result is rejected.
bool MExpression::Evaluate(double& out, char letter, double value) const
{
    double result = 0;
    if (!EvaluateNode(result, letter, value))
        return false;
    // Overflow and a negative base under an even root come out as infinities or not-a-number.
    if (!std::isfinite(result))
        return false;
    out = result;
    return true;
}

bool MExpression::EvaluateNode(double& out, char letter, double value) const
{
    // Fetched for every type, leaves included, so each case that uses the two pointers tests them
    // for null first.
    const int32_t n = m_children.GetCount();
    const MExpression* first = m_children.At(0);
    const MExpression* second = m_children.At(1);
    double a = 0;
    double b = 0;
    switch (m_type) {
    case NodeSum:
    case NodeProduct: {
        // An empty sum is 0 and an empty product 1. One child without a value fails the whole
        // node, even a product that has a zero factor.
        double total = m_type == NodeSum ? 0.0 : 1.0;
        for (int32_t i = 0; i < n; ++i) {
            const MExpression* child = m_children.At(i);
            if (!child || !child->Evaluate(a, letter, value))
                return false;
            total = m_type == NodeSum ? total + a : total * a;
        }
        out = total;
        return true;
    }
    case NodeQuotient:
        // The divisor is tested with a tolerance, so a pole blurred by rounding reads as undefined
        // and not as a huge value.
        if (!first || !second || !first->Evaluate(a, letter, value) || !second->Evaluate(b, letter, value)
            || EvaluateNearZero(b))
            return false;
        out = a / b;
        return true;
    case NodePower:
        return EvaluatePower(out, letter, value);
    case NodeTerm:
        return m_term.Evaluate(out, letter, value);
    case NodeAbs:
        if (!first || !first->Evaluate(a, letter, value))
            return false;
        out = std::fabs(a);
        return true;
    case NodeRoot:
        return EvaluateRoot(out, letter, value);
    case NodeLog:
        if (!first || !second || !first->Evaluate(a, letter, value) || !second->Evaluate(b, letter, value))
            return false;
        // Child 0 is the base and child 1 the argument: base 2 and argument 8 give ln 8 / ln 2 =
        // 3. Base 1 is refused because its logarithm, the divisor, is 0.
        if (a <= 0 || NearlyEqual(a, 1.0, EvaluateZeroTolerance) || b <= 0)
            return false;
        out = std::log(b) / std::log(a);
        return true;
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot:
        return EvaluateTrig(out, letter, value);
    case NodeEvaluation:
        return m_evaluation && m_evaluation->Evaluate(out, letter, value);
    case NodeGreatestInteger:
        if (!first || !first->Evaluate(a, letter, value))
            return false;
        // A value within the tolerance of an integer is that value itself, not the integer below it.
        out = IsNearlyInteger(a, EvaluateIntegerTolerance) ? a : double(FloorToInt(a));
        return true;
    case NodeFactorial: {
        if (!first || !first->Evaluate(a, letter, value) || !IsNearlyInteger(a, EvaluateIntegerTolerance))
            return false;
        const int f = Factorial(RoundToInt(a));
        if (f <= 0)
            return false;
        out = f;
        return true;
    }
    case NodePermutations:
    case NodeCombinations: {
        if (!first || !second || !first->Evaluate(a, letter, value) || !second->Evaluate(b, letter, value))
            return false;
        if (!IsNearlyInteger(a, EvaluateIntegerTolerance) || !IsNearlyInteger(b, EvaluateIntegerTolerance))
            return false;
        const int r = m_type == NodePermutations ? Permutations(RoundToInt(a), RoundToInt(b))
                                                 : Combinations(RoundToInt(a), RoundToInt(b));
        // A count of 0 is refused like a negative one, so the node then has no value rather than
        // the value 0.
        if (r <= 0)
            return false;
        out = r;
        return true;
    }
    case NodeNorm: {
        if (!first || !first->IsVectorNode() || !first->GetVectorObject())
            return false;
        // The magnitude is built as a temporary expression and evaluated at the same letter and
        // value.
        const MExpression magnitude = first->GetVectorObject()->MagnitudeExpression();
        return magnitude.Evaluate(out, letter, value);
    }
    // Matrices, limits, summations and integrals are among the types that end here: they have no
    // numeric value in this evaluator.
    default:
        return false;
    }
}

bool MExpression::EvaluatePower(double& out, char letter, double value) const
{
    const MExpression* baseNode = m_children.At(0);
    const MExpression* exponentNode = m_children.At(1);
    double b = 0;
    double g = 0;
    if (!baseNode || !exponentNode || !baseNode->Evaluate(b, letter, value)
        || !exponentNode->Evaluate(g, letter, value))
        return false;
    // Must come before the shortcuts below, since pow(0, 0) returns 1 and would hide the undefined
    // case.
    if (EvaluateNearZero(b) && EvaluateNearZero(g))
        return false;
    // Returning the base itself matters when it is negative: pow with an exponent a rounding error
    // away from 1 would give not-a-number.
    if (NearlyEqual(g, 1.0, EvaluateZeroTolerance)) {
        out = b;
        return true;
    }
    // Moves the sign of the exponent into the base, so the code below sees no negative exponent:
    // 2^(-3) becomes 0.5^3 = 0.125.
    if (g < 0) {
        if (EvaluateNearZero(b))
            return false;
        b = 1 / b;
        g = -g;
    }
    if (b < 0) {
        // A negative base is allowed under an odd root: (-8)^(2/3) = (-(8^(1/3)))^2.
        int numerator = 0;
        int denominator = 0;
        // Only odd denominators from 3 to 99 take this path. Whole exponents have denominator 1
        // and go to pow, which accepts a negative base for them.
        if (DecimalToFraction(g, numerator, denominator) && denominator % 2 != 0 && denominator >= 3
            && denominator <= 99) {
            out = std::pow(-std::pow(-b, 1.0 / denominator), numerator);
            return true;
        }
    }
    // A negative base with an exponent such as 1/2 also arrives here; pow then yields
    // not-a-number, which Evaluate turns into a failure.
    out = std::pow(b, g);
    return true;
}

bool MExpression::EvaluateRoot(double& out, char letter, double value) const
{
    const MExpression* indexNode = m_children.At(0);
    const MExpression* radicandNode = m_children.At(1);
    double n = 0;
    double x = 0;
    if (!indexNode || !radicandNode || !indexNode->Evaluate(n, letter, value)
        || !radicandNode->Evaluate(x, letter, value))
        return false;
    if (EvaluateNearZero(n) || n < 0)
        return false;
    // A fractional index gets k = 0, which counts as even below, so index 2.5 is refused for a
    // negative radicand. Index 3 with radicand -8 gives -(8^(1/3)) = -2.
    const int k = IsNearlyInteger(n, EvaluateIntegerTolerance) ? RoundToInt(n) : 0;
    if (x < 0) {
        if (k % 2 == 0)
            return false;
        out = -std::pow(-x, 1.0 / n);
        return true;
    }
    out = std::pow(x, 1.0 / n);
    return true;
}

bool MExpression::EvaluateTrig(double& out, char letter, double value) const
{
    const MExpression* argument = m_children.At(0);
    double x = 0;
    if (!argument || !argument->Evaluate(x, letter, value))
        return false;
    // The unit is this node's own: it applies to the argument of the direct functions and to the
    // result of the inverse ones.
    const bool degrees = m_angleUnit == AngleDegrees;
    // Relies on the six direct functions having consecutive type codes from NodeSin to NodeCot.
    // The default branches below then stand for cotangent and arccotangent.
    if (m_type >= NodeSin && m_type <= NodeCot) {
        const double angle = degrees ? DegreesToRadians(x) : x;
        const double s = std::sin(angle);
        const double c = std::cos(angle);
        switch (m_type) {
        case NodeSin:
            out = s;
            return true;
        case NodeCos:
            out = c;
            return true;
        case NodeTan:
            // The computed cosine of 90 degrees is about 6e-17, not 0, so an exact test would let
            // a huge tangent through.
            if (EvaluateNearZero(c))
                return false;
            out = std::tan(angle);
            return true;
        case NodeSec:
            if (EvaluateNearZero(c))
                return false;
            out = 1 / c;
            return true;
        case NodeCsc:
            if (EvaluateNearZero(s))
                return false;
            out = 1 / s;
            return true;
        default:
            if (EvaluateNearZero(s))
                return false;
            // Dividing cosine by sine keeps cotangent defined at 90 degrees, where the tangent has
            // no value.
            out = c / s;
            return true;
        }
    }
    double angle = 0;
    switch (m_type) {
    case NodeArcSin:
    case NodeArcCos:
        if (x > 1 || x < -1)
            return false;
        angle = m_type == NodeArcSin ? std::asin(x) : std::acos(x);
        break;
    case NodeArcTan:
        angle = std::atan(x);
        break;
    case NodeArcSec:
    case NodeArcCsc:
        // This also keeps 1 / x away from zero. In degrees, the arcsecant of 2 is acos(0.5) = 60.
        if (x > -1 && x < 1)
            return false;
        angle = m_type == NodeArcSec ? std::acos(1 / x) : std::asin(1 / x);
        break;
    default:
        // Gives results between 0 and 180 degrees: for -1 it is 90 - (-45) = 135. The value is
        // already in the node's unit, so it must skip the conversion below.
        out = degrees ? 90 - RadiansToDegrees(std::atan(x)) : M_PI / 2 - std::atan(x);
        return true;
    }
    out = degrees ? RadiansToDegrees(angle) : angle;
    return true;
}

bool MExpression::EvaluateAt(const double* value, double& out, char letter) const
{
    // Letter 0 asks for a lookup, which fails for an expression in several letters; a null value
    // pointer means 0.
    if (letter == 0 && !FindLetter(*this, letter))
        return false;
    return Evaluate(out, letter, value ? *value : 0.0);
}

// Works on x in place, so x may have moved even when false is returned. With steps above 0 it
// succeeds after that many steps without testing convergence; with 0 it runs until a step is
// within tolerance. For x^2 - 2 from 1, the first steps give 1.5 and 1.41667.
bool MExpression::NewtonIterate(const MExpression& derivative, double& x, double tolerance, int steps) const
{
    // Each step evaluates the same two trees: their letters are looked up once, not at every step.
    char letter = 0;
    char slopeLetter = 0;
    // The derivative gets its own lookup because it can be constant: that of 3x is 3, and its
    // letter stays 0.
    if (!FindLetter(*this, letter) || !FindLetter(derivative, slopeLetter))
        return false;
    for (int i = 1;; ++i) {
        const double x0 = x;
        double fx = 0;
        double dfx = 0;
        if (!Evaluate(fx, letter, x) || !derivative.Evaluate(dfx, slopeLetter, x) || EvaluateNearZero(dfx))
            return false;
        x = x - fx / dfx;
        const double step = std::fabs(x - x0);
        if (steps > 0 && i >= steps)
            return true;
        if (steps == 0 && step <= tolerance)
            return true;
        // Gives up on a step of 5 or more or after 100 rounds. The negated comparison also stops
        // on not-a-number.
        if (!(step < 5) || i >= 100)
            return false;
    }
}

// A hole with a jump at point: undefined there, defined and apart on both sides, no vertical
// asymptote on the side away from other, and defined at the other sample.
bool MExpression::HoleJumpAt(double point, double other, char letter, int direction) const
{
    const double h = 0.001;
    double v = 0;
    double left = 0;
    double right = 0;
    double beyond = 0;
    if (Evaluate(v, letter, point))
        return false;
    if (!Evaluate(left, letter, point - h) || !Evaluate(right, letter, point + h))
        return false;
    // Separates a jump from a removable hole: |x|/x has -1 and 1 beside 0, while sin(x)/x has
    // nearly equal values there.
    if (std::fabs(right - left) < 0.05)
        return false;
    // direction -1 checks the left side (point - 2h), +1 the right side (point + 2h).
    const double near = direction < 0 ? left : right;
    // Near an asymptote the two samples lie far apart: 1/x gives 1000 at 0.001 and 500 at 0.002, a
    // difference well above 25.
    if (!Evaluate(beyond, letter, point + 2 * h * direction) || std::fabs(near - beyond) > 25)
        return false;
    return Evaluate(v, letter, other);
}

bool MExpression::FindJumpMarkers(double a, double b, char letter, int& first, int& second) const
{
    // After the swap, first belongs to the smaller point and second to the larger, whatever order
    // the caller used.
    if (a > b)
        std::swap(a, b);
    // Direction -1 looks left from b, towards a; the second test mirrors this from a towards b.
    if (HoleJumpAt(b, a, letter, -1)) {
        first = 0;
        second = 2;
        return true;
    }
    if (HoleJumpAt(a, b, letter, 1)) {
        first = 2;
        second = 0;
        return true;
    }
    return FindFloorJumpMarkers(a, b, letter, first, second);
}

// True means FindJumpMarkers can find nothing once the whole tree has a value at both ends: a hole
// needs a node undefined at an end, and that failure would have reached the root. False only means
// the search is still needed.
bool MExpression::DefinedEndsRuleOutJumps() const
{
    // The children EvaluateNode reads, every one of them before it answers; -1 for any number.
    int32_t read = 0;
    // Must stay in step with EvaluateNode: a type listed here with a child that can go unread
    // would make the answer wrong.
    switch (m_type) {
    case NodeSum:
    case NodeProduct:
        read = -1;
        break;
    case NodeTerm:
        read = 0;
        break;
    case NodeQuotient:
    case NodePower:
    case NodeRoot:
    case NodeLog:
    case NodePermutations:
    case NodeCombinations:
        read = 2;
        break;
    case NodeAbs:
    case NodeFactorial:
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot:
        read = 1;
        break;
    default:
        // Greatest integers step without being undefined; evaluations and norms have values of their own.
        return false;
    }
    // A surplus child would go unread by EvaluateNode, so its hole would not fail the parent, yet
    // FindFloorJumpMarkers would still visit it.
    if (read >= 0 && m_children.GetCount() != read)
        return false;
    for (int32_t i = 0; i < m_children.GetCount(); ++i) {
        const MExpression* child = m_children.At(i);
        if (!child || !child->DefinedEndsRuleOutJumps())
            return false;
    }
    return true;
}

bool MExpression::FindFloorJumpMarkers(double a, double b, char letter, int& first, int& second) const
{
    if (a > b)
        std::swap(a, b);
    if (m_type != NodeGreatestInteger) {
        for (int32_t i = 0; i < m_children.GetCount(); ++i) {
            const MExpression* child = m_children.At(i);
            // Calling FindJumpMarkers, not this method, gives every subexpression reached the hole
            // test too. The first child with a result wins.
            if (child && child->FindJumpMarkers(a, b, letter, first, second))
                return true;
        }
        return false;
    }
    double atA = 0;
    double atB = 0;
    // Equal values at both ends are taken as no step between them.
    if (!Evaluate(atA, letter, a) || !Evaluate(atB, letter, b) || NearlyEqual(atA, atB, EvaluateZeroTolerance))
        return false;
    first = 2;
    second = 2;
    const MExpression* argument = m_children.At(0);
    double argA = 0;
    double argB = 0;
    if (!argument || !argument->Evaluate(argA, letter, a) || !argument->Evaluate(argB, letter, b))
        return true;
    // The side whose value sits on the step is the filled point.
    if (std::fabs(atB - argB) > std::fabs(atA - argA)) {
        // For the greatest integer of -x between 2 and 2.1, value and argument differ by 0 at 2
        // and by 0.9 at 2.1, so the left end is filled.
        first = 1;
        second = 0;
    } else {
        // For the greatest integer of x between 1.9 and 2 the distances are 0.9 and 0, so the
        // right end is filled; a tie also lands here.
        first = 0;
        second = 1;
    }
    return true;
}

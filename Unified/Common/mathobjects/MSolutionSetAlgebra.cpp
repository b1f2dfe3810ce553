// MSolutionSet: union, difference, intersection and restriction of solution sets to an interval.
#include "MSolutionSet.h"

#include "NumberHelpers.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Combines solution sets that are finite, all reals, or all reals except listed values, and cuts
// finite sets down to an interval. Union and Difference build a new set from two operands,
// Intersection is two differences, and UnionWith and Subtract assign the results back.
// RestrictBetween evaluates its bounds and hands them to RestrictToInterval, which passes each
// entry to EnumerateInInterval and unites the instances found. There a constant is tested
// directly, while a value with one variable is expanded over the integers that can land in the
// interval.
constexpr double BoundTolerance = 1e-13;
constexpr double ParameterTolerance = 1e-13;
// More instances than this in one interval are not enumerated (the bounds are taken as unusable).
constexpr double MaxInstances = 100000.0;

// The result of an operation starts empty and shows multiplicities only when both operands do.
MSolutionSet EmptyResult(const MSolutionSet& a, const MSolutionSet& b)
{
    MSolutionSet result;
    result.SetShowMultiplicity(a.GetShowMultiplicity() && b.GetShowMultiplicity());
    return result;
}

// A multiplicity stored as -1 (not shown) counts once.
int EffectiveMultiplicity(int stored)
{
    return stored > 0 ? stored : 1;
}

// Closed ends accept values up to the tolerance outside, so rounding does not lose an endpoint:
// with a closed lower bound 0, -5e-14 passes. An open end gets no such allowance and compares
// strictly. Both flags count as closed when nonzero.
bool InInterval(double v, double lower, int32_t lowerClosed, double upper, int32_t upperClosed)
{
    const bool aboveLower = lower < v || (lowerClosed && std::fabs(lower - v) < BoundTolerance);
    const bool belowUpper = upper > v || (upperClosed && std::fabs(upper - v) < BoundTolerance);
    return aboveLower && belowUpper;
}

} // namespace

MSolutionSet MSolutionSet::Union(const MSolutionSet& other) const
{
    MSolutionSet result = EmptyResult(*this, other);
    if (m_kind == SolutionAllReals || other.m_kind == SolutionAllReals) {
        result.SetKind(SolutionAllReals);
        return result;
    }
    // A is the operand with the exclusions, when there is one.
    const bool exchange = other.m_kind == SolutionAllRealsExcept && m_kind != SolutionAllRealsExcept;
    // References avoid copying the operands; after the exchange, b carries exclusions only if a
    // does too.
    const MSolutionSet& a = exchange ? other : *this;
    const MSolutionSet& b = exchange ? *this : other;
    if (a.m_kind == SolutionFinite && b.m_kind == SolutionFinite) {
        result = a;
        for (const Entry& entry : b.m_values)
            result.AddSolution(entry.value, EffectiveMultiplicity(entry.multiplicity));
        return result;
    }
    if (a.m_kind == SolutionAllRealsExcept && (b.m_kind == SolutionFinite || b.m_kind == SolutionAllRealsExcept)) {
        result = a;
        // An exclusion that b contains belongs to the union and is added back: all reals except
        // {1, 2} united with {2} still lacks only 1. The loop walks a's entries because result
        // changes meanwhile.
        for (const Entry& entry : a.m_values) {
            if (b.Contains(entry.value))
                result.AddSolution(entry.value, 1);
        }
        return result;
    }
    return result;
}

MSolutionSet MSolutionSet::Difference(const MSolutionSet& other) const
{
    MSolutionSet result = EmptyResult(*this, other);
    switch (other.m_kind) {
    // Removing all reals except E keeps just the members of E that this set contains: {1, 2, 3}
    // minus all reals except {2, 5} gives {2}. The result is therefore built from the other set's
    // entries.
    case SolutionAllRealsExcept:
        for (const Entry& entry : other.m_values) {
            if (!Contains(entry.value))
                continue;
            int multiplicity = 1;
            if (result.GetShowMultiplicity() && m_kind == SolutionFinite) {
                // Contains has just succeeded on this finite set, so the entry is there to be
                // looked up.
                const int index = IndexOf(entry.value);
                multiplicity = EffectiveMultiplicity(m_values[size_t(index)].multiplicity);
            }
            result.AddSolution(entry.value, multiplicity);
        }
        return result;
    case SolutionFinite:
        result = *this;
        for (const Entry& entry : other.m_values) {
            if (result.Contains(entry.value))
                result.RemoveSolution(entry.value);
        }
        return result;
    // Nothing remains after all reals are removed; an unknown kind also gives the empty result.
    default:
        return result;
    }
}

MSolutionSet MSolutionSet::Intersection(const MSolutionSet& other) const
{
    // Uses A minus (A minus B). For {1, 2, 3} and {2, 5} the inner difference is {1, 3}, and
    // removing that leaves {2}.
    return Difference(Difference(other));
}

void MSolutionSet::UnionWith(const MSolutionSet& other)
{
    *this = Union(other);
}

void MSolutionSet::Subtract(const MSolutionSet& other)
{
    *this = Difference(other);
}

// False leaves the set untouched. The bounds must strictly increase, so even the closed interval
// [2, 2] is refused.
bool MSolutionSet::RestrictToInterval(double lower, int32_t lowerClosed, double upper, int32_t upperClosed)
{
    if (m_kind == SolutionAllReals)
        return true;
    // Also refuses NaN bounds.
    if (m_kind != SolutionFinite || !(upper > lower))
        return false;
    MSolutionSet result;
    result.SetShowMultiplicity(GetShowMultiplicity());
    result.m_emptyText = m_emptyText;
    for (const Entry& entry : m_values) {
        MSolutionSet instances;
        // An entry that cannot be enumerated is dropped without failing the whole restriction.
        if (EnumerateInInterval(entry.value, lower, lowerClosed, upper, upperClosed, instances))
            result.UnionWith(instances);
    }
    *this = result;
    return true;
}

bool MSolutionSet::RestrictBetween(const MExpression& lower, int32_t lowerClosed, const MExpression& upper,
                                   int32_t upperClosed)
{
    double a = 0.0;
    double b = 0.0;
    if (!lower.Evaluate(a, 0, 0.0) || !upper.Evaluate(b, 0, 0.0))
        return false;
    return RestrictToInterval(a, lowerClosed, b, upperClosed);
}

// The output is cleared first and stays empty on each false return. True for a general solution
// means the range was searched, even if no instance fell inside.
bool EnumerateInInterval(const MExpression& value, double lower, int32_t lowerClosed, double upper,
                         int32_t upperClosed, MSolutionSet& out)
{
    out.Clear();
    const int variables = value.CountVariables(true, true);
    if (variables == 0) {
        double v = 0.0;
        if (!value.Evaluate(v, 0, 0.0) || !InInterval(v, lower, lowerClosed, upper, upperClosed))
            return false;
        out.AddSolution(value, 1);
        return true;
    }
    if (variables != 1)
        return false;

    // The integer parameter k of a general solution i + s k: i its value at k = 0, s the step per unit.
    std::vector<char> letters(size_t(value.CountVariables(false, false)) + 2, 0);
    int count = 0;
    value.ListVariables(count, letters.data(), true, true);
    if (count != 1)
        return false;
    const char letter = letters[0];
    double i = 0.0;
    double atOne = 0.0;
    if (!value.Evaluate(i, letter, 0.0) || !value.Evaluate(atOne, letter, 1.0))
        return false;
    // Two samples give the step, which assumes the value is linear in its variable. A step near
    // zero is refused because the bounds are divided by it next.
    const double s = atOne - i;
    if (!std::isfinite(s) || std::fabs(s) < ParameterTolerance)
        return false;
    const double a = (lower - i) / s;
    const double b = (upper - i) / s;
    // A negative step swaps the two quotients, hence the minimum and maximum. Rounding outwards
    // keeps endpoint candidates: for 1 + 2k on [0, 5] the quotients are -0.5 and 2, so k runs from
    // -1 to 2.
    const double low = std::floor(std::fmin(a, b));
    const double high = std::ceil(std::fmax(a, b));
    // Bounds far out would mean an endless enumeration: refuse them.
    if (!std::isfinite(low) || !std::isfinite(high) || high - low > MaxInstances || low < double(INT32_MIN)
        || high > double(INT32_MAX))
        return false;
    for (double n = low; n <= high; n += 1.0) {
        MExpression instance;
        value.SubstituteSoleVariable(instance, MExpression(RoundToInt(n)));
        double v = 0.0;
        // The outward rounding can bring in outsiders, so each instance is tested again: in that
        // example -1 is rejected and 1, 3 and 5 are kept.
        if (instance.Evaluate(v, 0, 0.0) && InInterval(v, lower, lowerClosed, upper, upperClosed))
            out.AddSolution(instance, 1);
    }
    return true;
}

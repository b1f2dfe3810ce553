// MSimplifyOptions: the settings record handed with a mode through every simplification pass.
#pragma once

#include "MSimplifyMode.h"

#include <cstdint>

// The pass a rule re-runs on a node it rewrote; any other code re-runs nothing.
enum MRulePass : int32_t {
    RulePassFactored = 800,
    RulePassStandard = 801
};

// Ten int32 switches; their order and defaults are part of the passes' contract.
class MSimplifyOptions
{
public:
    MSimplifyOptions() = default;
    MSimplifyOptions(const MSimplifyOptions&) = default;
    MSimplifyOptions& operator=(const MSimplifyOptions&) = default;

    // Makes the field changes a mode asks for before its passes run; returns the mode the passes
    // then run as (607 runs as 600, 671 as 601, every other mode as itself).
    MSimplifyMode ApplyMode(MSimplifyMode mode)
    {
        switch (mode) {
        case MSimplifyMode::ExponentForm:
            rationalExponentsToRoots = 0;
            distributePowers = 1;
            powersIntoTerms = 1;
            exponentMode = static_cast<int32_t>(MSimplifyMode::Standard);
            alternateQuotientRules = 1;
            rationalizeDenominators = 1;
            return MSimplifyMode::Standard;
        case MSimplifyMode::PositiveExponents:
        case MSimplifyMode::NegativeExponents:
        case MSimplifyMode::PositiveExponentsCombined:
        case MSimplifyMode::PositiveExponentsSplit:
        case MSimplifyMode::NegativeExponentsCombined:
        case MSimplifyMode::NegativeExponentsSplit:
        case MSimplifyMode::CoefficientForm:
            rationalizeDenominators = 0;
            absForEvenRoots = 0;
            return mode;
        case MSimplifyMode::FactoredPlain:
            rationalizeDenominators = 0;
            absForEvenRoots = 0;
            factoringFlag = 0;
            return MSimplifyMode::Factored;
        case MSimplifyMode::UntilStable:
            expandPowersOfSums = 0;
            rationalizeDenominators = 0;
            absForEvenRoots = 0;
            factoringFlag = 0;
            return mode;
        default:
            return mode;
        }
    }

    bool operator==(const MSimplifyOptions& o) const
    {
        return rationalExponentsToRoots == o.rationalExponentsToRoots && distributePowers == o.distributePowers
            && powersIntoTerms == o.powersIntoTerms && expandPowersOfSums == o.expandPowersOfSums
            && exponentMode == o.exponentMode && depthBudget == o.depthBudget
            && alternateQuotientRules == o.alternateQuotientRules
            && rationalizeDenominators == o.rationalizeDenominators && absForEvenRoots == o.absForEvenRoots
            && factoringFlag == o.factoringFlag;
    }
    bool operator!=(const MSimplifyOptions& o) const { return !(*this == o); }

    // When 0, a^(p/q) with constant p and q is not rewritten as a root.
    int32_t rationalExponentsToRoots = 1;
    // When set, a power of a product is distributed over its factors.
    int32_t distributePowers = 0;
    // When set, a power of a leaf term with variables (other than a lone variable) is expanded factor
    // by factor.
    int32_t powersIntoTerms = 0;
    // When 0, the standard pass does not expand powers of sums, and a power of a sum is not written as
    // a product unless its exponent is 1.
    int32_t expandPowersOfSums = 1;
    // The mode code (an MSimplifyMode value) in which a combined exponent is simplified when powers are
    // collected; 0 normalises it instead.
    int32_t exponentMode = 0;
    // -1: no budget; a node entered with 0 is reset instead of simplified; a positive budget is
    // counted down while a node's children are processed.
    int32_t depthBudget = -1;
    // The alternate quotient rules: no cancelling when neither side of a quotient is a leaf, powers
    // over quotients distributed in the factored pass, powers cancelled across a quotient in the
    // standard pass, rationalising through the full dispatcher.
    int32_t alternateQuotientRules = 0;
    // When 0, quotients whose denominators hold roots or imaginary parts are not rewritten.
    int32_t rationalizeDenominators = 1;
    // Odd powers taken out of even roots are wrapped in an absolute value.
    int32_t absForEvenRoots = 1;
    // Handed to the integer-polynomial factoring.
    int32_t factoringFlag = 1;
};

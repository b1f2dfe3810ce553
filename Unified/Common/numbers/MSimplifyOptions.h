// MSimplifyOptions: the settings record handed with a mode code through every simplification pass.
#pragma once

#include <cstdint>

// Mode codes of MExpression::Simplify; any other code only splits fractional coefficients.
enum MSimplifyMode : int32_t {
    SimplifyStandard = 600,
    SimplifyFactored = 601,
    SimplifyDivided = 603,
    SimplifyShortest = 604,
    SimplifyFlatten = 605,
    SimplifyTidyProducts = 606,
    SimplifyExponentForm = 607,
    SimplifyNormalize = 610,
    SimplifyArrangeFactors = 630,
    SimplifyArrangeFactorsMerged = 631,
    SimplifyArrangeNumerator = 632,
    SimplifyPositiveExponents = 641,
    SimplifyNegativeExponents = 642,
    SimplifyPositiveExponentsCombined = 643,
    SimplifyPositiveExponentsSplit = 644,
    SimplifyNegativeExponentsCombined = 646,
    SimplifyNegativeExponentsSplit = 647,
    SimplifySigns = 660,
    SimplifyCoefficientForm = 670,
    SimplifyFactoredPlain = 671,
    SimplifyUntilStable = 672,
    SimplifyNormalizeTerms = 700,
    SimplifyTidy = 710
};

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
    int ApplyMode(int mode)
    {
        switch (mode) {
        case SimplifyExponentForm:
            fractionalPowersToRoots = 0;
            passFlag2 = 1;
            expandTermPowers = 1;
            passMode = SimplifyStandard;
            passFlag7 = 1;
            rationalizeDenominators = 1;
            return SimplifyStandard;
        case 641: case 642: case 643: case 644: case 646: case 647:
        case SimplifyCoefficientForm:
            rationalizeDenominators = 0;
            absoluteValuesForEvenRoots = 0;
            return mode;
        case SimplifyFactoredPlain:
            rationalizeDenominators = 0;
            absoluteValuesForEvenRoots = 0;
            factoringFlag = 0;
            return SimplifyFactored;
        case SimplifyUntilStable:
            expandPowersOfSums = 0;
            rationalizeDenominators = 0;
            absoluteValuesForEvenRoots = 0;
            factoringFlag = 0;
            return mode;
        default:
            return mode;
        }
    }

    bool operator==(const MSimplifyOptions& o) const
    {
        return fractionalPowersToRoots == o.fractionalPowersToRoots && passFlag2 == o.passFlag2
            && expandTermPowers == o.expandTermPowers && expandPowersOfSums == o.expandPowersOfSums
            && passMode == o.passMode && depthBudget == o.depthBudget && passFlag7 == o.passFlag7
            && rationalizeDenominators == o.rationalizeDenominators
            && absoluteValuesForEvenRoots == o.absoluteValuesForEvenRoots && factoringFlag == o.factoringFlag;
    }
    bool operator!=(const MSimplifyOptions& o) const { return !(*this == o); }

    // When 0, a^(p/q) with constant p and q is not rewritten as a root (rationalExponentsToRoots).
    int32_t fractionalPowersToRoots = 1;
    // When set, a power of a product is distributed over its factors (distributePowers).
    int32_t passFlag2 = 0;
    // When set, a power of a leaf term with variables (other than a lone variable) is expanded factor
    // by factor (powersIntoTerms).
    int32_t expandTermPowers = 0;
    // When 0, the standard pass does not expand powers of sums, and a power of a sum is not written as
    // a product unless its exponent is 1 (expandPowersOfSums).
    int32_t expandPowersOfSums = 1;
    // The mode in which a combined exponent is simplified when powers are collected; 0 normalises it
    // instead (exponentMode).
    int32_t passMode = 0;
    // -1: no budget; a node entered with 0 is reset instead of simplified; a positive budget is
    // counted down while a node's children are processed (depthBudget).
    int32_t depthBudget = -1;
    // The alternate quotient rules: no cancelling when neither side of a quotient is a leaf, powers
    // over quotients distributed in the factored pass, powers cancelled across a quotient in the
    // standard pass, rationalising through the full dispatcher (alternateQuotientRules).
    int32_t passFlag7 = 0;
    // When 0, quotients whose denominators hold roots or imaginary parts are not rewritten.
    int32_t rationalizeDenominators = 1;
    // Odd powers taken out of even roots are wrapped in an absolute value (absForEvenRoots).
    int32_t absoluteValuesForEvenRoots = 1;
    // Handed to the integer-polynomial factoring.
    int32_t factoringFlag = 1;
};

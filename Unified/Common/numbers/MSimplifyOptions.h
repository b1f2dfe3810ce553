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
    SimplifySigns = 660,
    SimplifyCoefficientForm = 670,
    SimplifyFactoredPlain = 671,
    SimplifyUntilStable = 672,
    SimplifyNormalizeTerms = 700,
    SimplifyTidy = 710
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

    // When 0, constant fractional powers p/q are not rewritten as q-th roots.
    int32_t fractionalPowersToRoots = 1;
    int32_t passFlag2 = 0;
    // Powers of leaf terms with variables (other than a lone variable) are expanded factor by factor.
    int32_t expandTermPowers = 0;
    // When 0, a power of a sum is left alone unless its exponent is 1.
    int32_t expandPowersOfSums = 1;
    int32_t passMode = 0;
    // -1: no budget; a node entered with 0 is reset instead of simplified; a positive budget is
    // counted down while a node's children are processed.
    int32_t depthBudget = -1;
    // Extra work in several steps, among them the power pass of the factored mode.
    int32_t passFlag7 = 0;
    // When 0, quotients whose denominators hold roots or imaginary parts are not rewritten.
    int32_t rationalizeDenominators = 1;
    // Odd powers taken out of even roots are wrapped in an absolute value.
    int32_t absoluteValuesForEvenRoots = 1;
    // Handed to the integer-polynomial factoring.
    int32_t factoringFlag = 1;
};

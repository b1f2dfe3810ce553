// MSimplifyMode: the modes of MExpression::Simplify, the codes stored with the topics' settings.
#pragma once

#include <cstdint>

// The values are the codes a caller stores; any other code only splits fractional coefficients.
enum class MSimplifyMode : int32_t {
    Standard = 600,
    Factored = 601,
    Divided = 603,
    Shortest = 604,
    Flatten = 605,
    TidyProducts = 606,
    ExponentForm = 607,
    Normalize = 610,
    ArrangeFactors = 630,
    ArrangeFactorsMerged = 631,
    ArrangeNumerator = 632,
    PositiveExponents = 641,
    NegativeExponents = 642,
    PositiveExponentsCombined = 643,
    PositiveExponentsSplit = 644,
    NegativeExponentsCombined = 646,
    NegativeExponentsSplit = 647,
    Signs = 660,
    CoefficientForm = 670,
    FactoredPlain = 671,
    UntilStable = 672,
    NormalizeTerms = 700,
    Tidy = 710
};

// MTopicCatalogue: the topic list's ready-made lines in the suggested and the index order.
#include "MTopicCatalogue.h"

#include "CObject.h"
#include "CRuntimeClass.h"
#include "ClassRegistry.h"
#include "MLogFile.h"
#include "MTopicIndexEntry.h"
#include "MTopicIndexNode.h"
#include "TopicTitleLess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtWidgets/QListWidgetItem>

#include <cstring>

namespace {

// Three blanks that set a line in under its heading. They are part of the item's text, so code
// that compares item texts with titles has to trim them, as makeTopicItem does for the tooltip.
const char* const kIndent = "   ";
// The class behind the custom question line. It is not in the suggested table, so it is added
// separately wherever class names are gathered or looked up: in IndexClassName, buildTopicLists
// and TopicClassNames.
const char* const kCustomClass = "MCustomQuestionGenerator";

// One topic of the suggested order. The texts are untranslated source strings with static
// lifetime, so rows can be compared and kept as plain pointers; translation waits until the list
// items are made.
struct SuggestedTopic
{
    // Repeated on each row of the chapter. Rows of one chapter must stand together, because
    // buildSuggestedOrderItems starts a new heading whenever this text differs from that of the
    // row before.
    const char* chapter;
    // Unique only together with the chapter: "Power Rule" stands under both Differentiation and
    // Indefinite Integration, and "Mean Value Theorem" also occurs twice. Identify a topic by its
    // number or class name, not by its title.
    const char* title;
    // The key handed to ClassRegistry::FromName. It is not a display text and must stay
    // untranslated; when the lookup yields no record, the topic's line turns into an italic one
    // that creates nothing.
    const char* className;
};

// Chapters of a calculus course as a teacher meets them; the position (from 1) is the topic's
// number in the index table below.
const SuggestedTopic kSuggestedOrder[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Limits"), QT_TRANSLATE_NOOP("MainWindow", "By direct evaluation"), "MLimitsBasicGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Limits"), QT_TRANSLATE_NOOP("MainWindow", "At jump discontinuities and kinks"), "MLimitsAtKinksJumpsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Limits"), QT_TRANSLATE_NOOP("MainWindow", "At removable discontinuities"), "MLimitsAtHolesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Limits"), QT_TRANSLATE_NOOP("MainWindow", "At essential discontinuities"), "MLimitsAtVerticalAsymptotesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Limits"), QT_TRANSLATE_NOOP("MainWindow", "At infinity"), "MLimitsAtInfinityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Continuity"), QT_TRANSLATE_NOOP("MainWindow", "Determining and classifying"), "MContinuityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Average rates of change"), "MDifferentiationSecantsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Definition of the derivative"), "MDifferentiationDefinitionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Instantaneous rates of change"), "MDifferentiationInstROCGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Power Rule"), "MDifferentiationPowerRuleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Higher order derivatives"), "MDifferentiationHigherOrderGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Product Rule"), "MDifferentiationProductRuleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Quotient Rule"), "MDifferentiationQuotientRuleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Chain Rule"), "MDifferentiationChainRuleGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Rules, using tables"), "MDifferentiationChainTablesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Trigonometric"), "MDifferentiationChainRuleTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric"), "MDifferentiationChainRuleInvTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Natural logarithms and exponentials"), "MDifferentiationExponentialGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Other base logarithms and exponentials"), "MDifferentiationExponentialOtherBaseGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Logarithmic"), "MDifferentiationLogGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Implicit"), "MDifferentiationImplicitGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Inverse functions"), "MDifferentiationInverseGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Slope, tangent, and normal lines"), "MDifferentiationPowerRuleTangentGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Rolle's Theorem"), "MDiffAppRollesMVTGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Mean Value Theorem"), "MDiffAppMVTGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Intervals of increase and decrease"), "MDiffAppIncDecGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Intervals of concavity"), "MDiffAppConcavityGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Relative extrema"), "MDiffAppRelativeExtremaGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Absolute extrema"), "MDiffAppAbsoluteExtremaGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Optimization"), "MDiffAppOptimizationGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Curve sketching"), "MDiffAppCurveSketchingGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Graphical comparison of f, f', and f''"), "MDiffAppGraphicalComparisonGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Motion along a line"), "MDiffAppMotionLineGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Related rates"), "MDiffAppRelatedRatesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Differentials"), "MDifferentialsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Newton's Method"), "MNewtonsMethodGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "Limits in form of definition of derivative"), "MLimitsDerivativeFormGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), QT_TRANSLATE_NOOP("MainWindow", "L'Hôpital's Rule"), "MLHopitalsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Power Rule"), "MIntegrationIndefiniteGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Logarithmic Rule and Exponentials"), "MIntegrationIndefiniteExpGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Trigonometric"), "MIntegrationIndefiniteTrigGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric"), "MIntegrationIndefiniteTrigInverseGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Power rule with substitution"), "MIntegrationUSubstitutionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Logarithmic rule and exponentials with subs."), "MIntegrationIndExpSubsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Trigonometric with substitution"), "MIntegrationIndefiniteTrigSubsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric with substitution"), "MIntegrationIndTrigInvSubGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Indefinite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Integration by parts"), "MIntegrationByParts2Generator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Approximating area under a curve"), "MIntegrationRiemannGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Area under a curve by limit of sums"), "MIntegrationAreaByLimitsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Riemann sum tables"), "MIntegrationRiemannTableGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "First Fundamental Theorem of Calculus"), "MIntegrationFirstTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Substitution with change of variables"), "MIntegrationDefiniteSubsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Mean Value Theorem"), "MIntegrationMVTGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), QT_TRANSLATE_NOOP("MainWindow", "Second Fundamental Theorem of Calculus"), "MIntegrationSecondTheoremGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), QT_TRANSLATE_NOOP("MainWindow", "Area under a curve"), "MIntegrationAreaUnderCurveGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), QT_TRANSLATE_NOOP("MainWindow", "Area between curves"), "MIntegrationAreaBetweenCurvesGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), QT_TRANSLATE_NOOP("MainWindow", "Volume by slicing, disks and washers"), "MIntegrationVolumeWashersGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), QT_TRANSLATE_NOOP("MainWindow", "Volume by cylinders"), "MIntegrationVolumeCylindersGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), QT_TRANSLATE_NOOP("MainWindow", "Volume of solids with known cross sections"), "MIntegrationVolumeKnownCrossSectionsGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), QT_TRANSLATE_NOOP("MainWindow", "Motion along a line revisited"), "MIntegrationMotionLineGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differential Equations"), QT_TRANSLATE_NOOP("MainWindow", "Slope fields"), "MDiffEqSlopeFieldGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differential Equations"), QT_TRANSLATE_NOOP("MainWindow", "Introduction"), "MDiffEqIntroductionGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differential Equations"), QT_TRANSLATE_NOOP("MainWindow", "Separable"), "MDiffEqSeparationGenerator"},
    {QT_TRANSLATE_NOOP("MainWindow", "Differential Equations"), QT_TRANSLATE_NOOP("MainWindow", "Exponential growth and decay"), "MDiffEqExpGrowthDecayGenerator"},
};

// Upper bound for the topic numbers IndexClassName accepts. It follows the table's size, so a row
// added at the end becomes reachable from the index without a change there.
const int kTopicCount = int(sizeof(kSuggestedOrder) / sizeof(kSuggestedOrder[0]));
// Stops the build when a row is added or removed, as a reminder that the index table refers to
// rows by position. It checks the count only: after swapping two rows there are still 64, and the
// numbers in kIndexOrder have to be adjusted by hand. A row inserted at position 10 would shift
// the numbers 10 to 64 up by one.
static_assert(sizeof(kSuggestedOrder) / sizeof(kSuggestedOrder[0]) == 64, "the catalogue has 64 topics");

// In the index, a topic number from 1 to 64; the custom question and group headings have none.
const int kCustomTopic = -1;
// Zero lies outside 1 to 64 and differs from kCustomTopic, so IndexClassName returns an empty name
// for it, and the group's line comes out as a heading without a class record.
const int kGroup = 0;

// One line of the alphabetical index. Several lines may carry the same topic number, so a topic
// can be found under different words: number 23 appears as "Slope, tangent, and normal lines",
// "Normal line of a function at a point", "Slope of a function at a point" and "Tangent line to a
// function at a point".
struct IndexLine
{
    bool subEntry;  // filed under the nearest group above it
    // The wording belongs to the index and may differ from the suggested title of the same topic.
    // Number 49 reads "Area under a curve by limits" here and "Area under a curve by limit of
    // sums" there. A shared class name, not a shared title, ties the two lines together.
    const char* title;
    // A position in kSuggestedOrder counted from 1, or kGroup or kCustomTopic. Sub-entries carry
    // topic numbers; kGroup on a line that is not a sub-entry opens a group.
    int topic;
};

// Listed in the order English collation gives; the order shown is sorted at run time.
const IndexLine kIndexOrder[] = {
    {false, QT_TRANSLATE_NOOP("MainWindow", "Applications of Differentiation"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Absolute extrema"), 29},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Average rates of change"), 7},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Curve sketching"), 31},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Differentials"), 35},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Graphical comparison of f, f', and f''"), 32},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Intervals of concavity"), 27},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Intervals of increase and decrease"), 26},
    {true, QT_TRANSLATE_NOOP("MainWindow", "L'Hôpital's Rule"), 38},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Mean Value Theorem"), 25},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Motion along a line"), 33},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Newton's Method"), 36},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Optimization"), 30},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Related rates"), 34},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Relative extrema"), 28},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Rolle's Theorem"), 24},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Slope, tangent, and normal lines"), 23},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Applications of Integration"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Area between curves"), 56},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Area under a curve"), 55},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Motion along a line revisited"), 60},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Volume by cylinders"), 58},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Volume by slicing, disks and washers"), 57},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Approximating area under a curve"), 48},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Area between curves"), 56},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Area under a curve"), 55},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Area under a curve by limits"), 49},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Average rates of change"), 7},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Chain Rule"), 14},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Concavity"), 27},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Continuity - Determining and classifying"), 6},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Curve sketching"), 31},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Custom question"), kCustomTopic},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Cylinder method for finding volume"), 58},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Definite Integration"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Approximating area under a curve"), 48},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Area under a curve by limits"), 49},
    {true, QT_TRANSLATE_NOOP("MainWindow", "First Fundamental Theorem of Calculus"), 51},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Mean Value Theorem"), 53},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Riemann sum tables"), 50},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Second Fundamental Theorem of Calculus"), 54},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Substitution with change of variables"), 52},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Derivative, definition"), 8},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Differential equations"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Exponential growth and decay"), 64},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Introduction"), 62},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Separable"), 63},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Slope fields"), 61},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Differentiation"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Chain Rule"), 14},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Definition of the derivative"), 8},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Higher order derivatives"), 11},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Implicit"), 21},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Instantaneous rates of change"), 9},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Inverse functions"), 22},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric"), 17},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Logarithmic"), 20},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Natural logarithms and exponentials"), 18},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Other base logarithms and exponentials"), 19},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Power Rule"), 10},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Product Rule"), 12},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Quotient Rule"), 13},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Rules, using tables"), 15},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Trigonometric"), 16},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Disks and washers, volume"), 57},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Exponential Growth and Decay"), 64},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Extrema"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Absolute extrema"), 29},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Relative extrema"), 28},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Fundamental Theorem of Calculus (First)"), 51},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Fundamental Theorem of Calculus (Second)"), 54},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Graphical comparison of f, f', and f''"), 32},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Higher order derivatives"), 11},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Implicit differentiation"), 21},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Increasing and decreasing functions"), 26},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Indefinite integration"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Integration by parts"), 47},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric"), 42},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric with substitution"), 46},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Logarithmic rule and exponentials"), 40},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Logarithmic rule and exponentials with subs."), 44},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Power Rule"), 39},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Power Rule with substitution"), 43},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Trigonometric"), 41},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Trigonometric with substitution"), 45},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Instantaneous rates of change"), 9},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Integration by parts"), 47},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Intervals"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Concavity"), 27},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Increase and decrease"), 26},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Inverse functions, differentiation"), 22},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Inverse trigonometric functions, differentiation"), 17},
    {false, QT_TRANSLATE_NOOP("MainWindow", "L'Hôpital's Rule"), 38},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Limits"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "At essential discontinuities"), 4},
    {true, QT_TRANSLATE_NOOP("MainWindow", "At infinity"), 5},
    {true, QT_TRANSLATE_NOOP("MainWindow", "At jump discontinuities and kinks"), 2},
    {true, QT_TRANSLATE_NOOP("MainWindow", "At removable discontinuities"), 3},
    {true, QT_TRANSLATE_NOOP("MainWindow", "By direct evaluation"), 1},
    {true, QT_TRANSLATE_NOOP("MainWindow", "In form of definition of derivative"), 37},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Logarithmic"), 20},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Mean Value Theorem for Differentiation"), 25},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Mean Value Theorem for Integration"), 53},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Motion along a line"), 33},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Motion along a line revisited"), 60},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Newton's Method"), 36},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Normal line of a function at a point"), 23},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Optimization"), 30},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Power Rule of Differentiation"), 10},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Product Rule"), 12},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Quotient Rule"), 13},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Related rates"), 34},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Riemann sum tables"), 50},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Riemann sums"), 48},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Rolle's Theorem"), 24},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Secants"), 7},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Separable differential equations"), 63},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Slope fields"), 61},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Slope of a function at a point"), 23},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Substitution (U)"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "With change of variables"), 52},
    {true, QT_TRANSLATE_NOOP("MainWindow", "With inverse trigonometric functions"), 46},
    {true, QT_TRANSLATE_NOOP("MainWindow", "With logs and exponentials"), 44},
    {true, QT_TRANSLATE_NOOP("MainWindow", "With Power Rule"), 43},
    {true, QT_TRANSLATE_NOOP("MainWindow", "With trigonometric functions"), 45},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Tangent line approximations (differentials)"), 35},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Tangent line to a function at a point"), 23},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Trigonometric differentiation"), 16},
    {false, QT_TRANSLATE_NOOP("MainWindow", "Volume"), kGroup},
    {true, QT_TRANSLATE_NOOP("MainWindow", "By slicing"), 57},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Solids with known cross sections"), 59},
    {true, QT_TRANSLATE_NOOP("MainWindow", "Using cylinders"), 58},
};

// QT_TRANSLATE_NOOP in the tables only marks a text for the translation tools; the lookup happens
// here, at run time. The context must be the same "MainWindow" as in the marks, or no translation
// would be found. Without a translation Qt returns the source text, so the list then shows
// English.
QString Translated(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Turns the number of an index line into the class name for its item. For example, 29 reads
// kSuggestedOrder[28], the "Absolute extrema" row, and gives "MDiffAppAbsoluteExtremaGenerator".
CString IndexClassName(int topic)
{
    // Tested before the range, because -1 is no position in the table and its class is named by
    // kCustomClass alone.
    if (topic == kCustomTopic)
        return CString(kCustomClass);
    // Numbers count from 1 and the array from 0, hence the minus one. The range check keeps
    // kGroup, which would give index -1, away from the array.
    if (topic >= 1 && topic <= kTopicCount)
        return CString(kSuggestedOrder[topic - 1].className);
    // Reached for kGroup and for a number outside the table. makeTopicItem takes the empty name as
    // "no class" and makes a heading.
    return CString();
}

} // namespace

// The catalogue owns the ready-made items. QListWidget deletes the items it still holds when it is
// cleared or destroyed, so lines on show must be taken out with takeItem first; otherwise they
// would be deleted twice.
MTopicCatalogue::~MTopicCatalogue()
{
    qDeleteAll(suggestedOrderItems);
    qDeleteAll(indexOrderItems);
    qDeleteAll(noMatchItems);
    qDeleteAll(listTrailerItems);
    // buildIndexOrderItems deletes the nodes as it consumes them and leaves this list empty, so
    // after a normal build there is nothing to do here. It matters when categories were built but
    // not turned into lines.
    qDeleteAll(indexCategories);
}

// Fills the four item lists in one go: both topic orders, the lines for a search without a match,
// and the lines that close a list. Titles are translated during this call, so a translator has to
// be installed before it; one installed later does not change lines that already exist.
void MTopicCatalogue::buildTopicLists()
{
    // Makes a repeated call harmless. The builders below append without clearing, so a second pass
    // would double each line; returning early also keeps the existing item pointers valid for
    // whoever holds them.
    if (!suggestedOrderItems.isEmpty() || !indexOrderItems.isEmpty())
        return;
    buildIndexOrderItems();
    buildSuggestedOrderItems();

    // The empty class name makes this an italic line without a class record, so choosing it
    // creates no topic object. The red brush is added on top of that.
    QListWidgetItem* notice = makeTopicItem(Translated(QT_TRANSLATE_NOOP("MainWindow", "No topics match your search terms")), CString());
    notice->setForeground(QBrush(Qt::red));
    noMatchItems << notice;
    const QString custom = Translated(QT_TRANSLATE_NOOP("MainWindow", "Enter your own question"));
    // The custom question is offered again under the notice. This is a separate item from the one
    // in listTrailerItems, because a QListWidgetItem can belong to only one list widget at a time.
    noMatchItems << makeTopicItem(custom, CString(kCustomClass));

    // 23 dashes separated by single blanks.
    QString dashes = "-";
    // Starts at 1 because the string already holds the first dash: 22 rounds add " -" each, which
    // gives 23 dashes and 22 blanks, 45 characters in all.
    for (int i = 1; i < 23; ++i)
        dashes += " -";
    // The order is the order on screen: blank line, dashes, blank line, custom question. Only the
    // last has a class name; the other three are plain separators.
    listTrailerItems << makeTopicItem(QString(), CString()) << makeTopicItem(dashes, CString())
                     << makeTopicItem(QString(), CString()) << makeTopicItem(custom, CString(kCustomClass));
}

// Walks the table once and emits a heading at each change of chapter, with a spacer before each
// heading but the first. The table's 8 chapters and 64 topics give 8 headings, 7 spacers and 64
// topic lines, 79 items.
void MTopicCatalogue::buildSuggestedOrderItems()
{
    // Null means no chapter has been started yet. This guards strcmp against a null argument on
    // the first row and suppresses a spacer at the top of the list.
    const char* chapter = nullptr;
    for (const SuggestedTopic& topic : kSuggestedOrder) {
        // Compares the characters, not the pointers, since equal string literals need not share an
        // address. The untranslated text is compared, so a translation that gave two chapters the
        // same name would not merge them.
        if (!chapter || std::strcmp(chapter, topic.chapter) != 0) {
            // The spacer goes in before the new heading. Being an indented item with an empty
            // title, its text is three blanks rather than an empty string.
            if (chapter)
                suggestedOrderItems << makeIndentedTopicItem(QString(), CString());
            chapter = topic.chapter;
            suggestedOrderItems << makeTopicItem(Translated(chapter), CString());
        }
        suggestedOrderItems << makeIndentedTopicItem(Translated(topic.title), CString(topic.className));
    }
}

// Turns the flat index table into nodes, with the sub-entries attached to their group. They must
// be attached before sorting, because afterwards the groups move as whole units and the table's
// sequence is lost.
void MTopicCatalogue::buildIndexCategories()
{
    // The node that receives sub-entries, or null while no group is open. It only borrows the
    // node; indexCategories holds it.
    MTopicIndexNode* group = nullptr;
    for (const IndexLine& line : kIndexOrder) {
        if (line.subEntry) {
            // A sub-entry with no open group is skipped without a message. In the table it must
            // therefore follow its group directly, with nothing but other sub-entries in between.
            if (group)
                group->AddEntry(Translated(line.title), IndexClassName(line.topic));
            continue;
        }
        // Plain topics become nodes too, with a class name and no entries, so that groups and
        // single topics are sorted together in one list.
        auto* node = new MTopicIndexNode(Translated(line.title), IndexClassName(line.topic));
        indexCategories << node;
        group = line.topic == kGroup ? node : nullptr;
    }
}

// Builds the nodes, sorts them and flattens them again into list lines. Sorting has two levels,
// top-level titles here and each node's entries in the loop, so a sub-entry stays below its own
// group.
void MTopicCatalogue::buildIndexOrderItems()
{
    buildIndexCategories();
    // Sorted at run time because the titles are already translated, and the table's English order
    // need not hold in another language.
    SortByTopicTitle(indexCategories);
    while (!indexCategories.isEmpty()) {
        // Takes the node off the list, so this loop is now its only owner and has to delete it.
        // The list shrinks by one each round, which ends the loop and leaves nothing for the
        // destructor to delete again.
        MTopicIndexNode* node = indexCategories.takeFirst();
        node->SortEntries();
        // A group's node has an empty class name and yields an italic heading; a plain topic's
        // node yields a line that can be chosen.
        indexOrderItems << makeTopicItem(node->Title(), node->ClassName());
        for (const MTopicIndexEntry* entry : node->Entries())
            indexOrderItems << makeTopicItem(kIndent + entry->Title(), entry->ClassName());
        // Only after the entries have been read, since the loop above works on pointers obtained
        // from the node. The list items carry their own title and record and do not refer to the
        // node.
        delete node;
    }
}

// Makes one line for any of the lists. The class record found here is stored with the item, and
// LineClass reads it back to learn which topic the line stands for. The item is created without a
// list widget, so the caller has to keep and delete it.
QListWidgetItem* MTopicCatalogue::makeTopicItem(const QString& title, const CString& className)
{
    // An empty name skips the lookup. A name for which the registry returns null ends in the same
    // state, so such a topic looks and behaves like a heading.
    CRuntimeClass* record = className.IsEmpty() ? nullptr : ClassRegistry::FromName(className);
    auto* item = new QListWidgetItem(title);
    // Stored as void*, a type QVariant knows without registration. The role is set even when the
    // record is null; LineClass must read the same role and type.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    // Trimmed so that the tooltip does not show the indent. For spacers the result is empty, and
    // Qt shows no tooltip for an empty text.
    item->setToolTip(title.trimmed());
    // Italic marks the lines that create nothing: headings, separators and the no-match notice.
    // The look depends on the record, not on the name passed in.
    if (!record) {
        QFont font = item->font();
        font.setStyle(QFont::StyleItalic);
        item->setFont(font);
    }
    return item;
}

// The indent goes into the title before the item is made, so display text and tooltip come from
// the same string.
QListWidgetItem* MTopicCatalogue::makeIndentedTopicItem(const QString& title, const CString& className)
{
    return makeTopicItem(kIndent + title, className);
}

// The names LineClass accepts: the 64 topics in suggested order, then the custom question, 65 in
// all. Index lines need no names of their own, because IndexClassName draws from the same table
// and constant.
QList<CString> MTopicCatalogue::TopicClassNames()
{
    QList<CString> names;
    for (const SuggestedTopic& topic : kSuggestedOrder)
        names << CString(topic.className);
    names << CString(kCustomClass);
    return names;
}

// Reads back the record makeTopicItem stored, or null for a line that stands for no topic. The
// stored pointer is only compared with records fetched afresh from the registry and is not
// dereferenced, so an item with foreign data under the same role gives null instead of a bad read.
CRuntimeClass* MTopicCatalogue::LineClass(const QListWidgetItem* item)
{
    if (!item)
        return nullptr;
    // An item that never had this role set returns an invalid QVariant, which leaves the pointer
    // null and counts as a heading.
    const QVariant data = item->data(Qt::UserRole);
    void* pointer = nullptr;
    if (data.userType() == QMetaType::VoidStar)
        pointer = data.value<void*>();
    else if (data.canConvert<void*>())
        pointer = data.value<void*>();
    // The normal case for headings, spacers and the notice, so it returns without a log entry.
    // Only a pointer that is set but unknown is logged below.
    if (!pointer)
        return nullptr;
    // Accept only a record the registry holds under a catalogue name; never read through another.
    for (const CString& name : TopicClassNames()) {
        // Looked up by name on each call, up to 65 times. What is returned is the registry's own
        // pointer; the value from the item serves just for the comparison.
        CRuntimeClass* record = ClassRegistry::FromName(name);
        if (record && record == pointer)
            return record;
    }
    // The temporary CString lives until the end of the full expression, so the text pointer is
    // valid during the call. Keeping GetString() in a variable for later use would leave it
    // dangling.
    MLogFile::Current()->log(2, "Topic line \"%s\" carries no class record of the catalogue",
                             CString(item->text()).GetString());
    return nullptr;
}

// Creates the object for the chosen line, going through LineClass so that only catalogue classes
// are instantiated. Null means either a line without a topic or a class that made no object, and
// callers have to treat both as "nothing chosen".
CObject* MTopicCatalogue::CreateTopicObject(const QListWidgetItem* item)
{
    CRuntimeClass* record = LineClass(item);
    if (!record)
        return nullptr;
    // Each call asks the record for an object again. The catalogue keeps no pointer to the result,
    // so its lifetime is up to the caller.
    CObject* object = record->CreateObject();
    // Logged because the line looks like a real topic to the user: it has a record and is not
    // italic, yet choosing it yields nothing. A heading has already returned above without a
    // message.
    if (!object)
        MLogFile::Current()->log(2, "Topic line \"%s\": class %s makes no object; treated as a heading",
                                 CString(item->text()).GetString(), record->ClassName().GetString());
    return object;
}

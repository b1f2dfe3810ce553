// Every topic's sets in a worksheet, a row per topic and preset: the set made by its class name, its
// dialog run with the preset (and its graph boxes), "Add && Continue" and its clone, the questions on
// the pages, saved and opened again with their settings, texts, choices and graphs. A new topic adds
// its rows to WorksheetRows(). The limits chapter runs here; the other chapters run the same rows in
// test classes of their own (tst_TopicWorksheets*.cpp), so that no one test holds the whole catalogue.
#include "PropertyScale.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"
#include "TopicWorksheetRows.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <utility>
#include <vector>

namespace topic_worksheets {

// Drives generator sets from a fixed table through dialog, worksheet, saving and reopening.
// AddChapterRows picks the table rows of one chapter and gives QtTest their indices;
// RunWorksheetRow looks the current index up, fills a WorksheetRun with names, a quantity and
// three callbacks, and passes it to the shared check. The callbacks tick graph boxes, compare the
// settings with the row and compare the questions before and after reopening. The table is static
// and never changes, so indices, tags and references into it hold for the whole run.
struct WorksheetRow
{
    // Names the data row in the test output and, with blanks and commas changed, the file the
    // worksheet is saved to. Two rows with the same tag would share a file name, so keep the tags
    // distinct.
    const char* tag;
    // Serves twice: the set is created from it, and ChapterOf() derives the chapter from its
    // prefix. A misspelt name can therefore also move the row to another chapter.
    const char* className;
    // One of "easy", "medium" and "hard" in the rows below.
    const char* preset;
    // The upper limit for the questions in a set, even in a long run. The smaller of this and
    // PropertyCount(ciQuantity) is asked for: where PropertyCount gives back 4, a row of 10 asks
    // for 4 and the hard optimization row, with 2, asks for 2. Don't set it above the number of
    // distinct questions the preset can give.
    int quantity;
    // Decides three things: which boxes are ticked in the dialog, which values blankGraph and
    // functionGraph must have, and which figures the reopened questions must carry. A row with 2
    // ticks both boxes, since a graph of the function counts as a graph as well.
    int graphs;  // 0 none, 1 a blank graph, 2 a graph of the function
    // Field values after the preset, by field name.
    std::vector<std::pair<const char*, int>> expected;
    // Questions a set in CI; WS_PROPERTY_SCALE raises it up to quantity.
    int ciQuantity = 4;
};

// The one table behind the rows of every chapter. The order matters in two ways: the data column
// holds positions in this vector, and AddChapterRows cuts a chapter into consecutive pieces. Keep
// the rows of a topic next to each other when adding one.
const std::vector<WorksheetRow>& WorksheetRows()
{
    // The values in braces are a selection: a field that isn't listed isn't compared, so a row
    // names those that tell its preset from the others. The last number may be left out and is
    // then 4; the curve sketching rows give 2. Names are looked up in the topic's field table
    // while the test runs, so a wrong one shows up as a failed row, not as a compile error.
    static const std::vector<WorksheetRow> rows = {
        {"limits basic easy", "MLimitsBasicGenerator", "easy", 10, 1, {{"radical", 0}, {"trigonometric", 0}}},
        {"limits basic medium", "MLimitsBasicGenerator", "medium", 10, 1, {{"radical", 1}, {"trigonometric", 0}}},
        {"limits basic hard", "MLimitsBasicGenerator", "hard", 10, 1, {{"radical", 0}, {"trigonometric", 1}}},
        {"kinks easy", "MLimitsAtKinksJumpsGenerator", "easy", 10, 0, {{"limitSides", 0}, {"discontinuityKind", 0}}},
        {"kinks medium", "MLimitsAtKinksJumpsGenerator", "medium", 10, 0, {{"limitSides", 1}, {"discontinuityKind", 2}}},
        {"kinks hard", "MLimitsAtKinksJumpsGenerator", "hard", 10, 0, {{"limitSides", 2}, {"discontinuityKind", 2}}},
        // Six questions: the hard preset allows only eight distinct ones.
        {"holes easy", "MLimitsAtHolesGenerator", "easy", 6, 0,
         {{"piecewiseFunctions", 0}, {"rationalFunctions", 1}, {"radicalQuotients", 0}, {"complexFractions", 0},
          {"trigBeginner", 0}, {"trigHard", 0}, {"trigVeryHard", 0}}},
        {"holes medium", "MLimitsAtHolesGenerator", "medium", 6, 0,
         {{"piecewiseFunctions", 0}, {"rationalFunctions", 0}, {"radicalQuotients", 1}, {"complexFractions", 1},
          {"trigBeginner", 0}, {"trigHard", 0}, {"trigVeryHard", 0}}},
        {"holes hard", "MLimitsAtHolesGenerator", "hard", 6, 0,
         {{"piecewiseFunctions", 0}, {"rationalFunctions", 0}, {"radicalQuotients", 0}, {"complexFractions", 0},
          {"trigBeginner", 1}, {"trigHard", 1}, {"trigVeryHard", 0}}},
        {"essential easy", "MLimitsAtVerticalAsymptotesGenerator", "easy", 10, 1,
         {{"limitSides", 0}, {"limitExistence", 0}, {"trigonometric", 0}}},
        {"essential medium", "MLimitsAtVerticalAsymptotesGenerator", "medium", 10, 1,
         {{"limitSides", 2}, {"limitExistence", 2}, {"trigonometric", 1}}},
        {"essential hard", "MLimitsAtVerticalAsymptotesGenerator", "hard", 10, 1,
         {{"limitSides", 2}, {"limitExistence", 2}, {"trigonometric", 1}}},
        {"infinity easy", "MLimitsAtInfinityGenerator", "easy", 10, 0,
         {{"rationalWithLimit", 1}, {"radicalQuotientWithLimit", 0}, {"logExpWithLimit", 0}, {"trigWithLimit", 0},
          {"polynomialToInfinity", 1}, {"rationalToInfinity", 1}, {"logExpToInfinity", 0}, {"trigToInfinity", 0},
          {"trigOscillating", 0}}},
        {"infinity medium, blank graphs", "MLimitsAtInfinityGenerator", "medium", 10, 1,
         {{"rationalWithLimit", 0}, {"radicalQuotientWithLimit", 1}, {"logExpWithLimit", 0}, {"trigWithLimit", 0},
          {"polynomialToInfinity", 0}, {"rationalToInfinity", 0}, {"logExpToInfinity", 0}, {"trigToInfinity", 0},
          {"trigOscillating", 0}}},
        {"infinity hard, function graphs", "MLimitsAtInfinityGenerator", "hard", 10, 2,
         {{"rationalWithLimit", 0}, {"radicalQuotientWithLimit", 0}, {"logExpWithLimit", 1}, {"trigWithLimit", 1},
          {"polynomialToInfinity", 0}, {"rationalToInfinity", 0}, {"logExpToInfinity", 1}, {"trigToInfinity", 1},
          {"trigOscillating", 1}}},
        {"continuity easy", "MContinuityGenerator", "easy", 10, 0, {{"problemMode", 0}, {"continuousLookalikes", 0}}},
        {"continuity medium", "MContinuityGenerator", "medium", 10, 0, {{"problemMode", 1}, {"continuousLookalikes", 0}}},
        {"continuity hard", "MContinuityGenerator", "hard", 10, 0, {{"problemMode", 1}, {"continuousLookalikes", 1}}},
        {"power rule easy", "MDifferentiationPowerRuleGenerator", "easy", 10, 0,
         {{"numTerms", 0}, {"expNegative", 0}, {"expRational", 0}, {"coefRational", 0}}},
        {"power rule medium", "MDifferentiationPowerRuleGenerator", "medium", 10, 0,
         {{"numTerms", 1}, {"expNegative", 1}, {"expRational", 0}, {"coefRational", 1}}},
        {"power rule hard", "MDifferentiationPowerRuleGenerator", "hard", 10, 0,
         {{"numTerms", 2}, {"expNegative", 1}, {"expRational", 1}, {"coefRational", 1}}},
        {"definition easy", "MDifferentiationDefinitionGenerator", "easy", 10, 0,
         {{"linear", 1}, {"square", 0}, {"fullQuadratic", 0}, {"squareRoot", 0}, {"rational", 0}}},
        {"definition medium", "MDifferentiationDefinitionGenerator", "medium", 10, 0,
         {{"linear", 0}, {"square", 1}, {"fullQuadratic", 0}, {"squareRoot", 0}, {"rational", 0}}},
        {"definition hard", "MDifferentiationDefinitionGenerator", "hard", 10, 0,
         {{"linear", 0}, {"square", 0}, {"fullQuadratic", 1}, {"squareRoot", 1}, {"rational", 1}}},
        {"higher order easy", "MDifferentiationHigherOrderGenerator", "easy", 10, 0,
         {{"numTerms", 0}, {"derivativeOrder", 0}, {"otherExponents", 0}}},
        {"higher order medium", "MDifferentiationHigherOrderGenerator", "medium", 10, 0,
         {{"numTerms", 1}, {"derivativeOrder", 1}, {"otherExponents", 0}}},
        {"higher order hard", "MDifferentiationHigherOrderGenerator", "hard", 10, 0,
         {{"numTerms", 2}, {"derivativeOrder", 2}, {"otherExponents", 0}}},
        {"product rule easy", "MDifferentiationProductRuleGenerator", "easy", 10, 0,
         {{"termsMultiplied", 0}, {"differentTermTypes", 0}, {"answers", 2}}},
        {"product rule medium", "MDifferentiationProductRuleGenerator", "medium", 10, 0,
         {{"termsMultiplied", 1}, {"differentTermTypes", 0}, {"answers", 2}}},
        {"product rule hard", "MDifferentiationProductRuleGenerator", "hard", 10, 0,
         {{"termsMultiplied", 1}, {"differentTermTypes", 1}, {"answers", 2}}},
        {"quotient rule easy", "MDifferentiationQuotientRuleGenerator", "easy", 10, 0,
         {{"termsDivided", 0}, {"differentTermTypes", 0}, {"answers", 2}}},
        {"quotient rule medium", "MDifferentiationQuotientRuleGenerator", "medium", 10, 0,
         {{"termsDivided", 1}, {"differentTermTypes", 0}, {"answers", 2}}},
        {"quotient rule hard", "MDifferentiationQuotientRuleGenerator", "hard", 10, 0,
         {{"termsDivided", 1}, {"differentTermTypes", 1}, {"answers", 2}}},
        {"approximating area easy", "MIntegrationRiemannGenerator", "easy", 10, 0,
         {{"method", 0}, {"linear", 1}, {"quadratic", 1}, {"rational", 0}}},
        {"approximating area medium, blank graphs", "MIntegrationRiemannGenerator", "medium", 10, 1,
         {{"method", 3}, {"linear", 0}, {"quadratic", 1}, {"rational", 1}}},
        {"approximating area hard, function graphs", "MIntegrationRiemannGenerator", "hard", 10, 2,
         {{"method", 5}, {"linear", 0}, {"quadratic", 1}, {"rational", 1}}},
        {"riemann tables easy", "MIntegrationRiemannTableGenerator", "easy", 10, 0, {{"method", 0}, {"allowNegative", 0}}},
        {"riemann tables medium, blank graphs", "MIntegrationRiemannTableGenerator", "medium", 10, 1,
         {{"method", 0}, {"allowNegative", 0}}},
        {"riemann tables hard, function graphs", "MIntegrationRiemannTableGenerator", "hard", 10, 2,
         {{"method", 0}, {"allowNegative", 1}}},
        {"definite substitution easy", "MIntegrationDefiniteSubsGenerator", "easy", 10, 0,
         {{"instructions", 0}, {"allowOdd", 0}, {"provideU", 1}}},
        {"definite substitution medium", "MIntegrationDefiniteSubsGenerator", "medium", 10, 0,
         {{"instructions", 0}, {"allowOdd", 0}, {"provideU", 1}}},
        {"definite substitution hard", "MIntegrationDefiniteSubsGenerator", "hard", 10, 0,
         {{"instructions", 0}, {"allowOdd", 0}, {"provideU", 1}}},
        {"first theorem easy", "MIntegrationFirstTheoremGenerator", "easy", 10, 0,
         {{"linear", 1}, {"quadratic", 1}, {"cubic", 1}, {"quartic", 0}}},
        {"first theorem medium, blank graphs", "MIntegrationFirstTheoremGenerator", "medium", 10, 1,
         {{"linear", 0}, {"quartic", 1}, {"quintic", 1}, {"rationalLn", 1}, {"exponential", 1}}},
        {"first theorem hard, function graphs", "MIntegrationFirstTheoremGenerator", "hard", 10, 2,
         {{"linear", 0}, {"trig", 1}, {"quadraticAbs", 1}, {"inverseTrig", 1}}},
        {"mean value easy", "MIntegrationMVTGenerator", "easy", 10, 0, {{"find", 0}, {"linear", 1}, {"quadratic", 1}}},
        {"mean value medium, blank graphs", "MIntegrationMVTGenerator", "medium", 10, 1,
         {{"find", 0}, {"cubic", 1}, {"rationalLn", 1}, {"exponential", 1}}},
        {"mean value hard, function graphs", "MIntegrationMVTGenerator", "hard", 10, 2,
         {{"find", 2}, {"quadratic", 1}, {"rational", 1}, {"inverseTrig", 0}}},
        {"area under a curve easy", "MIntegrationAreaUnderCurveGenerator", "easy", 10, 0,
         {{"find", 0}, {"functionKind", 0}}},
        {"area under a curve medium, blank graphs", "MIntegrationAreaUnderCurveGenerator", "medium", 10, 1,
         {{"find", 2}, {"functionKind", 0}}},
        {"area under a curve hard, function graphs", "MIntegrationAreaUnderCurveGenerator", "hard", 10, 2,
         {{"find", 2}, {"functionKind", 1}}},
        {"area between curves easy", "MIntegrationAreaBetweenCurvesGenerator", "easy", 10, 0,
         {{"find", 2}, {"boundedByLines", 0}, {"curvesIntersect", 0}}},
        {"area between curves medium, blank graphs", "MIntegrationAreaBetweenCurvesGenerator", "medium", 10, 1,
         {{"find", 2}, {"boundedByLines", 0}, {"curvesIntersect", 1}}},
        {"area between curves hard, function graphs", "MIntegrationAreaBetweenCurvesGenerator", "hard", 10, 2,
         {{"find", 2}, {"boundedByLines", 1}, {"curvesIntersect", 1}}},
        {"average rates easy", "MDifferentiationSecantsGenerator", "easy", 10, 1,
         {{"quadratic", 1}, {"rational", 0}, {"findWhat", 0}}},
        {"average rates medium", "MDifferentiationSecantsGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"rational", 1}, {"findWhat", 0}}},
        {"average rates hard", "MDifferentiationSecantsGenerator", "hard", 10, 1,
         {{"quadratic", 1}, {"rational", 1}, {"findWhat", 1}}},
        {"instantaneous rates easy", "MDifferentiationInstROCGenerator", "easy", 10, 1,
         {{"quadratic", 1}, {"rational", 0}, {"findWhat", 0}}},
        {"instantaneous rates medium", "MDifferentiationInstROCGenerator", "medium", 10, 1,
         {{"quadratic", 1}, {"rational", 1}, {"findWhat", 2}}},
        {"instantaneous rates hard", "MDifferentiationInstROCGenerator", "hard", 10, 1,
         {{"quadratic", 1}, {"rational", 1}, {"findWhat", 3}}},
        {"tables easy", "MDifferentiationChainTablesGenerator", "easy", 10, 0,
         {{"ruleSum", 1}, {"ruleDifference", 1}, {"ruleProduct", 0}, {"ruleQuotient", 0}, {"ruleChainSquare", 0},
          {"ruleChainComposite", 0}}},
        {"tables medium", "MDifferentiationChainTablesGenerator", "medium", 10, 0,
         {{"ruleSum", 0}, {"ruleDifference", 0}, {"ruleProduct", 1}, {"ruleQuotient", 1}, {"ruleChainSquare", 0},
          {"ruleChainComposite", 0}}},
        {"tables hard", "MDifferentiationChainTablesGenerator", "hard", 10, 0,
         {{"ruleSum", 1}, {"ruleDifference", 1}, {"ruleProduct", 1}, {"ruleQuotient", 1}, {"ruleChainSquare", 1},
          {"ruleChainComposite", 1}}},
        {"implicit easy", "MDifferentiationImplicitGenerator", "easy", 10, 0,
         {{"numTerms", 0}, {"oneY", 1}, {"twoY", 0}, {"twoMixedXY", 0}, {"oneYOneMixedXY", 0}, {"findDerivative", 0}}},
        {"implicit medium", "MDifferentiationImplicitGenerator", "medium", 10, 0,
         {{"numTerms", 1}, {"oneY", 0}, {"twoY", 1}, {"twoMixedXY", 0}, {"oneYOneMixedXY", 0}, {"findDerivative", 0}}},
        {"implicit hard", "MDifferentiationImplicitGenerator", "hard", 10, 0,
         {{"numTerms", 1}, {"oneY", 0}, {"twoY", 0}, {"twoMixedXY", 1}, {"oneYOneMixedXY", 1}, {"findDerivative", 0}}},
        {"inverse functions easy", "MDifferentiationInverseGenerator", "easy", 10, 0,
         {{"functionKind", 0}, {"findAtValue", 0}}},
        {"inverse functions medium", "MDifferentiationInverseGenerator", "medium", 10, 0,
         {{"functionKind", 1}, {"findAtValue", 0}}},
        {"inverse functions hard", "MDifferentiationInverseGenerator", "hard", 10, 0,
         {{"functionKind", 2}, {"findAtValue", 0}}},
        {"tangent lines easy", "MDifferentiationPowerRuleTangentGenerator", "easy", 10, 0,
         {{"find", 0}, {"rationalExponent", 1}, {"trigonometric", 0}}},
        {"tangent lines medium, blank graphs", "MDifferentiationPowerRuleTangentGenerator", "medium", 10, 1,
         {{"find", 4}, {"rationalExponent", 1}, {"trigonometric", 0}}},
        {"tangent lines hard, blank graphs", "MDifferentiationPowerRuleTangentGenerator", "hard", 10, 1,
         {{"find", 2}, {"rationalExponent", 0}, {"trigonometric", 1}}},
        {"relative extrema easy", "MDiffAppRelativeExtremaGenerator", "easy", 10, 0,
         {{"quadratic", 1}, {"cubic", 0}, {"rational", 0}, {"rationalExpHard", 0}, {"extremaPresence", 0}}},
        {"relative extrema medium, blank graphs", "MDiffAppRelativeExtremaGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"cubic", 1}, {"rational", 1}, {"rationalExpEasy", 1}, {"extremaPresence", 0}}},
        {"relative extrema hard, function graphs", "MDiffAppRelativeExtremaGenerator", "hard", 10, 2,
         {{"quartic", 1}, {"rationalExpHard", 1}, {"trigonometric", 0}, {"extremaPresence", 0}}},
        {"absolute extrema easy", "MDiffAppAbsoluteExtremaGenerator", "easy", 10, 0,
         {{"quadratic", 1}, {"cubic", 0}, {"intervalKind", 0}}},
        {"absolute extrema medium, blank graphs", "MDiffAppAbsoluteExtremaGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"cubic", 1}, {"rational", 1}, {"rationalExpEasy", 1}, {"intervalKind", 0}}},
        {"absolute extrema hard, function graphs", "MDiffAppAbsoluteExtremaGenerator", "hard", 10, 2,
         {{"quartic", 1}, {"rationalExpHard", 1}, {"intervalKind", 4}}},
        {"newton easy, function graphs", "MNewtonsMethodGenerator", "easy", 10, 2,
         {{"problemKind", 0}, {"numZeros", 0}, {"provideGuess", 0}, {"iterate", 0}}},
        {"newton medium, blank graphs", "MNewtonsMethodGenerator", "medium", 10, 1,
         {{"problemKind", 1}, {"numZeros", 0}, {"provideGuess", 0}}},
        {"newton hard", "MNewtonsMethodGenerator", "hard", 6, 0, {{"problemKind", 2}, {"provideGuess", 1}}},
        {"derivative form easy", "MLimitsDerivativeFormGenerator", "easy", 10, 0, {{"polynomial", 1}, {"trig", 0}}},
        {"derivative form medium, blank graphs", "MLimitsDerivativeFormGenerator", "medium", 10, 1,
         {{"polynomial", 0}, {"quarticQuintic", 1}, {"root", 1}, {"ln", 1}, {"trig", 1}, {"obscure", 0}}},
        {"derivative form hard, function graphs", "MLimitsDerivativeFormGenerator", "hard", 10, 2,
         {{"polynomial", 1}, {"ln", 0}, {"obscure", 1}}},
        {"l'hopital easy, blank graphs", "MLHopitalsGenerator", "easy", 10, 1,
         {{"ratio", 1}, {"product", 0}, {"applications", 0}, {"canBeApplied", 1}}},
        // Fifteen codes for the product and difference forms, ten for the powers.
        {"l'hopital medium", "MLHopitalsGenerator", "medium", 6, 0,
         {{"ratio", 0}, {"product", 1}, {"difference", 1}, {"applications", 2}, {"canBeApplied", 0}}},
        {"l'hopital hard, blank graphs", "MLHopitalsGenerator", "hard", 6, 1,
         {{"power", 1}, {"product", 0}, {"applications", 2}, {"canBeApplied", 0}}},
        {"rolle's theorem easy", "MDiffAppRollesMVTGenerator", "easy", 10, 0,
         {{"quadratic", 1}, {"cubic", 0}, {"problemKind", 0}}},
        {"rolle's theorem medium, blank graphs", "MDiffAppRollesMVTGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"cubic", 1}, {"problemKind", 0}}},
        {"rolle's theorem hard, function graphs", "MDiffAppRollesMVTGenerator", "hard", 10, 2,
         {{"rational", 1}, {"trigonometric", 0}, {"problemKind", 1}}},
        {"mean value theorem easy", "MDiffAppMVTGenerator", "easy", 10, 0,
         {{"quadratic", 1}, {"cubic", 0}, {"problemKind", 0}}},
        {"mean value theorem medium, blank graphs", "MDiffAppMVTGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"cubic", 1}, {"problemKind", 0}}},
        {"mean value theorem hard, function graphs", "MDiffAppMVTGenerator", "hard", 10, 2,
         {{"rational", 1}, {"rationalExponent", 1}, {"problemKind", 1}}},
        // Without repeated structures a set holds each scenario once: five, six and two of them.
        {"optimization easy", "MDiffAppOptimizationGenerator", "easy", 4, 0, {{"complexity", 0}}},
        {"optimization medium, blank graphs", "MDiffAppOptimizationGenerator", "medium", 5, 1, {{"complexity", 1}}},
        {"optimization hard, blank graphs", "MDiffAppOptimizationGenerator", "hard", 2, 1, {{"complexity", 2}}},
        {"graphical comparison easy, blank graphs", "MDiffAppGraphicalComparisonGenerator", "easy", 8, 1,
         {{"complexity", 0}, {"given", 0}, {"sketch", 1}}},
        {"graphical comparison medium, blank graphs", "MDiffAppGraphicalComparisonGenerator", "medium", 8, 1,
         {{"complexity", 0}, {"given", 0}, {"sketch", 2}}},
        {"graphical comparison hard, blank graphs", "MDiffAppGraphicalComparisonGenerator", "hard", 8, 1,
         {{"complexity", 1}, {"given", 1}, {"sketch", 0}}},
        {"motion easy", "MDiffAppMotionLineGenerator", "easy", 6, 0,
         {{"cubic", 1}, {"findWhen", 0}, {"velocityFunction", 1}, {"accelerationFunction", 1}}},
        {"motion medium, blank graphs", "MDiffAppMotionLineGenerator", "medium", 6, 1,
         {{"quadratic", 1}, {"cubic", 0}, {"findWhen", 2}, {"displacement", 1}, {"distance", 1}}},
        {"motion hard", "MDiffAppMotionLineGenerator", "hard", 6, 0,
         {{"cubic", 1}, {"findWhen", 0}, {"changesDirection", 1}, {"movingIntervals", 1}, {"accelerationZero", 1},
          {"speedIntervals", 1}}},
        {"increase and decrease easy", "MDiffAppIncDecGenerator", "easy", 10, 0,
         {{"quadratic", 1}, {"cubic", 0}, {"findCriticalPoints", 0}, {"findIncDec", 1}}},
        {"increase and decrease medium, blank graphs", "MDiffAppIncDecGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"cubic", 1}, {"rationalEasy", 1}, {"rationalExpEasy", 1}, {"findIncDec", 1}}},
        {"increase and decrease hard, function graphs", "MDiffAppIncDecGenerator", "hard", 10, 2,
         {{"quartic", 1}, {"quintic", 1}, {"rationalExpHard", 1}, {"rationalHard", 1}, {"findIncDec", 1}}},
        {"concavity easy", "MDiffAppConcavityGenerator", "easy", 10, 0,
         {{"quadratic", 1}, {"cubic", 0}, {"findInflectionPoints", 0}, {"findConcavity", 1}}},
        {"concavity medium, blank graphs", "MDiffAppConcavityGenerator", "medium", 10, 1,
         {{"quadratic", 0}, {"cubic", 1}, {"rationalEasy", 1}, {"rationalExpEasy", 1}, {"findConcavity", 1}}},
        {"concavity hard, function graphs", "MDiffAppConcavityGenerator", "hard", 10, 2,
         {{"quartic", 1}, {"quintic", 1}, {"rationalExpHard", 1}, {"rationalHard", 1}, {"findConcavity", 1}}},
        // Curve sketching keeps its blank graph on; its answer figure comes with it. Four questions, two in
        // CI: each draws five analysed graphs, and so does every sample.
        {"curve sketching easy", "MDiffAppCurveSketchingGenerator", "easy", 4, 1,
         {{"quadratic", 1}, {"findAsymptotes", 0}, {"findExtrema", 1}, {"graphSize", 0}}, 2},
        {"curve sketching medium", "MDiffAppCurveSketchingGenerator", "medium", 4, 1,
         {{"cubic", 1}, {"rationalEasy", 1}, {"rationalExpEasy", 1}, {"findAsymptotes", 1}}, 2},
        {"curve sketching hard", "MDiffAppCurveSketchingGenerator", "hard", 4, 1,
         {{"quartic", 1}, {"rationalHard", 1}, {"rationalExpHard", 1}, {"findAsymptotes", 1}}, 2},
        {"differentials easy", "MDifferentialsGenerator", "easy", 10, 0, {{"problemKind", 0}}},
        {"differentials medium, sketch", "MDifferentialsGenerator", "medium", 10, 1, {{"problemKind", 2}, {"sketch", 1}}},
        {"differentials hard, setup", "MDifferentialsGenerator", "hard", 10, 0, {{"problemKind", 3}, {"setup", 1}}},
        {"chain rule easy", "MDifferentiationChainRuleGenerator", "easy", 10, 0,
         {{"positiveIntegerExponents", 1}, {"roots", 0}, {"chainRule", 0}, {"noAdditionalRules", 1}}},
        {"chain rule medium", "MDifferentiationChainRuleGenerator", "medium", 10, 0,
         {{"positiveIntegerExponents", 1}, {"roots", 0}, {"chainRule", 1}, {"noAdditionalRules", 1}}},
        {"chain rule hard", "MDifferentiationChainRuleGenerator", "hard", 10, 0,
         {{"positiveIntegerExponents", 0}, {"roots", 1}, {"chainRule", 1}, {"noAdditionalRules", 1}}},
        {"trigonometric easy", "MDifferentiationChainRuleTrigGenerator", "easy", 10, 0,
         {{"chainRule", 0}, {"tangent", 0}, {"roots", 0}}},
        {"trigonometric medium", "MDifferentiationChainRuleTrigGenerator", "medium", 10, 0,
         {{"chainRule", 0}, {"tangent", 1}, {"roots", 0}}},
        {"trigonometric hard", "MDifferentiationChainRuleTrigGenerator", "hard", 10, 0,
         {{"chainRule", 1}, {"tangent", 1}, {"roots", 1}}},
        {"inverse trigonometric easy", "MDifferentiationChainRuleInvTrigGenerator", "easy", 10, 0,
         {{"chainRule", 0}, {"inverseTangent", 0}, {"roots", 0}}},
        {"inverse trigonometric medium", "MDifferentiationChainRuleInvTrigGenerator", "medium", 10, 0,
         {{"chainRule", 0}, {"inverseTangent", 1}, {"roots", 0}}},
        {"inverse trigonometric hard", "MDifferentiationChainRuleInvTrigGenerator", "hard", 10, 0,
         {{"chainRule", 1}, {"inverseTangent", 1}, {"roots", 1}}},
        {"natural logarithms and exponentials easy", "MDifferentiationExponentialGenerator", "easy", 10, 0,
         {{"strategy", 0}, {"exponentials", 1}, {"roots", 0}}},
        {"natural logarithms and exponentials medium", "MDifferentiationExponentialGenerator", "medium", 10, 0,
         {{"strategy", 2}, {"exponentials", 0}, {"positiveIntegerExponents", 1}}},
        {"natural logarithms and exponentials hard", "MDifferentiationExponentialGenerator", "hard", 10, 0,
         {{"strategy", 1}, {"exponentials", 1}, {"roots", 1}}},
        {"other base logarithms and exponentials easy", "MDifferentiationExponentialOtherBaseGenerator", "easy", 10, 0,
         {{"strategy", 0}, {"exponentials", 1}, {"roots", 0}}},
        {"other base logarithms and exponentials medium", "MDifferentiationExponentialOtherBaseGenerator", "medium", 10,
         0, {{"strategy", 2}, {"exponentials", 0}, {"positiveIntegerExponents", 1}}},
        {"other base logarithms and exponentials hard", "MDifferentiationExponentialOtherBaseGenerator", "hard", 10, 0,
         {{"strategy", 1}, {"exponentials", 1}, {"roots", 1}}},
        {"logarithmic easy", "MDifferentiationLogGenerator", "easy", 10, 0, {{"complexity", 0}}},
        {"logarithmic medium", "MDifferentiationLogGenerator", "medium", 10, 0, {{"complexity", 1}}},
        {"logarithmic hard", "MDifferentiationLogGenerator", "hard", 10, 0, {{"complexity", 2}}},
        {"volume by disks and washers easy", "MIntegrationVolumeWashersGenerator", "easy", 10, 0,
         {{"find", 2}, {"solid", 0}, {"axis", 0}}},
        {"volume by disks and washers medium, blank graphs", "MIntegrationVolumeWashersGenerator", "medium", 10, 1,
         {{"find", 2}, {"solid", 1}, {"axis", 0}}},
        {"volume by disks and washers hard, function graphs", "MIntegrationVolumeWashersGenerator", "hard", 10, 2,
         {{"find", 2}, {"solid", 1}, {"axis", 2}}},
        {"volume by cylinders easy", "MIntegrationVolumeCylindersGenerator", "easy", 10, 0, {{"find", 2}, {"axis", 1}}},
        {"volume by cylinders medium, blank graphs", "MIntegrationVolumeCylindersGenerator", "medium", 10, 1,
         {{"find", 2}, {"axis", 3}, {"solve", 0}}},
        {"volume by cylinders hard, function graphs", "MIntegrationVolumeCylindersGenerator", "hard", 10, 2,
         {{"find", 2}, {"axis", 3}, {"solve", 1}}},
        {"motion revisited easy", "MIntegrationMotionLineGenerator", "easy", 10, 0,
         {{"givenFunction", 0}, {"cubic", 1}, {"find", 0}, {"positionFunction", 1}, {"velocityFunction", 0}}},
        {"motion revisited medium, blank graphs", "MIntegrationMotionLineGenerator", "medium", 10, 1,
         {{"givenFunction", 1}, {"find", 0}, {"positionFunction", 1}, {"velocityFunction", 1}, {"blankGraphs", 1}}},
        // The given function's graph keeps an overlay of the curves to sketch: the hard row has blank graphs only.
        {"motion revisited hard, blank graphs", "MIntegrationMotionLineGenerator", "hard", 10, 1,
         {{"givenFunction", 1}, {"find", 2}, {"displacement", 1}, {"distance", 1}, {"givenGraph", 0}}},
        {"known cross sections easy", "MIntegrationVolumeKnownCrossSectionsGenerator", "easy", 10, 0,
         {{"find", 2}, {"baseParabola", 1}, {"crossSquare", 1}, {"perpendicularTo", 0}}},
        {"known cross sections medium, blank graphs", "MIntegrationVolumeKnownCrossSectionsGenerator", "medium", 10, 1,
         {{"baseCircle", 1}, {"baseEllipse", 1}, {"crossSemicircle", 1}, {"crossSquare", 0}}},
        {"known cross sections hard, graphs of the base", "MIntegrationVolumeKnownCrossSectionsGenerator", "hard", 10, 2,
         {{"baseParabola", 0}, {"baseGivenAs", 1}, {"crossIsoscelesLeg", 1}, {"perpendicularTo", 1}}},
        {"limit of sums easy", "MIntegrationAreaByLimitsGenerator", "easy", 10, 0,
         {{"skill", 0}, {"linear", 1}, {"quadratic", 1}, {"cubic", 0}, {"numberOfTerms", 1}, {"startAtZero", 0}}},
        {"limit of sums medium", "MIntegrationAreaByLimitsGenerator", "medium", 10, 0,
         {{"skill", 1}, {"numberOfTerms", 1}, {"startAtZero", 0}}},
        {"limit of sums hard, function graphs", "MIntegrationAreaByLimitsGenerator", "hard", 10, 2,
         {{"skill", 2}, {"numberOfTerms", 1}, {"startAtZero", 1}}},
        {"second theorem easy", "MIntegrationSecondTheoremGenerator", "easy", 10, 0,
         {{"requirement", 0}, {"linear", 1}, {"quadratic", 1}, {"cubic", 1}, {"rational", 0}, {"trig", 0}}},
        // The second theorem's graph is a row of the question, not its figure.
        {"second theorem medium", "MIntegrationSecondTheoremGenerator", "medium", 10, 0,
         {{"requirement", 1}, {"rational", 1}, {"rationalExponent", 1}, {"trig", 1}, {"exponential", 1}}},
        {"second theorem hard", "MIntegrationSecondTheoremGenerator", "hard", 10, 0,
         {{"requirement", 2}, {"rational", 1}, {"trig", 1}, {"exponential", 1}}},
        // Four questions: the easy preset has five problem structures.
        {"related rates easy", "MDiffAppRelatedRatesGenerator", "easy", 4, 0,
         {{"solveEquation", 0}, {"squares", 1}, {"circles", 1}, {"rightTriangles", 0}}},
        {"related rates medium", "MDiffAppRelatedRatesGenerator", "medium", 10, 0,
         {{"negativeRates", 2}, {"solveEquation", 2}, {"cubes", 1}, {"spheres", 1}, {"cones", 1}}},
        {"related rates hard", "MDiffAppRelatedRatesGenerator", "hard", 10, 0,
         {{"givenRate", 2}, {"solveEquation", 1}, {"squares", 0}, {"rightTriangles", 1}}},
    };
    // The vector is a function static, so callers may keep references to its rows and pointers to
    // their strings.
    return rows;
}

// Brings a check box to the ticked state, whatever state the preset left it in. It returns void
// because QVERIFY2 leaves a function with a plain return; on a missing box that ends this helper,
// with the failure recorded, and control goes back to the caller.
void CheckGraphBox(QDialog* dialog, const char* name)
{
    // Searches all descendants of the dialog, so the box may sit inside a group or a tab. The
    // object name has to match exactly.
    auto* box = dialog->findChild<QCheckBox*>(name);
    QVERIFY2(box, name);
    // A click toggles, so a box that is already ticked must be left alone or it would be cleared.
    // click() is used and not setChecked() because it also emits clicked(), as a user's click
    // does, and so reaches handlers connected to that signal.
    if (!box->isChecked())
        box->click();
}

// Gives the question at position k as the type whose text, choices and figures the test reads.
MExpQuestion* QuestionAt(MGenerator& set, int k)
{
    // Null when the question is of another type, which the caller has to check before use. The
    // pointer is only looked through here; nothing in this test deletes it.
    return dynamic_cast<MExpQuestion*>(set.GetQuestionAt(k));
}

// Runs the limits chapter only. The slots hold next to no code of their own, as the rows and the
// check are free functions that take the chapter and the current row from outside.
class TestTopicWorksheets : public QObject
{
    Q_OBJECT

private slots:
    // Must come before the first row, since the rows create their sets by class name inside the
    // program state set up here.
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }
    // QtTest calls this before each data row, not once per test function. Each row thus starts
    // from default preferences, and its result doesn't depend on the rows run before it or on
    // running it alone.
    void init() { MPreferences::Current()->SetDefaults(); }

    // QtTest finds this by its name: the test's name with _data added. Rename both or the test
    // runs without its rows.
    void presetSetsJoinTheWorksheetAndReopen_data();
    void presetSetsJoinTheWorksheetAndReopen();

private:
    // Handed to EnterTopicProgram by reference and kept as a member so that it exists until
    // LeaveTopicProgram has run.
    ProgramInfo m_info;
};

// Sorts a class into a chapter by its name, with the first match winning. The returned pointers
// are string literals, so they need no freeing, but they have to be compared by content and not by
// address.
const char* ChapterOf(const QString& className)
{
    // Takes all the integration topics, which share this prefix, so none of them has to be listed
    // by name.
    if (className.startsWith("MIntegration"))
        return "integration";
    // Four classes are named in full because their prefixes would mislead.
    // MLimitsDerivativeFormGenerator, for one, belongs here but would fall through to "limits",
    // and so would MDifferentialsGenerator: it parts from the prefix "MDifferentiation" after
    // "MDifferentia".
    if (className.startsWith("MDiffApp") || className == "MNewtonsMethodGenerator" || className == "MLHopitalsGenerator"
        || className == "MLimitsDerivativeFormGenerator" || className == "MDifferentialsGenerator")
        return "analysis";
    // "MDiffApp" and "MDifferentiation" part after "MDiff", so neither test can catch the other's
    // classes and the order of these two doesn't matter.
    if (className.startsWith("MDifferentiation"))
        return "derivatives";
    // The default for whatever is left, such as the MLimits classes and MContinuityGenerator. A
    // new class with a prefix not tested above lands here too, and its rows then run with the
    // limits chapter.
    return "limits";
}

// Adds one share of a chapter's rows to the current test's data. part counts from 0 and must be
// below parts, and parts must be at least 1 because it is a divisor. Running every part from 0 to
// parts - 1 covers each row of the chapter exactly once.
void AddChapterRows(const char* chapter, int part, int parts)
{
    // The column carries only the position in WorksheetRows(). An int needs no metatype
    // registration, and RunWorksheetRow gets the full row back from it.
    QTest::addColumn<int>("row");
    // Positions in the whole table, not in the chapter. They are gathered first because the shares
    // can be worked out only when the chapter's size is known.
    std::vector<int> mine;
    for (size_t i = 0; i < WorksheetRows().size(); ++i) {
        // Compares the characters, as the chapter arrives from the caller as a separate string. A
        // chapter name that ChapterOf() never returns matches nothing and leaves the list empty.
        if (qstrcmp(ChapterOf(WorksheetRows()[i].className), chapter) == 0)
            mine.push_back(int(i));
    }
    // Consecutive shares, so that a topic's presets stay together.
    const size_t from = mine.size() * size_t(part) / size_t(parts);
    // The end of one share is computed just as the start of the next, so there is no gap and no
    // overlap even when the division leaves a remainder. Ten rows in three parts give 0 to 3, 3 to
    // 6 and 6 to 10, the end not included. Multiplying before dividing matters: 1 / 3 alone would
    // be 0.
    const size_t to = mine.size() * size_t(part + 1) / size_t(parts);
    // k walks the chapter's share and mine[k] leads back to the table, for the tag as well as for
    // the value stored in the column.
    for (size_t k = from; k < to; ++k)
        QTest::newRow(WorksheetRows()[size_t(mine[k])].tag) << mine[k];
}

// Called by QtTest before the test itself, to fill the table that the test is then run over.
void TestTopicWorksheets::presetSetsJoinTheWorksheetAndReopen_data()
{
    // Part 0 of 1 is the whole chapter: six classes with three presets each make 18 rows, from 18
    // * 0 / 1 = 0 up to 18 * 1 / 1 = 18.
    AddChapterRows("limits", 0, 1);
}

// Called once for each row added above, with init() before each call.
void TestTopicWorksheets::presetSetsJoinTheWorksheetAndReopen()
{
    // The work sits in a free function, which other test classes can call for their own rows.
    // QFETCH works there as well, since it reads the row QtTest is running at the moment and not a
    // member of the class.
    RunWorksheetRow();
}

// Turns the current table row into a WorksheetRun and hands it to the shared check. It may only be
// called from a test whose data has an int column "row", as AddChapterRows makes it. The callbacks
// are set here but run inside the check at the end.
void RunWorksheetRow()
{
    // Declares the local variable row and fills it from the data column of the same name, so the
    // two names have to stay equal.
    QFETCH(int, row);
    // A reference into the static table, which the callbacks below capture. It stays good for as
    // long as they can run.
    const WorksheetRow& w = WorksheetRows()[size_t(row)];
    // Collects what differs from row to row; the steps that are the same for all topics are in the
    // shared check.
    TopicWorksheetChecks::WorksheetRun run;
    run.className = w.className;
    run.preset = w.preset;
    // Four questions a set (fewer for the slowest topics) take a row down the whole road; a long run asks
    // for the row's own number.
    run.quantity = std::min(w.quantity, PropertyCount(w.ciQuantity));
    // Makes a file name from the tag: blanks become hyphens, then the commas go. "infinity medium,
    // blank graphs" turns into "infinity-medium-blank-graphs.qz-tb". Other characters stay, such
    // as the apostrophe in "rolle's theorem easy".
    run.fileName = QString("%1.qz-tb").arg(QString(w.tag).replace(' ', '-').remove(','));
    // Ticks the graph boxes the row asks for. The first test is >= 1 and not == 1, so a row with 2
    // gets its blank graph box ticked too, before the second box. A row with 0 touches nothing and
    // leaves the boxes as they are.
    run.adjustDialog = [&](QDialog* dialog) {
        // The differentials form has no blank graph box: its sketch box is its graph.
        if (w.graphs >= 1)
            CheckGraphBox(dialog, dialog->findChild<QCheckBox*>("IDC_CHECK_GRAPH") ? "IDC_CHECK_GRAPH" : "IDC_CHECK_SKETCH");
        // The definite-integration forms name their second graph box after its shading, the area forms
        // after the curves, or number it.
        if (w.graphs == 2) {
            // The name used when the dialog has none of the three in the loop. If it lacks this
            // one too, CheckGraphBox fails the row and reports this name.
            const char* box = "IDC_CHECK_FUNCTION";
            // Tried in this order, and the first one the dialog has is taken. A form that names
            // its second graph box in yet another way needs its name added here.
            for (const char* name : {"IDC_CHECK_SHADE", "IDC_CHECK_FUNCTION2", "IDC_CHECK_GRAPH_FUNCTION"}) {
                // Asks only whether the box exists. It is found a second time in CheckGraphBox,
                // which does the ticking.
                if (dialog->findChild<QCheckBox*>(name)) {
                    box = name;
                    // Stops at the first hit, so a later name can't replace it in a form that has
                    // more than one of these boxes.
                    break;
                }
            }
            // Runs with exactly one name, found or default, so that one more box is ticked and no
            // other is changed.
            CheckGraphBox(dialog, box);
        }
    };
    // Compares the settings a set ended up with against the row. The lambda returns nothing
    // because the QtTest macros in it leave with a plain return at the first mismatch; the later
    // values are then not compared.
    run.checkSettings = [&](MGenerator& first) {
        // The check hands over the general generator type, but the settings record belongs to
        // MTopicGenerator. A class that isn't one gives null and fails on the next line, before
        // the record is read.
        auto* topic = dynamic_cast<MTopicGenerator*>(&first);
        QVERIFY(topic);
        // A reference, so the values compared are those the set itself holds.
        const MTopicRecord& s = topic->m_settings;
        // Goes through the pairs in the order the row lists them.
        for (const auto& [name, value] : w.expected) {
            // The record is read by index and the row gives names, so each name is translated
            // through the topic's own table. A negative result means the table has no such field;
            // here that is a failure, so a misspelt name can't pass unnoticed.
            const int field = s.Table().Find(name);
            QVERIFY2(field >= 0, name);
            // QVERIFY2 and not QCOMPARE, so that the failure names the field. If a preset leaves
            // radical at 0 where the row wants 1, the message is "radical is 0, not 1"; QCOMPARE
            // would show the same expression for every field.
            QVERIFY2(s.Int(field) == value, qPrintable(QString("%1 is %2, not %3").arg(name).arg(s.Int(field)).arg(value)));
        }
        // Checks the two graph fields from the row's graphs number, so rows needn't list them. The
        // first letter tells them apart: 'b' wants 1 from graphs 1 upwards, the other wants 1 only
        // for 2. That gives 0 and 0 for no graph, 1 and 0 for a blank one, 1 and 1 for a graph of
        // the function.
        for (const char* name : {"blankGraph", "functionGraph"}) {
            const int field = s.Table().Find(name);
            // A missing field is passed over here, unlike the names a row lists, as a topic may
            // have no such field or call it otherwise. The medium row of motion revisited, for
            // one, lists blankGraphs for itself.
            if (field >= 0)
                QCOMPARE(int(s.Int(field)), int(name[0] == 'b' ? w.graphs >= 1 : w.graphs == 2));
        }
    };
    // The questions come back as they were: their text, answers, graphs and signatures.
    run.checkReopened = [&](MGenerator& before, MGenerator& after) {
        // Comes first because the loop takes its bound from the old set and uses it for both. With
        // unequal counts the macro returns here, so no position beyond the reopened set is asked
        // for.
        QCOMPARE(after.GetQuestionCount(), before.GetQuestionCount());
        // Compares by position, so questions that came back in another order fail as well.
        for (int k = 0; k < before.GetQuestionCount(); ++k) {
            MExpQuestion* was = QuestionAt(before, k);
            MExpQuestion* is = QuestionAt(after, k);
            // Both casts must have worked before either pointer is used below.
            QVERIFY(was && is);
            // From here on the expected value is what the question held before saving, not a text
            // written in the test. The questions are generated, so only the comparison with the
            // earlier set can tell whether something was lost.
            QCOMPARE(is->GetQuestionText(), was->GetQuestionText());
            // Compared together with the choice texts below: equal texts with another correct
            // index would still be a different question.
            QCOMPARE(is->GetCorrectChoice(), was->GetCorrectChoice());
            // Goes through choice indices 0 to 4 for every question, whether it is free response
            // or multiple choice.
            for (int c = 0; c < 5; ++c)
                QCOMPARE(is->GetChoiceText(c), was->GetChoiceText(c));
            QCOMPARE(is->GetLabel(), was->GetLabel());
            // Measured against the row and not against the old question. If the figure had been
            // missing before saving too, comparing the two would find them equal; this way such a
            // row fails. Only the presence of the figure is checked, not its contents.
            QCOMPARE(is->GetShape() != nullptr, w.graphs >= 1);
            // An answer figure is expected for a blank graph only, so the test is == 1 here and >=
            // 1 above. With 0 there is neither figure, with 1 there are both, and with 2 there is
            // the question's figure alone.
            QCOMPARE(is->GetAnswerShape() != nullptr, w.graphs == 1);
            // Compares the signature values at indices 0 to 6 one by one, so a failure stops at
            // the first that differs.
            for (int i = 0; i < 7; ++i)
                QCOMPARE(is->GetSignature(i), was->GetSignature(i));
        }
    };
    // Has to come last, when all fields and callbacks of run are set. The callbacks capture locals
    // of this function by reference, which works because they are called before this call returns;
    // don't store run for later use.
    TopicWorksheetChecks::CheckPresetSetsJoinTheWorksheetAndReopen<MTopicGenerator>(run);
}

} // namespace topic_worksheets

// Stands outside the namespace, so the class is named in full. The .moc include after it is needed
// because a class with Q_OBJECT is defined in this .cpp and not in a header; without it the
// class's meta-object code would be missing at link time.
WS_TEST_MAIN(topic_worksheets::TestTopicWorksheets)
#include "tst_TopicWorksheets.moc"

// The topic catalogue as the user sees it: both orders line by line, with the class of each topic line.
#pragma once

#include "CString.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The 64 topic classes by topic number (from 1), as the suggested order lists them.
inline const QList<CString>& CatalogueTopicClasses()
{
    // Built once, on the first call, and then shared by reference. The position in the list is the
    // contract: topic n sits at index n - 1, so #1 is MLimitsBasicGenerator and #38, at index 37,
    // is MLHopitalsGenerator. Putting a class in the middle shifts the number of each later one,
    // and the " #n" marks in both tables below must then be renumbered with it.
    static const QList<CString> classes = {
        "MLimitsBasicGenerator", "MLimitsAtKinksJumpsGenerator", "MLimitsAtHolesGenerator",
        "MLimitsAtVerticalAsymptotesGenerator", "MLimitsAtInfinityGenerator", "MContinuityGenerator",
        "MDifferentiationSecantsGenerator", "MDifferentiationDefinitionGenerator", "MDifferentiationInstROCGenerator",
        "MDifferentiationPowerRuleGenerator", "MDifferentiationHigherOrderGenerator",
        "MDifferentiationProductRuleGenerator", "MDifferentiationQuotientRuleGenerator",
        "MDifferentiationChainRuleGenerator", "MDifferentiationChainTablesGenerator",
        "MDifferentiationChainRuleTrigGenerator", "MDifferentiationChainRuleInvTrigGenerator",
        "MDifferentiationExponentialGenerator", "MDifferentiationExponentialOtherBaseGenerator",
        "MDifferentiationLogGenerator", "MDifferentiationImplicitGenerator", "MDifferentiationInverseGenerator",
        "MDifferentiationPowerRuleTangentGenerator", "MDiffAppRollesMVTGenerator", "MDiffAppMVTGenerator",
        "MDiffAppIncDecGenerator", "MDiffAppConcavityGenerator", "MDiffAppRelativeExtremaGenerator",
        "MDiffAppAbsoluteExtremaGenerator", "MDiffAppOptimizationGenerator", "MDiffAppCurveSketchingGenerator",
        "MDiffAppGraphicalComparisonGenerator", "MDiffAppMotionLineGenerator", "MDiffAppRelatedRatesGenerator",
        "MDifferentialsGenerator", "MNewtonsMethodGenerator", "MLimitsDerivativeFormGenerator", "MLHopitalsGenerator",
        "MIntegrationIndefiniteGenerator", "MIntegrationIndefiniteExpGenerator", "MIntegrationIndefiniteTrigGenerator",
        "MIntegrationIndefiniteTrigInverseGenerator", "MIntegrationUSubstitutionGenerator",
        "MIntegrationIndExpSubsGenerator", "MIntegrationIndefiniteTrigSubsGenerator",
        "MIntegrationIndTrigInvSubGenerator", "MIntegrationByParts2Generator", "MIntegrationRiemannGenerator",
        "MIntegrationAreaByLimitsGenerator", "MIntegrationRiemannTableGenerator", "MIntegrationFirstTheoremGenerator",
        "MIntegrationDefiniteSubsGenerator", "MIntegrationMVTGenerator", "MIntegrationSecondTheoremGenerator",
        "MIntegrationAreaUnderCurveGenerator", "MIntegrationAreaBetweenCurvesGenerator",
        "MIntegrationVolumeWashersGenerator", "MIntegrationVolumeCylindersGenerator",
        "MIntegrationVolumeKnownCrossSectionsGenerator", "MIntegrationMotionLineGenerator",
        "MDiffEqSlopeFieldGenerator", "MDiffEqIntroductionGenerator", "MDiffEqSeparationGenerator",
        "MDiffEqExpGrowthDecayGenerator",
    };
    return classes;
}

// Kept apart from the numbered list because it has no topic number. Tables refer to it as " #C",
// so the numbers 1 to 64 stay free for the topics.
inline const CString& CustomQuestionClass()
{
    static const CString name("MCustomQuestionGenerator");
    return name;
}

// One line as shown, and the class it must carry (empty for none).
struct CatalogueLine
{
    // Leading blanks are part of the text: a topic under a heading starts with three of them, a
    // heading with none.
    QString text;
    // Stays empty for headings and blank lines, which carry no " #" mark in the table.
    CString className;
};

// Lines of a table text: an empty line is the blank line of three blanks; " #n" ends a topic line
// of topic n, " #C" the custom question's.
inline QList<CatalogueLine> ParseCatalogueTable(const char* table)
{
    QList<CatalogueLine> lines;
    // The tables hold letters outside ASCII, as in "L'Hôpital's Rule", so the bytes must be read
    // as UTF-8.
    QStringList rows = QString::fromUtf8(table).split('\n');
    // The raw strings start with a line break right after the opening bracket and end with one
    // before the closing bracket. Splitting "\nA\nB\n" gives "", "A", "B", "", and the outer two
    // are dropped here, or they would turn into blank lines. A table written without those two
    // breaks would lose a real line at each end.
    rows.removeFirst();
    rows.removeLast();
    // A copy of the row, since the mark is cut off it below.
    for (QString row : rows) {
        CatalogueLine line;
        // Searching from the end finds the mark even if the text before it held " #" too. For "
        // By direct evaluation #1" the mark is at 23 and the reference, two characters further on,
        // is "1".
        const int mark = row.lastIndexOf(" #");
        if (mark >= 0) {
            const QString ref = row.mid(mark + 2);
            // The reference must be "C" or a number from 1 to 64. Anything else that is no number
            // converts to 0 and would ask the list for index -1, which at() does not allow.
            line.className = ref == "C" ? CustomQuestionClass() : CatalogueTopicClasses().at(ref.toInt() - 1);
            row.truncate(mark);
        }
        // Tested after the mark is gone. An empty row becomes three blanks, the form a separating
        // line has in the list, while headings and topic lines keep their text with its
        // indentation.
        line.text = row.isEmpty() ? QString("   ") : row;
        lines << line;
    }
    return lines;
}

// Drops the classes and keeps one text per line in the same order, so index i here is still line i
// of the table.
inline QStringList CatalogueTexts(const QList<CatalogueLine>& lines)
{
    QStringList texts;
    for (const CatalogueLine& line : lines)
        texts << line.text;
    return texts;
}

// Chapters in teaching order with a blank line between them. The marks run from #1 to #64 without
// a gap or a repeat, which ties this table to the order of CatalogueTopicClasses. The custom
// question has no line here.
inline const QList<CatalogueLine>& SuggestedOrderLines()
{
    // Parsed on the first call and kept, so the returned reference stays valid for later callers.
    // The raw string lets the quotes in "f, f', and f''" stand without escapes.
    static const QList<CatalogueLine> lines = ParseCatalogueTable(R"(
Limits
   By direct evaluation #1
   At jump discontinuities and kinks #2
   At removable discontinuities #3
   At essential discontinuities #4
   At infinity #5

Continuity
   Determining and classifying #6

Differentiation
   Average rates of change #7
   Definition of the derivative #8
   Instantaneous rates of change #9
   Power Rule #10
   Higher order derivatives #11
   Product Rule #12
   Quotient Rule #13
   Chain Rule #14
   Rules, using tables #15
   Trigonometric #16
   Inverse trigonometric #17
   Natural logarithms and exponentials #18
   Other base logarithms and exponentials #19
   Logarithmic #20
   Implicit #21
   Inverse functions #22

Applications of Differentiation
   Slope, tangent, and normal lines #23
   Rolle's Theorem #24
   Mean Value Theorem #25
   Intervals of increase and decrease #26
   Intervals of concavity #27
   Relative extrema #28
   Absolute extrema #29
   Optimization #30
   Curve sketching #31
   Graphical comparison of f, f', and f'' #32
   Motion along a line #33
   Related rates #34
   Differentials #35
   Newton's Method #36
   Limits in form of definition of derivative #37
   L'Hôpital's Rule #38

Indefinite Integration
   Power Rule #39
   Logarithmic Rule and Exponentials #40
   Trigonometric #41
   Inverse trigonometric #42
   Power rule with substitution #43
   Logarithmic rule and exponentials with subs. #44
   Trigonometric with substitution #45
   Inverse trigonometric with substitution #46
   Integration by parts #47

Definite Integration
   Approximating area under a curve #48
   Area under a curve by limit of sums #49
   Riemann sum tables #50
   First Fundamental Theorem of Calculus #51
   Substitution with change of variables #52
   Mean Value Theorem #53
   Second Fundamental Theorem of Calculus #54

Applications of Integration
   Area under a curve #55
   Area between curves #56
   Volume by slicing, disks and washers #57
   Volume by cylinders #58
   Volume of solids with known cross sections #59
   Motion along a line revisited #60

Differential Equations
   Slope fields #61
   Introduction #62
   Separable #63
   Exponential growth and decay #64
)");
    return lines;
}

// An alphabetical index without blank lines, in which one topic may stand under several entries:
// #23 has four lines, from "Slope, tangent, and normal lines" to "Tangent line to a function at a
// point". The class therefore does not identify a line. Nor does the text, since "Mean Value
// Theorem" is #25 under one heading and #53 under another.
inline const QList<CatalogueLine>& IndexOrderLines()
{
    // A line without indentation is a heading if it has no mark, and a topic of its own if it has
    // one, such as "Chain Rule #14". The wording is separate from the suggested order: #43 is
    // "Power Rule with substitution" here and "Power rule with substitution" there, so a change to
    // one table must not be copied blindly to the other.
    static const QList<CatalogueLine> lines = ParseCatalogueTable(R"(
Applications of Differentiation
   Absolute extrema #29
   Average rates of change #7
   Curve sketching #31
   Differentials #35
   Graphical comparison of f, f', and f'' #32
   Intervals of concavity #27
   Intervals of increase and decrease #26
   L'Hôpital's Rule #38
   Mean Value Theorem #25
   Motion along a line #33
   Newton's Method #36
   Optimization #30
   Related rates #34
   Relative extrema #28
   Rolle's Theorem #24
   Slope, tangent, and normal lines #23
Applications of Integration
   Area between curves #56
   Area under a curve #55
   Motion along a line revisited #60
   Volume by cylinders #58
   Volume by slicing, disks and washers #57
Approximating area under a curve #48
Area between curves #56
Area under a curve #55
Area under a curve by limits #49
Average rates of change #7
Chain Rule #14
Concavity #27
Continuity - Determining and classifying #6
Curve sketching #31
Custom question #C
Cylinder method for finding volume #58
Definite Integration
   Approximating area under a curve #48
   Area under a curve by limits #49
   First Fundamental Theorem of Calculus #51
   Mean Value Theorem #53
   Riemann sum tables #50
   Second Fundamental Theorem of Calculus #54
   Substitution with change of variables #52
Derivative, definition #8
Differential equations
   Exponential growth and decay #64
   Introduction #62
   Separable #63
   Slope fields #61
Differentiation
   Chain Rule #14
   Definition of the derivative #8
   Higher order derivatives #11
   Implicit #21
   Instantaneous rates of change #9
   Inverse functions #22
   Inverse trigonometric #17
   Logarithmic #20
   Natural logarithms and exponentials #18
   Other base logarithms and exponentials #19
   Power Rule #10
   Product Rule #12
   Quotient Rule #13
   Rules, using tables #15
   Trigonometric #16
Disks and washers, volume #57
Exponential Growth and Decay #64
Extrema
   Absolute extrema #29
   Relative extrema #28
Fundamental Theorem of Calculus (First) #51
Fundamental Theorem of Calculus (Second) #54
Graphical comparison of f, f', and f'' #32
Higher order derivatives #11
Implicit differentiation #21
Increasing and decreasing functions #26
Indefinite integration
   Integration by parts #47
   Inverse trigonometric #42
   Inverse trigonometric with substitution #46
   Logarithmic rule and exponentials #40
   Logarithmic rule and exponentials with subs. #44
   Power Rule #39
   Power Rule with substitution #43
   Trigonometric #41
   Trigonometric with substitution #45
Instantaneous rates of change #9
Integration by parts #47
Intervals
   Concavity #27
   Increase and decrease #26
Inverse functions, differentiation #22
Inverse trigonometric functions, differentiation #17
L'Hôpital's Rule #38
Limits
   At essential discontinuities #4
   At infinity #5
   At jump discontinuities and kinks #2
   At removable discontinuities #3
   By direct evaluation #1
   In form of definition of derivative #37
Logarithmic #20
Mean Value Theorem for Differentiation #25
Mean Value Theorem for Integration #53
Motion along a line #33
Motion along a line revisited #60
Newton's Method #36
Normal line of a function at a point #23
Optimization #30
Power Rule of Differentiation #10
Product Rule #12
Quotient Rule #13
Related rates #34
Riemann sum tables #50
Riemann sums #48
Rolle's Theorem #24
Secants #7
Separable differential equations #63
Slope fields #61
Slope of a function at a point #23
Substitution (U)
   With change of variables #52
   With inverse trigonometric functions #46
   With logs and exponentials #44
   With Power Rule #43
   With trigonometric functions #45
Tangent line approximations (differentials) #35
Tangent line to a function at a point #23
Trigonometric differentiation #16
Volume
   By slicing #57
   Solids with known cross sections #59
   Using cylinders #58
)");
    return lines;
}

inline QStringList TrailerTexts()
{
    // These texts do not pass through ParseCatalogueTable, so the blank entries are truly empty
    // strings and not three blanks.
    return {"", "- - - - - - - - - - - - - - - - - - - - - - -", "", "Enter your own question"};
}

inline QStringList NoMatchTexts()
{
    // The custom question is still offered when nothing matches, but without the dashes and blank
    // entries of TrailerTexts.
    return {"No topics match your search terms", "Enter your own question"};
}

// MDiffEqGenerator: the question-set frame of the differential equation topics: the shared head of
// their option records, the directions, the question's plane and its answer overlay, slope fields or
// dot grids, solution curves with their dotted excluded parts, and the test that a function solves
// an equation.
#pragma once

#include "MTopicGenerator.h"

#include "MExpression.h"

#include "CString.h"

#include <cstdint>

class MExpQuestion;
class MGeometryGraph;
class MShape;
struct IntervalBounds;
struct MTopicFieldTable;

// What only the answer shows is drawn on an overlay of the question's window, in the answer colours.
class MDiffEqGenerator : public MTopicGenerator
{
public:
    // Page size of a question's plane, twips.
    static constexpr double kPlaneSize = 2880.0;

    MDiffEqGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    // ---- The option record
    // The question type, then the size of numbers ("3", "5") and the slope field interval ("1", "1/2",
    // "1/3") that the Introduction and Separable records open with.
    static void AddRecordHead(MTopicFieldTable& table);
    // The notation (2, either, is kept: no button shows it, the questions draw one), the letters, and
    // the blank graph, slope field, solution curve and dotted-lines boxes that follow the head.
    static void AddGraphOptionFields(MTopicFieldTable& table);
    // Slope-field points per four units: 4 for "1", 8 for "1/2", 12 for any other text.
    static int GridCount(const CString& interval);

    // ---- Directions of the topics that ask for a solution
    // The general or the particular sentence, the graph sentence the options call for, the set's title;
    // read from the fields "solutionToFind", "blankGraph", "slopeField" and "solutionCurve".
    CString SolutionDirections();

    // ---- Planes
    // A plane of that name-less kind: the window -half .. half on both axes on a square page.
    static MGeometryGraph* NewPlane(int32_t half, double pageSize = kPlaneSize);
    // Axis names, then labelled axes without a grid at equal scales (x units 1 numbers, 3 multiples of pi).
    static void BuildPlaneAxes(MGeometryGraph& plane, const CString& xName, const CString& yName,
                               int32_t xUnits, int32_t yUnits);
    // dy/dx = f marked at the lattice of the steps, for x and y strictly inside the bounds.
    static void AddSlopeField(MGeometryGraph& plane, const MExpression& f, const MExpression& variable,
                              int32_t colour, double dx, double dy, double yLow = -5.0, double yHigh = 5.0);
    // The slope field on the question's plane, or the lattice's dots there and the field in red on the
    // answer overlay.
    static void AddFieldOrDots(MGeometryGraph& question, MGeometryGraph& answer, bool fieldOnQuestion,
                               const MExpression& f, const MExpression& variable, double dx, double dy,
                               double yLow = -5.0, double yHigh = 5.0);
    // The curve of y = solution over the interval (the window when null), in the question's blue or the
    // answer's red; null when nothing was drawn.
    static MShape* AddSolutionCurve(MGeometryGraph& plane, const MExpression& solution, bool answerColours,
                                    const IntervalBounds* interval);
    // Dots twice as wide, passed to every part.
    static void MakeDotted(MShape* curve);
    // The mark at (x, y), y simplified, in the colour; none when it has no value or lies outside.
    static void MarkPoint(MGeometryGraph& plane, const MExpression& x, const MExpression& y, int32_t colour);
    // The plane goes with the question (in multiple choice too), the overlay over it with the answers.
    static void AttachPlanes(MExpQuestion& question, MGeometryGraph* plane, MGeometryGraph* overlay);

    // ---- Expressions
    static MExpression Substituted(MExpression e, const MExpression& what, const MExpression& value);
    static MExpression LogOf(const MExpression& argument);
    static MExpression LogOfAbs(const MExpression& argument);

    // ---- Checks
    // Whether y = curve answers the initial value problem: its domain holds x0, it passes through y0
    // and it may solve dy/dx = f there (SolvesOn).
    static bool AnswersInitialValue(const MExpression& curve, char variable, const MExpression& f, double x0,
                                    double y0, double lower, double upper);
    // Whether y = solution may solve dy/dx = f (y the dependent letter) on the open interval (bounds
    // clipped to -4 .. 4): false only when a sample point where both have values shows another slope,
    // so a function with too few values to tell cannot be ruled out.
    static bool SolvesOn(const MExpression& solution, char variable, const MExpression& f, double lower,
                         double upper);
    // The number a bound stands for: +-infinity for the infinity symbol, NaN when it has none.
    static double BoundValue(const MExpression& bound);
    // The infinity symbol, signed.
    static MExpression Infinity(int sign);
    static bool IsInfinite(const MExpression& bound);
};

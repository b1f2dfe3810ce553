// MIntegrationVolumeKnownCrossSectionsGenerator: the volume of a solid whose base is a semicircle, a
// circle, an ellipse or a parabolic segment and whose cross sections across the x- or the y-axis are
// squares, rectangles, semicircles or triangles, as the set-up integral, its value or both.
#pragma once

#include "MIntegrationAccumulationGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"

// One drawn problem: what BuildProblem chose and what it worked out.
struct MCrossSectionProblem
{
    int axis = 0;             // cross sections perpendicular to 0 the x-axis, 1 the y-axis
    int base = 0;             // 0 semicircle, 1 circle, 2 ellipse, 3 parabola
    bool byFormula = true;    // the base stated by its equation(s); a parabola always is
    int parabolaForm = 0;     // 1: y = a² − x²/b² and y = 0; 2: y = a² and y = x²/b²
    bool diameter = false;    // a circle described by its diameter
    int r = 0, p = 0, q = 0, a = 0, b = 0;
    int cross = 0;            // 0 square, 1 rectangle, 2 semicircle, 3 equilateral, 4 hypotenuse, 5 leg in the base
    bool twice = false;       // a rectangle twice as high as its side (else half)
    MExpression K;            // the area of a cross section over the square of its side
    MExpression v;            // the variable of integration
    MExpression lower, upper; // its limits
    MExpression integrand;    // s², as shown
    MExpression volume;       // exact
    double value = 0;
};

class MIntegrationVolumeKnownCrossSectionsGenerator : public MIntegrationAccumulationGenerator
{
    DECLARE_SERIAL(MIntegrationVolumeKnownCrossSectionsGenerator)

public:
    enum Field { QuestionTypeField, FindField, BlankGraphField, FunctionGraphField, BaseSemicircleField,
                 BaseCircleField, BaseEllipseField, BaseParabolaField, BaseGivenAsField, CrossSquareField,
                 CrossRectangleField, CrossSemicircleField, CrossEquilateralField, CrossIsoscelesHypField,
                 CrossIsoscelesLegField, PerpendicularToField };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MIntegrationVolumeKnownCrossSectionsGenerator();

    CString BuildDirections() override;

    // One random problem from the options in force: the problem text is appended to question (unless it
    // is null), answer becomes the answer rows, and the base's upper and lower curves in x with its
    // x-limits are set for the figure. False when the exact volume has no value or disagrees with the
    // set-up's (the problem is then unusable).
    bool BuildProblem(MMathList* question, MMathList& answer, MExpression& upperCurve, MExpression& lowerCurve,
                      MExpression& leftLimit, MExpression& rightLimit, MCrossSectionProblem& problem) const;

    // The problem of the question made last.
    const MCrossSectionProblem& LastProblem() const { return m_problem; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    MCrossSectionProblem m_problem;
};

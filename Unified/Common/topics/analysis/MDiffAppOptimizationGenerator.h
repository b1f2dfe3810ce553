// MDiffAppOptimizationGenerator: optimization word problems: thirteen scenarios in three levels of
// work, each with its function of one variable, its domain, its illustration, an optional sketch box
// and blank graph with their answer overlays, and answers with or without the set-up.
#pragma once

#include "MAnalysisGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MShape.h"

#include <cstdint>

class MGeometryGraph;
struct MTopicFieldTable;

// The scenario codes, by level: straightforward 0-4, more work 1000-1005, most work 2000-2001.
enum OptimizationProblemKind : int32_t {
    OptimizationPigpen = 0,
    OptimizationCorrals = 1,
    OptimizationBox = 2,
    OptimizationProduct = 3,
    OptimizationSmartphones = 4,
    OptimizationPoster = 1000,
    OptimizationAquarium = 1001,
    OptimizationParabola = 1002,
    OptimizationCurve = 1003,
    OptimizationSemicircle = 1004,
    OptimizationEllipse = 1005,
    OptimizationPoles = 2000,
    OptimizationWindow = 2001
};

// What the word-problem builder makes of one question; the answer builder reads it.
struct MOptimizationProblem
{
    int32_t kind = 0;
    int32_t minimise = 0;
    MExpression dependent;
    MExpression independent;
    MExpression function;  // as built, unsimplified: the form shown and plotted
    int32_t parameters[3] = {0, 0, 0};
    MExpression domainLow;
    MExpression domainHigh;
    int32_t excludeLow = 0;
    int32_t excludeHigh = 0;
    MMathList dependentDefinition;
    MMathList independentDefinition;
    MShape illustration;
    MMathList question;
};

class MDiffAppOptimizationGenerator : public MAnalysisGenerator
{
    DECLARE_SERIAL(MDiffAppOptimizationGenerator)

public:
    // The record, in memory, archive and exchange order.
    enum OptimizationField {
        TypeField = 0,
        AnswerStyleField,
        SameStructureField,
        SketchAreaField,
        IllustrationField,
        GraphField,
        ComplexityField
    };
    static constexpr int32_t kKindCode = 629;
    // The frame's width the question row is wrapped to, and the side of the sketch box.
    static constexpr int kQuestionWidth = 8640;
    static constexpr double kBoxSide = 4320.0;

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppOptimizationGenerator();

    CString BuildDirections() override;
    // Without repeated structures a set holds each scenario of its level once: 5, 6, 2, or 13 for
    // "Any". With repeats every level has more numbers than a set can hold.
    int DistinctQuestionBound() const override;

    // ---- The scenarios and their answers
    // Draws a scenario of the complexity option and fills the problem; the optimum bookkeeping below
    // is complete when it returns. False when the engine could not build a sound problem.
    bool BuildWordProblem(MOptimizationProblem& p);
    // Variant 0 the correct answer, others a wrong one, as one item appended to out.
    void BuildAnswer(const MOptimizationProblem& p, int variant, MMathList& out) const;

    // ---- The optimum bookkeeping of the function on its domain
    // Starts the record from the domain's ends; an excluded end takes part in the values only.
    void ConsiderEndpoints(const MExpression& f, const MExpression& low, int32_t lowExcluded, const MExpression& high,
                           int32_t highExcluded);
    // A critical point strictly inside joins the list whose value it ties, or replaces it when it is a
    // strict local extremum beyond the recorded value. A point whose value cannot be formed is ignored.
    void ConsiderCriticalPoint(const MExpression& f, const MExpression& c);
    // One leg pair of the right triangles 3-4-5, 5-12-13, 6-8-10 and 8-15-17, in either order.
    static void PickPythagoreanLegs(int& a, int& b);

    // The graph window (xmin, xmax, ymin, ymax) of the problem; false when a number is not finite.
    bool GraphWindow(const MOptimizationProblem& p, int32_t window[4]) const;
    // Where a graph beside the sketch box is moved.
    static void GraphOffset(int32_t kind, bool box, double& dx, double& dy);

    // The problem of the question made last.
    const MOptimizationProblem& LastProblem() const { return m_problem; }

    MExpression m_exprLeastValue;
    MExpression m_exprGreatestValue;
    MMathList m_listMinimumPoints;
    MMathList m_listMaximumPoints;
    MExpression m_exprDomainLow;
    MExpression m_exprDomainHigh;

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    // The scenario bodies (MDiffAppOptimizationScenarios.cpp); each fills the problem and its
    // illustration and may set the critical points itself.
    void BuildPigpen(MOptimizationProblem& p);
    void BuildCorrals(MOptimizationProblem& p);
    void BuildBox(MOptimizationProblem& p);
    void BuildProduct(MOptimizationProblem& p);
    void BuildSmartphones(MOptimizationProblem& p);
    void BuildPoster(MOptimizationProblem& p);
    void BuildAquarium(MOptimizationProblem& p);
    void BuildParabola(MOptimizationProblem& p, MExpression& working);
    void BuildCurve(MOptimizationProblem& p, MExpression& working);
    void BuildSemicircle(MOptimizationProblem& p);
    void BuildEllipse(MOptimizationProblem& p);
    void BuildPoles(MOptimizationProblem& p, MExpression& derivative);
    void BuildWindow(MOptimizationProblem& p, MExpression& critical);
    // The figures of the question and the answer: the sketch box, its answer copy and the graphs.
    bool AttachFigures(MExpQuestion& question, const MOptimizationProblem& p);
    // f at p exactly (radians when f holds a trigonometric function), simplified.
    static MExpression ExactValueAt(const MExpression& f, const MExpression& p);

    MOptimizationProblem m_problem;
};

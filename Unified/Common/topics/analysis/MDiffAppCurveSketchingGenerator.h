// MDiffAppCurveSketchingGenerator: the analysis of a function (intercepts, asymptotes, critical and
// inflection points, intervals, relative extrema) and the sketch of its graph.
#pragma once

#include "MAnalysisGenerator.h"

#include "CRuntimeClass.h"
#include "MMathList.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"

class MGeometryGraph;
struct MTopicFieldTable;

// Each question shows y = f or f(x) = f, optionally with a blank plane; the answer is the graph of f
// with the analysis lines the find items ask for. Every choice is such a small graph; the wrong ones
// are made from other functions of the same kind.
class MDiffAppCurveSketchingGenerator : public MAnalysisGenerator
{
    DECLARE_SERIAL(MDiffAppCurveSketchingGenerator)

public:
    // The fields in memory and record order; the first two are those of every analysis record.
    enum SketchField {
        SketchQuadraticField = 2,
        SketchCubicField,
        SketchQuarticField,
        SketchRationalEasyField,
        SketchRationalHardField,
        SketchExponentEasyField,
        SketchExponentHardField,
        SketchBlankGraphField,
        GraphSizeField,
        FindCriticalPointsField,
        FindAsymptotesField,
        FindIncDecField,
        FindInflectionPointsField,
        FindConcavityField,
        SpareField,
        FindInterceptsField,
        FindExtremaField
    };
    enum SketchKind { RationalEasySketch = 4, RationalHardSketch = 11 };

    // A built function with the asymptotes it was built to have.
    struct Sketch
    {
        MExpression f;
        MSolutionSet vertical;
        MSolutionSet horizontal;
        MExpression slant;
        bool exempt = false;  // accepted without the window test
    };

    // What the answer lines state of a function.
    struct Analysis
    {
        MSolutionSet zeros;
        MSolutionSet yIntercept;
        MSolutionSet critical;
        MSolutionSet inflection;
        MMathList increasing;
        MMathList decreasing;
        MMathList concaveUp;
        MMathList concaveDown;
        MMathList minima;
        MMathList maxima;
        // False when the solver could not find every value a row reads: the zeros of f, the critical
        // values of f' or f''.
        bool complete = true;
    };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDiffAppCurveSketchingGenerator();

    CString BuildDirections() override;

    // The function of the kind (Sketch::f in the variable); a wrong answer's draws differ a little.
    // False when a polynomial builder ran out of draws.
    bool BuildSketchFunction(int kind, bool wrongAnswer, Sketch& out) const;
    // The window test of the question's own function: an empty y-intercept set fails it.
    static bool PassesWindowTest(const MExpression& f, bool cubic);

    // Of the question made last.
    const Sketch& LastSketch() const { return m_sketch; }
    const Analysis& LastAnalysis() const { return m_analysis; }
    int LastKind() const { return m_kind; }
    // The rows of the answer figure's label; none when no find item is set.
    const MVerticalList& LastRows() const { return m_rows; }

protected:
    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

private:
    void BuildRationalEasy(bool wrongAnswer, Sketch& out) const;
    void BuildRationalHard(bool wrongAnswer, Sketch& out) const;
    void BuildRationalExponent(bool wrongAnswer, Sketch& out) const;
    // A plane of the window -8 .. 8 with its axes and names, size x size page units.
    MGeometryGraph* NewPlane(double size) const;
    // The analysis lines of the find items, and what they state.
    MVerticalList AnalysisRows(const Sketch& sketch, Analysis& analysis) const;
    // The small graph of a choice: axes, curve and, with rows, the analysis at font size 140.
    MGeometryGraph* ChoiceGraph(const Sketch& sketch, const MVerticalList& rows) const;
    // What a function gives of itself: its analysis, its rows and its choice graph.
    struct KeptSketch
    {
        Analysis analysis;
        MVerticalList rows;
        MMathObject choice;
    };
    // The analysis, rows and choice of the sketch with the set's letters and options; the reference holds
    // until the next call.
    const KeptSketch& SketchResults(const Sketch& sketch);
    static void AddAnalysisLabel(MGeometryGraph& graph, MVerticalList rows, int32_t fontSize, double anchorX,
                                 double anchorY);

    int m_kind = 0;
    KeptSketch m_madeSketch;
    Sketch m_sketch;
    Analysis m_analysis;
    MVerticalList m_rows;
};

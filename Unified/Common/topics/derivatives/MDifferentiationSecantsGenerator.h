// MDifferentiationSecantsGenerator: average rates of change and secant lines of quadratic and simple
// rational functions, with an optional coordinate plane.
#pragma once

#include "MTopicGenerator.h"

#include "CRuntimeClass.h"
#include "MExpression.h"

class MGeometryGraph;
struct MTopicFieldTable;

// Each question gives f with an interval [a, b] or the points (a, f(a)), (b, f(b)) and asks for the
// average rate of change over it or for the secant line through them; the answer is exact. The
// instantaneous-rates set shares the record, the function and the interval draws.
class MDifferentiationSecantsGenerator : public MTopicGenerator
{
    DECLARE_SERIAL(MDifferentiationSecantsGenerator)

public:
    // Field numbers, in memory order (the record stores the find mode before the function-graph flag).
    enum Field {
        QuestionTypeField,
        NotationField,
        VaryLettersField,
        QuadraticField,
        RationalField,
        GraphField,
        GraphFunctionField,
        FindWhatField,
        IntervalSizeField
    };
    enum FunctionKind { Quadratic, Rational };

    static const MTopicFieldTable& Fields();
    static const char* TitleText();

    MDifferentiationSecantsGenerator();

    CString BuildDirections() override;

    // The latest question's function, its kind, the variable and the interval (a, b).
    const MExpression& LastFunction() const { return m_function; }
    int LastKind() const { return m_kind; }
    char LastVariable() const { return m_variable.SoleVariable(); }
    const MExpression& LastLeft() const { return m_a; }
    const MExpression& LastRight() const { return m_b; }
    // The pole of the latest rational function (0 for a quadratic).
    int LastPole() const { return m_pole; }
    // The planes of the latest question when graphs are on (owned by that question), else null.
    MGeometryGraph* QuestionGraph() const { return m_pQuestionGraph; }
    MGeometryGraph* AnswerGraph() const { return m_pAnswerGraph; }

    // The rates sets' table: the topic's class name and its interval default.
    static MTopicFieldTable MakeRatesFields(const char* topic, const char* intervalDefault, int32_t findModes);

protected:
    MDifferentiationSecantsGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

    // ---- Steps shared with the instantaneous rates
    // Letters, the function and the interval that fits the window; false when no interval fitted
    // within the redraw bound.
    bool DrawFunctionAndInterval();
    // f at the value, simplified.
    MExpression ValueAt(const MExpression& value) const;
    // The equation y = slope·x + (f(a) − slope·a).
    MMathList LineThroughLeftPoint(const MExpression& slope, MExpression* line = nullptr) const;
    // The question row: f's defining equation followed by the items, in a one-row vertical list.
    MMathList QuestionRows(const MMathList& tail) const;
    // The row as the single row of a vertical list, the single item of the list.
    static MMathList OneRowList(const MMathList& row);
    // ";   [a, b]" or ";  (a, f(a)), (b, f(b))".
    MMathList IntervalTail() const;
    MMathList PointsTail(bool both) const;
    // The two planes; the curve of f on the question's or on the overlay; the lines added by the caller.
    void BuildGraphs(MExpQuestion& question);
    // A line on the answer overlay in the given colours.
    void DrawLine(const MExpression& line, int32_t curveColour, int32_t markColour);
    // A wrong rate from the true one (1 in place of 0): divided or multiplied by 2 to 4, negated at 50 %.
    static MExpression ScaledRate(const MExpression& rate);

    bool m_functionNotation = false;
    MExpression m_variable;
    CString m_letter;
    int m_kind = Quadratic;
    int m_pole = 0;
    MExpression m_function;
    MExpression m_a, m_b, m_fa, m_fb;
    MExpression m_rate;
    MGeometryGraph* m_pQuestionGraph = nullptr;
    MGeometryGraph* m_pAnswerGraph = nullptr;
};

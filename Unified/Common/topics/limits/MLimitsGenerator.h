// MLimitsGenerator: the question-set frame of the limits topics: the x-value range draws, the graph,
// the directions and the question routine around the topic's body.
#pragma once

#include "MTopicGenerator.h"

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"

#include <cstdint>
#include <vector>

class MGeometryGraph;
struct MTopicFieldTable;

// What a topic's body hands to the frame for one question.
struct MLimitsWork
{
    MExpression x;            // the variable
    CString letter;           // the function letter
    MExpression point;        // the limit point
    MExpression function;     // drawn on the graph unless the topic draws it itself
    MExpression answer;       // not valid (1/0 simplified) when the limit does not exist
    int32_t direction = 0;    // -1 from the left, 1 from the right, 0 both sides
    MMathList row;            // the question row
    int32_t signature[6] = {0, 0, 0, 0, 0, 0};
    int32_t window[4] = {-8, 8, -8, 8};  // xmin, xmax, ymin, ymax
    int32_t xTickType = 1;
};

// The letters, the body and its wrong answers, the graph and the directions of every limits question;
// the frame's question routine runs them (every redraw loop bounded by RedrawBound()).
class MLimitsGenerator : public MTopicGenerator
{
public:
    MLimitsGenerator(const MTopicFieldTable& table, const char* title, int32_t kindCode);

    // The directions and description for the options in force; returns the question's own form of
    // the directions (trailing stops and blanks removed, ": " appended).
    CString BuildDirections() override;

    // R: the number of the range text, at least 1 whatever the text says.
    int XValueRange() const;
    int RandomInXValueRange() const;
    int RandomNonzeroInXValueRange() const;
    int RandomPositiveInXValueRange() const;

    // What the body of the latest question drew.
    const MLimitsWork& LastWork() const { return m_lastWork; }

    // The text of an answer that does not exist.
    static const char* DoesNotExist();

    // The fields the topics' tables share, added in the order the topic lists them.
    // The question type and the letters, which every table opens with.
    static void AddTypeAndLetterFields(MTopicFieldTable& table);
    // The x-value range ("3" in force) and the fractions box, for a topic that draws its point in a range.
    static void AddRangeFields(MTopicFieldTable& table, const std::vector<CString>& ranges);
    // The blank graph, then the function graph, which records before version 2 lack: it takes the blank
    // graph's value.
    static void AddGraphFields(MTopicFieldTable& table, const char* functionControl = "IDC_CHECK_FUNCTION");
    // The ranges most topics offer: 2, 3, 4, 5 and 7.
    static std::vector<CString> UsualRanges();

protected:
    // Fills the work; false when a redraw loop ran out.
    virtual bool MakeBody(MLimitsWork& work) = 0;
    // The next wrong answer for a choice; the counter grows with every candidate. False when the
    // candidate loop ran out.
    virtual bool WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate) = 0;
    // Draws the function on a graph; the base plots work.function.
    virtual void DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph);

    bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) override;
    bool NextWrongChoice(int counter, MMathList& candidate) override;

    // An answer or wrong choice as a choice row: the expression, or the text (DoesNotExist() when
    // null) when it is not valid.
    static MMathList ChoiceRow(const MExpression& value, const char* noLimitText = nullptr);
    // The text of a limit that does not exist in this topic's choices.
    virtual const char* NoLimitText() const { return DoesNotExist(); }

    // Gives the question its graph of the work's function, or a blank graph with the curve on the
    // answer's graph; equal units on both axes unless the topic asks otherwise.
    void BuildGraph(MExpQuestion* question, const MLimitsWork& work, bool equalScales = true);

private:
    MLimitsWork m_lastWork;
    int m_varyLetters;
    int m_xValueRange;
    int m_blankGraph;
    int m_functionGraph;
};

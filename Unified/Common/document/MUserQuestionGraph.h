// MUserQuestionGraph: the graph a user attaches to a custom question: its plane, where it goes and the
// commands drawn on it as part of the question and as the answer.
#pragma once

#include "MGraphSettings.h"
#include "MUserGraphElementList.h"

#include <cstdint>

class CArchive;
class MExpQuestion;

// A plain value: copies are deep. With partOfQuestion the graph is a row of the question text (above or
// below it by belowText); without it the graph is the question's figure, with the answer commands drawn
// on a figure of their own laid over it when answers are shown.
class MUserQuestionGraph
{
public:
    MUserQuestionGraph();
    MUserQuestionGraph(const MUserQuestionGraph& other);
    MUserQuestionGraph& operator=(const MUserQuestionGraph& other);
    virtual ~MUserQuestionGraph();

    // Schema 1, the three flags, the settings record, the question list, the answer list. A later schema
    // raises the future-version error; flags outside 0-1 are repaired to 1 with a warning in the log.
    virtual void Serialize(CArchive& ar);

    // Draws the lists (their elements take the drawing's error texts) and puts the graph into the question.
    void ApplyToQuestion(MExpQuestion& question);
    // The plane's default size, window and options, the three flags on, and at least two rows in each
    // list, all emptied, at thickness 1 and the list's colour. Units and names stay.
    void ResetToDefaults();

    MGraphSettings settings;
    int32_t partOfQuestion = 1;
    // Without partOfQuestion: the figure is shown in multiple-choice format too.
    int32_t alwaysShown = 1;
    // With partOfQuestion: the graph goes below the question text.
    int32_t belowText = 1;
    MUserGraphElementList questionElements;
    MUserGraphElementList answerElements;

    // 0x00BBGGRR colours the reset gives the two lists.
    static constexpr int32_t QuestionColour = 0x00AA0000;
    static constexpr int32_t AnswerColour = 0x000000FF;
};

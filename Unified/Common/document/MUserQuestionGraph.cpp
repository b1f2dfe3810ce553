// MUserQuestionGraph: copies, the record, the reset and putting the graph into a question.
#include "MUserQuestionGraph.h"

#include "MExpQuestion.h"
#include "UserGraphHelpers.h"

#include "MGeometryGraph.h"

#include "MMathList.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Holds one plane with two command lists, one for the question and one for the answer, plus three
// flags that decide where the drawing goes. ApplyToQuestion either merges the question's graph
// into the text or sets up a pair of figures, one for each list. The flags and lists are kept
// whichever way is chosen, so switching partOfQuestion loses nothing.
MUserQuestionGraph::MUserQuestionGraph() = default;

MUserQuestionGraph::MUserQuestionGraph(const MUserQuestionGraph& other)
    : settings(other.settings)
    , partOfQuestion(other.partOfQuestion)
    , alwaysShown(other.alwaysShown)
    , belowText(other.belowText)
    , questionElements(other.questionElements)
    , answerElements(other.answerElements)
{
}

MUserQuestionGraph& MUserQuestionGraph::operator=(const MUserQuestionGraph& other)
{
    if (this == &other)
        return *this;
    settings = other.settings;
    partOfQuestion = other.partOfQuestion;
    alwaysShown = other.alwaysShown;
    belowText = other.belowText;
    questionElements = other.questionElements;
    answerElements = other.answerElements;
    return *this;
}

MUserQuestionGraph::~MUserQuestionGraph() = default;

void MUserQuestionGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The schema number goes first because reading checks it before anything else. The fields
        // after it carry no tags, so the reading order below must match this one exactly.
        ar.WriteInt32(1);
        ar.WriteInt32(partOfQuestion);
        ar.WriteInt32(alwaysShown);
        ar.WriteInt32(belowText);
        settings.Serialize(ar);
        questionElements.Serialize(ar);
        answerElements.Serialize(ar);
        return;
    }
    ReadUserGraphSchema(ar);
    // Read whole before anything changes: a record cut short leaves this one as it was.
    MUserQuestionGraph read;
    read.partOfQuestion = ReadCheckedInt32(ar);
    read.alwaysShown = ReadCheckedInt32(ar);
    read.belowText = ReadCheckedInt32(ar);
    read.settings.Serialize(ar);
    read.questionElements.Serialize(ar);
    read.answerElements.Serialize(ar);
    // Repairs wait until both lists are read, so a bad flag does not disturb the position in the
    // archive.
    CString changes;
    MGraphSettings::RepairFlag(changes, "partOfQuestion", read.partOfQuestion);
    MGraphSettings::RepairFlag(changes, "alwaysShown", read.alwaysShown);
    MGraphSettings::RepairFlag(changes, "belowText", read.belowText);
    LogUserGraphRepairs("Question graph", changes);
    *this = read;
}

void MUserQuestionGraph::ApplyToQuestion(MExpQuestion& question)
{
    // Both branches need this graph: as the question's figure or as a row of its text.
    MGeometryGraph* graph = settings.CreateGraph();
    questionElements.DrawAll(*graph);
    if (partOfQuestion == 0) {
        question.SetShape(graph);
        // The answer figure lies over the question's: the same window and page, none of its axes.
        MGeometryGraph* answer = settings.CreateGraph();
        // A graph fresh from the settings already has elements such as the axes. Left in, they
        // would be drawn a second time over the question's figure.
        answer->RemoveAllElements();
        answerElements.DrawAll(*answer);
        question.SetAnswerShape(answer);
        question.SetShapeAlwaysShown(alwaysShown != 0);
        return;
    }
    // The new text is built from the question's present text, so this is meant to run once on a
    // question whose text is already set. The answer commands and alwaysShown play no part here.
    question.SetQuestion(StackTextAndGraph(question.GetQuestionList(), graph, belowText != 0));
}

void MUserQuestionGraph::ResetToDefaults()
{
    // 2880 twips is 2 inches, larger than the plane of a single choice's graph.
    ResetUserGraphPlane(settings, 2880);
    partOfQuestion = 1;
    belowText = 1;
    alwaysShown = 1;
    // Each list gets its own colour, so answer commands stand out from those of the question.
    ResetUserGraphList(questionElements, QuestionColour);
    ResetUserGraphList(answerElements, AnswerColour);
}

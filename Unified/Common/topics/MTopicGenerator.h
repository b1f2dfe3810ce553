// MTopicGenerator: the question-set frame every topic shares: its option record and archive record,
// the copies to and from its dialog, the format change, and the question routine with its bounded
// redraws, its choices refused by form and by value, its directions and its graphs.
#pragma once

#include "MDeferredChoicesGenerator.h"
#include "MMathList.h"
#include "MTopicRecord.h"

#include "CString.h"

#include <cstdint>
#include <functional>

class MExpQuestion;
class MExpression;
class MGeometryGraph;
class MTopicOptions;

// How a choice is refused besides by value: as a row equal in form (MExpQuestion::SetChoice) or of
// equal hash (MExpQuestion::SetChoiceIfDistinctValue). FormNoFit refuses as Form but leaves the shown
// choices as set when the last is stored (MExpQuestion::SetChoiceNoFit).
enum class MChoiceTest { Form, Hash, FormNoFit };

// What a topic's body hands to the frame for one question.
struct MTopicDraft
{
    MMathList question;                     // the question row(s)
    MMathList answer;                       // choice 0, marked correct
    int32_t signature[6] = {0, 0, 0, 0, 0, 0};  // after the topic's kind code
    MChoiceTest answerTest = MChoiceTest::Hash;
    MChoiceTest wrongTest = MChoiceTest::Form;
    int firstCounter = 1;                   // the wrong-choice counter's first value (a wrong-rule code, say)
    int32_t freeResponseSpace = -1;         // twips after a free-response question; -1: the answer's height + 1000
    bool fitChoicesToPage = false;          // fit the choices to the page again once the space after is set
};

// A question's coordinate plane: names, window (graph units) on a 2880-twip square, axes and grid.
struct MTopicGraph
{
    CString xAxisName;
    CString yAxisName;
    int32_t window[4] = {-8, 8, -8, 8};  // xmin, xmax, ymin, ymax
    bool equalScales = true;
    bool showGrid = true;
    int32_t xTickType = 1;
    int32_t yTickType = 1;
    bool curveOnQuestion = false;  // the curve on the question's plane; else on the answer overlay
};

// The first field of every table is the question type (MTopicFieldTable::QuestionTypeField). The set's record
// is what is stored and cloned; the question routine and the directions read the dialog's copy
// (Options()), so the samples follow the values on screen.
//
// CreateQuestion runs the steps every topic shares: the topic's body (MakeQuestion), the format, the
// shown choices, the answers flag and the signature, the directions (BuildDirections, also kept as
// the question's own), the question row, choice 0, the space after, the four wrong choices
// (NextWrongChoice), 400 twips for multiple choice, and one shuffle. Every loop is bounded: a question
// that runs out holds an invalid item, so the generation loop discards it and counts it against the
// set's budget.
class MTopicGenerator : public MDeferredChoicesGenerator
{
public:
    // title: the topic's name, the set's description (static text).
    MTopicGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title);

    // The set's common record, then the topic's record; loading ends with SettingsToDialog.
    void Serialize(CArchive& ar) override;
    // 8 or 9 only: every question takes it and the question type follows.
    void SetQuestionFormat(int32_t format) override;
    void SettingsToDialog() override;
    void DialogToSettings() override;
    MQuestion* CreateQuestion() override;

    // Sets the set's directions and description for the options in force; returns the question's own
    // form of the directions (ApplyDirections).
    virtual CString BuildDirections() = 0;

    MTopicOptions* TopicOptions() const;
    // The options in force: the dialog's copy, or the set's own record when it has no dialog.
    const MTopicRecord& Options() const;
    int32_t KindCode() const { return m_kindCode; }
    const char* Title() const { return m_title; }

    // Draws allowed to each redraw loop of a question, and candidates to each wrong choice.
    int RedrawBound() const { return m_redrawBound; }
    void SetRedrawBound(int bound) { m_redrawBound = bound; }

    // The sentence a blank graph adds to the directions (two leading blanks).
    static const char* BlankGraphSentence();
    // The y-axis name: f(x) in function notation, else the dependent letter.
    static CString YAxisName(bool functionNotation, const CString& letter, const MExpression& variable);
    // The colours of a figure (0x00BBGGRR words): what the question shows is dark blue with blue marks,
    // what only the answer shows red with bright red marks.
    static constexpr int32_t kQuestionColour = 0xAA0000;
    static constexpr int32_t kQuestionMarkColour = 0xFF0000;
    static constexpr int32_t kAnswerColour = 0x0505F0;
    static constexpr int32_t kAnswerMarkColour = 0x0000FF;
    static constexpr int32_t CurveColour(bool answerColours) { return answerColours ? kAnswerColour : kQuestionColour; }
    static constexpr int32_t MarkColour(bool answerColours)
    {
        return answerColours ? kAnswerMarkColour : kQuestionMarkColour;
    }
    // The curve of f in the question's blue or the answers' red.
    static void DrawFunctionCurve(MGeometryGraph& graph, const MExpression& f, bool answerColours);
    // The graph holding the curve of the question made last, or null when it has none. The question owns
    // it: the pointer is valid while that question lives and until the next question is made.
    MGeometryGraph* LastGraph() const { return m_lastGraph; }

    MTopicRecord m_settings;

protected:
    // ---- Hooks of the question routine
    // The topic's body: letters, function, question rows, answer rows, graphs; false when a redraw loop
    // ran out (the question is then marked invalid).
    virtual bool MakeQuestion(MExpQuestion& question, MTopicDraft& draft) = 0;
    // The candidate for the next wrong choice; the counter grows with every candidate. An empty row is
    // no candidate: the loop counts it and asks again. False when the topic has no candidates left.
    virtual bool NextWrongChoice(int counter, MMathList& candidate) = 0;

    // ---- Steps topics call
    // The number of the field of that name (-1 when the table lacks it), and its value in the options in
    // force (0 for -1): a frame shared by topics whose tables differ finds its fields so.
    int FieldNamed(const char* name) const;
    int32_t Flag(int field) const;
    // Keeps the dialog (made with the main window as parent) and points it back at this set.
    void AttachTopicOptions(MTopicOptions* dialog);
    // The notation of a question from a notation field's value: 1 function notation, 2 either at 50 %,
    // else "y =".
    static bool DrawFunctionNotation(int32_t notation);
    // Sets the set's directions and description; returns the directions with trailing stops and blanks
    // removed and ": " appended.
    CString ApplyDirections(const CString& directions, const CString& description);
    // Stores the row as choice i unless it is empty, equals an earlier choice in value, or the test
    // refuses it; 1 when stored.
    static int OfferChoice(MExpQuestion& question, int i, const MMathList& row, bool correct, MChoiceTest test);
    // Gives the question its plane and, unless the curve goes on it, an answer overlay with the curve
    // (drawCurve(graph, answerColours)); the plane shows in multiple choice too and the answer text
    // prints beside the overlay. Returns the graph holding the curve (LastGraph()); the question owns both.
    MGeometryGraph* AttachGraph(MExpQuestion& question, const MTopicGraph& plane,
                                const std::function<void(MGeometryGraph&, bool)>& drawCurve);
    // Logs that a loop of the topic ran out.
    void WarnExhausted(const char* what) const;

private:
    // The format, shown choices, answers flag and signature; the first value is the kind code.
    void ApplyQuestionFrame(MExpQuestion* question, const int32_t signature[7]) const;
    // The question holds an invalid item from now on.
    static void MarkInvalid(MExpQuestion& question, const MMathList& questionRows);
    // Choices 1 to 4; false when a choice found no candidate within the bound.
    bool FillWrongChoices(MExpQuestion& question, const MTopicDraft& draft);

    int32_t m_kindCode;
    const char* m_title;
    int m_redrawBound;
    MGeometryGraph* m_lastGraph = nullptr;
};

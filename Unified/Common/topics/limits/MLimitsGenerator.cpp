// MLimitsGenerator: range draws, directions, graphs and the steps of every limits question.
#include "MLimitsGenerator.h"

#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <QtCore/QCoreApplication>

#include <cstdlib>

// Runs a limits question from its options to a finished draft, leaving the mathematics to the
// topic's MakeBody and WrongChoice. The constructor looks up the shared fields by name, and the
// range draws and directions read the options through those numbers. MakeQuestion picks letters,
// has the body fill a work record, keeps a copy, and turns the record into a graph, a question row
// and an answer. NextWrongChoice works from that kept copy, so it must follow the MakeQuestion
// call it belongs to. The static Add functions build the field tables that the topics share.
MLimitsGenerator::MLimitsGenerator(const MTopicFieldTable& table, const char* title, int32_t kindCode)
    : MTopicGenerator(table, kindCode, title)
{
    m_varyLetters = FieldNamed("varyLetters");
    m_xValueRange = FieldNamed("xValueRange");
    m_blankGraph = FieldNamed("blankGraph");
    m_functionGraph = FieldNamed("functionGraph");
    if (m_xValueRange >= 0)
        m_settings.SetText(m_xValueRange, CString(QCoreApplication::translate(table.topic, "3")));
}

const char* MLimitsGenerator::DoesNotExist()
{
    return "Does not exist.";
}

void MLimitsGenerator::AddTypeAndLetterFields(MTopicFieldTable& table)
{
    table.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    table.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
}

void MLimitsGenerator::AddRangeFields(MTopicFieldTable& table, const std::vector<CString>& ranges)
{
    table.Add(TopicCombo("xValueRange", "IDC_COMBO_X_VALUE_RANGE", "3", ranges));
    table.Add(TopicFlag("includeFractions", "IDC_CHECK_FRACTIONAL", 0));
}

void MLimitsGenerator::AddGraphFields(MTopicFieldTable& table, const char* functionControl)
{
    // Add returns the new field's number, which the function graph needs as its migration source;
    // the blank graph must therefore be added first.
    const int blankGraph = table.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    MTopicField functionGraph = TopicFlag("functionGraph", functionControl, 0);
    functionGraph.sinceVersion = 2;
    functionGraph.migrateFrom = blankGraph;
    table.Add(functionGraph);
}

std::vector<CString> MLimitsGenerator::UsualRanges()
{
    return {"2", "3", "4", "5", "7"};
}

int MLimitsGenerator::XValueRange() const
{
    // A text that names no number (an empty combo, a damaged record) would make R = 0, and the
    // nonzero draws would never end.
    const int r = m_xValueRange >= 0 ? std::atoi(Options().Text(m_xValueRange).GetString()) : 0;
    // For example, "5" gives 5, while an empty text or "-4" gives 1.
    return r >= 1 ? r : 1;
}

int MLimitsGenerator::RandomInXValueRange() const
{
    const int r = XValueRange();
    return RandomInt(-r, r);
}

// Because R is at least 1, the values -1 and 1 are always there to draw once zero is excluded.
int MLimitsGenerator::RandomNonzeroInXValueRange() const
{
    const int r = XValueRange();
    return RandomInt(-r, r, true);
}

int MLimitsGenerator::RandomPositiveInXValueRange() const
{
    return RandomInt(1, XValueRange());
}

CString MLimitsGenerator::BuildDirections()
{
    // The extra sentence is added only when a graph is wanted but its curve is not shown on the
    // question; with both flags on, the curve is already there.
    CString directions = "Evaluate each limit.";
    if (Flag(m_blankGraph) && !Flag(m_functionGraph))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, Title());
}

// An invalid expression stands for a limit that does not exist, so it becomes text instead of
// being typeset. The answer and the wrong choices both pass through here and so word that case
// alike.
MMathList MLimitsGenerator::ChoiceRow(const MExpression& value, const char* noLimitText)
{
    if (value.IsValid())
        return MMathList(MMathObject(value));
    return MMathList(MMathObject(noLimitText ? noLimitText : DoesNotExist()));
}

void MLimitsGenerator::DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph)
{
    DrawFunctionCurve(graph, work.function, answerGraph);
}

void MLimitsGenerator::BuildGraph(MExpQuestion* question, const MLimitsWork& work, bool equalScales)
{
    MTopicGraph plane;
    plane.xAxisName = CString(work.x.SoleVariable());
    plane.yAxisName = YAxisName(true, work.letter, work.x);
    for (int i = 0; i < 4; ++i)
        plane.window[i] = work.window[i];
    plane.equalScales = equalScales;
    plane.xTickType = work.xTickType;
    plane.curveOnQuestion = Flag(m_functionGraph) != 0;
    // The callback holds the work by reference and goes through the virtual DrawCurve, so a topic
    // can replace the plotted curve. The work must outlive any call of it.
    AttachGraph(*question, plane, [&](MGeometryGraph& graph, bool answerColours) { DrawCurve(work, graph, answerColours); });
}

bool MLimitsGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    MLimitsWork work;
    // The letters come before the body, which may use work.x and work.letter in its expressions.
    PickVariableAndFunctionLetters(1, Flag(m_varyLetters), &work.x, &work.letter);
    const bool sound = MakeBody(work);
    // The copy is taken even when the body fails, so LastWork always reflects the latest attempt.
    // The draft is filled in that case too, and the returned false is what marks it as unusable.
    m_lastWork = work;
    if (sound && Flag(m_blankGraph))
        BuildGraph(&question, work);

    MVerticalList rows;
    rows.AddRow(work.row);
    draft.question = MMathList(MMathObject(rows));
    for (int i = 0; i < 6; ++i)
        draft.signature[i] = work.signature[i];
    draft.answer = ChoiceRow(work.answer, NoLimitText());
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = 1300;
    return sound;
}

bool MLimitsGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    MExpression value;
    // On failure the candidate is left untouched, so the caller must look at the result before
    // using it.
    if (!WrongChoice(m_lastWork, counter, value))
        return false;
    candidate = ChoiceRow(value, NoLimitText());
    return true;
}

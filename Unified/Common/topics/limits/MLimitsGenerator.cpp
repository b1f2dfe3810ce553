// MLimitsGenerator: range draws, directions, graphs and the steps of every limits question.
#include "MLimitsGenerator.h"

#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "RedrawLimit.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLogFile.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <QtCore/QCoreApplication>

#include <cstdlib>
#include <cstring>

MLimitsGenerator::MLimitsGenerator(const MTopicFieldTable& table, const char* title, int32_t kindCode)
    : MTopicGenerator(table)
    , m_graph(nullptr)
    , m_title(title)
    , m_kindCode(kindCode)
    , m_redrawBound(RedrawLimit)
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

int MLimitsGenerator::FieldNamed(const char* name) const
{
    const MTopicFieldTable& table = m_settings.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        if (std::strcmp(table.fields[i].name, name) == 0)
            return int(i);
    }
    return -1;
}

int32_t MLimitsGenerator::Flag(int field) const
{
    return field >= 0 ? Options().Int(field) : 0;
}

int MLimitsGenerator::XValueRange() const
{
    // A text that names no number (an empty combo, a damaged record) would make R = 0, and the
    // nonzero draws would never end.
    const int r = m_xValueRange >= 0 ? std::atoi(Options().Text(m_xValueRange).GetString()) : 0;
    return r >= 1 ? r : 1;
}

int MLimitsGenerator::RandomInXValueRange() const
{
    const int r = XValueRange();
    return RandomInt(-r, r);
}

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
    CString directions = "Evaluate each limit.";
    if (Flag(m_blankGraph) && !Flag(m_functionGraph))
        directions += "  You may use the provided graph to sketch the function.";
    m_directions = directions;
    m_description = m_title;
    CString own = directions;
    own.TrimRight(". ");
    own += ": ";
    return own;
}

MMathList MLimitsGenerator::ChoiceRow(const MExpression& value, const char* noLimitText)
{
    if (value.IsValid())
        return MMathList(MMathObject(value));
    return MMathList(MMathObject(noLimitText ? noLimitText : DoesNotExist()));
}

void MLimitsGenerator::WarnExhausted(const char* what) const
{
    MLogFile::Current()->log(2, "%s: %s found nothing fitting after %i draws; the question is dropped",
                             m_settings.Table().topic, what, m_redrawBound);
}

void MLimitsGenerator::DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph)
{
    graph.GraphFunction(work.function, answerGraph ? 0x0505F0 : 0xAA0000, answerGraph ? 0x0000FF : 0xFF0000, 1, 1,
                        1, 1, 0.01, nullptr);
}

void MLimitsGenerator::BuildGraph(MExpQuestion* question, const MLimitsWork& work, bool equalScales)
{
    const CString variable(work.x.SoleVariable());
    auto makeGraph = [&](bool withAxes) {
        auto* graph = new MGeometryGraph(CString());
        graph->SetXAxisName(variable);
        graph->SetYAxisName(work.letter + "(" + variable + ")");
        graph->SetWindow(work.window[0], work.window[1], work.window[2], work.window[3], 2880.0, 2880.0);
        if (withAxes)
            graph->BuildAxes(true, true, equalScales, true, work.xTickType, 1, false);
        return graph;
    };
    MGeometryGraph* graph = makeGraph(true);
    m_graph = graph;
    if (Flag(m_functionGraph)) {
        DrawCurve(work, *graph, false);
        question->SetShape(graph);
    } else {
        question->SetShape(graph);
        MGeometryGraph* answer = makeGraph(false);
        m_graph = answer;
        DrawCurve(work, *answer, true);
        question->SetAnswerShape(answer);
    }
    question->SetShapeAlwaysShown(true);
    question->SetAnswerTextWithShape(true);
}

MQuestion* MLimitsGenerator::CreateQuestion()
{
    auto* question = new MExpQuestion;
    MLimitsWork work;
    PickVariableAndFunctionLetters(1, Flag(m_varyLetters), &work.x, &work.letter);
    bool sound = MakeBody(work);
    m_lastWork = work;
    if (sound && Flag(m_blankGraph))
        BuildGraph(question, work);

    MVerticalList rows;
    rows.AddRow(work.row);
    const MMathList questionList{MMathObject(rows)};

    int32_t signature[7] = {m_kindCode};
    for (int i = 0; i < 6; ++i)
        signature[i + 1] = work.signature[i];
    ApplyQuestionFrame(question, signature);
    BuildDirections();
    question->SetQuestion(questionList);

    question->SetChoice(0, ChoiceRow(work.answer, NoLimitText()), true);
    int counter = 1;
    for (int position = 1; position <= 4 && sound; ++position) {
        bool placed = false;
        for (int tries = 0; tries < m_redrawBound && !placed; ++tries) {
            MExpression candidate;
            if (!WrongChoice(work, counter++, candidate)) {
                sound = false;
                break;
            }
            placed = question->SetChoice(position, ChoiceRow(candidate, NoLimitText()), false) != 0;
        }
        if (!placed && sound) {
            WarnExhausted("the wrong choices");
            sound = false;
        }
    }
    if (!sound) {
        // An invalid item marks the question for the generation loop to discard.
        MMathList invalid = questionList;
        invalid.Add(MMathObject(MExpression(NodeIllegal, nullptr, nullptr)));
        question->SetQuestion(invalid);
    }

    m_spacePerQuestion = Options().Int(0) == 1 ? 400 : 1300;
    question->SetSpaceAfter(m_spacePerQuestion);
    question->ScrambleChoices(1);
    return question;
}

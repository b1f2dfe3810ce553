// MTopicGenerator: the record, its copies, the shared steps of a question, its choices and its graphs.
#include "MTopicGenerator.h"

#include "MTopicFieldTable.h"
#include "MTopicOptions.h"

#include "RedrawLimit.h"

#include "CArchive.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLogFile.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "RandomNumbers.h"
#include "ValueEquality.h"

// Carries a topic's settings between the record and the dialog, and turns the draft made by
// MakeQuestion into a finished question. CreateQuestion frames the question, puts the right answer
// in slot 0, fills slots 1 to 4 with wrong choices that differ from it and from each other, and
// scrambles them last. The settings exist twice while a topic dialog is attached, in m_settings
// and in the dialog, and Options() prefers the dialog's copy. A draw that fails still yields a
// question, marked invalid.
MTopicGenerator::MTopicGenerator(const MTopicFieldTable& table, int32_t kindCode)
    : m_settings(table)
    , m_kindCode(kindCode)
    , m_redrawBound(RedrawLimit)
{
}

// ---------------------------------------------------------------- the record and its copies

void MTopicGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        // Stores m_settings and not the dialog's copy, so changes held only in the dialog need
        // DialogToSettings() first.
        m_settings.Store(ar);
        return;
    }
    m_settings.Load(ar);
    // Options() reads the dialog's copy when there is one, so without this step the loaded values
    // would be ignored.
    SettingsToDialog();
}

void MTopicGenerator::SetQuestionFormat(int32_t format)
{
    // Formats other than 8 and 9 change nothing, not even in the base class.
    if (format != 8 && format != 9)
        return;
    MGenerator::SetQuestionFormat(format);
    m_settings.SetInt(MTopicFieldTable::QuestionTypeField, format == 8 ? 1 : 0);
    SettingsToDialog();
}

void MTopicGenerator::SettingsToDialog()
{
    if (MTopicOptions* dialog = TopicOptions())
        dialog->m_settings = m_settings;
}

void MTopicGenerator::DialogToSettings()
{
    if (MTopicOptions* dialog = TopicOptions())
        m_settings = dialog->m_settings;
}

MTopicOptions* MTopicGenerator::TopicOptions() const
{
    return dynamic_cast<MTopicOptions*>(GetOptionDialog());
}

const MTopicRecord& MTopicGenerator::Options() const
{
    // The reference points into the dialog itself, so it must not be kept beyond the dialog's
    // life.
    if (MTopicOptions* dialog = TopicOptions())
        return dialog->m_settings;
    return m_settings;
}

void MTopicGenerator::AttachTopicOptions(MTopicOptions* dialog)
{
    SetOptionDialog(dialog);
}

// ---------------------------------------------------------------- the question routine

MQuestion* MTopicGenerator::CreateQuestion()
{
    auto* question = new MExpQuestion;
    // Cleared first, so that a question without a graph does not leave the previous question's
    // graph here.
    m_lastGraph = nullptr;
    MTopicDraft draft;
    bool sound = MakeQuestion(*question, draft);

    int32_t signature[7] = {m_kindCode};
    for (int i = 0; i < 6; ++i)
        signature[i + 1] = draft.signature[i];
    ApplyQuestionFrame(question, signature);
    question->SetLabel(BuildDirections());
    question->SetQuestion(draft.question);
    // The answer must be in slot 0 before FillWrongChoices runs, since each wrong choice is
    // compared with the slots below its own.
    OfferChoice(*question, 0, draft.answer, true, draft.answerTest);
    // A negative freeResponseSpace asks for the measured height of the answer plus 1000. Multiple
    // choice replaces either value with 400 further down.
    m_spacePerQuestion =
        draft.freeResponseSpace >= 0 ? draft.freeResponseSpace : draft.answer.Measure().Height() + 1000;
    if (sound)
        sound = FillWrongChoices(*question, draft);
    if (!sound)
        MarkInvalid(*question, draft.question);
    // The graphs are complete, the choices' among them: their numbers move off what covers them.
    question->KeepAxisLabelsClear();

    if (Options().Int(MTopicFieldTable::QuestionTypeField) == 1)
        m_spacePerQuestion = 400;
    question->SetSpaceAfter(m_spacePerQuestion);
    if (draft.fitChoicesToPage)
        question->AdjustChoicesToFit();
    question->ScrambleChoices(1);
    return question;
}

bool MTopicGenerator::FillWrongChoices(MExpQuestion& question, const MTopicDraft& draft)
{
    // The counter runs on from slot to slot and counts rejected candidates too. If slot 1 rejects
    // candidate 0 and takes candidate 1, slot 2 starts at candidate 2. The limit on tries, in
    // contrast, starts afresh for each slot.
    int counter = draft.firstCounter;
    for (int position = 1; position <= 4; ++position) {
        bool placed = false;
        for (int tries = 0; tries < m_redrawBound && !placed; ++tries) {
            MMathList candidate;
            if (!NextWrongChoice(counter++, candidate))
                return false;
            placed = OfferChoice(question, position, candidate, false, draft.wrongTest) != 0;
        }
        if (!placed) {
            WarnExhausted("the wrong choices");
            return false;
        }
    }
    return true;
}

int MTopicGenerator::OfferChoice(MExpQuestion& question, int i, const MMathList& row, bool correct,
                                 MChoiceTest test)
{
    // An empty row counts as a rejection, which lets NextWrongChoice pass on a candidate and be
    // asked for the next.
    if (row.GetCount() == 0)
        return 0;
    // Equal values are refused whichever test was asked for. For slot 0 the loop has nothing to
    // compare, so the answer goes straight to the test.
    for (int k = 0; k < i; ++k) {
        MMathList earlier;
        if (question.GetChoice(k, earlier) && HaveEqualValues(row, earlier))
            return 0;
    }
    if (test == MChoiceTest::FormNoFit)
        return question.SetChoiceNoFit(i, row, correct);
    return test == MChoiceTest::Hash ? question.SetChoiceIfDistinctValue(i, row, correct)
                                     : question.SetChoice(i, row, correct);
}

void MTopicGenerator::ApplyQuestionFrame(MExpQuestion* question, const int32_t signature[7]) const
{
    question->SetFormat(Options().Int(MTopicFieldTable::QuestionTypeField) ? 8 : 9);
    question->SetShownChoices(MPreferences::Current()->m_numChoices);
    question->SetAnswersShown(AreAnswersShown());
    question->SetSignature(signature[0], signature[1], signature[2], signature[3], signature[4], signature[5],
                           signature[6]);
}

bool MTopicGenerator::DrawFunctionNotation(int32_t notation)
{
    if (notation == 1)
        return true;
    // The random draw is made for notation 2 alone; values other than 1 and 2 give false.
    return notation == 2 && PercentChance(50);
}

CString MTopicGenerator::ApplyDirections(const CString& directions, const CString& description)
{
    m_directions = directions;
    m_description = description;
    CString own = directions;
    // Strips any run of trailing full stops and spaces, so "Find v(t). " is returned as "Find
    // v(t): ". The member keeps the untrimmed text.
    own.TrimRight(". ");
    own += ": ";
    return own;
}

void MTopicGenerator::WarnExhausted(const char* what) const
{
    MLogFile::Current()->log(2, "%s: %s found nothing fitting after %i draws; the question is dropped",
                             m_settings.Table().topic, what, m_redrawBound);
}

void MTopicGenerator::MarkInvalid(MExpQuestion& question, const MMathList& questionRows)
{
    MMathList invalid = questionRows;
    // The illegal node goes on a copy of the rows, which then replaces the question's rows; the
    // draft itself is unchanged.
    invalid.Add(MMathObject(MExpression(NodeIllegal, nullptr, nullptr)));
    question.SetQuestion(invalid);
}

// ---------------------------------------------------------------- graphs

const char* MTopicGenerator::BlankGraphSentence()
{
    return "  You may use the provided graph to sketch the function.";
}

CString MTopicGenerator::YAxisName(bool functionNotation, const CString& letter, const MExpression& variable)
{
    if (!functionNotation)
        return letter;
    return letter + "(" + CString(variable.SoleVariable()) + ")";
}

void MTopicGenerator::DrawFunctionCurve(MGeometryGraph& graph, const MExpression& f, bool answerColours)
{
    graph.GraphFunction(f, answerColours ? 0x0505F0 : 0xAA0000, answerColours ? 0x0000FF : 0xFF0000, 1, 1, 1, 1,
                        0.01, nullptr);
}

MGeometryGraph* MTopicGenerator::AttachGraph(MExpQuestion& question, const MTopicGraph& plane,
                                             const std::function<void(MGeometryGraph&, bool)>& drawCurve)
{
    // Both graphs come from here so that they share one window and size, and an overlaid curve
    // lines up with the axes beneath. The overlay is made without axes, which would otherwise be
    // drawn twice.
    auto makeGraph = [&](bool withAxes) {
        auto* graph = new MGeometryGraph(CString());
        graph->SetXAxisName(plane.xAxisName);
        graph->SetYAxisName(plane.yAxisName);
        graph->SetWindow(plane.window[0], plane.window[1], plane.window[2], plane.window[3], 2880.0, 2880.0);
        if (withAxes)
            graph->BuildAxes(true, plane.showGrid, plane.equalScales, true, plane.xTickType, plane.yTickType, false);
        return graph;
    };
    MGeometryGraph* graph = makeGraph(true);
    MGeometryGraph* curve = graph;
    if (plane.curveOnQuestion) {
        drawCurve(*graph, false);
        question.SetShape(graph);
    } else {
        question.SetShape(graph);
        curve = makeGraph(false);
        drawCurve(*curve, true);
        question.SetAnswerShape(curve);
    }
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
    // This is the graph that holds the curve: the question's own, or the overlay when the curve
    // belongs to the answer. Anything a caller adds to the returned graph therefore shows along
    // with the curve.
    m_lastGraph = curve;
    return curve;
}

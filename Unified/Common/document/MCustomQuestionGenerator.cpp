// MCustomQuestionGenerator: construction, the archive form, the question format and making the question.
#include "MCustomQuestionGenerator.h"

#include "DocumentHelpers.h"
#include "MCustomQuestionEditor.h"
#include "MDocument.h"
#include "MExpQuestion.h"

#include "CArchive.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"

#include <algorithm>
#include <memory>

// Makes the single question of a custom set from a record of texts and graph settings. Loading
// fills m_record and copies it to the editor; questions are made from the editor's copy when there
// is an editor, and DialogToSettings brings that copy back. MakeQuestion does the building and can
// report why an entry is not printed, which WorkingEntryFates uses by making a question and
// throwing it away. While m_edited points at a question of another set, making goes through
// MakeEditedQuestion instead.
IMPLEMENT_SERIAL(MCustomQuestionGenerator, CObject, 1)

namespace MCustomQuestionGeneratorMake {

constexpr int32_t KindCode = 50;
constexpr int EntryWidth = 8640; // twips: 6 inches

// Null until SetEditorFactory is called. The constructor asks for it once, so a set constructed
// before that gets no editor from it.
MCustomQuestionGenerator::EditorFactory& Factory()
{
    static MCustomQuestionGenerator::EditorFactory factory = nullptr;
    return factory;
}

// c1 to c6 of the signature: bytes of the question text, so that the signature follows the text.
void SignatureCharacters(const CString& text, int32_t c[6])
{
    const int n = text.GetLength();
    std::fill(c, c + 6, 0);
    // A one-byte text would make the modulus below 0, so short texts are handled apart.
    if (n < 2) {
        c[0] = n == 1 ? static_cast<signed char>(text.GetAt(0)) : 0;
        return;
    }
    // Takes the bytes at 5, 10, up to 30, modulo the length less one, so the last byte is never
    // sampled. With 12 bytes the positions are 5, 10, 4, 9, 3 and 8; with two bytes all six are 0.
    // Texts that differ only at other positions get the same six numbers.
    const int m = n - 1;
    for (int k = 0; k < 6; ++k)
        c[k] = static_cast<signed char>(text.GetAt((5 * (k + 1)) % m));
}

} // namespace MCustomQuestionGeneratorMake

// ---- Construction

MCustomQuestionGenerator::MCustomQuestionGenerator()
{
    m_directions = CString();
    m_description = "Custom Question";
    const EditorFactory factory = MCustomQuestionGeneratorMake::Factory();
    // The editor is a widget and needs a QApplication; under a plain QCoreApplication the set goes
    // without one.
    if (factory && qobject_cast<QApplication*>(QCoreApplication::instance()))
        SetOptionDialog(factory(DialogParent()));
}

MCustomQuestionGenerator::~MCustomQuestionGenerator() = default;

void MCustomQuestionGenerator::SetEditorFactory(EditorFactory factory)
{
    MCustomQuestionGeneratorMake::Factory() = factory;
}

// ---- The archive form and the two copies of the record

void MCustomQuestionGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        m_record.Store(ar);
        return;
    }
    // When Load throws, m_record is unchanged and the copy to the editor is skipped, so the two
    // records do not drift apart.
    m_record.Load(ar);
    SettingsToDialog();
}

MCustomQuestionEditor* MCustomQuestionGenerator::Editor() const
{
    return dynamic_cast<MCustomQuestionEditor*>(GetOptionDialog());
}

const MCustomQuestionRecord& MCustomQuestionGenerator::WorkingRecord() const
{
    if (const MCustomQuestionEditor* editor = Editor())
        return editor->record;
    return m_record;
}

void MCustomQuestionGenerator::SettingsToDialog()
{
    if (MCustomQuestionEditor* editor = Editor())
        editor->record = m_record;
}

void MCustomQuestionGenerator::DialogToSettings()
{
    if (const MCustomQuestionEditor* editor = Editor())
        m_record = editor->record;
}

void MCustomQuestionGenerator::StartAsNextSet()
{
    // A default record supplies the graph settings to go back to. The rest comes from m_record and
    // then overwrites the editor's copy, so DialogToSettings must run first if the editor's latest
    // texts are to survive.
    const MCustomQuestionRecord constructed;
    m_record.questionHasGraph = 0;
    m_record.questionGraph = constructed.questionGraph;
    for (int entry = 0; entry < 5; ++entry) {
        m_record.EntryHasGraph(entry) = 0;
        m_record.EntryGraph(entry) = constructed.EntryGraph(entry);
    }
    SettingsToDialog();
}

int MCustomQuestionGenerator::DistinctQuestionBound() const
{
    return 1;
}

void MCustomQuestionGenerator::SetQuestionFormat(int32_t format)
{
    // An answer alone leaves nothing to choose from, so only entries 1 to 4 count. The check reads
    // m_record, not the editor's copy, and a refused request changes nothing.
    if (format == QuestionMultipleChoice) {
        bool anyChoice = false;
        for (int entry = 1; entry <= 4; ++entry)
            anyChoice = anyChoice || m_record.IsEntryPresent(entry);
        if (!anyChoice)
            return;
    } else if (format != QuestionFreeResponse) {
        return;
    }
    MGenerator::SetQuestionFormat(format);
    const int32_t multipleChoice = format == QuestionMultipleChoice ? 1 : 0;
    m_record.multipleChoice = multipleChoice;
    // Only the flag is copied: SettingsToDialog would overwrite whatever else the user has changed
    // in the editor.
    if (MCustomQuestionEditor* editor = Editor())
        editor->record.multipleChoice = multipleChoice;
}

// ---- The question

int MCustomQuestionGenerator::ShownChoicesLimit() const
{
    return m_edited.question ? int(m_edited.question->GetShownChoices()) : int(MPreferences::Current()->m_numChoices);
}

MMathList MCustomQuestionGenerator::EntryRow(const MCustomQuestionRecord& record, int entry)
{
    MMathList row;
    row.SetMarkup(record.EntryText(entry), MCustomQuestionGeneratorMake::EntryWidth);
    if (record.EntryHasGraph(entry) == 1) {
        // Drawing writes the elements' outcomes; the record itself stays as the user left it.
        MUserChoiceGraph graph(record.EntryGraph(entry));
        std::unique_ptr<MMathList> content(graph.CreateChoiceContent(row));
        row.TakeItems(*content);
    }
    return row;
}

// The caller owns the result. Format and counts are set first, then the question's text and graph,
// then the choices; the counts are corrected last, because only storing the choices shows which
// are refused.
MExpQuestion* MCustomQuestionGenerator::MakeQuestion(const MCustomQuestionRecord& r, EntryFates* fates) const
{
    using namespace MCustomQuestionGeneratorMake;
    MDocument* document = MDocument::Current();

    MMathList question;
    question.SetMarkup(r.questionText, r.wrapping == 1 ? document->GetFullPageQuestionWidth()
                                                       : document->GetHalfPageQuestionWidth());
    MMathList entries[5];
    for (int e = 0; e < 5; ++e)
        entries[e] = EntryRow(r, e);
    int32_t c[6];
    SignatureCharacters(r.questionText, c);

    auto* q = new MExpQuestion;
    q->SetFormat(r.multipleChoice == 1 ? QuestionMultipleChoice : QuestionFreeResponse);
    q->SetAnswersShown(m_answersShown != 0);
    int present = 0;
    for (int e = 0; e < 5; ++e)
        present += r.IsEntryPresent(e) ? 1 : 0;
    int shown = present;
    // The answer counts as present too. With five entries and a limit of 4, four are shown; with
    // fewer than two, the question becomes free response even if the record asks for multiple
    // choice.
    if (present < 2) {
        q->SetFormat(QuestionFreeResponse);
    } else {
        q->SetAvailableChoices(present);
        shown = std::min<int>(present, ShownChoicesLimit());
    }
    q->SetSignature(KindCode, c[0], c[1], c[2], c[3], c[4], c[5]);
    q->SetQuestion(question);
    if (r.questionHasGraph == 1) {
        MUserQuestionGraph graph(r.questionGraph);
        graph.ApplyToQuestion(*q);
    }
    q->SetShownChoices(shown);

    // The choice each entry was stored as; -1 when absent or refused.
    int storedAs[5] = {0, -1, -1, -1, -1};
    // Choice 0 is filled even when the user gave no answer, here with a single space.
    if (r.answerText.IsEmpty() && r.answerHasGraph == 0)
        q->SetChoiceObject(0, MMathObject(" "), true);
    else
        q->SetChoice(0, entries[0], true);
    // Moves on only when a choice is stored, so the stored ones have no gaps: if B is refused as
    // equal to A, C becomes choice 2.
    int next = 1;
    for (int e = 1; e <= 4; ++e) {
        if (!r.IsEntryPresent(e))
            continue;
        if (q->SetChoice(next, entries[e], false)) {
            storedAs[e] = next++;
        } else if (fates) {
            // Refused as equal to a choice stored before: name the entry it came from.
            (*fates)[e].leftOut = EntryLeftOut::SameAsEarlier;
            // Goes from the answer upwards and stops at the first match, so a row equal to several
            // is put down to the earliest.
            for (int f = 0; f < e && (*fates)[e].sameAs < 0; ++f) {
                MMathList stored;
                if (storedAs[f] >= 0 && q->GetChoice(storedAs[f], stored) && entries[e].IsEqual(stored))
                    (*fates)[e].sameAs = f;
            }
        }
    }
    // A choice refused as the duplicate of another is no choice: counting it would print a blank one.
    if (present >= 2 && next < q->GetAvailableChoices()) {
        // With an answer, A and a B equal to A, three are present but next is 2, so the available
        // and shown counts come down to 2. If A was the only choice and equals the answer, next is
        // 1 and the question turns free response.
        if (next >= 2) {
            q->SetAvailableChoices(next);
            // The correct choice is choice 0, inside the shown ones: nothing needs to move.
            if (q->GetShownChoices() > next)
                q->MQuestion::SetShownChoices(next);
        } else {
            q->SetFormat(QuestionFreeResponse);
        }
    }

    if (fates) {
        for (int e = 1; e <= 4; ++e) {
            EntryFate& fate = (*fates)[e];
            if (!r.IsEntryPresent(e) || fate.leftOut != EntryLeftOut::No)
                continue;
            // The order matters, since a choice beyond the available count is usually beyond the
            // shown count too. With four available and three shown, choice 4 is put down to the
            // page height and choice 3 to the shown count.
            if (present < 2)
                fate.leftOut = EntryLeftOut::TooFewChoices;
            else if (storedAs[e] >= q->GetAvailableChoices())
                fate.leftOut = EntryLeftOut::PastPageHeight;
            else if (storedAs[e] >= q->GetShownChoices())
                fate.leftOut = EntryLeftOut::PastShownCount;
        }
    }
    return q;
}

MCustomQuestionGenerator::EntryFates MCustomQuestionGenerator::WorkingEntryFates() const
{
    EntryFates fates;
    const MCustomQuestionRecord& r = WorkingRecord();
    if (r.multipleChoice != 1)
        return fates;
    // Runs the same making code as CreateQuestion, so the reasons match what prints, at the cost
    // of building a whole question on each call.
    delete (m_edited.question ? MakeEditedQuestion(r, &fates) : MakeQuestion(r, &fates));
    return fates;
}

MQuestion* MCustomQuestionGenerator::CreateQuestion()
{
    if (m_edited.question)
        return MakeEditedQuestion(WorkingRecord(), nullptr);
    MExpQuestion* q = MakeQuestion(WorkingRecord(), nullptr);
    const MQueryOptions* editor = GetOptionDialog();
    // A set without an editor counts as hidden, so its choices are shuffled.
    if (!editor || !editor->isVisible())
        q->ScrambleChoices(1);
    return q;
}

// ---- The answer key

CPoint MCustomQuestionGenerator::PrintAnswerEntry(MQuestion& question, QPainter* painter, const CPoint& pen,
                                                  bool measureOnly)
{
    // Made with its answer on the graph, the question holds its figure and the answer's: the key shows them
    // as answers in place do. Every other question keeps its own entry.
    if (auto* q = dynamic_cast<MExpQuestion*>(&question))
        return q->PrintAnswerWithFigure(painter, pen, measureOnly);
    return MGenerator::PrintAnswerEntry(question, painter, pen, measureOnly);
}

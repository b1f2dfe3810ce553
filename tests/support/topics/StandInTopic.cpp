// StandInTopic: a topic whose questions come from a table of signatures, for tests of question sets.
#include "StandInTopic.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLoadingFutureVersionException.h"
#include "MMathList.h"
#include "MPreferences.h"
#include "MainWindowHook.h"
#include "StandInOptions.h"

#include <cstdlib>

// Makes questions from a table of integers and archives one level number after the base record.
// SettingsToDialog and DialogToSettings copy four options between the set and an attached
// StandInOptions; without one they just count the call. CreateQuestion reads the dialog's fields
// directly when there is a dialog, so it does not wait for DialogToSettings. WithQuestions fills a
// new set by calling CreateQuestion in table order.
IMPLEMENT_SERIAL(StandInTopic, CObject, 1)

StandInTopic::StandInTopic()
{
    m_table = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    m_description = "stand-in questions";
    m_directions = "Answer each question.";
}

void StandInTopic::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        ar.WriteInt32(m_level);
        return;
    }
    // A stored number of 2 or more is refused before the level is read; reading must keep the
    // order of writing, base record, number, level.
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
    m_level = ReadCheckedInt32(ar);
}

void StandInTopic::SettingsToDialog()
{
    ++m_settingsToDialog;
    if (StandInOptions* d = Options()) {
        d->m_level = m_level;
        d->m_multipleChoice = m_multipleChoice;
        d->m_exact = m_exact;
        d->m_wording = m_wording;
    }
}

void StandInTopic::DialogToSettings()
{
    ++m_dialogToSettings;
    if (StandInOptions* d = Options()) {
        m_level = d->m_level;
        m_multipleChoice = d->m_multipleChoice;
        m_exact = d->m_exact;
        m_wording = d->m_wording;
    }
}

StandInOptions* StandInTopic::AttachOptionDialog()
{
    auto* dialog = new StandInOptions(MainWindowForDialogs());
    SetOptionDialog(dialog);
    return dialog;
}

StandInOptions* StandInTopic::Options() const
{
    // The cast gives null both for no dialog and for a dialog of another type, and the callers
    // test for that.
    return dynamic_cast<StandInOptions*>(GetOptionDialog());
}

MQuestion* StandInTopic::CreateQuestion()
{
    ++m_created;
    int32_t value = 0;
    // An empty table leaves value at 0 and avoids a remainder by zero.
    if (!m_table.isEmpty()) {
        // m_next counts on and wraps through the remainder: with 12 entries the 13th call has
        // m_next 12 and takes entry 0 again. A random draw leaves m_next alone.
        const int at = m_random ? std::rand() % m_table.size() : m_next++ % m_table.size();
        value = m_table.at(at);
    }
    const StandInOptions* d = Options();
    int32_t level = m_level;
    int32_t format = m_newFormat;
    QString wording = "Question";
    if (d) {
        level = d->m_level;
        format = d->m_multipleChoice ? 8 : 9;
        if (d->m_multipleChoice)
            SetSpacePerQuestion(400);
        if (d->m_wording == 1)
            wording = "Problem";
        m_directions = d->m_multipleChoice ? "Choose the best answer."
                                           : (d->m_exact ? "Give each answer exactly." : "Answer each question.");
        m_description = CString(QString("stand-in questions at level %1").arg(level));
    }
    auto* q = new MExpQuestion;
    // Other numbers, such as the default 10, leave the question's format as it was constructed.
    if (format == 8 || format == 9)
        q->SetFormat(format);
    q->SetShownChoices(MPreferences::Current()->m_numChoices);
    q->SetAnswersShown(AreAnswersShown());
    // Read after the dialog branch, so a multiple choice question already gets the 400 stored
    // there.
    q->SetSpaceAfter(GetSpacePerQuestion());
    q->SetSignature(value, level, 0, 0, 0, 0, 0);
    if (value < 0)
        q->SetQuestion(MMathList(MMathObject(MExpression(NodeIllegal, nullptr, nullptr))));
    else
        q->SetQuestion(MMathList(MMathObject(CString(QString("%1 %2").arg(wording).arg(value)))));
    // The five choices differ from one another: value 3 gives 30 to 34, and 30 is the one passed
    // with true.
    for (int k = 0; k < 5; ++k)
        q->SetChoiceUnchecked(k, MMathList(MMathObject(MExpression(value * 10 + k))), k == 0);
    q->ScrambleChoices(1);
    // The hook sees a count that includes this question, but runs before the caller receives it.
    if (m_createHook)
        m_createHook(m_created);
    return q;
}

StandInTopic* StandInTopic::WithQuestions(int count, const CString& directions, int32_t space)
{
    auto* set = new StandInTopic;
    set->SetDefaultDirections(directions);
    if (space >= 0)
        set->SetSpacePerQuestion(space);
    QVector<int32_t> table;
    for (int i = 1; i <= count; ++i)
        table << i;
    // SetTable also restarts the table, so a count of 3 gives questions 1, 2 and 3; a count of 0
    // gives a set without questions.
    set->SetTable(table);
    for (int i = 0; i < count; ++i)
        set->AddQuestion(set->CreateQuestion());
    return set;
}

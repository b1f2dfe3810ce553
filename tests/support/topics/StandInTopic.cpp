// StandInTopic: a topic whose questions come from a table of signatures, for tests of question sets.
#include "StandInTopic.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLoadingFutureVersionException.h"
#include "MMathList.h"
#include "MPreferences.h"

#include <cstdlib>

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
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
    m_level = ReadCheckedInt32(ar);
}

MQuestion* StandInTopic::CreateQuestion()
{
    ++m_created;
    int32_t value = 0;
    if (!m_table.isEmpty()) {
        const int at = m_random ? std::rand() % m_table.size() : m_next++ % m_table.size();
        value = m_table.at(at);
    }
    auto* q = new MExpQuestion;
    if (m_newFormat == 8 || m_newFormat == 9)
        q->SetFormat(m_newFormat);
    q->SetShownChoices(MPreferences::Current()->m_numChoices);
    q->SetAnswersShown(AreAnswersShown());
    q->SetSpaceAfter(GetSpacePerQuestion());
    q->SetSignature(value, m_level, 0, 0, 0, 0, 0);
    if (value < 0)
        q->SetQuestion(MMathList(MMathObject(MExpression(NodeIllegal, nullptr, nullptr))));
    else
        q->SetQuestion(MMathList(MMathObject(CString(QString("Question %1").arg(value)))));
    for (int k = 0; k < 5; ++k)
        q->SetChoiceUnchecked(k, MMathList(MMathObject(MExpression(value * 10 + k))), k == 0);
    q->ScrambleChoices(1);
    return q;
}

// MTopicGenerator: the record, its copies and the shared steps of a question.
#include "MTopicGenerator.h"

#include "MTopicOptions.h"

#include "CArchive.h"
#include "MExpQuestion.h"
#include "MPreferences.h"

MTopicGenerator::MTopicGenerator(const MTopicFieldTable& table)
    : m_settings(table)
{
}

void MTopicGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        m_settings.Store(ar);
        return;
    }
    m_settings.Load(ar);
    SettingsToDialog();
}

void MTopicGenerator::SetQuestionFormat(int32_t format)
{
    if (format != 8 && format != 9)
        return;
    MGenerator::SetQuestionFormat(format);
    m_settings.SetInt(0, format == 8 ? 1 : 0);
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
    if (MTopicOptions* dialog = TopicOptions())
        return dialog->m_settings;
    return m_settings;
}

void MTopicGenerator::AttachTopicOptions(MTopicOptions* dialog)
{
    SetOptionDialog(dialog);
}

void MTopicGenerator::ApplyQuestionFrame(MExpQuestion* question, const int32_t signature[7]) const
{
    question->SetFormat(Options().Int(0) ? 8 : 9);
    question->SetShownChoices(MPreferences::Current()->m_numChoices);
    question->SetAnswersShown(AreAnswersShown());
    question->SetSignature(signature[0], signature[1], signature[2], signature[3], signature[4], signature[5],
                           signature[6]);
}

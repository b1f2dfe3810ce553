// MTopicGenerator: the question-set frame every topic shares: its option record, the archive record,
// the copies to and from its dialog, the format change and the closing steps of a question.
#pragma once

#include "MDeferredChoicesGenerator.h"
#include "MTopicRecord.h"

#include <cstdint>

class MExpQuestion;
class MMathList;
class MTopicOptions;

// Field 0 of every table is the question type (0 free response, 1 multiple choice). The set's record
// is what is stored and cloned; the question routine reads the dialog's copy (Options()).
class MTopicGenerator : public MDeferredChoicesGenerator
{
public:
    explicit MTopicGenerator(const MTopicFieldTable& table);

    // The set's common record, then the topic's record; loading ends with SettingsToDialog.
    void Serialize(CArchive& ar) override;
    // 8 or 9 only: every question takes it and the question type follows.
    void SetQuestionFormat(int32_t format) override;
    void SettingsToDialog() override;
    void DialogToSettings() override;

    MTopicOptions* TopicOptions() const;
    // The options in force: the dialog's copy, or the set's own record when it has no dialog.
    const MTopicRecord& Options() const;

    MTopicRecord m_settings;

protected:
    // Keeps the dialog (made with the main window as parent) and points it back at this set.
    void AttachTopicOptions(MTopicOptions* dialog);
    // The closing steps every question shares: format, shown choices, answers flag and signature.
    void ApplyQuestionFrame(MExpQuestion* question, const int32_t signature[7]) const;
};

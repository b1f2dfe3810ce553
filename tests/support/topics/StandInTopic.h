// StandInTopic: a topic whose questions come from a table of signatures, for tests of question sets.
#pragma once

#include "CRuntimeClass.h"
#include "MDeferredChoicesGenerator.h"

#include <QtCore/QVector>

#include <cstdint>
#include <functional>

class StandInOptions;

// Each question's first signature value is the next table entry (in turn, or drawn at random), so the
// table's distinct entries are all the distinct questions the topic can make. A negative entry makes
// an invalid question. The option record is one level number, archived after the set's record.
// Without a dialog the options are the set's; with one (AttachOptionDialog) the questions follow the
// dialog's options as a real topic's do: multiple choice stores 400 as the set's spacing, and the
// directions and description are rewritten with every question.
class StandInTopic : public MDeferredChoicesGenerator
{
    DECLARE_SERIAL(StandInTopic)

public:
    StandInTopic();

    void Serialize(CArchive& ar) override;
    MQuestion* CreateQuestion() override;
    // A set with questions 1..count from its table; space below 0 keeps the set's default spacing.
    static StandInTopic* WithQuestions(int count, const CString& directions, int32_t space = -1);
    void SettingsToDialog() override;
    void DialogToSettings() override;
    // What SetDistinctBound gave, -1 until then.
    int DistinctQuestionBound() const override { return m_bound; }

    // Makes the set's option dialog (parented to the main window, if any) and attaches it.
    StandInOptions* AttachOptionDialog();
    StandInOptions* Options() const;
    // Told after every question made, with the number made so far.
    void SetCreateHook(std::function<void(int created)> hook) { m_createHook = std::move(hook); }

    void SetTable(const QVector<int32_t>& table) { m_table = table; m_next = 0; }
    void SetDrawAtRandom(bool random) { m_random = random; }
    // The count of distinct questions the set claims to know its options allow.
    void SetDistinctBound(int bound) { m_bound = bound; }
    // The format every new question gets (10, the default, leaves it unset).
    void SetNewFormat(int32_t format) { m_newFormat = format; }

    int Created() const { return m_created; }
    int SettingsToDialogCalls() const { return m_settingsToDialog; }
    int DialogToSettingsCalls() const { return m_dialogToSettings; }

    int32_t m_level = 1;
    // Kept in the set only while it runs (not archived).
    int32_t m_multipleChoice = 0;
    int32_t m_exact = 0;
    int32_t m_wording = 0;

private:
    QVector<int32_t> m_table;
    int m_next = 0;
    bool m_random = false;
    int m_bound = -1;
    int32_t m_newFormat = 10;
    int m_created = 0;
    int m_settingsToDialog = 0;
    int m_dialogToSettings = 0;
    std::function<void(int)> m_createHook;
};

// StandInTopic: a topic whose questions come from a table of signatures, for tests of question sets.
#pragma once

#include "CRuntimeClass.h"
#include "MDeferredChoicesGenerator.h"

#include <QtCore/QVector>

#include <cstdint>

// Each question's first signature value is the next table entry (in turn, or drawn at random), so the
// table's distinct entries are all the distinct questions the topic can make. A negative entry makes
// an invalid question. The option record is one level number, archived after the set's record.
class StandInTopic : public MDeferredChoicesGenerator
{
    DECLARE_SERIAL(StandInTopic)

public:
    StandInTopic();

    void Serialize(CArchive& ar) override;
    MQuestion* CreateQuestion() override;
    void SettingsToDialog() override { ++m_settingsToDialog; }
    void DialogToSettings() override { ++m_dialogToSettings; }

    void SetTable(const QVector<int32_t>& table) { m_table = table; m_next = 0; }
    void SetDrawAtRandom(bool random) { m_random = random; }
    // The format every new question gets (10, the default, leaves it unset).
    void SetNewFormat(int32_t format) { m_newFormat = format; }

    int Created() const { return m_created; }
    int SettingsToDialogCalls() const { return m_settingsToDialog; }
    int DialogToSettingsCalls() const { return m_dialogToSettings; }

    int32_t m_level = 1;

private:
    QVector<int32_t> m_table;
    int m_next = 0;
    bool m_random = false;
    int32_t m_newFormat = 10;
    int m_created = 0;
    int m_settingsToDialog = 0;
    int m_dialogToSettings = 0;
};

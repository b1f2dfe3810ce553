// MTopicRecord: defaults, the archive record and the repair of values read from a file.
#include "MTopicRecord.h"

#include "MTopicFieldTable.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"

#include <algorithm>

MTopicRecord::MTopicRecord(const MTopicFieldTable& table)
    : m_table(&table)
    , m_ints(table.fields.size(), 0)
    , m_texts(table.fields.size())
{
    SetDefaults();
}

MTopicRecord& MTopicRecord::operator=(const MTopicRecord& other)
{
    if (this != &other) {
        m_table = other.m_table;
        m_ints = other.m_ints;
        m_texts = other.m_texts;
    }
    return *this;
}

void MTopicRecord::SetDefaults()
{
    for (size_t i = 0; i < m_table->fields.size(); ++i) {
        const MTopicField& field = m_table->fields[i];
        m_ints[i] = field.defaultValue;
        m_texts[i] = field.defaultText;
    }
}

void MTopicRecord::Store(CArchive& ar) const
{
    ar.WriteInt32(m_table->recordVersion);
    for (int i : m_table->recordOrder) {
        if (m_table->fields[size_t(i)].kind == MTopicField::Text)
            ar.WriteString(m_texts[size_t(i)]);
        else
            ar.WriteInt32(m_ints[size_t(i)]);
    }
}

void MTopicRecord::Load(CArchive& ar)
{
    const int32_t version = ReadCheckedInt32(ar);
    if (version > m_table->recordVersion)
        ThrowFutureVersionException();
    std::vector<bool> read(m_table->fields.size(), false);
    for (int i : m_table->recordOrder) {
        const MTopicField& field = m_table->fields[size_t(i)];
        if (field.sinceVersion > version)
            continue;
        if (field.kind == MTopicField::Text)
            m_texts[size_t(i)] = ReadCheckedString(ar);
        else
            m_ints[size_t(i)] = ReadCheckedInt32(ar);
        read[size_t(i)] = true;
    }
    for (size_t i = 0; i < m_table->fields.size(); ++i) {
        const MTopicField& field = m_table->fields[i];
        if (read[i] || std::find(m_table->recordOrder.begin(), m_table->recordOrder.end(), int(i)) ==
                           m_table->recordOrder.end())
            continue;
        if (field.migrateFrom >= 0) {
            m_ints[i] = m_ints[size_t(field.migrateFrom)];
            m_texts[i] = m_texts[size_t(field.migrateFrom)];
        } else {
            m_ints[i] = field.defaultValue;
            m_texts[i] = field.defaultText;
        }
    }
    Repair();
}

int MTopicRecord::Repair()
{
    int repaired = 0;
    for (size_t i = 0; i < m_table->fields.size(); ++i) {
        const MTopicField& field = m_table->fields[i];
        if (field.kind == MTopicField::Text && !field.items.empty()) {
            if (std::find(field.items.begin(), field.items.end(), m_texts[i]) != field.items.end())
                continue;
            MLogFile::Current()->log(2, "%s: the stored %s \"%s\" is not offered; using \"%s\"", m_table->topic,
                                     field.name, m_texts[i].GetString(), field.defaultText.GetString());
            m_texts[i] = field.defaultText;
            ++repaired;
        } else if (field.kind == MTopicField::Radio) {
            if (m_ints[i] >= 0 && m_ints[i] < field.radioCount)
                continue;
            MLogFile::Current()->log(2, "%s: the stored %s %i is out of range; using %i", m_table->topic,
                                     field.name, int(m_ints[i]), int(field.defaultValue));
            m_ints[i] = field.defaultValue;
            ++repaired;
        }
    }
    return repaired;
}

bool MTopicRecord::operator==(const MTopicRecord& other) const
{
    return m_table == other.m_table && m_ints == other.m_ints && m_texts == other.m_texts;
}

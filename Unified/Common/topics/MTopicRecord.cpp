// MTopicRecord: defaults, the archive record with its version rules, and the repair of values read
// from a file.
#include "MTopicRecord.h"

#include "MTopicFieldTable.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"

#include <algorithm>

namespace {

// Keeps a topic's option values in two parallel vectors, integers and texts, each with a slot for
// every field of the table, so a field index works in both. Store writes the version and then the
// fields in record order, passing integers through StoredCode. Load reverses that with HeldValue
// and MappedValue, fills in what an older version lacks, and ends with Repair and then Mend. The
// table is held by pointer and not owned, so it must outlive the records that use it.
int32_t StoredCode(const MTopicField& field, int32_t value)
{
    if (field.storedCodes.empty())
        return value;
    for (const auto& pair : field.storedCodes) {
        if (pair.first == value)
            return pair.second;
    }
    // A value without a pair is written as the last pair's code, so the order of the pairs
    // matters. With pairs (0, 5) and (1, 7), value 1 is stored as 7, and so is an unlisted 4.
    return field.storedCodes.back().second;
}

int32_t HeldValue(const MTopicField& field, int32_t code)
{
    if (field.storedCodes.empty())
        return code;
    for (const auto& pair : field.storedCodes) {
        if (pair.second == code)
            return pair.first;
    }
    // An unknown code falls back to the last pair's value. With pairs (0, 5) and (1, 7), code 9 is
    // held as 1.
    return field.storedCodes.back().first;
}

// Whether a field kept under stored codes names this one.
bool NamesStoredCode(const MTopicField& field, int32_t code)
{
    for (const auto& pair : field.storedCodes) {
        if (pair.second == code)
            return true;
    }
    // A field without pairs stores its value as it is, so each code counts as named and Load logs
    // nothing for it.
    return field.storedCodes.empty();
}

int32_t MappedValue(const MTopicField& field, int32_t storedVersion, int32_t value)
{
    for (const MTopicValueMap& map : field.valueMaps) {
        // Both the version and the value must match exactly, so a map for version 1 leaves records
        // of version 2 alone. The first match wins.
        if (map.version == storedVersion && map.from == value)
            return map.to;
    }
    return value;
}

} // namespace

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

int32_t MTopicRecord::LeadingNumber(int field) const
{
    const char* text = Text(field).GetString();
    int32_t n = 0;
    for (int i = 0; text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        // Stopping here keeps the next multiplication within int32_t, however long the digits run:
        // "12345678" stops at 1234567 and gives 1000000.
        if (n > 1000000)
            return 1000000;
    }
    return n;
}

void MTopicRecord::SetDefaults()
{
    for (size_t i = 0; i < m_table->fields.size(); ++i) {
        const MTopicField& field = m_table->fields[i];
        // Both slots are set whatever the field's kind, because operator== compares the unused
        // ones too.
        m_ints[i] = field.defaultValue;
        m_texts[i] = field.defaultText;
    }
}

void MTopicRecord::Store(CArchive& ar) const
{
    // The version goes first because Load needs it to decide which fields follow.
    ar.WriteInt32(m_table->recordVersion);
    for (int i : m_table->recordOrder) {
        const MTopicField& field = m_table->fields[size_t(i)];
        if (field.kind == MTopicField::Text)
            ar.WriteString(m_texts[size_t(i)]);
        else
            ar.WriteInt32(StoredCode(field, m_ints[size_t(i)]));
    }
}

void MTopicRecord::Load(CArchive& ar)
{
    const int32_t version = ReadCheckedInt32(ar);
    // This is checked before any field is read, so a record that is too new leaves the held values
    // unchanged.
    if (version > m_table->recordVersion)
        ThrowFutureVersionException();
    // Such a table reads no fields from a record below version 1. The values already held stay and
    // are only repaired and mended.
    if (version < 1 && m_table->belowOne == MTopicFieldTable::BelowOneReadsNothing) {
        Repair();
        Mend();
        return;
    }
    // Older records hold no layout below version 1.
    const int32_t layout = std::max(version, int32_t(1));
    const std::vector<int>& order = m_table->LoadOrder();
    std::vector<bool> read(m_table->fields.size(), false);
    for (int i : order) {
        const MTopicField& field = m_table->fields[size_t(i)];
        // A field newer than the record has nothing in the archive. Reading it would take the next
        // field's data and shift the rest.
        if (field.sinceVersion > layout)
            continue;
        if (field.kind == MTopicField::Text)
            m_texts[size_t(i)] = ReadCheckedString(ar);
        else {
            const int32_t code = ReadCheckedInt32(ar);
            // The code becomes a held value first, so the value maps are written in held values,
            // not stored codes. They are matched against the version as read, so a map can still
            // name version 0 although the layout is raised to 1.
            m_ints[size_t(i)] = MappedValue(field, version, HeldValue(field, code));
            if (!NamesStoredCode(field, code))
                MLogFile::Current()->log(2, "%s: the stored %s code %i is unknown; reading it as %i", m_table->topic,
                                         field.name, int(code), int(m_ints[size_t(i)]));
        }
        read[size_t(i)] = true;
    }
    // Missing fields wait for a second pass so that the fields they migrate from have been read.
    // If the source is missing too, it must come earlier in the load order to be filled first.
    for (int i : order) {
        const MTopicField& field = m_table->fields[size_t(i)];
        if (read[size_t(i)])
            continue;
        if (field.migrateFrom >= 0) {
            m_ints[size_t(i)] = m_ints[size_t(field.migrateFrom)];
            m_texts[size_t(i)] = m_texts[size_t(field.migrateFrom)];
        } else {
            // A migration value of 0 still counts as given; the default applies only when none is
            // set.
            m_ints[size_t(i)] = field.migrateValue.value_or(field.defaultValue);
            m_texts[size_t(i)] = field.defaultText;
        }
    }
    // Repair runs first so the mend hook starts from values the controls offer. Nothing repairs
    // after the hook, so it must itself leave valid values.
    Repair();
    Mend();
}

int MTopicRecord::Repair()
{
    int repaired = 0;
    for (size_t i = 0; i < m_table->fields.size(); ++i) {
        const MTopicField& field = m_table->fields[i];
        // A text field without a list of items accepts any text and is left alone.
        if (field.kind == MTopicField::Text && !field.items.empty()) {
            if (std::find(field.items.begin(), field.items.end(), m_texts[i]) != field.items.end())
                continue;
            const CString repair = field.repairText.value_or(field.defaultText);
            MLogFile::Current()->log(2, "%s: the stored %s \"%s\" is not offered; using \"%s\"", m_table->topic,
                                     field.name, m_texts[i].GetString(), repair.GetString());
            m_texts[i] = repair;
            ++repaired;
        } else if (field.kind == MTopicField::Radio) {
            // Radio values count from 0, so with a radioCount of 3 the values 0 to 2 stay and 3 is
            // repaired.
            if (m_ints[i] >= 0 && m_ints[i] < field.radioCount)
                continue;
            const int32_t repair = field.repairValue.value_or(field.defaultValue);
            MLogFile::Current()->log(2, "%s: the stored %s %i is out of range; using %i", m_table->topic,
                                     field.name, int(m_ints[i]), int(repair));
            m_ints[i] = repair;
            ++repaired;
        } else if (field.kind == MTopicField::Flag) {
            if (m_ints[i] == 0 || m_ints[i] == 1)
                continue;
            // The check box shows any other value ticked, and stores it as 1.
            MLogFile::Current()->log(2, "%s: the stored %s %i is no check box state; using 1", m_table->topic,
                                     field.name, int(m_ints[i]));
            m_ints[i] = 1;
            ++repaired;
        }
    }
    return repaired;
}

int MTopicRecord::Mend()
{
    if (!m_table->mend)
        return 0;
    // The hook changes the record in place, so this copy is what shows which fields it touched.
    const MTopicRecord before = *this;
    m_table->mend(*this);
    int mended = 0;
    for (size_t i = 0; i < m_table->fields.size(); ++i) {
        const MTopicField& field = m_table->fields[i];
        if (field.kind == MTopicField::Text) {
            if (m_texts[i] == before.m_texts[i])
                continue;
            MLogFile::Current()->log(2, "%s: the stored options are no combination the dialog leaves; %s \"%s\" "
                                     "becomes \"%s\"", m_table->topic, field.name, before.m_texts[i].GetString(),
                                     m_texts[i].GetString());
        } else {
            if (m_ints[i] == before.m_ints[i])
                continue;
            MLogFile::Current()->log(2, "%s: the stored options are no combination the dialog leaves; %s %i "
                                     "becomes %i", m_table->topic, field.name, int(before.m_ints[i]),
                                     int(m_ints[i]));
        }
        ++mended;
    }
    return mended;
}

bool MTopicRecord::operator==(const MTopicRecord& other) const
{
    // Records of different tables are unequal even when their values agree, since the table is
    // compared by address.
    return m_table == other.m_table && m_ints == other.m_ints && m_texts == other.m_texts;
}

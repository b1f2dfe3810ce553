// MTopicRecord: the values of a topic's option fields, held by its question set and by its dialog.
#pragma once

#include "CString.h"

#include <cstdint>
#include <vector>

class CArchive;
struct MTopicFieldTable;

// Field for field as the table lists them; copying a record copies every value. Reading a record
// follows the table's rules for older versions, then repairs the values no control offers and mends
// the combinations no dialog leaves, logging each change, so the dialog always shows a choice and the
// draws see sane numbers.
class MTopicRecord
{
public:
    explicit MTopicRecord(const MTopicFieldTable& table);
    MTopicRecord(const MTopicRecord& other) = default;
    MTopicRecord& operator=(const MTopicRecord& other);

    const MTopicFieldTable& Table() const { return *m_table; }
    int32_t Int(int field) const { return m_ints.at(size_t(field)); }
    int32_t& IntRef(int field) { return m_ints.at(size_t(field)); }
    void SetInt(int field, int32_t value) { m_ints.at(size_t(field)) = value; }
    const CString& Text(int field) const { return m_texts.at(size_t(field)); }
    CString& TextRef(int field) { return m_texts.at(size_t(field)); }
    void SetText(int field, const CString& text) { m_texts.at(size_t(field)) = text; }
    // A size read off a combo text: its leading decimal digits ("10" 10, "<= 3" 0), 0 when there are
    // none, at most 1000000.
    int32_t LeadingNumber(int field) const;

    void SetDefaults();
    // The record version, then the fields in record order (held values turned into stored codes).
    void Store(CArchive& ar) const;
    // Throws the future-version error for a version above the table's. Reads the fields the version
    // has in load order; fields it lacks take their migrated values; then Repair and Mend.
    void Load(CArchive& ar);
    // Puts each value a control cannot show back to its repair value (a check box's other than 0 and 1 to
    // 1, as the box shows it); returns how many were repaired.
    int Repair();
    // Runs the table's mend hook; returns how many fields it changed.
    int Mend();

    bool operator==(const MTopicRecord& other) const;
    bool operator!=(const MTopicRecord& other) const { return !(*this == other); }

private:
    const MTopicFieldTable* m_table;
    std::vector<int32_t> m_ints;   // one per field; unused for text fields
    std::vector<CString> m_texts;  // one per field; unused for integer fields
};

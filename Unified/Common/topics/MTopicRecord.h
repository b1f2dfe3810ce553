// MTopicRecord: the values of a topic's option fields, held by its question set and by its dialog.
#pragma once

#include "CString.h"

#include <cstdint>
#include <vector>

class CArchive;
struct MTopicFieldTable;

// Field for field as the table lists them; copying a record copies every value. Reading a record
// repairs the values no control offers (an unknown combo text, a radio index out of range) to the
// default and logs each repair, so the dialog always shows a choice and the draws see sane numbers.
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

    void SetDefaults();
    // The record version, then the fields in record order.
    void Store(CArchive& ar) const;
    // Throws the future-version error for a version above the table's; fields a version lacks take
    // their migrated values.
    void Load(CArchive& ar);
    // Puts each value a control cannot show back to its default; returns how many were repaired.
    int Repair();

    bool operator==(const MTopicRecord& other) const;

private:
    const MTopicFieldTable* m_table;
    std::vector<int32_t> m_ints;   // one per field; unused for text fields
    std::vector<CString> m_texts;  // one per field; unused for integer fields
};

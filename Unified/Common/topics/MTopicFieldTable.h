// MTopicFieldTable: what a topic's option fields are: kinds, defaults, controls, record and exchange
// orders, and the rules by which older or damaged records are read.
#pragma once

#include "CString.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class MTopicRecord;

// A value read from a record of one version that means another value now (a radio group that gained
// a button in the middle, say).
struct MTopicValueMap
{
    int32_t version;  // the stored version it applies to, exactly
    int32_t from;
    int32_t to;
};

// One option field. Integer kinds are a check box flag, a radio group index or a line-edit number;
// a text field is the chosen item of a combo box.
struct MTopicField
{
    enum Kind { Flag, Radio, Number, Text };

    Kind kind;
    const char* name;       // the field's own name, for the log
    const char* control;    // object name of its control (the first button of a radio group); null: none
    int32_t defaultValue;
    CString defaultText;
    int32_t radioCount;     // buttons of a radio group
    std::vector<CString> items;  // a combo box's items, in order
    int32_t sinceVersion;   // the record version that added the field
    int32_t migrateFrom;    // a field whose value an older record gives it, -1: migrateValue or its default

    // The value a record older than sinceVersion gives it when migrateFrom is -1 (else the default).
    std::optional<int32_t> migrateValue = std::nullopt;
    // Applied to the value as read, for the versions they name.
    std::vector<MTopicValueMap> valueMaps = {};
    // {held, stored} pairs when the record holds a code other than the value: a held value that no pair
    // names is stored as the last pair's code, and an unknown code is read as the last pair's value.
    std::vector<std::pair<int32_t, int32_t>> storedCodes = {};
    // What Repair puts in place of a value no control offers; the default when unset.
    std::optional<int32_t> repairValue = std::nullopt;
    std::optional<CString> repairText = std::nullopt;
};

// The table of one topic; fields are numbered in memory order, which the topic's own code uses.
// The record, load and exchange orders name those numbers; an empty record or exchange order is memory
// order, an empty load order the record order.
struct MTopicFieldTable
{
    // How a record whose version is below 1 is read.
    enum OldestRecords { BelowOneReadsAsOne, BelowOneReadsNothing };
    // Every table's first field: 0 free response, 1 multiple choice.
    static constexpr int QuestionTypeField = 0;

    const char* topic;                  // the generator's class name, for the log and translations
    int32_t recordVersion;              // the newest record version written
    std::vector<MTopicField> fields;
    std::vector<int> recordOrder = {};    // the order fields are stored in (a field may appear twice)
    std::vector<int> exchangeOrder = {};  // the order the dialog exchanges them in
    std::vector<int> loadOrder = {};      // the order they are read in, when it differs from the record's
    OldestRecords belowOne = BelowOneReadsAsOne;
    // Mends option combinations no dialog leaves (no kind checked, say) after a load; the record logs
    // every field it changed.
    std::function<void(MTopicRecord& record)> mend = nullptr;

    int Add(const MTopicField& field)
    {
        fields.push_back(field);
        return int(fields.size()) - 1;
    }
    // The number of the field of that name; -1 when the table has none.
    int Find(const char* name) const;
    // The orders in force.
    std::vector<int> RecordOrder() const { return recordOrder.empty() ? MemoryOrder() : recordOrder; }
    std::vector<int> ExchangeOrder() const { return exchangeOrder.empty() ? MemoryOrder() : exchangeOrder; }
    std::vector<int> LoadOrder() const { return loadOrder.empty() ? RecordOrder() : loadOrder; }
    // Every field in memory order.
    std::vector<int> MemoryOrder() const;
    // Memory order with the field taken out and put back before the field `before`, or last (-1): where
    // the record keeps a field a later version added within the form.
    std::vector<int> MemoryOrderMoving(int field, int before = -1) const;
};

// Builders of table entries.
MTopicField TopicFlag(const char* name, const char* control, int32_t defaultValue);
MTopicField TopicRadio(const char* name, const char* firstButton, int32_t count, int32_t defaultValue);
MTopicField TopicCombo(const char* name, const char* control, const CString& defaultText,
                       const std::vector<CString>& items);
// A value kept in the record that no control shows.
MTopicField TopicHidden(const char* name, int32_t defaultValue);

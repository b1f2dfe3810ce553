// MTopicFieldTable: what a topic's option fields are: kinds, defaults, controls, record and exchange orders.
#pragma once

#include "CString.h"

#include <cstdint>
#include <vector>

// One option field. Integer kinds are a check box flag, a radio group index or a line-edit number;
// a text field is the chosen item of a combo box.
struct MTopicField
{
    enum Kind { Flag, Radio, Number, Text };

    Kind kind;
    const char* name;       // the field's own name, for the log
    const char* control;    // object name of its control (the first button of a radio group)
    int32_t defaultValue;
    CString defaultText;
    int32_t radioCount;     // buttons of a radio group
    std::vector<CString> items;  // a combo box's items, in order
    int32_t sinceVersion;   // the record version that added the field
    int32_t migrateFrom;    // a field whose value an older record gives it, -1: its default
};

// The table of one topic; fields are numbered in memory order, which the topic's own code uses.
// The record and exchange orders name those numbers.
struct MTopicFieldTable
{
    const char* topic;                  // the generator's class name, for the log
    int32_t recordVersion;              // the newest record version written
    std::vector<MTopicField> fields;
    std::vector<int> recordOrder;
    std::vector<int> exchangeOrder;

    int Add(const MTopicField& field)
    {
        fields.push_back(field);
        return int(fields.size()) - 1;
    }
};

// Builders of table entries.
MTopicField TopicFlag(const char* name, const char* control, int32_t defaultValue);
MTopicField TopicRadio(const char* name, const char* firstButton, int32_t count, int32_t defaultValue);
MTopicField TopicCombo(const char* name, const char* control, const CString& defaultText,
                       const std::vector<CString>& items);

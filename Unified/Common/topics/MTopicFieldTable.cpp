// MTopicFieldTable: field lookup, the orders and builders of table entries.
#include "MTopicFieldTable.h"

#include <algorithm>
#include <cstring>
#include <numeric>

// Looks fields up by name, works out the default and rearranged field orders, and fills in table
// entries. An order is a list of indexes into fields, so adding a field in the middle renumbers
// those after it. The builders leave sinceVersion at 1 and migrateFrom at -1, for the table's
// author to change where needed.
int MTopicFieldTable::Find(const char* name) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (std::strcmp(fields[i].name, name) == 0)
            return int(i);
    }
    return -1;
}

std::vector<int> MTopicFieldTable::MemoryOrder() const
{
    std::vector<int> order(fields.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

std::vector<int> MTopicFieldTable::MemoryOrderMoving(int field, int before) const
{
    std::vector<int> order = MemoryOrder();
    // The field must be in the table, as erase needs an element to remove. With five fields,
    // moving 4 before 1 gives 0, 4, 1, 2, 3.
    order.erase(std::find(order.begin(), order.end(), field));
    order.insert(before < 0 ? order.end() : std::find(order.begin(), order.end(), before), field);
    return order;
}

MTopicField TopicFlag(const char* name, const char* control, int32_t defaultValue)
{
    return MTopicField{MTopicField::Flag, name, control, defaultValue, CString(), 0, {}, 1, -1};
}

MTopicField TopicRadio(const char* name, const char* firstButton, int32_t count, int32_t defaultValue)
{
    return MTopicField{MTopicField::Radio, name, firstButton, defaultValue, CString(), count, {}, 1, -1};
}

MTopicField TopicCombo(const char* name, const char* control, const CString& defaultText,
                       const std::vector<CString>& items)
{
    return MTopicField{MTopicField::Text, name, control, 0, defaultText, 0, items, 1, -1};
}

MTopicField TopicHidden(const char* name, int32_t defaultValue)
{
    return MTopicField{MTopicField::Number, name, nullptr, defaultValue, CString(), 0, {}, 1, -1};
}

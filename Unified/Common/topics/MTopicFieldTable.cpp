// MTopicFieldTable: builders of table entries.
#include "MTopicFieldTable.h"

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

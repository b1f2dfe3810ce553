// MTopicIndexEntry: one topic filed under a heading of the topic index.
#include "MTopicIndexEntry.h"

MTopicIndexEntry::MTopicIndexEntry(const QString& title, const CString& className)
    : m_title(title)
    , m_className(className)
{
}

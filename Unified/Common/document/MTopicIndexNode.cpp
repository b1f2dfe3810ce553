// MTopicIndexNode: one top-level row of the topic index, a single topic or a heading with its entries.
#include "MTopicIndexNode.h"

#include "MTopicIndexEntry.h"
#include "TopicTitleLess.h"

MTopicIndexNode::MTopicIndexNode(const QString& title, const CString& className)
    : m_title(title)
    , m_className(className)
{
}

MTopicIndexNode::~MTopicIndexNode()
{
    qDeleteAll(m_entries);
}

void MTopicIndexNode::AddEntry(const QString& title, const CString& className)
{
    m_entries.append(new MTopicIndexEntry(title, className));
}

void MTopicIndexNode::SortEntries()
{
    SortByTopicTitle(m_entries);
}

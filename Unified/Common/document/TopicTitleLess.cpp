// TopicTitleLess: the order of the topic index, by the locale's collation of the titles.
#include "TopicTitleLess.h"

#include "MTopicIndexEntry.h"
#include "MTopicIndexNode.h"

bool TopicTitleLess(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a, b) < 0;
}

bool TopicTitleLess(const MTopicIndexEntry* a, const MTopicIndexEntry* b)
{
    return TopicTitleLess(a->Title(), b->Title());
}

bool TopicTitleLess(const MTopicIndexNode* a, const MTopicIndexNode* b)
{
    return TopicTitleLess(a->Title(), b->Title());
}

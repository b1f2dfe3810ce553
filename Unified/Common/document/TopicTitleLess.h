// TopicTitleLess: the order of the topic index, by the locale's collation of the titles.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <algorithm>

class MTopicIndexEntry;
class MTopicIndexNode;

// True when a sorts before b in the current locale; equal titles are not less.
bool TopicTitleLess(const QString& a, const QString& b);
bool TopicTitleLess(const MTopicIndexEntry* a, const MTopicIndexEntry* b);
bool TopicTitleLess(const MTopicIndexNode* a, const MTopicIndexNode* b);

// Stable, so records with equal titles keep the order in which they were added; only pointers move.
template <typename Record>
void SortByTopicTitle(QList<Record*>& records)
{
    if (records.size() < 2)
        return;
    std::stable_sort(records.begin(), records.end(),
                     [](const Record* a, const Record* b) { return TopicTitleLess(a, b); });
}

// TopicClassRows: data rows of topic class names, one chapter's share of the catalogue at a time.
#pragma once

#include "TopicClasses.h"
#include "TopicWorksheetRows.h"

#include "CRuntimeClass.h"

#include <QtTest/QtTest>

#include <vector>

// The topics of one chapter (topic_worksheets::ChapterOf) in catalogue order, cut in parts of
// consecutive topics: the part-th of parts, a row "className" each.
inline void AddTopicClassRows(const char* chapter, int part, int parts)
{
    QTest::addColumn<QString>("className");
    std::vector<QString> mine;
    for (CRuntimeClass* record : TopicClassRecords()) {
        const QString name = record->ClassName().ToQString();
        if (qstrcmp(topic_worksheets::ChapterOf(name), chapter) == 0)
            mine.push_back(name);
    }
    const size_t from = mine.size() * size_t(part) / size_t(parts);
    const size_t to = mine.size() * size_t(part + 1) / size_t(parts);
    for (size_t k = from; k < to; ++k)
        QTest::newRow(qPrintable(mine[k])) << mine[k];
}

// The class record of that name among the topics; null when there is none.
inline CRuntimeClass* TopicClassRecord(const QString& className)
{
    for (CRuntimeClass* record : TopicClassRecords()) {
        if (record->ClassName().ToQString() == className)
            return record;
    }
    return nullptr;
}

// TopicClassRows: data rows of topic class names, one chapter's share of the catalogue at a time.
#pragma once

#include "TopicClasses.h"
#include "TopicWorksheetRows.h"

#include "CRuntimeClass.h"
#include "MGenerator.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

#include <memory>
#include <vector>

namespace topic_worksheets {
// Declared again here: TopicWorksheetRows.h comes round to this header through TopicWorksheetChecks.h, and
// a file that includes it first reaches the rows below before its own declarations.
const char* ChapterOf(const QString& className);
} // namespace topic_worksheets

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

// A new set of the topic class of that name; null when there is none.
inline std::unique_ptr<MGenerator> NewTopicSet(const QString& className)
{
    CRuntimeClass* record = TopicClassRecord(className);
    std::unique_ptr<CObject> object(record ? record->CreateObject() : nullptr);
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<MGenerator>(set);
}

// The program the catalogue's sets belong to, with the topic classes registered, installed for a test
// class's lifetime.
inline void EnterTopicProgram(ProgramInfo& info)
{
    info.m_productName = "Fictional Sheets";
    info.m_productNameTr = "Fictional Sheets";
    ProgramInfo::SetCurrent(&info);
    RegisterTopicClasses();
}

inline void LeaveTopicProgram()
{
    ProgramInfo::SetCurrent(nullptr);
}

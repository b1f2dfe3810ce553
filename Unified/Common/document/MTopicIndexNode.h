// MTopicIndexNode: one top-level row of the topic index, a single topic or a heading with its entries.
#pragma once

#include "CString.h"

#include <QtCore/QList>
#include <QtCore/QString>

class MTopicIndexEntry;

// A plain record that owns its entries; a heading has an empty class name and one or more entries.
class MTopicIndexNode
{
public:
    MTopicIndexNode(const QString& title, const CString& className);
    ~MTopicIndexNode();

    MTopicIndexNode(const MTopicIndexNode&) = delete;
    MTopicIndexNode& operator=(const MTopicIndexNode&) = delete;

    const QString& Title() const { return m_title; }
    const CString& ClassName() const { return m_className; }
    const QList<MTopicIndexEntry*>& Entries() const { return m_entries; }

    // Appends at the end; no duplicate test.
    void AddEntry(const QString& title, const CString& className);
    // Stable, ascending by TopicTitleLess.
    void SortEntries();

private:
    QString m_title;
    CString m_className;
    QList<MTopicIndexEntry*> m_entries;
};

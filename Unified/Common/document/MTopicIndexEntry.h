// MTopicIndexEntry: one topic filed under a heading of the topic index.
#pragma once

#include "CString.h"

#include <QtCore/QString>

// A plain record: the topic's display title and the registered name of its question-set class.
class MTopicIndexEntry
{
public:
    MTopicIndexEntry(const QString& title, const CString& className);

    const QString& Title() const { return m_title; }
    const CString& ClassName() const { return m_className; }

private:
    QString m_title;
    CString m_className;
};

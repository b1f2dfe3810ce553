// TopicChecks: archive round trips of question sets and a log the test can read back.
#pragma once

#include "ArchiveBuffers.h"

#include "CObject.h"
#include "MGenerator.h"
#include "MLogFile.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

inline QByteArray StoredSet(MGenerator& set)
{
    return Store([&](CArchive& ar) { set.Serialize(ar); });
}

// Loads the bytes into a new set of type T; throws what the archive throws.
template <class T>
std::unique_ptr<T> LoadedSet(const QByteArray& bytes)
{
    auto set = std::make_unique<T>();
    Load(bytes, [&](CArchive& ar) { set->Serialize(ar); });
    return set;
}

// A log file installed for the test's lifetime.
class ReadableLog
{
public:
    ReadableLog()
        : m_log(CString(m_dir.filePath("topic.log").toUtf8().constData()), 0, 0)
    {
        MLogFile::SetCurrent(&m_log);
    }
    ~ReadableLog() { MLogFile::SetCurrent(nullptr); }
    ReadableLog(const ReadableLog&) = delete;
    ReadableLog& operator=(const ReadableLog&) = delete;

    QString Text() const
    {
        QFile file(m_dir.filePath("topic.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    MLogFile m_log;
};

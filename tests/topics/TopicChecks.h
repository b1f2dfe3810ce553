// TopicChecks: archive round trips of question sets and a log the test can read back.
#pragma once

#include "ArchiveBuffers.h"

#include "CObject.h"
#include "ClassRegistry.h"
#include "MGenerator.h"
#include "MLogFile.h"
#include "MQuestion.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <array>
#include <memory>
#include <set>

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

// A set of type T made through the class registry by its name; null when no T is registered under it.
template <class T>
std::unique_ptr<T> NewSetNamed(const char* className)
{
    CRuntimeClass* record = ClassRegistry::FromName(className);
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* set = dynamic_cast<T*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<T>(set);
}

// The bytes loaded into a new set made by its class name; throws what the archive throws.
template <class T>
std::unique_ptr<T> LoadedSetNamed(const char* className, const QByteArray& bytes)
{
    std::unique_ptr<T> set = NewSetNamed<T>(className);
    if (set)
        Load(bytes, [&](CArchive& ar) { set->Serialize(ar); });
    return set;
}

// How many different questions, by the set's own rule, so many draws of its question routine show.
inline int DistinctSignatures(MGenerator& set, int draws)
{
    std::set<std::array<int32_t, 7>> seen;
    for (int i = 0; i < draws; ++i) {
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        if (q->IsInvalid())
            continue;
        std::array<int32_t, 7> signature;
        for (int k = 0; k < 7; ++k)
            signature[size_t(k)] = q->GetSignature(k);
        seen.insert(signature);
    }
    return int(seen.size());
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

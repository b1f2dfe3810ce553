// CapturedLog: the program's log written to a file of the test's own, to read back what was logged.
#pragma once

#include "MLogFile.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

// Registers itself as MLogFile::Current for its lifetime (every level, no timestamps) and unregisters
// afterwards; header only, since the support library does not link the layers.
class CapturedLog
{
public:
    CapturedLog()
        : m_log(std::make_unique<MLogFile>(CString(m_dir.filePath("captured.log")), 0, 0))
    {
        MLogFile::SetCurrent(m_log.get());
    }
    ~CapturedLog() { MLogFile::SetCurrent(nullptr); }

    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Everything logged so far.
    QString Text() const
    {
        QFile file(m_dir.filePath("captured.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MLogFile> m_log;
};

// MLogFile: the diagnostic log shared by every layer, and the toolkit message handler that feeds it.
#pragma once

#include "CString.h"

#include <QtCore/QMutex>
#include <QtCore/QtGlobal>

#include <cstdint>

// Appends one timestamped, tagged line per entry to a text file that is trimmed to its last lines.
class MLogFile
{
public:
    MLogFile(const CString& fileName, int32_t minimumLevel, int32_t timestamps);

    MLogFile(const MLogFile&) = delete;
    MLogFile& operator=(const MLogFile&) = delete;

    // The application's one log; a silent stand-in that drops every entry while none is registered.
    static MLogFile* Current();
    // The application globals register their log here; null unregisters it.
    static void SetCurrent(MLogFile* log);

    // Levels: 0 debug, 1 information, 2 warning, 3 error.
    bool add(int32_t level, CString text, bool reportErrors);
    // Outside text (file names, user text, replies) goes in as an argument, never as the format.
    bool log(int32_t level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void enforceMaxFileLength(bool reportErrors);
    bool removeFromPrefix(const CString& piece);

    const CString& GetFileName() const { return m_fileName; }
    void SetFileName(const CString& fileName) { m_fileName = fileName; }
    int32_t GetMinimumLevel() const { return m_minimumLevel; }
    int32_t GetMaximumLines() const { return m_maximumLines; }

    // Put between the level tag and every message; callers append "   " for a nested phase
    // and take it off again with removeFromPrefix.
    CString m_linePrefix;

private:
    CString m_fileName;
    int32_t m_minimumLevel;
    int32_t m_maximumLines;
    int32_t m_timestamps;
    int32_t m_depth;
    QMutex m_depthMutex;
};

// Routes the toolkit's debug, info, warning, critical and fatal messages into MLogFile::Current().
void LogMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Installs LogMessageHandler; the previous handler is dropped.
void InstallLogMessageHandler(MLogFile* log);

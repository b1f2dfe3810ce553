// MLogFile: the diagnostic log shared by every layer, and the toolkit message handler that feeds it.
#include "MLogFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <climits>
#include <cstdarg>
#include <cstdlib>

namespace {

// Constant-initialised, so lower layers may ask for the log during static construction.
MLogFile* g_currentLog = nullptr;
// Log chosen by InstallLogMessageHandler; while it is null, LogMessageHandler falls back to
// MLogFile::Current().
MLogFile* g_handlerLog = nullptr;

// Guards the formatting of one toolkit message; taken with a short try so a re-entered
// handler drops its message instead of blocking.
QMutex& HandlerMutex()
{
    // Built on first use, so a message arriving during static construction finds a ready mutex.
    static QMutex mutex;
    return mutex;
}

const char* LevelTag(int32_t level)
{
    switch (level) {
    case 0:
        return "(D) ";
    case 1:
        return "(I) ";
    case 2:
        return "(W) ";
    case 3:
        return "(!) ";
    default:
        // Four blanks, as wide as the other tags, keep the message column aligned for an unlisted
        // level.
        return "    ";
    }
}

} // namespace

// Opens nothing: the file is first touched when add() accepts an entry.
MLogFile::MLogFile(const CString& fileName, int32_t minimumLevel, int32_t timestamps)
    : m_fileName(fileName)
    , m_minimumLevel(minimumLevel)
    , m_maximumLines(10000)
    , m_timestamps(timestamps)
    , m_depth(0)
{
}

MLogFile* MLogFile::Current()
{
    if (g_currentLog)
        return g_currentLog;
    // Levels 0 to 3 all lie below INT32_MAX, so add() returns before it uses the empty file name.
    static MLogFile silent(CString(), INT32_MAX, 0);
    return &silent;
}

// The log stays the caller's: it must outlive its registration or be unregistered with null first.
void MLogFile::SetCurrent(MLogFile* log)
{
    g_currentLog = log;
}

// Opens, appends and closes the file for each entry. An entry below the minimum level counts as
// success; false means that it was dropped or that the folder or file could not be opened.
bool MLogFile::add(int32_t level, CString text, bool reportErrors)
{
    if (level < m_minimumLevel)
        return true;

    {
        QMutexLocker lock(&m_depthMutex);
        // One nested entry (an error about this entry) is allowed; deeper ones are dropped.
        if (m_depth >= 2)
            return false;
        ++m_depth;
    }
    // Pairs the increment above with one decrement on each later return. The return for too deep a
    // nesting must not use it, because it has not incremented.
    auto leave = [this](bool result) {
        QMutexLocker lock(&m_depthMutex);
        --m_depth;
        return result;
    };

    // Line breaks are stripped at both ends, so the entry ends in exactly one newline. Breaks
    // inside the text stay, and enforceMaxFileLength counts them as lines.
    text.TrimRight("\r\n");
    text.TrimLeft("\r\n");
    // Level 2 with the prefix "   " and the text "late" gives "(W)    late"; a timestamp, if
    // wanted, goes in front of the tag.
    CString line = CString(LevelTag(level)) + m_linePrefix + text + "\n";
    if (m_timestamps)
        line = CString(QDateTime::currentDateTime().toString("MM/dd/yy hh:mm:ss  ")) + line;

    QString path = m_fileName.ToQString();
    QString folder = QFileInfo(path).path();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        if (reportErrors)
            Current()->add(3, CString("Failed to create path: ") + CString(folder), false);
        return leave(false);
    }

    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly | QIODevice::Text)) {
        if (reportErrors) {
            CString error;
            error.Format("%s: Error opening file (%s: %s) to record '%s'", "MLogFile::add", m_fileName.GetString(),
                         CString(file.errorString()).GetString(), line.GetString());
            // Passing false keeps a failure to record this error from raising yet another one.
            Current()->add(3, error, false);
        }
        return leave(false);
    }
    file.write(line.GetString(), line.GetLength());
    file.close();

    // Runs after close(), so the count includes the entry just written.
    enforceMaxFileLength(reportErrors);
    return leave(true);
}

bool MLogFile::log(int32_t level, const char* format, ...)
{
    // Tested here as well as in add(), which saves the formatting of an entry that would be
    // dropped.
    if (level < m_minimumLevel)
        return true;
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return add(level, text, true);
}

void MLogFile::enforceMaxFileLength(bool reportErrors)
{
    QFile file(m_fileName.ToQString());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reportErrors) {
            CString error;
            error.Format("%s: Error opening file to count number of lines (%s: %s)", "MLogFile::enforceMaxFileLength",
                         m_fileName.GetString(), CString(file.errorString()).GetString());
            Current()->add(3, error, false);
        }
        return;
    }
    QByteArray contents = file.readAll();
    file.close();

    int lines = contents.count('\n');
    if (lines <= m_maximumLines)
        return;

    // Truncating loses nothing that is needed, since the whole text is already held in contents.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (reportErrors) {
            CString error;
            error.Format("%s: Error opening file to rewrite with fewer lines (%s: %s)",
                         "MLogFile::enforceMaxFileLength", m_fileName.GetString(),
                         CString(file.errorString()).GetString());
            Current()->add(3, error, false);
        }
        return;
    }
    // These two marker lines come on top of the maximum. With a limit of 10000, a trimmed file has
    // 10002 lines; the next entry makes 10003, so the three oldest go: both old markers and one
    // message.
    file.write("...Beginning has been removed...\n");
    file.write(QByteArray(32, '-') + "\n");

    // Keep what follows the excess-th newline: the newest maximum lines.
    int excess = lines - m_maximumLines;
    // Starting at -1 makes the first search begin at offset 0 and keeps pos + 1 the start of the
    // next line.
    int pos = -1;
    for (int i = 0; i < excess; ++i)
        pos = contents.indexOf('\n', pos + 1);
    file.write(contents.constData() + pos + 1, contents.size() - (pos + 1));
    file.close();
}

// Takes off only an exact ending, so nested phases must remove their pieces in reverse order of
// adding them. On a mismatch the prefix stays as it is and a warning is logged.
bool MLogFile::removeFromPrefix(const CString& piece)
{
    if (piece.IsEmpty())
        return true;
    if (!m_linePrefix.EndsWith(piece)) {
        log(2, "%s: Unable to find '%s' at end of '%s'", "MLogFile::removeFromPrefix", piece.GetString(),
            m_linePrefix.GetString());
        return false;
    }
    m_linePrefix = m_linePrefix.Left(m_linePrefix.GetLength() - piece.GetLength());
    return true;
}

void LogMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QMutex& mutex = HandlerMutex();
    if (!mutex.tryLock(20))
        return;

    // Only the bare file name is kept. The toolkit may pass a null file, which becomes an empty
    // string and selects the shorter forms below.
    QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    int line = context.line;
    QString text;
    if (file.isEmpty() && line <= 0)
        text = message;
    else if (line <= 0)
        text = QString("%1    (%2)").arg(message, file);
    else if (file.isEmpty())
        text = QString("%1    (line %2)").arg(message).arg(line);
    else
        text = QString("%1    (%2:%3)").arg(message, file).arg(line);
    CString entry(text);

    // The toolkit's own sources are named q*.cpp; its debug output is kept, ours is not.
    const QString& first = file.isEmpty() ? message : file;
    // With a file name the test uses its first letter, as in "qfile.cpp"; without one it uses that
    // of the message, as in "QObject: ...".
    bool fromToolkit = !first.isEmpty() && (first.at(0) == 'q' || first.at(0) == 'Q');
    // Released before add(), whose file work can itself raise toolkit messages that come back into
    // this handler.
    mutex.unlock();

    MLogFile* log = g_handlerLog ? g_handlerLog : MLogFile::Current();
    switch (type) {
    case QtDebugMsg:
        // A log with minimum level 1 therefore keeps toolkit debug output and drops the program's
        // own.
        log->add(fromToolkit ? 1 : 0, entry, false);
        break;
    case QtInfoMsg:
        log->add(1, entry, false);
        break;
    case QtWarningMsg:
        log->add(2, entry, false);
        break;
    case QtCriticalMsg:
        log->add(3, entry, false);
        break;
    case QtFatalMsg:
        log->add(3, entry, false);
        // add() has closed the file by now, so the fatal message is handed over before the process
        // ends.
        std::abort();
    }
}

void InstallLogMessageHandler(MLogFile* log)
{
    // Set before the handler is installed, so the first message already finds its log. The pointer
    // is kept, not owned.
    g_handlerLog = log;
    qInstallMessageHandler(LogMessageHandler);
}

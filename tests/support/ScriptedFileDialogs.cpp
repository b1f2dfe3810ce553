// ScriptedFileDialogs: answers the open and save questions with prepared paths and records each caption.
#include "ScriptedFileDialogs.h"

// The three questions share one first-in, first-out queue of path lists, so answers must be
// prepared in the order the program asks. Each question logs its caption and start folder, then
// takes its answer through Next.
ScriptedFileDialogs::ScriptedFileDialogs()
    : m_previous(MFileDialogs::Current())
{
    MFileDialogs::SetCurrent(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    MFileDialogs::SetCurrent(m_previous);
}

QStringList ScriptedFileDialogs::Next()
{
    if (m_paths.isEmpty()) {
        ++m_unanswered;
        return QStringList();
    }
    return m_paths.takeFirst();
}

QString ScriptedFileDialogs::GetOpenFileName(QWidget*, const QString& caption, const QString& directory,
                                             const QString&, QString*)
{
    m_seen.append(QStringLiteral("open: ") + caption);
    m_directories.append(directory);
    // value(0) gives an empty string for an empty list, which is the cancel; of several prepared
    // paths only the first is used.
    return Next().value(0);
}

QString ScriptedFileDialogs::GetSaveFileName(QWidget*, const QString& caption, const QString& directory,
                                             const QString&, QString*)
{
    m_seen.append(QStringLiteral("save: ") + caption);
    m_directories.append(directory);
    return Next().value(0);
}

QStringList ScriptedFileDialogs::GetOpenFileNames(QWidget*, const QString& caption, const QString& directory,
                                                  const QString&, QString*)
{
    m_seen.append(QStringLiteral("open several: ") + caption);
    m_directories.append(directory);
    QStringList paths = Next();
    // AnswerPath with an empty path queues a list holding one empty string; dropping it yields the
    // empty list that means cancel here.
    paths.removeAll(QString());
    return paths;
}

// ScriptedFileDialogs: answers the open and save questions with prepared paths and records each caption.
#include "ScriptedFileDialogs.h"

ScriptedFileDialogs::ScriptedFileDialogs()
    : m_previous(MFileDialogs::Current())
{
    MFileDialogs::SetCurrent(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    MFileDialogs::SetCurrent(m_previous);
}

QString ScriptedFileDialogs::Next()
{
    if (m_paths.isEmpty()) {
        ++m_unanswered;
        return QString();
    }
    return m_paths.takeFirst();
}

QString ScriptedFileDialogs::GetOpenFileName(QWidget*, const QString& caption, const QString&, const QString&,
                                             QString*)
{
    m_seen.append(QStringLiteral("open: ") + caption);
    return Next();
}

QString ScriptedFileDialogs::GetSaveFileName(QWidget*, const QString& caption, const QString&, const QString&,
                                             QString*)
{
    m_seen.append(QStringLiteral("save: ") + caption);
    return Next();
}

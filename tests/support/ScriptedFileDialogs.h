// ScriptedFileDialogs: answers the open and save questions with prepared paths and records each caption.
#pragma once

#include "MFileDialogs.h"

#include <QtCore/QStringList>

// Installs itself as MFileDialogs::Current for its lifetime and puts the previous instance back afterwards.
// An empty prepared path is a cancel; a question with none prepared is counted and cancelled.
class ScriptedFileDialogs : public MFileDialogs
{
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;

    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void AnswerPath(const QString& path) { m_paths.append(QStringList(path)); }
    // One answer of several files, for the several-files question; an empty list is a cancel.
    void AnswerPaths(const QStringList& paths) { m_paths.append(paths); }

    // "open: caption", "save: caption" or "open several: caption", in order; with the start folder
    // and file name each question was given.
    const QStringList& Seen() const { return m_seen; }
    const QStringList& Directories() const { return m_directories; }
    int Unanswered() const { return m_unanswered; }

    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QString& filter, QString* selectedFilter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QString& filter, QString* selectedFilter) override;
    QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter, QString* selectedFilter) override;

private:
    QStringList Next();

    MFileDialogs* m_previous;
    QList<QStringList> m_paths;
    QStringList m_directories;
    QStringList m_seen;
    int m_unanswered = 0;
};

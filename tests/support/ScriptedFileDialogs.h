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

    void AnswerPath(const QString& path) { m_paths.append(path); }

    // "open: caption" or "save: caption", in order.
    const QStringList& Seen() const { return m_seen; }
    int Unanswered() const { return m_unanswered; }

    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QString& filter, QString* selectedFilter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QString& filter, QString* selectedFilter) override;

private:
    QString Next();

    MFileDialogs* m_previous;
    QStringList m_paths;
    QStringList m_seen;
    int m_unanswered = 0;
};

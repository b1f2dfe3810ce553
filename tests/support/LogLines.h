// LogLines: the lines the diagnostic log gained since a mark, as a test reads them.
#pragma once

#include "MLogFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

// Marks the end of the log file when made; Lines gives what was written after it, each line without its
// time stamp ("(I) text", "(W) text").
class LogLines
{
public:
    LogLines() { Mark(); }

    void Mark() { m_mark = QFileInfo(FileName()).size(); }

    QStringList Lines() const
    {
        QFile file(FileName());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_mark))
            return {};
        QStringList lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            lines << line.mid(19);
        return lines;
    }

    // True when some line since the mark holds the text.
    bool Contains(const QString& text) const
    {
        for (const QString& line : Lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static QString FileName() { return MLogFile::Current()->GetFileName().ToQString(); }

    qint64 m_mark = 0;
};

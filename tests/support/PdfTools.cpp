// PdfTools: what the poppler tools say about a PDF file: its page count, a field of its information, a page's text.
#include "PdfTools.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

namespace {

// Gives an empty text when the program cannot start, runs past 30 seconds, crashes or exits with a
// nonzero code, so callers see a failure as no output. The arguments are passed as a list without
// a shell, so paths with spaces need no quoting.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool PdfToolsPresent()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

int PdfPages(const QString& path)
{
    bool ok = false;
    const int pages = PdfInfoField(path, QStringLiteral("Pages")).toInt(&ok);
    // A failed pdfinfo run gives an empty field, which is no number and so ends as -1.
    return ok ? pages : -1;
}

QString PdfInfoField(const QString& path, const QString& field)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    // Multiline mode lets ^ and $ match at each line of the output: for "Pages", the line "Pages:
    // 12" gives "12".
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString PdfPageText(const QString& path, int page)
{
    // The same first and last page limits the output to one; the closing "-" sends it to standard
    // output, where Run reads it.
    return Run(QStringLiteral("pdftotext"),
               {"-f", QString::number(page), "-l", QString::number(page), "-layout", path, "-"});
}

QStringList PdfPagePictures(const QString& path, const QString& prefix, int dpi)
{
    Run(QStringLiteral("pdftoppm"), {"-png", "-r", QString::number(dpi), path, prefix});
    const QFileInfo info(prefix);
    QStringList written;
    // pdftoppm pads page numbers to equal width, so sorting by name gives page order.
    const QStringList names =
        QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        written << info.dir().filePath(name);
    return written;
}

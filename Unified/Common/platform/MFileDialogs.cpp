// MFileDialogs: the open and save file-name questions, through one installable instance.
#include "MFileDialogs.h"

#include "MPrompts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtWidgets/QFileDialog>

namespace {

// Asks for file names through a replaceable instance and settles where a PDF may be written.
// PdfFileToWrite completes the chosen name, rejects one without a base, asks before replacing a
// file the user did not name, then tries the folder. An empty result tells its caller to stop.
MFileDialogs* g_currentDialogs = nullptr;

} // namespace

MFileDialogs* MFileDialogs::Current()
{
    if (g_currentDialogs)
        return g_currentDialogs;
    static MQtFileDialogs toolkit;
    return &toolkit;
}

void MFileDialogs::SetCurrent(MFileDialogs* dialogs)
{
    g_currentDialogs = dialogs;
}

// Only the last suffix counts, in either case: with "pdf", "plan.PDF" stays as it is and "plan.v2"
// becomes "plan.v2.pdf". An empty name stays empty, so a cancelled choice never turns into ".pdf".
QString WithFileExtension(const QString& fileName, const QString& extension)
{
    if (fileName.isEmpty() || QFileInfo(fileName).suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

bool MayReplaceCompletedName(QWidget* parent, const QString& caption, const QString& chosen,
                             const QString& completed)
{
    // Choosing "plan" when "plan.pdf" exists leads to the question, because the save dialog saw
    // only "plan"; an unchanged name is not asked about here.
    if (completed == chosen || !QFileInfo::exists(completed))
        return true;
    const QString text = QCoreApplication::translate("MFileDialogs", "%1 already exists.\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(completed));
    return MPrompts::Current()->Question(parent, caption, text) == QMessageBox::Yes;
}

QString PdfFileToWrite(QWidget* parent, const QString& caption, const QString& chosen)
{
    const QString fileName = WithFileExtension(chosen, QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return QString();
    // Catches ".pdf", whose suffix already matches and whose base name is empty.
    if (QFileInfo(fileName).completeBaseName().isEmpty()) {
        ReportUnwritablePdf(parent, fileName,
                            QCoreApplication::translate("MFileDialogs", "The name has nothing before its extension"));
        return QString();
    }
    if (!MayReplaceCompletedName(parent, caption, chosen, fileName))
        return QString();
    // Tried beside the file and dropped at once, so that a folder that cannot take it is told before any
    // page is drawn, and an old file of that name stays as it is.
    QSaveFile probe(fileName);
    // Opening creates a temporary file, and also fails when the target exists but is read-only or
    // is a folder.
    if (!probe.open(QIODevice::WriteOnly)) {
        ReportUnwritablePdf(parent, fileName, probe.errorString());
        return QString();
    }
    probe.cancelWriting();
    return fileName;
}

void ReportUnwritablePdf(QWidget* parent, const QString& fileName, const QString& reason)
{
    // Both values go into one arg call, so a "%2" within the file name is not taken for a
    // placeholder.
    MPrompts::Current()->Critical(
        parent, QCoreApplication::translate("MFileDialogs", "Unable to Write PDF"),
        QCoreApplication::translate("MFileDialogs", "The PDF file %1 could not be written: %2")
            .arg(QDir::toNativeSeparators(fileName), reason));
}

QString MQtFileDialogs::GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter);
}

QString MQtFileDialogs::GetSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter);
}

// Cancelling gives an empty list here, an empty string in the two single-name questions.
QStringList MQtFileDialogs::GetOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                             const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter);
}

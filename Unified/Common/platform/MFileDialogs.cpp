// MFileDialogs: the open and save file-name questions, through one installable instance.
#include "MFileDialogs.h"

#include "MPrompts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

namespace {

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

QString WithFileExtension(const QString& fileName, const QString& extension)
{
    if (fileName.isEmpty() || QFileInfo(fileName).suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + QLatin1Char('.') + extension;
}

bool MayReplaceCompletedName(QWidget* parent, const QString& caption, const QString& chosen,
                             const QString& completed)
{
    if (completed == chosen || !QFileInfo::exists(completed))
        return true;
    const QString text = QCoreApplication::translate("MFileDialogs", "%1 already exists.\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(completed));
    return MPrompts::Current()->Question(parent, caption, text) == QMessageBox::Yes;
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

QStringList MQtFileDialogs::GetOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                             const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter);
}
